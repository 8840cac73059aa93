#include "board/TopBoardPrefabs.h"

#include <memory>

#include "board/TopSentenceController.h"
#include "board/TopWordController.h"
#include "board/TopWordLetterController.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "play/AnimatedLetter.h"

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
    return text;
}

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
    root->AddComponent<engine::Image>();
    engine::GameObject* letter = Child(*root, "Letter");
    slot->letterText = AddText(*letter);
    slot->letterImageObject = letter;
    slot->particleObject2 = Child(*root, "Particle");
    slot->animator = root->AddComponent<engine::Animator>();
    slot->animator->SetController(SlotAnimation());
    return root;
}

engine::GameObject* TopBoardPrefabs::BuildWord(engine::GameObject& parent) const {
    engine::GameObject* root = Child(parent, "TopWord");
    auto* w = root->AddComponent<TopWordController>();
    engine::GameObject* complete = Child(*root, "Word");
    complete->AddComponent<engine::Image>()->raycastTarget = false;
    complete->rect().Stretch();
    w->wordObject = complete;
    w->wordText = AddText(*Child(*complete, "Text"));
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
    return root;
}

engine::GameObject* TopBoardPrefabs::BuildFlyingLetter(engine::GameObject& parent) const {
    engine::GameObject* root = Child(parent, "AnimatedLetter");
    auto* letter = root->AddComponent<AnimatedLetter>();
    engine::GameObject* background = Child(*root, "Background");
    background->rect().Stretch();
    letter->backgroundImage = background->AddComponent<engine::Image>();
    engine::GameObject* light = Child(*root, "Light");
    light->rect().Stretch();
    letter->lightImage = light->AddComponent<engine::Image>();
    letter->letterText = AddText(*Child(*root, "Text"));
    letter->uiColor = wiring_.uiColor;
    return root;
}

}  // namespace tilefall
