// The server's broadcast of each tick, watched message by message: a scripted minute of a small game
// gives a list checked by hand against the rows of the broadcast; the gate waits for the clients in the
// game only; the floating texts and effects of ticks the broadcast waited through still go out; and the
// window answers keep one memory per client.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MondeTest.h"
#include "PairsCatalogue.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "engine/state/NombresFlottants.h"
#include "net/ClsComMessages.h"
#include "platform/network/TransportBoucle.h"
#include "world/ClsJeuEffet.h"

using essai::PairCatalogue;

namespace {

std::string Texte(const ClsComMessages::Emission& m) {
    return std::to_string(m.Genre) + "/" + std::to_string(m.Code) + " " + std::to_string(m.Indice) +
           (m.Position != 0 ? " @" + std::to_string(m.Position) : "");
}

// The rows a character sends when nothing of it was sent yet (visible, house not standing), in the
// broadcast's order: race, position, name, team, AI switch, attitude and formation, life, its recovery,
// attack, recharge, defence, direction, sex, appearance choice and choice, comment, leader, layer count
// and layers, the five directions' offsets and foreground flags, object appearances shown and their
// count, the shelter flags, and the house's life.
std::vector<std::string> Neuf(int32_t i, int couches) {
    const std::string n = " " + std::to_string(i);
    std::vector<std::string> r;
    for (const char* c : {"5/3", "5/4", "5/1", "5/12", "5/2", "5/95", "5/30", "5/5", "5/44", "5/9", "5/96", "5/10", "5/14",
                          "5/15", "5/17", "5/18", "5/84", "5/80", "5/19"})
        r.push_back(c + n);
    for (int k = 0; k < couches; ++k) r.push_back("5/20" + n + (k ? " @" + std::to_string(k) : ""));
    for (int d = 0; d <= 4; ++d) {
        r.push_back("5/93" + n + (d ? " @" + std::to_string(d) : ""));
        r.push_back("5/94" + n + (d ? " @" + std::to_string(d) : ""));
    }
    for (const char* c : {"5/21", "5/22", "5/24", "5/25", "6/3"}) r.push_back(c + n);
    return r;
}

class Diffusion : public testing::Test {
public:
    MondeTest monde{20, 15};
    ostra::ReseauBoucle reseau;
    std::unique_ptr<PairCatalogue> s = Nouveau("Serveur");
    std::vector<std::string> envois;

