#pragma once

#include <functional>
#include <list>
#include <mutex>
#include <set>

#include "devserver/Options.h"

namespace Vorlen::DevServer {

/// The places of one port: those of peers that have logged in, and apart from them those of newcomers, who have not
/// yet. Any thread may call.
class Places {
public:
    /// Hangs up on a newcomer that still waits to be heard; false, and nothing happens, when it is busy with what it
    /// sent.
    using HangUp = std::function<bool()>;

    explicit Places(const Limits& limits) : limits(limits) {}

    /// A newcomer takes a place. When none is free, the one that came first and still waits is hung up on; false when
    /// every newcomer is busy, and this one must be turned away.
    bool Arrive(const void* peer, HangUp hangUp);
    /// Moves a newcomer to the places of those who have logged in; false when they are all taken. A peer that has been
    /// admitted stays so.
    bool Admit(const void* peer);
    void Leave(const void* peer);

private:
    struct Newcomer {
        const void* peer;
        HangUp hangUp;
    };

    const Limits& limits;
    std::mutex mutex;
    /// In the order that they came.
    std::list<Newcomer> newcomers;
    std::set<const void*> admitted;
    bool isCrowded = false;
    bool isFull = false;
};

}  // namespace Vorlen::DevServer
