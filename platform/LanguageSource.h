#pragma once
// The terms of the game's tables: every text by term name ("Category/Key") and language.
// Tables are CSV files whose first row is "Term" followed by one column per language; the
// category of a table is its file name without extension, so the cell "Level12" of
// LevelsSheet.csv is the term "LevelsSheet/Level12". Several tables merge into one source.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class LanguageSource {
  public:
    // Loads one table. A missing, unreadable or malformed file logs one error line and adds nothing.
    bool LoadFile(const std::filesystem::path& file);
    // Loads a table held in memory; `origin` names it in log lines.
    bool LoadText(std::string_view csv, std::string_view category, std::string_view origin);
    // Loads every .csv file below the folder, in path order. Returns the number of tables loaded.
    std::size_t LoadFolder(const std::filesystem::path& folder);
    // The term tables of a content folder: its sheets/ (level sheets) and texts/ (interface texts).
    std::size_t LoadContent(const std::filesystem::path& contentFolder);
    void Clear();

    // Languages in the order their columns first appeared.
    const std::vector<std::string>& Languages() const { return languages_; }
    int LanguageIndex(std::string_view name) const;

    // The term's text in the language, or nullptr when the term has no text there (an empty cell
    // counts as no text).
    const std::string* Find(const std::string& term, int language) const;
    bool HasTerm(const std::string& term) const { return terms_.contains(term); }
    std::size_t TermCount() const { return terms_.size(); }

    // Address of the spreadsheet web service the tables are synchronised from. Only stored here;
    // it may carry an access key, so it is never written to the log.
    void SetGoogleWebServiceUrl(std::string url) { googleWebServiceUrl_ = std::move(url); }
    const std::string& GoogleWebServiceUrl() const { return googleWebServiceUrl_; }

  private:
    int AddLanguage(const std::string& name);

    std::vector<std::string> languages_;
    // term -> text per language index (shorter than languages_ when later columns are missing)
    std::unordered_map<std::string, std::vector<std::string>> terms_;
    std::string googleWebServiceUrl_;
};

}  // namespace platform
