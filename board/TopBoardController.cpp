/*
 * Rebuilds the top board from the current level on each create event. The old words and text
 * pieces are switched off, the level's stack and display words are copied and kept in step by
 * index, and one of two layouts creates the new objects. Saved hints are applied after that,
 * because they need the new slots. A later hint event turns on at most one slot and then saves the
 * flags of all slots in TopWords order, the same order in which RestoreHints reads them.
 */
#include "board/TopBoardController.h"

#include <algorithm>

#include "board/BoardAudio.h"
#include "board/BoardLetters.h"
#include "board/SortHelper.h"
#include "board/TopBoardLayout.h"
#include "board/TopSentenceController.h"
#include "board/TopWordController.h"
#include "board/TopWordLetterController.h"
#include "board/VisibleWord.h"
#include "board/WordObject.h"
#include "core/config/Gameplay_RemoteConfigData.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LayoutSystem.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "level/LevelHolder.h"
#include "level/SavedLevelState.h"
#include "platform/LocalizationManager.h"

namespace tilefall {

namespace {

bool RightToLeft() {
    return platform::LocalizationManager::Current().IsRight2Left();
}

// The list may arrive as a pointer, a const pointer or a value, and the forms are tried in that
// order. A null pointer in the argument is passed on as null, so the caller has to check the
// result.
const std::vector<VisibleWord>* VisibleWordsArg(const EventArgs& parameters) {
    if (auto* p = GameEvent::Arg<std::vector<VisibleWord>*>(parameters, 0)) return *p;
    if (auto* p = GameEvent::Arg<const std::vector<VisibleWord>*>(parameters, 0)) return *p;
    return GameEvent::Arg<std::vector<VisibleWord>>(parameters, 0);
}

void Shift(engine::RectTransform& rect, float dx) {
    rect.SetAnchoredPosition(rect.anchoredPosition() + engine::Vec2{dx, 0.f});
}

}  // namespace

std::string TopBoardController::keyName(LevelType type) {
    return SavedLevelState::LevelKey(SavedLevelState::kTopBoardGuidesBase, type);
}

void TopBoardController::ClearPrefs(LevelType type) {
    SavedLevelState::ClearTopBoardHints(type);
}

void TopBoardController::OnEnable() {
    if (CreateStackBoardEvent)
        CreateStackBoardEvent->RegisterListener(
            GameEvent::Listener::Make<&TopBoardController::OnCreateStackBoard>(this));
    if (showWordsEvent)
        showWordsEvent->RegisterListener(GameEvent::Listener::Make<&TopBoardController::OnShowWords>(this));
    if (topBoardGuideDataEvent)
        topBoardGuideDataEvent->RegisterListener(
            GameEvent::Listener::Make<&TopBoardController::OnTopGuide>(this));
}

// Mirrors OnEnable with the same method and object for each event, so a listener added there is
// removed here.
void TopBoardController::OnDisable() {
    if (CreateStackBoardEvent)
        CreateStackBoardEvent->UnRegisterListener(
            GameEvent::Listener::Make<&TopBoardController::OnCreateStackBoard>(this));
    if (showWordsEvent)
        showWordsEvent->UnRegisterListener(GameEvent::Listener::Make<&TopBoardController::OnShowWords>(this));
    if (topBoardGuideDataEvent)
        topBoardGuideDataEvent->UnRegisterListener(
            GameEvent::Listener::Make<&TopBoardController::OnTopGuide>(this));
}

const Level& TopBoardController::level() const {
    return normalLevelsHolder ? normalLevelsHolder->currentLevel() : Level::Empty();
}

// Guards both RestoreHints and SaveHints: a level that is not in progress neither reads the saved
// flags nor overwrites them.
bool TopBoardController::isLastLevel() const {
    return level().isInProgress();
}

void TopBoardController::OnCreateStackBoard() {
    if (!wordTemplate || !sentenceTemplate) {
        engine::Log::Error("TopBoard: the word and text-piece templates are not set; no board built");
        return;
    }
    const Level& lvl = level();
    // Without remote data minw and maxw keep the values they already have, 40 and 80 by default.
    if (gameplayRemoteData) {
        const bool early = lvl.levelNumber <= gameplayRemoteData->maxEarlyLevelNumber();
        maxw = early ? gameplayRemoteData->topBoardMaxCellSize_earlyLevels()
                     : gameplayRemoteData->topBoardMaxCellSize_default();
        minw = early ? gameplayRemoteData->topBoardMinCellSize_earlyLevels()
                     : gameplayRemoteData->topBoardMinCellSize_default();
    }
    // The width has to be set before the layouts run, since both read it back from this rect as
    // screenWidth.
    const float boardWidth = mainCanvas ? mainCanvas->size().x : engine::RectTransform::CanvasSize().x;
    rectTransform().SetSize({boardWidth, rectTransform().size().y});

    // The objects are switched off before the lists are cleared, because the lists are how this
    // class reaches them. Emptying the lists also keeps old slots out of the hint flags.
    for (auto* word : TopWords) word->gameObject().SetActive(false);
    for (auto* piece : sentences) piece->gameObject().SetActive(false);
    TopWords.clear();
    sentences.clear();
    words = lvl.stackWords;
    mainWords = lvl.mainWords;
    // The layouts use one index for both lists, so the sizes must match from here on. With 5 stack
    // words and 3 display words, entries 3 and 4 are filled in; with 3 and 5, the last two display
    // words are cut.
    if (mainWords.size() != words.size()) {
        engine::Log::Warning("TopBoard: level " + std::to_string(lvl.levelNumber) + " has " +
                             std::to_string(words.size()) + " stack words but " +
                             std::to_string(mainWords.size()) + " display words");
        // A word without its display form shows its stack form.
        for (std::size_t i = mainWords.size(); i < words.size(); ++i) mainWords.push_back(words[i]);
        mainWords.resize(words.size());
    }

    if (lvl.sentenceType) {
        LayOutSentences(lvl);
    } else {
        LayOutOrdinary(lvl);
    }
    ShowLevelHeader(lvl);
    RestoreHints();
    // The holder's fitter and groups take the new words into account now, not at the frame's end.
    engine::LayoutSystem::ForceRebuild();
}

void TopBoardController::LayOutOrdinary(const Level& lvl) {
    // Sorting comes before the lengths are collected, because the layout's placements are matched
    // to the words by index.
    SortHelper::SortByMain(words, mainWords);
    topWords.clear();
    std::vector<int> lengths;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const int n = static_cast<int>(BoardLetters::Count(words[i]));
        topWords.push_back({words[i], mainWords[i], n, {}});
        lengths.push_back(n);
    }
    screenWidth = static_cast<int>(rectTransform().size().x);
    const auto layout = TopBoardLayout::Ordinary(lengths, screenWidth, minw, maxw);
    tempw = layout.tempw;
    linesCount = layout.linesCount;
    rectTransform().SetSize({rectTransform().size().x, layout.height});

