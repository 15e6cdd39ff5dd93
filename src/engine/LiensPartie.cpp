#include "engine/LiensPartie.h"

#include "base/Erreurs.h"

namespace ostra {

int16_t LiensPartie::Lire_Equipe(const std::string&) {
    PasEncoreConstruit("ModSavPerso::Lire_Equipe", "the character files");
}
void LiensPartie::Charger_Perso(const std::string&, ClsJeuPerso&) {
    PasEncoreConstruit("ModSavPerso::Charger_Perso", "the character files");
}
void LiensPartie::Appliquer_Talents(ClsJeuPerso&) {
    PasEncoreConstruit("ModSavPerso::Appliquer_Talents", "the character files");
}
void LiensPartie::Charger_Scenario(const std::string&, bool) {
    PasEncoreConstruit("ModScenario::Charger_Scenario", "the scenario reader");
}
void LiensPartie::Charger_Monde(const std::string&) {
    PasEncoreConstruit("ModSAVMonde::Charger_Monde", "the world saves");
}
void LiensPartie::Charger_Carte(const std::string&) {
    PasEncoreConstruit("FrmParam::CmdChargerCarte_Click", "the map library");
}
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
