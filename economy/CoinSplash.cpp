/*
 * Runs the coin's flight as phases stepped from Update: grow at the start point, move to the
 * counter, then wait to be switched off. CoinSplash_start puts the cycle back to its first phase,
 * so a new flight can replace one still under way. Arrive refreshes the counter, and Finish starts
 * the delayed deactivation.
 */
#include "economy/CoinSplash.h"

#include <string>

#include "economy/CoinInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace tilefall {

engine::GameObject* CoinSplash::Sparkle() const {
    return gameObject().GetChild(0);
}

void CoinSplash::CoinSplash_start(engine::Vec2 targetStart, engine::Vec2 targetEnd, int coinAmount) {
    coinCondition = CoinEnum::start;
    pos_start = targetStart;
    pos_end = targetEnd;
    time_start = engine::Time::time();
    if (engine::GameObject* sparkle = Sparkle()) sparkle->SetActive(true);
    if (engine::GameObject* label = gameObject().GetChild(1))
        if (auto* text = label->GetComponentInChildren<engine::Text>(true))
            text->SetText(coinAmount == 0 ? std::string() : "+" + std::to_string(coinAmount));
    reduced_ = engine::Engine::Instance().motion().reduced();
    rectTransform().SetPosition(pos_start);
    // Reduced motion: the coin shows without popping, then jumps to the counter.
    rectTransform().SetLocalScale(reduced_ ? engine::Vec2{1.f, 1.f} : engine::Vec2{0.f, 0.f});
    ++serial_;  // cancels a pending deactivation
    finishing_ = false;
    flying_ = true;
    gameObject().SetActive(true);
    const float h = viewHalfHeight / 3.f;
    displaceAmount = std::uniform_real_distribution<float>(-h, h)(random_);
}

void CoinSplash::Update() {
    switch (coinCondition) {
        case CoinEnum::start:
            Grow(static_cast<float>(engine::Time::time() - time_start));
            break;
        case CoinEnum::move:
            Move();
            break;
        case CoinEnum::end:
            // The phase stays at end after Finish, so finishing_ keeps later frames from starting
            // the routine again.
            if (!finishing_ && !flying_ && engine::Time::time() - endTime_start > endTime_duration) Finish();
            break;
    }
}

// Adds a step per frame: the scale climbs from 0 to about 1.3 in the first 0.3 s, then falls by
// about 0.3 to near 1 by 0.5 s. Reduced motion waits out the same 0.5 s, which keeps the arrival
// time equal.
void CoinSplash::Grow(float elapsed) {
    const float dt = engine::Time::deltaTime();
    engine::Vec2 scale = rectTransform().localScale();
    if (elapsed < time_normal && reduced_) return;
    if (elapsed < time_max) {
        scale += engine::Vec2{1.f, 1.f} * (dt * scale_max / time_max);
    } else if (elapsed < time_normal) {
        scale -= engine::Vec2{1.f, 1.f} * (dt * (scale_max - 1.f) / (time_normal - time_max));
    } else {
        moveTime_start = engine::Time::time();
        coinCondition = CoinEnum::move;
        if (reduced_) rectTransform().SetPosition(pos_end);
        return;
    }
    rectTransform().SetLocalScale(scale);
}

void CoinSplash::Move() {
    // Squaring the time share makes the coin start slowly: after 0.3 of 0.6 s, a is 0.25, a
    // quarter of the way.
    float a = static_cast<float>(engine::Time::time() - moveTime_start) / moveTime_duration;
    a *= a;
    if (a >= 1.f) {
        rectTransform().SetPosition(pos_end);
        coinCondition = CoinEnum::end;
        Arrive();
        return;
    }
    if (reduced_) return;
    // A parabola that is 0 at both ends and 1 at a = 0.5, so the swing leaves the start and end
    // points exact; a = 0.25 gives 0.75.
    const float side = 1.f - (2.f * a - 1.f) * (2.f * a - 1.f);
    engine::Vec2 p = engine::Vec2::Lerp(pos_start, pos_end, a);
    p.x += side * displaceAmount;
    rectTransform().SetPosition(p);
}

void CoinSplash::Arrive() {
    flying_ = false;
    if (CoinInfo* info = coinInfo_script.get()) info->Coin_setText();
    rectTransform().SetLocalScale({0.f, 0.f});
    if (engine::GameObject* sparkle = Sparkle()) sparkle->SetActive(false);
    endTime_start = engine::Time::time();
}

void CoinSplash::Finish() {
    finishing_ = true;
    rectTransform().SetLocalScale({0.f, 0.f});
    StartRoutine(DeactivateLater(serial_));
}

// The serial is the one current at Finish. A flight started during the one-second wait raises
// serial_, the comparison fails and the object stays active.
engine::Routine CoinSplash::DeactivateLater(unsigned serial) {
    co_await engine::Wait(1.0);
    if (serial == serial_) gameObject().SetActive(false);
}

}  // namespace tilefall
