#pragma once

#include "core/Promises/Deferred.h"
#include "engine/scene/Component.h"

namespace Vorlen::UI {

/// Fades and scales a window in and out. A command rejects the promise of one that is still running.
class WindowAnimator final : public Component {
public:
    void Describe(Fields& fields) override;

    IPromise<> Show() { return MoveTo(1); }
    IPromise<> Hide() { return MoveTo(0); }
    bool IsHidden() const { return goalState == 0; }

private:
    struct State {
        float alpha = 1;
        float scale = 1;

        void Describe(Fields& fields);
    };

    void OnCreate() override { ApplyState(); }
    void OnUpdate() override;

    IPromise<> MoveTo(float goal);
    void ApplyState();

    bool animateScale = true;
    bool animateAlpha = true;
    State visibleState;
    State hiddenState{0, 1.2f};

    float currentState = 0;  ///< From 0, hidden, to 1.
    float goalState = 0;
    Deferred<> onCompleteDeferred;
};

}  // namespace Vorlen::UI
