#include "board/TopBoardPrefabs.h"

#include <memory>

#include "board/AnimatedLetter.h"
#include "board/StateMarks.h"
#include "board/TopSentenceController.h"
#include "board/TopWordController.h"
#include "board/TopWordLetterController.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace tilefall {

namespace {

std::shared_ptr<const engine::AnimatorController> SlotAnimation() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddTrigger("state");
        const int idle = c->AddState("Idle");
        auto pop = std::make_shared<engine::AnimationClip>("Reveal");
        pop->Scale("Letter",
                   {{0.f, engine::Vec2{0.4f, 0.4f}}, {0.25f, engine::Vec2::One(), engine::Ease::OutBack}});
        const int reveal = c->AddState("Reveal", pop);
        c->AddAnyStateTransition(reveal, {{"state"}});
        c->AddTransition(reveal, idle, {}, 1.f);
        return c;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> WordAnimation() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddBool("founded");
        c->AddState("Idle");
        return c;
    }();
    return controller;
}

engine::GameObject* Child(engine::GameObject& parent, const char* name) {
    return parent.scene().CreateObject(name, &parent);
}

engine::Text* AddText(engine::GameObject& object) {
    auto* text = object.AddComponent<engine::Text>();
    object.rect().Stretch();
    text->raycastTarget = false;
    text->SetFont("bold");
    return text;
}

// A child filling `parent` but for `inset` (a fraction of the parent's size) on every side.
engine::GameObject* Inset(engine::GameObject& parent, const char* name, float inset) {
    engine::GameObject* child = Child(parent, name);
    child->rect().SetAnchors({inset, inset}, {1.f - inset, 1.f - inset});
    child->rect().SetSizeDelta(engine::Vec2::Zero());
    child->rect().SetAnchoredPosition(engine::Vec2::Zero());
    return child;
}

engine::Image* AddShape(engine::GameObject& object, const char* sprite) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->raycastTarget = false;
    return image;
}

// Where a slot's face begins, as a share of the slot: its gap and the back's rim.
constexpr float kFaceInset = 0.04f + 0.92f * 0.055f;

// A state's shape, hidden until its state and the colour-blind-safe switch show it.
engine::GameObject* Mark(engine::GameObject& parent, const char* name, engine::Vec2 min, engine::Vec2 max,
                         const char* sprite) {
    engine::GameObject* mark = Child(parent, name);
    mark->rect().SetAnchors(min, max);
    mark->rect().SetSizeDelta(engine::Vec2::Zero());
    mark->rect().SetAnchoredPosition(engine::Vec2::Zero());
    AddShape(*mark, sprite);
    mark->SetActive(false);
    return mark;
}

// The flying letter's tile: about the corner of a stack tile, whose size it leaves from.
constexpr const char* kFlyingTileShape = "shape:round:20";

}  // namespace

TopBoardPrefabs::TopBoardPrefabs(Wiring wiring)
    : letterSlot("TopWordLetter", 16, [this](engine::GameObject& p) { return BuildSlot(p); }),
      word("TopWord", 8, [this](engine::GameObject& p) { return BuildWord(p); }),
      sentencePiece("TopSentence", 4, [this](engine::GameObject& p) { return BuildSentencePiece(p); }),
      flyingLetter("AnimatedLetter", 8, [this](engine::GameObject& p) { return BuildFlyingLetter(p); }),
      wiring_(wiring) {}

engine::GameObject* TopBoardPrefabs::BuildSlot(engine::GameObject& parent) const {
    engine::GameObject* root = Child(parent, "TopWordLetter");
    auto* slot = root->AddComponent<TopWordLetterController>();
    // A gap of 8 % of the slot between neighbours (4 % on each side), and a thin rim of the back
    // around the face. The corner radii and the letter size follow the slot's size.
    engine::GameObject* back = Inset(*root, "Back", 0.04f);
    slot->backImage = AddShape(*back, "shape:round:0");
    slot->faceImage = AddShape(*Inset(*back, "Face", 0.055f), "shape:round:0");
    slot->uiColor = wiring_.uiColor;
    // The letter's glyph is centred on the face and kept inside it.
    engine::GameObject* letter = Child(*root, "Letter");
    slot->letterText = AddText(*letter);
    letter->rect().SetAnchors({kFaceInset, kFaceInset}, {1.f - kFaceInset, 1.f - kFaceInset});
    slot->letterText->SetInkFit(true);
    slot->letterImageObject = letter;
    slot->particleObject2 = Child(*root, "Particle");
    slot->animator = root->AddComponent<engine::Animator>();
    slot->animator->SetController(SlotAnimation());
    if (wiring_.accessibility) {
        // Hinted: a dot in the face's upper right corner; found: a check in its lower right one.
        auto* marks = root->AddComponent<StateMarks>();
        marks->options = wiring_.accessibility;
        marks->uiColor = wiring_.uiColor;
        marks->marks[StateMarks::Slot(StateMarks::kHinted)] =
            Mark(*root, "MarkHinted", {0.68f, 0.68f}, {0.88f, 0.88f}, "shape:circle");
        marks->marks[StateMarks::Slot(StateMarks::kFound)] =
            Mark(*root, "MarkFound", {0.64f, 0.12f}, {0.9f, 0.38f}, "mark_check");
        slot->marks = marks;
    }
    return root;
}

