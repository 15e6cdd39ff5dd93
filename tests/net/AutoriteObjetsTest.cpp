// A network client's object moves, cancelled effects and hidden words run only where its own
// interface could have given them. Each order is sent through the server's receiver and the tick is
// run: in a state the interface never sends it in, nothing changes; where it does, the goods move.
// The effect bar's own clicks are tested on the recording surface.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ApplicationGraphique.h"
#include "BiensMonde.h"
#include "IconesVides.h"
#include "MondeTest.h"
#include "PairsCatalogue.h"
#include "ReleveBiens.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/ModCommandes.h"
#include "engine/state/ClsCommande.h"
#include "engine/state/ApparencesPersos.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "hud/ClsInterface.h"
#include "platform/display/JournalDessin.h"
#include "platform/network/TransportBoucle.h"
#include "render/devices/ClsPerEcran.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

using essai::PairCatalogue;
using ostra::net::MessageReseau;

namespace {

// Object numbers of the default rules (from 0): a club (one hand, sold 8 money), a bow, a travel
// ration (ten to a slot), and the lasting effect of a talent bought with talent points ("Robustesse"),
// which its object says the bearer cannot cancel.
constexpr int16_t kGourdin = 0;
constexpr int16_t kArc = 1;
constexpr int16_t kRation = 6;
constexpr int16_t kEffetTalent = 33;

// What a reading counts besides the goods: the fiefs and their teams, each character's team, what it
// was told to do and its temporary effects.
essai::ReleveBiens Relever(const EtatJeu& e) {
    essai::ReleveBiens r = essai::Relever_Biens(e);
    r.Ajouter("Fiefs", e.Fiefs.Nombre());
    for (int32_t f = 0; f < e.Fiefs.Nombre(); ++f) r.Ajouter("Fiefs(" + std::to_string(f) + ").NumeroEquipe", e.Fiefs(f).NumeroEquipe);
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        const ClsJeuPerso& c = e.Persos(i);
        const std::string q = "Persos(" + std::to_string(i) + ")";
        r.Ajouter(q + ".NumeroEquipe", c.NumeroEquipe);
        r.Ajouter(q + ".Action", c.Action);
        r.Ajouter(q + ".DirectionX", c.DirectionX);
        r.Ajouter(q + ".DirectionY", c.DirectionY);
        r.Ajouter(q + ".IA_Ordre", c.IA_Ordre);
        r.Ajouter(q + ".Attitude", c.Attitude);
        r.Ajouter(q + ".EffetsTemp", c.Nombre_EffetsTemp());
        for (int16_t k = 1; k <= c.Nombre_EffetsTemp(); ++k) {
            r.Ajouter(q + ".Effet" + std::to_string(k), c.Definir_EffetTemp_Numero(k));
            r.Ajouter(q + ".EffetProprietaire" + std::to_string(k), c.Definir_EffetTemp_Proprietaire(k));
        }
    }
    return r;
}

// What changed between two readings of the same world, value by value.
std::vector<double> Ecart(const essai::ReleveBiens& avant, const essai::ReleveBiens& apres) {
    std::vector<double> r;
    for (size_t k = 0; k < avant.valeurs.size() && k < apres.valeurs.size(); ++k) r.push_back(apres.valeurs[k] - avant.valeurs[k]);
    return r;
}

int32_t NombreObjets(EtatJeu& e) {
    int32_t n = 0;
    for (const auto& [type, nombre] : BiensMonde::Compter(e).objets) n += nombre;
    return n;
}

// A server and Anne's client on a tiny world. Anne (0) keeps a woodcutter's hut at (300, 300) whose
// slot 2 holds a bow; Bruno (1), of the same fief, keeps a market far away.
class AutoriteObjets : public testing::Test {
public:
    MondeTest monde{20, 15};
    ostra::ReseauBoucle reseau;
    std::unique_ptr<PairCatalogue> s, a;
    int32_t fief = 0;
    int32_t marche = 1;

    std::unique_ptr<PairCatalogue> Nouveau(const std::string& nom) {
        return std::make_unique<PairCatalogue>([this] { return std::make_unique<ostra::TransportBoucle>(reseau); }, nom);
    }

