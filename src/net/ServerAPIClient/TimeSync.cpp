/*
 * Adds the gap measured at the last SetServerTime to the device's clock on each update, and
 * publishes the sum.
 */
#include "net/ServerAPIClient/TimeSync.h"

namespace Vorlen::Net {
namespace {

uint64_t DeviceTime() {
    return static_cast<uint64_t>(Time::Utc());
}

}  // namespace

void TimeSync::SetServerTime(uint64_t time) {
    serverClientTimeDelta = time - DeviceTime();
    serverTime.Set(time);
}

void TimeSync::OnUpdate() {
    serverTime.Set(DeviceTime() + serverClientTimeDelta);
}

}  // namespace Vorlen::Net
