#pragma once

#include <any>

#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Config/Cost.h"
#include "engine/base/Event.h"
#include "engine/base/Fields.h"
#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {
class Sprite;
}

namespace Vorlen::inline Data {

/// A card in a side's hand, which turns into units or an ability where it is dropped.
class BattleCard : public Component {
public:
    Event<float> OnProgressChange;
    Event<bool> OnCanUseChange;
    Event<bool> OnVisibilityChange;

    bool CanUse() const;
    void SetCanAfford(bool value);

    /// How far the card has recharged, from 0 to 1.
    float Progress() const { return progress; }
    void SetProgress(float value);

    virtual int32_t Cost() const { return 0; }
    /// The record of the card's unit or ability.
    virtual AnyAsset Config() const { return {}; }

    /// Takes a link of the kind that the card plays; false for any other.
    virtual bool Init(const std::any& link) = 0;
    virtual std::shared_ptr<const Sprite> GetIcon() const = 0;
    virtual void ShowSpawnIndicator(Vector3 worldPosition) = 0;
    virtual bool ApplyIfCan(Vector3 worldPosition) = 0;

    void Describe(Fields& fields) override;

protected:
    Factions faction = Factions::Left;

private:
    bool canAfford = false;
    float progress = 0;
};

}  // namespace Vorlen::inline Data
