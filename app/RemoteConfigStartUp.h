#pragma once
// The online services' start-up, one path for the game and the `config` tool. A launch begins with
// every configuration group at its built-in values and the remote-configuration service on the
// given source; the first scene then holds the object that runs the start-up (FirebaseManager, with
// UpdateGoogleSheetURL beside it), which keeps itself across scene loads.
#include "platform/RemoteConfigService.h"

namespace engine {
class Scene;
}

namespace tilefall {

class FirebaseManager;
class RemoteConfigRegistry;
class SheetSource;
struct FirebaseServices;

class RemoteConfigStartUp {
  public:
    // Before the first scene: the groups take their built-in values again and the services start
    // afresh on `settings` (the values activated in earlier launches are read back).
    static void BeginLaunch(RemoteConfigRegistry& registry, FirebaseServices& services,
                            const platform::RemoteConfigSettings& settings);
    // The start-up object as a root of `scene`; `sheet` gets the Gameplay group's googleSheetURL.
    static FirebaseManager* Build(engine::Scene& scene, RemoteConfigRegistry& registry,
                                  FirebaseServices& services, SheetSource& sheet);
};

}  // namespace tilefall
