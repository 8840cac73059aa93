// The start video in the real game: the sample video (made by the build) decoded headless on its
// worker, played once per version before the level starts from the main menu, with the scene's
// sounds muted meanwhile and given back their own state after; a missing, broken or refused video
// gives a line and play starts at once. The decoder is a real thread, so these tests give it real
// time between frames (bounded).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameWorld.h"
#include "engine/AudioOutput.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HeadlessVideoSurface.h"
#include "engine/Log.h"
#include "engine/NullAudioOutput.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/VideoSurface.h"
#include "services/VideoPlayerManager.h"
#include "shell/ButtonManager.h"
#include "tests/support/GameLaunchFixture.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

const std::string kSample = std::string(TILEFALL_BUILD_CONTENT_DIR) + "/video/tilefall-sample.mp4";

// Starts each test at the main menu with a surface and an audio output that only record what
// reaches them. Tests configure a video, give the decoder time with StepUntil, and then tap
// StartButton.
class VideoPlayerManagerTest : public GameLaunchFixture {
  protected:
    void SetUp() override {
        // Both outputs are set before the launch, so the game never runs with others.
        engine::VideoSurface::Set(surface);
        engine::AudioOutput::Set(audio);
        LaunchToMainMenu();
        ASSERT_TRUE(WaitForMenu(MenuEnum::main));
        Run(1.0);
    }
    // Feeds the settings in as remote config text. The url goes into the JSON unescaped, so it
    // must hold no quote or backslash. The close button is set to appear after one second.
    void Configure(const std::string& url, int version, bool active = true) {
        world().config.videoPlayer.UpdateFromText(
            R"({"videoPlayerActive": )" + std::string(active ? "true" : "false") +
            R"(, "videoPlayerURL": ")" + url + R"(", "videoPlayerVersion": )" + std::to_string(version) +
            R"(, "videoPlayerExitBtn": true, "videoPlayerExitBtnAfterSeconds": 1})");
    }
    // Frames of 0.04 s with a little real time for the decoder between them.
    template <class F>
    bool StepUntil(F done, double realSeconds = 10) {
        // The limit is in real time because the decoder thread does not follow the simulated
        // clock. The condition is tested before the limit, so one that already holds returns true
        // without a step.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            engine.Step(0.04);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    VideoPlayerManager* manager() { return FindComponent<VideoPlayerManager>("VideoPlayerManager"); }
    // Gathers the sources of every loaded scene in one list, as the video has to mute them all,
    // wherever they are.
    std::vector<engine::AudioSource*> Sources() {
        std::vector<engine::AudioSource*> all;
        engine.scenes().ForEachLoadedScene([&](engine::Scene& scene) {
            for (engine::GameObject* root : scene.rootObjects()) root->GetComponentsInChildren(all, true);
        });
        return all;
    }
    static int LastVersion() {
        return engine::Preferences::Current().GetInt(VideoPlayerManager::kVideoPlayerLastVersion_Key);
    }

    // Shared with the engine: the test keeps its own pointers to read the counters afterwards.
    std::shared_ptr<engine::HeadlessVideoSurface> surface = std::make_shared<engine::HeadlessVideoSurface>();
    std::shared_ptr<engine::NullAudioOutput> audio = std::make_shared<engine::NullAudioOutput>();
};

TEST_F(VideoPlayerManagerTest, ANewVersionPlaysOnceBeforeTheLevelWithTheSoundsGivenBack) {
    ASSERT_TRUE(std::filesystem::exists(kSample)) << "the build makes the sample video";
    std::vector<engine::AudioSource*> sources = Sources();
    ASSERT_GE(sources.size(), 2u);
    // With one source muted beforehand, simply unmuting everything at the end would fail the
    // comparison with before.
    sources.front()->SetMute(true);  // muted by the player before: stays muted
    std::vector<bool> before;
    for (engine::AudioSource* s : sources) before.push_back(s->mute());

    Configure(kSample, 3);
    // Preparation runs on the decoder's thread, so the test waits for it before tapping start.
    ASSERT_TRUE(StepUntil([this] { return manager()->isPrepared(); }));
    Tap(Find("StartButton"));
    ASSERT_TRUE(manager()->isPlaying());
    EXPECT_TRUE(Find("VideoPlayer")->activeInHierarchy());
    EXPECT_EQ(LastVersion(), 3) << "counted as seen at once";
    EXPECT_TRUE(audio->streamPlaying()) << "its sound goes to the audio output";
    for (engine::AudioSource* s : sources) EXPECT_TRUE(s->mute());
    EXPECT_FALSE(Find("VideoClose")->activeSelf());

    // Also stops when the video ends, so a button that never shows is reported by the next line
    // instead of by a timeout.
    ASSERT_TRUE(StepUntil([this] { return Find("VideoClose")->activeSelf() || !manager()->isPlaying(); }));
    EXPECT_TRUE(manager()->isPlaying()) << "the close button shows after its second";
    EXPECT_NE(manager()->VideoPlayerLastVersion(), 0);
    ASSERT_TRUE(StepUntil([this] { return !manager()->isPlaying(); }, 20));
    EXPECT_GT(surface->framesShown(), 20) << "four seconds of pictures, a few may be skipped";
    EXPECT_EQ(surface->width(), 0) << "cleared at the end";
    EXPECT_FALSE(audio->streamPlaying());
    EXPECT_FALSE(Find("VideoPlayer")->activeInHierarchy());
    for (std::size_t i = 0; i < sources.size(); ++i) EXPECT_EQ(sources[i]->mute(), before[i]) << i;
    EXPECT_TRUE(WaitForMenu(MenuEnum::game)) << "the level starts after the video";

    // Back to the main menu for a second start with the same version, which is now stored as seen.
    FindComponent<ButtonManager>("Managers")->SetNextMenu(MenuEnum::main);
    ASSERT_TRUE(WaitForMenu(MenuEnum::main));
    Run(1.0);
    // An unchanged frame count and a single audio stream show that the second start never touched
    // the video, not even briefly.
    const int shown = surface->framesShown();
    Tap(Find("StartButton"));
    EXPECT_FALSE(manager()->isPlaying()) << "a version plays once";
    EXPECT_TRUE(WaitForMenu(MenuEnum::game));
    EXPECT_EQ(surface->framesShown(), shown);
    EXPECT_EQ(audio->streamsStarted(), 1);
}

TEST_F(VideoPlayerManagerTest, SwitchedOffItIsSkippedAndTheStoredVersionStays) {
    // The stored version 2 is older than the configured 3, so the version alone would let the
    // video play; only the active flag holds it back.
    engine::Preferences::Current().SetInt(VideoPlayerManager::kVideoPlayerLastVersion_Key, 2);
    Configure(kSample, 3, false);
    // The condition is never true: this just runs frames for 0.3 s of real time, so a decoder
    // started in spite of the switch would have its chance to show. The result is meant to be
    // false.
    StepUntil([] { return false; }, 0.3);
    Tap(Find("StartButton"));
    EXPECT_FALSE(manager()->isPlaying());
    EXPECT_TRUE(WaitForMenu(MenuEnum::game));
    EXPECT_EQ(LastVersion(), 2);
}

TEST_F(VideoPlayerManagerTest, AMissingBrokenOrRefusedVideoGivesALineAndPlayStarts) {
    TempDir dir;
    const std::filesystem::path broken = dir.path() / "broken.mp4";
    std::ofstream(broken) << "this is no video at all";
    // An address and a part of the warning it must give. The first two are accepted as files and
    // fail when opened; the last two are refused for their form. "concat:" is an FFmpeg protocol
    // that joins several inputs, so it is not taken for a file name.
    struct Case {
        std::string url;
        std::string line;
    };
    // Raised before each case, giving 11 to 14, so no case is skipped because its version was
    // already seen.
    int version = 10;
    for (const Case& c :
         {Case{(dir.path() / "missing.mp4").string(), "cannot play"}, Case{broken.string(), "cannot play"},
          Case{"ftp://videos.example/start.mp4", "only http(s) addresses and files"},
          Case{"concat:a.mp4|b.mp4", "only http(s) addresses and files"}}) {
        SCOPED_TRACE(c.url);
        // From the second case on the game is in the level that the previous case started, so each
        // one returns to the main menu first.
        FindComponent<ButtonManager>("Managers")->SetNextMenu(MenuEnum::main);
        ASSERT_TRUE(WaitForMenu(MenuEnum::main));
        // A new capture per case: two cases expect the same text, and a line left from the first
        // must not satisfy the second.
        engine::LogCapture log;
        Configure(c.url, ++version);
        StepUntil([&] { return log.Contains(engine::LogLevel::Warning, c.line); }, 5);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.line));
        Run(1.0);
        Tap(Find("StartButton"));
        EXPECT_FALSE(manager()->isPlaying());
        EXPECT_TRUE(WaitForMenu(MenuEnum::game)) << "play starts at once";
        // A video that cannot be played is worth a warning only; an error line fails the case.
        EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0u);
    }
}

