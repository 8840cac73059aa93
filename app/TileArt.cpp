#include "app/TileArt.h"

#include <string>
#include <vector>

#include "app/Ui.h"
#include "board/StackCell.h"
#include "board/StateMarks.h"
#include "core/PoolTemplate.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "play/StackLetterAnimDriver.h"
#include "play/StackLetterColorAnimBehaviour.h"
#include "play/StackLetterColorAnimBehaviour2.h"
#include "play/StackLetterDestroyAnimBehaviour.h"

namespace tilefall {

namespace {
using engine::Ease;
using Mode = engine::AnimatorCondition::Mode;

constexpr float kEdgeShare = 0.1339f / 1.1339f;  // the front edge's share of the tile's height
constexpr float kGap = 0.035f;                   // each side, as a share of the width
constexpr float kRadius = 18.f;

std::shared_ptr<engine::AnimationClip> Still(const char* name) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->Scale("Face", {{0.f, engine::Vec2{1, 1}}});
    clip->Position("Face", {{0.f, engine::Vec2{0, 0}}});
    clip->Alpha("Face", {{0.f, 1.f}});
    return clip;
}

std::shared_ptr<engine::AnimationClip> Wiggle(const char* name, float amplitude) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    std::vector<engine::AnimationKey> keys{{0.f, engine::Vec2{0, 0}}};
    for (int i = 0; i < 6; ++i)
        keys.push_back(
            {0.05f * (i + 1), engine::Vec2{i % 2 == 0 ? amplitude : -amplitude, 0}, Ease::OutQuad});
    keys.push_back({0.3f, engine::Vec2{0, 0}, Ease::OutQuad});
    clip->Position("Face", std::move(keys));
    clip->Scale("Face", {{0.f, engine::Vec2{1, 1}}});
    return clip;
}

// The face is about 1.2 times as tall as it is wide: a round mark's box keeps that in its anchors.
constexpr float kFaceAspect = 1.2f;

engine::GameObject* Mark(engine::Scene& s, engine::GameObject* face, const char* name, engine::Vec2 min,
                         engine::Vec2 max, const char* sprite) {
    engine::GameObject* mark = s.CreateObject(name, face);
    mark->rect().SetAnchors(min, max);
    mark->rect().SetSizeDelta({0, 0});
    auto* image = mark->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->raycastTarget = false;
    mark->SetActive(false);
    return mark;
}

// A round mark `width` wide (a share of the face's width) whose top-right corner is at `corner`.
engine::GameObject* CornerMark(engine::Scene& s, engine::GameObject* face, const char* name,
                               engine::Vec2 corner, float width, const char* sprite) {
    const float height = width / kFaceAspect;
    return Mark(s, face, name, {corner.x - width, corner.y - height}, corner, sprite);
}

// Selected: a thick outline; hinted: a dot in the upper right corner; found: a check there; wrong:
// a hatch over the face, under the letter.
void AddStateMarks(engine::GameObject* root, engine::GameObject* face, UIColor* colors,
                   AccessibilityOptions* options) {
    engine::Scene& s = root->scene();
    auto* marks = root->AddComponent<StateMarks>();
    marks->options = options;
    marks->uiColor = colors;
    engine::GameObject* hatch = Mark(s, face, "MarkWrong", {0, 0}, {1, 1}, "mark_hatch");
    hatch->SetSiblingIndex(2);  // over the edge and the shine, under the letter
    marks->marks[StateMarks::Slot(StateMarks::kSelected)] =
        Mark(s, face, "MarkSelected", {0, 0}, {1, 1}, "mark_outline");
    marks->marks[StateMarks::Slot(StateMarks::kHinted)] =
        CornerMark(s, face, "MarkHinted", {0.9f, 0.93f}, 0.24f, "shape:circle");
    marks->marks[StateMarks::Slot(StateMarks::kFound)] =
        CornerMark(s, face, "MarkFound", {0.97f, 0.98f}, 0.34f, "mark_check");
    marks->marks[StateMarks::Slot(StateMarks::kWrong)] = hatch;
}
}  // namespace

