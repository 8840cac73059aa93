/*
 * Runs the audio output on SDL's dummy driver, or with no usable driver or mixer, and checks which
 * voices play, wait or end. The output opens its device and decodes clips on a worker thread, so
 * tests first wait for the device to settle and then use HasClip or a timed poll before checking
 * results. Play gives a positive voice number or 0 for nothing. The later fixture writes its own
 * clips and holds the worker at a gate, which makes the time between asking for a voice and its
 * clip being ready repeatable.
 */
#include "frontend/SdlAudioOutput.h"
#include "shell/ItemEnum.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "tests/support/ServiceSlots.h"
#include "tests/support/TempDir.h"

namespace tilefall {
namespace {

// Chooses SDL's audio driver for one test and restores the previous choice afterwards.
class AudioDriver {
  public:
    explicit AudioDriver(const char* name) {
        // The old value is copied before setenv can overwrite the text that getenv points to. The
        // flag is kept apart from the text so that a variable that was unset is removed again, not
        // left empty.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old, had_ = true;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() { had_ ? setenv("SDL_AUDIODRIVER", old_.c_str(), 1) : unsetenv("SDL_AUDIODRIVER"); }

  private:
    std::string old_;
    bool had_ = false;
};

// The worker is a real thread: waits (up to ten seconds) until the condition holds.
bool Eventually(const std::function<bool()>& condition) {
    // The steady clock keeps the limit unaffected by changes to the system time.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The device may still be opening when the constructor returns, and its state means nothing until
// this is true. False means that ten seconds went by.
bool Settled(const SdlAudioOutput& audio) {
    return Eventually([&] { return audio.device() != SdlAudioOutput::Device::Opening; });
}

TEST(SdlAudioOutputTest, WithoutADeviceTheGameIsSilentAfterOneWarning) {
    AudioDriver driver("no-such-driver");
    engine::LogCapture log;
    SdlAudioOutput audio;
    ASSERT_TRUE(Settled(audio));
    EXPECT_FALSE(audio.available());
    EXPECT_EQ(audio.Play({"game_word1"}, 1.f, 1.f, false), 0);
    EXPECT_EQ(audio.Play({"music_main"}, 1.f, 1.f, true), 0);
    // Callers may pass on the 0 they got from Play, so Stop, SetVolume and IsPlaying must take it
    // quietly; the log check below allows no second line.
    audio.Stop(0);
    audio.SetVolume(0, 0.5f);
    EXPECT_FALSE(audio.IsPlaying(0));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the game runs silently"));
}

TEST(SdlAudioOutputTest, WithoutTheMixerLibraryTheGameIsSilentAfterOneWarningNamingIt) {
    AudioDriver driver("dummy");
    engine::LogCapture log;
    SdlAudioOutput::Options options;
    // The dummy driver would work, so the absent library is the only cause of the silence.
    options.library = "libtilefall-no-such-mixer.so.0";
    SdlAudioOutput audio(options);
    ASSERT_TRUE(Settled(audio));
    EXPECT_FALSE(audio.available());
    EXPECT_EQ(audio.Play({"music_main"}, 1.f, 1.f, true), 0);
    EXPECT_FALSE(audio.PlayStream(nullptr));
    // A stream format is still reported without a mixer, so a caller reading the rate does not get
    // zero.
    EXPECT_EQ(audio.streamFormat().rate, 44100);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "libtilefall-no-such-mixer.so.0"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the game runs silently"));
}

class SdlAudioOutputDummyTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(Settled(audio)); }

    // Must stay above the output: members are built in this order, and the driver has to be chosen
    // before the output opens its device.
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
    // With the error code a missing folder gives an empty loop rather than an exception; the check
    // for the ogg file after it then fails, so an absent folder cannot pass unnoticed.
    for (const auto& entry : std::filesystem::directory_iterator(SdlAudioOutput::DefaultFolder(), ec))
        EXPECT_NE(entry.path().extension(), ".wav") << entry.path();
    EXPECT_TRUE(std::filesystem::exists(SdlAudioOutput::DefaultFolder() / "music_main.ogg"));
}

TEST_F(SdlAudioOutputDummyTest, VoicesPlayStopAndDoNotReachLaterSoundsOnTheirChannel) {
    ASSERT_TRUE(audio.available());
    // Loaded first, so that each voice starts on a channel at once.
    for (const char* clip : {"music_main", "game_word3", "game_wordRight"}) ASSERT_TRUE(audio.HasClip(clip));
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
    // A missing file is known once the worker has looked for it; until then the voice waits.
    const int first = audio.Play({"no_such_sound"}, 1.f, 1.f, false);
    // HasClip gives the final answer for the clip, so by the next line the worker has looked and
    // the waiting voice is over.
    EXPECT_FALSE(audio.HasClip("no_such_sound"));
    EXPECT_FALSE(audio.IsPlaying(first));
    // Repeats show that the result of a failed lookup is remembered: each name is asked for three
    // times here, yet each gets a single warning.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(audio.Play({"no_such_sound"}, 1.f, 1.f, false), 0);
        EXPECT_EQ(audio.Play({"../secret"}, 1.f, 1.f, false), 0);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no_such_sound"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "refused the clip name"), 1u);
}

// A folder of tiny WAV clips and an output on SDL's dummy device that plays from it; the worker
// can be held before it decodes, so that a voice is known to be asked for before it is ready.
class QueuedVoiceTest : public ::testing::Test {
  protected:
    QueuedVoiceTest() {
        for (const char* clip : {"tone", "tune", "tick", "tock", "chime"}) WriteWav(clip);
    }
    // Opens the gate even when a test stops early, because the worker waits there without a time
    // limit. This body runs before the members are destroyed.
    ~QueuedVoiceTest() override { Release(); }

