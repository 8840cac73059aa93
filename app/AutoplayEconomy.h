#pragma once
// The spending and collecting part of the headless autoplay: uses each hint through its button
// until it has been used once more than its free stock (so every hint is used free, then paid),
// presses the collect button of the level-end rewards, and reports the balance, the coins spent on
// hints during the level and the selected background.
#include <array>

namespace tilefall {

class CoinInfo;
class HeadlessGame;

class AutoplayEconomy {
  public:
    explicit AutoplayEconomy(HeadlessGame& game) : game_(game) {}

    // At the start of a level.
    void BeginLevel();
    // During play, before the next word: one press of each hint that is due and shown.
    void UseHintsDue();
    // On the level-end screen: presses the collect button when a reward waits. Call every frame
    // until the next button shows.
    void CollectRewards();

    int coins() const;
    int hintsPaid() const { return hintsPaid_; }
    int background() const;
    // Uses of each hint so far in this run.
    const std::array<int, 3>& uses() const { return uses_; }

  private:
    CoinInfo* Coins() const;
    HeadlessGame& game_;
    std::array<int, 3> uses_{};
    std::array<int, 3> freeAtStart_{-1, -1, -1};
    std::array<bool, 3> usedThisLevel_{};
    int hintsPaid_ = 0;
};

}  // namespace tilefall
