#pragma once
// The nickname dialog, opened from the player's own ranking row: a one-line name input and the
// avatar, which the arrows cycle through. OK takes a name that is not empty (at most
// kMaxNameLength code points, control characters dropped; spaces stay); Close saves nothing.
#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
class TextInput;
}  // namespace engine

namespace tilefall {

class TournamentManager;

class TournamentNameDialogManager : public engine::Component {
  public:
    static constexpr int kMaxNameLength = 20;

    TournamentManager* tournamentManager = nullptr;
    engine::Image* avatarImage = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* DescriptionText = nullptr;
    engine::Text* OkBtnText = nullptr;
    engine::TextInput* NameInput = nullptr;
    engine::Image* OkBtnImage = nullptr;
    // The dialog's object, shown by ShowDialog and hidden when the dialog closes.
    engine::GameObject* dialog = nullptr;
    std::string playerName;
    std::string selectedAvatar;
    int avatarIndex = 0;

    // The nickname a typed text gives: control characters dropped, cut to kMaxNameLength.
    static std::string CleanName(const std::string& typed);

    void ShowDialog(const std::string& name);
    void nextAvatar();
    void previousAvatar();
    void OnOK();
    void OnClose();

  private:
    void ShowAvatar();
};

}  // namespace tilefall
