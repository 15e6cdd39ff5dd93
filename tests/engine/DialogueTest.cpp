// Squad orders: the formation slots, the relay of a leader's order (who goes, how many, what they do),
// the call for help, and the selection orders that go through the command queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "MondeTest.h"
#include "base/Hasard.h"
#include "characters/ActionsPerso.h"
#include "characters/LiensEscouade.h"
#include "engine/state/ClsCommande.h"
#include "engine/ModCommandes.h"
#include "engine/ModDialogue.h"
#include "world/state/ClsJeuFief.h"
#include "characters/ClsJeuPerso.h"

namespace {

using Slots = std::vector<std::pair<int32_t, int32_t>>;

struct DialogueTest : testing::Test {
    MondeTest m{30, 30};
    EtatJeu& e = m.Etat();
    int32_t f = m.Fief();
    int32_t f2 = m.Fief();
    int32_t chef = m.Perso(0, 400, 400, f);
    int32_t ennemi = m.Perso(0, 800, 800, f2);
    std::vector<int32_t> soldats;

    DialogueTest() {
        ModCommandes::Initialiser_Commandes();
        Chef().Parole = true;
    }

    ClsJeuPerso& Chef() { return e.Persos(chef); }
    ClsJeuPerso& S(size_t k) { return e.Persos(soldats[k]); }
    void Recruter(int n) {
        for (int k = 0; k < n; ++k) {
            const int32_t s = m.Perso(0, 100 + 10 * k, 100, f);
            e.Persos(s).NumeroChef = chef;
            e.Persos(s).Vitalite = 1;
            soldats.push_back(s);
        }
        Chef().NombreSoldats = static_cast<int32_t>(soldats.size());
    }
    Slots Decalages() {
        Slots v;
        for (size_t k = 0; k < soldats.size(); ++k) v.emplace_back(S(k).ChefDecalageX, S(k).ChefDecalageY);
        return v;
    }
};

// ---- Formation.

TEST_F(DialogueTest, FormationSlotsForEachFormationAndSoldierCount) {
    struct Cas {
        int soldats;
        int16_t formation;
        Slots attendu;
    };
    // Worked by hand: N soldiers give lines of L = nearest(floor(√N) × 1.5) (halves to even), the
    // block nearest(L / 1.5); 24 pixels apart; the leader's own slot (0, 0) is skipped.
    const Cas cas[] = {
        {1, 0, {{0, -24}}},
        {1, 1, {{-12, -24}}},
        {1, 2, {{-12, 24}}},
        {1, 3, {{-24, -12}}},
        {1, 4, {{24, -12}}},
        {4, 0, {{-12, 12}, {12, 12}, {-12, -12}, {12, -12}}},
        {4, 1, {{-24, -24}, {0, -24}, {24, -24}, {-24, -48}}},
        {4, 2, {{-24, 24}, {0, 24}, {24, 24}, {-24, 48}}},
        {4, 3, {{-24, -24}, {-24, 0}, {-24, 24}, {-48, -24}}},
        {4, 4, {{24, -24}, {24, 0}, {24, 24}, {48, -24}}},
        {9, 0, {{-24, 24}, {0, 24}, {24, 24}, {-24, 0}, {24, 0}, {-24, -24}, {0, -24}, {24, -24}, {-24, -48}}},
        {9, 1,
         {{-36, -24}, {-12, -24}, {12, -24}, {36, -24}, {-36, -48}, {-12, -48}, {12, -48}, {36, -48}, {-36, -72}}},
        {9, 2, {{-36, 24}, {-12, 24}, {12, 24}, {36, 24}, {-36, 48}, {-12, 48}, {12, 48}, {36, 48}, {-36, 72}}},
        {9, 3,
         {{-24, -36}, {-24, -12}, {-24, 12}, {-24, 36}, {-48, -36}, {-48, -12}, {-48, 12}, {-48, 36}, {-72, -36}}},
        {9, 4, {{24, -36}, {24, -12}, {24, 12}, {24, 36}, {48, -36}, {48, -12}, {48, 12}, {48, 36}, {72, -36}}},
    };
    Recruter(9);
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.soldats) + " soldiers, formation " + std::to_string(c.formation));
        Chef().NombreSoldats = c.soldats;
        Chef().Formation = c.formation;
        for (size_t k = 0; k < soldats.size(); ++k) {
            // Only the first c.soldats are free; the others hold an AI order and keep their places.
            S(k).IA_Ordre = static_cast<int16_t>(k < static_cast<size_t>(c.soldats) ? 0 : 1);
            S(k).ChefDecalageX = S(k).ChefDecalageY = 999;
        }
        ModDialogue::Placer_Formation(chef, false, true);
        Slots obtenu = Decalages();
        obtenu.resize(static_cast<size_t>(c.soldats));
        EXPECT_EQ(obtenu, c.attendu);
        for (size_t k = static_cast<size_t>(c.soldats); k < soldats.size(); ++k) EXPECT_EQ(S(k).ChefDecalageX, 999);
    }
}

