/*
 * Runs a state machine whose states play animation clips. Bind ties the tracks to objects and
 * records their base values, EnterState starts a state, and Update either takes one transition or
 * advances the clip, with Apply writing the values and FireHooks reporting the hooks passed. Enter
 * callbacks and hook listeners can change the state in the middle of a step. EnterState therefore
 * raises serial_, and the outer call stops when it sees a different number.
 */
#include "engine/Animator.h"

#include <algorithm>

#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace {
// Under reduced motion these properties are held at a rest pose, while colour and opacity still
// follow the clip.
bool IsMovement(AnimatedProperty property) {
    return property == AnimatedProperty::AnchoredPosition || property == AnimatedProperty::Scale ||
           property == AnimatedProperty::Rotation;
}

// Takes one child name per round: "Panel/Title" looks up Panel, then Title inside it. An empty
// path gives the root, and a missing child ends the walk with null.
GameObject* ResolvePath(GameObject& root, std::string_view path) {
    GameObject* o = &root;
    while (o && !path.empty()) {
        std::size_t slash = path.find('/');
        o = o->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return o;
}
}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    state_ = -1;
    // The bindings are indexed by the old controller's states and transitions, so the next
    // EnterState must build them again. Unlike Rebind, this does not put the base values back
    // first.
    bound_ = false;
    ResetParameters();
    if (isActiveAndEnabled() && controller_) EnterState(controller_->defaultState());
}

// The result indexes values_, which ResetParameters fills in the controller's own order. An
// unknown name gives -1, which makes the setters do nothing and the getters return 0 or false.
int Animator::Parameter(std::string_view name) const {
    int i = controller_ ? controller_->FindParameter(name) : -1;
    if (i < 0) Log::Warning("Animator on '" + gameObject().name + "': no parameter " + std::string(name));
    return i;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name); i >= 0) values_[i] = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Parameter(name); i >= 0) values_[i] = static_cast<float>(value);
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name); i >= 0) values_[i] = value ? 1.f : 0.f;
}
// The flag stays up until a transition that tests it is taken, or until it is reset.
void Animator::SetTrigger(std::string_view name) {
    SetBool(name, true);
}
void Animator::ResetTrigger(std::string_view name) {
    SetBool(name, false);
}
float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name);
    return i >= 0 ? values_[i] : 0.f;
}
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(GetFloat(name));
}
bool Animator::GetBool(std::string_view name) const {
    return GetFloat(name) != 0.f;
}

void Animator::ResetParameters() {
    values_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters()) values_.push_back(p.defaultValue);
}

// Fills two tables that run parallel to the controller: trackBindings_ by state and track,
// conditionParameters_ by transition and condition. A missing object or parameter is entered as -1
// instead of being left out, so later entries keep their places.
void Animator::Bind() {
    bound_ = true;
    bindings_.clear();
    trackBindings_.clear();
    conditionParameters_.clear();
    if (!controller_) return;
    for (const auto& st : controller_->states()) {
        // Added before the clip is checked, so a state without a clip still has its row and the
        // state index stays valid.
        auto& slots = trackBindings_.emplace_back();
        if (!st.clip) continue;
        for (const AnimationTrack& track : st.clip->tracks()) {
            GameObject* target = ResolvePath(gameObject(), track.path);
            if (!target) {
                Log::Warning("Animator on '" + gameObject().name + "': no object at '" + track.path + "'");
                slots.push_back(-1);
                continue;
            }
            // Tracks that drive the same property of the same object share one binding, in
            // whichever states they are, and so share one base value.
            auto same = std::find_if(bindings_.begin(), bindings_.end(), [&](const Binding& b) {
                return b.target.get() == target && b.property == track.property;
            });
            if (same != bindings_.end()) {
                slots.push_back(static_cast<int>(same - bindings_.begin()));
                continue;
            }
            Binding b{target, track.property, target->GetComponent<Graphic>(),
                      target->GetComponent<CanvasGroup>()};
            // The value found now is what Rebind restores and what Apply starts from.
            Read(b, b.base);
            bindings_.push_back(b);
            slots.push_back(static_cast<int>(bindings_.size()) - 1);
        }
    }
    for (const auto& t : controller_->transitions()) {
        auto& params = conditionParameters_.emplace_back();
        for (const auto& c : t.conditions) {
            int i = controller_->FindParameter(c.parameter);
            if (i < 0) Log::Warning("Animator controller: no parameter " + c.parameter);
            params.push_back(i);
        }
    }
}

