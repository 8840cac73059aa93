/*
 * Fills the invite screen and sends invitations. Start sets the reward and the explanation once,
 * while OnEnable refreshes the code and what is visible each time the screen opens. Sending builds
 * the message from its translated term, tries to save the picture, puts the text on the clipboard,
 * and then tells the toast and the invitationSent listener.
 */
#include "services/InviteManager.h"

#include <system_error>

#include "core/config/Invite_RemoteConfigData.h"
#include "core/config/MsgMenu_RemoteConfigData.h"
#include "core/config/StoreInfo.h"
#include "engine/AppServices.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "play/Toast.h"
#include "services/MsgMenu.h"
#include "services/PlayfabManager.h"
#include "shell/ButtonManager.h"

namespace tilefall {

namespace {

// The search goes on after the inserted text, so a replacement that contains the mark is not
// replaced again. The mark must not be empty.
void Replace(std::string& text, const std::string& mark, const std::string& with) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
        text.replace(at, mark.size(), with);
}

// The dashes are for the screen only; Button_SendInvite reads the code itself, so they don't enter
// the message.
std::string ShownCode() {
    const std::string code = PlayfabManager::uuid();
    return code.empty() ? "------" : code;
}

}  // namespace

// Works on its own copy of the text: "Join(0)(1)" with code "AB12" becomes "Join", a line break
// and "AB12".
std::string InviteManager::Message(std::string translated, const std::string& code, const std::string& link) {
    Replace(translated, "(0)", "\n");
    Replace(translated, "(1)", code);
    Replace(translated, "(2)", link);
    return translated;
}

void InviteManager::Start() {
    const int reward = msgMenu_data ? msgMenu_data->inviteReward() : 0;
    if (coinText) coinText->SetText("+" + std::to_string(reward));
    if (inviteContent) {
        // The line break goes into the text as written; right-to-left text is then fixed line by line.
        std::string content = I2Helper::FromTerm(inviteContentString, true);
        // In this term "(1)" is a line break, unlike in Message, where it is the code.
        Replace(content, "(1)", "\n");
        inviteContent->SetText(I2Helper::Localize(content));
    }
    ShowCode();
}

void InviteManager::OnEnable() {
    ShowCode();
    const bool codeShown = invite_data && invite_data->isEnterCodeActive();
    // Switches the text's parent, so whatever else sits under that parent appears and goes with
    // the code.
    if (codeText && codeText->gameObject().parent()) codeText->gameObject().parent()->SetActive(codeShown);
    if (invBtn_object) invBtn_object->SetActive(codeShown);
}

void InviteManager::ShowCode() {
    if (codeText) codeText->SetText(ShownCode());
}

bool InviteManager::SavePicture(std::filesystem::path& written) const {
    if (dataFolder.empty() || shareTexture.empty()) return false;
    // Set before the copy is tried, so it holds a path even on failure; callers must go by the
    // returned value.
    written = dataFolder / kShareFile;
    std::error_code error;
    std::filesystem::copy_file(shareTexture, written, std::filesystem::copy_options::overwrite_existing,
                               error);
    if (error) {
        engine::Log::Warning("invite: the picture could not be saved: " + error.message());
        return false;
    }
    return true;
}

void InviteManager::Button_SendInvite() {
    // Without store data the world link is used.
    const bool native = storeInfo_data && storeInfo_data->store == StoreEnum::Native;
    const std::string link =
        invite_data ? (native ? invite_data->inviteLink_native() : invite_data->inviteLink_world()) : "";
    // The translation in reading order, without the display fixing of right-to-left texts: the
    // message goes to other apps as text, which lay it out themselves.
    const std::string message =
        Message(I2Helper::FromTerm(inviteMsg_String, true), PlayfabManager::uuid(), link);
    std::filesystem::path picture;
    const bool saved = SavePicture(picture);
    engine::AppServices::Current().SetClipboardText(message);
    engine::Log::Info("invite: the message is on the clipboard" +
                      (saved ? ", the picture in " + picture.string() : std::string()));
    // A failed picture doesn't stop the invitation: the toast gets "-" in place of the file name
    // and invitationSent is still called.
    if (toast)
        toast->SetData(ToastEnum::inviteShared, saved ? picture.filename().string() : std::string("-"));
    if (invitationSent) invitationSent();
}

void InviteManager::Button_OpenCode() {
    if (msgMenu_script) msgMenu_script->Msg_setText(MsgMenu::KeyEnum::inviteCode, 0, nullptr);
    if (buttonManager_script) buttonManager_script->SetNextMenu(MenuEnum::pushReward);
}

void InviteManager::Button_backMenu() {
    if (buttonManager_script) buttonManager_script->BackMenu();
}

}  // namespace tilefall
