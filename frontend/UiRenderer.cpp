/*
 * Walks a collected draw list in order and turns each item into canvas calls. Engine rectangles
 * have y up and the canvas has y down, so Render flips the clip, and PlacementOf flips the item's
 * corner and axes, before an item is drawn. The placement then goes to DrawImage, which picks a
 * canvas shape from the sprite name, and to DrawText, which lays out lines that are already
 * broken. The clip is state held by the canvas, so it is set or cleared for each item.
 */
#include "frontend/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/TextAnchor.h"
#include "engine/VideoSurface.h"
#include "frontend/CanvasRenderer.h"
#include "frontend/SdlFontService.h"
#include "frontend/SdlVideoSurface.h"
#include "frontend/ShapeSprite.h"

namespace tilefall {

namespace {
// Clamping comes before the cast because a channel above 1 would not fit a Uint8. 0.5 gives 127.5,
// which rounds to 128.
SDL_Color ToSdl(const engine::Color& c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// An image that is not of the Filled type gets the default Fill, whatever its fill amount says.
Fill FillOf(const engine::Image& image) {
    Fill fill;
    if (image.type() != engine::ImageType::Filled) return fill;
    fill.amount = image.fillAmount();
    switch (image.fillMethod()) {
        case engine::FillMethod::Horizontal:
            fill.origin = image.fillOrigin() == 1 ? FillOrigin::Right : FillOrigin::Left;
            break;
        case engine::FillMethod::Vertical:
            fill.origin = image.fillOrigin() == 1 ? FillOrigin::Top : FillOrigin::Bottom;
            break;
        case engine::FillMethod::Radial360: {
            static constexpr FillOrigin kStarts[] = {FillOrigin::Bottom, FillOrigin::Right, FillOrigin::Top,
                                                     FillOrigin::Left};
            fill.radial = true;
            // Origins 0 to 3 pick bottom, right, top and left; the clamp keeps other values inside
            // the array, so 7 starts at the left.
            fill.origin = kStarts[std::clamp(image.fillOrigin(), 0, 3)];
            break;
        }
    }
    return fill;
}
}  // namespace

Placement UiRenderer::PlacementOf(const engine::DrawItem& item) {
    const float canvasHeight = engine::RectTransform::CanvasSize().y;
    const engine::Rect& r = item.rect;
    // With y up the top edge is y + height. On a canvas 1920 high, an untransformed rectangle at y
    // 100 and 50 high has its top at 150, which becomes 1770.
    const engine::Vec2 topLeft = item.transform.Apply({r.x, r.y + r.height});
    // Directions only have their y negated, with no canvas height added, so the item's rotation
    // and scale stay in these two axes.
    const engine::Vec2 right = item.transform.ApplyVector({1.f, 0.f});
    const engine::Vec2 down = item.transform.ApplyVector({0.f, -1.f});
    return Placement{
        r.width, r.height, {topLeft.x, canvasHeight - topLeft.y}, {right.x, -right.y}, {down.x, -down.y}};
}

void UiRenderer::Render(const engine::DrawList& list) {
    const float canvasHeight = engine::RectTransform::CanvasSize().y;
    for (const engine::DrawItem& item : list.items()) {
        // The clip's height is subtracted too, since the canvas wants the upper edge: y 200 and
        // height 300 on a canvas 1920 high give 1420.
        if (item.clipped)
            canvas_.SetClip(true, item.clip.x, canvasHeight - item.clip.y - item.clip.height, item.clip.width,
                            item.clip.height);
        else
            canvas_.SetClip(false);
        const Placement p = PlacementOf(item);
        if (item.image) DrawImage(item, p);
        if (item.text) DrawText(item, p);
    }
    canvas_.SetClip(false);
}

void UiRenderer::DrawImage(const engine::DrawItem& item, const Placement& p) {
    const engine::Image& image = *item.image;
    const SDL_Color color = ToSdl(item.color);
    const Fill fill = FillOf(image);
    const std::string& sprite = image.sprite();
    if (sprite.empty()) {
        canvas_.Rect(p, color, 0.f, fill);
        return;
    }
    if (sprite == engine::VideoSurface::kSprite) {
        // The video takes the item's colour but not its fill. Without a texture, a black rectangle
        // with the item's opacity stands in.
        if (video_ && video_->texture())
            canvas_.Texture(p, video_->texture(), video_->width(), video_->height(), color);
        else
            canvas_.Rect(p, SDL_Color{0, 0, 0, color.a}, 0.f);
        return;
    }
    if (const auto shape = ShapeSprite::Parse(sprite)) {
        switch (shape->kind) {
            case ShapeSprite::Kind::Rounded:
                canvas_.Rect(p, color, shape->radius, fill);
                break;
            case ShapeSprite::Kind::Pill:
                // Half the shorter side rounds the ends fully: 200 by 60 gives a radius of 30.
                canvas_.Rect(p, color, std::min(p.width, p.height) * 0.5f, fill);
                break;
            case ShapeSprite::Kind::Circle:
                canvas_.Ellipse(p, color, fill);
                break;
        }
        return;
    }
    canvas_.Sprite(p, sprite, color, fill);
}

void UiRenderer::DrawText(const engine::DrawItem& item, const Placement& p) {
    const engine::Text& text = *item.text;
    const std::vector<std::string>& lines = text.lines();
    if (lines.empty()) return;
    TextStyle style;
    style.weight = SdlFontService::WeightOf(text.font());
    style.size = text.renderedFontSize();
    style.wrap = false;
    const float ax = engine::AnchorX(text.alignment());
    style.alignX = ax < 0.25f ? TextAlignX::Left : ax > 0.75f ? TextAlignX::Right : TextAlignX::Center;
    style.alignY = TextAlignY::Middle;
    const SDL_Color color = ToSdl(item.color);
    // A single ink-fitted line gets the whole rectangle, so the row layout below and its vertical
    // anchor do not apply.
    if (text.inkFit() && lines.size() == 1) {
        style.fitInk = true;
        canvas_.Text(p, lines.front(), style, color);
        return;
    }
    const float lineHeight = text.lineHeight();
    const float block = lineHeight * static_cast<float>(lines.size());
    // The anchor shares out the spare height: 3 lines of 40 in a height of 200 leave 80, and a
    // factor of 0.5 starts the first row at 40. A block taller than the rectangle makes the spare
    // height negative, so the text can start above it.
    float top = (p.height - block) * engine::AnchorYFromTop(text.alignment());
    for (const std::string& line : lines) {
        Placement row = p;
        row.origin = p.At(0.f, top);
        row.height = lineHeight;
        canvas_.Text(row, line, style, color);
        top += lineHeight;
    }
}

}  // namespace tilefall
