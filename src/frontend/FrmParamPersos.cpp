// The roster's creation panel: the name check, the race and sex choices, the creation of one
// character, the generation of 1, 10 or 50 at random, the deletion, and the team of the focused
// character. The handlers of the information tabs and of the appearance and AI choices are bound here
// too (their bodies live in FrmParamTresors.cpp and FrmParamApparence.cpp).
#include <algorithm>
#include <cmath>

#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuNoms.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ApparencesPersos.h"
#include "engine/state/EtatJeu.h"
#include "frontend/FrmApparence.h"
#include "frontend/FrmParam.h"
#include "frontend/Majuscules.h"
#include "frontend/OutilsMenus.h"
#include "frontend/MDIFrmMain.h"
#include "platform/forms/Formulaires.h"
#include "saves/ModSavPerso.h"

using namespace ostra::forms;

namespace {

EtatJeu& EParamPersos() { return ostra::Etat(); }

constexpr int kNombresGeneres[3] = {1, 10, 50};

}  // namespace

std::string FrmParam::Nom_Aleatoire(bool Feminin) {
    const auto& noms = EParamPersos().Noms;
    // An empty name list gives no name (never an element of an empty list).
    if (!noms || (Feminin ? noms->ListeNomsF() : noms->ListeNomsM()).empty()) return {};
    return noms->Tirer_Nom_Aleatoire(Feminin);
}

namespace {
constexpr int kTentativesMax = 1001;

}  // namespace

void FrmParam::LierPersonnages() {
    TxtNomPerso.Change = [this](int) { TxtNomPerso_Change(); };
    TxtNomPerso.DblClick = [this](int) { TxtNomPerso_DblClick(); };
    LstRaces.Click = [this](int) { LstRaces_Click(); };
    LstRaces.DblClick = [this](int) {
        LstRaces_Click();
        CmdInfoRace_Click();
    };
    CmdInfoRace.Click = [this](int) { CmdInfoRace_Click(); };
    CmdCreerPerso.Click = [this](int) { CmdCreerPerso_Click(); };
    for (int i = 0; i < 3; ++i) CmdGenererPersos(i).Click = [this](int index) { CmdGenererPersos_Click(index); };
    CmdSupprimerPerso.Click = [this](int) { CmdSupprimerPerso_Click(); };
    ComboEquipePerso.Click = [this](int) { ComboEquipePerso_Click(); };
    // Sex options keep their own choice: nothing to store until the creation.
    for (int i = 0; i < 2; ++i) OptionSexe(i).Click = {};

    TabStripCompBest.Click = [this](int) { TabStripCompBest_Click(); };
    LstTalents.Click = [this](int) { LstTalents_Click(); };

    TabStripFichiers.Click = [this](int) { TabStripFichiers_Click(); };
    for (int i = 0; i < 2; ++i) {
        OptionApparence(i).Click = [this](int index) { OptionApparence_Click(index); };
        OptionIAScript(i).Click = [this](int index) { OptionIAScript_Click(index); };
    }
    CmdApparence.Click = [this](int) { CmdApparence_Click(); };
    FileApparence.Click = [this](int) { FileApparence_Click(); };
    FileIA.Click = [this](int) { FileIA_Click(); };
    FileIAScript.Click = [this](int) { FileIAScript_Click(); };
    // The character menu's deletion entry deletes on this roster.
    if (auto* mdi = Formulaires::SiCharge<MDIFrmMain>()) {
        mdi->Entree("MenuPersonnageSupprimer").Click = [](int) {
            if (auto* f = Formulaires::SiCharge<FrmParam>()) f->CmdSupprimerPerso_Click();
        };
    }
}

// ---- Name.

void FrmParam::TxtNomPerso_Change() {
    LblErreurNom.SetCaption("");
    // The one check of character names, with the folder's characters as the names already taken.
    const auto refus = ModSavPerso::Verifier_Nouveau_Nom(TxtNomPerso.Text());
    size_t texte = 0;
    switch (refus) {
        case ModSavPerso::RefusNom::Aucun:
            CmdCreerPerso.SetEnabled(true);
            return;
        case ModSavPerso::RefusNom::Vide:
            texte = 0;
            break;
        case ModSavPerso::RefusNom::CaractereInterdit:
        case ModSavPerso::RefusNom::TropLong:
            texte = 1;
            break;
        case ModSavPerso::RefusNom::DejaPris:
            texte = 2;
            break;
    }
    LblErreurNom.SetCaption(texte < TextesErreurNom.size() ? TextesErreurNom[texte] : std::string());
    CmdCreerPerso.SetEnabled(false);
}

