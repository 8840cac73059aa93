/*
 * Passes the scene's start and each frame's elapsed seconds on to the AdManager, if one is set.
 */
#include "services/AdManagerDriver.h"

#include "engine/Time.h"
#include "services/AdManager.h"

namespace tilefall {

void AdManagerDriver::Start() {
    if (adManager_script) adManager_script->Start();
}

void AdManagerDriver::Update() {
    if (adManager_script) adManager_script->Update(engine::Time::deltaTime());
}

}  // namespace tilefall
