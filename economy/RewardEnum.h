#pragma once
// The kinds of reward the daily gift (and a rewarded advert) pays.
namespace tilefall {

enum class RewardEnum {
    coin = 0,        // coins, flying to the counter
    shuffle = 1,     // a free shuffle (hint 0)
    topHelp = 2,     // a free top-board letter (hint 1)
    bottomHelp = 3,  // a free stack letter (hint 2)
};

// "coin", "shuffle", "topHelp" or "bottomHelp".
const char* RewardName(RewardEnum kind);

}  // namespace tilefall
