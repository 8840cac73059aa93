#pragma once
// One tier of the words pot: from `loopNum` completed fills on, a fill takes `potMax` words and
// pays `coin` coins.
namespace tilefall {

struct WordsPotClass {
    int loopNum = 0;
    int potMax = 1;
    int coin = 0;
};

}  // namespace tilefall
