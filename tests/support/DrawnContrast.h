#pragma once
// The colour pairs that one frame of the UI tree puts on screen, worked out from its draw list the
// way the renderer paints it: for every text, every icon and the outline of every given tile or
// slot, the colour that lies under it at a few points inside it (everything drawn before it,
// blended with its opacity). Pictures (SVG sprites) count with every colour they are painted with,
// so a text on a picture must read on the worst of them; where none of the picture's rectangles
// lies, what is under the picture counts too. An icon in several colours stands out when one of
// them (its outline) does.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Vec2.h"

namespace engine {
class DrawList;
struct DrawItem;
class GameObject;
}  // namespace engine

namespace tilefall::test {

// WCAG relative luminance and contrast ratio (1 to 21).
double RelativeLuminance(engine::Color c);
double ContrastRatio(engine::Color a, engine::Color b);

struct DrawnPair {
    enum class Kind { Text, Icon, Outline };
    Kind kind = Kind::Text;
    std::string what;  // the object's path in the scene
    engine::Color ink;
    engine::Color paper;
    double ratio = 0.0;

    // Texts want 4.5:1; icons and the outlines of tiles and slots 3:1.
    double needed() const { return kind == Kind::Text ? 4.5 : 3.0; }
    bool readable() const { return ratio + 1e-6 >= needed(); }
    std::string Describe() const;
};

class DrawnContrast {
  public:
    // `spriteFolders`: where the pictures named by sprites are (SVG files).
    explicit DrawnContrast(std::vector<std::filesystem::path> spriteFolders);

    // The worst pair of every visible text and icon, and of the outline of every object in
    // `outlines` (tiles, slots) that is drawn and not hidden under something drawn later.
    std::vector<DrawnPair> Pairs(const engine::DrawList& list,
                                 const std::vector<const engine::GameObject*>& outlines);

    static std::string PathOf(const engine::GameObject& object);

  private:
    // A rectangle of a picture, in its viewBox units (y down), with its fill and its stroke.
    struct PictureRect {
        float x, y, width, height, radius;
        std::optional<engine::Color> fill, stroke;
        float strokeWidth = 1;
    };
    struct Picture {
        std::vector<engine::Color> colors;
        bool opaque = false;  // covers its whole box (a background picture)
        float viewWidth = 0, viewHeight = 0;
        // A picture of rectangles only: what it paints at a point is known exactly.
        bool rectsOnly = false;
        std::vector<PictureRect> rects;
    };
    using Papers = std::vector<engine::Color>;

    const Picture& PictureOf(const std::string& sprite);
    // For a stretched picture of rectangles only, whether it paints at canvas point p and in which
    // colour (`known` false for any other picture).
    std::optional<engine::Color> PaintedAt(const engine::DrawItem& item, const Picture& picture,
                                           engine::Vec2 p, bool& known) const;
    // The colours that items [from, to) leave at canvas point p over `under`.
    Papers Composite(const engine::DrawList& list, std::size_t from, std::size_t to, engine::Vec2 p,
                     Papers under, const engine::GameObject* only = nullptr);
    // Whether something drawn after item `index` (outside `own`) hides the point.
    bool Hidden(const engine::DrawList& list, std::size_t index, engine::Vec2 p,
                const engine::GameObject* own);
    bool Worst(const engine::DrawList& list, std::size_t index, const std::vector<engine::Vec2>& points,
               DrawnPair& pair);
    bool OutlinePair(const engine::DrawList& list, const engine::GameObject& tile,
                     const std::vector<const engine::GameObject*>& outlines, DrawnPair& pair);

    std::vector<std::filesystem::path> folders_;
    std::map<std::string, Picture> pictures_;
};

}  // namespace tilefall::test
