// `tilefall shot`: runs the real game headless to one screen and saves it as a PNG.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/AdvertShots.h"
#include "app/Commands.h"
#include "app/DailyGiftDriver.h"
#include "app/GameSession.h"
#include "app/GameWorld.h"
#include "app/HeadlessGame.h"
#include "app/PromptShots.h"
#include "app/ScreenCapture.h"
#include "app/ShareShot.h"
#include "app/ShopDriver.h"
#include "app/ShotDaily.h"
#include "app/ShotInvite.h"
#include "app/TournamentShots.h"
#include "app/UnknownWordFinder.h"
#include "app/WordsPotShot.h"
#include "board/StackBoardController.h"
#include "board/StackCell.h"
#include "board/WordObjectArray.h"
#include "core/AccessibilityOptions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "level/I2Helper.h"
#include "level/LevelList.h"
#include "play/HelpButtonManager.h"
#include "play/ImageToastManager.h"
#include "play/MissingWordReport.h"
#include "play/Toast.h"
#include "play/TutorialManager.h"
#include "shell/ButtonManager.h"
#include "shell/LanguageMenu.h"

namespace tilefall {

namespace {

// Filled by the command line and read by RunShot. Each default stands for "not asked for" or for
// the plain case; wordsLeft uses -1 because 0 is a real request, to clear the board.
struct ShotOptions {
    std::string menu = "main";
    std::string lang = "English";
    int level = 1;
    int background = 0;
    std::string size = "540x960";
    std::string out;
    std::string toast;     // a message toast to show: KIND or KIND:TEXT
    bool praise = false;   // on the game screen: find a word with the praise toast
    bool wrong = false;    // on the game screen: release a wrong word (a readable word backwards)
    int wordsLeft = -1;    // on the game screen: find words until this many are left
    bool shuffle = false;  // on the game screen: press the shuffle hint
    int words = 0;         // on the game screen: words to find (and let land) before the shot
    std::string daily;     // the daily game's state or screen (ShotDaily)
    bool pick = false;     // on the daily gift: pick a box and let it open
    double wait = 0;       // seconds of play to let pass before the shot
    std::string dialog;    // on the tournament page: "info" or "name"
    std::string advert;    // a test advert over the screen: banner, interstitial or rewarded
    std::string msg;       // on the message dialog: its key (ShotInvite)
    std::string share;     // on the game screen: press the share button, the story's capture to this file
    std::string report;    // on the game screen: "offer" drags an unknown word, "sent" also reports it

    bool reducedMotion = false;  // the comfort setting that turns movements into fades and jumps
    bool colourSafe = false;     // the colour-blind-safe states switched on
    std::vector<int> hints;      // on the game screen: hint buttons to press (1 a letter, 2 a word's tiles)
    int hold = 0;                // on the game screen: tiles of a readable word to keep selected
    std::string textSize = "normal";  // the player's text size: normal, large or larger
};

// The fourth field only catches trailing text: "540x960" fills three fields and passes, "540x960p"
// fills four and "540x" two, and both are refused. Each side must lie between 64 and 8192, which
// also rules out negative numbers. Width and height may have been written even when the result is
// false.
bool ParseSize(const std::string& text, int& width, int& height) {
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &extra) != 3 || (x != 'x' && x != 'X'))
        return false;
    return width >= 64 && height >= 64 && width <= 8192 && height <= 8192;
}

// Returns the exit code 1, so that a caller can print the reason and leave in one statement.
int Fail(const std::string& why) {
    std::cerr << "shot: " << why << "\n";
    return 1;
}

// Being in the main menu is not enough: the start button must also exist and be active, since
// ToGame taps it next. The extra second runs whether or not the menu was reached.
bool ToMainMenu(HeadlessGame& game) {
    const bool ok = game.RunUntil(
        [&] {
            return game.InMenu(MenuEnum::main) && game.Find("StartButton") &&
                   game.Find("StartButton")->activeSelf();
        },
        30);
    game.RunFor(1.0);
    return ok;
}

