#pragma once
// The two toasts: the praise toast of the play screen, which sometimes celebrates a found word,
// and the message toast above every screen, which shows a short text any part of the game asks
// for (Toast::SetData).
#include "level/InterfaceTerms.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace tilefall {

class EventToast;
class GamePlayToastBackgroundManager;
class ImageToastManager;
class SaveNotice;
class SetRandomToast;
class ThemeTint;
class Toast;
class WordBackgroundManager;
struct GameWorld;

struct PraiseToastParts {
    engine::GameObject* object = nullptr;
    ImageToastManager* manager = nullptr;
    GamePlayToastBackgroundManager* background = nullptr;
    SetRandomToast* text = nullptr;
    ThemeTint* ink = nullptr;
};

struct MessageToastParts {
    engine::GameObject* object = nullptr;
    Toast* toast = nullptr;
    SaveNotice* saveNotice = nullptr;  // keeps the toast up while progress cannot be saved
    WordBackgroundManager* background = nullptr;
    ThemeTint* ink = nullptr;
    // Tells the player that the board reshuffled itself.
    EventToast* autoShuffled = nullptr;
};

class ToastArt {
  public:
    // Number of praise texts (InterfaceTerms::kPraise).
    static constexpr int kPraiseTexts = static_cast<int>(InterfaceTerms::kPraise.size());

    // Inside the play screen, above the boards.
    static PraiseToastParts BuildPraiseToast(engine::Scene& s, engine::GameObject* screen,
                                             const GameWorld& world);
    // The canvas's last child, above every screen.
    static MessageToastParts BuildMessageToast(engine::Scene& s, engine::GameObject* canvas,
                                               const GameWorld& world);
};

}  // namespace tilefall
