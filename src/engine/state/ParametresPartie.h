#pragma once
// The set-up record: every choice of the set-up screen that the engine and the building of the new
// world read, filled once when the player presses "Jouer" and kept until the game ends. It knows no
// window: the set-up screen fills it (FrmParam), a test or a tool may fill it by hand. In memory
// everything counts from 0; list choices are 0-based indices.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ParametresPartie {
    // ---- Mode and players.
    // "Campagnes", "NouveauMonde", "NouvelleBataille", "ChargerScenario", "ChargerMonde" or
    // "RejoindrePartie".
    std::string ModePartie;
    // Two local players on this computer are asked for.
    bool DeuxJoueurs = false;
    // Character names of local players 0 and 1.
    std::array<std::string, 2> NomsJoueurs;
    // The roster: every character name in roster order, and whether each takes part.
    std::vector<std::string> ListePersonnages;
    std::vector<bool> PersonnagesChoisis;
    // The roster's current character: the one the single local player controls.
    std::string NomPersoCourant;

    // ---- World.
    int32_t LargeurMonde = 0;  // cells
    int32_t HauteurMonde = 0;
    // The deposit array gets entries 0 to this value.
    int32_t NombreRessourcesCarte = 0;
    // True: the world comes from the predefined map NomCarte; false: it is generated.
    bool CarteChargee = false;
    std::string NomCarte;
    // Network play: the first predefined map of the list (the confrontation server's world).
    std::string PremiereCarte;
    // World type of the generated terrain.
    int16_t TypeMonde = 0;
    int16_t EpoqueDepart = 0;
    // Epoch-change speed entry (the rules' VitesseEpoqueSelectionnee).
    int16_t ChangementEpoque = 0;
    // Starting-resources entry.
    int16_t IndiceRessourcesDepart = 0;

    // ---- Fiefs (new world); one entry per fief.
    int32_t NombreFiefs = 0;
    std::vector<int16_t> EquipesFiefs;  // team number, from 1
    // People index; the number of peoples means a people drawn at random.
    std::vector<int16_t> PeuplesFiefs;
    std::vector<int32_t> VillageoisFiefs;
    int32_t TotalVillageois = 0;

    // ---- Armies (battle): army 0 is allied (team 1), army 1 the enemy (team 2).
    std::array<int32_t, 2> SoldatsArmees{0, 0};
    std::array<int16_t, 2> PeuplesArmees{0, 0};  // coded as PeuplesFiefs
    std::array<bool, 2> EquipementArmees{false, false};
    // Names of the objects chosen for each army.
    std::array<std::vector<std::string>, 2> ObjetsArmees;

    // ---- Campaign, scenario, saved world, computer characters.
    std::string NomCampagne;
    std::string ScenarioCampagne;
    std::string NomScenario;
    std::string FichierMonde;
    // AI plan files offered to computer characters whose race lets them choose.
    std::vector<std::string> FichiersIA;

    // ---- Difficulty and resurrections (new world and battle only).
    int32_t BonusXP = 0;
    float CoefVieChateaux = 1.0f;
    int16_t NombreResurrectionsPerso = 0;
    float CoefVitesseResurrection = 1.0f;
};
