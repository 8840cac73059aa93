#pragma once
// UTF-8 text drawn in its rectangle. Measures itself through FontService::Current(). With
// auto-size the drawn size is the largest whole size from fontSizeMin to fontSizeMax at which the
// text fits the rectangle (fontSizeMin when nothing fits). Lines break at '\n' and, with word
// wrap, at spaces to fit the rectangle's width. Layout results are cached until a change.
//
// Every size is multiplied by the scene's text scale (the player's text size): a fixed size
// becomes fontSize * scale, shrinking back toward fontSize where the larger lines would not fit the
// rectangle (each line within the width, the lines within the height, a single line by its
// glyphs, one size high; never below fontSize); an auto-size text grows from its size at scale 1 toward
// fontSizeMax * scale the same way. A text that does not fit at scale 1 stays as it is. The
// preferred size is the scaled one, so fitted boxes grow.
#include <string>
#include <vector>

#include "engine/Graphic.h"
#include "engine/TextAnchor.h"

namespace engine {

class Text : public Graphic {
  public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::string& font() const { return font_; }
    void SetFont(std::string font);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool autoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    float fontSizeMin() const { return fontSizeMin_; }
    float fontSizeMax() const { return fontSizeMax_; }
    void SetFontSizeRange(float min, float max);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    bool wordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);
    // One line whose glyphs (their ink, not the font's line box) are centred in the rectangle and
    // drawn smaller when they would not fit its height: letters on tiles, words in pills. The
    // renderer measures the ink; layout and measuring are unchanged.
    bool inkFit() const { return inkFit_; }
    void SetInkFit(bool on);

    // The scene's text scale that the sizes are multiplied by.
    float textScale() const;

    // Size of the text at fontSize * textScale on one line per '\n' (no wrapping).
    float preferredWidth() const;
    float preferredHeight() const;
    // The size the text is drawn at, and its lines at that size.
    float renderedFontSize() const;
    const std::vector<std::string>& lines() const;
    float lineHeight() const;

  private:
    void Changed();
    void Relayout() const;
    void RefreshPreferred() const;
    // Lines of the text at `size` for the given width (wrap width <= 0: no wrapping).
    void BreakLines(float size, float wrapWidth, std::vector<std::string>& out) const;
    Vec2 BlockSize(float size, const std::vector<std::string>& lines) const;
    // Whether the lines at `size` stay within the rectangle (a single line by its glyphs' height).
    bool FitsGrown(float size, Vec2 box, float wrap) const;
    // The largest size from `from` to `to` that fits (whole sizes between); `from` when none does.
    float Grown(float from, float to, Vec2 box, float wrap) const;

    std::string text_;
    std::string font_ = "default";
    float fontSize_ = 36.f;
    bool autoSize_ = false;
    float fontSizeMin_ = 10.f;
    float fontSizeMax_ = 72.f;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool wordWrap_ = false;
    bool inkFit_ = false;

    mutable bool layoutValid_ = false;
    mutable Vec2 layoutRectSize_{};
    mutable float layoutScale_ = 1.f;
    mutable float renderedSize_ = 0.f;
    mutable std::vector<std::string> lines_;
    mutable bool preferredValid_ = false;
    mutable Vec2 preferred_{};
    mutable float preferredScale_ = 1.f;
};

}  // namespace engine
