#pragma once

#include "engine/canvas/Graphics/Image.h"
#include "ui/Helpers/AlphaChanger.h"

namespace Vorlen::UI {

/// The circle that grows under a finger that is held down.
class LongTapIndicator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows it, grown by a share from 0 to 1.
    void UpdateValue(float valueNorm);
    void UpdatePosition(Vector2 position) { image->GetRect().SetAnchoredPosition(position); }

    /// Both are ignored while it is hiding.
    void HideWithFade() { BeginHiding(State::HidingWithFade); }
    void HideWithExpand();
    bool IsHidingState() const { return state == State::HidingWithFade || state == State::HidingWithExpand; }

    float GetSizeValue() const { return image->GetRect().Width(); }
    void SetSizeValue(float size) { image->GetRect().SetSize(Vector2(size)); }
    void SetSizeNorm(float valueNorm) { SetSizeValue(LerpUnclamped(minSize, maxSize, valueNorm)); }
    void SetAlpha(float valueNorm) { image->SetAlpha(fillerMaxAlpha * valueNorm); }

private:
    enum class State { Hidden, Visible, HidingWithFade, HidingWithExpand };

    void OnStart() override { RectTransform::Of(*fillFinishImage).SetSize(Vector2(maxSize)); }
    void OnUpdate() override;

    void BeginHiding(State how);

    Handle<Image> image;
    float minSize = 100;
    float maxSize = 200;
    float hideDuration = 0.1f;
    float fillerMaxAlpha = 1;
    Handle<AlphaChanger> fillFinishImage;

    State state = State::Hidden;
    double hideFinishTime = 0;
    float hideSizeStart = 0;
};

}  // namespace Vorlen::UI