void FrmParam::TxtNomPerso_DblClick() { TxtNomPerso.SetText(Nom_Aleatoire(OptionSexe(1).Value())); }

// ---- Race and sex.

void FrmParam::LstRaces_Click() {
    if (LstRaces.ListIndex() < 0) return;
    const auto& p = *EParamPersos().Parametres;
    const int16_t race = p.Race_Indice(LstRaces.Text());
    TxtRaceDecription.SetText(p.Race_Description(race));
    const bool sansFemmes = p.Race_RestrictionSexe(race, true);
    const bool sansHommes = p.Race_RestrictionSexe(race, false);
    if (sansFemmes || sansHommes) {
        OptionSexe(0).SetEnabled(false);
        OptionSexe(1).SetEnabled(false);
        LblRestictionSexe.SetVisible(true);
        OptionSexe(sansFemmes ? 0 : 1).SetValue(true);
    } else {
        OptionSexe(0).SetEnabled(true);
        OptionSexe(1).SetEnabled(true);
        LblRestictionSexe.SetVisible(false);
    }
    CmdInfoRace_Click();
}

void FrmParam::CmdInfoRace_Click() {
    if (!Visible()) return;
    // Both lists hold the playable races in the same order.
    OutilsMenus::Montrer_Race_Preparation(LstRaces.ListIndex());
}

// ---- Creation.

void FrmParam::CmdCreerPerso_Click() {
    auto& e = EParamPersos();
    auto& p = *e.Parametres;
    // The button is enabled only for a good name; the wizard and the generation call this directly,
    // so the name is checked again here rather than trusted.
    const std::string nom = Majuscules::Initiale(TxtNomPerso.Text());
    if (ModSavPerso::Verifier_Nouveau_Nom(nom) != ModSavPerso::RefusNom::Aucun) {
        ostra::Journaliser("Création refusée : nom de personnage invalide « " + nom + " »");
        return;
    }
    if (LstRaces.ListIndex() < 0) {
        ostra::Journaliser("Création refusée : aucune race choisie pour « " + nom + " »");
        return;
    }
    const int16_t race = p.Race_Indice(LstRaces.Text());

    // 1.
    ClsJeuPerso& perso = e.Persos(e.NumeroPersoJoueur);
    perso.Init(e.NumeroPersoJoueur, p);
    perso.Nom = nom;
    perso.Changer_Race_Personnage(race, p, false);
    perso.Feminin = OptionSexe(1).Value();
    perso.ChoisirIA = true;
    perso.FichierIA = "_Defaut";
    e.AffApparences->Tirer_Apparence_Au_Hasard(perso, p);
    // 2.
    if (!ModSavPerso::Sauvegarder_Perso(perso)) {
        ostra::Journaliser("Création : le fichier du personnage « " + nom + " » n'a pas pu être écrit");
        return;
    }
    ModSavPerso::Initialiser_Interface(perso);
    // A new character starts with the personalised appearance: its random layers give its first
    // portrait, so the roster shows it at once (the appearance dialog composes another).
    if (!Ecrire_Portrait(perso, Composer_Apparence(perso)))
        ostra::Journaliser("Création : pas de portrait pour « " + nom + " »");
    // 3.
    Actualiser_Liste_Persos();
    for (int k = 0; k < LstPerso.ListCount(); ++k) {
        if (LstPerso.List(k) != nom) continue;
        for (int j = 0; j < LstPerso.ListCount(); ++j) {
            if (j != k) LstPerso.SetSelected(j, false);
        }
        LstPerso.SetListIndex(k);
        if (LstPerso.Selected(k)) {
            LancerClick(LstPerso);
        } else {
            LstPerso.SetSelected(k, true);
        }
        break;
    }
    // 4. and 5. The treasures that cost nothing are owned from the start.
    if (TabStripCompBest.SelectedItem() != 3) {
        TabStripCompBest.SetSelectedItem(3);
    } else {
        LancerClick(TabStripCompBest);
    }
    const int16_t n = p.Race_NombreObjets(race);
    for (int k = 0; k < LstTalents.ListCount() && k < n; ++k) {
        if (p.Objet_PrixTalents(p.Race_Objet(race, k)) <= 0) LstTalents.SetSelected(k, true);
    }
    // 6.
    TxtNomPerso.SetText("");
    // 7.
    if (TabStripPersonnage.SelectedItem() != 2) {
        TabStripPersonnage.SetSelectedItem(2);
    } else {
        LancerClick(TabStripPersonnage);
    }
    CmdSupprimerPerso.SetEnabled(true);
}

