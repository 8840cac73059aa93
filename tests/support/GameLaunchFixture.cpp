/*
 * Runs the game from a test: prepares a session, launches it into an engine, then moves the
 * pointer and steps frames of 1/60 s. Each pointer change is followed by a step, so that it gets a
 * frame of its own. The free functions work on any engine or session, and the fixture's methods
 * pass their own. Waiting is counted in simulated time, not by the clock.
 */
#include "tests/support/GameLaunchFixture.h"

#include "app/GameSession.h"
#include "board/StackBoardController.h"
#include "board/StackCell.h"
#include "engine/AppServices.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "shell/ButtonManager.h"
#include "shell/LanguageMenu.h"

namespace tilefall::test {

namespace {
template <class T>
T* ComponentIn(engine::Engine& engine, const std::string& name) {
    engine::GameObject* o = FindIn(engine, name);
    return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

GameLaunchFixture::GameLaunchFixture() {
    // Done in the constructor, so the services are in place before a test body launches anything.
    engine::AppServices::Set(app);
}

bool PrepareSession(GameSession& session, const std::string& language, std::string& error) {
    GameSession::Options options;
    options.language = language;
    options.useDataFolder = false;
    if (!session.Prepare(options, error)) return false;
    // Launches start past the first-start language pop-up; the pop-up's own tests clear the mark.
    engine::Preferences::Current().SetInt(LanguageMenu::kFirstLanguageKey, 1);
    return true;
}

void GameLaunchFixture::Launch(const std::string& language) {
    std::string error;
    // A failed assertion leaves the function here, so a session that could not be prepared is not
    // launched.
    ASSERT_TRUE(PrepareSession(session, language, error)) << error;
    session.Launch(engine);
}

void GameLaunchFixture::LaunchToMainMenu(const std::string& language) {
    Launch(language);
    Run(2.2 + 0.3 + 0.6);  // loading bar, main menu opened again after 0.2 s, bar buttons' fade
}

engine::GameObject* FindIn(engine::Engine& engine, const std::string& name) {
    // The active scene comes first, so its object wins over one of the same name in the persistent
    // scene.
    for (engine::Scene* scene : {&engine.scenes().GetActiveScene(), &engine.scenes().persistentScene()})
        if (engine::GameObject* o = scene->Find(name)) return o;
    return nullptr;
}

engine::GameObject* GameLaunchFixture::Find(const std::string& name) {
    return FindIn(engine, name);
}

std::string GameLaunchFixture::ActiveScene() {
    return engine.scenes().GetActiveScene().name();
}

void GameLaunchFixture::Tap(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    Tap(object->rect().TransformPoint(object->rect().rect().center()));
}

bool GameLaunchFixture::WaitForMenu(MenuEnum menu, double maxSeconds) {
    for (double t = 0; t < maxSeconds; t += 1.0 / 60) {
        // Looked up again on each frame, as the object may not exist yet or may be replaced with
        // its scene. A menu that is already open returns without a step.
        ButtonManager* buttons = FindComponent<ButtonManager>("Managers");
        if (buttons && buttons->currentMenu == menu) return true;
        engine.Step(1.0 / 60);
    }
    return false;
}

bool CompleteLevelIn(engine::Engine& engine, double maxSeconds) {
    // The limit counts rounds of 0.6 s; the frames spent dragging come on top of it.
    for (double t = 0; t < maxSeconds; t += 0.6) {
        auto* buttons = ComponentIn<ButtonManager>(engine, "Managers");
        if (buttons && buttons->currentMenu == MenuEnum::gameEnd) return true;
        auto* board = ComponentIn<StackBoardController>(engine, "StackBoard");
        if (board && !board->visibleWords.empty()) {
            // The centres are copied before the first step, because stepping runs the game, which
            // may change the list of visible words during the drag.
            std::vector<engine::Vec2> points;
            for (const StackCell* cell : board->visibleWords.front().visibleCells)
                points.push_back(cell->center());
            for (std::size_t i = 0; i < points.size(); ++i) {
                engine.input().SetPointer(points[i], true);
                engine.Step(1.0 / 60);
            }
            // Released over the last cell, so the word must have at least one.
            engine.input().SetPointer(points.back(), false);
            engine.Step(1.0 / 60);
        }
        // Gives the game time to react before the next round reads the board again.
        engine.RunFor(0.6);
    }
    return false;
}

bool GameLaunchFixture::CompleteLevel(double maxSeconds) {
    return CompleteLevelIn(engine, maxSeconds);
}

void GameLaunchFixture::Drag(const std::vector<StackCell*>& cells) {
    // Without a cell there is no place to release the pointer.
    if (cells.empty()) return;
    for (const StackCell* cell : cells) {
        engine.input().SetPointer(cell->center(), true);
        engine.Step(1.0 / 60);
    }
    engine.input().SetPointer(cells.back()->center(), false);
    engine.Step(1.0 / 60);
}

void GameLaunchFixture::Tap(engine::Vec2 p) {
    engine.input().SetPointer(p, true);
    engine.Step(1.0 / 60);
    engine.input().SetPointer(p, false);
    engine.Step(1.0 / 60);
}

}  // namespace tilefall::test
