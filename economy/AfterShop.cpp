/*
 * Fills in the offer's text, keeps its reward amount in step with the fetched advert settings, and
 * pays the coins through the wallet once the advert reports that it was watched.
 */
#include "economy/AfterShop.h"

#include "core/config/Ad_RemoteConfigData.h"
#include "economy/CoinInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "level/I2Helper.h"

namespace tilefall {

namespace {
using Fetch = RemoteConfigData<Ad_Remote>::Listener;
}

void AfterShop::Start() {
    // The line breaks go into the text as written; right-to-left text is then fixed line by line
    // (fixed first, its lines would come out in the wrong order).
    std::string text = content;
    // Each marker becomes one line break, so "A(1)B" gives two lines.
    for (std::size_t at = text.find("(1)"); at != std::string::npos; at = text.find("(1)", at + 1))
        text.replace(at, 3, "\n");
    if (engine::Text* t = content_text.get()) t->SetText(I2Helper::Localize(text));
    if (!ad_data) return;
    subscribed_ = true;
    ad_data->dataAfterFetch(Fetch::Make<&AfterShop::RefreshReward>(this));
}

void AfterShop::OnEnable() {
    // Readiness is read on enabling only; without a rewardedAdReady function the button is hidden.
    if (engine::GameObject* b = advert_object.get()) b->SetActive(rewardedAdReady && rewardedAdReady());
}

void AfterShop::OnDestroy() {
    // Only a listener that Start registered is removed, using the same method and object.
    if (subscribed_ && ad_data) ad_data->removeFromFetch(Fetch::Make<&AfterShop::RefreshReward>(this));
    subscribed_ = false;
}

void AfterShop::RefreshReward() {
    if (engine::Text* t = reward_text.get())
        t->SetText("+" + std::to_string(ad_data ? ad_data->data().rewardCoin : 0));
}

void AfterShop::Button_ShowAd() {
    if (!showRewarded) return;
    // The amount is fixed at the press, so a fetch during the advert doesn't change it. The
    // callback captures no this and tests the wallet, so either may be gone by then.
    const int coins = ad_data ? ad_data->data().rewardCoin : 0;
    engine::Ref<CoinInfo> wallet = coinInfo_script;
    const engine::Vec2 from = gameObject().rect().position();
    showRewarded(kAdvertPlacement, [wallet, coins, from](bool watched) {
        if (!watched) {
            engine::Log::Info("after shop: the advert was not watched to the end, no coins");
            return;
        }
        if (CoinInfo* c = wallet.get(); c && coins > 0) c->Coin_IncreaseSplash(from, coins);
    });
}

}  // namespace tilefall
