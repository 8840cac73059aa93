/*
 * Loads the shared image library, has the sprite store produce a picture at a requested size, and
 * checks that a library that cannot be found leaves null function pointers.
 */
#include "frontend/ImageLibrary.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "frontend/SpriteStore.h"

namespace tilefall {
namespace {

TEST(ImageLibraryTest, TheGamesCopyLoadsAndDrawsItsPictures) {
    const ImageLibrary& images = ImageLibrary::Shared();
    ASSERT_TRUE(images.ok()) << images.error();
    SpriteStore sprites;
    SDL_Surface* picture = sprites.Get("bg_lagoon", 54, 96);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 54);
    EXPECT_EQ(picture->h, 96);
}

TEST(ImageLibraryTest, AMissingLibraryIsOneWarningNamingItAndNothingToCall) {
    engine::LogCapture log;
    // The log capture is already in place here, so a warning given during construction is counted.
    const ImageLibrary missing("libtilefall-no-such-image-library.so");
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.Load, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "libtilefall-no-such-image-library.so"), 1u);
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace tilefall
