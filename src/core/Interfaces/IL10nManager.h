#pragma once

#include "engine/base/Format.h"
#include "engine/device/SystemLanguage.h"

namespace Vorlen::inline Core {

class IBundlesManager;
class ILocalCacheManager;

/// Turns keys such as "#retry" into the texts of the current language.
class IL10nManager {
public:
    virtual ~IL10nManager() = default;

    /// The text as it stands. A key without one warns once and is its own text.
    virtual std::string GetText(std::string_view key) = 0;

    /// The text with "{0}", "{1}" and so on filled in; a placeholder without a parameter stays.
    template <class First, class... Rest>
    std::string GetText(std::string_view key, const First& first, const Rest&... rest) {
        return Format(GetText(key), first, rest...);
    }

    std::string GetText(std::string_view key, const std::vector<std::string>& parameters) {
        return FormatTexts(GetText(key), parameters);
    }

    /// Chooses the language and loads its built-in texts.
    virtual void Init(ILocalCacheManager& localCacheManager) = 0;
    virtual void SelectLanguage(SystemLanguage newSelectedLanguage) = 0;
    /// Lays the language's sheet from the bundles over the built-in texts.
    virtual void SetBundlesManager(IBundlesManager& bundlesManager) = 0;
};

}  // namespace Vorlen::inline Core
