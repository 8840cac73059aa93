#pragma once
// Display fixing of right-to-left text for renderers that draw characters left to right as given:
// Arabic-script letters take their contextual presentation forms (with the lam-alef ligatures),
// and each line is reordered from logical into display order with a right-to-left base direction.
#include <string>
#include <string_view>

namespace platform {

class BidiText {
  public:
    // `text` is UTF-8 in logical order; the result is UTF-8 in display order. Lines are fixed one
    // by one and keep their order.
    static std::string FixForDisplay(std::string_view text);

    // Whether a language code ("fa", "ar-EG", "he"...) names a right-to-left script.
    static bool IsRTLLanguageCode(std::string_view code);
};

}  // namespace platform
