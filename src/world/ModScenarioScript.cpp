// The scenario script host. Every run resets the host, hands it the twelve objects and the script's
// text again (compiled texts are cached by the host), then runs the procedure: the script keeps lasting
// state only in the game objects it sees. A run is bounded in statements and in memory; the first
// error of a game is reported once and the script stops there, the game going on without it.
#include <string>

#include "base/Encodage.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "engine/state/EtatJeu.h"
#include "platform/script/ClsScriptControl.h"
#include "world/ModScenario.h"
#include "world/ObjetsScenario.h"

namespace ModScenario {

namespace {

void Nouvel_Hote() {
    auto& e = ostra::Etat();
    e.ScriptScenario = std::make_unique<ostra::script::ClsScriptControl>();
    e.ScriptScenario->DefinirLanguage("VBScript");
    e.ScriptScenario->Reset();
    e.ScriptScenario->DefinirAllowUI(false);
    e.ScriptScenarioArrete = false;
    e.ErreurScriptScenario.clear();
}

void Arreter(const std::string& procedure, const ostra::script::ErreurScript& erreur) {
    auto& e = ostra::Etat();
    e.ScriptScenarioArrete = true;
    std::string texte = "Le script du scénario s'est arrêté";
    if (!procedure.empty()) texte += " (" + procedure + ")";
    texte += " : " + erreur.description;
    if (!erreur.nom.empty()) texte += " « " + erreur.nom + " »";
    if (erreur.ligne > 0) texte += ", ligne " + std::to_string(erreur.ligne);
    texte += " [" + std::to_string(erreur.numero) + "]";
    e.ErreurScriptScenario = texte;
    ostra::Journaliser(texte);
    if (auto& signaler = Signaler_Erreur_Script()) signaler(texte);
}

}  // namespace

std::function<void(const std::string&)>& Signaler_Erreur_Script() {
    static std::function<void(const std::string&)> signaler;
    return signaler;
}

void Charger_Script(const std::string& Nom, bool Campagne) {
    auto& e = ostra::Etat();
    e.TexteScriptScenario.clear();
    const auto chemin = Chemin_Scenario(Nom, Campagne, ".scr");
    std::string octets;
    if (!chemin || !ostra::LireFichier(*chemin, octets)) return;
    std::string texte;
    for (const auto& ligne : ostra::DecouperLignes(ostra::Decoder(octets).texte)) texte += ligne + "\r\n";
    e.TexteScriptScenario = std::move(texte);
    Nouvel_Hote();
}

void Definir_Script(std::string Texte) {
    ostra::Etat().TexteScriptScenario = std::move(Texte);
    Nouvel_Hote();
}

void Effacer_Script() {
    auto& e = ostra::Etat();
    e.TexteScriptScenario.clear();
    e.ScriptScenarioArrete = false;
    e.ErreurScriptScenario.clear();
}

bool Script_Arrete() { return ostra::Etat().ScriptScenarioArrete; }
const std::string& Erreur_Script() { return ostra::Etat().ErreurScriptScenario; }

void Executer_Script(const std::string& Procedure) { Executer_Script(Procedure, nullptr); }

void Executer_Script(const std::string& Procedure, ClsInterface* Interface) {
    auto& e = ostra::Etat();
    if (e.ReseauClient()) return;
    if (e.TexteScriptScenario.empty() || e.ScriptScenarioArrete) return;
    if (!e.ScriptScenario) Nouvel_Hote();
    auto& hote = *e.ScriptScenario;
    hote.Reset();
    hote.DefinirBudget(BudgetScript);
    hote.DefinirPlafondMemoire(MemoireScript);

    const auto& liens = Liens_Objets();
    using ostra::script::Valeur;
    const auto lien = [](const std::function<Valeur()>& f, const char* nom) {
        return f ? f() : Objet_Absent(nom);
    };
    const std::pair<const char*, Valeur> objets[] = {
        {"Persos", Collection_Persos()},
        {"Maisons", Collection_Maisons()},
        {"Chateaux", Collection_Chateaux()},
        {"Fiefs", Collection_Fiefs()},
        {"Tresors", Objet_Tresors()},
        {"Jeu", Objet_Jeu()},
        {"Moteur", lien(liens.Moteur, "Moteur")},
        {"Interface", liens.Interface && Interface ? liens.Interface(Interface) : Objet_Absent("Interface")},
        {"Parametres", Objet_Parametres()},
        {"Commentaires", Objet_Commentaires()},
        {"Musique", lien(liens.Musique, "Musique")},
        {"Langue", Objet_Langue()},
    };
    for (const auto& [nom, objet] : objets) {
        auto r = hote.AddObject(nom, objet.EstNothing() ? Objet_Absent(nom) : objet, true);
        if (!r) return Arreter(Procedure, r.erreur);
    }
    if (auto r = hote.AddCode(e.TexteScriptScenario); !r) return Arreter(Procedure, r.erreur);
    if (auto r = hote.Run(Procedure); !r) {
        // A script may leave one of the two procedures out: that is no error.
        if (r.erreur.numero == ostra::script::err::SubNotDefined && r.erreur.procedure.empty()) {
            ostra::JournaliserUneFois("Le script du scénario n'a pas de procédure « " + Procedure + " »");
            return;
        }
        return Arreter(Procedure, r.erreur);
    }
}

}  // namespace ModScenario
