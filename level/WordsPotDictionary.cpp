/*
 * Finds and loads a language's word list and answers whether a word is in it. ForLanguage() picks
 * the file and Load() reads it whole, turning a plain list into the front-coded form so that both
 * kinds end up in words_ and are searched alike. Trouble with a file is logged, and the caller
 * still gets a dictionary object.
 */
#include "level/WordsPotDictionary.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/DataFolders.h"
#include "engine/Log.h"

#ifndef TILEFALL_WORDS_DIR
#define TILEFALL_WORDS_DIR ""
#endif

namespace tilefall {

namespace {

// Language names are letters only, so a name never leaves the folder.
bool IsPlainName(const std::string& name) {
    // std::isalpha needs a value in the unsigned char range, hence the lambda's parameter type.
    // The empty name is refused separately because all_of is true for it.
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalpha(c); });
}

// The words of a plain list, sorted and without repeats (a list edited by hand may be neither).
std::vector<std::string> PlainWords(const std::string& text) {
    std::vector<std::string> words;
    // For "ab\r\n\ncd" the first line ends at 3 and its word stops at 2, the empty line is
    // skipped, and the last line ends at the text's size: the words are ab and cd.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::size_t stop = end;
        if (stop > start && text[stop - 1] == '\r') --stop;  // a CRLF list reads the same
        if (stop > start) words.emplace_back(text, start, stop - start);
        start = end + 1;
    }
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

}  // namespace

WordsPotDictionary WordsPotDictionary::Load(const std::filesystem::path& file) {
    WordsPotDictionary d;
    // Binary, so that the bytes of a front-coded file arrive unchanged on platforms that translate
    // line ends.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        engine::Log::Warning("Words pot: cannot read the word list " + file.string() + "; no extra words");
        return d;
    }
    std::string bytes = std::move(text).str();
    if (bytes.size() >= std::numeric_limits<std::uint32_t>::max()) {
        engine::Log::Warning("Words pot: the word list " + file.string() + " is too large; no extra words");
        return d;
    }
    if (!FrontCodedWords::LooksEncoded(bytes)) bytes = FrontCodedWords::Encode(PlainWords(bytes));
    if (!d.words_.Assign(std::move(bytes)))
        engine::Log::Warning("Words pot: the word list " + file.string() + " is damaged; no extra words");
    return d;
}

WordsPotDictionary WordsPotDictionary::ForLanguage(const std::string& language,
                                                   const std::vector<std::filesystem::path>& folders) {
    if (IsPlainName(language)) {
        for (const auto& folder : folders)
            for (const char* extension : {".words", ".txt"}) {
                std::error_code ec;
                const auto file = folder / (language + extension);
                // The error_code overload reports a failed lookup as no file instead of throwing.
                // The first file found decides; later ones are not tried, whatever Load() makes of
                // it.
                if (std::filesystem::is_regular_file(file, ec)) return Load(file);
            }
    }
    engine::Log::Warning("Words pot: no word list for " + language + "; no extra words");
    return {};
}

std::vector<std::filesystem::path> WordsPotDictionary::Folders() {
    // An installed game reads only its own lists; a build reads what it made.
    if (const std::filesystem::path installed = engine::DataFolders::Installed(); !installed.empty())
        return {installed / "words"};
    std::vector<std::filesystem::path> folders;
    // An empty folder would give a bare file name, looked up in the working directory.
    if (*TILEFALL_WORDS_DIR) folders.emplace_back(TILEFALL_WORDS_DIR);
    return folders;
}

bool WordsPotDictionary::Contains(std::string_view word) const {
    if (word.find('\n') != std::string_view::npos || word.find('\r') != std::string_view::npos) return false;
    return words_.Contains(word);
}

}  // namespace tilefall
