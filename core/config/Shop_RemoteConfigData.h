/*
 * Exposes the shop record field by field, each read going to the group's current record.
 */
#pragma once
// The Shop configuration group.
#include "core/config/RemoteConfigData.h"
#include "core/config/Shop_Remote.h"

namespace tilefall {

class Shop_RemoteConfigData : public RemoteConfigData<Shop_Remote> {
  public:
    using RemoteConfigData::RemoteConfigData;

    // Plain reads of the current values.
    int shopBtnBadgeAppearanceStartLevel() const { return data().shopBtnBadgeAppearanceStartLevel; }
    int shopBtnBadgeAppearanceType() const { return data().shopBtnBadgeAppearanceType; }
    int shopBtnBadgeLocation() const { return data().shopBtnBadgeLocation; }
    // Do not hold this reference across an update: a successful one installs a new record, and the
    // old list is freed once nothing shares its record.
    const std::vector<ShopClass>& shopPacks_Key() const { return data().shopPacks_Key; }
    const std::vector<ShopNoAdsClass>& shopNoAds_Key() const { return data().shopNoAds_Key; }
};

}  // namespace tilefall
