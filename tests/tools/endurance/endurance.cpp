// endurance: a new world played by the AI alone for a long time, built and run as monde_image runs one
// (the engine's own logic tick, the AI, the fiefs' upkeep), printing its memory at intervals so that a
// leak or a slow growth shows. Meant for the sanitizer build (scripts/soak), outside the test run.
//
//   endurance [--ticks N] [--intervalle K] [--fiefs F] [--villageois V] [--largeur L] [--hauteur H]
//             [--graine S] [--peuple P]
//   defaults: 100000 ticks, a line every 5000, 4 fiefs of 8 villagers on 96 × 96 cells.
//
// Each line: "tick T rss_ko=… tas_ko=… persos=… vivants=… chateaux=… maisons=… effets=…" (castles
// standing); the live heap (tas) is
// the allocator's count of bytes in use (under AddressSanitizer, without its quarantine). The last line
// compares the live heap after the warm-up (a quarter of the run) with its largest value later:
// "bilan: … croissance=P% plat=1" when it grew by less than 10 % (plus 1 MB).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include <malloc.h>

#include "base/Sanitiseur.h"
#ifdef OSTRA_SOUS_ASAN
#include <sanitizer/allocator_interface.h>
#endif

#include <QGuiApplication>

#include "MondeTest.h"
#include "SimulationTest.h"
#include "ai/ModIA.h"
#include "ai/ModIA2.h"
#include "base/Erreurs.h"
#include "base/Horloge.h"
#include "config/ClsJeuParam.h"
#include "config/ModMain.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/ApparencesPersos.h"
#include "world/ClsJeuEffet.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuBatiment.h"
#include "render/ApparencesAffichage.h"
#include "render/ClsAffApparence.h"
#include "render/ClsAffPerso.h"
#include "saves/ModSavPerso.h"

namespace {

long RssKo() {
    std::ifstream f("/proc/self/statm");
    long taille = 0, residente = 0;
    f >> taille >> residente;
    return residente * (sysconf(_SC_PAGESIZE) / 1024);
}

long TasKo() {
#ifdef OSTRA_SOUS_ASAN
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    return static_cast<long>(mallinfo2().uordblks / 1024);
#endif
}

// The display's picture catalogues: a summoned creature or a new character draws its look from them.
struct Catalogues {
    ClsAffPerso perso;
    ClsAffApparence apparence;
    explicit Catalogues(EtatJeu& e) {
        apparence.Init1(*e.FichierIni);
        apparence.Init2();
        perso.Charger();
        apparence.Charger();
        apparence.Definir_Indices_Generaux(*e.Parametres);
        perso.Definir_AffApparence(&apparence);
        e.AffApparences = std::make_unique<ApparencesAffichage>(perso, apparence);
    }
};

}  // namespace

