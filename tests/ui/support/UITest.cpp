/*
 * Stands up the services that the UI tests run against: three are made from resources and
 * installed, and the tutorial controller is replaced by a fixed one. The window manager is
 * initialised last, once the others are in place.
 */
#include "ui/support/UITest.h"

#include "data/SharedData/Config/BuildConfig.h"
#include "engine/render/Screen.h"
#include "ui/Tutorial/TutorialControllerCompleted.h"

namespace Vorlen::Testing {

UITest::UITest()
    : eventSystemControl(MakeFromResource<IEventSystemControl>("Services/EventSystemControl")),
      uiManager(MakeFromResource<UI::UIManager>("Services/UIManager")),
      commonUI(MakeFromResource<UI::CommonUI>("Services/CommonUI")) {
    Screen::SetSize(1920, 1080);
    services.headless = false;
    services.buildConfig = std::make_shared<BuildConfig>(BuildConfig{.deploy = {.version = "1.0"}});
    services.Install<IEventSystemControl>(eventSystemControl);
    services.Install<IUIManager>(uiManager);
    services.Install<ICommonUI>(commonUI);
    AddService<ITutorialController, UI::TutorialControllerCompleted>();
    uiManager.Init(eventSystemControl);
}

bool UITest::Await(const IPromise<>& promise) {
    // False both when RunUntil gives up on a pending promise and when the promise settles without
    // resolving.
    return RunUntil([&] { return !promise.IsPending(); }) && promise.IsResolved();
}

}  // namespace Vorlen::Testing
