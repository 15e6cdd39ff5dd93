// The engine's tooltip box: sized by the characters of its text, not its bytes.
#include <gtest/gtest.h>

#include "engine/loop/ServicesPartie.h"
#include "platform/display/JournalDessin.h"

using namespace ostra;

TEST(InfoBulle, LaBoiteSeMesureEnCaracteres) {
    struct Cas {
        std::string texte;
        int32_t largeur;  // 7 pixels a character and 8 of border
    } cas[] = {
        {"Epee", 36},
        {"\xC3\x89p\xC3\xA9" "e", 36},  // Épée: 4 characters in 6 bytes
        {"\xE2\x82\xAC", 15},           // one character in 3 bytes
    };
    for (const Cas& c : cas) {
        ServicesPartie services;
        SurfaceEnregistreuse ecran{400, 200, false};
        services.Dessiner_Info_Bulle(ecran, 10, 10, c.texte);
        const auto boites = ecran.Journal.DeGenre(GenreTrace::Boite);
        ASSERT_EQ(boites.size(), 1u) << c.texte;
        EXPECT_EQ(boites[0].Destination.Right - boites[0].Destination.Left, c.largeur) << c.texte;
    }
}
