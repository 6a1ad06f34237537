#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Promises/IPromise.h"
#include "data/SharedData/Config/Cost.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/Config/TutorialConfig.h"
#include "data/SharedData/DTO/Drop.h"
#include "data/SharedData/MetaEnums.h"
#include "engine/base/Event.h"

namespace Vorlen::inline Core {

class ITutorialMarker;

/// The screens that every game mode can show. A question resolves with its answer, a message when it is closed.
class ICommonUI {
public:
    virtual ~ICommonUI() = default;

    Event<> OnLoadingStarted;
    Event<> OnLoadingFinished;
    /// These two are shared by all the facades, which come and go with the game modes.
    static inline Event<> OnTermsOfServiceAccepted;
    static inline Event<> OnRetryConnectionQuestionShown;

    virtual IPromise<> ShowLoadingScreen() = 0;
    virtual void HideLoadingScreen() = 0;

    /// Resolves when they are accepted.
    virtual IPromise<> ShowTermsOfService() = 0;
    virtual void ShowPlayerPersonalData() = 0;
    virtual void ShowChangePlayerNameWindow() = 0;
    virtual void ShowChangePlayerAvatarWindow() = 0;

    virtual IPromise<bool> ShowRetryConnectionQuestion(bool canCancel,
                                                       const std::string& messageKey = "#connecting_to_server") = 0;
    virtual void HideConnectionErrorMessage() = 0;
    virtual IPromise<> ShowUpdateRequiredMessage() = 0;
    virtual IPromise<> ShowForceReloadGameMessage(const std::string& reasonKey, const std::string& headerKey) = 0;
    virtual IPromise<> ShowMessage(const std::string& headerkey, const std::string& messageKey) = 0;
    /// Says that nothing on the device could open an address, and shows it.
    virtual IPromise<> ShowLinkNotOpened(const std::string& address) = 0;

    virtual IPromise<bool> ShowQuestion(const std::string& message, const std::string& customCancelButton = {}) = 0;
    virtual IPromise<bool> ShowLargeDownloadConfirmation(uint64_t totalBytes) = 0;
    virtual IPromise<bool> ShowEnterAnotherAccountQuestion(AccountType accountType, const std::string& accountName,
                                                           uint32_t accountLvl) = 0;
    virtual IPromise<bool> ShowBuyConfirmWindow(const Cost& cost) = 0;

    /// Both pause the game.
    virtual void ShowPauseWindow() = 0;
    virtual void AddPauseWindowToStack() = 0;

    /// Resolves when shown.
    virtual IPromise<> ShowOpenLootBoxWindow(const std::vector<Drop>& result, const LinkToLootBox& linkToLootBox) = 0;

    virtual IPromise<bool> ShowTutorialShowQuestion() = 0;
    virtual IPromise<> ShowTutorialIntro() = 0;
    virtual IPromise<ShowTutorialResult> ShowTutorialWindow(const TutorialConfig::Step& stepConfig,
                                                            ITutorialMarker* marker) = 0;
};

}  // namespace Vorlen::inline Core
