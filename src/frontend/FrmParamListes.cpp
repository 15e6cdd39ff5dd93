// The set-up screen's lists of what a game starts from: the campaigns and their scenarios, and the
// shared world list (single scenarios on the scenario tab, saved worlds on the saved-game tab), each with
// the description and picture of the chosen entry. Choosing a row from code runs its handler at once:
// campaign → its scenarios → description, world list → file list → description and picture.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "frontend/FrmParam.h"
#include "saves/ModSAVMonde.h"
#include "world/ModCampagnes.h"
#include "world/ModScenario.h"

namespace {

// The description of a text file named by its path below the program folder.
std::string Lire_Description(const std::string& cheminJeu) {
    const auto chemin = ostra::ResoudreChemin(cheminJeu);
    return chemin ? ModScenario::Lire_Description(*chemin) : std::string();
}

// The saved-world settings' extension of information texts (".txt" before they are read).
std::string ExtensionTexte() {
    try {
        const std::string& x = ModSAVMonde::Parametres_SavMonde().ExtensionFichiersTexte;
        return x.empty() ? ".txt" : x;
    } catch (const std::exception&) {
        return ".txt";
    }
}

std::string Choisi(const ostra::forms::ListBox& l) { return l.ListIndex() >= 0 ? l.List(l.ListIndex()) : std::string(); }

}  // namespace

void FrmParam::Lier_Listes() {
    LstCampagnes.Click = [this](int) { LstCampagnes_Click(); };
    LstCampagnesScenarios.Click = [this](int) { LstCampagnesScenarios_Click(); };
    LstMonde.Click = [this](int) { LstMonde_Click(); };
    FileMonde.Click = [this](int) { FileMonde_Click(); };
}

void FrmParam::Actualiser_Liste_Campagnes() {
    LstCampagnes.Clear();
    for (const auto& nom : ModCampagnes::Lister_Campagnes()) LstCampagnes.AddItem(nom);
    if (LstCampagnes.ListCount() > 0) LstCampagnes.SetListIndex(0);
}

void FrmParam::LstCampagnes_Click() {
    const std::string campagne = Choisi(LstCampagnes);
    if (campagne.empty()) {
        LblCampagneDescription.SetCaption("");
        return;
    }
    LstCampagnesScenarios.Clear();
    const auto scenarios = ModCampagnes::Lister_Scenarios(campagne);
    for (const auto& s : scenarios) LstCampagnesScenarios.AddItem(s);
    // The campaign opens on the first scenario not won yet.
    if (!scenarios.empty()) LstCampagnesScenarios.SetListIndex(std::max(0, ModCampagnes::Prochain_Scenario(campagne)));
    std::string texte = Lire_Description(ModScenario::Dossier_Campagnes() + campagne + ExtensionTexte());
    if (!scenarios.empty()) {
        if (!texte.empty()) texte += "\n\n";
        texte += "Progression : " + std::to_string(ModCampagnes::Nombre_Termines(campagne)) + " scénario(s) gagné(s) sur " +
                 std::to_string(scenarios.size()) + ".";
    }
    LblCampagneDescription.SetCaption(texte);
    Actualiser_Bouton_Commencer();
}

void FrmParam::LstCampagnesScenarios_Click() {
    const std::string campagne = Choisi(LstCampagnes);
    const std::string scenario = Choisi(LstCampagnesScenarios);
    if (campagne.empty() || scenario.empty()) {
        LblCampagnesScenariosDescription.SetCaption("");
        return;
    }
    std::string texte =
        Lire_Description(ModScenario::Dossier_Campagnes() + campagne + "\\" + scenario + ExtensionTexte());
    if (ModCampagnes::Termine(campagne, scenario)) texte += std::string(texte.empty() ? "" : "\n\n") + "Scénario gagné.";
    LblCampagnesScenariosDescription.SetCaption(texte);
    Actualiser_Bouton_Commencer();
}

namespace {

// The folder and file pattern of the world list: the single scenarios or the saved worlds. No folder
// when it is missing or outside the program folder (the list shows nothing).
std::optional<std::filesystem::path> Dossier_Mondes(bool scenarios, std::string& motif) {
    std::string dossier;
    if (scenarios) {
        dossier = ModScenario::Dossier_Scenarios();
        motif = "*.snr";
    } else {
        try {
            const auto& r = ModSAVMonde::Parametres_SavMonde();
            dossier = r.CheminSavMonde;
            motif = "*" + r.ExtensionFichiersMonde;
        } catch (const std::exception&) {
            dossier.clear();
        }
    }
    return dossier.empty() ? std::nullopt : ostra::ResoudreChemin(dossier);
}

}  // namespace

