#pragma once
// The cloud profile's part of the main scene: runs the backend's finished calls each frame, has
// the referral code issued and collects friends' rewards when it first starts, and redeems a
// friend's code typed into the message dialog.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace tilefall {

class MsgMenu;
class PlayfabManager;

class PlayfabHelper : public engine::Component {
  public:
    engine::Ref<MsgMenu> msgMenu_script;
    PlayfabManager* playfab = nullptr;

    void PlayFab_UsingCode(const std::string& playerCode);

    void Start() override;
    void Update() override;
};

}  // namespace tilefall
