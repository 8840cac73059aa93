// `tilefall topboard`: lays out an ordinary level's top board and prints where each word goes.
#include <charconv>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Commands.h"
#include "board/TopBoardController.h"
#include "board/TopBoardRig.h"
#include "board/TopWordController.h"
#include "engine/Log.h"
#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "level/CodePoints.h"
#include "level/Level.h"
#include "level/LevelHolder.h"

namespace tilefall {

namespace {

// The arguments as given; they are checked here so that every mistake gets one clear line.
struct RawOptions {
    std::string words, width, minSlot, maxSlot;
};

struct TopBoardOptions {
    std::vector<std::string> words;
    double width = 0;
    int minSlot = 0;
    int maxSlot = 0;
};

constexpr std::size_t kMaxWords = 200;

// The comma-separated words, or an error text.
std::string SplitWords(const std::string& text, std::vector<std::string>& out) {
    std::stringstream in(text);
    std::string word;
    while (std::getline(in, word, ',')) {
        if (word.empty()) return "--words: empty word in \"" + text + "\"";
        // The layout's time grows with the square of a word's length: words are held to what a
        // level may hold, and so is their number.
        if (CodePoints::Decode(word).size() > Level::kMaxWordLetters)
            return "--words: a word has more than " + std::to_string(Level::kMaxWordLetters) + " letters";
        if (out.size() == kMaxWords) return "--words: more than " + std::to_string(kMaxWords) + " words";
        out.push_back(word);
    }
    if (!text.empty() && text.back() == ',') return "--words: empty word in \"" + text + "\"";
    if (out.empty()) return "--words: give at least one word";
    return {};
}

template <class T>
std::string ParseNumber(const char* name, const std::string& text, T& out) {
    if (text.empty()) return std::string(name) + " is required";
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    if (ec != std::errc() || ptr != end) return std::string(name) + ": \"" + text + "\" is not a number";
    return {};
}

std::string Parse(const RawOptions& raw, TopBoardOptions& o) {
    if (raw.words.empty()) return "--words is required";
    std::string error = SplitWords(raw.words, o.words);
    if (error.empty()) error = ParseNumber("--width", raw.width, o.width);
    if (error.empty()) error = ParseNumber("--min", raw.minSlot, o.minSlot);
    if (error.empty()) error = ParseNumber("--max", raw.maxSlot, o.maxSlot);
    if (!error.empty()) return error;
    if (!(o.width >= 1 && o.width <= 100000)) return "--width must be between 1 and 100000";
    if (o.minSlot < 1 || o.maxSlot < 1) return "--min and --max must be positive";
    if (o.minSlot > o.maxSlot) return "--min must not exceed --max";
    if (o.maxSlot > 10000) return "--max must be at most 10000";
    return {};
}

// Both slot-size pairs take the given limits, so the level number does not matter.
std::string GameplayJson(const TopBoardOptions& o) {
    nlohmann::json j{{"topBoardMinCellSize_default", o.minSlot},
                     {"topBoardMaxCellSize_default", o.maxSlot},
                     {"topBoardMinCellSize_earlyLevels", o.minSlot},
                     {"topBoardMaxCellSize_earlyLevels", o.maxSlot},
                     {"maxEarlyLevelNumber", 0}};
    return j.dump();
}

int Run(const RawOptions& raw) {
    TopBoardOptions o;
    const std::string error = Parse(raw, o);
    if (!error.empty()) {
        std::cerr << "tilefall topboard: " << error << "\n";
        return 2;
    }
    // A headless play screen: nothing read from or written to the player's store.
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
    TopBoardRig rig(static_cast<float>(o.width), GameplayJson(o));
    rig.numbers().normalLevelCounter = [] { return 0; };  // no level in progress: no saved hints
    // Stack words as the level loader makes them (no spaces); the display words as given.
    rig.Build(Level::StackWordsOf(raw.words), o.words, 1);
    const TopBoardController& board = rig.board();

    nlohmann::json out;
    out["slot"] = board.tempw;
    out["lines"] = board.linesCount + 1;
    out["height"] = board.rectTransform().size().y;
    out["words"] = nlohmann::json::array();
    for (const TopWordController* w : board.TopWords) {
        const engine::Vec2 at = w->rectTransform().anchoredPosition();
        out["words"].push_back(
            {{"word", w->wordText ? w->wordText->text() : w->mainWord}, {"x", at.x}, {"y", at.y}});
    }
    std::cout << out.dump() << "\n";
    return 0;
}

}  // namespace

void AddTopBoardCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<RawOptions>();
    CLI::App* cmd =
        app.add_subcommand("topboard", "Lay out an ordinary level's top board and print it as JSON");
    cmd->add_option("--words", options->words, "The level's words, comma-separated (required)");
    cmd->add_option("--width", options->width, "Board width in canvas units (required)");
    cmd->add_option("--min", options->minSlot, "Smallest slot size (required)");
    cmd->add_option("--max", options->maxSlot, "Largest slot size (required)");
    cmd->footer(
        "Prints {\"slot\", \"lines\" (number of lines), \"height\", \"words\": [{\"word\", \"x\", \"y\"}]}.");
    cmd->callback([options, &exitCode] { exitCode = Run(*options); });
}

}  // namespace tilefall
