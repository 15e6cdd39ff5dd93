#pragma once
// A character file whose every choice differs from its default (its comparison before and after a
// game: ComparaisonFichierPerso.h).
//
// Isaure is an elf and a woman; she chose her looks (a whole sprite and both layers), a plan and a
// script for the AI, attitude 2, formation 1, team 2 (`Equipe=1`, counted from 0) and her race's
// treasure. Every experience, skill and bestiary line holds a value of its own, some of them with a
// fraction, so that a line written back from anything but the file shows.
#include <cstdint>
#include <sstream>
#include <string>

#include "ComparaisonFichierPerso.h"
#include "config/ClsJeuParam.h"

namespace essai {

inline constexpr const char* kToutChoisi = "Isaure";
inline constexpr const char* kFichierToutChoisi = "Sauvegardes/Personnages/Isaure.ini";

// The whole file, for the rules of the running game (the numbered lines follow its tables).
inline std::string Texte_ToutChoisi(const ClsJeuParam& P) {
    std::ostringstream t;
    t << "[Personnage]\n"
         "Sexe=Féminin\n"
         "Race=1\n"
         "Apparence=1\n"
         "FichierApparence=ElfeFemme2.bmp\n"
         "FichierApparenceBase1=ElfeCorpsF2.bmp\n"
         "FichierApparenceBase2=ElfeTeteF2.bmp\n"
         "IA=1\n"
         "FichierIA=Marchand.ia\n"
         "ChoisirIAScript=1\n"
         "FichierIAScript=Garde.vbs\n"
         "Attitude=2\n"
         "Formation=1\n"
         "Vie=65\n"
         "Energie=130.5\n"
         "Magie=270\n"
         "Moral=85\n"
         "Attaque=95\n"
         "Défense=70.25\n";
    for (int32_t k = 1; k <= P.NombreCompetencesSpeciales; ++k) t << "CompétenceSpéciale" << k << "=" << 10 + 3 * k << ".5\n";
    for (int32_t k = 1; k <= P.NombreRessources; ++k) t << "CompétenceRessource" << k << "=" << 20 + 7 * k << "\n";
    for (int32_t k = 1; k <= P.NombreServices - 1; ++k) t << "CompétenceService" << k << "=" << 5 + 2 * k << "\n";
    for (int16_t i = 0; i < P.NombreCompetencesObjets; ++i)
        t << "CompétenceObjet" << P.CompetenceObjet_Numero(i) << "=" << 40 + i << "\n";
    for (int16_t i = 0; i < P.NombreRaces; ++i) t << "BestiaireMonstre" << P.Race_IndiceBestiaire(i) << "=" << 1 + i % 4 << "\n";
    t << "Equipe=1\n"
         "[Talents]\n"
         "Tresor1=1\n"
         "[Interface]\n"
         "AutoBatimentService=1\n"
         "CompetencesTri=2\n";
    return t.str();
}

}  // namespace essai
