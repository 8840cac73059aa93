/*
 * Keeps the process-wide text measurer and computes the headless metrics it starts with.
 */
#include "engine/FontService.h"

#include "engine/FixedMetricsFontService.h"

namespace engine {

namespace {
std::shared_ptr<FontService>& Slot() {
    static std::shared_ptr<FontService> service = std::make_shared<FixedMetricsFontService>();
    return service;
}
}  // namespace

FontService& FontService::Current() {
    return *Slot();
}

void FontService::Set(std::shared_ptr<FontService> service) {
    // Null puts the default metrics back.
    Slot() = service ? std::move(service) : std::make_shared<FixedMetricsFontService>();
}

std::size_t FixedMetricsFontService::CodePoints(std::string_view utf8) {
    std::size_t n = 0;
    // Continuation bytes (10xxxxxx) are skipped, so the two bytes C3 A9 count as one.
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

Vec2 FixedMetricsFontService::Measure(std::string_view text, const std::string& font, float size) const {
    // With the default metrics, four code points at size 10 measure 20 by 12.
    return {static_cast<float>(CodePoints(text)) * advance_ * size, LineHeight(font, size)};
}

float FixedMetricsFontService::LineHeight(const std::string&, float size) const {
    return lineSpacing_ * size;
}

}  // namespace engine
