#pragma once

#include "core/Interfaces/ICommonUI.h"
#include "engine/scene/Component.h"

namespace Vorlen::UI {

class EnterName;
class PauseWindow;
struct EnterNameInitData;

/// Opens the screens that every game mode needs; the facades of the fort and of the battle derive from it. A facade's
/// openers are spread over source files by family of windows.
class CommonUI : public Component, public virtual ICommonUI {
public:
    IPromise<> ShowLoadingScreen() override;
    void HideLoadingScreen() override;
    IPromise<> ShowTermsOfService() override;

    IPromise<bool> ShowRetryConnectionQuestion(bool canCancel, const std::string& headerkey) override;
    void HideConnectionErrorMessage() override;
    IPromise<> ShowUpdateRequiredMessage() override;
    IPromise<> ShowForceReloadGameMessage(const std::string& reasonKey, const std::string& headerKey) override;
    IPromise<> ShowMessage(const std::string& headerKey, const std::string& messageKey) override;
    IPromise<> ShowLinkNotOpened(const std::string& address) override;

    /// Takes texts, not keys.
    IPromise<bool> ShowModalYesNo(const std::string& messageText, const std::string& customCancelTitle = {});
    IPromise<bool> ShowQuestion(const std::string& message, const std::string& customCancelButton) override;
    IPromise<bool> ShowLargeDownloadConfirmation(uint64_t totalBytes) override;
    IPromise<bool> ShowEnterAnotherAccountQuestion(AccountType accountType, const std::string& accountName,
                                                   uint32_t accountLvl) override;
    IPromise<bool> ShowBuyConfirmWindow(const Cost& cost) override;

    // CommonUIAccount.cpp
    void ShowPlayerPersonalData() override;
    void ShowChangePlayerNameWindow() override;
    void ShowChangePlayerAvatarWindow() override;
    /// The dialog stays open after its answer, until `HideNameRequest`.
    IPromise<std::string> ShowNameRequest(const EnterNameInitData& initData);
    void HideNameRequest();

    // CommonUIPause.cpp
    void ShowPauseWindow() override;
    void AddPauseWindowToStack() override;
    /// What a confirmed quit from the pause menu does.
    virtual void QuitGame();

    // CommonUIRewards.cpp
    IPromise<> ShowOpenLootBoxWindow(const std::vector<Drop>& dropList, const LinkToLootBox& linkToLootBox) override;

    // CommonUITutorial.cpp
    IPromise<bool> ShowTutorialShowQuestion() override;
    IPromise<> ShowTutorialIntro() override;
    IPromise<ShowTutorialResult> ShowTutorialWindow(const TutorialConfig::Step& stepConfig,
                                                    ITutorialMarker* marker) override;

private:
    void OnPauseWindowShown(PauseWindow* pauseWindow);

    Handle<EnterName> enterNameWindow;
};

}  // namespace Vorlen::UI
