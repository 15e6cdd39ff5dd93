// The map tooltip at the cursor, by cursor kind, on a tiny world; and the program's services drawing
// it with the player's HUD.
#include <gtest/gtest.h>

#include <optional>

#include "VirguleDecimale.h"
#include "ApplicationGraphique.h"
#include "MondeTest.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "characters/ModCombat.h"
#include "config/ClsJeuParam.h"
#include "hud/ClsInterface.h"
#include "hud/widgets/IconesObjets.h"
#include "IconesVides.h"
#include "hud/InfoBulleCurseur.h"
#include "hud/ServicesInterface.h"
#include "platform/display/JournalDessin.h"
#include "render/AffichageMonde.h"
#include "render/devices/ClsPerEcran.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuDecors.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuRessources.h"

using namespace ostra;

namespace {

using essai::IconesVides;

// Fixture for the tooltip tests: character A with a team-mate in the same fief, an enemy in a
// second one, and a HUD initialised by hand. The tests change this world directly, then compare
// the exact string given for a cursor kind and a target. In that string "#" starts a new line and
// "&" marks red, and the trailing spaces are part of what is compared.
struct Bulle : testing::Test {
    // The temple shoots, as a tower would.
    MondeTest m{30, 20, [](DossierTest& d) {
                    std::string t = d.Lire("Donnees/Parametres_Batiments.ini");
                    const size_t i = t.find("[Batiment_Temple]");
                    // Inserted straight after the header's own line, so that the key falls in the
                    // temple's section and not in the next one.
                    t.insert(t.find('\n', i) + 1, "Tir=1\n");
                    d.Ecrire("Donnees/Parametres_Batiments.ini", t);
                }};
    // Members are initialised in declaration order: the world first, then the references into it,
    // then the fiefs, and last the characters, which need their fief's number.
    EtatJeu& e = m.Etat();
    ClsJeuParam& p = m.Parametres();
    int32_t f = m.Fief();
    int32_t f2 = m.Fief(1);
    int32_t a = m.Perso(0, 64, 64, f);
    int32_t b = m.Perso(0, 96, 64, f);        // a team-mate
    int32_t c = m.Perso(0, 300, 300, f2);     // an enemy
    ClsJeuPerso& A = e.Persos(a);
    std::unique_ptr<ClsInterface> hud;

    Bulle() {
        ApplicationGraphique();
        ClsPerEcran ecran;
        ecran.Width(1024);
        ecran.Height(768);
        hud = std::make_unique<ClsInterface>();
        // Set before Init1 and Init2, as the other HUD helpers do, so that the HUD works with
        // icons whose loading does nothing.
        hud->Liens.Icones = [] { return std::make_unique<IconesVides>(); };
        hud->Init1(0, 1, ecran);
        hud->Init2(ecran, p);
        // Without this switch the kinds of cursor tested here give an empty text, as the first
        // test checks.
        hud->AfficherInfoBulleTerrain = true;
        e.NumeroPersoJoueur = a;
    }

