#include "engine/EtatJeu.h"

#include "world/ClsJeuCartes.h"

#include <stdexcept>

#include "characters/ClsJeuNoms.h"
#include "characters/ClsJeuCommentaires.h"
#include "ai/LiensIAJeu.h"
#include "ai/ModIA2.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "config/ReglagesPartie.h"
#include "engine/ClsJeu.h"
#include "engine/ClsJeuPartie.h"
#include "net/AnnoncesReseau.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"
#include "characters/ClsJeuStastistiques.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"
// Scenario script host.
#include "platform/script/ClsScriptControl.h"

// The making of the game state, above the AI, the saves and the network whose objects it owns: the
// network's announcements and the AI's links are made here.
EtatJeu::EtatJeu() : Annonces(std::make_unique<ostra::AnnoncesReseau>()), LiensIA(std::make_unique<ostra::LiensIAJeu>()) {}
EtatJeu::~EtatJeu() = default;

bool EtatJeu::ReseauConnecte() const { return Reseau != nullptr && Reseau->Connecte; }
bool EtatJeu::ReseauServeur() const { return Reseau != nullptr && Reseau->Serveur; }
bool EtatJeu::ReseauClient() const { return Reseau != nullptr && Reseau->Client; }

std::unique_ptr<ClsJeuBatiment> EtatJeu::NouveauBatiment() const {
    const int16_t places = Parametres != nullptr ? Parametres->PersosNombreObjetsInventaireMaison : 0;
    return std::make_unique<ClsJeuBatiment>(places);
}

int32_t EtatJeu::AjouterEmplacementPerso() {
    const int32_t n = Persos.Ajouter(std::make_unique<ClsJeuPerso>());
    EffetsPersos.Ajouter(std::make_unique<ClsJeuEffet>());
    auto maison = NouveauBatiment();
    maison->Numero = n;
    Maisons.Ajouter(std::move(maison));
    EffetsMaisons.Ajouter(std::make_unique<ClsJeuEffet>());
    return n;
}

int32_t EtatJeu::AjouterEmplacementFief() {
    const int32_t f = Fiefs.Ajouter(std::make_unique<ClsJeuFief>());
    auto chateau = NouveauBatiment();
    chateau->MaxVie = 1;
    Chateaux.Ajouter(std::move(chateau));
    if (Parametres == nullptr) throw std::logic_error("EtatJeu::AjouterEmplacementFief: the rules are not loaded");
    Fiefs(f).Init(static_cast<int16_t>(f), *Parametres);
    return f;
}

namespace ostra {

namespace {

std::unique_ptr<EtatJeu>& Courant() {
    static std::unique_ptr<EtatJeu> etat = std::make_unique<EtatJeu>();
    return etat;
}

}  // namespace

EtatJeu& Etat() { return *Courant(); }

std::unique_ptr<EtatJeu> InstallerEtat(std::unique_ptr<EtatJeu> etat) {
    if (etat == nullptr) etat = std::make_unique<EtatJeu>();
    std::swap(etat, Courant());
    return etat;
}

}  // namespace ostra
