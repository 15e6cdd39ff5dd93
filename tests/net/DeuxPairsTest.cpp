// Two peers on the loopback, each with a world of its own: the server sends its whole world, then a
// scripted minute of play (characters walking and fighting, temporary effects, a summoned creature,
// houses and castles damaged and repaired, an emperor, treasure piles dropped and picked up, a decor
// that expires, floating texts and visual effects). After every read of the client its world is the
// server's, field by field. The server's sends of each tick are driven from here: the model's own
// announcements, then every character's, building's and fief's broadcast records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MondeTest.h"
#include "PairsCatalogue.h"
#include "ReleveMonde.h"
#include "characters/ClsJeuPerso.h"
#include "characters/ModCapacitesSpe.h"
#include "config/ClsJeuParam.h"
#include "engine/ClsJeu.h"
#include "engine/EtatJeu.h"
#include "engine/NombresFlottants.h"
#include "net/ClsComMessages.h"
#include "platform/network/TransportBoucle.h"
#include "world/ClsJeuCartes.h"
#include "world/ModDecors.h"
#include "world/ModEffets.h"
#include "world/ModTresors.h"

using essai::PairCatalogue;

namespace {

class DeuxPairs : public testing::Test {
public:
    MondeTest ms{24, 18};
    EtatJeu& S = ms.Etat();
    std::unique_ptr<MondeTest> mc;
    std::unique_ptr<EtatJeu> tenu;  // the state that is not current
    EtatJeu* C = nullptr;
    ostra::ReseauBoucle reseau;
    std::unique_ptr<PairCatalogue> ps, pc;
    ClsComReseau* rs = nullptr;
    ClsComReseau* rc = nullptr;
    ClsComMessages* ms_ = nullptr;
    ostra::NombresFlottantsEnregistreur* degatsS = nullptr;
    ostra::NombresFlottantsEnregistreur* degatsC = nullptr;

    void SetUp() override {
        NouveauxDialogues();
        mc = std::make_unique<MondeTest>(24, 18);
        tenu = mc->Detacher();
        C = tenu.get();
        const auto fabrique = [this] { return std::make_unique<ostra::TransportBoucle>(reseau); };
        ps = std::make_unique<PairCatalogue>(fabrique, "Serveur");
        (*ps)->Session_Creer();
        pc = std::make_unique<PairCatalogue>(fabrique, "Anne");
        (*pc)->Rafraichir_Parties();
        (*pc)->Session_Rejoindre(0);
        rs = ps->reseau.get();
        rc = pc->reseau.get();
        ms_ = ps->messages.get();
        for (EtatJeu* e : {&S, C}) {
            e->AffApparences = std::make_unique<essai::ApparencesUniques>();
            auto nombres = std::make_unique<ostra::NombresFlottantsEnregistreur>();
            (e == &S ? degatsS : degatsC) = nombres.get();
            e->AffDegats = std::move(nombres);
            if (!e->Cartes) e->Cartes = std::make_unique<ClsJeuCartes>(e->FichierIni->Chemin);
        }
        // The server's world is built before its session is plugged in: nothing of it is announced.
        Construire();
        S.Reseau = std::move(ps->reseau);
        S.ComMessages = std::move(ps->messages);
        C->Reseau = std::move(pc->reseau);
        C->ComMessages = std::move(pc->messages);
    }
    void TearDown() override {
        Serveur();
        // The sessions go with their own program parts, before the states that hold them.
        C->ComMessages.reset();
        C->Reseau.reset();
        S.ComMessages.reset();
        S.Reseau.reset();
    }

    void Serveur() {
        if (&ostra::Etat() != &S) tenu = ostra::InstallerEtat(std::move(tenu));
    }
    void Client() {
        if (&ostra::Etat() != C) tenu = ostra::InstallerEtat(std::move(tenu));
    }

