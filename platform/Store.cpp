/*
 * Gives purchase states their names for the log and formats catalogue prices as dollar texts.
 */
#include "platform/Store.h"

#include <array>
#include <cstdio>

namespace platform {

const char* ToString(PurchaseState state) {
    switch (state) {
        case PurchaseState::completed:
            return "completed";
        case PurchaseState::cancelled:
            return "cancelled";
        case PurchaseState::failed:
            return "failed";
        case PurchaseState::pending:
            return "pending";
    }
    return "failed";
}

std::string UsdPrice(float priceUsd) {
    // Zero or less means no price and gives an empty text; 4.99 gives "$4.99" and 5 gives "$5.00".
    if (priceUsd <= 0) return {};
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "$%.2f", static_cast<double>(priceUsd));
    return text.data();
}

}  // namespace platform
