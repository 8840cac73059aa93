/*
 * Looks the background up again on every update and repaints all samples from it, so a background
 * swapped under the parent, or one whose colours change, shows on the next update.
 */
#include "shell/ColorScene.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "shell/BackgroundInfo.h"

namespace tilefall {

namespace {
// Samples that are not set in the scene are skipped.
void Paint(const engine::Ref<engine::Image>& image, engine::Color color) {
    if (image) image->SetColor(color);
}
}  // namespace

void ColorScene::Start() {
    engine::Log::Error("START");
}

void ColorScene::Update() {
    engine::GameObject* parent = backgroundParent.get();
    // A missing parent and a parent without a background end the same way: the samples keep their
    // last colours.
    const BackgroundInfo* background = parent ? parent->GetComponentInChildren<BackgroundInfo>() : nullptr;
    if (!background) {
        engine::Log::Info("** Empty background **");
        return;
    }
    engine::Log::Info("** Done **");
    // The theme must be loaded into colors before painting, since all the Paint calls below read
    // from it.
    colors.SetColor(background->info);
    Paint(startButton, colors.btnMenuColor);
    Paint(letterNormal, colors.stackLetter_normal);
    Paint(letterSelected, colors.stackLetter_selected);
    Paint(guide, colors.guideColor);
    Paint(wordHolderBack, colors.wordHolder_LayerBack);
    Paint(wordHolderTop, colors.wordHolder_LayerTop);
    Paint(boardBack, colors.base_LayerBack);
    Paint(boardTop, colors.base_LayerTop);
}

}  // namespace tilefall
