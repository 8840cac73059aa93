/*
 * Shows one timed package and counts down to the end of its window. SetData decides whether the
 * button is visible and resets the countdown, FixedUpdate then rewrites the timer text, and
 * Button_ShopPack sends the package to the shop manager as a pick. Start dates and taken marks
 * come from SpecialPackageMenu.
 */
#include "economy/SpecialPackageBtn.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "economy/ShopBtn.h"
#include "economy/ShopManager.h"
#include "economy/SpecialPackageMenu.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace tilefall {

namespace {
// Calls 1 to 19 of FixedUpdate after SetData return early; the 20th writes the first countdown.
constexpr int kStepsBeforeCountdown = 20;
}

bool SpecialPackageBtn::SetData(ShopManager* manager, const SpecialPackageClass& package, int listIndex,
                                const std::string& sprite, bool inPopUp) {
    manager_ = manager;
    package_ = package;
    listIndex_ = listIndex;
    hasData_ = true;
    // This test has to come before SpecialPackage_StartDate, which stores the activation record: a
    // shop button would otherwise activate a package that was never presented. The pop-up skips
    // the first half because presenting is what activates a package.
    if ((!inPopUp && !SpecialPackageMenu::SpecialPackage_isActivated(package.id)) ||
        SpecialPackageMenu::IsTaken(package.id)) {
        gameObject().SetActive(false);
        return false;
    }
    // With no menu to ask, a start 1000 hours ago makes a package of up to 1000 hours count as
    // closed.
    start_ =
        menu ? menu->SpecialPackage_StartDate(package.id, package.duration, package.type, package.startDate)
             : DateTime::Now().AddHours(-1000);
    if (engine::Text* t = name_text.get()) t->SetText(ShopBtn::LabelText(package.label));
    if (engine::Text* t = coin_text.get()) t->SetText(std::to_string(package.coin));
    if (engine::Text* t = price_text.get())
        t->SetText(manager ? manager->PriceText(package.packName) : std::string());
    if (engine::Text* t = shuffle_text.get()) t->SetText(std::to_string(package.shuffle));
    if (engine::Text* t = topHelp_text.get()) t->SetText(std::to_string(package.topHelp));
    if (engine::Text* t = bottomHelp_text.get()) t->SetText(std::to_string(package.bottomHelp));
    if (engine::Image* image = pack_image.get(); image && !sprite.empty()) image->SetSprite(sprite);
    if (engine::GameObject* badges = hintBadges.get()) badges->SetActive(!inPopUp || package.isBigPack);
    steps_ = 0;
    // The countdown never goes below 0, so -1 makes the first one differ and be written.
    shownSeconds_ = -1;
    const bool open = SpecialPackageMenu::IsOpen(start_, package.duration, DateTime::Now());
    gameObject().SetActive(open);
    return open;
}

void SpecialPackageBtn::OnEnable() {
    if (hasData_ && SpecialPackageMenu::IsTaken(package_.id)) gameObject().SetActive(false);
}

void SpecialPackageBtn::FixedUpdate() {
    if (!hasData_ || ++steps_ < kStepsBeforeCountdown) return;
    // Held at the limit so that the counter does not grow for as long as the button lives.
    steps_ = kStepsBeforeCountdown;
    const double left = start_.AddHours(package_.duration).SecondsSince(DateTime::Now());
    // Part seconds are dropped, so 59.9 shows as 59, and a window that is over stays at 0.
    const long long seconds = std::max(0LL, static_cast<long long>(std::floor(left)));
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    if (engine::Text* t = timer_text.get()) t->SetText(CountdownText(seconds, words, isRTL));
}

// 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds. Parts that are zero are left
// out, while the seconds are always written: 3605 gives only 1 hour and 5 seconds.
std::string SpecialPackageBtn::CountdownText(long long seconds, const Words& w, bool rightToLeft) {
    const long long days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60,
                    secs = seconds % 60;
    const std::pair<long long, const std::string*> parts[] = {
        {days, &w.day}, {hours, &w.hour}, {minutes, &w.minute}};
    std::string text;
    if (!rightToLeft) {
        text = w.limit + " : ";
        for (const auto& [n, unit] : parts)
            if (n > 0) text += " " + std::to_string(n) + " " + *unit;
        return text + " " + std::to_string(secs) + " " + w.second;
    }
    text = w.second + " " + std::to_string(secs) + " ";
    // Walked backwards, so the minutes follow the seconds and the days end up next to the limit
    // word.
    for (auto it = std::rbegin(parts); it != std::rend(parts); ++it)
        if (it->first > 0) text += *it->second + " " + std::to_string(it->first) + " ";
    return text + " : " + w.limit;
}

void SpecialPackageBtn::Button_ShopPack() {
    if (!manager_) return;
    const engine::Vec2 from = coin_text ? coin_text->gameObject().rect().position() : engine::Vec2{};
    manager_->SelectedPack_SelectedIndex({package_.packName, listIndex_, from, package_.coin,
                                          package_.shuffle, package_.topHelp, package_.bottomHelp,
                                          package_.id});
}

}  // namespace tilefall
