/*
 * Builds the object trees for the daily button, the unlock dialog and the play screen's picture,
 * and wires them into the components that run them. The builders share one way of working: objects
 * are created back to front, graphics that follow the theme go to ThemeTint::Keep with the UIColor
 * field they take, and the pointers a component needs are stored in its fields. What starts hidden
 * is switched off here, for other code to show. Clicks are not connected here; the buttons go back
 * to the caller in the parts structs.
 */
#include "app/DailyGameArt.h"

#include <string>

#include "app/GameScreenArt.h"
#include "app/GameWorld.h"
#include "app/RightToLeftLayout.h"
#include "app/ThemeTint.h"
#include "app/Ui.h"
#include "daily/DailyGameBtn.h"
#include "daily/DailyPictureHolder.h"
#include "daily/DailyUnlockWithCoinDialogManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "level/InterfaceTerms.h"
#include "play/TopPanelController.h"

namespace tilefall {

namespace {

std::string Term(std::string_view name) {
    return I2Helper::FromTerm(std::string(name), false);
}

// A coin: a gold disc with a darker ring, as on the counter.
void Coin(engine::Scene& s, engine::GameObject* parent, float x, float y, float size) {
    // The face is 78 % of the outer disc, so a coin of size 64 shows a ring about 7 units wide and
    // one of 110 a ring about 12.
    engine::GameObject* coin = Ui::Centered(s, parent, "Coin", x, y, size, size);
    Ui::Paint(coin, Ui::Darker(Ui::kCoinGold, 0.18f), size / 2)->SetSprite("shape:circle");
    engine::GameObject* face = Ui::Centered(s, coin, "Face", size / 2, size / 2, size * 0.78f, size * 0.78f);
    Ui::Paint(face, Ui::kCoinGold, size / 2)->SetSprite("shape:circle");
}

}  // namespace

DailyButtonParts DailyGameArt::BuildButton(engine::Scene& s, engine::GameObject* mainMenu,
                                           const GameWorld& world) {
    DailyButtonParts parts;
    const UIColor& theme = world.uiColor;
    parts.object = Ui::Fill(s, mainMenu, "DailyGame");
    parts.btn = parts.object->AddComponent<DailyGameBtn>();
    // The button: a pill of the tiles' face under the start button, with a darker front edge.
    engine::GameObject* button = Ui::Centered(s, parts.object, "DailyButton", 540, 1430, 600, 150);
    // The visible pill is made of children; this clear surface takes the taps for the whole 600 by
    // 150 area, so caption and offer share one button.
    Ui::Paint(button, engine::Color::Clear(), 75, true);
    parts.button = button->AddComponent<engine::Button>();
    engine::GameObject* edge = Ui::Box(s, button, "Edge", 0, 16, 600, 150);
    // Created before the face and 16 units lower, so only its bottom strip shows below the face.
    ThemeTint::Keep(parts.tints, *Ui::Paint(edge, {}, 75), theme, &UIColor::stackLetter_normal, 0.3f);
    engine::GameObject* face = Ui::Box(s, button, "Face", 0, 0, 600, 150);
    ThemeTint::Keep(parts.tints, *Ui::Paint(face, {}, 75), theme, &UIColor::stackLetter_normal);
    parts.btn->buttonObject = button;

    engine::GameObject* caption = Ui::Fill(s, face, "Caption");
    engine::Text* captionText = Ui::Label(s, caption, "Text", "", 54, {}, Ui::kBold);
    ThemeTint::Keep(parts.tints, *captionText, theme, &UIColor::letterColor);
    parts.btn->captionObject = caption;
    parts.btn->startBtn_text = captionText;

    // The offer to skip the rest: the countdown, then the price with a coin.
    engine::GameObject* offer = Ui::Fill(s, face, "CoinOffer");
    engine::GameObject* timer = Ui::Box(s, offer, "Timer", 40, 0, 300, 150);
    engine::Text* timerText = Ui::Label(s, timer, "Text", "", 52, {}, Ui::kBold);
    ThemeTint::Keep(parts.tints, *timerText, theme, &UIColor::letterColor);
    // The pill covers x 335 to 565 of the 600 wide face. Inside it the coin spans 20 to 84 and the
    // amount starts at 90, so a bigger coin has to push the amount along.
    engine::GameObject* price = Ui::Centered(s, offer, "Price", 450, 75, 230, 100);
    Ui::Paint(price, Ui::Darker(Ui::kCoinGold, 0.55f), 50);
    Coin(s, price, 52, 50, 64);
    engine::GameObject* amount = Ui::Box(s, price, "Amount", 90, 0, 130, 100);
    parts.btn->dailyCoins_text = Ui::Label(s, amount, "Text", "", 48, engine::Color::White(), Ui::kBold);
    // A right-to-left language reads the price first.
    if (I2Helper::IsRTL()) RightToLeftLayout::Mirror(*offer);
    parts.btn->timerWithCoinObject = offer;
    parts.btn->timer_text = timerText;
    // Caption and offer fill the same face, so only one of them may be active at a time; the
    // caption shows first.
    offer->SetActive(false);
    return parts;
}

DailyUnlockParts DailyGameArt::BuildUnlockDialog(engine::Scene& s, engine::GameObject* canvas,
                                                 const GameWorld& world) {
    DailyUnlockParts parts;
    const UIColor& theme = world.uiColor;
    parts.object = Ui::Fill(s, canvas, "DailyUnlockWithCoin");
    parts.manager = parts.object->AddComponent<DailyUnlockWithCoinDialogManager>();
    parts.object->SetActive(false);
    engine::GameObject* scrim = Ui::Fill(s, parts.object, "Scrim");
    Ui::Paint(scrim, engine::Color::Black().WithAlpha(0.5f), 0, true);
    parts.scrim = scrim->AddComponent<engine::Button>();

    // A card of the tiles' colours, like the settings card.
    engine::GameObject* card = Ui::Centered(s, parts.object, "Card", 540, 960, 860, 700);
    // The card takes taps as well, so one that lands between its buttons does not reach the
    // scrim's button behind it.
    ThemeTint::Keep(parts.tints, *Ui::Paint(card, {}, 48, true), theme, &UIColor::stackLetter_normal);
    engine::GameObject* title = Ui::Box(s, card, "Title", 40, 50, 780, 110);
    ThemeTint::Keep(parts.tints,
                    *Ui::Label(s, title, "Text", Term(InterfaceTerms::Name("MenuSheet/DailyUnlockTitle")), 68,
                               {}, Ui::kBold),
                    theme, &UIColor::letterColor);
    Coin(s, card, 430, 250, 110);
    engine::GameObject* message = Ui::Box(s, card, "Message", 60, 320, 740, 160);
    engine::Text* text = Ui::Label(s, message, "Text", "", 50, {}, Ui::kRegular);
    // Right-to-left messages come in two lines of their own (MessageFor).
    text->SetWordWrap(!I2Helper::IsRTL());
    ThemeTint::Keep(parts.tints, *text, theme, &UIColor::letterColor);
    parts.manager->messageText = text;
    // The title is translated right here, but for the message only the term's name is stored and
    // the label stays empty until the text is put together.
    parts.manager->messageTerm = std::string(InterfaceTerms::Name("MenuSheet/DailyUnlockText"));

    // With x at 230 and 630 and a width of 340 the two answers cover 60 to 400 and 460 to 800 of
    // the 860 wide card, which leaves 60 at each edge and between them.
    auto button = [&](const std::string& name, float x, std::string_view term,
                      engine::Color UIColor::*colour) {
        engine::GameObject* b = Ui::Centered(s, card, name, x, 580, 340, 130);
        ThemeTint::Keep(parts.tints, *Ui::Paint(b, {}, 65, true), theme, colour);
        ThemeTint::Keep(parts.tints, *Ui::Label(s, b, "Text", Term(term), 52, {}, Ui::kBold), theme,
                        &UIColor::textColor);
        return b->AddComponent<engine::Button>();
    };
    // The offer's answer stands where the eye ends reading: at the right, at the left when the
    // language reads from the right.
    const bool rtl = I2Helper::IsRTL();
    parts.yes = button("Yes", rtl ? 230 : 630, InterfaceTerms::Name("MenuSheet/DailyUnlockYes"),
                       &UIColor::btnMenuColor);
    parts.no = button("No", rtl ? 630 : 230, InterfaceTerms::Name("MenuSheet/Close"), &UIColor::btnMenuColor);
    return parts;
}

DailyPictureHolder* DailyGameArt::BuildPicture(engine::Scene& s, GameScreenParts& game,
                                               const GameWorld& world, std::vector<ThemeTint*>& tints) {
    // The top panel's content: the picture stands at its left end (the right end lies under the
    // coin counter), the subject beside it.
    engine::GameObject* subjectBox = game.topPanel->levelSubjectTect->gameObject().parent();
    // The parent of the subject's box, so picture and subject are placed in the same coordinates.
    engine::GameObject* content = subjectBox->parent();
    constexpr float kSide = 128;
    engine::GameObject* frame = Ui::Centered(s, content, "DailyPicture", kSide / 2, 72, kSide, kSide);
    ThemeTint::Keep(tints, *Ui::Paint(frame, {}, 28), world.uiColor, &UIColor::stackLetter_normal);
    engine::GameObject* art = Ui::Centered(s, frame, "Picture", kSide / 2, kSide / 2, kSide - 20, kSide - 20);
    auto* picture = art->AddComponent<engine::Image>();
    // A picture that is not square keeps its proportions inside the 108 unit square, 10 units
    // within the frame on each side.
    picture->SetPreserveAspect(true);
    picture->raycastTarget = false;
    frame->SetActive(false);
    // The holder goes on the content, not on the frame: the frame is switched off, and a component
    // on it would be inactive with it.
    auto* holder = content->AddComponent<DailyPictureHolder>();
    holder->frame = frame;
    holder->picture = picture;
    holder->subjectBox = &subjectBox->rect();
    // 128 for the picture and 16 of gap, so a subject moved in by 144 clears the picture's right
    // edge.
    holder->subjectInset = kSide + 16;
    return holder;
}

}  // namespace tilefall
