/*
 * Walks a draw list in paint order and works out which colours can lie under sample points of
 * texts, icons and outlines. Pairs chooses the items and points; Worst and OutlinePair drop the
 * points that Hidden finds covered, ask Composite for the possible papers and rate each one with
 * ContrastRatio. Composite and Hidden both rely on Paints for geometry and on PictureOf for what
 * an SVG contains, which is parsed once per sprite and kept in pictures_. Papers are a set, not
 * one colour, because the paint of a picture at a point cannot always be told.
 */
#include "tests/support/DrawnContrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include "engine/DrawList.h"
#include "engine/FontService.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/TextAnchor.h"

namespace tilefall::test {

namespace {

using engine::Color;
using engine::DrawItem;
using engine::Vec2;

// The threshold differs from the 0.04045 of ToLinear, but 8-bit channels fall on the same side of
// both: 10/255 is 0.0392 and 11/255 is 0.0431.
double Channel(double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Color Opaque(Color c) {
    return c.WithAlpha(1.f);
}

// `top` painted with its own opacity over an opaque colour.
Color Over(Color under, Color top) {
    // Both ends are made opaque first, so the opacity of `top` counts only as the blend factor.
    // White with alpha 0.25 over black gives an opaque grey of 0.25.
    return Opaque(Color::Lerp(Opaque(under), Opaque(top), std::clamp(top.a, 0.f, 1.f)));
}

std::string Hex(Color c) {
    // Clamping keeps each channel to two digits, so six digits and the terminator fit the buffer.
    // Values are rounded, not cut: 0.5 becomes 128, written 80.
    auto ch = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", ch(c.r), ch(c.g), ch(c.b));
    return buffer;
}

bool IsPicture(const std::string& sprite) {
    // An empty sprite name is not a picture: it counts as a plain rectangle in the item's colour.
    return !sprite.empty() && sprite.rfind("shape:", 0) != 0;
}

const std::string& SpriteOf(const DrawItem& item) {
    // The function returns a reference, so the name for an item without an image has to outlive
    // the call.
    static const std::string none;
    return item.image ? item.image->sprite() : none;
}

// The share of the item's local rectangle that a filled image paints.
engine::Rect PaintedRect(const DrawItem& item) {
    engine::Rect r = item.rect;
    if (!item.image || item.image->type() != engine::ImageType::Filled) return r;
    const float f = std::clamp(item.image->fillAmount(), 0.f, 1.f);
    const bool far = item.image->fillOrigin() == 1;
    switch (item.image->fillMethod()) {
        case engine::FillMethod::Horizontal:
            // Origin 1 keeps the far edge fixed: with a width of 100 and a fill of 0.3, x moves by
            // 70 and the width becomes 30.
            if (far) r.x += r.width * (1.f - f);
            r.width *= f;
            break;
        case engine::FillMethod::Vertical:
            if (far) r.y += r.height * (1.f - f);
            r.height *= f;
            break;
        case engine::FillMethod::Radial360:
            // The sector is not traced. From half full on, the whole rectangle counts as painted;
            // below that the zero width makes Paints answer false.
            if (f < 0.5f) r.width = 0.f;
            break;
    }
    return r;
}

// Inside the rounded shape that the renderer draws for the sprite in the rectangle.
bool InsideShape(const std::string& sprite, const engine::Rect& r, Vec2 q) {
    if (sprite == "shape:circle") {
        // Offsets are measured in half sides, so a rectangle with unequal sides gives an ellipse.
        const float dx = (q.x - r.center().x) / (0.5f * r.width),
                    dy = (q.y - r.center().y) / (0.5f * r.height);
        return dx * dx + dy * dy <= 1.f;
    }
    float radius = 0.f;
    constexpr std::string_view kRound = "shape:round:";
    if (sprite == "shape:pill") radius = 0.5f * std::min(r.width, r.height);
    // The radius follows the prefix, so "shape:round:12" gives 12. Text that is not a number gives
    // 0, which means square corners.
    if (sprite.rfind(kRound, 0) == 0) radius = std::strtof(sprite.c_str() + kRound.size(), nullptr);
    // Capped at half the shorter side, which also keeps the lower bound of the clamps below from
    // passing the upper one.
    radius = std::min(radius, 0.5f * std::min(r.width, r.height));
    if (radius <= 0.f) return true;
    // The nearest point of the rectangle shrunk by the radius. In a 100 by 40 box with radius 10,
    // the point (2, 2) is compared with (10, 10): 64 + 64 is more than 100, so it lies outside the
    // corner.
    const float cx = std::clamp(q.x, r.x + radius, r.x + r.width - radius);
    const float cy = std::clamp(q.y, r.y + radius, r.y + r.height - radius);
    return (q.x - cx) * (q.x - cx) + (q.y - cy) * (q.y - cy) <= radius * radius;
}

bool Paints(const DrawItem& item, Vec2 p) {
    // The clip is tested with the canvas point itself, before the point is taken into the item's
    // local space.
    if (item.clipped && !item.clip.Contains(p)) return false;
    const engine::Rect painted = PaintedRect(item);
    if (painted.width <= 0.f || painted.height <= 0.f) return false;
    const Vec2 q = item.transform.Inverse().Apply(p);
    // The shape is tested against the full rectangle, not the painted part, so a half-filled pill
    // keeps the round ends of its whole box and gets no new ones at the fill's edge.
    return painted.Contains(q) && InsideShape(SpriteOf(item), item.rect, q);
}

bool Within(const engine::GameObject& object, const engine::GameObject* root) {
    // The walk starts at the object itself, so an object is within itself. A null root is never
    // found.
    for (const engine::GameObject* o = &object; o; o = o->parent())
        if (o == root) return true;
    return false;
}

const engine::GameObject& ObjectOf(const DrawItem& item) {
    return item.graphic->gameObject();
}

// Both offsets are in local units, not shares of the size. `fromTop` is turned round because local
// y grows upwards.
Vec2 At(const DrawItem& item, float fx, float fromTop) {
    const engine::Rect& r = item.rect;
    return item.transform.Apply({r.x + fx, r.y + r.height - fromTop});
}

// Points on the strokes of every line of a text: across each line's width, through its middle.
std::vector<Vec2> TextPoints(const DrawItem& item) {
    std::vector<Vec2> points;
    const engine::Text& text = *item.text;
    const auto& lines = text.lines();
    const float size = text.renderedFontSize(), lineHeight = text.lineHeight();
    const engine::Rect& r = item.rect;
    // The lines form one block, and the anchor decides how much of the free height goes above it.
    // Two lines of 20 in a height of 100 leave 60; a share of 0.5 puts the block 30 below the top.
    const float top =
        (r.height - lineHeight * static_cast<float>(lines.size())) * engine::AnchorYFromTop(text.alignment());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // A blank line has no strokes to read, but k still counts it, so the lines after it keep
        // their place.
        if (lines[k].find_first_not_of(' ') == std::string::npos) continue;
        const float width = engine::FontService::Current().Measure(lines[k], text.font(), size).x;
        const float left = (r.width - width) * engine::AnchorX(text.alignment());
        const float middle = top + (static_cast<float>(k) + 0.5f) * lineHeight;
        // Fifteen points a line. The height offsets follow the font size, not the line height, so
        // they stay near the letters when lines are widely spaced.
        for (float fx : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
            for (float dy : {-0.2f, 0.f, 0.2f})
                points.push_back(At(item, left + fx * width, middle + dy * size));
    }
    return points;
}

std::vector<Vec2> IconPoints(const DrawItem& item) {
    std::vector<Vec2> points;
    // Nine points in the middle of the box, away from its edges and corners.
    for (float fx : {0.3f, 0.5f, 0.7f})
        for (float fy : {0.3f, 0.5f, 0.7f})
            points.push_back(At(item, fx * item.rect.width, fy * item.rect.height));
    return points;
}

// Keeps in `pair` the ink and paper of the lowest contrast seen so far.
void KeepWorst(DrawnPair& pair, bool& seen, Color ink, Color paper) {
    const double ratio = ContrastRatio(ink, paper);
    // `seen` is needed because a fresh pair has ratio 0, lower than a real ratio can be, and would
    // otherwise never be replaced. On a tie the earlier colours stay.
    if (seen && ratio >= pair.ratio) return;
    seen = true;
    pair.ink = ink;
    pair.paper = paper;
    pair.ratio = ratio;
}

void Dedupe(std::vector<Color>& colors) {
    // Colours that round to the same 8-bit value count as one, and the first of them keeps its
    // place. Without this the set of papers would multiply with every picture laid on top of
    // another.
    std::set<std::tuple<int, int, int>> seen;
    std::vector<Color> out;
    for (const Color& c : colors) {
        auto key = std::make_tuple(static_cast<int>(std::lround(c.r * 255)),
                                   static_cast<int>(std::lround(c.g * 255)),
                                   static_cast<int>(std::lround(c.b * 255)));
        if (seen.insert(key).second) out.push_back(c);
    }
    colors.swap(out);
}

}  // namespace

double RelativeLuminance(Color c) {
    return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b);
}

double ContrastRatio(Color a, Color b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The order of the arguments does not matter. Black and white give 1.05 / 0.05 = 21, two equal
    // colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string DrawnPair::Describe() const {
    // Indexed by the value of Kind, so the order must match the enumeration.
    const char* kinds[] = {"text", "icon", "outline"};
    char ratioText[16];
    std::snprintf(ratioText, sizeof ratioText, "%.2f", ratio);
    return std::string(kinds[static_cast<int>(kind)]) + " " + what + ": " + Hex(ink) + " on " + Hex(paper) +
           " is " + ratioText + ":1";
}

DrawnContrast::DrawnContrast(std::vector<std::filesystem::path> spriteFolders)
    : folders_(std::move(spriteFolders)) {}

std::string DrawnContrast::PathOf(const engine::GameObject& object) {
    std::string path = object.name;
    // Each parent goes in front, so the path reads from the root down to the object.
    for (const engine::GameObject* o = object.parent(); o; o = o->parent()) path = o->name + "/" + path;
    return path;
}

const DrawnContrast::Picture& DrawnContrast::PictureOf(const std::string& sprite) {
    // References handed out earlier stay valid while new sprites are added, as a std::map does not
    // move its elements.
    if (auto it = pictures_.find(sprite); it != pictures_.end()) return it->second;
    Picture picture;
    for (const auto& folder : folders_) {
        std::ifstream in(folder / (sprite + ".svg"));
        // Folders are tried in order and the first one with the file wins. If none has it, an
        // empty picture is cached, which leaves the papers under it unchanged.
        if (!in) continue;
        std::stringstream s;
        s << in.rdbuf();
        const std::string svg = s.str();
        // Only hexadecimal colours are collected, including those of gradient stops; the list does
        // not say where each one is painted.
        const std::regex color("(fill|stroke|stop-color)=\"#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{3})\"");
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), color); it != std::sregex_iterator();
             ++it) {
            std::string hex = (*it)[2].str();
            // The short form doubles each digit: 3af becomes 33aaff.
            if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
            picture.colors.push_back(Color::Hex(static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16))));
        }
        // A first rectangle as large as the picture paints all of it.
        std::smatch box, rect;
        const std::regex viewBox("viewBox=\"0 0 (\\d+) (\\d+)\"");
        const std::regex fullRect("<rect width=\"(\\d+)\" height=\"(\\d+)\" fill=\"(#|url)");
        // The pattern needs width, height and fill in this order with no x or y before them, and
        // the sizes are compared as text with those of the viewBox.
        picture.opaque = std::regex_search(svg, box, viewBox) && std::regex_search(svg, rect, fullRect) &&
                         box[1] == rect[1] && box[2] == rect[2];
        if (std::regex_search(svg, box, viewBox)) {
            picture.viewWidth = std::stof(box[1].str());
            picture.viewHeight = std::stof(box[2].str());
        }
        // The rectangles (x, y, width, height, rx, fill, stroke and stroke-width in any order; a
        // missing x, y or rx is 0).
        const std::regex element("<rect([^>]*)>");
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element); it != std::sregex_iterator();
             ++it) {
            const std::string attributes = (*it)[1].str();
            auto number = [&attributes](const char* name, float fallback) {
                std::smatch m;
                // The leading space keeps "width" from matching inside "stroke-width", and "x"
                // from matching inside "rx".
                const std::regex value(std::string(" ") + name + "=\"([0-9.]+)\"");
                return std::regex_search(attributes, m, value) ? std::stof(m[1].str()) : fallback;
            };
            auto color = [&attributes](const char* name) -> std::optional<Color> {
                std::smatch m;
                const std::regex value(std::string(" ") + name + "=\"#([0-9A-Fa-f]{6})\"");
                if (!std::regex_search(attributes, m, value)) return std::nullopt;
                return Color::Hex(static_cast<std::uint32_t>(std::stoul(m[1].str(), nullptr, 16)));
            };
            // A missing width or height becomes -1, so the check below drops the rectangle.
            PictureRect r{number("x", 0),  number("y", 0), number("width", -1), number("height", -1),
                          number("rx", 0), color("fill"),  color("stroke"),     number("stroke-width", 1)};
            if (r.width > 0 && r.height > 0) picture.rects.push_back(r);
        }
        // Any other element, a gradient, an opacity or a transform means that the rectangles do
        // not tell the whole story. The picture then falls back to its plain list of colours.
        const std::regex others("<(path|circle|ellipse|poly|line|text|image|use)|url\\(|opacity|transform");
        picture.rectsOnly = !picture.rects.empty() && !std::regex_search(svg, others) &&
                            std::all_of(picture.rects.begin(), picture.rects.end(),
                                        [](const PictureRect& r) { return r.fill || r.stroke; });
        break;
    }
    return pictures_.emplace(sprite, std::move(picture)).first->second;
}

