/*
 * Checks a link's prefix, the start of its host and then each byte, without parsing it further.
 */
#include "platform/WebLink.h"

namespace platform {

bool WebLink::IsWebAddress(std::string_view link) {
    std::string_view rest;
    if (link.starts_with("https://"))
        rest = link.substr(8);
    else if (link.starts_with("http://"))
        rest = link.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    for (const char c : link) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    return true;
}

}  // namespace platform