    void SetUp() override {
        NouveauxDialogues();
        (*s)->Session_Creer();
        s->messages->EspionEmissions = [this](const ClsComMessages::Emission& m) { envois.push_back(Texte(m)); };
    }
    std::unique_ptr<PairCatalogue> Nouveau(const std::string& nom) {
        return std::make_unique<PairCatalogue>([this] { return std::make_unique<ostra::TransportBoucle>(reseau); }, nom);
    }
    std::unique_ptr<PairCatalogue> Client(const std::string& nom) {
        auto c = Nouveau(nom);
        (*c)->Rafraichir_Parties();
        (*c)->Session_Rejoindre(0);
        (*s)->Rafraichir_Joueurs();
        return c;
    }
    // One tick of the server's broadcast; what it sent.
    std::vector<std::string> Tick() {
        envois.clear();
        s->messages->Monde_EnCours(0, true);
        return envois;
    }
};

TEST_F(Diffusion, AScriptedMinuteSendsOnlyWhatChangedRowByRow) {
    auto& e = monde.Etat();
    auto lobby = Client("Lobby");  // a player still in the lobby holds nothing back
    const int f = monde.Fief();
    const int a = monde.Perso(0, 64, 64, f);
    const int b = monde.Perso(0, 128, 64, f);
    e.Persos(a).Nombre_ApparenceBase(2);
    ASSERT_EQ(e.Persos(b).Nombre_ApparenceBase(), 1);
    ASSERT_EQ(e.Persos(a).Nombre_ApparenceObjet(), 0);
    int16_t fabrique = -1;
    for (int16_t t = 0; t < monde.Parametres().NombreTypeBatiments && fabrique < 0; ++t)
        if (monde.Parametres().Batiment_Fabrique(t)) fabrique = t;
    ASSERT_GE(fabrique, 0);

    std::map<int, std::vector<std::string>> vu;
    for (int t = 0; t < 600; ++t) {
        ClsJeuPerso& A = e.Persos(a);
        ClsJeuPerso& B = e.Persos(b);
        switch (t) {
            case 10: A.PositionX += 4; break;  // one axis moves: both coordinates go
            case 20: B.Vie -= 5; break;
            case 30:  // inside a house: only race, place, name, team and shelter rows are compared
                B.DansUneMaison = true;
                B.Vie -= 5;
                B.Direction = 3;
                break;
            case 40: B.DansUneMaison = false; break;  // what changed meanwhile goes out now
            case 50: {
                ClsJeuBatiment& h = e.Maisons(a);
                h.MaxVie = 100;
                h.Vie = 100;
                h.TypeBatiment = fabrique;
                h.Construit = true;
                h.PositionX = 200;
                h.PositionY = 96;
                h.MaxStock = 50;
                h.Definir_Stock(7.5);  // kept as 8: differs at every broadcast
                break;
            }
            case 60: e.Maisons(a).Definir_Stock(8); break;  // equal to what is kept: nothing more
            case 100: monde.Perso(0, 32, 32, f); break;      // a new character: count, then its rows
            case 300: {
                auto effet = std::make_unique<ClsJeuEffet>();
                effet->Duree = 10;  // steps of 0.1: Temps passes 1 without landing on it
                effet->NombreEtapes = 5;
                effet->Actif = true;
                e.Effets.Add(std::move(effet));
                break;
            }
            case 400: e.Fiefs(f).Epoque = 1; break;
            case 500:
                A.NumeroEquipe = 7;
                B.Nom = "Bruno";
                break;
            case 550:
                A.Parole = true;
                A.Definir_Commentaires("Bonjour");
                break;
            default: break;
        }
        for (int32_t n = 1; n <= e.Effets.Count(); ++n) e.Effets(n).Etape_Suivante();
        const auto t_envois = Tick();
        if (!t_envois.empty()) vu[t] = t_envois;
    }

    std::map<int, std::vector<std::string>> attendu;
    auto& debut = attendu[0];
    debut.push_back("5/26 1");
    for (const auto& l : Neuf(a, 2)) debut.push_back(l);
    for (const auto& l : Neuf(b, 1)) debut.push_back(l);
    for (const char* l : {"8/0 0", "7/0 0", "8/1 0", "7/1 0", "7/2 0", "8/5 0", "8/6 0", "8/2 0", "8/3 0", "8/4 0"})
        debut.push_back(l);
    attendu[10] = {"5/4 0"};
    attendu[20] = {"5/5 1"};
    attendu[30] = {"5/24 1"};
    attendu[40] = {"5/5 1", "5/14 1", "5/24 1"};
    attendu[50] = {"6/3 0", "6/0 0", "6/1 0", "6/2 0", "6/4 0"};
    for (int t = 51; t <= 59; ++t) attendu[t] = {"6/4 0"};
    attendu[100] = {"5/26 2"};
    ASSERT_EQ(e.Persos(2).Nombre_ApparenceBase(), 1);  // a new character has one layer
    for (const auto& l : Neuf(2, 1)) attendu[100].push_back(l);
    attendu[310] = {"12/0 1", "12/1 1"};
    attendu[400] = {"8/2 0"};
    attendu[500] = {"5/12 0", "5/1 1"};
    attendu[550] = {"5/84 0"};
    for (const auto& [t, l] : attendu) {
        EXPECT_EQ(vu[t].size(), l.size()) << "tick " << t;
        for (size_t k = 0; k < l.size() && k < vu[t].size(); ++k) EXPECT_EQ(vu[t][k], l[k]) << "tick " << t << ", message " << k;
    }
    EXPECT_EQ(vu.size(), attendu.size());
}

TEST_F(Diffusion, TheGateWaitsForClientsInTheGameOnlyAndLosesNoTextOrEffectMeanwhile) {
    auto& e = monde.Etat();
    auto textes = std::make_unique<ostra::NombresFlottantsEnregistreur>();
    auto* flottants = textes.get();
    e.AffDegats = std::move(textes);
    const int f = monde.Fief();
    monde.Perso(0, 64, 64, f);
    auto anne = Client("Anne");
    auto lobby = Client("Lobby");
    EXPECT_FALSE(Tick().empty());  // nobody in the game yet: the broadcast runs

    // Anne receives the world: from now on each broadcast waits for her end of tick.
    s->messages->Monde_Debut(anne->Id());
    EXPECT_EQ(s->messages->ClientsEnJeu().count(anne->Id()), 1U);
    flottants->Ajouter_Degat(10, 20, "12", true, 0);
    auto effet = std::make_unique<ClsJeuEffet>();
    effet->Temps = 1;
    effet->Actif = true;
    e.Effets.Add(std::move(effet));
    e.Persos(0).PositionX += 1;
    EXPECT_TRUE(Tick().empty());  // Anne did not say her tick is over
    flottants->Ajouter_Texte(30, 40, "Poison");
    EXPECT_TRUE(Tick().empty());

    (*s)->Joueur_InfosAJour(anne->Id(), true);  // her 1/3; the lobby player is not waited for
    EXPECT_EQ(Tick(), (std::vector<std::string>{"5/4 0", "11/0 1", "11/1 1", "11/2 1", "11/0 2", "11/1 2", "11/2 2",
                                                "12/0 1", "12/1 1"}));
    // Told once.
    EXPECT_TRUE(Tick().empty());

    // Once she leaves, she is no longer waited for.
    (*s)->Joueur_InfosAJour(anne->Id(), false);
    e.Persos(0).PositionX += 1;
    EXPECT_TRUE(Tick().empty());
    anne.reset();
    (*s)->Rafraichir_Joueurs();
    EXPECT_EQ(Tick(), std::vector<std::string>{"5/4 0"});
}

TEST_F(Diffusion, ALateClientHoldsTheBroadcastBackAQuarterSecondAtMostAndASilentOneNotAtAll) {
    auto& e = monde.Etat();
    const int f = monde.Fief();
    monde.Perso(0, 64, 64, f);
    auto anne = Client("Anne");
    auto bruno = Client("Bruno");
    double& horloge = s->lc.horloge;
    horloge = 100;
    s->messages->Monde_Debut(anne->Id());
    s->messages->Monde_Debut(bruno->Id());
    // A client's end of tick, through the server's receiver; the server's tick ends by clearing them.
    const auto fin = [&](PairCatalogue& c) {
        c.messages->Infos_Monde_Encours(c.Id());
        (*s)->Message_Lire(false);
    };
    const auto tick = [&](double t) {
        horloge = t;
        e.Persos(0).PositionX += 1;
        const bool envoye = !Tick().empty();
        (*s)->Joueur_Tous_InfosAJour(false);
        return envoye;
    };
    fin(*anne);
    fin(*bruno);
    EXPECT_TRUE(tick(100));
    // Bruno is late: the broadcast waits for him a quarter of a second, then goes on without him.
    fin(*anne);
    e.Persos(0).PositionX += 1;
    horloge = 100.1;
    EXPECT_TRUE(Tick().empty());
    horloge = 100.3;
    EXPECT_TRUE(Tick().empty());
    horloge = 100.36;
    EXPECT_EQ(Tick(), std::vector<std::string>{"5/4 0"});
    (*s)->Joueur_Tous_InfosAJour(false);
    // Still late: each broadcast waits its quarter of a second again.
    fin(*anne);
    EXPECT_FALSE(tick(101));
    EXPECT_FALSE(tick(101.2));
    EXPECT_TRUE(tick(101.3));
    // Silent for five seconds: no longer waited for at all, and named once in the log.
    testing::internal::CaptureStderr();
    for (const double t : {105.0, 105.1, 105.2}) {
        fin(*anne);
        EXPECT_TRUE(tick(t)) << t;
    }
    const std::string journal = testing::internal::GetCapturedStderr();
    size_t n = 0;
    for (size_t i = journal.find("ne finit plus"); i != std::string::npos; i = journal.find("ne finit plus", i + 1)) ++n;
    EXPECT_EQ(n, 1u) << journal;
    // Back: his next end of tick makes him waited for again.
    fin(*bruno);
    fin(*anne);
    EXPECT_TRUE(tick(106));
    fin(*anne);
    EXPECT_FALSE(tick(106.1));
}

// A client that ends no tick for fifteen seconds is dropped from the session by the server and leaves
// the game (its characters retired, its memories gone); one that ends its ticks is never dropped.
TEST_F(Diffusion, AClientSilentForFifteenSecondsIsDroppedFromTheSessionAndLeavesTheGame) {
    auto& e = monde.Etat();
    const int f = monde.Fief();
    monde.Perso(0, 64, 64, f);
    auto anne = Client("Anne");
    auto bruno = Client("Bruno");
    const int32_t A = anne->Id(), B = bruno->Id();
    const int kb = monde.Perso(0, 96, 64, f);
    e.Persos(kb).Joueur = B;
    double& horloge = s->lc.horloge;
    horloge = 100;
    s->messages->Monde_Debut(A);
    s->messages->Monde_Debut(B);
    const auto fin = [&](PairCatalogue& c) {
        c.messages->Infos_Monde_Encours(c.Id());
        (*s)->Message_Lire(false);
    };
    const auto tick = [&](double t) {
        horloge = t;
        fin(*anne);  // Anne ends every tick
        Tick();
        (*s)->Rafraichir_Joueurs();
        (*s)->Joueur_Tous_InfosAJour(false);
    };
    const auto liste = [&] {
        std::vector<ostra::JoueurSession> j;
        ostra::ErreurTransport x;
        s->transport->ListerJoueurs(j, x);
        std::set<int32_t> ids;
        for (const auto& k : j) ids.insert(k.id);
        return ids;
    };
    fin(*bruno);
    tick(100);
    for (const double t : {105.0, 110.0, 114.9}) tick(t);
    EXPECT_EQ(liste().count(B), 1U);
    EXPECT_EQ(s->messages->ClientsEnJeu().count(B), 1U);
    testing::internal::CaptureStderr();
    tick(115.1);
    const std::string journal = testing::internal::GetCapturedStderr();
    EXPECT_NE(journal.find("le joueur " + std::to_string(B) + " n'a pas fini de tour depuis 15 s"), std::string::npos) << journal;
    EXPECT_EQ(liste().count(B), 0U);
    EXPECT_EQ(s->messages->JoueursConnus().count(B), 0U);
    EXPECT_EQ(e.Persos(kb).Joueur, 0);
    EXPECT_EQ(s->messages->PersosGardes().count(kb), 1U);  // it waits for Bruno, nobody's
    // Bruno finds his session gone; Anne plays on, and is never dropped.
    (*bruno)->Rafraichir_Joueurs();
    EXPECT_FALSE((*bruno)->Connecte);
    for (double t = 116; t < 140; t += 1) tick(t);
    EXPECT_EQ(liste().count(A), 1U);
    EXPECT_EQ(s->messages->ClientsEnJeu().count(A), 1U);
    EXPECT_TRUE((*anne)->Connecte);
}

// A client that has the world but has not yet ended a tick is loading it: a slow machine takes far
// more than fifteen seconds, so it is dropped only after two minutes; its first end of tick brings the
// fifteen-second rule back.
TEST_F(Diffusion, AClientStillLoadingTheWorldIsGivenTwoMinutesBeforeItIsDropped) {
    auto& e = monde.Etat();
    const int f = monde.Fief();
    monde.Perso(0, 64, 64, f);
    auto anne = Client("Anne");
    auto bruno = Client("Bruno");
    auto claire = Client("Claire");
    const int32_t B = bruno->Id(), C = claire->Id();
    double& horloge = s->lc.horloge;
    horloge = 100;
    s->messages->Monde_Debut(anne->Id());
    s->messages->Monde_Debut(B);
    s->messages->Monde_Debut(C);
    const auto fin = [&](PairCatalogue& c) {
        c.messages->Infos_Monde_Encours(c.Id());
        (*s)->Message_Lire(false);
    };
    const auto tick = [&](double t) {
        horloge = t;
        fin(*anne);
        e.Persos(0).PositionX += 1;
        Tick();
        (*s)->Rafraichir_Joueurs();
        (*s)->Joueur_Tous_InfosAJour(false);
    };
    const auto enJeu = [&](int32_t id) { return s->messages->ClientsEnJeu().count(id) == 1; };
    // Bruno and Claire load; at 150 s Claire has loaded and ends one tick, then goes silent.
    for (double t = 100; t < 150; t += 5) tick(t);
    fin(*claire);
    tick(150);
    tick(165.1);
    EXPECT_FALSE(enJeu(C)) << "silent fifteen seconds after her first tick";
    for (const double t : {170.0, 200.0, 219.9}) tick(t);
    EXPECT_TRUE(enJeu(B)) << "still loading at 119.9 s";
    testing::internal::CaptureStderr();
    tick(220.1);
    const std::string journal = testing::internal::GetCapturedStderr();
    EXPECT_NE(journal.find("le joueur " + std::to_string(B) + " n'a pas fini de charger le monde depuis 120 s"), std::string::npos)
        << journal;
    EXPECT_FALSE(enJeu(B));
    EXPECT_TRUE(enJeu(anne->Id()));
}

TEST_F(Diffusion, EachClientsWindowAnswersHaveTheirOwnMemory) {
    auto& e = monde.Etat();
    const int f = monde.Fief();
    const int a = monde.Perso(0, 64, 64, f);
    auto& m = *s->messages;
    const auto caracs = [&](int32_t id) {
        envois.clear();
        m.Perso_Caracs2(a, id);
        return envois;
    };
    e.Persos(a).Vitalite = 0;  // a value of 0 is sent too, the first time
    const auto premiere = caracs(1001);
    EXPECT_EQ(premiere, (std::vector<std::string>{"5/59 0", "5/60 0", "5/61 0", "5/62 0", "5/63 0", "5/64 0",
                                                  "5/65 0", "5/66 0", "5/67 0"}));
    // Another client asking in the same tick gets it all too; the first asking again gets nothing.
    EXPECT_EQ(caracs(1002), premiere);
    EXPECT_TRUE(caracs(1001).empty());
    // Money that goes 120 → 120.5 → 120 between two requests sends nothing the second time.
    e.Persos(a).Definir_Argent(120);
    envois.clear();
    m.Perso_Caracs(a, 1001);
    EXPECT_NE(std::find(envois.begin(), envois.end(), "5/76 0"), envois.end());
    e.Persos(a).Definir_Argent(120.5);
    e.Persos(a).Definir_Argent(120);
    envois.clear();
    m.Perso_Caracs(a, 1001);
    EXPECT_TRUE(envois.empty());
    // Outside its castle no resurrection time; once inside, it goes when it differs.
    e.Persos(a).DureeRessurection = 30;
    envois.clear();
    m.Perso_Caracs(a, 1001);
    EXPECT_TRUE(envois.empty());
    e.Persos(a).DansSonChateau = true;
    envois.clear();
    m.Perso_Caracs(a, 1001);
    EXPECT_EQ(envois, std::vector<std::string>{"5/85 0"});
    // A request about nothing gets no answer; a house whose type makes nothing gets an empty one.
    envois.clear();
    m.Perso_Caracs(99, 1001);
    m.Maison_ListeStock(a, 1001);
    EXPECT_TRUE(envois.empty());
}

TEST_F(Diffusion, TheWholeWorldGoesInItsFixedOrderAndEmptiesThePilesAndDecorsFirst) {
    auto& e = monde.Etat();
    const int f = monde.Fief();
    const int a = monde.Perso(0, 64, 64, f);
    monde.Gisement(0, 100, 100);
    e.Persos(a).Definir_ApparenceObjet(1, 4);  // each write one past the last appends a layer
    e.Persos(a).Definir_ApparenceObjet(2, 6);
    s->messages->Monde_Debut(1002);
    const auto& l = envois;
    const auto position = [&](const std::string& m) { return std::find(l.begin(), l.end(), m) - l.begin(); };
    // Dimensions and the deposit, character and fief arrays first (every broadcast record that reaches
    // the joining player while the rest is on its way finds its element), then the deposits, then the
    // character in the order its receivers need.
    ASSERT_GE(l.size(), 7U);
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 7),
              (std::vector<std::string>{"3/0 0", "4/0 0", "5/0 0", "8/0 0", "4/1 0", "5/2 0", "5/3 0"}));
    EXPECT_EQ(std::count(l.begin(), l.end(), "8/0 0"), 1);
    EXPECT_LT(position("5/25 0"), position("7/0 0"));  // the fiefs after the characters
    // Five pairs of offsets and foreground flags whatever the layers; two object layers from 1.
    int paires = 0;
    for (int d = 0; d <= 4; ++d) {
        const std::string suffixe = d ? " @" + std::to_string(d) : "";
        if (position("5/94 0" + suffixe) == position("5/93 0" + suffixe) + 1) ++paires;
    }
    EXPECT_EQ(paires, 5);
    EXPECT_EQ(position("5/23 0 @2"), position("5/23 0 @1") + 1);
    EXPECT_EQ(position("5/22 0 @2") + 1, position("5/23 0 @1"));
    // No pile, no decor: each list is emptied and nothing is appended to it.
    EXPECT_EQ(std::count(l.begin(), l.end(), "9/0 0"), 1);
    EXPECT_EQ(std::count(l.begin(), l.end(), "10/0 0"), 1);
    for (const auto& m : l) EXPECT_TRUE(m.rfind("9/3", 0) != 0 && m.rfind("10/4", 0) != 0) << m;
    // The terrain: one 3/2 per cell, then the map's picture, then its end, always last.
    const auto cellules = std::count_if(l.begin(), l.end(), [](const std::string& m) { return m.rfind("3/2 ", 0) == 0; });
    EXPECT_EQ(cellules, e.Monde->NombreCases());
    EXPECT_EQ(l[l.size() - 2], "3/4 0");
    EXPECT_EQ(l.back(), "3/3 0");
    EXPECT_EQ(position("3/2 0") + cellules, static_cast<std::ptrdiff_t>(l.size()) - 2);
    // The joining player is now waited for by the broadcast.
    EXPECT_EQ(s->messages->ClientsEnJeu().count(1002), 1U);
}

}  // namespace
