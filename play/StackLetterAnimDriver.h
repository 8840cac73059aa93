#pragma once
// Runs the behaviours attached to the states of a stack cell's animator: each behaviour hears
// when its state is entered and, every frame while the state lasts, its normalized time.
// Sits on the cell's object beside the Animator; the behaviours keep per-cell values, so each
// cell has its own.
#include <map>
#include <memory>

#include "engine/Component.h"

namespace engine {
class Animator;
class AnimatorController;
class Image;
}  // namespace engine

namespace tilefall {

class StackCell;
class StackLetterStateBehaviour;

class StackLetterAnimDriver : public engine::Component {
  public:
    // Set when the cell template is built.
    StackCell* cell = nullptr;
    engine::Image* background = nullptr;
    engine::Animator* animator = nullptr;

    ~StackLetterAnimDriver() override;

    void AddBehaviour(int state, std::unique_ptr<StackLetterStateBehaviour> behaviour);
    // Makes `state` of a controller being built report its entries to the drivers of the cells
    // that play it.
    static void ReportEntries(engine::AnimatorController& controller, int state);

    void Entered(int state);
    void Update() override;
    // The current state's time as a fraction of its clip's length.
    float normalizedTime() const;

  private:
    std::map<int, std::unique_ptr<StackLetterStateBehaviour>> behaviours_;
    StackLetterStateBehaviour* current_ = nullptr;
    int currentState_ = -1;
};

// What a state behaviour of a stack cell does.
class StackLetterStateBehaviour {
  public:
    virtual ~StackLetterStateBehaviour() = default;
    virtual void OnStateEnter(StackLetterAnimDriver& driver) = 0;
    virtual void OnStateUpdate(StackLetterAnimDriver& driver) = 0;
};

}  // namespace tilefall
