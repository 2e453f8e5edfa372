/*
 * Checks the codecs on round trips, fixed reference values and the edges of what they accept. Bad
 * input must throw InvalidArgument instead of giving a partial result.
 */
#include "platform/codec/base64.h"
#include "platform/codec/compression.h"
#include "platform/codec/digest.h"
#include "platform/codec/secure_random.h"
#include "platform/errors.h"

#include <gmock/gmock.h>

namespace tidelark {
namespace {

TEST(Base64, RoundTripsAndRefusesOtherText) {
    // One, two and three bytes give two, one and no padding signs. The last case produces both "/"
    // and "+", the two signs outside letters and digits.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xff\xfe~", "//5+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(encodeBase64(bytes), text);
        // A line break at the end is tolerated.
        EXPECT_EQ(decodeBase64(text + "\n"), bytes);
    }
    for (const char* text : {"Zg=", "Z===", "====", "Zg==Zg==", "Z!==", "Zm9v----"})
        EXPECT_THROW(decodeBase64(text), InvalidArgument) << text;
}

TEST(Compression, RoundTripsAndRefusesDamagedOrOversizedData) {
    const std::string text(100'000, 'a');
    for (const auto format : {Compression::Gzip, Compression::Zlib, Compression::RawDeflate}) {
        const std::string packed = compress(text, format);
        // The size limit is inclusive: 100,000 bytes pass at exactly that limit and throw at
        // 99,999.
        EXPECT_EQ(decompress(packed, format, text.size()), text);
        EXPECT_EQ(decompress(compress(text, format, CompressionEffort::Fastest), format), text);
        EXPECT_EQ(decompress(compress("", format), format), "");
        EXPECT_THROW(decompress(packed, format, text.size() - 1), InvalidArgument);
        // Two missing bytes at the end must be noticed in all three formats, including raw
        // deflate, which has no checksum.
        EXPECT_THROW(decompress(packed.substr(0, packed.size() - 2), format), InvalidArgument);
    }
    // These two bytes open a gzip stream, so gzip is the default format.
    EXPECT_TRUE(compress(text).starts_with("\x1f\x8b"));
    EXPECT_THROW(decompress("plain text"), InvalidArgument);
}

TEST(Digest, MatchesThePublishedValues) {
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    // Passing the checksum of the first part continues it, so data can be summed in pieces.
    EXPECT_EQ(crc32("6789", crc32("12345")), 0xCBF43926u);
    EXPECT_EQ(toHex(md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(toHex(sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Guid, IsRandomAndOfVersionFour) {
    EXPECT_THAT(newGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(newGuid(), newGuid());
}

} // namespace
} // namespace tidelark