bool ToGame(HeadlessGame& game) {
    // A pop-up that the main menu offered meanwhile (a new tournament...) is closed first.
    if (!game.InMenu(MenuEnum::main) && game.Buttons()) {
        // Sets the main menu directly instead of looking for the pop-up's own close button, so it
        // works for whichever menu is in the way.
        game.Buttons()->SetNextMenu(MenuEnum::main);
        game.RunFor(0.8);
    }
    game.Tap(game.Find("StartButton"));
    const bool ok = game.RunUntil([&] { return game.InMenu(MenuEnum::game); }, 60);
    game.RunFor(1.0);
    // A tutorial due at the level's start shows once its wait panel goes; let its hand come in.
    engine::GameObject* holder = game.Find("Tutorials");
    const TutorialManager* tutorials = holder ? holder->GetComponent<TutorialManager>() : nullptr;
    // Only a wait panel that is already up is waited for, so a level without a tutorial loses no
    // time here. The outcome of this wait does not change the result, which tells only whether the
    // game screen was reached.
    if (tutorials && tutorials->waitPanel && tutorials->waitPanel->activeSelf()) {
        game.RunUntil([&] { return !tutorials->waitPanel->activeSelf(); }, 5);
        game.RunFor(0.5);
    }
    return ok;
}

// The condition handed to RunUntil does the playing itself: each check drags one readable word and
// lets game time pass, then looks for the end screen. The limit is generous because a whole level
// is played through.
bool ToGameEnd(HeadlessGame& game) {
    const bool ok = game.RunUntil(
        [&] {
            StackBoardController* board = game.Board();
            if (board && !board->visibleWords.empty()) {
                // Copied, because finding the word can change the board's list while the drag is
                // still using it.
                const VisibleWord word = board->visibleWords.front();
                game.Drag(word);
                game.RunFor(0.6);
            } else {
                // With no readable word at the moment, time must still pass for the board to
                // settle and offer one.
                game.RunFor(0.2);
            }
            return game.InMenu(MenuEnum::gameEnd);
        },
        600);
    game.RunFor(2.0);
    return ok;
}

// The kind named at the start of `option` ("dailyGameLock:12"), with the replacement after a colon.
bool ParseToast(const std::string& option, ToastEnum& kind, std::string& text) {
    // For "dailyGameLock:12" the name is the first 13 characters and the text starts at position
    // 14, giving "12". Without a colon the name is the whole option and the text is empty.
    const std::string name = option.substr(0, option.find(':'));
    text = option.size() > name.size() ? option.substr(name.size() + 1) : "";
    // Tries each value from 0 up to kLastToastKind, so the kinds must stay numbered without gaps
    // and that constant must name the last one. When no name matches, `kind` keeps its former
    // value.
    for (int i = 0; i <= static_cast<int>(kLastToastKind); ++i) {
        if (ToString(static_cast<ToastEnum>(i)) != name) continue;
        kind = static_cast<ToastEnum>(i);
        return true;
    }
    return false;
}

// Finds the first readable word with the praise toast made certain, and lets it come in.
bool ShowPraise(HeadlessGame& game) {
    engine::GameObject* holder = game.Find("PraiseToast");
    auto* praise = holder ? holder->GetComponent<ImageToastManager>() : nullptr;
    StackBoardController* board = game.Board();
    if (!praise || !board || board->visibleWords.empty()) return false;
    // The replaced function stays in place for the rest of the run, so words found later in the
    // same shot get the same fixed roll of 0.
    praise->randomPercent = [] { return 0; };
    const VisibleWord word = board->visibleWords.front();
    game.Drag(word);
    // Kept short so that the picture is taken while the toast is still there.
    game.RunFor(0.35);
    return true;
}

// Drags the first readable word backwards, which no level word is, and catches the verdict.
bool ShowWrongWord(HeadlessGame& game) {
    StackBoardController* board = game.Board();
    if (!board || board->visibleWords.empty()) return false;
    VisibleWord word = board->visibleWords.front();
    // Works on a copy, so the board's own list keeps the word in its reading order.
    std::reverse(word.visibleCells.begin(), word.visibleCells.end());
    game.Drag(word);
    game.RunFor(0.1);
    return true;
}

