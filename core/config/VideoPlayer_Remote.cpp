/*
 * Converts the promotional video group to and from JSON through one shared field list, and
 * instantiates its RemoteConfigData base.
 */
#include "core/config/VideoPlayer_Remote.h"

#include "core/config/JsonFields.h"
#include "core/config/RemoteConfigDataImpl.h"

namespace tilefall {

namespace {
// A new member of the record has to be listed here as well; this one line then covers both to_json
// and from_json.
template <class R, class V>
void Fields(R& r, const V& visit) {
    visit("videoPlayerActive", r.videoPlayerActive);
    visit("videoPlayerURL", r.videoPlayerURL);
    visit("videoPlayerVersion", r.videoPlayerVersion);
    visit("videoPlayerExitBtn", r.videoPlayerExitBtn);
    visit("videoPlayerExitBtnAfterSeconds", r.videoPlayerExitBtnAfterSeconds);
    visit("videoPlayerOnClickURL", r.videoPlayerOnClickURL);
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const VideoPlayer_Remote& value) {
    j = nlohmann::ordered_json::object();
    Fields(value, json_fields::Writer{j});
}

void from_json(const nlohmann::ordered_json& j, VideoPlayer_Remote& value) {
    json_fields::ExpectObject(j);
    Fields(value, json_fields::Reader{j});
}

// The base template's members for this record are generated here, so this source needs
// RemoteConfigDataImpl.h.
template class RemoteConfigData<VideoPlayer_Remote>;

}  // namespace tilefall
