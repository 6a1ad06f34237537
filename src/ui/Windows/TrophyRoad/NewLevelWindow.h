#pragma once

#include "data/SharedData/DTO/Drop.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"

namespace Vorlen::UI {

struct NewLevelWindowInitData {
    std::vector<Drop> drop;
    uint32_t newLevel = 0;
    LinkToLootBox reward;
};

/// Announces the player's new level, has its chest opened, and then lists what was in it.
class NewLevelWindow final : public BaseWindowWith<NewLevelWindowInitData> {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

    /// Resolves once the window has closed. It outlasts the time that the chest's window covers this one.
    IPromise<> ClosePromise();
    void Hide();

private:
    enum class NewLevelWindowState { ShowingLootbox, ShowingRewards };

    void OnLoad() override;
    void OnInit() override { state = NewLevelWindowState::ShowingLootbox; }
    void OnShowing() override;
    void HandleEscapeButton() override { Hide(); }
    void OnMainButtonClick();

    Handle<Text> levelText;
    Handle<Image> lootboxImage;
    Handle<Button> mainButton;
    Handle<TextL10nWrapper> mainButtonText;
    Handle<ElementSet> rewardElementSet;
    Handle<SceneObject> menuUnlocksContainer;
    Handle<TextL10nWrapper> menuTransitionUnlockedTitle;

    NewLevelWindowState state = NewLevelWindowState::ShowingLootbox;
    Deferred<> closePromise;
};

}  // namespace Vorlen::UI
