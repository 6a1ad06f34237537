/*
 * Lists a province's saved forts as buttons in a set that starts folded each time the component is
 * enabled. Init makes one button for each save, and a click on one first opens the fort editor,
 * then looks up the fort and loads it there. Each button keeps its own save name, so the set holds
 * no state about which fort was picked.
 */
#include "ui/Windows/Campaign/ProvinceDebugInfo.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IFortManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Services.h"
#include "engine/input/Clipboard.h"

namespace Vorlen::UI {

namespace {

/// Loads one of a province's forts into the fort editor, and copies its name.
class ProvinceDebugButton final : public ElementBase {
public:
    void Describe(Fields& fields) override {
        ElementBase::Describe(fields);
        fields.Required("fortSaveName", fortSaveName);
        fields.Required("button", button);
    }

    void Init(const MapSector::SectorFortSave& save) {
        // Kept apart from the label, which also carries the race, because LoadFort builds its link
        // from the bare name.
        fortSave = save.fortSaveName;
        fortSaveName->SetText(Format("{0}: {1}", save.raceId, save.fortSaveName));
    }

private:
    void OnCreate() override {
        // LoadFort waits for the promise of ShowFortEditor, so the fort is loaded only once that
        // has been resolved.
        button->OnClick.Add(this,
                            [this] { Services::MetaUI().ShowFortEditor().Done(this, &ProvinceDebugButton::LoadFort); });
    }

    void LoadFort() {
        const auto fort = Services::BundlesManager().GetByLink<PlayerFortData>(LinkToPlayerFortData(fortSave));
        if (!fort) return;
        Services::FortManager().LoadFort(*fort);
        // Reached only when the fort was found, so a failed lookup leaves the clipboard as it was.
        Clipboard::Copy(fortSave);
    }

    Handle<Text> fortSaveName;
    Handle<Button> button;

    std::string fortSave;
};

}  // namespace

VORLEN_COMPONENT(ProvinceDebugButton);
VORLEN_COMPONENT(ProvinceDebugInfo);

void ProvinceDebugInfo::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("buttonSet", buttonSet);
    fields.Required("provinceIdText", provinceIdText);
    fields.Required("buttonsToggle", buttonsToggle);
}

void ProvinceDebugInfo::OnCreate() {
    buttonsToggle->OnClick.Add(this,
                               [this] { buttonSet->GetObject().SetActive(!buttonSet->GetObject().ActiveSelf()); });
}

void ProvinceDebugInfo::Init(const ProvinceInfoFull& info) {
    provinceIdText->SetText(ToText(info.provinceState.id));
    buttonSet->InitFrom<ProvinceDebugButton>(info.provinceConfig->fortSaves, &ProvinceDebugButton::Init);
}

}  // namespace Vorlen::UI
