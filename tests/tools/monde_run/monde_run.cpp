// Builds a small world from a text file in the words of the test world builder, runs logic ticks on it
// with the simulation driver, then prints every character's, house's, castle's and fief's fields, one
// line each:
//   Persos[i].field=value   Maisons[i].field=value   Chateaux[f].field=value   Fiefs[f].field=value
// The characters' fields come from their field table, so a field added there appears here by itself.
// Reals are written with EcrireReel, flags as 1/0, texts as they stand. docs/monde_run.md describes the
// input file.
//
// Usage: monde_run [--ia] [--ouvriers] [--trace[=PERSO]] [--moteur] FILE
//   --moteur      the ticks are run by the engine window's frame loop (headless, fake clock)
//   --ia          the AI decides too: set up before the first tick, its tick at the start of every tick
//   --ouvriers    with the AI, characters with a plan take the economic steps of a plan decision
//   --trace[=N]   with the AI, prints every rule a decision takes (of character N only, when given), one
//                 line each as it happens: "trace tick=T perso=I REGLE [inputs]"
// Exit code: 0 when the ticks ran; 1 for a bad command line or a bad input line (file:line: reason on
// the error stream, nothing printed); 2 when the run met a fault of the program (a logic error: its
// message on the error stream; the state at that moment is printed).
#include <cstdint>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "MondeTest.h"
#include "ai/ModIA.h"
#include "SimulationTest.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/Horloge.h"
#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/loop/ServicesPartie.h"
#include "engine/window/FrmMoteur2D.h"
#include "platform/enginewindow/FenetreMoteurSansEcran.h"
#include "render/devices/ClsPerClavier.h"
#include "render/devices/ClsPerEcran.h"
#include "render/devices/ClsPerSouris.h"
#include "engine/ModCommandes.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"

namespace {

// ---- Values

std::string Valeur(const std::string& v) { return v; }
std::string Valeur(bool v) { return v ? "1" : "0"; }
std::string Valeur(float v) { return ostra::EcrireReel(v); }
std::string Valeur(double v) { return ostra::EcrireReel(v); }
template <class T>
    requires std::is_integral_v<T>
std::string Valeur(T v) {
    return std::to_string(static_cast<int64_t>(v));
}

template <class V>
void Ligne(std::ostream& os, const char* table, int32_t i, const std::string& champ, const V& v) {
    os << table << '[' << i << "]." << champ << '=' << Valeur(v) << '\n';
}

// ---- Errors of the input file

struct ErreurLigne : std::runtime_error {
    using std::runtime_error::runtime_error;
};

int64_t Entier(const std::vector<std::string>& mots, size_t k) {
    if (k >= mots.size()) throw ErreurLigne("a number is missing after '" + mots[k - 1] + "'");
    const auto n = ostra::EntierStrict(mots[k]);
    if (!n || mots[k].find_first_of(".,eE") != std::string::npos)
        throw ErreurLigne("'" + mots[k] + "' is not a whole number");
    return *n;
}

void Exiger(bool condition, const std::string& raison) {
    if (!condition) throw ErreurLigne(raison);
}

// Sets a character's field by its name from the field table; false when no field has that name.
template <class T>
void Affecter(T& champ, const std::string& texte) {
    if constexpr (std::is_same_v<T, std::string>) {
        champ = texte;
    } else if constexpr (std::is_same_v<T, bool>) {
        const auto b = ostra::BooleenStrict(texte);
        Exiger(b.has_value(), "'" + texte + "' is not a flag");
        champ = *b;
    } else if constexpr (std::is_floating_point_v<T>) {
        const auto r = ostra::ReelStrict(texte);
        Exiger(r.has_value(), "'" + texte + "' is not a number");
        champ = static_cast<T>(*r);
    } else {
        const auto n = ostra::EntierStrict(texte);
        Exiger(n.has_value() && *n >= std::numeric_limits<T>::min() && *n <= std::numeric_limits<T>::max(),
               "'" + texte + "' is not a whole number of the field's size");
        champ = static_cast<T>(*n);
    }
}

bool AffecterChamp(ClsJeuPerso& p, const std::string& nom, const std::string& texte) {
#define OSTRA_AFFECTER(n, type)    \
    if (nom == #n) {               \
        Affecter(p.n, texte);      \
        return true;               \
    }
    OSTRA_CHAMPS_PERSO_1(OSTRA_AFFECTER)
    OSTRA_CHAMPS_PERSO_2(OSTRA_AFFECTER)
    OSTRA_CHAMPS_PERSO_3(OSTRA_AFFECTER)
    OSTRA_CHAMPS_PERSO_4(OSTRA_AFFECTER)
#undef OSTRA_AFFECTER
    return false;
}

// ---- The world file

struct Monde {
    std::unique_ptr<MondeTest> m;
    std::unique_ptr<SimulationTest> sim;
    int64_t ticks = 0;
    // Ticks at which records join the command queue; the queue runs after the file's orders of each.
    std::set<int64_t> ticksCommandes;
    // The orders by tick, for a run in the engine window.
    std::multimap<int64_t, SimulationTest::Ordre> ordres;
    // Ticks run by the engine window (--moteur), which the dump then reports.
    int64_t ticksMoteur = -1;
    // An order at the start of a tick, for the test driver and the engine window alike.
    void AuTick(int64_t tick, SimulationTest::Ordre ordre) {
        ordres.emplace(tick, ordre);
        sim->AuTick(tick, std::move(ordre));
    }