    // The default limit of sixty seconds is long enough that a slow machine does not drop a
    // one-shot in tests that are not about lateness.
    std::shared_ptr<SdlAudioOutput> MakeOutput(
        std::chrono::milliseconds lateLimit = std::chrono::seconds(60)) {
        SdlAudioOutput::Options options;
        options.folder = dir.path();
        options.lateLimit = lateLimit;
        // Copies the shared pointer, not the fixture's this, so the gate stays alive as long as
        // the hook does. The wait returns at once if the gate is already open, so Release may come
        // before or after the worker arrives.
        options.decoding = [gate = gate](std::string_view) {
            std::unique_lock lock(gate->mutex);
            gate->released.wait(lock, [&] { return gate->open; });
        };
        auto audio = std::make_shared<SdlAudioOutput>(options);
        // An ASSERT cannot be used here, since it returns without a value and this method returns
        // the output.
        EXPECT_TRUE(Settled(*audio));
        EXPECT_TRUE(audio->available());
        return audio;
    }
    void Release() {
        {
            // The flag changes under the lock, so the worker cannot miss the notification between
            // testing the flag and going to sleep. The gate is not closed again, so later clips
            // pass straight through.
            std::lock_guard lock(gate->mutex);
            gate->open = true;
        }
        gate->released.notify_all();
    }
    // A quarter second of a 16-bit stereo tone at 44.1 kHz.
    void WriteWav(const std::string& clip) const {
        // Four bytes a frame are two channels of two bytes, which gives 44100 bytes of samples.
        constexpr std::uint32_t kFrames = 11025, kBytes = kFrames * 4;
        std::ofstream out(dir.path() / (clip + ".wav"), std::ios::binary);
        const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and
        // 8 for the data header make 36, plus the samples.
        out.write("RIFF", 4), u32(36 + kBytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(2);
        u32(44100), u32(44100 * 4), u16(4), u16(16), out.write("data", 4), u32(kBytes);
        for (std::uint32_t i = 0; i < kFrames; ++i) {
            // A sawtooth that climbs from 0 to 19800 over 100 frames, thus 441 Hz, and stays
            // within the signed 16-bit range.
            const auto sample = static_cast<std::uint16_t>((i % 100) * 200);
            u16(sample), u16(sample);
        }
    }

    test::ServiceSlots slots;
    AudioDriver driver{"dummy"};
    test::TempDir dir;
    // Shared with the worker, which may outlive the fixture's members (the audio slot).
    struct Gate {
        std::mutex mutex;
        std::condition_variable released;
        bool open = false;
    };
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
};

TEST_F(QueuedVoiceTest, AVoiceAskedForBeforeItsClipIsReadyStartsOnceItIs) {
    auto audio = MakeOutput();
    const int voice = audio->Play({"tone"}, 0.5f, 1.f, true);
    ASSERT_GT(voice, 0);
    // A waiting voice is queued and also counts as playing, so that callers who restart silent
    // music leave it alone.
    EXPECT_TRUE(audio->IsQueued(voice));
    EXPECT_TRUE(audio->IsPlaying(voice));
    // The volume is changed while no channel has the voice yet; the call must neither start it nor
    // lose it.
    audio->SetVolume(voice, 0.25f);
    EXPECT_EQ(audio->counts().started, 0);
    Release();
    ASSERT_TRUE(Eventually([&] { return !audio->IsQueued(voice); }));
    EXPECT_TRUE(audio->IsPlaying(voice));
    EXPECT_EQ(audio->counts().started, 1);
    EXPECT_EQ(audio->counts().decoded, 1);
    audio->Stop(voice);
    EXPECT_FALSE(audio->IsPlaying(voice));
}

TEST_F(QueuedVoiceTest, StoppingAVoiceBeforeItsClipIsReadyCancelsIt) {
    auto audio = MakeOutput();
    const int stopped = audio->Play({"tone"}, 1.f, 1.f, true);
    const int all = audio->Play({"tune"}, 1.f, 1.5f, true);
    ASSERT_GT(stopped, 0);
    audio->Stop(stopped);
    EXPECT_FALSE(audio->IsPlaying(stopped));
    audio->StopAll();
    EXPECT_FALSE(audio->IsPlaying(all));
    Release();
    // Waits for both clips to finish decoding. Only then does a started count of zero show that
    // the cancelled voices did not begin.
    EXPECT_TRUE(audio->HasClip("tone"));
    EXPECT_TRUE(audio->HasClip("tune"));
    EXPECT_FALSE(audio->IsPlaying(stopped));
    EXPECT_FALSE(audio->IsPlaying(all));
    EXPECT_EQ(audio->counts().started, 0);
}

TEST_F(QueuedVoiceTest, MusicThatAsksWhetherItPlaysBeforeStartingStartsOnce) {
    auto audio = MakeOutput();
    // Audio sources in the engine play through the output set here, so the component below reaches
    // this test's voices and counts.
    engine::AudioOutput::Set(audio);
    engine::Engine engine;
    engine::AudioSource* music = nullptr;
    engine.scenes().Register("Music", [&](engine::Scene& s) {
        music = s.CreateObject("Music")->AddComponent<engine::AudioSource>();
        music->clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"tune"});
        music->SetLoop(true);
    });
    engine.scenes().LoadScene("Music");
    // The scene's builder has run by the end of this step, and only then is the music pointer set.
    engine.Step(1.0 / 60);
    ASSERT_NE(music, nullptr);
    // Typical game code run again and again. If a queued voice were reported as not playing, each
    // call would add another voice and the count below would exceed one.
    const auto keepPlaying = [&] {
        if (!music->isPlaying()) music->Play();
    };
    keepPlaying();
    keepPlaying();  // still waiting for its clip: not asked again
    Release();
    ASSERT_TRUE(audio->HasClip("tune"));
    keepPlaying();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(audio->counts().started, 1);
}

TEST_F(QueuedVoiceTest, AOneShotReadyTooLateIsDroppedWhileMusicStartsWheneverReady) {
    // With a limit of zero, any wait for decoding is too long for a one-shot. The loop is exempt,
    // so one voice is dropped and one started.
    auto audio = MakeOutput(std::chrono::milliseconds(0));
    const int effect = audio->Play({"tick"}, 1.f, 1.f, false);
    const int loop = audio->Play({"tune"}, 1.f, 1.f, true);
    Release();
    ASSERT_TRUE(audio->HasClip("tick"));
    ASSERT_TRUE(audio->HasClip("tune"));
    EXPECT_FALSE(audio->IsPlaying(effect));
    EXPECT_TRUE(audio->IsPlaying(loop));
    EXPECT_EQ(audio->counts().dropped, 1);
    EXPECT_EQ(audio->counts().started, 1);
    // Once loaded, a one-shot starts at once.
    EXPECT_GT(audio->Play({"tick"}, 1.f, 1.f, false), 0);
    // The loop and the second tick make two; the dropped tick is not counted.
    EXPECT_EQ(audio->counts().started, 2);
}

TEST_F(QueuedVoiceTest, AMissingClipWarnsOnceAndItsVoicesEnd) {
    auto audio = MakeOutput();
    // Captured only after the output has opened, so the single line expected below can come only
    // from the missing clip.
    engine::LogCapture log;
    const int voice = audio->Play({"gone"}, 1.f, 1.f, true);
    // Nobody has looked for the file yet, so the voice is still taken as waiting.
    EXPECT_TRUE(audio->IsPlaying(voice));
    Release();
    EXPECT_FALSE(audio->HasClip("gone"));
    EXPECT_FALSE(audio->IsPlaying(voice));
    EXPECT_EQ(audio->Play({"gone"}, 1.f, 1.f, true), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "gone"), 1u);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(QueuedVoiceTest, GoingAwayWithVoicesStillQueuedIsClean) {
    engine::LogCapture log;
    {
        // The inner block holds the output's only lasting reference, so the output ends at the
        // closing brace while the log is still being captured.
        auto audio = MakeOutput();
        // Five clips, each asked for as a loop and as a one-shot, leave ten voices waiting behind
        // the gate.
        for (const char* clip : {"tone", "tune", "tick", "tock", "chime"}) {
            audio->Play({clip}, 1.f, 1.f, true);
            audio->Play({clip}, 1.f, 0.8f, false);
        }
        Release();  // the worker may be on its first clip while the output goes
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, ""), 0u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "sounds started"));
}

}  // namespace
}  // namespace tilefall
