/*
 * Pins down the save checksum byte by byte: the 16 raw bytes of the MD5 digest are read as UTF-8,
 * and whatever is invalid becomes U+FFFD. The second test checks that replacement rule on its own.
 */
#include "core/Checksum.h"
#include "core/PrefsTestFolder.h"
#include "core/Utf8.h"

#include <gtest/gtest.h>

namespace doorsworth {
namespace {

TEST(ChecksumTest, IsTheDigestReadAsUtf8NotHexadecimal) {
    // MD5("") = d41d8cd98f00b204e9800998ecf8427e; 0x00 stays a character of its own.
    const char digest[] = "\xEF\xBF\xBD\x1D\xEF\xBF\xBD\xD9\x8F\x00\xEF\xBF\xBD\x04\xEF\xBF\xBD"
                          "\x09\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\x42\x7E";
    // The length is given because a plain C string would stop at the 0x00 inside the digest; the
    // minus one leaves out the literal's closing zero.
    const std::string empty(digest, sizeof digest - 1);
    EXPECT_EQ(Checksum::OfBytes(""), empty);

    // MD5 fe9dd8917185ede050d7ed28a1a9d0b1 of a save with two entries.
    const std::string save = "#This file is managed by RirerOdevoz and the Game. Watch out if you "
                             "modify manually the content.\nsfxVol=-10.5\nvibration=False\n";
    EXPECT_EQ(Checksum::OfBytes(save),
              "\xEF\xBF\xBD\xEF\xBF\xBD\xD8\x91\x71\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\x50\xEF"
              "\xBF\xBD\xEF\xBF\xBD\x28\xEF\xBF\xBD\xEF\xBF\xBD\xD0\xB1");

    testing::PrefsTestFolder folder;
    testing::PrefsTestFolder::Write(folder.Path() / "prefs.sav", save);
    EXPECT_EQ(Checksum::CheckMD5(folder.Path() / "prefs.sav"), Checksum::OfBytes(save));
    // A missing file raises an error and is not taken for an empty one.
    EXPECT_THROW(Checksum::CheckMD5(folder.Path() / "absent"), std::system_error);
}

TEST(ChecksumTest, InvalidUtf8BecomesOneReplacementPerMaximalSubpart) {
    // F0 9F 98 is a valid start cut short and gives one replacement. In E0 80 the second byte
    // cannot follow the first, so each gets its own. ED A0 80 would encode a surrogate and gives
    // three.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"\xC3\xA9", "\xC3\xA9"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"\x80", "\xEF\xBF\xBD"},
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"\xE0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xE2\x82", "\xEF\xBF\xBD"},
        {"\xF0\x9F\x98"
         "A",
         "\xEF\xBF\xBD"
         "A"},
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Utf8::Sanitize(bytes), text);
        EXPECT_EQ(Utf8::IsValid(bytes), bytes == text);
    }
}

} // namespace
} // namespace doorsworth
