#pragma once
// Picture sharing: the share button hides the bar buttons, captures the screen 0.3 s later into
// "screenshot.png" in the data folder, brings the buttons back and prepares the story's picture
// and sticker beside it; the sharing facility then posts it and reports back.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace platform {
class Analytics;
class StorySharing;
}  // namespace platform

namespace tilefall {

class ButtonManager;
class HelpButton_RemoteConfigData;

class InstagramManager : public engine::Component {
  public:
    static constexpr const char* kPictureName = "photo.png";
    static constexpr const char* kStickerName = "sticker.png";
    static constexpr const char* kStickerDownloadName = "stickerDownload.png";
    static constexpr const char* kScreenshotName = "screenshot";
    static constexpr const char* kStickerDownloadKey = "StickerDownload";
    static constexpr float kCaptureDelay = 0.3f;

    ButtonManager* buttonManager_script = nullptr;
    const HelpButton_RemoteConfigData* helpButton_data = nullptr;
    // The story's base picture and its sticker: picture files set with the scene.
    std::filesystem::path textureInsta;
    std::filesystem::path stickerImage;
    std::filesystem::path stickerDownload;
    // The path of the last capture (empty until the first).
    std::string screenShotPath;
    // The app's persistent data folder.
    std::filesystem::path persistentDataPath;
    platform::Analytics* analytics = nullptr;
    platform::StorySharing* sharing = nullptr;
    std::function<int()> levelNumCurrent;

    void FirstTimeCheck(engine::Component* caller);
    void Button_SendStory();
    void OnShareComplete(bool success, const std::string& error);
    std::string GetAttachmentURL() const;

    // The whole screen, or a rectangle of it, stored as filename + ".png" in the data folder;
    // the path, or empty when nothing could be written.
    std::string SaveScreenshot(const std::string& filename);
    std::string SaveScreenshot(int startX, int startY, int width, int height, const std::string& filename);

    std::filesystem::path PicturePath() const;
    std::filesystem::path StickerPath() const;
    std::filesystem::path StickerDownloadPath() const;
    bool isStickerDownloaded() const;

  private:
    engine::Routine sendStory();
    void PrepareStory();
    void Encode(const std::filesystem::path& source, const std::filesystem::path& target, const char* what);
};

}  // namespace tilefall
