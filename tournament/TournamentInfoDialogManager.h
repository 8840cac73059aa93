#pragma once
// The tournament's info dialog: what stars, rank and time mean. Right-to-left languages mirror
// its body and keep its texts readable.
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace tilefall {

class TournamentManager;

class TournamentInfoDialogManager : public engine::Component {
  public:
    TournamentManager* tournamentManager = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* DescriptionText = nullptr;
    engine::Text* PointsItemTitleText = nullptr;
    engine::Text* PointsItemDescriptionText = nullptr;
    engine::Text* RankItemTitleText = nullptr;
    engine::Text* RankItemDescriptionText = nullptr;
    engine::Text* TimeItemTitleText = nullptr;
    engine::Text* TimeItemDescriptionText = nullptr;
    engine::GameObject* Content = nullptr;
    // The dialog's object, shown by ShowDialog and hidden by OnClose.
    engine::GameObject* dialog = nullptr;
    engine::Vec2 rtlScale{-1.f, 1.f};
    engine::Vec2 ltrScale{1.f, 1.f};

    void ShowDialog();
    void OnClose();
};

}  // namespace tilefall
