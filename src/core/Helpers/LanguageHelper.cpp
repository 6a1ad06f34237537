/*
 * Turns the device's language into a two-letter code through a fixed table. IsoCode asks once and
 * keeps the lower-case answer, while Get2LetterISOCodeFromSystemLanguage asks the device at each
 * call, so the two can differ after the language has changed.
 */
#include "core/Helpers/LanguageHelper.h"

#include <map>

#include "engine/base/Strings.h"
#include "engine/device/Device.h"

namespace Vorlen::inline Core::LanguageHelper {

const std::string& IsoCode() {
    static const std::string code = Get2LetterISOCodeFromSystemLanguage(true);
    return code;
}

std::string Get2LetterISOCodeFromSystemLanguage(bool toLower) {
    using enum SystemLanguage;
    // Hebrew and Indonesian have the older codes IW and IN, not HE and ID; data keyed by these
    // codes must match.
    static const std::map<SystemLanguage, std::string> codes = {
        {Afrikaans, "AF"},     {Arabic, "AR"},   {Basque, "EU"},     {Belarusian, "BY"}, {Bulgarian, "BG"},
        {Catalan, "CA"},       {Chinese, "ZH"},  {Czech, "CS"},      {Danish, "DA"},     {Dutch, "NL"},
        {English, "EN"},       {Estonian, "ET"}, {Faroese, "FO"},    {Finnish, "FI"},    {French, "FR"},
        {German, "DE"},        {Greek, "EL"},    {Hebrew, "IW"},     {Icelandic, "IS"},  {Indonesian, "IN"},
        {Italian, "IT"},       {Japanese, "JA"}, {Korean, "KO"},     {Latvian, "LV"},    {Lithuanian, "LT"},
        {Norwegian, "NO"},     {Polish, "PL"},   {Portuguese, "PT"}, {Romanian, "RO"},   {Russian, "RU"},
        {SerboCroatian, "SH"}, {Slovak, "SK"},   {Slovenian, "SL"},  {Spanish, "ES"},    {Swedish, "SV"},
        {Thai, "TH"},          {Turkish, "TR"},  {Ukrainian, "UK"},  {Vietnamese, "VI"},
    };
    const auto found = codes.find(Device::Language());
    // English must stay in the table, since `at` throws for a missing key.
    const std::string& code = found != codes.end() ? found->second : codes.at(English);
    return toLower ? ToLower(code) : code;
}

}  // namespace Vorlen::inline Core::LanguageHelper
