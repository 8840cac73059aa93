#pragma once
// One text piece of a sentence level's top board: the words between the hidden ones.
#include <string>
#include <vector>

#include "core/PooledComponent.h"
#include "core/UIColor.h"
#include "engine/Text.h"
#include "engine/Vec2.h"

namespace tilefall {

class TopSentenceController : public PooledComponent {
  public:
    // Set on the template.
    engine::Text* sentenceText = nullptr;
    // The theme; the sentence text takes its text colour each time a piece is made.
    const UIColor* uiColor = nullptr;
    float autoSizeMin = 10.f;
    float autoSizeMax = 150.f;

    engine::Vec2 rectSize;
    std::string sentence;

    // A piece from the template's pool. fontSize 0: the text sizes itself to the rectangle (size x 150);
    // otherwise it uses fontSize and the rectangle hugs the text, plus 60 in width.
    static TopSentenceController* Create(const PoolTemplate& poolTemplate, engine::GameObject& parent,
                                         engine::Vec2 position, const std::string& text, float size,
                                         float fontSize);
    // Keeps the width, sets the height and lays the text out again.
    void updateRectHeight(float y);
    // The text's width plus one text height per letter of every hidden word.
    float getAllPartsWidth(const std::vector<std::string>& hiddenWords) const;

    float width() const;
    // The size the text is drawn at.
    float fontSize() const;
    // Width of the text on one line at the size it is drawn at.
    float textWidth() const;
};

}  // namespace tilefall
