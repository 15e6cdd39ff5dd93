// The set-up screen's predefined maps: the map source options, the map list with its preview,
// description and castle count, and the loading of the chosen map that the building of a game runs.
#include <algorithm>

#include "base/Fichiers.h"
#include "config/ClsLangues.h"
#include "engine/state/EtatJeu.h"
#include "engine/loop/ModMainPartie.h"
#include "frontend/FrmParam.h"
#include "world/ClsJeuCartes.h"

namespace {

EtatJeu& EParamCartes() { return ostra::Etat(); }
constexpr uint32_t kFondFenetre = 0xFFFFFF;
constexpr uint32_t kTexteGrise = 0x808080;
// The preview's square box inside the picture control's place on the screen.
constexpr int32_t kApercuGauche = 2160, kApercuHaut = 300, kApercuLargeur = 2415, kApercuHauteur = 1575;

}  // namespace

void FrmParam::Charger_Liste_Cartes() {
    if (EParamCartes().Cartes) {
        EParamCartes().Cartes->Charger_Dans_Liste(LstCartes);
    } else {
        LstCartes.Clear();
    }
}

void FrmParam::OptionCarte_Click(int Index) {
    if (Index == 0) {
        FrameCarteGeneree.SetVisible(true);
        FrameCarteCharger.SetVisible(false);
        SliderFiefs.SetEnabled(true);
        LblFiefs.SetBackStyle(1);
        LblFiefs.SetBackColor(kFondFenetre);
    } else {
        FrameCarteGeneree.SetVisible(false);
        FrameCarteCharger.SetVisible(true);
        LancerClick(LstCartes);
    }
}

void FrmParam::LstCartes_Click() {
    if (LstCartes.ListIndex() < 0 && LstCartes.ListCount() > 0) {
        LstCartes.SetListIndex(0);
        return;
    }
    ClsJeuCartes* cartes = EParamCartes().Cartes.get();
    if (cartes == nullptr) return;
    if (LstCartes.ListIndex() < 0) return;
    const std::string nom = LstCartes.Text();

    // The preview, fitted into its box with the map's proportions; the picture keeps what it showed
    // when neither the preview nor the terrain picture can be read.
    const std::string apercu = cartes->Charger_Apercu(nom);
    const auto chemin = apercu.empty() ? std::nullopt : ostra::ResoudreChemin(apercu);
    if (chemin && ImgCarte.LoadPicture(*chemin)) {
        const int32_t cote = std::min(kApercuLargeur, kApercuHauteur);
        const auto [gauche, haut, largeur, hauteur] =
            cartes->Ajuster_Apercu(kApercuGauche + (kApercuLargeur - cote) / 2, kApercuHaut, cote);
        ImgCarte.Move(gauche, haut, largeur, hauteur);
    }

    // The description, without the line break the library puts before its first line.
    std::string texte = cartes->Charger_Description(nom, EParamCartes().Langue ? EParamCartes().Langue->Suffixe() : std::string());
    if (!texte.empty()) texte.erase(0, std::min<size_t>(2, texte.size()));
    LblCarteDescription.SetCaption(texte);

    // The map decides the number of fiefs.
    SliderFiefs.SetValue(cartes->Definir_Nombre_Chateaux());
    LancerChange(SliderFiefs);
    SliderFiefs.SetEnabled(false);
    LblFiefs.SetBackStyle(1);
    LblFiefs.SetBackColor(kTexteGrise);
}

void FrmParam::CmdChargerCarte_Click() {
    // The map the list made current; the building of the game reports a map that cannot be read.
    if (!ModMain::Charger_Carte_Choisie(std::string())) EParamCartes().FinPartie = -1;  // True
}
