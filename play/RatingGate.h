#pragma once
// What the level flow asks of the rating prompt. None() never has a prompt due.
namespace tilefall {

class RatingGate {
  public:
    virtual ~RatingGate() = default;
    virtual bool RateUs_Availability(bool isForced) = 0;

    static RatingGate& None();
};

}  // namespace tilefall
