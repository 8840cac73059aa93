/*
 * Shortens a single web address for the log, or the addresses held as string values in a JSON
 * text. RedactJsonText parses the text, RedactAddresses walks the tree and replaces matching
 * strings in place through Redact, and the tree is written out again.
 */
#include "core/LogSafeUrl.h"

#include <nlohmann/json.hpp>

#include "engine/JsonLimits.h"

namespace tilefall {

std::string LogSafeUrl::Redact(const std::string& url) {
    if (url.empty()) return url;
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) return "(address hidden)";
    const std::size_t hostStart = schemeEnd + 3;
    const std::size_t hostEnd = url.find_first_of("/?#", hostStart);
    std::string host =
        url.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    // The last '@' is taken, so user information that itself contains an '@' is dropped whole.
    if (const std::size_t at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
    const bool more = hostEnd != std::string::npos && hostEnd + 1 < url.size();
    return url.substr(0, hostStart) + host + (more ? "/\xE2\x80\xA6" : "");
}

namespace {

void RedactAddresses(nlohmann::ordered_json& j) {
    if (j.is_string()) {
        const std::string& text = j.get_ref<const std::string&>();
        if (text.starts_with("http://") || text.starts_with("https://")) j = LogSafeUrl::Redact(text);
        return;
    }
    if (j.is_structured())
        for (auto& item : j) RedactAddresses(item);
}

}  // namespace

std::string LogSafeUrl::RedactJsonText(const std::string& text) {
    // Depth is checked first because RedactAddresses recurses once per nesting level.
    if (engine::JsonLimits::DepthWithin(text)) {
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, nullptr, false);
        if (!j.is_discarded()) {
            RedactAddresses(j);
            return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        }
    }
    return "(" + std::to_string(text.size()) + " bytes that are no JSON)";
}

}  // namespace tilefall
