#include "core/config/RemoteConfigData.h"

#include "platform/RemoteConfigService.h"

namespace tilefall {

void RemoteConfigData<>::updateFromFirebase() {
    UpdateFromText(platform::RemoteConfigService::Instance().GetString(remote_key));
}

}  // namespace tilefall
