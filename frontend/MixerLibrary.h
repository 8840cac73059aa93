#pragma once
// SDL_mixer, loaded when the sound device is opened rather than linked: the mixer and the
// decoders it pulls in (fluidsynth, sndfile, FLAC, mpg123, opus, vorbis...) cost the start-up
// some ten milliseconds of dynamic loading otherwise. Only the functions the audio output uses
// are looked up; <SDL_mixer.h> still gives their types. Mix_LoadWAV and Mix_PlayChannel are
// macros over Mix_LoadWAV_RW and Mix_PlayChannelTimed, Mix_GetError is SDL_GetError.
#include <SDL_mixer.h>

#include <string>

#include "frontend/SharedLibrary.h"

namespace tilefall {

class MixerLibrary {
  public:
    static constexpr const char* kName = "libSDL2_mixer-2.0.so.0";

    // Loads the library and every function; ok() tells whether all were found.
    explicit MixerLibrary(const std::string& name = kName);
    MixerLibrary(const MixerLibrary&) = delete;
    MixerLibrary& operator=(const MixerLibrary&) = delete;

    bool ok() const { return ok_; }
    // What is missing: the library (with the loader's reason) or the first function not found.
    const std::string& error() const { return library_.error(); }

    decltype(&::Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_HookMusic) HookMusic = nullptr;

  private:
    SharedLibrary library_;
    bool ok_ = false;
};

}  // namespace tilefall
