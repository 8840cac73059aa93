#pragma once
// The picture of a one-picture daily level on the play screen: shown, fitted into its frame,
// when such a level's boards are built, hidden for every other level.
#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace tilefall {

class GameEvent;
class LevelHolder;

class DailyPictureHolder : public engine::Component {
  public:
    // ---- set when the scene is built ----
    LevelHolder* levelHolder = nullptr;
    GameEvent* CreateStackBoardEvent = nullptr;
    engine::GameObject* frame = nullptr;  // shown with the picture
    engine::Image* picture = nullptr;
    // The subject's box beside the picture: it gives up `subjectInset` units at its left while the
    // picture shows.
    engine::RectTransform* subjectBox = nullptr;
    float subjectInset = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnCreateStackBoard();

  private:
    void FitSubject(bool besidePicture);
    bool measured_ = false;
    float subjectLeft_ = 0, subjectWidth_ = 0;
};

}  // namespace tilefall
