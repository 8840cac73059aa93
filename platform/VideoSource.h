#pragma once
// Where a video comes from: an http(s) address (the web link rule), a "file://" path or a plain
// path (relative ones inside a given folder). Other schemes are refused, so that configuration
// cannot steer the decoder to any other protocol.
#include <optional>
#include <string>

namespace platform {

struct VideoSource {
    std::string location;  // the address, or an absolute file path
    bool isAddress = false;

    // The source of a configured text, or none with `why` set.
    static std::optional<VideoSource> Resolve(const std::string& text, const std::string& folder,
                                              std::string& why);
};

}  // namespace platform
