#pragma once
// For `tilefall shot --menu rateUs|videoPlayer`: the rating prompt as the level-end screen opens it,
// with four stars chosen; the start video of a new version, a second into its playing, after a
// press of the start button. The video is decoded on its worker while the frames step, so these
// wait in real time for it (at most a few seconds).
namespace tilefall {

class HeadlessGame;

class PromptShots {
  public:
    static bool ShowRateUs(HeadlessGame& game);
    static bool ShowVideo(HeadlessGame& game);
};

}  // namespace tilefall
