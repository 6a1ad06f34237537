/*
 * Paints the child images in their order with one of three sprites, looking them up anew on each
 * call.
 */
#include "ui/Windows/Elements/DiscreteProgressbar.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(DiscreteProgressbar);

void DiscreteProgressbar::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("offSprite", offSprite);
    fields.Required("onSprite", onSprite);
    fields.Required("upgradeSprite", upgradeSprite);
}

void DiscreteProgressbar::SetValue(uint32_t value, int32_t upgradeAmount) {
    const std::vector<Image*> pips = GetComponentsInChildren<Image>(Inactive::Include);
    if (value > pips.size()) {
        Log::Warning("Discrete progressbar {0} can't display value {1} that big", GetObject().Name(), value);
    }
    for (int64_t index = 0; index < std::ssize(pips); ++index) {
        // With 5 pips, value 2 and upgradeAmount 1, pips 0 and 1 are on, pip 2 is the upgrade and
        // the rest are off.
        pips[index]->SetSprite(index < value ? onSprite : index - value < upgradeAmount ? upgradeSprite : offSprite);
    }
}

}  // namespace Vorlen::UI
