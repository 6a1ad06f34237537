/*
 * Spreads unit icons over scroll pages and reuses the pages and icons of earlier calls from two
 * pools. SetUp first deactivates everything pooled, which frees it, then takes an icon for each
 * unit and another page when the last one is full.
 */
#include "ui/Windows/Portraits/UnitSquadInfo.h"

#include "ui/Windows/Controls/PageScroll.h"
#include "ui/Windows/Portraits/UnitIcon.h"

namespace Vorlen::UI {

namespace {

/// Activates the first of the pool that is not in use, or else a new copy.
template <class T>
T& TakeFromPool(std::vector<Handle<T>>& pool, const T& original, SceneObject* parent) {
    // Being inactive is all that marks an object as free. An icon that hides itself in Init for an
    // unknown unit is therefore taken again for the next one.
    auto found = std::ranges::find_if(pool, [](const Handle<T>& each) { return !each->GetObject().ActiveSelf(); });
    if (found == pool.end()) found = pool.insert(found, Instantiate(original, parent));
    SceneObject& object = (*found)->GetObject();
    object.SetParent(parent, Keep::LocalPose);
    // Reused objects would otherwise keep the sibling order of their earlier use.
    object.SetAsLastSibling();
    object.SetActive(true);
    return **found;
}

}  // namespace

VORLEN_COMPONENT(UnitSquadInfo);

void UnitSquadInfo::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("unitIconTemplate", unitIconTemplate);
    fields.Required("scroll", scroll);
    fields.Required("pageTemplate", pageTemplate);
    fields.Required("unitsPerPage", unitsPerPage);
}

void UnitSquadInfo::SetUp(const std::vector<LinkToUnit>& units) {
    HideTemplates();
    for (const auto& icon : iconsPool) icon->GetObject().SetActive(false);
    for (const auto& page : pagesPool) page->GetObject().SetActive(false);

    RectTransform* page = nullptr;
    for (size_t index = 0; index < units.size(); ++index) {
        // With unitsPerPage at 5, indexes 0 and 6 open a page, so 8 units take two. Index 0 opens
        // one for any setting, so the page is set before the first icon needs it.
        if (index % (size_t{unitsPerPage} + 1) == 0) {
            page = &TakeFromPool(pagesPool, *pageTemplate, pageTemplate->GetObject().Parent());
            scroll->AddPage(page->GetObject());
        }
        TakeFromPool(iconsPool, *unitIconTemplate, &page->GetObject()).Init(units[index]);
    }
    // No page was added for an empty list, so the scroll is told to update its layout here.
    if (!page) scroll->UpdateLayout();
}

void UnitSquadInfo::SetUp(const std::vector<UnitState>& units) {
    std::vector<LinkToUnit> links;
    for (const UnitState& state : units) links.push_back(state.linkToUnit);
    SetUp(links);
}

void UnitSquadInfo::HideTemplates() {
    unitIconTemplate->GetObject().SetActive(false);
    pageTemplate->GetObject().SetActive(false);
}

}  // namespace Vorlen::UI
