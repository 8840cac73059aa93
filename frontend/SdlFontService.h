#pragma once
// Fonts through SDL_ttf: measures texts for layout and renders them for the renderer. Works
// without a window (TTF_Init needs none). A text with Arabic-script letters uses Noto Sans
// Arabic; right-to-left text arrives already in display order and is drawn as given.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "frontend/DrawTypes.h"
#include "frontend/FontFiles.h"

namespace tilefall {

class SdlFontService {
  public:
    explicit SdlFontService(FontFiles files = FontFiles::Locate());
    ~SdlFontService();
    SdlFontService(const SdlFontService&) = delete;
    SdlFontService& operator=(const SdlFontService&) = delete;

    bool ok() const { return ttfReady_ && !files_.empty(); }

    // Size of the text at `size` units per em; lines break at '\n' only.
    TextExtent Measure(std::string_view text, FontWeight weight, float size);
    // White text with alpha, ARGB8888, lines broken at '\n' and, when wrapWidth > 0, to fit it.
    // Caller frees. Null for an empty text or when no font is available.
    SDL_Surface* RenderWhite(std::string_view text, FontWeight weight, int pixelSize, int wrapWidth,
                             TextAlignX align);

    static bool HasArabicScript(std::string_view utf8);

  private:
    TTF_Font* Font(FontWeight weight, bool arabic, int pixelSize);
    const char* Terminated(std::string_view text);

    FontFiles files_;
    bool ttfReady_ = false;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
    std::string buffer_;
};

}  // namespace tilefall
