#pragma once

#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// The graphics options that the player has chosen.
struct QualityOptions {
    static constexpr std::string_view TypeName = "Vorlen.SharedData.QualityOptions";

    int32_t FPSlevel = 0;
    int32_t qualitylevel = 0;

    static QualityOptions Default() { return {1, 2}; }
    int32_t FPS() const { return FPSlevel != 0 ? 60 : 30; }

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
