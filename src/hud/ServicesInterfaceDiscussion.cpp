// The program's services of the chat line: the keyboard read as text while player 0's line is open,
// the lines said shown to the local players, and the map tooltip at each player's cursor.
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "engine/JournalMessages.h"
#include "hud/InfoBulleCurseur.h"
#include "hud/ServicesInterface.h"

bool ServicesInterface::Saisie_Dialogue(int16_t& ToucheDialogue) {
    const ClsInterface* hud = Interface(0);
    if (!hud || !touches_ || !hud->AfficherDialogue) return false;
    ToucheDialogue = touches_->ToucheDialogue;
    return true;
}

// Every local player reads the line in its own message log.
void ServicesInterface::Ajouter_Message_Joueurs(const std::string& ligne) {
    for (int16_t p = 0; p < joueurs_; ++p) ostra::Ajouter_Message_Joueur(p, ligne);
}

bool ServicesInterface::Montrer_Message_Joueurs(const std::string& ligne) {
    if (interfaces_.empty()) return false;
    Ajouter_Message_Joueurs(ligne);
    return true;
}

void ServicesInterface::Info_Bulle_Curseur(int16_t joueur, int16_t genre, int32_t cible, int32_t x, int32_t y,
                                           ostra::Surface& surface) {
    ClsInterface* hud = Interface(joueur);
    ClsJeuPerso* perso = Perso(joueur);
    const auto& e = ostra::Etat();
    if (!hud || !perso || !e.Parametres) return;
    const std::string texte =
        ostra::InfoBulleCurseur::Texte(genre, *perso, cible, Entrees(joueur).CurseurSurInterface, *hud, *e.Parametres);
    if (!texte.empty()) hud->Afficher_Info_Bulles_Terrain(x, y, texte, surface);
}
