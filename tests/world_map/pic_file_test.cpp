// Picture files: palettes and images decoded from the writer's bytes, codes worked out by hand
// for the dictionary's own strings and the runs, and every kind of damage refused.
#include "core/world_map/map_sheet.h"
#include "core/world_map/pic_file.h"
#include "test_sheets.h"
#include "tools/gamewriter/picture_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using gamewriter::Codes;
using gamewriter::Picture;

// Codes of a dictionary's first 256, each 9 bits, least significant bit first.
Bytes NineBitCodes(const std::vector<unsigned>& codes) {
    Bytes out;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned code : codes) {
        // At most 7 bits wait here from earlier codes, so the new code ends at bit 16 at the
        // latest and fits in an unsigned.
        bits |= code << count;
        // One or two bytes leave per code. For 65 and 257, 65 gives 0x41 and leaves one zero bit;
        // 257 goes in above it as 0x202, which gives 0x02 and leaves two bits holding 2.
        for (count += 9; count >= 8; count -= 8, bits >>= 8)
            out.push_back(static_cast<std::uint8_t>(bits & 0xFF));
    }
    // The bits left over make a last byte with zeros above them. Four codes are 36 bits, so they
    // take five bytes, the last one half padding.
    if (count > 0)
        out.push_back(static_cast<std::uint8_t>(bits));
    return out;
}

// An X0 payload of the given size and codes.
Bytes ImageOf(unsigned width, unsigned height, const std::vector<unsigned>& codes,
              std::uint8_t largestWidth = 11) {
    // The header is width and height, low byte first, then the largest code width: 321 becomes
    // 0x41 0x01. The size is not checked against the codes, so the tests can make the two
    // disagree.
    Bytes out{static_cast<std::uint8_t>(width & 0xFF), static_cast<std::uint8_t>(width >> 8),
              static_cast<std::uint8_t>(height & 0xFF), static_cast<std::uint8_t>(height >> 8),
              largestWidth};
    const Bytes stream = NineBitCodes(codes);
    out.insert(out.end(), stream.begin(), stream.end());
    return out;
}

// The file made here has an image and no palette. DecodePicFile accepts that; only SheetOf insists
// on both.
world_map::Decoded<world_map::PicFile> DecodeImage(const Bytes& payload) {
    return world_map::DecodePicFile(gamewriter::Chunk("X0", payload));
}

// The same seed gives the same picture, since the 32-bit arithmetic wraps in a defined way. Pixels
// lie in 0x8E..0x91, which includes the run mark 0x90, so the writer has to escape it often. They
// come from the high bits because the low bits of such a generator repeat after short cycles.
Picture Noise(int width, int height, std::uint32_t seed) {
    Picture picture = Picture::Blank(width, height);
    for (std::uint8_t& pixel : picture.pixels) {
        seed = seed * 1664525 + 1013904223;
        // Few values, so strings repeat and the dictionary fills; runs now and then.
        pixel = static_cast<std::uint8_t>(0x8E + (seed >> 28) % 4);
    }
    // A picture of one row has no row 1 to fill.
    for (int x = 0; x < width && height > 1; ++x)
        picture.At(x, 1) = 0x90;  // a long run of the run mark itself
    return picture;
}

