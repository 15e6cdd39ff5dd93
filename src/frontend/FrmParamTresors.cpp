// The roster's information tabs: the skills of the four families in the chosen view and order with
// their minimum, mean and maximum; the bestiary; the starting treasures bought with the treasure score.
#include <cstdint>

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "frontend/FichePerso.h"
#include "frontend/FrmParam.h"
#include "frontend/Majuscules.h"
#include "frontend/MDIFrmMain.h"
#include "platform/forms/Formulaires.h"
#include "saves/ModSavPerso.h"

using namespace ostra::forms;

namespace {

// The free helpers of this part sit in an unnamed namespace. The game state they reach is a single
// shared object, so each method below fetches the character again by NumeroPersoJoueur.
EtatJeu& EParamTresors() { return ostra::Etat(); }

// The row between a list's entries and its summary. The parentheses matter: with braces the string
// would hold the two characters 52 and '-', not 52 dashes.
const std::string kTirets(52, '-');


// One skill row before it goes to the list. Valeur holds the number of the view in force, so
// sorting by value follows what is shown.
struct LigneCompetence {
    std::string Nom;
    double Valeur = 0;
};

// Bubble passes until one swaps nothing; only rows strictly out of order swap, so ties keep the build
// order. Names compare by character codes (UTF-8 bytes order as code points do).
void Trier(std::vector<LigneCompetence>& lignes, int tri) {
    // 1 sorts names upwards, 2 sorts values downwards; with another number the rows keep the order
    // in which the families were added.
    if (tri != 1 && tri != 2) return;
    bool echange = true;
    while (echange) {
        echange = false;
        for (size_t i = 1; i < lignes.size(); ++i) {
            auto& a = lignes[i - 1];
            auto& b = lignes[i];
            // With tri 2, the values 3, 7, 7 become 7, 7, 3 in the first pass and the two sevens
            // keep their order; the second pass swaps nothing and ends the loop.
            const bool desordre = tri == 1 ? b.Nom < a.Nom : b.Valeur > a.Valeur;
            if (desordre) {
                std::swap(a, b);
                echange = true;
            }
        }
    }
}

}  // namespace

// Only the chosen tab's lists are filled, at each click, and before they are made visible. The
// third tab shows two lists, the treasures and the score lines.
void FrmParam::TabStripCompBest_Click() {
    const int onglet = TabStripCompBest.SelectedItem();
    if (onglet == 1) Afficher_Competences();
    if (onglet == 2) Afficher_Bestiaire();
    if (onglet == 3) Afficher_Tresors();
    LstCompetences.SetVisible(onglet == 1);
    LstBestiaire.SetVisible(onglet == 2);
    LstPointsTalents.SetVisible(onglet == 3);
    LstTalents.SetVisible(onglet == 3);
}

