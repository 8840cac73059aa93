#pragma once
// Sound through SDL_mixer: clips are Ogg Vorbis (or WAV) files by name from the sounds folder,
// decoded when first played, on mixer channels with a volume, a pitch (by resampling, cached per
// pitch step; fixed once a voice has started) and looping. When no audio device opens the game goes on
// silently after one warning.
#include <SDL_mixer.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioOutput.h"

namespace tilefall {

class SdlAudioOutput final : public engine::AudioOutput {
  public:
    static constexpr int kChannels = 32;

    explicit SdlAudioOutput(std::filesystem::path soundsFolder = DefaultFolder());
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // content/sounds beside the executable, where the build writes them.
    static std::filesystem::path DefaultFolder();

    bool available() const { return open_; }

    // Starts the clip; returns its voice, or 0 when nothing plays. A voice names one playing of
    // one clip: once it ends, its channel serves other sounds and the old voice no longer reaches it.
    int Play(const engine::AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    // The pitch of a sound that plays already stays as it started.
    void SetPitch(int voice, float pitch) override;
    bool IsPlaying(int voice) const override;
    void StopAll();
    // A streamed sound (a video's track) plays through the mixer's music hook, read on the
    // sound device's thread; the game's own music is a channel clip, so it does not compete.
    engine::AudioStreamFormat streamFormat() const override;
    bool PlayStream(std::shared_ptr<engine::AudioStream> stream) override;
    void StopStream() override;

    // Whether the clip's file exists and loads (loads it).
    bool HasClip(std::string_view clip);

  private:
    struct Clip {
        Mix_Chunk* chunk = nullptr;
        std::map<int, Mix_Chunk*> pitched;  // by pitch in hundredths
    };
    Clip* Load(std::string_view clip);
    // The mixer channel of a voice that is still the latest on its channel, or -1.
    int Channel(int voice) const;
    Mix_Chunk* Pitched(Clip& clip, float pitch);
    static void StreamHook(void* output, Uint8* bytes, int length);

    std::filesystem::path folder_;
    bool sdlAudio_ = false;
    bool open_ = false;
    int frequency_ = 0;
    Uint16 format_ = 0;
    int channels_ = 0;
    std::map<std::string, Clip, std::less<>> clips_;
    int serial_[kChannels] = {};
    std::shared_ptr<engine::AudioStream> stream_;
};

}  // namespace tilefall
