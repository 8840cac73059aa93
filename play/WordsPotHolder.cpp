/*
 * Routes the board's pot calls to the WordsPot of the interface language. Each pot look-up reads
 * the index afresh through PotIndex, so it follows a change of language, and an unusable index
 * leads to `none_`, whose empty language accepts no word. AddWord also drives the menu's gauge.
 */
#include "play/WordsPotHolder.h"

#include <charconv>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "level/I2Helper.h"
#include "level/LevelHolder.h"
#include "play/WordsPotMenu.h"

namespace tilefall {

WordsPotHolder::WordsPotHolder(LevelHolder* holder) : levelHolder(holder) {
    for (std::string_view language : kLanguages) {
        // The reference is used only within this pass, because the next emplace_back may move the
        // pots.
        WordsPot& pot = pots.emplace_back();
        pot.language = std::string(language);
        pot.levelHolder = holder;
    }
    none_.levelHolder = holder;  // no language: no extra words
}

int WordsPotHolder::PotIndex() const {
    const std::string text = I2Helper::FromTermWithoutFallback(potIndex, true);
    int index = -1;
    // from_chars stops at the first character that is no digit, so the end check is what rejects a
    // text like "2x". "6" parses but fails the range check, as the constructor makes six pots, 0
    // to 5.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (error == std::errc() && end == text.data() + text.size() && index >= 0 &&
        index < static_cast<int>(pots.size()))
        return index;
    // Remembering the bad text keeps repeated look-ups from logging the same error again.
    if (text != badIndex_) {
        badIndex_ = text;
        engine::Log::Error("words pot: the index \"" + text + "\" of " + potIndex +
                           " names no pot; extra words are not taken");
    }
    return -1;
}

WordsPot& WordsPotHolder::wordsPot() {
    const int index = PotIndex();
    return index < 0 ? none_ : pots[static_cast<std::size_t>(index)];
}

const WordsPot& WordsPotHolder::wordsPot() const {
    const int index = PotIndex();
    return index < 0 ? none_ : pots[static_cast<std::size_t>(index)];
}

bool WordsPotHolder::LevelInProgress() const {
    return levelHolder && levelHolder->currentLevel().isInProgress();
}

void WordsPotHolder::Init() {
    wordsPot().Init();
}

void WordsPotHolder::AddWord(const std::string& word) {
    // The word, the gauge's count and a full gauge's coins land together.
    engine::Preferences::Batch batch(engine::Preferences::Current());
    wordsPot().AddWord(word);
    // Without a menu the word is still stored, but no gauge counts it and no coins are paid.
    if (WordsPotMenu* menu = wordsPotMenu.get()) menu->WordPot_count();
}

bool WordsPotHolder::words(const std::string& word) const {
    return wordsPot().words(word);
}

const std::vector<std::string>& WordsPotHolder::foundedWords_Level() const {
    return wordsPot().foundedWords_Level;
}

void WordsPotHolder::ClearOnLevelEnd() {
    wordsPot().ClearOnLevelEnd();
}

bool WordsPotHolder::wordsPotEnabled() const {
    // The stored flag is enough by itself; without a holder it is the only thing that can switch
    // the pot on.
    if (engine::Preferences::Current().GetBool(kEnabledKey)) return true;
    return levelHolder && levelHolder->currentLevel().levelNumber > 1;
}

}  // namespace tilefall
