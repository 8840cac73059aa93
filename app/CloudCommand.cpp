// `tilefall cloud [--data DIR] [--redeem CODE]`: logs the data folder's device in to the backend
// (TILEFALL_BACKEND) and prints one JSON object: whether it logged in, the referral code, the
// levels kept in the cloud, the balance of friends' rewards and, with --redeem, how redeeming the
// code went. It pays nothing: rewards reach the player through the game.
#include <chrono>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

#include "app/Commands.h"
#include "app/DataFolder.h"
#include "engine/AppServices.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SqlitePreferences.h"
#include "platform/BackendClient.h"
#include "platform/DeviceId.h"
#include "services/PlayfabManager.h"

namespace tilefall {

namespace {

// `redeem` is optional so that leaving the option out differs from any given text; only when it is
// set does the output have a "redeem" entry.
struct CloudOptions {
    std::string data;
    std::optional<std::string> redeem;
};

// Used both to look up the level numbers and as the keys of the printed "levels" object, in this
// order.
constexpr const char* kLanguages[] = {"English", "Persian", "Japanese", "Turkish",
                                      "Arabic",  "Spanish", "Russian"};

// Runs the manager's finished calls until `done` or until nothing is under way any more.
void PumpUntil(PlayfabManager& playfab, platform::BackendClient& backend, const bool& done) {
    // The limit of two minutes is for one wait, not for the whole command, which waits up to five
    // times. `done` is a reference, so the loop sees the change when a callback sets the caller's
    // flag during `Pump`.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!done && std::chrono::steady_clock::now() < deadline) {
        playfab.Pump();
        if (done || backend.Outstanding() == 0) {
            // A call can finish between the first pump and the count, leaving its callback still
            // to run. Pumping once more delivers it, and the count is read again because a
            // callback may have started another call.
            playfab.Pump();
            if (done || backend.Outstanding() == 0) return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Returns 0 after a login, 1 without one and 2 when the data folder cannot be used. A refused code
// shows only in the JSON, not in the exit code.
int RunCloud(const CloudOptions& options) {
    const std::filesystem::path folder = DataFolder::Resolve(
        options.data.empty() ? std::nullopt : std::optional<std::filesystem::path>(options.data));
    if (!DataFolder::Ensure(folder)) return 2;
    // Installed before the manager is created, so that preferences used from here on are those of
    // the chosen folder.
    engine::Preferences::SetCurrent(engine::SqlitePreferences::Open(folder / "prefs.db"));

    platform::BackendClient backend(platform::BackendSettings::FromEnvironment());
    PlayfabManager playfab;
    playfab.backend = &backend;
    playfab.deviceId = platform::DeviceId::ForFolder(folder);
    const engine::AppServices& app = engine::AppServices::Current();
    playfab.os = app.operatingSystem();
    playfab.model = app.deviceModel();

    nlohmann::ordered_json out;
    bool loggedIn = false;
    bool step = false;
    // Both outcomes set `step`, so a failure ends the wait as well; only success sets `loggedIn`.
    playfab.Login([&] { loggedIn = step = true; }, [&] { step = true; });
    PumpUntil(playfab, backend, step);

    LevelNumbersClass levels;
    int balance = 0;
    if (loggedIn) {
        // The flag is cleared before each call; left true from the call before, it would make
        // `PumpUntil` return at once.
        step = false;
        playfab.LinkReferralCode([&] { step = true; });
        PumpUntil(playfab, backend, step);
        step = false;
        // On failure `levels` keeps its initial state, and the command goes on to the balance.
        playfab.GetLevelNumbers([&](const LevelNumbersClass& l) { levels = l, step = true; },
                                [&] { step = true; });
        PumpUntil(playfab, backend, step);
        step = false;
        playfab.ReadBalance([&](int b) { balance = b, step = true; }, [&] { step = true; });
        PumpUntil(playfab, backend, step);
    }
    out["loggedIn"] = loggedIn;
    out["code"] = PlayfabManager::uuid();
    nlohmann::ordered_json levelJson = nlohmann::ordered_json::object();
    for (const char* language : kLanguages) {
        const int* value = levels.Field(language);
        // A null pointer or a number below 1 prints as 0, so each language has its key even
        // without a login.
        levelJson[language] = value && *value > 0 ? *value : 0;
    }
    out["levels"] = levelJson;
    out["balance"] = balance;

    if (options.redeem) {
        // These starting values are also the answer when neither callback runs before the wait
        // ends: not ok, no reward and a null error.
        nlohmann::ordered_json redeem = {{"ok", false}, {"reward", 0}, {"error", nullptr}};
        step = false;
        playfab.sendReferralCode(
            *options.redeem,
            [&](int reward) {
                redeem["ok"] = true;
                redeem["reward"] = reward;
                step = true;
            },
            [&](ReferralErrors error) {
                redeem["error"] = std::string(ToString(error));
                step = true;
            });
        PumpUntil(playfab, backend, step);
        out["redeem"] = redeem;
    }
    std::cout << out.dump() << "\n";
    // Without a login the JSON is still printed, so a caller can read it beside the exit code 1.
    return loggedIn ? 0 : 1;
}

}  // namespace

// As the callback runs after this function returns, it shares ownership of the options that CLI11
// writes into.
void AddCloudCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<CloudOptions>();
    CLI::App* cmd =
        app.add_subcommand("cloud", "Log in to the backend (TILEFALL_BACKEND) and print the cloud profile");
    cmd->add_option("--data", options->data, "Data folder (default: the player's own)");
    cmd->add_option("--redeem", options->redeem, "Redeem a friend's referral code");
    cmd->callback([options, &exitCode] { exitCode = RunCloud(*options); });
}

}  // namespace tilefall
