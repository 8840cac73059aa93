// `tilefall autoplay`: the real game, headless on the simulated clock, from launch through the
// loading screen and the main menu into play; every visible word is dragged across its tiles with
// the pointer until the level ends, then the next-level button is pressed. One JSON line per
// level, then a summary line with the frame and logic figures.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoplayEconomy.h"
#include "app/Commands.h"
#include "app/GameSession.h"
#include "app/GameWorld.h"
#include "app/HeadlessGame.h"
#include "app/ScreenCapture.h"
#include "board/StackBoardController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "level/Level.h"
#include "shell/ButtonManager.h"
#include "tournament/TournamentPointsManager.h"

namespace tilefall {

namespace {

struct AutoplayOptions {
    std::string lang = "English";
    int levels = 3;
    std::string shots;
    std::string data;
    bool noHints = false;
};

constexpr double kLevelLimitSeconds = 600;

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

class Autoplay {
  public:
    explicit Autoplay(const AutoplayOptions& o)
        : options_(o), game_([this] { AfterFrame(); }), economy_(game_) {}

    GameSession& session() { return game_.session(); }

    int Run() {
        game_.Launch(platform::RemoteConfigSettings::FromEnvironment());
        // Every frame is drawn offscreen, as the window would draw it, for the draw-call figures; a
        // small target keeps that quick (the calls do not depend on the size). Shots are full size.
        capture_.emplace(180, 320);
        if (!options_.shots.empty()) shots_.emplace(540, 960);
        if (!game_.RunUntil(
                [this] {
                    return game_.InMenu(MenuEnum::main) && game_.Find("StartButton") &&
                           game_.Find("StartButton")->activeSelf();
                },
                30)) {
            return Fail("the main menu did not open");
        }
        game_.RunFor(1.0);
        if (!JoinTournament()) game_.Tap(game_.Find("StartButton"));
        for (int i = 0; i < options_.levels; ++i)
            if (!PlayLevel()) return 1;
        game_.RunFor(TournamentPointsManager::kFlightSeconds + 0.2);  // the last stars land
        Summary();
        if (engine::Log::ErrorCount() > 0) {
            std::cerr << "autoplay: " << engine::Log::ErrorCount() << " error line(s) were logged\n";
            return 1;
        }
        return 0;
    }

  private:
    // A running tournament is joined when its alert or its start dialog appears: the alert leads
    // to the main menu's tournament button, whose start dialog starts the level. True when the
    // level was started that way.
    bool JoinTournament() {
        game_.RunUntil([this] { return !game_.InMenu(MenuEnum::main); }, 0.6);
        if (!game_.InMenu(MenuEnum::newTournamentAlert) && !game_.InMenu(MenuEnum::tournamentStart))
            return false;
        if (game_.InMenu(MenuEnum::newTournamentAlert)) {
            game_.RunFor(0.6);
            game_.Tap(game_.Find("TournamentAlertOk"));
            if (!game_.RunUntil([this] { return game_.InMenu(MenuEnum::main); }, 3)) return false;
            game_.RunFor(0.6);
            engine::GameObject* button = game_.Find("TournamentButton");
            if (button && button->activeInHierarchy()) game_.Tap(button->FindChild("Content"));
        }
        if (!game_.RunUntil([this] { return game_.InMenu(MenuEnum::tournamentStart); }, 1.5)) return false;
        game_.RunFor(0.6);
        game_.Tap(game_.Find("TournamentStartLevel"));
        std::cout << nlohmann::json{{"tournament", "joined"}}.dump() << std::endl;
        return true;
    }

