/*
 * Encodes small pictures and decodes them again, and feeds the decoder damaged files that it has
 * to refuse with an ImageError. EXR output is also read with tinyexr and TGA output compared byte
 * by byte, since a round trip alone would miss a mistake made alike in both directions.
 */
#include <gmock/gmock.h>
#include <tinyexr.h>

#include "engine/render/image/ImageCodec.h"

using namespace Vantel;

namespace {

using File = std::vector<std::uint8_t>;

/// Different in every row, column and channel, so that a flip or a swap shows.
Pixmap Gradient() {
    Pixmap picture{24, 16};
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // With x up to 23 and y up to 15 every channel stays between 0 and 1, and alpha does
            // not fall below 41 / 64.
            picture.At(x, y) = Color32::From({x / 32.0f, y / 20.0f, 0.25f, 1 - x / 64.0f});
        }
    }
    return picture;
}

TEST(ImageCodec, PngAndExrGiveBackEveryPixel) {
    EXPECT_EQ(DecodeImage(EncodePng(Gradient())).Pixels(), Gradient().Pixels());
    EXPECT_EQ(DecodeImage(EncodeExr(Gradient())).Pixels(), Gradient().Pixels());
}

TEST(ImageCodec, JpegGivesBackAnOpaqueLikeness) {
    const Pixmap picture = DecodeImage(EncodeJpeg(Gradient()));
    ASSERT_EQ(picture.Width(), 24);
    EXPECT_NEAR(picture.At(20, 3).r, Gradient().At(20, 3).r, 8);
    EXPECT_NEAR(picture.At(20, 3).g, Gradient().At(20, 3).g, 8);
    // JPEG has no alpha, so the picture comes back opaque although the gradient is not.
    EXPECT_EQ(picture.At(20, 3).a, 255);
}

TEST(ImageCodec, AnotherReaderUnderstandsOurExr) {
    Pixmap picture{2, 2};
    // Row 1 is the top row here, which tinyexr returns first. EXR holds linear light, so 128 of
    // 255 reads as about 0.22.
    picture.At(0, 1) = {255, 0, 128, 255};
    const File file = EncodeExr(picture);
    float* pixels = nullptr;
    int width = 0, height = 0;
    ASSERT_EQ(LoadEXRFromMemory(&pixels, &width, &height, file.data(), file.size(), nullptr), TINYEXR_SUCCESS);
    EXPECT_THAT(std::vector(pixels, pixels + 4), testing::ElementsAre(1, 0, testing::FloatNear(0.22f, 0.01f), 1));
    std::free(pixels);
}

TEST(ImageCodec, TgaIsBlueFirstFromTheBottomRow) {
    const Pixmap picture{1, 2, {{1, 2, 3, 4}, {5, 6, 7, 8}}};
    EXPECT_EQ(EncodeTga(picture),
              (File{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 32, 8, 3, 2, 1, 4, 7, 6, 5, 8}));
}

TEST(ImageCodec, AFileThatIsCutShortIsRefused) {
    for (const File& file : {EncodePng(Gradient()), EncodeJpeg(Gradient()), EncodeExr(Gradient())}) {
        // From nothing at all, through 5 bytes, less than PNG's signature, to a file that lacks
        // just its last 30.
        for (const std::size_t size : {std::size_t{0}, std::size_t{5}, std::size_t{40}, file.size() - 30}) {
            EXPECT_THROW(DecodeImage(std::span{file}.first(size)), ImageError) << size << " of " << file.size();
        }
    }
}

TEST(ImageCodec, AHugeStatedSizeIsRefused) {
    File file = EncodeJpeg(Gradient());
    const auto frameHeader = std::ranges::search(file, File{0xFF, 0xC0}).begin();
    // The two marker bytes, two of length and one of precision come before the height and width,
    // two bytes each. Filled with 0x7F, both read as 0x7F7F = 32639.
    std::fill_n(frameHeader + 5, 4, 0x7F);
    EXPECT_THAT([&] { DecodeImage(file); }, testing::ThrowsMessage<ImageError>(testing::HasSubstr("32639 x 32639")));
}

} // namespace
