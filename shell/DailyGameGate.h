#pragma once
// What the level flow and start-up ask of the daily game. None() is "not a daily level".
namespace tilefall {

class DailyGameGate {
  public:
    virtual ~DailyGameGate() = default;
    virtual bool isDailyGame() const = 0;
    virtual void SetDailyGame(bool value) = 0;
    // A daily level was completed (its counter advances).
    virtual void DailyLevelCompleted() = 0;
    // The next button after a daily level: advances the daily stage.
    virtual void AdvanceStage() = 0;

    static DailyGameGate& None();
};

}  // namespace tilefall
