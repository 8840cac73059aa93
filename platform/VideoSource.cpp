/*
 * Sorts a configured text into web address or file path and refuses the rest with a reason in
 * `why`. File paths are handled as text alone: the disk is not consulted, so a returned path need
 * not exist.
 */
#include "platform/VideoSource.h"

#include <filesystem>

#include "platform/WebLink.h"

namespace platform {

std::optional<VideoSource> VideoSource::Resolve(const std::string& text, const std::string& folder,
                                                std::string& why) {
    if (text.empty()) {
        why = "no video is configured";
        return std::nullopt;
    }
    if (text.starts_with("http://") || text.starts_with("https://")) {
        if (WebLink::IsWebAddress(text)) return VideoSource{text, true};
        why = "the video address is no web address";
        return std::nullopt;
    }
    std::string path = text;
    if (path.starts_with("file://")) {
        path = path.substr(7);
    } else {
        const auto colon = path.find(':');
        // A colon ahead of the first slash marks a scheme, so "rtsp:x" is refused while
        // "clips/a:b.mp4" passes. Without a slash, find gives npos, which is larger than the
        // colon's position.
        if (colon != std::string::npos && path.find('/') > colon) {
            why = "only http(s) addresses and files can be played";
            return std::nullopt;
        }
    }
    for (const char c : path)
        if (static_cast<unsigned char>(c) < 0x20) {
            why = "the video path holds a control character";
            return std::nullopt;
        }
    std::filesystem::path file(path);
    if (file.is_relative()) file = std::filesystem::path(folder) / file;
    return VideoSource{file.lexically_normal().string(), false};
}

}  // namespace platform
