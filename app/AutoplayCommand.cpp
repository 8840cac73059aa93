// `tilefall autoplay`: the real game, headless on the simulated clock, from launch through the
// loading screen and the main menu into play; every visible word is dragged across its tiles with
// the pointer until the level ends, then the next-level button is pressed. One JSON line per
// level, then a summary line with the frame and logic figures. With --pot it also drags extra
// words of the words pot (up to three a level, before the last level word) and checks that the
// run's coins add up.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/AdvertShots.h"
#include "app/AutoplayDaily.h"
#include "app/AutoplayEconomy.h"
#include "app/Commands.h"
#include "app/DailyGiftDriver.h"
#include "app/GameSession.h"
#include "app/GameWorld.h"
#include "app/HeadlessGame.h"
#include "app/PotWordFinder.h"
#include "app/ScreenCapture.h"
#include "app/ShopDriver.h"
#include "board/BoardTutorial.h"
#include "board/BoardWordsPot.h"
#include "board/StackBoardController.h"
#include "core/AccessibilityOptions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "level/Level.h"
#include "play/TutorialManager.h"
#include "play/WordTutorial.h"
#include "play/WordsPotMenu.h"
#include "services/RateUs.h"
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
    bool pot = false;
    bool reducedMotion = false;  // play with the reduce-motion setting on
    int daily = 0;               // daily cycles to play (AutoplayDaily)
    int days = 0;                // days to pass between main-menu starts, taking the daily gift
    std::string buy;             // a pack bought through the store before the levels
    std::string textSize;        // the player's text size for the run: normal, large or larger
};

