/*
 * Reflects a text's x layout about its parent's centre and leaves y alone, so mirroring twice
 * restores it.
 */
#include "shell/TextMirror.h"

#include "engine/GameObject.h"
#include "engine/Text.h"

namespace tilefall {

void TextMirror::Mirror(engine::Text& text) {
    engine::RectTransform& r = text.rectTransform();
    // Both anchors are copied first because each new one comes from the opposite old one: 0.1 to
    // 0.4 becomes 0.6 to 0.9.
    const engine::Vec2 min = r.anchorMin(), max = r.anchorMax();
    r.SetAnchors({1.f - max.x, min.y}, {1.f - min.x, max.y});
    r.SetPivot({1.f - r.pivot().x, r.pivot().y});
    r.SetAnchoredPosition({-r.anchoredPosition().x, r.anchoredPosition().y});
    const int a = static_cast<int>(text.alignment());
    // The value is row * 3 + column and the column flips: 3 becomes 5, 4 stays 4.
    text.SetAlignment(static_cast<engine::TextAnchor>(a / 3 * 3 + (2 - a % 3)));
}

}  // namespace tilefall
