#include "app/MainScene.h"

#include "app/EconomyArt.h"
#include "app/GameScreenArt.h"
#include "app/GameWorld.h"
#include "app/MainMenuArt.h"
#include "app/MainSceneParts.h"
#include "app/SceneCommon.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "shell/BackMenu.h"
#include "shell/BasicButtons.h"
#include "shell/ButtonManager.h"
#include "shell/StartManager.h"
#include "shell/StartUp.h"

namespace tilefall {

void BuildMainScene(engine::Scene& s, GameWorld& world) {
    MainSceneParts parts;
    engine::GameObject* managers = s.CreateObject("Managers");
    parts.buttons = managers->AddComponent<ButtonManager>();
    parts.start = managers->AddComponent<StartManager>();
    parts.startUp = managers->AddComponent<StartUp>();
    parts.back = managers->AddComponent<BackMenu>();
    parts.openSetting = managers->AddComponent<BasicButtons>();
    parts.goBack = managers->AddComponent<BasicButtons>();

    engine::GameObject* canvas = s.CreateObject("Canvas");
    canvas->rect().Stretch();
    EconomyParts economy;
    EconomyArt::BuildBackgrounds(s, canvas, world, economy);
    GameScreenArt::BuildGameScreen(s, canvas, world, parts);
    EconomyArt::BuildHintBar(s, world, parts, economy);
    EconomyArt::BuildRewardBars(s, world, parts, economy);
    MainMenuArt::BuildMainMenu(s, canvas, world, parts);
    MainMenuArt::BuildSettings(s, canvas, world, parts);
    MainMenuArt::BuildBarButtons(s, canvas, world, parts);
    EconomyArt::BuildBackgroundMenu(s, canvas, world, parts, economy);
    EconomyArt::BuildCoinCounter(s, canvas, world, economy);

    WireMainScene(parts, world);
    EconomyArt::Wire(s, parts, economy, world);
    SceneCommon::BuildAudioService(s, world);
}

}  // namespace tilefall
