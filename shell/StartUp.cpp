/*
 * Fires the start events with the player's text, or an empty one when playerInfo is unset.
 */
#include "shell/StartUp.h"

namespace tilefall {

void StartUp::Start() {
    if (startEvents) startEvents(playerInfo ? playerInfo() : std::string());
}

}  // namespace tilefall
