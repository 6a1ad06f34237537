/*
 * Keeps a canvas object over a projected world point until the particle system's duration has
 * passed in scaled time. Play sets the point and the deadline, and the late update follows the one
 * and checks the other.
 */
#include "ui/Windows/Effects/ParticleSystemPopup.h"

#include "core/Interfaces/ICameraController.h"
#include "core/Services.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(ParticleSystemPopup);

void ParticleSystemPopup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("particles", particles);
}

void ParticleSystemPopup::Play(Vector3 position) {
    worldPosition = position;
    // Set before activation, because OnCreate puts away an object that has no deadline yet.
    stopTime = Time::Scaled() + particles->Duration();
    GetObject().SetActive(true);
}

void ParticleSystemPopup::OnCreate() {
    if (!stopTime) GetObject().SetActive(false);
}

void ParticleSystemPopup::OnLateUpdate() {
    GetObject().SetPosition(Vector3(Services::CameraController().WorldToScreenPoint(worldPosition), 0));
    if (Time::Scaled() > stopTime) GetObject().SetActive(false);
}

}  // namespace Vorlen::UI
