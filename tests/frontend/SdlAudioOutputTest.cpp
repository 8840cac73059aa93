#include "frontend/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Log.h"

namespace tilefall {
namespace {

// Chooses SDL's audio driver for one test and restores the previous choice afterwards.
class AudioDriver {
  public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old, had_ = true;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() { had_ ? setenv("SDL_AUDIODRIVER", old_.c_str(), 1) : unsetenv("SDL_AUDIODRIVER"); }

  private:
    std::string old_;
    bool had_ = false;
};

TEST(SdlAudioOutputTest, WithoutADeviceTheGameIsSilentAfterOneWarning) {
    AudioDriver driver("no-such-driver");
    engine::LogCapture log;
    SdlAudioOutput audio;
    EXPECT_FALSE(audio.available());
    EXPECT_EQ(audio.Play({"game_word1"}, 1.f, 1.f, false), 0);
    EXPECT_EQ(audio.Play({"music_main"}, 1.f, 1.f, true), 0);
    audio.Stop(0);
    audio.SetVolume(0, 0.5f);
    EXPECT_FALSE(audio.IsPlaying(0));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the game runs silently"));
}

class SdlAudioOutputDummyTest : public ::testing::Test {
  protected:
    AudioDriver driver{"dummy"};
    SdlAudioOutput audio;
};

TEST_F(SdlAudioOutputDummyTest, EveryGameSoundWasSynthesisedByTheBuild) {
    ASSERT_TRUE(audio.available());
    const char* names[] = {"sound_click",
                           "sound_bottomHelpBounce",
                           "sound_stackDrop",
                           "changeLevel",
                           "turnOff",
                           "hint",
                           "game_btnLevelUpEffect",
                           "game_falling",
                           "game_help_bulbOpen",
                           "game_hintEffect",
                           "game_hintParticle",
                           "game_podMenuClose",
                           "game_podMenuOpen",
                           "game_podWord",
                           "game_duplicated",
                           "game_startSound",
                           "game_subjectPresent",
                           "game_word1",
                           "game_word2",
                           "game_word3",
                           "game_word4",
                           "game_word5",
                           "game_word6",
                           "game_word7",
                           "game_word8",
                           "game_wordRight",
                           "game_wordWrong",
                           "menu_close",
                           "menu_open",
                           "dailyReward_open",
                           "game_wordBack1",
                           "game_wordBack2",
                           "game_wordBack3",
                           "game_wordBack4",
                           "game_wordBack5",
                           "game_wordBack6",
                           "game_wordBack7",
                           "game_wordBack8",
                           "game_wordBack9",
                           "game_wordBack10",
                           "game_word9",
                           "game_word10",
                           "game_podCoinPop",
                           "game_shuffleBtn",
                           "afterGame_progress1",
                           "afterGame_progress2",
                           "music_main",
                           "music_game"};
    for (const char* name : names) EXPECT_TRUE(audio.HasClip(name)) << name;
}

TEST_F(SdlAudioOutputDummyTest, VoicesPlayStopAndDoNotReachLaterSoundsOnTheirChannel) {
    ASSERT_TRUE(audio.available());
    const int music = audio.Play({"music_main"}, 0.5f, 1.f, true);
    const int effect = audio.Play({"game_word3"}, 1.f, 1.3f, false);
    ASSERT_GT(music, 0);
    ASSERT_GT(effect, 0);
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));
    const int next = audio.Play({"game_wordRight"}, 1.f, 1.f, false);
    ASSERT_GT(next, 0);
    audio.Stop(music);  // a stale voice: must not stop the sound now on its channel
    EXPECT_TRUE(audio.IsPlaying(next));
}

TEST_F(SdlAudioOutputDummyTest, AMissingOrUnsafeClipWarnsOnceAndPlaysNothing) {
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(audio.Play({"no_such_sound"}, 1.f, 1.f, false), 0);
        EXPECT_EQ(audio.Play({"../secret"}, 1.f, 1.f, false), 0);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no_such_sound"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "refused the clip name"), 1u);
}

}  // namespace
}  // namespace tilefall
