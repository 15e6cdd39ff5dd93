// fiefs_courbes: a new world played by the AI alone, built and run as monde_image runs one (the engine's
// own logic tick, the AI with the plans of the plan folder, the fiefs' upkeep), with the state of every
// fief written at intervals: as a table (one line per fief and sample) and as a picture of six curves
// (finished houses and foundations, stock, money, epoch, living villagers, trades), one colour per fief.
//
//   fiefs_courbes [--ticks N] [--intervalle K] [--fiefs F] [--villageois V] [--largeur L] [--hauteur H]
//                 [--gisements G] [--graine S] [--peuple P] [--peuples P1,P2,...] [--table FICHIER]
//                 [--image FICHIER.png] [--verifier]
//   defaults: 50000 ticks, a sample every 1000, 4 fiefs of 8 villagers of the playable people (0) on
//   64 × 64 cells with 200 deposits, seed 1; --peuple -1 gives fief f the people f modulo the peoples;
//   --peuples gives each fief its people (0-based), as the set-up screen's list of fiefs does.
//
// Table columns: tick, fief, epoch (from 0), living villagers, finished houses, foundations, the fief's
// stock (every resource), its treasury, its money (treasury + what its villagers carry + their houses'
// tills), its trades so far (a whole unit or more of a resource entering or leaving the fief's stock in
// one tick: a sale or a purchase at its castle or at a market), the units so traded, its markets and the
// houses its villagers have completed so far (a house rebuilt or replaced counts again), the life of its
// castle and the trades its characters made inside a market house (money changing hands there).
//
// --verifier checks the long-run goals of an AI fief and ends with 3 when one is missed: every fief in the
// last epoch at the end; every fief's houses completed by the end (replaced ones included) at least twice
// its houses standing at tick 5000, some completed after 5000; at least three fiefs in four with money
// above 0; every fief trading after tick 5000; trades made inside market houses after tick 5000.
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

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
#include "engine/state/NombresFlottants.h"
#include "render/ApparencesAffichage.h"
#include "render/ClsAffApparence.h"
#include "render/ClsAffPerso.h"
#include "saves/ModSavPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace {

// The display's picture catalogues: a summoned creature draws its look from them.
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

struct Releve {
    long tick = 0;
    int epoque = 0, vivants = 0, villageois = 0, finies = 0, fondations = 0, marches = 0;
    double stock = 0, tresor = 0, argent = 0;
    long echanges = 0, unites = 0, achevees = 0, ventes_marche = 0;
    double chateau = 0;
};

// One sample of fief f; the trades are counted by the caller.
Releve Relever(const EtatJeu& e, int32_t f, long tick) {
    const ClsJeuParam& P = *e.Parametres;
    Releve r;
    r.tick = tick;
    const ClsJeuFief& fief = e.Fiefs(f);
    r.epoque = fief.Epoque;
    r.tresor = fief.Argent;
    r.argent = fief.Argent;
    r.marches = fief.Marches.Count();
    if (e.Chateaux.Contient(f)) r.chateau = e.Chateaux(f).Vie;
    for (int32_t k = 0; k < P.NombreRessources; ++k) r.stock += fief.Definir_ressources(k);
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        const auto& p = e.Persos(i);
        if (p.NumeroFief != f || p.Invocation()) continue;
        ++r.villageois;
        if (p.Vivant()) ++r.vivants;
        r.argent += p.Definir_Argent();
        if (!e.Maisons.Contient(i)) continue;
        const auto& h = e.Maisons(i);
        if (h.Construit) ++r.finies;
        else if (h.Visible()) ++r.fondations;
        if (h.Visible()) r.argent += h.Argent;
    }
    return r;
}

const std::vector<QColor> kCouleurs = {QColor(210, 40, 40), QColor(40, 110, 220), QColor(30, 160, 60),
                                        QColor(230, 140, 0),  QColor(150, 60, 200), QColor(0, 170, 170),
                                        QColor(120, 80, 40),  QColor(90, 90, 90)};

