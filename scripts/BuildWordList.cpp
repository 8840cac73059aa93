// Build tool: makes one language's words-pot list from dictionary entries.
//   tilefall_wordlist LANGUAGE ALPHABET OUT [INPUT...]
// reads the entries of the inputs ("-" or none: standard input) and writes the sorted tile words
// front-coded to OUT (through a temporary file, so a failed run leaves no half list).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "level/FrontCodedWords.h"
#include "level/TileAlphabet.h"
#include "level/WordListFilter.h"
#include "level/WordNormalizer.h"

namespace {

int Fail(const std::string& message) {
    std::cerr << "tilefall_wordlist: " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return Fail("usage: tilefall_wordlist LANGUAGE ALPHABET OUT [INPUT...]");
    const std::string language = argv[1];
    const std::filesystem::path out = argv[3];
    auto alphabet = tilefall::TileAlphabet::Load(argv[2]);
    if (!alphabet) return Fail("no alphabet " + std::string(argv[2]));
    const tilefall::WordListFilter filter(tilefall::WordNormalizer(language), std::move(*alphabet));

    std::vector<std::string> words;
    std::size_t entries = 0;
    std::vector<std::string> inputs(argv + 4, argv + argc);
    if (inputs.empty()) inputs.emplace_back("-");
    for (const std::string& input : inputs) {
        tilefall::WordListFilter::Counts counts;
        std::vector<std::string> part;
        if (input == "-") {
            part = filter.Build(std::cin, &counts);
        } else {
            std::ifstream in(input, std::ios::binary);
            if (!in) return Fail("cannot read " + input);
            part = filter.Build(in, &counts);
        }
        entries += counts.entries;
        words.insert(words.end(), part.begin(), part.end());
    }
    if (inputs.size() > 1) {
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
    }

    const std::filesystem::path temporary = out.string() + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << tilefall::FrontCodedWords::Encode(words);
        if (!file.flush()) return Fail("cannot write " + temporary.string());
    }
    std::error_code ec;
    std::filesystem::rename(temporary, out, ec);
    if (ec) return Fail("cannot write " + out.string() + ": " + ec.message());
    std::cout << language << ": " << entries << " entries, " << words.size() << " words\n";
    return 0;
}
