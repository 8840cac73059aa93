#pragma once
// Plays an AnimatorController on its object: named parameters drive the transitions, the
// current state's clip is applied every frame (Update), and the clip's hooks are delivered when
// its time passes them: to listeners set with SetHook, and to every component of this object
// that implements IAnimationHookReceiver.
//
// Becoming active again starts over from the default state with default parameters (unless
// keepAnimatorStateOnDisable); animated values stay as they were. Rebind() puts every animated
// value back to what it was when the animator bound, and starts over.
//
// A state entered while the engine's motion is reduced moves nothing: its positions, scales and
// rotations hold one pose (AnimationClip::RestTime), while opacity and colour play as they are and
// every hook comes at its usual time.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class CanvasGroup;
class Graphic;

struct IAnimationHookReceiver {
    virtual ~IAnimationHookReceiver() = default;
    virtual void OnAnimationHook(std::string_view hook) = 0;
};

class Animator : public Component {
  public:
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    void Rebind();
    // Jumps to a state (its enter callbacks and time-0 hooks run).
    void Play(std::string_view state);
    void SetHook(std::string name, std::function<void()> listener);

    int currentState() const { return state_; }
    std::string_view currentStateName() const;
    bool IsInState(std::string_view name) const { return currentStateName() == name; }
    float stateTime() const { return time_; }
    // The current clip is still moving (or loops).
    bool isAnimating() const;

    float speed = 1.f;
    bool keepAnimatorStateOnDisable = false;

    void OnEnable() override;
    void Update() override;

  private:
    struct Binding {
        Ref<GameObject> target;
        AnimatedProperty property;
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        float base[4] = {0, 0, 0, 0};
    };
    int Parameter(std::string_view name) const;
    void Bind();
    void ResetParameters();
    void EnterState(int state);
    bool CheckTransitions();
    bool ConditionsHold(std::size_t transition) const;
    void Advance(float dt);
    void Apply(float t);
    // Hooks with from < time <= to; false when a hook changed the state.
    bool FireHooks(float from, float to);
    void Dispatch(const std::string& hook);
    void Read(const Binding& b, float out[4]) const;
    void Write(const Binding& b, const float v[4]) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    std::vector<Binding> bindings_;
    std::vector<std::vector<int>> trackBindings_;        // [state][track] -> binding or -1
    std::vector<std::vector<int>> conditionParameters_;  // [transition][condition] -> parameter or -1
    std::deque<std::pair<std::string, std::function<void()>>> hooks_;  // stable while one is added
    int state_ = -1;
    float time_ = 0.f;
    unsigned serial_ = 0;
    bool bound_ = false;
    bool reduced_ = false;  // the current state was entered with reduced motion
};

}  // namespace engine
