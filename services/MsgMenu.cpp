/*
 * Fills one shared dialog for a push message, a friends' reward or the entry of a friend's code,
 * and carries out what it offers. The availability checks call Msg_setText, which stores the kind
 * in keyCondition, together with the amount and link that go with it. Actication_controller(true)
 * then opens the menu, and Actication_controller(false) acts on the stored kind and hides the
 * dialog, so the filling has to come first. Friends' coins wait in the preferences, where
 * Msg_SetInviteReward adds them up until they are paid.
 */
#include "services/MsgMenu.h"

#include "core/PushRewardHolder.h"
#include "core/config/MsgMenu_RemoteConfigData.h"
#include "economy/CoinInfo.h"
#include "engine/AppServices.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "level/I2Helper.h"
#include "platform/BackendSettings.h"
#include "services/PlayfabHelper.h"
#include "services/PlayfabManager.h"
#include "services/PushRewardCheck.h"
#include "shell/ButtonManager.h"

namespace tilefall {

namespace {

// The search resumes behind the inserted text, so a mark that is part of the replacement is not
// replaced again. The mark must not be empty: an empty one is found at every position and the loop
// would not end.
void Replace(std::string& text, const std::string& mark, const std::string& with) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
        text.replace(at, mark.size(), with);
}

void Show(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

void Put(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

int MsgMenu::invFriendReward() {
    return engine::Preferences::Current().GetInt(kInvFriendRewardKey, 0);
}

std::string MsgMenu::Term(const std::string& name) const {
    return I2Helper::FromTerm(name, false);
}

// Right-to-left languages get the word before the number. With 50 and a blank as gap, the result
// is "50 word" or, right to left, "word 50".
std::string MsgMenu::CoinsText(int amount, const std::string& gap) const {
    const std::string word = Term(coinReward_localize);
    const std::string number = std::to_string(amount);
    return I2Helper::IsRTL() ? word + gap + number : number + gap + word;
}

// Leaves the message in its holder, so this check succeeds again until
// Actication_controller(false) has used the message up. The local copy needs to live only as long
// as the call to Msg_setText, which does not keep the pointer.
bool MsgMenu::Msg_CheckAvailablePushReward() {
    if (!pushReward || !pushReward->pushReward || pushReward->pushReward->empty()) return false;
    const PushData data = *pushReward->pushReward;
    Msg_setText(KeyEnum::pushNotif, 0, &data);
    return true;
}

bool MsgMenu::Msg_CheckInviteReward() {
    const int amount = invFriendReward();
    if (amount <= 0) return false;
    Msg_setText(KeyEnum::inviteReward, amount, nullptr);
    return true;
}

// The optional parts are hidden before the kind is looked at, because the dialog is reused:
// without this, the code entry of an earlier filling would still show under a push message. Each
// case then shows only the parts it needs.
void MsgMenu::Msg_setText(KeyEnum targetKey, int amount, const PushData* pushDic) {
    engine::Log::Info("*** Msg_setText ****");
    Show(rewardText ? &rewardText->gameObject() : nullptr, false);
    Show(rewradImage, false);
    Show(inviteInput_object, false);
    Show(noButton_object, false);
    keyCondition = targetKey;
    reward = amount;
    const MsgMenu_RemoteConfigData* group = msgMenu_data;
    switch (targetKey) {
        case KeyEnum::pushNotif: {
            const PushData empty;
            const PushData& data = pushDic ? *pushDic : empty;
            // A text is chosen by term name: the message's own member if it has one, else the
            // configured key. A message with "title" set to "Offer" therefore looks up
            // "UISheet/Offer".
            auto pick = [&](const char* member, const std::string& fallback) {
                auto it = data.find(member);
                return Term("UISheet/" + (it != data.end() ? it->second : fallback));
            };
            Put(titleText, pick("title", group ? group->data().titleKey : ""));
            Put(contentText, pick("content", group ? group->data().contentKey : ""));
            Put(buttonText, pick("btn", group ? group->data().btnKey : ""));
            // Replaces the amount passed in, since a push message's coins come from its data and
            // the backend settings. At 0 the reward text and image stay hidden.
            reward = backendSettings ? PushRewardCheck::Coins(data, *backendSettings) : 0;
            if (reward > 0) {
                Put(rewardText, CoinsText(reward, " "));
                Show(rewardText ? &rewardText->gameObject() : nullptr, true);
                Show(rewradImage, true);
            }
            urlNotif = backendSettings ? PushRewardCheck::Link(data, *backendSettings) : "";
            break;
        }
        case KeyEnum::inviteCode: {
            Put(titleText, Term(inviteCode_title_localize));
            // The line break and the amount go into the text as written; right-to-left text is then
            // fixed line by line.
            std::string content = I2Helper::FromTerm(inviteCode_content_localize, true);
            Replace(content, "(1)", "\n");
            // The player sees the configured reward here, or 0 without configuration; the coins
            // paid later are those the server reports.
            Replace(content, "(0)", std::to_string(group ? group->inviteReward() : 0));
            Put(contentText, I2Helper::Localize(content));
            Put(buttonText, Term(inviteCode_btn_localize));
            Show(inviteInput_object, true);
            if (inviteInput) inviteInput->SetText("");
            Put(inviteInputPlaceholder, "...CODE...");
            Show(noButton_object, true);
            break;
        }
        // The amount is for display only. The payment reads the stored sum again.
        case KeyEnum::inviteReward:
            Put(titleText, Term(inviteReward_title_localize));
            Put(contentText, Term(inviteReward_content_localize));
            Put(buttonText, Term(inviteReward_btn_localize));
            // With a blank between amount and word, as every other amount of the game has.
            Put(rewardText, CoinsText(amount, " "));
            Show(rewardText ? &rewardText->gameObject() : nullptr, true);
            Show(rewradImage, true);
            break;
        // These kinds have no texts of their own: the optional parts are hidden and the old texts
        // stay.
        case KeyEnum::none:
        case KeyEnum::endGame:
            break;
    }
}

// With true it only opens the menu and pays nothing. With false it performs the action of the kind
// filled in last, and the dialog is hidden afterwards whatever the outcome.
void MsgMenu::Actication_controller(bool activationBool) {
    if (activationBool) {
        if (buttonManager_script) buttonManager_script->SetNextMenu(MenuEnum::pushReward);
        return;
    }
    const engine::Vec2 from = rectTransform().position();
    switch (keyCondition) {
        case KeyEnum::pushNotif:
            // The message is used up here, paid or not: a reload of the scene does not pay it again.
            if (pushReward) pushReward->pushReward.reset();
            if (reward >= 1 && coinInfo) coinInfo->Coin_IncreaseSplash(from, reward);
            engine::Log::Info("push message: paid " + std::to_string(reward > 0 ? reward : 0) + " coins");
            // Clears the spent amount, so that another pass through this case pays no coins.
            reward = 0;
            if (!urlNotif.empty()) engine::AppServices::Current().OpenURL(urlNotif);
            break;
        case KeyEnum::inviteCode: {
            // An empty entry sends nothing, yet the dialog still closes.
            const std::string typed = inviteInput ? inviteInput->text() : "";
            if (!typed.empty()) {
                if (!playfabHelper) engine::Log::Error("** PlayFabHelper was missing. I found it again");
                // The answer comes later, when the dialog may already be hidden; the coins then
                // arrive through RecieveRewardCoin_FromInviteCode.
                if (playfabHelper) playfabHelper->PlayFab_UsingCode(PlayfabManager::UpperCase(typed));
            }
            break;
        }
        case KeyEnum::inviteReward: {
            // Read afresh instead of taken from `reward`, as more may have been added while the
            // dialog was open. If 50 was shown and 30 came in since, 80 is paid, which matches the
            // reset to 0 below.
            const int amount = invFriendReward();
            engine::Preferences& prefs = engine::Preferences::Current();
            {
                // Payment and reset belong together and share one batch; the inner block ends it
                // before the log line.
                engine::Preferences::Batch batch(prefs);
                if (amount >= 1 && coinInfo) coinInfo->Coin_IncreaseSplash(from, amount);
                prefs.SetInt(kInvFriendRewardKey, 0);
            }
            engine::Log::Info("invite reward: paid " + std::to_string(amount) + " coins");
            break;
        }
        case KeyEnum::none:
        case KeyEnum::endGame:
            break;
    }
    Hide();
}

// Closes without acting: a push message or friends' reward stays where it is and can fill the
// dialog again.
void MsgMenu::Menu_close() {
    Hide();
}

// Steps back only while this dialog is the current menu; otherwise BackMenu would leave some other
// menu.
void MsgMenu::Hide() {
    if (buttonManager_script && buttonManager_script->currentMenu == MenuEnum::pushReward)
        buttonManager_script->BackMenu();
}

// Adds to what is still unpaid instead of overwriting it: 50 waiting and 30 new make 80. Amounts
// of 0 or less change nothing.
void MsgMenu::Msg_SetInviteReward(int invReward) {
    if (invReward <= 0) return;
    engine::Preferences& prefs = engine::Preferences::Current();
    prefs.SetInt(kInvFriendRewardKey, invFriendReward() + invReward);
}

// Pays at once, without the stored sum that friends' rewards go through. An amount below 1 is
// ignored.
void MsgMenu::RecieveRewardCoin_FromInviteCode(int amount) {
    if (amount >= 1 && coinInfo) coinInfo->Coin_IncreaseSplash(rectTransform().position(), amount);
}

}  // namespace tilefall
