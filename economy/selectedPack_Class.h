#pragma once
// The offer the player picked in the shop or the special-package pop-up, as it is bought and
// then granted.
#include <string>

#include "engine/Vec2.h"

namespace tilefall {

struct selectedPack_Class {
    std::string packName;
    int index = 0;           // its place in the shop's list
    engine::Vec2 coinPos{};  // world position the coins fly from
    int coin = 0;
    int shuffle = 0;
    int topHelp = 0;
    int bottomHelp = 0;
    std::string id = " ";  // the package id; a single space for coin packs and the no-adverts offer
};

}  // namespace tilefall
