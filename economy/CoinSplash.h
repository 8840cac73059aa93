#pragma once
// The coin that flies from where coins were won to the coin counter: it pops up at the start,
// swings sideways on its way and, on arrival, makes the counter show the new balance. With reduced
// motion it shows at its full size and jumps to the counter, arriving at the same time.
#include <random>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace tilefall {

class CoinInfo;

enum class CoinEnum { start = 0, move = 1, end = 2 };

class CoinSplash : public engine::Component {
  public:
    // ---- set when the scene is built ----
    // The counter to refresh on arrival. The object's first child is the sparkle (shown while
    // flying), the second holds a Text with the amount.
    engine::Ref<CoinInfo> coinInfo_script;

    // ---- state ----
    engine::Vec2 pos_start;
    engine::Vec2 pos_end;
    double time_start = 0.0;
    static constexpr float time_max = 0.3f;
    static constexpr float time_normal = 0.5f;
    double moveTime_start = 0.0;
    static constexpr float moveTime_duration = 0.6f;
    double endTime_start = 0.0;
    static constexpr float endTime_duration = 0.5f;
    static constexpr float scale_max = 1.3f;
    CoinEnum coinCondition = CoinEnum::end;
    float displaceAmount = 0.f;
    // Half the height of the view, in canvas units (the sideways swing is at most a third of it).
    float viewHalfHeight = 960.f;

    void CoinSplash_start(engine::Vec2 targetStart, engine::Vec2 targetEnd, int coinAmount);
    // A flight is under way (from its start until the coin reached the counter).
    bool isFlying() const { return flying_; }

    void Update() override;

  private:
    void Grow(float elapsed);
    void Move();
    void Arrive();
    void Finish();
    engine::GameObject* Sparkle() const;
    engine::Routine DeactivateLater(unsigned serial);

    bool flying_ = false;
    bool finishing_ = false;
    bool reduced_ = false;  // this flight was started with reduced motion
    unsigned serial_ = 0;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace tilefall