std::string FrmParam::Monde_Memorise(bool scenarios) const {
    std::string motif;
    const auto chemin = Dossier_Mondes(scenarios, motif);
    if (!chemin) return {};
    const auto fichiers = FileListBox::Fichiers(*chemin, motif);
    if (fichiers.empty()) return {};
    // The entry the list chooses when its tab comes up (Actualiser_Liste_Mondes).
    const int souvenir = scenarios ? IndiceDernierScenario : IndiceDernierMonde;
    const std::string& nom =
        souvenir >= 0 && static_cast<size_t>(souvenir) < fichiers.size() ? fichiers[static_cast<size_t>(souvenir)] : fichiers[0];
    return nom.substr(0, nom.find('.'));
}

void FrmParam::Actualiser_Liste_Mondes() {
    LblDescriptionMonde.SetCaption("");
    ImgApercu.ClearPicture();
    const bool scenarios = CleOnglet() == "ChargerScenario";
    std::string motif;
    const auto chemin = Dossier_Mondes(scenarios, motif);
    FileMonde.Clear();
    if (chemin) {
        FileMonde.SetPath(*chemin);
        FileMonde.SetPattern(motif);
        FileMonde.Refresh();
    }
    LstMonde.Clear();
    for (int i = 0; i < FileMonde.ListCount(); ++i) {
        const std::string nom = FileMonde.List(i);
        LstMonde.AddItem(nom.substr(0, nom.find('.')));
    }
    if (LstMonde.ListCount() > 0) {
        const int souvenir = scenarios ? IndiceDernierScenario : IndiceDernierMonde;
        if (souvenir >= 0 && souvenir < LstMonde.ListCount()) LstMonde.SetListIndex(souvenir);
        if (LstMonde.ListIndex() < 0) LstMonde.SetListIndex(0);
    }
    Actualiser_Bouton_Commencer();
}

void FrmParam::LstMonde_Click() {
    const int i = LstMonde.ListIndex();
    if (i >= 0 && i < FileMonde.ListCount()) FileMonde.SetListIndex(i);
    const std::string cle = CleOnglet();
    if (cle == "ChargerScenario") IndiceDernierScenario = static_cast<int16_t>(i);
    else IndiceDernierMonde = static_cast<int16_t>(i);
    // The game's description (a server's lobby shows it and tells its clients) names the row chosen
    // now, not the one the tab came up on.
    auto& e = ostra::Etat();
    if (e.Partie && (cle == "ChargerScenario" || cle == "ChargerMonde"))
        e.Partie->FichierSauvegarde = i >= 0 ? LstMonde.Text() : std::string();
}

void FrmParam::FileMonde_Click() {
    const std::string fichier = Choisi(FileMonde);
    LblDescriptionMonde.SetCaption("");
    ImgApercu.ClearPicture();
    if (!fichier.empty()) {
        const auto base = FileMonde.Path() / fichier.substr(0, fichier.find('.'));
        LblDescriptionMonde.SetCaption(ModScenario::Lire_Description(std::filesystem::path(base.string() + ".txt")));
        const std::filesystem::path image(base.string() + ".bmp");
        if (std::filesystem::exists(image)) ImgApercu.LoadPicture(image);
    }
    Actualiser_Bouton_Commencer();
}

void FrmParam::Noter_Fin_Partie_Campagne() {
    auto& e = ostra::Etat();
    if (!e.Jeu || !e.Jeu->Campagne) return;
    if (e.VictoiresJoueurs.empty() || !e.VictoiresJoueurs[0]) return;
    const std::string campagne = e.ParametresPartie.NomCampagne;
    const std::string scenario = e.ParametresPartie.ScenarioCampagne;
    if (campagne.empty() || scenario.empty()) return;
    ModCampagnes::Noter_Victoire(campagne, scenario);
    // The screen reopens on the scenario after the one won (its unload writes the choice), whichever
    // were won before: every scenario is open. After the last, on the first not won yet.
    if (Choisi(LstCampagnes) == campagne) {
        const auto scenarios = ModCampagnes::Lister_Scenarios(campagne);
        const auto gagne = std::find(scenarios.begin(), scenarios.end(), scenario);
        int32_t suivant = ModCampagnes::Prochain_Scenario(campagne);
        if (gagne != scenarios.end() && gagne + 1 != scenarios.end())
            suivant = static_cast<int32_t>(gagne - scenarios.begin()) + 1;
        LancerClick(LstCampagnes);
        if (suivant >= 0 && suivant < LstCampagnesScenarios.ListCount()) LstCampagnesScenarios.SetListIndex(suivant);
    }
}