    void SetUp() override {
        NouveauxDialogues();
        s = Nouveau("Serveur");
        (*s)->Session_Creer();
        ASSERT_TRUE((*s)->Serveur);
        a = Nouveau("Anne");
        (*a)->Rafraichir_Parties();
        (*a)->Session_Rejoindre(0);
        ASSERT_TRUE((*a)->Client);
        auto& e = monde.Etat();
        e.AffApparences = std::make_unique<essai::ApparencesUniques>();
        fief = monde.Fief();
        monde.Perso(0, 64, 64, fief);
        monde.Perso(0, 96, 64, fief);
        e.Persos(0).Joueur = a->Id();
        e.Partie->EnCours = ClsJeuPartie::EnJeu;
        (*s)->Rafraichir_Joueurs();
        const ClsJeuParam& p = monde.Parametres();
        int16_t typeMarche = -1;
        for (int16_t t = 0; t < p.NombreTypeBatiments; ++t)
            if (p.Batiment_Marche(t)) typeMarche = t;
        ASSERT_GE(typeMarche, 0);
        monde.Maison(marche, typeMarche, 500, 400);
        ClsJeuBatiment& hutte = monde.Maison(0, 0, 300, 300);
        ASSERT_FALSE(p.Batiment_Marche(0));
        ASSERT_GT(hutte.Definir_Nombre_Objet_Inventaire(), 3);
        ASSERT_TRUE(p.Objet_EffetAnnulationImpossible(kEffetTalent));
        ASSERT_FALSE(p.Objet_EffetAnnulationImpossible(kGourdin));
        ASSERT_FALSE(p.Objet_Inseparable(kGourdin));
        ASSERT_FALSE(p.Objet_Inseparable(kArc));
        ASSERT_GT(p.Objet_Superposable(kRation), 1);
    }

    ClsJeuPerso& Anne() { return monde.Etat().Persos(0); }

    // Anne alive in the open field, empty-handed, one club in inventory slot 0 and nothing else carried
    // or worn, 100 money, her hut's slot 2 holding a bow, and two effects: the club's for a while (1)
    // and the talent's for good (2).
    void Remettre() {
        auto& e = monde.Etat();
        ClsJeuPerso& A = Anne();
        const ClsJeuParam& p = monde.Parametres();
        A.Vie = A.Definir_MaxVie();
        A.DansSaMaison = A.DansUneMaison = A.DansSonChateau = A.DansUnChateau = false;
        A.IA_Equiper = false;
        A.ObjetSelectionne = -1;
        for (int16_t k = 0; k < A.Nombre_Objets_Inventaire(); ++k) {
            A.Objet_Inventaire_Actif(k, false);
            A.Objet_Inventaire_Type(k, -1);
            A.Objet_Inventaire_Nombre(k, 0);
        }
        A.Objet_Inventaire_Charger(0, kGourdin, p);
        for (int16_t k = 0; k < A.Nombre_Objets_Equipes(); ++k) A.Objet_Equipes_Type(k, -1);
        A.Definir_Argent(100);
        ClsJeuBatiment& hutte = e.Maisons(0);
        for (int16_t k = 0; k < hutte.Definir_Nombre_Objet_Inventaire(); ++k) hutte.Definir_ObjetsInventaire(k, -1);
        hutte.Definir_ObjetsInventaire(2, kArc);
        A.EffetTemp_Effacer_Tout();
        int32_t proprietaire = 0;
        A.EffetTemp_Ajouter(kGourdin, 100, 100, proprietaire);
        A.EffetTemp_Ajouter(kEffetTalent, -1, -1, proprietaire);
        ASSERT_EQ(A.Nombre_EffetsTemp(), 2);
    }

    // Anne's records read by the server, then its tick's queue run.
    void Tick(const std::vector<MessageReseau>& records) {
        for (const auto& m : records) a->Envoyer(m, s->Id());
        (*s)->Message_Lire(false);
        ModCommandes::Executer_Commandes();
    }
};

// Where Anne stands, and whether she is alive.
enum class Lieu { Dehors, ChezSoi, MortChezSoi, Chateau, MortAuChateau, Marche, MaisonAutrui };

void Placer(ClsJeuPerso& A, Lieu l, int32_t marche) {
    switch (l) {
        case Lieu::Dehors: break;
        case Lieu::ChezSoi: A.DansSaMaison = true; break;
        case Lieu::MortChezSoi:
            A.DansSaMaison = true;
            A.Vie = 0;
            break;
        case Lieu::Chateau: A.DansSonChateau = true; break;
        case Lieu::MortAuChateau:
            A.DansSonChateau = true;
            A.Vie = 0;
            break;
        case Lieu::Marche:
        case Lieu::MaisonAutrui:
            A.DansUneMaison = true;
            A.IndiceMaison = marche;
            break;
    }
}

