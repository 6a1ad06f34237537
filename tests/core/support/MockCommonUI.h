/*
 * Stands in for the common windows and messages, so a test can expect a call and choose the
 * player's answer without showing anything. It is also an Object, like the components that
 * normally provide services.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/Interfaces/ICommonUI.h"

namespace Vorlen::Testing {

class MockCommonUI : public Object, public ICommonUI {
public:
    // Without an action set by the test, gMock returns a default-constructed promise that nothing
    // will settle. Code that waits for the answer needs an action returning a promise from a
    // Deferred.
    MOCK_METHOD(IPromise<>, ShowLoadingScreen, (), (override));
    MOCK_METHOD(void, HideLoadingScreen, (), (override));
    MOCK_METHOD(IPromise<>, ShowTermsOfService, (), (override));
    MOCK_METHOD(void, ShowPlayerPersonalData, (), (override));
    MOCK_METHOD(void, ShowChangePlayerNameWindow, (), (override));
    MOCK_METHOD(void, ShowChangePlayerAvatarWindow, (), (override));
    // The promised bool is the player's answer; a promise without a value only tells that the
    // message is done with.
    MOCK_METHOD(IPromise<bool>, ShowRetryConnectionQuestion, (bool, const std::string&), (override));
    MOCK_METHOD(void, HideConnectionErrorMessage, (), (override));
    MOCK_METHOD(IPromise<>, ShowUpdateRequiredMessage, (), (override));
    MOCK_METHOD(IPromise<>, ShowForceReloadGameMessage, (const std::string&, const std::string&), (override));
    MOCK_METHOD(IPromise<>, ShowMessage, (const std::string&, const std::string&), (override));
    MOCK_METHOD(IPromise<>, ShowLinkNotOpened, (const std::string&), (override));
    MOCK_METHOD(IPromise<bool>, ShowQuestion, (const std::string&, const std::string&), (override));
    MOCK_METHOD(IPromise<bool>, ShowLargeDownloadConfirmation, (uint64_t), (override));
    MOCK_METHOD(IPromise<bool>, ShowEnterAnotherAccountQuestion, (AccountType, const std::string&, uint32_t),
                (override));
    MOCK_METHOD(IPromise<bool>, ShowBuyConfirmWindow, (const Cost&), (override));
    MOCK_METHOD(void, ShowPauseWindow, (), (override));
    MOCK_METHOD(void, AddPauseWindowToStack, (), (override));
    // The arguments arrive as references, so a test that looks at them after the call has to copy
    // them.
    MOCK_METHOD(IPromise<>, ShowOpenLootBoxWindow, (const std::vector<Drop>&, const LinkToLootBox&), (override));
    MOCK_METHOD(IPromise<bool>, ShowTutorialShowQuestion, (), (override));
    MOCK_METHOD(IPromise<>, ShowTutorialIntro, (), (override));
    MOCK_METHOD(IPromise<ShowTutorialResult>, ShowTutorialWindow, (const TutorialConfig::Step&, ITutorialMarker*),
                (override));
};

}  // namespace Vorlen::Testing
