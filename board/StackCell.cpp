/*
 * Carries one letter tile from the pool onto the board and off it again. Create resets a pooled
 * tile, setSizeAndPosition gives it a glide target, and Update moves it there once Activate has
 * been called. Pointer events are passed to the board; the calls that end a selection go through
 * leaveSelection, so a tile that is not selected ignores them. Face colour, hint and wrong flash
 * depend on shared flags and timers, and showMarks has to run after these change, as it reads them
 * directly.
 */
#include "board/StackCell.h"

#include <algorithm>
#include <utility>

#include "board/BoardAudio.h"
#include "board/BoardLetters.h"
#include "board/GridCell.h"
#include "board/StackBoardController.h"
#include "board/StateMarks.h"
#include "board/WrongWordColor.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace tilefall {

namespace {
constexpr float kLetterSize = 0.56f;

// One controller is built on first use and shared by the tiles. The names stand in the order of
// SelectedState, so a state's index equals its "Selected" value: 3 leads to WrongVertical. The
// loop starts at 1, so no transition leads back to Idle.
std::shared_ptr<const engine::AnimatorController> SelectedStates() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddInt("Selected", 0);
        const char* names[] = {"Idle",       "Select",  "Deselect", "WrongVertical", "WrongHorizontal",
                               "Duplicated", "Founded", "OneLetter"};
        for (const char* name : names) c->AddState(name);
        for (int v = 1; v < 8; ++v)
            c->AddAnyStateTransition(
                v, {{"Selected", engine::AnimatorCondition::Mode::Equals, static_cast<float>(v)}});
        return c;
    }();
    return controller;
}
}  // namespace

engine::GameObject* StackCell::BuildTile(engine::GameObject& parent, UIColor* colors, BoardAudio* audio) {
    engine::Scene& scene = parent.scene();
    engine::GameObject* object = scene.CreateObject("StackCell", &parent);
    engine::RectTransform& r = object->rect();
    r.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    r.SetPivot({0.f, 0.f});
    auto* image = object->AddComponent<engine::Image>();
    engine::GameObject* letter = scene.CreateObject("Letter", object);
    letter->rect().Stretch();
    auto* text = letter->AddComponent<engine::Text>();
    // The letter covers the background and would otherwise take the pointer in place of the tile's
    // image.
    text->raycastTarget = false;
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    if (colors) text->SetColor(colors->letterColor);
    engine::GameObject* particle = scene.CreateObject("GuideParticle", object);
    particle->rect().Stretch();
    particle->SetActive(false);
    auto* anim = object->AddComponent<engine::Animator>();
    anim->SetController(SelectedStates());
    StackCell* cell = object->AddComponent<StackCell>();
    cell->uiColor = colors;
    cell->audio = audio;
    cell->guideParticle = particle;
    cell->background = image;
    cell->alphabetText = text;
    cell->animator = anim;
    return object;
}

std::unique_ptr<PoolTemplate> StackCell::MakeTemplate(UIColor* colors, BoardAudio* audio) {
    return std::make_unique<PoolTemplate>(
        "StackCell", kInitialPoolSize,
        [colors, audio](engine::GameObject& parent) { return BuildTile(parent, colors, audio); });
}

StackCell* StackCell::Create(const PoolTemplate* cellTemplate, engine::GameObject* parent, char16_t letter,
                             StackBoardController* board, int index) {
    StackCell* cell = PooledComponent::Get<StackCell>(*cellTemplate, parent, true);
    if (!cell) return nullptr;
    cell->letter = letter;
    if (cell->alphabetText) {
        std::string text;
        BoardLetters::Append(text, letter);
        cell->alphabetText->SetText(std::move(text));
    }
    cell->board = board;
    cell->index = index;
    // A pooled tile still carries the state of its last use, so flags and timers are put back
    // here. 100 lies past both the 0.45 s flash and the 2 s hint, so neither runs; active stays
    // false until Activate, which holds Update still.
    cell->gridCell = nullptr;
    cell->_StackGuide = false;
    cell->selected = false;
    cell->selectedValue_ = 0;
    cell->showBackground(cell->normalColor());
    cell->scale_dt = 10.f;
    cell->audioFlag = false;
    cell->guide_dt = 100.f;
    cell->wrong_dt = 100.f;
    cell->showParticle(false);
    cell->active = false;
    cell->disabled = false;
    cell->dt = 0.f;
    cell->delay = 0.f;
    cell->showMarks();
    return cell;
}

void StackCell::Deactivate() {
    gridCell = nullptr;
    gameObject().SetActive(false);
}

