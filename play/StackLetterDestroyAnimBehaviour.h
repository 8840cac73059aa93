#pragma once
// A found word's cell leaving: its background vanishes and fades to transparent.
#include "play/StackLetterColorAnimBehaviour.h"

namespace tilefall {

class StackLetterDestroyAnimBehaviour : public StackLetterColorAnimBehaviour {
  public:
    explicit StackLetterDestroyAnimBehaviour(StackLetterColor start = StackLetterColor::Selected)
        : StackLetterColorAnimBehaviour(start, start) {
        endScale = {0.f, 0.f};
    }

    void OnStateEnter(StackLetterAnimDriver& driver) override { Enter(driver, 1, 6); }
    void OnStateUpdate(StackLetterAnimDriver& driver) override;
};

}  // namespace tilefall
