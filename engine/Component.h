#pragma once
// Base class of behaviour attached to a GameObject.
//
// Lifecycle, in order:
//   Awake      once, when the component exists on an object that is active in the hierarchy:
//              at AddComponent on an active object, or when its object is first activated
//              (objects built into a scene that is still loading wake when the scene activates).
//   OnEnable   each time the component becomes active and enabled (after Awake the first time).
//   Start      once, at the start of the first frame in which it is active and enabled,
//              before its first FixedUpdate/Update.
//   FixedUpdate at fixed 0.02 s steps of game time, before Update, while active and enabled.
//   Update     once per frame while active and enabled.
//              (routines resume after Update; destruction happens at the end of the frame)
//   OnDisable  each time it stops being active and enabled (SetEnabled(false), its object or an
//              ancestor deactivated, or before destruction).
//   OnDestroy  once, when it is destroyed, if it ever woke.
// SetActive runs OnEnable on parents before children and OnDisable on children before parents.
// Routines stop when the object becomes inactive or is destroyed; disabling only the component
// leaves them running.
#include <cstdint>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/RoutineHandle.h"

namespace engine {

class GameObject;
class RectTransform;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The app goes to the background (true) or comes back (false), and the app is about to quit;
    // called on every started, active and enabled component (Engine::ApplicationPause / Quit).
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy (OnEnable ran, OnDisable not yet).
    bool isActiveAndEnabled() const { return live_; }

    GameObject& gameObject() const { return *gameObject_; }
    RectTransform& rectTransform() const;

    // Starts a routine owned by this component. An inactive object cannot run routines: the
    // routine is dropped with a warning and an empty handle is returned.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Shorthand for gameObject().GetComponent<T>() (defined in GameObject.h).
    template <class T>
    T* GetComponent() const;

  private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineRunner;

    void RefreshLive();
    void QueueStart();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool fixedStep_ = false;  // overrides FixedUpdate
    std::int32_t routineCount_ = 0;
};

}  // namespace engine

#include "engine/GameObject.h"
