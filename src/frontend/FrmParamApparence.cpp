// The roster's appearance and AI choices: a fixed picture of the race's folder or the personalised
// portrait the appearance dialog composes, the AI plan file and the scripted AI. Each choice goes into
// the roster character at once; its file is written when a stored choice changed (showing a character
// alone never rewrites it).
#include <algorithm>
#include <filesystem>
#include <optional>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "frontend/FrmApparence.h"
#include "frontend/FrmParam.h"
#include "platform/forms/Formulaires.h"
#include "saves/ModSavPerso.h"

using namespace ostra::forms;

namespace {

EtatJeu& EParamApparence() { return ostra::Etat(); }
ClsJeuPerso& PersoParamApparence() { return EParamApparence().Persos(EParamApparence().NumeroPersoJoueur); }

// What the roster may change of a character, as its file would hold it.
std::vector<std::string> Valeurs(const ClsJeuPerso& p) {
    std::vector<std::string> v = {p.Nom, p.ChoisirApparence ? "1" : "0", p.FichierApparence, p.FichierIA,
                                  p.ChoisirIAScript ? "1" : "0", p.FichierIAScript};
    for (int16_t k = 0; k < p.Nombre_ApparenceBase(); ++k) v.push_back(p.Definir_FichierApparenceBase(k));
    return v;
}

}  // namespace

bool FrmParam::Repli(const FileListBox& liste) const {
    return affichageEnCours_ && std::find(replis_.begin(), replis_.end(), &liste) != replis_.end();
}

void FrmParam::Noter_Valeurs_Fichier() { valeursFichier_ = Valeurs(PersoParamApparence()); }

void FrmParam::Enregistrer_Si_Change() {
    const auto& perso = PersoParamApparence();
    if (perso.Nom.empty()) return;
    const auto v = Valeurs(perso);
    if (v == valeursFichier_) return;
    if (ModSavPerso::Sauvegarder_Perso(perso)) valeursFichier_ = v;
}

void FrmParam::Signaler_Fichier_Manquant(const std::string& quoi, const std::string& fichier,
                                         const std::string& remplacant) {
    const auto& perso = PersoParamApparence();
    // "_Defaut" is the name of the standard behaviour, not of a file.
    if (quoi == FileIA.Name() && fichier == "_Defaut") return;
    const std::string cle = perso.Nom + "\n" + quoi + "\n" + fichier;
    for (const auto& s : fichiersSignales_)
        if (s == cle) return;
    fichiersSignales_.push_back(cle);
    const std::string genre = quoi == FileApparence.Name() ? "d'apparence" : quoi == FileIA.Name() ? "d'IA" : "de script d'IA";
    std::string texte = "Le fichier " + genre + " « " + fichier + " » du personnage " + perso.Nom + " est introuvable";
    texte += remplacant.empty() ? " ; aucun fichier ne le remplace." : " ; « " + remplacant + " » le remplace.";
    ostra::Journaliser(texte);
    ostra::Dialogues().Message(texte, perso.Nom, ostra::Icone::Exclamation);
}

void FrmParam::TabStripFichiers_Click() {
    ChargerPerso = false;
    const int onglet = TabStripFichiers.SelectedItem();
    const bool apparence = onglet == 1;
    FileApparence.SetVisible(apparence);
    OptionApparence(0).SetVisible(apparence);
    OptionApparence(1).SetVisible(apparence);
    CmdApparence.SetVisible(apparence);
    if (onglet == 2) {
        OptionIAScript(0).SetVisible(IAScriptsDisponibles);
        OptionIAScript(1).SetVisible(IAScriptsDisponibles);
        const int index = PersoParamApparence().ChoisirIAScript && IAScriptsDisponibles ? 1 : 0;
        if (OptionIAScript(index).Value()) {
            LancerClick(OptionIAScript(index));
        } else {
            OptionIAScript(index).SetValue(true);
        }
    } else {
        Actualiser_Options_Apparence();
        for (Controle* c : std::initializer_list<Controle*>{&OptionIAScript(0), &OptionIAScript(1), &FileIA, &FileIAScript})
            c->SetVisible(false);
    }
    ChargerPerso = true;
}

void FrmParam::Actualiser_Options_Apparence() {
    const auto& p = *EParamApparence().Parametres;
    const auto& perso = PersoParamApparence();
    if (p.Race_DefinirApparence(perso.Race)) {
        OptionApparence_Click(1);
        OptionApparence(0).SetEnabled(false);
        OptionApparence(1).SetEnabled(false);
    } else {
        OptionApparence_Click(perso.ChoisirApparence ? 1 : 0);
        OptionApparence(0).SetEnabled(true);
        OptionApparence(1).SetEnabled(true);
    }
}

