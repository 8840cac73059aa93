/*
 * Merges fetched JSON over a copy of the base, so a failure leaves the caller's base unchanged.
 */
#include "core/config/RemoteConfigMerge.h"

#include <stdexcept>

#include "engine/JsonLimits.h"

namespace tilefall {

void MergeInto(nlohmann::ordered_json& base, const nlohmann::ordered_json& fetched) {
    for (const auto& [key, value] : fetched.items()) {
        if (value.is_null()) continue;
        auto it = base.find(key);
        // Recurses only when both sides are objects: {"a":{"x":1,"y":2}} merged with {"a":{"x":5}}
        // keeps y, whereas the list [1,2] merged with [3] becomes [3].
        if (it != base.end() && it->is_object() && value.is_object()) {
            MergeInto(*it, value);
        } else {
            // Also adds keys the base does not have.
            base[key] = value;
        }
    }
}

nlohmann::ordered_json MergeRemoteText(const nlohmann::ordered_json& base, const std::string& fetchedText) {
    if (fetchedText.empty()) throw std::runtime_error("no value for the key");
    // The depth limit also bounds the recursion of MergeInto, which descends only as deep as the
    // fetched text.
    if (!engine::JsonLimits::DepthWithin(fetchedText))
        throw std::runtime_error("the text is nested too deep");
    const auto fetched = nlohmann::ordered_json::parse(fetchedText);
    if (!fetched.is_object()) throw std::runtime_error("the text is not a JSON object");
    nlohmann::ordered_json merged = base;
    MergeInto(merged, fetched);
    return merged;
}

}  // namespace tilefall