// Gathers the four skill families in one vector and sorts it as a whole, so a sorted list mixes
// the families. The view, the order and the filter come from the main window's menus.
void FrmParam::Afficher_Competences() {
    auto& e = EParamTresors();
    const auto& p = *e.Parametres;
    const auto& perso = e.Persos(e.NumeroPersoJoueur);
    LstCompetences.Clear();
    const auto* mdi = Formulaires::SiCharge<MDIFrmMain>();
    // Without a loaded main window the list falls back to learnt skills only, in the score view
    // and unsorted.
    const bool toutes = mdi != nullptr && mdi->Entree("MenuPersonnageCompetencesAfficherToutes").Checked();
    const int16_t affichage = mdi != nullptr ? mdi->AffichageCompetences : 0;
    const int16_t tri = mdi != nullptr ? mdi->TriCompetences : 0;

    std::vector<LigneCompetence> lignes;
    auto ajouter = [&](int16_t niveaux, std::string nom, double score, double experience) {
        if (niveaux <= 0 && !toutes) return;
        LigneCompetence l{std::move(nom), 0};
        if (affichage == 0) l.Valeur = score;
        // Levels count from 0 inside and from 1 on screen: a stored level 3 shows as 4.
        if (affichage == 1) l.Valeur = niveaux + 1;
        if (affichage == 2) l.Valeur = experience;
        lignes.push_back(std::move(l));
    };
    for (int16_t i = 0; i < perso.Nombre_CompetencesSpeciales(); ++i)
        ajouter(perso.Niveau_CompetenceSpeciales(i), p.Speciales_NomCompetences(i), perso.Definir_Niveau_CompetenceSpeciales(i),
                perso.Definir_ExpSpeciales(i));
    // A resource score is the general resource maximum plus the skill's own part: with a maximum
    // of 20 and a part of 5 the row shows 25.
    for (int16_t i = 0; i < perso.Nombre_CompetencesRessources(); ++i)
        ajouter(perso.Niveau_CompetenceRessources(i), p.Ressources_NomCompetence(i),
                static_cast<double>(p.PersosMaxRessources) + perso.Definir_Niveau_CompetenceRessources(i),
                perso.Definir_ExpRessources(i));
    // Service names are numbered from 1 but levels from 0, so the skill at i = 0 takes name 1.
    for (int16_t i = 0; i < perso.Nombre_CompetencesServices(); ++i)
        ajouter(perso.Niveau_CompetenceServices(i), p.Service_NomCompetence(static_cast<int16_t>(i + 1)),
                perso.Definir_Niveau_CompetenceServices(i), perso.Definir_ExpServices(i));
    // k is a place in the object skills' list order, starting at 1; j is the skill's own number,
    // and the level, name, score and experience must all be asked with j.
    for (int16_t k = 1; k < perso.Nombre_CompetencesObjets(); ++k) {
        const int16_t j = p.CompetenceObjet_NoListe(k);
        ajouter(perso.Niveau_CompetenceObjets(j), p.CompetenceObjet_Nom(j), perso.Definir_Niveau_CompetenceObjets(j),
                perso.Definir_ExpObjets(j));
    }
    Trier(lignes, tri);
    for (const auto& l : lignes) LstCompetences.AddItem(l.Nom + " : " + FichePerso::Texte_Nombre(l.Valeur));
    // With no row to sum up, the dashes and the three summary lines are left out.
    if (LstCompetences.ListCount() == 0) return;
    LstCompetences.AddItem(kTirets);
    // The three figures come from the character, not from the rows above, and follow the chosen
    // view.
    LstCompetences.AddItem(Majuscules::Texte(p.EtiquetteMinimum) + " : " + ostra::EcrireEntier(perso.Definir_Min_Competence(affichage)));
    LstCompetences.AddItem(Majuscules::Texte(p.EtiquetteMoyenne) + " : " +
                           ostra::AfficherReel(perso.Definir_Moy_Competence(affichage), 2));
    LstCompetences.AddItem(Majuscules::Texte(p.EtiquetteMaximum) + " : " + ostra::EcrireEntier(perso.Definir_Max_Competence(affichage)));
}

// Lists the kills by race in alphabetical order, then the total. A character without kills gets an
// empty list, with no dashes and no total.
void FrmParam::Afficher_Bestiaire() {
    auto& e = EParamTresors();
    const auto& p = *e.Parametres;
    const auto& perso = e.Persos(e.NumeroPersoJoueur);
    LstBestiaire.Clear();
    const int32_t total = perso.Definir_Bestiaire_Total();
    if (total <= 0) return;
    for (int16_t k = 0; k < p.Bestiaire_NombreOrdreAlpha(); ++k) {
        // k is the alphabetical rank and race the number that the kill counts and names are stored
        // under; the two must not be mixed.
        const int16_t race = p.Bestiaire_Ordre_Alpha(k);
        const int32_t tues = perso.Definir_Bestiaire(race);
        if (tues > 0) LstBestiaire.AddItem(p.Race_Nom(race, false, tues > 1) + " : " + ostra::EcrireEntier(tues));
    }
    LstBestiaire.AddItem(kTirets);
    LstBestiaire.AddItem(Majuscules::Texte(p.EtiquetteTotal) + " : " + ostra::EcrireEntier(total));
}

// The rows and their ticks must be in place first, because the score left is counted from the
// ticks.
void FrmParam::Afficher_Tresors() {
    Remplir_Liste_Tresors();
    Actualiser_Fortune();
}

