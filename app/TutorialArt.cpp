/*
 * Builds the object trees of the play screen's tutorials and returns pointers to them in one
 * TutorialParts. BuildTutorials makes the root with both managers and the wait panel, then runs
 * BuildWordTutorial for the word pop-ups and BuildCallOut for the one-time cards. Both put their
 * text on a card from the shared helpers, which draw the backdrop and the character. The same
 * TutorialParts passes through all of them and collects tints, characters and close buttons as
 * they are made, so the order of the calls is the order in those lists. Pop-ups and cards are left
 * inactive, waiting to be shown.
 */
#include "app/TutorialArt.h"

#include <string>
#include <string_view>

#include "app/Animations.h"
#include "app/GameWorld.h"
#include "app/ThemeTint.h"
#include "app/Ui.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/LayoutElement.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "level/InterfaceTerms.h"
#include "play/SubjectTutorial.h"
#include "play/TutorialCharacterManager.h"
#include "play/TutorialHandController.h"
#include "play/TutorialManager.h"
#include "play/TutorialManagerDaily.h"
#include "play/TutorialText.h"
#include "play/WordTutorial.h"

namespace tilefall {

namespace {

// Width of the canvas in its own units; half of it, 540, is the centre line for dialogs and cards.
constexpr float kScreenWidth = 1080;
constexpr engine::Color kDim = engine::Color{0.f, 0.f, 0.f, 0.5f};
// The card's face ends this far above its bottom edge (the edge and shadow show below it).
constexpr float kFaceGap = 10;
// The largest size of card text; auto-sizing may go down to half of it, 24.
constexpr float kTextSize = 48;

// Anchors the object to its parent's centre with the pivot in its own lower left corner, so a
// position given later is that corner's offset from the screen centre. Size and position are left
// to the code that places it.
engine::RectTransform& LowerLeftPivot(engine::GameObject* o) {
    engine::RectTransform& r = o->rect();
    r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r.SetPivot({0.f, 0.f});
    return r;
}

// The tutorial character: a smiling letter tile, at the left of a card (the right in a
// right-to-left language).
TutorialCharacterManager* Character(engine::Scene& s, engine::GameObject* card, float cardWidth, float top,
                                    const GameWorld& world, TutorialParts& parts) {
    // The tile is 120 wide, so both sides keep a margin of 30: on a card of 900 it covers 30 to
    // 150, or 750 to 870 in a right-to-left language.
    const float left = I2Helper::IsRTL() ? cardWidth - 150 : 30;
    engine::GameObject* o = Ui::Box(s, card, "Character", left, top, 120, 120);
    auto* character = o->AddComponent<TutorialCharacterManager>();
    // The edge reaches down to 120 and the face only to 108, which leaves a strip of 12 units
    // visible as the tile's thickness. The face has to come after the edge to cover the rest of
    // it.
    engine::GameObject* edge = Ui::Box(s, o, "Edge", 0, 10, 120, 110);
    // Paint gets an empty colour here and in the other tinted shapes, because the colour comes
    // from the theme member handed to Keep.
    ThemeTint::Keep(parts.tints, *Ui::Paint(edge, {}, 26), world.uiColor, &UIColor::stackLetter_normal,
                    0.25f);
    engine::GameObject* face = Ui::Box(s, o, "Face", 0, 0, 120, 108);
    ThemeTint::Keep(parts.tints, *Ui::Paint(face, {}, 26), world.uiColor, &UIColor::stackLetter_normal);
    // The eyes cover 34 to 50 and 70 to 86, mirrored around 60, the middle of the face; the mouth
    // below runs from 40 to 80 around the same line.
    for (float x : {34.f, 70.f}) {
        engine::GameObject* eye = Ui::Box(s, face, "Eye", x, 34, 16, 22);
        engine::Image* dot = Ui::Paint(eye, {});
        dot->SetSprite("shape:circle");
        ThemeTint::Keep(parts.tints, *dot, world.uiColor, &UIColor::letterColor);
    }
    engine::GameObject* mouth = Ui::Box(s, face, "Mouth", 40, 70, 40, 12);
    ThemeTint::Keep(parts.tints, *Ui::Paint(mouth, {}, 6), world.uiColor, &UIColor::letterColor);
    parts.characters.push_back(character);
    return character;
}

// Stretched over the card from `top` below its top edge to `bottom` above its bottom edge (negative:
// beyond it), `side` in from the left and right; kept out of the card's layout.
engine::GameObject* Stretched(engine::Scene& s, engine::GameObject* card, const std::string& name, float side,
                              float top, float bottom) {
    engine::GameObject* o = Ui::Fill(s, card, name);
    engine::RectTransform& r = o->rect();
    // With stretched anchors the size delta is added to the parent's size, and the offset moves
    // the centre by half the difference of the two insets. For the shadow (side 10, top 16, bottom
    // -6) on a card 200 high this gives a height of 190 and an offset of -11: it starts 16 below
    // the card's top and ends 6 below its bottom.
    r.SetSizeDelta({-2 * side, -(top + bottom)});
    r.SetAnchoredPosition({0, (bottom - top) / 2});
    // Without this the column of a growing card would stack the backdrop pieces above the text as
    // if they were content.
    o->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    return o;
}

// The card's shadow, edge and face in the menu colour, following the card's size.
void Backdrop(engine::Scene& s, engine::GameObject* card, const GameWorld& world, TutorialParts& parts) {
    // The three pieces go from back to front. The face ends 10 above the card's bottom and the
    // edge 2 above it, so 8 units of edge show, with the shadow reaching out below.
    Ui::Paint(Stretched(s, card, "Shadow", 10, 16, -6), engine::Color::Black().WithAlpha(0.22f), 40);
    ThemeTint::Keep(parts.tints, *Ui::Paint(Stretched(s, card, "Edge", 0, 8, 2), {}, 40), world.uiColor,
                    &UIColor::btnMenuColor, 0.2f);
    ThemeTint::Keep(parts.tints, *Ui::Paint(Stretched(s, card, "Face", 0, 0, kFaceGap), {}, 40),
                    world.uiColor, &UIColor::btnMenuColor);
}

// Makes the text component in the look shared by all cards, with no words in it: BuildCallOut
// fills it at once, while a word tutorial keeps it as its dialogText.
engine::Text* CardText(engine::GameObject* box, const GameWorld& world, TutorialParts& parts) {
    auto* text = box->AddComponent<engine::Text>();
    text->SetFont(Ui::kBold);
    text->SetFontSize(kTextSize);
    text->SetFontSizeRange(kTextSize * 0.5f, kTextSize);
    text->SetAutoSize(true);
    text->SetWordWrap(true);
    // The text lets the pointer through to whatever lies under it.
    text->raycastTarget = false;
    ThemeTint::Keep(parts.tints, *text, world.uiColor, &UIColor::textColor);
    return text;
}

// A card of fixed size with the text beside the character; returns the text.
engine::Text* Card(engine::Scene& s, engine::GameObject* card, float width, const GameWorld& world,
                   TutorialParts& parts, float textHeight) {
    Backdrop(s, card, world, parts);
    // Centres the tile on the text box: with a text height of 180 the box covers 10 to 190 and the
    // tile 40 to 160, both around 100.
    Character(s, card, width, (textHeight - 120) / 2 + 10, world, parts);
    // 170 is the tile's margin of 30, its width of 120 and a gap of 20. The text is 200 narrower
    // than the card, so 30 stay free on its far side; the right-to-left layout mirrors this.
    const float textLeft = I2Helper::IsRTL() ? 30 : 170;
    engine::GameObject* box = Ui::Box(s, card, "Text", textLeft, 10, width - 200, textHeight);
    return CardText(box, world, parts);
}

// A card whose height follows its text (never below `textHeight` for the text), the character
// centred beside the text; returns the text.
engine::Text* GrowingCard(engine::Scene& s, engine::GameObject* card, float width, const GameWorld& world,
                          TutorialParts& parts, float textHeight) {
    Backdrop(s, card, world, parts);
    // The top of 0 is only a start value: the anchors set below replace it, since the card's final
    // height is not known yet.
    engine::GameObject* character = &Character(s, card, width, 0, world, parts)->gameObject();
    engine::RectTransform& r = character->rect();
    const float side = I2Helper::IsRTL() ? 1.f : 0.f;
    // Anchored to the middle of the card's side, the tile stays centred vertically however tall
    // the card becomes.
    r.SetAnchors({side, 0.5f}, {side, 0.5f});
    r.SetPivot({side, 0.5f});
    r.SetAnchoredPosition({I2Helper::IsRTL() ? -30.f : 30.f, 0});
    character->AddComponent<engine::LayoutElement>()->ignoreLayout = true;

    const float textLeft = I2Helper::IsRTL() ? 30 : 170;
    engine::GameObject* box = Ui::Box(s, card, "Text", textLeft, 10, width - 200, textHeight);
    // The lower limit for short texts: 160 for the text with 10 of padding above and below keeps
    // the card at 180.
    box->AddComponent<engine::LayoutElement>()->minHeight = textHeight;
    auto* column = card->AddComponent<engine::VerticalLayoutGroup>();
    column->padding = {textLeft, 0, 10, kFaceGap};
    // The column sets only the height of the text. Its width stays as given by the box, so the
    // line breaks, and with them the height, depend on a fixed width.
    column->childControlHeight = true;
    // Takes the card's height from the column's preferred height, which is the text plus the
    // padding; the width is left alone.
    card->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    return CardText(box, world, parts);
}

// Builds one pop-up for a word: the touchable region, the dialog and the hand, and with `guided`
// also the dimming. The pieces around the word get no real place here; their transforms are handed
// to the WordTutorial.
WordTutorial* BuildWordTutorial(engine::Scene& s, engine::GameObject* holder, const std::string& name,
                                bool guided, const GameWorld& world, TutorialParts& parts) {
    engine::GameObject* root = Ui::Fill(s, holder, name);
    auto* tutorial = root->AddComponent<WordTutorial>();
    if (guided) {
        // The board dimmed around the word; the dimming takes the pointer.
        const char* sides[4] = {"DimBelow", "DimAbove", "DimLeft", "DimRight"};
        // The index is all that tells the blockers apart, so the names must stay in the order
        // below, above, left, right.
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* side = s.CreateObject(sides[i], root);
            tutorial->blockers[static_cast<std::size_t>(i)] = &LowerLeftPivot(side);
            Ui::Paint(side, kDim, 0, true);
        }
    }
    // Carries no image, so it neither shows nor takes the pointer itself.
    engine::GameObject* region = s.CreateObject("TouchableRegion", root);
    tutorial->touchableRegionRect = &LowerLeftPivot(region);
    tutorial->touchableRegionTransform = region;

