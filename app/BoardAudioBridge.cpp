/*
 * Turns a sound's text name into an item by comparing it with the name of each enum value, then
 * plays the match at the given pitch. A name without a match plays nothing and logs a warning.
 */
#include "app/BoardAudioBridge.h"

#include <string>

#include "engine/Log.h"
#include "shell/AudioServiceSlot.h"
#include "shell/ItemEnum.h"

namespace tilefall {

void BoardAudioBridge::Item_Play(std::string_view item, float pitch) {
    for (int i = 0; i < kItemCount; ++i) {
        if (ItemName(static_cast<ItemEnum>(i)) != item) continue;
        audio_.Item_Play(static_cast<ItemEnum>(i), pitch);
        return;
    }
    engine::Log::Warning("no sound item named " + std::string(item));
}

}  // namespace tilefall