    MondeTest& M() {
        if (!m) Creer(20, 15);
        return *m;
    }
    void Creer(int32_t largeur, int32_t hauteur) {
        m = std::make_unique<MondeTest>(largeur, hauteur);
        // No display here: the floating numbers are only kept.
        m->Etat().AffDegats = std::make_unique<ostra::NombresFlottantsEnregistreur>();
        sim = std::make_unique<SimulationTest>(m->Etat());
        ostra::Hasard::Reinitialiser();
        ModCommandes::Initialiser_Commandes();
    }
    int32_t Perso(const std::vector<std::string>& mots, size_t k) {
        const int64_t i = Entier(mots, k);
        Exiger(M().Etat().Persos.Contient(i), "no character " + std::to_string(i) + " yet");
        return static_cast<int32_t>(i);
    }
    int32_t FiefExistant(int64_t f) {
        Exiger(M().Etat().Fiefs.Contient(f), "no fief " + std::to_string(f) + " yet");
        return static_cast<int32_t>(f);
    }

    // An order given to character p at the start of a tick.
    SimulationTest::Ordre Ordre(int32_t p, const std::vector<std::string>& mots, size_t k, const std::string& reste) {
        Exiger(k < mots.size(), "an order is missing");
        const std::string& verbe = mots[k];
        auto& e = M().Etat();
        if (verbe == "aller") {
            const auto x = static_cast<int32_t>(Entier(mots, k + 1));
            const auto y = static_cast<int32_t>(Entier(mots, k + 2));
            return [p, x, y](EtatJeu& e) { e.Persos(p).Aller_A(x, y); };
        }
        if (verbe == "arreter") return [p](EtatJeu& e) { e.Persos(p).Arreter(); };
        if (verbe == "attaquer_perso") {
            const int32_t c = Perso(mots, k + 1);
            return [p, c](EtatJeu& e) { e.Persos(p).Attaquer_Perso(c); };
        }
        if (verbe == "attaquer_maison") {
            const int32_t c = Perso(mots, k + 1);
            return [p, c](EtatJeu& e) { e.Persos(p).Attaquer_Maison(c); };
        }
        if (verbe == "attaquer_chateau") {
            const int32_t f = FiefExistant(Entier(mots, k + 1));
            return [p, f](EtatJeu& e) { e.Persos(p).Attaquer_Chateau(f); };
        }
        if (verbe == "attaquer_terrain") {
            const auto x = static_cast<int32_t>(Entier(mots, k + 1));
            const auto y = static_cast<int32_t>(Entier(mots, k + 2));
            const auto cible = static_cast<int16_t>(Entier(mots, k + 3));
            return [p, x, y, cible](EtatJeu& e) { e.Persos(p).Attaquer_Terrain(x, y, cible); };
        }
        if (verbe == "rentrer_maison" || verbe == "batir") {
            const bool rentrer = verbe == "rentrer_maison";
            return [p, rentrer](EtatJeu& e) { e.Persos(p).Rentrer_Maison(e.Maisons(p), rentrer); };
        }
        if (verbe == "visiter") {
            const int32_t c = Perso(mots, k + 1);
            return [p, c](EtatJeu& e) { e.Persos(p).Aller_Maison(e.Maisons(c), false); };
        }
        if (verbe == "ressource") {
            const int64_t r = Entier(mots, k + 1);
            Exiger(e.Ressources.Contient(r), "no deposit " + std::to_string(r) + " yet");
            const auto ri = static_cast<int32_t>(r);
            return [p, ri](EtatJeu& e) {
                e.Persos(p).Aller_Ressource(e.Ressources(ri), ri, ClsJeuRessources::Largeur, ClsJeuRessources::Hauteur);
            };
        }
        if (verbe == "rentrer_chateau")
            return [p](EtatJeu& e) { e.Persos(p).Rentrer_Chateau(e.Chateaux(e.Persos(p).NumeroFief)); };
        if (verbe == "aller_chateau") {
            const int32_t f = FiefExistant(Entier(mots, k + 1));
            return [p, f](EtatJeu& e) { e.Persos(p).Aller_Chateau(e.Chateaux(f), f); };
        }
        if (verbe == "champ") {
            Exiger(k + 2 < mots.size(), "champ needs a field name and a value");
            const std::string nom = mots[k + 1];
            const std::string texte = reste;
            ClsJeuPerso essai;
            Exiger(AffecterChamp(essai, nom, texte), "no character field named '" + nom + "'");
            return [p, nom, texte](EtatJeu& e) { AffecterChamp(e.Persos(p), nom, texte); };
        }
        throw ErreurLigne("unknown order '" + verbe + "'");
    }