std::optional<Color> DrawnContrast::PaintedAt(const DrawItem& item, const Picture& picture, Vec2 p,
                                              bool& known) const {
    // A picture kept to its aspect may not fill its box: only a stretched one is mapped.
    known = picture.rectsOnly && picture.viewWidth > 0 && picture.viewHeight > 0 && item.image &&
            !item.image->preserveAspect();
    // An empty result has two meanings: with `known` true the picture paints nothing here, with
    // `known` false its paint cannot be told. Callers must check the flag first.
    if (!known) return std::nullopt;
    const engine::Rect& r = item.rect;
    const Vec2 q = item.transform.Inverse().Apply(p);
    const float x = (q.x - r.x) / r.width * picture.viewWidth;
    // The viewBox counts y downwards, so the height is measured from the top edge: 10 below the
    // top of a box 50 high is 20 in a viewBox 100 high.
    const float y = (r.y + r.height - q.y) / r.height * picture.viewHeight;
    std::optional<Color> painted;
    for (const PictureRect& box : picture.rects) {
        // Signed distance to the rounded rectangle's edge (negative inside).
        const float radius = std::min(box.radius, 0.5f * std::min(box.width, box.height));
        // How far the point lies beyond the part of the box without rounding. For a 100 by 100 box
        // at the origin with radius 10, the point (50, 5) gives dx -40 and dy 5, so the distance
        // is 5 - 10 = -5, five units inside.
        const float dx = std::abs(x - (box.x + box.width / 2)) - (box.width / 2 - radius);
        const float dy = std::abs(y - (box.y + box.height / 2)) - (box.height / 2 - radius);
        const float distance =
            std::hypot(std::max(dx, 0.f), std::max(dy, 0.f)) + std::min(std::max(dx, dy), 0.f) - radius;
        // Later rectangles overwrite earlier ones, and the stroke comes after the fill, as SVG
        // paints them. The stroke straddles the edge: a width of 4 covers distances from -2 to 2.
        if (box.fill && distance <= 0) painted = box.fill;
        if (box.stroke && std::abs(distance) <= box.strokeWidth / 2) painted = box.stroke;
    }
    return painted;
}

