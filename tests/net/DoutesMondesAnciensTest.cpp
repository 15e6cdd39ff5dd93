// A world file of an earlier version leaves open whose some of its characters are: a second roster
// character under the AI bears its name unmarked, and a network world's clients' characters are marked
// as the server's own were. Played once by this version and saved, such a world must give every player
// what a load of the older file itself gives: every kept older world, loaded at home or on a server
// with each set of the host's characters, saved by the quit save, loaded again at home or on a server
// with the host's whole roster and its clients coming back through the receiver. Each character, in
// each slot, must have the same player and the same coins (on the server and on the client's copy).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "FauxProgramme.h"
#include "FiefsBoucle.h"
#include "PairsCatalogue.h"
#include "PartieBoucle.h"
#include "characters/ClsJeuPerso.h"
#include "config/ModMain.h"
#include "engine/loop/ServicesPartie.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/ParametresPartie.h"
#include "net/ClsComReseau.h"
#include "net/ModPartieReseau.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"

namespace {
namespace doutes_mondes_anciens {

// The kept files: the local worlds (the roster characters of their scenes: Aldric held, Elwen under the
// AI or held after the change-character key, Brunhild under the AI) and the network worlds (the
// server's Elwen held; the clients' Aldric and Brunhild, or two Aldrics). The host's characters that
// may be chosen: the scene's, or for a network world its Elwen and Cora, a character of its own new to
// the world.
struct Ancien {
    const char* dossier;
    const char* nom;
    std::vector<std::string> roster;
};
const std::vector<Ancien>& Anciens() {
    static const std::vector<Ancien> a = [] {
        std::vector<Ancien> r;
        for (const char* dossier : {"marques_tenues", "sans_ligne_de_version"}) {
            r.push_back({dossier, "Un", {"Aldric"}});
            r.push_back({dossier, "Deux", {"Aldric", "Elwen"}});
            r.push_back({dossier, "Trois", {"Aldric", "Elwen", "Brunhild"}});
            r.push_back({dossier, "Change", {"Elwen", "Aldric"}});
        }
        r.push_back({"reseau_sans_joueurs", "DeuxClients", {"Elwen", "Cora"}});
        r.push_back({"reseau_sans_joueurs", "DeuxAldric", {"Elwen", "Cora"}});
        return r;
    }();
    return a;
}
bool Reseau(const Ancien& a) { return std::string(a.dossier) == "reseau_sans_joueurs"; }

enum class Ou { Maison, Serveur };
const char* Nom(Ou o) { return o == Ou::Maison ? "Maison" : "Serveur"; }

struct Cas {
    size_t ancien;
    unsigned choix;  // the host's characters of the first load: a bit per roster character
    Ou premier, second;
};
std::vector<std::string> Choisis(const Ancien& a, unsigned choix) {
    std::vector<std::string> r;
    for (size_t k = 0; k < a.roster.size(); ++k)
        if ((choix >> k & 1u) != 0) r.push_back(a.roster[k]);
    return r;
}
std::string NomCas(const Cas& c) {
    const Ancien& a = Anciens()[c.ancien];
    std::string n = std::string(a.dossier) + "_" + a.nom + "_" + Nom(c.premier);
    for (const std::string& p : Choisis(a, c.choix)) n += "_" + p;
    return n + "_puis_" + Nom(c.second);
}
void PrintTo(const Cas& c, std::ostream* os) { *os << NomCas(c); }

std::vector<Cas> TousLesCas() {
    std::vector<Cas> r;
    for (size_t a = 0; a < Anciens().size(); ++a) {
        const unsigned n = 1u << Anciens()[a].roster.size();
        for (unsigned choix = 1; choix < n; ++choix)
            for (const Ou premier : {Ou::Maison, Ou::Serveur})
                for (const Ou second : {Ou::Maison, Ou::Serveur}) r.push_back({a, choix, premier, second});
    }
    return r;
}

// The clients coming back to a server: Anne's installation with Aldric, Bruno's with Brunhild.
struct Client {
    const char* joueur;
    uint32_t installation;
    const char* perso;
};
const Client kClients[] = {{"Anne", 1, "Aldric"}, {"Bruno", 2, "Brunhild"}};

// What one character of the world is after the second load and the returns: its name, who plays it
// (here, a returning client, or nobody) and its coins.
struct Releve {
    std::string nom;
    std::string joueur;
    double pieces;
    bool operator==(const Releve&) const = default;
};
void PrintTo(const Releve& r, std::ostream* os) { *os << r.nom << " (" << r.joueur << ", " << r.pieces << ")"; }

class DoutesMondesAnciens : public testing::TestWithParam<Cas> {
public:
    PartieBoucle partie{32, 24};
    EtatJeu& S = partie.monde.Etat();

