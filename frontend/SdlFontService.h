#pragma once
// Fonts through SDL_ttf: measures texts for layout and renders them for the renderer. Works
// without a window (TTF_Init needs none). Each line is split into runs by script: Arabic-script
// runs use Noto Sans Arabic, the others Noto Sans, set side by side on a common baseline.
// Right-to-left text arrives already in display order and is drawn as given. Font names
// of the engine's texts choose the weight: a name containing "bold" is bold, any other regular.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/FontService.h"
#include "frontend/DrawTypes.h"
#include "frontend/FontFiles.h"
#include "frontend/ScriptRuns.h"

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
    // One line set from runs: its size and the baseline's distance from its top, in pixels.
    struct LineBox {
        int width = 0, height = 0, ascent = 0;
    };
    // The Latin and Arabic faces of one weight and size; both null without fonts.
    struct Faces {
        TTF_Font* latin = nullptr;
        TTF_Font* arabic = nullptr;
        TTF_Font* For(const TextRun& run) const { return run.arabic ? arabic : latin; }
    };
    TTF_Font* Font(FontWeight weight, bool arabic, int pixelSize) const;
    Faces FacesFor(FontWeight weight, int pixelSize) const;
    const char* Terminated(std::string_view text) const;
    // The face every run of every line uses, or null when the text mixes faces.
    TTF_Font* SingleFace(std::string_view text, const Faces& faces) const;
    LineBox MeasureRuns(std::string_view line, const Faces& faces) const;
    static int MixedLineSkip(const Faces& faces);
    void WrapLines(std::string_view text, int wrapWidth, const Faces& faces,
                   std::vector<std::string_view>& lines) const;
    SDL_Surface* RenderMixed(std::string_view text, const Faces& faces, int wrapWidth,
                             TextAlignX align) const;

    FontFiles files_;
    bool ttfReady_ = false;
    // Font files are read once; every size opens from memory.
    mutable std::map<std::string, std::string> fileData_;
    struct OpenFont {
        TTF_Font* font;
        unsigned long long lastUse;
    };
    mutable std::map<std::tuple<int, bool, int>, OpenFont> fonts_;
    mutable unsigned long long useCount_ = 0;
    mutable std::string buffer_;
    mutable ScriptRuns runs_;
};

}  // namespace tilefall
