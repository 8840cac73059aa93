/*
 * Builds the play screen and the level-end screen as object trees and returns structs of pointers
 * to the pieces other code drives. BuildGameScreen lays out the areas and passes them to one
 * helper per part, each of which fills its own fields of the same GameScreenParts. BuildAfterGame
 * makes a separate tree under the screen it is given. Later siblings are drawn over earlier ones,
 * so the order of creation is also the layering. Both trees are returned inactive.
 */
#include "app/GameScreenArt.h"

#include <string>

#include "app/Animations.h"
#include "app/GameWorld.h"
#include "app/LetterTileArt.h"
#include "app/ThemeTint.h"
#include "app/Ui.h"
#include "board/CentralSubjectController.h"
#include "board/SelectedWordController.h"
#include "board/StackBoardController.h"
#include "board/StackCell.h"
#include "board/StackCellShadow.h"
#include "board/TopBoardController.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "level/InterfaceTerms.h"
#include "play/AfterGame.h"
#include "play/ConfettiBurst.h"
#include "play/Congrat.h"
#include "play/GameManager.h"
#include "play/GamePlayManager.h"
#include "play/ThemeColor.h"
#include "play/TopPanelController.h"
#include "play/VirtualNextBtn.h"

namespace tilefall {

// Creates the areas first and the contents second, because the two board helpers copy the size of
// the area they are given.
GameScreenParts GameScreenArt::BuildGameScreen(engine::Scene& s, engine::GameObject* canvas,
                                               const GameWorld& world) {
    GameScreenParts parts;
    engine::GameObject* screen = Ui::Fill(s, canvas, "GamePlay");
    parts.object = screen;
    parts.gameManager = screen->AddComponent<GameManager>();
    parts.gamePlay = screen->AddComponent<GamePlayManager>();
    parts.virtualNext = screen->AddComponent<VirtualNextBtn>();
    // Switched off before the children are made, so nothing below it is active while the screen is
    // still incomplete.
    screen->SetActive(false);

    // The two layers of the play area: a panel behind the top board and one behind the stack,
    // reaching a little above the stack's area for the top tile of a full column.
    engine::GameObject* top = Ui::Box(s, screen, "BaseTopLayer", 30, 160, 1020, 560);
    parts.baseTopLayer = Ui::Paint(top, world.theme.gameplayColor_Foreground, 44);
    // Spans 832 to 1670 around a stack area of 850 to 1660: 18 spare above, 10 below and 10 on
    // either side.
    engine::GameObject* back = Ui::Box(s, screen, "BaseBackLayer", 30, 832, 1020, 838);
    parts.baseBackLayer = Ui::Paint(back, world.theme.gameplayColor_Background, 44);
    engine::GameObject* topBoardArea = Ui::Box(s, screen, "TopBoardArea", 40, 170, 1000, 530);
    // Fits between the two panels: the upper one ends at 160 + 560 = 720 and the lower one begins
    // at 832.
    engine::GameObject* selectionArea = Ui::Box(s, screen, "SelectionArea", 140, 722, 800, 100);
    engine::GameObject* boardArea = Ui::Box(s, screen, "StackBoardArea", 40, 850, 1000, 810);
    // Covers the whole screen and is created after the board areas, so the subject banner passes
    // over them.
    engine::GameObject* subjectArea = Ui::Fill(s, screen, "SubjectArea");

    BuildStackBoard(s, boardArea, parts);
    BuildTopBoard(s, topBoardArea, parts);
    BuildSelection(s, selectionArea, world, parts);
    BuildTopPanel(s, screen, world, parts);
    BuildSubjectBanner(s, subjectArea, world, parts);
    return parts;
}

// Creates the stack board with its origin in the lower left corner of the area, so positions on it
// count from there to the right and upwards.
void GameScreenArt::BuildStackBoard(engine::Scene& s, engine::GameObject* area, GameScreenParts& parts) {
    engine::GameObject* board = s.CreateObject("StackBoard", area);
    engine::RectTransform& r = board->rect();
    r.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    r.SetPivot({0.f, 0.f});
    // A copy of the area's size at this moment; with both anchors in one corner the board does not
    // follow later changes of the area.
    r.SetSize(area->rect().size());
    r.SetAnchoredPosition({0.f, 0.f});
    StackBoardController* stack = board->AddComponent<StackBoardController>();
    stack->boardRectTransform = &r;
    // Letters in motion are placed under the board itself, so they share its coordinates.
    stack->animatedLetterParent = board;
    // The strip under the bottom row; the board has exactly one.
    stack->stackCellShadow = StackCellShadow::Create(board);
    parts.boards.stack = stack;
}

void GameScreenArt::BuildTopBoard(engine::Scene& s, engine::GameObject* area, GameScreenParts& parts) {
    // The board keeps the area's width and grows downwards from the area's top edge.
    engine::GameObject* board = s.CreateObject("TopBoard", area);
    engine::RectTransform& r = board->rect();
    // Anchor and pivot are both at the top centre. A change of height therefore moves the lower
    // edge alone, and a change of width spreads evenly to both sides.
    r.SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    r.SetPivot({0.5f, 1.f});
    r.SetSize({area->rect().size().x, area->rect().size().y});
    // Leaves 10 between the area's top edge and the board.
    r.SetAnchoredPosition({0.f, -10.f});
    engine::GameObject* words = Ui::Fill(s, board, "Words");
    TopBoardController* top = board->AddComponent<TopBoardController>();
    top->wordsHolderRectTransform = &words->rect();
    // Receives the rectangle of the board's area and not that of the canvas, whatever the field's
    // name suggests.
    top->mainCanvas = &area->rect();
    parts.boards.top = top;
}

// The controller and animator sit on the area while the pill is a child, so the pill can be
// switched off without disabling the components that bring it back.
void GameScreenArt::BuildSelection(engine::Scene& s, engine::GameObject* area, const GameWorld& world,
                                   GameScreenParts& parts) {
    // The letters being dragged, on a pill between the two boards.
    SelectedWordController* selection = area->AddComponent<SelectedWordController>();
    parts.boards.selection = selection;
    parts.boards.selectionAnimator = area->AddComponent<engine::Animator>();
    parts.boards.selectionAnimator->SetController(Animations::Selection());
    selection->selectedWordAnimator = parts.boards.selectionAnimator;
    engine::GameObject* pill = Ui::Centered(s, area, "Pill", 400, 50, 560, 96);
    engine::GameObject* back = Ui::Fill(s, pill, "Back");
    selection->wordHolderBackLayer = Ui::Paint(back, world.theme.wordHolder_background, 48);
    // Inset by 6 on each side (560 - 12 = 548, 96 - 12 = 84), which leaves the back layer visible
    // as an outline. The text is created after both layers to lie on top.
    engine::GameObject* front = Ui::Box(s, pill, "Front", 6, 6, 548, 84);
    selection->wordHolderFrontLayer = Ui::Paint(front, world.theme.btnGameColor_selected, 42);
    selection->selectedWordText = Ui::Label(s, pill, "Text", "", 60, world.extras.letterColor, Ui::kBold);
    selection->selectedWordObject = pill;
    // Hidden at first, as no letters are selected yet.
    pill->SetActive(false);
}

void GameScreenArt::BuildSubjectBanner(engine::Scene& s, engine::GameObject* area, const GameWorld& world,
                                       GameScreenParts& parts) {
    // The subject comes in over the screen, then rises away as the boards appear.
    engine::GameObject* banner = Ui::Centered(s, area, "SubjectBanner", 540, 900, 860, 240);
    CentralSubjectController* subject = banner->AddComponent<CentralSubjectController>();
    parts.boards.subject = subject;
    subject->animator = banner->AddComponent<engine::Animator>();
    subject->animator->SetController(Animations::SubjectBanner());
    engine::GameObject* card = Ui::Fill(s, banner, "Card");
    // Transparent from the start, so the card is not seen before the banner's animation raises its
    // alpha. The object itself stays active.
    card->AddComponent<engine::CanvasGroup>()->SetAlpha(0.f);
    // The same size as the face but 24 lower and darker, so a strip of it shows below the face and
    // gives the card thickness.
    engine::GameObject* edge = Ui::Box(s, card, "Edge", 0, 24, 860, 240);
    Ui::Paint(edge, Ui::Darker(world.theme.btnMenuColor, 0.2f), 60);
    // The tint repeats the darkening used in Paint, so a change of theme keeps the edge in the
    // same relation to the face. Face and text are registered in the same list.
    parts.tints.push_back(ThemeTint::Add(*edge, &UIColor::btnMenuColor, 0.2f));
    engine::GameObject* face = Ui::Box(s, card, "Face", 0, 0, 860, 240);
    Ui::Paint(face, world.theme.btnMenuColor, 60);
    parts.tints.push_back(ThemeTint::Add(*face, &UIColor::btnMenuColor));
    engine::GameObject* text = Ui::Box(s, face, "Subject", 40, 30, 780, 180);
    subject->centralSubjectText = Ui::Label(s, text, "Text", "", 96, world.theme.textColor, Ui::kBold);
    parts.tints.push_back(ThemeTint::Add(subject->centralSubjectText->gameObject(), &UIColor::textColor));
}

// Builds the two lines above the boards, level number and subject. As with the banner, the
// animator sits on the outer object and the content below it starts transparent.
void GameScreenArt::BuildTopPanel(engine::Scene& s, engine::GameObject* screen, const GameWorld& world,
                                  GameScreenParts& parts) {
    // Centred on a width of 1080: 170 + 740 + 170.
    engine::GameObject* panel = Ui::Box(s, screen, "TopPanel", 170, 10, 740, 140);
    parts.topPanel = panel->AddComponent<TopPanelController>();
    parts.topPanelAnimator = panel->AddComponent<engine::Animator>();
    parts.topPanelAnimator->SetController(Animations::TopPanel());
    // The controller and the returned parts share this one animator.
    parts.topPanel->topBoardAnimator = parts.topPanelAnimator;
    engine::GameObject* content = Ui::Fill(s, panel, "Content");
    content->AddComponent<engine::CanvasGroup>()->SetAlpha(0.f);
    engine::GameObject* number = Ui::Box(s, content, "LevelNumber", 0, 8, 740, 52);
    parts.topPanel->levelNumberText =
        Ui::Label(s, number, "Text", "", 38, world.theme.textColor.WithAlpha(0.8f), Ui::kRegular);
    // Below the number's box, so that the two lines stay apart at the larger text sizes.
    engine::GameObject* subject = Ui::Box(s, content, "Subject", 0, 60, 740, 78);
    parts.topPanel->levelSubjectTect =
        Ui::Label(s, subject, "Text", "", 60, world.theme.textColor, Ui::kBold);
    parts.topPanel->levelWordsText = std::string(InterfaceTerms::Name("MenuSheet/Level"));
}

// Builds the level-end screen from back to front: scrim, card, button halo, button, daily layer,
// confetti. world.uiColor must already be filled, because the tints and one confetti colour are
// taken from it.
AfterGameParts GameScreenArt::BuildAfterGame(engine::Scene& s, engine::GameObject* screen,
                                             const GameWorld& world) {
    AfterGameParts parts;
    engine::GameObject* root = Ui::Fill(s, screen, "AfterGame");
    parts.object = root;
    parts.afterGame = root->AddComponent<AfterGame>();
    // A canvas of its own with order 10 lifts the screen above the play screen's content. The
    // reward button uses 20 to lie above this one, so keep the two in that order.
    auto* layer = root->AddComponent<engine::Canvas>();
    layer->SetSortingOrder(10);
    parts.afterGame->topLayer_canvas = layer;

    parts.scrim = Ui::Fill(s, root, "Scrim");
    // The scrim has the top board's colour, which texts of the theme read on.
    ThemeTint::Keep(parts.tints, *Ui::Paint(parts.scrim, {}, 0, true), world.uiColor, &UIColor::base_LayerTop,
                    0.f, 0.8f);

    // BuildRewardBars in EconomyArt finds this object by its name; after a renaming the bars would
    // land on the screen itself, outside the card's group.
    engine::GameObject* card = Ui::Fill(s, root, "Card");
    card->AddComponent<engine::CanvasGroup>();
    parts.card = card;

    // The congratulation word: a row of letter tiles, each with a soft shadow below it.
    engine::GameObject* congrat = Ui::Box(s, card, "Congrat", 0, 640, 1080, 200);
    parts.congrat = congrat->AddComponent<Congrat>();
    parts.congrat->congratString_localize = std::string(InterfaceTerms::Name("MenuSheet/Congrat"));
    // A tile of 128 at a step of 140 leaves a gap of 12 between letters.
    const float tile = 128, step = 140;
    // The letters stand on a band of the board's colour, as tiles do on the play screen.
    engine::GameObject* band = Ui::Centered(s, congrat, "Band", 540, 100, step * kCongratSlots + 40, 230);
    ThemeTint::Keep(parts.tints, *Ui::Paint(band, {}, 44), world.uiColor, &UIColor::base_LayerBack);
    for (int i = 0; i < kCongratSlots; ++i) {
        // Centres the row on 0 for odd and even counts: five slots would run from -280 to 280,
        // four would lie at -210, -70, 70 and 210.
        const float x = (i - (kCongratSlots - 1) / 2.f) * step;
        // Created before its slot, so the tile covers the shadow's upper part.
        engine::GameObject* shadow = s.CreateObject("Shadow" + std::to_string(i), congrat);
        shadow->rect().SetSizeDelta({tile * 0.9f, 26});
        // Anchored positions count upwards, so the negative value, about -79 for a tile of 128,
        // puts the shadow under the tile.
        shadow->rect().SetAnchoredPosition({x, -tile * 0.62f});
        Ui::Paint(shadow, engine::Color::Black().WithAlpha(0.28f), 13);
        engine::GameObject* slot = s.CreateObject("Slot" + std::to_string(i), congrat);
        slot->rect().SetSizeDelta({tile, tile * LetterTileArt::kHeightFactor});
        slot->rect().SetAnchoredPosition({x, 0});
        LetterTileParts parts_ = LetterTileArt::Dress(s, slot, tile, "", world.theme.btnGameColor_selected,
                                                      world.extras.letterColor);
        LetterTileArt::KeepInTheme(parts_, &UIColor::stackLetter_selected, world.uiColor, parts.tints);
        // Text and shadow are added in the same pass, so equal indices belong to the same slot.
        parts.congrat->congratTexts.push_back(parts_.letter);
        parts.congrat->congratShadows.push_back(shadow);
    }
    // Congrat finds a slot as its text's parent: the letter sits on the tile's face.
    for (auto& text : parts.congrat->congratTexts) {
        // Both ancestors are read before the letter is moved. This relies on Dress building slot,
        // face and letter as a chain; an extra level in between would pick the wrong parent.
        engine::GameObject* face = text->gameObject().parent();
        engine::GameObject* slot = face->parent();
        text->gameObject().SetParent(slot);
        text->rectTransform().Stretch();
        // The slot is taller than the face by the tile's lower edge. Taking that height off and
        // moving up by half of it keeps the top where it was and raises the bottom, so the letter
        // is centred on the face.
        text->rectTransform().SetSizeDelta({0, -tile * LetterTileArt::kEdgeFactor});
        text->rectTransform().SetAnchoredPosition({0, tile * LetterTileArt::kEdgeFactor / 2});
    }

    // Shown while the next button is: a soft halo behind it. The button keeps its own active flag
    // after the screen closes, so the halo lives inside the screen and closes with it.
    parts.nextContent = Ui::Centered(s, root, "NextHalo", 540, 1290, 760, 250);
    // The halo is 760 by 250 around a button of 680 by 180, so it reaches 40 beyond the sides and
    // 35 above and below.
    ThemeTint::Keep(parts.tints, *Ui::Paint(parts.nextContent, {}, 125), world.uiColor,
                    &UIColor::stackLetter_selected, 0.f, 0.3f);
    parts.nextContent->SetActive(false);

    // The next-level button; it comes in with the button state of the screen's animation.
    parts.nextButtonObject = Ui::Centered(s, root, "NextButton", 540, 1290, 680, 180);
    engine::GameObject* next = parts.nextButtonObject;
    next->AddComponent<engine::CanvasGroup>();
    // Gives the whole button an area to press; its look comes from the edge and face below.
    Ui::Paint(next, engine::Color::Clear(), 90, true);
    engine::GameObject* edge = Ui::Box(s, next, "Edge", 0, 24, 680, 180);
    ThemeTint::Keep(parts.tints, *Ui::Paint(edge, {}, 90), world.uiColor, &UIColor::btnMenuColor, 0.25f);
    engine::GameObject* face = Ui::Box(s, next, "Face", 0, 0, 680, 180);
    ThemeTint::Keep(parts.tints, *Ui::Paint(face, {}, 90), world.uiColor, &UIColor::btnMenuColor);
    parts.afterGame->buttonText = Ui::Label(s, face, "Caption", "", 68, {}, Ui::kBold);
    ThemeTint::Keep(parts.tints, *parts.afterGame->buttonText, world.uiColor, &UIColor::textColor);
    // No handler is attached here; the Button is passed on through the returned parts.
    parts.nextButton = next->AddComponent<engine::Button>();
    // Sparkles twinkle around the button while the level-end screen shows it.
    engine::GameObject* sparkle = Ui::Fill(s, next, "NextSparkle");
    // Centre x, centre y and size of each spark, in the button's coordinates. The loop and the
    // NextLevelSparkle argument both count 4, so adding a row means changing both.
    const float sparks[][3] = {{40, 20, 34}, {650, 40, 26}, {610, 176, 34}, {70, 170, 24}};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* spark = Ui::Centered(s, sparkle, "Spark" + std::to_string(i), sparks[i][0],
                                                 sparks[i][1], sparks[i][2], sparks[i][2]);
        Ui::Paint(spark, engine::Color::White().WithAlpha(0.85f), sparks[i][2] / 2);
        // Scaled to nothing, so a spark is unseen until the animation enlarges it.
        spark->rect().SetLocalScale({0, 0});
    }
    sparkle->AddComponent<engine::Animator>()->SetController(Animations::NextLevelSparkle(4));
    sparkle->SetActive(false);
    parts.afterGame->nextLevelBtnParticle = sparkle;
    // Kept off until the level-end sequence shows the button.
    next->SetActive(false);

