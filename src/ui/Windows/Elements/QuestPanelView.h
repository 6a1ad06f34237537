#pragma once

#include "engine/canvas/Widgets/ScrollRect.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// The base of the lists in the quests window. It is filled anew, from its top, whenever it is enabled.
class QuestPanelView : public ElementBase {
public:
    void Describe(Fields& fields) override;

    virtual void Init() = 0;
    virtual void DisplayContent() = 0;

protected:
    void OnEnable() override;

    Handle<ScrollRect> scroll;
};

}  // namespace Vorlen::UI
