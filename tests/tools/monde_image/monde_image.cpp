// monde_image: builds a new world or a battlefield from a set-up record, the way the game does when
// "Jouer" is pressed, and writes it as a picture of one pixel per terrain cell: the ground by terrain
// type, the roads, the castles (their fief's colour), the deposits and the characters. It prints one
// line per fief and a summary (cells of each type, deposits, characters standing at their castle).
//
//   monde_image [options] OUT.png
//     --mode monde|bataille   (monde)      --largeur N --hauteur N   cells (64 × 64)
//     --fiefs N               (4)          --villageois N   per fief (5)
//     --gisements N           (200)        --type T         world type, 0-based (0)
//     --graine S              the clock the generator is seeded from (1234)
//     --soldats A B           the two armies of a battle (30 30)
//     --agrandir Z            Z × Z pixels per cell (1)
//     --roster A,B            character files of the program folder taking part; the first is the
//                             player's (none)
//     --ticks T1,T2,...       the new world is run with the AI for the largest T logic ticks (the
//                             villagers following the plans of the plan folder, the fiefs kept up) and
//                             drawn at each Tk as OUT-Tk.png (OUT without its ".png"), with a line per
//                             fief: finished houses, foundations, the treasury's stock and money
//     --peuple P              every fief of people P, 0-based (fief f: people f modulo the peoples)
//     --carte NOM             the world on the predefined map NOM of the maps folder (its size and
//                             castles; with --mode monde, --fiefs must be its castle count)
//     --resurrections N       resurrections of each character, -1 without limit (-1, the set-up
//                             screen's default)
//     --trace N               with --ticks, prints every rule the AI decisions of character N take
//                             (of every character when N is not a character)
// Exit code 0 when the world was built, 1 for a bad command line, 2 when the building stopped (no room
// for the castles: the game's message is printed).
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "MondeTest.h"
#include "config/ClsFicINI.h"
#include "world/ClsJeuCartes.h"
#include "SimulationTest.h"
#include "ai/ModIA.h"
#include "ai/ModIA2.h"
#include "base/Hasard.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "base/Erreurs.h"
#include "base/Horloge.h"
#include "config/ClsJeuParam.h"
#include "config/ModMain.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuRessources.h"
#include "engine/state/NombresFlottants.h"
#include "saves/ModSavPerso.h"