constexpr int kPotWordsPerLevel = 3;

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
        game_.RunFor(1.5);
        // A first start offers the language menu (the language is the one given, so it is
        // closed) and a waiting message (a push message, friends' rewards) is taken; each closed
        // pop-up may bring the next one a moment later.
        for (int shown = 0; shown < 4; ++shown) {
            if (game_.InMenu(MenuEnum::language)) {
                game_.Tap(game_.Find("LanguageClose"));
                if (!game_.RunUntil([this] { return game_.InMenu(MenuEnum::main); }, 10))
                    return Fail("the language pop-up did not close");
            } else if (game_.InMenu(MenuEnum::pushReward)) {
                game_.Tap(game_.Find("MainButton"));
                if (!game_.RunUntil([this] { return !game_.InMenu(MenuEnum::pushReward); }, 10))
                    return Fail("the message dialog did not close");
            } else {
                break;
            }
            game_.RunFor(1.5);
        }
        // A gift waiting at the start (a data folder played on an earlier day) is taken as day 0.
        if (options_.days > 0 || game_.InMenu(MenuEnum::dailyReward)) {
            std::string error;
            if (!DailyGiftDriver(game_).RunDays(options_.days, std::cout, error)) return Fail(error);
        }
        game_.RunFor(1.0);
        // An offer the main menu showed at the start (a special package, a theme) is closed.
        if (!ShopDriver(game_).ClosePopUps()) return Fail("the start-up offer did not close");
        if (!options_.buy.empty()) {
            std::string error;
            if (!ShopDriver(game_).Buy(options_.buy, std::cout, error)) return Fail(error);
        }
        coinsStart_ = economy_.coins();
        if (options_.daily > 0) {
            AutoplayDaily daily(
                game_, economy_, [this] { return PlayLevel(); },
                [this](const std::string& why) { Fail(why); }, std::cout);
            if (!daily.Run(options_.daily, playedLevels_)) return 1;
        } else {
            if (!JoinTournament()) game_.Tap(game_.Find("StartButton"));
            for (int i = 0; i < options_.levels; ++i)
                if (!PlayLevel()) return 1;
            playedLevels_ = options_.levels;
        }
        game_.RunFor(TournamentPointsManager::kFlightSeconds + 0.2);  // the last stars land
        // The daily cycles keep their own account (wheel prizes, unlocks).
        if (options_.pot && options_.daily == 0 && !LedgerAddsUp()) return 1;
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
        const int adsBefore = world.adverts.fullScreenShown;
        std::vector<std::string> potWords;
        potTried_.clear();
        const int potPaidBefore = PotCoinsPaid();
        while (!game_.InMenu(MenuEnum::gameEnd)) {
            if (game_.gameSeconds() - startFrame * HeadlessGame::kFrame > limit)
                return LevelFailed("level " + std::to_string(level) + " did not complete within 10 minutes");
            StackBoardController* board = game_.Board();
            if (!options_.noHints) economy_.UseHintsDue();
            if (options_.pot && board && potWords.size() < kPotWordsPerLevel &&
                DragPotWord(*board, potWords)) {
                game_.RunFor(0.6);
                continue;
            }
            if (const VisibleWord* next = WordToFind(board)) {
                const VisibleWord word = *next;
                game_.Drag(word);
            }
            // Let the found tiles leave and the others glide into place.
            game_.RunFor(0.6);
        }
        const int potCoins = PotCoinsPaid() - potPaidBefore;
        const int beforeEnd = economy_.coins();
        if (!game_.RunUntil(
                [this] {
                    economy_.CollectRewards();
                    engine::GameObject* next = game_.Find("NextButton");
                    return next && next->activeSelf();
                },
                30))
            return LevelFailed("the next-level button did not appear after level " + std::to_string(level));
        game_.RunFor(0.5);
        // Only the level-end gift pays on the level-end screen.
        gifts_ += economy_.coins() - beforeEnd;
        potCoins_ += potCoins;
        hintsPaid_ += economy_.hintsPaid();
        const long long frames = game_.frames() - startFrame;
        nlohmann::json line{{"level", level},
                            {"words", words},
                            {"frames", frames},
                            {"gameSeconds", frames * HeadlessGame::kFrame},
                            {"coins", economy_.coins()},
                            {"hintsPaid", economy_.hintsPaid()},
                            {"background", economy_.background()},
                            {"purchases", ShopDriver(game_).Purchases()}};
        if (options_.pot) {
            line["potWords"] = potWords;
            line["potCoins"] = potCoins;
        }
        game_.Tap(game_.Find("NextButton"));
        game_.RunFor(0.3);
        if (game_.InMenu(MenuEnum::rateUs)) RateAndGoOn();
        // An interstitial between levels (TILEFALL_ADS=fill) is closed once it lets itself be.
        if (!AdvertShots::CloseShown(game_))
            return LevelFailed("the advert after level " + std::to_string(level) + " did not close");
        line["ads"] = world.adverts.fullScreenShown - adsBefore;
        std::cout << line.dump() << std::endl;
        return true;
    }

    // The rating prompt after a listed level: four stars (recorded, no store page), then on.
    void RateAndGoOn() {
        engine::GameObject* prompt = game_.Find("RateUs");
        RateUs* rate = prompt ? prompt->GetComponent<RateUs>() : nullptr;
        if (!rate) return;
        rate->RateStar_Click(StarBtnEnum::Click, 4);
        rate->Btn_Submit();
        game_.RunUntil([this] { return game_.InMenu(MenuEnum::gameEnd); }, 2);
        game_.RunFor(0.3);
        game_.Tap(game_.Find("NextButton"));
    }

    // The word a player finds next: the one the tutorial's hand strokes while it shows one, none
    // while a tutorial is about to show (its wait panel takes the touches), else the first
    // readable word.
    const VisibleWord* WordToFind(StackBoardController* board) {
        engine::GameObject* holder = game_.Find("Tutorials");
        const TutorialManager* tutorials = holder ? holder->GetComponent<TutorialManager>() : nullptr;
        if (tutorials) {
            if (const WordTutorial* guide = tutorials->ActiveWordTutorial()) return &guide->word;
            if (tutorials->waitPanel && tutorials->waitPanel->activeSelf()) return nullptr;
        }
        if (!board || board->visibleWords.empty()) return nullptr;
        return &board->visibleWords.front();
    }

    WordsPotMenu* PotMenu() {
        engine::GameObject* button = game_.Find("PotButton");
        return button ? button->GetComponent<WordsPotMenu>() : nullptr;
    }

    int PotCoinsPaid() {
        const WordsPotMenu* menu = PotMenu();
        return menu ? menu->coinsPaid : 0;
    }

    // Drags one extra word lying on the board while more than the last level word is left; true
    // when the pot took it.
    bool DragPotWord(const StackBoardController& board, std::vector<std::string>& potWords) {
        const Level& level = board.level();
        const int left = static_cast<int>(level.stackWords.size()) - level.foundedWords.Count();
        if (left <= 1 || board.visibleWords.empty() || !board.tutorialManager ||
            !board.tutorialManager->wordsPotEnabled() || !board.wordsPotHolder)
            return false;
        const std::vector<PotWordOnBoard> found =
            PotWordFinder::Find(board, *board.wordsPotHolder, potTried_);
        if (found.empty()) return false;
        const PotWordOnBoard& word = found.front();
        potTried_.push_back(word.text);
        VisibleWord drag;
        drag.visibleCells = word.cells;
        game_.Drag(drag);
        const auto& taken = board.wordsPotHolder->foundedWords_Level();
        if (taken.empty() || taken.back() != word.text) return false;
        potWords.push_back(word.text);
        return true;
    }

    // start + gifts + pot coins - hints paid is the balance at the end of the run.
    bool LedgerAddsUp() {
        const int expected = coinsStart_ + gifts_ + potCoins_ - hintsPaid_;
        const nlohmann::json ledger{{"coinsStart", coinsStart_},
                                    {"gifts", gifts_},
                                    {"potCoins", potCoins_},
                                    {"hintsPaid", hintsPaid_},
                                    {"coinsEnd", economy_.coins()}};
        std::cout << ledger.dump() << std::endl;
        if (expected == economy_.coins()) return true;
        Fail("the coins do not add up: " + std::to_string(expected) + " expected, " +
             std::to_string(economy_.coins()) + " held");
        return false;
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
            playedLevels_, game_.frames(), mean, p99, capture_ ? capture_->maxDrawCalls() : 0, PeakRssMb());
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
    std::vector<std::string> potTried_;  // pot words dragged in this level
    int coinsStart_ = 0;
    int gifts_ = 0;
    int potCoins_ = 0;
    int hintsPaid_ = 0;
    long long pendingShot_ = -1;
    int shotCount_ = 0;
    int playedLevels_ = 0;
};

