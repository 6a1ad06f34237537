/*
 * Runs a rating dialog in two steps. The first confirmation judges the stars and switches to
 * thanks or to a review field; the second resolves the result as rated and hides the window.
 * OnInit must create the result before either step, and the first Resolve empties it, so the one
 * that follows on hiding changes nothing. For a review the panel rises to make room for the
 * keyboard, and OnUpdate sends it back once the field loses focus.
 */
#include "ui/Windows/Common/RateUsWindow.h"

#include "engine/base/Strings.h"
#include "engine/canvas/Events/EventSystem.h"
#include "ui/Helpers/Localized.h"
#include "ui/Helpers/Tween.h"

namespace Vorlen::UI {

VORLEN_WINDOW(RateUsWindow, .priority = true, .visibility = TintedRaycastBlocker);

namespace {

constexpr int32_t BestRating = 5;
constexpr float TapToCloseFadeSeconds = 0.5f;

}  // namespace

void RateUsWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("stars", stars);
    fields.Required("confirmButton", confirmButton);
    fields.Required("closeButton", closeButton);
    fields.Required("feedbackField", feedbackField);
    fields.Required("panel", panel);
    fields.Required("keyboardShownPosition", keyboardShownPosition);
    fields.Required("keyboardShownPanelHeight", keyboardShownPanelHeight);
    fields.Add("animationDuration", animationDuration);
    fields.Required("animationCurve", animationCurve);
    fields.Required("headerText", headerText);
    fields.Required("actionText", actionText);
    fields.Required("characterCountText", characterCountText);
    fields.Required("starVFX", starVFX);
    fields.Required("thanksText", thanksText);
    fields.Required("tapToCloseText", tapToCloseText);
    fields.Add("tapToHideShowDelay", tapToHideShowDelay);
}

void RateUsWindow::OnLoad() {
    // Height and position are taken before any animation has moved the panel, so that OnShowing
    // can restore them.
    defaultHeight = panel->Height();
    defaultPosition = panel->GetObject().LocalPosition();
    confirmButton->OnClick.Add(this, &RateUsWindow::Confirm);
    closeButton->OnClick.Add(this, &RateUsWindow::StackingHide);
    feedbackField->OnValueChanged.Add(this, &RateUsWindow::UpdateCounter);
    for (size_t index = 0; index < stars.size(); ++index) {
        // The index is copied into the handler, since the loop variable doesn't outlive the loop.
        stars[index]->OnValueChanged.Add(this, [this, index](bool selected) { PickStar(index, selected); });
    }
}

void RateUsWindow::OnInit() {
    result = Deferred<RateUsResult>::GetFromPool();
    feedbackField->SetText({});
    // Called directly, so the counter is right for the emptied field whether or not SetText
    // reports a change.
    UpdateCounter();
}

void RateUsWindow::OnShowing() {
    SetState(State::WaitingForRating);
    for (const auto& star : stars) {
        // Without notification, or clearing the stars would run PickStar and enable the confirm
        // button.
        star->SetIsOnWithoutNotify(false);
        star->SetInteractable(true);
    }
    spaceForKeyboardMade = false;
    confirmButton->SetInteractable(false);
    feedbackField->GetObject().SetActive(false);
    thanksText->SetActive(false);
    starVFX->SetActive(false);
    panel->SetHeight(defaultHeight);
    panel->GetObject().SetLocalPosition(defaultPosition);
    StartRoutine(OfferTapToClose());
}

void RateUsWindow::OnUpdate() {
    // Acts only after the panel has fully risen and the field is no longer focused.
    if (!spaceForKeyboardMade || feedbackField->IsFocused()) return;
    // Cleared before the routine starts, so the next frame doesn't start a second way back.
    spaceForKeyboardMade = false;
    StartRoutine(MakeSpaceForKeyboard(false));
}

int32_t RateUsWindow::CountStars() const {
    return static_cast<int32_t>(std::ranges::count_if(stars, [](const auto& star) { return star->IsOn(); }));
}