const char* Nom(Lieu l) {
    switch (l) {
        case Lieu::Dehors: return "alive in the open field";
        case Lieu::ChezSoi: return "alive at home";
        case Lieu::MortChezSoi: return "a ghost at home";
        case Lieu::Chateau: return "alive in its castle";
        case Lieu::MortAuChateau: return "a ghost in its castle";
        case Lieu::Marche: return "alive in a market";
        case Lieu::MaisonAutrui: return "alive in another's house";
    }
    return "";
}

// Item by item, the object moves 10 and 65 to 76, the cancelled effect 79 and the new fief 82, each
// with the records its sender writes (the order and its follow-up). A refused row finds every good,
// title, life, place, team, fief and effect as it was; a control row (where the interface sends it)
// finds them changed, with every object still somewhere (sold ones aside).
TEST_F(AutoriteObjets, EachObjectMoveEffectAndHiddenWordRunsOnlyWhereItsInterfaceGivesIt) {
    const std::string G = std::to_string(kGourdin), Ar = std::to_string(kArc);
    const MessageReseau vider65{13, 65, 0, 0, "-1", " "}, vider13{13, 13, 0, 0, "-1", " "};
    struct Cas {
        int16_t code;
        const char* forme;
        std::vector<MessageReseau> records;
        int16_t curseur;                 // what Anne holds at the cursor
        std::vector<Lieu> refuses;       // the states no interface sends it in
        std::vector<Lieu> permis;        // control: where it is sent, and the goods move
        int32_t objetsVendus = 0;        // objects gone in a control row (sold)
        bool equipe = false;             // a club in the first hand
        int16_t slot1 = -1;              // what inventory slot 1 holds
    };
    const std::vector<Lieu> maisonAbsente = {Lieu::MortChezSoi, Lieu::Dehors, Lieu::Chateau, Lieu::MaisonAutrui};
    const std::vector<Cas> table = {
        {10, "the held club into the house by the switch", {{13, 10, 0, 0, G, " "}, vider65}, kGourdin, maisonAbsente, {Lieu::ChezSoi}},
        {65, "the club picked up from the inventory", {{13, 65, 0, 0, G, " "}, {13, 66, 0, 0, "0", " "}}, -1, {},
         {Lieu::Dehors, Lieu::MortChezSoi}},
        {66, "the pick-up's emptying of the inventory slot", {{13, 65, 0, 0, G, " "}, {13, 66, 0, 0, "0", " "}}, -1, {},
         {Lieu::Chateau, Lieu::MortAuChateau}},
        {67, "the bow picked up from the house", {{13, 65, 0, 0, Ar, " "}, {13, 67, 0, 0, "2", " "}}, -1, maisonAbsente,
         {Lieu::ChezSoi}},
        {67, "the house slot emptied alone", {{13, 67, 0, 0, "2", " "}}, -1, maisonAbsente, {}},
        {68, "the club picked up from the first hand", {{13, 65, 0, 0, G, " "}, {13, 68, 0, 0, "0", " "}}, -1, {},
         {Lieu::Dehors, Lieu::MortAuChateau}, 0, true},
        {69, "the carried club deposited by its slot", {{13, 69, 0, 0, "0", "True"}, {13, 66, 0, 0, "0", " "}}, -1, maisonAbsente,
         {Lieu::ChezSoi}},
        {69, "the held club dropped on the map", {{13, 69, 0, 0, G, "False"}, vider13}, kGourdin, maisonAbsente, {Lieu::ChezSoi}},
        {70, "the carried club sold by its slot", {{13, 70, 0, 0, "0", "True"}}, -1,
         {Lieu::Dehors, Lieu::MortAuChateau, Lieu::ChezSoi}, {Lieu::Chateau, Lieu::Marche}, 1},
        {70, "the held club sold", {{13, 70, 0, 0, G, "False"}}, kGourdin, {Lieu::Dehors, Lieu::MortAuChateau, Lieu::ChezSoi},
         {Lieu::Chateau}, 1},
        {71, "the held ration onto its stack", {{13, 71, 0, 0, "1", "2"}, vider65}, kRation, {}, {Lieu::Dehors, Lieu::MortChezSoi},
         0, false, kRation},
        {72, "the held bow into an empty slot", {{13, 72, 0, 0, "1", Ar}, vider65}, kArc, {}, {Lieu::Dehors, Lieu::MortAuChateau}},
        {73, "the held club into a house slot", {{13, 73, 0, 0, "0", G}, vider65}, kGourdin, maisonAbsente, {Lieu::ChezSoi}},
        {74, "the held club on the second hand", {{13, 74, 0, 0, G, "False"}}, kGourdin, {}, {Lieu::Dehors}},
        {75, "the house's bow into the inventory", {{13, 75, 0, 0, Ar, " "}, {13, 67, 0, 0, "2", " "}}, -1, maisonAbsente,
         {Lieu::ChezSoi}},
        {75, "the held bow into the inventory by the switch", {{13, 75, 0, 0, Ar, " "}, vider65}, kArc, maisonAbsente,
         {Lieu::ChezSoi}},
        {76, "the first hand's club put away", {{13, 76, 0, 0, "0", " "}}, -1, {}, {Lieu::Dehors}, 0, true},
        {79, "the club's effect named", {{13, 79, 0, 0, "1", G + ":0"}}, -1, {}, {Lieu::Dehors, Lieu::MortChezSoi}},
        {79, "the talent's effect named", {{13, 79, 0, 0, "2", std::to_string(kEffetTalent) + ":0"}}, -1,
         {Lieu::Dehors, Lieu::ChezSoi}, {}},
        {79, "the talent's effect by its place alone", {{13, 79, 0, 0, "2", " "}}, -1, {Lieu::Dehors}, {}},
        {79, "an effect that is not there", {{13, 79, 0, 0, "1", Ar + ":0"}}, -1, {Lieu::Dehors}, {}},
        {82, "a new fief", {{13, 82, 0, 0, " ", " "}}, -1, {Lieu::Dehors, Lieu::Chateau, Lieu::MortAuChateau}, {}},
    };
    // The whole family is walked; the orders that a client may send and that are sent in every state
    // have no refused row.
    std::set<int16_t> vus;
    for (const Cas& c : table) vus.insert(c.code);
    for (int16_t code : {10, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 79, 82}) EXPECT_EQ(vus.count(code), 1u) << code;
    auto& e = monde.Etat();
    for (const Cas& c : table) {
        const auto preparer = [&](Lieu l) {
            Remettre();
            Placer(Anne(), l, marche);
            Anne().ObjetSelectionne = c.curseur;
            if (c.equipe) Anne().Objet_Equipes_Type(0, kGourdin);
            if (c.slot1 >= 0) Anne().Objet_Inventaire_Charger(1, c.slot1, monde.Parametres());
        };
        const auto essayer = [&](Lieu l, bool permis) {
            SCOPED_TRACE(std::to_string(c.code) + ", " + c.forme + ", " + Nom(l));
            preparer(l);
            const essai::ReleveBiens avant = Relever(e);
            const int32_t objets = NombreObjets(e);
            Tick(c.records);
            const essai::ReleveBiens apres = Relever(e);
            if (!permis) {
                EXPECT_TRUE(apres == avant) << avant.Difference(apres);
            } else {
                EXPECT_FALSE(apres == avant) << "nothing moved";
                EXPECT_EQ(NombreObjets(e), objets - c.objetsVendus);
            }
            // The same records given on this machine (the local player's windows, or the second player
            // on one screen) change the world as they do from a client; the new fief's word is the
            // local game's alone. The fixture's fiefs keep what earlier rows sold them: the changes are
            // compared.
            if (ModCommandes::Definition(c.code)->Distant) {
                const std::vector<double> client = Ecart(avant, apres);
                preparer(l);
                const essai::ReleveBiens avantLocal = Relever(e);
                const auto texte = [](const std::string& t) { return t == " " ? std::string() : t; };
                for (const MessageReseau& m : c.records)
                    e.Commandes.push_back(ClsCommande{m.Categorie2, m.Indice1, texte(m.Var1), texte(m.Var2)});
                ModCommandes::Executer_Commandes();
                const essai::ReleveBiens apresLocal = Relever(e);
                const std::vector<double> local = Ecart(avantLocal, apresLocal);
                for (size_t k = 0; k < client.size() && k < local.size(); ++k)
                    EXPECT_EQ(client[k], local[k]) << apres.noms[k] << ", from a client, then on this machine";
                EXPECT_EQ(client.size(), local.size());
            }
        };
        for (Lieu l : c.refuses) essayer(l, false);
        for (Lieu l : c.permis) essayer(l, true);
    }
}

