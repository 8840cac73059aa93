#pragma once
// Hides the toast it sits on once it has been up for timeToast_duration seconds.
#include "engine/Component.h"

namespace tilefall {

class ToastAnimation : public engine::Component {
  public:
    double timeToast_start = 0;
    double timeToast_duration = 5;

    void OnEnable() override { SetTimer(); }
    void Update() override;
    // Restarts the five seconds.
    void SetTimer();
};

}  // namespace tilefall
