/*
 * Checks the text checksum that guards a save file, from the bottom up: Md5 turns bytes into a
 * 16-byte digest, Utf8 replaces what is invalid in it, and Checksum joins the two into the text
 * that is stored. Expected values are spelled out byte by byte, so a change in any layer shows up
 * here before it makes existing save pairs fail to match.
 */
#include "core/Checksum.h"
#include "core/Md5.h"
#include "core/PrefsTestFolder.h"
#include "core/Utf8.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace doorsworth {
namespace {

// In the first digest D9 8F is a valid two-byte character and stays, while E9 80 is the cut start
// of a three-byte one and gives a single EF BF BD.
TEST(ChecksumTest, IsTheDigestReadAsUtf8NotHexadecimal) {
    // MD5("") = d41d8cd98f00b204e9800998ecf8427e; 0x00 stays a character of its own.
    const char digest[] = "\xEF\xBF\xBD\x1D\xEF\xBF\xBD\xD9\x8F\x00\xEF\xBF\xBD\x04\xEF\xBF\xBD"
                          "\x09\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\x42\x7E";
    // The length is given because the digest holds a zero byte: built from the pointer alone, the
    // string would end after 9 bytes. The 1 taken off is the literal's own terminator.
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
    // Reading from disk must give the same text as the bytes in memory; an absent file is an
    // exception, not an empty checksum.
    EXPECT_EQ(Checksum::CheckMD5(folder.Path() / "prefs.sav"), Checksum::OfBytes(save));
    EXPECT_THROW(Checksum::CheckMD5(folder.Path() / "absent"), std::system_error);
}

std::string Hex(const std::array<std::uint8_t, 16>& digest) {
    std::string text;
    for (const std::uint8_t byte : digest) {
        // Two digits and the terminator that snprintf adds.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        text += pair;
    }
    return text;
}

// The test suite of RFC 1321, whole and fed in pieces that straddle the 64-byte blocks and the
// 56 bytes after which the padding takes a second block.
TEST(ChecksumTest, Md5GivesTheDigestsOfItsDefinitionHoweverItIsFed) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
         "0",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, hex] : cases) {
        Md5 whole;
        whole.Update(text);
        EXPECT_EQ(Hex(whole.Finish()), hex) << text;
        // With 63-byte pieces the 80-digit text arrives as 63 + 17, so the second piece has to
        // fill the first block and start the next. For the empty text the loop below makes no
        // Update at all, and Finish alone must still give the digest.
        for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{63}}) {
            Md5 pieces;
            for (std::size_t at = 0; at < text.size(); at += piece)
                pieces.Update(std::string_view(text).substr(at, piece));
            EXPECT_EQ(Hex(pieces.Finish()), hex) << text << " in pieces of " << piece;
        }
    }
}

// A sequence that breaks off gives one replacement for the part that was still possible: E2 82
// gives one, but E0 80 gives two, as 80 cannot follow E0. Surrogates (ED A0 80) and values above
// U+10FFFF (F4 90 80 80) thus give one per byte. Some literals are split because a hex escape
// would swallow a following letter such as b.
TEST(ChecksumTest, InvalidUtf8BecomesOneReplacementPerMaximalSubpart) {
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
        // Text is valid exactly when sanitizing leaves it unchanged.
        EXPECT_EQ(Utf8::IsValid(bytes), bytes == text);
    }
}

} // namespace
} // namespace doorsworth