// A client's Ctrl click away from home sends the deposit of a carried object with the emptying of its
// slot, and the house switch the held object with the cursor's emptying. Refused, neither leaves the
// object where it was less one: the slot keeps its club, the cursor its club.
TEST_F(AutoriteObjets, ARefusedMoveLeavesItsFollowUpNothingToEmpty) {
    Remettre();
    ClsJeuPerso& A = Anne();
    Tick({{13, 69, 0, 0, "0", "True"}, {13, 66, 0, 0, "0", " "}});
    EXPECT_TRUE(A.Objet_Inventaire_Actif(0));
    EXPECT_EQ(A.Objet_Inventaire_Type(0), kGourdin);
    EXPECT_EQ(A.Objet_Inventaire_Nombre(0), 1);
    A.ObjetSelectionne = kArc;
    Tick({{13, 10, 0, 0, std::to_string(kArc), " "}, {13, 65, 0, 0, "-1", " "}});
    EXPECT_EQ(A.ObjetSelectionne, kArc);
    Tick({{13, 73, 0, 0, "0", std::to_string(kArc)}, {13, 65, 0, 0, "-1", " "}});
    EXPECT_EQ(A.ObjetSelectionne, kArc);
    EXPECT_EQ(monde.Etat().Maisons(0).Definir_ObjetsInventaire(0), -1);
    // At home, the same records move the objects.
    A.DansSaMaison = true;
    Tick({{13, 73, 0, 0, "0", std::to_string(kArc)}, {13, 65, 0, 0, "-1", " "}});
    EXPECT_EQ(A.ObjetSelectionne, -1);
    EXPECT_EQ(monde.Etat().Maisons(0).Definir_ObjetsInventaire(0), kArc);
    // At home, the house side's quick move of an object the house does not hold (a club; its slot 2
    // holds the bow) is refused on arrival, and the emptying of slot 2 written with it goes with it:
    // the bow is neither in the inventory nor destroyed.
    Remettre();
    A.DansSaMaison = true;
    const essai::ReleveBiens avant = Relever(monde.Etat());
    Tick({{13, 75, 0, 0, std::to_string(kGourdin), " "}, {13, 67, 0, 0, "2", " "}});
    EXPECT_EQ(monde.Etat().Maisons(0).Definir_ObjetsInventaire(2), kArc);
    const essai::ReleveBiens apres = Relever(monde.Etat());
    EXPECT_TRUE(apres == avant) << avant.Difference(apres);
}

