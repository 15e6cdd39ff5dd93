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
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/ApparencesPersos.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuDecors.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"
#include "engine/state/NombresFlottants.h"
#include "net/ClsComMessages.h"
#include "platform/network/TransportBoucle.h"
#include "world/ClsJeuCartes.h"
#include "world/state/ClsJeuTresors.h"
#include "world/ModDecors.h"
#include "world/ModEffets.h"
#include "world/ModTresors.h"

using essai::PairCatalogue;

namespace {

// Runs a server and a client in one process over a loopback network, where just one of the two
// game states is current at a time. Serveur() and Client() swap them, and tenu holds the one set
// aside. SetUp joins the sessions, builds the server's world, then hands each session to its
// state. EnvoyerMonde() sends the whole world to one player, the Diffuser functions send the
// repeated records, and LireClient() makes the client read them. Server code that works on the
// current state needs Serveur() again after each LireClient(). The tests then compare the two
// states.
class DeuxPairs : public testing::Test {
public:
    // Declared first, so destroyed last: members go in reverse order, and reseau goes before the
    // two states. TearDown therefore empties the sessions out of the states while the network
    // still exists.
    MondeTest ms{24, 18};
    EtatJeu& S = ms.Etat();
    std::unique_ptr<MondeTest> mc;
    std::unique_ptr<EtatJeu> tenu;  // the state that is not current
    // A plain pointer to the client's state, which stays valid while ownership moves between tenu
    // and the installed state: a swap moves the unique_ptr, not the object.
    EtatJeu* C = nullptr;
    ostra::ReseauBoucle reseau;
    std::unique_ptr<PairCatalogue> ps, pc;
    ClsComReseau* rs = nullptr;
    ClsComReseau* rc = nullptr;
    ClsComMessages* ms_ = nullptr;
    ostra::NombresFlottantsEnregistreur* degatsS = nullptr;
    ostra::NombresFlottantsEnregistreur* degatsC = nullptr;

    // The order matters throughout: the session exists before Anne lists and joins it, the raw
    // pointers are taken before their owners move, and the world is built between the join, which
    // gives the PlayerID, and the plugging in of the sessions.
    void SetUp() override {
        NouveauxDialogues();
        mc = std::make_unique<MondeTest>(24, 18);
        // Takes the second world's state out of its holder, so that the fixture owns it and can
        // install it in turn with the server's.
        tenu = mc->Detacher();
        C = tenu.get();
        const auto fabrique = [this] { return std::make_unique<ostra::TransportBoucle>(reseau); };
        ps = std::make_unique<PairCatalogue>(fabrique, "Serveur");
        (*ps)->Session_Creer();
        // The second peer refreshes its list of games before it joins number 0, the one the server
        // has just created on the same loopback.
        pc = std::make_unique<PairCatalogue>(fabrique, "Anne");
        (*pc)->Rafraichir_Parties();
        (*pc)->Session_Rejoindre(0);
        // These raw pointers are read while ps and pc still own the objects. Further down the
        // ownership passes to the states, which leaves ps and pc empty but the addresses good.
        rs = ps->reseau.get();
        rc = pc->reseau.get();
        ms_ = ps->messages.get();
        for (EtatJeu* e : {&S, C}) {
            e->AffApparences = std::make_unique<essai::ApparencesUniques>();
            // The recorder's address is kept in degatsS or degatsC before the state takes
            // ownership, since the tests read its list later.
            auto nombres = std::make_unique<ostra::NombresFlottantsEnregistreur>();
            (e == &S ? degatsS : degatsC) = nombres.get();
            e->AffDegats = std::move(nombres);
            // A state that already has its maps keeps them; a missing set is made from the path of
            // that state's own settings file.
            if (!e->Cartes) e->Cartes = std::make_unique<ClsJeuCartes>(e->FichierIni->Chemin);
        }
        // The server's world is built before its session is plugged in: nothing of it is announced.
        Construire();
        // From here on the states own their sessions, and whatever the server's model announces
        // goes through S.ComMessages.
        S.Reseau = std::move(ps->reseau);
        S.ComMessages = std::move(ps->messages);
        C->Reseau = std::move(pc->reseau);
        C->ComMessages = std::move(pc->messages);
    }
    // Installs the server's state first, so that tenu holds the client's again, as after SetUp. On
    // each side the messages go before the network object they were made with.
    void TearDown() override {
        Serveur();
        // The sessions go with their own program parts, before the states that hold them.
        C->ComMessages.reset();
        C->Reseau.reset();
        S.ComMessages.reset();
        S.Reseau.reset();
    }

