#pragma once

#include "core/Interfaces/IFortManager.h"
#include "ui/Windows/BaseWindow.h"

namespace Vorlen::inline Engine {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace Vorlen::inline Engine

namespace Vorlen::UI {

class ElementSet;
class TextL10nWrapper;

enum class FortBuildingsMode { Shop, Vault };

/// The strip of building cards over the fort editor: those for sale, or those in storage.
class FortBuildings final : public BaseWindowWith<FortBuildingsMode> {
public:
    using Mode = FortBuildingsMode;

    static const WindowType& Type();
    void Describe(Fields& fields) override;

    bool IsPointInFortCardsZone(Vector2 screenPosition) const;

private:
    void OnLoad() override;
    void OnShowing() override;
    void OnSetInitDataWhileVisible() override;
    void OnHiding() override;

    void RefreshAndShowVault();
    void RefreshAndShowShop();

    Handle<TextL10nWrapper> titleText;
    Handle<RectTransform> windowRect;
    Handle<ElementSet> buttonsSet;
    Handle<Button> cancelButton;
    Handle<ScrollRect> mainScrollRect;

    Handle<IFortManager> fortManager;
};

}  // namespace Vorlen::UI
