#pragma once
// One row of the ranking: background by rank, avatar, rank, name, points and the prize of the
// rank. The player's own row opens the nickname dialog and follows a new nickname. Right-to-left
// languages mirror the row and keep its texts and avatar readable.
#include <string>

#include "engine/Component.h"
#include "engine/Vec2.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tilefall {

class TournamentManager;

class TournamentListItem : public engine::Component {
  public:
    engine::Image* BGImage = nullptr;
    engine::Image* AvatarImage = nullptr;
    TournamentManager* tournamentManager = nullptr;
    engine::Text* rankText = nullptr;
    engine::Text* pointsText = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* coinsText = nullptr;
    engine::Vec2 rtlScale{-1.f, 1.f};
    engine::Vec2 ltrScale{1.f, 1.f};
    bool ownItem = false;
    // Its place in the list's layout (set once the layout is built).
    engine::Vec2 position{};
    bool positionTaken = false;
    std::string playerName;

    void SetData(int rank, const std::string& name, int coins, int points, const std::string& sprite,
                 const std::string& avatar, bool own);
    void OnClick();
    void OnPlayerNameChange(const std::string& name);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void RefreshTexts();
    void Unlisten();
    int listener_ = -1;
};

}  // namespace tilefall
