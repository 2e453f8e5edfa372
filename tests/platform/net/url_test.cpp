/*
 * Checks that an address comes apart into normalised parts, that references resolve against a
 * base, and that malformed input is turned away.
 */
#include "platform/errors.h"
#include "platform/net/url.h"

#include <gmock/gmock.h>

namespace tidelark {
namespace {

using testing::Pair;

TEST(Url, TakesAnyAbsoluteAddressApart) {
    const auto url = Url::parse("Tidelark://Invite.Example:81/a b?code=A%2FB&&name=J+é&flag#top");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->scheme, "tidelark");
    EXPECT_EQ(url->host, "invite.example");
    EXPECT_EQ(url->port, 81);
    EXPECT_EQ(url->path, "/a%20b");
    EXPECT_EQ(url->fragment, "top");
    // The empty piece between the two ampersands yields no pair, while a name without an equals
    // sign yields an empty value.
    EXPECT_THAT(url->queryParameters(),
                testing::ElementsAre(Pair("code", "A/B"), Pair("name", "J é"), Pair("flag", "")));
    for (const char* text : {"", "/relative", "--help", "http://host:99999/", "http://[bad"})
        EXPECT_FALSE(Url::parse(text)) << text;
}

TEST(Url, ResolvesReferences) {
    // In the second case "../d" drops "c" and then "b" from /a/b/c, which leaves /a/d.
    const char* cases[][3] = {
        {"http://host:1/old/path", "/api/boot", "http://host:1/api/boot"},
        {"http://host/a/b/c", "../d?q", "http://host/a/d?q"},
        {"http://host", "file", "http://host/file"},
        {"http://host/a", "https://other/b", "https://other/b"},
    };
    for (const auto& [base, reference, resolved] : cases) EXPECT_EQ(resolveUrl(base, reference), resolved);
    EXPECT_THROW(resolveUrl("", "/api"), InvalidArgument);
}

TEST(Url, EscapesAndUnescapes) {
    EXPECT_EQ(escapeUrl("a b&c=é~@", "@"), "a%20b%26c%3D%C3%A9~@");
    // A percent sign without two hex digits after it stays as it is, so "%zz" and the final "%4"
    // come back unchanged.
    EXPECT_EQ(unescapeUrl("a%20+%c3%A9%zz%4"), "a +é%zz%4");
}

} // namespace
} // namespace tidelark
