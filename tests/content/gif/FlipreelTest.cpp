/*
 * Checks the GIF decoder from the parsing of blocks, through the LZW code streams, to the finished
 * textures and the frame cache file that can replace a GIF. Some inputs come from a giflib encoder
 * that serves as the reference, others are tiny files spelled out byte by byte so that a single
 * field can be damaged. The fixture runs a decode or a fetch to its end and keeps the resulting
 * textures, which the later checks of the same test read. Expected log lines are counted with
 * TakeLogged, since much odd input is reported there and not as an error.
 */
#include "content/gif/Flipreel.h"
#include "content/gif/GifLimits.h"
#include "content/gif/Lzw.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/content/FetchTest.h"
#include "tests/content/Giflib.h"

namespace {
using namespace Pelmar;
using namespace Pelmar::Services;
using namespace Vantel;
using namespace testing;
using namespace std::string_literals;
namespace Lzw = Common::Lzw;

/// Packs codes, each given with its size in bits.
Bytes Pack(const std::vector<std::pair<int, int>>& codes) {
    Bytes data;
    std::size_t position = 0;
    for (const auto& [code, size] : codes) {
        for (int bit = 0; bit < size; ++bit, ++position) {
            // GIF fills each byte from its lowest bit, and a code may straddle two bytes. The
            // codes 4, 1, 6 and 7 of three bits each become 0x8C 0x0F: the last bit of the 6 opens
            // the second byte.
            if (position % 8 == 0) data.push_back(0);
            data.back() |= (code >> bit & 1) << position % 8;
        }
    }
    return data;
}

/// A file of 2 x 2 pixels and two colours, black and white, with these blocks.
Bytes File(const std::string& blocks) {
    // The s suffix keeps the zero bytes, at which a plain literal would end. The header, screen
    // size, flags and palette take 19 bytes, so the blocks begin at offset 19; the offsets patched
    // in a later test rely on this.
    return ToBytes("GIF89a\2\0\2\0\x80\0\0\0\0\0\xFF\xFF\xFF"s + blocks + ";");
}

/// An image of 3 x 1 pixels, whose indices are 1, 3 and 0.
const std::string Image = ",\0\0\0\0\3\0\1\0\0\2\2\xCC\0\0"s;

// Holds the textures of the latest decode or fetch, and a small animation of 11 frames of 12 x 7
// pixels to compare them with.
class Gif : public Testing::FetchTest {
public:
    Error Decode(Bytes file) {
        Error outcome;
        const auto keep = [&](const Common::Textures& made, const auto&, const Error& error) {
            textures = made;
            outcome = error;
        };
        // The callback writes to locals of this method by reference, so the routine has to be
        // finished before the method returns.
        Finish(Flipreel::Co_GetGIFTextures(assets, std::move(file), keep));
        return outcome;
    }

    Error GetGif(const std::string& path, bool save) {
        Testing::Received<std::vector<Shared<Sprite>>, Error> got;
        Await(assets->GetGif_Co(path, save, got.Callback()));
        // Emptied first, so that the textures of an earlier fetch in the same test can't satisfy a
        // later check.
        textures.clear();
        for (const Shared<Sprite>& sprite : got.result) textures.push_back(sprite->GetTexture());
        return got.error;
    }

    // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
    // after a mismatch.
    void ExpectTheAnimation() {
        ASSERT_EQ(textures.size(), animation.Frames.size());
        for (std::size_t frame = 0; frame < textures.size(); ++frame) {
            for (int i = 0; i < animation.Width * animation.Height; ++i) {
                const std::uint8_t index = animation.Frames[frame][i];
                // GIF stores rows from the top, while a texture counts y from the bottom. At 12 x
                // 7, index 0 belongs to pixel (0, 6) and index 83 to (11, 0). The expected colour
                // holds the palette index in red and its complement in green, so a wrong index
                // shows up in both.
                ASSERT_EQ(textures[frame]->Pixels().At(i % animation.Width, animation.Height - 1 - i / animation.Width),
                          (Color32{index, std::uint8_t(255 - index), 7, 255}));
            }
        }
    }

