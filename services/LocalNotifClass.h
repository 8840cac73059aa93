#pragma once
// A fully built notice: its texts and the local date and time it is for.
#include <string>

#include "core/DateTime.h"

namespace tilefall {

struct LocalNotifClass {
    std::string title;
    std::string content;
    DateTime date;
};

}  // namespace tilefall