// A client's "nothing at the cursor" (65 or 13 with -1) follows a move that took the held object off.
// Sent alone, or after a move that ran on a world its copy did not show yet (the cell it took for empty
// held a lone club, which the bow displaced onto the cursor; the pick-up before it in the same tick;
// the inventory it took for having room was full) it finds an object at the cursor that is nowhere
// else: the object stays there. After each move the
// interface writes it with, it finds the cursor empty and the goods move. Every object is still owned.
TEST_F(AutoriteObjets, AClientsEmptyingOfTheCursorNeverLosesTheObjectHeldThere) {
    const std::string G = std::to_string(kGourdin), Ar = std::to_string(kArc);
    const MessageReseau vider65{13, 65, 0, 0, "-1", " "}, vider13{13, 13, 0, 0, "-1", " "};
    struct Cas {
        const char* forme;
        std::vector<MessageReseau> records;
        Lieu lieu;
        int16_t curseur;  // what Anne holds at the cursor before
        int16_t apres;    // and after
        bool change;      // whether the goods move
        bool plein = false;  // every inventory cell a full stack of rations
    };
    const std::vector<Cas> table = {
        {"a lone 65 -1 with the bow held", {vider65}, Lieu::Dehors, kArc, kArc, false},
        {"a lone 13 -1 with the bow held", {vider13}, Lieu::Dehors, kArc, kArc, false},
        {"a lone 13 -1 with the club held, at home", {vider13}, Lieu::ChezSoi, kGourdin, kGourdin, false},
        {"the bow into slot 0, taken for empty, then 65 -1", {{13, 72, 0, 0, "0", Ar}, vider65}, Lieu::Dehors, kArc, kGourdin, true},
        {"the bow into the inventory by the switch, finding no room, then 65 -1", {{13, 75, 0, 0, Ar, " "}, vider65}, Lieu::ChezSoi,
         kArc, kArc, false, true},
        {"the club picked up, then a lone 65 -1", {{13, 65, 0, 0, G, " "}, {13, 66, 0, 0, "0", " "}, vider65}, Lieu::Dehors, -1,
         kGourdin, true},
        {"the club picked up, then a lone 13 -1", {{13, 65, 0, 0, G, " "}, {13, 66, 0, 0, "0", " "}, vider13}, Lieu::Dehors, -1,
         kGourdin, true},
        // Control: the follow-ups the interface writes.
        {"the bow into empty slot 1, then 65 -1", {{13, 72, 0, 0, "1", Ar}, vider65}, Lieu::Dehors, kArc, -1, true},
        {"the bow into slot 0 for the club, then 65 with the club", {{13, 72, 0, 0, "0", Ar}, {13, 65, 0, 0, G, " "}}, Lieu::Dehors,
         kArc, kGourdin, true},
        {"the bow dropped on the map, then 13 -1", {{13, 11, 0, 0, Ar, "False"}, vider13}, Lieu::Dehors, kArc, -1, true},
        {"the bow dropped at home, then 13 -1", {{13, 69, 0, 0, Ar, "False"}, vider13}, Lieu::ChezSoi, kArc, -1, true},
        {"the bow into the house by the switch, then 65 -1", {{13, 10, 0, 0, Ar, " "}, vider65}, Lieu::ChezSoi, kArc, -1, true},
        {"the bow into a house slot, then 65 -1", {{13, 73, 0, 0, "0", Ar}, vider65}, Lieu::ChezSoi, kArc, -1, true},
        {"the bow into the inventory by the switch, then 65 -1", {{13, 75, 0, 0, Ar, " "}, vider65}, Lieu::ChezSoi, kArc, -1, true},
    };
    auto& e = monde.Etat();
    for (const Cas& c : table) {
        SCOPED_TRACE(c.forme);
        Remettre();
        Placer(Anne(), c.lieu, marche);
        Anne().ObjetSelectionne = c.curseur;
        const ClsJeuParam& p = monde.Parametres();
        for (int16_t k = 0; c.plein && k < Anne().Nombre_Objets_Inventaire(); ++k) {
            Anne().Objet_Inventaire_Charger(k, kRation, p);
            Anne().Objet_Inventaire_Nombre(k, p.Objet_Superposable(kRation));
        }
        const essai::ReleveBiens avant = Relever(e);
        const int32_t objets = NombreObjets(e);
        Tick(c.records);
        EXPECT_EQ(Anne().ObjetSelectionne, c.apres);
        EXPECT_EQ(NombreObjets(e), objets);
        const essai::ReleveBiens apres = Relever(e);
        if (c.change) EXPECT_FALSE(apres == avant) << "nothing moved";
        else EXPECT_TRUE(apres == avant) << avant.Difference(apres);
    }
}