TEST(PicFile, DecodesPalettesAndImagesAsWritten) {
    std::vector<gamewriter::Rgb6> palette(256);
    palette[1] = {63, 32, 1};
    // Noise costs more than a byte per pixel as literals: a chunk holds at most 65 535.
    const std::vector<Picture> pictures = {
        Noise(160, 100, 1),
        Noise(17, 3, 2),
        Picture::Blank(320, 200),
        Picture::Blank(0, 0),
        // The run mark first, where it is a literal.
        Picture{3, 1, {0x90, 0x90, 7}},
    };
    // Both ways of coding must decode to the same pixels, including the empty picture, which has
    // no codes to read.
    for (const Codes codes : {Codes::kLiterals, Codes::kDictionary})
        for (const Picture& picture : pictures) {
            const auto file =
                world_map::DecodePicFile(gamewriter::PicFileBytes(palette, picture, codes));
            ASSERT_TRUE(file.value) << file.damage;
            ASSERT_TRUE(file.value->palette && file.value->image);
            EXPECT_EQ(file.value->image->width, picture.width);
            EXPECT_EQ(file.value->image->height, picture.height);
            EXPECT_EQ(file.value->image->pixels, picture.pixels) << picture.width;
        }
    // This size is tried with dictionary codes only: its 64,000 pixels as 9-bit literals would
    // take at least 72,000 bytes, over a chunk's limit.
    const Picture noise = Noise(320, 200, 5);
    const auto dictionary = DecodeImage(gamewriter::ImagePayload(noise, Codes::kDictionary));
    ASSERT_TRUE(dictionary.value) << dictionary.damage;
    EXPECT_EQ(dictionary.value->image->pixels, noise.pixels);
    const auto file = world_map::DecodePicFile(gamewriter::PicFileBytes(palette, Noise(4, 4, 3)));
    const world_map::Palette& decoded = *file.value->palette;
    EXPECT_EQ(decoded.first, 0);
    EXPECT_EQ(decoded.last, 255);
    EXPECT_EQ(decoded.colours[0], world_map::Rgb(0, 0, 0));
    // 63 gives 252 | 3 = 255, 32 gives 128 | 2 = 130 and 1 gives 4 | 0 = 4, so the full 6-bit
    // range reaches the full 8-bit one.
    EXPECT_EQ(decoded.colours[1], world_map::Rgb(255, 130, 4));  // (v << 2) | (v >> 4)
}

TEST(PicFile, EveryLargestCodeWidthDecodes) {
    // Each makes several dictionaries of 12-bit codes; literals cost more.
    const Picture large = Noise(320, 200, 4);
    const Picture small = Noise(120, 100, 4);
    for (const int width : {9, 10, 11, 12})
        for (const Codes codes : {Codes::kLiterals, Codes::kDictionary}) {
            // The 12,000 pixels of the small picture leave room for literals within one chunk,
            // which the 64,000 of the large one do not.
            const Picture& picture = codes == Codes::kLiterals ? small : large;
            const auto file = DecodeImage(gamewriter::ImagePayload(picture, codes, width));
            ASSERT_TRUE(file.value) << file.damage;
            EXPECT_EQ(file.value->image->pixels, picture.pixels) << width;
        }
}

TEST(PicFile, TheDictionaryNamesEarlierStringsAndTheOneBeingDefined) {
    // 65 is "A". 257, the code being defined, is "A" + "A"; 258 then is "AA" + "A"; 257 again
    // is "AA": 1 + 2 + 3 + 2 bytes.
    const auto file = DecodeImage(ImageOf(8, 1, {65, 257, 258, 257}));
    ASSERT_TRUE(file.value) << file.damage;
    EXPECT_EQ(file.value->image->pixels, Bytes(8, 65));
    // "B", "C", then 257 = "BC" and 258 = "CB".
    const auto mixed = DecodeImage(ImageOf(6, 1, {66, 67, 257, 258}));
    ASSERT_TRUE(mixed.value) << mixed.damage;
    // Unlike 257 in the stream above, each code here is already defined when it is read: 257 once
    // C has followed B, and 258, C and the first byte of 257, once 257 has been read.
    EXPECT_EQ(mixed.value->image->pixels, (Bytes{66, 67, 66, 67, 67, 66}));
}

TEST(PicFile, RunsRepeatTheByteBeforeThem) {
    // 5, a run to four in all, a literal 0x90, 7, a run of that to three.
    const auto file = DecodeImage(ImageOf(8, 1, {5, 0x90, 4, 0x90, 0, 7, 0x90, 3}));
    ASSERT_TRUE(file.value) << file.damage;
    // A run's count includes the byte already written, so 0x90 4 after the 5 adds three more. A
    // count of 0 stands for the byte 0x90 itself.
    EXPECT_EQ(file.value->image->pixels, (Bytes{5, 5, 5, 5, 0x90, 7, 7, 7}));
    // Runs far from the picture's end, a longest short one (17 in all) among them, each
    // followed by what the picture holds after it; then one of 60.
    const auto longer =
        DecodeImage(ImageOf(85, 1, {5, 0x90, 4, 6, 0x90, 17, 7, 0x90, 0, 8, 0x90, 2, 9, 0x90, 60}));
    ASSERT_TRUE(longer.value) << longer.damage;
    // Filled with 9 for the final run of 60, which starts at index 25. The lines below overwrite
    // the 4 + 17 + 4 = 25 pixels before it.
    Bytes expected(85, 9);
    std::fill_n(expected.begin(), 4, 5);
    std::fill_n(expected.begin() + 4, 17, 6);
    // The temporary lives until the end of the statement, so its iterator is still valid while the
    // copy runs.
    std::copy_n(Bytes{7, 0x90, 8, 8}.begin(), 4, expected.begin() + 21);
    EXPECT_EQ(longer.value->image->pixels, expected);
}

