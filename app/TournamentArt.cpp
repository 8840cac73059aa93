/*
 * Builds the tournament's pieces of the interface: the main menu button, three dialogs and the
 * counter of the play screen with its flying stars. Each builder creates objects, gives the
 * manager components pointers to the texts and images they work on, and stores managers and
 * buttons in TournamentParts. No click actions are attached here. The builders share only the tint
 * list in that struct and read nothing another one stored. Graphics that follow the theme are
 * created without a colour and registered through ThemeTint::Keep; gold discs and the ink on them
 * have fixed colours. Reading direction is checked once, while building.
 */
#include "app/TournamentArt.h"

#include <string>

#include "app/Animations.h"
#include "app/GameWorld.h"
#include "app/ThemeTint.h"
#include "app/Ui.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "level/InterfaceTerms.h"
#include "shell/AudioAction.h"
#include "tournament/TournamentAlertManager.h"
#include "tournament/TournamentButtonManager.h"
#include "tournament/TournamentListeners.h"
#include "tournament/TournamentMoveAnimSpritesPool.h"
#include "tournament/TournamentPointsManager.h"
#include "tournament/TournamentRewardDialogManager.h"
#include "tournament/TournamentStartDialogManager.h"

namespace tilefall {

namespace {

// How many star objects BuildCounter makes in advance for the pool.
constexpr int kStars = 6;

// Icons don't take part in hit testing, so a tap on the trophy or star reaches the button it lies
// on. The colour is left alone; callers tint the trophies, while the stars keep the sprite's own
// colours.
engine::Image* Picture(engine::GameObject* o, const std::string& sprite) {
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
    image->raycastTarget = false;
    return image;
}

// The root covers the whole screen and is what gets shown or hidden; the card holds the content,
// with positions counted from its own top left corner.
struct Card {
    engine::GameObject* root = nullptr;
    engine::GameObject* card = nullptr;
};

// A dialog: a dark scrim over the screen and a rounded card in the tiles' colours.
Card DialogCard(engine::Scene& s, engine::GameObject* canvas, const std::string& name, float height,
                const GameWorld& world, std::vector<ThemeTint*>& tints) {
    Card c;
    c.root = Ui::Fill(s, canvas, name);
    auto* sound = c.root->AddComponent<AudioAction>();
    sound->actionName = ItemEnum::menu_open;
    sound->isOnEnabale = true;
    // The component keeps a plain pointer, so the audio service must outlive the dialog.
    sound->audio = &world.audioService;
    // Dialogs start hidden, and the caller adds its content under the inactive root. Whoever opens
    // the dialog activates the root, not the card.
    c.root->SetActive(false);
    engine::GameObject* scrim = Ui::Fill(s, c.root, "Scrim");
    Ui::Paint(scrim, engine::Color::Black().WithAlpha(0.5f), 0, true);
    // The card is always 880 wide, so a child centred at 440 is in its middle; only the height
    // differs between dialogs.
    c.card = Ui::Centered(s, c.root, "Card", 540, 960, 880, height);
    ThemeTint::Keep(tints, *Ui::Paint(c.card, {}, 48, true), world.uiColor, &UIColor::stackLetter_normal);
    return c;
}

engine::Text* CardText(engine::Scene& s, engine::GameObject* card, const std::string& name, float top,
                       float height, float size, const char* font, const GameWorld& world,
                       std::vector<ThemeTint*>& tints) {
    // 50 of margin at the left and 780 of text leave the same 50 at the right of the 880 wide
    // card. The text starts empty, for the caller or the dialog's manager to fill.
    engine::GameObject* box = Ui::Box(s, card, name, 50, top, 780, height);
    engine::Text* t = Ui::Label(s, box, "Text", "", size, {}, font);
    // Right-to-left texts are fixed line by line, so their lines are broken in the sheet.
    t->SetWordWrap(!I2Helper::IsRTL());
    ThemeTint::Keep(tints, *t, world.uiColor, &UIColor::letterColor);
    return t;
}

// A pill button in the menu colour with a caption.
engine::Button* PillButton(engine::Scene& s, engine::GameObject* card, const std::string& name, float cx,
                           float cy, float width, engine::Text** caption, const GameWorld& world,
                           std::vector<ThemeTint*>& tints, engine::Image** face = nullptr) {
    // The height of 150 goes with the corner radius of 75 below: half the height gives fully round
    // ends. Change both together.
    engine::GameObject* b = Ui::Centered(s, card, name, cx, cy, width, 150);
    engine::Image* image = Ui::Paint(b, {}, 75, true);
    ThemeTint::Keep(tints, *image, world.uiColor, &UIColor::btnMenuColor);
    // Both out pointers are optional: a null one is skipped. A caller may pass the address of a
    // manager's field, which links the caption or face to that manager directly.
    if (face) *face = image;
    engine::Text* label = Ui::Label(s, b, "Text", "", 58, {}, Ui::kBold);
    ThemeTint::Keep(tints, *label, world.uiColor, &UIColor::textColor);
    if (caption) *caption = label;
    return b->AddComponent<engine::Button>();
}

}  // namespace

void TournamentArt::BuildButton(engine::Scene& s, engine::GameObject* mainMenu, const GameWorld& world,
                                TournamentParts& parts) {
    // Between the game's name and the Play button: the daily button sits under Play.
    engine::GameObject* holder = Ui::Centered(s, mainMenu, "TournamentButton", 540, 890, 620, 170);
    // The manager sits on the holder and everything visible on the child Content, so the content
    // can be switched off while the manager stays active.
    parts.button = holder->AddComponent<TournamentButtonManager>();
    engine::GameObject* content = Ui::Fill(s, holder, "Content");
    ThemeTint::Keep(parts.tints, *Ui::Paint(content, {}, 85, true), world.uiColor, &UIColor::btnMenuColor);
    parts.button->content = content;
    parts.button->button = content->AddComponent<engine::Button>();
    // Across the 620 wide pill the trophy takes 40 to 150, the texts 165 to 475 and the rank's
    // disc 489 to 601, so a longer title has no spare room.
    engine::GameObject* icon = Ui::Centered(s, content, "Trophy", 95, 85, 110, 110);
    ThemeTint::Keep(parts.tints, *Picture(icon, "icon_trophy"), world.uiColor, &UIColor::textColor);
    engine::GameObject* title = Ui::Box(s, content, "Title", 165, 18, 310, 76);
    parts.button->TitleText = Ui::Label(s, title, "Text", "", 52, {}, Ui::kBold);
    ThemeTint::Keep(parts.tints, *parts.button->TitleText, world.uiColor, &UIColor::textColor);
    engine::GameObject* subtitle = Ui::Box(s, content, "Subtitle", 165, 92, 310, 60);
    parts.button->SubtitleText = Ui::Label(s, subtitle, "Text", "", 44, {}, Ui::kRegular);
    ThemeTint::Keep(parts.tints, *parts.button->SubtitleText, world.uiColor, &UIColor::textColor);
    // The rank sits on a gold disc at the button's end (shown with a rank only).
    engine::GameObject* badge = Ui::Centered(s, content, "Rank", 545, 85, 112, 112);
    // The disc is the same gold in every theme, so the number on it has a fixed dark colour too
    // and neither is registered as a tint.
    Ui::Paint(badge, Ui::kCoinGold, 56);
    parts.button->RankText = Ui::Label(s, badge, "Text", "", 48, engine::Color::Hex(0x3A2A00), Ui::kBold);
    parts.button->rankBadge = badge;
    // Anchored positions count upwards from the top edge, hence the negative heights, while the Ui
    // helpers take distances downwards. The trophy's centre moves from 95 to 525 and the disc's
    // from 545 to 70; the texts then span 120 to 430, ending before the trophy's left edge at 470.
    if (I2Helper::IsRTL()) {
        // Trophy and rank change sides; the texts read from the right.
        icon->rect().SetAnchoredPosition({620 - 95, -85});
        badge->rect().SetAnchoredPosition({620 - 550, -85});
        title->rect().SetAnchoredPosition({120, -18});
        subtitle->rect().SetAnchoredPosition({120, -92});
    }
}

void TournamentArt::BuildDialogs(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world,
                                 TournamentParts& parts) {
    auto& tints = parts.tints;
    {  // A new tournament has begun.
        // From the top of the 720 high card: trophy 75 to 265, title 280 to 380, description 380
        // to 530, button 535 to 685. The rows nearly touch, so making one taller means moving
        // those below and raising the card's height.
        Card c = DialogCard(s, canvas, "TournamentAlert", 720, world, tints);
        parts.alert = c.root;
        parts.alertManager = c.root->AddComponent<TournamentAlertManager>();
        engine::GameObject* icon = Ui::Centered(s, c.card, "Trophy", 440, 170, 190, 190);
        ThemeTint::Keep(tints, *Picture(icon, "icon_trophy"), world.uiColor, &UIColor::letterColor);
        engine::Text* title = CardText(s, c.card, "Title", 280, 100, 64, Ui::kBold, world, tints);
        // Title and button caption never change with the tournament, so they are looked up here,
        // in the language set while building. The description is left to the manager.
        title->SetText(I2Helper::FromTerm(std::string(InterfaceTerms::Name("TournamentSheet/Title")), false));
        parts.alertManager->descriptionText =
            CardText(s, c.card, "Description", 380, 150, 50, Ui::kRegular, world, tints);
        engine::Text* ok = nullptr;
        parts.alertOk = PillButton(s, c.card, "TournamentAlertOk", 440, 610, 420, &ok, world, tints);
        ok->SetText(I2Helper::FromTerm(std::string(InterfaceTerms::Name("TournamentSheet/Ok")), false));
    }
    {  // The invitation to join, with the level it starts.
        Card c = DialogCard(s, canvas, "TournamentStart", 900, world, tints);
        parts.start = c.root;
        TournamentStartDialogManager* m = c.root->AddComponent<TournamentStartDialogManager>();
        // The manager is added to the root, which is inactive by now, and its text fields are
        // filled in below before anything can show the dialog.
        parts.startManager = m;
        engine::GameObject* icon = Ui::Centered(s, c.card, "Trophy", 440, 170, 190, 190);
        ThemeTint::Keep(tints, *Picture(icon, "icon_trophy"), world.uiColor, &UIColor::letterColor);
        m->TitleText = CardText(s, c.card, "Title", 280, 100, 64, Ui::kBold, world, tints);
        // The countdown on a pill of its own.
        engine::GameObject* timer = Ui::Centered(s, c.card, "Timer", 440, 440, 360, 90);
        ThemeTint::Keep(tints, *Ui::Paint(timer, {}, 45), world.uiColor, &UIColor::letterColor, 0.f, 0.12f);
        // The label goes straight on the timer's pill instead of through CardText, which would
        // place it in a 780 wide box on the card.
        m->TimerText = Ui::Label(s, timer, "Text", "", 50, {}, Ui::kBold);
        ThemeTint::Keep(tints, *m->TimerText, world.uiColor, &UIColor::letterColor);
        m->DescriptionText = CardText(s, c.card, "Description", 510, 150, 50, Ui::kRegular, world, tints);
        parts.startLevel =
            PillButton(s, c.card, "TournamentStartLevel", 440, 770, 520, &m->startLevelBtnText, world, tints);
        // The close cross stands in the card's far corner from where the language reads.
        engine::GameObject* close =
            Ui::Centered(s, c.card, "Close", I2Helper::IsRTL() ? 70 : 810, 70, 110, 110);
        engine::Text* x = Ui::Label(s, close, "Text", "\xC3\x97", 80, {}, Ui::kBold);
        ThemeTint::Keep(tints, *x, world.uiColor, &UIColor::letterColor);
        // The clear image keeps only the cross visible but gives the button a face of the full 110
        // by 110, much easier to hit than the glyph alone.
        Ui::Paint(close, engine::Color::Clear(), 0, true);
        parts.startClose = close->AddComponent<engine::Button>();
        // Stores the term, not a translated text, unlike the alert's captions: the manager needs
        // it to make the caption for the level.
        m->levelI2Text = std::string(InterfaceTerms::Name("TournamentSheet/StartLevel"));
    }
    {  // The prize.
        Card c = DialogCard(s, canvas, "TournamentReward", 900, world, tints);
        parts.reward = c.root;
        // The rows differ from the other two cards: title and result come first, from 50 to 230,
        // then the medal from 245 to 475, the description from 480 to 660 and the button from 695
        // to 845 of 900.
        TournamentRewardDialogManager* m = c.root->AddComponent<TournamentRewardDialogManager>();
        parts.rewardManager = m;
        m->TitleText = CardText(s, c.card, "Title", 50, 100, 64, Ui::kBold, world, tints);
        m->ResultText = CardText(s, c.card, "Result", 150, 80, 48, Ui::kBold, world, tints);
        // The prize's trophy on a gold medal: gold alone does not stand out on a light card.
        engine::GameObject* medal = Ui::Centered(s, c.card, "Medal", 440, 360, 230, 230);
        Ui::Paint(medal, Ui::kCoinGold, 115);
        // The trophy is a child of the medal, so 115, 115 is the middle of the 230 wide disc, not
        // a place on the card.
        engine::GameObject* icon = Ui::Centered(s, medal, "Trophy", 115, 115, 150, 150);
        Picture(icon, "icon_trophy")->SetColor(engine::Color::Hex(0x3A2A00));
        m->DescriptionText = CardText(s, c.card, "Description", 480, 180, 50, Ui::kRegular, world, tints);
        // The only pill whose face is handed out as well: the reward manager gets both the caption
        // and the button's image.
        parts.collect = PillButton(s, c.card, "TournamentCollect", 440, 770, 480, &m->CollectBtnText, world,
                                   tints, &m->buttonImage);
    }
}

void TournamentArt::BuildCounter(engine::Scene& s, engine::GameObject* gameScreen, const GameWorld& world,
                                 TournamentParts& parts) {
    // Either side of the selection bar: the stars so far at the left, the rank at the right.
    engine::GameObject* holder = Ui::Fill(s, gameScreen, "TournamentCounter");
    parts.listeners = holder->AddComponent<TournamentListeners>();
    // Listeners and counter share the holder, so they stay active when the counter's Content is
    // switched off.
    parts.counter = holder->AddComponent<TournamentPointsManager>();
    engine::GameObject* content = Ui::Fill(s, holder, "Content");
    parts.counter->content = content;
    // This box spans 22 to 134 and the rank's box 946 to 1058, each with its outer edge 518 from
    // the middle at 540.
    engine::GameObject* stars = Ui::Box(s, content, "Stars", 22, 716, 112, 112);
    ThemeTint::Keep(parts.tints, *Ui::Paint(stars, {}, 30, true), world.uiColor, &UIColor::btnMenuColor);
    parts.counter->button = stars->AddComponent<engine::Button>();
    engine::GameObject* star = Ui::Centered(s, stars, "Star", 56, 38, 56, 56);
    Picture(star, "icon_star");
    // Flying stars end at the icon inside the box, not at the box itself. The counter keeps a
    // pointer to this rect, so the icon must live as long as the counter uses it.
    parts.counter->MoveAnimEndPos = &star->rect();
    engine::GameObject* points = Ui::Box(s, stars, "Points", 4, 64, 104, 44);
    parts.counter->PointsText = Ui::Label(s, points, "Text", "0", 38, {}, Ui::kBold);
    ThemeTint::Keep(parts.tints, *parts.counter->PointsText, world.uiColor, &UIColor::textColor);
    // The rank's disc gives a short pulse when the rank changes (the pulse moves the child "Button").
    engine::GameObject* rankHolder = Ui::Box(s, content, "Rank", 946, 716, 112, 112);
    engine::GameObject* rank = Ui::Fill(s, rankHolder, "Button");
    Ui::Paint(rank, Ui::kCoinGold, 56);
    auto* pulse = rankHolder->AddComponent<engine::Animator>();
    pulse->SetController(Animations::HintPulse());
    // The lambda holds a plain pointer to the animator, which lives under the same holder as the
    // counter that calls it. The trigger's name must match the one in the HintPulse controller.
    parts.counter->rankUpdateAnimation = [pulse] { pulse->SetTrigger("pulse"); };
    engine::GameObject* hash = Ui::Box(s, rank, "Label", 0, 10, 112, 34);
    Ui::Label(s, hash, "Text", "#", 30, engine::Color::Hex(0x3A2A00), Ui::kBold);
    engine::GameObject* rankNumber = Ui::Box(s, rank, "Number", 4, 40, 104, 58);
    parts.counter->RankText =
        Ui::Label(s, rankNumber, "Text", "", 46, engine::Color::Hex(0x3A2A00), Ui::kBold);
    // Works out to 0.8 + 1.2 * t * (1 - t): a star starts at 0.8 of its size, reaches 1.1 halfway
    // (0.8 + 1.2 * 0.25) and is back at 0.8 on arrival.
    parts.counter->moveScaleCurve = [](float t) { return 0.8f + 0.6f * t * (1 - t) * 4 * 0.5f; };

    // The flying stars, drawn above the boards.
    engine::GameObject* layer = Ui::Fill(s, gameScreen, "TournamentStars");
    // The layer is a sibling of the counter's holder, not a child of its Content, so hiding the
    // counter does not hide stars in flight.
    layer->AddComponent<engine::Canvas>()->SetSortingOrder(8);
    parts.stars = layer->AddComponent<TournamentMoveAnimSpritesPool>();
    for (int i = 0; i < kStars; ++i) {
        engine::GameObject* flying = Ui::Centered(s, layer, "Star" + std::to_string(i), 540, 960, 72, 72);
        Picture(flying, "icon_star");
        // Stars wait hidden in the pool's list. The list holds pointers only; the objects
        // themselves are children of the layer.
        flying->SetActive(false);
        parts.stars->sprites.push_back(flying);
    }
    // Linked last, once the pool is filled: the counter takes its stars from here and uses the
    // layer as their parent.
    parts.counter->movingPointsPool = parts.stars;
    parts.counter->MoveAnimParent = layer;
}

}  // namespace tilefall
