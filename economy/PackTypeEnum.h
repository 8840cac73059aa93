#pragma once
// The kinds of offer; a package's type text maps to special, early or error.
#include <string_view>

namespace tilefall {

enum class PackTypeEnum { none = 0, error = 1, special = 2, noAd = 3, early = 4 };

constexpr PackTypeEnum PackTypeOf(std::string_view type) {
    if (type == "special") return PackTypeEnum::special;
    if (type == "early") return PackTypeEnum::early;
    return PackTypeEnum::error;
}

}  // namespace tilefall
