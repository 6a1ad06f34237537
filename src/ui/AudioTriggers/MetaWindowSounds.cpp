/*
 * Ties sounds to events of the buy button, the campaign window and the resource counter. Each
 * trigger is only an alias that names a source class and one of its events.
 */
#include "presentation/AudioTriggers/PlaySoundBase.h"
#include "ui/Windows/Campaign/CampaignWindow.h"
#include "ui/Windows/Controls/BuyButton.h"
#include "ui/Windows/Player/ResourceCounter.h"

namespace Vorlen::UI {

namespace {

using Presentation::PlaySoundOnEvent;

using PlaySoundOnBuy = PlaySoundOnEvent<BuyButton, &BuyButton::OnBuy>;
using PlaySoundOnLocked = PlaySoundOnEvent<BuyButton, &BuyButton::OnLockedButtonPress>;
using PlaySoundOnProvinceClick = PlaySoundOnEvent<CampaignWindow, &CampaignWindow::OnProvinceSelected>;
using PlaySoundOnResourceAmountUp = PlaySoundOnEvent<ResourceCounter, &ResourceCounter::OnResourceAmountUp>;
using PlaySoundOnResourceAmountDown = PlaySoundOnEvent<ResourceCounter, &ResourceCounter::OnResourceAmountDown>;

// The macro takes the alias because the preprocessor would split the template's own name at the
// comma between its arguments.
VORLEN_COMPONENT(PlaySoundOnBuy);
VORLEN_COMPONENT(PlaySoundOnLocked);
VORLEN_COMPONENT(PlaySoundOnProvinceClick);
VORLEN_COMPONENT(PlaySoundOnResourceAmountUp);
VORLEN_COMPONENT(PlaySoundOnResourceAmountDown);

}  // namespace

}  // namespace Vorlen::UI
