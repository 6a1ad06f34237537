/*
 * Answers the calls of the common UI without a screen, in one of two ways. Those that only inform
 * return a resolved promise, so code that waits for a window to close goes on at once. Those that
 * need a choice return a promise from the pool that nothing here settles, so neither the yes nor
 * the no path is taken.
 */
#pragma once

#include "core/Interfaces/ICommonUI.h"
#include "core/Promises/Deferred.h"
#include "engine/scene/Component.h"

namespace Vorlen::App {

/// Shows nothing: a message is over at once, and a question is never answered.
class NullCommonUI : public Component, public virtual ICommonUI {
public:
    IPromise<> ShowLoadingScreen() override { return Deferred<>::Resolved(); }
    void HideLoadingScreen() override {}
    IPromise<> ShowTermsOfService() override { return Deferred<>::Resolved(); }
    void ShowPlayerPersonalData() override {}
    void ShowChangePlayerNameWindow() override {}
    void ShowChangePlayerAvatarWindow() override {}
    // Left pending, as true or false would pass for a user's choice.
    IPromise<bool> ShowRetryConnectionQuestion(bool, const std::string&) override {
        return Deferred<bool>::GetFromPool();
    }
    void HideConnectionErrorMessage() override {}
    IPromise<> ShowUpdateRequiredMessage() override { return Deferred<>::Resolved(); }
    IPromise<> ShowForceReloadGameMessage(const std::string&, const std::string&) override {
        return Deferred<>::Resolved();
    }
    IPromise<> ShowMessage(const std::string&, const std::string&) override { return Deferred<>::Resolved(); }
    IPromise<> ShowLinkNotOpened(const std::string&) override { return Deferred<>::Resolved(); }
    IPromise<bool> ShowQuestion(const std::string&, const std::string&) override {
        return Deferred<bool>::GetFromPool();
    }
    IPromise<bool> ShowLargeDownloadConfirmation(uint64_t) override { return Deferred<bool>::GetFromPool(); }
    IPromise<bool> ShowEnterAnotherAccountQuestion(AccountType, const std::string&, uint32_t) override {
        return Deferred<bool>::GetFromPool();
    }
    // Also left pending, so that no purchase is confirmed or refused without a user.
    IPromise<bool> ShowBuyConfirmWindow(const Cost&) override { return Deferred<bool>::GetFromPool(); }
    void ShowPauseWindow() override {}
    void AddPauseWindowToStack() override {}
    IPromise<> ShowOpenLootBoxWindow(const std::vector<Drop>&, const LinkToLootBox&) override {
        return Deferred<>::Resolved();
    }
    IPromise<bool> ShowTutorialShowQuestion() override { return Deferred<bool>::GetFromPool(); }
    IPromise<> ShowTutorialIntro() override { return Deferred<>::Resolved(); }
    // The step has a result to choose, unlike the intro above, so it stays open like a question.
    // Code that must go on without a screen can't wait for it.
    IPromise<ShowTutorialResult> ShowTutorialWindow(const TutorialConfig::Step&, ITutorialMarker*) override {
        return Deferred<ShowTutorialResult>::GetFromPool();
    }
};

}  // namespace Vorlen::App