    // The server's world: terrain, deposits, two fiefs with castles, five characters with a house each,
    // a decor and a treasure pile.
    void Construire() {
        Serveur();
        ms.Terrain(1, 2, 2, 8, 6).Terrain(2, 10, 8, 14, 12);
        ms.Gisement(0, 320, 96);
        ms.Gisement(1, 400, 160);
        const int32_t f0 = ms.Fief(0);
        const int32_t f1 = ms.Fief(1);
        S.Chateaux(f0).PositionX = 64;
        S.Chateaux(f0).PositionY = 64;
        S.Chateaux(f1).PositionX = 600;
        S.Chateaux(f1).PositionY = 400;
        for (int32_t f : {f0, f1}) {
            S.Chateaux(f).MaxVie = 800;
            S.Chateaux(f).Definir_Vie(700);
        }
        for (int i = 0; i < 5; ++i) {
            const int32_t k = ms.PersoCree(static_cast<int16_t>(i % 2), 100 + 40 * i, 120 + 10 * i, i < 3 ? f0 : f1);
            auto& p = S.Persos(k);
            p.Nom = i == 4 ? "" : "Perso " + std::to_string(i);
            p.Joueur = i == 0 ? rc->PlayerID : 0;
            p.Nombre_ApparenceBase(2);
            p.Definir_ApparenceBase(0, static_cast<int16_t>(3 + i));
            p.Definir_ApparenceBase(1, static_cast<int16_t>(7 + i));
            p.Definir_ApparenceObjet(1, static_cast<int16_t>(20 + i));
            p.Definir_ApparenceDecalageX(2, static_cast<int16_t>(i));
            p.Definir_ApparenceAvantPlan(3, i % 2 == 0);
            if (i < 3) ms.Maison(k, 1, 160 + 80 * i, 300);
        }
        ModDecors::Ajouter_Decor(0, 250, 250, "Tombe d'Yves");
        ModTresors::Poser_Objet(500, 50, 1);
    }

    // The whole world for a joining player, in the order of the join.
    void EnvoyerMonde(int32_t id) {
        Serveur();
        auto& c = *S.ComMessages;
        c.Monde_Dimensions(id);
        c.Ressource_Nombre(id);
        for (int32_t i = 0; i < S.Ressources.Nombre(); ++i) c.Ressource_Infos(i, id);
        c.Perso_Nombre(id);
        for (int32_t i = 0; i < S.Persos.Nombre(); ++i) {
            const auto& p = S.Persos(i);
            c.Perso_Fief(p, i, id);
            c.Perso_Race(p, i, id);
            c.Perso_IA(p, i, id);
            c.Perso_Joueur(p, i, id);
            Diffuser_Perso(i, id, false);
            c.Perso_Definir_ApparenceBase(p, i, 0, id);
            for (int16_t k = 1; k < p.Nombre_ApparenceBase(); ++k) c.Perso_Definir_ApparenceBase(p, i, k, id);
            for (int16_t k = 1; k <= p.Nombre_EffetsTemp(); ++k)
                c.Perso_EffetTempAjouter(i, p.Definir_EffetTemp_Numero(k), p.Definir_EffetTemp_Duree(k),
                                         p.Definir_EffetTemp_DureeMax(k), p.Definir_EffetTemp_Proprietaire(k), id);
            for (int16_t k = 1; k <= p.Nombre_EffetsRecharge(); ++k)
                c.Perso_EffetRechargeAjouter(i, p.Definir_EffetsRecharge_Numero(k), p.Definir_EffetsRecharge_Duree(k), id);
        }
        c.Fief_Nombre(id);
        for (int32_t f = 0; f < S.Fiefs.Nombre(); ++f) {
            c.Chateau_Positions(f, id);
            c.Fief_Peuple(f, id);
            Diffuser_Fief(f, id, false);
        }
        for (int32_t t = 1; t <= S.Tresors.Count(); ++t) {
            c.Tresor_Ajouter(S.Tresors(t).X, S.Tresors(t).Y, id);
            c.Tresor_Apparence(t, id);
        }
        for (int32_t d = 1; d <= S.Decors.Count(); ++d) {
            const auto& x = S.Decors(d);
            c.Decor_Ajouter(x.Categorie, x.X, x.Y, x.Nom, id);
        }
        for (int32_t i = 0; i < S.Monde->NombreCases(); ++i) c.Monde_Terrain(i, id);
        c.Monde_NomImageCarte(id);
        c.Monde_TerrainFin(id);
    }

