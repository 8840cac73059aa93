#pragma once
// Sound through SDL_mixer: clips are Ogg Vorbis (or WAV) files by name from the sounds folder, on
// mixer channels with a volume, a pitch (by resampling, cached per pitch step; fixed once a voice
// has started) and looping.
//
// Nothing here makes the frame wait. One audio worker, started by the constructor, loads the
// mixer library (MixerLibrary), opens the sound device and decodes each clip the first time it is
// asked for; until then a voice is queued: Play returns its id at once, IsPlaying is true,
// SetVolume sets the volume it starts with, Stop cancels it, and the worker starts it as soon as
// its clip is decoded. A one-shot that would start later than `lateLimit` after it was asked for
// is dropped instead of sounding late; a looping sound (music) starts whenever it is ready.
// Play returns 0 once silence is known: no library or device (one warning, then the game runs
// silently), a refused clip name, a clip that failed to load (one warning each), or a loaded
// clip with every channel busy.
#include <SDL_mixer.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/AudioOutput.h"
#include "frontend/MixerLibrary.h"

namespace tilefall {

class SdlAudioOutput final : public engine::AudioOutput {
  public:
    static constexpr int kChannels = 32;

    struct Options {
        std::filesystem::path folder;  // empty: DefaultFolder()
        std::string library = MixerLibrary::kName;
        std::chrono::milliseconds lateLimit{500};
        // Called on the worker before each clip is decoded (a test holds the worker there).
        std::function<void(std::string_view clip)> decoding;
    };
    enum class Device { Opening, Open, Silent };
    // What the worker has done so far (for the log and for tests).
    struct Counts {
        int started = 0;  // voices put on a channel
        int decoded = 0;  // clips loaded
        int dropped = 0;  // queued one-shots that were ready too late
    };

    SdlAudioOutput();
    explicit SdlAudioOutput(Options options);
    // Stops the worker (after the clip it decodes, if any), halts every channel, frees the clips,
    // closes the device and quits SDL's audio, in that order.
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // content/sounds beside the executable, where the build writes them.
    static std::filesystem::path DefaultFolder();

    Device device() const;
    bool available() const { return device() == Device::Open; }
    Counts counts() const;

    // Starts the clip, or queues it until the device is open and the clip decoded; returns its
    // voice, or 0 when nothing will play. A voice names one playing of one clip: once it ends, its
    // channel serves other sounds and the old voice no longer reaches it.
    int Play(const engine::AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    // The pitch of a sound that plays already stays as it started; a queued one takes it.
    void SetPitch(int voice, float pitch) override;
    // True while queued too: the voice is going to play.
    bool IsPlaying(int voice) const override;
    // Whether the voice waits for its clip (or for the device).
    bool IsQueued(int voice) const;
    void StopAll();
    // A streamed sound (a video's track) plays through the mixer's music hook, read on the
    // sound device's thread; the game's own music is a channel clip, so it does not compete.
    // Until the device is open the format is the one it is opened with, and PlayStream refuses.
    engine::AudioStreamFormat streamFormat() const override;
    bool PlayStream(std::shared_ptr<engine::AudioStream> stream) override;
    void StopStream() override;

    // Whether the clip's file exists and loads. Waits for the worker to open the device and load
    // it: for tools and tests, never from a frame.
    bool HasClip(std::string_view clip);

  private:
    enum class ClipState { Wanted, Ready, Failed };
    struct Clip {
        ClipState state = ClipState::Wanted;
        Mix_Chunk* chunk = nullptr;
        std::map<int, Mix_Chunk*> pitched;  // by pitch in hundredths
    };
    struct Queued {
        int voice = 0;
        Clip* clip = nullptr;
        float volume = 1.f;
        float pitch = 1.f;
        bool loop = false;
        std::chrono::steady_clock::time_point asked;
    };

    // The worker: opens the device, then decodes the wanted clips one by one.
    void Run();
    bool OpenDevice();
    Mix_Chunk* Decode(std::string_view name) const;
    // The rest holds mutex_.
    Clip& Want(std::string_view name);
    void StartQueued(Clip& clip);
    bool Start(Clip& clip, float volume, float pitch, bool loop, int voice);
    Queued* FindQueued(int voice);
    const Queued* FindQueued(int voice) const;
    // The mixer channel of a voice that is still the latest on its channel, or -1.
    int Channel(int voice) const;
    Mix_Chunk* Pitched(Clip& clip, float pitch);
    void FreeClips();
    static void StreamHook(void* output, Uint8* bytes, int length);

    const Options options_;
    // Written by the worker before it publishes Device::Open, read after.
    std::unique_ptr<MixerLibrary> mixer_;
    bool sdlAudio_ = false;
    int frequency_ = 0;
    Uint16 format_ = 0;
    int channels_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable wake_;     // the worker: a clip is wanted, or stop
    std::condition_variable settled_;  // the device opened or failed, a clip loaded or failed
    Device device_ = Device::Opening;
    bool stopping_ = false;
    std::map<std::string, Clip, std::less<>> clips_;
    std::vector<std::string_view> wanted_;  // keys of clips_, in the order asked
    std::vector<Queued> queued_;
    int voiceOn_[kChannels] = {};  // the latest voice started on each channel
    int lastVoice_ = 0;
    Counts counts_;
    std::chrono::steady_clock::time_point created_;

    std::shared_ptr<engine::AudioStream> stream_;  // the frame thread's; read by the hook
    std::thread worker_;                           // last: it starts once the rest is made
};

}  // namespace tilefall
