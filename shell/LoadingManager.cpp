/*
 * Shows the stored background and a progress bar while the main scene loads. LoadDelayed publishes
 * the progress and readiness of the load, and FixedUpdate turns them into the bar and finally
 * allows activation. The first stretch of the bar follows time alone, so a load that is ready
 * early still waits for it.
 */
#include "shell/LoadingManager.h"

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Time.h"

namespace tilefall {

void LoadingManager::Start() {
    time_start = engine::Time::time();
    if (backgroundRemote_data) {
        backgroundRemote_data->dataAfterFetch(
            Background_RemoteConfigData::Listener::Make<&LoadingManager::OnBackgroundData>(this));
        subscribed_ = true;
    } else {
        OnBackgroundData();
    }
    StartRoutine(LoadDelayed());
}

// A listener left registered would be called on a destroyed object; subscribed_ limits the removal
// to one that was added.
void LoadingManager::OnDestroy() {
    if (subscribed_)
        backgroundRemote_data->removeFromFetch(
            Background_RemoteConfigData::Listener::Make<&LoadingManager::OnBackgroundData>(this));
}

int LoadingManager::StoredIndex() {
    return engine::Preferences::Current().GetInt("backgroundIndex", 0);
}

void LoadingManager::OnBackgroundData() {
    if (!backgroundList_object) return;
    const int index = StoredIndex();
    if (!backgroundList_object(index, gameObject()))
        engine::Log::Warning("LoadingManager: no background at index " + std::to_string(index));
}

engine::Routine LoadingManager::LoadDelayed() {
    co_await engine::Wait(0.5);
    asyncLoad = engine::Engine::Instance().scenes().LoadSceneAsync(mainSceneName);
    // Holds the new scene back until FixedUpdate releases it.
    asyncLoad->allowSceneActivation = false;
    while (!asyncLoad->isDone) {
        if (asyncLoad->failed) {
            engine::Log::Error("LoadingManager: cannot load " + mainSceneName);
            co_return;
        }
        scene_progressAmount = asyncLoad->progress;
        // From 0.9 on the load counts as ready, and the bar is sent to full.
        if (asyncLoad->progress >= 0.9f) {
            scene_progressAmount = 1;
            isReady = true;
        }
        co_await engine::NextFrame();
    }
}

void LoadingManager::FixedUpdate() {
    if (progressStage == 0) {
        const double elapsed = engine::Time::time() - time_start;
        if (elapsed > time_duration_stage0) {
            fill = 0.65f;
            progressStage = 1;
        } else {
            // Halfway through the stage the bar stands at 0.325.
            fill = static_cast<float>(0.65 * elapsed / time_duration_stage0);
        }
    } else {
        // The bar does not run backwards: a progress of 0.4 leaves it at 0.65.
        if (scene_progressAmount > fill) fill = scene_progressAmount;
        if (isReady && asyncLoad) asyncLoad->allowSceneActivation = true;
    }
    if (progressBar) progressBar->SetFillAmount(fill);
}

}  // namespace tilefall
