#pragma once
// The level's board words, as a list that saves the board at every change, and the saved board's
// restore. The board is saved only for the level in progress.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/MGrid.h"
#include "board/WordObject.h"
#include "level/LevelType.h"

namespace engine {
class GameObject;
}

namespace tilefall {

class Level;
class PoolTemplate;
class StackBoardController;
class StackCell;

class WordObjectArray {
  public:
    // The six keys of the saved board, for the current language and the level type in play.
    struct WordObjectArraySavedData {
        static std::string keyName_words(LevelType t) { return Key("Level_WordObjects_words", t); }
        static std::string keyName_MainWords(LevelType t) { return Key("Level_WordObjects_MainWords", t); }
        static std::string keyName_reverse(LevelType t) { return Key("Level_WordObjects_reverse", t); }
        static std::string keyName_rows(LevelType t) { return Key("Level_WordObjects_rows", t); }
        static std::string keyName_cols(LevelType t) { return Key("Level_WordObjects_cols", t); }
        static std::string keyName_stackGuide(LevelType t) { return Key("Level_WordObjects_stackGuide", t); }
        static std::string Key(std::string_view base, LevelType type);
    };

    // Restores the saved board (and lays it out) when all six keys exist and `level` is the
    // level in progress; otherwise starts empty. Restored cells are taken for `board`.
    WordObjectArray(engine::GameObject* parent, MGrid::BoardRect boardRect, Level* level, MGrid* grid,
                    const PoolTemplate* cellTemplate, StackBoardController* board);
    ~WordObjectArray();
    WordObjectArray(const WordObjectArray&) = delete;
    WordObjectArray& operator=(const WordObjectArray&) = delete;

    MGrid* grid = nullptr;
    Level* level = nullptr;
    void setGrid(MGrid* newGrid) { grid = newGrid; }

    // List access. Replacing an element (Set) does not save.
    WordObject* operator[](std::size_t i) const { return views_[i]; }
    void Set(std::size_t i, std::unique_ptr<WordObject> word);
    std::size_t Count() const { return views_.size(); }
    std::size_t Length() const { return views_.size(); }
    bool IsReadOnly() const { return false; }
    bool Contains(const WordObject* word) const;
    int IndexOf(const WordObject* word) const;
    WordObject* Find(const std::function<bool(const WordObject*)>& match) const;
    int FindIndex(const std::function<bool(const WordObject*)>& match) const;
    int FindLastIndex(const std::function<bool(const WordObject*)>& match) const;
    void CopyTo(std::vector<WordObject*>& target, std::size_t at) const;
    std::vector<WordObject*> ToArray() const { return views_; }
    std::vector<WordObject*> Clone() const { return views_; }
    auto begin() const { return views_.begin(); }
    auto end() const { return views_.end(); }

    // Changes; each saves the board. The array owns its words: a word removed is deleted (its
    // cells stay where they are).
    void Add(std::unique_ptr<WordObject> word);
    void Insert(std::size_t at, std::unique_ptr<WordObject> word);
    void RemoveAt(std::size_t at);
    bool Remove(const WordObject* word);
    int RemoveAll(const std::function<bool(const WordObject*)>& match);
    void Clear();
    void CopyFrom(std::vector<std::unique_ptr<WordObject>> words);

    // Saves the unfound words and their cells; only for the level in progress.
    void update();
    // Longest stack word first; equal lengths keep their order. Draws nothing.
    void shuffle();
    // Deletes the saved board of the level type in play.
    static void ClearPrefs(LevelType type);

    bool isLastLevel() const;

  private:
    void restore(engine::GameObject* parent, MGrid::BoardRect boardRect, const PoolTemplate* cellTemplate,
                 StackBoardController* board);
    LevelType type() const;
    // Why the saved words are not the level's words still to find, or empty when they are.
    std::string strangers(const std::vector<std::string>& words) const;
    void syncViews();

    std::vector<std::unique_ptr<WordObject>> words_;
    std::vector<WordObject*> views_;  // same order as words_
};

}  // namespace tilefall
