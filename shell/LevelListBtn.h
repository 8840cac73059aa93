#pragma once
// A chapter button of the level list: "Chapter 3" and "21 - 30", a lock while the chapter is not
// reached. The list recycles its buttons: one that scrolls far out of the view is taken to the
// other end of the buttons and shows another chapter.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace tilefall {

class LevelListManager;

class LevelListBtn : public engine::Component {
  public:
    int levelPack = 0;  // chapter index from 0
    bool isListOpen = false;
    // How far (canvas units) above or below the view's centre a button may go before it is
    // recycled.
    float heightMax = 2600.f;
    std::string chapterString;  // localization term of the word for chapter
    engine::Ref<engine::Text> numText_pack;
    engine::Ref<engine::Text> numText_levels;
    engine::Ref<engine::GameObject> lockObject;
    LevelListManager* manager = nullptr;

    // Shows chapter `pack`: its caption, its range and its lock.
    void SetData(int pack);
    void Button_openList();
    void FixedUpdate() override;

    // The chapter's caption in the current language: the word and the number, the number first
    // when the language reads right to left.
    std::string Caption(int pack) const;

  private:
    bool mirrored_ = false;
};

}  // namespace tilefall
