/*
 * Drives the world's frames from the test's thread until a condition holds, and builds the check
 * of a promise's failure on that wait.
 */
#include "net/support/WaitForNetwork.h"

#include <thread>

#include "engine/scene/World.h"

namespace Vorlen::Testing {

void WaitForNetwork(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 1min;
    while (!condition()) {
        if (steady_clock::now() > deadline) throw std::runtime_error("What the test waits for did not happen");
        std::this_thread::sleep_for(200us);
        World::Current().RunFrame();
    }
}

std::string NetworkOutcomes::FailureOf(const IPromise<>& promise) {
    WaitForNetwork([&] { return !promise.IsPending(); });
    std::string message;
    // The promise is settled by now, so the handler runs before Fail returns and may refer to the
    // local message.
    promise.Fail(Object::Process(), [&](const Failure& failure) { message = failure.Message(); });
    return message;
}

}  // namespace Vorlen::Testing
