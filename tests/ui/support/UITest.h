#pragma once

#include "core/Interfaces/IEventSystemControl.h"
#include "data/support/ContentTest.h"
#include "engine/canvas/support/Driver.h"
#include "ui/UI/CommonUI.h"
#include "ui/UIManagement/UIManager.h"

namespace Vorlen::Testing {

/// The real window manager and common facade on a screen of 1920 by 1080, with a driver to play them. It has no server
/// and no profile; a window that needs those is tested in tests/play.
class UITest : public ContentTest {
protected:
    UITest();

    /// Runs frames until the promise settles, and answers whether it resolved.
    bool Await(const IPromise<>& promise);

    IEventSystemControl& eventSystemControl;
    UI::UIManager& uiManager;
    UI::CommonUI& commonUI;
    Driver driver{[this] { RunFrame(); }};
};

}  // namespace Vorlen::Testing
