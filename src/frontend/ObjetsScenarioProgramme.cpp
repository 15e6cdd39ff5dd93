#include "frontend/ObjetsScenarioProgramme.h"

#include <algorithm>

#include "frontend/ObjetsDemarrage.h"
#include "frontend/RequetesInterfaceScript.h"
#include "hud/ClsInterface.h"
#include "platform/script/ClasseScript.h"
#include "render/audio/ClsPerMusique.h"
#include "world/ObjetsScenario.h"

using ostra::script::ClasseScript;

namespace {

// The objectives list of the interface: texts in the order added, without duplicates; the objectives
// button shows from the first one and blinks for a new one while the objectives window is hidden.
void Objectifs_Ajouter(ClsInterface& i, const std::string& Message) {
    if (std::find(i.Objectifs.begin(), i.Objectifs.end(), Message) != i.Objectifs.end()) return;
    i.Objectifs.push_back(Message);
    const bool fenetreVisible = i.Fenetres.size() > 7 && i.Fenetres[7].Visible;
    if (!fenetreVisible) i.ObjectifsClignotement = true;
    i.AfficherObjectifs = true;
}
void Objectifs_Initialiser(ClsInterface& i) {
    i.Objectifs.clear();
    i.AfficherObjectifs = false;
}

const ClasseScript<ClsInterface>& ClasseInterface() {
    static const ClasseScript<ClsInterface> c = [] {
        ClasseScript<ClsInterface> k("ClsInterface");
        k.Methode("Objectifs_Ajouter", [](ClsInterface& i, std::string m) { Objectifs_Ajouter(i, m); })
            .Methode("Objectifs_Initialiser", [](ClsInterface& i) { Objectifs_Initialiser(i); })
            .Lecture("AfficherObjectifs", [](ClsInterface& i) { return i.AfficherObjectifs; })
            .Lecture("NombreObjectifs", [](ClsInterface& i) { return static_cast<int32_t>(i.Objectifs.size()); });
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
    liens.Interface = [](ClsInterface* i) { return ClasseInterface().Objet(i); };
    liens.Musique = [] {
        ClsPerMusique* m = Objets().Musique.get();
        return m ? ClasseMusique().Objet(m) : ModScenario::Objet_Absent("Musique");
    };
}