void StackCell::OnPointerDown(const engine::PointerEventData&) {
    OnTouchDown();
}

void StackCell::OnPointerEnter(const engine::PointerEventData&) {
    OnTouchEnter();
}

void StackCell::setSelected(int value) {
    selectedValue_ = value;
    if (animator) animator->SetInteger("Selected", value);
    // The face shows the selection; leaving it shows the tile's own colour again.
    if (value == kSelect)
        showBackground(uiColor ? uiColor->stackLetter_selected : UIColor::Color{});
    else
        showBackground(_StackGuide ? guideColor() : normalColor());
    showMarks();
}

// Rebuilds the whole set from the current fields, so states can combine, such as selected and
// hinted. The wrong mark comes from the timer and not from selectedValue_, which keeps its wrong
// value after the flash is over.
void StackCell::showMarks() {
    if (!marks) return;
    unsigned states = 0;
    if (selectedValue_ == kSelect) states |= StateMarks::kSelected;
    if (selectedValue_ == kFounded) states |= StateMarks::kFound;
    if (_StackGuide) states |= StateMarks::kHinted;
    if (wrong_dt < kWrongFlash) states |= StateMarks::kWrong;
    marks->Show(states);
}

void StackCell::enableAnimator() {
    if (animator && !animator->IsEnabled()) animator->SetEnabled(true);
}

void StackCell::showParticle(bool on) {
    if (guideParticle && guideParticle->activeSelf() != on) guideParticle->SetActive(on);
}

bool StackCell::particleOn() const {
    return guideParticle && guideParticle->activeSelf();
}

void StackCell::showBackground(UIColor::Color color) {
    backgroundColor_ = color;
    if (background && background->color() != color) background->SetColor(color);
    // The letter follows the theme too (a theme chosen since the tile was made).
    if (alphabetText && uiColor && alphabetText->color() != uiColor->letterColor)
        alphabetText->SetColor(uiColor->letterColor);
}

UIColor::Color StackCell::normalColor() const {
    return uiColor ? uiColor->stackLetter_normal : UIColor::Color{};
}

UIColor::Color StackCell::guideColor() const {
    return uiColor ? uiColor->guideColor : UIColor::Color{};
}

// Row 0 is also a real row; gridCell tells a tile off the grid from one lying there.
int StackCell::row() const {
    return gridCell ? gridCell->row : 0;
}

int StackCell::col() const {
    return gridCell ? gridCell->col : 0;
}

bool StackCell::isActive() const {
    return gameObject().activeSelf() && !disabled;
}

namespace {
engine::Vec2 mid(engine::Vec2 a, engine::Vec2 b) {
    return (a + b) * 0.5f;
}
}  // namespace

// World corners: lower-left, upper-left, upper-right, lower-right.
engine::Vec2 StackCell::left_t() const {
    const auto c = rectTransform().GetWorldCorners();
    return mid(c[0], c[1]);
}
engine::Vec2 StackCell::right_t() const {
    const auto c = rectTransform().GetWorldCorners();
    return mid(c[2], c[3]);
}
engine::Vec2 StackCell::top_t() const {
    const auto c = rectTransform().GetWorldCorners();
    return mid(c[1], c[2]);
}
engine::Vec2 StackCell::bottom_t() const {
    const auto c = rectTransform().GetWorldCorners();
    return mid(c[0], c[3]);
}
engine::Vec2 StackCell::center() const {
    const auto c = rectTransform().GetWorldCorners();
    return mid(c[0], c[2]);
}

void StackCell::setSizeAndPosition(engine::Vec2 position, float cellWidth, bool firstPosition, float newDelay,
                                   bool shuffle) {
    if (shuffle) SetStackGuide(false);
    // A first placement starts 3000 units above the target; later ones start wherever the tile is
    // now, so a move given in mid-glide continues without a jump.
    startPosition =
        firstPosition ? position + engine::Vec2{0.f, kFirstRise} : rectTransform().localPosition();
    rectTransform().SetLocalPosition(startPosition);
    endPosition = position;
    // Restarts the glide clock. The new size is only stored in cellw and reaches the rectangle in
    // Update, once the delay is over.
    dt = 0.f;
    delay = newDelay;
    cellw = cellWidth;
    // A cell 100 wide gets a font size of 56.
    if (alphabetText && alphabetText->fontSize() != cellWidth * kLetterSize)
        alphabetText->SetFontSize(cellWidth * kLetterSize);
    // SetStackGuide(false) leaves the face colour alone, so the hint colour is taken off here.
    if (shuffle) showBackground(normalColor());
}

