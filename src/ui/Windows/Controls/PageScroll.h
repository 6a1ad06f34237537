#pragma once

#include "engine/canvas/Events/PointerEvents.h"
#include "engine/canvas/RectTransform.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Elements/ElementSet.h"

namespace Vorlen::UI {

/// Pages side by side, each as large as this element, turned by a swipe or by their dots.
class PageScroll final : public ElementBase, public IPointerDragHandler {
public:
    void Describe(Fields& fields) override;

    void AddPage(SceneObject& page);
    void SetPageActive(int index, bool active);
    void UpdateLayout();
    void NavigateTo(int index, bool snapImmediately);
    int GetActivePagesCount() const;

    void OnBeginDrag(const PointerEventData&) override { dragging = activePagesCount > 1; }
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;

private:
    void OnCreate() override { UpdateLayout(); }
    void OnEnable() override { NavigateTo(selectedIndex, true); }
    void OnDisable() override { dragging = false; }
    void OnLateUpdate() override;

    /// Where the container stands to show that page; the first has the largest x.
    float TargetOf(int index) const;
    float X() const { return pagesContainer->AnchoredPosition().x; }
    void SetX(float x) { pagesContainer->SetAnchoredPosition({x, pagesContainer->AnchoredPosition().y}); }
    void Select(int index);

    Handle<ElementSet> pageIndicatorsSet;
    float lerpSpeed = 100;
    Handle<RectTransform> pagesContainer;

    int selectedIndex = 0;
    int activePagesCount = 0;
    bool dragging = false;
    Vector2 pageSize;
};

}  // namespace Vorlen::UI