namespace {

// Ground colours by terrain type of the default data: earth, grass, forest, water, rock, road.
const std::vector<QRgb> kSols = {qRgb(150, 120, 80), qRgb(110, 170, 70), qRgb(30, 100, 40),
                                  qRgb(50, 90, 200),  qRgb(120, 120, 120), qRgb(225, 205, 150)};
const std::vector<QRgb> kFiefs = {qRgb(220, 30, 30), qRgb(250, 250, 40), qRgb(240, 40, 240), qRgb(40, 240, 240),
                                  qRgb(255, 140, 0), qRgb(255, 255, 255), qRgb(130, 60, 200), qRgb(0, 0, 0)};

int Usage() {
    std::fprintf(stderr, "usage: monde_image [--mode monde|bataille] [--largeur N] [--hauteur N] [--fiefs N] "
                         "[--villageois N] [--gisements N] [--type T] [--graine S] [--soldats A B] "
                         "[--agrandir Z] [--roster A,B] [--ticks T1,T2,...] [--peuple P] [--resurrections N] [--trace N] [--carte NOM] OUT.png\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = "monde";
    int largeur = 64, hauteur = 64, fiefs = 4, villageois = 5, gisements = 200, type = 0, zoom = 1;
    int soldats[2] = {30, 30};
    double graine = 1234;
    std::string sortie;
    std::string carte;
    std::vector<std::string> roster;
    std::vector<long> ticks;
    int trace = -1;
    int peuple = -1;
    int resurrections = -1;
    for (int a = 1; a < argc; ++a) {
        const std::string o = argv[a];
        const auto suivant = [&]() -> const char* { return a + 1 < argc ? argv[++a] : nullptr; };
        const auto entier = [&](int& v) {
            const char* t = suivant();
            if (!t) return false;
            v = std::atoi(t);
            return true;
        };
        bool ok = true;
        if (o == "--mode") {
            const char* t = suivant();
            ok = t != nullptr;
            if (ok) mode = t;
        } else if (o == "--largeur") ok = entier(largeur);
        else if (o == "--hauteur") ok = entier(hauteur);
        else if (o == "--fiefs") ok = entier(fiefs);
        else if (o == "--villageois") ok = entier(villageois);
        else if (o == "--gisements") ok = entier(gisements);
        else if (o == "--type") ok = entier(type);
        else if (o == "--agrandir") ok = entier(zoom);
        else if (o == "--trace") ok = entier(trace);
        else if (o == "--peuple") ok = entier(peuple);
        else if (o == "--resurrections") ok = entier(resurrections);
        else if (o == "--carte") {
            const char* v = suivant();
            ok = v != nullptr;
            if (ok) carte = v;
        }
        else if (o == "--soldats") ok = entier(soldats[0]) && entier(soldats[1]);
        else if (o == "--graine") {
            const char* t = suivant();
            ok = t != nullptr;
            if (ok) graine = std::atof(t);
        } else if (o == "--roster") {
            const char* t = suivant();
            ok = t != nullptr;
            for (std::string reste = ok ? t : ""; !reste.empty();) {
                const auto virgule = reste.find(',');
                roster.push_back(reste.substr(0, virgule));
                reste = virgule == std::string::npos ? "" : reste.substr(virgule + 1);
            }
        } else if (o == "--ticks") {
            const char* t = suivant();
            ok = t != nullptr;
            for (std::string reste = ok ? t : ""; ok && !reste.empty();) {
                const auto virgule = reste.find(',');
                const long n = std::atol(reste.substr(0, virgule).c_str());
                ok = n >= 0 && (ticks.empty() || n > ticks.back());
                ticks.push_back(n);
                reste = virgule == std::string::npos ? "" : reste.substr(virgule + 1);
            }
        } else if (!o.empty() && o[0] != '-' && sortie.empty()) sortie = o;
        else ok = false;
        if (!ok) return Usage();
    }
    if (sortie.empty() || (mode != "monde" && mode != "bataille") || zoom < 1 || zoom > 16) return Usage();

    MondeTest m(largeur, hauteur);
    auto& etat = m.Etat();
    ostra::Horloge::Injecter([graine] { return static_cast<float>(graine); });
    auto& choix = etat.ParametresPartie;
    choix.ModePartie = mode == "monde" ? "NouveauMonde" : "NouvelleBataille";
    etat.Partie->IndiceMode = mode == "monde" ? 1 : 2;
    choix.LargeurMonde = largeur;
    choix.HauteurMonde = hauteur;
    choix.NombreRessourcesCarte = gisements - 1;
    choix.TypeMonde = static_cast<int16_t>(type);
    choix.NombreFiefs = fiefs;
    for (int f = 0; f < fiefs; ++f) {
        choix.EquipesFiefs.push_back(static_cast<int16_t>(f + 1));
        choix.PeuplesFiefs.push_back(static_cast<int16_t>(peuple >= 0 ? peuple : f % m.Parametres().NombrePeuples));
        choix.VillageoisFiefs.push_back(villageois);
    }
    choix.TotalVillageois = fiefs * villageois;
    choix.SoldatsArmees = {soldats[0], soldats[1]};
    choix.PeuplesArmees = {0, 1};
    choix.CoefVieChateaux = 1.0f;
    // The set-up screen's defaults: resurrections without limit, at normal speed.
    choix.NombreResurrectionsPerso = static_cast<int16_t>(resurrections);
    choix.CoefVitesseResurrection = 1.0f;
    if (!carte.empty()) {
        etat.Cartes = std::make_unique<ClsJeuCartes>(etat.FichierIni->Chemin);
        choix.CarteChargee = true;
        choix.NomCarte = carte;
    }
    ModSavPerso::Charger_Parametres();
    choix.ListePersonnages = roster;
    choix.PersonnagesChoisis.assign(roster.size(), true);
    if (!roster.empty()) choix.NomPersoCourant = roster.front();
    if (!ticks.empty()) {
        // The plans the set-up screen offers: those of the plan folder itself.
        etat.PlansIA = std::make_unique<ModIA2>(*etat.Parametres);
        etat.PlansIA->Charger_IAs();
        for (const auto& plan : etat.PlansIA->IAs)
            if (plan.Joueur) choix.FichiersIA.push_back(plan.Nom);
    }

    auto dialogue = std::make_unique<ostra::DialogueEnregistreur>();
    auto* messages = dialogue.get();
    ostra::InstallerDialogue(std::move(dialogue));
    ModMain::Preparer_Partie();
    ostra::Horloge::Injecter({});
    for (const auto& appel : messages->appels) std::printf("message: %s\n", appel.texte.c_str());
    if (etat.FinPartie) return 2;
    // A map decides the world's size.
    largeur = etat.Monde->Largeur;
    hauteur = etat.Monde->Hauteur;

    const ClsJeuMonde& monde = *etat.Monde;
    const auto dessiner = [&](const std::string& fichier, bool resume) -> bool {
    QImage image(largeur * zoom, hauteur * zoom, QImage::Format_RGB32);
    const auto pixel = [&](int c, int l, QRgb couleur) {
        if (c < 0 || l < 0 || c >= largeur || l >= hauteur) return;
        for (int dy = 0; dy < zoom; ++dy)
            for (int dx = 0; dx < zoom; ++dx) image.setPixel(c * zoom + dx, l * zoom + dy, couleur);
    };
    std::map<int, int> parType;
    for (int l = 0; l < hauteur; ++l)
        for (int c = 0; c < largeur; ++c) {
            const int t = monde.Param_TerrainCategorie(l * largeur + c);
            ++parType[t];
            pixel(c, l, t >= 0 && static_cast<size_t>(t) < kSols.size() ? kSols[static_cast<size_t>(t)] : qRgb(255, 0, 255));
        }
    const int lc = monde.LargeurCase;
    const int hc = monde.HauteurCase;
    for (int f = 0; f < etat.Chateaux.Nombre(); ++f) {
        const auto& ch = etat.Chateaux(f);
        const QRgb couleur = kFiefs[static_cast<size_t>(f) % kFiefs.size()];
        for (int y = ch.PositionY; y < ch.PositionY + ch.Hauteur; y += hc)
            for (int x = ch.PositionX; x < ch.PositionX + ch.Largeur; x += lc) pixel(x / lc, y / hc, couleur);
        if (resume) std::printf("fief %d: équipe %d peuple %d château (%d, %d) %d×%d vie %g/%d\n", f, etat.Fiefs(f).NumeroEquipe,
                    etat.Fiefs(f).Definir_TypePeuple(), ch.PositionX, ch.PositionY, ch.Largeur, ch.Hauteur,
                    ch.Definir_Vie(), ch.MaxVie);
    }
    // Houses: filled in their fief's colour, darker, when finished; only outlined while they rise.
    for (int h = 0; h < etat.Maisons.Nombre() && h < etat.Persos.Nombre(); ++h) {
        const auto& m = etat.Maisons(h);
        if (!m.Visible()) continue;
        const QRgb fc = kFiefs[static_cast<size_t>(std::max(etat.Persos(h).NumeroFief, 0)) % kFiefs.size()];
        const QRgb sombre = qRgb(qRed(fc) / 2, qGreen(fc) / 2, qBlue(fc) / 2);
        const int c0 = m.PositionX / lc, l0 = m.PositionY / hc;
        const int c1 = (m.PositionX + m.Largeur - 1) / lc, l1 = (m.PositionY + m.Hauteur - 1) / hc;
        for (int l = l0; l <= l1; ++l)
            for (int c = c0; c <= c1; ++c)
                if (m.Construit || l == l0 || l == l1 || c == c0 || c == c1) pixel(c, l, m.Construit ? sombre : fc);
    }
    for (const auto& r : etat.Ressources) pixel((r.PositionX + 16) / lc, (r.PositionY + 16) / hc, qRgb(255, 120, 0));
    int aLeurChateau = 0;
    for (const auto& p : etat.Persos) {
        pixel((p.PositionX + p.Largeur / 2) / lc, (p.PositionY + p.Hauteur / 2) / hc, qRgb(255, 255, 255));
        if (p.DansSonChateau) ++aLeurChateau;
    }
    if (resume) {
    std::printf("cases:");
    for (const auto& [t, n] : parType) std::printf(" %s=%d", monde.TypeTerrainParam(static_cast<int16_t>(t)).Nom.c_str(), n);
    std::printf("\ngisements=%d personnages=%d dans_leur_chateau=%d\n", etat.Ressources.Nombre(), etat.Persos.Nombre(),
                aLeurChateau);
    }
    for (const auto& p : etat.Persos)
        if (p.Joueur != 0 && resume)
            std::printf("joueur: %s (personnage %d, fief %d) à (%d, %d)%s\n", p.Nom.c_str(), p.Numero, p.NumeroFief,
                        p.PositionX, p.PositionY, p.Numero == etat.NumeroPersoJoueur ? ", dirigé" : "");
    if (!image.save(QString::fromStdString(fichier), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", fichier.c_str());
        return false;
    }
    return true;
    };
    if (ticks.empty()) return dessiner(sortie, true) ? 0 : 1;

    // The world at work: the AI and the fiefs' upkeep at every tick, as a local game runs them.
    const ClsJeuParam& P = *etat.Parametres;
    const auto bilan = [&](long t) {
        for (int f = 0; f < etat.Fiefs.Nombre(); ++f) {
            int finies = 0, fondations = 0, villageois = 0;
            for (int h = 0; h < etat.Maisons.Nombre() && h < etat.Persos.Nombre(); ++h) {
                if (etat.Persos(h).NumeroFief != f) continue;
                ++villageois;
                if (etat.Maisons(h).Construit) ++finies;
                else if (etat.Maisons(h).Visible()) ++fondations;
            }
            double stock = 0;
            for (int r = 0; r < P.NombreRessources; ++r) stock += etat.Fiefs(f).Definir_ressources(r);
            if (trace >= 0)
                for (int i = 0; i < etat.Persos.Nombre(); ++i) {
                    const auto& p = etat.Persos(i);
                    if (p.NumeroFief != f) continue;
                    std::printf("  perso %d %s vie=%g action=%d argent=%g maison=%d/%d", i, p.FichierIA.c_str(), p.Vie,
                                p.Action, p.Definir_Argent(), etat.Maisons(i).TypeBatiment, etat.Maisons(i).Construit ? 1 : 0);
                    for (int r = 0; r < P.NombreRessources; ++r)
                        std::printf(" r%d=%g/%g", r, p.Definir_ressources(r), p.Definir_MaxRessources(r));
                    std::printf("\n");
                }
            std::printf("tick %ld fief %d: villageois=%d maisons_finies=%d fondations=%d stock=%g tresor=%g epoque=%d\n", t,
                        f, villageois, finies, fondations, stock, etat.Fiefs(f).Argent, etat.Fiefs(f).Epoque);
        }
    };
    const std::string base = sortie.size() > 4 && sortie.substr(sortie.size() - 4) == ".png"
                                 ? sortie.substr(0, sortie.size() - 4)
                                 : sortie;
    // No display here: the floating numbers are only kept.
    etat.AffDegats = std::make_unique<ostra::NombresFlottantsEnregistreur>();
    ModIA::Initialiser_IA();
    if (trace >= 0) {
        etat.IA.TraceActive = true;
        etat.IA.TracePerso = trace < etat.Persos.Nombre() ? trace : -1;
        etat.IA.SortieTrace = [&etat](const ostra::TraceIA& t) {
            const auto& p = etat.Persos(t.Perso);
            std::printf("trace tick=%lld perso=%d %s %s [action=%d x=%d y=%d]\n", static_cast<long long>(t.Tick), t.Perso,
                        t.Regle.c_str(), t.Details.c_str(), p.Action, p.PositionX, p.PositionY);
        };
    }
    SimulationTest sim(etat);
    sim.IA = true;
    sim.EntretienFiefs = true;
    bool premier = true;
    for (const long t : ticks) {
        sim.Executer(t - sim.Ticks());
        bilan(t);
        if (!dessiner(base + "-" + std::to_string(t) + ".png", premier)) return 1;
        premier = false;
    }
    return 0;
}
