#include "frontend/SdlAudioOutput.h"
#include "shell/ItemEnum.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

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
    for (int i = 0; i < kItemCount; ++i) {
        const std::string name(ItemName(static_cast<ItemEnum>(i)));
        EXPECT_TRUE(audio.HasClip(name)) << name;
    }
    for (const char* music : {"music_main", "music_game"}) EXPECT_TRUE(audio.HasClip(music)) << music;
    // They ship compressed, none as WAV.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(SdlAudioOutput::DefaultFolder(), ec))
        EXPECT_NE(entry.path().extension(), ".wav") << entry.path();
    EXPECT_TRUE(std::filesystem::exists(SdlAudioOutput::DefaultFolder() / "music_main.ogg"));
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
