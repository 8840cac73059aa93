/*
 * Provides one shared gate that answers false to forced and unforced requests alike.
 */
#include "play/RatingGate.h"

namespace tilefall {

namespace {
class NoRating final : public RatingGate {
  public:
    bool RateUs_Availability(bool) override { return false; }
};
}  // namespace

RatingGate& RatingGate::None() {
    static NoRating none;
    return none;
}

}  // namespace tilefall
