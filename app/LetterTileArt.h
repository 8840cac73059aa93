#pragma once
// A letter tile as the game draws it everywhere: a rounded face with a darker front edge along
// its lower 0.1339 of the width, and a bold letter centred on the face.
#include <string>
#include <vector>

#include "core/UIColor.h"
#include "engine/Color.h"

namespace engine {
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace engine

namespace tilefall {

class ThemeTint;

struct LetterTileParts {
    engine::GameObject* root = nullptr;
    engine::Image* edge = nullptr;
    engine::Image* face = nullptr;
    engine::Text* letter = nullptr;
};

class LetterTileArt {
  public:
    static constexpr float kHeightFactor = 1.1339f;
    static constexpr float kEdgeFactor = 0.1339f;
    static constexpr float kRadiusFactor = 0.16f;
    static constexpr float kLetterFactor = 0.56f;

    // A tile `width` wide at (left, top) of the parent.
    static LetterTileParts Build(engine::Scene& s, engine::GameObject* parent, const std::string& name,
                                 float left, float top, float width, const std::string& letter,
                                 engine::Color face, engine::Color letterColor);
    // The same parts on an existing object of size width x width*1.1339.
    static LetterTileParts Dress(engine::Scene& s, engine::GameObject* root, float width,
                                 const std::string& letter, engine::Color face, engine::Color letterColor);
    static constexpr float kEdgeDarken = 0.25f;

    // Colour of the front edge for a face colour.
    static engine::Color EdgeColor(engine::Color face);
    // Keeps the tile in the theme: its face in the set's colour `face`, the edge darker, the letter
    // in the letter colour; the tints go to `tints` for the wiring.
    static void KeepInTheme(const LetterTileParts& tile, engine::Color UIColor::*face, const UIColor& colors,
                            std::vector<ThemeTint*>& tints);
};

}  // namespace tilefall
