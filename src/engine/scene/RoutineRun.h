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
        /// For nothing but a frame: a routine that looks for something once a frame waits so, and its step brings
        /// no work of itself.
        bool frameOnly = false;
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
