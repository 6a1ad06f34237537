#pragma once

#include "core/Interfaces/ITutorialButton.h"
#include "data/SharedData/DTO/ProvinceInfoFull.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Campaign/ProvinceDebugInfo.h"

namespace Vorlen::UI {

/// The fort that stands for a province on the campaign's map. Taps pass through it to the map.
class ProvinceMarker final : public ElementBase, public ITutorialButton {
public:
    // From the old value to the new.
    Event<CampaignPlayerType, CampaignPlayerType> OnProvinceOwnerChanged;
    Event<int, int> OnProvinceUpgraded;
    Event<uint32_t> OnSelectProvinceCommand;

    void Describe(Fields& fields) override;

    void Init(uint32_t provinceId);
    uint32_t ProvinceId() const { return provinceState.id; }

    void ProvinceOnOwnerChange(CampaignPlayerType oldOwner, CampaignPlayerType newOwner);
    void ProvinceOnLevelChange(int oldLevel, int newLevel);
    void TutorialButtonPressed() override { OnSelectProvinceCommand.Raise(ProvinceId()); }

private:
    void SetOwner(const ProvinceInfoFull& info);
    void SetLevel(int newLevel);

    Handle<Text> level;
    Handle<SceneObject> capitalIcon;
    Handle<Image> captialIconImage;
    Handle<Image> hqImage;
    Handle<SceneObject> defenseIndicatorActive;
    std::vector<std::shared_ptr<const Sprite>> hqImagesPerLevel;
    Handle<ProvinceDebugInfo> provinceDebugInfo;

    ProvinceState provinceState;
};

}  // namespace Vorlen::UI
