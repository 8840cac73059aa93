#pragma once
// The lucky wheel's state (its spin button's caption follows it) and its round.
namespace tilefall {

enum class LuckyWheelEnum { ready = 0, spinning = 1, reward = 2, ad = 3, finish = 4 };
enum class RoundEnum { round1 = 1, round2 = 2 };

const char* ToString(LuckyWheelEnum state);

}  // namespace tilefall
