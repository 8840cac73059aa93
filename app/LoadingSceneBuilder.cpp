/*
 * Draws a self-contained loading screen with fixed colours, needing nothing but the scene. Box
 * places each part by its centre, measured from its parent's centre, and Fill gives it a colour
 * and a shape. The LoadingBar component on the root then moves the progress bar by its fill
 * amount.
 */
#include "app/LoadingSceneBuilder.h"

#include <string>

#include "app/LoadingBar.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace tilefall {

namespace {
constexpr engine::Color kBackground = engine::Color::Hex(0x243B55);
constexpr engine::Color kTileFace = engine::Color::Hex(0xFFF4E0);
constexpr engine::Color kTileEdge = engine::Color::Hex(0xBFB7A8);
// The same colour as the background, so the letters look cut out of their tiles.
constexpr engine::Color kLetter = engine::Color::Hex(0x243B55);
constexpr engine::Color kTrack = engine::Color::Hex(0xFFFFFF, 0.18f);
constexpr engine::Color kBar = engine::Color::Hex(0xF2B134);

// Sets no pivot, so the position means the box's centre only as long as new objects have a centred
// pivot. Positive y is up.
engine::GameObject* Box(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                        engine::Vec2 centre, engine::Vec2 size) {
    engine::GameObject* o = scene.CreateObject(name, parent);
    engine::RectTransform& r = o->rect();
    r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(centre);
    return o;
}

engine::Image* Fill(engine::GameObject* o, engine::Color color, const std::string& sprite = {}) {
    auto* image = o->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetSprite(sprite);
    return image;
}

// The name as tiles standing on one row: a front edge below each face, the letter on the face.
void AddNameTiles(engine::Scene& scene, engine::GameObject* parent, const std::string& name) {
    const float cell = 104.f, gap = 8.f;
    // Eight cells of 104 and seven gaps of 8 make 888, which fits the 1000 wide parent. The tile
    // centres run from -392 to 392.
    const float width = name.size() * cell + (name.size() - 1) * gap;
    for (size_t i = 0; i < name.size(); ++i) {
        const float x = -width * 0.5f + cell * 0.5f + i * (cell + gap);
        const std::string id = "NameTile" + std::to_string(i);
        // The edge is about 13.9 taller than the face and its centre sits half of that lower, so
        // both tops line up at 52 and the extra height shows only below. It is created before the
        // face, which has to cover it.
        Fill(Box(scene, id + "Edge", parent, {x, -0.1339f * cell * 0.5f}, {cell, cell * 1.1339f}), kTileEdge,
             "shape:round:" + std::to_string(cell * 0.16f));
        engine::GameObject* face = Box(scene, id, parent, {x, 0.f}, {cell, cell});
        Fill(face, kTileFace, "shape:round:" + std::to_string(cell * 0.16f));
        auto* letter = face->AddComponent<engine::Text>();
        letter->SetText(std::string(1, name[i]));
        letter->SetFont("bold");
        letter->SetFontSize(cell * 0.56f);
        letter->SetColor(kLetter);
    }
}
}  // namespace

// An overload of the loading screen builder that takes a GameWorld; the argument list alone
// decides which one a call gets.
void BuildLoadingScene(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateObject("LoadingScreen");
    root->rect().Stretch();
    Fill(root, kBackground);

    engine::GameObject* name = Box(scene, "GameName", root, {0.f, 420.f}, {1000.f, 160.f});
    AddNameTiles(scene, name, "TILEFALL");

    engine::GameObject* track = Box(scene, "ProgressTrack", root, {0.f, -560.f}, {640.f, 36.f});
    Fill(track, kTrack, "shape:pill");
    // The bar has the track's full size from the start; progress changes how much of it is drawn,
    // not its width.
    engine::GameObject* barObject = Box(scene, "ProgressBar", track, {0.f, 0.f}, {640.f, 36.f});
    engine::Image* bar = Fill(barObject, kBar, "shape:pill");
    bar->SetType(engine::ImageType::Filled);
    bar->SetFillMethod(engine::FillMethod::Horizontal);
    bar->SetFillAmount(0.f);
    bar->raycastTarget = false;

    // LoadingBar does nothing to the picture without this pointer. At its limit of 0.65 it shows
    // 416 of the bar's 640.
    root->AddComponent<LoadingBar>()->progressBar = bar;
}

}  // namespace tilefall
