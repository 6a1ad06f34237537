#pragma once

#include "data/SharedData/Cm/Vector3Cm.h"
#include "meta/FortManager/FortObjectHandle.h"

namespace Vorlen::Meta {

/// The grip that moves a building. A drag only suggests a position, which is then confirmed or reverted.
class FortObjectMover final : public FortObjectHandle {
public:
    Event<> OnClick;
    Event<> OnMoveStart;
    Event<> OnMove;
    Event<> OnMoveFinish;

    Vector3Cm GetPosition() const { return confirmedPosition; }
    void SetPosition(Vector3Cm position);
    void SetCenterTo(Vector2 screenPosition);
    void ConfirmPosition() { confirmedPosition = Vector3Cm::RoundToCm(suggestedFloatPosition); }
    void RevertPosition() { SetPosition(confirmedPosition); }

    bool DragTryStart(Vector2 pos) override;
    void DragHandle(Vector2 from, Vector2 to) override;
    void DragFinish() override;
    void PointerUp() override;

private:
    void Suggest(Vector3 position);

    Vector3 suggestedFloatPosition{0};
    Vector3Cm confirmedPosition;
};

}  // namespace Vorlen::Meta
