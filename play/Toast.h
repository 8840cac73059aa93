#pragma once
// The app-wide message toast: a short localized text that any part of the game can raise. The
// main scene has one above every screen; the parts that raise it are given it when the scene is
// wired.
#include <map>
#include <string>

#include "engine/Component.h"
#include "play/ToastEnum.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

namespace tilefall {

class ToastAnimation;

class Toast : public engine::Component {
  public:
    // Set when the scene is built.
    ToastAnimation* toastAnimation_script = nullptr;
    engine::Text* contentText = nullptr;
    // The term of each kind's text; "010" in it stands for the replacement.
    std::map<ToastEnum, std::string> toastTerms;
    engine::GameObject* toastObject = nullptr;
    engine::Animator* toastAnimator = nullptr;  // bool "isMsg", state "Toast_idle"
    ToastEnum currentToast = ToastEnum::shopDone;

    void SetData(ToastEnum kind, const std::string& replaceString);
    // The kind's text with every "010" replaced.
    std::string TextOf(ToastEnum kind, const std::string& replaceString) const;
};

}  // namespace tilefall
