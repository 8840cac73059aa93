#include "frontend/SdlFontService.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/Log.h"

namespace tilefall {

namespace {
constexpr size_t kMaxOpenFonts = 96;
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 1024;

// Decodes one UTF-8 sequence at i (advancing i); invalid bytes read as U+FFFD.
char32_t NextCodepoint(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    char32_t cp = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}
}  // namespace

SdlFontService::SdlFontService(FontFiles files) : files_(std::move(files)) {
    if (TTF_Init() != 0) {
        engine::Log::Error(std::string("fonts: SDL_ttf failed to start: ") + TTF_GetError());
        return;
    }
    ttfReady_ = true;
}

SdlFontService::~SdlFontService() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

bool SdlFontService::HasArabicScript(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = NextCodepoint(utf8, i);
        if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
            (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
            return true;
    }
    return false;
}

TTF_Font* SdlFontService::Font(FontWeight weight, bool arabic, int pixelSize) const {
    if (!ok()) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const auto key = std::make_tuple(static_cast<int>(weight), arabic, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (fonts_.size() >= kMaxOpenFonts) {
        for (auto& [k, font] : fonts_) TTF_CloseFont(font);
        fonts_.clear();
    }
    const bool bold = weight == FontWeight::Bold;
    const auto& path =
        arabic ? (bold ? files_.arabicBold : files_.arabicRegular) : (bold ? files_.bold : files_.regular);
    std::string& data = fileData_[path.string()];
    if (data.empty()) {
        std::ifstream in(path, std::ios::binary);
        data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    TTF_Font* font =
        data.empty()
            ? nullptr
            : TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1, pixelSize);
    if (!font) {
        static bool warned = false;
        if (!warned) engine::Log::Error("fonts: cannot open " + path.string() + ": " + TTF_GetError());
        warned = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_.emplace(key, font);
    return font;
}

const char* SdlFontService::Terminated(std::string_view text) const {
    buffer_.assign(text);
    return buffer_.c_str();
}

TextExtent SdlFontService::MeasureText(std::string_view text, FontWeight weight, float size) const {
    const int pixelSize = static_cast<int>(std::lround(size));
    TTF_Font* font = Font(weight, HasArabicScript(text), pixelSize);
    if (!font) {
        // No font at all: a rough estimate keeps layout working.
        return TextExtent{0.55f * size * static_cast<float>(text.size()), 1.36f * size};
    }
    int widest = 0, lines = 0;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font, Terminated(line), &w, &h) == 0) widest = std::max(widest, w);
        ++lines;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const float scale = size / static_cast<float>(std::max(pixelSize, 1));
    const int height = TTF_FontHeight(font) + (lines - 1) * TTF_FontLineSkip(font);
    return TextExtent{widest * scale, height * scale};
}

FontWeight SdlFontService::WeightOf(const std::string& fontName) {
    std::string lower = fontName;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("bold") != std::string::npos ? FontWeight::Bold : FontWeight::Regular;
}

engine::Vec2 SdlFontService::Measure(std::string_view text, const std::string& font, float size) const {
    const TextExtent e = MeasureText(text, WeightOf(font), size);
    return {e.width, e.height};
}

float SdlFontService::LineHeight(const std::string& font, float size) const {
    return LineSkip(WeightOf(font), size);
}

float SdlFontService::LineSkip(FontWeight weight, float size) const {
    const int pixelSize = std::max(1, static_cast<int>(std::lround(size)));
    TTF_Font* font = Font(weight, false, pixelSize);
    if (!font) return 1.36f * size;
    return TTF_FontLineSkip(font) * size / static_cast<float>(pixelSize);
}

SDL_Surface* SdlFontService::RenderWhite(std::string_view text, FontWeight weight, int pixelSize,
                                         int wrapWidth, TextAlignX align) const {
    if (text.empty()) return nullptr;
    TTF_Font* font = Font(weight, HasArabicScript(text), pixelSize);
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, align == TextAlignX::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == TextAlignX::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_CENTER);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, Terminated(text), white,
                                                    static_cast<Uint32>(std::max(wrapWidth, 0)));
    if (!s) return nullptr;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = converted;
    }
    return s;
}

}  // namespace tilefall
