#pragma once
// Measures text for layout and auto-sizing. The process-wide service starts as a
// FixedMetricsFontService (headless); the front end installs one backed by real fonts.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Vec2.h"

namespace engine {

class FontService {
  public:
    virtual ~FontService() = default;
    // Size of one line of UTF-8 text (no line breaks) in canvas units.
    virtual Vec2 Measure(std::string_view text, const std::string& font, float size) const = 0;
    // Distance between two baselines.
    virtual float LineHeight(const std::string& font, float size) const = 0;

    static FontService& Current();
    static void Set(std::shared_ptr<FontService> service);
};

}  // namespace engine
