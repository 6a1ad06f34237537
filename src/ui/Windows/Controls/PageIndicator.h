/*
 * Holds a dot's page index and its selected state, while the progress of the fade lives in the
 * alpha of `selectedImage`.
 */
#pragma once

#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// The dot of one page of a `PageScroll`.
class PageIndicator final : public ElementBase {
public:
    // Carries the index given to the latest `Init`.
    Event<int> OnClick;

    void Describe(Fields& fields) override;

    void Init(int newIndex) { index = newIndex; }
    void SetSelected(bool isSelected, bool animate);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Show(float share);

    Handle<Button> button;
    Handle<Image> selectedImage;
    Handle<Image> normalImage;
    float fadeDuration = 0.25f;

    int index = 0;
    // The goal of the fade, which the images may not have reached yet.
    bool selected = false;
};

}  // namespace Vorlen::UI