    // What the per-tick broadcast sends of a character and its house.
    void Diffuser_Perso(int32_t i, int32_t id, bool tous) {
        auto& c = *S.ComMessages;
        const auto& p = S.Persos(i);
        c.Perso_Positions(p, i, id, tous);
        c.Perso_Nom(p, i, id, tous);
        c.Perso_Equipe(p, i, id, tous);
        c.Perso_Vie(p, i, id, tous);
        c.Perso_Vie2(p, i, id, tous);
        c.Perso_Attaque(p, i, id, tous);
        c.Perso_AttaqueRecharge(p, i, id, tous);
        c.Perso_Defense(p, i, id, tous);
        c.Perso_Direction(p, i, id, tous);
        c.Perso_Feminin(p, i, id, tous);
        c.Perso_ChoisirApparence(p, i, id, tous);
        c.Perso_ApparenceChoisie(p, i, id, tous);
        c.Perso_NumeroChef(p, i, id, tous);
        c.Perso_Nombre_ApparenceBase(p, i, id, tous);
        for (int16_t d = 0; d <= 4; ++d) {
            c.Perso_Definir_ApparenceDecalage(p, i, d, id, tous);
            c.Perso_Definir_ApparenceAvantPlan(p, i, d, id, tous);
        }
        c.Perso_ApparenceObjetAfficher(p, i, id, tous);
        c.Perso_NombreApparenceObjet(p, i, id, tous);
        for (int16_t k = 1; k <= p.Nombre_ApparenceObjet(); ++k) c.Perso_Definir_ApparenceObjet(p, i, k, id, tous);
        c.Perso_DansUneMaison(p, i, id, tous);
        c.Perso_DansUnChateau(p, i, id, tous);
        c.Perso_Commentaires(p, i, id, tous);
        c.Maison_Vie(i, id, tous);
        c.Maison_Type(i, id, tous);
        c.Maison_EnConstruction(i, id, tous);
        c.Maison_Positions(i, id, tous);
        c.Maison_Stock(i, id, tous);
    }
    void Diffuser_Fief(int32_t f, int32_t id, bool tous) {
        auto& c = *S.ComMessages;
        c.Chateau_Vie(f, id, tous);
        c.Chateau_RecuperationVie(f, id, tous);
        c.Fief_NombreCitoyens(f, id, tous);
        c.Fief_Empereur(f, id, tous);
        c.Fief_Epoque(f, id, tous);
        c.Fief_Equipe(f, id, tous);
        c.Fief_TempsChangementEpoque(f, id, tous);
    }