    // Makes the server's state current, or does nothing if it already is. The state given back by
    // InstallerEtat goes into tenu, so neither is ever lost or owned twice.
    void Serveur() {
        if (&ostra::Etat() != &S) tenu = ostra::InstallerEtat(std::move(tenu));
    }
    // The mirror of Serveur(): the same swap, made only when the client's state is not yet
    // current.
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
        // Life is set below its maximum, 700 against 800, so the two values cannot be mistaken for
        // each other in a comparison.
        for (int32_t f : {f0, f1}) {
            S.Chateaux(f).MaxVie = 800;
            S.Chateaux(f).Definir_Vie(700);
        }
        // The first three characters are created with f0 and the last two with f1. The numbers
        // follow i, so neighbours differ: character 2 gets base appearances 5 and 9, object
        // appearance 22 and an offset of 2.
        for (int i = 0; i < 5; ++i) {
            const int32_t k = ms.PersoCree(static_cast<int16_t>(i % 2), 100 + 40 * i, 120 + 10 * i, i < 3 ? f0 : f1);
            auto& p = S.Persos(k);
            // The last character has an empty name, so that the transfer also carries a string of
            // no length.
            p.Nom = i == 4 ? "" : "Perso " + std::to_string(i);
            // Character 0 belongs to the client's player; the others have player 0.
            p.Joueur = i == 0 ? rc->PlayerID : 0;
            p.Nombre_ApparenceBase(2);
            p.Definir_ApparenceBase(0, static_cast<int16_t>(3 + i));
            p.Definir_ApparenceBase(1, static_cast<int16_t>(7 + i));
            p.Definir_ApparenceObjet(1, static_cast<int16_t>(20 + i));
            p.Definir_ApparenceDecalageX(2, static_cast<int16_t>(i));
            p.Definir_ApparenceAvantPlan(3, i % 2 == 0);
            // Characters 0, 1 and 2 get a house here, at 160, 240 and 320. The script of the
            // minute damages these three houses and no others.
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
            // Sends the same records as the tick's broadcast, but to one player and with tous
            // false. They include the number of base appearances, which therefore arrives before
            // the pictures sent below.
            Diffuser_Perso(i, id, false);
            c.Perso_Definir_ApparenceBase(p, i, 0, id);
            // Picture 0 has gone out already, whatever the count, so the loop starts at 1. With
            // the two pictures set by Construire() it sends number 1 alone.
            for (int16_t k = 1; k < p.Nombre_ApparenceBase(); ++k) c.Perso_Definir_ApparenceBase(p, i, k, id);
            // Effects are numbered from 1, unlike the base appearances above, hence the inclusive
            // bound.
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
        // Piles and decors are counted from 1, characters and fiefs from 0. A pile is added before
        // its picture is sent, because the picture message names the pile by its number.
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
        // Five slots, 0 to 4, the same range the script keeps Direction in.
        for (int16_t d = 0; d <= 4; ++d) {
            c.Perso_Definir_ApparenceDecalage(p, i, d, id, tous);
            c.Perso_Definir_ApparenceAvantPlan(p, i, d, id, tous);
        }
        c.Perso_ApparenceObjetAfficher(p, i, id, tous);
        c.Perso_NombreApparenceObjet(p, i, id, tous);
        // The count has just been sent, and the entries follow it, numbered from 1 to the count
        // inclusive.
        for (int16_t k = 1; k <= p.Nombre_ApparenceObjet(); ++k) c.Perso_Definir_ApparenceObjet(p, i, k, id, tous);
        c.Perso_DansUneMaison(p, i, id, tous);
        c.Perso_DansUnChateau(p, i, id, tous);
        c.Perso_Commentaires(p, i, id, tous);
        // A house has no number of its own here: it is addressed by the index of its character, so
        // these senders take i alone.
        c.Maison_Vie(i, id, tous);
        c.Maison_Type(i, id, tous);
        c.Maison_EnConstruction(i, id, tous);
        c.Maison_Positions(i, id, tous);
        c.Maison_Stock(i, id, tous);
    }
    // A castle shares the index of its fief, so f serves both. Like Diffuser_Perso(), it expects
    // the server's state to be current.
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
    // Checks the transfer by itself before the minute starts, so that a difference found later
    // comes from a tick and not from the join.
    const int32_t id = rc->PlayerID;
    EnvoyerMonde(id);
    LireClient();
    ASSERT_EQ(C->ComMessages->Refuses(), 0);
    ASSERT_TRUE(C->ComMessages->ChargementTermine);
    ASSERT_EQ(essai::Releve(*C), essai::Releve(S));

