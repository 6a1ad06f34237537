#pragma once

#include "engine/base/Math.h"
#include "meta/FortManager/FortObjectHandle.h"

namespace Vorlen::Meta {

/// The grip that turns a building. Angles are in degrees and are not wrapped.
class FortObjectRotator final : public FortObjectHandle {
public:
    Event<> OnRotateStart;
    Event<> OnRotate;
    Event<> OnRotateFinish;

    int32_t GetRotation() const { return confirmedRotation; }
    void SetRotation(int32_t degrees);
    void ConfirmRotation() { confirmedRotation = RoundToInt(suggestedFloatRotation); }
    void RevertRotation() { SetRotation(confirmedRotation); }

    bool DragTryStart(Vector2 pos) override;
    void DragHandle(Vector2 from, Vector2 to) override;
    void DragFinish() override;

private:
    void Suggest(float degrees);

    float suggestedFloatRotation = 0;
    int32_t confirmedRotation = 0;
};

}  // namespace Vorlen::Meta
