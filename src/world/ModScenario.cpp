// The scenario reader: one statement per line, each acting on the world as the lines before left it.
#include "world/ModScenario.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Casse.h"
#include "base/Encodage.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "config/ModMain.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "characters/LiensIA.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"
#include "world/ModDecors.h"
#include "world/ModGenererMonde.h"

namespace ModScenario {

ErreurScenario::ErreurScenario(const std::string& fichier, int32_t ligne, const std::string& raison)
    : std::runtime_error(ligne > 0 ? "Le scénario " + fichier + " ne peut pas être lu, ligne " + std::to_string(ligne) +
                                         " : " + raison
                                   : "Le scénario " + fichier + " : " + raison + "."),
      fichier_(fichier),
      ligne_(ligne),
      raison_(raison) {}

namespace {

static_assert(Limites{}.Elements == ostra::NombreMaxElements);
Limites limites_;
bool relectureComplete = false;
// Tries of the bounded redraws and of the house siting.
constexpr int kTiragesMax = 1000;
// Requests of a house line to the AI's siting search: each widens the search by eleven cells around the
// fief, so that a hundred cover the largest world a scenario may ask for.
constexpr int kDemandesSiteMax = 100;

std::string Langue() {
    const auto& e = ostra::Etat();
    return e.Langue ? e.Langue->Dossier() : std::string();
}

bool CommencePar(std::string_view texte, std::string_view debut) {
    return texte.size() >= debut.size() && texte.compare(0, debut.size(), debut) == 0;
}

// A reading error of the current line.
struct Refus {
    std::string raison;
};
[[noreturn]] void Refuser(std::string raison) { throw Refus{std::move(raison)}; }

// A number written by the author: a point or the locale's comma as the decimal separator.
double Nombre(const std::string& texte, const char* quoi) {
    std::string t = texte;
    std::replace(t.begin(), t.end(), ',', '.');
    if (auto v = ostra::ReelStrict(t)) return *v;
    Refuser(std::string(quoi) + " « " + texte + " » n'est pas un nombre");
}
int64_t Entier(double x, int64_t min, int64_t max, const char* quoi) {
    const double r = ostra::Arrondir(x);
    if (!(r >= static_cast<double>(min) && r <= static_cast<double>(max)))
        Refuser(std::string(quoi) + " " + ostra::EcrireReel(x) + " est hors des limites");
    return static_cast<int64_t>(r);
}

// The state kept from line to line while one file is read.
class LecteurScenario {
public:
    void Ligne(const std::string& brute);

private:
    // The parts of the current statement.
    std::string ligne_, cle_, a_, b_;
    int32_t debut_ = 0, fin_ = 0;
    std::string attribut_;
    int32_t rangees_ = 1;
    int16_t choixTerrain_ = 0;
    // The numbers of the parentheses as written (terrain lines).
    double ecrit1_ = 0, ecrit2_ = 0;
    // The houses given a place of their own by a "position" line: their type line tries it first.
    std::set<int32_t> maisonsPlacees_;
    // A statement as read, with the state it was read in: the reader does it again after a placement
    // that would have undone it.
    struct Instruction {
        std::string ligne, cle, a, b, attribut;
        int32_t debut = 0, fin = 0, rangees = 1;
        int16_t choixTerrain = 0;
        double ecrit1 = 0, ecrit2 = 0;
    };
    // What "debut" generates (the terrain, the castles, the deposits, every character's place and
    // order) and what each placement of the deposits draws again (their types and places), a
    // scenario may set before it: the statements that set them, in their order, done again after it.
    // A value the scenario sets is the value the game plays, wherever its line stands.
    std::vector<Instruction> fixes_;
    // Of these, the statements on the deposits, done again after each placement of the deposits. A
    // placement draws every deposit's place and type anew, so what they leave is, for each deposit, the
    // last type and the last place a statement gave it: kept as such, they are given back in one pass
    // over the deposits they name rather than in one over every statement read. Each was read without
    // error; they would all be read so again while the world keeps its size and the deposits their
    // number, and otherwise they are done again one by one, to stop on the first that fails.
    std::vector<Instruction> gisements_;
    struct Dernier {
        int32_t type = -1;
        bool place = false;
        int32_t x = 0, y = 0;
    };
    std::vector<Dernier> derniers_;
    std::vector<int32_t> nommes_;
    int64_t plusGrandGisement_ = -1;
    int64_t plusGrandX_ = -1, plusGrandY_ = -1;
    void Noter_Gisement();
    void Rendre_Gisements();

    EtatJeu& e_ = ostra::Etat();
    ClsJeuParam& p_ = *ostra::Etat().Parametres;

    double A() const { return Nombre(a_, "La valeur"); }
    double B() const { return Nombre(b_, "La seconde valeur"); }
    int32_t A32() const { return static_cast<int32_t>(Entier(A(), INT32_MIN, INT32_MAX, "La valeur")); }
    bool ABool() const { return A() != 0; }
    // A place in the world, in pixels: from 0 to the world's width (height) exclusive. The ticks reckon
    // with the cells under a thing, and a place far outside made their sums overflow.
    int32_t DansLeMonde(double v, bool horizontal, const char* quoi) const {
        const ClsJeuMonde* m = e_.Monde.get();
        const int64_t bord = !m ? 0
                             : horizontal ? int64_t{m->Largeur} * m->LargeurCase
                                          : int64_t{m->Hauteur} * m->HauteurCase;
        const double r = ostra::Arrondir(v);
        if (!(r >= 0 && r < static_cast<double>(bord))) Refuser(std::string(quoi) + " " + ostra::EcrireReel(v) + " est hors du monde");
        return static_cast<int32_t>(r);
    }
    int32_t AX() const { return DansLeMonde(A(), true, "La position"); }
    int32_t BY() const { return DansLeMonde(B(), false, "La position"); }
    // A − 1 as an index of a table of n entries.
    int32_t Indice(int64_t n, const char* table) const {
        const int64_t i = Entier(A(), INT32_MIN, INT32_MAX, "La valeur") - 1;
        if (i < 0 || i >= n) Refuser(std::string("Le numéro ") + a_ + " ne désigne aucun élément de " + table);
        return static_cast<int32_t>(i);
    }