    // One line of the file.
    void Lire(const std::string& ligne) {
        std::istringstream flux(ligne.substr(0, ligne.find('#')));
        std::vector<std::string> mots;
        for (std::string mot; flux >> mot;) mots.push_back(mot);
        if (mots.empty()) return;
        // The text after the n-th word, for the values of text fields.
        const auto reste = [&](size_t n) {
            std::istringstream f(ligne.substr(0, ligne.find('#')));
            std::string mot;
            for (size_t k = 0; k < n; ++k) f >> mot;
            std::string r;
            std::getline(f, r);
            return std::string(ostra::Rogner(r));
        };
        const std::string& cmd = mots[0];
        const auto n = [&](size_t k) { return Entier(mots, k); };
        const auto optionnel = [&](size_t k, int64_t defaut) { return k < mots.size() ? Entier(mots, k) : defaut; };
        if (cmd == "monde") {
            Exiger(!m, "'monde' must come first, once");
            const int64_t l = n(1), h = n(2);
            Exiger(l >= 1 && h >= 1 && l <= 4096 && h <= 4096, "the world is 1 to 4096 cells on each side");
            Creer(static_cast<int32_t>(l), static_cast<int32_t>(h));
        } else if (cmd == "graine") {
            M();
            ostra::Hasard::Randomize(static_cast<double>(n(1)));
        } else if (cmd == "pathfinding") {
            M().Etat().Jeu->Definir_Regle(2, static_cast<int16_t>(n(1)));
        } else if (cmd == "joueur") {
            M().Etat().NumeroPersoJoueur = Perso(mots, 1);
        } else if (cmd == "terrain") {
            const int64_t t = n(1);
            Exiger(t >= 0 && t <= M().Monde().NombreTypesTerrains(), "no terrain type " + std::to_string(t));
            const int64_t c0 = n(2), l0 = n(3), c1 = n(4), l1 = n(5);
            Exiger(c0 >= 0 && l0 >= 0 && c0 <= c1 && l0 <= l1 && c1 < M().Monde().Largeur && l1 < M().Monde().Hauteur,
                   "the rectangle is not within the world");
            M().Terrain(static_cast<int16_t>(t), static_cast<int32_t>(c0), static_cast<int32_t>(l0),
                        static_cast<int32_t>(c1), static_cast<int32_t>(l1));
        } else if (cmd == "fief") {
            const int64_t peuple = optionnel(1, 0);
            Exiger(peuple >= 0 && peuple < M().Parametres().NombrePeuples, "no people " + std::to_string(peuple));
            M().Fief(static_cast<int16_t>(peuple));
        } else if (cmd == "perso" || cmd == "perso_cree") {
            const int64_t race = n(1);
            Exiger(race >= 0 && race < M().Parametres().NombreRaces, "no race " + std::to_string(race));
            const auto x = static_cast<int32_t>(n(2));
            const auto y = static_cast<int32_t>(n(3));
            const int32_t f = FiefExistant(optionnel(4, 0));
            if (cmd == "perso") M().Perso(static_cast<int16_t>(race), x, y, f);
            else M().PersoCree(static_cast<int16_t>(race), x, y, f);
        } else if (cmd == "champ") {
            const int32_t p = Perso(mots, 1);
            Exiger(mots.size() >= 4, "champ needs a character, a field name and a value");
            Exiger(AffecterChamp(M().Etat().Persos(p), mots[2], reste(3)), "no character field named '" + mots[2] + "'");
        } else if (cmd == "maison") {
            const int32_t p = Perso(mots, 1);
            const int64_t type = n(2);
            Exiger(type >= 0 && type < M().Parametres().NombreTypeBatiments, "no building type " + std::to_string(type));
            M().Maison(p, static_cast<int16_t>(type), static_cast<int32_t>(n(3)), static_cast<int32_t>(n(4)));
        } else if (cmd == "chateau") {
            const int32_t f = FiefExistant(n(1));
            auto& c = M().Etat().Chateaux(f);
            c.PositionX = static_cast<int32_t>(n(2));
            c.PositionY = static_cast<int32_t>(n(3));
            c.Largeur = static_cast<int16_t>(n(4));
            c.Hauteur = static_cast<int16_t>(n(5));
            const int64_t vie = n(6);
            Exiger(vie >= 1 && vie <= 1000000000, "a castle's life is 1 or more");
            c.MaxVie = static_cast<int32_t>(vie);
            c.Vie = static_cast<double>(vie);
            c.Construit = true;
        } else if (cmd == "argent") {
            const int32_t p = Perso(mots, 1);
            M().Etat().Persos(p).Definir_Argent(static_cast<double>(n(2)));
        } else if (cmd == "porte" || cmd == "capacite") {
            const int32_t p = Perso(mots, 1);
            const int64_t r = n(2);
            Exiger(r >= 0 && r < M().Parametres().NombreRessources, "no resource " + std::to_string(r));
            if (cmd == "capacite")
                M().Etat().Persos(p).Definir_MaxRessources(static_cast<int32_t>(r), static_cast<double>(n(3)));
            else
                M().Etat().Persos(p).Definir_ressources(static_cast<int32_t>(r), static_cast<double>(n(3)));
        } else if (cmd == "caisse" || cmd == "stock") {
            const int32_t p = Perso(mots, 1);
            Exiger(M().Etat().Maisons.Contient(p), "character " + std::to_string(p) + " has no house slot");
            auto& h = M().Etat().Maisons(p);
            if (cmd == "caisse")
                h.Argent = static_cast<double>(n(2));
            else
                h.Definir_Stock(static_cast<double>(n(2)));
        } else if (cmd == "gisement") {
            const int64_t type = n(1);
            Exiger(type >= 0 && type < M().Parametres().NombreTerrainRessource,
                   "no terrain resource type " + std::to_string(type));
            M().Gisement(static_cast<int16_t>(type), static_cast<int32_t>(n(2)), static_cast<int32_t>(n(3)));
        } else if (cmd == "ordre") {
            const int64_t tick = n(1);
            Exiger(tick >= 1, "orders are given from tick 1");
            const int32_t p = Perso(mots, 2);
            AuTick(tick, Ordre(p, mots, 3, reste(5)));  // a field's value: what follows its name
        } else if (cmd == "commande") {
            const int64_t tick = n(1);
            Exiger(tick >= 1, "commands are queued from tick 1");
            // The character and the arguments are not checked here: the queue drops what names nothing.
            const int64_t perso = n(2);
            const int64_t numero = n(3);
            Exiger(perso >= std::numeric_limits<int32_t>::min() && perso <= std::numeric_limits<int32_t>::max(),
                   "the character index is a 32-bit number");
            Exiger(numero >= std::numeric_limits<int16_t>::min() && numero <= std::numeric_limits<int16_t>::max(),
                   "the command number is a 16-bit number");
            Exiger(mots.size() <= 6, "commande takes at most two arguments");
            const auto argument = [&](size_t k) { return k < mots.size() && mots[k] != "-" ? mots[k] : std::string(); };
            const std::string v1 = argument(4);
            const std::string v2 = argument(5);
            M();
            AuTick(tick, [=](EtatJeu&) {
                ModCommandes::Ajouter_Commande(static_cast<int16_t>(numero), static_cast<int32_t>(perso), v1, v2);
            });
            ticksCommandes.insert(tick);
        } else if (cmd == "ticks") {
            const int64_t t = n(1);
            Exiger(t >= 0 && t <= 10000000, "0 to 10,000,000 ticks");
            M();
            ticks += t;
        } else {
            throw ErreurLigne("unknown command '" + cmd + "'");
        }
    }

