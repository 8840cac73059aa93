// The cloud profile: the invite screen and its button on the main menu, the message dialog and
// its two entries in the main menu's pop-up queue, the scene's backend pump, the start-up restore
// and the uploads of the level reached.
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/Presses.h"
#include "app/ThemeTint.h"
#include "economy/CoinInfo.h"
#include "play/Toast.h"
#include "services/InviteBtn.h"
#include "services/InviteManager.h"
#include "services/MsgMenu.h"
#include "services/PlayfabHelper.h"
#include "services/RestorePlayerInfo.h"
#include "services/Segment.h"
#include "shell/ButtonManager.h"
#include "shell/MainMenu.h"
#include "shell/StartManager.h"

namespace tilefall {

// Connects the invite screen, message dialog, backend helper and restore step to the world's
// services and configuration, then attaches their presses. The message dialog is the hub: the
// helper and the invite screen both point to it, its own buttons call it, and it answers both
// pop-up checks. Start-up reaches the restore step through a callback, while the restore step
// points back to the start manager and shares the levelCompleted event with the boards. All parts
// must be built beforehand, except the bar's invite button, which may be absent.
void WireInvite(MainSceneParts& p, GameWorld& world) {
    InviteParts& parts = p.invite;
    ButtonManager* buttons = p.managers.buttons;
    MsgMenu* msg = parts.msgMenu;
    msg->msgMenu_data = &world.config.msgMenu;
    msg->pushReward = &world.firebase.pushRewardHolder;
    msg->backendSettings = &world.backendSettings;
    msg->coinInfo = p.coins.coins;
    msg->buttonManager_script = buttons;
    msg->playfabHelper = parts.helper;

    parts.helper->playfab = &world.playfab;
    // The dialog and the helper point at each other, so neither may be used once the other is
    // destroyed.
    parts.helper->msgMenu_script = msg;
    Toast* toast = p.toast.toast;

    RestorePlayerInfo* restore = parts.restore;
    restore->playfab = &world.playfab;
    restore->startManager = p.managers.start;
    restore->levelNumbers = &world.levelNumbers;
    restore->levelCompletedEvent = &world.events.levelCompleted;
    // Start-up holds only this function, so it can trigger the restore without knowing its type.
    // The wiring must therefore be done before start-up makes its first-time check.
    p.managers.start->cloudFirstTimeCheck = [restore] { restore->FirstTimeCheck(); };

    InviteManager* invite = parts.manager;
    invite->buttonManager_script = buttons;
    invite->msgMenu_script = msg;
    invite->msgMenu_data = &world.config.msgMenu;
    invite->invite_data = &world.config.invite;
    invite->storeInfo_data = &world.config.storeInfo;
    invite->toast = toast;
    invite->dataFolder = world.dataFolder;
    // Every invitation sent counts toward the player's inviting segment.
    engine::Ref<Segment>* segment = &world.segment;
    // Captures the address of the world's reference, not the Segment it holds now, so each call
    // looks up the current one. If there is none at that moment, the invitation is simply not
    // counted.
    invite->invitationSent = [segment] {
        if (Segment* s = segment->get()) s->SegmentControll(Segment::SegmentEnum::invite, 0);
    };

    Presses::Click(world.audioService, parts.send, [invite] { invite->Button_SendInvite(); });
    Presses::Click(world.audioService, parts.openCode, [invite] { invite->Button_OpenCode(); });
    Presses::Click(world.audioService, parts.scrim, [invite] { invite->Button_backMenu(); });
    Presses::Click(world.audioService, parts.mainButton, [msg] { msg->Actication_controller(false); });
    Presses::Click(world.audioService, parts.closeButton, [msg] { msg->Menu_close(); });
    for (ThemeTint* tint : parts.tints) tint->Follow(world.uiColor, world.events.colorThemeChanged);

    // The main menu's invite button, shown from the Invite group's level on.
    if (const BarButtonParts* b = p.Bar(buttonEnum::invite)) {
        Presses::Click(world.audioService, b->button, [buttons] { buttons->SetNextMenu(MenuEnum::invite); });
        // Added only when the bar has an invite button, because the component needs that button.
        // It sits on the main menu's object, not on the button or the face it is given.
        auto* shown = p.mainMenu.object->AddComponent<InviteBtn>();
        shown->invite_data = &world.config.invite;
        shown->startManager = p.managers.start;
        shown->content = p.bar.inviteFace;
        shown->button = b->button;
    }

    MainMenu* menu = p.mainMenu.menu;
    // Each entry needs a check registered under the same PopUpEnum value. Entries are appended, so
    // the push message stands before the invite reward, and both stand after whatever was wired
    // earlier.
    menu->popUp_List.push_back({"push message", false, PopUpEnum::pushReward});
    menu->SetPopUpCheck(PopUpEnum::pushReward, [msg] { return msg->Msg_CheckAvailablePushReward(); });
    menu->popUp_List.push_back({"invite reward", false, PopUpEnum::inviteReward});
    menu->SetPopUpCheck(PopUpEnum::inviteReward, [msg] { return msg->Msg_CheckInviteReward(); });
}

}  // namespace tilefall