void FrmParam::Ajuster_Portrait() {
    const auto* feuille = ImgApparence.Picture();
    if (feuille == nullptr || feuille->Largeur() <= 0 || feuille->Hauteur() <= 0) return;
    // The sheet holds three walking steps side by side and the four directions one under the other;
    // the frame shows one step. The sheet is drawn scaled so that a step is as wide as the frame and
    // the timer's moves, and the frame is as tall as the scaled sheet (at most its place's height).
    const double largeur = kColonnesPortrait * kLargeurPortrait;
    const double hauteur = largeur * feuille->Hauteur() / feuille->Largeur();
    ImgApparence.SetAjustement(ostra::forms::Ajustement::Etirer);
    ImgApparence.Move(ImgApparence.Left(), 0, largeur, hauteur);
    PicCadreApparence.SetHeight(std::min(hauteur, kHauteurMaxPortrait));
}

void FrmParam::OptionApparence_Click(int Index) {
    if (Index != 0 && Index != 1) return;
    // Choosing the option from code runs this handler again, nested, with the option chosen.
    if (!OptionApparence(Index).Value()) {
        OptionApparence(Index).SetValue(true);
        return;
    }
    auto& perso = PersoParamApparence();
    const bool fixe = Index == 1;
    FileApparence.SetEnabled(fixe);
    CmdApparence.SetEnabled(!fixe);
    perso.ChoisirApparence = fixe;
    std::optional<std::filesystem::path> image;
    if (fixe) {
        if (FileApparence.ListIndex() >= 0) image = FileApparence.Path() / FileApparence.Text();
    } else if (!perso.Nom.empty()) {
        image = ostra::ResoudreChemin(ModSavPerso::Parametres_SavPerso().CheminSavPerso +
                                      ModSavPerso::Nom_Fichier(perso.Nom) + ".bmp");
    }
    if (image && ImgApparence.LoadPicture(*image)) {
        Ajuster_Portrait();
        if (EnregistrerPerso) Enregistrer_Si_Change();
        return;
    }
    ImgApparence.ClearPicture();
    if (ChargerPerso) Enregistrer_Si_Change();
}

void FrmParam::FileApparence_Click() {
    auto& perso = PersoParamApparence();
    if (FileApparence.ListCount() > 0 && FileApparence.ListIndex() >= 0) {
        if (!Repli(FileApparence)) perso.FichierApparence = FileApparence.Text();
        if (OptionApparence(1).Value()) {
            if (ImgApparence.LoadPicture(FileApparence.Path() / FileApparence.Text())) Ajuster_Portrait();
            else ImgApparence.ClearPicture();
        }
    }
    if (EnregistrerPerso) Enregistrer_Si_Change();
}

void FrmParam::FileIA_Click() {
    if (FileIA.ListCount() > 0 && FileIA.ListIndex() >= 0 && !Repli(FileIA)) PersoParamApparence().FichierIA = FileIA.Text();
    if (EnregistrerPerso) Enregistrer_Si_Change();
}

void FrmParam::FileIAScript_Click() {
    if (FileIAScript.ListCount() > 0 && FileIAScript.ListIndex() >= 0 && !Repli(FileIAScript))
        PersoParamApparence().FichierIAScript = FileIAScript.Text();
    if (ChargerPerso) Enregistrer_Si_Change();
}

void FrmParam::OptionIAScript_Click(int Index) {
    if (Index != 0 && Index != 1) return;
    const bool scriptee = OptionIAScript(1).Value();
    FileIA.SetVisible(OptionIAScript(0).Value());
    FileIAScript.SetVisible(scriptee && IAScriptsDisponibles);
    PersoParamApparence().ChoisirIAScript = scriptee;
    if (ChargerPerso) Enregistrer_Si_Change();
}

void FrmParam::Definir_Dossier_IAScripts() {
    const auto dossier = ostra::ResoudreChemin("\\IAScripts\\");
    std::error_code ec;
    if (dossier && std::filesystem::is_directory(*dossier, ec)) {
        FileIAScript.SetPath(*dossier);
    } else {
        IAScriptsDisponibles = false;
    }
}

void FrmParam::CmdApparence_Click() {
    if (LstPerso.ListCount() == 0 || PersoParamApparence().Nom.empty()) return;
    Formulaires::Load<FrmApparence>().Show();
}
