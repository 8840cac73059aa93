#pragma once
// The real game without a window, on the simulated clock: for the screenshot and autoplay tools.
// Frames are 1/60 s of game time; the pointer is fed through the engine's input like a finger.
// It owns the game's session (and so its world). The wall clock (dates, countdowns) starts at the
// system's time and moves with the frames; `wallClock().Advance` lets days pass between frames.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/Engine.h"
#include "engine/Vec2.h"
#include "engine/WallClock.h"
#include "platform/RemoteConfigService.h"
#include "shell/MenuEnum.h"

namespace engine {
class GameObject;
}

namespace tilefall {

class ButtonManager;
class StackBoardController;
struct GameWorld;
struct VisibleWord;

class HeadlessGame {
  public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit HeadlessGame(std::function<void()> afterFrame = {});
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::Engine& engine() { return engine_; }
    engine::ManualWallClock& wallClock() { return *wallClock_; }
    // Prepare the session before launching.
    GameSession& session() { return session_; }
    GameWorld& world() { return session_.world(); }
    // The game's launch (GameSession::Launch) with this remote-configuration source.
    // Headless runs count as online, unless TILEFALL_OFFLINE=1.
    void Launch(const platform::RemoteConfigSettings& remoteConfig = {});
    void Frame();
    // Frames until the predicate holds; false when `maxSeconds` of game time passed first.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds);
    void RunFor(double seconds);

    engine::GameObject* Find(const std::string& name);
    ButtonManager* Buttons();
    StackBoardController* Board();
    bool InMenu(MenuEnum menu);

    // A press and release on the centre of the object.
    void Tap(engine::GameObject* object);
    // Drags across the word's cells in reading order and releases.
    void Drag(const VisibleWord& word);

    long long frames() const { return frames_; }
    // Time each frame's game logic took (engine Step), in microseconds.
    const std::vector<float>& logicMicros() const { return logicMicros_; }
    double gameSeconds() const { return frames_ * kFrame; }

  private:
    GameSession session_;  // outlives the engine: the scenes use its world
    engine::Engine engine_;
    std::shared_ptr<engine::ManualWallClock> wallClock_;
    std::function<void()> afterFrame_;
    long long frames_ = 0;
    std::vector<float> logicMicros_;
};

}  // namespace tilefall
