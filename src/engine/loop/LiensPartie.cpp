#include "engine/state/LiensPartie.h"

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "engine/loop/ModMainPartie.h"
#include "net/ModPartieReseau.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"
#include "world/ModScenario.h"

namespace ostra {

int16_t LiensPartie::Lire_Equipe(const std::string& Nom) { return Borner16(ModSavPerso::Lire_Equipe(Nom)); }
// A file that does not read is reported by the reader; the slot then plays as it was made.
void LiensPartie::Charger_Perso(const std::string& Nom, ClsJeuPerso& Perso, bool BiensDeDepart) {
    ModSavPerso::Charger_Perso(Nom, Perso, BiensDeDepart);
}
void LiensPartie::Appliquer_Talents(ClsJeuPerso& Perso) { ModSavPerso::Appliquer_Talents(Perso); }
// A scenario that cannot be read is named to the player with its file and line, and the game ends
// at once: half a world is not played.
void LiensPartie::Charger_Scenario(const std::string& Nom, bool Campagne) {
    try {
        ModScenario::Charger_Scenario(Nom, Campagne);
    } catch (const ModScenario::ErreurScenario& erreur) {
        Journaliser(erreur.what());
        Dialogues().Message(erreur.what(), "Erreur", Icone::Critique);
        // Half a world is not saved on quitting either.
        Etat().ChargementMondeEchoue = true;
        Etat().FinPartie = -1;  // True
    }
}
bool LiensPartie::Charger_Monde(const std::string& Fichier) { return ModSAVMonde::Charger_Monde(Fichier); }
bool LiensPartie::Charger_Carte(const std::string& NomCarte) { return ModMain::Charger_Carte_Choisie(NomCarte); }
void LiensPartie::Demarrer_Serveur_Confrontation() {
    ModPartieReseau::Demarrer_Serveur_Confrontation(Etat().ParametresPartie);
}
void LiensPartie::Rejoindre_Partie() { ModPartieReseau::Rejoindre_Partie(); }
void LiensPartie::Reinitialiser_Affichage() {}

}  // namespace ostra
