/*
 * Resolves the gameplay values that depend on other values. The stack limits and move
 * probabilities share one test against the normal level counter, made on each call, so they switch
 * together as the counter advances.
 */
#include "core/config/Gameplay_RemoteConfigData.h"

namespace tilefall {

int Gameplay_RemoteConfigData::maxStackColumns() const {
    const Gameplay_Remote& d = data();
    // With probabilities_startLevel 10, level 10 still gets the early value and level 11 the plain
    // one; an unset level source counts as 0.
    return d.probabilities_startLevel < NormalLevelCounter() ? d.maxStackColumns : d.maxStackColumns_start;
}

int Gameplay_RemoteConfigData::maxStackRows() const {
    const Gameplay_Remote& d = data();
    return d.probabilities_startLevel < NormalLevelCounter() ? d.maxStackRows : d.maxStackRows_start;
}

const std::vector<int>& Gameplay_RemoteConfigData::moveProbabilities_LastHor() const {
    const Gameplay_Remote& d = data();
    return d.probabilities_startLevel < NormalLevelCounter() ? d.moveProbabilities_LastHor
                                                             : d.moveProbabilities_LastHor_Start;
}

const std::vector<int>& Gameplay_RemoteConfigData::moveProbabilities_LastVer() const {
    const Gameplay_Remote& d = data();
    return d.probabilities_startLevel < NormalLevelCounter() ? d.moveProbabilities_LastVer
                                                             : d.moveProbabilities_LastVer_Start;
}

int Gameplay_RemoteConfigData::tutorialLevel_instagram() const {
    const Gameplay_Remote& d = data();
    // With helpWord_maxLevel 5, a configured 8 stays 8, while 5 or 3 becomes 6.
    return d.helpWord_maxLevel < d.tutorialLevel_instagram ? d.tutorialLevel_instagram
                                                           : d.helpWord_maxLevel + 1;
}

}  // namespace tilefall
