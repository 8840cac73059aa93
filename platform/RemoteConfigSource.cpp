/*
 * Turns a configured source string into a remote-configuration document. Load picks the file or
 * the HTTP reader by the address prefix, and the text either one yields goes to Parse, which sorts
 * it into value texts and push messages. A failure at any step returns false with a reason in
 * `error`, and the caller's document is assigned only once the whole text has been accepted. The
 * functions share no state; what they hand on travels through their arguments.
 */
#include "platform/RemoteConfigSource.h"

#include "engine/JsonLimits.h"
#include "platform/NetAnswer.h"
#include "platform/NetModule.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {

namespace {

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// A string gives its content without the quotes, any other value its compact JSON text: "5" and 5
// both become 5, and null becomes the word null.
std::string AsText(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// A missing or null "id" or "from" leaves that field as it was. A missing "data" is accepted too,
// but a null one is not an object and rejects the message.
bool ParseMessage(const nlohmann::json& item, PushMessage& message) {
    if (!item.is_object()) return false;
    if (auto it = item.find("id"); it != item.end() && !it->is_null()) message.id = AsText(*it);
    if (auto it = item.find("from"); it != item.end() && !it->is_null()) message.from = AsText(*it);
    if (auto it = item.find("data"); it != item.end()) {
        if (!it->is_object()) return false;
        for (const auto& [key, value] : it->items()) message.data[key] = AsText(value);
    }
    return true;
}

}  // namespace

bool RemoteConfigSource::IsHttpSource(const std::string& source) {
    return StartsWith(source, "http://") || StartsWith(source, "https://");
}

bool RemoteConfigSource::Load(const std::string& source, double timeoutSeconds, RemoteConfigDocument& out,
                              std::string& error) {
    std::string text;
    if (source.empty()) {
        error = "no remote configuration source";
        return false;
    }
    const bool read =
        IsHttpSource(source) ? ReadHttp(source, timeoutSeconds, text, error) : ReadFile(source, text, error);
    return read && Parse(text, out, error);
}

bool RemoteConfigSource::Parse(const std::string& text, RemoteConfigDocument& out, std::string& error) {
    nlohmann::json doc;
    // The depth is checked on the raw text, before a value tree exists, because dump() in AsText
    // recurses once per level of nesting.
    if (!engine::JsonLimits::DepthWithin(text)) {
        error =
            "the document is nested deeper than " + std::to_string(engine::JsonLimits::kMaxDepth) + " levels";
        return false;
    }
    try {
        doc = nlohmann::json::parse(text);
    } catch (const std::exception& e) {
        error = std::string("not JSON: ") + e.what();
        return false;
    }
    if (!doc.is_object()) {
        error = "the document is not a JSON object";
        return false;
    }
    // Filled apart from `out`, so a bad message halfway through leaves the caller's document
    // untouched.
    RemoteConfigDocument result;
    for (const auto& [key, value] : doc.items()) {
        if (key != "messages") {
            result.values[key] = AsText(value);
            continue;
        }
        if (!value.is_array()) {
            error = "\"messages\" is not a list";
            return false;
        }
        for (const auto& item : value) {
            PushMessage message;
            if (!ParseMessage(item, message)) {
                error = "a message is not an object with a \"data\" object";
                return false;
            }
            result.messages.push_back(std::move(message));
        }
    }
    out = std::move(result);
    return true;
}

bool RemoteConfigSource::ReadFile(const std::string& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the configured file";
        return false;
    }
    // At most one byte past the cap is read, whatever the file claims to be (a device, a pipe).
    text.assign(MaxDocumentBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    // A file shorter than the buffer ends the read with the end-of-file and fail flags set, which
    // is the normal case; only bad() means a real read error.
    if (in.bad()) {
        text.clear();
        error = "cannot read the configured file";
        return false;
    }
    // The one extra byte tells a file of exactly the cap from a larger one: 4194304 bytes pass,
    // 4194305 do not.
    if (got > MaxDocumentBytes) {
        text.clear();
        error = "the configured file is too large";
        return false;
    }
    // Cuts off the zero bytes that pad the buffer, which the JSON parser would otherwise reject as
    // trailing content.
    text.resize(got);
    return true;
}

bool RemoteConfigSource::ReadHttp(const std::string& url, double timeoutSeconds, std::string& text,
                                  std::string& error) {
    // scheme://host[:port][/path]; nothing else is accepted.
    const std::size_t hostStart = url.find("://") + 3;
    const std::size_t pathStart = url.find('/', hostStart);
    const std::string origin = url.substr(0, pathStart);
    const std::string path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    const std::string host = origin.substr(hostStart);
    // Blanks and line breaks would end up inside the request, and "@" would bring in user
    // information, so each of them rejects the address.
    if (host.empty() || host.find_first_of("@ \t\r\n") != std::string::npos ||
        path.find_first_of(" \t\r\n") != std::string::npos) {
        error = "the configured address is not a plain http(s) address";
        return false;
    }
    try {
        // Whole seconds for the single network steps, at least 1. A timeout of 2.7 gives 2 here,
        // while the deadline below keeps the fraction.
        const auto seconds = static_cast<int>(timeoutSeconds < 1 ? 1 : timeoutSeconds);
        // The timeout bounds every read and the whole fetch: a server that trickles its answer
        // is given up at the deadline.
        const auto deadline = std::chrono::steady_clock::now() +
                              std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                  std::chrono::duration<double>(timeoutSeconds < 1 ? 1 : timeoutSeconds));
        NetRequest request;
        request.origin = origin.c_str();
        request.path = path.c_str();
        request.connectSeconds = request.readSeconds = request.writeSeconds = seconds;
        NetAnswer answer(MaxDocumentBytes, deadline);
        NetModule::Game().Request(request, answer);
        // The particular causes are tested before the general one, so an oversized or late answer
        // is named as such even when it also counts as not answered.
        if (answer.failure() == NetFailure::Unusable) {
            error = "the configured address cannot be used by this build";
            return false;
        }
        if (answer.tooLarge()) {
            error = "the server's document is too large";
            return false;
        }
        if (answer.late()) {
            error = "the server did not answer in time (" + std::to_string(seconds) + " s)";
            return false;
        }
        if (!answer.answered()) {
            error = "request failed: " + answer.error();
            return false;
        }
        // Only 200 is taken as a document; a redirect status or an empty 204 that arrives here is
        // an error.
        if (answer.status() != 200) {
            error = "server answered " + std::to_string(answer.status());
            return false;
        }
        text = answer.body();
        return true;
    } catch (const std::exception& e) {
        error = std::string("request failed: ") + e.what();
        return false;
    }
}

}  // namespace platform
