/*
 * Builds clips out of tracks and hooks, and works out a track's value at a given time. Add and
 * Hook keep keys and hooks in time order and lengthen the clip when one lies past its end. Sample
 * needs that order for its search, and the Animator fires hooks in it.
 */
#include "engine/AnimationClip.h"

#include <algorithm>

namespace engine {

float ApplyEase(Ease ease, float t) {
    switch (ease) {
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.f * t * t : -1.f + (4.f - 2.f * t) * t;
        case Ease::OutBack: {
            // Overshoots before settling: at t = 0.5, u is -0.5 and the result is about 1.09; at t
            // = 1 it is exactly 1.
            const float c1 = 1.70158f, c3 = c1 + 1.f, u = t - 1.f;
            return 1.f + c3 * u * u * u + c1 * u * u;
        }
        case Ease::Step:
            return t < 1.f ? 0.f : 1.f;
        default:
            return t;
    }
}

void AnimationTrack::Sample(float t, float out[4]) const {
    // Leaves out as the caller filled it, so Animator::Apply then writes the base values it put
    // there.
    if (keys.empty()) return;
    auto copy = [&](const AnimationKey& k) { std::copy(k.value, k.value + 4, out); };
    if (t <= keys.front().time) return copy(keys.front());
    if (t >= keys.back().time) return copy(keys.back());
    // The first key strictly later than t; the two clamps above ensure that it has a key before
    // it.
    auto it = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float x, const AnimationKey& k) { return x < k.time; });
    const AnimationKey& b = *it;
    const AnimationKey& a = *(it - 1);
    float span = b.time - a.time;
    float u = span > 0.f ? ApplyEase(b.ease, (t - a.time) / span) : 1.f;
    for (int i = 0; i < 4; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * u;
}

AnimationClip& AnimationClip::Add(std::string path, AnimatedProperty property,
                                  std::vector<AnimationKey> keys) {
    // Stable, so keys with equal times keep their given order and make a jump: with keys at 0, 1
    // and 1, the second key at 1 takes over from t = 1.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    if (!keys.empty()) Extend(keys.back().time);
    tracks_.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Position(std::string path, std::vector<AnimationKey> keys) {
    return Add(std::move(path), AnimatedProperty::AnchoredPosition, std::move(keys));
}
AnimationClip& AnimationClip::Scale(std::string path, std::vector<AnimationKey> keys) {
    return Add(std::move(path), AnimatedProperty::Scale, std::move(keys));
}
AnimationClip& AnimationClip::Rotation(std::string path, std::vector<AnimationKey> keys) {
    return Add(std::move(path), AnimatedProperty::Rotation, std::move(keys));
}
AnimationClip& AnimationClip::Tint(std::string path, std::vector<AnimationKey> keys) {
    return Add(std::move(path), AnimatedProperty::Color, std::move(keys));
}
AnimationClip& AnimationClip::Alpha(std::string path, std::vector<AnimationKey> keys) {
    return Add(std::move(path), AnimatedProperty::Alpha, std::move(keys));
}

AnimationClip& AnimationClip::Hook(float time, std::string name) {
    Extend(time);
    // Placed after hooks of the same time, so those fire in the order they were added.
    auto at = std::upper_bound(hooks_.begin(), hooks_.end(), time,
                               [](float t, const AnimationHook& h) { return t < h.time; });
    hooks_.insert(at, {time, std::move(name)});
    return *this;
}

float AnimationClip::RestTime(const AnimationTrack& track) const {
    bool fadesOut = false;
    for (const AnimationTrack& other : tracks_)
        if (other.property == AnimatedProperty::Alpha && other.path == track.path && !other.keys.empty())
            fadesOut = other.keys.back().value[0] <= 0.01f;
    if (!fadesOut) return length_;
    const auto& keys = track.keys;
    // Scale keys of 0, 1, 1, 0 at times 0, 0.2, 0.8, 1 give 0.2, the first key of the last equal
    // pair.
    for (std::size_t i = keys.size(); i-- > 1;)
        if (std::equal(keys[i].value, keys[i].value + 4, keys[i - 1].value)) return keys[i - 1].time;
    return length_;
}

}  // namespace engine
