#pragma once
// The player's record as reported to analytics: the stored balance.
#include <string>

namespace tilefall {

class PlayerInfo {
  public:
    // The stored "coin" value, 250 when nothing is stored.
    int coinPrefs() const;
    // "_RAC." followed by the stored balance.
    std::string ExtraInfo() const;
};

}  // namespace tilefall
