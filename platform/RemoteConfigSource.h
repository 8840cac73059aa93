#pragma once
// Reads the remote-configuration document from its configured source: a local JSON file, or an
// http:// or https:// address. The document is one JSON object whose keys are the groups' remote
// keys and whose values are the groups' texts (a string holding JSON text, or a JSON object taken
// as its text). The reserved key "messages" holds the push messages (see content/config/README.md).
#include <map>
#include <string>
#include <vector>

#include "platform/PushMessage.h"

namespace platform {

struct RemoteConfigDocument {
    std::map<std::string, std::string> values;
    std::vector<PushMessage> messages;
};

class RemoteConfigSource {
  public:
    static constexpr std::size_t MaxDocumentBytes = 4 * 1024 * 1024;

    // Reads and parses the document. False with a reason in `error` on any failure.
    static bool Load(const std::string& source, double timeoutSeconds, RemoteConfigDocument& out,
                     std::string& error);
    // Parses document text (exposed for tests).
    static bool Parse(const std::string& text, RemoteConfigDocument& out, std::string& error);
    static bool IsHttpSource(const std::string& source);

  private:
    static bool ReadFile(const std::string& path, std::string& text, std::string& error);
    static bool ReadHttp(const std::string& url, double timeoutSeconds, std::string& text,
                         std::string& error);
};

}  // namespace platform
