#include "frontend/RapportEtat.h"


#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <vector>

#include "ai/ModIA.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuFief.h"
#include "frontend/ObjetsDemarrage.h"
#include "hud/ClsAffSouris.h"
#include "hud/ClsInterface.h"
#include "hud/ServicesInterface.h"
#include "engine/window/FrmMoteur2D.h"
#include "net/ClsComReseau.h"
#include "platform/enginewindow/FenetreMoteurQt.h"
#include "platform/forms/RapportEcran.h"
#include "render/devices/ClsPerEcran.h"
#include "windows/ClsIntFenetre.h"

namespace {

// One line of text: line breaks become spaces.
std::string Ligne(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

// Where a point of the engine's back surface is on the screen.
struct Point {
    int x = 0, y = 0;
};
struct Projection {
    int x = 0, y = 0;
    double kx = 1, ky = 1;
    Point operator()(double sx, double sy) const {
        return {x + static_cast<int>(sx * kx), y + static_cast<int>(sy * ky)};
    }
};

void Boutons(std::ostringstream& o, const Projection& ecran, int p, const char* barre,
             const std::vector<ClsIntBouton>& boutons, const std::vector<int16_t>* types = nullptr,
             const ClsJeuPerso* perso = nullptr) {
    for (size_t k = 0; k < boutons.size(); ++k) {
        const ClsIntBouton& b = boutons[k];
        const Point a = ecran(b.PositionX, b.PositionY);
        const Point z = ecran(b.PositionX + b.Largeur, b.PositionY + b.Hauteur);
        o << "bouton " << p << ' ' << barre << ' ' << k << ' ' << a.x << ' ' << a.y << ' ' << z.x - a.x << ' '
          << z.y - a.y << " visible=" << (b.Visible ? 1 : 0) << " actif=" << (b.Enabled ? 1 : 0);
        if (types != nullptr && k < types->size()) {
            o << " type=" << (*types)[k];
            const auto& e = ostra::Etat();
            if (perso != nullptr && e.Parametres)
                o << " abordable=" << perso->PeutConstruire_Maison((*types)[k], *e.Parametres);
        }
        o << " texte=" << Ligne(b.InfoBulle) << '\n';
    }
}

// Where player p's character could lay a building of each type it can pay for: up to three places,
// nearest to the character first, each apart from the others. A place is the building's top-left
// corner on the map; it takes the rule of the build mode's outline (nothing of the world under the
// building, ModIA::Detecter_Collision, and the whole building on the map), also a few pixels off in
// every direction, so that a click rounded to the screen's pixels still lands on a free place. Only
// places whose centre lies in the middle of the player's view are given (the status bars above and
// the button bars below take the view's edges). `vue` is the view's size on the engine's back surface
// and (dx, dy) the map point at its top-left corner; `carte` turns a map point into a screen
// point; the screen point given is where the build mode's cursor must be clicked (the building is
// laid centred on the cursor's middle, the cursor being cw × ch).
struct Vue {
    double largeur = 0, hauteur = 0, dx = 0, dy = 0;
    // The middle of the view as map points: 40 px in from the sides, 15 % to 72 % of the height.
    double Gauche() const { return dx + 40; }
    double Droite() const { return dx + largeur - 40; }
    double Haut() const { return dy + hauteur * 0.15; }
    double Bas() const { return dy + hauteur * 0.72; }
    bool AuMilieu(double x, double y) const { return x >= Gauche() && x <= Droite() && y >= Haut() && y <= Bas(); }
};
template <class Carte>
void Emplacements(std::ostringstream& o, int p, int32_t n, const ClsJeuPerso& c, const Vue& vue, double cw, double ch,
                  Carte&& carte) {
    const auto& e = ostra::Etat();
    if (!e.Parametres || !e.Monde || vue.largeur <= 0 || vue.hauteur <= 0) return;
    const ClsJeuParam& P = *e.Parametres;
    const ClsJeuMonde& monde = *e.Monde;
    const double largeurCarte = static_cast<double>(monde.Largeur) * monde.LargeurCase;
    const double hauteurCarte = static_cast<double>(monde.Hauteur) * monde.HauteurCase;
    constexpr int32_t kPas = 16, kMarge = 4;
    constexpr int kPlaces = 3;
    const double cx = c.PositionX + c.Largeur / 2.0, cy = c.PositionY + c.Hauteur / 2.0;
    // The middle of the view, as map points of the building's centre.
    const double gauche = vue.Gauche(), droite = vue.Droite(), haut = vue.Haut(), bas = vue.Bas();
    struct Candidat {
        double x, y, d;
    };
    std::vector<Candidat> centres;
    for (double y = cy - std::floor((cy - haut) / kPas) * kPas; y <= bas; y += kPas)
        for (double x = cx - std::floor((cx - gauche) / kPas) * kPas; x <= droite; x += kPas)
            centres.push_back({x, y, (x - cx) * (x - cx) + (y - cy) * (y - cy)});
    std::stable_sort(centres.begin(), centres.end(), [](const Candidat& a, const Candidat& b) { return a.d < b.d; });

    for (int16_t type = 0; type < P.NombreTypeBatiments; ++type) {
        if (!c.PeutConstruire_Maison(type, P)) continue;
        const int32_t bw = P.Batiment_Largeur(type), bh = P.Batiment_Hauteur(type);
        const auto libre = [&](int32_t x, int32_t y) {
            if (x < 0 || y < 0 || x + bw > largeurCarte || y + bh > hauteurCarte) return false;
            // The ground first: it answers most places at the cost of a few cells.
            if (!monde.Constructible(x, y, ostra::Borner16(bw), ostra::Borner16(bh))) return false;
            return ModIA::Detecter_Collision(n, x, y, bw, bh, false) == 0;
        };
        std::vector<Candidat> pris;
        for (const Candidat& k : centres) {
            const int32_t x = ostra::VersEntier32(k.x - bw / 2.0), y = ostra::VersEntier32(k.y - bh / 2.0);
            bool loin = true;
            for (const Candidat& q : pris)
                if (std::abs(q.x - x) < bw + kPas && std::abs(q.y - y) < bh + kPas) loin = false;
            if (!loin) continue;
            if (!libre(x, y) || !libre(x - kMarge, y - kMarge) || !libre(x + kMarge, y - kMarge) ||
                !libre(x - kMarge, y + kMarge) || !libre(x + kMarge, y + kMarge))
                continue;
            pris.push_back({static_cast<double>(x), static_cast<double>(y), 0});
            const auto s = carte(p, x + bw / 2.0 - cw / 2.0, y + bh / 2.0 - ch / 2.0);
            o << "emplacement " << p << " type=" << type << " x=" << x << " y=" << y << " largeur=" << bw
              << " hauteur=" << bh << " ecran=" << s.x << ',' << s.y << '\n';
            if (static_cast<int>(pris.size()) == kPlaces) break;
        }
    }
}

// For each resource, the deposit nearest to the character that something is left in.
template <class Carte>
void Gisements(std::ostringstream& o, int p, const ClsJeuPerso& c, int16_t nombreRessources, const Carte& carte) {
    for (int32_t type = 0; type < nombreRessources; ++type) {
        double meilleure = std::numeric_limits<double>::max();
        const ClsJeuRessources* proche = nullptr;
        for (const auto& r : ostra::Etat().Ressources) {
            if (!r.Visible() || r.TypeRessource != type) continue;
            const double dx = r.PositionX - c.PositionX, dy = r.PositionY - c.PositionY;
            if (dx * dx + dy * dy < meilleure) {
                meilleure = dx * dx + dy * dy;
                proche = &r;
            }
        }
        if (proche == nullptr) continue;
        const Point g = carte(p, proche->PositionX + ClsJeuRessources::Largeur / 2.0,
                              proche->PositionY + ClsJeuRessources::Hauteur / 2.0);
        o << "gisement " << p << " type=" << type << " x=" << proche->PositionX << " y=" << proche->PositionY
          << " ecran=" << g.x << ',' << g.y << " quantite=" << proche->Quantite
          << " porte=" << c.Definir_ressources(type) << " nom=" << Ligne(proche->Nom) << '\n';
    }
}

// For each resource the character can still carry more of (gathering stops at its maximum),
// the deposit to gather it from: the nearest whose middle is shown in the middle of the view
// (vue=1, where a click reaches it), else the nearest anywhere (vue=0).
template <class Carte>
void Recoltables(std::ostringstream& o, int p, const ClsJeuPerso& c, const Vue& vue, int16_t nombreRessources,
                 const Carte& carte) {
    for (int32_t type = 0; type < nombreRessources; ++type) {
        const double porte = c.Definir_ressources(type), max = c.Definir_MaxRessources(type);
        if (porte >= max) continue;
        double meilleure = std::numeric_limits<double>::max();
        bool montree = false;
        const ClsJeuRessources* choisi = nullptr;
        for (const auto& r : ostra::Etat().Ressources) {
            if (!r.Visible() || r.TypeRessource != type) continue;
            const double mx = r.PositionX + ClsJeuRessources::Largeur / 2.0;
            const double my = r.PositionY + ClsJeuRessources::Hauteur / 2.0;
            const bool milieu = vue.largeur > 0 && vue.hauteur > 0 && vue.AuMilieu(mx, my);
            if (montree && !milieu) continue;
            const double dx = r.PositionX - c.PositionX, dy = r.PositionY - c.PositionY;
            if ((milieu && !montree) || dx * dx + dy * dy < meilleure) {
                meilleure = dx * dx + dy * dy;
                montree = milieu;
                choisi = &r;
            }
        }
        if (choisi == nullptr) continue;
        const Point g = carte(p, choisi->PositionX + ClsJeuRessources::Largeur / 2.0,
                              choisi->PositionY + ClsJeuRessources::Hauteur / 2.0);
        o << "recoltable " << p << " type=" << type << " x=" << choisi->PositionX << " y=" << choisi->PositionY
          << " ecran=" << g.x << ',' << g.y << " vue=" << montree << " quantite=" << choisi->Quantite
          << " porte=" << porte << " max=" << max << " nom=" << Ligne(choisi->Nom) << '\n';
    }
}

void Partie(std::ostringstream& o) {
    auto& e = ostra::Etat();
    auto& objets = Objets();
    if (e.Reseau) {
        o << "reseau connecte=" << e.Reseau->Connecte << " serveur=" << e.Reseau->Serveur
          << " client=" << e.Reseau->Client << '\n';
    }
    if (!e.Partie || e.Partie->EnCours == ClsJeuPartie::Arretee) {
        o << "partie encours=0\n";
        return;
    }
    FrmMoteur2D* moteur = objets.Moteur.get();
    const int joueurs = static_cast<int>(e.NumerosPersosJoueurs.size());
    // The engine's picture on the screen. (A network client in its lobby holds the server's game
    // state, 2 once that game runs, long before its own engine shows anything: moteur=1 tells that
    // this program plays.)
    Projection ecran;
    auto* qt = dynamic_cast<ostra::FenetreMoteurQt*>(objets.FenetreMoteur.get());
    int largeur = 0, hauteur = 0;
    const bool montre = qt != nullptr && objets.Ecran && objets.Ecran->Width() > 0 && objets.Ecran->Height() > 0 &&
                        ostra::forms::RapportEcran::RectangleEcran(qt->Picture1(), ecran.x, ecran.y, largeur, hauteur);
    o << "partie encours=" << e.Partie->EnCours << " fin=" << e.FinPartie << " joueurs=" << joueurs
      << " images=" << (moteur ? moteur->ImagesDessinees() : 0) << " moteur=" << (montre ? 1 : 0)
      << " mode=" << e.ParametresPartie.ModePartie << '\n';
    if (e.Monde) o << "monde largeur=" << e.Monde->Largeur << " hauteur=" << e.Monde->Hauteur << '\n';
    if (montre) {
        ecran.kx = static_cast<double>(largeur) / objets.Ecran->Width();
        ecran.ky = static_cast<double>(hauteur) / objets.Ecran->Height();
        o << "moteur " << ecran.x << ' ' << ecran.y << ' ' << largeur << ' ' << hauteur
          << " surface=" << objets.Ecran->Width() << 'x' << objets.Ecran->Height() << '\n';
    }
    // A point of the map as player p's view shows it.
    auto carte = [&](int p, double x, double y) {
        double ox = 0;
        double dx = 0, dy = 0;
        if (moteur != nullptr) {
            if (p > 0 && moteur->EcranDivise() && objets.Ecran) ox = objets.Ecran->Width() / 2.0;
            dx = moteur->Definir_DecalageX(static_cast<int16_t>(p));
            dy = moteur->Definir_DecalageY(static_cast<int16_t>(p));
        }
        return ecran(x - dx + ox, y - dy);
    };

    int vivants = 0;
    for (const auto& c : e.Persos)
        if (c.Vivant()) ++vivants;
    int debout = 0, construites = 0;
    for (const auto& m : e.Maisons) {
        if (m.Vie > 0) ++debout;
        if (m.Vie > 0 && m.Construit) ++construites;
    }
    o << "persos total=" << e.Persos.Nombre() << " vivants=" << vivants << '\n';
    o << "maisons debout=" << debout << " construites=" << construites << '\n';
    int chateaux = 0;
    for (const auto& c : e.Chateaux)
        if (c.Vie > 0) ++chateaux;
    o << "chateaux debout=" << chateaux << " fiefs=" << e.Fiefs.Nombre() << '\n';
    for (int32_t f = 0; f < e.Chateaux.Nombre(); ++f) {
        const ClsJeuBatiment& c = e.Chateaux(f);
        if (c.Vie <= 0) continue;
        o << "chateau " << f << " x=" << c.PositionX << " y=" << c.PositionY << " vie=" << static_cast<int64_t>(c.Vie) << '\n';
    }
    int gisements = 0;
    for (const auto& r : e.Ressources)
        if (r.Visible()) ++gisements;
    o << "ressources visibles=" << gisements << " total=" << e.Ressources.Nombre() << '\n';

    auto* services = dynamic_cast<ServicesInterface*>(objets.ServicesJeu.get());
    const int16_t nombreRessources = e.Parametres ? e.Parametres->NombreRessources : 0;
    for (int p = 0; p < joueurs; ++p) {
        const int32_t n = e.NumerosPersosJoueurs[static_cast<size_t>(p)];
        if (!e.Persos.Contient(n)) continue;
        const ClsJeuPerso& c = e.Persos(n);
        double porte = 0;
        for (int32_t r = 0; r < nombreRessources; ++r) porte += c.Definir_ressources(r);
        const Point s = carte(p, c.PositionX, c.PositionY);
        const bool victoire = static_cast<size_t>(p) < e.VictoiresJoueurs.size() && e.VictoiresJoueurs[static_cast<size_t>(p)];
        const bool defaite = static_cast<size_t>(p) < e.DefaitesJoueurs.size() && e.DefaitesJoueurs[static_cast<size_t>(p)];
        o << "joueur " << p << " perso=" << n << " x=" << c.PositionX << " y=" << c.PositionY << " ecran=" << s.x << ','
          << s.y << " vie=" << static_cast<int64_t>(c.Vie) << " fief=" << c.NumeroFief << " ressources=" << porte
          << " argent=" << static_cast<int64_t>(c.Definir_Argent()) << " victoire=" << victoire
          << " defaite=" << defaite << " nom=" << Ligne(c.Nom) << '\n';
        if (e.Maisons.Contient(n)) {
            const ClsJeuBatiment& m = e.Maisons(n);
            const Point a = carte(p, m.PositionX, m.PositionY);
            o << "maison " << p << " vie=" << m.Vie << " max=" << m.MaxVie << " construit=" << m.Construit
              << " enconstruction=" << m.EnConstruction << " type=" << m.TypeBatiment << " x=" << m.PositionX
              << " y=" << m.PositionY << " ecran=" << a.x << ',' << a.y << '\n';
        }
        // Player p's view on the map.
        Vue vue;
        {
            const bool divise = moteur != nullptr && moteur->EcranDivise();
            vue.largeur = divise ? e.LargeurVue / 2.0 : e.LargeurVue;
            vue.hauteur = e.HauteurVue;
            if (moteur != nullptr) {
                vue.dx = moteur->Definir_DecalageX(static_cast<int16_t>(p));
                vue.dy = moteur->Definir_DecalageY(static_cast<int16_t>(p));
            }
        }
        Gisements(o, p, c, nombreRessources, carte);
        Recoltables(o, p, c, vue, nombreRessources, carte);
        {
            const double cw = objets.AffSouris ? objets.AffSouris->Largeur() : 0;
            const double ch = objets.AffSouris ? objets.AffSouris->Hauteur() : 0;
            Emplacements(o, p, n, c, vue, cw, ch, carte);
        }
        ClsInterface* hud = services ? services->Interface(static_cast<int16_t>(p)) : nullptr;
        if (hud == nullptr) continue;
        o << "hud " << p << " fenetres=";
        bool premiere = true;
        for (size_t f = 0; f < hud->Fenetres.size(); ++f) {
            if (!hud->Fenetres[f].Visible) continue;
            o << (premiere ? "" : ",") << f;
            premiere = false;
        }
        if (premiere) o << '-';
        o << " objectifs=" << hud->Objectifs.size() << " confirmation="
          << (hud->Question_Ouverte() ? 1 : 0)
          << " discussion=" << hud->AfficherDialogue << '\n';
        Boutons(o, ecran, p, "construire", hud->BoutonsConstruire, &hud->TypesBoutonsConstruire, &c);
        Boutons(o, ecran, p, "infos", hud->BoutonsInfos);
        Boutons(o, ecran, p, "menu", hud->BoutonsMenu);
        Boutons(o, ecran, p, "deplacement", hud->BoutonsDeplacement);
    }
}

}  // namespace

std::unique_ptr<RapportEtat> RapportEtat::DepuisEnvironnement() {
    const char* fichier = std::getenv("OSTRAVANE_RAPPORT");
    if (fichier == nullptr || *fichier == '\0') return nullptr;
    return std::make_unique<RapportEtat>(fichier);
}

RapportEtat::RapportEtat(const std::filesystem::path& fichier)
    : ecran_(std::make_unique<ostra::forms::RapportEcran>(fichier, [] { return Texte(); })) {}

RapportEtat::~RapportEtat() = default;

std::string RapportEtat::Texte() {
    std::ostringstream o;
    Partie(o);
    return o.str();
}
