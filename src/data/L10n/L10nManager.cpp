/*
 * Looks up texts by key for one current language, and rebuilds the table when the language changes
 * or a bundles manager arrives. The table has two layers: the built-in sheet replaces the old
 * contents, then an override sheet from the bundles is written over it. Until a bundles manager is
 * set, only the first layer is used. SelectLanguage saves through the cache that Init receives, so
 * Init has to come before it.
 */
#include "data/L10n/L10nManager.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "data/L10n/L10nSheet.h"
#include "data/SharedData/ResourceFolders.h"
#include "engine/device/Device.h"

namespace Vorlen::inline Data {

VORLEN_COMPONENT(L10nManager);

namespace {

/// The languages that have a built-in sheet, and its name.
const std::map<SystemLanguage, std::string> availableLanguages = {{SystemLanguage::English, "English"}};

// LoadData finds the sheet's name with at(), which throws for a language that is not in the map,
// so a language passes through here before it becomes current.
SystemLanguage AvailableOrDefault(SystemLanguage language) {
    return availableLanguages.contains(language) ? language : SystemLanguage::English;
}

}  // namespace

void L10nManager::SheetOverrideForLanguage::Describe(Fields& fields) {
    fields.Add("sheetLink", sheetLink);
    fields.Add("language", language);
}

void L10nManager::SelectedLanguage::Describe(Fields& fields) {
    fields.Add("language", language);
}

void L10nManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("sheetOverrides", sheetOverrides);
}

std::string L10nManager::GetText(std::string_view key) {
    if (const auto found = l10nData.find(key); found != l10nData.end()) return found->second;
    // The key is stored as its own text, so a missing key is warned about once and is then found,
    // until a reload clears the table.
    l10nData.emplace(key, key);
    Log::Warning("L10n text not found: {0}, {1}", currentLanguage, key);
    return std::string(key);
}

void L10nManager::Init(ILocalCacheManager& cache) {
    localCacheManager = &cache;
    // A stored language can be one that this build has no sheet for.
    currentLanguage = AvailableOrDefault(cache.FileExists<SelectedLanguage>() ? cache.Load<SelectedLanguage>().language
                                                                              : Device::Language());
    LoadData();
}

void L10nManager::SelectLanguage(SystemLanguage newSelectedLanguage) {
    if (newSelectedLanguage == currentLanguage) return;
    currentLanguage = AvailableOrDefault(newSelectedLanguage);
    localCacheManager->Save(SelectedLanguage{currentLanguage}, true);
    // These differ only after a fallback: a request for a language without a sheet has by now
    // stored and saved English.
    if (newSelectedLanguage != currentLanguage) {
        Log::Error("language '{0}' is not defined, loading default '{1}'", newSelectedLanguage, currentLanguage);
    }
    LoadData();
}

void L10nManager::SetBundlesManager(IBundlesManager& bundles) {
    bundlesManager = &bundles;
    LoadData();
}

LinkToL10nSheet L10nManager::GetSheetOverrideForLanguage(SystemLanguage language) const {
    const auto found = std::ranges::find(sheetOverrides, language, &SheetOverrideForLanguage::language);
    if (found != sheetOverrides.end()) return found->sheetLink;
    Log::Warning("L10n sheet override for {0} doesn't exist!", language);
    return {};
}

void L10nManager::LoadData() {
    const std::string path = std::string(ResourceFolders::L10n) + availableLanguages.at(currentLanguage);
    if (const auto base = Resources::Load<L10nSheet>(path)) {
        // Cleared only once the new sheet is loaded, so a failed load leaves the earlier texts in
        // place.
        l10nData.clear();
        AddTexts(*base);
    } else {
        Log::Error("Can't load sheet for {0} language", currentLanguage);
    }

    if (!bundlesManager) return;
    const LinkToL10nSheet link = GetSheetOverrideForLanguage(currentLanguage);
    if (!link.HasValue()) return;
    if (const auto sheet = bundlesManager->GetByLink<L10nSheet>(link)) AddTexts(*sheet);
}

// The last value given for a key wins, which lets the override sheet replace some built-in texts
// and leave the rest.
void L10nManager::AddTexts(const L10nSheet& sheet) {
    for (const StringPair& entry : sheet.l10nEntries) l10nData[entry.Key] = entry.Value;
}

}  // namespace Vorlen::inline Data
