/*
 * Opens font faces on demand at whole pixel sizes, and measures and draws text with them. A
 * request first gets a pair of faces for its weight and size, then checks whether one face covers
 * the whole text. If so, SDL_ttf handles it directly; otherwise each line is split into runs that
 * are measured and placed one after another on a shared baseline. Measuring and drawing use the
 * same box and line-spacing helpers, so layout and pixels agree. The const methods still change
 * the face cache, the text buffer and the run splitter without a lock, so calls must not overlap.
 */
#include "frontend/SdlFontService.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>

#include "engine/Log.h"

namespace tilefall {

namespace {
// Faces open at once (each holds its own FreeType and HarfBuzz tables). Fitting a text tries
// several sizes that are not drawn; the least recently used face is closed to make room.
constexpr size_t kMaxOpenFonts = 16;
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 1024;

const SDL_Color kWhite{255, 255, 255, 255};

// Takes ownership of s: the caller must use only the returned surface, which is s itself or a
// converted copy that replaces it. Null passes through, and a failed conversion gives null with s
// already freed.
SDL_Surface* ToArgb(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return converted;
}

// Calls f for each '\n'-separated line of the text.
template <class F>
void ForEachLine(std::string_view text, F&& f) {
    size_t start = 0;
    while (true) {
        // An empty text still yields one empty line, and "a\n" yields "a" and then an empty line,
        // so line counts include a trailing blank one.
        const size_t end = text.find('\n', start);
        f(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}
}  // namespace

// A failed start is only logged: ok() then stays false, measuring falls back to estimates and
// rendering returns null.
SdlFontService::SdlFontService(FontFiles files) : files_(std::move(files)) {
    if (TTF_Init() != 0) {
        engine::Log::Error(std::string("fonts: SDL_ttf failed to start: ") + TTF_GetError());
        return;
    }
    ttfReady_ = true;
}

// Faces must be closed before TTF_Quit, and while the file bytes they read from still exist;
// fileData_ is destroyed only after this body has run.
SdlFontService::~SdlFontService() {
    for (auto& [key, open] : fonts_) TTF_CloseFont(open.font);
    if (ttfReady_) TTF_Quit();
}

bool SdlFontService::HasArabicScript(std::string_view utf8) {
    // The loop has no step of its own, because NextCodepoint moves i past the character it reads.
    for (size_t i = 0; i < utf8.size();)
        if (ScriptRuns::IsArabic(ScriptRuns::NextCodepoint(utf8, i))) return true;
    return false;
}

SdlFontService::Faces SdlFontService::FacesFor(FontWeight weight, int pixelSize) const {
    if (!ok()) return {};
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    // Both faces are opened together: making room for the second never closes the first, the
    // most recently used.
    Faces f{Font(weight, false, pixelSize), Font(weight, true, pixelSize)};
    // A face that failed to open is stood in for by the other.
    if (!f.latin) f.latin = f.arabic;
    // From here on the two faces are either both set or both null, which is why callers test only
    // latin.
    if (!f.arabic) f.arabic = f.latin;
    return f;
}

TTF_Font* SdlFontService::Font(FontWeight weight, bool arabic, int pixelSize) const {
    if (!ok()) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    // A face is tied to its pixel size, so the same file at 12 and at 13 pixels takes two of the
    // cache's places.
    const auto key = std::make_tuple(static_cast<int>(weight), arabic, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.lastUse = ++useCount_;
        return it->second.font;
    }
    // The face used just before (the other half of a pair) is never the least recent one.
    if (fonts_.size() >= kMaxOpenFonts) {
        auto oldest = std::min_element(fonts_.begin(), fonts_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        // This invalidates the closed face's pointer wherever it is still held, so faces are asked
        // for again for each text and not kept between calls.
        TTF_CloseFont(oldest->second.font);
        fonts_.erase(oldest);
    }
    const bool bold = weight == FontWeight::Bold;
    const auto& path =
        arabic ? (bold ? files_.arabicBold : files_.arabicRegular) : (bold ? files_.bold : files_.regular);
    // Open faces keep reading from this string, so its contents must stay unchanged while any of
    // them is open. References into a std::map survive later insertions, and a failed read leaves
    // the entry empty, so the next request tries the file again.
    std::string& data = fileData_[path.string()];
    if (data.empty()) {
        // Read in one go: the faces are needed for the first frame's texts.
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        // The stream was opened at its end, so the position is the file's size; a file that did
        // not open gives -1 and, like an empty one, is not read.
        const std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
        if (size > 0) {
            data.resize(static_cast<size_t>(size));
            in.seekg(0);
            if (!in.read(data.data(), size)) data.clear();
        }
    }
    // The 1 lets SDL_ttf close the SDL_RWops along with the font; the bytes behind it are not
    // copied and stay owned by fileData_.
    TTF_Font* font =
        data.empty()
            ? nullptr
            : TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1, pixelSize);
    if (!font) {
        // One message for the whole process, whichever path fails first, since a missing font
        // would otherwise be reported for every text.
        static bool warned = false;
        if (!warned) engine::Log::Error("fonts: cannot open " + path.string() + ": " + TTF_GetError());
        warned = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_.emplace(key, OpenFont{font, ++useCount_});
    return font;
}

// SDL_ttf needs a terminating zero, which a string_view lacks. The pointer lasts only until the
// next call, so pass it straight on and never hold two at once.
const char* SdlFontService::Terminated(std::string_view text) const {
    buffer_.assign(text);
    return buffer_.c_str();
}

// Comparing each run with the one before it is enough, since a text with two faces must change
// face somewhere. When one face stands in for the other the pointers are equal and the text never
// counts as mixed; a text without runs gets the Latin face.
TTF_Font* SdlFontService::SingleFace(std::string_view text, const Faces& faces) const {
    TTF_Font* face = nullptr;
    bool mixed = false;
    ForEachLine(text, [&](std::string_view line) {
        for (const TextRun& run : runs_.Split(line, faces.latin, faces.arabic)) {
            TTF_Font* f = faces.For(run);
            if (face && f != face) mixed = true;
            face = f;
        }
    });
    return mixed ? nullptr : face ? face : faces.latin;
}

// Ascent and the part below the baseline are maximised separately, because the runs share a
// baseline and not a top edge. Runs with ascent 20, height 27 and ascent 24, height 30 give 24 +
// max(7, 6) = 31, taller than either.
SdlFontService::LineBox SdlFontService::MeasureRuns(std::string_view line, const Faces& faces) const {
    LineBox box;
    int below = 0;
    for (const TextRun& run : runs_.Split(line, faces.latin, faces.arabic)) {
        TTF_Font* font = faces.For(run);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, Terminated(run.text), &w, &h) != 0) continue;
        const int ascent = TTF_FontAscent(font);
        box.width += w;
        box.ascent = std::max(box.ascent, ascent);
        below = std::max(below, h - ascent);
    }
    box.height = box.ascent + below;
    return box;
}

// The larger skip serves every line of a mixed text, even one in a single script, so that lines
// stay evenly spaced.
int SdlFontService::MixedLineSkip(const Faces& faces) {
    return std::max(TTF_FontLineSkip(faces.latin), TTF_FontLineSkip(faces.arabic));
}

TextExtent SdlFontService::MeasureText(std::string_view text, FontWeight weight, float size) const {
    const int pixelSize = static_cast<int>(std::lround(size));
    const Faces faces = FacesFor(weight, pixelSize);
    if (!faces.latin) {
        // No font at all: a rough estimate keeps layout working.
        return TextExtent{0.55f * size * static_cast<float>(text.size()), 1.36f * size};
    }
    // The face has a whole pixel size, so its result is scaled to the size asked for: 12.4 is
    // measured at 12, and 120 pixels become 124 units. The max avoids dividing by zero when a size
    // such as 0.4 rounds to 0; FacesFor opens that one at 1 pixel.
    const float scale = size / static_cast<float>(std::max(pixelSize, 1));
    int widest = 0, height = 0;
    if (TTF_Font* font = SingleFace(text, faces)) {
        int lines = 0;
        ForEachLine(text, [&](std::string_view line) {
            int w = 0, h = 0;
            if (!line.empty() && TTF_SizeUTF8(font, Terminated(line), &w, &h) == 0)
                widest = std::max(widest, w);
            ++lines;
        });
        // The first line takes the full font height and each further one a line skip: with height
        // 27 and skip 28, three lines take 27 + 56 = 83. Empty lines are not sized but do count.
        height = TTF_FontHeight(font) + (lines - 1) * TTF_FontLineSkip(font);
    } else {
        // Lines of runs, laid out exactly as RenderMixed sets them.
        const int skip = MixedLineSkip(faces);
        int top = 0;
        ForEachLine(text, [&](std::string_view line) {
            const LineBox box = MeasureRuns(line, faces);
            widest = std::max(widest, box.width);
            // The lowest bottom edge counts, which need not be the last line's: a blank last line
            // can end above the one before it.
            height = std::max(height, top + box.height);
            top += skip;
        });
    }
    return TextExtent{widest * scale, height * scale};
}

FontWeight SdlFontService::WeightOf(const std::string& fontName) {
    std::string lower = fontName;
    // The cast matters because std::tolower is undefined for negative char values, which bytes
    // outside ASCII can be.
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
    TTF_Font* font = FacesFor(weight, pixelSize).latin;
    // The same factor as in MeasureText's estimate, so line spacing and text height still agree
    // without fonts.
    if (!font) return 1.36f * size;
    return TTF_FontLineSkip(font) * size / static_cast<float>(pixelSize);
}

SDL_Surface* SdlFontService::RenderWhite(std::string_view text, FontWeight weight, int pixelSize,
                                         int wrapWidth, TextAlignX align) const {
    if (text.empty()) return nullptr;
    const Faces faces = FacesFor(weight, pixelSize);
    if (!faces.latin) return nullptr;
    TTF_Font* font = SingleFace(text, faces);
    if (!font) return RenderMixed(text, faces, wrapWidth, align);
    // The alignment is stored in the cached face, which other texts share, so it has to be set
    // before every render.
    TTF_SetFontWrappedAlign(font, align == TextAlignX::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == TextAlignX::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_CENTER);
    // A wrap width of 0 makes SDL_ttf break at '\n' only. Negative widths are raised to 0 first,
    // since the unsigned cast would turn them into huge limits.
    return ToArgb(TTF_RenderUTF8_Blended_Wrapped(font, Terminated(text), kWhite,
                                                 static_cast<Uint32>(std::max(wrapWidth, 0))));
}

// The lines are views into text, so they are valid only as long as it is.
void SdlFontService::WrapLines(std::string_view text, int wrapWidth, const Faces& faces,
                               std::vector<std::string_view>& lines) const {
    ForEachLine(text, [&](std::string_view line) {
        if (wrapWidth <= 0) {
            lines.push_back(line);
            return;
        }
        // Greedy breaks at spaces; a word wider than the limit stands on a line of its own.
        size_t start = 0;
        while (true) {
            // The first word is accepted unmeasured, so each pass moves forward even when that
            // word is too wide. With words 20 wide, spaces 5 and a limit of 50, "aa bb cc" tries
            // "aa bb" (45, fits), then all three (70, too wide), and so gives "aa bb" and "cc".
            size_t end = std::min(line.find(' ', start), line.size());
            while (end < line.size()) {
                const size_t next = std::min(line.find(' ', end + 1), line.size());
                if (MeasureRuns(line.substr(start, next - start), faces).width > wrapWidth) break;
                end = next;
            }
            lines.push_back(line.substr(start, end - start));
            if (end >= line.size()) return;
            // The space at the break belongs to neither line.
            start = end + 1;
        }
    });
}

SDL_Surface* SdlFontService::RenderMixed(std::string_view text, const Faces& faces, int wrapWidth,
                                         TextAlignX align) const {
    // Rasterisation happens once per cached text, so these small vectors are not per frame.
    std::vector<std::string_view> lines;
    WrapLines(text, wrapWidth, faces, lines);
    std::vector<LineBox> boxes;
    const int skip = MixedLineSkip(faces);
    int widest = 0, height = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
        boxes.push_back(MeasureRuns(lines[k], faces));
        widest = std::max(widest, boxes.back().width);
        height = std::max(height, static_cast<int>(k) * skip + boxes.back().height);
    }
    if (widest <= 0 || height <= 0) return nullptr;
    // SDL hands out the pixels zeroed, that is transparent, so the areas beside short lines and
    // between lines need no clearing.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, widest, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    for (size_t k = 0; k < lines.size(); ++k) {
        const LineBox& box = boxes[k];
        // Lines are aligned within the widest line, not within wrapWidth: a line of 60 in a widest
        // of 100 starts at 0, 40 or 20.
        int x = align == TextAlignX::Left    ? 0
                : align == TextAlignX::Right ? widest - box.width
                                             : (widest - box.width) / 2;
        const int baseline = static_cast<int>(k) * skip + box.ascent;
        for (const TextRun& run : runs_.Split(lines[k], faces.latin, faces.arabic)) {
            TTF_Font* font = faces.For(run);
            SDL_Surface* piece = ToArgb(TTF_RenderUTF8_Blended(font, Terminated(run.text), kWhite));
            if (!piece) continue;
            // Runs sit side by side without overlapping: copy them as they are.
            SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
            // A run with a smaller ascent than its line is moved down to meet the baseline: on a
            // first line with ascent 24, a run with ascent 20 starts at y = 4.
            SDL_Rect at{x, baseline - TTF_FontAscent(font), piece->w, piece->h};
            SDL_BlitSurface(piece, nullptr, out, &at);
            x += piece->w;
            SDL_FreeSurface(piece);
        }
    }
    return out;
}

}  // namespace tilefall
