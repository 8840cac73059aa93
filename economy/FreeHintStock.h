#pragma once
// The free uses of the three hints, as the shop and the rewards grant them. The hint buttons'
// manager keeps the stock; app/ hands it to whoever grants hints.
namespace tilefall {

class FreeHintStock {
  public:
    virtual ~FreeHintStock() = default;
    // hint: 0 shuffle, 1 top hint, 2 bottom hint; changeCount may be negative.
    virtual void HelpButton_ChangeCount(int hint, int changeCount) = 0;
};

}  // namespace tilefall
