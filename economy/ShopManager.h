#pragma once
// The shop's grant operation: hands out one reward item of any kind, coins (with their flight
// to the counter) or free hints.
#include "core/CurrencyEnum.h"
#include "economy/FreeHintStock.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace tilefall {

class CoinInfo;

class ShopManager : public engine::Component {
  public:
    engine::Ref<CoinInfo> coinInfo_script;
    // The hint buttons' manager of the same scene.
    FreeHintStock* helpButtonManager_script = nullptr;

    // coin: count coins flying from pos; shuffle / topHelp / bottomHelp: count free uses of that
    // hint; anything else: nothing.
    void AddSoloItem(CurrencyEnum currency, int count, engine::Vec2 pos);
};

}  // namespace tilefall