void Animator::Rebind() {
    // Must come before Bind, which reads the targets again and would otherwise record the current
    // animated pose as the base.
    for (const Binding& b : bindings_) Write(b, b.base);
    Bind();
    ResetParameters();
    state_ = -1;
    if (isActiveAndEnabled() && controller_) EnterState(controller_->defaultState());
}

// Ignores transitions and their conditions; naming the state already playing starts it again from
// 0.
void Animator::Play(std::string_view name) {
    int s = controller_ ? controller_->FindState(name) : -1;
    if (s < 0) {
        Log::Warning("Animator on '" + gameObject().name + "': no state " + std::string(name));
        return;
    }
    EnterState(s);
}

// Listeners add up: a second one for the same name does not replace the first.
void Animator::SetHook(std::string name, std::function<void()> listener) {
    hooks_.emplace_back(std::move(name), std::move(listener));
}

std::string_view Animator::currentStateName() const {
    if (!controller_ || state_ < 0) return {};
    return controller_->states()[state_].name;
}

bool Animator::isAnimating() const {
    if (!controller_ || state_ < 0 || !isActiveAndEnabled()) return false;
    const auto& clip = controller_->states()[state_].clip;
    return clip && (clip->loop() || time_ < clip->length());
}

void Animator::OnEnable() {
    if (!controller_) return;
    // A state entered earlier carries on with its time and parameters; otherwise enabling starts
    // again from the defaults.
    if (keepAnimatorStateOnDisable && state_ >= 0) return;
    ResetParameters();
    EnterState(controller_->defaultState());
}

void Animator::Update() {
    if (!controller_ || state_ < 0) return;
    // Taking a transition uses up the frame, so the new state stays at time 0 until the next
    // Update.
    if (!CheckTransitions()) Advance(Time::deltaTime() * speed * controller_->states()[state_].speed);
    if (isAnimating()) Engine::Instance().MarkBusy();
}

void Animator::EnterState(int state) {
    if (!controller_ || state < 0 || state >= static_cast<int>(controller_->states().size())) return;
    if (!bound_) Bind();
    state_ = state;
    time_ = 0.f;
    // Read once per entry, so a change of the setting takes effect when a state is next entered.
    reduced_ = Engine::Instance().motion().reduced();
    const unsigned serial = ++serial_;
    Apply(0.f);
    for (const auto& callback : controller_->states()[state].onEnter) {
        callback(*this);
        // The callback entered another state, so the hooks below would belong to that one, which
        // has already fired its own.
        if (serial_ != serial) return;
    }
    // FireHooks leaves out the lower bound, so starting at -1 includes hooks at time 0. The first
    // Advance then starts from 0 and does not repeat them.
    FireHooks(-1.f, 0.f);
}

// All conditions must hold, so a transition without conditions passes at once. One unknown
// parameter blocks its transition for good.
bool Animator::ConditionsHold(std::size_t t) const {
    const auto& conditions = controller_->transitions()[t].conditions;
    for (std::size_t k = 0; k < conditions.size(); ++k) {
        int p = conditionParameters_[t][k];
        if (p < 0) return false;
        float v = values_[p];
        const AnimatorCondition& c = conditions[k];
        bool ok = false;
        switch (c.mode) {
            case AnimatorCondition::Mode::If:
                ok = v != 0.f;
                break;
            case AnimatorCondition::Mode::IfNot:
                ok = v == 0.f;
                break;
            case AnimatorCondition::Mode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorCondition::Mode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorCondition::Mode::Equals:
                ok = v == c.threshold;
                break;
            case AnimatorCondition::Mode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::CheckTransitions() {
    const auto& transitions = controller_->transitions();
    // The first pass tries the transitions from any state, the second those of the current state.
    // Within a pass the first in the list that qualifies wins.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t t = 0; t < transitions.size(); ++t) {
            const auto& tr = transitions[t];
            if (pass == 0 ? tr.from != AnimatorController::kAnyState : tr.from != state_) continue;
            // Without this, an any-state transition whose conditions stay true would restart its
            // own target on every Update.
            if (tr.from == AnimatorController::kAnyState && tr.to == state_ && !tr.canTransitionToSelf)
                continue;
            // A fraction of the clip's length: 0.5 on a 2-second clip waits for 1 second. A
            // negative value means no wait, and neither does a state without a clip or with an
            // empty one.
            if (tr.exitTime >= 0.f) {
                const auto& clip = controller_->states()[state_].clip;
                float length = clip ? clip->length() : 0.f;
                if (length > 0.f && time_ < tr.exitTime * length - 1e-6f) continue;
            }
            if (!ConditionsHold(t)) continue;
            // Clears only the triggers this transition tested, and does so before EnterState, so a
            // trigger raised by an enter callback survives. ConditionsHold has already ruled out
            // an index of -1.
            for (std::size_t k = 0; k < tr.conditions.size(); ++k) {
                int p = conditionParameters_[t][k];
                if (controller_->parameters()[p].type == ParameterType::Trigger) values_[p] = 0.f;
            }
            EnterState(tr.to);
            return true;
        }
    }
    return false;
}

void Animator::Advance(float dt) {
    const auto& clip = controller_->states()[state_].clip;
    if (!clip) {
        time_ += dt;
        return;
    }
    const float length = clip->length();
    float from = time_;
    time_ += dt;
    if (clip->loop() && length > 0.f) {
        // With length 1, time 0.9 and a step of 0.3, hooks after 0.9 up to 1 fire, time_ becomes
        // 0.2, and from = -1 lets the hooks from 0 to 0.2 fire below.
        while (time_ > length) {
            // False means that a hook changed the state, so time_ now belongs to the new state and
            // must not be touched.
            if (!FireHooks(from, length)) return;
            time_ -= length;
            from = -1.f;
        }
    } else if (from >= length) {
        // The end was reached earlier and its hooks have fired, so only the final pose is written
        // again.
        Apply(length);
        return;
    }
    float t = clip->loop() ? time_ : std::min(time_, length);
    Apply(t);
    FireHooks(from, t);
}

void Animator::Apply(float t) {
    const auto& clip = controller_->states()[state_].clip;
    if (!clip) return;
    const auto& tracks = clip->tracks();
    const auto& slots = trackBindings_[state_];
    float v[4];
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (slots[i] < 0) continue;
        const Binding& b = bindings_[slots[i]];
        if (!b.target) continue;
        // Sample writes nothing for a track without keys, so the base values must be in place
        // first.
        std::copy(b.base, b.base + 4, v);
        tracks[i].Sample(reduced_ && IsMovement(tracks[i].property) ? clip->RestTime(tracks[i]) : t, v);
        Write(b, v);
    }
}