// One panel: a title, axes with a few graduations, one curve per fief (a second dashed one when asked).
void Panneau(QPainter& p, const QRect& cadre, const std::string& titre, const std::vector<std::vector<Releve>>& series,
             long ticks, const std::function<double(const Releve&)>& valeur,
             const std::function<double(const Releve&)>& tirets = {}) {
    p.setPen(Qt::black);
    QFont gras = p.font();
    gras.setBold(true);
    gras.setPixelSize(15);
    p.setFont(gras);
    p.drawText(cadre.left(), cadre.top(), cadre.width(), 22, Qt::AlignHCenter | Qt::AlignVCenter,
               QString::fromStdString(titre));
    QFont petit = p.font();
    petit.setBold(false);
    petit.setPixelSize(11);
    p.setFont(petit);
    const QRect zone(cadre.left() + 52, cadre.top() + 28, cadre.width() - 64, cadre.height() - 52);
    double haut = 1;
    for (const auto& s : series)
        for (const auto& r : s) {
            haut = std::max(haut, valeur(r));
            if (tirets) haut = std::max(haut, tirets(r));
        }
    // A round top: 1, 2 or 5 times a power of ten.
    const double puissance = std::pow(10.0, std::floor(std::log10(haut)));
    double pas = puissance;
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * puissance >= haut) {
            pas = m * puissance;
            break;
        }
    haut = pas;
    const auto X = [&](double t) { return zone.left() + t / static_cast<double>(std::max(ticks, 1L)) * zone.width(); };
    const auto Y = [&](double v) { return zone.bottom() - v / haut * zone.height(); };
    p.setPen(QPen(QColor(225, 225, 225), 1));
    for (int g = 1; g <= 4; ++g) p.drawLine(QPointF(zone.left(), Y(haut * g / 4)), QPointF(zone.right(), Y(haut * g / 4)));
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(zone.bottomLeft(), zone.bottomRight());
    p.drawLine(zone.bottomLeft(), zone.topLeft());
    for (int g = 0; g <= 4; ++g) {
        const double v = haut * g / 4;
        const QString texte = v >= 10000 ? QString::number(v / 1000, 'g', 3) + "k" : QString::number(v, 'g', 4);
        p.drawText(QRectF(cadre.left(), Y(v) - 8, 48, 16), Qt::AlignRight | Qt::AlignVCenter, texte);
    }
    for (int g = 0; g <= 5; ++g) {
        const double t = static_cast<double>(ticks) * g / 5;
        p.drawLine(QPointF(X(t), zone.bottom()), QPointF(X(t), zone.bottom() + 4));
        p.drawText(QRectF(X(t) - 30, zone.bottom() + 5, 60, 14), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(t / 1000, 'g', 3) + "k");
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    for (size_t f = 0; f < series.size(); ++f) {
        const QColor c = kCouleurs[f % kCouleurs.size()];
        const auto tracer = [&](const std::function<double(const Releve&)>& v, Qt::PenStyle style) {
            p.setPen(QPen(c, 2, style));
            for (size_t k = 1; k < series[f].size(); ++k)
                p.drawLine(QPointF(X(static_cast<double>(series[f][k - 1].tick)), Y(v(series[f][k - 1]))),
                           QPointF(X(static_cast<double>(series[f][k].tick)), Y(v(series[f][k]))));
        };
        tracer(valeur, Qt::SolidLine);
        if (tirets) tracer(tirets, Qt::DashLine);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}

bool Dessiner(const std::string& fichier, const std::vector<std::vector<Releve>>& series, long ticks,
              const std::string& entete, int epoques) {
    const int l = 420, h = 280, marge = 10, haut = 56;
    QImage image(3 * l + 4 * marge, haut + 2 * h + 3 * marge + 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont f = p.font();
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(marge, 6, image.width() - 2 * marge, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(entete));
    // The legend: one colour per fief.
    f.setPixelSize(13);
    f.setBold(false);
    p.setFont(f);
    for (size_t k = 0; k < series.size(); ++k) {
        const int x = marge + static_cast<int>(k) * 110;
        p.fillRect(x, 34, 24, 10, kCouleurs[k % kCouleurs.size()]);
        p.drawText(x + 30, 30, 80, 18, Qt::AlignLeft | Qt::AlignVCenter, QString("fief %1").arg(k));
    }
    p.drawText(marge + static_cast<int>(series.size()) * 110 + 20, 30, 700, 18, Qt::AlignLeft | Qt::AlignVCenter,
               "ticks en abscisse ; maisons : finies debout en trait plein, achevées depuis le début en tirets");
    const auto cadre = [&](int c, int r) { return QRect(marge + c * (l + marge), haut + r * (h + marge), l, h); };
    Panneau(p, cadre(0, 0), "maisons debout, achevées depuis le début", series, ticks,
            [](const Releve& r) { return r.finies; }, [](const Releve& r) { return static_cast<double>(r.achevees); });
    Panneau(p, cadre(1, 0), "époque (1 à " + std::to_string(epoques) + ")", series, ticks,
            [](const Releve& r) { return r.epoque + 1; });
    Panneau(p, cadre(2, 0), "villageois vivants", series, ticks, [](const Releve& r) { return r.vivants; });
    Panneau(p, cadre(0, 1), "stock du fief (toutes ressources)", series, ticks, [](const Releve& r) { return r.stock; });
    Panneau(p, cadre(1, 1), "argent (trésor + bourses + caisses)", series, ticks, [](const Releve& r) { return r.argent; });
    Panneau(p, cadre(2, 1), "échanges du fief ; dans un marché en tirets", series, ticks,
            [](const Releve& r) { return static_cast<double>(r.echanges); },
            [](const Releve& r) { return static_cast<double>(r.ventes_marche); });
    p.end();
    return image.save(QString::fromStdString(fichier), "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    long ticks = 50000, intervalle = 1000;
    int fiefs = 4, villageois = 8, largeur = 64, hauteur = 64, gisements = 200;
    int peuple = 0;
    std::vector<int> peuples;
    double graine = 1;
    std::string table, png;
    bool verifier = false;
    for (int a = 1; a < argc; ++a) {
        const std::string o = argv[a];
        if (o == "--verifier") {
            verifier = true;
            continue;
        }
        if (a + 1 >= argc) {
            std::fprintf(stderr, "fiefs_courbes: valeur manquante après %s\n", o.c_str());
            return 1;
        }
        const char* v = argv[++a];
        if (o == "--ticks") ticks = std::atol(v);
        else if (o == "--intervalle") intervalle = std::atol(v);
        else if (o == "--fiefs") fiefs = std::atoi(v);
        else if (o == "--villageois") villageois = std::atoi(v);
        else if (o == "--largeur") largeur = std::atoi(v);
        else if (o == "--hauteur") hauteur = std::atoi(v);
        else if (o == "--gisements") gisements = std::atoi(v);
        else if (o == "--graine") graine = std::atof(v);
        else if (o == "--peuple") peuple = std::atoi(v);
        else if (o == "--peuples") {
            for (const char* c = v; *c != '\0';) {
                peuples.push_back(std::atoi(c));
                while (*c != '\0' && *c != ',') ++c;
                if (*c == ',') ++c;
            }
        }
        else if (o == "--table") table = v;
        else if (o == "--image") png = v;
        else {
            std::fprintf(stderr, "fiefs_courbes: option inconnue %s\n", o.c_str());
            return 1;
        }
    }
    if (ticks < 1 || intervalle < 1 || fiefs < 1 || villageois < 1 || largeur < 16 || hauteur < 16) return 1;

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
    choix.NombreRessourcesCarte = gisements - 1;
    choix.NombreFiefs = fiefs;
    for (int f = 0; f < fiefs; ++f) {
        choix.EquipesFiefs.push_back(static_cast<int16_t>(f + 1));
        const int p = static_cast<size_t>(f) < peuples.size() ? peuples[static_cast<size_t>(f)]
                      : peuple >= 0                            ? peuple
                                                               : f % m.Parametres().NombrePeuples;
        if (p < 0 || p >= m.Parametres().NombrePeuples) return 1;
        choix.PeuplesFiefs.push_back(static_cast<int16_t>(p));
        choix.VillageoisFiefs.push_back(villageois);
    }
    choix.TotalVillageois = fiefs * villageois;
    choix.CoefVieChateaux = 1.0f;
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
        std::printf("fiefs_courbes: le monde n'a pas pu être construit\n");
        return 2;
    }
    etat.AffDegats = std::make_unique<ostra::NombresFlottantsEnregistreur>();
    ModIA::Initialiser_IA();
    SimulationTest sim(etat);
    sim.IA = true;
    sim.EntretienFiefs = true;

    const ClsJeuParam& P = *etat.Parametres;
    const int n = etat.Fiefs.Nombre();
    // The trades: the fief's stock of a resource moving by a whole unit or more in one tick (the castle's
    // own exchange moves a hundredth or so per tick).
    std::vector<std::vector<double>> avant(static_cast<size_t>(n), std::vector<double>(static_cast<size_t>(P.NombreRessources)));
    std::vector<long> echanges(static_cast<size_t>(n)), unites(static_cast<size_t>(n)), achevees(static_cast<size_t>(n));
    // Trades at a market: a character standing inside another's market house whose money changes.
    std::vector<long> ventes_marche(static_cast<size_t>(n));
    std::vector<double> bourses;
    // Houses completed so far (a house rebuilt or replaced counts again).
    std::vector<char> construite(static_cast<size_t>(etat.Maisons.Nombre()));
    for (int32_t h = 0; h < etat.Maisons.Nombre(); ++h) construite[static_cast<size_t>(h)] = etat.Maisons(h).Construit ? 1 : 0;
    const auto stocks = [&](std::vector<std::vector<double>>& s) {
        for (int f = 0; f < n; ++f)
            for (int k = 0; k < P.NombreRessources; ++k) s[static_cast<size_t>(f)][static_cast<size_t>(k)] = etat.Fiefs(f).Definir_ressources(k);
    };
    stocks(avant);
    std::vector<std::vector<Releve>> series(static_cast<size_t>(n));
    const auto echantillon = [&](long t) {
        for (int f = 0; f < n; ++f) {
            Releve r = Relever(etat, f, t);
            r.echanges = echanges[static_cast<size_t>(f)];
            r.unites = unites[static_cast<size_t>(f)];
            r.achevees = achevees[static_cast<size_t>(f)];
            r.ventes_marche = ventes_marche[static_cast<size_t>(f)];
            series[static_cast<size_t>(f)].push_back(r);
        }
    };
    echantillon(0);
    while (sim.Ticks() < ticks) {
        sim.Tick();
        if (static_cast<size_t>(etat.Persos.Nombre()) > bourses.size()) bourses.resize(static_cast<size_t>(etat.Persos.Nombre()), 0);
        for (int32_t i = 0; i < etat.Persos.Nombre(); ++i) {
            const auto& p = etat.Persos(i);
            const double a = p.Definir_Argent();
            if (p.DansUneMaison && etat.Maisons.Contient(p.IndiceMaison) && etat.Maisons(p.IndiceMaison).Marche != 0 &&
                a != bourses[static_cast<size_t>(i)] && p.NumeroFief >= 0 && p.NumeroFief < n)
                ++ventes_marche[static_cast<size_t>(p.NumeroFief)];
            bourses[static_cast<size_t>(i)] = a;
        }
        if (static_cast<size_t>(etat.Maisons.Nombre()) > construite.size()) construite.resize(static_cast<size_t>(etat.Maisons.Nombre()), 0);
        for (int32_t h = 0; h < etat.Maisons.Nombre() && h < etat.Persos.Nombre(); ++h) {
            const char c = etat.Maisons(h).Construit ? 1 : 0;
            const int32_t f = etat.Persos(h).NumeroFief;
            if (c && !construite[static_cast<size_t>(h)] && f >= 0 && f < n) ++achevees[static_cast<size_t>(f)];
            construite[static_cast<size_t>(h)] = c;
        }
        for (int f = 0; f < n; ++f)
            for (int k = 0; k < P.NombreRessources; ++k) {
                double& a = avant[static_cast<size_t>(f)][static_cast<size_t>(k)];
                const double s = etat.Fiefs(f).Definir_ressources(k);
                const double d = std::round(s - a);
                if (d != 0) {
                    ++echanges[static_cast<size_t>(f)];
                    unites[static_cast<size_t>(f)] += static_cast<long>(std::fabs(d));
                }
                a = s;
            }
        if (sim.Ticks() % intervalle == 0 || sim.Ticks() == ticks) echantillon(static_cast<long>(sim.Ticks()));
    }

    std::string texte = "tick fief epoque vivants/villageois maisons_finies fondations stock tresor argent echanges unites marches "
                        "achevees chateau ventes_marche\n";
    for (size_t k = 0; k < series[0].size(); ++k)
        for (int f = 0; f < n; ++f) {
            const Releve& r = series[static_cast<size_t>(f)][k];
            char ligne[256];
            std::snprintf(ligne, sizeof ligne, "%ld %d %d %d/%d %d %d %.0f %.0f %.0f %ld %ld %d %ld %.0f %ld\n", r.tick, f,
                          r.epoque, r.vivants, r.villageois, r.finies, r.fondations, r.stock, r.tresor, r.argent, r.echanges,
                          r.unites, r.marches, r.achevees, r.chateau, r.ventes_marche);
            texte += ligne;
        }
    if (table.empty()) std::fputs(texte.c_str(), stdout);
    else if (FILE* t = std::fopen(table.c_str(), "w")) {
        std::fputs(texte.c_str(), t);
        std::fclose(t);
    } else {
        std::fprintf(stderr, "fiefs_courbes: impossible d'écrire %s\n", table.c_str());
        return 1;
    }
    if (!png.empty()) {
        std::string qui = "peuple " + std::to_string(peuple);
        if (!peuples.empty()) {
            qui = "peuples";
            for (size_t k = 0; k < peuples.size(); ++k) qui += (k == 0 ? " " : ",") + std::to_string(peuples[k]);
        }
        char entete[256];
        std::snprintf(entete, sizeof entete, "%d fiefs de %d villageois, %s, %d × %d cases, %d gisements, graine %g, %ld ticks",
                      n, villageois, qui.c_str(), largeur, hauteur, gisements, graine, ticks);
        if (!Dessiner(png, series, ticks, entete, P.NombreEpoques)) {
            std::fprintf(stderr, "fiefs_courbes: impossible d'écrire %s\n", png.c_str());
            return 1;
        }
    }

    // The summary, and the long-run goals when asked.
    const long repere = std::min(5000L, ticks);
    int riches = 0;
    bool derniere = true, construit = true, commerce = true;
    long marche_apres = 0;
    for (int f = 0; f < n; ++f) {
        const auto& s = series[static_cast<size_t>(f)];
        const Releve& fin = s.back();
        const Releve* r5 = &s.front();
        for (const auto& r : s)
            if (r.tick <= repere) r5 = &r;
        // A villager owns one house at a time: once every villager is housed, building goes on by
        // replacing houses (a better one, a workshop for an object, one fallen). So the houses
        // completed by the end, replaced ones included, are set against the houses standing at 5000.
        const bool croit = fin.achevees >= 2 * r5->finies && fin.achevees > r5->achevees;
        std::printf("bilan fief %d: epoque=%d/%d maisons_%ld=%d maisons_fin=%d achevees=%ld argent=%.0f tresor=%.0f "
                    "echanges=%ld unites=%ld marches=%d ventes_marche=%ld vivants=%d/%d chateau=%.0f\n",
                    f, fin.epoque, P.NombreEpoques - 1, r5->tick, r5->finies, fin.finies, fin.achevees, fin.argent, fin.tresor,
                    fin.echanges, fin.unites, fin.marches, fin.ventes_marche, fin.vivants, fin.villageois, fin.chateau);
        derniere = derniere && fin.epoque == P.NombreEpoques - 1;
        construit = construit && croit;
        commerce = commerce && fin.echanges > r5->echanges;
        marche_apres += fin.ventes_marche - r5->ventes_marche;
        if (fin.argent > 0) ++riches;
    }
    const bool argent = 4 * riches >= 3 * n;
    std::printf("verdict: derniere_epoque=%d construit_apres_%ld=%d argent=%d/%d commerce=%d ventes_marche_apres_%ld=%ld\n",
                derniere ? 1 : 0, repere, construit ? 1 : 0, riches, n, commerce ? 1 : 0, repere, marche_apres);
    if (verifier && !(derniere && construit && argent && commerce && marche_apres > 0)) return 3;
    return 0;
}
