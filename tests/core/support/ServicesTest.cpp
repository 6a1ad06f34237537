/*
 * Gives each test a lasting root object with running timers, and ends a leftover pause.
 */
#include "core/support/ServicesTest.h"

#include "core/Helpers/TimeManager.h"

namespace Vorlen::Testing {

ServicesTest::ServicesTest() {
    rootObject->KeepAcrossScenes();
    rootObject->AddComponent<Timers>();
}

ServicesTest::~ServicesTest() {
    // The pause state lives outside the fixture and would carry over into the next test.
    if (TimeManager::IsPaused()) TimeManager::SetPause(false);
}

}  // namespace Vorlen::Testing
