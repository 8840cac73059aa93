#pragma once
// Headless font metrics: every code point is advance * size wide, lines are lineSpacing * size
// high. Deterministic, so tests can compute expected sizes by hand.
#include "engine/FontService.h"

namespace engine {

class FixedMetricsFontService final : public FontService {
  public:
    explicit FixedMetricsFontService(float advance = 0.5f, float lineSpacing = 1.2f)
        : advance_(advance), lineSpacing_(lineSpacing) {}
    Vec2 Measure(std::string_view text, const std::string& font, float size) const override;
    float LineHeight(const std::string& font, float size) const override;

    static std::size_t CodePoints(std::string_view utf8);

  private:
    float advance_;
    float lineSpacing_;
};

}  // namespace engine