int main(int argc, char** argv) {
    long ticks = 100000, intervalle = 5000;
    int fiefs = 4, villageois = 8, largeur = 96, hauteur = 96;
    int peuple = -1;
    double graine = 4321;
    for (int a = 1; a < argc; ++a) {
        const std::string o = argv[a];
        if (a + 1 >= argc) {
            std::fprintf(stderr, "endurance: valeur manquante après %s\n", o.c_str());
            return 1;
        }
        const char* v = argv[++a];
        if (o == "--ticks") ticks = std::atol(v);
        else if (o == "--intervalle") intervalle = std::atol(v);
        else if (o == "--fiefs") fiefs = std::atoi(v);
        else if (o == "--villageois") villageois = std::atoi(v);
        else if (o == "--largeur") largeur = std::atoi(v);
        else if (o == "--hauteur") hauteur = std::atoi(v);
        else if (o == "--graine") graine = std::atof(v);
        else if (o == "--peuple") peuple = std::atoi(v);
        else {
            std::fprintf(stderr, "endurance: option inconnue %s\n", o.c_str());
            return 1;
        }
    }
    if (ticks < 1 || intervalle < 1 || fiefs < 2) return 1;

    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    MondeTest m(largeur, hauteur);
    auto& etat = m.Etat();
    Catalogues catalogues(etat);
    ostra::Horloge::Injecter([graine] { return static_cast<float>(graine); });
    auto& choix = etat.ParametresPartie;
    choix.ModePartie = "NouveauMonde";
    etat.Partie->IndiceMode = 1;
    choix.LargeurMonde = largeur;
    choix.HauteurMonde = hauteur;
    choix.NombreRessourcesCarte = largeur * hauteur / 40;
    choix.NombreFiefs = fiefs;
    for (int f = 0; f < fiefs; ++f) {
        choix.EquipesFiefs.push_back(static_cast<int16_t>(f + 1));
        choix.PeuplesFiefs.push_back(static_cast<int16_t>(peuple >= 0 ? peuple : f % m.Parametres().NombrePeuples));
        choix.VillageoisFiefs.push_back(villageois);
    }
    choix.TotalVillageois = fiefs * villageois;
    choix.CoefVieChateaux = 1.0f;
    // As the set-up screen offers by default: resurrections without limit at normal speed, so the
    // world stays peopled however its fights go.
    choix.NombreResurrectionsPerso = -1;
    choix.CoefVitesseResurrection = 1.0f;
    ModSavPerso::Charger_Parametres();
    etat.PlansIA = std::make_unique<ModIA2>(*etat.Parametres);
    etat.PlansIA->Charger_IAs();
    for (const auto& plan : etat.PlansIA->IAs)
        if (plan.Joueur) choix.FichiersIA.push_back(plan.Nom);
    ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
    ModMain::Preparer_Partie();
    ostra::Horloge::Injecter({});
    if (etat.FinPartie != 0) {
        std::printf("endurance: le monde n'a pas pu être construit\n");
        return 2;
    }
    etat.AffDegats = std::make_unique<ostra::NombresFlottantsEnregistreur>();
    ModIA::Initialiser_IA();
    SimulationTest sim(etat);
    sim.IA = true;
    sim.EntretienFiefs = true;

    const long echauffement = std::max(ticks / 4, intervalle);
    long tasApresEchauffement = -1, tasMax = 0;
    auto ligne = [&](long t) {
        int vivants = 0, chateaux = 0;
        for (const auto& p : etat.Persos) vivants += p.Vivant() ? 1 : 0;
        for (int32_t f = 0; f < etat.Chateaux.Nombre(); ++f) chateaux += etat.Chateaux(f).Visible() ? 1 : 0;
        const long tas = TasKo();
        std::printf("tick %ld rss_ko=%ld tas_ko=%ld persos=%d vivants=%d chateaux=%d maisons=%d effets=%d\n", t, RssKo(),
                    tas, etat.Persos.Nombre(), vivants, chateaux, etat.Maisons.Nombre(), etat.Effets.Count());
        std::fflush(stdout);
        if (t >= echauffement) {
            if (tasApresEchauffement < 0) tasApresEchauffement = tas;
            tasMax = std::max(tasMax, tas);
        }
    };
    ligne(0);
    while (sim.Ticks() < ticks) {
        sim.Executer(std::min(intervalle - sim.Ticks() % intervalle, ticks - sim.Ticks()));
        ligne(static_cast<long>(sim.Ticks()));
    }
    const double croissance = tasApresEchauffement > 0 ? 100.0 * (tasMax - tasApresEchauffement) / tasApresEchauffement : 0;
    const bool plat = tasMax <= tasApresEchauffement + tasApresEchauffement / 10 + 1024;
    std::printf("bilan: ticks=%ld tas_echauffement_ko=%ld tas_max_ko=%ld croissance=%.1f%% plat=%d\n", ticks,
                tasApresEchauffement, tasMax, croissance, plat ? 1 : 0);
    return plat ? 0 : 3;
}
