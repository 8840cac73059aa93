// The one rule for links handed to the system's opener and for video addresses.
#include <gtest/gtest.h>

#include <string>

#include "platform/VideoSource.h"
#include "platform/WebLink.h"

namespace platform {
namespace {

TEST(WebLinkTest, OnlyHttpAndHttpsAddressesWithAHostPass) {
    struct Case {
        const char* link;
        bool web;
    };
    for (const Case c :
         {Case{"https://store.example/rate?id=1", true}, Case{"http://example.com", true},
          Case{"https://", false}, Case{"https:///path", false}, Case{"ftp://example.com/x", false},
          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"--help", false},
          Case{"https://example.com/a b", false}, Case{"https://example.com/\n--x", false},
          Case{"HTTPS://EXAMPLE.COM", false}, Case{"", false}}) {
        EXPECT_EQ(WebLink::IsWebAddress(c.link), c.web) << c.link;
    }
}

TEST(WebLinkTest, AVideoComesFromAWebAddressOrAFileAndNothingElse) {
    std::string why;
    auto web = VideoSource::Resolve("https://cdn.example/start.mp4", "/content", why);
    ASSERT_TRUE(web);
    EXPECT_TRUE(web->isAddress);
    auto relative = VideoSource::Resolve("video/start.mp4", "/content", why);
    ASSERT_TRUE(relative);
    EXPECT_EQ(relative->location, "/content/video/start.mp4");
    EXPECT_FALSE(relative->isAddress);
    auto file = VideoSource::Resolve("file:///videos/start.mp4", "/content", why);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->location, "/videos/start.mp4");
    for (const char* refused : {"", "rtmp://live.example/x", "concat:a.mp4|b.mp4", "pipe:0",
                                "subfile:,,start,0,end,0,:x", "https://bad host/x"})
        EXPECT_FALSE(VideoSource::Resolve(refused, "/content", why)) << refused;
}

}  // namespace
}  // namespace platform
