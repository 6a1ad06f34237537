/*
 * Loads a fort by name through the name window, then tries to save one and expects a message that
 * saving is not supported.
 */
#include <gmock/gmock.h>

#include "core/Interfaces/IFortManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "engine/canvas/Widgets/InputField.h"
#include "play/support/GameTest.h"

namespace Vorlen::Testing {
namespace {

using FortFiles = GameTest;

TEST_F(FortFiles, ACannedFortIsLoadedByNameAndAFailedSaveIsReported) {
    StartGame();
    // Loading only has to raise this count, so the test does not depend on how many buildings the
    // named fort has.
    const size_t before = Services::FortManager().GrabPlacedBuildings().size();
    Services::MetaUI().ShowLoadFortWindow();
    driver.Reach("EnterName/Ok");
    driver.Get<InputField>("EnterName/Name").SetText("citadel");
    driver.Tap("EnterName/Ok");
    driver.WaitUntilGone("EnterName");
    EXPECT_GT(Services::FortManager().GrabPlacedBuildings().size(), before);

    Services::MetaUI().ShowSaveFortWindow();
    driver.Type("EnterName/Name", "mine");
    driver.Tap("EnterName/Ok");
    driver.Reach("Message/Ok");
    EXPECT_THAT(driver.TextOf("Message/Title"), testing::HasSubstr("not supported"));
    driver.Tap("Message/Ok");
    Settle();
    EXPECT_EQ(TopWindow(), "MainMenu");
}

}  // namespace
}  // namespace Vorlen::Testing