// Drags three tiles that spell no known word, which offers the report control; "sent" presses it.
bool ShowMissingWordReport(HeadlessGame& game, const std::string& step) {
    StackBoardController* board = game.Board();
    engine::GameObject* row = game.Find("MissingWord");
    MissingWordReport* report = row ? row->GetComponent<MissingWordReport>() : nullptr;
    if (!board || !board->wordsPotHolder || !report) return false;
    // The finder gets both the board and the words pot holder, which is why a missing holder
    // already counts as failure above.
    const auto word = UnknownWordFinder::Find(*board, *board->wordsPotHolder);
    if (!word) return false;
    // Only the cells are filled in, as they are what the drag needs to follow; the other fields
    // keep their defaults.
    VisibleWord drag;
    drag.visibleCells = word->cells;
    game.Drag(drag);
    game.RunFor(0.3);
    // The drag alone proves nothing: the control must really be on offer. For "offer" the work
    // ends here, and only "sent" goes on to tap it.
    if (!report->Offered()) return false;
    if (step == "sent") {
        game.Tap(report->control);
        game.RunFor(0.6);
    }
    return true;
}

// Presses along the first `count` tiles of the first readable word and keeps the pointer down.
bool HoldSelection(HeadlessGame& game, int count) {
    StackBoardController* board = game.Board();
    if (!board || board->visibleWords.empty()) return false;
    const auto& cells = board->visibleWords.front().visibleCells;
    // A count beyond the word's length is cut down to it: asking for 9 tiles of a 4-letter word
    // holds 4. The caller passes only counts above zero, which the cast to an unsigned type relies
    // on.
    const std::size_t n = std::min(cells.size(), static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < n; ++i) {
        // The pointer is pressed at one tile's centre for each sixtieth of a second, so that the
        // game sees every tile on the way. No release follows, which is what keeps the selection
        // up for the picture.
        game.engine().input().SetPointer(cells[i]->center(), true);
        game.RunFor(1.0 / 60);
    }
    game.RunFor(0.3);
    return true;
}

// Finds readable words until `left` board words remain.
bool LeaveWords(HeadlessGame& game, int left) {
    // As in ToGameEnd, the condition plays the game itself. The count is checked before a word is
    // dragged, so a board that already has `left` words or fewer is not touched. A board that is
    // not there yet, or has no readable word, just makes the loop try again until the limit.
    return game.RunUntil(
        [&] {
            StackBoardController* board = game.Board();
            if (!board || !board->wordObjects) return false;
            if (static_cast<int>(board->wordObjects->Count()) <= left) return true;
            if (!board->visibleWords.empty()) game.Drag(board->visibleWords.front());
            game.RunFor(1.2);
            return false;
        },
        300);
}

// Finds up to `count` readable words, each left to land in its top-board row.
bool FindWords(HeadlessGame& game, int count) {
    // Running out of words early still counts as success once one was found: asked for 5 with only
    // 3 to find, it returns true in the fourth round. It is false only when the first round finds
    // nothing.
    for (int i = 0; i < count; ++i) {
        StackBoardController* board = game.Board();
        if (!board || board->visibleWords.empty() || game.InMenu(MenuEnum::gameEnd)) return i > 0;
        const VisibleWord word = board->visibleWords.front();
        game.Drag(word);
        // Longer than the pause in the other word-finding steps, because here the flight to the
        // top board has to be over before the next word or the shot.
        game.RunFor(2.5);
    }
    return true;
}

// The screens a shot can show.
constexpr auto kMenus = std::to_array<std::string_view>({"loading",
                                                         "main",
                                                         "game",
                                                         "gameEnd",
                                                         "setting",
                                                         "background",
                                                         "dailyReward",
                                                         "levelList",
                                                         "language",
                                                         "wordsPot",
                                                         "luckyWheel",
                                                         "dailyUnlockWithCoin",
                                                         "tournament",
                                                         "tournamentStart",
                                                         "newTournamentAlert",
                                                         "tournamentReward",
                                                         "rateUs",
                                                         "videoPlayer",
                                                         "shop",
                                                         "specialPackage",
                                                         "themeOffer",
                                                         "afterShop",
                                                         "invite",
                                                         "pushReward"});

// Joins the names for messages and help: three names a, b and c would give "a, b or c".
std::string MenuList() {
    std::string list;
    for (std::size_t i = 0; i < kMenus.size(); ++i)
        list += std::string(i == 0 ? "" : i + 1 == kMenus.size() ? " or " : ", ") + std::string(kMenus[i]);
    return list;
}

