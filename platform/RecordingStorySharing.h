#pragma once
#include <vector>

#include "platform/StorySharing.h"

namespace platform {

// Shares nothing: remembers each request and reports success (tests and the headless tools).
class RecordingStorySharing final : public StorySharing {
  public:
    void Share(const StoryRequest& request, const Completion& done) override {
        requests.push_back(request);
        if (done) done(true, "");
    }
    std::vector<StoryRequest> requests;
};

}  // namespace platform