// Repaints every colour in `under` with each image that covers the point, in draw order. Texts
// never count as paper. With `only` set, items outside that object's subtree are passed over.
DrawnContrast::Papers DrawnContrast::Composite(const engine::DrawList& list, std::size_t from, std::size_t to,
                                               Vec2 p, Papers under, const engine::GameObject* only) {
    const auto& items = list.items();
    for (std::size_t j = from; j < to; ++j) {
        const DrawItem& item = items[j];
        if (!item.image || item.color.a < 0.01f) continue;
        if (only && !Within(ObjectOf(item), only)) continue;
        if (!Paints(item, p)) continue;
        Papers next;
        if (IsPicture(item.image->sprite())) {
            const Picture& picture = PictureOf(item.image->sprite());
            bool known = false;
            const std::optional<Color> at = PaintedAt(item, picture, p, known);
            if (known && !at) continue;  // nothing of the picture here
            for (const Color& u : under) {
                if (known) {
                    // The tint multiplies the picture's colour, and the item's own opacity is then
                    // set as the alpha that Over blends with.
                    next.push_back(Over(u, (*at * item.color).WithAlpha(item.color.a)));
                    continue;
                }
                // Each paper is combined with each colour: two papers and three colours give six,
                // and a picture that is not opaque adds the two bare papers again.
                for (const Color& c : picture.colors)
                    next.push_back(Over(u, (c * item.color).WithAlpha(item.color.a)));
            }
            // A picture leaves what is under it wherever it paints nothing.
            if (!known && !picture.opaque) next.insert(next.end(), under.begin(), under.end());
        } else {
            for (const Color& u : under) next.push_back(Over(u, item.color));
        }
        Dedupe(next);
        under.swap(next);
    }
    return under;
}

