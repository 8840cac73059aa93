/*
 * Reflects a built layout left to right by walking down from a root and rewriting each object
 * below it in its parent's terms. Mirroring is its own inverse, so a subtree must pass through
 * once, after its children exist; a second pass turns it back.
 */
#include "app/RightToLeftLayout.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "level/I2Helper.h"

namespace tilefall {

namespace {

// The anchors run left, centre, right along each row.
engine::TextAnchor Mirrored(engine::TextAnchor a) {
    // Three values make a row: 3 (left of the second row) becomes 3 + 2 = 5, and 4 (centre) stays
    // 4.
    const int i = static_cast<int>(a);
    return static_cast<engine::TextAnchor>(i / 3 * 3 + (2 - i % 3));
}

void MirrorOne(engine::GameObject& o) {
    engine::RectTransform& r = o.rect();
    const engine::Vec2 min = r.anchorMin(), max = r.anchorMax();
    // The edges swap roles, so min stays below max: 0 to 0.25 becomes 0.75 to 1.
    r.SetAnchors({1.f - max.x, min.y}, {1.f - min.x, max.y});
    r.SetPivot({1.f - r.pivot().x, r.pivot().y});
    r.SetAnchoredPosition({-r.anchoredPosition().x, r.anchoredPosition().y});
    if (auto* text = o.GetComponent<engine::Text>()) text->SetAlignment(Mirrored(text->alignment()));
    if (auto* image = o.GetComponent<engine::Image>(); image && image->type() == engine::ImageType::Filled &&
                                                       image->fillMethod() == engine::FillMethod::Horizontal)
        image->SetFillOrigin(image->fillOrigin() == 0 ? 1 : 0);
    for (std::size_t i = 0; i < o.childCount(); ++i) MirrorOne(*o.GetChild(i));
}

}  // namespace

void RightToLeftLayout::Mirror(engine::GameObject& root) {
    for (std::size_t i = 0; i < root.childCount(); ++i) MirrorOne(*root.GetChild(i));
}

void RightToLeftLayout::MirrorIfRightToLeft(engine::GameObject& root) {
    if (I2Helper::IsRTL()) Mirror(root);
}

}  // namespace tilefall
