#include "core/LogSafeUrl.h"

namespace tilefall {

std::string LogSafeUrl::Redact(const std::string& url) {
    if (url.empty()) return url;
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) return "(address hidden)";
    const std::size_t hostStart = schemeEnd + 3;
    const std::size_t hostEnd = url.find_first_of("/?#", hostStart);
    std::string host =
        url.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    if (const std::size_t at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
    const bool more = hostEnd != std::string::npos && hostEnd + 1 < url.size();
    return url.substr(0, hostStart) + host + (more ? "/\xE2\x80\xA6" : "");
}

}  // namespace tilefall
