#pragma once

#include <string>

namespace Vorlen::inline Core::LanguageHelper {

/// The device's language in two lower-case letters, as it was when first asked.
const std::string& IsoCode();

/// English for a language that has no code here.
std::string Get2LetterISOCodeFromSystemLanguage(bool toLower);

}  // namespace Vorlen::inline Core::LanguageHelper