// The window's and the map's orders given at home, run once the character is no longer there (an order
// before them in the same tick moved it, or the state changed under a pause): each move is refused when
// it runs and its follow-up goes with it, so that no object is lost from its slot or its cursor, nor
// copied onto the cursor. The same for a local player, the second player on one screen and a client.
TEST_F(AutoriteObjets, AMoveRefusedWhenItRunsTakesItsFollowUpWithIt) {
    namespace MC = ModCommandes;
    struct Cas {
        const char* pourquoi;
        int16_t curseur;
        std::function<void()> ecrire;
    };
    const std::vector<Cas> table = {
        {"the house switch (10, then 65)", kGourdin,
         [] {
             MC::Commande_Objet_DeposerInventaire_Maison(0, kGourdin);
             MC::Commande_ObjetSelectionne_Fenetre(0, -1);
         }},
        {"the held club for the house's bow (73, then 65)", kGourdin,
         [] {
             MC::Commande_ObjetsInventaire_Maison(0, 2, kGourdin);
             MC::Commande_ObjetSelectionne_Fenetre(0, kArc);
         }},
        {"the house's bow picked up (65, then 67)", -1,
         [] {
             MC::Commande_ObjetSelectionne_Fenetre(0, kArc);
             MC::Commande_Vider_ObjetsInventaire_Maison(0, 2);
         }},
        {"the house's bow into the inventory (75, then 67)", -1,
         [] {
             MC::Commande_Objet_Ajouter_Inventaire(0, kArc);
             MC::Commande_Vider_ObjetsInventaire_Maison(0, 2);
         }},
        {"the Ctrl deposit of the carried club (69, then 66)", -1,
         [] {
             MC::Commande_Objet_Deposer_Maison(0, 0, true);
             MC::Commande_Objet_Inventaire_Detruire(0, 0);
         }},
        {"the map's drop at home (69, then 13)", kGourdin,
         [] {
             MC::Commande_Objet_Deposer_Maison(0, kGourdin, false);
             MC::Commande_ObjetSelectionne(0, -1);
         }},
    };
    auto& e = monde.Etat();
    for (const Cas& c : table) {
        SCOPED_TRACE(c.pourquoi);
        Remettre();
        ClsJeuPerso& A = Anne();
        A.DansSaMaison = true;
        A.ObjetSelectionne = c.curseur;
        c.ecrire();
        ASSERT_EQ(e.Commandes.size(), 2u);
        A.DansSaMaison = false;
        const essai::ReleveBiens avant = Relever(e);
        ModCommandes::Executer_Commandes();
        const essai::ReleveBiens apres = Relever(e);
        EXPECT_TRUE(apres == avant) << avant.Difference(apres);
        // At home, the same orders move the objects.
        Remettre();
        A.DansSaMaison = true;
        A.ObjetSelectionne = c.curseur;
        c.ecrire();
        const int32_t objets = NombreObjets(e);
        const essai::ReleveBiens avant2 = Relever(e);
        ModCommandes::Executer_Commandes();
        EXPECT_FALSE(Relever(e) == avant2);
        EXPECT_EQ(NombreObjets(e), objets);
    }
}

