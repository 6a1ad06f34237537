#pragma once

#include "core/StatefulEvent/StatefulEvent.h"
#include "engine/scene/Component.h"

namespace Vorlen::Net {

/// Keeps the server's clock, in Unix seconds. Until the server has told its time, it shows the device's.
class TimeSync final : public Component {
public:
    IStatefulEvent<uint64_t>& ServerTime() { return serverTime; }
    void SetServerTime(uint64_t time);

private:
    void OnUpdate() override;

    StatefulEventInt<uint64_t> serverTime;
    /// Wraps around for a server that is behind the device.
    uint64_t serverClientTimeDelta = 0;
};

}  // namespace Vorlen::Net