    engine::GameObject& holder =
        wordsHolderRectTransform ? wordsHolderRectTransform->gameObject() : gameObject();
    const bool rtl = RightToLeft();
    for (std::size_t i = 0; i < topWords.size(); ++i) {
        TopWord& w = topWords[i];
        // The stored position is relative to the line start, while the object is placed with the
        // centring offset added. For words of 3 and 1 letters with slots of 80 on a board of 400,
        // the stored x values are 0 and 280, but the objects go to 20 and 300.
        w.position = {layout.placements[i].x, layout.placements[i].y};
        const engine::Vec2 at{layout.X(i), layout.placements[i].y};
        TopWords.push_back(TopWordController::Create(*wordTemplate, holder, at, w.mainWord, w.word,
                                                     static_cast<float>(tempw),
                                                     lvl.foundedWords.Contains(w.word), rtl));
    }
}

// Works in two passes. The first measures every sentence to find one line height and font for the
// whole board; the second builds each sentence from x = 0 and then shifts it to the centre.
void TopBoardController::LayOutSentences(const Level& lvl) {
    engine::GameObject& holder =
        wordsHolderRectTransform ? wordsHolderRectTransform->gameObject() : gameObject();
    screenWidth = static_cast<int>(rectTransform().size().x);
    const float board = static_cast<float>(screenWidth);

    // The hidden words of each sentence: the level's words in order, one per "#".
    std::vector<std::pair<std::size_t, std::size_t>> hidden;  // first word, count
    std::size_t next = 0;
    bool shortOfWords = false;
    for (const auto& s : lvl.sentences) {
        const auto marks = static_cast<std::size_t>(std::count(s.begin(), s.end(), '#'));
        // Capped at the words still left, which keeps the iterator ranges below inside the list.
        // With 3 words and two sentences of 2 gaps each, the pairs are (0, 2) and (2, 1).
        const std::size_t take = std::min(marks, words.size() - next);
        if (take < marks) shortOfWords = true;
        hidden.emplace_back(next, take);
        next += take;
    }
    if (shortOfWords)
        engine::Log::Warning("TopBoard: level " + std::to_string(lvl.levelNumber) +
                             " has more gaps in its sentences than words");

    // The tallest line height at which every sentence fits the board with its hidden words.
    float best = 300.f;
    // The starting 300 is above any height a probe can return, so the first sentence sets both
    // best and font.
    float font = 0.f;
    for (std::size_t si = 0; si < lvl.sentences.size(); ++si) {
        std::string bare = lvl.sentences[si];
        std::erase(bare, '#');
        const std::vector<std::string> hiddenWords(words.begin() + hidden[si].first,
                                                   words.begin() + hidden[si].first + hidden[si].second);
        TopSentenceController* probe =
            TopSentenceController::Create(*sentenceTemplate, holder, {0.f, 0.f}, bare, board, 0);
        float result = 20.f;
        // Goes down from 150 in steps of 5 and stops at the first height that fits. The probe
        // keeps that height, so fontSize() read afterwards belongs to it. If not even 25 fits, the
        // result stays 20.
        for (int h = 150; h >= 25; h -= 5) {
            probe->updateRectHeight(static_cast<float>(h));
            if (probe->getAllPartsWidth(hiddenWords) <= board) {
                result = static_cast<float>(h);
                break;
            }
        }
        // The tightest sentence decides for the whole board: fits of 120 and 90 give 90, with the
        // font taken from the second probe.
        if (result < best) {
            best = result;
            font = probe->fontSize();
        }
        // Probes are not added to sentences, so the next build could not switch them off.
        probe->gameObject().SetActive(false);
    }

    const float O = best;
    // The slots are smaller than the line and are lowered by half of the difference. For a line of
    // 100 the slot is 80 and the word sits 10 below the text's y.
    const float slot = 0.8f * O;
    const float drop = (O - slot) * 0.5f;
    const bool rtl = RightToLeft();
    float y = 0.f;
    for (std::size_t si = 0; si < lvl.sentences.size(); ++si) {
        std::vector<std::string> stack(words.begin() + hidden[si].first,
                                       words.begin() + hidden[si].first + hidden[si].second);
        std::vector<std::string> display(mainWords.begin() + hidden[si].first,
                                         mainWords.begin() + hidden[si].first + hidden[si].second);
        // Gaps are filled from left to right, so reversing puts the sentence's first hidden word
        // in its last gap. Both lists are reversed together to keep each display word with its
        // stack word.
        if (rtl) {
            std::reverse(stack.begin(), stack.end());
            std::reverse(display.begin(), display.end());
        }
        std::vector<engine::RectTransform*> line;
        float x = 0.f;
        std::size_t nextWord = 0;
        std::string text;
        // Turns the text collected so far into one piece and moves x past it. Empty text is
        // skipped, which covers a gap at the start of a sentence and two gaps in a row.
        auto placeText = [&] {
            if (text.empty()) return;
            TopSentenceController* piece =
                TopSentenceController::Create(*sentenceTemplate, holder, {x, y}, text, board, font);
            sentences.push_back(piece);
            line.push_back(&piece->rectTransform());
            x += piece->width();
            text.clear();
        };
        for (char c : lvl.sentences[si]) {
            if (c != '#') {
                text += c;
                continue;
            }
            placeText();
            // When the words have run out the gap takes no space, and the text after it starts a
            // new piece at the same x.
            if (nextWord < stack.size()) {
                TopWordController* word = TopWordController::Create(
                    *wordTemplate, holder, {x, y - drop}, display[nextWord], stack[nextWord], slot,
                    lvl.foundedWords.Contains(stack[nextWord]), rtl);
                // Called before width() is read, so x advances by the width the word has after
                // matching.
                word->MatchTextSize(font);
                TopWords.push_back(word);
                line.push_back(&word->rectTransform());
                x += word->width();
                ++nextWord;
            }
        }
        // Text after the last gap is still waiting here, as is the whole of a sentence without
        // gaps.
        placeText();
        // The full width is known only now. A line that ends at x = 300 on a board of 400 has all
        // its parts moved right by 50.
        const float dx = (board - x) * 0.5f;
        for (auto* rect : line) Shift(*rect, dx);
        y -= O;
    }
    tempw = static_cast<int>(slot);
    linesCount = static_cast<int>(lvl.sentences.size()) - 1;
    // y has dropped by one line height per sentence, so -y is the total height: 3 sentences of 90
    // give 270, with linesCount 2.
    rectTransform().SetSize({rectTransform().size().x, -y});
}

