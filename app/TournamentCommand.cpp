// `tilefall tournament [--data DIR]`: the tournament as the game sees it, after the start-up's
// configuration passes (TILEFALL_REMOTE_CONFIG as for the game) and updatePlayers, as one JSON
// object: window, the player's points, rank and flags, and the whole ranking.
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Commands.h"
#include "app/GameSession.h"
#include "app/GameWorld.h"
#include "app/RemoteConfigStartUp.h"
#include "app/TournamentSetUp.h"
#include "core/FirebaseManager.h"
#include "core/StoredDate.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace tilefall {

namespace {

struct TournamentOptions {
    std::string data;
};

// Steps a local engine by hand in fixed 1/60 s frames. The engine and its scene go when the
// function returns, so what the passes leave behind for the caller is what they wrote into world.
void RunConfigurationPasses(GameWorld& world) {
    RemoteConfigStartUp::BeginLaunch(world.config, world.firebase,
                                     platform::RemoteConfigSettings::FromEnvironment());
    engine::Engine engine;
    FirebaseManager* manager = RemoteConfigStartUp::Build(engine.scenes().GetActiveScene(), world.config,
                                                          world.firebase, world.sheetSource);
    constexpr double kFrame = 1.0 / 60.0;
    engine.Step(kFrame);
    world.firebase.remoteConfig.WaitForFetch();
    // At most 12 * 60 = 720 frames, or 12 simulated seconds. The loop ends early once two passes
    // have run. Reaching the limit is not an error: the ranking is then described with whatever
    // configuration world holds.
    for (int frame = 0; frame < 12 * 60 && manager->passesRun() < 2; frame++) engine.Step(kFrame);
}

nlohmann::ordered_json Describe(StarTournamentDataSource& ds) {
    ds.updatePlayers();
    nlohmann::ordered_json out;
    out["running"] = ds.canShown();
    out["start"] = StoredDate::Write(ds.startDateTime());
    out["durationInMinutes"] = ds.durationInMinutes();
    out["myPoints"] = ds.myPoints();
    out["myRank"] = ds.myCurrentRank;
    out["joined"] = !ds.FirstTime();
    out["resultShown"] = ds.ResultShown();
    nlohmann::ordered_json players = nlohmann::ordered_json::array();
    const std::vector<FakePlayer>& rivals = ds.tournamentPlayers();
    std::size_t rival = 0;
    // Ranks run from 1 to one more than the rivals, as the player takes one place and the rivals
    // fill the others in their stored order. With 3 rivals and myCurrentRank 2, the rows are rival
    // 0, the player, rival 1, rival 2. This relies on myCurrentRank lying in that range, otherwise
    // the last row would index past the rivals.
    for (int rank = 1; rank <= static_cast<int>(rivals.size()) + 1; ++rank) {
        nlohmann::ordered_json p;
        if (rank == ds.myCurrentRank) {
            p["rank"] = rank;
            p["name"] = TournamentDataSourceBase::myName();
            p["points"] = ds.myPoints();
            p["own"] = true;
        } else {
            const FakePlayer& f = rivals[rival++];
            p["rank"] = rank;
            p["name"] = f.name;
            p["points"] = f.points;
            p["own"] = false;
        }
        players.push_back(p);
    }
    out["players"] = players;
    return out;
}

// Console logging is off while the session and the passes run, which keeps log lines out of the
// JSON, and is turned back on before either exit. Apply has to precede Describe, which ranks the
// players from the data source it fills.
int RunTournament(const TournamentOptions& o) {
    GameSession session;
    GameSession::Options options;
    if (!o.data.empty()) options.dataDir = o.data;
    std::string error;
    engine::Log::SetConsoleEnabled(false);
    if (!session.Prepare(options, error)) {
        engine::Log::SetConsoleEnabled(true);
        std::cerr << "tilefall tournament: " << error << "\n";
        return 1;
    }
    GameWorld& world = session.world();
    RunConfigurationPasses(world);
    TournamentSetUp::Apply(world.tournament, world);
    engine::Log::SetConsoleEnabled(true);
    std::cout << Describe(world.tournament).dump() << "\n";
    return 0;
}

}  // namespace

void AddTournamentCommand(CLI::App& app, int& exitCode) {
    // The callback runs during parsing, after this function has returned, so it shares ownership
    // of the options. exitCode is held by reference and must outlive the parse.
    auto options = std::make_shared<TournamentOptions>();
    CLI::App* cmd = app.add_subcommand("tournament", "Print the tournament and its ranking as JSON");
    cmd->add_option("--data", options->data, "Data folder (default: the player's own)");
    cmd->callback([options, &exitCode] { exitCode = RunTournament(*options); });
}

}  // namespace tilefall
