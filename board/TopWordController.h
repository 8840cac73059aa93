#pragma once
// One word of the top board: a row of letter slots, and the complete word shown once found.
#include <string>
#include <vector>

#include "core/AddPointsEvent.h"
#include "core/GameEvent.h"
#include "core/PooledComponent.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/Vec2.h"

namespace tilefall {

class AnimatedLetter;
class StackCell;
class TopWordLetterController;
class UIColor;

class TopWordController : public PooledComponent {
  public:
    // Set on the template.
    const PoolTemplate* topWordLetterController = nullptr;  // slot template
    engine::GameObject* wordObject = nullptr;               // the complete word
    engine::Text* wordText = nullptr;
    engine::Image* pillBackImage = nullptr;  // the found word's pill
    engine::Image* pillFaceImage = nullptr;
    engine::GameObject* foundMark = nullptr;  // the found word's check, sized with the pill
    GameEvent* WordFoundedEvent = nullptr;
    GameEvent* UIColorEvent = nullptr;
    const PoolTemplate* animatedLetterTemplate = nullptr;
    UIColor* uiColor = nullptr;
    engine::Animator* animator = nullptr;  // bool "founded"
    AddPointsEvent* addTournamentPointsEvent = nullptr;

    // State.
    std::vector<TopWordLetterController*> letters;
    std::string mainWord;  // the stack word this controller answers to
    engine::GameObject* animatedLettersParent = nullptr;
    std::vector<engine::Ref<AnimatedLetter>> animatedLetters;
    int destroyedAnimatedLetters = 0;
    float size = 0;
    // Slot order: right-to-left words keep their first letter in letters[0].
    bool rtl = false;

    // A controller from the template's pool. `word` is the display word, `stackWord` the one
    // matched and spelled by the slots.
    static TopWordController* Create(const PoolTemplate& poolTemplate, engine::GameObject& parent,
                                     engine::Vec2 position, const std::string& word,
                                     const std::string& stackWord, float slotSize, bool founded,
                                     bool rightToLeft);

    float width() const { return size * static_cast<float>(letters.size()) + 10.f; }
    // Index in `letters` of the i-th letter in reading order.
    int SlotOfLetter(int readingIndex) const;

    void OnEnable() override;
    void OnDisable() override;

    void OnWordFounded(const EventArgs& parameters);

    // Top-board pieces are placed by their top-left corner, relative to the holder's top-left.
    static void PlaceTopLeft(engine::RectTransform& rect, engine::Vec2 position);
    void OnUIColorChanged();
    // A word inside a sentence reads at the sentence's size: its found word takes `fontSize`, as
    // far as its pill holds it.
    void MatchTextSize(float fontSize);
    // With the found word's check shown, the word moves left to make room for it beside the word;
    // hidden, the word is centred again.
    void PlaceFoundMark();

  private:
    // Sizes the found word's pill and text to the slots.
    void ApplySize();
    void StartLetter(StackCell& cell, int slotIndex, int posIndex, engine::Vec2 bottomPos);
    void OnLetterLanded(int slotIndex);
    engine::Routine ShowFoundWord();
    void Reset();
};

}  // namespace tilefall