std::shared_ptr<const engine::AnimatorController> TileArt::SelectedStates() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        // Selecting, settling and leaving are paced by their clips; the tile's pulse and colour in
        // those states come from the state behaviours (StackLetterAnimDriver).
        auto select = std::make_shared<engine::AnimationClip>("Select");
        select->SetLength(0.12f);
        auto deselect = std::make_shared<engine::AnimationClip>("Deselect");
        deselect->Scale("Face", {{0.f, engine::Vec2{1, 1}}});
        deselect->SetLength(0.3f);
        auto founded = std::make_shared<engine::AnimationClip>("Founded");
        founded->Alpha("Face", {{0.f, 1.f}, {0.12f, 1.f}, {0.3f, 0.f, Ease::InQuad}});
        auto single = std::make_shared<engine::AnimationClip>("OneLetter");
        single->Scale("Face", {{0.f, engine::Vec2{1.06f, 1.06f}},
                               {0.1f, engine::Vec2{0.94f, 0.94f}, Ease::OutQuad},
                               {0.22f, engine::Vec2{1, 1}, Ease::OutBack}});

        auto c = std::make_shared<engine::AnimatorController>();
        c->AddInt("Selected", 0);
        c->AddState("Idle", Still("Idle"));
        c->AddState("Select", select);
        c->AddState("Deselect", deselect);
        c->AddState("WrongVertical", Wiggle("WrongVertical", 14.f));
        c->AddState("WrongHorizontal", Wiggle("WrongHorizontal", 14.f));
        c->AddState("Duplicated", Wiggle("Duplicated", 5.f));
        c->AddState("Founded", founded);
        c->AddState("OneLetter", single);
        for (int v = 1; v < 8; ++v)
            c->AddAnyStateTransition(v, {{"Selected", Mode::Equals, static_cast<float>(v)}});
        return c;
    }();
    return controller;
}

engine::GameObject* TileArt::BuildStackCell(engine::GameObject& parent, UIColor* colors, BoardAudio* audio,
                                            AccessibilityOptions* options) {
    engine::GameObject* root = StackCell::BuildTile(parent, colors, audio);
    auto* cell = root->GetComponent<StackCell>();
    engine::Scene& s = root->scene();
    // The root keeps a clear image as the pointer's target; the face below takes the colours.
    auto* hit = root->GetComponent<engine::Image>();
    hit->SetColor(engine::Color::Clear());

    engine::GameObject* face = s.CreateObject("Face", root);
    face->rect().SetAnchors({kGap, 0.f}, {1.f - kGap, 1.f});
    face->rect().SetSizeDelta({0, -4});
    auto* faceImage = Ui::Paint(face, engine::Color::White(), kRadius);
    face->SetSiblingIndex(0);
    engine::GameObject* shine = s.CreateObject("Shine", face);
    shine->rect().SetAnchors({0.f, kEdgeShare}, {1.f, 1.f});
    shine->rect().SetSizeDelta({0, 0});
    Ui::Paint(shine, engine::Color::White().WithAlpha(0.35f), kRadius);
    engine::GameObject* shade = s.CreateObject("Edge", face);
    shade->rect().SetAnchors({0.f, 0.f}, {1.f, kEdgeShare * 2.f});
    shade->rect().SetSizeDelta({0, 0});
    Ui::Paint(shade, engine::Color::Black().WithAlpha(0.16f), kRadius);
    shade->SetSiblingIndex(0);

    // The letter sits on what shows of the face: above the darker band of its front edge and below
    // the front edge of a tile stacked on it. Its glyph is centred there and kept inside, whatever
    // the script.
    if (cell && cell->alphabetText) {
        engine::GameObject& letter = cell->alphabetText->gameObject();
        letter.SetParent(face);
        letter.rect().SetAnchors({0.f, kEdgeShare * 2.f}, {1.f, 1.f - kEdgeShare});
        letter.rect().SetSizeDelta({0, 0});
        letter.rect().SetAnchoredPosition({0, 0});
        cell->alphabetText->SetFont(Ui::kBold);
        cell->alphabetText->SetInkFit(true);
    }
    if (cell && options) {
        AddStateMarks(root, face, colors, options);
        cell->marks = root->GetComponent<StateMarks>();
    }
    if (cell) {
        cell->background = faceImage;
        if (cell->animator) cell->animator->SetController(SelectedStates());
        // After the animator, so that the behaviours see this frame's state.
        auto* driver = root->AddComponent<StackLetterAnimDriver>();
        driver->cell = cell;
        driver->AddBehaviour("Select", std::make_unique<StackLetterColorAnimBehaviour>(
                                           StackLetterColor::Normal, StackLetterColor::Selected));
        driver->AddBehaviour("Deselect", std::make_unique<StackLetterColorAnimBehaviour2>());
        driver->AddBehaviour("Founded", std::make_unique<StackLetterDestroyAnimBehaviour>());
    }
    return root;
}

std::unique_ptr<PoolTemplate> TileArt::StackCellTemplate(UIColor* colors, BoardAudio* audio,
                                                         AccessibilityOptions* options) {
    return std::make_unique<PoolTemplate>("StackCell", StackCell::kInitialPoolSize,
                                          [colors, audio, options](engine::GameObject& parent) {
                                              return BuildStackCell(parent, colors, audio, options);
                                          });
}

}  // namespace tilefall