    // After the whole file: the queue runs at each tick that received records, after its orders.
    void Terminer() {
        M();
        for (const int64_t t : ticksCommandes) AuTick(t, [](EtatJeu&) { ModCommandes::Executer_Commandes(); });
    }

    void Imprimer(std::ostream& os) {
        auto& e = M().Etat();
        const auto& p = M().Parametres();
        os << "ticks=" << (ticksMoteur >= 0 ? ticksMoteur : sim->Ticks()) << '\n';
        for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
            const ClsJeuPerso& c = e.Persos(i);
#define OSTRA_IMPRIMER(n, type) Ligne(os, "Persos", i, #n, c.n);
            OSTRA_CHAMPS_PERSO_1(OSTRA_IMPRIMER)
            OSTRA_CHAMPS_PERSO_2(OSTRA_IMPRIMER)
            OSTRA_CHAMPS_PERSO_3(OSTRA_IMPRIMER)
            OSTRA_CHAMPS_PERSO_4(OSTRA_IMPRIMER)
#undef OSTRA_IMPRIMER
            Ligne(os, "Persos", i, "Argent", c.Definir_Argent());
            for (int16_t r = 0; r < p.NombreRessources; ++r)
                Ligne(os, "Persos", i, "ressources[" + std::to_string(r) + "]", c.Definir_ressources(r));
            Ligne(os, "Persos", i, "Commentaires", c.Definir_Commentaires());
        }
        const auto batiment = [&](const char* table, int32_t i, const ClsJeuBatiment& b) {
#define OSTRA_BATIMENT(n) Ligne(os, table, i, #n, b.n);
            OSTRA_BATIMENT(Numero) OSTRA_BATIMENT(PositionX) OSTRA_BATIMENT(PositionY) OSTRA_BATIMENT(Largeur)
            OSTRA_BATIMENT(Hauteur) OSTRA_BATIMENT(EntreePositionX) OSTRA_BATIMENT(EntreePositionY)
            OSTRA_BATIMENT(Construit) OSTRA_BATIMENT(EnConstruction) OSTRA_BATIMENT(Vie)
            OSTRA_BATIMENT(RecuperationVie) OSTRA_BATIMENT(MaxVie) OSTRA_BATIMENT(Argent) OSTRA_BATIMENT(MaxStock)
            OSTRA_BATIMENT(Magasin) OSTRA_BATIMENT(Fabrique) OSTRA_BATIMENT(Service) OSTRA_BATIMENT(Marche)
            OSTRA_BATIMENT(TypeBatiment) OSTRA_BATIMENT(Tir)
#undef OSTRA_BATIMENT
            Ligne(os, table, i, "Stock", b.Definir_Stock());
        };
        for (int32_t i = 0; i < e.Maisons.Nombre(); ++i) batiment("Maisons", i, e.Maisons(i));
        for (int32_t f = 0; f < e.Chateaux.Nombre(); ++f) batiment("Chateaux", f, e.Chateaux(f));
        for (int32_t f = 0; f < e.Fiefs.Nombre(); ++f) {
            const ClsJeuFief& x = e.Fiefs(f);
#define OSTRA_FIEF(n) Ligne(os, "Fiefs", f, #n, x.n);
            OSTRA_FIEF(Nom) OSTRA_FIEF(NumeroEquipe) OSTRA_FIEF(Epoque) OSTRA_FIEF(ChangerEpoque)
            OSTRA_FIEF(TempsChangementEpoque) OSTRA_FIEF(NombreCitoyens) OSTRA_FIEF(NombreMorts) OSTRA_FIEF(Empereur)
            OSTRA_FIEF(Argent)
#undef OSTRA_FIEF
            for (int16_t r = 0; r < p.NombreRessources; ++r)
                Ligne(os, "Fiefs", f, "ressources[" + std::to_string(r) + "]", x.Definir_ressources(r));
        }
    }
};

