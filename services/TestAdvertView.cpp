/*
 * Polls the test advert networks every frame and copies their state to the banner strip and the
 * card. Refresh compares what it finds with the drawn values and touches the scene objects only on
 * a difference. The buttons go the other way, passing the player's action to the network that is
 * showing. Networks are searched in list order, so the first one showing is drawn.
 */
#include "services/TestAdvertView.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "platform/TestAdNetwork.h"

namespace tilefall {

namespace {
void Show(engine::Ref<engine::GameObject>& object, bool on) {
    // An empty reference is skipped, and an object already in the wanted state is left alone.
    if (engine::GameObject* o = object.get(); o && o->activeSelf() != on) o->SetActive(on);
}
}  // namespace

platform::TestAdNetwork* TestAdvertView::ShowingNetwork() const {
    for (platform::TestAdNetwork* n : networks)
        if (n && n->Showing()) return n;
    return nullptr;
}

platform::TestAdNetwork* TestAdvertView::BannerNetwork() const {
    for (platform::TestAdNetwork* n : networks)
        if (n && n->BannerVisible()) return n;
    return nullptr;
}

void TestAdvertView::OnEnable() {
    // The objects are hidden to match the cleared values; otherwise Refresh could find no
    // difference and leave an old banner or card on screen.
    drawnBanner_ = drawnCard_ = nullptr;
    drawnFormat_ = drawnSeconds_ = -1;
    Show(bannerObject, false);
    Show(cardObject, false);
    Refresh();
}

void TestAdvertView::Update() {
    Refresh();
}

void TestAdvertView::Refresh() {
    const platform::TestAdNetwork* banner = BannerNetwork();
    // The banner is compared by network alone, so its text is written once when it appears or
    // changes network.
    if (banner != drawnBanner_) {
        drawnBanner_ = banner;
        Show(bannerObject, banner != nullptr);
        if (banner && bannerText) bannerText->SetText("TEST ADVERT  ·  " + banner->name() + " banner");
    }
    const platform::TestAdNetwork* card = ShowingNetwork();
    // ShowingNetwork returns only a network whose Showing() is set, so there is a format to read
    // here; -1 stands for no card.
    const int format = card ? static_cast<int>(*card->Showing()) : -1;
    const int seconds = card ? card->SecondsLeft() : -1;
    const bool close = card && card->CanClose();
    const bool earned = card && card->RewardEarned();
    // A countdown going from 5 to 4 is enough to redraw, while frames within the same second stop
    // here.
    if (card == drawnCard_ && format == drawnFormat_ && seconds == drawnSeconds_ && close == drawnClose_ &&
        earned == drawnEarned_)
        return;
    drawnCard_ = card;
    drawnFormat_ = format;
    drawnSeconds_ = seconds;
    drawnClose_ = close;
    drawnEarned_ = earned;
    Show(cardObject, card != nullptr);
    if (!card) return;
    const bool rewarded = *card->Showing() == platform::AdFormat::rewarded;
    if (cardTitle)
        cardTitle->SetText(card->name() + (rewarded ? "  ·  rewarded advert" : "  ·  interstitial"));
    if (countdownText) {
        // A rewarded card with 5 seconds left reads "Reward in 5 s" until the reward is earned. An
        // interstitial's text is emptied at 0.
        if (rewarded)
            countdownText->SetText(earned ? "Reward earned" : "Reward in " + std::to_string(seconds) + " s");
        else
            countdownText->SetText(seconds > 0 ? "Closes in " + std::to_string(seconds) + " s" : "");
    }
    Show(closeButton, close);
}

void TestAdvertView::Button_Close() {
    // The network is looked up again at the press, so a press after the advert has ended closes
    // nothing. The refresh then shows the result without waiting for the next Update.
    if (platform::TestAdNetwork* n = ShowingNetwork()) n->Close();
    Refresh();
}

void TestAdvertView::Button_Banner() {
    if (platform::TestAdNetwork* n = BannerNetwork()) n->TapBanner();
}

}  // namespace tilefall