// Goes through fixed stages: check the options, prepare a session and its preferences, launch,
// walk to the screen, add the extras asked for, then save. The result is the process's exit code,
// 0 only when the picture was written. The checks up front need no game, so a mistyped option is
// reported before one is created.
int RunShot(const ShotOptions& o) {
    int width = 0, height = 0;
    if (!ParseSize(o.size, width, height)) return Fail("--size wants WIDTHxHEIGHT, got \"" + o.size + "\"");
    if (o.out.empty()) return Fail("--out FILE.png is required");
    if (std::find(kMenus.begin(), kMenus.end(), o.menu) == kMenus.end())
        return Fail("--menu is one of " + MenuList());
    std::string dailyMessage;
    if (!ShotDaily::Accepts(o.menu, o.daily, dailyMessage)) return Fail(dailyMessage);
    // The toast is parsed here, long before it is shown, so that a wrong kind is refused at once.
    // The starting value is only a placeholder and is used only after ParseToast has replaced it.
    ToastEnum toastKind = ToastEnum::shopDone;
    std::string toastText;
    if (!o.toast.empty() && !ParseToast(o.toast, toastKind, toastText))
        return Fail(
            "--toast wants a toast kind (shopDone, rewardRecieved, rateDone, adMaxReached, "
            "dailyGameLock, autoShuffled, noShuffle, notEnoughCoins, saveFailing, storeUnavailable, "
            "purchasePending, inviteShared, missingWordReported), got \"" +
            o.toast + "\"");
    if (o.praise && o.menu != "game") return Fail("--praise goes with --menu game");
    if (!o.dialog.empty() && (o.menu != "tournament" || (o.dialog != "info" && o.dialog != "name")))
        return Fail("--dialog info|name goes with --menu tournament");
    if (o.wrong && o.menu != "game") return Fail("--wrong goes with --menu game");
    if (!o.report.empty() && o.menu != "game") return Fail("--report offer|sent goes with --menu game");
    if (!o.report.empty() && o.level < 2)
        return Fail("--report needs --level 2 or later (the guided first level takes only its own words)");
    // A negative number is refused on every screen, while 0 means that no words were asked for and
    // goes with any menu.
    if (o.words < 0 || (o.words > 0 && o.menu != "game")) return Fail("--words N goes with --menu game");
    if (o.pick && o.menu != "dailyReward") return Fail("--pick goes with --menu dailyReward");
    if (std::string msgMessage; !ShotInvite::Accepts(o.menu, o.msg, msgMessage)) return Fail(msgMessage);
    if (!o.share.empty() && o.menu != "game") return Fail("--share FILE goes with --menu game");
    if (o.hold < 0 || (o.hold > 0 && o.menu != "game")) return Fail("--hold N goes with --menu game");
    // Only 1 and 2 are let through, as button 0 of the hint bar is the shuffle, which has its own
    // option.
    for (int hint : o.hints)
        if (o.menu != "game" || (hint != 1 && hint != 2)) return Fail("--hint 1|2 goes with --menu game");

    HeadlessGame game;
    GameSession::Options session;
    session.language = o.lang;
    session.useDataFolder = false;  // a screenshot never touches the player's own progress
    std::string error;
    if (!game.session().Prepare(session, error)) return Fail(error);
    // The number of levels is asked for only after the session is prepared, so a level out of
    // range is reported here and not among the checks above.
    const int count = LevelList::Count(LevelType::Normal);
    if (o.level < 1 || o.level > count)
        return Fail("--level must lie between 1 and " + std::to_string(count));
    // This and the settings below are written before Launch, so that the game finds them when it
    // starts. The level's key begins with the term from I2Helper, while the background's key has
    // no such prefix.
    engine::Preferences::Current().SetInt(I2Helper::SavePrefTerm() + "levelNum_last", o.level);
    engine::Preferences::Current().SetInt("backgroundIndex", o.background);
    if (o.colourSafe) game.world().accessibility.SetColourSafe(true);
    if (o.reducedMotion) game.world().accessibility.SetReducedMotion(true);
    if (o.menu == "dailyReward") DailyGiftDriver::MakeDue();
    // The shot is of the screen asked for, not of the first-start language pop-up.
    engine::Preferences::Current().SetInt(LanguageMenu::kFirstLanguageKey, 1);
    // Only for level 1, where the pot would otherwise not be on; from a later level the game's own
    // state is left as it is.
    if (o.menu == "wordsPot" && o.level == 1) WordsPotShot::SwitchPotOn();
    ShotDaily::Prepare(game, o.menu, o.daily);
    TextSize textSize = TextSize::normal;
    // The name is checked here and not when the command line is read, so an unknown size ends the
    // run after the session is prepared but before the game is launched.
    if (!AccessibilityOptions::TextSizeNamed(o.textSize, textSize))
        return Fail("--text-size is normal, large or larger, got \"" + o.textSize + "\"");
    game.world().accessibility.SetTextSize(textSize);

    ScreenCapture capture(width, height);
    platform::RemoteConfigSettings remote = platform::RemoteConfigSettings::FromEnvironment();
    // The tournament's screens bring their own tournament window, unless one is given.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("tilefall-shot-" + std::to_string(::getpid()));
    // The process id in the folder's name keeps shots that run side by side from overwriting each
    // other's files. The source has to be set before Launch, which takes these settings.
    if (TournamentShots::IsTournamentMenu(o.menu) && remote.source.empty()) {
        std::filesystem::create_directories(scratch);
        remote.source = TournamentShots::WriteRemoteConfig(o.menu, scratch.string());
    }
    game.Launch(remote);
    // The loading screen is caught on the way: one second of play and no wait for the main menu,
    // which would take the game past it. Every other screen starts from the main menu.
    if (o.menu == "loading") game.RunFor(1.0);
    bool ok = o.menu == "loading" || ToMainMenu(game);
    // From here on `ok` carries the outcome: once a step fails, the later navigation steps are
    // skipped and a single message below names the screen that was not reached.
    if (ok && o.menu == "setting") {
        game.Tap(game.Find("SettingButton"));
        game.RunFor(0.8);
        ok = game.InMenu(MenuEnum::setting);
    }
    if (ok && o.menu == "background") {
        game.Tap(game.Find("BackgroundButton"));
        game.RunFor(1.0);
        ok = game.InMenu(MenuEnum::background);
    }
    if (ok && o.menu == "dailyReward") {
        DailyGiftDriver gift(game);
        // Without a pick, the comma expression lets the opening play for 0.8 seconds and then
        // counts as true. With one, Pick(1) takes the middle box, and a further second lets it
        // open.
        ok = gift.WaitForGift(5.0) && (o.pick ? gift.Pick(1) : (game.RunFor(0.8), true));
        if (ok && o.pick) game.RunFor(1.0);
    }
    if (ok && o.menu == "levelList") {
        game.Tap(game.Find("LevelsButton"));
        game.RunFor(1.0);
        ok = game.InMenu(MenuEnum::levels);
    }
    if (ok && o.menu == "language") {
        game.Tap(game.Find("LanguageButton"));
        game.RunFor(0.8);
        ok = game.InMenu(MenuEnum::language);
    }
    if (ok &&
        (o.menu == "shop" || o.menu == "afterShop" || o.menu == "specialPackage" || o.menu == "themeOffer")) {
        ShopDriver shop(game);
        // A driver made just for this step is enough, as it keeps nothing but a reference to the
        // game.
        ok = o.menu == "shop"             ? shop.OpenShop()
             : o.menu == "afterShop"      ? shop.ToAfterShop()
             : o.menu == "specialPackage" ? shop.ShowSpecialPackage()
                                          : shop.ShowThemeOffer();
    }
    // A daily level is reached by its own route, so the start button is not used for it. The other
    // screens in the next branch all lie behind a normal level and need ToGame first.
    if (ok && !o.daily.empty() && o.menu == "game") {
        ok = ShotDaily::ToScreen(game, o.menu, o.daily);
    } else if (ok &&
               (o.menu == "game" || o.menu == "gameEnd" || o.menu == "wordsPot" || o.menu == "rateUs")) {
        ok = ToGame(game);
    }
    // This fails with its own message, because the play screen was reached and only the pot's
    // button is missing.
    if (ok && o.menu == "wordsPot" && !WordsPotShot::Open(game, 2))
        return Fail("the words pot button is not on the play screen");
    // The main menu passes through here even when no daily state was asked for, and the option is
    // then empty.
    if (ok && (ShotDaily::IsDailyMenu(o.menu) || o.menu == "main"))
        ok = ShotDaily::ToScreen(game, o.menu, o.daily);
    if (ok && TournamentShots::IsTournamentMenu(o.menu)) ok = TournamentShots::Show(game, o.menu, o.dialog);
    // The rating prompt comes after a finished level, so its route is ToGame, ToGameEnd and only
    // then ShowRateUs. The order of these lines matters.
    if (ok && (o.menu == "gameEnd" || o.menu == "rateUs")) ok = ToGameEnd(game);
    if (ok && o.menu == "rateUs") ok = PromptShots::ShowRateUs(game);
    if (ok && o.menu == "videoPlayer") ok = PromptShots::ShowVideo(game);
    if (ok && ShotInvite::IsInviteMenu(o.menu)) ok = ShotInvite::Show(game, o.menu, o.msg);
    if (!ok) return Fail("the game did not reach the " + o.menu + " screen");
    // The words to find come first of all the extras, so that hints, toasts and selections act on
    // the board as it is after them.
    if (o.words > 0 && !FindWords(game, o.words)) return Fail("no word to find on this level");
    if (!o.hints.empty()) {
        engine::GameObject* bar = game.Find("HintBar");
        auto* hints = bar ? bar->GetComponent<HelpButtonManager>() : nullptr;
        if (!hints) return Fail("the scene has no hint bar");
        // Pressed in the order given, repeats included, each with time for its effect to play
        // before the next press.
        for (int hint : o.hints) {
            hints->Button_help(hint);
            game.RunFor(1.5);
        }
    }
    if (o.praise && !ShowPraise(game)) return Fail("no word to find on this level");
    if (o.wrong && !ShowWrongWord(game)) return Fail("no word to drag on this level");
    if (!o.report.empty() && !ShowMissingWordReport(game, o.report))
        return Fail("no unknown word to report on this level");
    // Zero is a real request here, which plays on until no word is left on the board; only the
    // default of -1 skips the step.
    if (o.wordsLeft >= 0 && !LeaveWords(game, o.wordsLeft)) return Fail("the words could not be found");
    // Comes after the word drags above because it leaves the pointer down, and a later drag would
    // move or end the selection.
    if (o.hold > 0 && !HoldSelection(game, o.hold)) return Fail("no word to select on this level");
    if (o.shuffle) {
        engine::GameObject* bar = game.Find("HintBar");
        auto* hints = bar ? bar->GetComponent<HelpButtonManager>() : nullptr;
        if (!hints) return Fail("the scene has no hint bar");
        // Button 0 of the hint bar is the shuffle. Half a second lets the tiles start moving
        // before the picture.
        hints->Button_help(0);
        game.RunFor(0.5);
    }
    if (!o.toast.empty()) {
        engine::GameObject* holder = game.Find("MessageToast");
        Toast* toast = holder ? holder->GetComponent<Toast>() : nullptr;
        if (!toast) return Fail("the scene has no message toast");
        // Uses the kind and text parsed at the start. The toast comes after the steps that play
        // words, so that it is not gone again by the time of the shot.
        toast->SetData(toastKind, toastText);
        game.RunFor(0.5);
    }
    // Shown after the toast and the board's steps, as an advert covers the screen those steps have
    // to tap and drag on.
    if (!o.advert.empty() && !AdvertShots::Show(game, o.advert)) return Fail("the test advert did not show");
    if (!o.share.empty() && !ShareShot::Share(game, scratch, o.share))
        return Fail("the share button did not capture the screen");
    // The last step before saving, so the time counts from when all the other effects have been
    // started.
    if (o.wait > 0) game.RunFor(o.wait);
    std::error_code ignored;
    // The folder exists only for some shots. The form with an error code treats a missing folder
    // as nothing to do and does not throw when a file cannot be removed, so cleaning up cannot
    // cost the picture.
    std::filesystem::remove_all(scratch, ignored);
    // A failed save ends with exit code 1 and prints nothing from here. The draw calls in the line
    // below are read after the save, as they belong to the frame it drew.
    if (!capture.Save(game.engine(), o.out)) return 1;
    std::cout << "shot: " << o.menu << " -> " << o.out << " (" << capture.lastDrawCalls() << " draw calls)\n";
    return 0;
}

}  // namespace

