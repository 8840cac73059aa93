/*
 * Brings a headless game to two screens worth a picture, by stepping its frames and acting on its
 * menus and buttons. Both methods return false when a needed object is absent or the screen is not
 * showing at the end. The video path has two clocks to respect: game time, moved by stepping, and
 * real time, which the decoder needs.
 */
#include "app/PromptShots.h"

#include <chrono>
#include <string>
#include <thread>

#include "app/GameWorld.h"
#include "app/HeadlessGame.h"
#include "engine/GameObject.h"
#include "services/RateUs.h"
#include "services/VideoPlayerManager.h"
#include "shell/ButtonManager.h"

namespace tilefall {

namespace {
// Steps short frames, giving the video's worker real time between them, until `done` or the
// real-time limit.
template <class F>
bool StepWhileDecoding(HeadlessGame& game, F done, double gameSeconds, double realSeconds = 10) {
    // A steady clock, so a change of the system time cannot stretch or cut the limit.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    double played = 0;
    while (!done() && played < gameSeconds) {
        if (std::chrono::steady_clock::now() > until) return false;
        game.RunFor(0.04);
        played += 0.04;
        // Each 0.04 s game frame gets at least 8 ms of real time, so 1.2 s of play takes about 30
        // frames and a quarter of a second or more.
        std::this_thread::sleep_for(std::chrono::milliseconds(8));
    }
    return done() || played >= gameSeconds;
}
}  // namespace

bool PromptShots::ShowRateUs(HeadlessGame& game) {
    ButtonManager* buttons = game.Buttons();
    engine::GameObject* prompt = game.Find("RateUs");
    RateUs* rate = prompt ? prompt->GetComponent<RateUs>() : nullptr;
    if (!buttons || !rate) return false;
    buttons->SetNextMenu(MenuEnum::rateUs);
    // Longer than the card's 0.3 s opening animation.
    game.RunFor(0.6);
    rate->RateStar_Click(StarBtnEnum::Click, 4);
    game.RunFor(0.2);
    return game.InMenu(MenuEnum::rateUs);
}

bool PromptShots::ShowVideo(HeadlessGame& game) {
    engine::GameObject* holder = game.Find("VideoPlayerManager");
    VideoPlayerManager* manager = holder ? holder->GetComponent<VideoPlayerManager>() : nullptr;
    if (!manager) return false;
    // One above the last version recorded, so the video counts as new whatever the store holds.
    const int version = VideoPlayerManager::VideoPlayerLastVersion() + 1;
    game.world().config.videoPlayer.UpdateFromText(
        R"({"videoPlayerActive": true, "videoPlayerExitBtn": true, "videoPlayerExitBtnAfterSeconds": 1,
            "videoPlayerVersion": )" +
        std::to_string(version) + "}");
    if (!StepWhileDecoding(
            game, [manager] { return manager->isPrepared(); }, 1e9))
        return false;
    game.Tap(game.Find("StartButton"));
    game.RunFor(0.1);
    if (!manager->isPlaying()) return false;
    // Never done by its own test, so it simply plays 1.2 s; the check after it decides the result.
    StepWhileDecoding(
        game, [] { return false; }, 1.2);
    return manager->isPlaying();
}

}  // namespace tilefall
