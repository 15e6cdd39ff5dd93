/*
 * Recomputes the rules fingerprint after file writes in a test folder, comparing each result with
 * the latest one so that only the newest write can explain a difference.
 */
#include <gtest/gtest.h>

#include "Session.h"
#include "net/EmpreinteRegles.h"

using ostra::net::EmpreinteRegles;

TEST(EmpreinteRegles, RulesFilesAndModsCountPlayerSettingsDoNot) {
    DossierTest d;
    essai::PreparerDossier(d, "NomJoueur=Anne\n");
    d.Ecrire("Donnees/Parametres_Races.ini", "[Race_1]\nNom=Elfe\n");
    d.Ecrire("Donnees/Francais/Services.ini", "[Services]\nNombre=3\n");
    ClsFicINI ini;
    const uint64_t depart = EmpreinteRegles(ini);
    // Without repeatable results, the inequalities below would prove nothing.
    EXPECT_EQ(EmpreinteRegles(ini), depart);

    d.Ecrire("Donnees/Reseau.ini", "[Reseau]\nNomJoueur=Bruno\n");
    d.Ecrire("Donnees/Jeu.ini", "[Jeu]\nFPS=30\n");
    EXPECT_EQ(EmpreinteRegles(ini), depart) << "the player's own settings";

    d.Ecrire("Donnees/Parametres_Races.ini", "[Race_1]\nNom=Elfes\n");
    const uint64_t race = EmpreinteRegles(ini);
    EXPECT_NE(race, depart);

    d.Ecrire("Donnees/Francais/Services.ini", "[Services]\nNombre=4\n");
    const uint64_t service = EmpreinteRegles(ini);
    // Comparing with depart would pass regardless, since Elfes already changed the value.
    EXPECT_NE(service, race);

    d.Ecrire("Mods/Joueur/MonMod/Nouveau.ini", "[Objet_1]\n");
    // Even a new file holding one keyless section must count.
    EXPECT_NE(EmpreinteRegles(ini), service);
}
