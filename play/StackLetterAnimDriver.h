#pragma once
// Runs the behaviours attached, by state name, to the states of a stack cell's animator: each
// behaviour hears when its state is entered and, every frame while the state lasts, updates.
// Sits on the cell's object after its Animator (so it sees this frame's state); the behaviours
// keep per-cell values, so each cell has its own.
#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace tilefall {

class StackCell;
class StackLetterStateBehaviour;

class StackLetterAnimDriver : public engine::Component {
  public:
    // Set when the cell template is built.
    StackCell* cell = nullptr;

    ~StackLetterAnimDriver() override;

    void AddBehaviour(const std::string& stateName, std::unique_ptr<StackLetterStateBehaviour> behaviour);

    void OnEnable() override { lastState_ = -1; }
    void Update() override;

    engine::Animator* animator() const;
    engine::Image* background() const;
    // The current state's time as a fraction of its clip's length.
    float normalizedTime() const;

  private:
    std::map<std::string, std::unique_ptr<StackLetterStateBehaviour>, std::less<>> behaviours_;
    StackLetterStateBehaviour* current_ = nullptr;
    int lastState_ = -1;
    float lastTime_ = 0.f;
};

// What a state behaviour of a stack cell does.
class StackLetterStateBehaviour {
  public:
    virtual ~StackLetterStateBehaviour() = default;
    virtual void OnStateEnter(StackLetterAnimDriver& driver) = 0;
    virtual void OnStateUpdate(StackLetterAnimDriver& driver) = 0;
};

}  // namespace tilefall
