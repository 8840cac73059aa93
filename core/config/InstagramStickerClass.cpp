/*
 * Converts one sticker entry to and from JSON, so that lists of stickers can be read and written
 * element by element.
 */
#include "core/config/InstagramStickerClass.h"

#include "core/config/JsonFields.h"

namespace tilefall {

namespace {
template <class R, class V>
void Fields(R& r, const V& visit) {
    visit("language", r.language);
    visit("url", r.url);
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const InstagramStickerClass& value) {
    j = nlohmann::ordered_json::object();
    Fields(value, json_fields::Writer{j});
}

void from_json(const nlohmann::ordered_json& j, InstagramStickerClass& value) {
    // Rejects a bare string or number before any field is read.
    json_fields::ExpectObject(j);
    Fields(value, json_fields::Reader{j});
}

}  // namespace tilefall
