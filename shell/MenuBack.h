#pragma once
// Where the back button leads from a menu: back to the menu before it, to a given menu, or
// nowhere (the menu stays).
#include "shell/MenuEnum.h"

namespace tilefall {

struct MenuBack {
    enum class Kind { lastMenu, menu, stay };
    Kind kind = Kind::lastMenu;
    MenuEnum menu = MenuEnum::main;

    static constexpr MenuBack Last() { return {Kind::lastMenu, MenuEnum::main}; }
    static constexpr MenuBack To(MenuEnum target) { return {Kind::menu, target}; }
    static constexpr MenuBack Stay() { return {Kind::stay, MenuEnum::main}; }
};

}  // namespace tilefall
