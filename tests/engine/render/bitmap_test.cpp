#include "engine/render/bitmap.h"

#include <gtest/gtest.h>

namespace tidelark {
namespace {

TEST(Bitmap, SurvivesEncodingAndResizesWithoutBleedingHiddenColour) {
    Bitmap picture(2, 2, Color32(255, 0, 0, 0));
    picture.setPixel(1, 0, Color::blue);
    const Bitmap decoded = Bitmap::decode(picture.encodePng());
    EXPECT_TRUE(std::ranges::equal(decoded.bytes(), picture.bytes()));
    EXPECT_EQ(decoded.resized(1, 1).pixel(0, 0).r, 0);
    EXPECT_THROW(decoded.cropped({1, 1}, {2, 1}), InvalidArgument);

    // Rows packed as differences must come back exactly, through wrap-around and every channel.
    Bitmap varied(37, 5);
    for (std::size_t at = 0; at < varied.bytes().size(); ++at) varied.bytes()[at] = std::uint8_t(at * 151 + at / 7);
    EXPECT_TRUE(std::ranges::equal(Bitmap::decode(varied.encodePng()).bytes(), varied.bytes()));
}

TEST(Bitmap, RefusesDamagedAndOversizedFiles) {
    const std::string whole = Bitmap(16, 16, Color::red).encodePng();
    std::string huge = whole;
    huge[18] = huge[22] = 0x7f; // The second byte from the end of its width and of its height.
    for (const std::string& file : {std::string(), std::string("GIF89a"), whole.substr(0, 20), whole.substr(0, 50),
                                    huge, std::string("\xff\xd8\xff\xe0 cut short")})
        EXPECT_THROW(Bitmap::decode(file), InvalidPicture);
}

} // namespace
} // namespace tidelark
