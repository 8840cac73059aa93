/*
 * Converts the gameplay record to and from JSON. Both directions run the same field list: to_json
 * hands it a writer and a const record, from_json a reader and a mutable one, so a key cannot
 * differ between saving and loading.
 */
#include "core/config/Gameplay_Remote.h"

#include "core/config/JsonFields.h"
#include "core/config/RemoteConfigDataImpl.h"

namespace tilefall {

namespace {
template <class R, class V>
void Fields(R& r, const V& visit) {
    visit("tutorialCharacter", r.tutorialCharacter);
    visit("googleSheetURL", r.googleSheetURL);
    // Integer fields accept 5 or 5.0 but throw on 5.5 or a quoted "5".
    visit("maxStackColumns", r.maxStackColumns);
    visit("maxStackRows", r.maxStackRows);
    visit("maxStackColumns_start", r.maxStackColumns_start);
    visit("maxStackRows_start", r.maxStackRows_start);
    visit("newMethod", r.newMethod);
    visit("probabilities_startLevel", r.probabilities_startLevel);
    // Lists are replaced whole, not merged: a JSON list of two numbers leaves two elements
    // whatever was there. A bad element throws before the old list is touched.
    visit("moveProbabilities_LastHor", r.moveProbabilities_LastHor);
    visit("moveProbabilities_LastHor_Start", r.moveProbabilities_LastHor_Start);
    visit("moveProbabilities_LastVer", r.moveProbabilities_LastVer);
    visit("moveProbabilities_LastVer_Start", r.moveProbabilities_LastVer_Start);
    visit("instagram_time", r.instagram_time);
    visit("instagram_wrongCount", r.instagram_wrongCount);
    visit("tutorialLevel_instagram", r.tutorialLevel_instagram);
    visit("helpWord_maxLevel", r.helpWord_maxLevel);
    visit("nextLevelBtn_showLevel", r.nextLevelBtn_showLevel);
    visit("topBoardMinCellSize_default", r.topBoardMinCellSize_default);
    visit("topBoardMaxCellSize_default", r.topBoardMaxCellSize_default);
    visit("maxEarlyLevelNumber", r.maxEarlyLevelNumber);
    visit("topBoardMinCellSize_earlyLevels", r.topBoardMinCellSize_earlyLevels);
    visit("topBoardMaxCellSize_earlyLevels", r.topBoardMaxCellSize_earlyLevels);
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const Gameplay_Remote& value) {
    j = nlohmann::ordered_json::object();
    Fields(value, json_fields::Writer{j});
}

void from_json(const nlohmann::ordered_json& j, Gameplay_Remote& value) {
    json_fields::ExpectObject(j);
    Fields(value, json_fields::Reader{j});
}

// Instantiates the group template for this record, using the definitions in
// RemoteConfigDataImpl.h.
template class RemoteConfigData<Gameplay_Remote>;

}  // namespace tilefall
