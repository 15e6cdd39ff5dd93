#pragma once
// The state of the AI driver, its searches and behaviours: per-character arrays indexed like Persos
// (resized with the character array), one array per fief, and the scalars shared by the AI procedures.
// It lives in the game state as EtatJeu::IA. Each game's building starts by putting it back as the
// state is made (ModIA::Recommencer_IA), a load's too: a game plays with nothing an earlier one left.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ostra::script {
class ClsScriptControl;
}
class ClsSurPerso;
class ClsSurJeu;

namespace ostra {

// One line of the decision trace: which rule a character's decision took, with what it read.
struct TraceIA {
    int64_t Tick = 0;       // the AI tick count when it was written
    int32_t Perso = -1;     // the character
    std::string Regle;      // the rule, e.g. "independant.agressif.ennemi"
    std::string Details;    // the inputs it read, "cle=valeur" separated by spaces
};

struct EtatIA {
    // ---- Per character.
    std::vector<int32_t> CurseurPersos;
    std::vector<int32_t> RayonPersos;
    std::vector<int32_t> CurseurMaisons;
    std::vector<int32_t> RayonMaisons;
    std::vector<int32_t> CurseurChateaux;
    std::vector<int32_t> RayonChateaux;
    std::vector<int32_t> CurseurBatiments;
    std::vector<int32_t> RayonBatiments;
    std::vector<int32_t> RayonTresors;
    std::vector<float> AngleCercle;
    std::vector<int16_t> BatimentVise;
    std::vector<int16_t> RessourceVisee;
    std::vector<int16_t> ObjetVise;
    std::vector<int16_t> QuantiteVisee;
    std::vector<uint8_t> TacheFaite;  // 0 or 1

    // ---- Per fief: the margin within which a new house of the fief is sited.
    std::vector<int32_t> RayonConstructionFief;

    // ---- Scalars.
    int32_t PersoSuivant = 0;        // the rotation cursor: the last character decided
    int32_t Quota = 1;               // each AI tick decides Quota + 1 characters
    int32_t FenetreRecherche = 1;    // each time-sliced search examines FenetreRecherche + 1 candidates
    int16_t EmplacementInventaire = 0;
    int32_t Indice = 0;              // working index of the AI procedures
    int16_t NiveauMaxBatiment = 0;
    std::vector<int16_t> NombreBatimentsNiveau;
    // ---- Economy of house owners: scratch values of the trade and the work at home.
    int32_t Indice2 = 0;             // second working index (the made object compared at a sale)
    int16_t NumeroObjet = 0;         // the object a workshop owner makes or buys next (its place in the list)

    // ---- The plan executor: the epoch whose steps are walked, and the site found for a new house (the
    // ---- X also receives the index found by the supplier search of a resource goal).
    int16_t EpoquePlan = 0;
    int32_t PositionNouvelleMaisonX = 0;
    int32_t PositionNouvelleMaisonY = 0;

    // The AI scripts' host, made again at every set-up.
    std::shared_ptr<script::ClsScriptControl> ScriptIA;
    // What runs the decision of a character with an AI script, and what loads its script at its reset.
    // The AI scripts plug theirs in; until then such a character takes no decision (logged once).
    std::function<void(int32_t)> ExecuteurScript;
    std::function<void(int32_t)> ChargeurScript;
    // A stand-in for the plan executor (tests put theirs here); empty, the game's own runs
    // (ModIA2::Executer_Plan).
    std::function<void(int32_t, bool)> ExecuteurPlan;

    // ---- AI scripts: the views the host shows ("Me", "Cible", "Jeu"), made at every set-up, and the
    // ---- character whose script runs now (−1 between runs; a run never starts inside another).
    std::shared_ptr<ClsSurPerso> SurPerso;
    std::shared_ptr<ClsSurPerso> SurCible;
    std::shared_ptr<ClsSurJeu> SurJeu;
    int32_t ScriptEnCours = -1;

    // ---- The decision trace (off by default): every rule a decision takes, with its inputs.
    bool TraceActive = false;
    // Only this character when >= 0.
    int32_t TracePerso = -1;
    // Where the lines go; when empty they are kept in Traces (the latest 50,000 to 100,000).
    std::function<void(const TraceIA&)> SortieTrace;
    std::vector<TraceIA> Traces;
    int64_t Ticks = 0;  // AI ticks run since set-up

    // Size of the per-character arrays.
    int32_t Taille() const { return static_cast<int32_t>(AngleCercle.size()); }
};

}  // namespace ostra
