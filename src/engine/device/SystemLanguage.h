#pragma once

#include "engine/base/Enum.h"

namespace Vorlen::inline Engine {

/// The languages that a device can report. Their numbers are kept in files, so new ones go at the end.
VORLEN_ENUM(SystemLanguage, int32_t, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish,
            Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
            Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
            SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, Unknown);

}  // namespace Vorlen::inline Engine
