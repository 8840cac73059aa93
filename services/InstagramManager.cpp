/*
 * Captures the screen without its buttons and hands the picture, sticker and link to the sharing
 * facility. Button_SendStory starts the sendStory routine, which waits, captures, brings the
 * buttons back, writes the picture files and calls Share; the outcome arrives in OnShareComplete.
 * The parts meet through files in persistentDataPath and through screenShotPath.
 */
#include "services/InstagramManager.h"

#include <system_error>

#include "core/config/HelpButton_RemoteConfigData.h"
#include "engine/FrameCapture.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "platform/Analytics.h"
#include "platform/StorySharing.h"
#include "shell/ButtonManager.h"

namespace tilefall {

void InstagramManager::FirstTimeCheck(engine::Component*) {
    if (analytics) analytics->main.LogEvent("Instagram_FirstTimeCheck");
}

void InstagramManager::Button_SendStory() {
    if (analytics) analytics->main.LogEvent("Instagram_SendStory");
    // Hidden before the routine starts, so the capture delay gives them time to leave the screen.
    if (buttonManager_script) buttonManager_script->BlinkButtons(false);
    StartRoutine(sendStory());
}

engine::Routine InstagramManager::sendStory() {
    co_await engine::Wait(kCaptureDelay);
    co_await engine::NextFrame();
    const std::string path = SaveScreenshot(kScreenshotName);
    // A failed capture keeps the earlier path; while there is none, PicturePath falls back to
    // photo.png.
    if (!path.empty()) screenShotPath = path;
    if (buttonManager_script) buttonManager_script->BlinkButtons(true);
    // Must come before Share, which is given the path of the sticker file written here.
    PrepareStory();
    if (sharing)
        sharing->Share({screenShotPath, PicturePath(), StickerPath(), GetAttachmentURL()},
                       [this](bool success, const std::string& error) { OnShareComplete(success, error); });
}

void InstagramManager::OnShareComplete(bool success, const std::string& error) {
    if (!success) {
        engine::Log::Info(">>> Instagram Failed to share " + error);
        return;
    }
    engine::Log::Info(">>> Instagram Successfully Shared");
    // The level becomes part of the event name: level 12 logs "help:instaStory:12", and 0 stands
    // in when levelNumCurrent is not set.
    const int level = levelNumCurrent ? levelNumCurrent() : 0;
    if (analytics) analytics->LogDesignEvent("help:instaStory:" + std::to_string(level), "instaStory");
}

std::string InstagramManager::GetAttachmentURL() const {
    return helpButton_data ? helpButton_data->instagramLink() : std::string();
}

std::string InstagramManager::SaveScreenshot(const std::string& filename) {
    engine::FrameCapture& capture = engine::FrameCapture::Current();
    return SaveScreenshot(0, 0, capture.ScreenWidth(), capture.ScreenHeight(), filename);
}

std::string InstagramManager::SaveScreenshot(int startX, int startY, int width, int height,
                                             const std::string& filename) {
    engine::FrameCapture& capture = engine::FrameCapture::Current();
    const std::filesystem::path file = persistentDataPath / (filename + ".png");
    {
        // The captured picture goes once it is encoded.
        const std::optional<engine::Picture> frame = capture.Capture(startX, startY, width, height);
        // Both a failed capture and a failed save return an empty path, which sendStory takes as
        // "keep the old one".
        if (!frame) {
            engine::Log::Error(">>> screen capture failed");
            return {};
        }
        if (!capture.Save(*frame, file)) return {};
    }
    return file.string();
}

std::filesystem::path InstagramManager::PicturePath() const {
    return screenShotPath.empty() ? persistentDataPath / kPictureName : std::filesystem::path(screenShotPath);
}

std::filesystem::path InstagramManager::StickerPath() const {
    return persistentDataPath / kStickerName;
}

std::filesystem::path InstagramManager::StickerDownloadPath() const {
    return persistentDataPath / kStickerDownloadName;
}

// Needs both the stored flag and the file itself. The error code overload makes a file system
// error count as "not there" instead of throwing.
bool InstagramManager::isStickerDownloaded() const {
    std::error_code ec;
    return engine::Preferences::Current().GetBool(kStickerDownloadKey) &&
           std::filesystem::exists(StickerDownloadPath(), ec);
}

// Loads the source and writes it again at the target. An empty source or one that can't be loaded
// only logs a warning and leaves the target as it was.
void InstagramManager::Encode(const std::filesystem::path& source, const std::filesystem::path& target,
                              const char* what) {
    engine::FrameCapture& capture = engine::FrameCapture::Current();
    const std::optional<engine::Picture> picture = source.empty() ? std::nullopt : capture.Load(source);
    if (!picture) {
        engine::Log::Warning(std::string(">>> no ") + what + " picture to save");
        return;
    }
    if (capture.Save(*picture, target))
        engine::Log::Info(std::string(">>> save ") + what + ": " + target.string());
}

void InstagramManager::PrepareStory() {
    Encode(textureInsta, persistentDataPath / kPictureName, "image");
    // A downloaded sticker wins over the scene's own; either way the result lands in sticker.png,
    // so Share needs just one path.
    Encode(isStickerDownloaded() ? StickerDownloadPath() : stickerImage, StickerPath(), "sticker");
    engine::Log::Info(">>> FilePath_image : " + PicturePath().string());
}

}  // namespace tilefall
