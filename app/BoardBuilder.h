#pragma once
// Builds a level's stack board from its words and seed the way the play screen does for the level
// in progress with no saved board: the gameplay values, a headless board rig, the seed, the
// create event and the frames up to the build. Used by the board and lint commands.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/MGrid.h"
#include "board/StackBoardRig.h"
#include "core/config/Gameplay_RemoteConfigData.h"

namespace tilefall {

class BoardBuilder {
  public:
    // The built-in gameplay values, then `overrideFile` merged over them when not empty; an error
    // text when either cannot be used.
    std::string LoadGameplay(const std::string& overrideFile);
    // `levelCounter`: the normal level counter (it picks the early-level limits). The rig's board
    // generator starts from `seed`.
    std::unique_ptr<StackBoardRig> Build(const std::vector<std::string>& words, std::uint32_t seed,
                                         MGrid::BoardRect rect, int levelCounter);

  private:
    Gameplay_RemoteConfigData gameplay_{"Gameplay", "gameplay_config"};
};

}  // namespace tilefall
