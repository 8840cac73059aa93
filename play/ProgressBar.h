#pragma once
// The two bars of the level-end screen, recomputed from the solved level: the gift bar pays 20
// coins every tenth level, the background bar counts towards the next background and unlocks it.
// A full bar's icon flies to the middle and waits for the collect button; the gift's coins are
// paid with the level's end, the collect button shows them flying to the counter.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"
#include "play/AnimEnum.h"
#include "shell/BackgroundClass.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace tilefall {

class AfterGame;
class AudioServiceSlot;
class BackgroundManager;
class CoinInfo;
class UIColor;

class ProgressBar : public engine::Component {
  public:
    static constexpr float time_duration = 0.55f;
    static constexpr float time_delayFactor = 1.2f;
    static constexpr int giftAmount = 20;
    static constexpr int gift_step_max = 10;

    // ---- set when the scene is built ----
    engine::Ref<AfterGame> afterGame_script;
    engine::Ref<BackgroundManager> backgroundManager_script;
    engine::Ref<CoinInfo> coinInfo_script;
    std::string coinString_localize;      // term with "(0)" for the gift's signed amount ("+20")
    std::string completeString_localize;  // term shown on a full bar
    engine::Ref<engine::GameObject> haloObject;
    engine::Ref<engine::Text> gift_counterText;
    engine::Ref<engine::Image> giftImage;
    engine::Ref<engine::Image> gift_progressImage;
    engine::Ref<engine::GameObject> gift_transform;
    engine::Ref<engine::Text> giftAmount_text;
    engine::Ref<engine::Text> background_counterText;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> background_progressImage;
    engine::Ref<engine::GameObject> background_transform;
    engine::Ref<engine::GameObject> rewardMenu_object;
    engine::Ref<engine::GameObject> rewardMidPos_transfrom;
    engine::Ref<engine::Image> rewardMenu_btnImage;
    const UIColor* uiColor = nullptr;
    // The bars' sounds play on the live audio service.
    const AudioServiceSlot* audio = nullptr;

    // ---- state ----
    double time_start = 0.0;
    int solvedLevel_num = 0;
    float gift_step_current = 0.f;
    float gift_fillAmount_start = 0.f;
    float gift_fillAmount_end = 0.f;
    engine::Vec2 gift_startPos;
    float background_step_max = 1.f;
    float background_step_current = 0.f;
    float background_fillAmount_start = 0.f;
    float background_fillAmount_end = 0.f;
    engine::Vec2 background_startPos;
    BackgroundClass nextBackground_class;
    std::string nextBackground_sprite;
    int background_lastLockLevel = 0;
    int backgroundIndex = 0;
    bool isMoving = false;
    AnimEnum animCondition = AnimEnum::gift;
    bool isGiftRewardDone = false;
    bool isGiftPaid = false;  // the gift of the level solved is in the balance
    bool isbackgroundRewardDone = false;

    void SetPos_start();
    void SetData(int solvedLevelNum, const std::string& giftSprite = {});
    // Pays the gift when the gift bar fills with the level just solved (call after SetData, for a
    // level solved for the first time): into the balance at once, so that it lands in the same
    // batch of writes as the level's end and quitting before the collect press loses nothing.
    // The collect press then only shows the coins arriving.
    void PayDueGift();
    void ObjectActivation(bool isActive);
    void StartMovement();
    void RewardMenu_button();

    void Update() override;

  private:
    void FillMove();
    void Enter(AnimEnum state);
    void Fly(engine::GameObject* icon, engine::Vec2 from, float t);
    void ShowRewardMenu(bool show);
    void SetOnTop(engine::GameObject* icon, bool onTop);
    void SetCounter(engine::Text* text, float step, float max);
    float Elapsed() const;
    void SetGiftData(int solvedLevelNum, const std::string& giftSprite);
    void SetBackgroundData(int solvedLevelNum);
};

}  // namespace tilefall
