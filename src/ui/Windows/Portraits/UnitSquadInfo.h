#pragma once

#include "data/SharedData/UnitState.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

class PageScroll;
class UnitIcon;

/// The icons of a force's units, on pages.
class UnitSquadInfo final : public ElementBase {
public:
    void Describe(Fields& fields) override;

    void SetUp(const std::vector<LinkToUnit>& units);
    void SetUp(const std::vector<UnitState>& units);

private:
    void OnCreate() override { HideTemplates(); }

    void HideTemplates();

    Handle<UnitIcon> unitIconTemplate;
    Handle<PageScroll> scroll;
    Handle<RectTransform> pageTemplate;
    uint32_t unitsPerPage = 0;  ///< A page holds one more than this.

    std::vector<Handle<RectTransform>> pagesPool;
    std::vector<Handle<UnitIcon>> iconsPool;
};

}  // namespace Vorlen::UI
