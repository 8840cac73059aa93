#pragma once
// SDL_image, loaded on first use rather than linked: it and the codecs it pulls in (TIFF, WebP,
// JPEG and theirs) would cost every start some milliseconds of dynamic loading before the window
// opens, while its first use (the loading screen's picture) runs on the start-up thread beside
// the window anyway. Only the functions the game uses are looked up; <SDL_image.h> still gives
// their types. IMG_GetError is SDL_GetError.
#include <SDL_image.h>

#include <string>

#include "frontend/SharedLibrary.h"

namespace tilefall {

class ImageLibrary {
  public:
    static constexpr const char* kName = "libSDL2_image-2.0.so.0";

    // The process's copy, loaded by the first call from any thread. When it cannot load, one
    // warning says so; pictures then draw as plain shapes and no picture file is written.
    static const ImageLibrary& Shared();

    // Loads the library and every function; ok() tells whether all were found.
    explicit ImageLibrary(const std::string& name = kName);
    ImageLibrary(const ImageLibrary&) = delete;
    ImageLibrary& operator=(const ImageLibrary&) = delete;

    bool ok() const { return ok_; }
    // What is missing: the library (with the loader's reason) or the first function not found.
    const std::string& error() const { return library_.error(); }

    decltype(&::IMG_Load) Load = nullptr;
    decltype(&::IMG_LoadSizedSVG_RW) LoadSizedSVG_RW = nullptr;
    decltype(&::IMG_SavePNG) SavePNG = nullptr;
    decltype(&::IMG_SaveJPG) SaveJPG = nullptr;

  private:
    SharedLibrary library_;
    bool ok_ = false;
};

}  // namespace tilefall
