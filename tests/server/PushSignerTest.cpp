// Push messages signed with a key made by keygen verify with its public key, and only unchanged.
#include "server/PushSigner.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tilefall::test {
namespace {

using nlohmann::json;
using server::PushSigner;

// Key and signature are compared by decoded size, then the signature is tried against a changed
// message, a foreign key and a missing signature.
TEST(PushSigner, SignsWhatTheGamesPublicKeyVerifies) {
    TempDir dir;
    std::string publicKey = PushSigner::GenerateKey(dir.path());
    EXPECT_EQ(PushSigner::Unbase64(publicKey).size(), 32u);
    struct stat info {};
    ASSERT_EQ(::stat((dir.path() / "push_key.pem").c_str(), &info), 0);
    // The mask drops the file type bits, leaving the permissions: read and write for the owner,
    // nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_THROW(PushSigner::GenerateKey(dir.path()), std::runtime_error);  // never over a key

    PushSigner signer(dir.path() / "push_key.pem");
    json message = {
        {"title", "Hello"}, {"content", "A gift"}, {"coin", "50"}, {"url", "https://tilefall.example/x"}};
    json signedMessage = signer.Sign(message);
    ASSERT_TRUE(signedMessage["sig"].is_string());
    EXPECT_EQ(PushSigner::Unbase64(signedMessage["sig"]).size(), 64u);
    EXPECT_TRUE(PushSigner::Verify(signedMessage, publicKey));

    // The copy keeps the old sig, so only the coin differs from what was signed.
    json tampered = signedMessage;
    tampered["coin"] = "5000";
    EXPECT_FALSE(PushSigner::Verify(tampered, publicKey));
    TempDir otherDir;
    EXPECT_FALSE(PushSigner::Verify(signedMessage, PushSigner::GenerateKey(otherDir.path())));
    // The message without a sig field answers false instead of throwing.
    EXPECT_FALSE(PushSigner::Verify(message, publicKey));
    EXPECT_THROW(signer.Sign({{"coin", 50}}), std::invalid_argument);
}

}  // namespace
}  // namespace tilefall::test
