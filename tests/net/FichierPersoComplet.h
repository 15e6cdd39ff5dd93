#pragma once
// A character file whose every choice differs from its default, for the network's ways into a game
// (its comparison before and after a game: ComparaisonFichierPerso.h).
//
//     essai::Ecrire_Fichier_Complet(dossier);                 // Sauvegardes/Personnages/Ysolde.ini
#include "ComparaisonFichierPerso.h"
#include "DossierTest.h"
#include "config/ClsFicINI.h"

namespace essai {

inline constexpr const char* kNomComplet = "Ysolde";
inline constexpr const char* kCheminComplet = "Sauvegardes/Personnages/Ysolde.ini";

// A woman of race 0 (the default is a man), her looks chosen (a fixed sprite and both base layers),
// an AI plan and a script chosen, attitude 2 and formation 1 (defaults 0), the second team, the race's
// first treasure bought, experience in every characteristic and in one skill of each family, and an
// interface layout of her own. Written by hand as a player's file may be: the game's first save
// seals it, which changes no key.
inline void Ecrire_Fichier_Complet(const DossierTest& d) {
    d.Ecrire(kCheminComplet,
             "[Personnage]\n"
             "Sexe=Féminin\n"
             "Race=0\n"
             "Apparence=1\n"
             "FichierApparence=HumainFemme2.bmp\n"
             "FichierApparenceBase1=HumainCorpsF2.bmp\n"
             "FichierApparenceBase2=HumainTeteF3.bmp\n"
             "IA=1\n"
             "FichierIA=Batisseur.ia\n"
             "ChoisirIAScript=1\n"
             "FichierIAScript=Garde.vbs\n"
             "Attitude=2\n"
             "Formation=1\n"
             "Vie=120\n"
             "Energie=60\n"
             "Magie=10\n"
             "Moral=40\n"
             "Attaque=300\n"
             "Défense=150\n"
             "CompétenceSpéciale1=40\n"
             "CompétenceRessource1=250\n"
             "CompétenceService1=30\n"
             "Equipe=1\n"
             "[Talents]\n"
             "Tresor1=1\n"
             "[Interface]\n"
             "AutoBatimentService=1\n"
             "CompetencesTri=2\n");
    ClsFicINI::ViderCache();
}

}  // namespace essai