    Serveur();
    // The speed is taken as ticks per second, with 10 when there is no game object or its speed is
    // not positive; the minute is then 600 ticks.
    const int16_t vitesse = S.Jeu && S.Jeu->Definir_Vitesse() > 0 ? S.Jeu->Definir_Vitesse() : int16_t{10};
    const int32_t ticks = 60 * vitesse;
    // These three remember how far the broadcast has got. What lies beyond them is new and is sent
    // once; the effects present at the start are counted as already sent.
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
        // The count before and after the ageing gives the number of decors that went in this tick,
        // for the check at the end.
        const int32_t decors = S.Decors.Count();
        ModDecors::Actualiser_Decors();
        retraitsDecor += decors - S.Decors.Count();

        // The script of this tick.
        for (int32_t i = 0; i < S.Persos.Nombre(); ++i) {
            auto& p = S.Persos(i);
            // A step of -1, 0 or 1 that adds up to zero over three ticks: character 0 moves by 0,
            // 1 and -1 at ticks 1, 2 and 3. The vertical step keeps its value for up to seven
            // ticks at a time, so the characters wander without drifting away.
            p.PositionX += (t + i) % 3 - 1;
            p.PositionY += (t / 7 + i) % 3 - 1;
            // Spreads the turns out: character 2 turns at ticks 2, 11, 20 and so on, and after
            // direction 4 comes 0 again.
            if (t % 9 == i) p.Direction = static_cast<int16_t>((p.Direction + 1) % 5);
        }
        if (t % 25 == 0) {
            // Each blow falls on the next character: number 1 at tick 25, number 2 at tick 50. The
            // modulo uses the current count, so a summoned character takes its turn as well.
            auto& p = S.Persos(t / 25 % S.Persos.Nombre());
            // The floor of 1 keeps the blows from bringing a character down to zero, which would
            // add a death to the script.
            p.Vie = std::max(1.0, p.Vie - 3.5);
            p.RecuperationVie += 1.25;
            p.DureeRechargeAttaque = t % 40;
            degatsS->Ajouter_Degat(p.PositionX, p.PositionY, "-3.5", t % 2 == 0, 0);
        }
        if (t % 60 == 15) {
            // Two effects on one character, the first ending long before the second.
            int32_t soi = -1;
            // The first effect gets 20 to 26, the second 45: at tick 15 the remainder is 1 and the
            // first gets 21. Both are shorter than the 60 ticks between two rounds. As the
            // client's pass comes just ahead of the server's next one, the client can drop an
            // ended effect before it reads the server's removal.
            S.Persos(1).EffetTemp_Ajouter(3, 20 + t % 7, -1, soi);
            int32_t chef = 0;
            S.Persos(1).EffetTemp_Ajouter(5, 45, 200, chef);
            S.Persos(1).EffetRecharge_Ajouter(2, 30);
            degatsS->Ajouter_Texte(S.Persos(1).PositionX, S.Persos(1).PositionY, "Poison");
        }
        // The remark is set for one tick and then cleared, so the change back to an empty string
        // has to reach the client too.
        if (t == 40) S.Persos(2).Definir_Commentaires("À l'attaque !");
        if (t == 41) S.Persos(2).Definir_Commentaires("");
        // The movement loop has already run in this tick, so the new character is compared at 333
        // exactly and starts to move at the next tick.
        if (t == 100) {
            const int32_t k = ModCapacitesSpe::Ajouter_Perso(0);
            S.Persos(k).Changer_Race_Personnage(1, P, true);
            S.Persos(k).NumeroChef = 0;
            S.Persos(k).PositionX = 333;
        }
        // The place repeats every 200 ticks with another object: tick 10 drops object 1 at 110,
        // and tick 210 drops object 0 at the same spot.
        if (t % 50 == 10) ModTresors::Poser_Objet(100 + t % 200, 400, static_cast<int16_t>(t % 3));
        // Number 1 is the first pile, so the count is checked before it is taken.
        if (t % 120 == 70 && S.Tresors.Count() > 0) ModTresors::Prendre_Tresor(1, S.Persos(0));
        if (t == 30) {
            ModDecors::Ajouter_Decor(2, 140, 140, "");
            // The decor just added is the last of a list counted from 1, hence the count itself as
            // its index.
            S.Decors(S.Decors.Count()).Duree = 90;  // it goes within the minute
        }
        if (t % 80 == 5) {
            // The lower bound of 1 keeps the modulo from dividing by zero when the settings hold
            // no effects.
            ModEffets::Ajouter_Effet(static_cast<int16_t>(t % std::max<int16_t>(P.NombreEffets, 1)), 60, 70, 32, 32, P, false);
        }
        if (t % 30 == 0) {
            // Goes round the three houses: number 1 at tick 30, number 2 at tick 60, number 0 at
            // tick 90. In 600 ticks the castle is hit 20 times and goes from 700 to 300, so it is
            // still standing at the end.
            auto& b = S.Maisons(t / 30 % 3);
            b.Definir_Vie(b.Definir_Vie() - 15);
            S.Chateaux(1).Definir_Vie(S.Chateaux(1).Vie - 20);
            S.Chateaux(1).RecuperationVie = t / 30;
        }
        // One tick changes a single fief through its own function and the rest by plain writes;
        // the fief records of this same tick must carry both kinds.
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
        // The counter runs from 0 while the senders number the texts from 1, hence the + 1. It is
        // not reset between ticks, so a text goes out once although the recorder keeps it.
        for (; degatsDiffuses < degatsS->Nombre_Degats(); ++degatsDiffuses) {
            c.Degat_Texte(degatsDiffuses + 1, 0, true);
            c.Degat_Positions(degatsDiffuses + 1, 0, true);
            c.Degat_Visuel(degatsDiffuses + 1, 0, true);
        }
        // The same scheme for the visual effects: those added since the last broadcast, numbered
        // from 1.
        for (; effetsDiffuses < S.Effets.Count(); ++effetsDiffuses) {
            c.Effet_Apparence(effetsDiffuses + 1, 0, true);
            c.Effet_Positions(effetsDiffuses + 1, 0, true);
        }

