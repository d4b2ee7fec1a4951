/*
 * Expands an animated SVG's placeholders into one text per frame, and checks what is refused.
 */
#include <gmock/gmock.h>

#include "engine/reflect/Data.h"
#include "tools/packer/Flipbook.h"

using namespace Vantel;

TEST(Flipbook, RunsAndSwingsItsValuesOverOneLoop) {
    // Four frames sample the loop at quarters, so 0..8 stops at 6. The swing starts half a turn
    // in, at 3.
    EXPECT_THAT(Packer::FlipbookFrames("a.svg", R"(<svg data-frames="4">{0..8} {1~3@.5})"),
                testing::ElementsAre("<svg>0.000 3.000", "<svg>2.000 2.000", "<svg>4.000 1.000", "<svg>6.000 2.000"));
}

TEST(Flipbook, LeavesPlainPicturesAloneAndRefusesWhatDoesNotRead) {
    EXPECT_TRUE(Packer::FlipbookFrames("a.svg", "<svg>{fill: red}").empty());
    EXPECT_THROW(Packer::FlipbookFrames("a.svg", R"(<svg data-frames="0">)"), DataError);
    EXPECT_THROW(Packer::FlipbookFrames("a.svg", R"(<svg data-frames="2">{1-2)"), DataError);
}
