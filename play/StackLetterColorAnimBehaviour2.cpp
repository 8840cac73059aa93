/*
 * Measures progress from the normalized time found on entry, which need not be zero: entered at
 * 0.2, the animator goes off once the time passes 0.7.
 */
#include "play/StackLetterColorAnimBehaviour2.h"

#include "engine/Animator.h"

namespace tilefall {

void StackLetterColorAnimBehaviour2::OnStateEnter(StackLetterAnimDriver& driver) {
    startDt = driver.normalizedTime();
    dt = 0.f;
}

void StackLetterColorAnimBehaviour2::OnStateUpdate(StackLetterAnimDriver& driver) {
    dt = driver.normalizedTime() - startDt;
    if (dt > 0.5f && driver.animator()) driver.animator()->SetEnabled(false);
}

}  // namespace tilefall
