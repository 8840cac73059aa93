#pragma once
// A state machine of animation clips, shared by every Animator that uses it (define it once in
// code, hand the same shared_ptr to each animator).
//
//     auto c = std::make_shared<engine::AnimatorController>();
//     c->AddTrigger("show");
//     int idle = c->AddState("Idle");              // the first state is the default one
//     int shown = c->AddState("Show", showClip);
//     c->AddTransition(idle, shown, {{"show"}});   // a trigger condition
//     c->AddTransition(shown, idle, {}, /*exitTime=*/1.f);
//     c->OnStateEnter(shown, [](engine::Animator& a) { a.ResetTrigger("hide"); });
//
// Transitions are checked every frame, any-state ones first, then those of the current state in
// the order added; the first whose conditions hold (and whose exit time, as a fraction of the
// clip length, is reached) switches at once. Triggers used by the switch are consumed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AnimationClip.h"

namespace engine {

class Animator;

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0.f;
};

class AnimatorController {
  public:
    struct Parameter {
        std::string name;
        ParameterType type;
        float defaultValue;
    };
    struct Transition {
        int from = -1;  // -1: from any state
        int to = 0;
        std::vector<AnimatorCondition> conditions;
        float exitTime = -1.f;  // < 0: no exit time
        bool canTransitionToSelf = false;
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;  // may be null (a state that shows nothing new)
        float speed = 1.f;
        std::vector<std::function<void(Animator&)>> onEnter;
    };
    static constexpr int kAnyState = -1;

    void AddFloat(std::string name, float defaultValue = 0.f);
    void AddInt(std::string name, int defaultValue = 0);
    void AddBool(std::string name, bool defaultValue = false);
    void AddTrigger(std::string name);

    int AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr, float speed = 1.f);
    void SetDefaultState(int state) { defaultState_ = state; }
    void AddTransition(int from, int to, std::vector<AnimatorCondition> conditions, float exitTime = -1.f);
    void AddAnyStateTransition(int to, std::vector<AnimatorCondition> conditions,
                               bool canTransitionToSelf = false);
    void OnStateEnter(int state, std::function<void(Animator&)> callback);

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }

  private:
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    int defaultState_ = 0;
};

}  // namespace engine
