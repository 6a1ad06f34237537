#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphics/Image.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"

namespace Vorlen::UI {

/// One campaign in the progression. It has three looks, and fades from one to the next.
class CampaignPlanet final : public ElementBase {
public:
    VORLEN_NESTED_ENUM(State, int32_t, Future, FutureToActive, ActiveToCompleted, Completed);

    void Describe(Fields& fields) override;

    /// The link may be empty for a template without titles and images.
    void Init(const LinkToCampaign& campaign, State newState);
    void SetProgress(float progress);

private:
    Handle<CanvasGroup> futureState;
    Handle<CanvasGroup> activeState;
    Handle<CanvasGroup> completedState;
    std::vector<Handle<TextL10nWrapper>> campaignTitles;
    std::vector<Handle<Image>> campaignImages;

    State state{};
};

}  // namespace Vorlen::UI
