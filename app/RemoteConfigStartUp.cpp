/*
 * Puts a launch into its starting state, then hangs the start-up components on one scene object.
 * Both steps work on the caller's registry and services. The components keep the addresses of
 * these and of the sheet source, so the three must outlive the object.
 */
#include "app/RemoteConfigStartUp.h"

#include "core/FirebaseManager.h"
#include "core/FirebaseServices.h"
#include "core/UpdateGoogleSheetURL.h"
#include "core/config/RemoteConfigRegistry.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace tilefall {

void RemoteConfigStartUp::BeginLaunch(RemoteConfigRegistry& registry, FirebaseServices& services,
                                      const platform::RemoteConfigSettings& settings) {
    registry.LoadBuiltIns();
    services.BeginLaunch(settings);
}

FirebaseManager* RemoteConfigStartUp::Build(engine::Scene& scene, RemoteConfigRegistry& registry,
                                            FirebaseServices& services, SheetSource& sheet) {
    engine::GameObject* object = scene.CreateObject("FirebaseManager");
    auto* manager = object->AddComponent<FirebaseManager>();
    manager->remoteConfigDataHolder = &registry.holder;
    manager->services = &services;
    auto* sheetUrl = object->AddComponent<UpdateGoogleSheetURL>();
    // Points at the registry's own group, so values that reach the registry later are seen here
    // too.
    sheetUrl->gameplay_Remote = &registry.gameplay;
    sheetUrl->sheetSource = &sheet;
    return manager;
}

}  // namespace tilefall
