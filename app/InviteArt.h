#pragma once
// The invite screen and the message dialog (artwork in code): a card with the friend's reward,
// the player's code and the buttons that send an invitation and open the code entry; the dialog's
// card with title, content, coin reward, code field, main button and closing button. Also the
// scene's cloud-profile object (PlayfabHelper, RestorePlayerInfo), which is always active.
#include <vector>

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

namespace tilefall {

class InviteManager;
class MsgMenu;
class PlayfabHelper;
class RestorePlayerInfo;
class ThemeTint;
struct GameWorld;

struct InviteParts {
    engine::GameObject* object = nullptr;  // the invite screen (menu invite)
    InviteManager* manager = nullptr;
    engine::Button* send = nullptr;
    engine::Button* openCode = nullptr;
    engine::Button* scrim = nullptr;
    engine::GameObject* dialog = nullptr;  // the message dialog (menu pushReward)
    MsgMenu* msgMenu = nullptr;
    engine::Button* mainButton = nullptr;
    engine::Button* closeButton = nullptr;
    PlayfabHelper* helper = nullptr;
    RestorePlayerInfo* restore = nullptr;
    std::vector<ThemeTint*> tints;
};

class InviteArt {
  public:
    static InviteParts Build(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world);
};

}  // namespace tilefall
