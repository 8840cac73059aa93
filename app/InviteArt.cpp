/*
 * Builds the invite screen and the message dialog: each is a full-size root with a dark scrim, a
 * rounded card and the texts, pills and coin laid out on it at fixed positions. The builders hand
 * InviteManager and MsgMenu the term names and objects they work on, and put the buttons, with no
 * click handler yet, into InviteParts. Themed colours go through ThemeTint::Keep, which collects
 * the tints of both menus in one list. Both roots end inactive.
 */
#include "app/InviteArt.h"

#include <string>

#include "app/GameContent.h"
#include "app/GameWorld.h"
#include "app/ThemeTint.h"
#include "app/Ui.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "level/I2Helper.h"
#include "level/InterfaceTerms.h"
#include "services/InviteManager.h"
#include "services/MsgMenu.h"
#include "services/PlayfabHelper.h"
#include "services/RestorePlayerInfo.h"
#include "shell/AudioAction.h"

namespace tilefall {

namespace {

// Text on the white pills uses this fixed ink: the pills do not follow the theme, so a themed
// letter colour could become unreadable on them.
constexpr engine::Color kFieldInk = engine::Color::Hex(0x23323A);

std::string Term(std::string_view name) {
    return std::string(name);
}

// A menu's root: hidden, with the opening sound, a scrim and a rounded card in the tiles' colours.
engine::GameObject* Card(engine::Scene& s, engine::GameObject* root, float height, const GameWorld& world,
                         std::vector<ThemeTint*>& tints, engine::Button** scrimButton) {
    auto* sound = root->AddComponent<AudioAction>();
    sound->actionName = ItemEnum::menu_open;
    sound->isOnEnabale = true;
    // The component keeps this address, so the world's audio service must outlive the menu.
    sound->audio = &world.audioService;
    engine::GameObject* scrim = Ui::Fill(s, root, "Scrim");
    Ui::Paint(scrim, engine::Color::Black().WithAlpha(0.5f), 0, true);
    // A null scrimButton leaves the scrim without a button: it still darkens the screen, but there
    // is nothing on it to attach a click to.
    if (scrimButton) *scrimButton = scrim->AddComponent<engine::Button>();
    // A height of 1290 centred on 960 spans 315 to 1605. Children are placed from the card's own
    // upper left corner, so 440 is its middle.
    engine::GameObject* card = Ui::Centered(s, root, "Card", 540, 960, 880, height);
    ThemeTint::Keep(tints, *Ui::Paint(card, {}, 48, true), world.uiColor, &UIColor::stackLetter_normal);
    return card;
}

// Adds an empty label that the caller or the menu's manager fills. The box leaves 60 on both sides
// of the 880 card. Whether words wrap is decided here, once, by the language's direction.
engine::Text* CardText(engine::Scene& s, engine::GameObject* card, const std::string& name, float top,
                       float height, float size, const char* font, const GameWorld& world,
                       std::vector<ThemeTint*>& tints) {
    engine::GameObject* box = Ui::Box(s, card, name, 60, top, 760, height);
    engine::Text* t = Ui::Label(s, box, "Text", "", size, {}, font);
    t->SetWordWrap(!I2Helper::IsRTL());
    ThemeTint::Keep(tints, *t, world.uiColor, &UIColor::letterColor);
    return t;
}

// Half the height as corner radius gives round ends, and a disc when width equals height, as for
// the close button. The label is 0.38 of the height, so 150 gives 57. It starts empty, and
// `caption`, which may be null, passes it back to be filled.
engine::Button* Pill(engine::Scene& s, engine::GameObject* card, const std::string& name, float cx, float cy,
                     float width, float height, engine::Text** caption, const GameWorld& world,
                     std::vector<ThemeTint*>& tints) {
    engine::GameObject* b = Ui::Centered(s, card, name, cx, cy, width, height);
    ThemeTint::Keep(tints, *Ui::Paint(b, {}, height / 2, true), world.uiColor, &UIColor::btnMenuColor);
    engine::Text* label = Ui::Label(s, b, "Text", "", height * 0.38f, {}, Ui::kBold);
    ThemeTint::Keep(tints, *label, world.uiColor, &UIColor::textColor);
    if (caption) *caption = label;
    return b->AddComponent<engine::Button>();
}

// A gold coin: a disc with a darker ring.
engine::GameObject* Coin(engine::Scene& s, engine::GameObject* parent, const std::string& name, float cx,
                         float cy, float size) {
    // For size 90 the face is 72 across with radius 36, which leaves a ring 9 wide of the darker
    // disc.
    engine::GameObject* coin = Ui::Centered(s, parent, name, cx, cy, size, size);
    Ui::Paint(coin, Ui::Darker(Ui::kCoinGold, 0.2f), size / 2);
    Ui::Paint(Ui::Centered(s, coin, "Face", size / 2, size / 2, size * 0.8f, size * 0.8f), Ui::kCoinGold,
              size * 0.4f);
    return coin;
}

void BuildInviteScreen(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world,
                       InviteParts& parts) {
    auto& tints = parts.tints;
    parts.object = Ui::Fill(s, canvas, "InviteMenu");
    parts.manager = parts.object->AddComponent<InviteManager>();
    InviteManager* m = parts.manager;
    m->inviteContentString = Term(InterfaceTerms::Name("MenuSheet/InviteContent"));
    m->inviteMsg_String = Term(InterfaceTerms::Name("MenuSheet/InviteMessage"));
    m->shareTexture = GameContent::Folder() / "pictures" / "invite_share.png";
    engine::GameObject* card = Card(s, parts.object, 1290, world, tints, &parts.scrim);
    m->backgroundRect = card;
    CardText(s, card, "Title", 40, 110, 66, Ui::kBold, world, tints)
        ->SetText(I2Helper::FromTerm(Term(InterfaceTerms::Name("MenuSheet/InviteTitle")), false));
    engine::GameObject* picture = Ui::Centered(s, card, "Picture", 440, 300, 300, 300);
    auto* image = picture->AddComponent<engine::Image>();
    image->SetSprite("invite_friends");
    image->SetPreserveAspect(true);
    image->raycastTarget = false;
    // The friend's reward: a coin and "+100".
    engine::GameObject* reward = Ui::Centered(s, card, "Reward", 440, 510, 360, 100);
    // The coin spans 15 to 105 of the row and the amount's box begins at 120, so the left-aligned
    // number stays close to the coin whatever its length.
    Coin(s, reward, "Coin", 60, 50, 90);
    engine::GameObject* amount = Ui::Box(s, reward, "Amount", 120, 0, 240, 100);
    m->coinText = Ui::Label(s, amount, "Text", "", 70, Ui::Darker(Ui::kCoinGold, 0.35f), Ui::kBold,
                            engine::TextAnchor::MiddleLeft);
    m->inviteContent = CardText(s, card, "Content", 580, 170, 46, Ui::kRegular, world, tints);
    // This is the text's own object, inside the box that CardText made; switching it off leaves
    // the empty box in place.
    m->invContent_object = &m->inviteContent->gameObject();
    // The player's code on a light pill, under its caption.
    engine::GameObject* codeBox = Ui::Box(s, card, "CodeBox", 140, 770, 600, 170);
    engine::Text* caption =
        Ui::Label(s, Ui::Box(s, codeBox, "Caption", 0, 0, 600, 50), "Text",
                  I2Helper::FromTerm(Term(InterfaceTerms::Name("MenuSheet/InviteYourCode")), false), 40, {},
                  Ui::kRegular);
    ThemeTint::Keep(tints, *caption, world.uiColor, &UIColor::letterColor);
    engine::GameObject* pill = Ui::Box(s, codeBox, "Code", 80, 60, 440, 110);
    Ui::Paint(pill, engine::Color::White(), 55);
    m->codeText = Ui::Label(s, pill, "Text", "", 72, kFieldInk, Ui::kBold);
    engine::Text* send = nullptr;
    parts.send = Pill(s, card, "SendButton", 440, 1030, 560, 150, &send, world, tints);
    send->SetText(I2Helper::FromTerm(Term(InterfaceTerms::Name("MenuSheet/InviteSend")), false));
    engine::Text* enter = nullptr;
    parts.openCode = Pill(s, card, "EnterCodeButton", 440, 1160, 560, 90, &enter, world, tints);
    enter->SetText(I2Helper::FromTerm(Term(InterfaceTerms::Name("MenuSheet/InviteEnterCode")), false));
    m->invBtn_object = &parts.openCode->gameObject();
    parts.object->SetActive(false);
}

// One dialog serves two messages, the reward for an invitation and the entry of an invite code.
// The pieces for both are built here and MsgMenu holds them, with separate terms for title,
// content and button.
void BuildMessageDialog(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world,
                        InviteParts& parts) {
    auto& tints = parts.tints;
    parts.dialog = Ui::Fill(s, canvas, "MessageDialog");
    parts.msgMenu = parts.dialog->AddComponent<MsgMenu>();
    MsgMenu* m = parts.msgMenu;
    m->inviteReward_title_localize = Term(InterfaceTerms::Name("MenuSheet/InviteRewardTitle"));
    m->inviteReward_content_localize = Term(InterfaceTerms::Name("MenuSheet/InviteRewardContent"));
    m->inviteReward_btn_localize = Term(InterfaceTerms::Name("MenuSheet/InviteRewardButton"));
    m->coinReward_localize = Term(InterfaceTerms::Name("MenuSheet/Coins"));
    m->inviteCode_title_localize = Term(InterfaceTerms::Name("MenuSheet/InviteCodeTitle"));
    m->inviteCode_content_localize = Term(InterfaceTerms::Name("MenuSheet/InviteCodeContent"));
    m->inviteCode_btn_localize = Term(InterfaceTerms::Name("MenuSheet/InviteCodeButton"));
    engine::GameObject* card = Card(s, parts.dialog, 900, world, tints, nullptr);
    m->titleText = CardText(s, card, "Title", 50, 110, 64, Ui::kBold, world, tints);
    m->contentText = CardText(s, card, "Content", 170, 220, 46, Ui::kRegular, world, tints);
    // The reward: a coin and its amount with the coin word.
    engine::GameObject* reward = Ui::Centered(s, card, "Reward", 440, 470, 600, 110);
    // MsgMenu gets the coin and the amount separately, not the row that holds them, so hiding the
    // reward means switching both.
    m->rewradImage = Coin(s, reward, "Coin", 90, 55, 96);
    engine::GameObject* amount = Ui::Box(s, reward, "Amount", 160, 0, 440, 110);
    m->rewardText = Ui::Label(s, amount, "Text", "", 64, Ui::Darker(Ui::kCoinGold, 0.35f), Ui::kBold,
                              engine::TextAnchor::MiddleLeft);
    // The code field: a white pill with the typed code (or the placeholder) and a caret.
    engine::GameObject* field = Ui::Box(s, card, "CodeField", 170, 420, 540, 120);
    // The field covers 420 to 540 of the card and the reward row 415 to 525, so the two overlap
    // and must not show together.
    Ui::Paint(field, engine::Color::White(), 60, true);
    // The listener below keeps this pointer, so the placeholder must live as long as the input;
    // both sit under the field.
    engine::GameObject* placeholder = Ui::Fill(s, field, "Placeholder");
    m->inviteInputPlaceholder =
        Ui::Label(s, placeholder, "Text", "", 52, kFieldInk.WithAlpha(0.35f), Ui::kRegular);
    engine::GameObject* textBox = Ui::Box(s, field, "Input", 40, 0, 460, 120);
    auto* shown = Ui::Label(s, textBox, "Text", "", 60, kFieldInk, Ui::kBold);
    shown->SetAutoSize(false);
    engine::GameObject* caret = Ui::Centered(s, textBox, "Caret", 230, 60, 5, 70);
    Ui::Paint(caret, kFieldInk);
    auto* input = textBox->AddComponent<engine::TextInput>();
    input->textComponent = shown;
    // Finds the image that Ui::Paint has just put on the caret, so the painting must come first.
    input->caret = caret->GetComponent<engine::Image>();
    input->characterLimit = 8;
    m->inviteInput = input;
    // The placeholder shows only while nothing is typed.
    input->onValueChanged.AddListener(
        [placeholder](const std::string& typed) { placeholder->SetActive(typed.empty()); });
    m->inviteInput_object = field;
    engine::Text* caption = nullptr;
    parts.mainButton = Pill(s, card, "MainButton", 440, 720, 500, 150, &caption, world, tints);
    // The caption stays empty here because its term depends on the message:
    // inviteReward_btn_localize or inviteCode_btn_localize.
    m->buttonText = caption;
    engine::Text* close = nullptr;
    parts.closeButton = Pill(s, card, "CloseButton", 800, 80, 100, 100, &close, world, tints);
    close->SetText("\xC3\x97");
    m->noButton_object = &parts.closeButton->gameObject();
    parts.dialog->SetActive(false);
}

}  // namespace

InviteParts InviteArt::Build(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world) {
    InviteParts parts;
    BuildInviteScreen(s, canvas, world, parts);
    BuildMessageDialog(s, canvas, world, parts);
    // The two cloud components get an object of their own, since on a menu's root they would be
    // inactive whenever that menu is hidden.
    engine::GameObject* cloud = s.CreateObject("CloudProfile", canvas);
    parts.helper = cloud->AddComponent<PlayfabHelper>();
    parts.restore = cloud->AddComponent<RestorePlayerInfo>();
    return parts;
}

}  // namespace tilefall