TEST_F(DialogueTest, FormationSendsTheFreeSoldiersToTheirPlaces) {
    Recruter(4);
    Chef().Formation = 4;
    S(1).Incommandable = true;       // refuses: no slot
    S(2).Attitude = 1;               // stands its ground: no slot
    Chef().Aller_A(500, 300, true);  // the leader's destination
    ModDialogue::Placer_Formation(chef, true, false);  // 4 → 0
    EXPECT_EQ(Chef().Formation, 0);
    // L = nearest(2 × 1.5) = 3, block nearest(3 / 1.5) = 2: slots (−12, 12), (12, 12)...
    EXPECT_EQ(S(0).ChefDecalageX, -12);
    EXPECT_EQ(S(0).ChefDecalageY, 12);
    EXPECT_EQ(S(3).ChefDecalageX, 12);
    EXPECT_EQ(S(3).ChefDecalageY, 12);
    EXPECT_EQ(S(0).DirectionX, 488);
    EXPECT_EQ(S(0).DirectionY, 312);
    EXPECT_EQ(S(0).ChefPositionX, 488);
    EXPECT_EQ(S(3).ChefPositionY, 312);
    EXPECT_EQ(S(0).Action, ActionsPerso::AllerA);
    EXPECT_EQ(S(1).ChefDecalageX, 0);
    EXPECT_EQ(S(2).Action, ActionsPerso::Inactif);

    // A fighting leader gives the places without sending anyone.
    Chef().Action = ActionsPerso::AttaquerPerso;
    S(0).Arreter();
    ModDialogue::Placer_Formation(chef, true, true);  // 0 → 1
    EXPECT_EQ(S(0).ChefDecalageY, -24);
    EXPECT_EQ(S(0).Action, ActionsPerso::Inactif);
}

TEST_F(DialogueTest, AFormationNoRuleKnowsPlacesNobody) {
    Recruter(3);
    for (const int16_t formation : {int16_t{5}, int16_t{-1}, int16_t{200}}) {
        Chef().Formation = formation;
        S(0).ChefDecalageX = 7;
        ModDialogue::Placer_Formation(chef, false, false);
        EXPECT_EQ(S(0).ChefDecalageX, 7);
        EXPECT_EQ(S(0).Action, ActionsPerso::Inactif);
    }
}

// ---- Relay of a leader's order.

TEST_F(DialogueTest, OnlyFreeSoldiersTakeTheOrderAndCountTowardsTheNumber) {
    Recruter(10);
    S(0).Action = ActionsPerso::Recolter;
    S(1).Action = ActionsPerso::AllerRessource;
    S(2).Action = ActionsPerso::AttaquerMaison;  // fighting
    S(3).Incommandable = true;
    S(4).ChoisirIA = true;
    S(5).IA_Ordre = 4;
    S(6).Attitude = 3;
    S(7).Vie = 0;
    // Shift alone: five at most; only 8 and 9 are free.
    ModDialogue::Ordonner_Soldats(chef, 0, ennemi, false, true, false, false);
    for (size_t k = 0; k < 8; ++k) EXPECT_NE(S(k).Action, ActionsPerso::AttaquerPerso) << k;
    EXPECT_EQ(S(5).IA_Ordre, 4);
    for (size_t k : {8u, 9u}) {
        EXPECT_EQ(S(k).Action, ActionsPerso::AttaquerPerso);
        EXPECT_EQ(S(k).IndicePerso, ennemi);
        EXPECT_EQ(S(k).IA_Ordre, 1);
        EXPECT_EQ(S(k).IA_Cible, ennemi);
    }
}

TEST_F(DialogueTest, ALeaderWhoseOrderReachesNobodySaysNothing) {
    Recruter(3);
    for (size_t k = 0; k < soldats.size(); ++k) S(k).Attitude = 2;
    Chef().Definir_Commentaires("");
    ModDialogue::Ordonner_Soldats(chef, 0, ennemi, false, false, false, false);
    EXPECT_EQ(Chef().Definir_Commentaires(), "");
    S(1).Attitude = 0;
    ModDialogue::Ordonner_Soldats(chef, 0, ennemi, false, false, false, false);
    EXPECT_NE(Chef().Definir_Commentaires(), "");
    EXPECT_EQ(S(1).IA_Ordre, 1);
}

