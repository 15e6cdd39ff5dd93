/*
 * Fills a test world's set-up record from a handful of options and has the game prepare a whole
 * match from it. Plans come first, because their names are offered in the record; the recording
 * dialogue and the fixed clock are then installed, and Preparer_Partie reads the result. Success
 * is judged from the state's FinPartie flag.
 */
#include "NouveauMondeTest.h"

#include <memory>

#include "MondeTest.h"
#include "ai/ModIA2.h"
#include "base/Erreurs.h"
#include "base/Horloge.h"
#include "config/ClsJeuParam.h"
#include "config/ModMain.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuFief.h"
#include "engine/state/NombresFlottants.h"
#include "saves/ModSavPerso.h"
#include "world/state/ClsJeuMonde.h"

namespace NouveauMondeTest {

bool Construire(MondeTest& m, const Options& o, std::vector<std::string>* messages) {
    auto& etat = m.Etat();
    if (o.Plans) {
        etat.PlansIA = std::make_unique<ModIA2>(*etat.Parametres);
        etat.PlansIA->Charger_IAs();
    }
    auto& choix = etat.ParametresPartie;
    choix.ModePartie = "NouveauMonde";
    etat.Partie->IndiceMode = 1;
    choix.LargeurMonde = etat.Monde->Largeur;
    choix.HauteurMonde = etat.Monde->Hauteur;
    // One less than the wanted count is stored: 200 deposits give 199.
    choix.NombreRessourcesCarte = o.Gisements - 1;
    choix.TypeMonde = o.TypeMonde;
    choix.NombreFiefs = o.Fiefs;
    choix.EpoqueDepart = o.Epoque;
    choix.IndiceRessourcesDepart = o.RessourcesDepart;
    // The lists are appended to, so they must be empty on entry for entry f to describe fief f.
    // With Peuple at −1 and three peoples, fiefs 0 to 3 take peoples 0, 1, 2, 0.
    for (int f = 0; f < o.Fiefs; ++f) {
        choix.EquipesFiefs.push_back(static_cast<int16_t>(f + 1));
        choix.PeuplesFiefs.push_back(static_cast<int16_t>(o.Peuple >= 0 ? o.Peuple : f % m.Parametres().NombrePeuples));
        choix.VillageoisFiefs.push_back(o.Villageois);
    }
    choix.TotalVillageois = o.Fiefs * o.Villageois;
    choix.CoefVieChateaux = 1.0f;
    choix.NombreResurrectionsPerso = o.Resurrections;
    choix.CoefVitesseResurrection = 1.0f;
    // The plans the set-up screen offers: the files of the plan folder itself.
    if (o.Plans)
        for (const auto& plan : etat.PlansIA->IAs)
            if (plan.Joueur) choix.FichiersIA.push_back(plan.Nom);
    // No display here: the floating numbers are only kept.
    etat.AffDegats = std::make_unique<ostra::NombresFlottantsEnregistreur>();
    ModSavPerso::Charger_Parametres();

    auto dialogue = std::make_unique<ostra::DialogueEnregistreur>();
    // Taken before the move, which leaves `dialogue` null; the messages are read through it after
    // the preparation.
    auto* journal = dialogue.get();
    ostra::InstallerDialogue(std::move(dialogue));
    const float graine = o.Graine;
    ostra::Horloge::Injecter([graine] { return graine; });
    ModMain::Preparer_Partie();
    ostra::Horloge::Injecter({});
    if (messages != nullptr)
        for (const auto& appel : journal->appels) messages->push_back(appel.texte);
    return !etat.FinPartie;
}

}  // namespace NouveauMondeTest
