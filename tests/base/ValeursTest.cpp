/*
 * Checks the number and text helpers: rounding and clamped narrowing, lenient and strict parsing,
 * writing, on-screen formatting and case folding. Most tests walk a small table of inputs and
 * expected results, and name the failing input in the message. Parsing and writing are also tied
 * together by round trips, where what is written must read back as the very same number. Folding
 * is compared with a plain byte-by-byte model kept here, over seeded pseudo-random texts and every
 * pair of bytes. The only shared state touched is the display locale, which one test replaces and
 * then resets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <string>
#include <string_view>

#include "base/Chiffres.h"
#include "base/Valeurs.h"

using namespace ostra;

TEST(Arrondir, HalvesGoToEven) {
    // The two large values lie just under 2^52, the last range where a double still holds a half:
    // 4503599627370495.5 is a tie and goes up to the even ...496, while -...494.5 goes to the even
    // -...494. Zeros compare equal whatever their sign, so the sign of a rounded -0.5 is not
    // checked here.
    struct Cas { double x, attendu; } cas[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, -0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7, 7}, {1e300, 1e300},
        {4503599627370495.5, 4503599627370496}, {-4503599627370494.5, -4503599627370494}};
    for (auto c : cas) EXPECT_EQ(Arrondir(c.x), c.attendu) << c.x;
    EXPECT_EQ(Arrondir(HUGE_VAL), HUGE_VAL);
    EXPECT_TRUE(std::isnan(Arrondir(std::nan(""))));
}

TEST(Arrondir, IntFloorsAndFixTruncates) {
    // The two differ only on negative fractions: -2.7 floors to -3 but truncates to -2, and -0.2
    // floors to -1 but truncates to zero.
    struct Cas { double x, i, f; } cas[] = {{2.7, 2, 2}, {-2.7, -3, -2}, {-2.0, -2, -2}, {0.2, 0, 0}, {-0.2, -1, -0}};
    for (auto c : cas) {
        EXPECT_EQ(Int(c.x), c.i) << c.x;
        EXPECT_EQ(Fix(c.x), c.f) << c.x;
    }
}

TEST(Arrondir, StoresClampInsteadOfOverflowing) {
    EXPECT_EQ(VersEntier16(32767.4), 32767);
    // Rounding alone would give 32768, one past the largest 16-bit value, so the bound has to hold
    // for the rounded number too.
    EXPECT_EQ(VersEntier16(32767.6), 32767);
    EXPECT_EQ(VersEntier16(-40000), -32768);
    EXPECT_EQ(VersEntier16(2.5), 2);
    EXPECT_EQ(VersEntier16(std::nan("")), 0);
    EXPECT_EQ(VersEntier32(3e10), INT32_MAX);
    EXPECT_EQ(VersEntier32(-3e10), INT32_MIN);
    EXPECT_EQ(VersEntier32(-3.5), -4);
    EXPECT_EQ(Borner16(70000), 32767);
    EXPECT_EQ(Borner32(-(int64_t{1} << 40)), INT32_MIN);
    // A plain conversion to float cannot hold these; the largest finite float of the same sign is
    // expected, never an infinity.
    EXPECT_EQ(VersReel32(1e300), std::numeric_limits<float>::max());
    EXPECT_EQ(VersReel32(-1e39), -std::numeric_limits<float>::max());
    EXPECT_EQ(VersReel32(std::nan("")), 0.0f);
    EXPECT_EQ(VersReel32(-2.5), -2.5f);
    EXPECT_EQ(VersReel32(3.4028234663852886e38), std::numeric_limits<float>::max());
}

TEST(Val, TakesTheLongestLeadingNumber) {
    // An exponent without digits is dropped ("2e+" reads 2), a space after the sign leaves no
    // number ("- 3" reads 0), and reading stops at a comma or an x, so "1,5" gives 1 and "0x10"
    // gives 0.
    struct Cas { const char* texte; double attendu; } cas[] = {
        {"", 0}, {"abc", 0}, {"  12", 12}, {"\t-3.5xyz", -3.5}, {"+4", 4}, {"1.2.3", 1.2},
        {".5", 0.5}, {"5.", 5}, {"-.25", -0.25}, {"1e3", 1000}, {"1E-2", 0.01}, {"2e", 2},
        {"2e+", 2}, {"- 3", 0}, {"12 34", 12}, {"0x10", 0}, {"1,5", 1}, {"007", 7}};
    for (auto c : cas) EXPECT_DOUBLE_EQ(Val(c.texte), c.attendu) << '"' << c.texte << '"';
}

TEST(Val, OutOfRangeNumbersReadAsBasicReadsThem) {
    // Too small for a double: 0 of the number's sign (or the denormal when one holds it).
    struct Cas { const char* texte; double attendu; } cas[] = {
        {"1e-400", 0.0}, {"-1e-400", -0.0}, {"0.000001e-320", 0.0}, {"123e-330", 0.0},
        {"+2e-324", 0.0}, {"1e-310", 1e-310}, {"-4.9e-324", -4.9e-324},
        {"1e400", std::numeric_limits<double>::max()}, {"-1e400", -std::numeric_limits<double>::max()},
        {"0.01e311", std::numeric_limits<double>::max()}, {"123456e305", std::numeric_limits<double>::max()}};
    for (auto c : cas) {
        const double v = Val(c.texte);
        EXPECT_EQ(v, c.attendu) << c.texte;
        // -0.0 == 0.0 holds, so the comparison above cannot tell "-1e-400" from "1e-400"; only the
        // sign bit does.
        EXPECT_EQ(std::signbit(v), std::signbit(c.attendu)) << c.texte;
    }
    EXPECT_EQ(ValEntier("1e-400"), 0);
    EXPECT_EQ(ValEntier("-1e-400"), 0);
    EXPECT_EQ(ValEntier("1e400"), INT32_MAX);
    EXPECT_EQ(ValEntier("-1e400"), INT32_MIN);
    EXPECT_FALSE(ValBooleen("1e-400"));
    // Too small is accepted as 0 even by the strict reader, whereas too large ("1e999") is
    // refused.
    EXPECT_EQ(ReelStrict("1e-400"), 0.0);
}

TEST(Val, RoundedAndFlagForms) {
    EXPECT_EQ(ValEntier("2.5"), 2);
    EXPECT_EQ(ValEntier("3.5"), 4);
    EXPECT_EQ(ValEntier("-1.5 points"), -2);
    EXPECT_EQ(ValEntier("1e20"), INT32_MAX);
    // "0.5" counts as true although rounding it to an integer first would give 0: the flag is
    // decided on the unrounded number.
    for (const char* vrai : {"1", "-1", "2", "0.5"}) EXPECT_TRUE(ValBooleen(vrai)) << vrai;
    for (const char* faux : {"0", "", "non", "0.0"}) EXPECT_FALSE(ValBooleen(faux)) << faux;
}

TEST(Strict, WholeTextMustBeANumber) {
    EXPECT_EQ(ReelStrict("1.25"), 1.25);
    EXPECT_EQ(ReelStrict("  -2 "), -2.0);
    EXPECT_FALSE(ReelStrict(""));
    EXPECT_FALSE(ReelStrict("1,5"));
    EXPECT_FALSE(ReelStrict("12abc"));
    EXPECT_FALSE(ReelStrict("abc"));
    EXPECT_FALSE(ReelStrict("1e999"));
    EXPECT_EQ(EntierStrict("2.5"), 2);
    EXPECT_EQ(EntierStrict("-7"), -7);
    // Beyond 2147483647 the strict form refuses, where ValEntier clamps "1e20" to the maximum.
    EXPECT_FALSE(EntierStrict("3000000000"));
    EXPECT_FALSE(EntierStrict("7 ans"));
    EXPECT_EQ(BooleenStrict("1"), true);
    EXPECT_EQ(BooleenStrict("-1"), true);
    // Compared with false rather than tested with EXPECT_FALSE, because a refused text would pass
    // that test as well; here a value must be present and be false.
    EXPECT_EQ(BooleenStrict("0"), false);
    EXPECT_EQ(BooleenStrict("True"), true);
    EXPECT_FALSE(BooleenStrict(""));
    EXPECT_FALSE(BooleenStrict("oui"));
}

TEST(Ecriture, FlagsIntegersAndRealsReadBack) {
    EXPECT_EQ(EcrireBooleen(true), "1");
    EXPECT_EQ(EcrireBooleen(false), "0");
    EXPECT_EQ(EcrireEntier(-42), "-42");
    EXPECT_EQ(EcrireEntier(0), "0");
    EXPECT_EQ(EcrireReel(2.0), "2");
    EXPECT_EQ(EcrireReel(0.1), "0.1");
    EXPECT_EQ(EcrireReel(-1.5), "-1.5");
    // A float must be written with the digits a float needs: widened to double first, it would
    // come out as 0.10000000149011612.
    EXPECT_EQ(EcrireReel(0.1f), "0.1");
    for (double x : {0.1, 1.0 / 3.0, -123.456, 1e-7, 6.02e23, 12345678.9}) {
        EXPECT_EQ(Val(EcrireReel(x)), x) << EcrireReel(x);
        EXPECT_EQ(EcrireReel(x).find(','), std::string::npos);
    }
    float f = 1.0f / 3.0f;
    EXPECT_EQ(static_cast<float>(Val(EcrireReel(f))), f);
}

// A number shown on screen: whole values plain, others in their fewest digits with the separator of
// the locale numbers are shown in (a comma here), while files keep the point.
TEST(Ecriture, NumbersShownOnScreenTakeTheLocalesSeparator) {
    struct Virgule : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale owns the facet and deletes it with its last copy, so the bare new needs no
    // matching delete.
    InjecterLocaleAffichage(std::locale(std::locale::classic(), new Virgule));
    // All texts are made while the comma is in force and checked after the reset, so the replaced
    // locale covers nothing but these calls. EcrireReel is among them to show that it ignores the
    // display locale.
    const std::string textes[] = {AfficherNombre(22.5), AfficherNombre(12), AfficherNombre(-0.25), AfficherNombre(1.0 / 3.0),
                                  AfficherReel(4.5, 2), EcrireReel(4.5)};
    InjecterLocaleAffichage(std::nullopt);
    EXPECT_EQ(textes[0], "22,5");
    EXPECT_EQ(textes[1], "12");
    EXPECT_EQ(textes[2], "-0,25");
    EXPECT_EQ(textes[3], "0,3333333333333333");
    EXPECT_EQ(textes[4], "4,50");
    EXPECT_EQ(textes[5], "4.5");
    // With the injected locale gone the separator depends on the surroundings, so the two forms
    // are compared with each other instead of with a fixed text.
    EXPECT_EQ(AfficherNombre(22.5), AfficherReel(22.5, 1));
}

namespace {

// Folding as its rule reads, one byte at a time: an ASCII capital gets 0x20; after a 0xC3 (a UTF-8
// pair), a byte from 0x80 to 0x9E other than 0x97 gets 0x20 and never starts another pair.
std::string ReplierOctetParOctet(std::string_view texte) {
    std::string r(texte);
    bool apresC3 = false;
    for (char& ch : r) {
        // char may be signed, in which case bytes from 0x80 up would be negative and fail the
        // range tests below.
        const auto c = static_cast<unsigned char>(ch);
        if (apresC3) {
            // É is C3 89 and becomes C3 A9, é. The excluded C3 97 is the multiplication sign,
            // which has no small form.
            if (c >= 0x80 && c <= 0x9E && c != 0x97) ch = static_cast<char>(c + 0x20);
            // Cleared whatever the byte was: in C3 C3 89 the second C3 ends the pair, so 89 stays
            // as it is, and a capital A right after a C3 is not folded either.
            apresC3 = false;
        } else {
            if (c >= 'A' && c <= 'Z') ch = static_cast<char>(c + 0x20);
            apresC3 = c == 0xC3;
        }
    }
    return r;
}

}  // namespace

// Texts of every length to 40 from the bytes that matter at each rule's edges, in every position of
// an eight-byte word (runs of ASCII fold a word at a time): the same as the byte-by-byte rule.
TEST(Ecriture, DeuxChiffresPadsALoneDigitOnly) {
    struct Cas {
        int64_t n;
        const char* attendu;
    } cas[] = {{0, "00"}, {7, "07"}, {9, "09"}, {10, "10"}, {99, "99"}, {100, "100"}, {-5, "-5"}, {-12, "-12"}};
    // Only 0 to 9 gain a zero: 100 is not cut to two digits, and -5 stays "-5".
    for (const Cas& c : cas) EXPECT_EQ(DeuxChiffres(c.n), c.attendu) << c.n;
}

TEST(Replier, AnyTextFoldsAsByteByByte) {
    // The first nine entries are ASCII letters and the neighbours of their ranges, which the draw
    // limited to 9 below relies on. C3 is listed three times so that pairs come up often.
    const unsigned char octets[] = {'@', 'A', 'M', 'Z', '[', '`', 'a', 'z', '{', 0x00, 0x7F, 0x80, 0x97, 0x9E,
                                    0x9F, 0xA9, 0xC3, 0xC3, 0xC3, 0xFF, 'e', ' ', '=', '0'};
    uint64_t graine = 12345;
    const auto tirer = [&graine](uint64_t n) {
        // A linear congruential generator with a fixed seed, so a failing trial number gives the
        // same text on every run. The low bits of such a generator repeat quickly, hence the shift
        // by 33 before the remainder.
        graine = graine * 6364136223846793005ULL + 1442695040888963407ULL;
        return (graine >> 33) % n;
    };
    for (int essai = 0; essai < 200000; ++essai) {
        std::string t(tirer(41), '\0');
        // Half the texts mostly ASCII, so that whole words of it occur.
        const bool ascii = essai % 2 == 0;
        for (char& c : t) {
            // In the mostly ASCII half, about one byte in 16 is still drawn from the full table,
            // so a run of ASCII can be broken at any position.
            const bool haut = ascii ? tirer(16) == 0 : true;
            c = static_cast<char>(haut ? octets[tirer(sizeof octets)] : octets[tirer(9)]);
        }
        ASSERT_EQ(Replier(t), ReplierOctetParOctet(t)) << essai;
    }
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            const std::string t{static_cast<char>(a), static_cast<char>(b)};
            ASSERT_EQ(Replier(t), ReplierOctetParOctet(t));
            // Seven letters put the first byte at index 7, the last of the first eight, and the
            // second at index 8; the seven after them complete 16 bytes, two full words.
            const std::string long8 = "ABCDEFG" + t + "HIJKLMN";  // the pair across two words
            ASSERT_EQ(Replier(long8), ReplierOctetParOctet(long8));
        }
    EXPECT_EQ(Replier("ABCDEFGHIJKLMNOPQRSTUVWXYZ@[`{"), "abcdefghijklmnopqrstuvwxyz@[`{");
}

TEST(Replier, FoldsAsciiAndLatinCapitals) {
    EXPECT_EQ(Replier("ValQuantitÉRessources"), "valquantitéressources");
    EXPECT_TRUE(EgalSansCasse("Donnees", "DONNEES"));
    // A text that is only the beginning of the other is not equal to it.
    EXPECT_FALSE(EgalSansCasse("Donnee", "Donnees"));
    EXPECT_EQ(Rogner("  a b \t"), "a b");
}
