#pragma once

#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/BaseWindow.h"

namespace Vorlen::UI {

/// The way to every other screen. All that it shows besides its buttons comes from elements that update themselves.
class MainMenu final : public BaseWindow {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    void OnLoad() override;
    void OnShown() override;
    void HandleEscapeButton() override;

    void ShowComingSoon(const Button& button);

    Handle<Button> missionsButton;
    Handle<Button> clansButton;
    Handle<Button> newsButton;
    Handle<Button> offersButton;
    Handle<Button> profileButton;
    Handle<Button> settingsButton;
    Handle<Button> inventoryButton;
    Handle<Button> inboxButton;
    Handle<Button> arenaButton;
    Handle<Button> goEditModeButton;
    Handle<Button> goCampaignButton;
    Handle<Button> achievButton;
    Handle<Button> shopButton;
    Handle<Button> racesButton;
    Handle<Button> eventsButton;
    Handle<Button> challengesButton;
    Handle<Button> trophyRoadButton;
    Handle<Button> dailyBattlesButton;
};

}  // namespace Vorlen::UI