// The leader's words tell one soldier from several ("Toi, attaque-le !" against "Attaquez-le !", as
// the comments file of the data has them); a soldier answers "À vos ordres !" (or its like) when its
// draw falls below one in ten.
TEST_F(DialogueTest, TheLeaderSpeaksToOneOrToSeveralAndASoldierAnswersOnceInTen) {
    const std::vector<std::string> un = {"Toi, attaque-le !", "Va le chercher !"};
    const std::vector<std::string> plusieurs = {"Attaquez-le !", "Tous sur lui !"};
    const std::vector<std::string> reponses = {"À vos ordres !", "Bien, chef !", "J'y vais !"};
    const auto dans = [](const std::vector<std::string>& v, const std::string& t) {
        return std::find(v.begin(), v.end(), t) != v.end();
    };
    struct Cas {
        int libres;     // soldiers who can take the order
        float tirage;   // every draw of the order
        bool reponse;   // the first soldier answers
    };
    for (const Cas c : {Cas{1, 0.0999f, true}, Cas{2, 0.1f, false}, Cas{3, 0.05f, true}, Cas{1, 0.5f, false}}) {
        SCOPED_TRACE(std::to_string(c.libres) + " " + std::to_string(c.tirage));
        soldats.clear();
        Recruter(3);
        for (size_t k = 0; k < soldats.size(); ++k) {
            S(k).Attitude = static_cast<int16_t>(k < static_cast<size_t>(c.libres) ? 0 : 2);
            S(k).Parole = true;
            S(k).Definir_Commentaires("");
        }
        Chef().Definir_Commentaires("");
        ostra::Hasard::Scripter(std::vector<float>(40, c.tirage));
        ModDialogue::Ordonner_Soldats(chef, 0, ennemi, false, false, false, false);
        ostra::Hasard::Reinitialiser();
        EXPECT_TRUE(dans(c.libres == 1 ? un : plusieurs, Chef().Definir_Commentaires())) << Chef().Definir_Commentaires();
        if (c.reponse)
            EXPECT_TRUE(dans(reponses, S(0).Definir_Commentaires())) << S(0).Definir_Commentaires();
        else
            EXPECT_EQ(S(0).Definir_Commentaires(), "");
        for (size_t k = 0; k < soldats.size(); ++k) {
            S(k).NumeroChef = -1;
            S(k).Vie = 0;
        }
    }
}

TEST_F(DialogueTest, TheKindComesFromTheLeaderWhenAskedAndANonexistentTargetOrdersNobody) {
    Recruter(20);
    // Shift alone sends five of twenty.
    Chef().Attaquer_Chateau(f2);  // relays itself with kind −1: all soldiers, so undo
    for (size_t k = 0; k < soldats.size(); ++k) S(k).Arreter(), S(k).IA_Ordre = 0;
    ModDialogue::Ordonner_Soldats(chef, -1, -1, false, true, false, true);
    int n = 0;
    for (size_t k = 0; k < soldats.size(); ++k) {
        if (S(k).IA_Ordre == 3) {
            ++n;
            EXPECT_EQ(S(k).IndiceChateau, f2);
        }
    }
    EXPECT_EQ(n, 5);
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(S(k).IA_Ordre, 3) << "the first in index order";

    // "No target" never reaches the soldiers, and the leader then says nothing.
    for (size_t k = 0; k < soldats.size(); ++k) S(k).Arreter(), S(k).IA_Ordre = 0;
    Chef().Definir_Commentaires("");
    for (const auto& [genre, cible] : {std::pair<int16_t, int32_t>{0, -1}, {1, -1}, {2, -1}, {0, 9999}, {2, 77}}) {
        ModDialogue::Ordonner_Soldats(chef, genre, cible, false, false, false, false);
        for (size_t k = 0; k < soldats.size(); ++k) EXPECT_EQ(S(k).IA_Ordre, 0);
    }
    EXPECT_EQ(Chef().Definir_Commentaires(), "");
}

TEST_F(DialogueTest, FollowingWalksToTheLeadersDestinationPlusTheOffset) {
    Recruter(2);
    S(0).ChefDecalageX = -24;
    S(0).ChefDecalageY = 24;
    Chef().Aller_A(600, 640);  // relays a follow order to both
    EXPECT_EQ(S(0).DirectionX, 576);
    EXPECT_EQ(S(0).DirectionY, 664);
    EXPECT_EQ(S(0).Action, ActionsPerso::AllerA);
    EXPECT_EQ(S(0).ChefPositionX, S(0).PositionX);
    EXPECT_EQ(S(0).ChefPositionY, S(0).PositionY);
    EXPECT_EQ(S(1).DirectionX, 600);
    EXPECT_EQ(S(0).IA_Ordre, 0);
    EXPECT_FALSE(Chef().Definir_Commentaires().empty());
}

