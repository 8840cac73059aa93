#pragma once
// The rule for links handed to the system's opener: an http:// or https:// address with a host,
// no spaces or control characters. Anything else (other schemes, paths, option-like text) is refused.
#include <string_view>

namespace platform {

class WebLink {
  public:
    static bool IsWebAddress(std::string_view link);
};

}  // namespace platform
