// A client's windows over the loopback: each tick it asks the server for what its open windows show,
// and brings its character's levels up to date itself, so that its building, characteristics, skills
// and inventory windows follow the server's values tick by tick. A client that joins a running game
// sees the houses laid before it came, and the server counts the joining player's fief citizens.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "FiefsBoucle.h"
#include "PartieBoucle.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "net/ModPartieReseau.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace {

class FenetresClient : public testing::Test {
public:
    PartieBoucle partie{32, 24};
    int16_t fabrique = -1;  // a building type that makes objects

    void SetUp() override {
        MondeTest& m = partie.monde;
        auto& e = m.Etat();
        const auto [f0, f1] = DeuxFiefsEloignes(m);
        for (int i = 0; i < 6; ++i) m.Perso(0, 96 + 48 * i, 200, i % 2 ? f1 : f0);
        e.NumeroPersoJoueur = 0;
        e.Persos(0).Joueur = e.Reseau->PlayerID;
        for (int16_t t = 0; t < m.Parametres().NombreTypeBatiments && fabrique < 0; ++t)
            if (m.Parametres().Batiment_Fabrique(t) && m.Parametres().Batiment_NombreObjetsFabriques(t) > 0) fabrique = t;
        ASSERT_GE(fabrique, 0);
        // Houses laid before anybody joins, and a first tick of the server: its memory of what it
        // broadcast already holds their places.
        m.Maison(1, fabrique, 420, 300);
        m.Maison(2, fabrique, 180, 420);
        partie.Tick();
    }

    EtatJeu& S() { return partie.Serveur().Etat(); }
    // Runs f on the server's world.
    void AuServeur(const std::function<void(EtatJeu&)>& f) {
        partie.Avec(partie.Serveur(), [&] { f(partie.Serveur().Etat()); });
    }
};

TEST_F(FenetresClient, AJoiningClientSeesTheHousesLaidBeforeItAndItsFiefsCitizensAreCounted) {
    // One of fief 1's three characters is dead; the counts are wrong until the join recounts them.
    AuServeur([](EtatJeu& e) {
        e.Persos(3).Vivant(false);
        for (auto& f : e.Fiefs) f.NombreCitoyens = f.NombreMorts = 0;
    });
    auto& anne = partie.NouveauClient("Anne");
    ASSERT_TRUE(partie.Rejoindre(anne));
    // Fief 1 holds characters 1, 3 and 5.
    EXPECT_EQ(S().Fiefs(1).NombreCitoyens, 3);
    EXPECT_EQ(S().Fiefs(1).NombreMorts, 1);
    EXPECT_GE(S().Fiefs(0).NombreCitoyens, 3);
    EtatJeu& c = anne.Etat();
    for (const auto& [i, x, y] : {std::tuple{1, 420, 300}, std::tuple{2, 180, 420}}) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(c.Maisons.Contient(i));
        EXPECT_EQ(c.Maisons(i).PositionX, x);
        EXPECT_EQ(c.Maisons(i).PositionY, y);
        EXPECT_EQ(c.Maisons(i).TypeBatiment, fabrique);
        EXPECT_TRUE(c.Maisons(i).Visible());
    }
    EXPECT_EQ(c.Fiefs(1).NombreCitoyens, 3);
}

