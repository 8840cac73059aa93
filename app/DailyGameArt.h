#pragma once
// The daily game's artwork in code: the daily button on the main menu (caption, or the
// countdown with the offer to skip the rest for coins), the unlock dialog, the lucky wheel menu
// and the picture of a one-picture daily level on the play screen.
#include <vector>

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

namespace tilefall {

class DailyGameBtn;
class DailyPictureHolder;
class DailyUnlockWithCoinDialogManager;
class LuckyWheel;
class ThemeTint;
struct GameScreenParts;
struct GameWorld;

struct DailyButtonParts {
    engine::GameObject* object = nullptr;  // on the main menu, holds the component
    DailyGameBtn* btn = nullptr;
    engine::Button* button = nullptr;
    std::vector<ThemeTint*> tints;
};

struct DailyUnlockParts {
    engine::GameObject* object = nullptr;
    DailyUnlockWithCoinDialogManager* manager = nullptr;
    engine::Button* yes = nullptr;
    engine::Button* no = nullptr;
    engine::Button* scrim = nullptr;
    std::vector<ThemeTint*> tints;
};

struct LuckyWheelParts {
    engine::GameObject* object = nullptr;
    LuckyWheel* wheel = nullptr;
    engine::GameObject* wheelObject = nullptr;  // the part that turns
    engine::Button* spin = nullptr;
    std::vector<ThemeTint*> tints;
};

struct DailyParts {
    DailyButtonParts button;
    DailyUnlockParts unlock;
    LuckyWheelParts wheel;
    DailyPictureHolder* picture = nullptr;
    std::vector<ThemeTint*> tints;  // the picture's frame
};

class DailyGameArt {
  public:
    static DailyButtonParts BuildButton(engine::Scene& s, engine::GameObject* mainMenu,
                                        const GameWorld& world);
    static DailyUnlockParts BuildUnlockDialog(engine::Scene& s, engine::GameObject* canvas,
                                              const GameWorld& world);
    static LuckyWheelParts BuildWheel(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world);
    // Into the play screen's top panel, beside the subject.
    static DailyPictureHolder* BuildPicture(engine::Scene& s, GameScreenParts& game, const GameWorld& world,
                                            std::vector<ThemeTint*>& tints);
};

}  // namespace tilefall
