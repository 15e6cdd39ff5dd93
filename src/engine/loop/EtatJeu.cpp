/*
 * Builds the game state, grows its parallel arrays and holds the one current instance that the
 * rest of the program reaches through Etat(). Characters, houses and their effects share one
 * index, as do fiefs and castles, and the two methods that add slots keep those arrays in step.
 * The network questions answer for a local game when there is no network object. InstallerEtat
 * exchanges the whole state for another.
 */
#include "engine/state/EtatJeu.h"

#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuCartes.h"
#include "world/ClsJeuDecors.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"
#include "world/LiensCarteMonde.h"

#include <stdexcept>

#include "characters/ClsJeuNoms.h"
#include "characters/ClsJeuPerso.h"
#include "characters/LiensIA.h"
#include "characters/ModCombat.h"
#include "engine/state/AnnoncesPairs.h"
#include "engine/state/ApparencesPersos.h"
#include "engine/DocumentsPartie.h"
#include "engine/state/EcranChargement.h"
#include "engine/JournalMessages.h"
#include "engine/LiensCommandes.h"
#include "engine/LiensEscouadeDialogue.h"
#include "engine/state/NombresFlottants.h"
#include "characters/ClsJeuCommentaires.h"
#include "ai/LiensIAJeu.h"
#include "ai/ModIA2.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "config/ReglagesPartie.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "net/AnnoncesReseau.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"
#include "characters/ClsJeuStastistiques.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"
// Scenario script host.
#include "platform/script/ClsScriptControl.h"

// The making of the game state, above the AI, the saves and the network whose objects it owns: the
// network's announcements, the AI's links, the squad orders and the characters' links to the map are
// made here; the display's plugs start as their versions without a display.
EtatJeu::EtatJeu()
    : Annonces(std::make_unique<ostra::AnnoncesReseau>()),
      AffDegats(std::make_unique<ostra::NombresFlottantsSansAffichage>()),
      AffApparences(std::make_unique<ostra::ApparencesSansAffichage>()),
      ReglagesCombat(std::make_unique<ModCombat::ReglagesCombat>()),
      Chargement(std::make_unique<ostra::EcranChargementMemoire>()),
      LiensIA(std::make_unique<ostra::LiensIAJeu>()),
      LiensEscouade(std::make_unique<ostra::LiensEscouadeDialogue>()),
      LiensCarte(std::make_unique<ostra::LiensCarteMonde>()),
      LiensCommandes(std::make_unique<ostra::LiensCommandes>()),
      Persos("Persos"),
      Maisons("Maisons"),
      EffetsPersos("EffetsPersos"),
      EffetsMaisons("EffetsMaisons"),
      Fiefs("Fiefs"),
      Chateaux("Chateaux"),
      Ressources("Ressources"),
      Tresors("Tresors"),
      Decors("Decors"),
      Effets("Effets") {}
// Deleting what a unique_ptr owns needs its complete type, which the includes above supply.
EtatJeu::~EtatJeu() = default;

// A null Reseau means a local game: this and the next two answer false.
bool EtatJeu::ReseauConnecte() const { return Reseau != nullptr && Reseau->Connecte; }
bool EtatJeu::ReseauServeur() const { return Reseau != nullptr && Reseau->Serveur; }
bool EtatJeu::ReseauClient() const { return Reseau != nullptr && Reseau->Client; }
// Player 1 stands for the local player without a network; 0 is kept for characters no player
// holds.
int32_t EtatJeu::JoueurLocal() const { return Reseau != nullptr ? Reseau->PlayerID : 1; }

// True on a server for a character nobody plays now (Joueur at 0), neither led by another nor a
// projectile, that JoueursPersosReseau still lists as a network player's. Contient is tested
// first, so Persos(i) is read for an existing slot.
bool EtatJeu::PersoGarde(int32_t i) const {
    if (!ReseauServeur() || !Persos.Contient(i)) return false;
    const ClsJeuPerso& c = Persos(i);
    return c.Joueur == 0 && !c.Invocation() && !c.Projectile && JoueursPersosReseau.count(i) != 0;
}

std::unique_ptr<ClsJeuBatiment> EtatJeu::NouveauBatiment() const {
    // Without rules the building is made with 0 inventory places instead of failing.
    const int16_t places = Parametres != nullptr ? Parametres->PersosNombreObjetsInventaireMaison : 0;
    return std::make_unique<ClsJeuBatiment>(places);
}

// Grows four arrays by one so that n names the character, its effect, its house and the house's
// effect alike. This holds while the four have equal lengths, so they must be emptied together, as
// the world builders do.
int32_t EtatJeu::AjouterEmplacementPerso() {
    const int32_t n = Persos.Ajouter(std::make_unique<ClsJeuPerso>());
    EffetsPersos.Ajouter(std::make_unique<ClsJeuEffet>());
    auto maison = NouveauBatiment();
    maison->Numero = n;
    Maisons.Ajouter(std::move(maison));
    EffetsMaisons.Ajouter(std::make_unique<ClsJeuEffet>());
    return n;
}

// Adds a fief and the castle of the same index. The rules must be loaded first, because the fief's
// Init reads them.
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

// The state is made at the first call, and the pointer itself is returned by reference so that
// InstallerEtat can replace it.
std::unique_ptr<EtatJeu>& Courant() {
    static std::unique_ptr<EtatJeu> etat = std::make_unique<EtatJeu>();
    return etat;
}

}  // namespace

EtatJeu& Etat() { return *Courant(); }

// Gives the former state back to the caller, who then owns it; a null argument installs a fresh
// state. References taken from Etat() earlier still point into the former state and die with it.
std::unique_ptr<EtatJeu> InstallerEtat(std::unique_ptr<EtatJeu> etat) {
    if (etat == nullptr) etat = std::make_unique<EtatJeu>();
    std::swap(etat, Courant());
    return etat;
}

}  // namespace ostra
