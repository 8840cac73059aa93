#pragma once
// One place of the tournament's ranking: a simulated rival, or the player while ranks are counted.
#include <string>

namespace tilefall {

struct FakePlayer {
    FakePlayer(std::string name_, int startPoints_, double growthRates_, std::string avatar_, bool own_)
        : startPoints(startPoints_),
          name(std::move(name_)),
          growthRates(growthRates_),
          points(startPoints_),
          own(own_),
          avatar(std::move(avatar_)) {}

    int startPoints = 0;  // points at the tournament's start
    std::string name;
    double growthRates = 0;  // points gained per minute of the tournament
    int points = 0;
    bool own = false;
    std::string avatar;  // the avatar's picture (a sprite name)
};

}  // namespace tilefall
