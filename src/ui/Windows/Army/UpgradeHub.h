/*
 * Declares a tabbed window with one set of portrait buttons for units and another for gorlasses.
 * The tabs are described as data, and each one answers the tab selector through ITab. Fill builds
 * a set of buttons, and Open takes over when one is clicked.
 */
#pragma once

#include "data/SharedData/UnitState.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Controls/ITab.h"

namespace Vorlen::UI {

class ElementSet;
class TabSelector;

// The first three count from 0 to 2. The fixed 10 keeps LastSelected apart, so a few tabs can be
// added before it without changing its value.
enum class UpgradeHubTab { Units, Gorlasses, Abilities, LastSelected = 10 };

/// Every unit and hero of the player's race, owned or not. It opens on the tab that it was left on, whichever one its
/// opener names.
class UpgradeHub final : public BaseWindowWith<UpgradeHubTab> {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    struct Tab final : ITab {
        std::shared_ptr<const Sprite> icon;
        std::string nameKey;
        bool isComingSoon = false;
        Handle<SceneObject> sectionRoot;
        bool hasNotification = false;
        // Meaningful only while hasNotification is set; otherwise it just holds the zero value.
        NotificationType notificationType{};

        void Describe(Fields& fields);

        std::string GetTabNameKey() const override { return nameKey; }
        std::shared_ptr<const Sprite> GetTabIcon() const override { return icon; }
        bool IsComingSoon() const override { return isComingSoon; }
        std::optional<NotificationType> GetNotificationType() const override;
        SceneObject* GetSectionSceneObject() const override { return sectionRoot.Get(); }
    };

    void OnLoad() override;
    void OnShowing() override;

    void Fill(ElementSet& buttons, bool gorlasses);
    // Takes the list by value because it removes entries from it.
    void Open(std::vector<UnitState> units, const LinkToUnit& unit);

    Handle<Button> backButton;
    Handle<TabSelector> tabSelector;
    std::vector<Tab> tabs;
    Handle<ElementSet> unitButtonsElementSet;
    Handle<ElementSet> gorlassesButtonsElementSet;
};

}  // namespace Vorlen::UI
