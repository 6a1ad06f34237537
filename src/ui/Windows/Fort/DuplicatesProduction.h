/*
 * Declares the window for the duplicates storage. Its content follows the production data and its
 * timer the server time, and the two flags at the end carry state from one to the other.
 */
#pragma once

#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Elements/Progressbar.h"
#include "ui/Windows/Fort/DuplicatesProductionElements.h"

namespace Vorlen::UI {

/// The fort's storage of duplicate unit cards: what has piled up, and how long until more comes.
class DuplicatesProduction final : public BaseWindow {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    void OnLoad() override;
    void OnShowing() override;

    void SetContent(const DuplicatesProductionData& data);
    void OnServerTimeChanged(uint64_t now);

    Handle<Button> backButton;
    Handle<Button> claimButton;
    Handle<Button> extendButton;
    Handle<Progressbar> capacityBar;
    Handle<Text> capacityTextUsed;
    Handle<Text> capacityTextTotal;
    Handle<Text> dropForPeriodOfTimeText;
    Handle<Text> dropForDefeatInDefenseText;
    Handle<Text> dropForVictoryInDefenseText;
    Handle<ElementSet> dropElements;
    Handle<SceneObject> emptyMessage;
    Handle<Image> graphicTimer;
    std::vector<Handle<SceneObject>> rootsForRunningTimer;
    std::vector<Handle<SceneObject>> rootsForStoppedTimer;
    Handle<DuplicateProductionConfirmExtendPopup> confirmExtendPopup;

    // Worked out from the content in SetContent; while true, the timer shows as complete and no
    // fetch is sent.
    bool maxCapacityReached = false;
    // Set when the timer has asked for new data, cleared when content arrives, so one passed drop
    // time leads to one request.
    bool updateContentFetched = false;
};

}  // namespace Vorlen::UI
