// `tilefall topboard`: lays out an ordinary level's top board and prints where each word goes.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Commands.h"
#include "board/BoardLetters.h"
#include "board/SortHelper.h"
#include "board/TopBoardLayout.h"

namespace tilefall {

namespace {

struct TopBoardOptions {
    std::string words;
    double width = 0;
    int minSlot = 0;
    int maxSlot = 0;
};

TopBoardOptions& Options() {
    static TopBoardOptions o;
    return o;
}

// The comma-separated words, or an error text.
std::string SplitWords(const std::string& text, std::vector<std::string>& out) {
    std::stringstream in(text);
    std::string word;
    while (std::getline(in, word, ',')) {
        if (word.empty()) return "--words: empty word in \"" + text + "\"";
        out.push_back(word);
    }
    if (!text.empty() && text.back() == ',') return "--words: empty word in \"" + text + "\"";
    if (out.empty()) return "--words: give at least one word";
    return {};
}

std::string Validate(const TopBoardOptions& o) {
    if (!(o.width >= 1 && o.width <= 100000)) return "--width must be between 1 and 100000";
    if (o.minSlot < 1 || o.maxSlot < 1) return "--min and --max must be positive";
    if (o.minSlot > o.maxSlot) return "--min must not exceed --max";
    if (o.maxSlot > 10000) return "--max must be at most 10000";
    return {};
}

int Run() {
    const TopBoardOptions& o = Options();
    std::vector<std::string> words;
    std::string error = SplitWords(o.words, words);
    if (error.empty()) error = Validate(o);
    if (!error.empty()) {
        std::cerr << "tilefall topboard: " << error << "\n";
        return 2;
    }
    std::vector<std::string> mainWords = words;
    SortHelper::SortByMain(words, mainWords);
    std::vector<int> lengths;
    for (const auto& w : words) lengths.push_back(static_cast<int>(BoardLetters::Count(w)));
    const auto layout = TopBoardLayout::Ordinary(lengths, static_cast<int>(o.width), o.minSlot, o.maxSlot);

    nlohmann::json out;
    out["slot"] = layout.tempw;
    out["lines"] = layout.linesCount + 1;
    out["height"] = layout.height;
    out["words"] = nlohmann::json::array();
    for (std::size_t i = 0; i < words.size(); ++i) {
        out["words"].push_back({{"word", mainWords[i]}, {"x", layout.X(i)}, {"y", layout.placements[i].y}});
    }
    std::cout << out.dump() << "\n";
    return 0;
}

}  // namespace

void AddTopBoardCommand(CLI::App& app) {
    CLI::App* cmd =
        app.add_subcommand("topboard", "Lay out an ordinary level's top board and print it as JSON");
    cmd->add_option("--words", Options().words, "The level's words, comma-separated")->required();
    cmd->add_option("--width", Options().width, "Board width in canvas units")->required();
    cmd->add_option("--min", Options().minSlot, "Smallest slot size")->required();
    cmd->add_option("--max", Options().maxSlot, "Largest slot size")->required();
    cmd->footer(
        "Prints {\"slot\", \"lines\" (number of lines), \"height\", \"words\": [{\"word\", \"x\", \"y\"}]}.");
    cmd->callback([] { CommandExitCode() = Run(); });
}

}  // namespace tilefall
