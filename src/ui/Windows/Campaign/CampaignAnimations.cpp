// The triggers that play an animation when something happens in the campaign.

#include "core/Interfaces/IProfileManager.h"
#include "core/Services.h"
#include "ui/Windows/Campaign/CampaignWindow.h"
#include "ui/Windows/Campaign/GorlassMarker.h"
#include "ui/Windows/Campaign/ProvinceMarker.h"
#include "ui/Windows/Elements/AnimationTriggerBase.h"

namespace Vorlen::UI {

namespace {

/// Listens to an event of a component on its own object.
template <class Source, auto SourceEvent, class... Arguments>
class AnimationOnEvent : public AnimationTriggerBase {
    // Looks for the source once, on creation. Without one the trigger logs an error and stays
    // unsubscribed, so it plays nothing from this event.
    void OnCreate() final {
        auto* source = GetComponent<Source>();
        if (!source) return Log::Error("{0} on '{1}' has nothing to listen to", ComponentName(), GetObject().Path());
        (source->*SourceEvent).Add(this, [this](Arguments... arguments) {
            // The event's arguments go through PlaysFor first, so a subclass narrows when the
            // animation plays without subscribing for itself.
            if (PlaysFor(arguments...)) PlayAnimation();
        });
    }

    // The default lets each raise of the event play the animation, which is all that the plain
    // aliases below need.
    virtual bool PlaysFor(Arguments...) const { return true; }
};

// The result is a template argument, so winning and losing become separate component types with no
// field to set up.
template <CampaignResultType Result>
class AnimationOnCampaignResult final
    : public AnimationOnEvent<CampaignWindow, &CampaignWindow::OnCampaignFinished, CampaignResultType> {
    bool PlaysFor(CampaignResultType result) const override { return result == Result; }
};

using AnimationOnOwnerChange =
    AnimationOnEvent<ProvinceMarker, &ProvinceMarker::OnProvinceOwnerChanged, CampaignPlayerType, CampaignPlayerType>;

// The event passes the owner before and the owner after, and this compares the second. With
// newOwner set to User, a province that passes to the user plays it, whoever held it before.
class AnimationOnConquerProvince final : public AnimationOnOwnerChange {
    CampaignPlayerType newOwner{};

    // Goes straight to the trigger base because the event layer between them adds no fields of its
    // own.
    void Describe(Fields& fields) override {
        AnimationTriggerBase::Describe(fields);
        fields.Required("newOwner", newOwner);
    }

    bool PlaysFor(CampaignPlayerType, CampaignPlayerType to) const override { return to == newOwner; }
};

// The mirror of the conquest trigger: it compares the first argument, the owner before the change,
// and ignores who takes the province.
class AnimationOnLoseProvince final : public AnimationOnOwnerChange {
    CampaignPlayerType oldOwner{};

    void Describe(Fields& fields) override {
        AnimationTriggerBase::Describe(fields);
        fields.Required("oldOwner", oldOwner);
    }

    bool PlaysFor(CampaignPlayerType from, CampaignPlayerType) const override { return from == oldOwner; }
};

// Listens to the player's level in the profile service in place of a component on its own object,
// so it needs no source beside it.
class AnimationOnPlayerLevel : public AnimationTriggerBase {
    void OnCreate() final {
        Services::ProfileManager().PlayerLevel().OnValueChanged.Add(this, [this] { PlayAnimation(); });
    }
};

// Derived classes and not aliases: two aliases would name one type, while each of these is
// registered as a component of its own.
class AnimationOnUpgradeGorlass final : public AnimationOnPlayerLevel {};
class AnimationOnUpgradeArmy final : public AnimationOnPlayerLevel {};

using AnimationOnCampaignWin = AnimationOnCampaignResult<CampaignResultType::UserWon>;
using AnimationOnCampaignDefeat = AnimationOnCampaignResult<CampaignResultType::UserLost>;
using AnimationOnUpgradeProvince = AnimationOnEvent<ProvinceMarker, &ProvinceMarker::OnProvinceUpgraded>;
using AnimationOnGorlassEnteringProvince = AnimationOnEvent<GorlassMarker, &GorlassMarker::OnGorlassEnteringProvince>;
using AnimationOnGorlassLeavingProvince = AnimationOnEvent<GorlassMarker, &GorlassMarker::OnGorlassLeavingProvince>;
using AnimationOnGorlassFinishesTurn = AnimationOnEvent<GorlassMarker, &GorlassMarker::OnGorlassFinishesTurn>;

}  // namespace

VORLEN_COMPONENT(AnimationOnCampaignWin);
VORLEN_COMPONENT(AnimationOnCampaignDefeat);
VORLEN_COMPONENT(AnimationOnConquerProvince);
VORLEN_COMPONENT(AnimationOnLoseProvince);
VORLEN_COMPONENT(AnimationOnUpgradeProvince);
VORLEN_COMPONENT(AnimationOnGorlassEnteringProvince);
VORLEN_COMPONENT(AnimationOnGorlassLeavingProvince);
VORLEN_COMPONENT(AnimationOnGorlassFinishesTurn);
VORLEN_COMPONENT(AnimationOnUpgradeGorlass);
VORLEN_COMPONENT(AnimationOnUpgradeArmy);

}  // namespace Vorlen::UI
