/*
 * Measures what the presented frames cost in CPU time and prints the averages. The constructor
 * reads the warm-up delay, each Presented() call moves the counters on, and Report() turns them
 * into figures without changing them.
 */
#include "frontend/FrameFigures.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tilefall {

namespace {

// User plus system time of the whole process, all its threads included.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double MonotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

bool FrameFigures::ForcedRedraw() {
    const char* value = std::getenv("TILEFALL_FORCE_REDRAW");
    return value && std::string(value) == "1";
}

FrameFigures::FrameFigures() {
    if (const char* from = std::getenv("TILEFALL_BENCH_MEASURE_FROM")) {
        char* end = nullptr;
        const double seconds = std::strtod(from, &end);
        // Text that does not start with a number, or a negative one, leaves the default delay.
        if (end != from && seconds >= 0) measureFrom_ = seconds;
    }
}

void FrameFigures::Presented() {
    const double now = MonotonicSeconds();
    if (firstPresentNs_ < 0) {
        // The wall clock gives a time other programs can compare with; the delay is measured on
        // the monotonic clock, which clock adjustments do not move.
        firstPresentNs_ = std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
        firstSeconds_ = now;
    }
    if (now - firstSeconds_ < measureFrom_) return;
    lastCpu_ = CpuSeconds();
    // The first frame past the delay only sets the baseline and is not counted. Readings of 2.00,
    // 2.01 and 2.03 s give 2 frames of 15 ms each.
    if (measureCpuStart_ < 0)
        measureCpuStart_ = lastCpu_;
    else
        ++measured_;
}

void FrameFigures::Report() const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpuMs = measured_ > 0 ? (lastCpu_ - measureCpuStart_) * 1000.0 / measured_ : 0.0;
    std::printf("bench: first-present-ns %lld\n", static_cast<long long>(firstPresentNs_));
    std::printf("bench: frames %d cpu-ms-per-frame %.4f\n", measured_, cpuMs);
    std::printf("bench: peak-rss-kb %ld\n", usage.ru_maxrss);
    std::printf("bench: fill-screens %.2f\n", fillScreens_);
    std::fflush(stdout);
}

}  // namespace tilefall
