/*
 * Shows or hides the frame and picture of a one-picture daily level and narrows the subject's box
 * to make room, whenever the board event fires and once on enabling.
 */
#include "daily/DailyPictureHolder.h"

#include "core/GameEvent.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "level/LevelHolder.h"

namespace tilefall {

namespace {
using Listener = GameEvent::Listener;
}

void DailyPictureHolder::OnEnable() {
    if (CreateStackBoardEvent)
        CreateStackBoardEvent->RegisterListener(
            Listener::Make<&DailyPictureHolder::OnCreateStackBoard>(this));
    // Run once directly, since a board may have been built before this component was listening.
    OnCreateStackBoard();
}

void DailyPictureHolder::OnDisable() {
    if (CreateStackBoardEvent)
        CreateStackBoardEvent->UnRegisterListener(
            Listener::Make<&DailyPictureHolder::OnCreateStackBoard>(this));
}

void DailyPictureHolder::OnCreateStackBoard() {
    // The level just loaded for play (reading it loads nothing and draws nothing).
    const Level* level = levelHolder ? &levelHolder->allLevels.loaded() : nullptr;
    // The current numbers and the loaded level must both be of the daily type; a level without a
    // picture counts as hidden.
    const bool show = level && levelHolder->numbers().levelType == LevelType::DailyOnePic &&
                      level->levelType == LevelType::DailyOnePic && level->dailyPic.has_value();
    if (show && picture) picture->SetSprite(*level->dailyPic);
    if (frame && frame->activeSelf() != show) frame->SetActive(show);
    FitSubject(show);
}

void DailyPictureHolder::FitSubject(bool besidePicture) {
    if (!subjectBox) return;
    // Position and width are taken once, before the first change, and each fit starts from them,
    // so repeated calls don't add up: x 100 and width 600 with an inset of 200 become 300 and 400,
    // then return to 100 and 600.
    if (!measured_) {
        measured_ = true;
        subjectLeft_ = subjectBox->anchoredPosition().x;
        subjectWidth_ = subjectBox->sizeDelta().x;
    }
    const float inset = besidePicture ? subjectInset : 0.f;
    const float y = subjectBox->anchoredPosition().y;
    subjectBox->SetAnchoredPosition({subjectLeft_ + inset, y});
    subjectBox->SetSizeDelta({subjectWidth_ - inset, subjectBox->sizeDelta().y});
}

}  // namespace tilefall
