/*
 * Plays the real game from code, one fixed step at a time. Frame advances the engine and then the
 * manual wall clock by the same amount, and waiting, tapping and dragging are all built from Frame
 * calls. The wall clock and the frame capture are process-wide, installed in the constructor and
 * removed in the destructor, so keep one instance alive at a time.
 */
#include "app/HeadlessGame.h"

#include <cstdlib>
#include <string_view>

#include "app/GameWorld.h"
#include "engine/FrameCapture.h"
#include "platform/BackendSettings.h"
#include "platform/Reachability.h"
#ifdef TILEFALL_WITH_SDL
#include "frontend/SdlFrameCapture.h"
#endif

#include <chrono>

#include "board/StackBoardController.h"
#include "board/StackCell.h"
#include "board/VisibleWord.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "shell/ButtonManager.h"

namespace tilefall {

HeadlessGame::HeadlessGame(std::function<void()> afterFrame)
    : wallClock_(std::make_shared<engine::ManualWallClock>()), afterFrame_(std::move(afterFrame)) {
    // Room for 262,144 frames, about 73 minutes of game time, before a push has to reallocate.
    logicMicros_.reserve(1 << 18);
    engine::WallClock::Set(wallClock_);
#ifdef TILEFALL_WITH_SDL
    engine::FrameCapture::Set(std::make_shared<SdlFrameCapture>(1080, 1920));
#endif
}

HeadlessGame::~HeadlessGame() {
    // The run ends as a quit would: the game prepares what it prepares on quitting.
    engine_.ApplicationQuit();
    // Reset after the quit, so that work done on quitting still sees the simulated clock.
    engine::FrameCapture::Set(nullptr);
    engine::WallClock::Set(nullptr);
}

void HeadlessGame::Frame() {
    const auto start = std::chrono::steady_clock::now();
    engine_.Step(kFrame);
    wallClock_->Advance(kFrame);
    logicMicros_.push_back(
        std::chrono::duration<float, std::micro>(std::chrono::steady_clock::now() - start).count());
    frames_++;
    // Runs after the time is recorded and the frame counted, so its cost stays out of logicMicros_
    // and it sees the new count.
    if (afterFrame_) afterFrame_();
}

bool HeadlessGame::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    // Part frames are cut off: 0.99 s is 59.4 frames, so the limit is 59 more. A condition that
    // comes true on the last of them still succeeds.
    const long long limit = frames_ + static_cast<long long>(maxSeconds / kFrame);
    while (!done()) {
        if (frames_ >= limit) return false;
        Frame();
    }
    return true;
}

void HeadlessGame::RunFor(double seconds) {
    // Rounds to the nearest frame: 0.03 s is 1.8 frames and runs 2.
    const long long end = frames_ + static_cast<long long>(seconds / kFrame + 0.5);
    while (frames_ < end) Frame();
}

void HeadlessGame::Launch(const platform::RemoteConfigSettings& remoteConfig) {
    const char* offline = std::getenv("TILEFALL_OFFLINE");
    // Exactly "1" means offline; other values count as online. Set before the launch, so the
    // scenes are built with it.
    world().reachability =
        std::make_shared<platform::FixedReachability>(!(offline && std::string_view(offline) == "1"));
    session_.UseBackend(platform::BackendSettings::FromEnvironment());
    session_.Launch(engine_, remoteConfig);
}

engine::GameObject* HeadlessGame::Find(const std::string& name) {
    if (engine::GameObject* o = engine_.scenes().GetActiveScene().Find(name)) return o;
    return engine_.scenes().persistentScene().Find(name);
}

ButtonManager* HeadlessGame::Buttons() {
    engine::GameObject* managers = Find("Managers");
    return managers ? managers->GetComponent<ButtonManager>() : nullptr;
}

StackBoardController* HeadlessGame::Board() {
    engine::GameObject* board = Find("StackBoard");
    return board ? board->GetComponent<StackBoardController>() : nullptr;
}

bool HeadlessGame::InMenu(MenuEnum menu) {
    ButtonManager* b = Buttons();
    return b && b->currentMenu == menu;
}

void HeadlessGame::Tap(engine::GameObject* object) {
    if (!object) return;
    const engine::Vec2 p = object->rect().TransformPoint(object->rect().rect().center());
    engine_.input().SetPointer(p, true);
    // The press needs a frame of its own, or the release would replace it before the engine had
    // stepped.
    Frame();
    engine_.input().SetPointer(p, false);
    Frame();
}

void HeadlessGame::Drag(const VisibleWord& word) {
    if (word.visibleCells.empty()) return;
    // Positions first: the cells may leave the board on release.
    std::vector<engine::Vec2> points;
    for (const StackCell* cell : word.visibleCells) points.push_back(cell->center());
    engine_.input().SetPointer(points.front(), true);
    Frame();
    for (std::size_t i = 1; i < points.size(); ++i) {
        // One frame per cell, so the engine steps with the pointer on each; a word of 4 cells
        // takes 5 frames with the release.
        engine_.input().SetPointer(points[i], true);
        Frame();
    }
    engine_.input().SetPointer(points.back(), false);
    Frame();
}

}  // namespace tilefall