bool Animator::FireHooks(float from, float to) {
    const auto& clip = controller_->states()[state_].clip;
    if (!clip) return true;
    const unsigned serial = serial_;
    for (const AnimationHook& h : clip->hooks()) {
        if (h.time <= from || h.time > to) continue;
        Dispatch(h.name);
        // Removing the controller does not raise serial_, so that case needs its own test.
        if (serial_ != serial || !controller_) return false;
    }
    return true;
}

// Listeners set with SetHook run first, then the receivers among this object's own components.
void Animator::Dispatch(const std::string& hook) {
    for (std::size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].first == hook) hooks_[i].second();
    const auto& components = gameObject().components();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (auto* receiver = dynamic_cast<IAnimationHookReceiver*>(components[i].get()))
            receiver->OnAnimationHook(hook);
}

void Animator::Read(const Binding& b, float out[4]) const {
    GameObject* o = b.target.get();
    if (!o) return;
    switch (b.property) {
        case AnimatedProperty::AnchoredPosition: {
            Vec2 p = o->rect().anchoredPosition();
            out[0] = p.x, out[1] = p.y;
            break;
        }
        case AnimatedProperty::Scale: {
            Vec2 s = o->rect().localScale();
            out[0] = s.x, out[1] = s.y;
            break;
        }
        case AnimatedProperty::Rotation:
            out[0] = o->rect().rotation();
            break;
        case AnimatedProperty::Color:
            if (b.graphic) {
                Color c = b.graphic->color();
                out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
            }
            break;
        case AnimatedProperty::Alpha:
            // The group comes before the graphic here and in Write, so a base value goes back to
            // where it was read.
            out[0] = b.group ? b.group->alpha() : b.graphic ? b.graphic->alpha() : 1.f;
            break;
    }
}

void Animator::Write(const Binding& b, const float v[4]) const {
    GameObject* o = b.target.get();
    if (!o) return;
    switch (b.property) {
        case AnimatedProperty::AnchoredPosition:
            o->rect().SetAnchoredPosition({v[0], v[1]});
            break;
        case AnimatedProperty::Scale:
            o->rect().SetLocalScale({v[0], v[1]});
            break;
        case AnimatedProperty::Rotation:
            o->rect().SetRotation(v[0]);
            break;
        case AnimatedProperty::Color:
            if (b.graphic) b.graphic->SetColor({v[0], v[1], v[2], v[3]});
            break;
        case AnimatedProperty::Alpha:
            if (b.group)
                b.group->SetAlpha(v[0]);
            else if (b.graphic)
                b.graphic->SetAlpha(v[0]);
            break;
    }
}

}  // namespace engine