void RateUsWindow::PickStar(size_t index, bool selected) {
    // Lights the stars up to the picked one: index 2 lights three. It also handles a press on a
    // lit star, whose toggle has just gone off: with five lit, pressing the third leaves three.
    // Setting them without notification keeps this handler from calling itself.
    for (size_t each = 0; each < stars.size(); ++each) stars[each]->SetIsOnWithoutNotify(each <= index);
    if (selected) {
        // Switched off, moved and switched on again, so the effect starts afresh at the new star.
        starVFX->SetActive(false);
        starVFX->SetPosition(stars[index]->GetObject().Position());
        starVFX->SetActive(true);
    }
    confirmButton->SetInteractable(true);
}

void RateUsWindow::UpdateCounter() {
    // Counts decoded characters, not bytes: "é" takes two bytes in UTF-8 but counts as one.
    const size_t length = DecodeUtf8(feedbackField->GetText()).size();
    characterCountText->SetText(Format("{0}/{1}", length, feedbackField->CharacterLimit()));
}

void RateUsWindow::Confirm() {
    if (result && state == State::WaitingForRating) {
        // Four stars lead to the review field, five to the thanks.
        SetState(CountStars() < BestRating ? State::RatedBad : State::RatedWell);
        // The rating is final from here on; Resolve counts the same stars later.
        for (const auto& star : stars) star->SetInteractable(false);
    } else {
        // Has to come before hiding, because OnHiding resolves whatever is still pending as not
        // rated.
        Resolve(true);
        StackingHide();
    }
}

void RateUsWindow::Resolve(bool rated) {
    // The field is emptied before the promise resolves, so a handler that hides the window finds
    // nothing left to resolve.
    if (result) std::exchange(result, {}).Resolve({rated, CountStars(), feedbackField->GetText()});
}

void RateUsWindow::SetState(State newState) {
    state = newState;
    switch (state) {
        case State::WaitingForRating:
            headerText->SetText(Localized("#rate_us_header"));
            actionText->SetText(Localized("#rate_us_next_button"));
            break;
        case State::RatedWell:
            thanksText->SetActive(true);
            headerText->SetText(Localized("#rate_us_review_header"));
            actionText->SetText(Localized("#rate_us_store_button"));
            break;
        case State::RatedBad:
            feedbackField->GetObject().SetActive(true);
            StartRoutine(MakeSpaceForKeyboard(true));
            headerText->SetText({});
            actionText->SetText(Localized("#rate_us_review_button"));
            break;
    }
}

/// The panel grows on its way up, and keeps that height on its way back.
Routine RateUsWindow::MakeSpaceForKeyboard(bool show) {
    co_await Tween(animationDuration, [=, this](float time) {
        // The end is fixed at 1 whatever the curve gives there, so the panel lands exactly on its
        // target.
        const float share = time < 1 ? animationCurve.Evaluate(time) : 1;
        // The way back mirrors the way up: a share of 0.25 means raised = 0.75.
        const float raised = show ? share : 1 - share;
        if (show) panel->SetHeight(Lerp(defaultHeight, keyboardShownPanelHeight, raised));
        panel->GetObject().SetLocalPosition(Lerp(defaultPosition, keyboardShownPosition->LocalPosition(), raised));
        characterCountText->SetAlpha(raised);
    });
    if (!show) co_return;
    // Set only after the rise. Earlier, OnUpdate would take the unfocused field for a closed
    // keyboard and send the panel back midway.
    spaceForKeyboardMade = true;
    if (auto* events = EventSystem::Current()) events->SetSelected(&feedbackField->GetObject());
}

Routine RateUsWindow::OfferTapToClose() {
    // Closing waits for the delay and the fade, 2 + 0.5 = 2.5 s with the default delay, so a stray
    // tap can't dismiss the window at once.
    closeButton->SetInteractable(false);
    tapToCloseText->SetAlpha(0);
    co_await WaitRealSeconds(tapToHideShowDelay);
    co_await Tween(TapToCloseFadeSeconds, [this](float time) { tapToCloseText->SetAlpha(time); });
    closeButton->SetInteractable(true);
}

}  // namespace Vorlen::UI
