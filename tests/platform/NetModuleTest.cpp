// The network module through its loader: signing and checking with the real module beside the test,
// a request that finds no server, and a loader whose module is missing.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "engine/DataFolders.h"
#include "engine/Log.h"
#include "platform/NetAnswer.h"
#include "platform/NetModule.h"
#include "tests/support/TempDir.h"

namespace platform {
namespace {

// A port of this machine that was free a moment ago and that nobody listens on.
int ClosedPort() {
    // Port 0, left by the zeroed address, makes the system pick a free port, and getsockname reads
    // back which one. The socket never listens and is closed before returning, so a later
    // connection finds nobody there unless another process takes the port in between.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool bound = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    close(probe);
    // The port comes back in network byte order. If the probe fails, port 1 stands in, so the
    // caller still gets a usable number.
    return bound ? ntohs(address.sin_port) : 1;
}

// Built from the executable's folder, so the working directory of the test run does not matter.
std::string BesideTheTests() {
    return (engine::DataFolders::ExecutableFolder() / kNetModuleFile).string();
}

TEST(NetModuleTest, SignedTextsPassAndEveryChangeOrBrokenTextIsRefused) {
    NetModule module(BesideTheTests());
    std::string sig, key, otherSig, otherKey, error;
    ASSERT_TRUE(module.SignWithFreshKey("{\"coin\":\"50\"}", sig, key, error)) << error;
    ASSERT_TRUE(module.SignWithFreshKey("{\"coin\":\"50\"}", otherSig, otherKey, error)) << error;
    // Both lengths are fixed before the table below, which indexes and cuts these texts; a
    // mismatch ends the test here.
    ASSERT_EQ(key.size(), kNetPublicKeyText - 1);
    ASSERT_EQ(sig.size(), kNetSignatureText - 1);
    EXPECT_NE(key, otherKey);
    EXPECT_TRUE(module.Verify(key, sig, "{\"coin\":\"50\"}"));
    EXPECT_TRUE(module.Verify(otherKey, otherSig, "{\"coin\":\"50\"}"));

    std::string flipped = sig;
    // The replacement always differs from the old character and stays in the base64 alphabet, so
    // the text still decodes and the signature check itself has to refuse it.
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
    const struct {
        const char* what;
        // Held as std::string, not const char*, so the row with a zero inside the key keeps the
        // characters after it.
        std::string key, sig, text;
    } refused[] = {
        {"another text", key, sig, "{\"coin\":\"500\"}"},
        {"another key", otherKey, sig, "{\"coin\":\"50\"}"},
        {"a changed signature", key, flipped, "{\"coin\":\"50\"}"},
        {"no signature", key, "", "{\"coin\":\"50\"}"},
        {"a key without its padding", key.substr(0, key.size() - 1), sig, "{\"coin\":\"50\"}"},
        {"a key of 33 bytes", key.substr(0, 40) + "AAAAAA==", sig, "{\"coin\":\"50\"}"},
        {"a signature that is no base64", key, std::string(88, '*'), "{\"coin\":\"50\"}"},
        {"a zero inside the key", key + std::string(1, '\0') + "AAA", sig, "{\"coin\":\"50\"}"},
    };
    for (const auto& row : refused) EXPECT_FALSE(module.Verify(row.key, row.sig, row.text)) << row.what;
}

TEST(NetModuleTest, ARequestToAPortNobodyListensOnCannotConnect) {
    const int port = ClosedPort();
    NetModule module(BesideTheTests());
    // A named string keeps the c_str() pointer below valid until Request returns.
    const std::string origin = "http://127.0.0.1:" + std::to_string(port);
    NetRequest request;
    request.origin = origin.c_str();
    NetAnswer answer;
    module.Request(request, answer);
    EXPECT_FALSE(answer.answered());
    EXPECT_EQ(answer.failure(), NetFailure::Connection) << answer.error();
    EXPECT_FALSE(answer.error().empty());
}

TEST(NetModuleTest, WithoutTheModuleRequestsCannotConnectChecksRefuseAndSigningFailsWithOneLine) {
    tilefall::test::TempDir dir;
    const std::string missing = (dir.path() / kNetModuleFile).string();
    // The capture starts before the loader exists, so an error logged during construction is
    // counted too.
    engine::LogCapture log;
    NetModule module(missing);
    EXPECT_FALSE(module.Loaded());
    NetRequest request;
    request.origin = "http://127.0.0.1:1";
    NetAnswer answer;
    module.Request(request, answer);
    EXPECT_FALSE(answer.answered());
    EXPECT_EQ(answer.failure(), NetFailure::Connection);
    EXPECT_EQ(answer.error(), "no network module");
    // These texts have the full lengths, 43 + 1 = 44 and 86 + 2 = 88 characters, and decode to 32
    // and 64 zero bytes, so their shape gives no reason for the refusal.
    EXPECT_FALSE(module.Verify(std::string(43, 'A') + "=", std::string(86, 'A') + "==", "text"));
    std::string sig, key, error;
    EXPECT_FALSE(module.SignWithFreshKey("text", sig, key, error));
    EXPECT_EQ(error, "no network module");
    EXPECT_TRUE(sig.empty() && key.empty());
    // One line in total, although a request, a check and a signing were all tried: repeated use
    // must not log the failed load again.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "net: cannot load the network module " + missing), 1u);
}

}  // namespace
}  // namespace platform
