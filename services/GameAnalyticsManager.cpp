/*
 * Gives analytics' second sink the build name at start, if analytics is set.
 */
#include "services/GameAnalyticsManager.h"

#include "platform/Analytics.h"

namespace tilefall {

void GameAnalyticsManager::Start() {
    if (analytics) analytics->second.Initialize(build);
}

}  // namespace tilefall
