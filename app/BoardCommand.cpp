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

struct BoardOptions {
    std::string words;
    std::string seed;
    int levelCounter = 1;
    std::string gameplayFile;
    std::string rect = "1000,1000";
    std::string format = "json";
};

BoardOptions& Options() {
    static BoardOptions o;
    return o;
}

std::string SplitWords(const std::string& text, std::vector<std::string>& out) {
    if (text.empty()) return "--words: give at least one word";
    std::stringstream in(text);
    std::string word;
    while (std::getline(in, word, ',')) out.push_back(word);
    if (text.back() == ',') out.emplace_back();
    for (const std::string& w : out) {
        if (w.empty()) return "--words: empty word in \"" + text + "\"";
        if (BoardLetters::Count(w) < 2) return "--words: \"" + w + "\" has fewer than two letters";
        if (BoardLetters::Count(w) > 20) return "--words: \"" + w + "\" has more than 20 letters";
    }
    for (std::size_t i = 0; i < out.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (out[i] == out[j]) return "--words: \"" + out[i] + "\" is given twice";
    if (out.size() > 40) return "--words: at most 40 words";
    return {};
}

std::string ParseSeed(const std::string& text, std::uint32_t& seed) {
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, seed);
    if (text.empty() || ec != std::errc() || ptr != end || text.front() == '+' || text.front() == '-')
        return "--seed must be an unsigned 32-bit decimal integer, not \"" + text + "\"";
    return {};
}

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
    if (!(w >= 1 && w <= 100000 && h >= 1 && h <= 100000)) return "--rect sides must be between 1 and 100000";
    return {};
}

nlohmann::ordered_json CellsOf(const std::vector<StackCell*>& cells) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const StackCell* c : cells) out.push_back({c->row(), c->col()});
    return out;
}

nlohmann::ordered_json BoardJson(const StackBoardController& board, float width, float height) {
    const MGrid& grid = *board.grid;
    nlohmann::ordered_json out;
    out["cellWidth"] = grid.cellSize({width, height});
    out["columns"] = nlohmann::ordered_json::array();
    for (int c = 0; c <= grid.maxcol(); ++c) {
        std::string letters;
        for (int r = 0; r < grid.cellCounts_v[c]; ++r)
            if (const StackCell* cell = grid.gridCells[r][c].cell)
                BoardLetters::Append(letters, cell->letter);
        out["columns"].push_back(letters);
    }
    out["words"] = nlohmann::ordered_json::array();
    for (const WordObject* w : *board.wordObjects)
        out["words"].push_back(
            {{"stackWord", w->stackWord},
             {"reversed", w->reversed},
             {"orientation", w->orientation == WordOrientation::Vertical ? "Vertical" : "Horizontal"},
             {"cells", CellsOf(w->cells)}});
    out["cells"] = nlohmann::ordered_json::array();
    for (int r = 0; r <= grid.maxrow(); ++r) {
        for (int c = 0; c <= grid.maxcol(); ++c) {
            const StackCell* cell = grid.gridCells[r][c].cell;
            if (!cell) continue;
            std::string letter;
            BoardLetters::Append(letter, cell->letter);
            out["cells"].push_back({{"letter", letter},
                                    {"row", r},
                                    {"col", c},
                                    {"x", cell->endPosition.x},
                                    {"y", cell->endPosition.y},
                                    {"delay", cell->delay}});
        }
    }
    out["visible"] = nlohmann::ordered_json::array();
    for (const VisibleWord& v : board.visibleWords)
        out["visible"].push_back(
            {{"stackWord", v.wordObject->stackWord}, {"cells", CellsOf(v.visibleCells)}});
    out["reshuffles"] = board.autoReshufflesTotal;
    out["state"] = RandomXor32::getState();
    return out;
}

void PrintText(const StackBoardController& board) {
    const MGrid& grid = *board.grid;
    for (int r = grid.maxrow(); r >= 0; --r) {
        std::string line;
        for (int c = 0; c <= grid.maxcol(); ++c) {
            line += ' ';
            if (const StackCell* cell = grid.gridCells[r][c].cell)
                BoardLetters::Append(line, cell->letter);
            else
                line += '.';
        }
        std::cout << line << "\n";
    }
    std::cout << std::string(static_cast<std::size_t>(2 * (grid.maxcol() + 1)), '-') << "\n";
    std::cout << "visible:";
    for (const VisibleWord& v : board.visibleWords) std::cout << ' ' << v.wordObject->stackWord;
    std::cout << "\nreshuffles: " << board.autoReshufflesTotal << "\nstate: " << RandomXor32::getState()
              << "\n";
}

int Fail(const std::string& error) {
    std::cerr << "tilefall board: " << error << "\n";
    return 2;
}

int Run() {
    const BoardOptions& o = Options();
    std::vector<std::string> words;
    std::uint32_t seed = 0;
    float width = 0, height = 0;
    std::string error = SplitWords(o.words, words);
    if (error.empty()) error = ParseSeed(o.seed, seed);
    if (error.empty()) error = ParseRect(o.rect, width, height);
    if (error.empty() && o.levelCounter < 1) error = "--level-counter must be at least 1";
    if (error.empty() && o.format != "json" && o.format != "text") error = "--format must be json or text";
    if (!error.empty()) return Fail(error);

    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    BoardBuilder builder;
    if (error = builder.LoadGameplay(o.gameplayFile); !error.empty()) return Fail(error);

    const auto rig = builder.Build(words, seed, {width, height}, o.levelCounter);
    const StackBoardController& board = rig->board();
    if (o.format == "text")
        PrintText(board);
    else
        std::cout << BoardJson(board, width, height).dump() << "\n";
    return 0;
}

}  // namespace

void AddBoardCommand(CLI::App& app) {
    CLI::App* cmd =
        app.add_subcommand("board", "Build a level's stack board from words and a seed and print it");
    BoardOptions& o = Options();
    cmd->add_option("--words", o.words, "The level's words, comma separated, in level order")->required();
    cmd->add_option("--seed", o.seed, "The level's seed (unsigned 32-bit)")->required();
    cmd->add_option("--level-counter", o.levelCounter, "Normal level counter (picks the early-level limits)");
    cmd->add_option("--gameplay", o.gameplayFile,
                    "Gameplay configuration text merged over the built-in values");
    cmd->add_option("--rect", o.rect, "Board rectangle W,H (default 1000,1000)");
    cmd->add_option("--format", o.format, "json (default) or text");
    cmd->callback([] { CommandExitCode() = Run(); });
}

}  // namespace tilefall
