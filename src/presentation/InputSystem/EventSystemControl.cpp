/*
 * Keeps one flag for each client that wants input blocked, and switches the event system off while
 * at least one is set. Block and Release change the flag first and then blockedState, whose change
 * event reaches OnBlockedStateChanged.
 */
#include "presentation/InputSystem/EventSystemControl.h"

namespace Vorlen::Presentation {

VORLEN_COMPONENT(EventSystemControl);

void EventSystemControl::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("eventSystem", eventSystem);
}

void EventSystemControl::OnCreate() {
    for (const EventSystemClient client : EnumValues<EventSystemClient>()) clients[client] = false;
    blockedState.OnValueChanged.Add(this, &EventSystemControl::OnBlockedStateChanged);
}

bool EventSystemControl::IsBlocked() const {
    return std::ranges::any_of(clients, [](const auto& entry) { return entry.second; });
}

// Flags are not counted: a client that blocks twice is free after one Release.
void EventSystemControl::Block(EventSystemClient client) {
    clients[client] = true;
    blockedState.Set(true);
}

void EventSystemControl::Release(EventSystemClient client) {
    clients[client] = false;
    // Stays true while another client still blocks.
    blockedState.Set(IsBlocked());
}

void EventSystemControl::ReleaseAll() {
    for (const auto& [client, blocks] : clients) {
        // Release only overwrites an entry that exists, so the loop over the map stays valid.
        if (blocks) Release(client);
    }
}

void EventSystemControl::OnBlockedStateChanged(bool blocked) {
    if (!eventSystem) {
        return Log::Warning(
            "eventSystem is null but expected to be existing instance, check stack trace and fix this error");
    }
    eventSystem->SetActive(!blocked);
}

std::string EventSystemControl::ToString() const {
    std::string text = "EventSystemControl.clients: ";
    for (const auto& [client, blocks] : clients) {
        text += Format("{0}:{1}{2}", client, blocks ? "True" : "False", client == clients.rbegin()->first ? "" : "; ");
    }
    return text;
}

}  // namespace Vorlen::Presentation
