#pragma once
// One letter tile of the stack board: a pooled component that glides to the place the generator
// gives it, shows its selection states through the animator's "Selected" value, and starts a
// selection when the pointer goes down on it (or enters it while no selection is under way).
#include <memory>

#include "core/PooledComponent.h"
#include "core/UIColor.h"
#include "engine/PointerHandlers.h"
#include "engine/Routine.h"
#include "engine/Vec2.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace engine

namespace tilefall {

class BoardAudio;
class GridCell;
class StackBoardController;
class StateMarks;

class StackCell : public PooledComponent,
                  public engine::IPointerDownHandler,
                  public engine::IPointerEnterHandler {
  public:
    // Values of the animator's "Selected" parameter.
    enum SelectedState {
        kSelect = 1,
        kDeselect = 2,
        kWrongVertical = 3,
        kWrongHorizontal = 4,
        kDuplicated = 5,
        kFounded = 6,
        kOneLetter = 7,
    };

    static constexpr float ratio = 1.1339f;
    static constexpr float kFirstRise = 3000.f;

    static constexpr int kInitialPoolSize = 40;

    char16_t letter = 0;
    // The board the tile lies on: told when the pointer goes down on the tile; may be null.
    StackBoardController* board = nullptr;
    GridCell* gridCell = nullptr;
    int index = 0;
    bool active = false;
    bool selected = false;
    engine::Vec2 startPosition;
    engine::Vec2 endPosition;
    float dt = 0.f;
    float delay = 0.f;
    float scale_dt = 10.f;
    float guide_dt = 100.f;
    // Time since a wrong word was released on the tile; the face fades from red meanwhile.
    float wrong_dt = 100.f;
    static constexpr float kWrongFlash = 0.45f;
    bool disabled = false;
    float cellw = 0.f;
    bool audioFlag = false;
    UIColor* uiColor = nullptr;
    BoardAudio* audio = nullptr;
    engine::GameObject* guideParticle = nullptr;
    engine::Image* background = nullptr;
    engine::Text* alphabetText = nullptr;
    engine::Animator* animator = nullptr;
    // The shapes of the selected, hinted, found and wrong states, when the art gives them.
    StateMarks* marks = nullptr;

    // The tile template: a background that takes the pointer, the letter, the hint particle and
    // the animator of the "Selected" states.
    static std::unique_ptr<PoolTemplate> MakeTemplate(UIColor* colors, BoardAudio* audio = nullptr);
    static engine::GameObject* BuildTile(engine::GameObject& parent, UIColor* colors, BoardAudio* audio);
    // A tile from the template's pool under `parent`, at the local origin, reset for `letter`.
    static StackCell* Create(const PoolTemplate* cellTemplate, engine::GameObject* parent, char16_t letter,
                             StackBoardController* board, int index);
    // Takes the tile off the board at once (back to its pool).
    void Deactivate();

    int row() const;
    int col() const;
    bool isActive() const;
    engine::Vec2 getSize() const { return {cellw, cellw * ratio}; }

    // Edge midpoints and centre of the tile, in world (canvas) space.
    engine::Vec2 left_t() const;
    engine::Vec2 right_t() const;
    engine::Vec2 top_t() const;
    engine::Vec2 bottom_t() const;
    engine::Vec2 center() const;

    void setSizeAndPosition(engine::Vec2 position, float cellWidth, bool firstPosition, float delay,
                            bool shuffle);
    void Activate() { active = true; }
    void OnTouchDown();
    void OnTouchEnter();

    bool StackGuide() const { return _StackGuide; }
    void SetStackGuide(bool on);
    void activeGuideWithoutParticle();

    void OnSelect();
    void OnDeselect();
    void OnWordFinished(bool vertical);
    void OnDuplicatedWord();
    void OnWordFounded();
    void OnOneLetter();

    // The last value given to the animator's "Selected".
    int SelectedValue() const { return selectedValue_; }
    UIColor::Color BackgroundColor() const { return backgroundColor_; }
    bool ParticleShown() const { return particleOn(); }

    void Update() override;
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerEnter(const engine::PointerEventData& e) override;

  private:
    bool leaveSelection(int state);
    engine::Routine deactivateLater();
    void setSelected(int value);
    void enableAnimator();
    void showParticle(bool on);
    bool particleOn() const;
    void showBackground(UIColor::Color color);
    void showWrongFlash();
    // Tells the marks which states the tile is in now.
    void showMarks();
    UIColor::Color normalColor() const;
    UIColor::Color guideColor() const;

    bool _StackGuide = false;
    int selectedValue_ = 0;
    UIColor::Color backgroundColor_;
};

}  // namespace tilefall
