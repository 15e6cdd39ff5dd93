#pragma once
// The AI world with plan files of its own: a character that follows a plan decides through the AI
// tick's plan executor, the way the game's villagers do.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "MondeIA.h"
#include "ai/ModIA2.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuBatiment.h"

// A plan file's text: the steps of the first epoch, the other epochs empty.
inline std::string TextePlan(const std::string& etapes) {
    std::string t = "#Essai\r\n\r\nAge_1\r\n#\r\n";
    for (size_t debut = 0; debut < etapes.size();) {
        const size_t fin = etapes.find('\n', debut);
        t += etapes.substr(debut, fin - debut) + "\r\n";
        debut = fin == std::string::npos ? etapes.size() : fin + 1;
    }
    return t + "\r\n#Fin\r\n";
}

// The AI world with plan files of its own in its copy of the plan folder.
struct MondePlans : MondeIA {
    MondePlans() { e.AffDegats = std::make_unique<ostra::NombresFlottantsEnregistreur>(); }
    std::filesystem::path Dossier() const { return m.Dossier().Racine() / "IAs"; }
    void Plan(const std::string& nom, const std::string& etapes) { m.Dossier().Ecrire("IAs/" + nom, TextePlan(etapes)); }
    void Charger() {
        e.PlansIA = std::make_unique<ModIA2>(*e.Parametres);
        e.PlansIA->Charger_IAs();
    }
    // A computer-driven character of fief 0 that follows plan `nom` (found by its name).
    ClsJeuPerso& Suiveur(int32_t x, int32_t y, const std::string& nom, int32_t fief = 0) {
        auto& p = Perso(x, y, fief);
        p.ChoisirIA = true;
        p.FichierIA = nom;
        p.NumeroIA = -1;
        return p;
    }
    // Fief f's castle standing at (x, y), 64 × 64.
    ClsJeuBatiment& Chateau(int32_t f, int32_t x, int32_t y) {
        auto& ch = e.Chateaux(f);
        ch.PositionX = x;
        ch.PositionY = y;
        ch.Largeur = ch.Hauteur = 64;
        ch.MaxVie = 1000;
        ch.Vie = 1000;
        return ch;
    }
    void Decider(const ClsJeuPerso& p, bool arret = false) { ModIA::Executer_IA_Perso(p.Numero, arret); }
    // Whether character i's last decisions took rule r.
    bool A_Pris(int32_t i, const std::string& r) {
        const auto regles = Regles(i);
        return std::find(regles.begin(), regles.end(), r) != regles.end();
    }
};
