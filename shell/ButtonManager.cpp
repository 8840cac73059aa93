/*
 * Carries a menu change through in a fixed order: the target is looked up first, then bar buttons
 * fade, the music is chosen, the menu history shifts and the screen objects swap last. The buttons
 * are compared before the history moves because they need the old menu, while the object swap
 * reads the updated lastMenu and currentMenu. The other entry points act on the same lists without
 * changing menu, apart from BackMenu, which picks a target and goes through SetNextMenu.
 */
#include "shell/ButtonManager.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/BackgroundInfoClass.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "shell/AudioManager.h"
#include "shell/AudioServiceSlot.h"
#include "shell/ButtonController.h"

namespace tilefall {

namespace {
// A null menu lists nothing, so callers can pass a failed lookup straight in.
bool Lists(const MenuClass* menu, buttonEnum b) {
    return menu && std::find(menu->buttonConditions.begin(), menu->buttonConditions.end(), b) !=
                       menu->buttonConditions.end();
}

// Gives six uppercase digits, the form GameNamePack's ParseHex reads back. Clamping first keeps
// each channel within 0 to 255 and so within two digits, and adding 0.5 rounds instead of
// truncating: 0.5 becomes 127.5 + 0.5 = 128, written 80.
std::string Hex(const engine::Color& c) {
    auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}
}  // namespace

// The first matching entry wins if a menu is listed twice. The pointer leads into menuList, so it
// must not be kept across a change to that vector.
const MenuClass* ButtonManager::FindMenu(MenuEnum menu) const {
    for (const MenuClass& m : menuList)
        if (m.menuCondition == menu) return &m;
    engine::Log::Error("ButtonManager: no entry for menu " + std::string(MenuName(menu)));
    return nullptr;
}

const ButtonClass* ButtonManager::FindButton(buttonEnum button) const {
    for (const ButtonClass& b : buttonList)
        if (b.buttonConditions == button) return &b;
    engine::Log::Error("ButtonManager: no entry for bar button " + std::to_string(static_cast<int>(button)));
    return nullptr;
}

// Searches by itself instead of through FindMenu, which would log an error for a menu that is
// merely being asked about.
bool ButtonManager::HasScreen(MenuEnum menu) const {
    for (const MenuClass& m : menuList)
        if (m.menuCondition == menu) return static_cast<bool>(m.menu_object);
    return false;
}

void ButtonManager::SetNextMenu(MenuEnum next) {
    // Asking for the current menu again does nothing, except for main: that request runs through,
    // so its bar buttons are told to fade in again and lastMenu becomes main too.
    if (next == currentMenu && next != MenuEnum::main) return;
    // A menu without an entry is a screen the game does not have: FindMenu logged the error and
    // nothing changes, so the player is never left on a blank page.
    const MenuClass* to = FindMenu(next);
    if (!to) return;
    SwitchButtons(FindMenu(currentMenu), to);
    SwitchMusic(next);
    // Keeps the menu before the one being left, for the afterShop case below.
    savedMenu_forAfterShop = lastMenu;
    lastMenu = currentMenu;
    currentMenu = next;
    SwitchObjects();
    // Only now may lastMenu be rewritten, since SwitchObjects needed the real previous menu to
    // hide its screen. Going from A to B and then to afterShop leaves lastMenu at A, so a later
    // step back skips B.
    if (next == MenuEnum::afterShop) lastMenu = savedMenu_forAfterShop;
}

// Buttons on both menus are not faded out, so they don't flicker during the change. Every button
// of the new menu is still told to turn on, including those already showing.
void ButtonManager::SwitchButtons(const MenuClass* from, const MenuClass* to) {
    if (from) {
        for (buttonEnum b : from->buttonConditions) {
            if (Lists(to, b)) continue;
            if (const ButtonClass* button = FindButton(b); button && button->buttonController_script)
                button->buttonController_script->AlphaRestart(false);
        }
    }
    if (!to) return;
    for (buttonEnum b : to->buttonConditions) {
        if (const ButtonClass* button = FindButton(b); button && button->buttonController_script)
            button->buttonController_script->AlphaRestart(true);
    }
}

// Only main, luckyWheel and gameStart can change the track; other menus keep what is playing. The
// isMainMusic flag stops a track from being requested again while it is already the chosen one,
// for example when going from main to luckyWheel.
void ButtonManager::SwitchMusic(MenuEnum next) {
    AudioManager* audio = audioService ? audioService->get() : nullptr;
    if ((next == MenuEnum::main || next == MenuEnum::luckyWheel) && !isMainMusic) {
        isMainMusic = true;
        if (audio) audio->Audio_change(MusicEnum::music_main);
    } else if (next == MenuEnum::gameStart && isMainMusic) {
        isMainMusic = false;
        if (audio) audio->Audio_change(MusicEnum::music_game);
    }
}

// Expects lastMenu and currentMenu to be updated already. An overlay is shown on top of the
// earlier screen, which stays active; a plain menu replaces it.
void ButtonManager::SwitchObjects() {
    const MenuClass* last = FindMenu(lastMenu);
    const MenuClass* current = FindMenu(currentMenu);
    engine::GameObject* lastObject = last ? last->menu_object.get() : nullptr;
    engine::GameObject* currentObject = current ? current->menu_object.get() : nullptr;
    if (current && current->overlay) {
        // The base is recorded only when coming from a plain menu. An overlay opened from another
        // overlay keeps the first base, so the screen underneath is not forgotten.
        if (!(last && last->overlay)) overlayBase_ = lastObject;
        if (currentObject) currentObject->SetActive(true);
        return;
    }
    if (last && last->overlay) {
        if (lastObject) lastObject->SetActive(false);
        // From here the screen under the overlay counts as the one being left, so going on to a
        // different menu also hides it.
        lastObject = overlayBase_.get();
        overlayBase_ = {};
        if (lastObject == currentObject) return;  // back to the screen under the overlay, awake all along
    }
    // Two menus may share one screen object. Switching it off and on again would needlessly
    // restart it, so it is left as it is.
    if (lastObject && currentObject && lastObject->name == currentObject->name) {
        engine::Log::Info("<< menu are the SAME >>");
        return;
    }
    if (lastObject) {
        lastObject->SetActive(false);
    } else {
        engine::Log::Info("<< last menu object : " + std::string(MenuName(lastMenu)) + " is EMPTY >>");
    }
    if (currentObject) {
        currentObject->SetActive(true);
    } else {
        engine::Log::Info("<< current menu object : " + std::string(MenuName(currentMenu)) + " is EMPTY >>");
    }
}

// The menu's own back rule decides. With lastMenu the move is an ordinary change that also updates
// the history, so two such steps in a row lead from B to A and then to B again.
void ButtonManager::BackMenu() {
    // A menu without an entry has logged its error; it goes back to the menu before it.
    const MenuClass* menu = FindMenu(currentMenu);
    const MenuBack back = menu ? menu->back : MenuBack::Last();
    switch (back.kind) {
        case MenuBack::Kind::stay:
            return;
        case MenuBack::Kind::menu:
            SetNextMenu(back.menu);
            return;
        case MenuBack::Kind::lastMenu:
            SetNextMenu(lastMenu);
            return;
    }
}

void ButtonManager::ActiveButton_solo(buttonEnum targetBtn, bool isShow) {
    if (const ButtonClass* b = FindButton(targetBtn); b && b->buttonController_script)
        b->buttonController_script->AlphaRestart(isShow);
}

void ButtonManager::BlinkButtons(bool isBlinkIn) {
    const MenuClass* menu = FindMenu(currentMenu);
    if (!menu) return;
    for (buttonEnum b : menu->buttonConditions) {
        if (const ButtonClass* button = FindButton(b); button && button->buttonController_script)
            button->buttonController_script->BlinkAlpha(isBlinkIn ? 1.f : 0.005f);
    }
}

void ButtonManager::Color_SetStart(engine::Color basicColor, engine::Color lightColor) {
    // Each button starts in the colour a theme change gives it, so that a game started in a theme
    // looks as one changed to it.
    for (const ButtonClass& b : buttonList)
        if (b.buttonController_script)
            b.buttonController_script->ColorStart(b.colorCondition == colorEnum::light ? lightColor
                                                                                       : basicColor);
}

// Buttons run their colour change through their controllers, while the other images take the new
// colour at once.
void ButtonManager::ColorController(const BackgroundInfoClass& info) {
    for (const ButtonClass& b : buttonList) {
        if (!b.buttonController_script) continue;
        if (b.colorCondition == colorEnum::light) b.buttonController_script->ColorRestart(info.btnGameColor);
        if (b.colorCondition == colorEnum::basic) b.buttonController_script->ColorRestart(info.btnMenuColor);
    }
    for (const OtherImageClass& o : otherImageList) {
        if (!o.image) continue;
        switch (o.colorCondition) {
            case colorEnum::gameSelected:
                o.image->SetColor(info.btnGameColor_selected);
                break;
            case colorEnum::light:
                o.image->SetColor(info.btnGameColor);
                break;
            case colorEnum::basic:
                o.image->SetColor(info.btnMenuColor);
                break;
        }
    }
    if (confettiParticles.size() != 2) engine::Log::Error("** check confetti number");
    // GameNamePack::StoredColor reads this key, so the name tiles take the theme's game colour the
    // next time they are laid out.
    engine::Preferences::Current().SetString("gameNameColor", Hex(info.btnGameColor));
}

}  // namespace tilefall
