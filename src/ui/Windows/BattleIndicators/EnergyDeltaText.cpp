/*
 * Turns a run of energy totals into signed texts that float up and fade. SetNewAmount finds the
 * difference, tints the number and releases a drop, which takes a text from the pool, joins
 * activeDrops and pushes older drops out of its way. OnUpdate then moves the drops, returns
 * finished texts to the pool and lets the tint fade. A drop's position and alpha follow from its
 * start time alone, so shifting that time is enough to move it.
 */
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
    // Has to be read before the first tint, or the number would fade back to the wrong colour.
    normalColor = energyAmountText->GetColor();
    while (std::ssize(pool) < poolCapacity) pool.emplace_back(MakeText());
}

void EnergyDeltaText::SetNewAmount(int amount) {
    // An unchanged total leaves no drop, and it also keeps lastDelta from being set to zero, which
    // OnUpdate takes to mean that nothing has changed yet.
    if (amount == currentAmount) return;
    // Going from 50 to 30 stores 30 and gives -20.
    lastDelta = amount - std::exchange(currentAmount, amount);
    lastChangeTime = Time::Scaled();
    energyAmountText->SetColor(DeltaColor());
    ReleaseDrop();
}

void EnergyDeltaText::ReleaseDrop() {
    // The capacity is a starting stock and not a limit: a burst makes more texts, and they stay in
    // the pool afterwards.
    if (pool.empty()) pool.emplace_back(MakeText());
    Text& text = *pool.back();
    pool.pop_back();

    const Vector2 start = deltaText->GetRect().AnchoredPosition();
    text.SetText(fmt::format("{:+}", lastDelta));
    text.SetColor(DeltaColor().WithAlpha(deltaText->GetColor().a));
    text.GetRect().SetAnchoredPosition(start);
    text.GetObject().SetActive(true);

    // New drops go to the back, so the list runs from oldest to newest, the order that MakeWay
    // relies on.
    activeDrops.push_back({&text, Time::Scaled()});
    MakeWay();
}

/// Each drop that is too close above the one below it jumps ahead, from the newest up, so that a quick run of changes
/// leaves no two drops on top of each other.
void EnergyDeltaText::MakeWay() {
    // Starts at the second newest: with three drops it visits 1 and then 0, with one drop none.
    // The list must not be empty, which ReleaseDrop ensures by adding its drop first.
    for (size_t above = activeDrops.size() - 1; above-- > 0;) {
        TextDrop& drop = activeDrops[above];
        const float below = Height(activeDrops[above + 1]);
        // The test of progress ends the loop for a drop that cannot get clear. With jumps of 0.3 a
        // new drop goes through 0.3, 0.6 and 0.9 and is at its end after the fourth.
        while (Progress(drop) < 1 && Height(drop) - below < drop.text->GetRect().Height())
            drop.startTime -= JumpAhead * deltaMessageLifeTime;
        Place(drop);
    }
}

float EnergyDeltaText::Progress(const TextDrop& drop) const {
    return Clamp01(static_cast<float>(Time::Scaled() - drop.startTime) / deltaMessageLifeTime);
}

float EnergyDeltaText::Height(const TextDrop& drop) const {
    return deltaText->GetRect().AnchoredPosition().y + flyHeight * flyUpCurve.Evaluate(Progress(drop));
}

void EnergyDeltaText::Place(const TextDrop& drop) const {
    const float progress = Progress(drop);
    // The curve gives how much has faded: 0 keeps the template's alpha, 1 makes the drop
    // invisible.
    drop.text->SetAlpha(Lerp(deltaText->GetColor().a, 0.0f, fadeOutCurve.Evaluate(progress)));
    drop.text->GetRect().SetAnchoredPosition({deltaText->GetRect().AnchoredPosition().x, Height(drop)});
}

void EnergyDeltaText::OnUpdate() {
    if (lastDelta != 0) {
        const float since = static_cast<float>(Time::Scaled() - lastChangeTime) / amountColorNormalizationTime;
        energyAmountText->SetColor(Lerp(DeltaColor(), normalColor, colorNormalizationCurve.Evaluate(Clamp01(since))));
    }

    for (const TextDrop& drop : activeDrops) {
        Place(drop);
        if (Progress(drop) < 1) continue;
        drop.text->GetObject().SetActive(false);
        pool.push_back(drop.text);
    }
    // Drops are erased after the loop, since erasing within it would upset the iteration. It has
    // to happen before ReleaseDrop can switch a pooled text on again, or the finished drop would
    // pass for a live one.
    std::erase_if(activeDrops, [](const TextDrop& drop) { return !drop.text->GetObject().ActiveSelf(); });
}

}  // namespace Vorlen::UI
