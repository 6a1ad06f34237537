/*
 * Turns pages by moving one wide container sideways. `UpdateLayout` measures this element, counts
 * the active pages and sets up the dots; `Select` settles on a page, and `OnLateUpdate` slides the
 * container there unless a drag holds it. Positions follow from `pageSize` and `activePagesCount`,
 * so a change of either has to go through `UpdateLayout`.
 */
#include "ui/Windows/Controls/PageScroll.h"

#include "engine/canvas/Canvas.h"
#include "ui/Windows/Controls/PageIndicator.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(PageScroll);

namespace {

// As shares of a page's width.
constexpr float Overscroll = 0.2f;
constexpr float TurningDistance = 0.25f;

}  // namespace

void PageScroll::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("pageIndicatorsSet", pageIndicatorsSet);
    fields.Add("lerpSpeed", lerpSpeed);
    fields.Required("pagesContainer", pagesContainer);
}

void PageScroll::AddPage(SceneObject& page) {
    page.SetParent(&pagesContainer->GetObject(), Keep::LocalPose);
    UpdateLayout();
}

// `index` counts all children, hidden ones too, whereas the selected index stays below the number
// of active pages. An index out of range is ignored.
void PageScroll::SetPageActive(int index, bool active) {
    const auto& pages = pagesContainer->GetObject().Children();
    if (index < 0 || index >= std::ssize(pages)) return;
    pages[index]->SetActive(active);
    UpdateLayout();
}

void PageScroll::UpdateLayout() {
    activePagesCount = GetActivePagesCount();
    pageSize = GetRect().Size();
    pagesContainer->SetWidth(pageSize.x * static_cast<float>(activePagesCount));
    for (SceneObject* page : pagesContainer->GetObject().Children()) RectTransform::Of(*page).SetSize(pageSize);

    // Brings the selection back into range if pages have gone, before the dots and the position
    // below read it.
    Select(selectedIndex);
    pageIndicatorsSet->Init<PageIndicator>(activePagesCount, [this](PageIndicator& dot, int index) {
        dot.Init(index);
        dot.SetSelected(index == selectedIndex, false);
        // A dot may come from an earlier layout; without this, one press would call `Select`
        // several times.
        dot.OnClick.RemoveAll(this);
        dot.OnClick.Add(this, &PageScroll::Select);
    });
    pageIndicatorsSet->GetObject().SetActive(activePagesCount > 1);
    SetX(TargetOf(selectedIndex));
}

void PageScroll::NavigateTo(int index, bool snapImmediately) {
    Select(index);
    if (snapImmediately) SetX(TargetOf(selectedIndex));
}

int PageScroll::GetActivePagesCount() const {
    return static_cast<int>(std::ranges::count_if(pagesContainer->GetObject().Children(), &SceneObject::ActiveSelf));
}

void PageScroll::OnDrag(const PointerEventData& pointer) {
    if (!dragging) return;
    const float step = pointer.delta.x / GetComponentInParent<Canvas>()->ScaleFactor();
    // Measured at the end that the step moves towards. With pages 100 wide the limit is 20: at 10
    // past the end half of the step is applied, at 20 none.
    const float pastTheEnd = step > 0 ? X() - TargetOf(0) : TargetOf(activePagesCount - 1) - X();
    SetX(X() + step * (1 - InverseLerp(0, pageSize.x * Overscroll, pastTheEnd)));
}

void PageScroll::OnEndDrag(const PointerEventData& pointer) {
    if (!std::exchange(dragging, false)) return;
    const float moved = X() - TargetOf(selectedIndex);
    const float far = pageSize.x * TurningDistance;
    // With pages 100 wide, 10 to the left turns the page if the pointer was last moving left, and
    // 30 to the left turns it in any case.
    if ((moved <= 0 && pointer.delta.x < 0) || moved < -far) {
        Select(selectedIndex + 1);
    } else if ((moved >= 0 && pointer.delta.x > 0) || moved > far) {
        Select(selectedIndex - 1);
    }
}

void PageScroll::OnLateUpdate() {
    // A resize is caught here by comparing sizes, and the layout then jumps to the selected page
    // without sliding.
    if (GetRect().Size() != pageSize) UpdateLayout();
    if (dragging || activePagesCount < 2) return;
    SetX(Lerp(X(), TargetOf(selectedIndex), static_cast<float>(Time::UnscaledDelta()) * lerpSpeed));
}

float PageScroll::TargetOf(int index) const {
    // Three pages of width 100 give 100, 0 and -100.
    return pageSize.x * static_cast<float>(activePagesCount - 2 * index - 1) / 2;
}

void PageScroll::Select(int index) {
    // With no active page the upper bound is -1, and taking the maximum last turns that into 0.
    selectedIndex = std::max(std::min(index, activePagesCount - 1), 0);
    int position = 0;
    for (PageIndicator* dot : pageIndicatorsSet->ActiveElements<PageIndicator>()) {
        dot->SetSelected(position++ == selectedIndex, true);
    }
}

}  // namespace Vorlen::UI
