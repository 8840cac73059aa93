/*
 * Fills one text piece and measures it so that hidden words can be laid out beside it. The
 * fontSize given to Create picks the mode: zero fits the text to a fixed rectangle, any other
 * value fits the rectangle to the text. The measuring methods follow the text's auto-size flag,
 * which Create sets.
 */
#include "board/TopSentenceController.h"

#include "board/BoardLetters.h"
#include "board/ThemeColor.h"
#include "board/TopWordController.h"
#include "engine/FontService.h"
#include "engine/GameObject.h"

namespace tilefall {

TopSentenceController* TopSentenceController::Create(const PoolTemplate& poolTemplate,
                                                     engine::GameObject& parent, engine::Vec2 position,
                                                     const std::string& text, float size, float fontSize) {
    auto* piece = Get<TopSentenceController>(poolTemplate, &parent, position, 0.f, true);
    TopWordController::PlaceTopLeft(piece->rectTransform(), position);
    piece->rectSize = {size, 150.f};
    piece->rectTransform().SetSizeDelta(piece->rectSize);
    piece->sentence = text;
    if (auto* t = piece->sentenceText) {
        // Set in both modes, since a pooled piece may still carry the flag from an earlier use.
        t->SetAutoSize(fontSize == 0);
        t->SetFontSizeRange(piece->autoSizeMin, piece->autoSizeMax);
        if (fontSize != 0) t->SetFontSize(fontSize);
        t->SetText(text);
        if (piece->uiColor) t->SetColor(ThemeColor(piece->uiColor->textColor));
        // Measured only after font size and text are set. A text 240 wide gives a rectangle 300
        // wide, replacing `size` and the height of 150.
        if (fontSize != 0) {
            piece->rectSize = {t->preferredWidth() + 60.f, t->preferredHeight()};
            piece->rectTransform().SetSizeDelta(piece->rectSize);
        }
    }
    return piece;
}

// With auto-size on, a new height can change the drawn font size, so measure widths again
// afterwards.
void TopSentenceController::updateRectHeight(float y) {
    rectSize = {rectTransform().size().x, y};
    rectTransform().SetSizeDelta(rectSize);
}

float TopSentenceController::getAllPartsWidth(const std::vector<std::string>& hiddenWords) const {
    if (!sentenceText) return 0.f;
    const float height = rectTransform().size().y;
    float w = textWidth();
    // Each letter takes a square of the rectangle's height: text 200 wide, height 100 and words of
    // 3 and 4 letters give 900.
    for (const auto& word : hiddenWords) w += static_cast<float>(BoardLetters::Count(word)) * height;
    return w;
}

float TopSentenceController::width() const {
    return rectTransform().size().x;
}

float TopSentenceController::fontSize() const {
    if (!sentenceText) return 0.f;
    // In the text's own units: the player's text size is applied to the word as to the sentence.
    return sentenceText->autoSize() ? sentenceText->renderedFontSize() / sentenceText->textScale()
                                    : sentenceText->fontSize();
}

float TopSentenceController::textWidth() const {
    if (!sentenceText) return 0.f;
    if (!sentenceText->autoSize()) return sentenceText->preferredWidth();
    const auto& t = *sentenceText;
    // Measured at the rendered size, which still includes the text scale that fontSize() divides
    // out.
    return engine::FontService::Current().Measure(t.text(), t.font(), t.renderedFontSize()).x;
}

}  // namespace tilefall
