#include "presentation/AudioTriggers/PlaySoundBase.h"
#include "ui/Windows/BaseWindow.h"

namespace Vorlen::UI {

namespace {

/// Marks one moment in the life of the window on its object.
class PlaySoundOnWindowEvent final : public Presentation::PlaySoundOfType<SoundType::UISFX> {
    WindowEventType windowEventType{};

    void Describe(Fields& fields) override {
        PlaySoundBase::Describe(fields);
        fields.Required("windowEventType", windowEventType);
    }

    void Listen() override {
        // The kit's frames, which carry this trigger, also serve panels that are not windows.
        auto* window = GetComponent<BaseWindow>();
        if (!window) return;
        window->OnWindowEvent.Add(this, [this](WindowEventType event) {
            if (event == windowEventType) PlaySound(GetObject());
        });
    }
};

VORLEN_COMPONENT(PlaySoundOnWindowEvent);

}  // namespace

}  // namespace Vorlen::UI
