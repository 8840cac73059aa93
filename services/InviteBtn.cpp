/*
 * Decides on each enabling whether the button is seen and pressable, both from the same test.
 * Without configuration the threshold is 0; without a StartManager it stays hidden.
 */
#include "services/InviteBtn.h"

#include "core/config/Invite_RemoteConfigData.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "shell/StartManager.h"

namespace tilefall {

bool InviteBtn::Shown() const {
    const int from = invite_data ? invite_data->btnLevel() : 0;
    return startManager && startManager->LevelNumlast() >= from;
}

void InviteBtn::OnEnable() {
    const bool shown = Shown();
    if (content) content->SetActive(shown);
    if (button) button->SetInteractable(shown);
}

}  // namespace tilefall
