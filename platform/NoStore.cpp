/*
 * Looks prices up in the product list it was given and answers each purchase with a failure.
 */
#include "platform/NoStore.h"

#include "engine/Log.h"

namespace platform {

std::string NoStore::LocalizedPrice(const std::string& productId) const {
    for (const StoreProduct& p : products_)
        if (p.id == productId) return UsdPrice(p.priceUsd);
    return {};
}

void NoStore::Purchase(const std::string& productId, Done done) {
    engine::Log::Warning("store: purchases are not available on this device (" + productId + ")");
    // The callback runs before Purchase returns; an empty one is skipped.
    if (done) done({PurchaseState::failed, productId, {}, {}, "no store"});
}

}  // namespace platform