    // False (after a message) when the level did not run to its end.
    bool PlayLevel() {
        const long long startFrame = game_.frames();
        const double limit = kLevelLimitSeconds;
        GameWorld& world = game_.world();
        if (!game_.RunUntil([this] { return game_.InMenu(MenuEnum::game); }, limit))
            return LevelFailed("level " + std::to_string(world.levelNumbers.levelNum_current) +
                               " did not start");
        const Level& loaded = world.levelHolder.allLevels.loaded();
        const int level = loaded.levelNumber;
        const int words = static_cast<int>(loaded.stackWords.size());
        economy_.BeginLevel();
        while (!game_.InMenu(MenuEnum::gameEnd)) {
            if (game_.gameSeconds() - startFrame * HeadlessGame::kFrame > limit)
                return LevelFailed("level " + std::to_string(level) + " did not complete within 10 minutes");
            StackBoardController* board = game_.Board();
            if (!options_.noHints) economy_.UseHintsDue();
            if (board && !board->visibleWords.empty()) {
                const VisibleWord word = board->visibleWords.front();
                game_.Drag(word);
            }
            // Let the found tiles leave and the others glide into place.
            game_.RunFor(0.6);
        }
        if (!game_.RunUntil(
                [this] {
                    economy_.CollectRewards();
                    engine::GameObject* next = game_.Find("NextButton");
                    return next && next->activeSelf();
                },
                30))
            return LevelFailed("the next-level button did not appear after level " + std::to_string(level));
        game_.RunFor(0.5);
        const long long frames = game_.frames() - startFrame;
        nlohmann::json line{{"level", level},
                            {"words", words},
                            {"frames", frames},
                            {"gameSeconds", frames * HeadlessGame::kFrame},
                            {"coins", economy_.coins()},
                            {"hintsPaid", economy_.hintsPaid()},
                            {"background", economy_.background()}};
        std::cout << line.dump() << std::endl;
        game_.Tap(game_.Find("NextButton"));
        return true;
    }

    void AfterFrame() {
        if (!capture_) return;
        capture_->Render(game_.engine());
        if (!options_.shots.empty()) {
            ButtonManager* b = game_.Buttons();
            const std::string scene = game_.engine().scenes().GetActiveScene().name();
            const std::string menu = b ? std::string(MenuName(b->currentMenu)) : scene;
            if (menu != lastMenu_) {
                lastMenu_ = menu;
                pendingShot_ = game_.frames() + 45;  // once the screen has settled
            }
            if (game_.frames() == pendingShot_) SaveShot(menu);
        }
    }

    void SaveShot(const std::string& menu) {
        char name[64];
        std::snprintf(name, sizeof name, "%03d_%s.png", ++shotCount_, menu.c_str());
        shots_->Save(game_.engine(), std::filesystem::path(options_.shots) / name);
    }

    void Summary() {
        const auto& t = game_.logicMicros();
        double mean = 0, p99 = 0;
        if (!t.empty()) {
            std::vector<double> sorted(t.begin(), t.end());
            std::sort(sorted.begin(), sorted.end());
            for (double v : sorted) mean += v;
            mean /= static_cast<double>(sorted.size());
            p99 = sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(sorted.size() * 0.99))];
        }
        char buf[256];
        std::snprintf(
            buf, sizeof buf,
            "autoplay: %d levels, %lld frames, logic mean %.1f us, p99 %.1f us, draws max %d, peak RSS "
            "%.1f MB",
            options_.levels, game_.frames(), mean, p99, capture_ ? capture_->maxDrawCalls() : 0, PeakRssMb());
        std::cout << buf << std::endl;
    }

    bool LevelFailed(const std::string& why) {
        Fail(why);
        return false;
    }

    int Fail(const std::string& why) {
        std::cerr << "autoplay: " << why << "\n";
        return 1;
    }

    const AutoplayOptions& options_;
    HeadlessGame game_;
    AutoplayEconomy economy_;
    std::optional<ScreenCapture> capture_;
    std::optional<ScreenCapture> shots_;
    std::string lastMenu_;
    long long pendingShot_ = -1;
    int shotCount_ = 0;
};

int RunAutoplay(const AutoplayOptions& o) {
    if (o.levels < 1) {
        std::cerr << "autoplay: --levels wants a positive number\n";
        return 2;
    }
    GameSession::Options session;
    session.language = o.lang;
    if (o.data.empty()) {
        session.useDataFolder = false;  // a run of the tool never touches the player's own progress
    } else {
        session.dataDir = o.data;
    }
    Autoplay run(o);
    std::string error;
    if (!run.session().Prepare(session, error)) {
        std::cerr << "autoplay: " << error << "\n";
        return 1;
    }
    ScreenCapture::InstallFonts();
    return run.Run();
}

}  // namespace

void AddAutoplayCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<AutoplayOptions>();
    CLI::App* cmd =
        app.add_subcommand("autoplay", "Play levels headless through the real game and report figures");
    cmd->add_option("--lang", options->lang, "Interface language (name or code)");
    cmd->add_option("--levels", options->levels, "Number of levels to play");
    cmd->add_option("--shots", options->shots, "Folder for a PNG of every menu passed");
    cmd->add_option("--data", options->data, "Data folder (default: none, nothing is kept)");
    cmd->add_flag("--no-hints", options->noHints, "Use no hints (coins then only rise)");
    cmd->callback([options, &exitCode] { exitCode = RunAutoplay(*options); });
}

}  // namespace tilefall
