#pragma once
// The visible graphics of the loaded scenes in draw order (back to front): depth-first in
// sibling order, with subtrees under a Canvas with overrideSorting moved to their sorting order
// (stable: equal orders keep tree order). The pointer hits the last item containing it.
// Collect() reuses its storage, so steady-state frames do not allocate.
#include <vector>

#include "engine/Affine2.h"
#include "engine/Color.h"
#include "engine/Rect.h"

namespace engine {

class GameObject;
class Graphic;
class Image;
class SceneManager;
class Text;

struct DrawItem {
    const Graphic* graphic = nullptr;
    const Image* image = nullptr;  // one of image / text is set
    const Text* text = nullptr;
    Affine2 transform;  // local -> canvas
    Rect rect;          // in the local frame
    Color color;        // the graphic's colour, alpha multiplied by the canvas groups above
    bool clipped = false;
    Rect clip;  // canvas-space clip rectangle when clipped
    bool raycast = false;
    int sortingOrder = 0;

    bool Hit(Vec2 canvasPoint) const;
};

class DrawList {
  public:
    DrawList();
    void Collect(SceneManager& scenes);
    const std::vector<DrawItem>& items() const { return items_; }
    // Object of the top-most raycast target containing the point, or null.
    GameObject* Raycast(Vec2 canvasPoint) const;

  private:
    struct Context {
        Affine2 world;
        Rect parentRect;
        float alpha;
        bool blocks;
        bool clipped;
        Rect clip;
        int order;
    };
    void Visit(GameObject& o, const Context& parent);

    std::vector<DrawItem> scratch_;
    std::vector<DrawItem> items_;
    std::vector<int> orders_;
};

}  // namespace engine