// For each window: the server changes what the window shows at every tick; with the window open the
// client has the server's value after each tick, with it closed it keeps what it had.
TEST_F(FenetresClient, OpenWindowsFollowTheServersValuesTickByTick) {
    auto& anne = partie.NouveauClient("Anne");
    ASSERT_TRUE(partie.Rejoindre(anne));
    const int32_t k = anne.Etat().NumerosPersosJoueurs[0];
    ASSERT_EQ(S().Persos(k).Nom, "Anne");
    const int32_t f = S().Persos(k).NumeroFief;
    // Anne owns a workshop and stays in her castle (the server's tick would have her step out: she is
    // put back before each tick).
    AuServeur([&](EtatJeu&) { partie.monde.Maison(k, fabrique, 300, 500); });
    const auto tick = [&] {
        AuServeur([&](EtatJeu& e) {
            e.Persos(k).DansSonChateau = true;
            e.Persos(k).IndiceChateau = f;
        });
        partie.Tick();
    };
    for (int t = 0; t < 3; ++t) tick();
    ASSERT_TRUE(anne.Etat().Persos(k).DansSonChateau);

    struct Cas {
        const char* fenetre;
        ModPartieReseau::FenetresOuvertes ouvertes;
        std::function<void(EtatJeu&, int)> changer;  // the server's value at tick t
        std::function<double(EtatJeu&)> lire;
    };
    const Cas cas[] = {
        {"caractéristiques", {false, true, false, false},
         [&](EtatJeu& e, int t) { e.Persos(k).ExpAttaque = 3.25 * t; },
         [&](EtatJeu& e) { return e.Persos(k).ExpAttaque; }},
        {"compétences", {false, false, true, false},
         [&](EtatJeu& e, int t) { e.Persos(k).Definir_ExpSpeciales(1, 7.5 * t); },
         [&](EtatJeu& e) { return e.Persos(k).Definir_ExpSpeciales(1); }},
        {"inventaire de la maison", {false, false, false, true},
         [&](EtatJeu& e, int t) { e.Maisons(k).Definir_ObjetsInventaire(0, static_cast<int16_t>(t % 5)); },
         [&](EtatJeu& e) { return double(e.Maisons(k).Definir_ObjetsInventaire(0)); }},
        {"château", {true, false, false, false},
         [&](EtatJeu& e, int t) { e.Fiefs(f).Definir_ressources(0, 11.5 + t); },
         [&](EtatJeu& e) { return e.Fiefs(f).Definir_ressources(0); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fenetre);
        for (const bool ouverte : {false, true}) {
            anne.services.fenetres = ouverte ? c.ouvertes : ModPartieReseau::FenetresOuvertes{};
            // The client asks at the end of its tick; the server answers in its next one.
            tick();
            const double avant = c.lire(anne.Etat());
            for (int t = 1; t <= 4; ++t) {
                AuServeur([&](EtatJeu& e) { c.changer(e, t + (ouverte ? 10 : 0)); });
                tick();
                const double serveur = c.lire(S());
                if (ouverte)
                    EXPECT_EQ(c.lire(anne.Etat()), serveur) << "tick " << t;
                else
                    EXPECT_EQ(c.lire(anne.Etat()), avant) << "tick " << t;
            }
        }
    }
    anne.services.fenetres = {};
}

// A house's stock of made objects shows in the building window while the character is in that house.
TEST_F(FenetresClient, TheBuildingWindowFollowsTheStockOfTheHouseTheCharacterIsIn) {
    auto& anne = partie.NouveauClient("Anne");
    ASSERT_TRUE(partie.Rejoindre(anne));
    const int32_t k = anne.Etat().NumerosPersosJoueurs[0];
    AuServeur([&](EtatJeu& e) {
        e.Persos(k).DansUneMaison = true;
        e.Persos(k).IndiceMaison = 1;
    });
    for (int t = 0; t < 3; ++t) partie.Tick();
    anne.services.fenetres.Batiment = true;
    partie.Tick();
    for (int t = 1; t <= 4; ++t) {
        AuServeur([&](EtatJeu& e) { e.Maisons(1).Stock_Objets(0, 2.0 * t); });
        partie.Tick();
        EXPECT_EQ(anne.Etat().Maisons(1).Stock_Objets(0), 2.0 * t) << "tick " << t;
    }
    // Out of the house the stock is no longer asked for.
    AuServeur([&](EtatJeu& e) { e.Persos(k).DansUneMaison = false; });
    for (int t = 0; t < 2; ++t) partie.Tick();
    AuServeur([&](EtatJeu& e) { e.Maisons(1).Stock_Objets(0, 40); });
    partie.Tick();
    EXPECT_EQ(anne.Etat().Maisons(1).Stock_Objets(0), 8.0);
}

// The building window's house as the character goes from house to house: the client learns its
// character's new house a tick after it stands in it, and asks in between for the one its window still
// shows; that request is answered, not refused, and the next ones ask for the new house. At home the
// window shows the own house, whatever house the character last aimed at. A request for a house the
// window does not show is refused.
TEST_F(FenetresClient, TheBuildingWindowGetsTheHouseItShowsAsTheCharacterGoesFromHouseToHouse) {
    auto& anne = partie.NouveauClient("Anne");
    ASSERT_TRUE(partie.Rejoindre(anne));
    const int32_t k = anne.Etat().NumerosPersosJoueurs[0];
    AuServeur([&](EtatJeu&) { partie.monde.Maison(k, fabrique, 300, 500); });
    const auto refus = [&] { return S().ComMessages->Refuses(); };
    const auto dans = [&](int32_t maison) {
        AuServeur([&](EtatJeu& e) {
            e.Persos(k).DansUneMaison = maison != k;
            e.Persos(k).DansSaMaison = maison == k;
            if (maison != k) e.Persos(k).IndiceMaison = maison;
        });
    };
    dans(1);
    for (int t = 0; t < 3; ++t) partie.Tick();
    anne.services.fenetres.Batiment = true;
    partie.Tick();
    const int32_t avant = refus();
    EXPECT_EQ(avant, 0) << "the join and the first window asked nothing refused";
    // Out of house 1 and into house 2 within one tick of the server, back into 1, then home with house 1
    // still aimed at.
    for (const int32_t maison : {2, 1, k}) {
        SCOPED_TRACE(maison);
        dans(maison);
        for (int t = 1; t <= 3; ++t) {
            AuServeur([&](EtatJeu& e) { e.Maisons(maison).Stock_Objets(0, 10.0 * maison + t); });
            partie.Tick();
        }
        EXPECT_EQ(refus(), avant);
        EXPECT_EQ(anne.Etat().Maisons(maison).Stock_Objets(0), 10.0 * maison + 3);
    }
    // A house the window does not show: refused, and its stock stays unknown to the client.
    AuServeur([&](EtatJeu& e) { e.Maisons(2).Stock_Objets(0, 77); });
    partie.Avec(anne, [&] { anne.Etat().ComMessages->Infos_Maison(2, anne.Id()); });
    partie.Tick();
    EXPECT_EQ(refus(), avant + 1);
    EXPECT_EQ(anne.Etat().Maisons(2).Stock_Objets(0), 20.0 + 3);
    anne.services.fenetres = {};
}

// The client's own inventory follows the server's tick by tick with the count of every stack: a
// stack growing, shrinking, emptied, and another object's stack in its place.
TEST_F(FenetresClient, TheInventoryReachesTheClientWithTheCountOfEachStack) {
    auto& anne = partie.NouveauClient("Anne");
    ASSERT_TRUE(partie.Rejoindre(anne));
    const int32_t k = anne.Etat().NumerosPersosJoueurs[0];
    const ClsJeuParam& P = *S().Parametres;
    int16_t pile = -1, autre = -1;  // two objects that stack by five or more
    for (int16_t o = 0; o < P.NombreObjets; ++o) {
        if (P.Objet_Superposable(o) < 5 || P.Objet_Unique(o)) continue;
        if (pile < 0) pile = o;
        else if (autre < 0) autre = o;
    }
    ASSERT_TRUE(pile >= 0 && autre >= 0);
    int16_t place = -1;  // the first empty slot of her inventory
    AuServeur([&](EtatJeu& e) {
        for (int16_t s = 0; s < e.Persos(k).Nombre_Objets_Inventaire() && place < 0; ++s)
            if (!e.Persos(k).Objet_Inventaire_Actif(s)) place = s;
    });
    ASSERT_GE(place, 0);
    struct Cas {
        int16_t objet;  // -1: the slot emptied
        int16_t nombre;
    };
    for (const Cas& c : {Cas{pile, 1}, Cas{pile, 3}, Cas{pile, 5}, Cas{pile, 2}, Cas{-1, 0}, Cas{autre, 4}}) {
        SCOPED_TRACE(std::to_string(c.objet) + " x" + std::to_string(c.nombre));
        AuServeur([&](EtatJeu& e) {
            ClsJeuPerso& p = e.Persos(k);
            if (c.objet < 0) {
                while (p.Objet_Inventaire_Actif(place)) p.Objet_Inventaire_Detruire(place);
                return;
            }
            if (p.Objet_Inventaire_Type(place) != c.objet) p.Objet_Inventaire_Charger(place, c.objet, P);
            p.Objet_Inventaire_Nombre(place, c.nombre);
        });
        partie.Tick();
        const ClsJeuPerso& client = anne.Etat().Persos(k);
        EXPECT_EQ(client.Objet_Inventaire_Type(place), c.objet);
        if (c.objet >= 0) {
            EXPECT_EQ(client.Objet_Inventaire_Nombre(place), c.nombre);
        }
        EXPECT_EQ(client.Objet_NombreType(pile), S().Persos(k).Objet_NombreType(pile));
        EXPECT_EQ(client.Objet_NombreType(autre), S().Persos(k).Objet_NombreType(autre));
    }
}

// The levels follow from the experience the characteristics window brings: the client works them out
// in its own tick, as the server does.
TEST_F(FenetresClient, TheClientWorksOutItsCharactersLevelsFromTheExperienceItReceives) {
    auto& anne = partie.NouveauClient("Anne");
    ASSERT_TRUE(partie.Rejoindre(anne));
    const int32_t k = anne.Etat().NumerosPersosJoueurs[0];
    anne.services.fenetres.Caracteristiques = true;
    partie.Tick();
    const int32_t niveau = anne.Etat().Persos(k).NivAttaque;
    AuServeur([&](EtatJeu& e) {
        e.Persos(k).ExpAttaque += 5000;
        e.Persos(k).Gestion_Tous_Niveaux();
    });
    ASSERT_GT(S().Persos(k).NivAttaque, niveau);
    partie.Tick();
    EXPECT_EQ(anne.Etat().Persos(k).ExpAttaque, S().Persos(k).ExpAttaque);
    EXPECT_EQ(anne.Etat().Persos(k).NivAttaque, S().Persos(k).NivAttaque);
}

// The resurrection time travels with the character's data only while the character is in its own
// castle: outside, or in another fief's castle, the client keeps what it had; the first request in
// its own castle brings the server's time.
TEST_F(FenetresClient, TheResurrectionTimeComesOnlyInTheOwnCastle) {
    auto& anne = partie.NouveauClient("Anne");
    ASSERT_TRUE(partie.Rejoindre(anne));
    const int32_t k = anne.Etat().NumerosPersosJoueurs[0];
    const int32_t f = S().Persos(k).NumeroFief;
    const int32_t autre = f == 0 ? 1 : 0;
    struct Cas {
        const char* lieu;
        bool sonChateau, unChateau;
        bool recu;
    };
    int duree = 40;
    for (const Cas c : {Cas{"dehors", false, false, false}, Cas{"chez un autre", false, true, false},
                        Cas{"chez elle", true, false, true}, Cas{"dehors encore", false, false, false}}) {
        SCOPED_TRACE(c.lieu);
        for (int t = 0; t < 3; ++t) {
            const double avant = anne.Etat().Persos(k).DureeRessurection;
            duree += 7;
            AuServeur([&](EtatJeu& e) {
                ClsJeuPerso& p = e.Persos(k);
                p.DansSonChateau = c.sonChateau;
                p.DansUnChateau = c.unChateau;
                p.IndiceChateau = c.sonChateau ? f : c.unChateau ? autre : -1;
                p.DureeRessurection = duree;
            });
            partie.Tick();
            if (c.recu)
                EXPECT_EQ(anne.Etat().Persos(k).DureeRessurection, S().Persos(k).DureeRessurection) << "tick " << t;
            else
                EXPECT_EQ(anne.Etat().Persos(k).DureeRessurection, avant) << "tick " << t;
        }
    }
}

// A row of the character's data that carries two values travels when either of them changes: the
// energy or the magic under an unchanged maximum.
TEST_F(FenetresClient, ARowOfTwoValuesTravelsWhenEitherChanges) {
    auto& anne = partie.NouveauClient("Anne");
    ASSERT_TRUE(partie.Rejoindre(anne));
    const int32_t k = anne.Etat().NumerosPersosJoueurs[0];
    partie.Tick();
    struct Cas {
        const char* valeur;
        std::function<void(ClsJeuPerso&, int)> changer;
        std::function<double(const ClsJeuPerso&)> lire;
    };
    const Cas cas[] = {
        {"énergie", [](ClsJeuPerso& p, int t) { p.Energie = 1 + t; }, [](const ClsJeuPerso& p) { return p.Energie; }},
        {"magie", [](ClsJeuPerso& p, int t) { p.Magie = 0.5 * t; }, [](const ClsJeuPerso& p) { return p.Magie; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.valeur);
        for (int t = 1; t <= 3; ++t) {
            AuServeur([&](EtatJeu& e) { c.changer(e.Persos(k), t); });
            partie.Tick();
            EXPECT_NEAR(c.lire(anne.Etat().Persos(k)), c.lire(S().Persos(k)), 1e-3) << "tick " << t;
        }
    }
}

// The building window follows the stock of the character's own house while it is at home, as it does
// in another's house.
TEST_F(FenetresClient, TheBuildingWindowFollowsTheStockOfTheCharactersOwnHouseAtHome) {
    auto& anne = partie.NouveauClient("Anne");
    ASSERT_TRUE(partie.Rejoindre(anne));
    const int32_t k = anne.Etat().NumerosPersosJoueurs[0];
    AuServeur([&](EtatJeu&) { partie.monde.Maison(k, fabrique, 300, 500); });
    const auto chezElle = [&] {
        AuServeur([&](EtatJeu& e) {
            e.Persos(k).DansSaMaison = true;
            e.Persos(k).DansUneMaison = false;
            e.Persos(k).IndiceMaison = k;
        });
    };
    for (int t = 0; t < 3; ++t) {
        chezElle();
        partie.Tick();
    }
    anne.services.fenetres.Batiment = true;
    chezElle();
    partie.Tick();
    for (int t = 1; t <= 4; ++t) {
        chezElle();
        AuServeur([&](EtatJeu& e) { e.Maisons(k).Stock_Objets(0, 3.0 * t); });
        partie.Tick();
        EXPECT_EQ(anne.Etat().Maisons(k).Stock_Objets(0), 3.0 * t) << "tick " << t;
    }
    anne.services.fenetres = {};
}

// The castle window shows every resource of its fief's stock, the last one included.
TEST_F(FenetresClient, TheCastleWindowShowsEveryResourceOfTheFiefsStock) {
    auto& anne = partie.NouveauClient("Anne");
    ASSERT_TRUE(partie.Rejoindre(anne));
    const int32_t k = anne.Etat().NumerosPersosJoueurs[0];
    const int32_t f = S().Persos(k).NumeroFief;
    const int16_t n = S().Parametres->NombreRessources;
    ASSERT_GE(n, 2);
    anne.services.fenetres.Batiment = true;
    for (int t = 1; t <= 3; ++t) {
        AuServeur([&](EtatJeu& e) {
            e.Persos(k).DansSonChateau = true;
            e.Persos(k).IndiceChateau = f;
            for (int16_t r = 0; r < n; ++r) e.Fiefs(f).Definir_ressources(r, 100.0 * t + r);
        });
        partie.Tick();
        for (int16_t r = 0; r < n; ++r) EXPECT_EQ(anne.Etat().Fiefs(f).Definir_ressources(r), 100.0 * t + r) << "tick " << t << ", resource " << r;
    }
    anne.services.fenetres = {};
}

// What a client sees of a character that is not its own follows each value of a two-value row when it
// changes alone: the maximum of life, attack or defence beside an unchanged value, the attack's
// recharge beside an unchanged duration.
TEST_F(FenetresClient, AnotherCharactersRowsTravelWhenEitherValueChangesAlone) {
    auto& anne = partie.NouveauClient("Anne");
    ASSERT_TRUE(partie.Rejoindre(anne));
    const int32_t autre = 1;
    ASSERT_NE(anne.Etat().NumerosPersosJoueurs[0], autre);
    struct Cas {
        const char* valeur;
        std::function<void(ClsJeuPerso&, int)> changer;
        std::function<double(const ClsJeuPerso&)> lire;
    };
    const Cas cas[] = {
        {"vie maximale", [](ClsJeuPerso& p, int t) { p.BonusMaxVie = 200 - 10 * t; },
         [](const ClsJeuPerso& p) { return p.BonusMaxVie; }},
        {"attaque maximale", [](ClsJeuPerso& p, int t) { p.BonusMaxAttaque = 90 - 5 * t; },
         [](const ClsJeuPerso& p) { return p.BonusMaxAttaque; }},
        {"défense maximale", [](ClsJeuPerso& p, int t) { p.BonusMaxDefense = 80 - 5 * t; },
         [](const ClsJeuPerso& p) { return p.BonusMaxDefense; }},
        {"recharge de l'attaque", [](ClsJeuPerso& p, int t) { p.DureeRechargeAttaqueMax = 40 + 7 * t; },
         [](const ClsJeuPerso& p) { return p.DureeRechargeAttaqueMax; }},
    };
    // Its life, attack, defence and recharge held still below every maximum.
    const auto tenir = [&](ClsJeuPerso& p) {
        p.Vie = 20;
        p.RecuperationVie = 0;
        p.Attaque = 10;
        p.Defense = 10;
        p.DureeRechargeAttaque = 0;
    };
    AuServeur([&](EtatJeu& e) { tenir(e.Persos(autre)); });
    partie.Tick();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.valeur);
        for (int t = 1; t <= 3; ++t) {
            double voulu = 0;
            AuServeur([&](EtatJeu& e) {
                tenir(e.Persos(autre));
                c.changer(e.Persos(autre), t);
                voulu = c.lire(e.Persos(autre));
            });
            partie.Tick();
            EXPECT_EQ(c.lire(S().Persos(autre)), voulu) << "tick " << t;
            EXPECT_EQ(c.lire(anne.Etat().Persos(autre)), voulu) << "tick " << t;
        }
    }
}

}  // namespace