    void SetUp() override {
        DeuxFiefsFortifies(partie.monde);
        PartieModeste(S);
        NouveauxDialogues();
        // Brunhild and Cora, humans of team 1, as the creation screen writes them.
        for (const char* nom : {"Brunhild", "Cora"}) {
            ClsJeuPerso c;
            c.Init(0, partie.monde.Parametres());
            c.Nom = nom;
            c.Race = 0;
            c.Feminin = true;
            ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(c));
        }
        auto& r = ModSAVMonde::Parametres_SavMonde();
        r.SavMondeEnQuittant = true;
        r.SavMondeEnQuittantNom = "EnQuittant";
    }

    // The saved-games list's start of `fichier`: the host lists its character files and chooses
    // `choisis` (the first is the current one); at home, no session is open.
    void Charger(Ou ou, const std::string& fichier, const std::vector<std::string>& choisis) {
        const Ancien& a = Anciens()[GetParam().ancien];
        ClsComReseau& reseau = *S.Reseau;
        const bool connecte = reseau.Connecte, serveur = reseau.Serveur;
        if (ou == Ou::Maison) reseau.Connecte = reseau.Serveur = false;
        ParametresPartie& c = S.ParametresPartie;
        c = ParametresPartie{};
        c.ModePartie = "ChargerMonde";
        c.FichierMonde = fichier + ".sav";
        c.ListePersonnages = Reseau(a) ? std::vector<std::string>{"Cora", "Elwen"}
                                       : std::vector<std::string>{"Aldric", "Brunhild", "Cora", "Elwen"};
        for (const std::string& n : c.ListePersonnages)
            c.PersonnagesChoisis.push_back(std::find(choisis.begin(), choisis.end(), n) != choisis.end());
        c.NomPersoCourant = choisis.front();
        S.FinPartie = 0;
        ModMain::Preparer_Partie();
        ASSERT_EQ(S.FinPartie, 0);
        ASSERT_TRUE(S.Persos.Contient(S.NumeroPersoJoueur));
        EXPECT_EQ(S.Persos(S.NumeroPersoJoueur).Nom, choisis.front());
        S.Partie->EnCours = ClsJeuPartie::EnJeu;
        if (ou == Ou::Maison) {
            // The game played at home ends with the quit save; the host's next game is the second load.
            ServicesPartie().Sauvegarder_Monde_En_Quittant();
            reseau.Connecte = connecte;
            reseau.Serveur = serveur;
        }
    }

    // The world after the second load of `fichier` with the host's whole roster, and the returns of the
    // clients when it is a server's.
    std::vector<Releve> Jouer(const std::string& fichier) {
        const Cas& cas = GetParam();
        const Ancien& a = Anciens()[cas.ancien];
        std::vector<Releve> r;
        // The host's whole roster, its first character current.
        Charger(cas.second, fichier, a.roster);
        if (testing::Test::HasFatalFailure()) return r;
        std::vector<std::pair<PartieBoucle::Pair*, std::string>> revenus;
        if (cas.second == Ou::Serveur) {
            for (const Client& c : kClients) {
                PartieBoucle::Pair& p = partie.NouveauClient(c.joueur, essai::ClePair(1000 + c.installation));
                partie.Avec(p, [&] {
                    EtatJeu& e = p.Etat();
                    ModSavPerso::Charger_Parametres();
                    ClsJeuPerso& perso = e.Persos(e.NumeroPersoJoueur);
                    perso.Init(e.NumeroPersoJoueur, *e.Parametres);
                    perso.Init_Carac(*e.Parametres);
                    EXPECT_TRUE(ModSavPerso::Charger_Perso(c.perso, perso));
                });
                const bool pris = partie.Rejoindre(p);
                for (int t = 0; t < 10; ++t) partie.Tick();
                if (!pris) {
                    r.push_back({std::string(c.joueur) + " refused", "", 0});
                    continue;
                }
                revenus.emplace_back(&p, c.joueur);
                // Its coins on its own copy are the server's.
                const int32_t k = p.Etat().NumerosPersosJoueurs.at(0);
                double copie = -1;
                partie.Avec(p, [&] { copie = p.Etat().Persos(k).Definir_Argent(); });
                EXPECT_DOUBLE_EQ(copie, S.Persos(k).Definir_Argent()) << c.joueur;
                r.push_back({std::string(c.joueur) + " plays " + std::to_string(k), "", copie});
            }
        }
        for (int32_t k = 0; k < S.Persos.Nombre(); ++k) {
            const ClsJeuPerso& c = S.Persos(k);
            std::string joueur = c.Joueur == 0 ? "nobody" : c.Joueur == S.JoueurLocal() ? "host" : "?";
            for (const auto& [p, nom] : revenus)
                if (c.Joueur == p->Id()) joueur = nom;
            r.push_back({c.Nom, joueur, c.Definir_Argent()});
        }
        for (const auto& [p, nom] : revenus) {
            partie.Avec(*p, [] { ModPartieReseau::Quitter_Partie(); });
            p->enJeu = false;
            partie.Avec(partie.Serveur(), [this] { S.Reseau->Message_Lire(false); });
            partie.Tick();
        }
        return r;
    }

