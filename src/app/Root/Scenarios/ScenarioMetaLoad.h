#pragma once

#include "app/Root/Scenarios/ScenarioClientBase.h"
#include "data/SharedData/Config/ServerAddress.h"

namespace Vorlen::App {

/// Normal play: gets the content, finds the server, logs in, and opens the fort or the tutorial's battle.
class ScenarioMetaLoad final : public ScenarioClientBase {
public:
    void Run() override;

private:
    static constexpr int silentReconnectionsMaxCount = 5;

    void DowloadBundles();
    void TryFetchServerAddress();
    IPromise<ServerAddress> FetchServerAddress();
    void AskToRetry(void (ScenarioMetaLoad::*step)());

    void OnProfileLoaded();
    /// Always resolves: at once, or when the window of a new level has closed.
    IPromise<> TryUpPlayerLevel();

    int silentReconnectCounter = 0;
};

}  // namespace Vorlen::App
