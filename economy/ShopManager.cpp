#include "economy/ShopManager.h"

#include "economy/CoinInfo.h"

namespace tilefall {

void ShopManager::AddSoloItem(CurrencyEnum currency, int count, engine::Vec2 pos) {
    int hint = -1;
    switch (currency) {
        case CurrencyEnum::coin:
            if (coinInfo_script) coinInfo_script->Coin_IncreaseSplash(pos, count);
            return;
        case CurrencyEnum::shuffle:
            hint = 0;
            break;
        case CurrencyEnum::topHelp:
            hint = 1;
            break;
        case CurrencyEnum::bottomHelp:
            hint = 2;
            break;
        default:
            return;
    }
    if (helpButtonManager_script) helpButtonManager_script->HelpButton_ChangeCount(hint, count);
}

}  // namespace tilefall