// FFmpeg comes in a module of its own, loaded when a video is about to play: a game installed
// without it says so once and starts the level as it does for any video it cannot play.
TEST_F(VideoPlayerManagerTest, WithoutTheVideoModuleTheVideoIsSkippedWithALine) {
    TempDir dir;
    const std::string missing = (dir.path() / "tilefall-video.so").string();
    // Set before Configure, because the load is tried once a video is configured. The path lies in
    // a fresh temporary directory where no such file exists.
    ASSERT_EQ(setenv("TILEFALL_VIDEO_MODULE", missing.c_str(), 1), 0);
    engine::LogCapture log;
    Configure(kSample, 20);
    StepUntil(
        [&] { return log.Contains(engine::LogLevel::Error, "cannot load the video module " + missing); }, 5);
    // The environment belongs to the whole process, so the variable is removed before the checks
    // and later tests find the module again.
    unsetenv("TILEFALL_VIDEO_MODULE");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot load the video module " + missing));
    EXPECT_FALSE(manager()->isPrepared());
    Tap(Find("StartButton"));
    EXPECT_FALSE(manager()->isPlaying());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no video module; play goes on"));
    EXPECT_TRUE(WaitForMenu(MenuEnum::game)) << "play starts at once";
    EXPECT_EQ(LastVersion(), 0) << "not counted as seen: it plays once the module is there";
}

}  // namespace
}  // namespace tilefall::test
