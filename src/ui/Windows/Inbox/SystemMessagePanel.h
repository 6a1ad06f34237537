#pragma once

#include "data/SharedData/DTO/SystemMessage.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// A strip with the server's announcement, or the countdown to an update. Once that has run out, the next panel to be
/// enabled restarts the game.
class SystemMessagePanel final : public ElementBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { whileEnabled.Cancel(); }

    void ShowMessage(const SystemMessage& newMessage);
    void StartCountdown(uint64_t updateTime);
    Routine CountDown(uint64_t updateTime);
    Routine ForceReload();

    Handle<Text> messageText;
    Handle<SceneObject> messagePanel;
    Handle<Button> infoButton;

    SystemMessage message;
    RoutineHandle countdown;
    Subscriptions whileEnabled;
};

}  // namespace Vorlen::UI
