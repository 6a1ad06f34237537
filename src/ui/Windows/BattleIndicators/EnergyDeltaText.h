#pragma once

#include "engine/base/Curve.h"
#include "engine/canvas/Text/Text.h"

namespace Vorlen::UI {

/// Lets each change of the energy float up from its number, and tints the number for a moment.
class EnergyDeltaText final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetNewAmount(int amount);

private:
    struct TextDrop {
        Handle<Text> text;
        double startTime = 0;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void ReleaseDrop();
    void MakeWay();
    float Progress(const TextDrop& drop) const;
    /// Where the drop has come to, over its start.
    float Height(const TextDrop& drop) const;
    void Place(const TextDrop& drop) const;
    Color DeltaColor() const { return lastDelta < 0 ? negativeDeltaColor : positiveDeltaColor; }
    Text* MakeText() const { return Instantiate(*deltaText, deltaText->GetObject().Parent()); }

    Handle<Text> deltaText;  ///< What the drops are copies of.
    Handle<Text> energyAmountText;
    float deltaMessageLifeTime = 1;
    Curve fadeOutCurve;
    Curve flyUpCurve;
    Curve colorNormalizationCurve;
    Color negativeDeltaColor{1, 0, 0, 1};
    Color positiveDeltaColor{0, 1, 0, 1};
    int poolCapacity = 10;
    float flyHeight = 10;
    float amountColorNormalizationTime = 1;

    int currentAmount = 0;
    int lastDelta = 0;
    double lastChangeTime = 0;
    Color normalColor;
    std::vector<Handle<Text>> pool;
    std::vector<TextDrop> activeDrops;
};

}  // namespace Vorlen::UI
