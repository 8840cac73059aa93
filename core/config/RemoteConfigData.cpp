/*
 * Decides whether a group merges its fetched text, reports an error or quietly keeps its values.
 */
#include "core/config/RemoteConfigData.h"

#include "engine/Log.h"
#include "platform/RemoteConfigService.h"

namespace tilefall {

void RemoteConfigData<>::updateFromFirebase(const platform::RemoteConfigService& service) {
    const std::string text = service.GetString(remote_key);
    // Empty text goes on to UpdateFromText only while nothing has been fetched; the merge then
    // throws, which logs the error and still calls the listeners.
    if (!text.empty() || service.NothingFetched()) {
        UpdateFromText(text);
        return;
    }
    if (service.HasSource()) engine::Log::Info(remote_key + ": no remote value, the group keeps its values");
    isFetched = true;
    NotifyListeners();
}

}  // namespace tilefall
