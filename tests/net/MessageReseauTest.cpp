/*
 * Pins the byte layout of a network record by encoding, decoding and damaging records held in
 * strings. A record has 12 fixed bytes, then two texts, each behind a four-byte length with its
 * low byte first.
 */
#include <gtest/gtest.h>

#include <string>

#include "net/MessageReseau.h"

using ostra::net::DecoderMessage;
using ostra::net::EncoderMessage;
using ostra::net::kTexteMessageMax;
using ostra::net::MessageReseau;

namespace {

std::string Octets(std::initializer_list<int> v) {
    // Appending keeps zero bytes, at which a string made from a plain literal would end.
    std::string s;
    for (int b : v) s.push_back(static_cast<char>(b));
    return s;
}

}  // namespace

TEST(MessageReseau, FieldsAreWrittenInOrderWithTheirWidths) {
    // kind 5, code -2, index 0x01020304, index -1, "é", empty text sent as one blank
    const auto octets = EncoderMessage({5, -2, 0x01020304, -1, "é", ""});
    ASSERT_TRUE(octets);
    // The length of "é" counts its two UTF-8 bytes, not one character; the whole record is 23
    // bytes.
    EXPECT_EQ(*octets, Octets({5, 0, 0xFE, 0xFF, 4, 3, 2, 1, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 0xC3, 0xA9, 1, 0, 0, 0, ' '}));
}

TEST(MessageReseau, RoundTripKeepsExtremesAndTurnsEmptyTextsIntoBlanks) {
    const MessageReseau m{INT16_MIN, INT16_MAX, INT32_MIN, INT32_MAX, std::string(kTexteMessageMax, 'x'), "-12.5"};
    auto lu = DecoderMessage(*EncoderMessage(m));
    ASSERT_TRUE(lu);
    EXPECT_EQ(*lu, m);

    lu = DecoderMessage(*EncoderMessage({0, 1, 0, 0, "", ""}));
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Var1, " ");
    EXPECT_EQ(lu->Var2, " ");
}

TEST(MessageReseau, TextAboveTheCapIsNotEncoded) {
    EXPECT_FALSE(EncoderMessage({0, 0, 0, 0, std::string(kTexteMessageMax + 1, 'x'), ""}));
    EXPECT_FALSE(EncoderMessage({0, 0, 0, 0, "", std::string(kTexteMessageMax + 1, 'x')}));
}

TEST(MessageReseau, MalformedRecordsAreRefused) {
    const std::string bon = *EncoderMessage({1, 2, 3, 4, "ab", "c"});
    ASSERT_TRUE(DecoderMessage(bon));
    // Every cut short of the whole record.
    for (size_t n = 0; n < bon.size(); ++n) EXPECT_FALSE(DecoderMessage(bon.substr(0, n))) << n;

    std::string enTrop = bon + "z";
    EXPECT_FALSE(DecoderMessage(enTrop));

    std::string longueurMenteuse = bon;
    // Offset 12 is the low byte of Var1's length, after fields of 2, 2, 4 and 4 bytes; only 7
    // bytes follow that length.
    longueurMenteuse[12] = 100;  // Var1 claims 100 bytes
    EXPECT_FALSE(DecoderMessage(longueurMenteuse));

    std::string geante = Octets({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_FALSE(DecoderMessage(geante));

    std::string auCap = Octets({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The length reads 0x4001, or 16385, which matches the text only while the cap is 16384.
    auCap += Octets({0x01, 0x40, 0, 0}) + std::string(kTexteMessageMax + 1, 'x') + Octets({1, 0, 0, 0, ' '});
    EXPECT_FALSE(DecoderMessage(auCap));

    // Both lengths are right, so the refusal has to come from 0xC3, which opens a two-byte
    // character that is never completed.
    std::string pasUtf8 = Octets({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0xC3, 1, 0, 0, 0, ' '});
    EXPECT_FALSE(DecoderMessage(pasUtf8));
}
