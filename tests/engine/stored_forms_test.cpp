/*
 * Pins down the exact forms in which dates, Base64, encrypted text, GUIDs and binary strings are
 * written, so that data already stored stays readable. Most checks compare against fixed values
 * and then read them back. Malformed input is covered too: the crypto functions answer it with
 * nullopt, the binary reader with an exception.
 */
#include "engine/crypto/crypto.h"
#include "engine/storage/binary.h"
#include "tests/support/test_run.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

TEST(DateTime, CountsTicksFromTheYearOne) {
    EXPECT_EQ(DateTime::FromParts({}).ticks, 0);
    EXPECT_EQ(DateTime::FromParts({2000, 1, 1}).ticks, 630'822'816'000'000'000);
    // A millisecond is 10,000 ticks, so the last one of the year 9999 has 9,999 more ticks before
    // the maximum.
    EXPECT_EQ(DateTime::FromParts({9999, 12, 31, 23, 59, 59, 999}).ticks + 9999, DateTime::kMaxTicks);

    const DateTime leapDay = DateTime::FromUnix(1'709'210'096'789ms);
    const DateTime::Parts parts = leapDay.ToParts();
    EXPECT_THAT(parts, testing::FieldsAre(2024, 2, 29, 12, 34, 56, 789));
    EXPECT_EQ(leapDay.Date(), DateTime::FromParts({2024, 2, 29}));
}

TEST(DateTime, LocalTimeFollowsTheHost) {
    TestRun run;
    run.host.SetUtcNow(DateTime::FromParts({2024, 12, 31, 23}));
    run.host.SetUtcOffset(2h);

    EXPECT_EQ(DateTime::Now(), DateTime::FromParts({2025, 1, 1, 1}));
    // Now is already local, so ToLocal must leave it alone. Shifting it by another 2 hours and
    // back would give 01:00 instead of 23:00 UTC.
    EXPECT_EQ(DateTime::Now().ToLocal().ToUtc(), DateTime::UtcNow());
}

TEST(Crypto, Base64TakesOnlyWellFormedText) {
    // The s suffix keeps the zero bytes, at which a plain literal would be cut off when turned
    // into a string.
    for (const auto& [bytes, text] : {std::pair{""s, ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\0\xFF\0"s, "AP8A"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    EXPECT_EQ(FromBase64("Zm\r\n8=\n"), "fo");
    // In turn: padding left out, one character holding too few bits for a byte, text after the
    // padding, padding in the middle, and characters outside the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Z=g=", "Z!8=", "Zm9v----"}) {
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
    }
}

TEST(Crypto, TheCipherKeepsItsStoredForm) {
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    // printf 'Just married' | openssl enc -des-ede -a -K 900150983cd24fb0d6963f7d28e17f72
    const std::string known = "MHNSrXBnv+aqCdcH9UPRbQ==";
    const PassPhraseCipher cipher("abc");

    EXPECT_EQ(cipher.Encrypt("Just married"), known);
    // This is valid Base64, but its 5 bytes do not fill a cipher block of 8.
    EXPECT_EQ(cipher.Decrypt(ToBase64("short")), std::nullopt);
    EXPECT_EQ(PassPhraseCipher("other").Decrypt(known), std::nullopt);
    EXPECT_EQ(cipher.Decrypt(known), "Just married");
    EXPECT_EQ(cipher.Decrypt(cipher.Encrypt("")), "");
}

TEST(Crypto, GuidsAreOfVersionFourAndDiffer) {
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

TEST(Binary, LengthsTakeSevenBitsAByte) {
    // The lowest seven bits come first, and a set high bit says that another byte follows: 128
    // becomes 0x80 0x01. The lengths sit on both sides of the step from one byte to two, and at
    // the first that needs three.
    for (const auto& [length, prefix] :
         {std::pair{0, "\0"s}, {127, "\x7F"}, {128, "\x80\x01"}, {16384, "\x80\x80\x01"}}) {
        const std::string text(length, 'x');
        BinaryWriter writer;
        writer.WriteString(text);
        writer.WriteInt32(-2);
        EXPECT_EQ(writer.Bytes(), prefix + text + "\xFE\xFF\xFF\xFF");

        BinaryReader reader(writer.Bytes());
        EXPECT_EQ(reader.ReadString(), text);
        EXPECT_EQ(reader.ReadInt32(), -2);
        EXPECT_TRUE(reader.AtEnd());
    }
    // In turn: no length, a length that breaks off, 5 bytes promised but 2 present, a length
    // beyond 32 bits, and one that runs on past five bytes.
    for (const char* damaged : {"", "\x80", "\x05xy", "\xFF\xFF\xFF\xFF\x7F", "\x80\x80\x80\x80\x80\x01"}) {
        EXPECT_THROW(BinaryReader(damaged).ReadString(), BinaryFormatError);
    }
}

}  // namespace
}  // namespace engine
