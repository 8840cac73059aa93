/*
 * Settles the character's visibility once, at start; without a configuration the character is
 * hidden.
 */
#include "play/TutorialCharacterManager.h"

#include "core/config/Gameplay_RemoteConfigData.h"
#include "engine/GameObject.h"

namespace tilefall {

void TutorialCharacterManager::Start() {
    gameObject().SetActive(gameplayRemote && gameplayRemote->tutorialCharacter());
}

}  // namespace tilefall