// The hidden word of the new fief is for a local game: a client's 82 is refused on arrival, however
// often it comes; in a local game the same order founds the fief.
TEST_F(AutoriteObjets, AClientCannotFoundAFiefButALocalPlayerCan) {
    Remettre();
    auto& e = monde.Etat();
    const int32_t fiefs = e.Fiefs.Nombre();
    const int32_t refuses = s->messages->Refuses();
    for (int k = 0; k < 5; ++k) Tick({{13, 82, 0, 0, " ", " "}});
    EXPECT_EQ(s->messages->Refuses(), refuses + 5);
    EXPECT_EQ(e.Fiefs.Nombre(), fiefs);
    EXPECT_EQ(Anne().NumeroFief, fief);
    // The other words a client may not send either: the riches, the hour, the kill key.
    const double argent = Anne().Definir_Argent();
    Tick({{13, 85, 0, 0, " ", " "}, {13, 86, 0, 0, "3", " "}, {13, 36, 0, 0, "1", " "}});
    EXPECT_EQ(s->messages->Refuses(), refuses + 8);
    EXPECT_EQ(Anne().Definir_Argent(), argent);
    EXPECT_TRUE(e.Persos(1).Vivant());
    // The local player's own order (the chat line writes it only in a local game).
    ModCommandes::Commande_Fonder_Fief(1);
    ModCommandes::Executer_Commandes();
    EXPECT_EQ(e.Fiefs.Nombre(), fiefs + 1);
    EXPECT_EQ(e.Persos(1).NumeroFief, fiefs);
}

// Two records of the same click on the first effect (a double right click) cancel that effect once:
// the second finds it gone and does not cancel the talent's effect behind it. A client naming the
// talent's effect, by what it is or by its place alone, cancels nothing.
TEST_F(AutoriteObjets, ACancelledEffectIsTheOneNamedAndNeverOneTheRulesKeep) {
    Remettre();
    ClsJeuPerso& A = Anne();
    const MessageReseau clic{13, 79, 0, 0, "1", std::to_string(kGourdin) + ":0"};
    Tick({clic, clic});
    ASSERT_EQ(A.Nombre_EffetsTemp(), 1);
    EXPECT_EQ(A.Definir_EffetTemp_Numero(1), kEffetTalent);
    // The same click again in a later tick (the client had not yet heard of the first).
    Tick({clic});
    EXPECT_EQ(A.Nombre_EffetsTemp(), 1);
    Tick({{13, 79, 0, 0, "1", std::to_string(kEffetTalent) + ":0"}});
    Tick({{13, 79, 0, 0, "1", " "}});
    ASSERT_EQ(A.Nombre_EffetsTemp(), 1);
    EXPECT_EQ(A.Definir_EffetTemp_Numero(1), kEffetTalent);
    // An effect named at a place another effect has taken is still found where it is now.
    Remettre();
    int32_t bruno = 1;
    A.EffetTemp_Ajouter(kArc, 50, 50, bruno);  // a third effect, caused by Bruno
    A.EffetTemp_Effacer(1);                    // the club's ends: the bow's is now second
    Tick({{13, 79, 0, 0, "1", std::to_string(kArc) + ":1"}});
    ASSERT_EQ(A.Nombre_EffetsTemp(), 1);
    EXPECT_EQ(A.Definir_EffetTemp_Numero(1), kEffetTalent);
}