int RunAutoplay(const AutoplayOptions& o) {
    if (o.daily < 0) {
        std::cerr << "autoplay: --daily wants a number of daily cycles\n";
        return 2;
    }
    if (o.levels < 1) {
        std::cerr << "autoplay: --levels wants a positive number\n";
        return 2;
    }
    if (o.days < 0) {
        std::cerr << "autoplay: --days wants a number of days, 0 or more\n";
        return 2;
    }
    GameSession::Options session;
    session.language = o.lang;
    if (o.data.empty()) {
        session.useDataFolder = false;  // a run of the tool never touches the player's own progress
    } else {
        session.dataDir = o.data;
    }
    TextSize textSize = TextSize::normal;
    if (!o.textSize.empty() && !AccessibilityOptions::TextSizeNamed(o.textSize, textSize)) {
        std::cerr << "autoplay: --text-size is normal, large or larger, got \"" << o.textSize << "\"\n";
        return 2;
    }
    Autoplay run(o);
    std::string error;
    if (!run.session().Prepare(session, error)) {
        std::cerr << "autoplay: " << error << "\n";
        return 1;
    }
    if (!o.textSize.empty()) run.session().world().accessibility.SetTextSize(textSize);
    if (o.reducedMotion) run.session().world().accessibility.SetReducedMotion(true);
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
    cmd->add_option("--buy", options->buy,
                    "Buy this pack (its packName) in the shop before the levels: through the sandbox store "
                    "of TILEFALL_TEST_STORE, nothing arrives without an approved purchase");
    cmd->add_option("--shots", options->shots, "Folder for a PNG of every menu passed");
    cmd->add_option("--data", options->data, "Data folder (default: none, nothing is kept)");
    cmd->add_flag("--no-hints", options->noHints, "Use no hints (coins then only rise)");
    cmd->add_flag(
        "--pot", options->pot,
        "Also drag up to three words of the words pot a level (JSON lines gain potWords, potCoins)");
    cmd->add_flag("--reduced-motion", options->reducedMotion,
                  "Play with reduced motion (movements become fades or jumps; the timings stay)");
    cmd->add_option("--daily", options->daily,
                    "Play N daily cycles (level, wheel, rest) after the levels up to the daily game's lock");
    cmd->add_option("--days", options->days,
                    "First let N days pass, a main-menu start each, taking the daily gift of each");
    cmd->add_option("--text-size", options->textSize,
                    "The player's text size for the run: normal, large or larger (default: as stored)");
    cmd->callback([options, &exitCode] { exitCode = RunAutoplay(*options); });
}

}  // namespace tilefall
