#pragma once
// Sound effects of the board, by the audio manager's item names ("game_wordRight"...).
#include <string_view>

namespace tilefall {

class BoardAudio {
  public:
    virtual ~BoardAudio() = default;
    virtual void Item_Play(std::string_view item, float pitch) = 0;
};

}  // namespace tilefall
