/*
 * Plain data for the gameplay values; Gameplay_RemoteConfigData chooses between the normal and
 * early-level variants when they are read.
 */
#pragma once
// Configuration record: values of the gameplay group.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace tilefall {

struct Gameplay_Remote {
    bool tutorialCharacter = false;
    std::string googleSheetURL;
    int maxStackColumns = 0;
    int maxStackRows = 0;
    // The limits ending in _start apply while the normal level counter is at or below
    // probabilities_startLevel.
    int maxStackColumns_start = 0;
    int maxStackRows_start = 0;
    bool newMethod = false;
    // With the default 0, a counter of 1 already selects the normal values.
    int probabilities_startLevel = 0;
    std::vector<int> moveProbabilities_LastHor;
    std::vector<int> moveProbabilities_LastHor_Start;
    std::vector<int> moveProbabilities_LastVer;
    std::vector<int> moveProbabilities_LastVer_Start;
    float instagram_time = 0.f;
    int instagram_wrongCount = 0;
    // Raised on reading to helpWord_maxLevel + 1 when it is not above helpWord_maxLevel.
    int tutorialLevel_instagram = 0;
    int helpWord_maxLevel = 0;
    bool nextLevelBtn_showLevel = false;
    int topBoardMinCellSize_default = 0;
    int topBoardMaxCellSize_default = 0;
    int maxEarlyLevelNumber = 0;
    int topBoardMinCellSize_earlyLevels = 0;
    int topBoardMaxCellSize_earlyLevels = 0;
};

void to_json(nlohmann::ordered_json& j, const Gameplay_Remote& value);
void from_json(const nlohmann::ordered_json& j, Gameplay_Remote& value);

}  // namespace tilefall