    // The dialog: its bottom edge sits one cell height above the word.
    constexpr float kWidth = 900, kHeight = 180;
    engine::GameObject* dialog = Ui::Centered(s, root, "Dialog", kScreenWidth / 2, 600, kWidth, kHeight);
    // With the pivot on the bottom edge a longer text makes the card grow upwards, away from the
    // word.
    dialog->rect().SetPivot({0.5f, 0.f});
    tutorial->dialogTransform = &dialog->rect();
    tutorial->dialogText = GrowingCard(s, dialog, kWidth, world, parts, kHeight - 20);

    // The hand: its pivot is the fingertip, drawn a little below and right of it.
    engine::GameObject* hand = s.CreateObject("Hand", root);
    engine::RectTransform& h = hand->rect();
    h.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // On a size of 120 by 144 this point is 36 from the left and about 7 below the top, so putting
    // the hand at a letter puts the fingertip on it.
    h.SetPivot({0.3f, 0.95f});
    h.SetSizeDelta({120, 144});
    engine::GameObject* finger = Ui::Fill(s, hand, "Finger");
    finger->AddComponent<engine::CanvasGroup>();
    // Paint leaves the pointer off by default, so the hand does not catch the touch meant for the
    // tile under it.
    engine::Image* picture = Ui::Paint(finger, engine::Color::White());
    picture->SetSprite("tutorial_hand");
    auto* controller = hand->AddComponent<TutorialHandController>();
    controller->anim = hand->AddComponent<engine::Animator>();
    controller->anim->SetController(Animations::TutorialHand());
    tutorial->tutorialHand = controller;
    root->SetActive(false);
    return tutorial;
}

// A one-time call-out over the top board: the text, the character and a close button, and a
// ring around the control it explains.
SubjectTutorial* BuildCallOut(engine::Scene& s, engine::GameObject* holder, const std::string& name,
                              std::string_view term, const GameWorld& world, TutorialParts& parts) {
    engine::GameObject* root = Ui::Fill(s, holder, name);
    auto* tutorial = root->AddComponent<SubjectTutorial>();
    engine::GameObject* ring = s.CreateObject("Ring", root);
    // The ring gets neither size nor place here, as both depend on the control it goes around.
    tutorial->ring = &LowerLeftPivot(ring);
    engine::Image* ringImage = Ui::Paint(ring, {});
    ringImage->SetSprite("tutorial_ring");
    ThemeTint::Keep(parts.tints, *ringImage, world.uiColor, &UIColor::stackLetter_selected);

    constexpr float kWidth = 900, kHeight = 300;
    engine::GameObject* card = Ui::Centered(s, root, "Card", kScreenWidth / 2, 470, kWidth, kHeight);
    // The text takes 10 to 190 of the card's 300, the button below it 190 to 274, and the face
    // ends at 290.
    engine::Text* text = Card(s, card, kWidth, world, parts, 180);
    // The words are fetched once, while building, so a card stays in the language it was built in.
    text->SetText(TutorialText::Fixed(std::string(term)));
    // The button sits on the side away from the character, 40 in from the edge: 580 to 860 on the
    // card of 900, or 40 to 320 in a right-to-left language.
    const float buttonLeft = I2Helper::IsRTL() ? 40 : kWidth - 320;
    engine::GameObject* close = Ui::Box(s, card, "CloseButton", buttonLeft, 190, 280, 84);
    // A radius of half the height makes the ends fully round; the last argument lets the shape
    // take the pointer, which the button needs.
    ThemeTint::Keep(parts.tints, *Ui::Paint(close, {}, 42, true), world.uiColor,
                    &UIColor::stackLetter_normal);
    ThemeTint::Keep(
        parts.tints,
        *Ui::Label(s, close, "Text",
                   I2Helper::FromTerm(std::string(InterfaceTerms::Name("TutorialSheet/Ok")), false), 44, {},
                   Ui::kBold),
        world.uiColor, &UIColor::letterColor);
    parts.closeButtons.push_back(close->AddComponent<engine::Button>());
    root->SetActive(false);
    return tutorial;
}

}  // namespace

