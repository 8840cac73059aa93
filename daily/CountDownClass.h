#pragma once
// What is left of a countdown: the remaining time, whether it has run out, and its text.
#include <string>

namespace tilefall {

struct CountDownClass {
    CountDownClass() = default;
    CountDownClass(double remainSeconds, std::string text)
        : showString(std::move(text)), timeRemain(remainSeconds), isFinished(remainSeconds <= 0) {}

    std::string showString;
    double timeRemain = 0;  // seconds, negative once past
    bool isFinished = true;
};

}  // namespace tilefall
