#pragma once
// Right-to-left languages read a row from the right: a layout built left to right is mirrored
// across its parent's width (anchors, pivots and positions), texts swap their left and right
// alignment and horizontal fills start from the right. Pictures keep their own orientation.
namespace engine {
class GameObject;
}

namespace tilefall {

class RightToLeftLayout {
  public:
    // Mirrors everything below `root` (root itself stays where it is).
    static void Mirror(engine::GameObject& root);
    // Mirrors the children of `root` when the interface language reads right to left.
    static void MirrorIfRightToLeft(engine::GameObject& root);
};

}  // namespace tilefall