// A daily picture replaces both the subject and the number. The picture's container is switched
// rather than the image itself, and the sprite is left alone when the level has no picture.
void TopBoardController::ShowLevelHeader(const Level& lvl) {
    const bool picture = lvl.dailyPic.has_value();
    if (levelSubjectObject) levelSubjectObject->SetActive(!picture);
    if (levelNumberObject) levelNumberObject->SetActive(!picture);
    if (levelPic) {
        if (picture) levelPic->SetSprite(*lvl.dailyPic);
        if (auto* container = levelPic->gameObject().parent()) container->SetActive(picture);
    }
}

// Flattens the slots word by word, so words of 3 and 4 letters give 7 flags, with the second word
// starting at index 3. Saved flags therefore fit only a board built with the same word order and
// lengths.
std::vector<bool> TopBoardController::HintFlags() const {
    std::vector<bool> flags;
    for (const auto* word : TopWords)
        for (const auto* slot : word->letters) flags.push_back(slot->TopGuide());
    return flags;
}

void TopBoardController::RestoreHints() {
    if (!isLastLevel()) return;
    auto& prefs = engine::Preferences::Current();
    const std::string key = keyName(level().typeInPlay());
    if (!prefs.HasKey(key)) return;
    const std::vector<bool> saved = prefs.GetBoolArray(key);
    std::size_t k = 0;
    // k goes on counting after the saved flags run out, so it ends as the number of slots for the
    // check below. Slots beyond the saved data are left as they were built.
    for (auto* word : TopWords)
        for (auto* slot : word->letters) {
            if (k < saved.size()) slot->setTopGuideWithoutParticle(saved[k]);
            ++k;
        }
    if (saved.size() != k)
        engine::Log::Warning("TopBoard: saved hints under " + key + " hold " + std::to_string(saved.size()) +
                             " letters for " + std::to_string(k) + " slots; restored what fits");
}

