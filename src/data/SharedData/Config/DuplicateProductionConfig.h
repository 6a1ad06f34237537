/*
 * Holds the candidates for a drop, the events that bring drops, and the storage that takes them
 * in. Time, a defeat in defence and a victory in defence each have their own count of iterations.
 * The storage's size and the drops' size depend on the rating, while extensions of the capacity
 * have a cost.
 */
#pragma once

#include "data/SharedData/Config/Cost.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Engine {
class Sprite;
}

namespace Vorlen::inline Data {

/// How the fort's storage produces duplicate units.
struct DuplicateProductionConfig {
    /// A candidate for one drop.
    struct IterationContent {
        uint32_t weightDefault = 0;
        uint32_t weightIfSelectedForDefense = 0;
        LinkToUnit linkToUnit;

        void Describe(Fields& fields);
    };

    /// The storage over a range of ladder ratings.
    struct StorageConfig {
        // Ratings are signed and 64 bits wide, unlike the unsigned 32-bit sizes below.
        int64_t ratingMin = 0;
        int64_t ratingMax = 0;
        uint32_t dropIterationSizeMin = 0;
        uint32_t dropIterationSizeMax = 0;
        uint32_t storageCapacity = 0;
        LinkToUnitTemplate storageView;
        std::shared_ptr<const Sprite> trophyRoadIcon;

        void Describe(Fields& fields);
    };

    struct CapacityExtend {
        // Each extension has its own price, so the steps can differ in both cost and value.
        Cost cost;
        uint32_t value = 0;

        void Describe(Fields& fields);
    };

    struct InitialValue {
        // Links to a single unit, not to a group, so each unit needs an entry of its own.
        LinkToUnit linkToUnit;
        uint32_t count = 0;

        void Describe(Fields& fields);
    };

    std::vector<IterationContent> iterationContents;
    int32_t dropIterationsCountForPeriodOfTime = 0;
    int32_t dropIterationsCountForDefeatInDefense = 0;
    int32_t dropIterationsCountForVictoryInDefense = 0;
    std::vector<StorageConfig> storageConfig;
    uint32_t generationPeriodOfTime = 0;  ///< In seconds.
    std::vector<CapacityExtend> capacityExtends;
    std::vector<InitialValue> initialValues;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
