#pragma once
// The Gameplay configuration group.
#include <functional>
#include <utility>
#include <vector>

#include "core/config/Gameplay_Remote.h"
#include "core/config/RemoteConfigData.h"

namespace tilefall {

class Gameplay_RemoteConfigData : public RemoteConfigData<Gameplay_Remote> {
  public:
    using RemoteConfigData::RemoteConfigData;

    // First level from which each hint button, and the shop button, is shown.
    int tutorialLevel_shuffle = 3;
    int tutorialLevel_topHelp = 6;
    int tutorialLevel_bottomHelp = 9;
    int tutorialLevel_shopButton = 23;

    // The normal level counter (the last normal level reached, also during daily play). The
    // owner of the level numbers sets the source; until then the counter reads 0.
    void SetNormalLevelSource(std::function<int()> source) { normalLevelSource_ = std::move(source); }
    int NormalLevelCounter() const { return normalLevelSource_ ? normalLevelSource_() : 0; }

    // The plain values once the normal level counter has passed probabilities_startLevel, the
    // early-level values before.
    int maxStackColumns() const;
    int maxStackRows() const;
    const std::vector<int>& moveProbabilities_LastHor() const;
    const std::vector<int>& moveProbabilities_LastVer() const;
    // Never at or before the last level of the word-hint tutorial.
    int tutorialLevel_instagram() const;

    // Plain reads of the current values.
    bool tutorialCharacter() const { return data().tutorialCharacter; }
    const std::string& googleSheetURL() const { return data().googleSheetURL; }
    int maxStackColumns_start() const { return data().maxStackColumns_start; }
    int maxStackRows_start() const { return data().maxStackRows_start; }
    bool newMethod() const { return data().newMethod; }
    int probabilities_startLevel() const { return data().probabilities_startLevel; }
    const std::vector<int>& moveProbabilities_LastHor_Start() const {
        return data().moveProbabilities_LastHor_Start;
    }
    const std::vector<int>& moveProbabilities_LastVer_Start() const {
        return data().moveProbabilities_LastVer_Start;
    }
    float instagram_time() const { return data().instagram_time; }
    int instagram_wrongCount() const { return data().instagram_wrongCount; }
    int helpWord_maxLevel() const { return data().helpWord_maxLevel; }
    bool nextLevelBtn_showLevel() const { return data().nextLevelBtn_showLevel; }
    int topBoardMinCellSize_default() const { return data().topBoardMinCellSize_default; }
    int topBoardMaxCellSize_default() const { return data().topBoardMaxCellSize_default; }
    int maxEarlyLevelNumber() const { return data().maxEarlyLevelNumber; }
    int topBoardMinCellSize_earlyLevels() const { return data().topBoardMinCellSize_earlyLevels; }
    int topBoardMaxCellSize_earlyLevels() const { return data().topBoardMaxCellSize_earlyLevels; }

  private:
    std::function<int()> normalLevelSource_;
};

}  // namespace tilefall
