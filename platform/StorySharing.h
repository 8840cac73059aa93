#pragma once
// The story-sharing facility: takes the captured screen, the story's picture and sticker and the
// link to attach, and reports back whether the story went out.
#include <filesystem>
#include <functional>
#include <string>

namespace platform {

struct StoryRequest {
    std::filesystem::path screenshot;
    std::filesystem::path image;
    std::filesystem::path sticker;
    std::string link;
};

class StorySharing {
  public:
    using Completion = std::function<void(bool success, const std::string& error)>;
    virtual ~StorySharing() = default;
    // `done` is called once, on the calling thread.
    virtual void Share(const StoryRequest& request, const Completion& done) = 0;
};

}  // namespace platform
