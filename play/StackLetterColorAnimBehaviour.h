#pragma once
// A stack cell's selection pulse: the background grows to 1.25 and settles back to 1, while its
// colour moves from one kind to the other over the state.
#include "engine/Color.h"
#include "engine/Vec2.h"
#include "play/StackLetterAnimDriver.h"
#include "play/StackLetterColor.h"

namespace tilefall {

class StackLetterColorAnimBehaviour : public StackLetterStateBehaviour {
  public:
    StackLetterColorAnimBehaviour(StackLetterColor start, StackLetterColor end)
        : _startColor(start), _endColor(end) {}

    StackLetterColor _startColor;
    StackLetterColor _endColor;
    engine::Vec2 startScale{1.f, 1.f};
    engine::Vec2 endScale{1.25f, 1.25f};
    engine::Color startColor;
    engine::Color endColor;

    void OnStateEnter(StackLetterAnimDriver& driver) override;
    void OnStateUpdate(StackLetterAnimDriver& driver) override;

    // The cell's colour of a kind: selected, or normal (the hint colour while it shows the hint).
    static engine::Color ColorOf(const StackLetterAnimDriver& driver, StackLetterColor kind);

  protected:
    // Resolves the colours, paints the start colour, remembers the scale; restarts the pulse clock
    // when "Selected" is one of `restartOn`.
    void Enter(StackLetterAnimDriver& driver, int restartA, int restartB);
};

}  // namespace tilefall
