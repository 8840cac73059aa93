#include "board/TopWordController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/AnimatedLetter.h"
#include "board/BoardLetters.h"
#include "board/StackCell.h"
#include "board/ThemeColor.h"
#include "board/TopWordLetterController.h"
#include "core/UIColor.h"
#include "engine/GameObject.h"

namespace tilefall {

namespace {

// The selected cells of a found-word raise: the raiser's own list travels by pointer.
std::vector<StackCell*> CellsArg(const EventArgs& parameters) {
    if (auto* p = GameEvent::Arg<std::vector<StackCell*>*>(parameters, 1); p && *p) return **p;
    if (auto* p = GameEvent::Arg<const std::vector<StackCell*>*>(parameters, 1); p && *p) return **p;
    if (auto* v = GameEvent::Arg<std::vector<StackCell*>>(parameters, 1)) return *v;
    return {};
}

engine::GameObject* ParentArg(const EventArgs& parameters) {
    if (auto* p = GameEvent::Arg<engine::GameObject*>(parameters, 2)) return *p;
    if (auto* p = GameEvent::Arg<engine::RectTransform*>(parameters, 2); p && *p) return &(*p)->gameObject();
    return nullptr;
}

}  // namespace

void TopWordController::PlaceTopLeft(engine::RectTransform& rect, engine::Vec2 position) {
    rect.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    rect.SetPivot({0.f, 1.f});
    rect.SetAnchoredPosition(position);
}

TopWordController* TopWordController::Create(const PoolTemplate& poolTemplate, engine::GameObject& parent,
                                             engine::Vec2 position, const std::string& word,
                                             const std::string& stackWord, float slotSize, bool founded,
                                             bool rightToLeft) {
    auto* c = Get<TopWordController>(poolTemplate, &parent, position, 0.f, true);
    c->size = slotSize;
    c->rtl = rightToLeft;
    c->letters.clear();
    const std::u16string spelled = BoardLetters::Decode(stackWord);
    const int n = static_cast<int>(spelled.size());
    // Each new slot goes before the others: left to right they are made last letter first.
    for (int k = 0; k < n; ++k) {
        const char16_t letter = spelled[rightToLeft ? k : n - 1 - k];
        std::string text;
        BoardLetters::Append(text, letter);
        c->letters.push_back(TopWordLetterController::Create(*c->topWordLetterController, c->gameObject(),
                                                             engine::Vec2::Zero(), slotSize, text));
    }
    PlaceTopLeft(c->rectTransform(), position);
    c->rectTransform().SetSizeDelta({c->width(), slotSize});
    // Slots read left to right in sibling order, which is the reverse of `letters`, with half of the
    // 10-unit margin on each side.
    for (int k = 0; k < n; ++k) {
        engine::RectTransform& slot = c->letters[k]->rectTransform();
        slot.SetAnchors({0.f, 1.f}, {0.f, 1.f});
        slot.SetPivot(engine::Vec2::Half());
        slot.SetAnchoredPosition({5.f + (static_cast<float>(n - 1 - k) + 0.5f) * slotSize, -0.5f * slotSize});
    }
    if (c->wordText) c->wordText->SetText(word);
    c->ApplySize();
    c->mainWord = stackWord;
    if (c->wordObject) c->wordObject->SetActive(founded);
    if (c->animator) c->animator->SetBool("founded", founded);
    c->OnUIColorChanged();
    c->Reset();
    return c;
}

int TopWordController::SlotOfLetter(int readingIndex) const {
    const int n = static_cast<int>(letters.size());
    return rtl ? readingIndex : n - 1 - readingIndex;
}

void TopWordController::OnEnable() {
    if (WordFoundedEvent)
        WordFoundedEvent->RegisterListener(
            GameEvent::Listener::Make<&TopWordController::OnWordFounded>(this));
    if (UIColorEvent)
        UIColorEvent->RegisterListener(GameEvent::Listener::Make<&TopWordController::OnUIColorChanged>(this));
}

void TopWordController::OnDisable() {
    if (WordFoundedEvent)
        WordFoundedEvent->UnRegisterListener(
            GameEvent::Listener::Make<&TopWordController::OnWordFounded>(this));
    if (UIColorEvent)
        UIColorEvent->UnRegisterListener(
            GameEvent::Listener::Make<&TopWordController::OnUIColorChanged>(this));
    if (wordObject) wordObject->SetActive(false);
    Reset();
    PooledComponent::OnDisable();
}

void TopWordController::Reset() {
    // Letters still in flight must not land on this controller once it serves another word.
    for (auto& letter : animatedLetters)
        if (letter) letter->OnArrivedEvent = nullptr;
    animatedLetters.clear();
    destroyedAnimatedLetters = 0;
}

void TopWordController::ApplySize() {
    // The pill leaves the same gap around it as the slots do (4 % of a slot on each side, inside
    // the word's 5-unit margins), and the back shows as a thin rim around the face.
    const float gap = 0.08f * size, rim = 0.05f * size;
    // Its corners are the slots' own, so that it covers them exactly.
    const float radius = 0.2f * size;
    if (pillBackImage) {
        pillBackImage->rectTransform().SetSizeDelta({-(10.f + gap), -gap});
        pillBackImage->SetSprite("shape:round:" + std::to_string(std::lround(radius)));
    }
    if (pillFaceImage) {
        pillFaceImage->rectTransform().SetSizeDelta({-2.f * rim, -2.f * rim});
        pillFaceImage->SetSprite("shape:round:" + std::to_string(std::lround(radius - rim)));
    }
    if (wordText) {
        // The word keeps to the pill's face.
        wordText->rectTransform().SetSizeDelta({-(10.f + gap + 2.f * rim), -(gap + 2.f * rim)});
        wordText->SetFontSize(std::max(1.f, 0.6f * size));
    }
    PlaceFoundMark();
}

void TopWordController::MatchTextSize(float fontSize) {
    // Capitals are about 0.72 of the size: up to 1.1 slots they stay inside the pill's face.
    if (wordText && fontSize > 0) wordText->SetFontSize(std::min(fontSize, 1.1f * size));
    PlaceFoundMark();
}

void TopWordController::PlaceFoundMark() {
    if (!foundMark || !wordText) return;
    if (!foundMark->activeSelf()) {
        if (wordText->rectTransform().anchoredPosition() != engine::Vec2::Zero())
            wordText->rectTransform().SetAnchoredPosition(engine::Vec2::Zero());
        return;
    }
    // A square of a third of the slot after the word, the two centred together on the pill's face
    // as far as the face holds them.
    const float gap = 0.08f * size, rim = 0.05f * size;
    const float side = 0.34f * size, space = 0.06f * size;
    const float face = width() - (10.f + gap + 2.f * rim);
    const float text = wordText->preferredWidth();
    const float shift = std::max(0.f, std::min(0.5f * (space + side), 0.5f * (face - text)));
    wordText->rectTransform().SetAnchoredPosition({-shift, 0.f});
    foundMark->rect().SetPivot({0.f, 0.5f});
    foundMark->rect().SetSizeDelta({side, side});
    foundMark->rect().SetAnchoredPosition({std::min(0.5f * text - shift + space, 0.5f * face - side), 0.f});
}

void TopWordController::OnUIColorChanged() {
    if (!uiColor) return;
    // The word lies on the tile colour of its pill.
    if (wordText) wordText->SetColor(ThemeColor(uiColor->letterColor));
    if (pillBackImage) pillBackImage->SetColor(ThemeColor(uiColor->wordHolder_LayerBack));
    if (pillFaceImage) pillFaceImage->SetColor(ThemeColor(uiColor->wordHolder_LayerTop));
    for (TopWordLetterController* letter : letters)
        if (letter) letter->ApplyLook();
}

void TopWordController::OnWordFounded(const EventArgs& parameters) {
    const auto* word = GameEvent::Arg<std::string>(parameters, 0);
    // Only the found word's row starts over: another row whose letters are still flying keeps
    // its count, or it would never show its word nor award its point.
    if (!word || *word != mainWord) return;
    Reset();
    std::vector<StackCell*> cells = CellsArg(parameters);
    animatedLettersParent = ParentArg(parameters);
    if (cells.empty() || !animatedLettersParent) return;

    // Reading position of each cell: the selection spells the word in order.
    std::vector<std::pair<StackCell*, int>> order;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) order.emplace_back(cells[i], i);
    // Launch order: by column in order of first appearance, bottom row first within a column.
    std::vector<int> columns;
    for (auto* cell : cells)
        if (std::find(columns.begin(), columns.end(), cell->col()) == columns.end())
            columns.push_back(cell->col());
    std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        const auto ca = std::find(columns.begin(), columns.end(), a.first->col());
        const auto cb = std::find(columns.begin(), columns.end(), b.first->col());
        if (ca != cb) return ca < cb;
        return a.first->row() < b.first->row();
    });
    const engine::Vec2 bottomPos = order.front().first->top_t();
    int posIndex = 0;
    for (const auto& [cell, readingIndex] : order) {
        if (readingIndex >= static_cast<int>(letters.size())) continue;
        StartLetter(*cell, SlotOfLetter(readingIndex), posIndex++, bottomPos);
    }
}

void TopWordController::StartLetter(StackCell& cell, int slotIndex, int posIndex, engine::Vec2 bottomPos) {
    if (!animatedLetterTemplate) return;
    TopWordLetterController* slot = letters[slotIndex];
    AnimatedLetter* letter = AnimatedLetter::Create(
        *animatedLetterTemplate, *animatedLettersParent, cell.center(), slot->rectTransform().position(),
        bottomPos, cell.getSize(), {size, size}, cell.letter, false, slotIndex, posIndex);
    letter->OnArrivedEvent = [this](int index) { OnLetterLanded(index); };
    animatedLetters.emplace_back(letter);
}

void TopWordController::OnLetterLanded(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(letters.size())) return;
    letters[slotIndex]->setLetterWithParticle();
    ++destroyedAnimatedLetters;
    if (destroyedAnimatedLetters == static_cast<int>(animatedLetters.size())) StartRoutine(ShowFoundWord());
}

engine::Routine TopWordController::ShowFoundWord() {
    co_await engine::Wait(0.4);
    if (wordObject) wordObject->SetActive(true);
    co_await engine::Wait(0.6);
    if (addTournamentPointsEvent) addTournamentPointsEvent->Raise(&rectTransform(), 1);
}

}  // namespace tilefall