    // Asks for the text as A sees it. What `cible` numbers depends on the kind: a deposit for 1, a
    // fief for 6, 8 and 11, a decor for 16, a character for 9 and 14, and the owner for a house
    // (4, 5, 7, 10 and 12).
    std::string Texte(int16_t genre, int32_t cible, bool surInterface = false) {
        return InfoBulleCurseur::Texte(genre, A, cible, surInterface, *hud, p);
    }
    // The first building type for which the test holds.
    int16_t Type(const std::function<bool(int16_t)>& test) const {
        for (int16_t t = 0; t < p.NombreTypeBatiments; ++t)
            if (test(t)) return t;
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and type 0 is returned; the test goes on but is already marked as failed.
        ADD_FAILURE() << "no such building type in the default rules";
        return 0;
    }
};

TEST_F(Bulle, NothingWithMapTooltipsSwitchedOffOrForKindsWithoutText) {
    const int32_t g = m.Gisement(0, 200, 200);
    hud->AfficherInfoBulleTerrain = false;
    // Each kind gets a target that exists in its own list where it matters, so the empty text
    // comes from the switch and not from a missing target.
    for (int16_t genre : {1, 5, 6, 8, 9, 11, 13, 14})
        EXPECT_EQ(Texte(genre, genre == 1 ? g : (genre == 8 || genre == 11 ? f2 : c)), "") << genre;
    hud->AfficherInfoBulleTerrain = true;
    for (int16_t genre : {2, 3, 15, 999, 42}) EXPECT_EQ(Texte(genre, 0), "") << genre;
    // A decor without a name.
    e.Decors.Add(std::make_unique<ClsJeuDecors>());
    // Decors are numbered from 1: the one just added to the empty list is number 1.
    EXPECT_EQ(Texte(16, 1), "");
    e.Decors(1).Nom = "Menhir";
    EXPECT_EQ(Texte(16, 1), "Menhir  ");
}

TEST_F(Bulle, ADepositShowsWhatTheCharacterCarriesOfItsResource) {
    const int32_t g = m.Gisement(0, 200, 200);
    const int32_t r = e.Ressources(g).TypeRessource;
    A.Definir_MaxRessources(r, 50);
    // The carried amount is cut to a whole number, not rounded: 12.7 is shown as 12.
    A.Definir_ressources(r, 12.7);
    EXPECT_EQ(Texte(1, g), p.Ressources_Nom(static_cast<int16_t>(r)) + " : 12 / 50");
}

TEST_F(Bulle, TheOwnHouseShowsItsProductOrTheObjectBeingMade) {
    // A workshop here is a type that makes objects and has no resource as product (a negative
    // number), so its tooltip can only speak of the object in hand.
    const int16_t atelier = Type([&](int16_t t) { return p.Batiment_Fabrique(t) && p.Batiment_RessourceFabrique(t) < 0; });
    ClsJeuBatiment& h = m.Maison(a, atelier, 160, 160);
    const std::string n = p.Batiment_Nom(atelier);
    EXPECT_EQ(Texte(5, a), n + " ");  // nothing being made
    A.IndiceObjet = 0;
    const int16_t o = p.Batiment_ObjetFabrique(atelier, 0);
    // The progress is the time spent over the object's full making time, cut to a whole percent:
    // 0.379 of it reads 37%, where rounding would give 38%.
    A.EtatFabricationObjet = 0.379 * p.Objet_DureeFabrication(o);
    EXPECT_EQ(Texte(5, a), n + " #" + p.Objet_Nom(o) + " : 37%");
    EXPECT_EQ(Texte(4, a), n + " #" + p.Objet_Nom(o) + " : 37%");  // unfinished: the same

    const int16_t rien = Type([&](int16_t t) { return !p.Batiment_Fabrique(t) && p.Batiment_RessourceFabrique(t) < 0; });
    // The same house changes type in place, so its owner and position stay as they were; a type
    // that makes nothing leaves only the name.
    h.Definir_TypeBatiment(rien);
    EXPECT_EQ(Texte(5, a), p.Batiment_Nom(rien) + "  ");

    const int16_t produit = Type([&](int16_t t) { return p.Batiment_RessourceFabrique(t) >= 0; });
    h.Definir_TypeBatiment(produit);
    const int32_t r = p.Batiment_RessourceFabrique(produit);
    A.Definir_MaxRessources(r, 40);
    // Half a unit does not count: 3.5 carried out of 40 is shown as "3 / 40".
    A.Definir_ressources(r, 3.5);
    EXPECT_EQ(Texte(5, a), p.Batiment_Nom(produit) + " #" + p.Ressources_Nom(static_cast<int16_t>(r)) + " : 3 / 40 ");

    // A ruined house shows nothing.
    h.Vie = 0;
    EXPECT_EQ(Texte(5, a), "");
}

// The first resource type is a product like any other (the woodcutter's in the default rules).
TEST(BulleProduit, AHouseProducingTheFirstResourceShowsItsProductLine) {
    MondeTest m(20, 15);
    ApplicationGraphique();
    ClsPerEcran ecran;
    ecran.Width(1024);
    ecran.Height(768);
    ClsInterface hud;
    hud.Liens.Icones = [] { return std::make_unique<IconesVides>(); };
    hud.Init1(0, 1, ecran);
    hud.Init2(ecran, m.Parametres());
    hud.AfficherInfoBulleTerrain = true;
    const ClsJeuParam& p = m.Parametres();
    int16_t type = -1;
    for (int16_t t = 0; t < p.NombreTypeBatiments && type < 0; ++t)
        if (p.Batiment_RessourceFabrique(t) == 0) type = t;
    ASSERT_GE(type, 0);
    const int32_t f = m.Fief();
    const int32_t a = m.Perso(0, 64, 64, f);
    m.Maison(a, type, 160, 160);
    ClsJeuPerso& A = m.Etat().Persos(a);
    A.Definir_MaxRessources(0, 20);
    A.Definir_ressources(0, 2);
    EXPECT_EQ(InfoBulleCurseur::Texte(5, A, a, false, hud, p),
              p.Batiment_Nom(type) + " #" + p.Ressources_Nom(0) + " : 2 / 20 ");
}

// The epoch change's percentage is written with the separator of the locale numbers are shown in (a
// comma here), not the files' point.
TEST_F(Bulle, TheEpochChangeTakesTheLocalesSeparator) {
    // Kept as a local for the whole test, so that the comma is in force when the text is made.
    const VirguleDecimale virgule;
    ClsJeuFief& F = e.Fiefs(f);
    const std::string n = p.Peuples_NomChateau(F.Definir_TypePeuple());
    F.ChangerEpoque = true;
    const double T = static_cast<double>(p.VitesseEpoque_Coef()) * p.Epoque_Duree(static_cast<int16_t>(F.Epoque + 1));
    // The field holds the time still to run, so three quarters left means a quarter done: (1 -
    // 3/4) × 100 = 25,00.
    F.TempsChangementEpoque = static_cast<int32_t>(T * 3 / 4);
    // The cast to an integer would drop a fraction and shift the percentage, so the test stops
    // here if the rules' duration does not divide evenly.
    ASSERT_DOUBLE_EQ(F.TempsChangementEpoque, T * 3 / 4) << "a duration that quarters exactly";
    EXPECT_EQ(Texte(6, f), n + "  #" + p.Epoque_Nom(static_cast<int16_t>(F.Epoque + 1)) + " : 25,00 " + p.EtiquettePourcent);
}

TEST_F(Bulle, TheOwnCastleShowsTheEpochChangeAndTheLivesLeft) {
    ClsJeuFief& F = e.Fiefs(f);
    const std::string n = p.Peuples_NomChateau(F.Definir_TypePeuple());
    EXPECT_EQ(Texte(6, f), n + "  ");
    // A quarter of the change's time has gone.
    F.ChangerEpoque = true;
    const double T = static_cast<double>(p.VitesseEpoque_Coef()) * p.Epoque_Duree(static_cast<int16_t>(F.Epoque + 1));
    ASSERT_GT(T, 0);
    F.TempsChangementEpoque = static_cast<int32_t>(T * 3 / 4);
    ASSERT_DOUBLE_EQ(F.TempsChangementEpoque, T * 3 / 4) << "a duration that quarters exactly";
    const std::string texte = Texte(6, f);
    const std::string debut = n + "  #" + p.Epoque_Nom(static_cast<int16_t>(F.Epoque + 1)) + " : 25";
    EXPECT_EQ(texte.substr(0, debut.size()), debut) << texte;
    // Skips one character after "25", the decimal separator, so that this test passes whether the
    // locale writes a point or a comma.
    EXPECT_EQ(texte.substr(debut.size() + 1), "00 " + p.EtiquettePourcent) << texte;  // two decimals
    F.ChangerEpoque = false;

    // Holding something to sell: the castle says it buys it.
    A.ObjetSelectionne = 0;
    // The offer to buy replaces the whole text, the castle's name included.
    EXPECT_EQ(Texte(6, f), p.EtiquetteObjetVente);
    A.ObjetSelectionne = -1;

    // Dead: the lives left, the last one in red.
    A.Vie = 0;
    struct Cas {
        int32_t vies;
        std::string fin;
    };
    // The red mark goes with 0 lives left, not with 1, and 0 takes the singular label like 1; the
    // plural is checked with 3.
    for (const Cas& k : std::vector<Cas>{{0, "#&" + p.EtiquetteVieRestante + " : 0"},
                                         {1, "#" + p.EtiquetteVieRestante + " : 1"},
                                         {3, "#" + p.EtiquetteViesRestantes + " : 3"}}) {
        A.ResurrectionNombre = k.vies;
        EXPECT_EQ(Texte(6, f), n + "  " + k.fin) << k.vies;
    }
    A.ResurrectionNombre = -1;  // unlimited lives: just the name
    EXPECT_EQ(Texte(6, f), n + "  ");
    // Waiting to come back: how far, with the HUD's 19th action message.
    A.ResurrectionNombre = 2;
    A.Action = 400;
    // The expected 69 is 100 - 30.5 = 69.5 with its decimals cut. The lives left follow on a line
    // of their own.
    A.DureeRessurection = 30.5;
    EXPECT_EQ(Texte(6, f), n + "  #" + hud->Definir_MessagesActions(18) + " : 69 " + p.EtiquettePourcent + "#" +
                               p.EtiquetteViesRestantes + " : 2");
}

TEST_F(Bulle, AnAlliedShopIsClosedWhenEmptyUnlikeAMarketOrATower) {
    // The shop must be neither a market nor a shooting building, since those two stay open with an
    // empty stock and would hide the closed label.
    const int16_t boutique =
        Type([&](int16_t t) { return !p.Batiment_Marche(t) && !p.Batiment_Tir(t) && p.Batiment_Fabrique(t); });
    const int16_t marche = Type([&](int16_t t) { return p.Batiment_Marche(t); });
    const int16_t tour = Type([&](int16_t t) { return p.Batiment_Tir(t); });
    ClsJeuBatiment& h = m.Maison(b, boutique, 200, 100);
    // The closed label goes on a new line in red and agrees in gender with the building type's
    // name.
    const auto ferme = [&](int16_t t) {
        return "#&" + (p.Batiment_Feminin(t) ? p.EtiquetteFermeF : p.EtiquetteFermeM);
    };
    h.Definir_Stock(5);
    EXPECT_EQ(Texte(7, b), p.Batiment_Nom(boutique) + " ");
    EXPECT_EQ(Texte(4, b), p.Batiment_Nom(boutique) + " ");  // an allied house to repair reads the same
    h.Definir_Stock(0);
    EXPECT_EQ(Texte(7, b), p.Batiment_Nom(boutique) + " " + ferme(boutique));
    // One unit in stock keeps it open; less than one closes it.
    h.Definir_Stock(1);
    EXPECT_EQ(Texte(7, b), p.Batiment_Nom(boutique) + " ");
    h.Definir_Stock(0.5);
    EXPECT_EQ(Texte(7, b), p.Batiment_Nom(boutique) + " " + ferme(boutique));
    for (int16_t t : {marche, tour}) {
        h.Definir_TypeBatiment(t);
        h.Definir_Stock(0);
        EXPECT_EQ(Texte(7, b), p.Batiment_Nom(t) + " ") << t;
    }
    // The loop above left the house as a tower, hence `tour` in the expectations from here on.
    // Being unfinished wins over both the tower's exemption and the 5 units in stock.
    h.Construit = false;  // unfinished: always closed
    h.Definir_Stock(5);
    EXPECT_EQ(Texte(7, b), p.Batiment_Nom(tour) + " " + ferme(tour));
    h.Construit = true;
    // Its owner dead: abandoned.
    e.Persos(b).Vie = 0;
    const std::string abandon = p.Batiment_Feminin(tour) ? p.EtiquetteAbandonneF : p.EtiquetteAbandonneM;
    EXPECT_EQ(Texte(7, b), p.Batiment_Nom(tour) + " #&" + abandon + " ");
    // A soldier's house names its leader.
    e.Persos(b).Vie = 10;
    // The owner is alive again, so the abandoned label goes and the leader's name takes its place
    // in brackets.
    e.Persos(b).NumeroChef = a;
    EXPECT_EQ(Texte(7, b), p.Batiment_Nom(tour) + " (" + A.Nom + ")");
}

TEST_F(Bulle, EnemiesAreRedWithTheirTemporaryEffects) {
    ClsJeuPerso& C = e.Persos(c);
    C.Nom = "Brak";
    C.Nombre_EffetsTemp(3);
    std::string attendu = "&Brak  ";
    for (int16_t j = 1; j <= 3; ++j) {
        // Effect slots are numbered from 1 but the effects themselves from 0: slots 1, 2 and 3
        // hold effects 0, 1 and 2. Each one is expected on its own red line, in the character's
        // gender.
        C.Definir_EffetTemp_Numero(j, static_cast<int16_t>(j - 1));
        attendu += "#&(" + p.Objet_NomEffet(static_cast<int16_t>(j - 1), C.Feminin) + ")";
    }
    EXPECT_EQ(Texte(9, c), attendu);
    EXPECT_EQ(Texte(11, f2), "&" + p.Peuples_NomChateau(e.Fiefs(f2).Definir_TypePeuple()) + "  ");
    // Kind 8 names the same castle as kind 11 but without the red mark.
    EXPECT_EQ(Texte(8, f2), p.Peuples_NomChateau(e.Fiefs(f2).Definir_TypePeuple()) + "  ");
    m.Maison(c, 0, 400, 400);
    EXPECT_EQ(Texte(10, c), "&" + p.Batiment_Nom(0) + "  ");
    C.Vie = 0;
    const std::string abandon = p.Batiment_Feminin(0) ? p.EtiquetteAbandonneF : p.EtiquetteAbandonneM;
    EXPECT_EQ(Texte(10, c), "&" + p.Batiment_Nom(0) + "  #&" + abandon + " ");
    // With the owner still dead, kind 12 gives the bare name: neither red nor abandoned, unlike
    // kind 10 just above.
    EXPECT_EQ(Texte(12, c), p.Batiment_Nom(0) + " ");
}

// A grave's tooltip reads in lines: the dead one's name and level in red, then the inscription, then
// who it fell to, each on its own line of the tooltip drawn at the cursor.
TEST_F(Bulle, AGraveReadsInLines) {
    ClsJeuPerso& victime = e.Persos(c);
    victime.Nom = "Orque";
    victime.Feminin = true;
    e.Persos(a).Nom = "Spectre";
    // A race without a grave would leave no decor to read, so this is checked before the fight's
    // aftermath is played.
    ASSERT_GE(p.Race_Tombe(victime.Race), 0);
    const int32_t avant = e.Decors.Count();
    ModCombat::Piller_Perso_Mort(A, victime);
    ASSERT_EQ(e.Decors.Count(), avant + 1);
    // As decors are numbered from 1, the count is also the number of the grave just added.
    const std::string texte = Texte(16, e.Decors.Count());
    SurfaceEnregistreuse s(1024, 768, false);
    // The text goes through the real drawing, which splits it at each "#"; the recording surface
    // then gives back one entry per line with its colour.
    hud->Afficher_Info_Bulles_Terrain(300, 200, texte, s);
    std::vector<std::pair<std::string, uint32_t>> lignes;
    for (const Trace& t : s.Journal.Textes()) lignes.emplace_back(t.Texte, t.Etat.CouleurTrait);
    ASSERT_EQ(lignes.size(), 3u) << texte;
    EXPECT_EQ(lignes[0].first, "Orque (" + p.EtiquetteNiveau + " 1)");
    EXPECT_EQ(lignes[0].second, 0x0000FFu);  // red
    // "valeureuse" here and "tombée" below agree with the victim, made a woman above.
    EXPECT_EQ(lignes[1].first, "Ci-gît une valeureuse");
    EXPECT_EQ(lignes[2].first, "tombée face à Spectre  ");
}

TEST_F(Bulle, TeamMatesByNameOrRace) {
    ClsJeuPerso& B = e.Persos(b);
    B.Nom = "Oda";
    EXPECT_EQ(Texte(14, b), "Oda  ");
    // Without a name the tooltip falls back on the race's name, in the character's gender.
    B.Nom.clear();
    EXPECT_EQ(Texte(17, b), p.Race_Nom(B.Race, B.Feminin, false) + "  ");
}

TEST_F(Bulle, AnObjectHeldOffTheHudIsSoldInACastleOrDroppedElsewhere) {
    // Finds the first object that can be parted with and the first that cannot. The rules may have
    // none of the second sort, so its checks are skipped when `lie` stays at -1.
    int16_t libre = -1, lie = -1;
    for (int16_t o = 0; o < p.NombreObjets; ++o) {
        if (p.Objet_Inseparable(o) && lie < 0) lie = o;
        if (!p.Objet_Inseparable(o) && libre < 0) libre = o;
    }
    ASSERT_GE(libre, 0);
    EXPECT_EQ(Texte(0, 0), "");  // nothing held
    A.ObjetSelectionne = libre;
    EXPECT_EQ(Texte(0, 0), p.EtiquetteObjetDepot);
    EXPECT_EQ(Texte(0, 0, true), "");  // over the HUD
    A.DansUnChateau = true;
    EXPECT_EQ(Texte(0, 0), p.EtiquetteObjetVente);
    if (lie >= 0) {
        A.ObjetSelectionne = lie;
        EXPECT_EQ(Texte(0, 0), p.EtiquetteObjetVenteImpossible);
        A.DansUnChateau = false;
        EXPECT_EQ(Texte(0, 0), p.EtiquetteObjetDepotImpossible);
    }
    // Both fields are set again because the optional block above may or may not have changed them;
    // only death is then left to explain the empty text.
    A.ObjetSelectionne = libre;
    A.DansUnChateau = false;
    A.Vie = 0;  // the dead drop nothing
    EXPECT_EQ(Texte(0, 0), "");
}

// The program's services draw the text with the player's HUD, as a forced tooltip at the cursor.
TEST_F(Bulle, TheServicesDrawTheTooltipAtTheCursor) {
    AffichageMonde affichage;
    ClsPerEcran ecran;
    ecran.Width(1024);
    ecran.Height(768);
    ServicesInterface s(affichage, ecran);
    // The services build their own HUD in Creer_Joueur, so the icons and the player's character
    // number are given before that call.
    s.Icones = [] { return std::make_unique<IconesVides>(); };
    e.NumerosPersosJoueurs = {a};
    s.Creer_Joueur(0, 1, 0);
    // This is the services' HUD, not the fixture's `hud`: its tooltip switch has to be turned on
    // separately.
    s.Interface(0)->AfficherInfoBulleTerrain = true;
    e.Persos(b).Nom = "Oda";
    SurfaceEnregistreuse surface(1024, 768, false);
    s.Info_Bulle_Curseur(0, 14, b, 300, 200, surface);
    bool vu = false;
    // Looks for the name inside each text drawn, since the tooltip's text carries trailing spaces
    // as well.
    for (const Trace& t : surface.Journal.Textes()) vu = vu || t.Texte.find("Oda") != std::string::npos;
    EXPECT_TRUE(vu);
}

}  // namespace
