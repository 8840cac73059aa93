#pragma once
// The level-end screen: congratulates, throws confetti and brings in the next-level button, whose
// caption names the next level. After the furthest level reached it runs the reward bars first. Its animation
// clips call the hooks below in order.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class Canvas;
class GameObject;
class Text;
}  // namespace engine

namespace tilefall {

class AudioServiceSlot;
class DailyGameGate;
class Gameplay_RemoteConfigData;
class LevelNumbers;
class ProgressBar;
class StartManager;

class AfterGame : public engine::Component {
  public:
    engine::Ref<StartManager> startManager_script;
    // The level being played and whether it was a new furthest level (launch values when unset).
    const LevelNumbers* levelNumbers = nullptr;
    engine::Ref<ProgressBar> giftProgressBar_script;
    // The bounce sound plays on the live audio service.
    const AudioServiceSlot* audio = nullptr;
    std::string levelString_localize;        // term: the word "level"
    std::string dailyRewardString_localize;  // term: caption after a daily level
    std::string continueString;              // term: caption without a level number
    engine::Ref<engine::Animator> afterGame_animator;
    engine::Ref<engine::Text> buttonText;
    int solvedLevelNum = 0;
    int nextLevelNum = 0;  // the level the next button leads to
    engine::Ref<engine::Canvas> topLayer_canvas;
    std::vector<engine::Ref<engine::GameObject>> confetti_particles;
    DailyGameGate* dailyGameInfo_object = nullptr;
    engine::Ref<engine::GameObject> dailyLayer_object;
    engine::Ref<engine::GameObject> giftProgressBar_object;  // the bars' object
    engine::Ref<engine::GameObject> nextLevelBtnParticle;
    const Gameplay_RemoteConfigData* gameplayRemoteData = nullptr;

    void Start() override;
    void StartData();
    void ObjectActivation(bool isActive);
    void Deactive() { ObjectActivation(false); }

    // Animation hooks.
    void Gift_Active();
    void Gift_startCoinBarMovement();
    void ChangeButtonText();
    void PlaySound_NextLevelBounce();
    void SetNextLevel();
    void CanvasLayerActivation(bool isOn);
    void Gift_ShowNextButton();

  private:
    bool IsDaily() const;
    bool ShowLevel() const;
    std::string LevelCaption(int levelNum) const;
};

}  // namespace tilefall
