#pragma once
// The start video: prepared (decoded up to its first picture on a worker) when the manager starts
// and after every fetch of the VideoPlayer group, played once per version ("VideoPlayerLastVersion")
// before play starts from the main menu, over every other screen. While it plays the scene's sound
// sources are muted (and given back their own mute state after), its sound goes to the audio output
// and its pictures to the video surface; the close button shows after its seconds, a tap opens the
// group's link. A video that cannot be prepared is never played: a warning line, and play starts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/config/VideoPlayer_Remote.h"
#include "engine/Component.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class VideoSurface;
}  // namespace engine

namespace platform {
class VideoDecoder;
}

namespace tilefall {

class VideoPlayer_RemoteConfigData;

class VideoPlayerManager : public engine::Component {
  public:
    static constexpr const char* kVideoPlayerLastVersion_Key = "VideoPlayerLastVersion";

    engine::GameObject* videoPlayerCanvasObject = nullptr;  // the full-screen video layer
    VideoPlayer_RemoteConfigData* videoPlayer_Remote = nullptr;
    std::string VideoPlayerLastVersion_Key = kVideoPlayerLastVersion_Key;
    engine::GameObject* exitBtnObject = nullptr;
    // The picture of the video (sprite engine::VideoSurface::kSprite), sized to the video's shape
    // inside `videoArea`'s rectangle.
    engine::Image* videoImage = nullptr;
    engine::GameObject* videoArea = nullptr;
    // Where a video path without a scheme is looked up.
    std::string contentFolder;
    std::vector<engine::AudioSource*> audioSources;
    float exitBtnTimer = 0.f;
    std::function<void()> videoPlayEndAction;
    std::vector<bool> mutes;

    VideoPlayerManager();
    ~VideoPlayerManager() override;

    // Plays the video when one is due and prepared, and runs the action when it ended; otherwise
    // runs the action at once.
    void showVideo(std::function<void()> action);
    void OnVideoClick();
    void EndReached();
    // The game went to (true) or came back from (false) the background: coming back ends the video.
    void OnApplicationPause(bool paused) override;

    bool isPlaying() const { return playing_; }
    bool isPrepared() const;
    static int VideoPlayerLastVersion();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Prepare();
    void OnGroup(const VideoPlayer_Remote& values);
    bool IsDue() const;
    void ReportFailure();
    void FitPicture(int width, int height);
    engine::Routine WhilePlaying();

    std::unique_ptr<platform::VideoDecoder> decoder_;
    std::string preparedSource_;
    double playTime_ = 0;
    bool playing_ = false;
    bool fitted_ = false;
    bool subscribed_ = false;
};

}  // namespace tilefall