TEST(PicFile, WhatFollowsAFullPictureIsNeverRead) {
    // A run fills all 100 pixels; the bad code after it and a run cut short are not reached.
    const auto file = DecodeImage(ImageOf(100, 1, {5, 0x90, 200, 300, 0x90}));
    ASSERT_TRUE(file.value) << file.damage;
    // The run asks for 199 more pixels and is cut at the 99 that fit. Code 300 would be refused if
    // it were read, so the success shows that decoding stops at the last pixel.
    EXPECT_EQ(file.value->image->pixels, Bytes(100, 5));
}

// A whole file's bytes and the exact reason expected for them. The sheet test uses it too, for
// files that decode well and are refused only afterwards.
struct Damage {
    const char* message;
    Bytes bytes;
};

// Keeps the order of the parts, which decides the byte offsets in the messages and which chunk
// counts as the second.
Bytes Joined(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST(PicFile, RefusesDamageSayingWhatIsWrong) {
    // Sixteen colours make a chunk of 4 + 2 + 16 * 3 = 54 bytes: its header, the first and last
    // index, and three bytes a colour. A chunk joined after it therefore starts at byte 54, as the
    // messages below say.
    const std::vector<gamewriter::Rgb6> palette(16);
    const Bytes paletteChunk = gamewriter::Chunk("M0", gamewriter::PalettePayload(palette));
    const Bytes image = gamewriter::Chunk("X0", ImageOf(2, 1, {1, 2}));
    // Some entries break more than one rule, and the message then fixes which is reported. The 321
    // x 200 image has a single code, yet is refused for its size, not for its short data. The last
    // entry is refused for its length before its zero bytes are taken for a chunk; the limit is
    // two chunks of 4 + 65,535 bytes, 131,078 in all. A run mark at the very end of the data adds
    // no pixel, so 1, 2, 0x90 counts as 2 pixels.
    const Damage damages[] = {
        {"it holds a chunk of unknown kind \"AB\" at byte 0", gamewriter::Chunk("AB", {})},
        {"it holds a chunk of unknown kind 0x00 0x01 at byte 54",
         Joined({paletteChunk, {0, 1, 0, 0}})},
        {"its image is in the packed form X1, which the game's map pictures never use",
         gamewriter::Chunk("X1", ImageOf(2, 1, {1, 2}))},
        {"the chunk at byte 0 runs past the end of the file", {'M', '0', 3, 0, 0, 0}},
        {"it ends within the header of a chunk at byte 54", Joined({paletteChunk, {'X', '0'}})},
        {"it holds a second palette", Joined({paletteChunk, image, paletteChunk})},
        {"it holds a second image", Joined({image, image})},
        {"its palette chunk is too short for its header", gamewriter::Chunk("M0", Bytes{0})},
        {"its palette ends at index 3 before it begins at 4", gamewriter::Chunk("M0", Bytes{4, 3})},
        {"its palette chunk holds 8 bytes, not 5 for indices 0 to 0",
         gamewriter::Chunk("M0", Bytes{0, 0, 1, 2, 3, 4, 5, 6})},
        {"its palette holds a colour value above 63",
         gamewriter::Chunk("M0", Bytes{9, 9, 1, 64, 3})},
        {"its image chunk is too short for its header", gamewriter::Chunk("X0", Bytes{2, 0, 1, 0})},
        {"its image is 321 x 200 pixels, larger than the game's screen of 320 x 200 pixels",
         gamewriter::Chunk("X0", ImageOf(321, 200, {1}))},
        {"its image is 1 x 201 pixels, larger than the game's screen of 320 x 200 pixels",
         gamewriter::Chunk("X0", ImageOf(1, 201, {1}))},
        {"its image's codes grow to 13 bits, not 9 to 12",
         gamewriter::Chunk("X0", ImageOf(2, 1, {1, 2}, 13))},
        {"its image's codes grow to 8 bits, not 9 to 12",
         gamewriter::Chunk("X0", ImageOf(2, 1, {1, 2}, 8))},
        {"its image data begins a dictionary with code 300, not a byte",
         gamewriter::Chunk("X0", ImageOf(2, 1, {300, 2}))},
        {"its image data holds code 256, which its dictionary does not hold",
         gamewriter::Chunk("X0", ImageOf(3, 1, {1, 256}))},
        // After 1 and 2 the code being defined is 257.
        {"its image data holds code 258, which its dictionary does not hold",
         gamewriter::Chunk("X0", ImageOf(9, 1, {1, 258}))},
        {"its image data holds code 259, which its dictionary does not hold",
         gamewriter::Chunk("X0", ImageOf(9, 1, {1, 2, 259}))},
        {"its image data holds a run of one byte (0x90 0x01)",
         gamewriter::Chunk("X0", ImageOf(9, 1, {1, 0x90, 1}))},
        {"its image data ends after 5 of its 10 x 10 pixels",
         gamewriter::Chunk("X0", ImageOf(10, 10, {1, 2, 3, 4, 5}))},
        {"its image data ends after 2 of its 3 x 1 pixels",
         gamewriter::Chunk("X0", ImageOf(3, 1, {1, 2, 0x90}))},
        {"it is longer than a palette and an image can be (131078 bytes)",
         Bytes(world_map::kMostPicFileBytes + 1)},
    };
    for (const Damage& damage : damages) {
        const auto file = world_map::DecodePicFile(damage.bytes);
        EXPECT_FALSE(file.value) << damage.message;
        // The whole text is compared, so a change of wording in the decoder has to be made here as
        // well.
        EXPECT_EQ(file.damage, damage.message);
    }
}

TEST(MapSheet, NeedsAWholePaletteAndTheSixteenRowsOfCells) {
    const std::vector<gamewriter::Rgb6> whole(256);
    const Bytes wholePalette = gamewriter::Chunk("M0", gamewriter::PalettePayload(whole));
    // 256 x 192 is exactly 16 cells of 16 by 16 cells of 12, the smallest image accepted. The two
    // images refused below are each one pixel short in one direction and larger than needed in the
    // other.
    const Bytes sheetImage =
        gamewriter::Chunk("X0", gamewriter::ImagePayload(Picture::Blank(256, 192)));
    // Every file here is a valid picture file. The palette that starts at index 1 has 255 colours
    // and ends at 255, so the start has to be checked as well as the end.
    const Damage damages[] = {
        {"it holds no palette", sheetImage},
        {"its palette covers indices 0 to 15, not 0 to 255",
         Joined({gamewriter::Chunk("M0",
                                   gamewriter::PalettePayload(std::vector<gamewriter::Rgb6>(16))),
                 sheetImage})},
        {"its palette covers indices 1 to 255, not 0 to 255",
         Joined({gamewriter::Chunk(
                     "M0", gamewriter::PalettePayload(std::vector<gamewriter::Rgb6>(255), 1)),
                 sheetImage})},
        {"it holds no image", wholePalette},
        {"its image is 255 x 200 pixels, too small for 16 x 16 cells of 16 x 12",
         Joined({wholePalette,
                 gamewriter::Chunk("X0", gamewriter::ImagePayload(Picture::Blank(255, 200)))})},
        {"its image is 320 x 191 pixels, too small for 16 x 16 cells of 16 x 12",
         Joined({wholePalette,
                 gamewriter::Chunk("X0", gamewriter::ImagePayload(Picture::Blank(320, 191)))})},
    };
    for (const Damage& damage : damages) {
        auto file = world_map::DecodePicFile(damage.bytes);
        // Decoding has to succeed first: SheetOf takes over the decoded value, so an empty one
        // would leave nothing to move.
        ASSERT_TRUE(file.value) << file.damage;
        const auto sheet = world_map::SheetOf(std::move(*file.value));
        EXPECT_FALSE(sheet.value) << damage.message;
        EXPECT_EQ(sheet.damage, damage.message);
    }
    // The image comes first here, whereas the joined files above put the palette first.
    auto file = world_map::DecodePicFile(Joined({sheetImage, wholePalette}));
    EXPECT_TRUE(world_map::SheetOf(std::move(*file.value)).value) << "in either order";
}

}  // namespace
