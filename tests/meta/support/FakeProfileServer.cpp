/*
 * Takes noted requests from the front of the queue, and plays a login as a fixed run of events
 * around the caller's pushes.
 */
#include "meta/support/FakeProfileServer.h"

namespace Vorlen::Testing {

std::vector<std::string> FakeProfileServer::Pending() const {
    std::vector<std::string> texts;
    for (const Request& request : requests) texts.push_back(request.text);
    return texts;
}

FakeProfileServer::Request FakeProfileServer::TakeOldest() {
    // `at` throws `std::out_of_range` if nothing is pending.
    Request oldest = requests.at(0);
    requests.pop_front();
    return oldest;
}

void FakeProfileServer::LogIn(const PlayerInfo& player, const std::function<void()>& pushProfile) {
    OnProfileWillBeUpdated.Raise(player);
    OnProfileEntitiesCleared.Raise();
    pushProfile();
    OnUserLogin.Raise(player);
}

}  // namespace Vorlen::Testing