// Row k, the race's object k and flag k of talents_ stand for the same treasure.
// Actualiser_Fortune and LstTalents_Click rely on it, so this list must not be sorted or filtered.
void FrmParam::Remplir_Liste_Tresors() {
    auto& e = EParamTresors();
    const auto& p = *e.Parametres;
    const auto& perso = e.Persos(e.NumeroPersoJoueur);
    // The ticks below come from the file: they neither store nor buy one by one.
    remplissageTresors_ = true;
    LstTalents.Clear();
    ModSavPerso::Lire_Talents(perso, talents_);
    const int16_t n = p.Race_NombreObjets(perso.Race);
    for (int16_t k = 0; k < n; ++k) {
        const int16_t o = p.Race_Objet(perso.Race, k);
        std::string ligne = p.Objet_Nom(o);
        const int32_t prix = p.Objet_PrixTalents(o);
        if (prix > 0) ligne += " (" + ostra::EcrireEntier(prix) + ")";
        LstTalents.AddItem(ligne);
    }
    for (int k = 0; k < LstTalents.ListCount(); ++k) {
        // The flags read may be fewer than the rows; a row without a flag stays unticked.
        if (static_cast<size_t>(k) < talents_.size() && talents_[static_cast<size_t>(k)]) LstTalents.SetSelected(k, true);
    }
    remplissageTresors_ = false;
}

// Pays for the ticked rows from top to bottom and unticks those the score can't cover. With a
// score of 100 and prices 60, 50 and 30, the first leaves 40, the second is unticked and the third
// leaves 10.
void FrmParam::Actualiser_Fortune() {
    auto& e = EParamTresors();
    const auto& p = *e.Parametres;
    const auto& perso = e.Persos(e.NumeroPersoJoueur);
    // The score is a 32-bit number; what is left is counted as wide, so no purchase wraps it.
    const int64_t total = perso.Defnir_Score_Tresor();
    int64_t reste = total;
    const int16_t n = p.Race_NombreObjets(perso.Race);
    bool prevenu = false;
    for (int k = 0; k < n && k < LstTalents.ListCount(); ++k) {
        if (!LstTalents.Selected(k)) continue;
        const int16_t o = p.Race_Objet(perso.Race, k);
        const int64_t prix = p.Objet_PrixTalents(o);
        // A price equal to what is left is still accepted and brings the rest to 0.
        if (reste >= prix) {
            reste -= prix;
            continue;
        }
        if (!prevenu) {
            prevenu = true;
            ostra::Dialogues().Message(p.MessageFortuneManquante + p.Objet_Nom(o), perso.Nom, ostra::Icone::Exclamation);
        }
        // Unticking runs the list's click again: the flags are stored and a new walk starts.
        LstTalents.SetSelected(k, false);
    }
    // A walk started by an unticking has already written these two lines; clearing first keeps
    // them from piling up.
    LstPointsTalents.Clear();
    LstPointsTalents.AddItem(p.EtiquetteFortuneTotale + " : " + ostra::EcrireEntier(total));
    LstPointsTalents.AddItem(p.EtiquetteFortuneRestante + " : " + ostra::EcrireEntier(reste));
}

void FrmParam::LstTalents_Click() {
    // Without this return, each tick set while the list fills would store a half-filled set of
    // flags over the file's.
    if (remplissageTresors_) return;
    auto& e = EParamTresors();
    const auto& p = *e.Parametres;
    auto& perso = e.Persos(e.NumeroPersoJoueur);
    const int16_t n = p.Race_NombreObjets(perso.Race);
    if (n > 0) {
        // One flag more than the race has objects: with n = 5 there are six, and the last stays
        // false. Vectors also differ by length, so the size counts in the comparison with the
        // file's flags.
        std::vector<bool> choisis(static_cast<size_t>(n) + 1, false);
        for (int k = 0; k < n && k < LstTalents.ListCount(); ++k) choisis[static_cast<size_t>(k)] = LstTalents.Selected(k);
        // Written only when the flags differ from the file's.
        std::vector<bool> stockes;
        ModSavPerso::Lire_Talents(perso, stockes);
        if (EnregistrerPerso && choisis != stockes) ModSavPerso::Ecrire_Talents(perso, choisis);
        // Set before the count, because an unticking there runs this method again and stores newer
        // flags; set afterwards, these older ones would replace them.
        talents_ = choisis;
        Actualiser_Fortune();
    }
    // Worn and carried objects are emptied after each click handled here, even for a race without
    // treasures.
    perso.Objet_Equipes_Vider_Tout();
    perso.Objet_Inventaire_Vider_Tout();
}
