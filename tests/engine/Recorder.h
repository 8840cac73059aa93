/*
 * Turns the engine's lifecycle callbacks into text a test can compare, so one list shows the order
 * of calls across several objects.
 */
#pragma once
// A component that writes each lifecycle call as "<label>.<Call>" into a shared list.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace enginetest {

using Calls = std::vector<std::string>;

class Recorder : public engine::Component {
  public:
    Recorder(Calls& calls, std::string label) : calls_(calls), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // Runs after the entry is written, and also when recordFrames has kept that entry out of
        // the list.
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    std::function<void()> onUpdate;
    bool recordFrames = true;

  private:
    void Note(const char* call) {
        if (!recordFrames && (std::string_view(call) == "Update" || std::string_view(call) == "FixedUpdate"))
            return;
        calls_.push_back(label_ + "." + call);
    }
    // Held by reference, so the list must outlive the component, including its OnDisable and
    // OnDestroy calls.
    Calls& calls_;
    std::string label_;
};

}  // namespace enginetest
