/*
 * Builds a rules database over a rewritten copy of the program folder, then feeds it fixture text
 * as if it came from a file. The constructor does all the setup, and the fixtures are read into
 * the same param object, so successive reads share its state. Refuser goes through Lire and
 * inspects the error that comes out.
 */
#include "Regles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/Erreurs.h"
#include "config/LecteurDonnees.h"

Regles::Regles() {
    // Small world tables (3 resources, 2 resistances of default 1, no building) and no base objects
    // or races: the fixtures of these tests are read line by line over them.
    dossier.Ecrire("Donnees/Parametres_Ressources.ini",
                   "[Ressource_1]\nNom=Bois\n[Ressource_2]\nNom=Pierre\n[Ressource_3]\nNom=Fer\n");
    dossier.Ecrire("Donnees/Parametres_Resistances.ini",
                   "[Resistances]\nDefaut=1\nMinimum=0\nMaximum=2\n[Resistance_1]\nNom=Physique\n"
                   "[Resistance_2]\nNom=Feu\n");
    for (const char* f : {"Donnees/Parametres_Batiments.ini", "Donnees/Parametres_Decors.ini",
                          "Donnees/Parametres_Objets.ini", "Donnees/Parametres_Races.ini"}) {
        dossier.Ecrire(f, "; aucun élément\n");
    }
    // Placed after the last write and before the first reader, so that no content cached earlier
    // stands in for the files just written.
    ClsFicINI::ViderCache();
    ini = std::make_unique<ClsFicINI>();
    langue = std::make_unique<ClsLangues>(*ini);
    param = std::make_unique<ClsJeuParam>(*ini, *langue);
    // The lambdas capture this and read the two fields when called, so a test can change them
    // after construction.
    param->Definir_ReglagesObjets({[this] { return projectiles; }, [this] { return recharge; }});
    param->Definir_DossiersImages(&persos, &apparences);
    for (int16_t e = 0; e <= 4; ++e) param->Init(e);
    param->NombreEffets = 4;
    param->NombreDecors = 12;
}

void Regles::Lire(const std::string& texte, const std::string& suffixe) {
    const ClsJeuParam& p = *param;
    ostra::LecteurDonnees lecteur(*param, {p.TitreErreur, p.MessageErreurFichier, p.MessageErreurFichierManquant,
                                           p.MessageErreurLigne},
                                  suffixe);
    lecteur.Lire_Octets(texte, "essai.ini");
}

void Regles::Refuser(const std::string& texte, const std::string& ligne) {
    try {
        Lire(texte);
        ADD_FAILURE() << "ligne acceptée : " << ligne;
    } catch (const ostra::ErreurFatale& e) {
        // A substring search: the message prefix must be followed directly by ligne, whatever text
        // surrounds them.
        EXPECT_NE(e.Texte().find(param->MessageErreurLigne + ligne), std::string::npos) << e.Texte();
    }
}
