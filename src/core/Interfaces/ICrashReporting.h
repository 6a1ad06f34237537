#pragma once

#include "core/Promises/Failure.h"

namespace Vorlen::inline Core {

/// Hands failures to the crash-reporting service.
class ICrashReporting {
public:
    virtual ~ICrashReporting() = default;

    virtual void Init() = 0;
    virtual void LogException(const Failure& failure) = 0;
};

}  // namespace Vorlen::inline Core
