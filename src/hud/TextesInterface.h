#pragma once
// The texts of a HUD read from the language file Interface by ClsInterface::Init1: the windows'
// titles, the frame counter, the status bars' thresholds, the demolish and shortcut labels and the
// automatic-mode notice.
#include <string>

struct TextesInterface {
    std::string TitreFenetreInventaire, TitreFenetreAchat, TitreFenetreVente, TitreFenetreRessources,
        TitreFenetreCaracteristiques, TitreFenetreCompetences, TitreFenetreBestiaire, TitreFenetreCarte,
        TitreFenetreObjectifs;
    std::string FPSMessage;
    std::string BarresStatutSeuilMessage1, BarresStatutSeuilMessage2;
    std::string BoutonDemolirEtiquette;
    std::string BoutonRaccourciObjetEtiquette;
    std::string MessageModeAutoMessage;
};
