/*
 * Draws the card that an income brings next, with a fill that grows as the wait runs down.
 * OnCreate picks one of the player's two incomes, listens to its card, its progress and its
 * enrolments, then pushes the present values through the same setters so that the icon is right
 * before the first change. ShowCard also switches the whole object on and off.
 */
#include "core/Interfaces/IBattleTracker.h"
#include "core/Services.h"
#include "data/SharedData/Config/Card.h"
#include "engine/base/Curve.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"

namespace Vorlen::UI {

namespace {

/// The card that one of the player's incomes brings next, and how long that is still to wait.
class NextCardIcon final : public Component {
    bool isAbility = false;
    Handle<Image> iconBack;
    Handle<Image> iconFront;
    Handle<Text> labelText;
    Curve bounceCurve;
    float bounceTime = 0.5f;

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Add("isAbility", isAbility);
        fields.Required("iconBack", iconBack);
        fields.Required("iconFront", iconFront);
        fields.Required("labelText", labelText);
        fields.Required("bounceCurve", bounceCurve);
        fields.Add("bounceTime", bounceTime);
    }

    void OnCreate() override {
        IBattleTracker& tracker = Services::BattleTracker();
        auto& income = isAbility ? tracker.PlayerAbilityIncomeManager() : tracker.PlayerResourceIncomeManager();
        income.NextCard().OnValueChanged.Add(this, &NextCardIcon::ShowCard);
        income.NextCardProgress().OnValueChanged.Add(iconFront.Get(), &Image::SetFillAmount);
        income.OnCardEnrolledAfterCooldown.Add(this, [this] {
            // ShowCard switches the object off when no card is due, and the bounce is then
            // skipped.
            if (IsActiveAndEnabled()) StartRoutine(Bounce());
        });
        iconFront->SetFillAmount(income.NextCardProgress().Value());
        ShowCard(income.NextCard().Value());
    }

    void ShowCard(const std::shared_ptr<const Data::Card>& card) {
        // The object switches itself off here, so the subscription to NextCard has to bring it
        // back.
        GetObject().SetActive(card != nullptr);
        if (!card) return;
        iconBack->SetSprite(card->icon);
        iconFront->SetSprite(card->icon);
        // An amount of 25 is written as "25", while zero or less leaves the label blank.
        labelText->SetText(card->resourceAmount > 0 ? Format("{0}", card->resourceAmount) : "");
    }

    Routine Bounce() {
        // With a bounceTime of 0.5 s, a frame of 0.05 s moves the share on by 0.1.
        for (double share = 0; share <= 1; share += Time::Delta() / bounceTime) {
            GetObject().SetLocalScale(Vector3(bounceCurve.Evaluate(static_cast<float>(share))));
            co_await NextFrame();
        }
        // The last step can fall short of 1, and the curve need not end at 1, so the normal scale
        // is set outright.
        GetObject().SetLocalScale(Vector3(1));
    }
};

VORLEN_COMPONENT(NextCardIcon);

}  // namespace

}  // namespace Vorlen::UI
