/*
 * Saves the current fort under a typed file name and loads one back. Both start with the same name
 * request and take it away again however it ends. Saving first refuses to overwrite; if the name
 * is taken, the player is asked, and a yes runs the same save again with overwriting allowed.
 */
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IFortManager.h"
#include "core/Promises/Failure.h"
#include "core/Services.h"
#include "data/SharedData/AlreadyExistsException.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/DTO/FortBuildingData.h"
#include "engine/canvas/Text/Markup.h"
#include "ui/Helpers/Localized.h"
#include "ui/UI/AskWindow.h"
#include "ui/UI/MetaUI.h"
#include "ui/Windows/Account/EnterName.h"
#include "ui/Windows/Common/Message.h"

namespace Vorlen::UI {

// Tools for those who lay out the canned forts.

namespace {

EnterName::InitData FileNameRequest(std::string defaultInput) {
    return {std::move(defaultInput), "enter file name", INT32_MAX, 1, false};
}

void ReportSave(std::string_view header, std::string_view messageKey) {
    // The header can hold a typed file name or a failure's text, so it is passed as literal text
    // and not read as markup.
    AskWindow(&Message::Promise, Message::InitData{Localized(messageKey), Markup::Literal(header)});
}

// A failure gives up its type only by being thrown again, so it is thrown and caught here on the
// spot. Any other exception counts as false and goes no further.
bool IsAlreadyExists(const Failure& failure) {
    try {
        failure.Throw();
    } catch (const AlreadyExistsException&) {
        return true;
    } catch (...) {
        return false;
    }
}

void TrySaveFortToResources(MetaUI* ui, const std::string& fileName, bool allowOverwrite) {
    const auto onFailure = [=](const Failure& failure) {
        // Holds its own copy of the failure, because it may run only after the player has
        // answered, when the handler's argument can be gone.
        const auto report = [failure] { ReportSave(failure.Message(), "#error"); };
        // Once overwriting is allowed, a failure is reported straight away, so the question comes
        // at most once per save.
        if (allowOverwrite || !IsAlreadyExists(failure)) return report();
        ui->ShowModalYesNo("already exists. overwrite?")
            .Done(ui, [=](bool overwrite) { overwrite ? TrySaveFortToResources(ui, fileName, true) : report(); })
            .Fail(ui, report);
    };
    Services::BundlesManager()
        .SaveByLink(LinkToPlayerFortData(fileName), Services::FortManager().GetCurrentFortData(), allowOverwrite)
        .Done(ui, [fileName] { ReportSave("saved as " + fileName, "#success"); })
        .Fail(ui, onFailure);
}

}  // namespace

void MetaUI::ShowSaveFortWindow() {
    ShowNameRequest(FileNameRequest({}))
        .Done(this, [this](const std::string& name) { TrySaveFortToResources(this, name, false); })
        .Always(this, [this] { HideNameRequest(); });
}

void MetaUI::ShowLoadFortWindow() {
    const auto load = [](const std::string& name) {
        const auto fort = Services::BundlesManager().GetByLink<PlayerFortData>(LinkToPlayerFortData(name));
        // A name with no fort behind it leaves the current fort as it is, without a message.
        if (fort) Services::FortManager().LoadFort(*fort);
    };
    ShowNameRequest(FileNameRequest("default")).Done(this, load).Always(this, [this] { HideNameRequest(); });
}

}  // namespace Vorlen::UI
