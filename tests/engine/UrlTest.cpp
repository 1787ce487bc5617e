/*
 * Checks that text put into an address is encoded, that a query value is found, and that an
 * address is judged by its real host.
 */
#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace zelmo {
namespace {

TEST(Url, EncodedTextCannotLeaveItsPlace)
{
    EXPECT_EQ(Url::EncodeSegment("../a b?c#d%é"), "..%2Fa%20b%3Fc%23d%25%C3%A9");
    // Dots need no encoding elsewhere, but a segment of two dots alone would mean the folder
    // above.
    EXPECT_EQ(Url::EncodeSegment(".."), "%2E%2E");
    EXPECT_EQ(Url::EncodeForm("1 + 1&\n"), "1+%2B+1%26%0A");
}

TEST(Url, FindsAQueryValueByItsWholeName)
{
    // Among the rows are a name that ends in another, a repeated name, a broken escape and a
    // fragment after #.
    const struct {
        const char* url;
        std::optional<std::string> value;
    } cases[] = {
        {"app://open?key=a.b-c", "a.b-c"},
        {"app://open?monkey=1&key=x%26y+z=&key=2", "x&y z="},
        {"app://open?key=1#key=2", "1"},
        {"app://open?key=100%&b=%zz", "100%"},
        {"app://open?key", ""},
        {"app://open#?key=1", std::nullopt},
        {"key=1", std::nullopt},
    };
    for (const auto& [url, value] : cases)
        EXPECT_EQ(Url::QueryValue(url, "key"), value) << url;
}

TEST(Url, PlainHttpIsSecureOnlyToThisMachine)
{
    for (const char* url :
         {"https://example.com/a", "http://127.0.0.1:80/", "HTTP://LocalHost/", "http://[::1]:1"})
        EXPECT_TRUE(Url::IsSecure(url)) << url;
    // A part before @ is a user, not the host, and a host may merely begin like a local one.
    for (const char* url :
         {"http://example.com", "http://127.0.0.1.example.com/", "http://localhost@example.com/",
          "http://example.com#@localhost/", "file:///etc/passwd", "example.com", "https://", ""})
        EXPECT_FALSE(Url::IsSecure(url)) << url;
}

} // namespace
} // namespace zelmo
