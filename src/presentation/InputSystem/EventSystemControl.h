#pragma once

#include "core/Interfaces/IEventSystemControl.h"
#include "engine/scene/Component.h"

namespace Vorlen::Presentation {

/// Switches the interface's event system off for as long as any party holds a block.
class EventSystemControl final : public Component, public IEventSystemControl {
public:
    void Describe(Fields& fields) override;

    IStatefulEvent<bool>& BlockedState() override { return blockedState; }
    bool IsBlocked() const override;
    void Block(EventSystemClient client) override;
    void Release(EventSystemClient client) override;
    void ReleaseAll() override;

    std::string ToString() const;

private:
    void OnCreate() override;
    void OnBlockedStateChanged(bool blocked);

    Handle<SceneObject> eventSystem;

    StatefulEventInt<bool> blockedState;
    std::map<EventSystemClient, bool> clients;
};

}  // namespace Vorlen::Presentation