void TopBoardController::SaveHints() const {
    if (isLastLevel())
        engine::Preferences::Current().SetBoolArray(keyName(level().typeInPlay()), HintFlags());
}

void TopBoardController::OnTopGuide(const EventArgs& parameters) {
    const std::vector<VisibleWord>* visible = VisibleWordsArg(parameters);
    if (visible) {
        // Visible words that have no object, no match on the board or no hidden letter are passed
        // over. The first reveal ends the loop, so the sound and the used event happen at most
        // once per hint.
        for (const VisibleWord& vw : *visible) {
            if (!vw.wordObject) continue;
            auto it = std::find_if(TopWords.begin(), TopWords.end(), [&](const TopWordController* w) {
                return w->mainWord == vw.wordObject->stackWord;
            });
            if (it == TopWords.end()) continue;
            TopWordController& word = **it;
            // The first hidden letter in reading order.
            TopWordLetterController* target = nullptr;
            const int n = static_cast<int>(word.letters.size());
            for (int r = 0; r < n && !target; ++r) {
                // letters is indexed by slot, so the reading position r has to be translated
                // first.
                TopWordLetterController* slot = word.letters[word.SlotOfLetter(r)];
                if (!slot->TopGuide()) target = slot;
            }
            if (!target) continue;
            target->SetTopGuide(true);
            if (audio) audio->Item_Play("game_hintEffect", 1.f);
            if (TopBoardGuideUsedEvent) TopBoardGuideUsedEvent->Raise();
            break;
        }
    }
    // Reached even when nothing was revealed; the flags are collected afresh from the slots, so
    // saving again changes nothing in that case.
    SaveHints();
}

}  // namespace tilefall
