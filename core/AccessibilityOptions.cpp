/*
 * Holds the comfort settings in memory and writes each change through to the preferences. Load
 * fills the fields at the start; after that the setters update field and store and then fire
 * `changed`, so a listener already reads the new value.
 */
#include "core/AccessibilityOptions.h"

#include <string>

#include "engine/Log.h"
#include "engine/Preferences.h"

namespace tilefall {

// Sets the fields directly, so nothing is written back and `changed` does not fire.
void AccessibilityOptions::Load() {
    engine::Preferences& prefs = engine::Preferences::Current();
    const int size = prefs.GetInt(kTextSizeKey, 0);
    if (size < 0 || size > 2) {
        engine::Log::Warning("AccessibilityOptions: stored text size " + std::to_string(size) +
                             " is out of range; using the normal size");
        textSize_ = TextSize::normal;
    } else {
        textSize_ = static_cast<TextSize>(size);
    }
    colourSafe_ = prefs.GetBool(kColourSafeKey, false);
    reducedMotion_ = prefs.GetBool(kReducedMotionKey, false);
}

float AccessibilityOptions::Scale(TextSize size) {
    switch (size) {
        case TextSize::large:
            return 1.2f;
        case TextSize::larger:
            return 1.4f;
        case TextSize::normal:
            break;
    }
    return 1.f;
}

bool AccessibilityOptions::TextSizeNamed(std::string_view name, TextSize& size) {
    // The order must follow the TextSize values, since the index is cast to the enum.
    constexpr std::string_view kNames[] = {"normal", "large", "larger"};
    for (int i = 0; i < 3; ++i)
        if (name == kNames[i]) {
            size = static_cast<TextSize>(i);
            return true;
        }
    // An unknown name leaves `size` untouched.
    return false;
}

void AccessibilityOptions::SetTextSize(TextSize size) {
    // Setting the current value again neither writes nor notifies.
    if (size == textSize_) return;
    textSize_ = size;
    engine::Preferences::Current().SetInt(kTextSizeKey, static_cast<int>(size));
    changed.Invoke();
}

void AccessibilityOptions::NextTextSize() {
    // From larger, (2 + 1) % 3 gives 0, which is normal; a new size needs a new modulus.
    SetTextSize(static_cast<TextSize>((static_cast<int>(textSize_) + 1) % 3));
}

void AccessibilityOptions::SetColourSafe(bool on) {
    if (on == colourSafe_) return;
    colourSafe_ = on;
    engine::Preferences::Current().SetBool(kColourSafeKey, on);
    changed.Invoke();
}

void AccessibilityOptions::SetReducedMotion(bool on) {
    if (on == reducedMotion_) return;
    reducedMotion_ = on;
    engine::Preferences::Current().SetBool(kReducedMotionKey, on);
    changed.Invoke();
}

}  // namespace tilefall
