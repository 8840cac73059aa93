#pragma once
// The tournament's countdowns: the time left as "HH:MM:SS" (whole hours, so above 99 hours the
// field grows), and the timer routine that the page and the start dialog share.
#include <string>

#include "engine/Routine.h"

namespace engine {
class Text;
}
namespace platform {
class Reachability;
}

namespace tilefall {

class TournamentDataSourceBase;

class TournamentTimeText {
  public:
    static std::string Format(double seconds);
    // Writes the time left into `timer` once a second; every seventh tick it stops when offline.
    // At its end an ended tournament shows the finished text.
    static engine::Routine Run(TournamentDataSourceBase& source, engine::Text* timer,
                               platform::Reachability* reachability);
};

}  // namespace tilefall