bool DrawnContrast::Hidden(const engine::DrawList& list, std::size_t index, Vec2 p,
                           const engine::GameObject* own) {
    const auto& items = list.items();
    for (std::size_t j = index + 1; j < items.size(); ++j) {
        const DrawItem& item = items[j];
        // From half opacity on, an image counts as a cover. Fainter veils drawn later are ignored:
        // they neither hide the point nor tint the pair.
        if (!item.image || item.color.a < 0.5f) continue;
        // An object's own parts and children do not hide it.
        if (own && Within(ObjectOf(item), own)) continue;
        // A picture hides what is under it only when it is known to fill its box, since the point
        // might show through a gap.
        if (IsPicture(item.image->sprite()) && !PictureOf(item.image->sprite()).opaque) continue;
        if (Paints(item, p)) return true;
    }
    return false;
}

bool DrawnContrast::Worst(const engine::DrawList& list, std::size_t index, const std::vector<Vec2>& points,
                          DrawnPair& pair) {
    const DrawItem& item = list.items()[index];
    // An icon is painted in its picture's colours (a white glyph: in the item's colour).
    std::vector<Color> inks{item.color};
    if (pair.kind == DrawnPair::Kind::Icon && !PictureOf(item.image->sprite()).colors.empty()) {
        // The item's colour stays the only ink for a text, and for an icon whose picture lists no
        // colours.
        inks.clear();
        for (const Color& c : PictureOf(item.image->sprite()).colors)
            inks.push_back((c * item.color).WithAlpha(item.color.a));
    }
    bool seen = false;
    for (const Vec2& p : points) {
        if ((item.clipped && !item.clip.Contains(p)) || Hidden(list, index, p, &ObjectOf(item))) continue;
        // Only items before this one make the paper, starting from a black canvas.
        for (const Color& paper : Composite(list, 0, index, p, {Color::Black()})) {
            Color best = Over(paper, inks.front());
            // The best ink is chosen for each paper, then KeepWorst takes the lowest of these.
            // Inks at 1.2 and 5 on one paper count as 5; if the best on another paper is 2.8, the
            // pair reports 2.8.
            for (const Color& ink : inks)
                if (ContrastRatio(Over(paper, ink), paper) > ContrastRatio(best, paper))
                    best = Over(paper, ink);
            KeepWorst(pair, seen, best, paper);
        }
    }
    // False means that every point was clipped or hidden, and the pair then holds no usable
    // colours.
    return seen;
}