    // The client reads what the server sent, as at the start of its tick.
    void LireClient() {
        Client();
        rc->Message_Lire(false);
    }
};

TEST_F(DeuxPairs, TheClientsWorldIsTheServersAfterTheTransferAndThroughAMinuteOfPlay) {
    const int32_t id = rc->PlayerID;
    EnvoyerMonde(id);
    LireClient();
    ASSERT_EQ(C->ComMessages->Refuses(), 0);
    ASSERT_TRUE(C->ComMessages->ChargementTermine);
    ASSERT_EQ(essai::Releve(*C), essai::Releve(S));

    Serveur();
    const int16_t vitesse = S.Jeu && S.Jeu->Definir_Vitesse() > 0 ? S.Jeu->Definir_Vitesse() : int16_t{10};
    const int32_t ticks = 60 * vitesse;
    int32_t persosDiffuses = S.Persos.Nombre();
    int32_t degatsDiffuses = 0;
    int32_t effetsDiffuses = S.Effets.Count();
    int32_t retraitsDecor = 0;
    int32_t effetsRetiresParLeClient = 0;
    auto& P = *S.Parametres;
    for (int32_t t = 1; t <= ticks; ++t) {
        Serveur();
        auto& c = *S.ComMessages;
        // The slow pass first: temporary effects count down (a removal is announced), decors age.
        for (auto& p : S.Persos) {
            p.Gestion_Effets_Temporaires();
            p.Gestion_Effets_Recharge();
        }
        const int32_t decors = S.Decors.Count();
        ModDecors::Actualiser_Decors();
        retraitsDecor += decors - S.Decors.Count();

        // The script of this tick.
        for (int32_t i = 0; i < S.Persos.Nombre(); ++i) {
            auto& p = S.Persos(i);
            p.PositionX += (t + i) % 3 - 1;
            p.PositionY += (t / 7 + i) % 3 - 1;
            if (t % 9 == i) p.Direction = static_cast<int16_t>((p.Direction + 1) % 5);
        }
        if (t % 25 == 0) {
            auto& p = S.Persos(t / 25 % S.Persos.Nombre());
            p.Vie = std::max(1.0, p.Vie - 3.5);
            p.RecuperationVie += 1.25;
            p.DureeRechargeAttaque = t % 40;
            degatsS->Ajouter_Degat(p.PositionX, p.PositionY, "-3.5", t % 2 == 0, 0);
        }
        if (t % 60 == 15) {
            // Two effects on one character, the first ending long before the second.
            int32_t soi = -1;
            S.Persos(1).EffetTemp_Ajouter(3, 20 + t % 7, -1, soi);
            int32_t chef = 0;
            S.Persos(1).EffetTemp_Ajouter(5, 45, 200, chef);
            S.Persos(1).EffetRecharge_Ajouter(2, 30);
            degatsS->Ajouter_Texte(S.Persos(1).PositionX, S.Persos(1).PositionY, "Poison");
        }
        if (t == 40) S.Persos(2).Definir_Commentaires("À l'attaque !");
        if (t == 41) S.Persos(2).Definir_Commentaires("");
        if (t == 100) {
            const int32_t k = ModCapacitesSpe::Ajouter_Perso(0);
            S.Persos(k).Changer_Race_Personnage(1, P, true);
            S.Persos(k).NumeroChef = 0;
            S.Persos(k).PositionX = 333;
        }
        if (t % 50 == 10) ModTresors::Poser_Objet(100 + t % 200, 400, static_cast<int16_t>(t % 3));
        if (t % 120 == 70 && S.Tresors.Count() > 0) ModTresors::Prendre_Tresor(1, S.Persos(0));
        if (t == 30) {
            ModDecors::Ajouter_Decor(2, 140, 140, "");
            S.Decors(S.Decors.Count()).Duree = 90;  // it goes within the minute
        }
        if (t % 80 == 5) {
            ModEffets::Ajouter_Effet(static_cast<int16_t>(t % std::max<int16_t>(P.NombreEffets, 1)), 60, 70, 32, 32, P, false);
        }
        if (t % 30 == 0) {
            auto& b = S.Maisons(t / 30 % 3);
            b.Definir_Vie(b.Definir_Vie() - 15);
            S.Chateaux(1).Definir_Vie(S.Chateaux(1).Vie - 20);
            S.Chateaux(1).RecuperationVie = t / 30;
        }
        if (t == 200) {
            S.Fiefs(0).Empereur_Changer(2, false);
            S.Fiefs(1).Epoque = 1;
            S.Fiefs(1).NombreCitoyens = 9;
            S.Fiefs(0).TempsChangementEpoque = 77;
        }

        // The broadcast of this tick.
        if (S.Persos.Nombre() != persosDiffuses) {
            c.Perso_ChangerNombre(0);
            for (int32_t i = persosDiffuses; i < S.Persos.Nombre(); ++i) {
                c.Perso_Fief(S.Persos(i), i, 0);
                c.Perso_Race(S.Persos(i), i, 0, true);
                c.Perso_Joueur(S.Persos(i), i, 0);
            }
            persosDiffuses = S.Persos.Nombre();
        }
        for (int32_t i = 0; i < S.Persos.Nombre(); ++i) Diffuser_Perso(i, 0, true);
        for (int32_t f = 0; f < S.Fiefs.Nombre(); ++f) Diffuser_Fief(f, 0, true);
        // A pile's picture follows what it holds: sent with the changed records.
        for (int32_t k = 1; k <= S.Tresors.Count(); ++k) c.Tresor_Apparence(k, 0, true);
        for (; degatsDiffuses < degatsS->Nombre_Degats(); ++degatsDiffuses) {
            c.Degat_Texte(degatsDiffuses + 1, 0, true);
            c.Degat_Positions(degatsDiffuses + 1, 0, true);
            c.Degat_Visuel(degatsDiffuses + 1, 0, true);
        }
        for (; effetsDiffuses < S.Effets.Count(); ++effetsDiffuses) {
            c.Effet_Apparence(effetsDiffuses + 1, 0, true);
            c.Effet_Positions(effetsDiffuses + 1, 0, true);
        }

        // The client's tick: it reads, and then is the server's world; then its own slow pass.
        LireClient();
        ASSERT_EQ(C->ComMessages->Refuses(), 0) << "tick " << t;
        ASSERT_EQ(essai::Releve(*C), essai::Releve(S)) << "tick " << t;
        for (auto& p : C->Persos) {
            const int16_t avant = p.Nombre_EffetsTemp();
            p.Gestion_Effets_Temporaires();
            effetsRetiresParLeClient += avant - p.Nombre_EffetsTemp();
            p.Gestion_Effets_Recharge();
        }
        ModDecors::Actualiser_Decors();
    }
    // The minute went through what it was written for.
    EXPECT_GE(retraitsDecor, 1);
    EXPECT_GE(effetsRetiresParLeClient, 2);
    EXPECT_GT(C->Persos.Nombre(), 5);
    EXPECT_GE(C->Tresors.Count(), 1);
    EXPECT_EQ(C->Fiefs(0).Empereur, 2);
    ASSERT_EQ(degatsC->liste.size(), degatsS->liste.size());
    for (size_t i = 0; i < degatsS->liste.size(); ++i) {
        EXPECT_EQ(degatsC->liste[i].Score, degatsS->liste[i].Score);
        EXPECT_EQ(degatsC->liste[i].X, degatsS->liste[i].X);
        EXPECT_EQ(degatsC->liste[i].Y, degatsS->liste[i].Y);
        EXPECT_EQ(degatsC->liste[i].Critique, degatsS->liste[i].Critique);
    }
}

}  // namespace
