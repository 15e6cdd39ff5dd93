#include "frontend/RapportEtat.h"


#include <cstdlib>
#include <limits>
#include <sstream>

#include "base/Fichiers.h"
#include "characters/ClsJeuPerso.h"
#include "world/ClsJeuBatiment.h"
#include "world/ClsJeuMonde.h"
#include "world/ClsJeuRessources.h"
#include "config/ClsJeuParam.h"
#include "engine/ClsJeuPartie.h"
#include "engine/EtatJeu.h"
#include "frontend/ObjetsDemarrage.h"
#include "hud/ClsInterface.h"
#include "hud/ServicesInterface.h"
#include "moteur/FrmMoteur2D.h"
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
    o << "partie encours=" << e.Partie->EnCours << " fin=" << e.FinPartie << " joueurs=" << joueurs
      << " images=" << (moteur ? moteur->ImagesDessinees() : 0) << " mode=" << e.ParametresPartie.ModePartie << '\n';
    if (e.Monde) o << "monde largeur=" << e.Monde->Largeur << " hauteur=" << e.Monde->Hauteur << '\n';

    Projection ecran;
    auto* qt = dynamic_cast<ostra::FenetreMoteurQt*>(objets.FenetreMoteur.get());
    int largeur = 0, hauteur = 0;
    if (qt != nullptr && objets.Ecran && objets.Ecran->Width() > 0 && objets.Ecran->Height() > 0 &&
        ostra::forms::RapportEcran::RectangleEcran(qt->Picture1(), ecran.x, ecran.y, largeur, hauteur)) {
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
        for (int32_t r = 0; r < nombreRessources; ++r) porte += c.Definir_Carac_Ressources(r);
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
        // For each resource, the deposit nearest to the character that something is left in.
        for (int32_t type = 0; type < nombreRessources; ++type) {
            double meilleure = std::numeric_limits<double>::max();
            const ClsJeuRessources* proche = nullptr;
            for (const auto& r : e.Ressources) {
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
              << " porte=" << c.Definir_Carac_Ressources(type) << " nom=" << Ligne(proche->Nom) << '\n';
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
          << (hud->FenetreConfirmation && hud->FenetreConfirmation->Affiche ? 1 : 0)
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
