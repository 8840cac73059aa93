/*
 * Forwards three advert settings from ad_data, read anew on each call rather than cached, so the
 * pointer may be set after construction.
 */
#include "play/AdvertStandIn.h"

#include "core/config/Ad_RemoteConfigData.h"

namespace tilefall {

int AdvertStandIn::interstitialAfterLevel() const {
    return ad_data ? ad_data->interstitialAfterLevel() : 0;
}

float AdvertStandIn::secondsNeededForNextInterstitial() const {
    return ad_data ? static_cast<float>(ad_data->secondsNeededForNextInterstitial()) : 0.f;
}

int AdvertStandIn::bannerStartLevel() const {
    return ad_data ? ad_data->bannerStartLevel() : 0;
}

}  // namespace tilefall
