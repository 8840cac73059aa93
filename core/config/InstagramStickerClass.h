#pragma once
// Configuration record: a sharing sticker per language.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace tilefall {

struct InstagramStickerClass {
    std::string language;
    std::string url;
};

void to_json(nlohmann::ordered_json& j, const InstagramStickerClass& value);
void from_json(const nlohmann::ordered_json& j, InstagramStickerClass& value);

}  // namespace tilefall
