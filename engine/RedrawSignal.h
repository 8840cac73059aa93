#pragma once
// Raised by anything that changes what the screen shows (placement, activity, colours, texts,
// tweens). The front end redraws only when it is raised or something is animating.
namespace engine {

class RedrawSignal {
  public:
    static void Mark() { dirty_ = true; }
    static bool IsMarked() { return dirty_; }
    // Reads and lowers the flag.
    static bool Consume() {
        bool was = dirty_;
        dirty_ = false;
        return was;
    }

  private:
    static inline bool dirty_ = true;
};

}  // namespace engine
