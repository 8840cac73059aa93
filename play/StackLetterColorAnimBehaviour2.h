#pragma once
// Switches a stack cell's animator off once its state has run half a clip length.
#include "play/StackLetterAnimDriver.h"

namespace tilefall {

class StackLetterColorAnimBehaviour2 : public StackLetterStateBehaviour {
  public:
    float startDt = 0.f;
    float dt = 0.f;

    void OnStateEnter(StackLetterAnimDriver& driver) override;
    void OnStateUpdate(StackLetterAnimDriver& driver) override;
};

}  // namespace tilefall
