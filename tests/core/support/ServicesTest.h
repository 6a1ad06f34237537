#pragma once

#include "core/Timers/Timers.h"
#include "core/support/TestRoot.h"
#include "engine/scene/support/SceneTest.h"

namespace Vorlen::Testing {

/// A world with running timers, and a root to install services in.
class ServicesTest : public SceneTest {
protected:
    ServicesTest();
    ~ServicesTest() override;

    /// Makes a service from its component, on an object that outlasts scene loads, and installs it.
    template <class Interface, class Service>
    Service& AddService() {
        Service* const service = SceneObject::Create("Service", rootObject)->AddComponent<Service>();
        services.Install<Interface>(*service);
        return *service;
    }

    TestRoot services;
    SceneObject* const rootObject = SceneObject::Create("Main");
};

}  // namespace Vorlen::Testing
