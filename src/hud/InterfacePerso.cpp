/*
 * Moves the HUD's per-character choices to and from the key/value section of a character file.
 * Loading sets the HUD key by key, while saving queues all the pairs in a Curseur and writes them
 * together. Keys are numbered from 1 where the HUD counts from 0, so both directions must shift
 * alike. Lecteur adapts these functions to the character-file code and adds the object count from
 * the game's parameters.
 */
#include "hud/InterfacePerso.h"

#include <string>
#include <utility>
#include <vector>

#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "hud/ClsInterface.h"

namespace ostra::InterfacePerso {

namespace {

// Reads and writes the keys of the section the reader points at. Writes are kept and made in one
// write of the file (Ecrire_Tout): the section has some sixty keys, and writing them one by one
// rewrote the whole character file for each.
class Curseur {
public:
    // Keeps a reference to the reader, which must outlive this object.
    explicit Curseur(ClsFicINI& ini) : ini_(ini) {}
    double Nombre(const std::string& cle) { return Val(ini_.Parametre(cle)); }
    std::string Texte(const std::string& cle) { return ini_.Parametre(cle); }
    // Only queues the pair; it is lost if Ecrire_Tout is not called before the object goes away.
    void Ecrire(std::string cle, std::string valeur) { ecrits_.emplace_back(std::move(cle), std::move(valeur)); }
    // With nothing queued the file is not touched. The queue is emptied afterwards, so a second
    // call does not write the same pairs again.
    void Ecrire_Tout() {
        if (!ecrits_.empty()) ini_.Parametres(ecrits_);
        ecrits_.clear();
    }

private:
    ClsFicINI& ini_;
    std::vector<std::pair<std::string, std::string>> ecrits_;
};

std::string N(int64_t n) { return std::to_string(n); }
// Window 0 with "_X" gives "Fenetre(1)_X".
std::string CleFenetre(int16_t w, const char* suite) { return "Fenetre(" + N(int32_t{w} + 1) + ")" + suite; }

// The threshold is a single-precision fraction strictly between 0.01 and 1.
constexpr float SeuilMinimum = 0.01f;

}  // namespace

float SeuilParDefaut(int16_t Barre) { return Barre == 0 ? 1.0f : 0.5f; }

void Charger_Interface(ClsFicINI& Section, ClsInterface& Interface, int16_t NombreObjets) {
    Curseur c(Section);
    for (int16_t i = 0; i < Interface.NombreBoutonsBarresStatut; ++i) {
        const int32_t k = int32_t{i} + 1;
        Interface.AutoRecuperation_Carac(i, c.Nombre("AutoRecuperationCarac" + N(k)) != 0);
        // Read as text first, so that a missing threshold can be told from a written 0.
        const std::string seuil = c.Texte("AutoRecuperationCaracPcent" + N(k));
        if (seuil.empty()) {
            Interface.AutoRecuperation_CaracPcent(i, SeuilParDefaut(i));
            continue;
        }
        // The file holds a percentage and the HUD a fraction: "35" becomes 0.35. The value is read
        // back so that the range test applies to what the HUD really holds.
        Interface.AutoRecuperation_CaracPcent(i, VersReel32(Val(seuil) / 100));
        const float lu = Interface.AutoRecuperation_CaracPcent(i);
        // Written as a negation so that a NaN is refused too. The bounds are excluded: 100 gives
        // 1.0 and falls back to the default, which is 1.0 for bar 0 and 0.5 for the others.
        if (!(lu > SeuilMinimum && lu < 1.0f)) Interface.AutoRecuperation_CaracPcent(i, SeuilParDefaut(i));
    }
    Interface.AutoBatimentService = c.Nombre("AutoBatimentService") != 0;
    // The file stores each shortcut plus one, so 0 stands for -1 in the HUD and 1 for 0. The
    // subtraction is done in 64 bits, before the result is brought back to 16.
    for (int16_t t = 0; t < NombreObjets; ++t) {
        Interface.Touches_Raccourci_Objets(
            t, Borner16(int64_t{VersEntier16(c.Nombre("ToucheRaccourciObjet" + N(int32_t{t} + 1)))} - 1));
    }
    for (int16_t w = 0; w < Interface.NombreFenetres; ++w) {
        // A window not marked as moved is left as the HUD has it, and its stored position is
        // ignored.
        if (c.Nombre(CleFenetre(w, "_Deplace")) != 1) continue;
        Interface.Fenetre_Deplace(w, true);
        Interface.Fenetre_PositionX(w, VersEntier16(c.Nombre(CleFenetre(w, "_X"))));
        Interface.Fenetre_PositionY(w, VersEntier16(c.Nombre(CleFenetre(w, "_Y"))));
    }
    Interface.CompetencesTri = VersEntier16(c.Nombre("CompetencesTri"));
    Interface.CompetencesAfficherToutes = c.Nombre("CompetencesAfficherToutes") != 0;
}

void Sauvegarder_Interface(ClsFicINI& Section, const ClsInterface& Interface, int16_t NombreObjets) {
    Curseur c(Section);
    for (int16_t i = 0; i < Interface.NombreBoutonsBarresStatut; ++i) {
        const int32_t k = int32_t{i} + 1;
        c.Ecrire("AutoRecuperationCarac" + N(k), EcrireBooleen(Interface.AutoRecuperation_Carac(i)));
        // Back to a percentage, the reverse of the division made on loading: 0.35 is written as
        // 35.
        c.Ecrire("AutoRecuperationCaracPcent" + N(k), EcrireReel(Interface.AutoRecuperation_CaracPcent(i) * 100.0f));
    }
    c.Ecrire("AutoBatimentService", EcrireBooleen(Interface.AutoBatimentService));
    for (int16_t t = 0; t < NombreObjets; ++t)
        c.Ecrire("ToucheRaccourciObjet" + N(int32_t{t} + 1), EcrireEntier(int64_t{Interface.Touches_Raccourci_Objets(t)} + 1));
    for (int16_t w = 0; w < Interface.NombreFenetres; ++w) {
        // The position is written only for a moved window; for the others the 0 flag is enough,
        // since loading then skips X and Y.
        if (Interface.Fenetre_Deplace(w)) {
            c.Ecrire(CleFenetre(w, "_Deplace"), "1");
            c.Ecrire(CleFenetre(w, "_X"), EcrireEntier(Interface.Fenetre_PositionX(w)));
            c.Ecrire(CleFenetre(w, "_Y"), EcrireEntier(Interface.Fenetre_PositionY(w)));
        } else {
            c.Ecrire(CleFenetre(w, "_Deplace"), "0");
        }
    }
    c.Ecrire("CompetencesTri", EcrireEntier(Interface.CompetencesTri));
    c.Ecrire("CompetencesAfficherToutes", EcrireBooleen(Interface.CompetencesAfficherToutes));
    // Nothing has reached the file before this call, so it must stay after the last Ecrire.
    c.Ecrire_Tout();
}

// Only the keys that differ from what a missing key gives need writing; absent thresholds, for
// instance, get SeuilParDefaut when loaded.
void Initialiser_Interface(ClsFicINI& Section) {
    Curseur c(Section);
    c.Ecrire("AutoBatimentService", "1");
    c.Ecrire("CompetencesTri", "2");
    c.Ecrire_Tout();
}

// The character is not used. The game's parameters must already be set, as they are read here
// without a test; the same holds for saving.
void Lecteur::Charger(ClsFicINI& Fichier, ClsJeuPerso&, ClsInterface& Interface) {
    Charger_Interface(Fichier, Interface, Etat().Parametres->NombreObjets);
}

void Lecteur::Sauvegarder(ClsFicINI& Fichier, const ClsJeuPerso&, const ClsInterface& Interface) {
    Sauvegarder_Interface(Fichier, Interface, Etat().Parametres->NombreObjets);
}

void Lecteur::Initialiser(ClsFicINI& Fichier, const ClsJeuPerso&) { Initialiser_Interface(Fichier); }

// Ownership of the reader passes to the character-file code.
void Installer() { ModSavPerso::Installer_LecteurInterface(std::make_unique<Lecteur>()); }

}  // namespace ostra::InterfacePerso
