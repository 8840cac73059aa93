/*
 * Picks the one badge that is active on the shop button from the remote shop settings, the level
 * reached and a record of when the badge was last cleared. Start registers UpdateBadgeLocation
 * with the settings and OnDestroy removes it again. OnShopOpen writes the records that
 * canShowBadge reads, then refreshes the badges.
 */
#include "economy/ShopBadgeManager.h"

#include "core/StoredDate.h"
#include "core/config/Shop_RemoteConfigData.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "level/LevelNumbers.h"

namespace tilefall {

namespace {
using Fetch = RemoteConfigData<Shop_Remote>::Listener;

DateTime DateOnly(const DateTime& t) {
    return DateTime::FromParts(t.year(), t.month(), t.day());
}
}  // namespace

void ShopBadgeManager::Start() {
    auto& store = engine::Preferences::Current();
    // Without a record, yesterday is stored, so type 2 can show its badge on the very first day.
    if (!store.HasKey(kLastShowKey))
        store.SetString(kLastShowKey, StoredDate::Write(DateTime::Now().AddDays(-1)));
    if (!shop_data) {
        UpdateBadgeLocation();
        return;
    }
    subscribed_ = true;
    shop_data->dataAfterFetch(Fetch::Make<&ShopBadgeManager::UpdateBadgeLocation>(this));
}

void ShopBadgeManager::OnDestroy() {
    if (subscribed_ && shop_data)
        shop_data->removeFromFetch(Fetch::Make<&ShopBadgeManager::UpdateBadgeLocation>(this));
    subscribed_ = false;
}

bool ShopBadgeManager::canShowBadge() const {
    if (!shop_data) return false;
    const int reached = levelNumbers ? levelNumbers->levelNum_last : 1;
    if (reached < shop_data->shopBtnBadgeAppearanceStartLevel()) return false;
    switch (shop_data->shopBtnBadgeAppearanceType()) {
        case 1:
            return !showThisRun || *showThisRun;
        case 2: {
            // Calendar dates, so a badge cleared late in December shows again in January.
            const std::string text = engine::Preferences::Current().GetString(kLastShowKey);
            const DateTime cleared = StoredDate::ReadOr(kLastShowKey, text, DateTime::Now().AddDays(-1));
            // Only the dates count: a badge cleared at 23:50 may show again at 00:10.
            return DateOnly(DateTime::Now()) > DateOnly(cleared);
        }
        default:
            return false;
    }
}

int ShopBadgeManager::ShownBadge() const {
    if (!shop_data || shop_data->shopBtnBadgeAppearanceType() == 0 || !canShowBadge()) return -1;
    const int location = shop_data->shopBtnBadgeLocation();
    // A location outside the array becomes -1, which matches no index, so UpdateBadgeLocation
    // turns all the badges off.
    return location >= 0 && location < static_cast<int>(badges.size()) ? location : -1;
}

void ShopBadgeManager::UpdateBadgeLocation() {
    const int shown = ShownBadge();
    for (std::size_t i = 0; i < badges.size(); ++i)
        if (engine::GameObject* b = badges[i].get()) b->SetActive(static_cast<int>(i) == shown);
}

void ShopBadgeManager::OnShopOpen() {
    // An opening counts only when it clears a visible badge. Opening the shop below the start
    // level leaves both records alone, so the badge can still appear once that level is reached.
    if (ShownBadge() < 0) return;
    engine::Preferences::Current().SetString(kLastShowKey, StoredDate::Write(DateTime::Now()));
    if (showThisRun) *showThisRun = false;
    UpdateBadgeLocation();
}

}  // namespace tilefall
