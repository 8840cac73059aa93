#pragma once
// Identifies a started routine; an empty handle (id 0) refers to none.
#include <cstdint>

namespace engine {

struct RoutineHandle {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
