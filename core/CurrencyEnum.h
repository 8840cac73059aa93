#pragma once
// Kinds of reward item: coins and the three hints.

namespace tilefall {

enum class CurrencyEnum { none = 0, coin = 1, shuffle = 2, topHelp = 3, bottomHelp = 4 };

}  // namespace tilefall
