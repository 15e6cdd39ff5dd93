/*
 * Exposes the engine window to scripts as an object with named properties and methods. One static
 * table binds each script name to a lambda or a member of FrmMoteur2D, and the object handed out
 * joins that table to the address of the caller's window. Calls that take a player number pass it
 * through a range check before they reach the engine.
 */
#include "engine/window/ObjetScriptMoteur.h"

#include "engine/window/FrmMoteur2D.h"
#include "platform/script/ClasseScript.h"
#include "platform/script/ErreurScript.h"

using ostra::script::ClasseScript;

namespace {

// The local player a script names, checked against the game's.
int16_t Joueur(const FrmMoteur2D& m, int16_t NoJoueur) {
    // Valid numbers run from 0 to NombreJoueursMO() - 1: with two players, 2 raises a script error
    // here instead of being used as an index by the engine.
    if (NoJoueur < 0 || NoJoueur >= m.NombreJoueursMO()) ostra::script::Lever(ostra::script::err::SubscriptOutOfRange);
    return NoJoueur;
}

const ClasseScript<FrmMoteur2D>& ClasseMoteur() {
    // The table is built on the first call and kept until the program ends, so the returned
    // reference stays valid.
    static const ClasseScript<FrmMoteur2D> c = [] {
        ClasseScript<FrmMoteur2D> k("FrmMoteur2D");
        // The number of local players and the split are the engine's own: the per-player arrays are
        // sized by the first and the split rule of every frame decides the second.
        k.Lecture("NombreJoueursMO", [](FrmMoteur2D& m) { return m.NombreJoueursMO(); })
            .Propriete("DureePartie", [](FrmMoteur2D& m) { return m.DureePartie(); },
                       [](FrmMoteur2D& m, int32_t v) { m.Tick().DureePartie = v; })
            .Champ("MaxFPS", &FrmMoteur2D::MaxFPS)
            .Lecture("EcranDivise", [](FrmMoteur2D& m) { return m.EcranDivise(); })
            .Champ("Zoom", &FrmMoteur2D::Zoom)
            .Methode("Deplacer_Persos", [](FrmMoteur2D& m) { m.Deplacer_Persos(); })
            .Methode("Actions_Persos", [](FrmMoteur2D& m) { m.Actions_Persos(); })
            .Methode("Actions_Tresors", [](FrmMoteur2D& m) { m.Actions_Tresors(); })
            .Methode("Selectionner_Soldats",
                     [](FrmMoteur2D& m, int16_t j, bool ajout, bool suppression, bool pleinEcran) {
                         return m.Selectionner_Soldats(Joueur(m, j), ajout, suppression, pleinEcran);
                     })
            .Propriete("Definir_ScrollingAuto", [](FrmMoteur2D& m, int16_t j) { return m.Definir_ScrollingAuto(Joueur(m, j)); },
                       [](FrmMoteur2D& m, int16_t j, bool v) { m.Definir_ScrollingAuto(Joueur(m, j), v); })
            .Propriete("Definir_DecalageX", [](FrmMoteur2D& m, int16_t j) { return m.Definir_DecalageX(Joueur(m, j)); },
                       [](FrmMoteur2D& m, int16_t j, int32_t x) { m.Definir_DecalageX(Joueur(m, j), x); })
            .Propriete("Definir_DecalageY", [](FrmMoteur2D& m, int16_t j) { return m.Definir_DecalageY(Joueur(m, j)); },
                       [](FrmMoteur2D& m, int16_t j, int32_t y) { m.Definir_DecalageY(Joueur(m, j), y); });
        return k;
    }();
    return c;
}

}  // namespace

// The window is passed by pointer, so it must outlive the script's use of this value.
ostra::script::Valeur Objet_Script_Moteur(FrmMoteur2D& Moteur) { return ClasseMoteur().Objet(&Moteur); }
