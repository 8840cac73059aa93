/*
 * Looks up backgrounds by position and applies the remote order to them. Nothing is changed until
 * the configuration reports a remote list, and isRefreshed then blocks a second pass, since
 * positions would be applied to an already moved list.
 */
#include "shell/BackgroundList.h"

#include <string>

#include "core/config/Background_RemoteConfigData.h"
#include "engine/Log.h"

namespace tilefall {

const BackgroundClass* BackgroundList::At(int index) const {
    return index >= 0 && index < Count() ? &backgroundList[static_cast<std::size_t>(index)] : nullptr;
}

void BackgroundList::ChangeOrder() {
    if (!backgroundRemote_data) return;
    const auto& remote = backgroundRemote_data->backgroundRemoteList();
    engine::Log::Warning(">>> Change Order. List count: " + std::to_string(remote.size()));
    if (!backgroundRemote_data->isBackgroundListRemote() || isRefreshed) return;
    engine::Log::Warning(">>> isRefreshed: " + std::string(isRefreshed ? "True" : "False"));
    isRefreshed = true;

    // Sources are read from this copy because the loop overwrites the list: when two entries swap
    // places, the first one written over must still be found.
    const std::vector<BackgroundClass> snapshot = backgroundList;
    for (std::size_t i = 0; i < remote.size(); i++) {
        const auto& wanted = remote[i];
        engine::Log::Info(">>> Find : " + wanted.name);
        std::size_t found = 0;
        while (found < snapshot.size() && snapshot[found].Name != wanted.name) found++;
        if (found == snapshot.size()) continue;
        // Orders count from 1. A bad one ends the loop, but moves already made stay.
        if (wanted.order < 1 || wanted.order > Count()) {
            engine::Log::Error(">>> order " + std::to_string(wanted.order) + " of " + wanted.name +
                               " is outside the list; reordering stops");
            return;
        }
        BackgroundClass& target = backgroundList[static_cast<std::size_t>(wanted.order - 1)];
        const int lockLevel = target.levelLock;
        engine::Log::Info(">>> lockLevel: " + std::to_string(lockLevel) +
                          "  inDummy: " + std::to_string(snapshot[found].levelLock));
        // With locks 0, 10 and 20, moving the third entry to order 1 gives it lock 0; its
        // alwaysOpen flag travels with it.
        target = BackgroundClass(snapshot[found], lockLevel);
        engine::Log::Info(">>> index : " + std::to_string(i) + "  findOrder: " + std::to_string(found + 1) +
                          "  remoteOrder: " + std::to_string(wanted.order));
    }
}

}  // namespace tilefall
