/*
 * Fills byte spans either from the kernel's random source or, once a sequence is set, from those
 * bytes over and over. Both modes share one static state behind a mutex, so a switch of mode takes
 * effect for the next Fill.
 */
#include "engine/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <random>
#include <string>

#include "engine/Log.h"

namespace engine {

namespace {
struct Source {
    std::mutex mutex;
    bool fixed = false;
    std::vector<std::uint8_t> sequence;
    std::size_t next = 0;
};
Source& TheSource() {
    static Source source;
    return source;
}

// getrandom may return fewer bytes than asked or be interrupted by a signal, so the loop goes on
// from done until the span is full; EINTR just tries again.
void FillFromSystem(std::span<std::uint8_t> out) {
    std::size_t done = 0;
    while (done < out.size()) {
        ssize_t n = getrandom(out.data() + done, out.size() - done, 0);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            Log::Error(std::string("getrandom failed: ") + std::strerror(errno) +
                       "; using std::random_device");
            std::random_device device;
            for (; done < out.size(); ++done) out[done] = static_cast<std::uint8_t>(device());
        }
    }
}
}  // namespace

void SecureRandom::Fill(std::span<std::uint8_t> out) {
    Source& s = TheSource();
    std::lock_guard lock(s.mutex);
    if (!s.fixed) {
        FillFromSystem(out);
        return;
    }
    for (std::uint8_t& b : out) {
        // The index wraps: with {7, 9} a Fill of three bytes gives 7, 9, 7, and the next Fill
        // begins at 9.
        b = s.sequence.empty() ? 0 : s.sequence[s.next % s.sequence.size()];
        ++s.next;
    }
}

std::uint8_t SecureRandom::NextByte() {
    std::uint8_t b = 0;
    Fill({&b, 1});
    return b;
}

void SecureRandom::UseSequence(std::vector<std::uint8_t> bytes) {
    Source& s = TheSource();
    std::lock_guard lock(s.mutex);
    s.fixed = true;
    s.sequence = std::move(bytes);
    s.next = 0;
}

void SecureRandom::UseSystem() {
    Source& s = TheSource();
    std::lock_guard lock(s.mutex);
    s.fixed = false;
    s.sequence.clear();
    s.next = 0;
}

}  // namespace engine
