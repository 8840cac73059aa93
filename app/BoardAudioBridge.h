#pragma once
// The board names its sounds by the audio service's item names; this plays them on the live
// audio service of the slot it is given.
#include "board/BoardAudio.h"

namespace tilefall {

class AudioServiceSlot;

class BoardAudioBridge final : public BoardAudio {
  public:
    explicit BoardAudioBridge(const AudioServiceSlot& audio) : audio_(audio) {}
    void Item_Play(std::string_view item, float pitch) override;

  private:
    const AudioServiceSlot& audio_;
};

}  // namespace tilefall