        // The client's tick: it reads, and then is the server's world; then its own slow pass.
        LireClient();
        ASSERT_EQ(C->ComMessages->Refuses(), 0) << "tick " << t;
        // The tick number in the message tells which step of the script made the two worlds
        // differ.
        ASSERT_EQ(essai::Releve(*C), essai::Releve(S)) << "tick " << t;
        // The client's state is still current after LireClient(), which Actualiser_Decors() relies
        // on, as it takes no state. The pass must follow the comparison; made before it, the
        // client's countdowns would be one ahead of the server's.
        for (auto& p : C->Persos) {
            const int16_t avant = p.Nombre_EffetsTemp();
            p.Gestion_Effets_Temporaires();
            // Counts the effects that the client removed by its own countdown, as opposed to those
            // removed by a message.
            effetsRetiresParLeClient += avant - p.Nombre_EffetsTemp();
            p.Gestion_Effets_Recharge();
        }
        ModDecors::Actualiser_Decors();
    }
    // The minute went through what it was written for.
    EXPECT_GE(retraitsDecor, 1);
    // Without these bounds the test could pass on a script in which nothing ended, appeared or was
    // dropped.
    EXPECT_GE(effetsRetiresParLeClient, 2);
    EXPECT_GT(C->Persos.Nombre(), 5);
    EXPECT_GE(C->Tresors.Count(), 1);
    EXPECT_EQ(C->Fiefs(0).Empereur, 2);
    // Stops here if the lengths differ, because the loop below uses one index for both lists.
    ASSERT_EQ(degatsC->liste.size(), degatsS->liste.size());
    for (size_t i = 0; i < degatsS->liste.size(); ++i) {
        EXPECT_EQ(degatsC->liste[i].Score, degatsS->liste[i].Score);
        EXPECT_EQ(degatsC->liste[i].X, degatsS->liste[i].X);
        EXPECT_EQ(degatsC->liste[i].Y, degatsS->liste[i].Y);
        EXPECT_EQ(degatsC->liste[i].Critique, degatsS->liste[i].Critique);
    }
}

// Every value of the window data and of a joining character, sent by its own sender from the server's
// character and read into the client's: each code's sender and receiver agree on its field.
TEST_F(DeuxPairs, ANewPileShowsOnTheClientWithTheServersPicture) {
    // Starts from equal worlds, then drops piles without calling Tresor_Apparence() as the minute
    // does: the picture has to arrive through what Poser_Objet() itself announces.
    EnvoyerMonde(rc->PlayerID);
    LireClient();
    ASSERT_EQ(essai::Releve(*C), essai::Releve(S));
    Serveur();
    // An object worth a picture other than that of an empty pile.
    const auto& P = *S.Parametres;
    int16_t objet = -1;
    // Tries each object on a scratch pile outside the world and keeps the first whose picture is
    // not 0. The loop ends as soon as one is found.
    for (int16_t o = 0; o < P.NombreObjets && objet < 0; ++o) {
        ClsJeuTresors t;
        t.Init(P);
        t.Ajouter_Objet(o, P);
        if (t.IndiceImage != 0) objet = o;
    }
    // With no such object the test would prove nothing, since a picture of 0 could also be one
    // that was never sent.
    ASSERT_GE(objet, 0);
    // A pile dropped far from the others, then one dropped onto it (a merge).
    ModTresors::Poser_Objet(40, 500, objet);
    // The new pile is the last one, so the count is its number, on the client as well once it has
    // read the message.
    const int32_t n = S.Tresors.Count();
    ASSERT_NE(S.Tresors(n).IndiceImage, 0);
    LireClient();
    ASSERT_EQ(C->Tresors.Count(), n);
    EXPECT_EQ(C->Tresors(n).IndiceImage, S.Tresors(n).IndiceImage);
    Serveur();
    // Four units across and two down from the first drop. This time the whole worlds are compared,
    // so an extra pile on one side would show as well as a wrong picture.
    ModTresors::Poser_Objet(44, 502, objet);
    LireClient();
    EXPECT_EQ(C->ComMessages->Refuses(), 0);
    EXPECT_EQ(essai::Releve(*C), essai::Releve(S));
}

