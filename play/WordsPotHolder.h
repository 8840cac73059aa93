#pragma once
// The words pot of the interface language, as the stack board sees it: one WordsPot per language,
// chosen by the language's text of "UISheet/WordsPot" (the pot's index). An accepted word is
// counted in the pot's gauge, and a full gauge paid, in the same step that stores the word, so
// nothing found is lost when the level ends or the game closes before the gauge has shown it.
// It also answers whether the pot is switched on.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardTutorial.h"
#include "board/BoardWordsPot.h"
#include "engine/Ref.h"
#include "level/InterfaceTerms.h"
#include "play/WordsPot.h"

namespace tilefall {

class LevelHolder;
class WordsPotMenu;

class WordsPotHolder : public BoardWordsPot, public BoardTutorial {
  public:
    // The pots' languages, in the order of the indexes that "UISheet/WordsPot" gives.
    static constexpr std::array<std::string_view, 6> kLanguages = {"English", "Persian", "Turkish",
                                                                   "Arabic",  "Spanish", "Russian"};
    static constexpr std::string_view kPotIndexTerm = InterfaceTerms::Name("UISheet/WordsPot");

    explicit WordsPotHolder(LevelHolder* holder = nullptr);

    LevelHolder* levelHolder = nullptr;
    std::vector<WordsPot> pots;
    // The term whose text in the interface language is the decimal index of its pot.
    std::string potIndex{kPotIndexTerm};
    // Counts and pays each accepted word (the pot button's menu); may be left unset.
    engine::Ref<WordsPotMenu> wordsPotMenu;

    // The pot of the interface language; a pot with no words (and an error line) when the
    // language's index is no number or lies outside `pots`.
    WordsPot& wordsPot();
    const WordsPot& wordsPot() const;

    // Whether the level on the board is the one in progress of the type in play (its gauge shows).
    bool LevelInProgress() const;

    // ---- BoardWordsPot ----
    void Init() override;
    void AddWord(const std::string& word) override;
    bool words(const std::string& word) const override;
    const std::vector<std::string>& foundedWords_Level() const override;
    void ClearOnLevelEnd() override;

    // ---- BoardTutorial ----
    // The pot is switched on once the first level's guide has ended ("worsPotEnabled") or from
    // level 2 on. The board asks the tutorials; until they are in the scene it asks the pot.
    bool wordsPotEnabled() const override;
    static constexpr const char* kEnabledKey = "worsPotEnabled";

  private:
    // The interface language's index into `pots`, or -1.
    int PotIndex() const;

    WordsPot none_;
    mutable std::string badIndex_;  // the index text last reported as wrong
};

}  // namespace tilefall