// ---- The effect bar's own clicks, in a local game.

struct BarreEffets : testing::Test {
    MondeTest m{20, 15};
    EtatJeu& e = m.Etat();
    int32_t f = m.Fief();
    int32_t a = m.Perso(0, 64, 64, f);
    ClsJeuPerso& A = e.Persos(a);
    std::unique_ptr<ClsInterface> hud;
    ClsJeuBatiment dehors;
    ostra::SurfaceEnregistreuse surface{1024, 768, false};
    bool armee = false;
    std::vector<int32_t> selection;

    BarreEffets() {
        ApplicationGraphique();
        e.LargeurVue = 1024, e.HauteurVue = 768;
        ClsPerEcran ecran;
        ecran.Width(1024);
        ecran.Height(768);
        hud = std::make_unique<ClsInterface>();
        hud->Liens.Icones = [] { return std::make_unique<ostra::essai::IconesVides>(); };
        hud->Init1(0, 1, ecran);
        hud->Init2(ecran, m.Parametres());
        ModCommandes::Initialiser_Commandes();
        e.FinPartie = 0;
    }

    // A right click on effect button i (from 0), as the HUD dispatcher takes it.
    void CliqueDroit(size_t i) {
        hud->Positionner_EffetsTemporaires(A);
        const ClsIntBouton& b = hud->BoutonsEffetsTemporaires.at(i);
        float x = static_cast<float>(b.PositionX + 5), y = static_cast<float>(b.PositionY + 5), z = 0;
        int32_t no = 0;
        int16_t bat = 0, touche = 0;
        bool g = false, d = true, eg = false, ed = true;
        hud->Interieur_Boutons(0, x, y, z, no, bat, A, dehors, e.Maisons(a), e.Fiefs(f), m.Parametres(), surface, g, d, eg, false, ed,
                               touche, false, false, false, armee, selection, true, 0, 0, 1024, 768);
        EXPECT_EQ(no, 999);
    }
};

// A double right click on the first effect before the next tick (or two while paused): the clicked
// effect goes, the effect behind it (the bow's, which the bar would cancel too) and the talent's
// lasting effect stay. The talent's own button gives no order.
TEST_F(BarreEffets, ADoubleRightClickCancelsOnlyTheEffectClicked) {
    ASSERT_TRUE(hud->AfficherEffetsTemporaires);
    const ClsJeuParam& p = m.Parametres();
    ASSERT_TRUE(p.Objet_EffetAnnulationImpossible(kEffetTalent));
    ASSERT_FALSE(p.Objet_EffetAnnulationImpossible(kGourdin));
    ASSERT_FALSE(p.Objet_EffetAnnulationImpossible(kArc));
    int32_t proprietaire = a;
    A.EffetTemp_Ajouter(kGourdin, 100, 100, proprietaire);
    A.EffetTemp_Ajouter(kArc, 100, 100, proprietaire);
    A.EffetTemp_Ajouter(kEffetTalent, -1, -1, proprietaire);
    CliqueDroit(0);
    CliqueDroit(0);
    ASSERT_EQ(e.Commandes.size(), 2u);
    ModCommandes::Executer_Commandes();
    ASSERT_EQ(A.Nombre_EffetsTemp(), 2);
    EXPECT_EQ(A.Definir_EffetTemp_Numero(1), kArc);
    EXPECT_EQ(A.Definir_EffetTemp_Numero(2), kEffetTalent);
    // Then twice on the bow's, now first: it goes, the talent's stays.
    CliqueDroit(0);
    CliqueDroit(0);
    ModCommandes::Executer_Commandes();
    ASSERT_EQ(A.Nombre_EffetsTemp(), 1);
    EXPECT_EQ(A.Definir_EffetTemp_Numero(1), kEffetTalent);
    CliqueDroit(0);
    EXPECT_TRUE(e.Commandes.empty());
    ModCommandes::Executer_Commandes();
    EXPECT_EQ(A.Nombre_EffetsTemp(), 1);
}

}  // namespace
