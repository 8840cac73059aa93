/*
 * Holds samples in a circular buffer guarded by one mutex: start_ is the oldest sample, size_ how
 * many are held, and both wrap around the fixed storage.
 */
#include "platform/SoundRing.h"

#include <algorithm>

namespace platform {

// At least one frame is allocated, so the remainder by the capacity never divides by zero.
SoundRing::SoundRing(engine::AudioStreamFormat format, double seconds)
    : format_(format),
      samples_(static_cast<std::size_t>(std::max(1.0, seconds * format.rate)) *
               static_cast<std::size_t>(std::max(1, format.channels))) {}

std::size_t SoundRing::Write(const std::int16_t* samples, std::size_t count) {
    std::lock_guard lock(mutex_);
    const std::size_t capacity = samples_.size();
    const std::size_t kept = std::min(count, capacity - size_);
    // With capacity 8, start_ 6 and size_ 1, the new samples go to slots 7, 0, 1 and so on.
    for (std::size_t i = 0; i < kept; ++i) samples_[(start_ + size_ + i) % capacity] = samples[i];
    size_ += kept;
    return kept;
}

void SoundRing::Read(std::int16_t* out, int frames) {
    // A negative frame count is taken as 0.
    const std::size_t wanted = static_cast<std::size_t>(std::max(0, frames)) *
                               static_cast<std::size_t>(std::max(1, format_.channels));
    std::lock_guard lock(mutex_);
    const std::size_t capacity = samples_.size();
    const std::size_t taken = std::min(wanted, size_);
    for (std::size_t i = 0; i < taken; ++i) out[i] = samples_[(start_ + i) % capacity];
    std::fill(out + taken, out + wanted, std::int16_t{0});
    start_ = (start_ + taken) % capacity;
    size_ -= taken;
}

std::size_t SoundRing::buffered() const {
    std::lock_guard lock(mutex_);
    return size_;
}

}  // namespace platform
