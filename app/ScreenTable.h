#pragma once
// The screens of the main scene, one row per MenuEnum value in the enum's order: the menu, the
// object the navigator shows for it (taken from the builders' parts; none for a screen whose
// feature is not in the game yet), the bar buttons it shows and where its back button leads.
// A new screen is a row here and a builder (see docs/ARCHITECTURE.md).
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "shell/ButtonEnum.h"
#include "shell/MenuBack.h"
#include "shell/MenuEnum.h"

namespace engine {
class GameObject;
}

namespace tilefall {

struct MainSceneParts;

struct ScreenRow {
    // The bar buttons a screen shows, in the order they fade in.
    struct Bar {
        static constexpr int kMax = 8;
        std::array<buttonEnum, kMax> buttons{};
        int count = 0;

        constexpr Bar() = default;
        constexpr Bar(std::initializer_list<buttonEnum> list) {
            for (buttonEnum b : list) buttons[static_cast<std::size_t>(count++)] = b;
        }
        constexpr std::span<const buttonEnum> list() const {
            return {buttons.data(), static_cast<std::size_t>(count)};
        }
    };
    using Object = engine::GameObject* (*)(const MainSceneParts&);

    MenuEnum menu = MenuEnum::main;
    Object object = nullptr;
    Bar bar;
    MenuBack back;
    // Drawn over the screen it opens from, which stays active (the rating prompt over the level's end).
    bool overlay = false;
};

class ScreenTable {
  public:
    static std::span<const ScreenRow> Rows();
    static const ScreenRow& Row(MenuEnum menu);
};

}  // namespace tilefall
