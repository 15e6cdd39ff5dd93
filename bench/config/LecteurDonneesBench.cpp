// Reading a large rules data file: 2000 objects of 20 key lines each, with lists and references.
#include <benchmark/benchmark.h>

#include <string>

#include "TablesFactices.h"
#include "config/LecteurDonnees.h"

namespace {

// Builds the text of an object file in memory, then times its parsing into new tables. The text is
// made once, before the timed loop, so no disk access for it is measured. It mixes plain values,
// indexed keys, signed values, a comment, an indented key and a second Nom per object.
std::string FichierObjets(int objets) {
    std::string s = "[Objets]\r\n";
    for (int i = 0; i < objets; ++i) {
        s += "[Objet_+]\r\nNom=Objet " + std::to_string(i) + "\r\nNomEN=Object\r\nCategorie=2\r\n";
        for (int k = 2; k <= 4; ++k) s += "BonusCompetencesServices(" + std::to_string(k) + ")=" + std::to_string(k) + "\r\n";
        s += "CreerObjet=+1\r\nAttaqueCauseEffet=-\r\nEffetAttaque=+\r\nApparenceAvantPlanH=0\r\n";
        s += "; un commentaire\r\n\tCleInconnue = 12\r\nFabricationBatiment=Atelier" + std::to_string(i % 50) + "\r\n";
        s += "TresorRace=0\r\nLanceProjectile=+\r\nNom = Objet renomme\r\n";
    }
    return s;
}

void LireObjets(benchmark::State& etat) {
    const std::string fichier = FichierObjets(static_cast<int>(etat.range(0)));
    for (auto _ : etat) {
        // Tables and reader are rebuilt in each iteration, so objects do not pile up from one to
        // the next; their construction is timed too.
        TablesFactices tables;
        ostra::LecteurDonnees lecteur(tables, {"E", "F", "M", "L"}, "EN");
        lecteur.Lire_Octets(fichier, "bench.ini");
        benchmark::DoNotOptimize(tables.Nombre(ostra::TableDonnees::Objets));
    }
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations()) * static_cast<int64_t>(fichier.size()));
}
BENCHMARK(LireObjets)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
