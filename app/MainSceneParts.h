#pragma once
// The components and objects of the main scene, as its art builders made them. The wiring
// (MainSceneWiring.cpp) reads this to set every field that refers to another part or to an
// event asset.
#include <string>
#include <vector>

#include "shell/ButtonEnum.h"
#include "shell/ColorEnum.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace tilefall {

class AfterGame;
class BackMenu;
class BasicButtons;
class ButtonController;
class ButtonManager;
class ConfettiBurst;
class Congrat;
class GameManager;
class GameNamePack;
class GamePlayManager;
class MainMenu;
class Setting;
class CentralSubjectController;
class SelectedWordController;
class StackBoardController;
class TopBoardController;
class StartManager;
class StartUp;
class TopPanelController;
class VirtualNextBtn;

struct BarButtonParts {
    std::string name;
    buttonEnum which = buttonEnum::start;
    colorEnum color = colorEnum::basic;
    engine::GameObject* object = nullptr;
    ButtonController* controller = nullptr;
    engine::Button* button = nullptr;
};

struct MainSceneParts {
    // Managers.
    ButtonManager* buttons = nullptr;
    StartManager* start = nullptr;
    StartUp* startUp = nullptr;
    BackMenu* back = nullptr;

    // Menus.
    engine::GameObject* mainObject = nullptr;
    MainMenu* mainMenu = nullptr;
    GameNamePack* gameName = nullptr;
    engine::Text* startCaption = nullptr;
    engine::GameObject* settingObject = nullptr;
    Setting* setting = nullptr;
    engine::Button* musicToggle = nullptr;
    engine::Button* soundToggle = nullptr;
    engine::Button* closeSetting = nullptr;
    engine::Button* settingScrim = nullptr;
    std::vector<BarButtonParts> bar;
    BasicButtons* openSetting = nullptr;
    BasicButtons* goBack = nullptr;

    // Game screen.
    engine::GameObject* gamePlayObject = nullptr;
    GameManager* gameManager = nullptr;
    GamePlayManager* gamePlay = nullptr;
    VirtualNextBtn* virtualNext = nullptr;
    engine::GameObject* boardArea = nullptr;  // where the stack board goes
    StackBoardController* stackBoard = nullptr;
    TopBoardController* topBoard = nullptr;
    SelectedWordController* selection = nullptr;
    engine::Animator* selectionAnimator = nullptr;
    CentralSubjectController* subject = nullptr;
    engine::GameObject* topBoardArea = nullptr;  // where the top board goes
    engine::GameObject* selectionArea = nullptr;
    engine::GameObject* subjectArea = nullptr;
    TopPanelController* topPanel = nullptr;
    engine::Animator* topPanelAnimator = nullptr;
    AfterGame* afterGame = nullptr;
    engine::Animator* afterGameAnimator = nullptr;
    Congrat* congrat = nullptr;
    std::vector<ConfettiBurst*> confetti;
    engine::Button* nextButton = nullptr;
    engine::GameObject* nextButtonObject = nullptr;
    engine::GameObject* nextContent = nullptr;

    const BarButtonParts* Bar(buttonEnum which) const {
        for (const BarButtonParts& b : bar)
            if (b.which == which) return &b;
        return nullptr;
    }
};

}  // namespace tilefall