// The same ticks run by the engine window's frame loop, headless on a fake clock; the world is
// printed as the tick count is reached, before the game ends (its end erases the buildings).
class ServicesMonde : public ServicesPartie {
public:
    explicit ServicesMonde(Monde& m) : m_(m) {}
    const TickJeu* tick = nullptr;
    bool Jouer_A_Deux() override { return false; }
    void Preparer_Partie() override {}
    // The world as the file made it: no character file, equipment or bonus changes at the start.
    void Preparer_Perso(int32_t) override {}
    void Executer_Commandes() override {
        const auto [debut, fin] = m_.ordres.equal_range(tick->DureePartie);
        for (auto it = debut; it != fin; ++it) it->second(m_.M().Etat());
        ServicesPartie::Executer_Commandes();
    }
    void Actualiser_IA() override {
        if (IA) ServicesPartie::Actualiser_IA();
    }
    void Initialiser_IA() override {}
    bool IA = false;
    // Nothing is drawn, interfaces and saves are left out: only the simulation counts here.
    void Creer_Joueur(int16_t, int16_t, int32_t) override {}
    void Charger_Affichage(int16_t) override {}
    void Charger_Interface(int16_t) override {}
    void Statistiques_Init() override {}
    void Sauvegarder_Periodiquement(int16_t, int32_t, float) override {}
    void ActualiserRapide(int16_t) override {}
    void Presser_Touche(int16_t, bool, bool, bool, bool) override {}
    void Dessiner_Curseur(int16_t, ostra::Surface&, int32_t, int32_t) override {}
    void Dessiner_Info_Bulle(ostra::Surface&, int32_t, int32_t, const std::string&) override {}
    void Animations_Affichage() override {}
    void Actualiser_Effets_Interface(int16_t) override {}
    void Actions_Automatiques(int16_t, ClsJeuPerso&, ClsJeuBatiment*) override {}
    void ActualiserLent(int16_t, ClsJeuPerso&) override {}
    void Sauvegarder_Perso(int32_t) override {}
    void Effacer_Messages(int16_t) override {}
    void Sauvegarder_Interface(int16_t) override {}
    void Sauvegarder_Monde_En_Quittant() override {}
    void Statistiques_Fin() override {}
    void Document_Statistiques() override {}

private:
    Monde& m_;
};

