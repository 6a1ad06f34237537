#pragma once

#include <cstdint>

#include "engine/scene/Routine.h"

namespace Vorlen::inline Engine {

/// A started routine, and what it waits for. The world owns it and frees it between frames.
struct RoutineRun {
    struct Wait {
        bool untilEndOfFrame = false;
        uint64_t frame = 0;
        double scaledTime = 0;
        double realTime = 0;
        RoutineHandle other;
    };

    explicit RoutineRun(Routine routine);

    bool IsDue(bool atEndOfFrame) const;
    /// Runs to the next wait. An exception that ends the routine is logged.
    void Step();

    Routine routine;
    std::coroutine_handle<> innermost;
    Wait wait;
    bool running = true;
};

}  // namespace Vorlen::inline Engine