    void Copier_Ancien(const std::string& nom) {
        const Ancien& a = Anciens()[GetParam().ancien];
        std::ifstream f(std::filesystem::path(OSTRA_MONDES_ANCIENS) / a.dossier / (std::string(a.nom) + ".sav"), std::ios::binary);
        const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(octets.empty());
        partie.monde.Dossier().Ecrire("Sauvegardes/Mondes/" + nom + ".sav", octets);
    }
};

TEST_P(DoutesMondesAnciens, ASaveGivesEachPlayerWhatTheOlderFileGives) {
    const Cas& cas = GetParam();
    const Ancien& a = Anciens()[cas.ancien];
    ASSERT_NO_FATAL_FAILURE(Copier_Ancien("Ancien"));
    // The older file loaded straight.
    const std::vector<Releve> attendu = Jouer("Ancien");
    ASSERT_FALSE(HasFatalFailure());
    // Played once by this version with some of the host's characters, saved on quitting, loaded again.
    ASSERT_NO_FATAL_FAILURE(Copier_Ancien("Ancien"));
    std::filesystem::remove(partie.monde.Dossier().Racine() / "Sauvegardes" / "Mondes" / "EnQuittant.sav");
    if (cas.premier == Ou::Serveur) {
        ASSERT_NO_FATAL_FAILURE(Charger(Ou::Serveur, "Ancien", Choisis(a, cas.choix)));
        for (int t = 0; t < 10; ++t) partie.Tick();
        ServicesPartie().Sauvegarder_Monde_En_Quittant();
    } else {
        ASSERT_NO_FATAL_FAILURE(Charger(Ou::Maison, "Ancien", Choisis(a, cas.choix)));
    }
    ASSERT_TRUE(partie.monde.Dossier().Existe("Sauvegardes/Mondes/EnQuittant.sav"));
    const std::vector<Releve> obtenu = Jouer("EnQuittant");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(obtenu, attendu);
    // Every player's character is somebody's: the host's roster plays its own, never a stranger's.
    for (const Releve& r : obtenu) EXPECT_NE(r.joueur, "?") << r.nom;
    // By hand, from the scenes: the host's characters with their coins (Cora new to the world, in a
    // villager's slot with its 7 coins); a returning client its own character's coins (Anne's Aldric
    // 555, Bruno's Brunhild 222), a refusal where two Aldrics wait, else a new start (300).
    const std::map<std::string, double> hote = Reseau(a) ? std::map<std::string, double>{{"Elwen", 500}, {"Cora", 7}}
                                                         : std::map<std::string, double>{{"Aldric", 111}, {"Elwen", 500}, {"Brunhild", 300}};
    int joues = 0;
    for (const Releve& r : obtenu) {
        if (r.joueur != "host") continue;
        ++joues;
        ASSERT_EQ(hote.count(r.nom), 1u) << r.nom;
        EXPECT_DOUBLE_EQ(r.pieces, hote.at(r.nom)) << r.nom;
    }
    EXPECT_EQ(joues, static_cast<int>(a.roster.size()));
    if (cas.second == Ou::Serveur) {
        ASSERT_GE(obtenu.size(), 2u);
        const bool deuxAldric = std::string(a.nom) == "DeuxAldric", deuxClients = std::string(a.nom) == "DeuxClients";
        EXPECT_EQ(obtenu[0].nom.find(deuxAldric ? "Anne refused" : "Anne plays"), 0u) << obtenu[0].nom;
        EXPECT_DOUBLE_EQ(obtenu[0].pieces, deuxAldric ? 0 : deuxClients ? 555 : 300);
        EXPECT_DOUBLE_EQ(obtenu[1].pieces, deuxClients ? 222 : 300);
    }
}

INSTANTIATE_TEST_SUITE_P(Anciens, DoutesMondesAnciens, testing::ValuesIn(TousLesCas()),
                         [](const testing::TestParamInfo<Cas>& i) { return NomCas(i.param); });

}  // namespace doutes_mondes_anciens
}  // namespace
