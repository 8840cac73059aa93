#pragma once
// A chapter row of the level list: a placeholder as tall as its chapter button while closed,
// opening to make room for the chapter's ten level entries, which it holds in its child
// `entriesParent` (an opacity group, invisible and not pressable while the row is closed). Its
// animator fades that child in
// ("EmptyLevel_open", the default state) or out ("EmptyLevel_close"); the clip's last hook,
// "Animator_Deactive", turns the animator off again, so a running animator means the row is
// still opening or closing.
#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace tilefall {

class EmptyLevel : public engine::Component, public engine::IAnimationHookReceiver {
  public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> entriesParent;
    engine::Ref<engine::CanvasGroup> entriesGroup;
    float closedHeight = 250.f;
    float openHeight = 2100.f;
    // The row is this part of its parent's width.
    float widthShare = 0.95f;
    // Time the row takes to grow or shrink.
    float resizeDuration = 0.3f;

    bool isOpen() const { return open_; }
    // Whether the animator is playing an opening or closing.
    bool IsAnimating() const;
    float height() const;

    // The row is shown anew with its animator on (its opening plays) and grows to open height.
    void Open();
    // Plays the closing and shrinks back.
    void Close();

    void Awake() override;
    void Update() override;
    void OnAnimationHook(std::string_view hook) override;
    void Animator_Deactive();

  private:
    void SetHeight(float h);
    bool open_ = false;
    float from_ = 0.f, to_ = 0.f;
    double resizeStart_ = -1.0;
};

}  // namespace tilefall
