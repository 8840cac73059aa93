#pragma once
// Raised by anything that changes what the screen shows (placement, activity, colours, texts,
// tweens). The front end redraws only when it is raised. Changes that can move a layout (sizes,
// anchors, activity, children, components, texts) use MarkLayout, so that the layout pass runs
// at the end of the frame; layout's own changes raise it once more, then the screen settles.
namespace engine {

class RedrawSignal {
  public:
    static void Mark() { dirty_ = true; }
    static void MarkLayout() {
        dirty_ = true;
        layoutDirty_ = true;
    }
    static bool IsMarked() { return dirty_; }
    // Reads and lowers the flag (the front end, after presenting a frame).
    static bool Consume() {
        bool was = dirty_;
        dirty_ = false;
        return was;
    }
    static bool ConsumeLayout() {
        bool was = layoutDirty_;
        layoutDirty_ = false;
        return was;
    }

  private:
    static inline bool dirty_ = true;
    static inline bool layoutDirty_ = true;
};

}  // namespace engine
