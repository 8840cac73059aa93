#include "shell/DailyGameGate.h"

namespace tilefall {

namespace {
class NoDailyGame final : public DailyGameGate {
  public:
    bool isDailyGame() const override { return false; }
    void SetDailyGame(bool) override {}
    void DailyLevelCompleted() override {}
    void AdvanceStage() override {}
};
}  // namespace

DailyGameGate& DailyGameGate::None() {
    // One instance serves all callers, which works because it holds no state; it is created on the
    // first call.
    static NoDailyGame none;
    return none;
}

}  // namespace tilefall
