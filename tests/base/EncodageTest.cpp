#include <gtest/gtest.h>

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
