#pragma once
// The tournament's data source as the game ships it: its window from the world's Tournament group,
// its texts in the interface language, fonts, dialog colours from the theme, the avatars and the
// row backgrounds. The main scene and `tilefall tournament` set it up alike.
namespace tilefall {

class StarTournamentDataSource;
struct GameWorld;

class TournamentSetUp {
  public:
    static void Apply(StarTournamentDataSource& ds, GameWorld& world);
};

}  // namespace tilefall
