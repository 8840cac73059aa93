/*
 * Gives menu tests a scene that is already running when the test body starts. The constructor
 * installs the preferences and app services, loads the scene through Build() and steps one frame,
 * so the components have woken by then. A test then calls Go() to request a menu and Run() to let
 * fades and timers play out, and checks the result with Visible() and Hidden(). The navigator and
 * the audio manager meet through one shared AudioServiceSlot.
 */
#pragma once
// A small scene with the menu navigator, a few menu objects (going back as the game's screen table
// says), three bar buttons and the audio service, on the simulated clock.
#include <gtest/gtest.h>

#include <memory>

#include "app/ScreenTable.h"
#include "core/BackgroundInfoClass.h"
#include "engine/AudioSource.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HeadlessAppServices.h"
#include "engine/Image.h"
#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "shell/AudioManager.h"
#include "shell/AudioServiceSlot.h"
#include "shell/BackMenu.h"
#include "shell/ButtonController.h"
#include "shell/ButtonManager.h"
#include "tests/support/ServiceSlots.h"

namespace tilefall::test {

class MenuFixture : public ::testing::Test {
  protected:
    // Order matters from here down: the audio slot is declared before the engine, so it is still
    // alive while the engine destroys the components that point to it.
    ServiceSlots slots;  // first: every service slot at its default before and after
    MenuFixture() {
        // Both services are in place before the scene loads, so components that read them on
        // waking find the test's own.
        engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
        engine::AppServices::Set(app);
        engine.scenes().Register("Menus", [this](engine::Scene& s) { Build(s); });
        engine.scenes().LoadScene("Menus");
        engine.Step(1.0 / 60);
    }

    void Build(engine::Scene& s) {
        engine::GameObject* managers = s.CreateObject("Managers");
        buttons = managers->AddComponent<ButtonManager>();
        buttons->audioService = &audioService;
        back = managers->AddComponent<BackMenu>();
        back->buttonManager_script = buttons;

        mainObject = s.CreateObject("MainMenu");
        settingObject = s.CreateObject("Setting");
        shopObject = s.CreateObject("Shop");
        gameObject = s.CreateObject("GamePlay");
        // The main menu's object alone stays active, matching a game that has just opened on that
        // menu.
        settingObject->SetActive(false);
        shopObject->SetActive(false);
        gameObject->SetActive(false);

        // The last argument lists the buttons a menu shows. With these rows, going from main to
        // setting should swap start and setting for back.
        Menu(MenuEnum::main, mainObject, {buttonEnum::start, buttonEnum::setting});
        Menu(MenuEnum::setting, settingObject, {buttonEnum::back});
        Menu(MenuEnum::shop, shopObject, {buttonEnum::back});
        // A row without an object still takes part in navigation; there is just nothing to switch
        // on or off.
        Menu(MenuEnum::afterShop, nullptr, {});
        Menu(MenuEnum::levels, nullptr, {buttonEnum::back});
        // gameStart, game and gameEnd share one object, so moving between them must leave it
        // active.
        Menu(MenuEnum::gameStart, gameObject, {});
        Menu(MenuEnum::game, gameObject, {buttonEnum::back});
        Menu(MenuEnum::gameEnd, gameObject, {});
        Menu(MenuEnum::luckyWheel, nullptr, {});
        Menu(MenuEnum::rateUs, nullptr, {});
        Menu(MenuEnum::background, nullptr, {buttonEnum::back});

        start = Button(s, buttonEnum::start, "StartButton");
        setting = Button(s, buttonEnum::setting, "SettingButton");
        backButton = Button(s, buttonEnum::back, "BackButton");

        // The audio service moves itself out of the scene when it wakes: build it last.
        engine::GameObject* audioObject = s.CreateObject("Audio");
        audio = audioObject->AddComponent<AudioManager>();
        // The same slot that the navigator was given above, which is how its requests reach this
        // manager.
        audio->slot = &audioService;
        music = s.CreateObject("Music", audioObject)->AddComponent<engine::AudioSource>();
        effects = s.CreateObject("Effects", audioObject)->AddComponent<engine::AudioSource>();
        audio->musicAudio = music;
        audio->itemAudio = effects;
        // The clips carry different names so that a test can tell which music is playing.
        audio->music_main = std::make_shared<engine::AudioClip>(engine::AudioClip{"music_main"});
        audio->music_game = std::make_shared<engine::AudioClip>(engine::AudioClip{"music_game"});
    }

    // Each menu goes back where the game's screen table says.
    void Menu(MenuEnum menu, engine::GameObject* object, std::vector<buttonEnum> bar) {
        // Rows are appended in call order, not enum order, so an index into menuList is not a
        // MenuEnum value here.
        buttons->menuList.push_back(MenuClass{std::string(MenuName(menu)), menu, object, std::move(bar),
                                              ScreenTable::Row(menu).back});
    }

    // The controller sits on a child object while the image and canvas group sit on the button
    // itself. Fading and hiding therefore act on the parent through parentCanvas and parentObject.
    ButtonController* Button(engine::Scene& s, buttonEnum which, const char* name) {
        engine::GameObject* b = s.CreateObject(name);
        b->AddComponent<engine::Image>();
        auto* group = b->AddComponent<engine::CanvasGroup>();
        auto* controller = s.CreateObject("Controller", b)->AddComponent<ButtonController>();
        controller->parentCanvas = group;
        controller->parentObject = b;
        buttons->buttonList.push_back(ButtonClass{name, which, controller, colorEnum::basic});
        return controller;
    }

    static float Alpha(ButtonController* c) { return c->parentCanvas->alpha(); }
    // A button in the middle of a fade is neither Visible nor Hidden: at alpha 0.5 it is active
    // but below 0.99. Tests should assert the state they mean rather than negate the other one.
    static bool Visible(ButtonController* c) { return c->parentObject->activeSelf() && Alpha(c) > 0.99f; }
    static bool Hidden(ButtonController* c) { return !c->parentObject->activeSelf(); }

    // This makes the request without advancing the clock; follow it with Run() to see fades
    // finish.
    void Go(MenuEnum menu) { buttons->SetNextMenu(menu); }
    void Run(double seconds) { engine.RunFor(seconds); }

    std::shared_ptr<engine::HeadlessAppServices> app = std::make_shared<engine::HeadlessAppServices>();
    AudioServiceSlot audioService;
    engine::Engine engine;
    ButtonManager* buttons = nullptr;
    BackMenu* back = nullptr;
    AudioManager* audio = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* effects = nullptr;
    engine::GameObject* mainObject = nullptr;
    engine::GameObject* settingObject = nullptr;
    engine::GameObject* shopObject = nullptr;
    engine::GameObject* gameObject = nullptr;
    ButtonController* start = nullptr;
    ButtonController* setting = nullptr;
    ButtonController* backButton = nullptr;
};

}  // namespace tilefall::test
