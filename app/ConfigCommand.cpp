// `tilefall config`: runs the game's start-up configuration passes against a remote document (or
// none) on a simulated clock and prints every group, or one, as a JSON object.
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Commands.h"
#include "app/RemoteConfigStartUp.h"
#include "core/FirebaseManager.h"
#include "core/FirebaseServices.h"
#include "core/LanguageSourceSheet.h"
#include "core/LogSafeUrl.h"
#include "core/config/RemoteConfigRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "platform/RemoteConfigService.h"
#include "platform/RemoteConfigSource.h"

namespace tilefall {

namespace {

// An empty `remote` means no remote document, and an empty `group` means that all groups are
// printed.
struct ConfigOptions {
    std::string remote;
    std::string group;
    bool verbose = false;
};

// Used for an unknown group and for a document that cannot be loaded; both end with exit code 2
// and nothing on stdout.
int Fail(const std::string& line) {
    std::cerr << "tilefall config: " << line << "\n";
    return 2;
}

std::string KnownGroups(const RemoteConfigRegistry& registry) {
    std::string names;
    // The separator goes before each name but the first, giving "A, B, C" in registry order.
    for (const RemoteConfigData<>* g : registry.holder.list) names += (names.empty() ? "" : ", ") + g->name();
    return names;
}

nlohmann::ordered_json GroupJson(const RemoteConfigData<>& group) {
    nlohmann::ordered_json j;
    j["remote_key"] = group.remote_key;
    j["isFetched"] = group.isFetched;
    // The group writes straight into the new "data" member, which the ordered JSON keeps after the
    // two fields above.
    group.DataToJson(j["data"]);
    return j;
}

// The two activate-and-update passes of a launch, through the game's start-up on a simulated clock.
void RunStartUpPasses(RemoteConfigRegistry& registry, const platform::RemoteConfigSettings& settings) {
    // The services and the sheet are declared before the engine, so they are destroyed after it
    // and outlast the manager in its scene, which was built with references to them.
    FirebaseServices services;
    LanguageSourceSheet sheet;
    RemoteConfigStartUp::BeginLaunch(registry, services, settings);
    engine::Engine engine;
    FirebaseManager* manager =
        RemoteConfigStartUp::Build(engine.scenes().GetActiveScene(), registry, services, sheet);
    constexpr double kFrame = 1.0 / 60.0;
    engine.Step(kFrame);  // Start: defaults, fetch
    // The fetch takes real time while the frames below are simulated and run as fast as they can.
    // Without this wait they could be used up before the answer arrives.
    services.remoteConfig.WaitForFetch();
    // At most 720 frames of 1/60 second, that is 12 simulated seconds, ending early once the
    // second pass is done. Reaching the limit is no error: the groups are printed as they stand
    // then.
    for (int frame = 0; frame < 12 * 60 && manager->passesRun() < 2; frame++) engine.Step(kFrame);
}

int RunConfig(const ConfigOptions& options) {
    RemoteConfigRegistry registry;
    // Checked before the document is loaded, so a mistyped group fails at once and the message can
    // list the valid names.
    if (!options.group.empty() && !registry.Find(options.group))
        return Fail("unknown group \"" + options.group + "\" (groups: " + KnownGroups(registry) + ")");
    // This load only tests the source, so that a bad one ends the command with a clear error. The
    // document is dropped here, and the passes get the source again through `settings.source`.
    if (!options.remote.empty()) {
        platform::RemoteConfigDocument document;
        std::string error;
        if (!platform::RemoteConfigSource::Load(options.remote, 10, document, error)) {
            // A web address goes through `LogSafeUrl::Redact` before it is shown; a file path is
            // shown as given.
            const std::string shown = platform::RemoteConfigSource::IsHttpSource(options.remote)
                                          ? LogSafeUrl::Redact(options.remote)
                                          : options.remote;
            return Fail("cannot use remote configuration " + shown + ": " + error);
        }
    }
    // The console log is off only while the passes run and is turned on again after them.
    if (!options.verbose) engine::Log::SetConsoleEnabled(false);
    // A tool run must neither read nor change the player's stored configuration.
    engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
    platform::RemoteConfigSettings settings;
    settings.source = options.remote;
    RunStartUpPasses(registry, settings);
    if (!options.verbose) engine::Log::SetConsoleEnabled(true);

    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const RemoteConfigData<>* group : registry.holder.list) {
        // The name was found in the registry above, so a filtered run does not come out empty;
        // without a filter the groups follow registry order.
        if (options.group.empty() || group->name() == options.group) out[group->name()] = GroupJson(*group);
    }
    std::cout << out.dump(2) << "\n";
    return 0;
}

}  // namespace

// The callback holds the options too, since CLI11 fills them only when the command line is parsed.
void AddConfigCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<ConfigOptions>();
    CLI::App* config =
        app.add_subcommand("config", "Print the configuration groups after the start-up passes");
    config->add_option("--remote", options->remote,
                       "Remote configuration document: a JSON file or http(s) address");
    config->add_option("--group", options->group, "Print only this group (Ad, Gameplay, ...)");
    config->add_flag("--verbose", options->verbose, "Show the log of the passes on stderr");
    config->callback([options, &exitCode] { exitCode = RunConfig(*options); });
}

}  // namespace tilefall
