#pragma once
// A letter tile as the game draws it everywhere: a rounded face with a darker front edge along
// its lower 0.1339 of the width, and a bold letter centred on the face.
#include <string>

#include "engine/Color.h"

namespace engine {
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace engine

namespace tilefall {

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
    // Colour of the front edge for a face colour.
    static engine::Color EdgeColor(engine::Color face);
};

}  // namespace tilefall
