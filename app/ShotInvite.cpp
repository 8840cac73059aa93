#include "app/ShotInvite.h"

#include <openssl/evp.h>

#include <memory>

#include "app/GameWorld.h"
#include "app/HeadlessGame.h"
#include "engine/GameObject.h"
#include "platform/PushSignature.h"
#include "services/InviteManager.h"
#include "services/MsgMenu.h"
#include "shell/ButtonManager.h"

namespace tilefall {

namespace {

std::string Base64(const unsigned char* bytes, std::size_t length) {
    std::string out(4 * ((length + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes, static_cast<int>(length));
    return out;
}

// Signs the message with a key made for this shot alone and hands its public half to the game.
bool SignForShot(GameWorld& world, std::map<std::string, std::string>& data) {
    EVP_PKEY* made = nullptr;
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> kctx(
        EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), EVP_PKEY_CTX_free);
    if (!kctx || EVP_PKEY_keygen_init(kctx.get()) != 1 || EVP_PKEY_keygen(kctx.get(), &made) != 1)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(made, EVP_PKEY_free);
    unsigned char pub[32];
    std::size_t pubLength = sizeof pub;
    if (EVP_PKEY_get_raw_public_key(key.get(), pub, &pubLength) != 1) return false;
    const std::string text = platform::PushSignature::SignedText(data);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned char sig[64];
    std::size_t sigLength = sizeof sig;
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(ctx.get(), sig, &sigLength, reinterpret_cast<const unsigned char*>(text.data()),
                       text.size()) != 1)
        return false;
    data["sig"] = Base64(sig, sigLength);
    world.backendSettings.pushPublicKey = Base64(pub, pubLength);
    return true;
}

}  // namespace

bool ShotInvite::Accepts(std::string_view menu, const std::string& msg, std::string& message) {
    if (msg.empty()) return true;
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
    const std::string key = msg.empty() ? "pushNotif" : msg;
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
        if (!msgMenu->Msg_CheckAvailablePushReward()) return false;
        game.Buttons()->SetNextMenu(MenuEnum::pushReward);
    }
    game.RunFor(0.8);
    return game.InMenu(MenuEnum::pushReward);
}

}  // namespace tilefall