bool DrawnContrast::OutlinePair(const engine::DrawList& list, const engine::GameObject& tile,
                                const std::vector<const engine::GameObject*>& outlines, DrawnPair& pair) {
    const auto& items = list.items();
    // Becomes the range of draw positions that the tile's subtree spans. If the tile draws
    // nothing, `shapes` stays empty and the result is false.
    std::size_t first = items.size(), last = 0;
    std::vector<const DrawItem*> shapes;
    for (std::size_t j = 0; j < items.size(); ++j) {
        if (!Within(ObjectOf(items[j]), &tile)) continue;
        first = std::min(first, j);
        last = j;
        if (items[j].image && items[j].color.a >= 0.5f && !IsPicture(items[j].image->sprite()))
            shapes.push_back(&items[j]);
    }
    // Where another tile lies under this one, the tiles meet each other, not the ground.
    auto onAnotherTile = [&](Vec2 p) {
        // Only items before the tile's first one can lie under it; tiles drawn later are left to
        // Hidden.
        for (std::size_t j = 0; j < first; ++j)
            for (const engine::GameObject* other : outlines)
                if (other != &tile && items[j].image && Within(ObjectOf(items[j]), other) &&
                    Paints(items[j], p))
                    return true;
        return false;
    };
    // A tile stands out when one of its shapes (the rim, the face...) does on all four sides: the
    // middle of each side, just inside it, as the tile looks there against the ground.
    bool seen = false;
    for (const DrawItem* shape : shapes) {
        // A small step inwards: on a shape 100 wide the side points lie at 2.5 and 97.5.
        const float w = shape->rect.width, h = shape->rect.height, in = 0.025f;
        const Vec2 sides[] = {At(*shape, in * w, 0.5f * h), At(*shape, (1 - in) * w, 0.5f * h),
                              At(*shape, 0.5f * w, in * h), At(*shape, 0.5f * w, (1 - in) * h)};
        DrawnPair worst;
        bool any = false;
        for (const Vec2& p : sides) {
            if (Hidden(list, last, p, &tile) || onAnotherTile(p)) continue;
            // The tile is painted on one possible ground at a time, so that its ink is compared
            // with the ground it was blended over. Items of other objects drawn between the tile's
            // own are left out by the last argument.
            for (const Color& ground : Composite(list, 0, first, p, {Color::Black()}))
                KeepWorst(worst, any, Composite(list, first, last + 1, p, {ground}, &tile).front(), ground);
        }
        // Here the highest ratio wins: shapes whose worst sides give 1.4 and 3.6 make the tile
        // count as 3.6. A shape with no side left to judge is skipped.
        if (!any || (seen && worst.ratio <= pair.ratio)) continue;
        seen = true;
        pair.ink = worst.ink;
        pair.paper = worst.paper;
        pair.ratio = worst.ratio;
    }
    return seen;
}

