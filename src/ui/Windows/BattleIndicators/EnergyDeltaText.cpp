#include "ui/Windows/BattleIndicators/EnergyDeltaText.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(EnergyDeltaText);

namespace {

/// The share of its life that a drop skips to make way for the next.
constexpr float JumpAhead = 0.3f;

}  // namespace

void EnergyDeltaText::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("deltaText", deltaText);
    fields.Required("energyAmountText", energyAmountText);
    fields.Add("deltaMessageLifeTime", deltaMessageLifeTime);
    fields.Required("fadeOutCurve", fadeOutCurve);
    fields.Required("flyUpCurve", flyUpCurve);
    fields.Required("colorNormalizationCurve", colorNormalizationCurve);
    fields.Add("negativeDeltaColor", negativeDeltaColor);
    fields.Add("positiveDeltaColor", positiveDeltaColor);
    fields.Add("poolCapacity", poolCapacity);
    fields.Add("flyHeight", flyHeight);
    fields.Add("amountColorNormalizationTime", amountColorNormalizationTime);
}

void EnergyDeltaText::OnCreate() {
    deltaText->GetObject().SetActive(false);
    normalColor = energyAmountText->GetColor();
    while (std::ssize(pool) < poolCapacity) pool.emplace_back(MakeText());
}

void EnergyDeltaText::SetNewAmount(int amount) {
    if (amount == currentAmount) return;
    lastDelta = amount - std::exchange(currentAmount, amount);
    lastChangeTime = Time::Scaled();
    energyAmountText->SetColor(DeltaColor());
    ReleaseDrop();
}

void EnergyDeltaText::ReleaseDrop() {
    if (pool.empty()) pool.emplace_back(MakeText());
    Text& text = *pool.back();
    pool.pop_back();

    const Vector2 start = deltaText->GetRect().AnchoredPosition();
    text.SetText(fmt::format("{:+}", lastDelta));
    text.SetColor(DeltaColor().WithAlpha(deltaText->GetColor().a));
    text.GetRect().SetAnchoredPosition(start);
    text.GetObject().SetActive(true);

    if (!activeDrops.empty()) {
        const RectTransform& last = activeDrops.back().text->GetRect();
        const bool inTheWay = last.AnchoredPosition().y - start.y < last.Height();
        if (inTheWay) activeDrops.back().startTime -= JumpAhead * deltaMessageLifeTime;
    }
    activeDrops.push_back({&text, Time::Scaled()});
}

void EnergyDeltaText::OnUpdate() {
    const auto shareSince = [](double time, float duration) {
        return Clamp01(static_cast<float>(Time::Scaled() - time) / duration);
    };
    if (lastDelta != 0) {
        const float calmed = colorNormalizationCurve.Evaluate(shareSince(lastChangeTime, amountColorNormalizationTime));
        energyAmountText->SetColor(Lerp(DeltaColor(), normalColor, calmed));
    }

    const Vector2 start = deltaText->GetRect().AnchoredPosition();
    for (const TextDrop& drop : activeDrops) {
        const float progress = shareSince(drop.startTime, deltaMessageLifeTime);
        drop.text->SetAlpha(Lerp(deltaText->GetColor().a, 0.0f, fadeOutCurve.Evaluate(progress)));
        drop.text->GetRect().SetAnchoredPosition(start + Vector2(0, flyHeight * flyUpCurve.Evaluate(progress)));
        if (progress < 1) continue;
        drop.text->GetObject().SetActive(false);
        pool.push_back(drop.text);
    }
    std::erase_if(activeDrops, [](const TextDrop& drop) { return !drop.text->GetObject().ActiveSelf(); });
}

}  // namespace Vorlen::UI