    engine::GameObject* daily = Ui::Fill(s, root, "DailyLayer");
    daily->SetActive(false);
    parts.afterGame->dailyLayer_object = daily;

    // Copied while the screen is built; both bursts get the same set.
    const std::vector<engine::Color> colors{world.theme.btnGameColor_selected, engine::Color::Hex(0x3FA7B5),
                                            ToEngineColor(world.uiColor.guideColor), world.theme.btnGameColor,
                                            engine::Color::Hex(0xFF6B8B)};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* o = Ui::Fill(s, root, "Confetti" + std::to_string(i));
        auto* burst = o->AddComponent<ConfettiBurst>();
        burst->colors = colors;
        // Mirrored starting points, a fifth of the width from the left and from the right.
        burst->originX = i == 0 ? 0.2f : 0.8f;
        // The component and its object go into separate lists in the same order, one for the
        // returned parts and one for AfterGame.
        parts.confetti.push_back(burst);
        parts.afterGame->confetti_particles.push_back(o);
    }

    parts.animator = root->AddComponent<engine::Animator>();
    // The animation takes the button object and the slot count, so it is made after both exist,
    // and the count must be the one the tile loop used.
    parts.animator->SetController(Animations::AfterGame(next, kCongratSlots));
    parts.afterGame->afterGame_animator = parts.animator;
    parts.afterGame->levelString_localize = std::string(InterfaceTerms::Name("MenuSheet/Level"));
    parts.afterGame->dailyRewardString_localize = std::string(InterfaceTerms::Name("MenuSheet/DailyReward"));
    parts.afterGame->continueString = std::string(InterfaceTerms::Name("MenuSheet/Continue"));
    // Closed once the tree is complete; AfterGame keeps its pointers to the pieces meanwhile.
    root->SetActive(false);
    return parts;
}

}  // namespace tilefall