TutorialParts TutorialArt::BuildTutorials(engine::Scene& s, engine::GameObject* screen,
                                          const GameWorld& world) {
    TutorialParts parts;
    // Both managers sit on this object, which stays active while the pop-ups below it are switched
    // off.
    parts.object = Ui::Fill(s, screen, "Tutorials");
    parts.manager = parts.object->AddComponent<TutorialManager>();
    parts.daily = parts.object->AddComponent<TutorialManagerDaily>();

    // Takes every touch while a tutorial is about to show; nothing is drawn.
    parts.waitPanel = Ui::Fill(s, parts.object, "TutorialWaitPanel");
    Ui::Paint(parts.waitPanel, engine::Color::Clear(), 0, true);
    parts.waitPanel->SetActive(false);

    // Makes GuidedWord1 to GuidedWord3, in the order they have in `guided`.
    for (int i = 0; i < kGuidedSteps; ++i)
        parts.guided.push_back(
            BuildWordTutorial(s, parts.object, "GuidedWord" + std::to_string(i + 1), true, world, parts));
    // Without the dimming panels nothing in the hint takes the pointer, so the board stays
    // playable under it.
    parts.idle = BuildWordTutorial(s, parts.object, "IdleWordHint", false, world, parts);

    // Each of these calls adds one close button, so the order from here to the end fixes their
    // indices: subject is 0, shop 4 and instagram 6. A call moved or put in between shifts the
    // buttons after it.
    parts.subject = BuildCallOut(s, parts.object, "SubjectTutorial",
                                 InterfaceTerms::Name("TutorialSheet/Subject"), world, parts);
    parts.shuffle = BuildCallOut(s, parts.object, "ShuffleTutorial",
                                 InterfaceTerms::Name("TutorialSheet/Shuffle"), world, parts);
    parts.topHelp = BuildCallOut(s, parts.object, "TopHelpTutorial",
                                 InterfaceTerms::Name("TutorialSheet/TopHelp"), world, parts);
    parts.bottomHelp = BuildCallOut(s, parts.object, "BottomHelpTutorial",
                                    InterfaceTerms::Name("TutorialSheet/BottomHelp"), world, parts);
    parts.shop = BuildCallOut(s, parts.object, "ShopButtonTutorial",
                              InterfaceTerms::Name("TutorialSheet/Shop"), world, parts);
    parts.wordsPot = BuildCallOut(s, parts.object, "WordsPotTutorial",
                                  InterfaceTerms::Name("TutorialSheet/WordsPot"), world, parts);
    // Only this call-out gets a tag here; the others keep the default of SubjectTutorial.
    parts.wordsPot->targetTag = "wordspot";
    parts.instagram = BuildCallOut(s, parts.object, "InstagramTutorial",
                                   InterfaceTerms::Name("TutorialSheet/Instagram"), world, parts);
    return parts;
}

}  // namespace tilefall
