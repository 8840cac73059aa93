/*
 * Draws a letter tile from two rounded shapes and a label, all sized from the tile's width. Build
 * creates the root object and passes it to Dress, which can also fill an object that already
 * exists. KeepInTheme then ties the three coloured parts to a colour set.
 */
#include "app/LetterTileArt.h"

#include "app/ThemeTint.h"
#include "app/Ui.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace tilefall {

engine::Color LetterTileArt::EdgeColor(engine::Color face) {
    return Ui::Darker(face, kEdgeDarken);
}

void LetterTileArt::KeepInTheme(const LetterTileParts& tile, engine::Color UIColor::*face,
                                const UIColor& colors, std::vector<ThemeTint*>& tints) {
    // The same kEdgeDarken as in EdgeColor, or the edge would change shade against the face once
    // tinted.
    ThemeTint::Keep(tints, *tile.edge, colors, face, kEdgeDarken);
    ThemeTint::Keep(tints, *tile.face, colors, face);
    ThemeTint::Keep(tints, *tile.letter, colors, &UIColor::letterColor);
}

LetterTileParts LetterTileArt::Build(engine::Scene& s, engine::GameObject* parent, const std::string& name,
                                     float left, float top, float width, const std::string& letter,
                                     engine::Color face, engine::Color letterColor) {
    engine::GameObject* root = Ui::Box(s, parent, name, left, top, width, width * kHeightFactor);
    return Dress(s, root, width, letter, face, letterColor);
}

LetterTileParts LetterTileArt::Dress(engine::Scene& s, engine::GameObject* root, float width,
                                     const std::string& letter, engine::Color face,
                                     engine::Color letterColor) {
    LetterTileParts parts;
    parts.root = root;
    // For a width of 100 the root is 113.39 high, the radius 16 and the letter 56; the face is 100
    // high and leaves 13.39 of the edge visible.
    const float radius = width * kRadiusFactor;
    // The edge is the whole tile in the darker shade; the face covers all but its lower band.
    engine::GameObject* edge = Ui::Fill(s, root, "Edge");
    parts.edge = Ui::Paint(edge, EdgeColor(face), radius);
    engine::GameObject* faceObject = Ui::Box(s, root, "Face", 0, 0, width, width);
    parts.face = Ui::Paint(faceObject, face, radius);
    parts.letter = Ui::Label(s, faceObject, "Letter", letter, width * kLetterFactor, letterColor, Ui::kBold);
    parts.letter->SetAutoSize(false);
    parts.letter->SetInkFit(true);
    return parts;
}

}  // namespace tilefall
