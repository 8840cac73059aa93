/*
 * Counts accepted pot words toward a coin reward and shows the progress on a ring and in the pot's
 * menu. Paying and showing are separate: WordPot_count updates the stored count and the coins at
 * once and queues the amount of a full gauge, while WordPot_increase, run by the pot event, moves
 * the ring and works through that queue. Both rely on the tier that OnEnable puts in force.
 */
#include "play/WordsPotMenu.h"

#include <algorithm>

#include "economy/CoinInfo.h"
#include "economy/CoinSplash.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "play/FillAmountManager.h"
#include "play/WordsPotHolder.h"
#include "shell/AudioServiceSlot.h"

namespace tilefall {

namespace {
using Listener = GameEvent::Listener;
}

int WordsPotMenu::foundedCount_current() {
    // A negative stored count reads as 0.
    return std::max(0, engine::Preferences::Current().GetInt(kFoundedCountKey, 0));
}

int WordsPotMenu::loopNum_current() {
    return std::max(0, engine::Preferences::Current().GetInt(kLoopNumKey, 0));
}

WordsPotClass WordsPotMenu::TierFor(int loopNum) const {
    if (wordsPotInfo.empty()) {
        engine::Log::Error("words pot: no tier table; a fill takes one word and pays nothing");
        return {};
    }
    if (wordsPotInfo.front().loopNum > 0)
        engine::Log::Error("words pot: the tier table starts at loopNum " +
                           std::to_string(wordsPotInfo.front().loopNum) + ", not 0; its first tier is used");
    WordsPotClass tier = wordsPotInfo.front();
    // The last match in table order wins, so the tiers must be sorted by rising loopNum. With
    // tiers starting at 0, 3 and 10, five completed fills give the tier that starts at 3.
    for (const WordsPotClass& t : wordsPotInfo)
        if (t.loopNum <= loopNum) tier = t;
    // A potMax of at least 1 keeps the divisions by foundedCount_max valid.
    tier.potMax = std::max(tier.potMax, 1);
    tier.coin = std::max(tier.coin, 0);
    return tier;
}

const WordsPotClass& WordsPotMenu::TierInForce() {
    if (!wordsPotInfo_currentLevel) {
        wordsPotInfo_currentLevel = TierFor(loopNum_current());
        foundedCount_max = wordsPotInfo_currentLevel->potMax;
    }
    return *wordsPotInfo_currentLevel;
}

// With a potMax of 5 and 3 words counted, the next word stores 4. The one after reaches 5, so the
// loop number rises, the count restarts at 0 and the tier's coins are paid.
void WordsPotMenu::WordPot_count() {
    const WordsPotClass& tier = TierInForce();
    auto& prefs = engine::Preferences::Current();
    const int count = foundedCount_current() + 1;
    if (count < foundedCount_max) {
        prefs.SetInt(kFoundedCountKey, count);
        return;
    }
    prefs.SetInt(kLoopNumKey, loopNum_current() + 1);
    prefs.SetInt(kFoundedCountKey, 0);
    if (CoinInfo* coins = coinInfo_script.get()) coins->Coin_setValue(tier.coin);
    coinsPaid += tier.coin;
    // Queued per fill, so fills that complete before the ring catches up are shown one after
    // another.
    fillsToShow_.push_back(tier.coin);
    engine::Log::Info("words pot: fill " + std::to_string(loopNum_current()) + " paid " +
                      std::to_string(tier.coin) + " coins");
}

void WordsPotMenu::WordPot_increase() {
    ChangeFillAmount_circle();
}

void WordsPotMenu::StartInfo() {
    // The ring is visible only on the level in progress, but its fill is updated either way.
    isLastLevel = wordsPot_script && wordsPot_script->LevelInProgress();
    if (engine::Image* circle = circleBar_image.get()) circle->gameObject().SetActive(isLastLevel);
    ChangeFillAmount_circle();
}

void WordsPotMenu::ChangeFillAmount_circle() {
    // A full gauge that is still to show runs to the top first; otherwise to the present count.
    const float end = fillsToShow_.empty()
                          ? static_cast<float>(foundedCount_current()) / static_cast<float>(foundedCount_max)
                          : 1.f;
    engine::Image* circle = circleBar_image.get();
    if (FillAmountManager* gauge = fillAmountManager_script.get()) {
        gauge->StartData(circle ? circle->fillAmount() : 0.f, end);
        return;
    }
    // Without a FillAmountManager the ring jumps straight to its end value, and the end step is
    // called from here.
    if (circle) circle->SetFillAmount(std::min(end, 1.f));
    CheckFillAmount_EndLerp(end);
}

// Each full run shows one queued fill, then ChangeFillAmount_circle starts the next run. Taking
// the entry off the queue before that call is what ends the cycle: two queued fills give two full
// runs, then one to the stored count.
void WordsPotMenu::CheckFillAmount_EndLerp(float end) {
    if (end < 1.f || fillsToShow_.empty()) return;
    if (engine::Image* circle = circleBar_image.get()) circle->SetFillAmount(kRestartFill);
    const int coins = fillsToShow_.front();
    fillsToShow_.erase(fillsToShow_.begin());
    ShowCoinFlight(coins);
    if (audio) audio->Item_Play(ItemEnum::game_podCoinPop);
    ChangeFillAmount_circle();
}

void WordsPotMenu::ShowCoinFlight(int coins) {
    // The coins are in the balance already: the flight only brings the counter up to it.
    CoinInfo* info = coinInfo_script.get();
    if (!info) return;
    CoinSplash* splash = info->coinSplash_script.get();
    if (!splash) {
        // With no splash to fly the coins, the counter is brought up to date directly.
        info->Coin_setText();
        return;
    }
    const engine::Vec2 start = rectTransform().position();
    const engine::Vec2 end = info->coinImgae_transform ? info->coinImgae_transform->rect().position() : start;
    splash->CoinSplash_start(start, end, coins);
}

void WordsPotMenu::Button_WordPot() {
    // An unset menu object counts as closed, so the click takes the opening path.
    engine::GameObject* menu = wordPotMenu_object.get();
    MenuActivation(!(menu && menu->activeSelf()));
}

void WordsPotMenu::MenuActivation(bool isShow) {
    if (engine::GameObject* menu = wordPotMenu_object.get()) menu->SetActive(isShow);
    // Closing needs no refresh, since the list, bar and reward are filled again at each opening.
    if (!isShow) return;
    if (audio) audio->Item_Play(ItemEnum::game_podMenuOpen);
    Menu_setList();
    const WordsPotClass& tier = TierInForce();
    if (engine::Image* bar = progressBar_image.get())
        bar->SetFillAmount(
            std::min(1.f, static_cast<float>(foundedCount_current()) / static_cast<float>(foundedCount_max)));
    if (engine::Text* text = coin_text.get()) text->SetText("+" + std::to_string(tier.coin));
}

void WordsPotMenu::Menu_setList() {
    engine::GameObject* list = listParent.get();
    if (!list || !wordsPot_script) return;
    const std::vector<std::string>& found = wordsPot_script->foundedWords_Level();
    const int n = static_cast<int>(found.size());
    // Rows are reused and only missing ones are made; the break prevents an endless loop when
    // wordPref yields no row.
    while (wordPref && static_cast<int>(list->childCount()) < n)
        if (!wordPref(*list)) break;
    const bool rtl = I2Helper::IsRTL();
    // Running to the larger of the old and new counts also hides leftovers: after 5 words and now
    // 2, rows 0 and 1 are filled and rows 2 to 4 are hidden.
    const int rows = std::min(std::max(n, lastShow_Count), static_cast<int>(list->childCount()));
    for (int i = 0; i < rows; ++i) {
        engine::GameObject* row = list->children()[static_cast<std::size_t>(i)];
        if (i < n) {
            const std::string& word = found[static_cast<std::size_t>(i)];
            if (auto* text = row->GetComponentInChildren<engine::Text>(true))
                text->SetText(rtl ? I2Helper::Localize(word) : word);
        }
        row->SetActive(i < n);
    }
    lastShow_Count = n;
    if (engine::GameObject* empty = emptyList_object.get()) empty->SetActive(n == 0);
}

void WordsPotMenu::subscribe(bool on) {
    GameEvent::Subscribe(wordPot_event, Listener::Make<&WordsPotMenu::WordPot_increase>(this), on);
}

void WordsPotMenu::OnEnable() {
    // The tier in force follows the fills completed so far only from here on.
    wordsPotInfo_currentLevel.reset();
    // Called for its side effect: it sets foundedCount_max, which StartInfo needs for the ring's
    // fraction.
    TierInForce();
    subscribe(true);
    StartInfo();
}

void WordsPotMenu::OnDisable() {
    subscribe(false);
    if (engine::GameObject* menu = wordPotMenu_object.get()) menu->SetActive(false);
    // Fills paid but not yet shown: the counter shows their coins without the flight.
    if (!fillsToShow_.empty()) {
        // WordPot_count has already handled the payment, so emptying the queue drops only the
        // animation.
        fillsToShow_.clear();
        if (CoinInfo* info = coinInfo_script.get()) info->Coin_setText();
    }
}

}  // namespace tilefall
