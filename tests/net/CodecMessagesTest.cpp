// The codec of the world messages and the receivers behind it: every code encoded and decoded again
// (through the record's bytes), the texts by hand, the codes each kind lists; then, on a client, every
// record whose index or count does not fit its world refused with the world untouched, and the mended
// faults: empty texts, names of files, damage words, removals that name what they remove.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MondeTest.h"
#include "PairsCatalogue.h"
#include "ReleveMonde.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/ApparencesPersos.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuDecors.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuTresors.h"
#include "engine/state/NombresFlottants.h"
#include "net/CodecMessages.h"
#include "platform/network/TransportBoucle.h"
#include "world/ModDecors.h"

using essai::PairCatalogue;
using ostra::net::MessageReseau;
using ostra::net::TypeValeur;
using ostra::net::Valeur;
using ostra::net::ValeursMessage;

namespace {

// Values of each type that test the edges of their conversion.
std::vector<Valeur> Exemples(TypeValeur t) {
    switch (t) {
        case TypeValeur::Aucun: return {Valeur{}};
        case TypeValeur::Entier16: return {Valeur{int64_t{0}}, Valeur{int64_t{-32768}}, Valeur{int64_t{32767}}, Valeur{int64_t{-1}}};
        case TypeValeur::Entier32:
            return {Valeur{int64_t{0}}, Valeur{int64_t{INT32_MIN}}, Valeur{int64_t{INT32_MAX}}, Valeur{int64_t{-7}}};
        case TypeValeur::Reel: return {Valeur{0.0}, Valeur{-2.5}, Valeur{0.1}, Valeur{1.0 / 3.0}, Valeur{1e300}, Valeur{-1e-300}};
        case TypeValeur::Booleen: return {Valeur{true}, Valeur{false}};
        case TypeValeur::Texte:
            return {Valeur{std::string()}, Valeur{std::string(" ")}, Valeur{std::string("  ")}, Valeur{std::string("Anne")},
                    Valeur{std::string(" dit « bonjour » ")}, Valeur{std::string("IA\\plan")}};
        case TypeValeur::Duree:
            return {Valeur{ostra::net::DureeMax{5, 120}}, Valeur{ostra::net::DureeMax{12, -1}},
                    Valeur{ostra::net::DureeMax{-1, 34}}};
    }
    return {};
}

TEST(Codec, EveryCodeComesBackThroughTheRecordsBytesWithEveryValueOfItsTypes) {
    int codes = 0;
    for (const auto& d : ostra::net::Definitions()) {
        ++codes;
        const auto a = Exemples(d.Var1);
        const auto b = Exemples(d.Var2);
        for (size_t k = 0; k < std::max(a.size(), b.size()); ++k) {
            const bool indice1 = d.Indice1 != ostra::net::TypeIndice::Zero;
            const bool indice2 = d.Indice2 != ostra::net::TypeIndice::Zero;
            const ValeursMessage v{indice1 ? 17 : 0, indice2 ? -3 : 0, a[k % a.size()], b[k % b.size()]};
            SCOPED_TRACE(std::string(d.Expediteur) + " exemple " + std::to_string(k));
            const auto m = ostra::net::EncoderCode(d.Categorie1, d.Categorie2, v);
            ASSERT_TRUE(m.has_value());
            EXPECT_EQ(m->Categorie1, d.Categorie1);
            EXPECT_EQ(m->Categorie2, d.Categorie2);
            const auto octets = ostra::net::EncoderMessage(*m);
            ASSERT_TRUE(octets.has_value());
            const auto recu = ostra::net::DecoderMessage(*octets);
            ASSERT_TRUE(recu.has_value());
            const auto lu = ostra::net::DecoderCode(*recu);
            ASSERT_TRUE(lu.has_value());
            EXPECT_EQ(*lu, v);
        }
    }
    EXPECT_EQ(codes, 5 + 2 + 98 + 8 + 4 + 7 + 5 + 6 + 3 + 2);
}

TEST(Codec, EachKindListsItsCodesAndNoOther) {
    std::map<int, std::set<int>> codes;
    for (const auto& d : ostra::net::Definitions()) codes[d.Categorie1].insert(d.Categorie2);
    std::set<int> perso;
    for (int c = 0; c <= 100; ++c) {
        if (c != 13 && c != 16 && c != 42) perso.insert(c);
    }
    EXPECT_EQ(codes[3], (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(codes[4], (std::set<int>{0, 1}));
    EXPECT_EQ(codes[5], perso);
    EXPECT_EQ(codes[6], (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(codes[7], (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(codes[8], (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(codes[9], (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(codes[10], (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(codes[11], (std::set<int>{0, 1, 2}));
    EXPECT_EQ(codes[12], (std::set<int>{0, 1}));
    EXPECT_EQ(codes.size(), 10u);
    EXPECT_EQ(ostra::net::Definition(5, 13), nullptr);
    EXPECT_EQ(ostra::net::Definition(5, 101), nullptr);
    EXPECT_EQ(ostra::net::Definition(13, 0), nullptr);
}

TEST(Codec, TheTextsAsTheyTravel) {
    struct Cas {
        TypeValeur type;
        Valeur valeur;
        std::string texte;
    };
    const std::vector<Cas> cas = {
        {TypeValeur::Entier16, Valeur{int64_t{-12}}, "-12"},
        {TypeValeur::Entier32, Valeur{int64_t{2000000000}}, "2000000000"},
        {TypeValeur::Reel, Valeur{12.5}, "12.5"},
        {TypeValeur::Reel, Valeur{3.0}, "3"},
        {TypeValeur::Booleen, Valeur{true}, "1"},
        {TypeValeur::Booleen, Valeur{false}, "0"},
        {TypeValeur::Texte, Valeur{std::string()}, " "},
        {TypeValeur::Texte, Valeur{std::string(" ")}, "  "},
        {TypeValeur::Texte, Valeur{std::string("a b")}, "a b"},
        {TypeValeur::Duree, Valeur{ostra::net::DureeMax{5, 120}}, "5/120"},
        {TypeValeur::Duree, Valeur{ostra::net::DureeMax{12, -1}}, "12/-1"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        const auto t = ostra::net::EcrireValeur(c.type, c.valeur);
        ASSERT_TRUE(t.has_value());
        // An empty text cannot travel: the record carries " ", which still reads back as the empty text.
        EXPECT_EQ(t->empty() ? std::string(" ") : *t, c.texte);
        EXPECT_EQ(ostra::net::LireValeur(c.type, c.texte), c.valeur);
    }
    // Words of the other peers' conversions are read too; what is not a value of its type is refused.
    EXPECT_EQ(ostra::net::LireValeur(TypeValeur::Booleen, "True"), Valeur{true});
    EXPECT_EQ(ostra::net::LireValeur(TypeValeur::Booleen, "False"), Valeur{false});
    for (const auto& [type, texte] : std::vector<std::pair<TypeValeur, std::string>>{
             {TypeValeur::Entier16, "32768"}, {TypeValeur::Entier16, "1.5"}, {TypeValeur::Entier32, "2147483648"},
             {TypeValeur::Entier32, " "}, {TypeValeur::Entier32, "12abc"}, {TypeValeur::Reel, "nan"},
             {TypeValeur::Reel, "inf"}, {TypeValeur::Reel, "1,5"}, {TypeValeur::Booleen, "2"},
             {TypeValeur::Duree, "5"}, {TypeValeur::Duree, "5/x"}, {TypeValeur::Duree, "/"}}) {
        EXPECT_FALSE(ostra::net::LireValeur(type, texte).has_value()) << texte;
    }
    // A value that does not fit its code is not encoded at all.
    EXPECT_FALSE(ostra::net::EncoderCode(5, 3, {0, 0, Valeur{int64_t{40000}}, {}}).has_value());
    EXPECT_FALSE(ostra::net::EncoderCode(5, 5, {0, 0, Valeur{std::string("x")}, {}}).has_value());
    EXPECT_FALSE(ostra::net::EncoderCode(5, 13, {}).has_value());
    // The codes that set a maximum before the value it caps say so.
    for (const auto& [c1, c2] : std::vector<std::pair<int16_t, int16_t>>{{5, 58}, {6, 3}, {6, 4}, {7, 1}})
        EXPECT_TRUE(ostra::net::Definition(c1, c2)->Var2DAbord) << c1 << "/" << c2;
}

// ---- The receivers, on a client fed by its server over the loopback.

class Recepteurs : public testing::Test {
public:
    MondeTest monde{20, 15, [](DossierTest& d) {
                        d.Ecrire("Images/Persos/Essai/heros_essai.bmp", "BM");
                        d.Ecrire("IAScripts/essai.vbs", "' rien\n");
                    }};
    ostra::ReseauBoucle reseau;
    std::unique_ptr<PairCatalogue> s, a;
    int32_t fief = 0;
    ostra::NombresFlottantsEnregistreur* degats = nullptr;

    void SetUp() override {
        NouveauxDialogues();
        const auto fabrique = [this] { return std::make_unique<ostra::TransportBoucle>(reseau); };
        s = std::make_unique<PairCatalogue>(fabrique, "Serveur");
        (*s)->Session_Creer();
        a = std::make_unique<PairCatalogue>(fabrique, "Anne");
        (*a)->Rafraichir_Parties();
        (*a)->Session_Rejoindre(0);
        auto& e = monde.Etat();
        e.AffApparences = std::make_unique<essai::ApparencesUniques>();
        auto nombres = std::make_unique<ostra::NombresFlottantsEnregistreur>();
        degats = nombres.get();
        e.AffDegats = std::move(nombres);
        fief = monde.Fief();
        monde.Perso(0, 64, 64, fief);
        monde.Perso(0, 96, 64, fief);
        monde.Maison(0, 1, 200, 200);
        monde.Gisement(0, 300, 300);
    }
    // The server sends these records to Anne, who reads them.
    void Recevoir(const std::vector<MessageReseau>& records) {
        for (const auto& m : records) s->Envoyer(m, a->Id());
        (*a)->Message_Lire(false);
    }
    EtatJeu& E() { return monde.Etat(); }
};

TEST_F(Recepteurs, EveryRecordWhoseIndexOrCountDoesNotFitIsRefusedAndTheWorldStaysAsItWas) {
    const int32_t objets = monde.Parametres().NombreObjets;
    const std::vector<MessageReseau> cas = {
        {5, 1, 2, 0, "Personne", ""},           // no character 2
        {5, 1, -1, 0, "Personne", ""},
        {5, 0, 4096, 0, "", ""},                // more characters than any game
        {5, 0, -1, 0, "", ""},
        {5, 26, 100000, 0, "", ""},
        {5, 3, 0, 0, "999", ""},                // no such race
        {5, 3, 0, 0, "-1", ""},
        {5, 5, 0, 0, "vingt", "3"},             // life not a number
        {5, 19, 0, 0, "1000", ""},              // far too many layers
        {5, 20, 0, 50, "1", ""},                // no layer 50
        {5, 23, 0, 5, "1", ""},                 // an object layer past the one after the last
        {5, 37, 0, 500, "1", ""},               // no such skill
        {5, 41, 0, -1, "1", ""},
        {5, 58, 0, 999, "1", "1"},              // no such resource
        {5, 72, 0, 0, "5000", "0"},
        {5, 73, 0, 1, "1", ""},                 // no effect at position 1
        {5, 77, 0, -1, "1", ""},                // no slot -1
        {5, 77, 0, 0, std::to_string(objets), ""},  // no such object
        {5, 78, 0, 9999, "1", "1"},
        {5, 86, 0, 0, "5", "-1"},               // a duration without its maximum
        {5, 86, 0, objets, "5/10", "-1"},       // no such object
        {5, 86, 0, 0, "5/10", "77"},            // no such owner
        {5, 92, 0, 1, "", ""},                  // no delay at position 1
        {5, 93, 0, 5, "1", "1"},                // no direction 5
        {6, 0, 0, 999, "", ""},                 // no such building type
        {6, 3, 99, 0, "10", "10"},              // no house 99
        {6, 5, 0, 99, "1", ""},
        {6, 6, 0, 999, "1", ""},
        {6, 7, 99, 0, "10", ""},                // no house 99
        {6, 7, 0, 0, "-1", ""},                 // a house in debt
        {6, 7, 0, 0, "nan", ""},
        {7, 1, 9, 0, "10", "10"},               // no fief 9
        {7, 3, 0, 999, "1", ""},
        {8, 0, 100000, 0, "", ""},
        {8, 1, 0, 0, "99", ""},                 // no such people
        {8, 2, 0, 0, "99", ""},                 // no such epoch
        {8, 6, 0, 0, "999", ""},                // no such character
        {9, 0, 0, 0, "100000", ""},
        {9, 1, 1, 0, "0", ""},                  // no pile at position 1
        {9, 4, 0, 0, "", ""},
        {10, 0, 0, 0, "-1", ""},
        {10, 1, 1, 0, "Tombe", ""},             // no decor at position 1
        {10, 5, 1, 0, "0", "0"},
        {3, 0, 0, 15, "300", ""},               // a world without width
        {3, 0, 100000, 100000, "300", ""},
        {3, 2, -1, 0, "", ""},
        {3, 2, 0, 99, "", ""},                  // no such terrain
        {4, 0, 100000, 0, "", ""},
        {4, 1, 5, 0, "1", "1"},                 // no deposit 5
        {11, 1, 0, 0, "x", "1"},
        {12, 0, 0, 0, "1.5", ""},
    };
    const auto avant = essai::Releve(E());
    int32_t refuses = a->messages->Refuses();
    for (const auto& m : cas) {
        SCOPED_TRACE(std::to_string(m.Categorie1) + "/" + std::to_string(m.Categorie2) + " (" + std::to_string(m.Indice1) +
                     ", " + std::to_string(m.Indice2) + ") " + m.Var1);
        Recevoir({m});
        EXPECT_EQ(a->messages->Refuses(), ++refuses);
        EXPECT_EQ(essai::Releve(E()), avant);
    }
    EXPECT_TRUE((*a)->Connecte);
    EXPECT_TRUE(degats->liste.empty());
}

// At the end of a list: its last value is taken, the first value past it refused (the game's mode among
// the set-up screen's modes, a fief's epoch among the rules' epochs).
TEST_F(Recepteurs, TheLastValueOfAListIsTakenAndTheFirstPastItRefused) {
    auto& e = E();
    ASSERT_TRUE(e.Partie);
    const int32_t modes = e.Partie->NombreModes();
    ASSERT_GE(modes, 2);
    const int16_t epoques = monde.Parametres().NombreEpoques;
    ASSERT_GE(epoques, 2);
    e.Partie->IndiceMode = 0;
    e.Fiefs(fief).Epoque = 0;
    Recevoir({{2, 0, 0, 0, std::to_string(modes - 1), ""}, {8, 2, fief, 0, std::to_string(epoques - 1), ""}});
    EXPECT_EQ(a->messages->Refuses(), 0);
    EXPECT_EQ(e.Partie->IndiceMode, modes - 1);
    EXPECT_EQ(e.Fiefs(fief).Epoque, epoques - 1);
    Recevoir({{2, 0, 0, 0, std::to_string(modes), ""}});
    EXPECT_EQ(a->messages->Refuses(), 1);
    EXPECT_EQ(e.Partie->IndiceMode, modes - 1);
    Recevoir({{8, 2, fief, 0, std::to_string(epoques), ""}});
    EXPECT_EQ(a->messages->Refuses(), 2);
    EXPECT_EQ(e.Fiefs(fief).Epoque, epoques - 1);
}

TEST_F(Recepteurs, AFailedRecordKeepsWhatItSetBeforeItsFailingStep) {
    auto& p = E().Persos(0);
    const int32_t bonus = p.BonusMaxVie;
    Recevoir({{5, 5, 0, 0, "12.5", "beaucoup"}});
    EXPECT_EQ(a->messages->Refuses(), 1);
    EXPECT_EQ(p.Vie, 12.5);
    EXPECT_EQ(p.BonusMaxVie, bonus);
    // A maximum set before its value: the maximum stays.
    auto& b = E().Maisons(0);
    Recevoir({{6, 3, 0, 0, "beaucoup", "321"}});
    EXPECT_EQ(b.MaxVie, 321);
    // A record of a code no receiver lists does nothing and is not a fault.
    for (const int code : {13, 16, 42, 101}) Recevoir({{5, static_cast<int16_t>(code), 0, 0, "x", "y"}});
    EXPECT_EQ(a->messages->Refuses(), 2);
}

TEST_F(Recepteurs, EmptyTextsArriveEmptyAndANameOfAFileMustBeAPlainNameOfItsFolder) {
    auto& p = E().Persos(0);
    p.Nom = "Anne";
    p.Definir_Commentaires("Bonjour");
    // The peers share one world here: the sender reads the empty name, then the name changes before
    // the client reads the record.
    auto& autre = E().Persos(1);
    autre.Nom.clear();
    s->messages->Perso_Nom(autre, 1, a->Id());
    autre.Nom = "Bruno";
    s->Envoyer({5, 84, 0, 0, "", ""}, a->Id());
    (*a)->Message_Lire(false);
    EXPECT_EQ(autre.Nom, "");
    // The pending speech line was cleared: no blank line waits to be said.
    EXPECT_EQ(p.Definir_Commentaires(), "");

    struct Cas {
        int16_t code;
        std::string var1, var2;
        std::string attendu;
        std::string ClsJeuPerso::*champ;
    };
    p.Nombre_ApparenceBase(1);
    const std::vector<Cas> cas = {
        {27, "heros_essai.bmp", "", "heros_essai.bmp", &ClsJeuPerso::FichierApparence},
        {27, "HEROS_ESSAI.BMP", "", "HEROS_ESSAI.BMP", &ClsJeuPerso::FichierApparence},
        {27, "..\\..\\Donnees.ini", "", "", &ClsJeuPerso::FichierApparence},
        {27, "Essai\\heros_essai.bmp", "", "", &ClsJeuPerso::FichierApparence},
        {27, "absent.bmp", "", "", &ClsJeuPerso::FichierApparence},
        {29, "1", "essai.vbs", "essai.vbs", &ClsJeuPerso::FichierIAScript},
        {29, "1", "..\\Donnees.ini", "", &ClsJeuPerso::FichierIAScript},
        {29, "1", "/etc/passwd", "", &ClsJeuPerso::FichierIAScript},
        {29, "1", "absent.vbs", "", &ClsJeuPerso::FichierIAScript},
        {28, "1", "..\\x", "", &ClsJeuPerso::FichierIA},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.var1 + " " + c.var2);
        p.*c.champ = "avant";
        Recevoir({{5, c.code, 0, 0, c.var1, c.var2}});
        EXPECT_EQ(p.*c.champ, c.attendu);
    }
    Recevoir({{5, 43, 0, 0, "heros_essai.bmp", ""}});
    EXPECT_EQ(p.Definir_FichierApparenceBase(0), "heros_essai.bmp");
    Recevoir({{5, 43, 0, 0, "C:\\heros_essai.bmp", ""}});
    EXPECT_EQ(p.Definir_FichierApparenceBase(0), "");
    // Writing a character file is never done on a peer's word.
    Recevoir({{5, 97, 0, 0, "", ""}});
    EXPECT_EQ(a->messages->Refuses(), 0);
}

TEST_F(Recepteurs, ADamageWordRisesAsAWordAndTheTextsThatFollowCorrectOnlyWhatTheirFirstRecordAdded) {
    Recevoir({{11, 0, 1, 0, "Poison", ""}, {11, 1, 1, 0, "40", "50"}, {11, 2, 1, 0, "255", "1"},
              {11, 0, 2, 0, "-12.4", ""}, {11, 1, 2, 0, "60", "70"}, {11, 2, 2, 0, "16711680", "0"},
              {11, 0, 3, 0, "0", ""}, {11, 1, 3, 0, "1", "1"}, {11, 2, 3, 0, "1", "1"}});
    EXPECT_EQ(a->messages->Refuses(), 0);
    ASSERT_EQ(degats->liste.size(), 2u);
    EXPECT_EQ(degats->textes.size(), 1u);
    EXPECT_EQ(degats->liste[0].Score, "Poison");
    EXPECT_EQ(degats->liste[0].X, 40);
    EXPECT_EQ(degats->liste[0].Y, 50);
    EXPECT_EQ(degats->liste[0].Couleur, 255);
    EXPECT_TRUE(degats->liste[0].Critique);
    EXPECT_EQ(degats->liste[1].Score, "-12.4");
    EXPECT_EQ(degats->liste[1].X, 60);  // the score 0 added nothing: its records changed nothing
    EXPECT_EQ(degats->liste[1].Couleur, 16711680);
    EXPECT_FALSE(degats->liste[1].Critique);
    // Likewise for the visual effects: a negative type adds nothing and its place record is dropped.
    Recevoir({{12, 0, 1, 0, "0", ""}, {12, 1, 1, 0, "33", "44"}, {12, 0, 2, 0, "-1", ""}, {12, 1, 2, 0, "1", "1"}});
    ASSERT_EQ(E().Effets.Count(), 1);
    EXPECT_EQ(E().Effets(1).PositionX, 33);
    EXPECT_EQ(E().Effets(1).PositionY, 44);
}

TEST_F(Recepteurs, AnEffectOrADecorRemovedByTheClientsOwnTimerFirstTakesNothingElseWithIt) {
    auto& p = E().Persos(0);
    int32_t soi = -1;
    Recevoir({{5, 86, 0, 3, "1/1", "-1"}, {5, 86, 0, 5, "100/-1", "-1"}});
    ASSERT_EQ(p.Nombre_EffetsTemp(), 2);
    EXPECT_EQ(p.Definir_EffetTemp_Proprietaire(1), 0);  // −1: the character itself
    // The client's countdown ends the first effect; the server's removal of it, by its old place, then
    // finds the other effect there and leaves it.
    p.Gestion_Effets_Temporaires();
    ASSERT_EQ(p.Nombre_EffetsTemp(), 1);
    Recevoir({{5, 87, 0, 1, "3", "0"}});
    ASSERT_EQ(p.Nombre_EffetsTemp(), 1);
    EXPECT_EQ(p.Definir_EffetTemp_Numero(1), 5);
    // The removal of an effect that moved finds it where it is.
    p.EffetTemp_Ajouter(7, 50, -1, soi);
    Recevoir({{5, 87, 0, 1, "7", "0"}});
    ASSERT_EQ(p.Nombre_EffetsTemp(), 1);
    EXPECT_EQ(p.Definir_EffetTemp_Numero(1), 5);

    // Decors: the server's removal names the decor; a position holding another one keeps it.
    Recevoir({{10, 4, 10, 20, "0", "Tombe"}, {10, 4, 30, 40, "0", ""}});
    ASSERT_EQ(E().Decors.Count(), 2);
    EXPECT_EQ(E().Decors(2).Nom, "");  // an empty name arrives empty
    E().Decors.Remove(1);              // gone on this side already
    Recevoir({{10, 5, 1, 0, "10", "20"}});
    ASSERT_EQ(E().Decors.Count(), 1);
    EXPECT_EQ(E().Decors(1).X, 30);
    Recevoir({{10, 4, 50, 60, "0", "Stèle"}, {10, 5, 1, 0, "50", "60"}});
    ASSERT_EQ(E().Decors.Count(), 1);
    EXPECT_EQ(E().Decors(1).X, 30);
    EXPECT_EQ(a->messages->Refuses(), 0);
}

TEST_F(Recepteurs, TheReceiversEdgesByHand) {
    auto& e = E();
    auto& p = e.Persos(0);
    // A maximum is set before the value it caps.
    p.Definir_MaxRessources(0, 5);
    Recevoir({{5, 58, 0, 0, "1000", "2000"}});
    EXPECT_EQ(p.Definir_ressources(0), 1000);
    auto& maison = e.Maisons(1);  // a house never laid
    maison.MaxVie = 0;
    Recevoir({{6, 3, 1, 0, "120", "100"}, {6, 4, 1, 0, "30", "50"}});
    EXPECT_EQ(maison.MaxVie, 100);
    EXPECT_EQ(maison.Vie, 100);
    EXPECT_TRUE(maison.Construit);
    EXPECT_EQ(maison.MaxStock, 50);
    EXPECT_EQ(maison.Definir_Stock(), 30);
    Recevoir({{6, 7, 1, 0, "285.5", ""}});
    EXPECT_EQ(maison.Argent, 285.5);
    Recevoir({{6, 7, 1, 0, "0", ""}});
    EXPECT_EQ(maison.Argent, 0);
    e.Chateaux(fief).MaxVie = 200;
    Recevoir({{7, 1, fief, 0, "450", "600"}});
    EXPECT_EQ(e.Chateaux(fief).MaxVie, 600);
    EXPECT_EQ(e.Chateaux(fief).Vie, 450);
    // Money is kept within its bounds.
    Recevoir({{5, 76, 0, 0, "20000000", "3"}});
    EXPECT_EQ(p.Definir_Argent(), 10000000);
    EXPECT_EQ(p.ArgentSelectionne, 3);
    // Durations of an effect: one digit and three, no maximum, two of one length; the same effect again
    // is lengthened.
    Recevoir({{5, 86, 1, 4, "5/120", "1"}, {5, 86, 1, 6, "12/-1", "1"}, {5, 86, 1, 8, "12/34", "0"}});
    auto& q = e.Persos(1);
    ASSERT_EQ(q.Nombre_EffetsTemp(), 3);
    EXPECT_EQ(q.Definir_EffetTemp_Duree(1), 5);
    EXPECT_EQ(q.Definir_EffetTemp_Duree(2), 12);
    EXPECT_EQ(q.Definir_EffetTemp_Duree(3), 12);
    Recevoir({{5, 86, 1, 4, "10/120", "1"}});
    ASSERT_EQ(q.Nombre_EffetsTemp(), 3);
    EXPECT_EQ(q.Definir_EffetTemp_Duree(1), 15);
    // Object layers: the count only removes; a layer takes its value, one past the last appends.
    p.Nombre_ApparenceObjet(0);
    Recevoir({{5, 23, 0, 1, "11", ""}, {5, 23, 0, 2, "12", ""}, {5, 23, 0, 3, "13", ""}, {5, 23, 0, 2, "22", ""},
              {5, 22, 0, 9, "", ""}});
    ASSERT_EQ(p.Nombre_ApparenceObjet(), 3);
    EXPECT_EQ(p.Definir_ApparenceObjet(1), 11);
    EXPECT_EQ(p.Definir_ApparenceObjet(2), 22);
    EXPECT_EQ(p.Definir_ApparenceObjet(3), 13);
    Recevoir({{5, 22, 0, 1, "", ""}});
    EXPECT_EQ(p.Nombre_ApparenceObjet(), 1);
    // The x offset and the fixed y offset of one direction; the walking flag even when nothing moves.
    Recevoir({{5, 93, 0, 2, "-4", "6"}});
    EXPECT_EQ(p.Definir_ApparenceDecalageX(2), -4);
    EXPECT_EQ(p.Definir_ApparenceDecalageYFixe(2), 6);
    p.EnDeplacement = false;
    Recevoir({{5, 4, 0, 0, std::to_string(p.PositionX), std::to_string(p.PositionY)}});
    EXPECT_TRUE(p.EnDeplacement);
    // Treasure piles: a removal moves the later ones up; the count appends blank piles or empties.
    Recevoir({{9, 0, 0, 0, "3", ""}, {9, 2, 1, 0, "1", "1"}, {9, 2, 2, 0, "2", "2"}, {9, 2, 3, 0, "3", "3"}, {9, 4, 2, 0, "", ""},
              {9, 1, 2, 0, "1", ""}});
    ASSERT_EQ(e.Tresors.Count(), 2);
    EXPECT_EQ(e.Tresors(2).X, 3);
    EXPECT_EQ(e.Tresors(2).IndiceImage, 1);
    Recevoir({{9, 0, 0, 0, "0", ""}});
    EXPECT_EQ(e.Tresors.Count(), 0);
    // The characters: growth appends, never removes; a new array holds fresh characters only.
    Recevoir({{5, 26, 1, 0, "", ""}});
    EXPECT_EQ(e.Persos.Nombre(), 2);
    Recevoir({{5, 26, 4, 0, "", ""}});
    EXPECT_EQ(e.Persos.Nombre(), 5);
    EXPECT_EQ(e.Maisons.Nombre(), 5);
    Recevoir({{5, 0, 0, 0, "", ""}});
    ASSERT_EQ(e.Persos.Nombre(), 1);
    EXPECT_EQ(e.Maisons.Nombre(), 1);
    EXPECT_EQ(e.EffetsPersos.Nombre(), 1);
    EXPECT_EQ(e.Persos(0).Nombre_EffetsTemp(), 0);
    // Fiefs: a new array of blank fiefs without emperor; a people raises its castle by each epoch's bonus.
    Recevoir({{8, 0, 1, 0, "", ""}, {8, 2, 1, 0, "2", ""}});
    ASSERT_EQ(e.Fiefs.Nombre(), 2);
    EXPECT_EQ(e.Fiefs(0).Empereur, -1);
    const auto& P = monde.Parametres();
    const int32_t avant = e.Chateaux(1).MaxVie;
    Recevoir({{8, 1, 1, 0, "1", ""}});
    EXPECT_EQ(e.Chateaux(1).MaxVie,
              avant + P.Epoque_BonusVieChateau(0) + P.Epoque_BonusVieChateau(1) + P.Epoque_BonusVieChateau(2));
    EXPECT_EQ(e.Chateaux(1).Largeur, P.Peuples_ChateauLargeur(1));
    EXPECT_EQ(a->messages->Refuses(), 0);
}

TEST_F(Recepteurs, AJoiningCharacterCompleteStandsAtItsCastlesEntranceRoundedHalfToEven) {
    auto& e = E();
    auto& k = e.Chateaux(fief);
    auto& p = e.Persos(1);
    struct Cas {
        int16_t largeur;
        int32_t x;
    };
    for (const auto& c : std::vector<Cas>{{25, 12}, {27, 14}, {26, 13}}) {
        k.PositionX = 0;
        k.PositionY = 100;
        k.Largeur = c.largeur;
        k.Hauteur = 0;
        k.EntreePositionX = 0;
        k.EntreePositionY = 0;
        p.NumeroFief = fief;
        p.Largeur = 0;
        p.Hauteur = 0;
        p.DansSonChateau = false;
        e.Fiefs(fief).NumeroEquipe = 4;
        Recevoir({{5, 89, 1, -1, "", ""}});
        EXPECT_EQ(p.PositionX, c.x) << c.largeur;
        EXPECT_EQ(p.PositionY, 100);
        EXPECT_TRUE(p.DansSonChateau);
        EXPECT_EQ(p.NumeroEquipe, 4);
    }
    EXPECT_TRUE(a->messages->ChargementPersoTermine == false);  // 1/17 goes out; it is not taken back here
    // A character whose fief does not exist is not completed.
    p.NumeroFief = 9;
    p.DansSonChateau = false;
    Recevoir({{5, 89, 1, -1, "", ""}});
    EXPECT_FALSE(p.DansSonChateau);
    EXPECT_EQ(a->messages->Refuses(), 1);
}

}  // namespace
