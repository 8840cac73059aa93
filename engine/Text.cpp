/*
 * Breaks a string into lines and chooses the size to draw it at, measuring through the current
 * FontService. The setters only drop cached results; the work is done when a getter such as
 * lines() or renderedFontSize() calls Relayout, or when a preferred size is asked for. A search
 * for a size breaks the text into the shared lines_ at each size it tries. The drawn layout and
 * the preferred size are cached apart, and each notices a changed text scale by itself.
 */
#include "engine/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/FontService.h"
#include "engine/GameObject.h"
#include "engine/RedrawSignal.h"
#include "engine/Scene.h"

namespace engine {

void Text::Changed() {
    layoutValid_ = false;
    preferredValid_ = false;
    RedrawSignal::MarkLayout();
}

void Text::SetText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    Changed();
}
void Text::SetFont(std::string font) {
    if (font_ == font) return;
    font_ = std::move(font);
    Changed();
}
void Text::SetFontSize(float size) {
    if (fontSize_ == size) return;
    fontSize_ = size;
    Changed();
}
void Text::SetAutoSize(bool on) {
    if (autoSize_ == on) return;
    autoSize_ = on;
    Changed();
}
void Text::SetFontSizeRange(float min, float max) {
    if (max < min) std::swap(min, max);
    fontSizeMin_ = min;
    fontSizeMax_ = max;
    Changed();
}
void Text::SetAlignment(TextAnchor a) {
    if (alignment_ == a) return;
    alignment_ = a;
    Changed();
}
void Text::SetInkFit(bool on) {
    if (inkFit_ == on) return;
    inkFit_ = on;
    Changed();
}

void Text::SetWordWrap(bool on) {
    if (wordWrap_ == on) return;
    wordWrap_ = on;
    Changed();
}

float Text::lineHeight() const {
    return FontService::Current().LineHeight(font_, renderedFontSize());
}

// Words are added to a line until the next one would pass wrapWidth; a word too wide by itself
// gets its own line and is not split. If "aa bb" fits and "aa bb cc" does not, the lines are "aa
// bb" and "cc". An empty text or a trailing '\n' still gives an empty line.
void Text::BreakLines(float size, float wrapWidth, std::vector<std::string>& out) const {
    out.clear();
    const FontService& fonts = FontService::Current();
    std::string_view rest = text_;
    while (true) {
        std::size_t nl = rest.find('\n');
        std::string_view para = rest.substr(0, nl);
        if (wrapWidth <= 0.f) {
            out.emplace_back(para);
        } else {
            std::string line;
            std::size_t pos = 0;
            while (pos <= para.size()) {
                std::size_t sp = para.find(' ', pos);
                std::string_view word = para.substr(pos, sp == std::string_view::npos ? para.npos : sp - pos);
                std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
                if (!line.empty() && fonts.Measure(candidate, font_, size).x > wrapWidth) {
                    out.push_back(std::move(line));
                    line = std::string(word);
                } else {
                    line = std::move(candidate);
                }
                if (sp == std::string_view::npos) break;
                pos = sp + 1;
            }
            out.push_back(std::move(line));
        }
        if (nl == std::string_view::npos) break;
        rest = rest.substr(nl + 1);
    }
}

Vec2 Text::BlockSize(float size, const std::vector<std::string>& lines) const {
    const FontService& fonts = FontService::Current();
    float width = 0.f;
    for (const std::string& l : lines) width = std::max(width, fonts.Measure(l, font_, size).x);
    return {width, fonts.LineHeight(font_, size) * static_cast<float>(lines.size())};
}

// A scale of zero or less counts as 1.
float Text::textScale() const {
    const float scale = gameObject().scene().textScale();
    return scale > 0.f ? scale : 1.f;
}

