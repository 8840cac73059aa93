#pragma once
// The player's comfort settings, kept in the preferences store and applied on every screen at
// once: the text size (every text at 1.0, 1.2 or 1.4 of its size), colour-blind-safe states
// (selected, found, hinted and wrong tiles also told apart by shape) and reduced motion (flights,
// confetti, shakes and long spins become short fades or jumps). Whoever applies a setting listens
// to `changed`, which fires after every change.
#include <string_view>

#include "engine/Signal.h"

namespace tilefall {

enum class TextSize { normal = 0, large = 1, larger = 2 };

class AccessibilityOptions {
  public:
    static constexpr const char* kTextSizeKey = "textSize";
    static constexpr const char* kColourSafeKey = "colourSafeStates";
    static constexpr const char* kReducedMotionKey = "reducedMotion";

    // Reads the stored settings; a stored text size out of range is logged and read as normal.
    void Load();

    TextSize textSize() const { return textSize_; }
    // 1.0, 1.2 or 1.4.
    float textScale() const { return Scale(textSize_); }
    static float Scale(TextSize size);
    // "normal", "large" or "larger" (the tools' --text-size); false for any other name.
    static bool TextSizeNamed(std::string_view name, TextSize& size);
    bool colourSafe() const { return colourSafe_; }
    bool reducedMotion() const { return reducedMotion_; }

    // Each stores the setting and fires `changed` when it differs from the current one.
    void SetTextSize(TextSize size);
    // normal -> large -> larger -> normal.
    void NextTextSize();
    void SetColourSafe(bool on);
    void SetReducedMotion(bool on);

    engine::Signal<> changed;

  private:
    TextSize textSize_ = TextSize::normal;
    bool colourSafe_ = false;
    bool reducedMotion_ = false;
};

}  // namespace tilefall
