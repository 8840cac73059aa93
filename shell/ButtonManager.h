#pragma once
// The menu navigator: the only way screens change. Shows the object of the current menu, fades
// the bar buttons each menu asks for, switches the music between menus and play, and recolours
// buttons and images with the theme.
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "shell/ButtonClass.h"
#include "shell/MenuClass.h"
#include "shell/OtherImageClass.h"

namespace engine {
class GameObject;
}

namespace tilefall {

struct BackgroundInfoClass;
class AudioServiceSlot;

class ButtonManager : public engine::Component {
  public:
    std::vector<MenuClass> menuList;
    std::vector<ButtonClass> buttonList;
    std::vector<OtherImageClass> otherImageList;
    std::vector<engine::Ref<engine::GameObject>> confettiParticles;

    MenuEnum currentMenu = MenuEnum::main;
    MenuEnum lastMenu = MenuEnum::main;
    MenuEnum savedMenu_forAfterShop = MenuEnum::main;
    bool isMainMusic = true;
    // The music changes on the live audio service.
    const AudioServiceSlot* audioService = nullptr;

    // A menu without an entry in menuList is refused with an error line and nothing changes.
    void SetNextMenu(MenuEnum nextMenu);
    // Whether the menu has an entry with a screen object (asks quietly).
    bool HasScreen(MenuEnum menu) const;
    void Button_openNew(MenuEnum nextMenu) { SetNextMenu(nextMenu); }
    void BackMenu();
    MenuEnum ReturnMenuEnum() const { return currentMenu; }

    void ActiveButton_solo(buttonEnum targetBtn, bool isShow);
    void BlinkButtons(bool isBlinkIn);
    void Color_SetStart(engine::Color basicColor, engine::Color lightColor);
    void ColorController(const BackgroundInfoClass& info);

    // The entry of a menu or button; null (and an error line) when the scene lacks it.
    const MenuClass* FindMenu(MenuEnum menu) const;
    const ButtonClass* FindButton(buttonEnum button) const;

  private:
    void SwitchButtons(const MenuClass* from, const MenuClass* to);
    void SwitchMusic(MenuEnum next);
    void SwitchObjects();

    // The screen under an open overlay menu, which stays active.
    engine::Ref<engine::GameObject> overlayBase_;
};

}  // namespace tilefall
