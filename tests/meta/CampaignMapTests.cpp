/*
 * Checks the hex map's conversions, from offset cells to cube coordinates and from those to pixels
 * and back.
 */
#include <gmock/gmock.h>

#include "meta/CampaignMap/CampaignMap.h"

namespace Vorlen::Meta {
namespace {

TEST(HexCoord, MovesBetweenPixelsAndTheMap) {
    // Columns 3 and 4 both take 2 off row 5, so half the column is rounded up.
    EXPECT_EQ(HexCoord::FromOffset(3, 5), (HexCoord{3, 3, -6}));
    EXPECT_EQ(HexCoord::FromOffset(4, 5), (HexCoord{4, 3, -7}));
    for (const int col : {-1, 0, 3, 4}) EXPECT_EQ(HexCoord::FromOffset(col, 5).ToOffset(), (Vector2Int{col, 5}));

    const Vector2 layoutOffset = -0.5f * CampaignMap::GetMapSize(4, 3, 0.3f);
    EXPECT_NEAR(layoutOffset.x, -0.9f, 1e-6f);
    EXPECT_NEAR(layoutOffset.y, -0.77942286f, 1e-6f);
    const HexCoord hex{2, -1, -1};
    const Vector2 position = hex.ToPosition(layoutOffset, 0.3f);
    EXPECT_LT(glm::distance(position, Vector2(0.9f, 0) + layoutOffset), 1e-6f);
    EXPECT_EQ(HexCoord::FromPosition(position, layoutOffset, 0.3f), hex);
}

TEST(HexCoord, RoundsEachCoordinateOnItsOwnWithHalvesToEven) {
    EXPECT_EQ(HexCoord::FromFractional(2.5f, -0.5f), (HexCoord{2, 0, -2}));
    // The third coordinate comes from the two rounded ones: -(4 + 2) is -6, although the raw sum
    // 3.5 + 1.5 would give -5.
    EXPECT_EQ(HexCoord::FromFractional(3.5f, 1.5f), (HexCoord{4, 2, -6}));
    EXPECT_EQ(HexCoord::FromFractional(0.45f, 0.4f), HexCoord{});
}

}  // namespace
}  // namespace Vorlen::Meta