std::vector<DrawnPair> DrawnContrast::Pairs(const engine::DrawList& list,
                                            const std::vector<const engine::GameObject*>& outlines) {
    std::vector<DrawnPair> pairs;
    const auto& items = list.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        // Nearly transparent items are not judged, though from alpha 0.01 on images still tint the
        // paper of others.
        if (item.color.a < 0.1f) continue;
        DrawnPair pair;
        std::vector<Vec2> points;
        if (item.text && !item.text->text().empty()) {
            pair.kind = DrawnPair::Kind::Text;
            points = TextPoints(item);
        } else if (item.image && item.image->sprite().rfind("icon_", 0) == 0) {
            pair.kind = DrawnPair::Kind::Icon;
            points = IconPoints(item);
        } else {
            // Other images are not judged themselves; they matter only as paper or cover.
            continue;
        }
        pair.what = PathOf(ObjectOf(item));
        if (item.text) pair.what += " \"" + item.text->text() + "\"";
        // An item with no visible point gives no pair at all, rather than one with ratio 0.
        if (Worst(list, i, points, pair)) pairs.push_back(pair);
    }
    for (const engine::GameObject* tile : outlines) {
        DrawnPair pair;
        pair.kind = DrawnPair::Kind::Outline;
        pair.what = PathOf(*tile);
        if (tile->activeInHierarchy() && OutlinePair(list, *tile, outlines, pair)) pairs.push_back(pair);
    }
    return pairs;
}

}  // namespace tilefall::test
