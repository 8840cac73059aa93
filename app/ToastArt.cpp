/*
 * Builds the praise toast and the message toast as trees of scene objects, wires their components
 * together and returns pointers to the parts later code needs. In both, the managing components
 * sit on a root that stays active, while the visible child is built complete and then switched
 * off. Texts start empty: the praise comes from a list of terms, the message from a table keyed by
 * ToastEnum. Colours are read from the GameWorld while building, and a ThemeTint on each label
 * names the colour it follows.
 */
#include "app/ToastArt.h"

#include <string>

#include "app/Animations.h"
#include "app/GameWorld.h"
#include "app/ThemeTint.h"
#include "app/Ui.h"
#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "level/InterfaceTerms.h"
#include "play/EventToast.h"
#include "play/GamePlayToastBackgroundManager.h"
#include "play/ImageToastManager.h"
#include "play/SaveNotice.h"
#include "play/SetRandomToast.h"
#include "play/Toast.h"
#include "play/ToastAnimation.h"
#include "shell/WordBackgroundManager.h"

namespace tilefall {

namespace {

// A soft shadow under a floating card.
void Shadow(engine::Scene& s, engine::GameObject* parent, float width, float height) {
    // Inset by 12 on both sides and moved down by 18: under the 520 by 120 praise pill it spans 12
    // to 508 across and shows 18 below the lower edge.
    engine::GameObject* shadow = Ui::Box(s, parent, "Shadow", 12, 18, width - 24, height);
    Ui::Paint(shadow, engine::Color::Black().WithAlpha(0.22f), height / 2);
}

// Sets no position or size: the three parts of a word background are handed to
// WordBackgroundManager with their rects untouched.
engine::Image* Part(engine::Scene& s, engine::GameObject* parent, const char* name, const char* sprite,
                    engine::Color color) {
    engine::GameObject* o = s.CreateObject(name, parent);
    auto* image = Ui::Paint(o, color);
    image->SetSprite(sprite);
    return image;
}

}  // namespace

PraiseToastParts ToastArt::BuildPraiseToast(engine::Scene& s, engine::GameObject* screen,
                                            const GameWorld& world) {
    constexpr float kWidth = 520, kHeight = 120;
    PraiseToastParts parts;
    parts.object = Ui::Centered(s, screen, "PraiseToast", 540, 630, kWidth, kHeight);
    parts.manager = parts.object->AddComponent<ImageToastManager>();
    parts.background = parts.object->AddComponent<GamePlayToastBackgroundManager>();

    // What shows: a pill in the tile colour with the praise on it.
    engine::GameObject* toast = Ui::Fill(s, parts.object, "Toast");
    // The group sits above the shadow, the pill and the label, so it covers all three together.
    toast->AddComponent<engine::CanvasGroup>();
    Shadow(s, toast, kWidth, kHeight);
    engine::GameObject* back = Ui::Fill(s, toast, "Back");
    // A radius of half the height, 60 of 120, turns the rectangle into a pill. Back is made after
    // the shadow and before the label, which keeps the text on top.
    parts.background->BGImage = Ui::Paint(back, world.theme.btnGameColor, kHeight / 2);
    engine::Text* label = Ui::Label(s, toast, "Text", "", 64, world.extras.letterColor, Ui::kBold);
    parts.text = label->gameObject().AddComponent<SetRandomToast>();
    parts.text->text = label;
    // The list keeps the order and length of kPraise, so an index below ToastArt::kPraiseTexts is
    // valid in it.
    for (std::string_view term : InterfaceTerms::kPraise) parts.text->congrats.emplace_back(term);
    parts.ink = ThemeTint::Add(label->gameObject(), &UIColor::letterColor);
    parts.manager->toastObject = toast;
    // Only the child is hidden; the managers and the animator on the root stay active to bring it
    // back.
    toast->SetActive(false);

    parts.manager->animator = parts.object->AddComponent<engine::Animator>();
    // The controller is built for this very toast object, so the toast has to exist first.
    parts.manager->animator->SetController(Animations::PraiseToast(toast));
    return parts;
}

MessageToastParts ToastArt::BuildMessageToast(engine::Scene& s, engine::GameObject* canvas,
                                              const GameWorld& world) {
    constexpr float kWidth = 860, kHeight = 130;
    MessageToastParts parts;
    parts.object = Ui::Fill(s, canvas, "MessageToast");
    parts.toast = parts.object->AddComponent<Toast>();
    engine::GameObject* panel = Ui::Centered(s, parts.object, "Panel", 540, 1450, kWidth, kHeight);
    // The panel is what gets hidden, so Toast, EventToast and SaveNotice belong on the root, where
    // they stay active while no message shows.
    parts.toast->toastObject = panel;
    parts.toast->toastAnimation_script = panel->AddComponent<ToastAnimation>();

    // A word background: round caps and a centre that takes the rest of the width.
    engine::GameObject* card = Ui::Fill(s, panel, "Card");
    card->AddComponent<engine::CanvasGroup>();
    Shadow(s, card, kWidth, kHeight);
    engine::GameObject* word = Ui::Fill(s, card, "Word");
    parts.background = word->AddComponent<WordBackgroundManager>();
    const engine::Color face = world.theme.btnGameColor;
    parts.background->leftImage = Part(s, word, "Left", "word_cap_left", face);
    parts.background->centerImage = Part(s, word, "Center", "", face);
    parts.background->rightImage = Part(s, word, "Right", "word_cap_right", face);
    // The box leaves 50 free at both ends, 760 of 860, which keeps the text off the round caps.
    engine::GameObject* text = Ui::Box(s, card, "Text", 50, 0, kWidth - 100, kHeight);
    parts.toast->contentText = Ui::Label(s, text, "Text", "", 48, world.extras.letterColor, Ui::kBold);
    parts.ink = ThemeTint::Add(parts.toast->contentText->gameObject(), &UIColor::letterColor);
    // Maps each kind to the term of its text, not to the text itself. Terms don't always match the
    // enumerator: missingWordReported uses WordReported.
    parts.toast->toastTerms = {
        {ToastEnum::shopDone, std::string(InterfaceTerms::Name("ToastSheet/ShopDone"))},
        {ToastEnum::rewardRecieved, std::string(InterfaceTerms::Name("ToastSheet/RewardReceived"))},
        {ToastEnum::rateDone, std::string(InterfaceTerms::Name("ToastSheet/RateDone"))},
        {ToastEnum::adMaxReached, std::string(InterfaceTerms::Name("ToastSheet/AdMaxReached"))},
        {ToastEnum::dailyGameLock, std::string(InterfaceTerms::Name("ToastSheet/DailyGameLock"))},
        {ToastEnum::autoShuffled, std::string(InterfaceTerms::Name("ToastSheet/AutoShuffled"))},
        {ToastEnum::noShuffle, std::string(InterfaceTerms::Name("ToastSheet/NoShuffle"))},
        {ToastEnum::notEnoughCoins, std::string(InterfaceTerms::Name("ToastSheet/NotEnoughCoins"))},
        {ToastEnum::saveFailing, std::string(InterfaceTerms::Name("ToastSheet/SaveFailing"))},
        {ToastEnum::storeUnavailable, std::string(InterfaceTerms::Name("ToastSheet/StoreUnavailable"))},
        {ToastEnum::purchasePending, std::string(InterfaceTerms::Name("ToastSheet/PurchasePending"))},
        {ToastEnum::inviteShared, std::string(InterfaceTerms::Name("ToastSheet/InviteShared"))},
        {ToastEnum::missingWordReported, std::string(InterfaceTerms::Name("ToastSheet/WordReported"))}};
    parts.autoShuffled = parts.object->AddComponent<EventToast>();
    // Shares the one Toast of this canvas, so its message uses the autoShuffled row above.
    parts.autoShuffled->toast = parts.toast;
    parts.autoShuffled->kind = ToastEnum::autoShuffled;
    parts.saveNotice = parts.object->AddComponent<SaveNotice>();

    // Unlike the praise toast's, this animator sits on the object that is itself hidden, next to
    // ToastAnimation.
    parts.toast->toastAnimator = panel->AddComponent<engine::Animator>();
    parts.toast->toastAnimator->SetController(Animations::MessageToast());
    panel->SetActive(false);
    return parts;
}

}  // namespace tilefall
