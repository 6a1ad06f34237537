#pragma once

#include "data/SharedData/DTO/Drop.h"
#include "engine/canvas/Graphics/Image.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Rewards/DropInfo.h"

namespace Vorlen::UI {

/// The card of one drop. It shows the line below it that fits, and marks a unit that is seen for the first time.
class LootBoxReward final : public ElementBase {
public:
    Event<Drop> OnClick;

    void Describe(Fields& fields) override;

    const std::optional<Drop>& GetDrop() const { return drop; }

    void SetUp(const Drop& newDrop);
    void ShowDustEffect() { dustEffectRoot->SetActive(true); }
    void Clear() override { drop.reset(); }

private:
    void FindLines();

    Handle<Image> backImage;
    std::shared_ptr<const Sprite> normalBackSprite;
    std::shared_ptr<const Sprite> highlightBackSprite;
    Handle<SceneObject> newCardEffect;
    Handle<SceneObject> dustEffectRoot;

    std::optional<Drop> drop;
    std::vector<Handle<DropInfo>> dropInfoElements;
};

}  // namespace Vorlen::UI