void Executer_Moteur(Monde& monde, bool ia) {
    auto& e = monde.M().Etat();
    // Kept in double: single-precision steps of a millisecond are lost at this hour.
    double horloge = 36000;
    ostra::Horloge::Injecter([&] { return static_cast<float>(horloge); });
    ostra::FenetreMoteurSansEcran fenetre;
    ClsPerEcran ecran;
    ClsPerSouris souris;
    ClsPerClavier clavier([&] { return e.Jeu->Definir_Vitesse(); });
    ServicesMonde services(monde);
    services.IA = ia;
    PeripheriquesMoteur p;
    p.Fenetre = &fenetre;
    p.Ecran = &ecran;
    p.Souris = &souris;
    p.Clavier = &clavier;
    FrmMoteur2D moteur(e, p, services);
    services.tick = &moteur.Tick();
    // As the test driver: the local player's character is the state's, no fief upkeep, no victory test.
    moteur.Tick().EntretienFiefs = false;
    e.Jeu->VictoireStandard = false;
    e.Jeu->DefaiteStandard = false;
    std::ostringstream sortie;
    moteur.Attendre = [&](double s) { horloge += s; };
    moteur.ApresImage = [&](int64_t) {
        if (monde.ticks <= moteur.DureePartie()) {
            monde.ticksMoteur = moteur.DureePartie();
            monde.Imprimer(sortie);
            e.FinPartie = 1;
        }
    };
    e.Partie->EnCours = ClsJeuPartie::EnDemarrage;
    moteur.MoteurJeu();
    ostra::Horloge::Injecter({});
    std::cout << sortie.str();
}