// ---- Call for help.

TEST_F(DialogueTest, AProtectiveLeaderSendsFiveSoldiersAgainstTheTargetOfWhoeverCalls) {
    Recruter(8);
    Chef().IA = true;
    Chef().IA_Protecteur = true;
    const int32_t appelant = m.Perso(0, 300, 300, f);
    e.Persos(appelant).Attaquer_Perso(ennemi);
    ModDialogue::Appeler_Aide(appelant);
    int n = 0;
    for (size_t k = 0; k < soldats.size(); ++k) n += S(k).IA_Ordre == 1 && S(k).IA_Cible == ennemi ? 1 : 0;
    EXPECT_EQ(n, 5);
}

// A protective leader sends five soldiers only when it leads more than four and stays where it is;
// with four it answers the call itself, its whole squad following its order. The call goes through
// the game's squad link, as a blow's victim makes it.
struct AppelChefProtecteur : DialogueTest, testing::WithParamInterface<int> {};

TEST_P(AppelChefProtecteur, FiveSoldiersAreSentFourLeaveTheLeaderToGoItself) {
    const int nombre = GetParam();
    Recruter(nombre);
    Chef().IA = true;
    Chef().IA_Protecteur = true;
    Chef().Vitalite = 1;
    const int32_t appelant = m.Perso(0, 300, 300, f);
    e.Persos(appelant).Attaquer_Perso(ennemi);
    e.LiensEscouade->Appeler_Aide(appelant);
    int n = 0;
    for (size_t k = 0; k < soldats.size(); ++k) n += S(k).IA_Ordre == 1 && S(k).IA_Cible == ennemi ? 1 : 0;
    const bool envoie = nombre > 4;
    EXPECT_EQ(n, envoie ? 5 : 4);
    EXPECT_EQ(Chef().Action == ActionsPerso::AttaquerPerso && Chef().IndicePerso == ennemi, !envoie);
}

INSTANTIATE_TEST_SUITE_P(QuatreOuCinq, AppelChefProtecteur, testing::Values(4, 5));

TEST_F(DialogueTest, ACallForHelpFindsTheAttackerWhenTheCallerIsNotFighting) {
    const int32_t appelant = m.Perso(0, 300, 300, f);
    const int32_t aide = m.Perso(0, 320, 300, f);
    ClsJeuPerso& A = e.Persos(aide);
    A.IA = true;
    A.Vitalite = 1;
    e.Persos(ennemi).Attaquer_Perso(appelant);
    ModDialogue::Appeler_Aide(appelant);
    // With no citizens counted, 3 / (0 + 1) exceeds every draw: the team-mate joins in itself.
    EXPECT_EQ(A.Action, ActionsPerso::AttaquerPerso);
    EXPECT_EQ(A.IndicePerso, ennemi);
    // Not driven by the AI, peaceful, selfish, tired or busy at home: it stays.
    for (const auto& changer : std::vector<std::function<void(ClsJeuPerso&)>>{
             [](ClsJeuPerso& p) { p.IA = false; }, [](ClsJeuPerso& p) { p.IA_Pacifique = true; },
             [](ClsJeuPerso& p) { p.IA_Egoiste = true; }, [](ClsJeuPerso& p) { p.Vitalite = 0.5; },
             [](ClsJeuPerso& p) { p.Action = ActionsPerso::Produire; },
             [](ClsJeuPerso& p) { p.NumeroEquipe = 99; }}) {
        A.Action = ActionsPerso::Inactif;
        A.IA = true;
        A.IA_Pacifique = A.IA_Egoiste = false;
        A.Vitalite = 1;
        A.NumeroEquipe = e.Persos(appelant).NumeroEquipe;
        changer(A);
        const int16_t avant = A.Action;
        ModDialogue::Appeler_Aide(appelant);
        EXPECT_EQ(A.Action, avant);
    }
}

// ---- Orders through the queue.