bool Text::FitsGrown(float size, Vec2 box, float wrap) const {
    // Every line within the width, and the lines within the height (one line by its glyphs, one
    // size high, not by its line box); an ink-fit text is fitted to the height when it is drawn,
    // so only its width counts.
    BreakLines(size, wrap, lines_);
    Vec2 b = BlockSize(size, lines_);
    const float tall = lines_.size() == 1 ? size : b.y;
    return b.x <= box.x + 0.01f && (inkFit_ || tall <= box.y + 0.01f);
}

// Tries both ends, then halves over the whole sizes below the upper one. From 36 to 43.2, when
// 43.2 is too large, it searches 36 to 43; from 10.2 to 10.8 there is no whole size between, so
// 10.2 is returned.
float Text::Grown(float from, float to, Vec2 box, float wrap) const {
    if (to <= from || !FitsGrown(from, box, wrap)) return from;
    if (FitsGrown(to, box, wrap)) return to;
    int lo = static_cast<int>(std::ceil(from)), hi = static_cast<int>(std::ceil(to)) - 1;
    float best = from;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (FitsGrown(static_cast<float>(mid), box, wrap)) {
            best = std::max(best, static_cast<float>(mid));
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

void Text::Relayout() const {
    Vec2 box = rectTransform().size();
    const float scale = textScale();
    // The rectangle and the scene's scale can change without a call to Changed, so they are
    // compared with those of the last layout.
    if (layoutValid_ && box == layoutRectSize_ && scale == layoutScale_) return;
    layoutValid_ = true;
    layoutRectSize_ = box;
    layoutScale_ = scale;
    const float wrap = wordWrap_ ? box.x : 0.f;
    if (!autoSize_) {
        // A scale below 1 is applied without a fit test. Above 1, size 36 at scale 1.2 aims for
        // 43.2 and may end anywhere from 36 up.
        renderedSize_ = scale < 1.f ? fontSize_ * scale : Grown(fontSize_, fontSize_ * scale, box, wrap);
        BreakLines(renderedSize_, wrap, lines_);
        return;
    }
    auto fits = [&](float size) {
        BreakLines(size, wrap, lines_);
        Vec2 b = BlockSize(size, lines_);
        // Unlike in FitsGrown, a single line counts here with its full line height.
        return b.x <= box.x + 0.01f && b.y <= box.y + 0.01f;
    };
    // Largest whole size that fits (fitting shrinks monotonically with the size).
    int lo = static_cast<int>(std::ceil(fontSizeMin_)), hi = static_cast<int>(std::floor(fontSizeMax_));
    int best = -1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (fits(static_cast<float>(mid))) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    // best stays -1 when no whole size in the range fits; the minimum is then used as it is, and a
    // larger scale does not grow it.
    renderedSize_ = best < 0 ? fontSizeMin_ : static_cast<float>(best);
    // A larger text size grows it from there as far as its glyphs fit.
    if (best >= 0 && scale > 1.f) renderedSize_ = Grown(renderedSize_, fontSizeMax_ * scale, box, wrap);
    // lines_ holds the lines of the last size tried, which may not be the chosen one.
    BreakLines(renderedSize_, wrap, lines_);
}

float Text::renderedFontSize() const {
    Relayout();
    return renderedSize_;
}

const std::vector<std::string>& Text::lines() const {
    Relayout();
    return lines_;
}

void Text::RefreshPreferred() const {
    const float scale = textScale();
    if (preferredValid_ && scale == preferredScale_) return;
    preferredValid_ = true;
    preferredScale_ = scale;
    // A local list is used because lines_ belongs to the drawn layout, which may still be valid.
    std::vector<std::string> unwrapped;
    BreakLines(fontSize_ * scale, 0.f, unwrapped);
    preferred_ = BlockSize(fontSize_ * scale, unwrapped);
}

float Text::preferredWidth() const {
    RefreshPreferred();
    return preferred_.x;
}

float Text::preferredHeight() const {
    RefreshPreferred();
    return preferred_.y;
}

}  // namespace engine
