/*
 * Reads the balance from the store at each call, using CoinInfo's key and default: nothing stored
 * gives "_RAC.250".
 */
#include "economy/PlayerInfo.h"

#include "economy/CoinInfo.h"
#include "engine/Preferences.h"

namespace tilefall {

int PlayerInfo::coinPrefs() const {
    return engine::Preferences::Current().GetInt(CoinInfo::kCoinKey, CoinInfo::kDefaultCoins);
}

std::string PlayerInfo::ExtraInfo() const {
    return "_RAC." + std::to_string(coinPrefs());
}

}  // namespace tilefall
