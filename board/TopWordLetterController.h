#pragma once
// One letter slot of a top-board word: empty until the hint reveals it or its word is found.
#include <string>

#include "core/PooledComponent.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Vec2.h"

namespace tilefall {

class StateMarks;
class UIColor;

class TopWordLetterController : public PooledComponent {
  public:
    // Set on the template.
    engine::Text* letterText = nullptr;
    engine::Animator* animator = nullptr;
    engine::GameObject* letterImageObject = nullptr;  // the visible letter
    engine::GameObject* particleObject2 = nullptr;
    engine::Image* backImage = nullptr;  // the rounded slot
    engine::Image* faceImage = nullptr;  // its inner face, behind the letter
    UIColor* uiColor = nullptr;
    StateMarks* marks = nullptr;  // the shapes of the hinted and found states, when given

    // A slot from the template's pool under `parent`, size x size, showing `letter` once revealed,
    // placed before its siblings.
    static TopWordLetterController* Create(const PoolTemplate& poolTemplate, engine::GameObject& parent,
                                           engine::Vec2 position, float size, const std::string& letter);

    bool TopGuide() const { return _TopGuide; }
    // Revealed by the hint: shows the letter (with the reveal animation) exactly when true.
    void SetTopGuide(bool value);
    // Restoring a saved hint: shows or hides the letter without any effect.
    void setTopGuideWithoutParticle(bool value);
    // The word's flying letter landed here.
    void setLetterWithParticle();

    bool letterShown() const;
    // Colours the slot for its state from the theme: a pale face while empty, the theme's face
    // once the letter shows, the hint colour for a letter the hint revealed.
    void ApplyLook();

  private:
    // Corner radii and letter size follow the slot's size.
    void ApplySize(float size);

    bool _TopGuide = false;
    // Its word's letter landed here.
    bool landed_ = false;
};

}  // namespace tilefall
