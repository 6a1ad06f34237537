#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"
#include "engine/canvas/Widgets/ScrollRect.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Elements/ElementSet.h"

namespace Vorlen::UI {

/// A way to play, in two looks: the first of each pair is the normal one, and the second the selected.
class BattleModeButton final : public ElementBase {
public:
    Event<> OnBigButton;
    Event<> OnFightButton;

    void Describe(Fields& fields) override;
    void Init(const Data::LinkToChallenge& link);
    void Init(const std::shared_ptr<const Sprite>& sprite, const std::string& title, const std::string& description);
    void SetSelected(bool selected);
    const Data::LinkToChallenge& LinkToChallenge() const { return linkToChallenge; }

private:
    void OnCreate() override;

    Handle<Button> bigButton;
    Handle<Button> fightButton;
    Handle<Image> buttonImage1, buttonImage2;
    Handle<Text> buttonTitle1, buttonTitle2;
    Handle<Text> buttonDescription1, buttonDescription2;
    Handle<SceneObject> normalButton;
    Handle<SceneObject> selectedButton;

    Data::LinkToChallenge linkToChallenge;
};

/// The list of challenges. Each brings its own army, so it starts without a preparation.
class SelectChallenge final : public BaseWindow {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    void OnLoad() override;
    void OnShowing() override;

    void Select(const LinkToChallenge& link, bool scrollToIt);
    void Fight(int index);

    std::vector<LinkToChallenge> challenges;
    Handle<Button> backButton;
    Handle<ScrollRect> challengesScrollRect;
    Handle<ElementSet> modeButtonsSet;
};

}  // namespace Vorlen::UI
