// The host of AI scripts: loading a character's script and running its decision through it.
#include <memory>
#include <optional>
#include <string>

#include "ai/ClsJeuIA3.h"
#include "ai/ClsSurJeu.h"
#include "ai/ClsSurPerso.h"
#include "ai/ModIA.h"
#include "ai/ModIAInterne.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/EtatJeu.h"
#include "platform/script/ClsScriptControl.h"

namespace ModIA {

namespace {

ClsJeuIA3& Script(ClsJeuPerso& p) {
    if (!p.JeuIA3) p.JeuIA3 = std::make_shared<ClsJeuIA3>();
    return *p.JeuIA3;
}

// Sets character i's script aside and says why, once: it stays aside until its AI state is reset.
void Ecarter(int32_t i, const std::string& raison) {
    ClsJeuPerso& p = ostra::Etat().Persos(i);
    Script(p).Erreur(raison);
    Tracer(i, "script.erreur", [&] { return raison; });
    ostra::Journaliser("Script d'IA « " + p.FichierIAScript + " » de " + p.Nom + " (personnage " + std::to_string(i) +
                       ") : " + raison + " ; ce personnage suit désormais son plan ou son comportement");
}

// The host and its views, made at set-up; a decision taken before any set-up makes them.
ostra::EtatIA& Hote() {
    auto& ia = ostra::Etat().IA;
    if (!ia.ScriptIA) {
        ia.ScriptIA = std::make_shared<ostra::script::ClsScriptControl>();
        ia.ScriptIA->DefinirAllowUI(false);
        ia.ScriptIA->DefinirBudget(kBudgetScriptIA);
        ia.ScriptIA->DefinirPlafondMemoire(kMemoireScriptIA);
    }
    if (!ia.SurPerso) ia.SurPerso = std::make_shared<ClsSurPerso>();
    if (!ia.SurCible) ia.SurCible = std::make_shared<ClsSurPerso>();
    if (!ia.SurJeu) ia.SurJeu = std::make_shared<ClsSurJeu>();
    return ia;
}

// Marks the run in progress for as long as it lasts, whatever way it ends.
class RunEnCours {
public:
    RunEnCours(ostra::EtatIA& ia, int32_t i) : ia_(ia) { ia_.ScriptEnCours = i; }
    ~RunEnCours() { ia_.ScriptEnCours = -1; }
    RunEnCours(const RunEnCours&) = delete;
    RunEnCours& operator=(const RunEnCours&) = delete;

private:
    ostra::EtatIA& ia_;
};

}  // namespace

void Charger_Script(int32_t i) {
    auto& e = ostra::Etat();
    if (!e.Persos.Contient(i)) return;
    ClsJeuPerso& p = e.Persos(i);
    // A script object of its own: a character copied from another does not share its text or failure.
    p.JeuIA3 = std::make_shared<ClsJeuIA3>();
    ClsJeuIA3& s = *p.JeuIA3;
    // A plain file name of the folder: no separator, no "..", nothing that leads elsewhere.
    const std::string& nom = p.FichierIAScript;
    const auto chemin = ostra::NomFichierSur(nom) ? ostra::ResoudreChemin("IAScripts\\" + nom) : std::nullopt;
    if (!chemin) {
        Ecarter(i, "nom de fichier refusé (un nom de fichier du dossier IAScripts est attendu)");
        return;
    }
    s.SetScriptFile(*chemin);
    if (s.EnErreur()) Ecarter(i, s.Erreur());
}

bool Jouer_Script(int32_t i) {
    auto& e = ostra::Etat();
    if (!e.Persos.Contient(i)) return false;
    ClsJeuIA3& s = Script(e.Persos(i));
    if (s.EnErreur()) {
        Tracer(i, "script.ecarte");
        return false;
    }
    auto& ia = Hote();
    // A decision asked from inside a running script (its character stopped): the script decides.
    if (ia.ScriptEnCours >= 0) {
        Tracer(i, "script.pendant_script", [&] { return "script=" + std::to_string(ia.ScriptEnCours); });
        return true;
    }
    const int32_t cible = Cible_Script(i);
    if (TraceVoulue(i)) Tracer(i, "script", "cible=" + std::to_string(cible));

    // The views stay alive while the host holds them: the host is reset before they go.
    auto& h = *ia.ScriptIA;
    ostra::script::ResultatScript r;
    {
        RunEnCours enCours(ia, i);
        ia.SurPerso->Init(i);
        ia.SurCible->Init(cible);
        h.Reset();
        r = h.AddObject("Me", ClsSurPerso::Classe().Objet(ia.SurPerso.get()), true);
        if (r) r = h.AddObject("Cible", ClsSurPerso::Classe().Objet(ia.SurCible.get()), true);
        if (r) r = h.AddObject("Jeu", ClsSurJeu::Classe().Objet(ia.SurJeu.get()), true);
        if (r) r = h.AddCode(s.GetScriptFile());
        if (r) r = h.Run("Jouer");
        // What the script left (objects whose Class_Terminate runs now) goes while it still sees its
        // own character.
        h.Reset();
    }
    if (r) return true;
    Ecarter(i, r.erreur.Texte());
    return false;
}

}  // namespace ModIA
