#pragma once
// The board names its sounds by the audio service's item names; this plays them through the
// audio service of the moment.
#include "board/BoardAudio.h"

namespace tilefall {

class BoardAudioBridge final : public BoardAudio {
  public:
    void Item_Play(std::string_view item, float pitch) override;
    static BoardAudioBridge& Instance();
};

}  // namespace tilefall
