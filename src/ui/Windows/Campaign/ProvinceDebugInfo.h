#pragma once

#include "data/SharedData/DTO/ProvinceInfoFull.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Elements/ElementSet.h"

namespace Vorlen::UI {

/// For designers: shows a province's id, and opens its forts in the fort editor. Activate it in the marker's template.
class ProvinceDebugInfo final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const ProvinceInfoFull& info);

private:
    void OnCreate() override;
    void OnEnable() override { buttonSet->GetObject().SetActive(false); }

    Handle<ElementSet> buttonSet;
    Handle<Text> provinceIdText;
    Handle<Button> buttonsToggle;
};

}  // namespace Vorlen::UI
