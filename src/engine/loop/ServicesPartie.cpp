#include "engine/loop/ServicesPartie.h"

#include <algorithm>

#include "base/Encodage.h"
#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuStastistiques.h"
#include "config/ClsJeuParam.h"
#include "ai/ModIA.h"
#include "config/ModMain.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "engine/JournalMessages.h"
#include "engine/ResultatsStatistiques.h"
#include "net/ModPartieReseau.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"
#include "world/ModScenario.h"
#include "platform/display/Surface.h"

using namespace ostra;


// A game without display or interface (tools, tests) has no message log, interface, sprite sets or
// cursor: the members that serve them do nothing here.

bool ServicesPartie::Jouer_A_Deux() { return Etat().ParametresPartie.DeuxJoueurs; }

void ServicesPartie::Selectionner_Deux_Joueurs() {
    // The world building takes the chosen roster entries: the two players' characters are among them.
    auto& c = Etat().ParametresPartie;
    c.PersonnagesChoisis.resize(c.ListePersonnages.size(), false);
    for (size_t i = 0; i < c.ListePersonnages.size(); ++i) {
        const auto& nom = c.ListePersonnages[i];
        if (nom == c.NomsJoueurs[0] || nom == c.NomsJoueurs[1]) c.PersonnagesChoisis[i] = true;
    }
}

void ServicesPartie::Preparer_Partie() { ModMain::Preparer_Partie(); }
void ServicesPartie::Creer_Joueur(int16_t, int16_t, int32_t) {}
void ServicesPartie::Charger_Affichage(int16_t) {}
void ServicesPartie::Preparer_Perso(int32_t perso) { ModSavPerso::Preparer_Perso(perso); }
void ServicesPartie::Charger_Interface(int16_t) {}
void ServicesPartie::Demandes_Client(int16_t joueur) { ModPartieReseau::Demandes_Ouverture(joueur); }
void ServicesPartie::Initialiser_IA() { ModIA::Initialiser_IA(); }
void ServicesPartie::Statistiques_Init() {
    auto& e = Etat();
    if (e.Statistiques && e.Parametres) e.Statistiques->Init(*e.Parametres);
}
void ServicesPartie::Script_Commencer() { ModScenario::Executer_Script("Commencer", Interface(0)); }
void ServicesPartie::Script_Jouer() { ModScenario::Executer_Script("Jouer", Interface(0)); }

void ServicesPartie::Sauvegarder_Periodiquement(int16_t joueur, int32_t perso, float temps) {
    auto& e = Etat();
    if (e.Persos.Contient(perso)) ModSavPerso::Sauvegarder_Periodiquement(e.Persos(perso), temps, joueur);
}
void ServicesPartie::ActualiserRapide(int16_t) {}
void ServicesPartie::Presser_Touche(int16_t, bool, bool, bool, bool) {}

void ServicesPartie::Dernieres_Nouvelles() { ModPartieReseau::Dernieres_Nouvelles(); }
void ServicesPartie::Sauvegarder_Perso(int32_t perso) {
    auto& e = Etat();
    if (!e.Persos.Contient(perso)) return;
    std::string echec = ModSavPerso::Sauvegarder_Perso_En_Partie(e.Persos(perso));
    if (echec.empty()) return;
    // The local player whose character it is; player 0 for another of this machine's characters.
    const auto& numeros = e.NumerosPersosJoueurs;
    const auto it = std::find(numeros.begin(), numeros.end(), perso);
    const int16_t joueur = it == numeros.end() ? int16_t{0} : static_cast<int16_t>(std::min<std::ptrdiff_t>(it - numeros.begin(), INT16_MAX));
    echecsSauvegarde_.emplace_back(joueur, std::move(echec));
}
void ServicesPartie::Annoncer_Echecs_Sauvegarde() {
    for (const auto& [joueur, texte] : echecsSauvegarde_) ModSavPerso::Annoncer_Echec(joueur, texte);
    echecsSauvegarde_.clear();
}
void ServicesPartie::Effacer_Messages(int16_t) {}
void ServicesPartie::Annoncer_Fin_Partie(int16_t joueur, bool victoire) {
    auto& journaux = Etat().MessagesJoueurs;
    if (joueur < 0 || static_cast<size_t>(joueur) >= journaux.size() || !journaux[static_cast<size_t>(joueur)]) return;
    journaux[static_cast<size_t>(joueur)]->Ajouter_Message_FinPartie(victoire);
}
void ServicesPartie::Sauvegarder_Interface(int16_t) {}
void ServicesPartie::Sauvegarder_Monde_En_Quittant() {
    auto& e = Etat();
    // A game whose saved world could not be loaded holds no world worth a save: it would replace a
    // good automatic save by an empty one.
    if (e.ChargementMondeEchoue || !e.SavMonde || !ModSAVMonde::Definir_SavMondeEnQuittant()) return;
    ModSAVMonde::Sauvegarder_Monde(ModSAVMonde::Parametres_SavMonde().SavMondeEnQuittantNom);
}
void ServicesPartie::Quitter_Session() { ModPartieReseau::Quitter_Partie(); }
void ServicesPartie::Statistiques_Fin() {
    if (Etat().Statistiques) Etat().Statistiques->Fin_Partie();
}
// Written only while statistics recording is on (shipped off); never opened here.
void ServicesPartie::Document_Statistiques() { ostra::Ecrire_Document_Statistiques(); }

void ServicesPartie::Animations_Affichage() {}
void ServicesPartie::Actualiser_Effets_Interface(int16_t) {}
void ServicesPartie::Actions_Automatiques(int16_t, ClsJeuPerso&, ClsJeuBatiment*) {}
void ServicesPartie::ActualiserLent(int16_t, ClsJeuPerso&) {}

void ServicesPartie::Dessiner_Passe(PasseVue, const VueMonde&, Surface&) {}
bool ServicesPartie::Dessiner_Fond_Et_Terrain(const VueMonde&, Surface&) { return false; }
void ServicesPartie::Dessiner_Messages(int16_t, Surface&) {}
void ServicesPartie::Info_Bulle_Curseur(int16_t, int16_t, int32_t, int32_t, int32_t, Surface&) {}

void ServicesPartie::Activer_BoutonsRadiaux(int16_t, float, float, int16_t) {}
void ServicesPartie::Molette_Interface(int16_t, float) {}
void ServicesPartie::Afficher_Objet_Curseur(int16_t, int32_t, int32_t, Surface&) {}

void ServicesPartie::Dessiner_Curseur(int16_t, Surface&, int32_t, int32_t) {}

void ServicesPartie::Dessiner_Info_Bulle(Surface& surface, int32_t x, int32_t y, const std::string& texte) {
    if (texte.empty()) return;
    // About 7 pixels a character in the default font; the box stays on the surface.
    const int32_t l = ostra::Borner32(ostra::NombreCaracteres(texte) * 7 + 8), h = 20;
    x = std::clamp(x, 0, std::max(0, surface.Largeur() - l));
    y = std::clamp(y + 20, 0, std::max(0, surface.Hauteur() - h));
    surface.SetFillStyle(RemplissagePlein);
    surface.SetFillColor(0x203040);
    surface.SetForeColor(0x70B0C8);
    surface.DrawBox(x, y, x + l, y + h);
    surface.SetForeColor(0xD0E8F0);
    try {
        surface.DrawText(x + 4, y + 3, texte);
    } catch (const std::logic_error&) {
        // No fonts without a GUI application (some tools): the box alone.
    }
}
