// The objectives list that a scenario gives the player: texts in the order added, without duplicates.
// The objectives info button shows from the first one; a new one makes it blink while the objectives
// window is hidden, and plays the rules' new-objective effect over the button.
#include <algorithm>

#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "hud/ClsInterface.h"

namespace {
constexpr int16_t FenetreObjectifs = 7, BoutonObjectifs = 8;
}

void ClsInterface::Objectifs_Initialiser() {
    Objectifs.clear();
    AfficherObjectifs = false;
}

void ClsInterface::Objectifs_Ajouter(const std::string& Message) {
    if (std::find(Objectifs.begin(), Objectifs.end(), Message) != Objectifs.end()) return;
    Objectifs.push_back(Message);
    if (!Fenetres_Visible(FenetreObjectifs)) ObjectifsClignotement = true;
    AfficherObjectifs = true;
    const EtatJeu& etat = ostra::Etat();
    if (!etat.Parametres || etat.Parametres->EffetNouvelObjectif < 0) return;
    if (BoutonsInfos.size() <= static_cast<size_t>(BoutonObjectifs)) return;
    const ClsIntBouton& b = BoutonsInfos[static_cast<size_t>(BoutonObjectifs)];
    Activer_Effet_Visuel(etat.Parametres->EffetNouvelObjectif, ostra::VersEntier32(b.PositionX + AffBoutonsInfos.Largeur / 2.0),
                         ostra::VersEntier32(b.PositionY + AffBoutonsInfos.Hauteur / 2.0));
}
