/*
 * Fills the scenario scripts' link table with functions that wrap live C++ objects in script
 * classes. The engine and the music are looked up in Objets() at each call, so the links may be
 * set before those objects exist and follow a replaced set. The interface is the one the caller
 * passes.
 */
#include "frontend/ObjetsScenarioProgramme.h"

#include "frontend/ObjetsDemarrage.h"
#include "frontend/RequetesInterfaceScript.h"
#include "hud/ClsInterface.h"
#include "engine/window/FrmMoteur2D.h"
#include "engine/window/ObjetScriptMoteur.h"
#include "platform/script/ClasseScript.h"
#include "render/audio/ClsPerMusique.h"
#include "world/ObjetsScenario.h"

using ostra::script::ClasseScript;

namespace {

const ClasseScript<ClsInterface>& ClasseInterface() {
    // Built at the first call, then shared: the lambda runs once, whatever the number of
    // interfaces wrapped.
    static const ClasseScript<ClsInterface> c = [] {
        ClasseScript<ClsInterface> k("ClsInterface");
        k.Methode("Objectifs_Ajouter", [](ClsInterface& i, std::string m) { i.Objectifs_Ajouter(m); })
            .Methode("Objectifs_Initialiser", [](ClsInterface& i) { i.Objectifs_Initialiser(); })
            .Lecture("AfficherObjectifs", [](ClsInterface& i) { return i.AfficherObjectifs; })
            .Lecture("NombreObjectifs", [](ClsInterface& i) { return static_cast<int32_t>(i.Objectifs.size()); });
        // Adds its bindings to the same k, so it must run before k is returned into the const
        // static.
        Lier_Requetes_Interface(k);
        return k;
    }();
    return c;
}

const ClasseScript<ClsPerMusique>& ClasseMusique() {
    static const ClasseScript<ClsPerMusique> c = [] {
        ClasseScript<ClsPerMusique> k("ClsPerMusique");
        k.Methode("Jouer_Musique",
                  [](ClsPerMusique& m, int32_t categorie, bool facultative) {
                      // Valid categories run from 0 to NombreCategories - 1: both -1 and
                      // NombreCategories itself raise the script error.
                      if (categorie < 0 || categorie >= ClsPerMusique::NombreCategories)
                          ostra::script::Lever(ostra::script::err::SubscriptOutOfRange);
                      m.Jouer_Musique(categorie, facultative);
                  },
                  {ostra::script::Valeur::Boolean(false)})
            .Lecture("CategorieCourante", [](ClsPerMusique& m) { return m.CategorieCourante(); });
        return k;
    }();
    return c;
}

}  // namespace

void Brancher_Objets_Scenario() {
    auto& liens = ModScenario::Liens_Objets();
    liens.Moteur = [] {
        FrmMoteur2D* m = Objets().Moteur.get();
        // Before the first game Moteur is null, and the script gets the absent object named after
        // it.
        return m ? Objet_Script_Moteur(*m) : ModScenario::Objet_Absent("Moteur");
    };
    liens.Interface = [](ClsInterface* i) { return ClasseInterface().Objet(i); };
    liens.Musique = [] {
        ClsPerMusique* m = Objets().Musique.get();
        return m ? ClasseMusique().Objet(m) : ModScenario::Objet_Absent("Musique");
    };
}
