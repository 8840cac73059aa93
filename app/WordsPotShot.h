#pragma once
// For `tilefall shot --menu wordsPot`: on the play screen, drags a few extra words of the pot that
// lie on the board, lets the gauge show them and opens the pot's menu with its button.
namespace tilefall {

class HeadlessGame;

class WordsPotShot {
  public:
    // The first level's player is one whose guide has ended (the pot is switched on, its button
    // shown); set before the launch.
    static void SwitchPotOn();
    // False when the pot button is not on the screen.
    static bool Open(HeadlessGame& game, int potWords);
};

}  // namespace tilefall
