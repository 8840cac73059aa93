// `tilefall board`: builds a level's stack board from words and a seed, the way the play screen
// does for the level in progress with no saved board, and prints it.
#include <charconv>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/BoardBuilder.h"
#include "app/Commands.h"
#include "board/BoardLetters.h"
#include "board/StackBoardController.h"
#include "board/StackBoardRig.h"
#include "board/StackCell.h"
#include "core/RandomXor32.h"
#include "core/config/Gameplay_RemoteConfigData.h"
#include "core/config/RemoteConfigRegistry.h"
#include "engine/Log.h"

namespace tilefall {

namespace {

// The seed and the rectangle stay text here, so that `Run` can check them and word the errors
// itself.
struct BoardOptions {
    std::string words;
    std::string seed;
    int levelCounter = 1;
    std::string gameplayFile;
    std::string rect = "1000,1000";
    std::string format = "json";
};

// Returns an empty text on success and the error otherwise, like the two parsers below. After an
// error `out` may already hold words.
std::string SplitWords(const std::string& text, std::vector<std::string>& out) {
    if (text.empty()) return "--words: give at least one word";
    std::stringstream in(text);
    std::string word;
    while (std::getline(in, word, ',')) out.push_back(word);
    // `getline` gives no empty field after a last comma: "AB,CD," yields only two words. The
    // missing empty word is added here so that the check below refuses the list.
    if (text.back() == ',') out.emplace_back();
    for (const std::string& w : out) {
        if (w.empty()) return "--words: empty word in \"" + text + "\"";
        if (BoardLetters::Count(w) < 2) return "--words: \"" + w + "\" has fewer than two letters";
        if (BoardLetters::Count(w) > 20) return "--words: \"" + w + "\" has more than 20 letters";
    }
    // The comparison is exact, so words that differ only in case count as different.
    for (std::size_t i = 0; i < out.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (out[i] == out[j]) return "--words: \"" + out[i] + "\" is given twice";
    if (out.size() > 40) return "--words: at most 40 words";
    return {};
}

// Accepts 0 to 4294967295. One more than that fails as out of range, and "12x" fails because
// parsing stops before the end of the text.
std::string ParseSeed(const std::string& text, std::uint32_t& seed) {
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, seed);
    if (text.empty() || ec != std::errc() || ptr != end || text.front() == '+' || text.front() == '-')
        return "--seed must be an unsigned 32-bit decimal integer, not \"" + text + "\"";
    return {};
}

// `stof` stops quietly at the first character it cannot use, so the length it consumed is compared
// with the length of the piece: "100x,200" consumes 3 characters where the comma is at 4. The
// split is at the first comma, so "1,2,3" leaves "2,3" as the height and fails the same way. The
// thrown exception joins those of `stof` in one catch.
std::string ParseRect(const std::string& text, float& w, float& h) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return "--rect must be W,H";
    try {
        std::size_t used = 0;
        w = std::stof(text.substr(0, comma), &used);
        if (used != comma) throw std::invalid_argument(text);
        const std::string hs = text.substr(comma + 1);
        h = std::stof(hs, &used);
        if (used != hs.size()) throw std::invalid_argument(text);
    } catch (const std::exception&) {
        return "--rect must be two numbers W,H, not \"" + text + "\"";
    }
    // Written as a negated range so that NaN, which `stof` accepts, is refused too: every
    // comparison with it is false.
    if (!(w >= 1 && w <= 100000 && h >= 1 && h <= 100000)) return "--rect sides must be between 1 and 100000";
    return {};
}

// Errors go to stderr, which leaves stdout to the board, and the exit code is 2.
int Fail(const std::string& error) {
    std::cerr << "tilefall board: " << error << "\n";
    return 2;
}

int Run(const BoardOptions& o) {
    std::vector<std::string> words;
    std::uint32_t seed = 0;
    float width = 0, height = 0;
    // Each check runs only while `error` is empty, so the first problem found is the one reported.
    std::string error = SplitWords(o.words, words);
    if (error.empty()) error = ParseSeed(o.seed, seed);
    if (error.empty()) error = ParseRect(o.rect, width, height);
    if (error.empty() && o.levelCounter < 1) error = "--level-counter must be at least 1";
    if (error.empty() && o.format != "json" && o.format != "text") error = "--format must be json or text";
    if (!error.empty()) return Fail(error);

    // Lowered before the gameplay values load, so that messages below error level stay off the
    // console from there on.
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    // Declared before the rig and so destroyed after it; the rig was given a pointer to this
    // builder's gameplay values.
    BoardBuilder builder;
    if (error = builder.LoadGameplay(o.gameplayFile); !error.empty()) return Fail(error);
    const auto rig = builder.Build(words, seed, {width, height}, o.levelCounter);
    std::cout << (o.format == "text" ? rig->Text() : rig->Json()) << "\n";
    return 0;
}

}  // namespace

// CLI11 fills the options when the arguments are parsed, after this function has returned. The
// callback's copy of the shared pointer keeps them alive until then, and `exitCode` must outlive
// the parse as well.
void AddBoardCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<BoardOptions>();
    CLI::App* cmd =
        app.add_subcommand("board", "Build a level's stack board from words and a seed and print it");
    BoardOptions& o = *options;
    cmd->add_option("--words", o.words, "The level's words, comma separated, in level order")->required();
    cmd->add_option("--seed", o.seed, "The level's seed (unsigned 32-bit)")->required();
    cmd->add_option("--level-counter", o.levelCounter, "Normal level counter (picks the early-level limits)");
    cmd->add_option("--gameplay", o.gameplayFile,
                    "Gameplay configuration text merged over the built-in values");
    cmd->add_option("--rect", o.rect, "Board rectangle W,H (default 1000,1000)");
    cmd->add_option("--format", o.format, "json (default) or text");
    cmd->callback([options, &exitCode] { exitCode = Run(*options); });
}

}  // namespace tilefall
