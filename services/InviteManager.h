#pragma once
// The invite screen: the reward for a friend who joins, the player's referral code, the button
// that sends an invitation and the one that opens the code entry. On the desktop the share sheet
// copies the message to the clipboard and saves the picture in the data folder, and says so.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace tilefall {

class ButtonManager;
class Invite_RemoteConfigData;
class MsgMenu;
class MsgMenu_RemoteConfigData;
class StoreInfo;
class Toast;

class InviteManager : public engine::Component {
  public:
    static constexpr const char* kShareFile = "shareImage.png";

    engine::Ref<ButtonManager> buttonManager_script;
    engine::Ref<MsgMenu> msgMenu_script;
    std::string inviteContentString;  // term
    std::string inviteMsg_String;     // term
    MsgMenu_RemoteConfigData* msgMenu_data = nullptr;
    // The picture shared with an invitation (a PNG of the game's content).
    std::filesystem::path shareTexture;
    engine::Text* coinText = nullptr;
    engine::Text* inviteContent = nullptr;
    engine::Text* codeText = nullptr;
    engine::GameObject* invContent_object = nullptr;
    engine::GameObject* invBtn_object = nullptr;
    engine::GameObject* backgroundRect = nullptr;
    Invite_RemoteConfigData* invite_data = nullptr;
    StoreInfo* storeInfo_data = nullptr;
    // Where the shared picture is written (the app's data folder); none: the picture is not saved.
    std::filesystem::path dataFolder;
    Toast* toast = nullptr;
    // Told each time an invitation is sent (the player segment "invite" of the analytics).
    std::function<void()> invitationSent;

    void Button_SendInvite();
    void Button_OpenCode();
    void Button_backMenu();

    // The invitation's text: "(0)" a line break, "(1)" the code, "(2)" the link.
    static std::string Message(std::string translated, const std::string& code, const std::string& link);

    void Start() override;
    void OnEnable() override;

  private:
    void ShowCode();
    bool SavePicture(std::filesystem::path& written) const;
};

}  // namespace tilefall
