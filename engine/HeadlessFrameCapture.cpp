/*
 * Paints a frame in software. Capture collects the draw items of the engine's scenes, keeps a copy
 * in lastFrame and blends them in list order into a new picture, so later items cover earlier
 * ones. Save writes to one map and Load reads from another, so a saved picture can be loaded only
 * if it is also put into files.
 */
#include "engine/HeadlessFrameCapture.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"

namespace engine {

namespace {

// Blends `color` over the canvas-space box of one item (its bounding box, clipped).
void PaintBox(Picture& frame, const DrawItem& item, int startX, int startY) {
    const Vec2 size = RectTransform::CanvasSize();
    // A rotation can make any corner the outermost, so all four are transformed. A rotated item
    // therefore covers more than its real shape.
    const Vec2 corners[4] = {item.transform.Apply(item.rect.min()),
                             item.transform.Apply({item.rect.x + item.rect.width, item.rect.y}),
                             item.transform.Apply({item.rect.x, item.rect.y + item.rect.height}),
                             item.transform.Apply(item.rect.max())};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    // An item that misses its clip by a pixel or more ends up with its minimum above its maximum,
    // and the loops below paint nothing.
    if (item.clipped) {
        minX = std::max(minX, item.clip.x), maxX = std::min(maxX, item.clip.x + item.clip.width);
        minY = std::max(minY, item.clip.y), maxY = std::min(maxY, item.clip.y + item.clip.height);
    }
    // Canvas y runs up; picture rows run down.
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)) - startX);
    // Low edges round down and high edges round up, so partly covered pixels are painted in full:
    // 10.2 to 12.5 fills columns 10, 11 and 12. The limits to 0 and the picture size keep At
    // within the picture.
    const int x1 = std::min(frame.width, static_cast<int>(std::ceil(maxX)) - startX);
    // The upper edge gives the first row: on a canvas 100 high, maxY 90 is row 10, or row 6 of a
    // picture with startY 4.
    const int y0 = std::max(0, static_cast<int>(std::floor(size.y - maxY)) - startY);
    const int y1 = std::min(frame.height, static_cast<int>(std::ceil(size.y - minY)) - startY);
    const float a = std::clamp(item.color.a, 0.f, 1.f);
    const float ink[3] = {item.color.r * 255.f, item.color.g * 255.f, item.color.b * 255.f};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Old value 200 under ink 100 at opacity 0.25 becomes 150 + 25 = 175. With ink and
            // opacity both clamped, the sum stays within 0 to 255 and the cast cannot wrap.
            std::uint8_t* p = frame.At(x, y);
            for (int k = 0; k < 3; ++k)
                p[k] = static_cast<std::uint8_t>(
                    std::lround(p[k] * (1.f - a) + std::clamp(ink[k], 0.f, 255.f) * a));
        }
}

}  // namespace

int HeadlessFrameCapture::ScreenWidth() const {
    return static_cast<int>(RectTransform::CanvasSize().x);
}

int HeadlessFrameCapture::ScreenHeight() const {
    return static_cast<int>(RectTransform::CanvasSize().y);
}

std::optional<Picture> HeadlessFrameCapture::Capture(int startX, int startY, int width, int height) {
    // Refused before collecting, so lastFrame and captures still describe the previous capture.
    if (width <= 0 || height <= 0) return std::nullopt;
    drawList_.Collect(Engine::Instance().scenes());
    lastFrame = drawList_.items();
    ++captures;
    Picture frame(width, height);
    for (const DrawItem& item : lastFrame) PaintBox(frame, item, startX, startY);
    return frame;
}

bool HeadlessFrameCapture::Save(const Picture& picture, const std::filesystem::path& file) {
    if (picture.empty()) return false;
    saved[file] = picture;
    return true;
}

std::optional<Picture> HeadlessFrameCapture::Load(const std::filesystem::path& file) {
    if (auto it = files.find(file); it != files.end()) return it->second;
    return std::nullopt;
}

}  // namespace engine
