/*
 * Holds the measuring and placing steps that the layout groups share. PreferredSizeOf asks nested
 * groups for their PreferredSize, which may measure their own children in turn, so it can descend
 * through a whole tree. On each axis a LayoutElement wins over groups and texts, and these win
 * over the current size.
 */
#include "engine/LayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/Text.h"

namespace engine {

bool LayoutGroup::TakesPart(const GameObject& child) {
    if (!child.activeInHierarchy()) return false;
    auto* element = child.GetComponent<LayoutElement>();
    // A disabled LayoutElement cannot keep its object out of the layout.
    return !(element && element->isActiveAndEnabled() && element->ignoreLayout);
}

Vec2 LayoutGroup::PreferredSizeOf(const GameObject& object) {
    Vec2 size = object.rect().size();
    bool hasX = false, hasY = false;
    Vec2 found{};
    auto take = [&](float w, float h) {
        // A negative size means no answer for that axis. With several answers the largest wins.
        if (w >= 0.f) found.x = hasX ? std::max(found.x, w) : w, hasX = true;
        if (h >= 0.f) found.y = hasY ? std::max(found.y, h) : h, hasY = true;
    };
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* group = dynamic_cast<const LayoutGroup*>(c.get())) {
            Vec2 p = group->PreferredSize();
            take(p.x, p.y);
        } else if (auto* text = dynamic_cast<const Text*>(c.get())) {
            take(text->preferredWidth(), text->preferredHeight());
        }
    }
    // A LayoutElement overrides whatever it sets.
    if (auto* e = object.GetComponent<LayoutElement>(); e && e->isActiveAndEnabled()) {
        if (e->preferredWidth >= 0.f) found.x = e->preferredWidth, hasX = true;
        if (e->preferredHeight >= 0.f) found.y = e->preferredHeight, hasY = true;
        // Applied after the preferred width so that it can raise it: preferred 80 with minimum 120
        // gives 120. With no other source the minimum itself becomes the width, even if the object
        // is now wider.
        if (e->minWidth >= 0.f) found.x = std::max(hasX ? found.x : e->minWidth, e->minWidth), hasX = true;
        if (e->minHeight >= 0.f) found.y = std::max(hasY ? found.y : e->minHeight, e->minHeight), hasY = true;
    }
    return {hasX ? found.x : size.x, hasY ? found.y : size.y};
}

Vec2 LayoutGroup::SizeOf(const GameObject& object, bool controlledX, bool controlledY) {
    Vec2 current = object.rect().size();
    // Skips the possibly deep measuring when neither axis needs it.
    if (!controlledX && !controlledY) return current;
    Vec2 preferred = PreferredSizeOf(object);
    return {controlledX ? preferred.x : current.x, controlledY ? preferred.y : current.y};
}

void LayoutGroup::Place(GameObject& child, Vec2 upperLeft, Vec2 size) {
    RectTransform& r = child.rect();
    // Both anchors sit on one point, so the size delta set next is the full size.
    r.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    r.SetSizeDelta(size);
    Vec2 pivot = r.pivot();
    // The position is that of the pivot: a 100 by 40 child with its pivot at (0.5, 0.5) and its
    // corner at (10, -5) goes to (60, -25).
    r.SetLocalPosition({upperLeft.x + pivot.x * size.x, upperLeft.y - (1.f - pivot.y) * size.y});
}

}  // namespace engine
