#pragma once
// The real game launched headless on the simulated clock: content in one language, preferences
// in memory (or in a given folder), both scenes registered and the loading scene loaded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/Engine.h"
#include "engine/HeadlessAppServices.h"
#include "engine/Vec2.h"
#include "shell/MenuEnum.h"
#include "tests/support/ServiceSlots.h"

namespace engine {
class GameObject;
}

namespace tilefall {
class StackCell;
}

namespace tilefall::test {

// Prepares `session` for a launch in `language` without a data folder (preferences in memory).
// False, with `error` set, when it cannot be used.
bool PrepareSession(GameSession& session, const std::string& language, std::string& error);

// An object of the engine's active or persistent scene, or none.
engine::GameObject* FindIn(engine::Engine& engine, const std::string& name);
// Drags each readable word of the stack board across its tiles until the level ends; false after
// `maxSeconds` of game time.
bool CompleteLevelIn(engine::Engine& engine, double maxSeconds = 120);

class GameLaunchFixture : public ::testing::Test {
  protected:
    ServiceSlots slots;  // first: every service slot at its default before and after
    GameLaunchFixture();

    // Prepares the session and loads the loading scene.
    void Launch(const std::string& language = "English");
    // Launches and runs until the main menu has faded in.
    void LaunchToMainMenu(const std::string& language = "English");

    void Run(double seconds) { engine.RunFor(seconds); }
    // A press and release at the centre of the object, through the engine's pointer path.
    void Tap(engine::GameObject* object);
    void Tap(engine::Vec2 canvasPoint);
    // Presses on the first cell, moves over the others one frame a cell, releases on the last.
    void Drag(const std::vector<StackCell*>& cells);
    // Frames until the menu is shown; false after `maxSeconds` of game time.
    bool WaitForMenu(MenuEnum menu, double maxSeconds = 30);
    // Drags each readable word of the stack board across its tiles until the level ends.
    bool CompleteLevel(double maxSeconds = 120);
    engine::GameObject* Find(const std::string& name);
    std::string ActiveScene();
    template <class T>
    T* FindComponent(const std::string& objectName);

    GameWorld& world() { return session.world(); }

    std::shared_ptr<engine::HeadlessAppServices> app = std::make_shared<engine::HeadlessAppServices>();
    // The launch's session and world: declared before the engine, whose scenes use them.
    GameSession session;
    engine::Engine engine;
};

}  // namespace tilefall::test

#include "engine/GameObject.h"

namespace tilefall::test {
template <class T>
T* GameLaunchFixture::FindComponent(const std::string& objectName) {
    engine::GameObject* o = Find(objectName);
    return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace tilefall::test