// Only declares the command; nothing runs until the command line has been parsed. The options live
// in a shared pointer because the parser writes into them after this function has returned.
// `exitCode` is held by reference, so the caller must keep it alive until parsing is over.
void AddShotCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<ShotOptions>();
    CLI::App* cmd = app.add_subcommand("shot", "Run the game headless to one screen and save it as a PNG");
    cmd->add_option("--menu", options->menu,
                    MenuList() + " (wordsPot: the pot's menu after up to two pot words)");
    cmd->add_option("--lang", options->lang, "Interface language (name or code)");
    cmd->add_option("--level", options->level, "Level the player has reached (and plays next)");
    cmd->add_option("--background", options->background, "Position of the background shown (0 first)");
    cmd->add_option("--size", options->size, "Picture size in pixels, WIDTHxHEIGHT (default 540x960)");
    // The parser insists that the option is present, but an empty name still gets through, which
    // is why RunShot checks it again.
    cmd->add_option("--out", options->out, "PNG file to write")->required();
    cmd->add_option("--toast", options->toast, "Show a message toast: KIND or KIND:TEXT (TEXT replaces 010)");
    cmd->add_flag("--praise", options->praise, "With --menu game: find a word, with the praise toast");
    cmd->add_flag("--wrong", options->wrong, "With --menu game: release a wrong word");
    // The list of allowed values is checked while parsing, so RunShot tests only for the screen
    // and level and can take any step other than "sent" as "offer".
    cmd->add_option("--report", options->report,
                    "With --menu game: drag a word the game does not know (offer), and report it (sent)")
        ->check(CLI::IsMember({"offer", "sent"}));
    cmd->add_option("--words-left", options->wordsLeft,
                    "With --menu game: find words until this many are left");
    cmd->add_flag("--shuffle", options->shuffle, "With --menu game: press the shuffle hint");
    cmd->add_option("--wait", options->wait, "Seconds of play to let pass before the shot");
    cmd->add_option("--words", options->words, "With --menu game: find N words and let them land first");
    cmd->add_flag("--colour-safe", options->colourSafe,
                  "Colour-blind-safe states: selected, hinted, found and wrong also shown by shape");
    // Each use adds to the list: "--hint 1 --hint 2" gives 1 and then 2, pressed in that order.
    // The values themselves are checked in RunShot.
    cmd->add_option("--hint", options->hints,
                    "With --menu game: press a hint button (1 a letter, 2 a word's tiles); may repeat");
    cmd->add_option("--hold", options->hold, "With --menu game: keep N tiles of a readable word selected");
    cmd->add_option("--share", options->share,
                    "With --menu game: press the share button and write the story's captured screen to FILE");
    cmd->add_flag("--reduced-motion", options->reducedMotion,
                  "Reduce motion: flights, confetti, shakes and spins become fades or jumps");
    cmd->add_flag("--pick", options->pick, "With --menu dailyReward: pick the middle box and let it open");
    cmd->add_option("--daily", options->daily,
                    "The daily game: start, reward, done or update (main); ready, spinning or reward "
                    "(luckyWheel); plain or picture (game: that daily level)");
    cmd->add_option(
        "--msg", options->msg,
        "With --menu pushReward: the dialog's key, pushNotif (default), inviteReward or inviteCode");
    cmd->add_option("--dialog", options->dialog, "With --menu tournament: open the info or name dialog");
    cmd->add_option("--advert", options->advert,
                    "Show a test advert over the screen: banner, interstitial or rewarded")
        ->check(CLI::IsMember({"banner", "interstitial", "rewarded"}));
    cmd->add_option("--text-size", options->textSize,
                    "The player's text size: normal (default), large or larger");
    // The copy of the shared pointer held by this callback is what keeps the options alive up to
    // the run. The callback is called only when the "shot" command was given, so otherwise the
    // exit code is left alone.
    cmd->callback([options, &exitCode] { exitCode = RunShot(*options); });
}

}  // namespace tilefall
