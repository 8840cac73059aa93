/*
 * Converts the local notifications record to and from JSON through one shared field list, and
 * instantiates its group class here, so other files need only the declarations.
 */
#include "core/config/LocalNotification_Remote.h"

#include "core/config/JsonFields.h"
#include "core/config/RemoteConfigDataImpl.h"

namespace tilefall {

namespace {
// R is deduced const when writing and mutable when reading, so one list serves both directions and
// a field added here is both written and read.
template <class R, class V>
void Fields(R& r, const V& visit) {
    visit("startClock", r.startClock);
    visit("minuteRange", r.minuteRange);
    visit("startDiff_tillClock", r.startDiff_tillClock);
    visit("wordHelpEmpty_title", r.wordHelpEmpty_title);
    visit("wordHelpEmpty_content", r.wordHelpEmpty_content);
    visit("notifKeys", r.notifKeys);
    visit("DailyGameNotif_Activation", r.DailyGameNotif_Activation);
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const LocalNotification_Remote& value) {
    j = nlohmann::ordered_json::object();
    Fields(value, json_fields::Writer{j});
}

void from_json(const nlohmann::ordered_json& j, LocalNotification_Remote& value) {
    json_fields::ExpectObject(j);
    Fields(value, json_fields::Reader{j});
}

// The member templates are defined in RemoteConfigDataImpl.h, so without this line users of the
// group that include only its header would fail to link.
template class RemoteConfigData<LocalNotification_Remote>;

}  // namespace tilefall
