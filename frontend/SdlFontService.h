#pragma once
// Fonts through SDL_ttf: measures texts for layout and renders them for the renderer. Works
// without a window (TTF_Init needs none). A text with Arabic-script letters uses Noto Sans
// Arabic; right-to-left text arrives already in display order and is drawn as given. Font names
// of the engine's texts choose the weight: a name containing "bold" is bold, any other regular.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/FontService.h"
#include "frontend/DrawTypes.h"
#include "frontend/FontFiles.h"

namespace tilefall {

class SdlFontService final : public engine::FontService {
  public:
    explicit SdlFontService(FontFiles files = FontFiles::Locate());
    ~SdlFontService() override;
    SdlFontService(const SdlFontService&) = delete;
    SdlFontService& operator=(const SdlFontService&) = delete;

    bool ok() const { return ttfReady_ && !files_.empty(); }

    // engine::FontService: one line, in canvas units.
    engine::Vec2 Measure(std::string_view text, const std::string& font, float size) const override;
    float LineHeight(const std::string& font, float size) const override;

    // Size of the text at `size` units per em; lines break at '\n' only.
    TextExtent MeasureText(std::string_view text, FontWeight weight, float size) const;
    float LineSkip(FontWeight weight, float size) const;
    // White text with alpha, ARGB8888, lines broken at '\n' and, when wrapWidth > 0, to fit it.
    // Caller frees. Null for an empty text or when no font is available.
    SDL_Surface* RenderWhite(std::string_view text, FontWeight weight, int pixelSize, int wrapWidth,
                             TextAlignX align) const;

    static bool HasArabicScript(std::string_view utf8);
    static FontWeight WeightOf(const std::string& fontName);

  private:
    TTF_Font* Font(FontWeight weight, bool arabic, int pixelSize) const;
    const char* Terminated(std::string_view text) const;

    FontFiles files_;
    bool ttfReady_ = false;
    // Font files are read once; every size opens from memory.
    mutable std::map<std::string, std::string> fileData_;
    mutable std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
    mutable std::string buffer_;
};

}  // namespace tilefall
