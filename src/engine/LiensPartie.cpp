/*
 * Default links for building a game: character files, world saves and the chosen map go to their
 * modules, while the scenario and network starts end in PasEncoreConstruit.
 */
#include "engine/LiensPartie.h"

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "engine/ModMainPartie.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"

namespace ostra {

// Clamped to 16 bits, not cut: a stored 40000 would give 32767, where a plain cast would wrap it
// to -25536.
int16_t LiensPartie::Lire_Equipe(const std::string& Nom) { return Borner16(ModSavPerso::Lire_Equipe(Nom)); }
// A file that does not read is reported by the reader; the slot then plays as it was made.
void LiensPartie::Charger_Perso(const std::string& Nom, ClsJeuPerso& Perso) { ModSavPerso::Charger_Perso(Nom, Perso); }
void LiensPartie::Appliquer_Talents(ClsJeuPerso& Perso) { ModSavPerso::Appliquer_Talents(Perso); }
void LiensPartie::Charger_Scenario(const std::string&, bool) {
    PasEncoreConstruit("ModScenario::Charger_Scenario", "the scenario reader");
}
// A false result is passed on as it is, with no retry or log here, so the caller must test it
// before going on with the game.
bool LiensPartie::Charger_Monde(const std::string& Fichier) { return ModSAVMonde::Charger_Monde(Fichier); }
bool LiensPartie::Charger_Carte(const std::string& NomCarte) { return ModMain::Charger_Carte_Choisie(NomCarte); }
void LiensPartie::Demarrer_Serveur_Confrontation() {
    PasEncoreConstruit("ModMain::Preparer_Partie (confrontation server)", "the network game start");
}
void LiensPartie::Rejoindre_Partie() {
    PasEncoreConstruit("ModMain::Preparer_Partie (network client)", "the network game start");
}
void LiensPartie::Reinitialiser_Affichage() {
    JournaliserUneFois("ClsAffTemps::Init et ClsAffDegats::Degats_Init ne sont pas encore construits : "
                       "l'horloge du jour et les nombres flottants ne sont pas remis à zéro");
}

}  // namespace ostra
