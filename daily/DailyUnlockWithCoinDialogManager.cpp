#include "daily/DailyUnlockWithCoinDialogManager.h"

#include "daily/DailyGameBtn.h"
#include "daily/DailyGameInfo.h"
#include "economy/CoinInfo.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "platform/Analytics.h"
#include "shell/ButtonManager.h"

namespace tilefall {

std::string DailyUnlockWithCoinDialogManager::MessageFor(int price) const {
    std::string text = I2Helper::FromTerm(messageTerm, true);
    const std::string parameter = kCoinParameter;
    const std::string number = std::to_string(price);
    for (std::size_t at = text.find(parameter); at != std::string::npos;
         at = text.find(parameter, at + number.size()))
        text.replace(at, parameter.size(), number);
    if (!I2Helper::IsRTL()) return text;
    // Right-to-left text is reordered for display line by line: two lines, broken at the blank
    // nearest the middle, each made ready on its own (the label does not wrap it).
    std::size_t cut = std::string::npos;
    for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) {
        const auto distance = [&](std::size_t p) {
            return p > text.size() / 2 ? p - text.size() / 2 : text.size() / 2 - p;
        };
        if (cut == std::string::npos || distance(at) < distance(cut)) cut = at;
    }
    if (cut == std::string::npos) return I2Helper::Localize(text);
    return I2Helper::Localize(text.substr(0, cut)) + "\n" + I2Helper::Localize(text.substr(cut + 1));
}

void DailyUnlockWithCoinDialogManager::OnEnable() {
    if (messageText && dailyGameBtn_script)
        messageText->SetText(MessageFor(dailyGameBtn_script->UnlockPrice()));
}

void DailyUnlockWithCoinDialogManager::Button_Yes() {
    if (!dailyGameBtn_script || !dailyGameInfo_object || !coinInfo_script) return;
    const int price = dailyGameBtn_script->UnlockPrice();
    // The offer may have run out while the dialog was open (the rest ended, coins were spent).
    if (price <= 0 || !coinInfo_script->Coin_isEnough(price)) {
        engine::Log::Warning("Daily game: the unlock for " + std::to_string(price) +
                             " coins is no longer affordable; nothing is paid");
        Button_No();
        return;
    }
    if (analytics) analytics->LogDesignEvent("Play:DailyGame_StartWithCoin", "DailyGame_StartWithCoin");
    coinInfo_script->Coin_setValue(-price);
    coinInfo_script->Coin_setText();
    dailyGameInfo_object->UpdateStage(0, true);
    dailyGameBtn_script->ChooseLevel();
}

void DailyUnlockWithCoinDialogManager::Button_No() {
    if (buttonManager_script) buttonManager_script->BackMenu();
}

}  // namespace tilefall
