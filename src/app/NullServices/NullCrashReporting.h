/*
 * Takes failures and drops them, so that code can report one without asking whether anyone
 * listens.
 */
#pragma once

#include "core/Interfaces/ICrashReporting.h"
#include "engine/scene/Component.h"

namespace Vorlen::App {

/// Reports nothing.
class NullCrashReporting : public Component, public ICrashReporting {
public:
    void Init() override {}
    void LogException(const Failure&) override {}
};

}  // namespace Vorlen::App
