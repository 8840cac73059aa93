#pragma once
// The desktop build's store: there is none. Products have no price and every purchase fails at
// once, so the shop tells the player that purchases are not available here.
#include "platform/Store.h"

namespace platform {

class NoStore final : public Store {
  public:
    bool Available() const override { return false; }
    // The catalogue's prices are still shown, so the shop reads as it will with a store.
    void SetProducts(const std::vector<StoreProduct>& products) override { products_ = products; }
    std::string LocalizedPrice(const std::string& productId) const override;
    void Purchase(const std::string& productId, Done done) override;
    void Finish(const std::string&) override {}
    std::vector<PurchaseResult> Undelivered() const override { return {}; }
    std::vector<std::string> Owned() const override { return {}; }

  private:
    std::vector<StoreProduct> products_;
};

}  // namespace platform
