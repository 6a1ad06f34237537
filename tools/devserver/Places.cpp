#include "devserver/Places.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace Vorlen::DevServer {

bool Places::Arrive(const void* peer, HangUp hangUp) {
    const std::lock_guard lock(mutex);
    if (newcomers.size() < limits.newcomers) {
        isCrowded = false;
    } else {
        if (!std::exchange(isCrowded, true)) {
            Log::Warning("Hanging up on the newcomers that have waited longest: all {0} places are taken",
                         newcomers.size());
        }
        const auto waiting =
            std::ranges::find_if(newcomers, [](const Newcomer& newcomer) { return newcomer.hangUp(); });
        if (waiting == newcomers.end()) return false;
        newcomers.erase(waiting);
    }
    newcomers.push_back({peer, std::move(hangUp)});
    return true;
}

bool Places::Admit(const void* peer) {
    const std::lock_guard lock(mutex);
    if (admitted.contains(peer)) return true;
    if (admitted.size() >= limits.connections) {
        if (!std::exchange(isFull, true))
            Log::Warning("Turning away a peer that has logged in or sent its whole request: all {0} places are taken",
                         admitted.size());
        return false;
    }
    isFull = false;
    std::erase_if(newcomers, [peer](const Newcomer& newcomer) { return newcomer.peer == peer; });
    admitted.insert(peer);
    return true;
}

void Places::Leave(const void* peer) {
    const std::lock_guard lock(mutex);
    std::erase_if(newcomers, [peer](const Newcomer& newcomer) { return newcomer.peer == peer; });
    admitted.erase(peer);
}

}  // namespace Vorlen::DevServer