TEST_F(DeuxPairs, EveryCharacterCodeCarriesItsFieldFromTheSendersCharacterToTheReceivers) {
    // Fills character 1, its house and its fief with marked values, calls the sender of each
    // field, lets the client read, then lists the same fields from both states and compares the
    // lists.
    EnvoyerMonde(rc->PlayerID);
    LireClient();
    Serveur();
    auto& p = S.Persos(1);
    const int32_t i = 1;
    const int32_t id = rc->PlayerID;
    // Values no fresh character has.
    p.Energie = 7.25, p.BonusMaxEnergie = 3, p.RecuperationEnergie = 1.5, p.MaxEnergie = 77;
    // The three gauges get different numbers, so a message read into the wrong gauge shows. The
    // fractions are halves, quarters or eighths, which binary floating point holds exactly, so the
    // comparison needs no tolerance.
    p.Magie = 8.5, p.BonusMaxMagie = 4, p.RecuperationMagie = 2.5, p.MaxMagie = 88;
    p.Moral = 9.75, p.BonusMaxMoral = 5, p.RecuperationMoral = 3.5, p.MaxMoral = 99;
    p.MaxVie = 111, p.MaxAttaque = 122, p.MaxDefense = 133;
    p.ExpVie = 1.5, p.ExpEnergie = 2.5, p.ExpMagie = 3.5, p.ExpMoral = 4.5, p.ExpAttaque = 5.5, p.ExpDefense = 6.5;
    p.Action = 7, p.RessourceCourante = 1, p.IndiceRessource = 1, p.IndicePerso = 2, p.IndiceTresor = 1;
    p.IndiceMaison = 1, p.IndiceChateau = 1, p.Definir_Argent(1234.5), p.ArgentSelectionne = 12;
    p.IndiceObjet = 3, p.EtatFabricationObjet = 0.625, p.NombreSoldats = 4, p.DureeRessurection = 2.75;
    p.Definir_Armure(6), p.Vitalite = 0.875, p.Longueur_PasTemp = 9, p.BonusDeplacement = 2;
    p.ObjetSelectionne = 2, p.Attitude = 3, p.Formation = 2;
    p.FichierIA = "", p.ChoisirIA = true, p.ChoisirIAScript = false;
    // Each family of skills has its own starting number and adds the index, so both a wrong family
    // and a shift by one show: special skill 2 has experience 12, value 22 and level 3.
    for (int32_t k = 0; k < p.Nombre_CompetencesSpeciales(); ++k) {
        p.Definir_ExpSpeciales(k, 10.0 + k);
        p.Definir_Carac_CompetenceSpeciales(k, static_cast<int16_t>(20 + k));
        p.Niveau_CompetenceSpeciales(k, static_cast<int16_t>(1 + k));
    }
    for (int32_t k = 0; k < p.Nombre_CompetencesRessources(); ++k) {
        p.Definir_ExpRessources(k, 30.5 + k);
        p.Definir_Carac_Ressources(k, 40 + k);
        p.Niveau_CompetenceRessources(k, static_cast<int16_t>(2 + k));
    }
    for (int32_t k = 0; k < p.Nombre_CompetencesServices(); ++k) {
        p.Definir_ExpServices(k, 50.25 + k);
        p.Definir_Carac_CompetenceServices(k, static_cast<int16_t>(60 + k));
    }
    for (int32_t k = 0; k < p.Nombre_CompetencesObjets(); ++k) {
        p.Definir_ExpObjets(k, 70.75 + k);
        p.Definir_Carac_CompetenceObjets(k, static_cast<int16_t>(80 + k));
    }
    // Gives 1, 4, 7 and so on: never zero, and different on each line.
    for (int16_t k = 0; k < p.Nombre_de_lignes_du_bestiaire(); ++k) p.Definir_Bestiaire(k, 3 * k + 1);
    for (int32_t r = 0; r < S.Parametres->NombreRessources; ++r) {
        // The maximum is set before the amount and lies well above it: resource 0 holds 10.5 out
        // of 500.
        p.Definir_MaxRessources(r, 500 + r);
        p.Definir_ressources(r, 10.5 + r);
        p.Definir_RessourcesSelectionnes(r, 1.0 + r);
    }
    for (int16_t k = 0; k < p.Nombre_Objets_Equipes(); ++k) p.Objet_Equipes_Type(k, static_cast<int16_t>(k % 3));
    for (int16_t k = 0; k < p.Nombre_Objets_Inventaire(); ++k) {
        // Runs through -1, 0, 1 and 2, so a negative type travels too, beside quantities from 0 to
        // 4.
        p.Objet_Inventaire_Type(k, static_cast<int16_t>(k % 4 - 1));
        p.Objet_Inventaire_Nombre(k, static_cast<int16_t>(k % 5));
    }
    // The counts come first, so that entries 1 and 2 exist before they are filled.
    p.Nombre_EffetsTemp(2);
    p.Nombre_EffetsRecharge(1);
    p.Definir_EffetTemp_Numero(1, 4), p.Definir_EffetTemp_Proprietaire(1, 0), p.Definir_EffetTemp_Duree(1, 55);
    p.Definir_EffetTemp_Numero(2, 6), p.Definir_EffetTemp_Proprietaire(2, 1), p.Definir_EffetTemp_Duree(2, 66);
    p.Definir_EffetsRecharge_Numero(1, 2), p.Definir_EffetsRecharge_Duree(1, 12);
    auto& maison = S.Maisons(i);
    // The stock's bound is inclusive and the inventory's is not. The sending and the listing
    // further down use the same bounds and must change along with these.
    for (int32_t k = 0; k <= maison.Definir_Nombre_Stock_Objet(); ++k) maison.Stock_Objets(k, 2.5 + k);
    for (int16_t k = 0; k < maison.Definir_Nombre_Objet_Inventaire(); ++k)
        maison.Definir_ObjetsInventaire(k, static_cast<int16_t>(k % 3 - 1));
    S.Fiefs(0).Definir_ressources(1, 321.5);

    auto& c = *S.ComMessages;
    // The equipment first: a copy works out again what its objects give when it learns another object
    // (the armour and the step's bonus among them), as its own character's refresh does at each tick.
    for (int16_t k = 0; k < p.Nombre_Objets_Equipes(); ++k) c.Perso_ObjetsEquipes(p, i, k, id);
    // From here each sender is called by itself and addressed to the one player. These follow the
    // equipment, so that the values sent have the last word over what the client works out from
    // the objects.
    c.Perso_Energie(p, i, id), c.Perso_Energie2(p, i, id), c.Perso_Energie3(p, i, id);
    c.Perso_Magie(p, i, id), c.Perso_Magie2(p, i, id), c.Perso_Magie3(p, i, id);
    c.Perso_Moral(p, i, id), c.Perso_Moral2(p, i, id), c.Perso_Moral3(p, i, id);
    c.Perso_Vie3(p, i, id), c.Perso_Attaque2(p, i, id), c.Perso_Defense2(p, i, id);
    c.Perso_VieExp(p, i, id), c.Perso_EnergieExp(p, i, id), c.Perso_MagieExp(p, i, id);
    c.Perso_MoralExp(p, i, id), c.Perso_AttaqueExp(p, i, id), c.Perso_ExpDefense(p, i, id);
    c.Perso_Action(p, i, id), c.Perso_Cibles1(p, i, id), c.Perso_Cibles2(p, i, id), c.Perso_Cibles3(p, i, id);
    c.Perso_Argent(p, i, id), c.Perso_EtatFabricationObjet(p, i, id), c.Perso_NombreSoldats(p, i, id);
    c.Perso_DureeResurrection(p, i, id), c.Perso_Armure(p, i, id), c.Perso_Vitalite(p, i, id), c.Perso_Vitesse(p, i, id);
    c.Perso_ObjetSelectionne(p, i, id), c.Perso_AttitudeFormation(p, i, id), c.Perso_ChoisirIA(p, i, id);
    c.Perso_ChoisirIAScript(p, i, id), c.Perso_FichierApparence(p, i, id);
    for (int32_t k = 0; k < p.Nombre_CompetencesSpeciales(); ++k) {
        c.Perso_CompetencesSpecialesExp(p, i, k, id);
        c.Perso_CompetencesSpeciales(p, i, k, id);
    }
    for (int32_t k = 0; k < p.Nombre_CompetencesRessources(); ++k) {
        c.Perso_CompetencesRessourcesExp(p, i, k, id);
        c.Perso_CompetencesRessources(p, i, k, id);
    }
    for (int32_t k = 0; k < p.Nombre_CompetencesServices(); ++k) {
        c.Perso_CompetencesServicesExp(p, i, k, id);
        c.Perso_CompetencesServices(p, i, k, id);
    }
    for (int32_t k = 0; k < p.Nombre_CompetencesObjets(); ++k) {
        c.Perso_CompetencesObjetsExp(p, i, k, id);
        c.Perso_CompetencesObjets(p, i, k, id);
    }
    for (int16_t k = 0; k < p.Nombre_de_lignes_du_bestiaire(); ++k) c.Perso_Bestiaire(p, i, k, id);
    // The castle's resources belong to fief 0, so they are sent with that index and not with the
    // character's.
    for (int32_t r = 0; r < S.Parametres->NombreRessources; ++r) {
        c.Perso_Ressources(p, i, r, id);
        c.Perso_RessourcesSelectionnes(p, i, r, id);
        c.Chateau_Ressources(0, r, id);
    }
    for (int16_t k = 0; k < p.Nombre_Objets_Inventaire(); ++k) c.Perso_ObjetsInventaire(p, i, k, id);
    // The number of effects goes before their details, so the client has entries 1 and 2 when the
    // messages that name them arrive.
    c.Perso_EffetTempNombre(p, i, id);
    for (int16_t k = 1; k <= 2; ++k) {
        c.Perso_EffetTempNumero(p, i, k, id);
        c.Perso_EffetTempProprietaire(p, i, k, id);
        c.Perso_EffetTempDuree(p, i, k, id);
    }
    c.Perso_EffetRecharge(p, i, 1, id);
    for (int32_t k = 0; k <= maison.Definir_Nombre_Stock_Objet(); ++k) c.Maison_StockObjet(i, k, id);
    for (int16_t k = 0; k < maison.Definir_Nombre_Objet_Inventaire(); ++k) c.Maison_Inventaire(i, k, id);
    LireClient();
    // A refused message would leave an old value behind; this check tells that case apart from a
    // value read wrongly.
    ASSERT_EQ(C->ComMessages->Refuses(), 0);

    // Writes each field as a line of name and value, so a failed comparison shows which field
    // differs. It reads the state it is given, not the current one, and so serves both sides
    // without a swap.
    const auto valeurs = [](EtatJeu& e) {
        const auto& q = e.Persos(1);
        std::vector<std::string> v;
        const auto L = [&](const std::string& nom, double x) { v.push_back(nom + " = " + ostra::EcrireReel(x)); };
// Uses the member's name both as the label and as the access, so the two cannot disagree. Values
// kept behind functions are listed by hand after it.
#define OSTRA_V(x) L(#x, q.x);
        OSTRA_V(Energie) OSTRA_V(BonusMaxEnergie) OSTRA_V(RecuperationEnergie) OSTRA_V(MaxEnergie) OSTRA_V(Magie)
        OSTRA_V(BonusMaxMagie) OSTRA_V(RecuperationMagie) OSTRA_V(MaxMagie) OSTRA_V(Moral) OSTRA_V(BonusMaxMoral)
        OSTRA_V(RecuperationMoral) OSTRA_V(MaxMoral) OSTRA_V(MaxVie) OSTRA_V(MaxAttaque) OSTRA_V(MaxDefense) OSTRA_V(ExpVie)
        OSTRA_V(ExpEnergie) OSTRA_V(ExpMagie) OSTRA_V(ExpMoral) OSTRA_V(ExpAttaque) OSTRA_V(ExpDefense) OSTRA_V(Action)
        OSTRA_V(RessourceCourante) OSTRA_V(IndiceRessource) OSTRA_V(IndicePerso) OSTRA_V(IndiceTresor) OSTRA_V(IndiceMaison)
        OSTRA_V(IndiceChateau) OSTRA_V(ArgentSelectionne) OSTRA_V(IndiceObjet) OSTRA_V(EtatFabricationObjet)
        OSTRA_V(NombreSoldats) OSTRA_V(DureeRessurection) OSTRA_V(Vitalite) OSTRA_V(Longueur_PasTemp)
        OSTRA_V(BonusDeplacement) OSTRA_V(ObjetSelectionne) OSTRA_V(Attitude) OSTRA_V(Formation) OSTRA_V(ChoisirIA)
        OSTRA_V(ChoisirIAScript)
#undef OSTRA_V
        L("Argent", q.Definir_Argent());
        L("Armure", q.Definir_Armure());
        // The bounds come from the state being listed, so a different count on the client gives a
        // list of another length and fails the comparison as well.
        for (int32_t k = 0; k < q.Nombre_CompetencesSpeciales(); ++k) {
            L("ExpSpeciales" + std::to_string(k), q.Definir_ExpSpeciales(k));
            L("CaracSpeciales" + std::to_string(k), q.Definir_Carac_CompetenceSpeciales(k));
            L("NiveauSpeciales" + std::to_string(k), q.Niveau_CompetenceSpeciales(k));
        }
        for (int32_t k = 0; k < q.Nombre_CompetencesRessources(); ++k) {
            L("ExpRessources" + std::to_string(k), q.Definir_ExpRessources(k));
            L("CaracRessources" + std::to_string(k), q.Definir_Carac_Ressources(k));
            L("NiveauRessources" + std::to_string(k), q.Niveau_CompetenceRessources(k));
        }
        for (int32_t k = 0; k < q.Nombre_CompetencesServices(); ++k) {
            L("ExpServices" + std::to_string(k), q.Definir_ExpServices(k));
            L("CaracServices" + std::to_string(k), q.Definir_Carac_CompetenceServices(k));
        }
        for (int32_t k = 0; k < q.Nombre_CompetencesObjets(); ++k) {
            L("ExpObjets" + std::to_string(k), q.Definir_ExpObjets(k));
            L("CaracObjets" + std::to_string(k), q.Definir_Carac_CompetenceObjets(k));
        }
        for (int16_t k = 0; k < q.Nombre_de_lignes_du_bestiaire(); ++k) L("Bestiaire" + std::to_string(k), q.Definir_Bestiaire(k));
        for (int32_t r = 0; r < e.Parametres->NombreRessources; ++r) {
            L("Ressources" + std::to_string(r), q.Definir_ressources(r));
            L("MaxRessources" + std::to_string(r), q.Definir_MaxRessources(r));
            L("Selection" + std::to_string(r), q.Definir_RessourcesSelectionnes(r));
            L("Chateau" + std::to_string(r), e.Fiefs(0).Definir_ressources(r));
        }
        for (int16_t k = 0; k < q.Nombre_Objets_Equipes(); ++k) L("Equipe" + std::to_string(k), q.Objet_Equipes_Type(k));
        for (int16_t k = 0; k < q.Nombre_Objets_Inventaire(); ++k) {
            L("Inventaire" + std::to_string(k), q.Objet_Inventaire_Type(k));
            L("Nombre" + std::to_string(k), q.Objet_Inventaire_Nombre(k));
        }
        // The number of effects is listed before the entries, so a missing effect shows as a wrong
        // count and not just as missing lines.
        L("EffetsTemp", q.Nombre_EffetsTemp());
        for (int16_t k = 1; k <= q.Nombre_EffetsTemp(); ++k) {
            L("EffetNumero" + std::to_string(k), q.Definir_EffetTemp_Numero(k));
            L("EffetProprietaire" + std::to_string(k), q.Definir_EffetTemp_Proprietaire(k));
            L("EffetDuree" + std::to_string(k), q.Definir_EffetTemp_Duree(k));
        }
        L("Recharges", q.Nombre_EffetsRecharge());
        // Entry 1 is read directly, without a loop: the test set exactly one recharge, and its
        // count is listed just before.
        L("RechargeNumero", q.Definir_EffetsRecharge_Numero(1));
        L("RechargeDuree", q.Definir_EffetsRecharge_Duree(1));
        const auto& b = e.Maisons(1);
        for (int32_t k = 0; k <= b.Definir_Nombre_Stock_Objet(); ++k) L("StockObjet" + std::to_string(k), b.Stock_Objets(k));
        for (int16_t k = 0; k < b.Definir_Nombre_Objet_Inventaire(); ++k)
            L("MaisonInventaire" + std::to_string(k), b.Definir_ObjetsInventaire(k));
        return v;
    };
    EXPECT_EQ(valeurs(*C), valeurs(S));
    EXPECT_EQ(C->Persos(1).Definir_Argent(), 1234.5);  // and not a fresh character's
    // Like the money above, a fixed number checked on the client alone: two states that agreed on
    // untouched values would pass the comparison but not this.
    EXPECT_EQ(C->Persos(1).Nombre_EffetsTemp(), 2);
}

}  // namespace