    Common::Textures textures;
    const Giflib::Animation animation = Giflib::DitheredPhoto(12, 7, 11);
};

// Compares palette indices before any colours or layout come in, so a failure here points to the
// parser or to LZW.
TEST_F(Gif, FilesOfOtherEncodersDecodeToTheIndicesThatGiflibGives) {
    std::vector<Bytes> files = {
        Giflib::Encode(Giflib::DitheredPhoto(200, 150, 2)), Giflib::Encode(Giflib::FlatArt(300, 200, 2)),
        Giflib::Encode(Giflib::FlatArt(1, 1, 1, 2)), Giflib::Encode(Giflib::FlatArt(97, 61, 3, 4)),
        Files::Read(Testing::SourceFolder() / "tests/fuzz/seeds/gif/ffmpeg.gif")};
    for (const Bytes& file : files) {
        Flipreel::GifData gif;
        ASSERT_TRUE(Flipreel::SetGifData(file, gif));
        std::vector<Bytes> frames;
        for (const auto& image : gif.m_imageBlockList) frames.push_back(Lzw::GetDecodedData(image));
        EXPECT_TRUE(frames == Giflib::Decode(file));
    }
}

// With a code size of 2, code 4 clears the table and code 5 ends the stream. In the first case 6
// and 7 are each used just before their entry exists, which LZW allows: they yield two and three
// ones after the first, six in all, and the sixth is dropped because the buffer holds five.
// Streams that stop early leave zeros in the rest.
TEST_F(Gif, OddCodeStreamsFillExactlyTheBuffer) {
    const struct {
        std::vector<std::pair<int, int>> codes;
        Bytes indices;
        const char* warning = nullptr;
    } cases[] = {
        {{{4, 3}, {1, 3}, {6, 3}, {7, 3}}, {1, 1, 1, 1, 1}},
        {{{4, 3}, {3, 3}, {5, 3}}, {3, 0, 0}, "early stop code. bitDataIndex:6 lzwCodeSize:3 key:5 dic.Count:6"},
        {{{7, 3}, {2, 3}}, {2}, "It is strange that come here. bitDataIndex:0"},
        {{}, {0, 0}},
    };
    for (const auto& [codes, indices, warning] : cases) {
        EXPECT_EQ(Lzw::DecodeGifLZW(Pack(codes), 2, indices.size()), indices);
        if (warning) EXPECT_EQ(TakeLogged(warning), 1);
    }

    // Codes that are not in the table, without end: a few are logged, then how many more there were.
    std::vector<std::pair<int, int>> strange = {{4, 3}};
    // None of the 10,000 sevens adds a table entry, so the code size stays at three bits and the 2
    // and 0 after them are still read correctly. Three are logged one by one and the other 9997 as
    // one sum.
    strange.insert(strange.end(), 10'000, {7, 3});
    strange.insert(strange.end(), {{2, 3}, {0, 3}});
    EXPECT_EQ(Lzw::DecodeGifLZW(Pack(strange), 2, 2), (Bytes{2, 0}));
    EXPECT_EQ(TakeLogged("It is strange that come here."), 3);
    EXPECT_EQ(TakeLogged("9997 more codes of this image were not in the code table."), 1);
    // Five bits are asked for from bit 6, but the byte has two left. Both are ones and the missing
    // bits count as zero, which gives 3.
    EXPECT_EQ(Extension::GetNumeral(Bytes{0xF0}, 6, 5), 3);
    EXPECT_EQ(Extension::GetNumeral(Bytes(9, 1), 0, 33), 0);
    EXPECT_EQ(TakeLogged("must be at most 32 bits long."), 1);
}

// The encoder here holds back the clear code after the table is full, so the decoder must go on
// with the entries it has instead of adding more or resetting by itself.
TEST_F(Gif, AFullTableIsKeptUntilAClearCodeComes) {
    const Giflib::Animation picture = Giflib::DitheredPhoto(125, 80, 2);
    const Bytes file = Giflib::EncodeDeferringTheClear(picture, 1500);
    // Establishes that giflib reads the file as intended, before our decoder is judged by it.
    ASSERT_EQ(Giflib::Decode(file), picture.Frames);

    EXPECT_EQ(Decode(file).ErrorType, ErrorType::None);
    ASSERT_EQ(textures.size(), 2u);
    for (std::size_t frame = 0; frame < 2; ++frame) {
        const Bytes& indices = picture.Frames[frame];
        const Pixmap& pixels = textures[frame]->Pixels();
        // Counting the matches gives one failure a frame instead of up to 10,000, one for each
        // pixel of 125 x 80.
        std::size_t right = 0;
        for (std::size_t i = 0; i < indices.size(); ++i) {
            const auto [x, y] = std::pair(int(i % 125), int(79 - i / 125));
            right += pixels.At(x, y) == Color32{indices[i], std::uint8_t(255 - indices[i]), 7, 255};
        }
        EXPECT_EQ(right, indices.size()) << frame;
    }
}

TEST_F(Gif, ExtensionsAreParsedAndKept) {
    // The flags 0x09 are binary 00001001: bits 2 to 4 give the disposal method 2 and bit 0 sets
    // transparency. The delay is stored low byte first, so 0x0A and 1 make 10 + 256 = 266.
    const std::string control = "!\xF9\4\x09\x0A\1\5\0"s;
    // The octal \13 is the length 11, eight characters of identifier and three of authentication
    // code. Of two application blocks the later one gives the name, while the data blocks of both
    // are collected.
    const std::string applications = "!\xFF\13FIRSTAPP1.0\1a\0!\xFF\13OTHERAPP2.0\2bc\0"s;
    const std::string texts = "!\xFE\2hi\0!\1\14............\2ho\0"s;
    // An extension with an unknown label has to be skipped by the lengths of its sub-blocks. If
    // that went wrong, the texts and the image after it would not be found.
    const std::string unknown = "!\2\3abc\1d\0"s;
    Flipreel::GifData gif;
    ASSERT_TRUE(Flipreel::SetGifData(File(control + applications + unknown + texts + Image), gif));
    EXPECT_EQ(gif.m_imageBlockList.size(), 1u);

    const auto& parsed = gif.m_graphicCtrlExList.at(0);
    EXPECT_EQ(std::tuple(parsed.m_disposalMethod, parsed.m_transparentColorFlag, parsed.m_delayTime),
              std::tuple(2, true, 266));
    EXPECT_EQ(gif.m_appEx.applicationIdentifier() + gif.m_appEx.applicationAuthenticationCode(), "OTHERAPP2.0");
    EXPECT_EQ(gif.m_appEx.m_appDataList.size(), 2u);
    EXPECT_EQ(gif.m_commentExList.at(0).m_commentDataList.at(0).m_commentData, ToBytes("hi"));
    EXPECT_EQ(gif.m_plainTextExList.at(0).m_plainTextDataList.at(0).m_plainTextData, ToBytes("ho"));
}

// The indices 1, 3 and 0 wrap at the screen's width of 2, not at the image's width of 3. The top
// row is thus white and clear, because index 3 is outside the palette of two, and the lower row is
// black and then clear, for want of a fourth index. The expected list starts with the bottom row.
TEST_F(Gif, AnImageIsLaidOutAtTheScreensWidthFromTheTop) {
    EXPECT_FALSE(Decode(File(Image)).WasThrown());
    constexpr Color32 Clear{}, Black{0, 0, 0, 255}, White{255, 255, 255, 255};
    EXPECT_THAT(textures.at(0)->Pixels().Pixels(), ElementsAre(Black, Clear, White, Clear));
    EXPECT_EQ(TakeLogged("colorTable.Count:2 colorIndex:3"), 1);
}

TEST_F(Gif, WhatCannotBeDecodedWithinTheLimitsIsBadGIF) {
    // Overwrites bytes of a file that is otherwise valid, without changing its length.
    const auto patched = [](std::size_t at, const std::string& bytes) {
        Bytes file = File(Image);
        std::ranges::copy(bytes, file.begin() + at);
        return file;
    };
    // These already fail while the blocks are parsed. In the fifth, a sub-block promises three
    // bytes and gets "ab" and the closing semicolon, so the next length is what is lacking. The
    // sixth stops right after a length of 2.
    const std::pair<Bytes, const char*> unparsable[] = {
        {{}, "bytes is nothing."},
        {patched(0, "PNG"), "This is not GIF image."},
        {patched(3, "90a"), "GIF version error."},
        {File("\x55"), "Infinite loop error."},
        {File("!\2\3ab"), "The data ends too early."},
        {File(Image.substr(0, 12)), "The data ends too early."},
    };
    for (const auto& [file, logged] : unparsable) {
        EXPECT_EQ(Decode(file).ErrorMsg(), "GIF file data set error ");
        EXPECT_EQ(TakeLogged(logged), 1);
        TakeLogged(" set error.");
    }

    // These five get through the parser and fail when textures are made, hence the other message.
    // Offset 6 holds the screen's width and height, 24 those of the image and 29 its LZW code
    // size.
    const Bytes noImage = File("");
    const Bytes noPalette = ToBytes("GIF87a\2\0\2\0\0\0\0"s + Image + ";");
    const Bytes hugeScreen = patched(6, "\xFF\xFF\xFF\xFF");
    const Bytes hugeImage = patched(24, "\xFF\xFF\xFF\xFF");
    const Bytes badCodeSize = patched(29, "\x1F");
    for (const Bytes& file : {noImage, noPalette, hugeScreen, hugeImage, badCodeSize}) {
        const Error error = Decode(file);
        EXPECT_EQ(error.ErrorType, ErrorType::BadGIF);
        EXPECT_EQ(error.ErrorMsg(), "GIF texture decode error ");
    }
}

TEST_F(Gif, AllDecodesTogetherKeepToTheBoundOnWorkers) {
    Step(2);
    // The baseline of routines that run anyway, taken after two frames and before any decode
    // starts.
    const int idle = RoutineCount();
    int completed = 0;
    const auto check = [&](const Common::Textures& made, const auto&, const Error&) {
        textures = made;
        ExpectTheAnimation();
        ++completed;
    };
    constexpr int Decodes = 3;
    for (int i = 0; i < Decodes; ++i)
        assets->StartRoutine(Flipreel::Co_GetGIFTextures(assets, Giflib::Encode(animation), check));

    // Each worker has one routine that waits for it.
    int most = 0;
    EXPECT_TRUE(RunUntil([&] {
        // What remains after the baseline and the three decodes are subtracted is the number of
        // workers in flight. A decode that has ended is still subtracted, so it can lower this
        // figure but not raise it.
        most = std::max(most, RoutineCount() - idle - Decodes);
        return completed == Decodes;
    }));
    EXPECT_EQ(most, Common::GifLimits::MaxWorkers);
}

// A fetch without saving leaves no cache file, and one with saving does.
TEST_F(Gif, ASavedFrameCacheFileStandsInForTheGif) {
    Serve("/a.gif", Giflib::Encode(animation));
    EXPECT_FALSE(GetGif("a.gif", false).WasThrown());
    ExpectTheAnimation();
    EXPECT_FALSE(exists(Stored("a.gif.pelmar")));

    GetGif("a.gif", true);
    // With the stored GIF spoilt, the right frames can now come from nowhere but the cache file.
    Store("a.gif", "no longer a GIF");
    EXPECT_FALSE(GetGif("a.gif", true).WasThrown());
    ExpectTheAnimation();

    Testing::Received<Common::Textures, Venturis::Error> other;
    // The cache names the class that wrote it, so the Venturis copy refuses a file of the host.
    Finish(venturisAssets->LoadUncompressedGif(Files::Read(Stored("a.gif.pelmar")), other.Callback()));
    EXPECT_THAT(other.error.ErrorMsg(), HasSubstr("another class"));
}

TEST_F(Gif, ABadFrameCacheFileIsDeletedAndTheGifDecoded) {
    Serve("/a.gif", Giflib::Encode(animation));
    // The cache file is looked for on the server too, even when nothing is to be saved.
    server.Serve("/a.gif.pelmar", {"junk"});
    EXPECT_FALSE(GetGif("a.gif", false).WasThrown());
    ExpectTheAnimation();
    EXPECT_FALSE(exists(Stored("a.gif.pelmar")));
    EXPECT_EQ(TakeLogged("Deleting the frame cache file"), 1);

    EXPECT_TRUE(GetGif("absent.gif", true).WasThrown());
    // A failed fetch still hands out one texture of 2 x 2 pixels along with the error, so callers
    // must look at the error and not at whether the list is empty.
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_EQ(textures[0]->Size(), Vec2(2, 2));
}

} // namespace