// With --ouvriers, the decision of a character with a plan runs the economic steps a plan decision
// takes, in its order, so that house owners live their work cycle without any plan file's steps (the
// worlds here load no plan store): the needs, the end of a busy decision, the surplus sale, its house's own production
// (fetch a gatherable raw material, then go home with it), the workshop supply and the work routine.
void Decision_Ouvrier(int32_t i) {
    auto& e = ostra::Etat();
    ClsJeuPerso& p = e.Persos(i);
    const ClsJeuParam& P = *e.Parametres;
    if (p.Action != 500 && p.Action != 3) ModIA::Besoins_Plan(i);
    if (p.EnCombat() || p.Action == 2 || p.Action == 3 || p.Action == 102 || p.Action == 500 || p.Action == 600)
        return;
    ModIA::Vendre_Surplus(i);
    if (!e.Maisons.Contient(i)) return;
    const ClsJeuBatiment& h = e.Maisons(i);
    const bool typeValide = h.TypeBatiment >= 0 && h.TypeBatiment < P.NombreTypeBatiments;
    const int32_t produit = typeValide ? P.Batiment_RessourceFabrique(h.TypeBatiment) : -1;
    const int16_t matiere = typeValide ? P.Batiment_TypeMatierePremiere(h.TypeBatiment) : int16_t{-1};
    if (matiere >= 0 && P.Ressources_Recoltable(matiere) && produit >= 0 &&
        p.Definir_ressources(produit) < p.Definir_MaxRessources(produit) && h.Visible()) {
        if (!p.Inactif()) return;
        if (p.Definir_ressources(matiere) <= 1)
            ModIA::Aller_Recolter(i, matiere);
        else
            ModIA::Rentrer_Maison(i);
        return;
    }
    ModIA::Approvisionner_Atelier(i);
    ModIA::Routine_Ouvrier(i);
}

}  // namespace

int main(int argc, char** argv) {
    bool ia = false, trace = false, moteur = false, ouvriers = false;
    int32_t tracePerso = -1;
    const char* chemin = nullptr;
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        if (a == "--ia") {
            ia = true;
        } else if (a == "--moteur") {
            moteur = true;
        } else if (a == "--ouvriers") {
            ia = ouvriers = true;
        } else if (a == "--trace" || a.rfind("--trace=", 0) == 0) {
            ia = trace = true;
            if (a.size() > 8) {
                const auto n = ostra::EntierStrict(a.substr(8));
                if (!n || *n < 0) {
                    std::cerr << "usage: monde_run [--ia] [--ouvriers] [--trace[=PERSO]] [--moteur] FILE\n";
                    return 1;
                }
                tracePerso = static_cast<int32_t>(*n);
            }
        } else if (chemin == nullptr && a.rfind("--", 0) != 0) {
            chemin = argv[k];
        } else {
            chemin = nullptr;
            break;
        }
    }
    if (chemin == nullptr) {
        std::cerr << "usage: monde_run [--ia] [--ouvriers] [--trace[=PERSO]] [--moteur] FILE\n";
        return 1;
    }
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) {
        std::cerr << chemin << ": cannot be read\n";
        return 1;
    }
    Monde monde;
    std::string ligne;
    int numero = 0;
    while (std::getline(fichier, ligne)) {
        ++numero;
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        try {
            monde.Lire(ligne);
        } catch (const ErreurLigne& e) {
            std::cerr << chemin << ':' << numero << ": " << e.what() << '\n';
            return 1;
        }
    }
    try {
        monde.Terminer();
        if (ia) {
            ModIA::Initialiser_IA();
            auto& etatIA = monde.M().Etat().IA;
            etatIA.TraceActive = trace;
            etatIA.TracePerso = tracePerso;
            etatIA.SortieTrace = [](const ostra::TraceIA& t) {
                std::cout << "trace tick=" << t.Tick << " perso=" << t.Perso << ' ' << t.Regle;
                if (!t.Details.empty()) std::cout << ' ' << t.Details;
                std::cout << '\n';
            };
            if (ouvriers) etatIA.ExecuteurPlan = [](int32_t i, bool) { Decision_Ouvrier(i); };
            monde.sim->IA = true;
        }
        if (moteur)
            Executer_Moteur(monde, ia);
        else
            monde.sim->Executer(monde.ticks);
    } catch (const std::logic_error& e) {
        // A fault of the program met in the run: where it happened, and the world as it stood.
        std::cerr << "tick " << monde.sim->Ticks() << ": " << e.what() << '\n';
        monde.Imprimer(std::cout);
        return 2;
    }
    if (!moteur) monde.Imprimer(std::cout);
    return 0;
}
