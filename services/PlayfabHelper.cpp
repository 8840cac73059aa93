#include "services/PlayfabHelper.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "services/MsgMenu.h"
#include "services/PlayfabManager.h"

namespace tilefall {

void PlayfabHelper::Start() {
    if (!playfab || !playfab->enabled()) return;
    playfab->LinkReferralCode();
    engine::Log::Info("PlayFab_CheckOldReward : start");
    engine::Ref<PlayfabHelper> self(this);
    playfab->checkReferralReward([self](int amount) {
        // News, not a fault: written at information level so that the tools' error count stays 0.
        engine::Log::Info("PlayFab_CheckOldReward : reward:" + std::to_string(amount));
        // The amount has left the server: it is kept even when the dialog is gone.
        if (self && self->msgMenu_script) {
            self->msgMenu_script->Msg_SetInviteReward(amount);
        } else {
            engine::Preferences& prefs = engine::Preferences::Current();
            prefs.SetInt(MsgMenu::kInvFriendRewardKey, MsgMenu::invFriendReward() + amount);
        }
    });
}

void PlayfabHelper::Update() {
    if (playfab) playfab->Pump();
}

void PlayfabHelper::PlayFab_UsingCode(const std::string& playerCode) {
    engine::Log::Info("PlayFab_UsingCode : start. code: " + playerCode);
    if (!playfab) return;
    engine::Ref<PlayfabHelper> self(this);
    playfab->sendReferralCode(
        playerCode,
        [self](int reward) {
            // The server's reward is paid, with the mark that the player has redeemed a code.
            engine::Preferences& prefs = engine::Preferences::Current();
            // The server answers a repeated redemption of the same code as the first: an answer
            // to a second request sent while the first was on its way is not paid again.
            if (prefs.GetInt(PlayfabManager::kUseInviteCodeKey, 0) == 1) {
                engine::Log::Info("PlayFab_UsingCode : end 000 - paid before, not again");
                return;
            }
            {
                engine::Preferences::Batch batch(prefs);
                if (self && self->msgMenu_script) {
                    self->msgMenu_script->RecieveRewardCoin_FromInviteCode(reward);
                } else {
                    engine::Log::Error("** MsgMenu was missing; the reward waits as a friend's reward");
                    prefs.SetInt(MsgMenu::kInvFriendRewardKey, MsgMenu::invFriendReward() + reward);
                }
                prefs.SetInt(PlayfabManager::kUseInviteCodeKey, 1);
            }
            engine::Log::Info("PlayFab_UsingCode : end 000 reward:" + std::to_string(reward));
        },
        [playerCode](ReferralErrors error) {
            switch (error) {
                case ReferralErrors::InvalidCode:
                    engine::Log::Info("PlayFab_UsingCode : end 111 - InvalidCode " + playerCode);
                    break;
                case ReferralErrors::SameAsMyCode:
                    engine::Log::Info("PlayFab_UsingCode : end 333 - SameAsMyCode");
                    break;
                case ReferralErrors::UserNotFound:
                    engine::Log::Info("PlayFab_UsingCode : end 444 - UserNotFound");
                    break;
                case ReferralErrors::LoginError:
                    engine::Log::Info("PlayFab_UsingCode : end 222 - LoginError");
                    break;
                case ReferralErrors::AlreadyRedeemed:
                    engine::Log::Info("PlayFab_UsingCode : end 555 - AlreadyRedeemed");
                    break;
                case ReferralErrors::NotEligible:
                    engine::Log::Info("PlayFab_UsingCode : end 666 - NotEligible");
                    break;
            }
        });
}

}  // namespace tilefall
