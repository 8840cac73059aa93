/*
 * Builds the video layer and the manager as two separate children of the canvas, so that switching
 * off the layer leaves the manager running. The layer and its close button start inactive.
 */
#include "app/VideoPlayerArt.h"

#include "app/GameWorld.h"
#include "app/Ui.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/VideoSurface.h"
#include "services/VideoPlayerManager.h"

namespace tilefall {

namespace {
// Above the dialogs, the bar buttons and the toast.
constexpr int kSortingOrder = 1000;
constexpr float kCloseSize = 120;
}  // namespace

VideoPlayerParts VideoPlayerArt::Build(engine::Scene& s, engine::GameObject* canvas, const GameWorld&) {
    VideoPlayerParts parts;
    engine::GameObject* holder = Ui::Fill(s, canvas, "VideoPlayerManager");
    parts.manager = holder->AddComponent<VideoPlayerManager>();

    parts.layer = Ui::Fill(s, canvas, "VideoPlayer");
    // A canvas with its own sorting lifts the layer above the rest, whatever its place among the
    // siblings.
    auto* sorting = parts.layer->AddComponent<engine::Canvas>();
    sorting->SetOverrideSorting(true);
    sorting->SetSortingOrder(kSortingOrder);
    // The black shape also takes the pointer, which the button on the same object needs for its
    // taps.
    Ui::Paint(parts.layer, engine::Color::Black(), 0, true);
    parts.surface = parts.layer->AddComponent<engine::Button>();
    parts.area = Ui::Fill(s, parts.layer, "Area");
    // Centre and size of the whole 1080 by 1920 canvas.
    engine::GameObject* picture = Ui::Centered(s, parts.area, "Picture", 540, 960, 1080, 1920);
    parts.picture = Ui::Paint(picture, engine::Color::White());
    parts.picture->SetSprite(engine::VideoSurface::kSprite);

    // Placed by its centre, 980 across and 100 down, which leaves 40 to the top and right edges.
    parts.close = Ui::Centered(s, parts.layer, "VideoClose", 1080 - 40 - kCloseSize / 2, 40 + kCloseSize / 2,
                               kCloseSize, kCloseSize);
    // Half the size as radius makes a circle.
    Ui::Paint(parts.close, engine::Color::Black().WithAlpha(0.6f), kCloseSize / 2, true);
    Ui::Label(s, parts.close, "Text", "\xC3\x97", 84, engine::Color::White(), Ui::kBold);  // ×
    parts.closeButton = parts.close->AddComponent<engine::Button>();
    // Switched apart from the layer: showing the video does not yet show the button.
    parts.close->SetActive(false);
    parts.layer->SetActive(false);
    return parts;
}

}  // namespace tilefall