    template <class Tableau>
    void VerifierPlage(const Tableau& t, const char* nom) const {
        if (debut_ > fin_) return;
        if (!t.Contient(debut_) || !t.Contient(fin_))
            Refuser(std::string("Les numéros ") + std::to_string(debut_ + 1) + " à " + std::to_string(fin_ + 1) +
                    " sortent de " + nom + " (" + std::to_string(t.Nombre()) + ")");
    }

    void Decouper();
    void Globales();
    void Agir();
    Instruction Lue() const { return {ligne_, cle_, a_, b_, attribut_, debut_, fin_, rangees_, choixTerrain_, ecrit1_, ecrit2_}; }
    void Reprendre(const Instruction& i);
    // Whether the statement sets what "debut" generates; what a placement of the deposits draws.
    bool Genere() const;
    bool Gisement() const;
    void Refaire(const std::vector<Instruction>& liste, bool (LecteurScenario::*quoi)() const);
    // A table made anew: the statements on the old one's entries go with it.
    void Oublier(std::string_view prefixe) {
        std::erase_if(fixes_, [prefixe](const Instruction& i) { return CommencePar(i.ligne, prefixe); });
        if (prefixe == "ressource") {
            gisements_.clear();
            derniers_.clear();
            nommes_.clear();
            plusGrandGisement_ = plusGrandX_ = plusGrandY_ = -1;
        }
    }
    void Debut();
    void Rectangle(bool plein);
    void Decor();
    void Fief();
    void Perso();
    // Values carried from one character of a range to the next: the place of the next one in the
    // block ("position") and the next target ("attaquerpersos").
    struct SuitePersos {
        double a = 0, b = 0;
        int32_t cible = 0;
    };
    // Each applies the attribute to one character when it is one of its own, and says whether it was.
    bool Perso_Conduite(ClsJeuPerso& perso, bool joueur);
    bool Perso_Ordres(int32_t c, ClsJeuPerso& perso, SuitePersos& suite);
    bool Perso_Caracteristiques(int32_t c, ClsJeuPerso& perso, bool joueur);
    bool Perso_Biens(int32_t c, ClsJeuPerso& perso);
    void Maison();
    void Ressource();
    void Replacer_Ressources() {
        ModGenererMonde::Placer_Ressources();
        Rendre_Gisements();
    }
};

void LecteurScenario::Reprendre(const Instruction& i) {
    ligne_ = i.ligne;
    cle_ = i.cle;
    a_ = i.a;
    b_ = i.b;
    attribut_ = i.attribut;
    debut_ = i.debut;
    fin_ = i.fin;
    rangees_ = i.rangees;
    choixTerrain_ = i.choixTerrain;
    ecrit1_ = i.ecrit1;
    ecrit2_ = i.ecrit2;
}

bool LecteurScenario::Gisement() const {
    return CommencePar(ligne_, "ressource") && (attribut_ == "type" || attribut_ == "position");
}

bool LecteurScenario::Genere() const {
    if (CommencePar(ligne_, "terrain_carre") || Gisement()) return true;
    if (CommencePar(ligne_, "fief")) return attribut_ == "maxvie" || attribut_ == "vie" || attribut_ == "position";
    if (!CommencePar(ligne_, "perso")) return false;
    for (const char* a : {"position", "direction", "allerchateau", "allermaison", "attaquerperso", "attaquerpersos",
                          "attaquermaison", "attaquerchateau", "dansunchateau"})
        if (attribut_ == a) return true;
    return false;
}

// Each statement is done again with the state it was read in; the reader then goes on where it was.
void LecteurScenario::Refaire(const std::vector<Instruction>& liste, bool (LecteurScenario::*quoi)() const) {
    const Instruction courante = Lue();
    for (size_t k = 0; k < liste.size(); ++k) {
        Reprendre(liste[k]);
        if ((this->*quoi)()) Agir();
    }
    Reprendre(courante);
}

void LecteurScenario::Decouper() {
    const auto egal = ligne_.find('=');
    const auto virgule = ligne_.find(',');
    const auto ouvre = ligne_.find('(');
    const auto ferme = ligne_.find(')');
    const auto tiret = ligne_.find('-');
    const auto souligne = ligne_.find('_');
    if (virgule != std::string::npos) {
        if (virgule < egal) Refuser("la virgule précède le signe =");
        a_ = ligne_.substr(egal + 1, virgule - egal - 1);
        b_ = ligne_.substr(virgule + 1);
    } else {
        a_ = ligne_.substr(egal + 1);
        b_ = "0";
    }
    if (ouvre != std::string::npos) {
        if (ferme == std::string::npos || ferme < ouvre) Refuser("la parenthèse n'est pas fermée");
        if (tiret != std::string::npos && tiret > ouvre && tiret < ferme) {
            ecrit1_ = ostra::Val(ligne_.substr(ouvre + 1, tiret - ouvre - 1));
            ecrit2_ = ostra::Val(ligne_.substr(tiret + 1, ferme - tiret - 1));
            debut_ = static_cast<int32_t>(Entier(ecrit1_, INT32_MIN + 1, INT32_MAX, "Le numéro")) - 1;
            fin_ = static_cast<int32_t>(Entier(ecrit2_, INT32_MIN + 1, INT32_MAX, "Le numéro")) - 1;
        } else {
            const std::string dedans = ligne_.substr(ouvre + 1, ferme - ouvre - 1);
            if (dedans == "tous") {
                // Each table's own range.
                int32_t dernier = e_.Persos.Dernier();
                if (CommencePar(ligne_, "fief")) dernier = e_.Fiefs.Dernier();
                else if (CommencePar(ligne_, "maison")) dernier = e_.Maisons.Dernier();
                else if (CommencePar(ligne_, "ressource")) dernier = e_.Ressources.Dernier();
                debut_ = 0;
                fin_ = dernier;
                ecrit1_ = ecrit2_ = 0;
            } else {
                ecrit1_ = ecrit2_ = ostra::Val(dedans);
                debut_ = fin_ = static_cast<int32_t>(Entier(ecrit1_, INT32_MIN + 1, INT32_MAX, "Le numéro")) - 1;
            }
        }
    }
    if (souligne != std::string::npos && souligne < egal) attribut_ = ligne_.substr(souligne + 1, egal - souligne - 1);
    cle_ = ligne_.substr(0, egal);
}

void LecteurScenario::Ligne(const std::string& brute) {
    ligne_ = ostra::Replier(brute);
    if (ligne_.empty() || ligne_[0] == '#' || ligne_.find('=') == std::string::npos) {
        if (ligne_ == "debut") Debut();
        else if (ligne_ == "fin") e_.Monde->Reformer_Terrain();
        return;
    }
    Decouper();
    Globales();
    Agir();
    if (Genere()) fixes_.push_back(Lue());
    if (Gisement()) Noter_Gisement();
}

// The deposit statement just read: its values for the deposits of its range.
void LecteurScenario::Noter_Gisement() {
    gisements_.push_back(Lue());
    if (debut_ > fin_) return;  // no deposit: it never does anything
    if (derniers_.size() <= static_cast<size_t>(fin_)) derniers_.resize(static_cast<size_t>(fin_) + 1);
    plusGrandGisement_ = std::max<int64_t>(plusGrandGisement_, fin_);
    Dernier valeur;
    if (attribut_ == "type") {
        valeur.type = Indice(p_.NombreTerrainRessource, "les gisements");
    } else {
        valeur.x = AX();
        valeur.y = BY();
        plusGrandX_ = std::max<int64_t>(plusGrandX_, valeur.x);
        plusGrandY_ = std::max<int64_t>(plusGrandY_, valeur.y);
    }
    for (int32_t d = debut_; d <= fin_; ++d) {
        Dernier& dernier = derniers_[static_cast<size_t>(d)];
        if (dernier.type < 0 && !dernier.place) nommes_.push_back(d);
        if (attribut_ == "type") {
            dernier.type = valeur.type;
        } else {
            dernier.place = true;
            dernier.x = valeur.x;
            dernier.y = valeur.y;
        }
    }
}

// After a placement of the deposits: every deposit statement read so far, as if done again in order.
void LecteurScenario::Rendre_Gisements() {
    const ClsJeuMonde& monde = *e_.Monde;
    const bool commeLues = !relectureComplete && plusGrandGisement_ < e_.Ressources.Nombre() &&
                           plusGrandX_ < int64_t{monde.Largeur} * monde.LargeurCase &&
                           plusGrandY_ < int64_t{monde.Hauteur} * monde.HauteurCase;
    if (!commeLues) {
        Refaire(relectureComplete ? fixes_ : gisements_, &LecteurScenario::Gisement);
        return;
    }
    for (const int32_t d : nommes_) {
        const Dernier& dernier = derniers_[static_cast<size_t>(d)];
        ClsJeuRessources& gisement = e_.Ressources(d);
        if (dernier.type >= 0) {
            gisement.TypeRessource = p_.TerrainRessources_TypeRessource(dernier.type);
            gisement.Nom = p_.TerrainRessources_Nom(dernier.type);
            gisement.Apparence = dernier.type;
        }
        if (dernier.place) {
            gisement.PositionX = dernier.x;
            gisement.PositionY = dernier.y;
        }
    }
}

void LecteurScenario::Agir() {
    if (CommencePar(ligne_, "terrain_carrevide")) Rectangle(false);
    if (CommencePar(ligne_, "terrain_carreplein")) Rectangle(true);
    if (CommencePar(ligne_, "decor")) Decor();
    if (CommencePar(ligne_, "fief")) Fief();
    if (CommencePar(ligne_, "perso")) Perso();
    if (CommencePar(ligne_, "maison")) Maison();
    if (CommencePar(ligne_, "ressource")) Ressource();
}

void LecteurScenario::Globales() {
    if (cle_ == "nombre_fiefs") {
        const auto n = static_cast<int32_t>(Entier(A(), 0, limites_.Elements, "Le nombre de fiefs"));
        e_.Fiefs.Effacer();
        e_.Chateaux.Effacer();
        Oublier("fief");
        for (int32_t i = 0; i < n; ++i) e_.AjouterEmplacementFief();
    } else if (cle_ == "nombre_ressources") {
        const auto n = static_cast<int32_t>(Entier(A(), 0, limites_.Elements, "Le nombre de gisements"));
        e_.Ressources.Effacer();
        Oublier("ressource");
        for (int32_t i = 0; i < n; ++i) e_.Ressources.Ajouter(std::make_unique<ClsJeuRessources>());
    } else if (cle_ == "nombre_persos") {
        const auto n = static_cast<int32_t>(Entier(A(), 0, limites_.Elements, "Le nombre de personnages"));
        e_.Persos.Effacer();
        e_.Maisons.Effacer();
        maisonsPlacees_.clear();
        Oublier("perso");
        e_.EffetsPersos.Effacer();
        e_.EffetsMaisons.Effacer();
        for (int32_t i = 0; i < n; ++i) {
            const int32_t c = e_.AjouterEmplacementPerso();
            e_.Persos(c).Init(c, p_);
        }
    } else if (cle_ == "monde_largeur") {
        e_.Monde->Largeur = static_cast<int32_t>(Entier(A(), 1, limites_.Monde, "La largeur du monde"));
        Oublier("terrain_carre");
    } else if (cle_ == "monde_hauteur") {
        e_.Monde->Hauteur = static_cast<int32_t>(Entier(A(), 1, limites_.Monde, "La hauteur du monde"));
        Oublier("terrain_carre");
    } else if (cle_ == "type_terrain") {
        e_.Monde->TypeTerrain = static_cast<int16_t>(Entier(A(), INT16_MIN, INT16_MAX, "Le type de terrain"));
    } else if (cle_ == "epoque") {
        const auto epoque = Indice(p_.NombreEpoques, "les époques");
        for (auto& f : e_.Fiefs) f.Epoque = static_cast<int16_t>(epoque);
    } else if (cle_ == "rangees") {
        // Columns of fewer than one character make no layout.
        rangees_ = static_cast<int32_t>(Entier(A(), 1, INT32_MAX, "Le nombre de rangées"));
    } else if (cle_ == "choix_terrain") {
        choixTerrain_ = static_cast<int16_t>(Entier(A(), INT16_MIN, INT16_MAX, "Le choix de terrain"));
    }
}

void LecteurScenario::Debut() {
    auto& monde = *e_.Monde;
    if (monde.Largeur < 1 || monde.Hauteur < 1) Refuser("« debut » vient avant la taille du monde");
    if (choixTerrain_ < 0 || choixTerrain_ >= monde.NombreTypesMondes)
        Refuser("le choix de terrain " + std::to_string(choixTerrain_) + " ne désigne aucun type de monde");
    monde.Generer_Monde(choixTerrain_);
    ModGenererMonde::Placer_Chateaux(true);
    ModGenererMonde::Placer_Ressources();
    ostra::Etat().LiensIA->Initialiser_IA();
    const int32_t largeur = e_.Chateaux.Contient(0) ? e_.Chateaux(0).Largeur : 0;
    const int32_t hauteur = e_.Chateaux.Contient(0) ? e_.Chateaux(0).Hauteur : 0;
    for (auto& perso : e_.Persos) {
        perso.PositionX = ostra::VersEntier32(ostra::Hasard::Rnd() *
                                              (static_cast<double>(monde.LargeurCase) * monde.Largeur - largeur));
        perso.PositionY = ostra::VersEntier32(ostra::Hasard::Rnd() *
                                              (static_cast<double>(monde.HauteurCase) * monde.Hauteur - hauteur));
        perso.Arreter();
    }
    Refaire(fixes_, &LecteurScenario::Genere);
}

void LecteurScenario::Rectangle(bool plein) {
    auto& monde = *e_.Monde;
    const auto x1 = Entier(ecrit1_, 0, limites_.Monde, "La colonne");
    const auto y1 = Entier(ecrit2_, 0, limites_.Monde, "La rangée");
    const auto x2 = Entier(A(), 0, limites_.Monde, "La colonne");
    const auto y2 = Entier(B(), 0, limites_.Monde, "La rangée");
    if (x2 >= monde.Largeur || y2 >= monde.Hauteur || x1 >= monde.Largeur || y1 >= monde.Hauteur)
        Refuser("le rectangle sort du monde");
    if (choixTerrain_ < 0 || choixTerrain_ > monde.NombreTypesTerrains())
        Refuser("le choix de terrain " + std::to_string(choixTerrain_) + " ne désigne aucun terrain");
    for (int64_t y = y1; y <= y2; ++y) {
        for (int64_t x = x1; x <= x2; ++x) {
            if (!plein && x != x1 && x != x2 && y != y1 && y != y2) continue;
            monde.Param_TerrainCategorie(static_cast<int32_t>(y * monde.Largeur + x), choixTerrain_);
        }
    }
    Replacer_Ressources();
}

void LecteurScenario::Decor() {
    const int32_t categorie = debut_;
    if (categorie < 0 || categorie >= p_.NombreDecors) Refuser("le décor " + std::to_string(categorie + 1) + " n'existe pas");
    ModDecors::Ajouter_Decor(static_cast<int16_t>(categorie), AX(), BY(), "");
    Replacer_Ressources();
}

void LecteurScenario::Fief() {
    VerifierPlage(e_.Fiefs, "la liste des fiefs");
    for (int32_t f = debut_; f <= fin_; ++f) {
        ClsJeuFief& fief = e_.Fiefs(f);
        ClsJeuBatiment& chateau = e_.Chateaux(f);
        const std::string& at = attribut_;
        if (at == "nom") {
            if (a_.empty()) Refuser("le nom est vide");
            fief.Nom = a_;
        } else if (at == "peuple") {
            fief.Definir_TypePeuple(static_cast<int16_t>(Indice(p_.NombrePeuples, "les peuples")), p_);
        } else if (at == "equipe") {
            fief.NumeroEquipe = A32();
        } else if (at == "epoque") {
            fief.Epoque = static_cast<int16_t>(Indice(p_.NombreEpoques, "les époques"));
        } else if (at == "maxvie") {
            chateau.MaxVie = A32();
            chateau.Vie = chateau.MaxVie;
        } else if (at == "vie") {
            chateau.Vie = A32();
        } else if (at == "ressources") {
            const double q = A();
            for (int16_t r = 0; r < p_.NombreRessources; ++r)
                if (p_.Ressources_Epoque(r) <= fief.Epoque) fief.Definir_ressources(r, q);
        } else if (at == "position") {
            chateau.PositionX = AX();
            chateau.PositionY = BY();
        }
    }
}

void LecteurScenario::Perso() {
    VerifierPlage(e_.Persos, "la liste des personnages");
    const std::string& at = attribut_;
    SuitePersos suite;
    if (at == "position") {
        suite.a = A();
        suite.b = B();
    } else if (at == "attaquerpersos") {
        suite.cible = Indice(e_.Persos.Nombre(), "la liste des personnages");
    }
    for (int32_t c = debut_; c <= fin_; ++c) {
        ClsJeuPerso& perso = e_.Persos(c);
        const bool joueur = c == e_.NumeroPersoJoueur;
        // An attribute none of them knows is passed over.
        Perso_Conduite(perso, joueur) || Perso_Ordres(c, perso, suite) ||
            Perso_Caracteristiques(c, perso, joueur) || Perso_Biens(c, perso);
    }
}

// How the character is driven and who it is: its AI switches and files, its name, speech and sex.
bool LecteurScenario::Perso_Conduite(ClsJeuPerso& perso, bool joueur) {
    const std::string& at = attribut_;
    if (at == "ia") {
        perso.IA = ABool();
    } else if (at == "ia_equiper" || at == "ia_manger" || at == "ia_pacifique" || at == "ia_temeraire") {
        if (joueur) return true;
        const bool v = ABool();
        if (at == "ia_equiper") perso.IA_Equiper = v;
        else if (at == "ia_manger") perso.IA_Manger = v;
        else if (at == "ia_pacifique") perso.IA_Pacifique = v;
        else perso.IA_Temeraire = v;
    } else if (at == "fichier_ia") {
        if (joueur) return true;
        perso.FichierIA = a_;
        perso.ChoisirIA = true;
    } else if (at == "fichier_iascript") {
        if (joueur) return true;
        perso.FichierIAScript = a_;
        perso.ChoisirIAScript = true;
    } else if (at == "nom") {
        if (joueur) return true;
        if (a_.empty()) Refuser("le nom est vide");
        perso.Nom = ostra::Initiale(a_);  // é → É and kin
    } else if (at == "parole") {
        perso.Parole = ABool();
    } else if (at == "sexe") {
        if (joueur) return true;
        perso.Feminin = ABool();
    } else {
        return false;
    }
    return true;
}

// Where it stands and what it is told to do: place, direction, walks, attacks, its leader.
bool LecteurScenario::Perso_Ordres(int32_t c, ClsJeuPerso& perso, SuitePersos& suite) {
    const std::string& at = attribut_;
    if (at == "position") {
        const int32_t x = DansLeMonde(suite.a, true, "La position");
        const int32_t y = DansLeMonde(suite.b, false, "La position");
        perso.PositionX = x;
        perso.PositionY = y;
        perso.DirectionX = x;
        perso.DirectionY = y;
        suite.b += 24;
        if ((static_cast<int64_t>(c) - debut_ + 1) % rangees_ == 0) {
            suite.b -= static_cast<double>(rangees_) * 24;
            suite.a += 24;
        }
    } else if (at == "direction") {
        perso.Aller_A(DansLeMonde(perso.PositionX + A(), true, "La direction"),
                      DansLeMonde(perso.PositionY + B(), false, "La direction"),
                      false);
    } else if (at == "allerchateau") {
        const int32_t k = Indice(e_.Chateaux.Nombre(), "la liste des châteaux");
        perso.Aller_Chateau(e_.Chateaux(k), k);
    } else if (at == "allermaison") {
        perso.Aller_Maison(e_.Maisons(Indice(e_.Maisons.Nombre(), "la liste des maisons")), false);
    } else if (at == "attaquerperso") {
        perso.Attaquer_Perso(Indice(e_.Persos.Nombre(), "la liste des personnages"));
    } else if (at == "attaquerpersos") {
        if (!e_.Persos.Contient(suite.cible)) Refuser("la cible dépasse la liste des personnages");
        perso.Attaquer_Perso(suite.cible);
        ++suite.cible;
    } else if (at == "attaquermaison") {
        perso.Attaquer_Maison(Indice(e_.Maisons.Nombre(), "la liste des maisons"));
    } else if (at == "attaquerchateau") {
        perso.Attaquer_Chateau(Indice(e_.Chateaux.Nombre(), "la liste des châteaux"));
    } else if (at == "chef") {
        const int64_t k = Entier(A(), INT32_MIN, INT32_MAX, "Le chef") - 1;
        if (k == -1) {
            perso.NumeroChef = -1;
            return true;
        }
        if (!e_.Persos.Contient(k)) Refuser("le chef " + a_ + " n'existe pas");
        perso.NumeroChef = static_cast<int32_t>(k);
        perso.ChefDecalageX = perso.PositionX - e_.Persos(k).PositionX;
        perso.ChefDecalageY = perso.PositionY - e_.Persos(k).PositionY;
    } else if (at == "dansunchateau") {
        const int32_t k = Indice(e_.Chateaux.Nombre(), "la liste des châteaux");
        const ClsJeuBatiment& ch = e_.Chateaux(k);
        perso.PositionX = ostra::VersEntier32(ch.PositionX + ch.Largeur / 2.0 - perso.Largeur / 2.0 + ch.EntreePositionX);
        perso.PositionY = ostra::VersEntier32(ch.PositionY + ch.Hauteur / 2.0 - perso.Hauteur / 2.0 + ch.EntreePositionY);
        if (perso.NumeroFief != k) perso.DansUnChateau = true;
        else perso.DansSonChateau = true;
        // The castle it stands in, for what it sells and opens there (not the one of its creation).
        perso.IndiceChateau = k;
        perso.Arreter();
    } else {
        return false;
    }
    return true;
}

// Its characteristics, race and fief.
bool LecteurScenario::Perso_Caracteristiques(int32_t c, ClsJeuPerso& perso, bool joueur) {
    const std::string& at = attribut_;
    if (at == "maxvie" || at == "maxenergie" || at == "maxmagie" || at == "maxmoral" || at == "maxattaque" || at == "maxdefense") {
        const double v = A();
        if (at == "maxvie") perso.Definir_MaxVie(v);
        else if (at == "maxenergie") perso.Definir_MaxEnergie(v);
        else if (at == "maxmagie") perso.Definir_MaxMagie(v);
        else if (at == "maxmoral") perso.Definir_MaxMoral(v);
        else if (at == "maxattaque") perso.Definir_MaxAttaque(v);
        else perso.Definir_MaxDefense(v);
        perso.Ajuster_Bonus();
        if (at == "maxvie") perso.Vie = v;
        else if (at == "maxenergie") perso.Energie = v;
        else if (at == "maxmagie") perso.Magie = v;
        else if (at == "maxmoral") perso.Moral = v;
        else if (at == "maxattaque") perso.Attaque = v;
        else perso.Defense = v;
    } else if (at == "vie") {
        perso.Vie = A();
    } else if (at == "energie") {
        perso.Energie = A();
    } else if (at == "magie") {
        perso.Magie = A();
    } else if (at == "moral") {
        perso.Moral = A();
    } else if (at == "attaque") {
        perso.Attaque = A();
    } else if (at == "defense") {
        perso.Defense = A();
    } else if (at == "vitesse") {
        perso.LongueurPas = A32();
        perso.Ajuster_Bonus();
    } else if (at == "effetattaque") {
        perso.EffetAttaque = static_cast<int16_t>(Entier(A() - 1, INT16_MIN, INT16_MAX, "L'effet d'attaque"));
    } else if (at == "grade") {
        if (!e_.Fiefs.Contient(perso.NumeroFief)) Refuser("le personnage n'a pas de fief");
        const int16_t peuple = e_.Fiefs(perso.NumeroFief).Definir_TypePeuple();
        const int16_t monstres = p_.Peuples_NombreMonstres(peuple);
        const int32_t k = monstres > 0 ? Indice(monstres, "les monstres du peuple") : -1;
        ModGenererMonde::Choisir_Race(c, peuple, static_cast<int16_t>(k), false);
        perso.Actualiser_Bonus();
    } else if (at == "race") {
        perso.Changer_Race_Personnage(static_cast<int16_t>(Indice(p_.NombreRaces, "les races")), p_, false);
        perso.Actualiser_Bonus();
    } else if (at == "fief") {
        const int32_t f = Indice(e_.Fiefs.Nombre(), "la liste des fiefs");
        perso.NumeroFief = f;
        perso.NumeroEquipe = e_.Fiefs(f).NumeroEquipe;
        if (!joueur) ModGenererMonde::Choisir_Race(c, e_.Fiefs(f).Definir_TypePeuple(), -1, false);
        perso.Actualiser_Bonus();
        perso.Definir_Attaque(perso.Definir_MaxAttaque());
        perso.Definir_Defense(perso.Definir_MaxDefense());
    } else {
        return false;
    }
    return true;
}

// What it owns: money, resources, objects.
bool LecteurScenario::Perso_Biens(int32_t c, ClsJeuPerso& perso) {
    const std::string& at = attribut_;
    if (at == "argent") {
        const double somme = A();
        const double part = B();
        if (part == 0) perso.Definir_Argent(somme);
        else perso.Definir_Argent(somme - (somme * part / 100) * (1 - ostra::Hasard::Rnd()));
    } else if (at == "ressource") {
        const int64_t type = Entier(A(), INT32_MIN, INT32_MAX, "Le type de ressource");
        if (type != 0) {
            if (type < 1 || type > p_.NombreRessources) Refuser("la ressource " + a_ + " n'existe pas");
            perso.Poser_Ressource_Depart(static_cast<int32_t>(type - 1), B());
        } else {
            const double q = B();
            const int16_t epoque = e_.Fiefs.Contient(perso.NumeroFief) ? e_.Fiefs(perso.NumeroFief).Epoque : 0;
            const int16_t typeMaison = e_.Maisons(c).TypeBatiment;
            const bool maisonConnue = typeMaison >= 0 && typeMaison < p_.NombreTypeBatiments;
            const int16_t matiere = maisonConnue ? p_.Batiment_TypeMatierePremiere(typeMaison) : int16_t{-1};
            for (int16_t r = 0; r < p_.NombreRessources; ++r) {
                if (p_.Ressources_Epoque(r) > epoque) return true;
                if (r == matiere || p_.Ressources_NecessairePourConstruire(r) || p_.Ressources_Mangeable(r))
                    perso.Definir_ressources(r, perso.Definir_ressources(r) + q * ostra::Hasard::Rnd());
            }
        }
    } else if (at == "objet") {
        const int32_t objet = Indice(p_.NombreObjets, "les objets");
        const int64_t copies = Entier(B(), 0, limites_.Objets, "Le nombre d'objets");
        for (int64_t k = 0; k < std::max<int64_t>(copies, 1); ++k)
            perso.Objet_Ajouter_Inventaire(static_cast<int16_t>(objet), p_, true);
    } else if (at == "equipement") {
        const int64_t tirages = Entier(A(), 0, limites_.Objets, "Le nombre de tirages");
        for (int64_t k = 0; k < tirages + 1; ++k) Donner_Objet_Aleatoire(c, B());
    } else {
        return false;
    }
    return true;
}

void LecteurScenario::Maison() {
    VerifierPlage(e_.Maisons, "la liste des maisons");
    const std::string& at = attribut_;
    for (int32_t h = debut_; h <= fin_; ++h) {
        ClsJeuBatiment& maison = e_.Maisons(h);
        if (at == "type") {
            ClsJeuPerso& proprietaire = e_.Persos(h);
            int16_t t = -1;
            std::string chiffres = a_;
            std::replace(chiffres.begin(), chiffres.end(), ',', '.');
            const auto nombre = ostra::ReelStrict(chiffres);
            if (!nombre || *nombre != 0) {
                // Identifiers are compared without regard to case: the line was lowered as a whole.
                for (int16_t k = 0; k < p_.NombreTypeBatiments && t < 0; ++k)
                    if (ostra::EgalSansCasse(p_.Batiment_ID(k), a_)) t = k;
                if (t < 0) Refuser("aucun type de bâtiment n'a l'identifiant « " + a_ + " »");
            } else {
                const int16_t epoque =
                    e_.Fiefs.Contient(proprietaire.NumeroFief) ? e_.Fiefs(proprietaire.NumeroFief).Epoque : 0;
                const auto convient = [&](int16_t k) { return p_.Batiment_NoEpoque(k) - 1 <= epoque; };
                // The last type is never drawn; with none of the others fit for the epoch there is no draw.
                bool possible = false;
                for (int16_t k = 0; k < p_.NombreTypeBatiments - 1 && !possible; ++k) possible = convient(k);
                if (!possible) Refuser("aucun type de bâtiment ne convient à l'époque du fief");
                t = 0;
                for (int essai = 0; essai < kTiragesMax; ++essai) {
                    t = static_cast<int16_t>(
                        ostra::Int(ostra::Hasard::Rnd() * static_cast<double>(p_.NombreTypeBatiments - 1)));
                    if (convient(t)) break;
                    // A run of unlucky draws settles on the first type that fits.
                    if (essai == kTiragesMax - 1)
                        for (t = 0; !convient(t); ++t) {
                        }
                }
            }
            int32_t x = maison.PositionX, y = maison.PositionY;
            // A house the file has already placed is built there when the place is free; only a house
            // with no place of its own, or one whose place is taken, goes to the siting search.
            bool place = maisonsPlacees_.count(h) != 0 &&
                         ostra::Etat().LiensIA->Detecter_Collision(h, x, y, p_.Batiment_Largeur(t),
                                                                   p_.Batiment_Hauteur(t), false) == 0;
            // The AI's siting search widens its margin around the fief at each failure: asked again a
            // bounded number of times, it has looked over the whole world when it gives up.
            for (int demande = 0; demande < kDemandesSiteMax && !place; ++demande) place = ostra::Etat().LiensIA->Placer_Maison(h, x, y, t);
            if (!place) Refuser("aucune place pour la maison du personnage " + std::to_string(h + 1));
            maison.Creer(x, y, t, h, p_);
            proprietaire.Arreter();
            maison.Definir_Vie(maison.MaxVie);
        } else if (at == "position") {
            maison.PositionX = AX();
            maison.PositionY = BY();
            maisonsPlacees_.insert(h);
        } else if (at == "enfeu") {
            maison.Definir_Vie(ostra::Arrondir(ostra::Hasard::Rnd() * maison.MaxVie * 0.45));
        } else if (at == "stock") {
            if (maison.MaxStock <= 0) continue;
            const double pourcent = A();
            maison.Definir_Stock(ostra::Int(pourcent * ostra::Hasard::Rnd() * maison.MaxStock / 100));
            if (maison.Fabrique && maison.Definir_Nombre_Stock_Objet() >= 0) {
                // At most as many objects as the house may hold.
                for (int64_t u = 0, n = static_cast<int64_t>(std::min(maison.Definir_Stock(), 1e6)); u < n; ++u) {
                    const auto k = static_cast<int32_t>(
                        ostra::Int(ostra::Hasard::Rnd() * (maison.Definir_Nombre_Stock_Objet() + 1)));
                    maison.Definir_Stock(maison.Definir_Stock() - 1);
                    maison.Stock_Objets(k, maison.Stock_Objets(k) + 1);
                }
            }
        }
    }
}

void LecteurScenario::Ressource() {
    VerifierPlage(e_.Ressources, "la liste des gisements");
    for (int32_t d = debut_; d <= fin_; ++d) {
        ClsJeuRessources& gisement = e_.Ressources(d);
        if (attribut_ == "type") {
            const int32_t t = Indice(p_.NombreTerrainRessource, "les gisements");
            gisement.TypeRessource = p_.TerrainRessources_TypeRessource(t);
            gisement.Nom = p_.TerrainRessources_Nom(t);
            gisement.Apparence = t;
        } else if (attribut_ == "position") {
            gisement.PositionX = AX();
            gisement.PositionY = BY();
        }
    }
}

void Terminer() {
    auto& e = ostra::Etat();
    Compter_Citoyens();
    for (auto& perso : e.Persos) {
        if (perso.Invocation()) {
            if (e.Persos.Contient(perso.NumeroChef)) e.Persos(perso.NumeroChef).NombreSoldats += 1;
            perso.ChoisirIA = false;
        }
        perso.Vie = std::min(perso.Vie, perso.Definir_MaxVie());
        perso.Energie = std::min(perso.Energie, perso.Definir_MaxEnergie());
        perso.Magie = std::min(perso.Magie, perso.Definir_MaxMagie());
        perso.Moral = std::min(perso.Moral, perso.Definir_MaxMoral());
        perso.Attaque = std::min(perso.Attaque, perso.Definir_MaxAttaque());
        perso.Defense = std::min(perso.Defense, perso.Definir_MaxDefense());
    }
}

}  // namespace

void Definir_Limites(const Limites& Nouvelles) {
    // Lower only: the game's own limits are what its files may rely on.
    const Limites jeu;
    if (Nouvelles.Monde < 1 || Nouvelles.Monde > jeu.Monde || Nouvelles.Elements < 0 ||
        Nouvelles.Elements > jeu.Elements || Nouvelles.Objets < 0 || Nouvelles.Objets > jeu.Objets)
        throw std::invalid_argument("ModScenario::Definir_Limites: a limit over the game's own");
    limites_ = Nouvelles;
}
const Limites& Limites_Lecture() { return limites_; }

void Definir_Relecture_Complete(bool Complete) {
    relectureComplete = Complete;
    ModGenererMonde::Sonder_Par_Liste(Complete);
}

std::string Dossier_Scenarios() { return "\\Sauvegardes\\Scenarios\\" + Langue(); }
std::string Dossier_Campagnes() { return "\\Sauvegardes\\Campagnes\\" + Langue(); }

std::optional<std::filesystem::path> Chemin_Scenario(const std::string& Nom, bool Campagne,
                                                     const std::string& Extension) {
    std::string relatif;
    if (Campagne) {
        const auto barre = Nom.find('\\');
        if (barre == std::string::npos) return std::nullopt;
        const std::string campagne = Nom.substr(0, barre);
        const std::string scenario = Nom.substr(barre + 1);
        if (!ostra::NomFichierSur(campagne) || !ostra::NomFichierSur(scenario)) return std::nullopt;
        relatif = Dossier_Campagnes() + campagne + "\\" + scenario + Extension;
    } else {
        if (!ostra::NomFichierSur(Nom)) return std::nullopt;
        relatif = Dossier_Scenarios() + Nom + Extension;
    }
    return ostra::ResoudreChemin(relatif);
}

std::string Lire_Description(const std::filesystem::path& Chemin) {
    std::string octets;
    if (!ostra::LireFichier(Chemin, octets)) return {};
    const auto lignes = ostra::DecouperLignes(ostra::Decoder(octets).texte);
    if (lignes.empty() || lignes[0].empty()) return {};
    std::string texte = lignes[0];
    for (size_t i = 1; i < lignes.size(); ++i) texte += "\n" + lignes[i];
    return texte;
}

void Lire_Scenario(std::string_view Texte, const std::string& FichierAffiche) {
    auto& e = ostra::Etat();
    if (!e.Parametres || !e.Monde) throw std::logic_error("ModScenario::Lire_Scenario: the rules are not loaded");
    e.Parametres->VitesseEpoqueSelectionnee = e.Parametres->VitesseEpoqueDefaut;
    LecteurScenario lecteur;
    int32_t numero = 0;
    for (const auto& ligne : ostra::DecouperLignes(Texte)) {
        ++numero;
        try {
            lecteur.Ligne(ligne);
        } catch (const Refus& r) {
            throw ErreurScenario(FichierAffiche, numero, r.raison);
        } catch (const ostra::ErreurIndice& x) {
            throw ErreurScenario(FichierAffiche, numero, x.what());
        }
    }
    Terminer();
}

void Charger_Scenario(const std::string& Nom, bool Campagne) {
    const std::string affiche = (Campagne ? Dossier_Campagnes() : Dossier_Scenarios()) + Nom + ".snr";
    const auto chemin = Chemin_Scenario(Nom, Campagne, ".snr");
    std::string octets;
    if (!chemin || !ostra::LireFichier(*chemin, octets)) throw ErreurScenario(affiche, 0, "le fichier ne peut pas être ouvert");
    Lire_Scenario(ostra::Decoder(octets).texte, affiche);
    Charger_Script(Nom, Campagne);
}

void Compter_Citoyens() {
    auto& e = ostra::Etat();
    for (auto& f : e.Fiefs) {
        f.NombreCitoyens = 0;
        f.NombreMorts = 0;
    }
    for (const auto& perso : e.Persos) {
        if (perso.Invocation() || !e.Fiefs.Contient(perso.NumeroFief)) continue;
        auto& f = e.Fiefs(perso.NumeroFief);
        f.NombreCitoyens += 1;
        if (!perso.Vivant()) f.NombreMorts += 1;
    }
}

void Donner_Objet_Aleatoire(int32_t i, double Pourcentage) {
    auto& e = ostra::Etat();
    const ClsJeuParam& p = *e.Parametres;
    if (!(ostra::Hasard::Rnd() < Pourcentage / 100)) return;
    // The last type is never drawn; when every other one is secret there is nothing to give.
    const int16_t dernier = static_cast<int16_t>(p.NombreObjets - 2);
    bool possible = false;
    for (int16_t t = 0; t <= dernier && !possible; ++t) possible = !p.Objet_Secret(t);
    if (!possible) return;
    int16_t t = 0;
    for (int essai = 0;; ++essai) {
        t = static_cast<int16_t>(ostra::Int(ostra::Hasard::Rnd() * static_cast<double>(p.NombreObjets - 1)));
        if (!p.Objet_Secret(t)) break;
        if (essai == kTiragesMax) {
            for (t = 0; p.Objet_Secret(t); ++t) {
            }
            break;
        }
    }
    e.Persos(i).Objet_Ajouter_Inventaire(t, p, true);
}

void Editer_Scenario(const std::string& Nom) {
    if (auto chemin = Chemin_Scenario(Nom, false, ".snr")) ModMain::Ouvrir_Editeur_Texte(chemin->string());
}

}  // namespace ModScenario
