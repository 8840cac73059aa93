#pragma once
// The loading screen: shows the stored background (again after each configuration update of the
// Background group), fills the bar to 0.65 over 2 s, loads the main scene in the background from
// 0.5 s on, and lets it replace the loading scene once it has loaded and the 2 s have passed.
#include <functional>
#include <memory>
#include <string>

#include "core/config/Background_RemoteConfigData.h"
#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace tilefall {

class LoadingManager : public engine::Component {
  public:
    // Creates the background at "backgroundIndex" under the given parent; false when the index
    // lies outside the list (stands for the background list until themes are selectable).
    std::function<bool(int index, engine::GameObject& parent)> backgroundList_object;
    // The background list's configuration group: the handler subscribes to it. Without it the
    // background is shown once.
    Background_RemoteConfigData* backgroundRemote_data = nullptr;
    engine::Ref<engine::Image> progressBar;
    std::string mainSceneName = "MainScene";

    int progressStage = 0;
    bool isReady = false;
    float scene_progressAmount = 0;
    double time_start = 0;
    float time_duration_stage0 = 2.f;
    std::shared_ptr<engine::AsyncOperation> asyncLoad;
    float fill = 0;  // the bar's fill, 0 to 1

    // The stored background's place in the list ("backgroundIndex").
    static int StoredIndex();

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // The background handler: runs at start and after each configuration update.
    void OnBackgroundData();

  private:
    engine::Routine LoadDelayed();
    bool subscribed_ = false;
};

}  // namespace tilefall
