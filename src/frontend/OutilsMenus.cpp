/*
 * Passes the menus' commands to the tools that ostra::Outils() gives, and gathers the character
 * sheet from the set-up form and the game state. Exporter_Perso fills the sheet through
 * Perso_Affiche first, so the tools receive a finished copy and need not read the form.
 */
#include "frontend/OutilsMenus.h"

#include "base/Erreurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "frontend/FrmParam.h"
#include "platform/forms/Formulaires.h"

using ostra::forms::Formulaires;

namespace OutilsMenus {

void Ouvrir_Options() { ostra::Outils().Ouvrir_Options(); }

void Ouvrir_Races() { ostra::Outils().Ouvrir_Races(); }

void Montrer_Race_Preparation(int position) { ostra::Outils().Montrer_Race_Preparation(position); }

void Ouvrir_APropos() { ostra::Outils().Ouvrir_APropos(); }

std::optional<ostra::OutilsProgramme::FichePerso> Perso_Affiche() {
    auto* param = Formulaires::SiCharge<FrmParam>();
    auto& e = ostra::Etat();
    // Tested before any dereference below: the form, the rules and player 0's character number
    // must all be there.
    if (param == nullptr || !e.Parametres || !e.Persos.Contient(e.NumeroPersoJoueur)) return std::nullopt;
    const int focus = param->LstPerso.ListIndex();
    // The focused row can be unselected, so a valid index alone does not mean that a character is
    // shown.
    if (focus < 0 || !param->LstPerso.Selected(focus)) return std::nullopt;
    const ClsJeuParam& p = *e.Parametres;
    const ClsJeuPerso& perso = e.Persos(e.NumeroPersoJoueur);
    ostra::OutilsProgramme::FichePerso f;
    f.Nom = perso.Nom;
    f.Race = perso.Race;
    f.Feminin = perso.Feminin;
    f.Metier = perso.Metier(p);
    // The level, like the skills below, is the text the form displays; the maxima are computed
    // from the character.
    f.Niveau = param->LblNiveau.Caption();
    f.Maxima[0] = perso.Definir_MaxVie();
    f.Maxima[1] = perso.Definir_MaxEnergie();
    f.Maxima[2] = perso.Definir_MaxMagie();
    f.Maxima[3] = perso.Definir_MaxMoral();
    f.Maxima[4] = perso.Definir_MaxAttaque();
    f.Maxima[5] = perso.Definir_MaxDefense();
    // One entry per race in race order, so Bestiaire[2] holds the count for race 2.
    for (int16_t r = 0; r < p.NombreRaces; ++r) f.Bestiaire.push_back(perso.Definir_Bestiaire(r));
    f.BestiaireTotal = perso.Definir_Bestiaire_Total();
    for (int i = 0; i < param->LstCompetences.ListCount(); ++i) f.Competences.push_back(param->LstCompetences.List(i));
    return f;
}

bool Exporter_Perso() {
    const auto fiche = Perso_Affiche();
    // False can also come from the tool itself; only this case is logged here.
    if (!fiche) {
        ostra::Journaliser("character sheet: the set-up screen shows no character");
        return false;
    }
    return ostra::Outils().Creer_Document_Perso(*fiche);
}

bool Creer_Resume() { return ostra::Outils().Creer_Document_Resume(); }

}  // namespace OutilsMenus
