// Capitals of the windows' labels and of the names scenario files give.
#include <gtest/gtest.h>

#include <string>

#include "base/Casse.h"

// The first letter in capitals: one whole UTF-8 character, whatever its length.
TEST(Casse, InitialeEnMajuscule) {
    struct Cas {
        std::string texte, attendu;
    } cas[] = {
        {"", ""},
        {"or", "Or"},
        {"\xC3\xA9" "cus", "\xC3\x89" "cus"},  // écus -> Écus
        {"\xC3\xA9", "\xC3\x89"},              // é alone
        {"\xE2\x82\xAC" "uros", "\xE2\x82\xAC" "uros"},  // € has no capital
        {"\xC3\xA9" "\xC3\xA9", "\xC3\x89" "\xC3\xA9"},  // only the first
    };
    for (const Cas& c : cas) EXPECT_EQ(ostra::Initiale(c.texte), c.attendu) << c.texte;
}

// The whole text: ASCII and à to þ; the division sign, ÿ and a cut lead byte stay as they are.
TEST(Casse, MajusculesDuLatin1) {
    struct Cas {
        std::string texte, attendu;
    } cas[] = {
        {"max. z", "MAX. Z"},
        {"\xC3\xA0" "\xC3\xBE", "\xC3\x80" "\xC3\x9E"},  // à þ -> À Þ
        {"\xC3\xB7", "\xC3\xB7"},                      // ÷
        {"\xC3\xBF", "\xC3\xBF"},                      // ÿ
        {"a\xC3", "A\xC3"},                              // a cut character at the end
    };
    for (const Cas& c : cas) EXPECT_EQ(ostra::Majuscules(c.texte), c.attendu) << c.texte;
}
