#pragma once
// An animation defined in code: tweens of properties of the animated object or of its
// descendants (by path of child names, "" for the object itself, "Panel/Title" for a grandchild),
// and named hooks at given times. Values between keys are interpolated with the key's easing.
//
//     auto clip = std::make_shared<engine::AnimationClip>("Show");
//     clip->Scale("", {{0.f, {0.f, 0.f}}, {0.25f, {1.f, 1.f}, engine::Ease::OutBack}});
//     clip->Alpha("Label", {{0.f, 0.f}, {0.2f, 1.f}});
//     clip->Hook(0.25f, "ShowWords");
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Vec2.h"

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, Step };
float ApplyEase(Ease ease, float t);

enum class AnimatedProperty { AnchoredPosition, Scale, Rotation, Color, Alpha };

struct AnimationKey {
    float time = 0.f;
    float value[4] = {0.f, 0.f, 0.f, 0.f};
    Ease ease = Ease::Linear;  // easing from the previous key to this one

    AnimationKey() = default;
    AnimationKey(float t, float v, Ease e = Ease::Linear) : time(t), value{v, 0.f, 0.f, 0.f}, ease(e) {}
    AnimationKey(float t, Vec2 v, Ease e = Ease::Linear) : time(t), value{v.x, v.y, 0.f, 0.f}, ease(e) {}
    AnimationKey(float t, Color c, Ease e = Ease::Linear) : time(t), value{c.r, c.g, c.b, c.a}, ease(e) {}
};

struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::AnchoredPosition;
    std::vector<AnimationKey> keys;  // by time
    // Value at time t (clamped to the first and last keys).
    void Sample(float t, float out[4]) const;
};

struct AnimationHook {
    float time = 0.f;
    std::string name;
};

class AnimationClip {
  public:
    explicit AnimationClip(std::string name = {}) : name_(std::move(name)) {}

    AnimationClip& Position(std::string path, std::vector<AnimationKey> keys);
    AnimationClip& Scale(std::string path, std::vector<AnimationKey> keys);
    AnimationClip& Rotation(std::string path, std::vector<AnimationKey> keys);
    AnimationClip& Tint(std::string path, std::vector<AnimationKey> keys);
    // Opacity: a CanvasGroup's alpha if the target has one, else its graphic's colour alpha.
    AnimationClip& Alpha(std::string path, std::vector<AnimationKey> keys);
    AnimationClip& Hook(float time, std::string name);
    AnimationClip& SetLoop(bool loop) {
        loop_ = loop;
        return *this;
    }
    // Length defaults to the last key or hook time.
    AnimationClip& SetLength(float seconds) {
        length_ = seconds;
        return *this;
    }

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    const std::vector<AnimationHook>& hooks() const { return hooks_; }
    // Where a track of this clip is sampled when motion is reduced: the end of the clip, or, for
    // an object the clip fades out, the start of the track's last still stretch (the pose it was
    // seen in before it went away).
    float RestTime(const AnimationTrack& track) const;

  private:
    AnimationClip& Add(std::string path, AnimatedProperty property, std::vector<AnimationKey> keys);
    void Extend(float time) {
        if (time > length_) length_ = time;
    }

    std::string name_;
    float length_ = 0.f;
    bool loop_ = false;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationHook> hooks_;
};

}  // namespace engine
