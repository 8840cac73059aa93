/*
 * Takes the rating link from the config data and hands it to the system's link opener once it
 * passes the web address check.
 */
#include "services/RateUs_Store.h"

#include "core/LogSafeUrl.h"
#include "core/config/RateUs_RemoteConfigData.h"
#include "engine/AppServices.h"
#include "engine/Log.h"
#include "platform/WebLink.h"

namespace tilefall {

void RateUs_Store::RateInStore() {
    // Missing config data gives an empty link, which then goes through the same check as a
    // configured one.
    const std::string link = rateUs_data ? rateUs_data->rateStoreLink() : std::string();
    if (!platform::WebLink::IsWebAddress(link)) {
        engine::Log::Warning("Rate: the store link is no web address, not opened: \"" +
                             LogSafeUrl::Redact(link) + "\"");
        return;
    }
    engine::AppServices::Current().OpenURL(link);
}

}  // namespace tilefall
