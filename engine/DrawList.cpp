/*
 * Flattens the loaded scene trees into a list of images and texts in draw order, and finds the
 * object under the pointer from that same list. Visit hands an object's children a changed copy of
 * the Context it was given, so alpha, clip and sorting order reach descendants but not siblings.
 * Collect gathers into scratch_ in tree order, then regroups into items_ by sorting order. Raycast
 * answers from the last Collect.
 */
#include "engine/DrawList.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectMask.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"

namespace engine {

bool DrawItem::Hit(Vec2 p) const {
    // The clip is in canvas space and takes the point as it is; the rect is local, so the point
    // goes back through the transform first.
    if (clipped && !clip.Contains(p)) return false;
    return rect.Contains(transform.Inverse().Apply(p));
}

DrawList::DrawList() {
    scratch_.reserve(512);
    items_.reserve(512);
    orders_.reserve(8);
}

namespace {
// Takes the axis-aligned box around the four moved corners, so a rotated rect gets a larger box: a
// 2 by 2 square turned 45 degrees gives about 2.83 by 2.83.
Rect Bounds(const Affine2& m, const Rect& r) {
    Vec2 c[4] = {m.Apply(r.min()), m.Apply({r.x, r.y + r.height}), m.Apply(r.max()),
                 m.Apply({r.x + r.width, r.y})};
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rects that do not meet give size zero, not a negative one: spans 0..10 and 20..30 give x0 =
    // 20, x1 = 10, width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}
}  // namespace

void DrawList::Collect(SceneManager& scenes) {
    scratch_.clear();
    orders_.clear();
    orders_.push_back(0);
    scenes.ForEachLoadedScene([&](Scene& scene) {
        Context root{Affine2{}, RectTransform::CanvasRect(), 1.f, true, false, Rect{}, 0};
        for (std::size_t i = 0; i < scene.rootObjects().size(); ++i) Visit(*scene.rootObjects()[i], root);
    });
    items_.clear();
    std::sort(orders_.begin(), orders_.end());
    orders_.erase(std::unique(orders_.begin(), orders_.end()), orders_.end());
    // Order 0 is seeded above, so a single entry means every item has order 0 and tree order is
    // already draw order.
    if (orders_.size() == 1) {
        items_.swap(scratch_);
        return;
    }
    for (int order : orders_)
        for (const DrawItem& item : scratch_)
            if (item.sortingOrder == order) items_.push_back(item);
}

void DrawList::Visit(GameObject& o, const Context& parent) {
    if (!o.activeInHierarchy()) return;
    const RectTransform& rt = o.rect();
    Context ctx = parent;
    ctx.world = parent.world * rt.LocalToParentIn(parent.parentRect);
    ctx.parentRect = rt.RectIn(parent.parentRect);
    const auto& components = o.components();
    const std::uint8_t kinds = o.componentKinds();
    constexpr std::uint8_t kModifiers =
        GameObject::kCanvasGroup | GameObject::kCanvas | GameObject::kRectMask;
    // A separate pass before the graphics, so a group or mask also affects graphics that precede
    // it on the same object.
    for (const auto& c : components) {
        if (!(kinds & kModifiers)) break;
        if (!c->isActiveAndEnabled()) continue;
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get())) {
            ctx.alpha *= g->alpha();
            ctx.blocks = ctx.blocks && g->blocksRaycasts;
        } else if (auto* canvas = dynamic_cast<const Canvas*>(c.get())) {
            if (canvas->overrideSorting()) {
                ctx.order = canvas->sortingOrder();
                if (std::find(orders_.begin(), orders_.end(), ctx.order) == orders_.end())
                    orders_.push_back(ctx.order);
            }
        } else if (dynamic_cast<const RectMask*>(c.get())) {
            Rect bounds = Bounds(ctx.world, ctx.parentRect);
            // Nested masks can only narrow the clip.
            ctx.clip = ctx.clipped ? Intersect(ctx.clip, bounds) : bounds;
            ctx.clipped = true;
        }
    }
    for (const auto& c : components) {
        if (!(kinds & GameObject::kGraphic)) break;
        if (!c->isActiveAndEnabled()) continue;
        auto* g = dynamic_cast<const Graphic*>(c.get());
        if (!g) continue;
        DrawItem item;
        item.graphic = g;
        item.image = dynamic_cast<const Image*>(g);
        item.text = item.image ? nullptr : dynamic_cast<const Text*>(g);
        if (!item.image && !item.text) continue;
        item.transform = ctx.world;
        item.rect = ctx.parentRect;
        item.color = g->color();
        // A colour alpha of 0.8 under two groups of 0.5 ends as 0.2.
        item.color.a *= ctx.alpha;
        item.clipped = ctx.clipped;
        item.clip = ctx.clip;
        item.raycast = g->raycastTarget && ctx.blocks;
        item.sortingOrder = ctx.order;
        scratch_.push_back(item);
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) Visit(*o.GetChild(i), ctx);
}

GameObject* DrawList::Raycast(Vec2 p) const {
    // Walks from the last drawn item back; items that are not raycast targets let the pointer
    // through to those behind.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->raycast && it->Hit(p)) return &it->graphic->gameObject();
    return nullptr;
}

}  // namespace engine
