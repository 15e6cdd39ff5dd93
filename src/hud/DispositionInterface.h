#pragma once
// The values a HUD's layout file gives (Interface + screen width, "_J" + player number with two local
// players), read by ClsInterface::Init1: the frame, the epoch banner, the status bars, the build,
// info, menu, movement and order bars, the object shortcuts, the temporary effects, the notices and
// the statistics. Fields are named after their keys.
#include <cstdint>
#include <string>

struct DispositionInterface {
    // --- Layout file: frame, borders, windows ---
    int16_t BordureGauche = 0, BordureDroite = 0, BordureHaut = 0, BordureBas = 0;
    // --- Epoch banner, frame counter, action message ---
    bool AfficherEpoques = false;
    int32_t EpoqueCouleur = 0;
    int16_t EpoquePositionX = 0, EpoquePositionY = 0;
    bool AfficherFPS = false;
    int32_t FPSCouleur = 0;
    int16_t FPSPositionX = 0, FPSPositionY = 0;
    bool AfficherAction = false;
    int16_t MessageActionPositionX = 0, MessageActionPositionY = 0;
    int32_t MessageActionCouleur = 0;
    // --- Status bars ---
    int16_t ViePositionX = 0, ViePositionY = 0, EnergiePositionX = 0, EnergiePositionY = 0;
    int16_t MagiePositionX = 0, MagiePositionY = 0, MoralPositionX = 0, MoralPositionY = 0;
    bool AfficherBarresStatutScore = false;
    int32_t BarresStatutScoreCouleur = 0;
    int16_t BarresStatutScoreDecalageX = 0, BarresStatutScoreDecalageY = 0;
    float BarresStatutScoreLargeurTexte = 0;
    int16_t BarresStatutDecalageX = 0, BarresStatutDecalageY = 0;
    int16_t BarresStatutLargeur = 0, BarresStatutHauteur = 0, BarresStatutContourEpaisseur = 0;
    std::string BarresStatutFormatCarac;
    // --- Build bar ---
    int16_t BoutonConstruirePositionX = 0, BoutonConstruirePositionY = 0;
    int16_t BoutonConstruireIntervalX = 0, BoutonConstruireIntervalY = 0;
    int16_t BoutonConstruireNombreColonnes = 0;
    int16_t BoutonConstruireColonneIntervalX = 0, BoutonConstruireColonneIntervalY = 0;
    bool MasquerAutoBoutonsConstruire = false;
    int16_t MasquerAutoBoutonsConstruireDecalageX = 0, MasquerAutoBoutonsConstruireDecalageY = 0;
    int16_t MasquerAutoBoutonsConstruireDuree = 0;
    // --- Info bar and menu bar ---
    int16_t NombreBoutonsInfos = 0;
    bool BoutonInfosTransparents = false;
    int16_t BoutonInfosPositionX = 0, BoutonInfosPositionY = 0, BoutonInfosIntervalX = 0, BoutonInfosIntervalY = 0;
    bool AfficherBoutonsMenu = false;
    int16_t NombreBoutonsMenu = 0;
    bool BoutonMenuTransparents = false;
    int16_t BoutonMenuPositionX = 0, BoutonMenuPositionY = 0, BoutonMenuIntervalX = 0, BoutonMenuIntervalY = 0;
    // --- Movement and order bar ---
    int16_t NombreBoutonsDeplacement = 0;
    int16_t BoutonDeplacementPositionX = 0, BoutonDeplacementPositionY = 0;
    int16_t BoutonDeplacementIntervalX = 0, BoutonDeplacementIntervalY = 0;
    int16_t BoutonDeplacementNombreColonnes = 0;
    int16_t BoutonDeplacementColonneIntervalX = 0, BoutonDeplacementColonneIntervalY = 0;
    bool MasquerAutoBoutonsDeplacement = false;
    int16_t MasquerAutoBoutonsDeplacementDecalageX = 0, MasquerAutoBoutonsDeplacementDecalageY = 0;
    int16_t MasquerAutoBoutonsDeplacementDuree = 0;
    int16_t NombreBoutonsOrdre = 0;
    int16_t BoutonOrdrePositionX = 0, BoutonOrdrePositionY = 0, BoutonOrdreIntervalX = 0, BoutonOrdreIntervalY = 0;
    // --- Object shortcuts, temporary effects, notices, statistics ---
    bool AfficherRaccourciObjets = false;
    int16_t NombreRaccourciObjets = 0;
    bool RaccourciObjetsTransparent = false;
    bool AfficherEffetsTemporaires = false;
    bool EffetTemporatireTransparent = false;
    int16_t EffetTemporatireDureeEffacement = 0;
    int16_t EffetTemporatirePositionX = 0, EffetTemporatirePositionY = 0;
    int16_t EffetTemporatireIntervalX = 0, EffetTemporatireIntervalY = 0;
    bool AfficherMessageModeAuto = false;
    int32_t MessageModeAutoCouleur = 0;
    int16_t MessageModeAutoPositionX = 0, MessageModeAutoPositionY = 0;
    bool AfficherInfoBulleTerrain = false;
    bool AfficherStastistiques = false;
    int32_t CouleurStastistiques = 0;
    int16_t StastistiquesPositionX = 0, StastistiquesPositionY = 0;
};
