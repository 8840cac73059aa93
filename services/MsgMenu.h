#pragma once
// The message dialog (menu pushReward): a push message with its coins and link, the reward for
// friends who redeemed the player's code, and the entry of a friend's code.
#include <map>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
class TextInput;
}  // namespace engine

namespace platform {
struct BackendSettings;
}

namespace tilefall {

class ButtonManager;
class CoinInfo;
class MsgMenu_RemoteConfigData;
class PlayfabHelper;
class PushRewardHolder;

class MsgMenu : public engine::Component {
  public:
    enum class KeyEnum { none = 0, endGame = 1, inviteReward = 2, inviteCode = 3, pushNotif = 4 };
    using PushData = std::map<std::string, std::string>;

    static constexpr const char* kInvFriendRewardKey = "invFriendReward";

    // Terms of the dialog's texts.
    std::string inviteReward_title_localize;
    std::string inviteReward_content_localize;
    std::string inviteReward_btn_localize;
    std::string coinReward_localize;
    std::string inviteCode_title_localize;
    std::string inviteCode_content_localize;
    std::string inviteCode_btn_localize;
    MsgMenu_RemoteConfigData* msgMenu_data = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* contentText = nullptr;
    engine::Text* buttonText = nullptr;
    engine::Text* rewardText = nullptr;
    engine::GameObject* rewradImage = nullptr;
    engine::GameObject* inviteInput_object = nullptr;
    engine::TextInput* inviteInput = nullptr;
    engine::Text* inviteInputPlaceholder = nullptr;
    engine::GameObject* noButton_object = nullptr;
    KeyEnum keyCondition = KeyEnum::none;
    // The process's last push message (MsgMenu.pushReward).
    PushRewardHolder* pushReward = nullptr;
    int reward = 0;
    std::string urlNotif;

    // What a push message may pay and open; without settings it pays and opens nothing.
    const platform::BackendSettings* backendSettings = nullptr;
    CoinInfo* coinInfo = nullptr;
    engine::Ref<ButtonManager> buttonManager_script;
    engine::Ref<PlayfabHelper> playfabHelper;

    // Pop-up queue checks: true when they filled the dialog.
    bool Msg_CheckAvailablePushReward();
    bool Msg_CheckInviteReward();
    void Msg_setText(KeyEnum targetKey, int reward, const PushData* pushDic);
    void Actication_controller(bool activationBool);
    void Menu_close();
    void Msg_SetInviteReward(int invReward);
    void RecieveRewardCoin_FromInviteCode(int reward);

    static int invFriendReward();

  private:
    std::string Term(const std::string& name) const;
    std::string CoinsText(int amount, const std::string& gap) const;
    void Hide();
};

}  // namespace tilefall
