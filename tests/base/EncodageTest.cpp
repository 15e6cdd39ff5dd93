#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "base/Encodage.h"

using namespace ostra;

TEST(Encodage, Utf8Validation) {
    struct Cas { std::string octets; bool valide; } cas[] = {
        {"", true}, {"abc", true}, {"\xC3\xA9t\xC3\xA9", true}, {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x98\x80", true}, {"\xE9t\xE9", false}, {"\xC3", false}, {"\xC0\xAF", false},
        {"\xED\xA0\x80", false}, {"\xF5\x80\x80\x80", false}, {"\xE2\x82", false}, {"a\x80", false}};
    for (const auto& c : cas) EXPECT_EQ(EstUtf8Valide(c.octets), c.valide) << c.octets;
}

// Names with letters of two, three and four bytes: each is one character on the screen.
TEST(Encodage, CharactersOfMultiByteNames) {
    struct Cas {
        std::string texte;
        int64_t caracteres;
        size_t premier;  // bytes of the first character
    } cas[] = {
        {"", 0, 0},
        {"Ana", 3, 1},
        {"\xC3\x89lo\xC3\xAFse", 6, 2},              // Éloïse
        {"\xE2\x82\xAC" "5", 2, 3},                  // €5
        {"\xF0\x9F\x90\x89 Vex", 5, 4},              // a dragon, a space, Vex
        {"\xC3\xA9", 1, 2},                             // é alone: the character ends the text
        {"\xE2\x82\xAC", 1, 3},                         // € alone
        {"\xC3", 1, 1},                                 // a lead byte cut short
        {"\x80\x80" "a", 1, 2},                         // stray continuation bytes: the first takes the next
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(NombreCaracteres(c.texte), c.caracteres);
        EXPECT_EQ(OctetsPremierCaractere(c.texte), c.premier);
    }
}

TEST(Encodage, Windows1252RoundTrip) {
    EXPECT_EQ(Cp1252VersUtf8("\xE9t\xE9 \x80 \x9C"), "été € œ");
    EXPECT_EQ(Utf8VersCp1252("été € œ"), "\xE9t\xE9 \x80 \x9C");
    EXPECT_EQ(Utf8VersCp1252("日本"), "??");
    std::string tous;
    for (int c = 1; c < 256; ++c) tous += static_cast<char>(c);
    EXPECT_EQ(Utf8VersCp1252(Cp1252VersUtf8(tous)), tous);
}

TEST(Encodage, DecodeKeepsTheEncodingItFound) {
    auto u = Decoder("\xEF\xBB\xBF" "caf\xC3\xA9");
    EXPECT_EQ(u.texte, "café");
    EXPECT_EQ(u.encodage, Encodage::Utf8);
    EXPECT_TRUE(u.bom);
    EXPECT_EQ(Encoder(u.texte, u.encodage, u.bom), "\xEF\xBB\xBF" "caf\xC3\xA9");
    auto w = Decoder("caf\xE9");
    EXPECT_EQ(w.texte, "café");
    EXPECT_EQ(w.encodage, Encodage::Windows1252);
    EXPECT_EQ(Encoder(w.texte, w.encodage), "caf\xE9");
}

TEST(Encodage, LinesEndAtLfCrLfOrCr) {
    using V = std::vector<std::string>;
    EXPECT_EQ(DecouperLignes("a\nb\r\nc\rd"), (V{"a", "b", "c", "d"}));
    EXPECT_EQ(DecouperLignes("a\n"), (V{"a"}));
    EXPECT_EQ(DecouperLignes("a\n\nb"), (V{"a", "", "b"}));
    EXPECT_EQ(DecouperLignes("\r\n\r\n"), (V{"", ""}));
    EXPECT_EQ(DecouperLignes(""), V{});
}

// Decoding and splitting into kept results: what an earlier text left there never shows through.
TEST(Encodage, DecodeAndSplitIntoKeptResultsForgetTheLastText) {
    TexteDecode d;
    struct Cas {
        const char* octets;
        const char* texte;
        Encodage encodage;
        bool bom;
    } cas[] = {
        {"\xEF\xBB\xBF" "caf\xC3\xA9 longue ligne de plus de seize", "café longue ligne de plus de seize", Encodage::Utf8, true},
        {"ab", "ab", Encodage::Utf8, false},  // no mark: the last one's is gone
        {"caf\xE9", "café", Encodage::Windows1252, false},
        {"\xEF\xBB\xBF" "x\xE9", "x\xC3\xA9", Encodage::Windows1252, false},
        {"", "", Encodage::Utf8, false},
    };
    for (const auto& c : cas) {
        Decoder(c.octets, d);
        EXPECT_EQ(d.texte, c.texte) << c.octets;
        EXPECT_EQ(d.encodage, c.encodage) << c.octets;
        EXPECT_EQ(d.bom, c.bom) << c.octets;
    }
    using V = std::vector<std::string>;
    V lignes;
    struct Decoupe {
        const char* texte;
        V attendu;
    } decoupes[] = {
        {"une ligne assez longue\ndeux\r\ntrois\rquatre", {"une ligne assez longue", "deux", "trois", "quatre"}},
        {"a\n\nb", {"a", "", "b"}},  // fewer lines than the list holds
        {"", {}},
        {"x\ny\nz\nune autre ligne assez longue\n", {"x", "y", "z", "une autre ligne assez longue"}},
        {"\r\n\r\n", {"", ""}},
    };
    for (const auto& c : decoupes) {
        DecouperLignes(c.texte, lignes);
        EXPECT_EQ(lignes, c.attendu) << c.texte;
    }
}

namespace {

// Windows-1252's characters 0x80 to 0x9F, from the code page's chart; the five holes stay C1 controls.
const uint32_t kCp1252Haut[32] = {0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021,
                                  0x2C6,  0x2030, 0x160,  0x2039, 0x152,  0x8D,   0x17D,  0x8F,
                                  0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};

void AjouterPoint(std::string& s, uint32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The rules spelt out a byte at a time.
std::string VersUtf8Octet(const std::string& octets) {
    std::string s;
    for (unsigned char c : octets) AjouterPoint(s, c >= 0x80 && c < 0xA0 ? kCp1252Haut[c - 0x80] : c);
    return s;
}

bool ValideOctet(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 0 : (c >= 0xC2 && c <= 0xDF) ? 1 : (c >= 0xE0 && c <= 0xEF) ? 2 : (c >= 0xF0 && c <= 0xF4) ? 3 : 9;
        if (n == 9 || (n > 0 && i + n >= s.size())) return false;
        uint32_t cp = n == 0 ? c : c & (0x3F >> n);
        for (size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        const uint32_t min[] = {0, 0x80, 0x800, 0x10000};
        if (cp < min[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

// Each code point read from its lead byte and as many bytes after it as the lead asks (whatever they
// are, up to the end); Windows-1252's characters become their byte, the others '?'.
std::string VersCp1252Octet(const std::string& s) {
    std::string r;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i++]);
        const int n = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        uint32_t cp = n == 0 ? c : n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
        for (int k = 0; k < n && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        char b = '?';
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) b = static_cast<char>(cp);
        else
            for (int k = 0; k < 32; ++k)
                if (kCp1252Haut[k] == cp) b = static_cast<char>(0x80 + k);
        r += b;
    }
    return r;
}

}  // namespace

// ASCII runs are taken a word at a time: texts of ASCII runs of every length around a word, broken by
// high bytes at every place, convert and validate as the rules read a byte at a time.
TEST(Encodage, ConversionsMatchTheRulesByteByByte) {
    std::mt19937 g(7);
    const char* hauts[] = {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xE9", "\x80", "\x9C", "\xC3",
                           "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xBF", "\xFF", "\xC5\x93", "\xCB\x86"};
    for (int essai = 0; essai < 20000; ++essai) {
        std::string s;
        const int morceaux = static_cast<int>(g() % 6);
        for (int m = 0; m < morceaux; ++m) {
            const size_t ascii = g() % 20;
            for (size_t k = 0; k < ascii; ++k) s += static_cast<char>(g() % 0x80);
            if (g() % 4 != 0) s += hauts[g() % std::size(hauts)];
        }
        ASSERT_EQ(EstUtf8Valide(s), ValideOctet(s)) << essai;
        ASSERT_EQ(Cp1252VersUtf8(s), VersUtf8Octet(s)) << essai;
        ASSERT_EQ(Utf8VersCp1252(s), VersCp1252Octet(s)) << essai;
        // Into a kept result, and from bytes that lie in it.
        TexteDecode d;
        d.texte = "un texte d'avant, plus long que bien des essais";
        Decoder(s, d);
        const bool utf8 = ValideOctet(s);
        ASSERT_EQ(d.texte, utf8 ? s : VersUtf8Octet(s)) << essai;
        ASSERT_EQ(d.encodage, utf8 ? Encodage::Utf8 : Encodage::Windows1252);
        d.texte = s;
        Decoder(d.texte, d);
        ASSERT_EQ(d.texte, utf8 ? s : VersUtf8Octet(s)) << essai;
    }
}