void StackCell::OnTouchDown() {
    if (board) board->OnCellTouchDown(this);
}

void StackCell::OnTouchEnter() {
    // Only a pressed pointer starts a selection (a mouse passing over the tiles does not).
    if (board && !board->touchDown && engine::Engine::Instance().input().GetMouseButton(0))
        board->OnCellTouchDown(this);
}

void StackCell::SetStackGuide(bool on) {
    _StackGuide = on;
    showParticle(on);
    guide_dt = 0.f;
    showMarks();
}

// Update fades to the hint colour only while the particle is on, so here the face gets it at once.
void StackCell::activeGuideWithoutParticle() {
    _StackGuide = true;
    showBackground(guideColor());
    showMarks();
}

void StackCell::OnSelect() {
    enableAnimator();
    if (selected) return;
    // Ends a flash still running from an earlier wrong word; Update would otherwise go on painting
    // over the selected colour.
    wrong_dt = 100.f;
    selected = true;
    setSelected(kSelect);
}

// Lets a tile take one result per selection: the first call clears selected, and later ones change
// nothing.
bool StackCell::leaveSelection(int state) {
    if (!selected) return false;
    selected = false;
    setSelected(state);
    return true;
}

void StackCell::OnDeselect() {
    leaveSelection(kDeselect);
}

void StackCell::OnWordFinished(bool vertical) {
    if (!leaveSelection(vertical ? kWrongVertical : kWrongHorizontal)) return;
    // leaveSelection has already shown the marks, but with the old timer, so they are shown again
    // after the reset.
    wrong_dt = 0.f;
    showWrongFlash();
    showMarks();
}

// At 0 s the face is fully red, at 0.225 s halfway, and from 0.45 s at its resting colour, which
// is the hint colour on a hinted tile.
void StackCell::showWrongFlash() {
    const UIColor::Color rest = _StackGuide ? guideColor() : normalColor();
    const UIColor::Color red = WrongWordColor::For(uiColor ? uiColor->letterColor : UIColor::Color{});
    showBackground(UIColor::Color::Lerp(red, rest, std::clamp(wrong_dt / kWrongFlash, 0.f, 1.f)));
}

void StackCell::OnDuplicatedWord() {
    leaveSelection(kDuplicated);
}

void StackCell::OnOneLetter() {
    leaveSelection(kOneLetter);
}

void StackCell::OnWordFounded() {
    if (!selected) return;
    // The hint goes first, since setSelected picks the resting colour by _StackGuide and would
    // otherwise give a found tile the hint colour.
    SetStackGuide(false);
    leaveSelection(kFounded);
    // From here isActive() is false, though the object stays in the scene until deactivateLater
    // ends.
    disabled = true;
    if (gridCell) gridCell->RemoveCell();
    StartRoutine(deactivateLater());
}

engine::Routine StackCell::deactivateLater() {
    co_await engine::Wait(1.0);
    gameObject().SetActive(false);
}

void StackCell::Update() {
    if (!active) return;
    const float frame = engine::Time::deltaTime();
    // dt and delay count three units a second, so a glide lasts a third of a second: a delay of
    // 1.5 starts it after 0.5 s and ends it after about 0.83 s.
    dt += frame * 3.f;
    if (dt >= delay) {
        engine::RectTransform& rect = rectTransform();
        const engine::Vec2 size = getSize();
        if (rect.size() != size) rect.SetSize(size);
        const float t = std::clamp(dt - delay, 0.f, 1.f);
        const engine::Vec2 at = engine::Vec2::Lerp(startPosition, endPosition, t);
        if (rect.localPosition() != at) rect.SetLocalPosition(at);
        // Sounds once the glide is four fifths done. Create clears audioFlag but
        // setSizeAndPosition does not, so after the first sound later moves are silent.
        if (t > 0.8f && !audioFlag) {
            audioFlag = true;
            if (audio) audio->Item_Play("game_falling", 1.f);
        }
    }
    if (wrong_dt < kWrongFlash) {
        wrong_dt += frame;
        showWrongFlash();
        if (wrong_dt >= kWrongFlash) showMarks();
    }
    // Comes after the wrong flash, so the hint fade wins when both paint in one frame. Hiding the
    // particle stops this clock, but _StackGuide stays set and the tile keeps its hinted mark.
    if (particleOn()) {
        guide_dt += frame;
        if (guide_dt > 2.f) showParticle(false);
        if (guide_dt <= 0.7f && !selected)
            showBackground(UIColor::Color::Lerp(normalColor(), guideColor(), guide_dt / 0.7f));
    }
}

}  // namespace tilefall
