#pragma once
// The desktop's link and folder opener: runs xdg-open with the target as its only argument (a
// fixed argument list, no shell), without waiting for it; the child is reaped in the background.
#include <string>

namespace platform {

class XdgOpen {
  public:
    // False (with a warning line) when xdg-open could not be started.
    static bool Open(const std::string& target);
};

}  // namespace platform
