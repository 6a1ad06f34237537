#pragma once

#include "core/Interfaces/IL10nManager.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Data {

struct L10nSheet;

/// The texts of the current language: its built-in sheet, and over that its sheet from the bundles.
class L10nManager final : public Component, public IL10nManager {
public:
    struct SheetOverrideForLanguage {
        LinkToL10nSheet sheetLink;
        SystemLanguage language{};

        void Describe(Fields& fields);
    };

    struct SelectedLanguage {
        static constexpr std::string_view TypeName = "Vorlen.L10n.L10nManager+SelectedLanguage";

        SystemLanguage language{};

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    using IL10nManager::GetText;
    std::string GetText(std::string_view key) override;
    void Init(ILocalCacheManager& cache) override;
    void SelectLanguage(SystemLanguage newSelectedLanguage) override;
    void SetBundlesManager(IBundlesManager& bundles) override;

    /// An empty link, after a warning, when the language has no sheet in the bundles.
    LinkToL10nSheet GetSheetOverrideForLanguage(SystemLanguage language) const;

private:
    void LoadData();
    void AddTexts(const L10nSheet& sheet);

    std::vector<SheetOverrideForLanguage> sheetOverrides;

    std::map<std::string, std::string, std::less<>> l10nData;
    static inline SystemLanguage currentLanguage = SystemLanguage::English;
    Handle<ILocalCacheManager> localCacheManager;
    Handle<IBundlesManager> bundlesManager;
};

}  // namespace Vorlen::inline Data