void FrmParam::CmdGenererPersos_Click(int Index) {
    if (Index < 0 || Index > 2) return;
    const int voulus = kNombresGeneres[Index];
    SetMousePointer(PointeurSablier);
    int crees = 0;
    try {
        for (int tentative = 0; crees < voulus && tentative < kTentativesMax; ++tentative) {
            const int races = LstRaces.ListCount();
            if (races == 0) break;
            const int r = std::clamp(static_cast<int>(ostra::Int(ostra::Hasard::Rnd() * races)), 0, races - 1);
            if (LstRaces.ListIndex() == r) {
                LancerClick(LstRaces);
            } else {
                LstRaces.SetListIndex(r);
            }
            if (OptionSexe(0).Enabled()) OptionSexe(ostra::Hasard::Rnd() < 0.5f ? 0 : 1).SetValue(true);
            TxtNomPerso.SetText(Nom_Aleatoire(OptionSexe(1).Value()));
            if (!CmdCreerPerso.Enabled()) continue;
            CmdCreerPerso_Click();
            ++crees;
            // A file of each list drawn at random (an empty list has none to draw).
            for (FileListBox* liste : {&FileApparence, &FileIA}) {
                const int n = liste->ListCount();
                if (n == 0) continue;
                const int k = std::clamp(static_cast<int>(ostra::Arrondir(ostra::Hasard::Rnd() * (n - 1))), 0, n - 1);
                if (liste->ListIndex() == k) {
                    LancerClick(*liste);
                } else {
                    liste->SetListIndex(k);
                }
            }
        }
    } catch (const std::exception& ex) {
        // A generation stops at its first error; what was created stays.
        ostra::Journaliser(std::string("Génération de personnages interrompue : ") + ex.what());
    }
    SetMousePointer(PointeurDefaut);
}

// ---- Deletion.

void FrmParam::CmdSupprimerPerso_Click() {
    const std::string titre = "Confirmation de la suppression du personnage";
    if (LstPerso.ListCount() == 0) return;
    if (!LblNombrePersos.Visible()) {
        const int focus = LstPerso.ListIndex();
        if (focus < 0) return;
        const std::string nom = LstPerso.List(focus);
        if (!ostra::Dialogues().OuiNon("Etes-vous sûr de vouloir effacer " + nom + " ?", titre, ostra::Icone::Question))
            return;
        if (!ModSavPerso::Supprimer_Perso(nom)) ostra::Journaliser("Suppression du personnage « " + nom + " » incomplète");
    } else {
        if (!ostra::Dialogues().OuiNon("Etes-vous sûr de vouloir effacer les personnages sélectionés  ?", titre,
                                       ostra::Icone::Question))
            return;
        std::vector<std::string> noms;
        for (int k = 0; k < LstPerso.ListCount(); ++k) {
            if (LstPerso.Selected(k)) noms.push_back(LstPerso.List(k));
        }
        for (const auto& nom : noms) {
            if (!ModSavPerso::Supprimer_Perso(nom))
                ostra::Journaliser("Suppression du personnage « " + nom + " » incomplète");
        }
    }
    Actualiser_Liste_Persos();
    if (LstPerso.ListCount() == 0) {
        CmdSupprimerPerso.SetEnabled(false);
    } else {
        ChargerPerso = false;
        LstPerso.SetListIndex(0);
        LstPerso.SetSelected(0, true);
        ChargerPerso = true;
    }
    LstPerso_Click();
    ComboNomJoueur_Click(0);
}

// ---- Team.

void FrmParam::ComboEquipePerso_Click() {
    // Choosing the entry from code while a character is shown stores nothing: only a change of the
    // stored team is written, and only to the focused character's file.
    if (!ChargerPerso || !EnregistrerPerso) return;
    const int equipe = ComboEquipePerso.ListIndex();
    if (equipe < 0) return;
    auto& e = EParamPersos();
    auto& perso = e.Persos(e.NumeroPersoJoueur);
    const std::string nom = LblNom.Caption();
    if (nom.empty() || perso.Nom != nom || perso.NumeroFief == equipe) return;
    perso.NumeroFief = equipe;
    ModSavPerso::Ecrire_Equipe(nom, static_cast<int16_t>(equipe));
}
