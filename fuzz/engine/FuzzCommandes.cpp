// Command records as network players send them: each line of the input is one record,
// "player|number|index|Var1|Var2". They go through the server's receiver side of the queue and are
// executed on a small world made once per process (it changes from one input to the next, as a game
// would), then two logic ticks walk and work with whatever the orders set. A record may name anything;
// nothing may read outside the world. Commands that reach a part of the game not built yet end with its
// loud error, which is expected here.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "MondeTest.h"
#include "SimulationTest.h"
#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "engine/ModCommandes.h"
#include "characters/ClsJeuPerso.h"

namespace {

MondeTest& Monde() {
    static const auto m = [] {
        auto w = std::make_unique<MondeTest>(20, 15);
        const int32_t f = w->Fief();
        const int32_t f2 = w->Fief();
        const int32_t a = w->Perso(0, 64, 64, f);
        const int32_t b = w->Perso(0, 300, 300, f2);
        const int32_t c = w->Perso(0, 100, 200, f);
        w->Etat().Persos(c).NumeroChef = a;
        w->Etat().Persos(a).NombreSoldats = 1;
        w->Maison(a, 0, 400, 64);
        w->Maison(b, 1, 200, 380);
        w->Gisement(0, 500, 300);
        return w;
    }();
    return *m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    MondeTest& m = Monde();
    ModCommandes::Initialiser_Commandes();
    std::istringstream flux(std::string(reinterpret_cast<const char*>(donnees), taille));
    int lignes = 0;
    for (std::string ligne; std::getline(flux, ligne) && lignes < 64; ++lignes) {
        std::vector<std::string> champs;
        std::istringstream l(ligne);
        for (std::string c; std::getline(l, c, '|');) champs.push_back(c);
        champs.resize(5);
        ModCommandes::Ajouter_Commande_Distante(ostra::ValEntier(champs[0]), ostra::Borner16(ostra::ValEntier(champs[1])),
                                               ostra::ValEntier(champs[2]), champs[3], champs[4]);
    }
    ModCommandes::Executer_Commandes();
    static SimulationTest simulation(m.Etat());
    simulation.Executer(2);
    return 0;
}
