#pragma once

#include "engine/canvas/Graphics/Image.h"

namespace Vorlen::UI {

/// A bar of pips, which are the images below it.
class DiscreteProgressbar final : public Component {
public:
    void Describe(Fields& fields) override;

    /// After the `value` filled pips come `upgradeAmount` that are about to be gained.
    void SetValue(uint32_t value, int32_t upgradeAmount = 0);

private:
    std::shared_ptr<const Sprite> offSprite;
    std::shared_ptr<const Sprite> onSprite;
    std::shared_ptr<const Sprite> upgradeSprite;
};

}  // namespace Vorlen::UI