engine::GameObject* TopBoardPrefabs::BuildWord(engine::GameObject& parent) const {
    engine::GameObject* root = Child(parent, "TopWord");
    auto* w = root->AddComponent<TopWordController>();
    engine::GameObject* complete = Child(*root, "Word");
    complete->rect().Stretch();
    w->wordObject = complete;
    // The found word: one pill over its slots; its insets follow the slot size.
    engine::GameObject* pill = Child(*complete, "PillBack");
    pill->rect().Stretch();
    w->pillBackImage = AddShape(*pill, "shape:pill");
    engine::GameObject* face = Child(*pill, "PillFace");
    face->rect().Stretch();
    w->pillFaceImage = AddShape(*face, "shape:pill");
    w->wordText = AddText(*Child(*complete, "Text"));
    w->wordText->SetInkFit(true);
    if (wiring_.accessibility) {
        // A check after the found word on its pill, shown with the pill.
        auto* marks = root->AddComponent<StateMarks>();
        marks->options = wiring_.accessibility;
        marks->uiColor = wiring_.uiColor;
        w->foundMark = Mark(*complete, "MarkFound", {0.5f, 0.5f}, {0.5f, 0.5f}, "mark_check");
        marks->marks[StateMarks::Slot(StateMarks::kFound)] = w->foundMark;
        marks->applied = [w] { w->PlaceFoundMark(); };
        marks->Show(StateMarks::kFound);
    }
    w->topWordLetterController = &letterSlot;
    w->animatedLetterTemplate = &flyingLetter;
    w->WordFoundedEvent = wiring_.wordFounded;
    w->UIColorEvent = wiring_.colorChanged;
    w->addTournamentPointsEvent = wiring_.addPoints;
    w->uiColor = wiring_.uiColor;
    w->animator = root->AddComponent<engine::Animator>();
    w->animator->SetController(WordAnimation());
    return root;
}

engine::GameObject* TopBoardPrefabs::BuildSentencePiece(engine::GameObject& parent) const {
    engine::GameObject* root = Child(parent, "TopSentence");
    auto* piece = root->AddComponent<TopSentenceController>();
    piece->sentenceText = root->AddComponent<engine::Text>();
    piece->sentenceText->raycastTarget = false;
    piece->uiColor = wiring_.uiColor;
    return root;
}

engine::GameObject* TopBoardPrefabs::BuildFlyingLetter(engine::GameObject& parent) const {
    engine::GameObject* root = Child(parent, "AnimatedLetter");
    auto* letter = root->AddComponent<AnimatedLetter>();
    engine::GameObject* background = Child(*root, "Background");
    background->rect().Stretch();
    letter->backgroundImage = AddShape(*background, kFlyingTileShape);
    // A faint sheen over the tile, never an opaque block over the letter's tile colour.
    engine::GameObject* light = Child(*root, "Light");
    light->rect().Stretch();
    letter->lightImage = AddShape(*light, kFlyingTileShape);
    letter->lightImage->SetColor(engine::Color{1.f, 1.f, 1.f, 0.2f});
    // The letter keeps to the middle 70 % of the tile whatever size the tile has on its way.
    letter->letterText = AddText(*Inset(*root, "Text", 0.15f));
    letter->letterText->rectTransform().SetAnchoredPosition(engine::Vec2::Zero());
    letter->letterText->SetAutoSize(true);
    letter->letterText->SetFontSizeRange(8.f, 160.f);
    letter->letterText->SetInkFit(true);
    letter->uiColor = wiring_.uiColor;
    return root;
}

}  // namespace tilefall
