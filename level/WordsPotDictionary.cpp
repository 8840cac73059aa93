#include "level/WordsPotDictionary.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/Log.h"

#ifndef TILEFALL_WORDS_DIR
#define TILEFALL_WORDS_DIR ""
#endif
#ifndef TILEFALL_WORDS_INSTALL_DIR
#define TILEFALL_WORDS_INSTALL_DIR ""
#endif

namespace tilefall {

namespace {

// Language names are letters only, so a name never leaves the folder.
bool IsPlainName(const std::string& name) {
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalpha(c); });
}

}  // namespace

WordsPotDictionary WordsPotDictionary::Load(const std::filesystem::path& file) {
    WordsPotDictionary d;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        engine::Log::Warning("Words pot: cannot read the word list " + file.string() + "; no extra words");
        return d;
    }
    d.text_ = std::move(text).str();
    if (d.text_.size() >= std::numeric_limits<std::uint32_t>::max()) {
        engine::Log::Warning("Words pot: the word list " + file.string() + " is too large; no extra words");
        d.text_.clear();
        return d;
    }
    std::string& t = d.text_;
    if (!t.empty() && t.back() != '\n') t.push_back('\n');
    for (std::size_t start = 0; start < t.size();) {
        const std::size_t end = t.find('\n', start);
        if (end > start && t[end - 1] == '\r') t[end - 1] = '\n';  // a CRLF list reads the same
        if (t[start] != '\n') d.offsets_.push_back(static_cast<std::uint32_t>(start));
        start = end + 1;
    }
    // The build writes sorted lists without repeats; a list edited by hand is put in order here.
    const auto less = [&d](std::uint32_t a, std::uint32_t b) { return d.WordAt(a) < d.WordAt(b); };
    if (!std::is_sorted(d.offsets_.begin(), d.offsets_.end(), less))
        std::sort(d.offsets_.begin(), d.offsets_.end(), less);
    const auto same = [&d](std::uint32_t a, std::uint32_t b) { return d.WordAt(a) == d.WordAt(b); };
    d.offsets_.erase(std::unique(d.offsets_.begin(), d.offsets_.end(), same), d.offsets_.end());
    return d;
}

WordsPotDictionary WordsPotDictionary::ForLanguage(const std::string& language,
                                                   const std::vector<std::filesystem::path>& folders) {
    if (IsPlainName(language)) {
        for (const auto& folder : folders) {
            std::error_code ec;
            const auto file = folder / (language + ".txt");
            if (std::filesystem::is_regular_file(file, ec)) return Load(file);
        }
    }
    engine::Log::Warning("Words pot: no word list for " + language + "; no extra words");
    return {};
}

std::vector<std::filesystem::path> WordsPotDictionary::Folders() {
    std::vector<std::filesystem::path> folders;
    for (const char* folder : {TILEFALL_WORDS_DIR, TILEFALL_WORDS_INSTALL_DIR})
        if (*folder) folders.emplace_back(folder);
    return folders;
}

bool WordsPotDictionary::Contains(std::string_view word) const {
    if (word.empty() || word.find('\n') != std::string_view::npos) return false;
    const auto it = std::lower_bound(offsets_.begin(), offsets_.end(), word,
                                     [this](std::uint32_t a, std::string_view w) { return WordAt(a) < w; });
    return it != offsets_.end() && WordAt(*it) == word;
}

std::string_view WordsPotDictionary::WordAt(std::uint32_t offset) const {
    const std::size_t end = text_.find('\n', offset);
    return std::string_view(text_).substr(offset, end - offset);
}

}  // namespace tilefall