// A leader in its own selection walks with it but never answers its own order: its one line is the
// "follow" line, which an acknowledgement said first would have kept from being heard.
TEST_F(DialogueTest, ALeaderInItsOwnSelectionDoesNotAcknowledgeItsOrder) {
    Recruter(1);
    ostra::CollectionValeurs<int32_t> selection{"SoldatsSelectionnes"};
    selection.Add(chef);
    selection.Add(soldats[0]);
    ostra::Hasard::Scripter(std::vector<float>(8, 0.0f));  // every acknowledgement draw would speak
    ModDialogue::Deplacer_Selection(Chef(), selection, 700, 500);
    std::vector<std::string> lignesChef;
    int lignesSoldat = 0;
    for (const auto& c : e.Commandes) {
        if (c.Categorie != 16) continue;
        if (c.Indice == chef) lignesChef.push_back(c.Var1);
        if (c.Indice == soldats[0]) ++lignesSoldat;
    }
    EXPECT_EQ(lignesSoldat, 1);
    ASSERT_EQ(lignesChef.size(), 1u);
    EXPECT_FALSE(lignesChef[0].empty());
    ModCommandes::Executer_Commandes();
    EXPECT_EQ(Chef().Definir_Commentaires(), lignesChef[0]);
    EXPECT_EQ(Chef().DirectionX, 700);
    ostra::Hasard::Reinitialiser();
}

TEST_F(DialogueTest, SelectionOrdersGoThroughTheQueue) {
    Recruter(3);
    ostra::CollectionValeurs<int32_t> selection{"SoldatsSelectionnes"};
    // Stopping an empty selection still makes the leader speak.
    ModDialogue::Arreter_Soldats(chef, true, selection);
    ASSERT_EQ(e.Commandes.size(), 2u);
    EXPECT_EQ(e.Commandes[0].Categorie, 16);
    EXPECT_EQ(e.Commandes[0].Var1, "");
    EXPECT_EQ(e.Commandes[1].Categorie, 16);
    ModCommandes::Vider_Commandes();

    // Every soldier of the leader: stop and clear the order, then the leader's two lines.
    ModDialogue::Arreter_Soldats(chef, false, selection);
    EXPECT_EQ(e.Commandes.size(), 3u * 2 + 2);
    ModCommandes::Vider_Commandes();

    // No soldier, no AI switch.
    ModDialogue::Definir_IA_Soldats(ennemi, true);
    EXPECT_TRUE(e.Commandes.empty());
    S(1).IA = true;
    ModDialogue::Definir_IA_Soldats(chef, true);
    ASSERT_EQ(e.Commandes.size(), 2u);
    EXPECT_EQ(e.Commandes[0].Indice, soldats[0]);
    EXPECT_EQ(e.Commandes[1].Indice, soldats[2]);
    ModCommandes::Executer_Commandes();
    EXPECT_TRUE(S(0).IA);

    selection.Add(soldats[0]);
    selection.Add(soldats[2]);
    S(2).ChefDecalageX = 24;
    ostra::Hasard::Reinitialiser();
    ostra::Hasard::Randomize(1);
    ModDialogue::Deplacer_Selection(Chef(), selection, 700, 500);
    ModCommandes::Executer_Commandes();
    EXPECT_EQ(S(0).DirectionX, 700);
    EXPECT_EQ(S(2).DirectionX, 724);
    EXPECT_EQ(S(2).ChefPositionX, 724);
    EXPECT_EQ(S(1).Action, ActionsPerso::Inactif);

    ModDialogue::Attaquer_Perso_Selection(Chef(), selection, -1);
    EXPECT_TRUE(e.Commandes.empty());
    // The attack the map offers on a standing house of another team.
    m.Maison(ennemi, 0, 800, 800);
    ModDialogue::Attaquer_Maison_Selection(Chef(), selection, ennemi);
    ModCommandes::Executer_Commandes();
    EXPECT_EQ(S(0).Action, ActionsPerso::AttaquerMaison);
    EXPECT_EQ(S(2).IA_Ordre, 2);
    EXPECT_EQ(S(2).IA_Cible, ennemi);

    // Escort of a team-mate: centre on centre, no acknowledgement.
    const int32_t allie = m.Perso(0, 800, 800, f);
    ClsJeuPerso& E = e.Persos(allie);
    E.Largeur = 40;
    E.Hauteur = 50;
    S(0).Largeur = 31;
    S(0).Hauteur = 21;
    ModDialogue::Proteger_Perso_Selection(Chef(), selection, allie);
    ModCommandes::Executer_Commandes();
    // nearest(800 + 20 − 15.5) = nearest(804.5) = 804; nearest(800 + 25 − 10.5) = nearest(814.5) = 814.
    EXPECT_EQ(S(0).DirectionX, 804);
    EXPECT_EQ(S(0).DirectionY, 814);
    EXPECT_EQ(S(0).IA_Ordre, 4);
}

}  // namespace
