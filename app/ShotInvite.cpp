/*
 * Brings up the invite screen or the message dialog for a screenshot. Show either taps its way
 * there or fills in the data behind one message key, asks MsgMenu whether that message is
 * available, and only then switches the menu. Every route to the dialog ends in the same check
 * that pushReward is the open menu.
 */
#include "app/ShotInvite.h"

#include "app/GameWorld.h"
#include "app/HeadlessGame.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/NetModule.h"
#include "platform/PushSignature.h"
#include "services/InviteManager.h"
#include "services/MsgMenu.h"
#include "shell/ButtonManager.h"

namespace tilefall {

namespace {

// Signs the message with a key made for this shot alone and hands its public half to the game.
bool SignForShot(GameWorld& world, std::map<std::string, std::string>& data) {
    std::string signature;
    std::string publicKey;
    std::string error;
    // The text is signed before sig is added to the data, so the signature does not cover itself.
    if (!platform::NetModule::Game().SignWithFreshKey(platform::PushSignature::SignedText(data), signature,
                                                      publicKey, error)) {
        engine::Log::Error("shot: cannot sign the push message (" + error + ")");
        return false;
    }
    data["sig"] = signature;
    // The game's key has to be the partner of the one just used, or the signature would not match.
    world.backendSettings.pushPublicKey = publicKey;
    return true;
}

}  // namespace

bool ShotInvite::Accepts(std::string_view menu, const std::string& msg, std::string& message) {
    if (msg.empty()) return true;
    // The invite menu therefore accepts only an empty key; message is written only on refusal.
    if (menu != "pushReward" || (msg != "pushNotif" && msg != "inviteReward" && msg != "inviteCode")) {
        message = "--msg pushNotif|inviteReward|inviteCode goes with --menu pushReward";
        return false;
    }
    return true;
}

bool ShotInvite::Show(HeadlessGame& game, std::string_view menu, const std::string& msg) {
    engine::GameObject* dialog = game.Find("MessageDialog");
    MsgMenu* msgMenu = dialog ? dialog->GetComponent<MsgMenu>() : nullptr;
    if (!msgMenu) return false;
    // A pushReward shot without a key shows the push message.
    const std::string key = msg.empty() ? "pushNotif" : msg;
    // Code entry is reached through the invite screen, so both share the first tap and part ways
    // once that screen is open.
    if (menu == "invite" || key == "inviteCode") {
        game.Tap(game.Find("InviteButton"));
        game.RunFor(0.8);
        if (!game.InMenu(MenuEnum::invite)) return false;
        if (menu == "invite") return true;
        game.Tap(game.Find("EnterCodeButton"));
    } else if (key == "inviteReward") {
        msgMenu->Msg_SetInviteReward(150);
        if (!msgMenu->Msg_CheckInviteReward()) return false;
        game.Buttons()->SetNextMenu(MenuEnum::pushReward);
    } else {
        std::map<std::string, std::string> data = {{"coin", "50"}};
        if (!SignForShot(game.world(), data)) return false;
        game.world().firebase.pushRewardHolder.pushReward = data;
        // The holder must be filled before this call, which decides whether there is a message to
        // show.
        if (!msgMenu->Msg_CheckAvailablePushReward()) return false;
        game.Buttons()->SetNextMenu(MenuEnum::pushReward);
    }
    game.RunFor(0.8);
    return game.InMenu(MenuEnum::pushReward);
}

}  // namespace tilefall
