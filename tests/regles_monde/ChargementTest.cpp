// Loading of the world's rules tables from their data files and the mods: every key, the defaults,
// the growth rules, the stage corrections, the default data and the missing files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Monde.h"
#include "world/state/ClsJeuBatiment.h"

namespace {

const char* const kRessourcesFixture = R"([Ressources]
[Ressource_1]
Nom=Bois
NomCompetence=Bûcheronnage
Image=BoisImage
CheminImage=Images\Autres\
VitesseExtraction=1.25
TypeMatierePremiere=0
QuantiteMatierePremiere=2.5
PrixVente=3.5
NecessairePourConstruire=1
Mangeable=0.5
GainVie=4
GainEnergie=5.5
GainMagie=6
GainMoral=7
Epoque=2
Inconnue=9

[Ressource_2]
Nom=Planches
Mangeable=oui

[Terrain_Ressources]
[TerrainRessource_1]
Nom=Forêt
TypeRessource=2
Quantite=400.5
)";

}  // namespace

TEST(ReglesMonde, ResourcesReadEveryKey) {
    Monde m([](DossierTest& d) { d.Ecrire(kRessources, kRessourcesFixture); });
    m.Etapes(2);
    const ClsJeuParam& p = *m.param;
    ASSERT_EQ(p.NombreRessources, 2);
    EXPECT_EQ(p.Ressources_Nom(0), "Bois");
    EXPECT_EQ(p.Ressources_NomCompetence(0), "Bûcheronnage");
    EXPECT_EQ(p.Ressources_Image(0), "BoisImage");
    EXPECT_EQ(p.Ressources_CheminImage(0), "Images\\Autres\\");
    EXPECT_EQ(p.Ressources_VitesseExtraction(0), 1.25);
    EXPECT_EQ(p.Ressources_TypeMatierePremiere(0), -1);  // 0: none
    EXPECT_EQ(p.Ressources_QuantiteMatierePremiere(0), 2.5);
    EXPECT_EQ(p.Ressources_PrixVente(0), 3.5);
    EXPECT_TRUE(p.Ressources_NecessairePourConstruire(0));
    EXPECT_TRUE(p.Ressources_Mangeable(0));  // 0.5 is not 0
    EXPECT_EQ(p.Ressources_GainVie(0), 4.0);
    EXPECT_EQ(p.Ressources_GainEnergie(0), 5.5);
    EXPECT_EQ(p.Ressources_GainMagie(0), 6.0);
    EXPECT_EQ(p.Ressources_GainMoral(0), 7.0);
    EXPECT_EQ(p.Ressources_Epoque(0), 1.0);  // second epoch
    // Filled by the derivation, not by keys.
    EXPECT_FALSE(p.Ressources_NecessairePourAttaquer(0));
    EXPECT_FALSE(p.Ressources_Recoltable(0));
    EXPECT_EQ(p.Ressources_TypeTerrainRessource(0), 0);

    // Missing keys keep the blank record; the raw material missing designates the first resource.
    EXPECT_EQ(p.Ressources_Image(1), "");
    EXPECT_EQ(p.Ressources_TypeMatierePremiere(1), 0);
    EXPECT_EQ(p.Ressources_Epoque(1), 0.0);
    EXPECT_FALSE(p.Ressources_Mangeable(1));  // no leading number

    ASSERT_EQ(p.NombreTerrainRessource, 1);
    EXPECT_EQ(p.TerrainRessources_Nom(0), "Forêt");
    EXPECT_EQ(p.TerrainRessources_TypeRessource(0), 1);
    EXPECT_EQ(p.TerrainRessources_Quantite(0), 400.5);
}

TEST(ReglesMonde, BuildingsReadEveryKey) {
    Monde m([](DossierTest& d) {
        d.Ecrire(kBatiments, R"([Batiments]
CheminImageDefaut=Images\Maisons\

[Batiment_Forge]
Nom=Forge
Feminin=1
Image=ForgeImage
CheminImage=Images\Forges\
ImageBouton=ForgeBouton
CheminImageBouton=\Boutons\
Metier=Forgeron
MetierF=Forgeronne
Description=Le forgeron.
Empereur=1
Limite=2.5
CreerProprietaire=3
Roi=1
RestrictionRoi=1
GainObjet=5
PerteObjet=0
Tir=1
Marche=1
Prix=100
PrixArgent=20
PrixRessources(1)=10
PrixRessources(7)=3.5
MaxVie=500
CoefVitesseConstruction=0.75
RessourceFabrique=2
NombreObjetsfabriques=3
ObjetsFabriques(2)=5
NombreObjetsFabriques=9
Magasin=1
Fabrique=1
Service=2
MaxStock=12.5
Niveau=4
NoEpoque=3
Largeur=96
Hauteur=64
EntreePositionX=-8
EntreePositionY=32
NombreEtapeFabrication=3
NombreEtapeAnimation=4
ApparencePerso=6

[Batiment_Vide]
)");
    });
    m.Etapes(3);
    const ClsJeuParam& p = *m.param;
    EXPECT_EQ(p.BatimentsCheminImageDefaut, "Images\\Maisons\\");
    ASSERT_EQ(p.NombreTypeBatiments, 2);
    EXPECT_EQ(p.Batiment_ID(0), "Forge");
    EXPECT_EQ(p.Batiment_Nom(0), "Forge");
    EXPECT_TRUE(p.Batiment_Feminin(0));  // the suffix is empty: the plain key is the suffixed one
    EXPECT_FALSE(p.Batiment_Jouable(0));
    EXPECT_EQ(p.Batiment_Image(0), "ForgeImage");
    EXPECT_EQ(p.Batiment_CheminImage(0), "Images\\Forges\\");
    EXPECT_EQ(p.Batiment_ImageBouton(0), "ForgeBouton");
    EXPECT_EQ(p.Batiment_CheminImageBouton(0), "Boutons\\");
    EXPECT_EQ(p.Batiment_Metier(0, false), "Forgeron");
    EXPECT_EQ(p.Batiment_Metier(0, true), "Forgeronne");
    EXPECT_EQ(p.Batiment_Description(0), "Le forgeron.");
    EXPECT_TRUE(p.Batiment_Empereur(0));
    EXPECT_EQ(p.Batiment_Limite(0), 2);  // half to even
    EXPECT_EQ(p.Batiment_CreerProprietaire(0), 2);
    EXPECT_TRUE(p.Batiment_Roi(0));
    EXPECT_TRUE(p.Batiment_RestrictionRoi(0));
    EXPECT_EQ(p.Batiment_GainObjet(0), 4);
    EXPECT_EQ(p.Batiment_PerteObjet(0), -1);
    EXPECT_TRUE(p.Batiment_Tir(0));
    EXPECT_TRUE(p.Batiment_Marche(0));
    EXPECT_EQ(p.Batiment_Prix(0), 100);
    EXPECT_EQ(p.Batiment_PrixArgent(0), 20);
    EXPECT_EQ(p.Batiment_PrixRessource(0, 0), 10);
    EXPECT_EQ(p.Batiment_PrixRessource(0, 1), 0);
    EXPECT_EQ(p.Batiment_PrixRessource(0, 6), 4);  // 3.5 rounds to 4
    EXPECT_EQ(p.Batiment_MaxVie(0), 500);
    EXPECT_EQ(p.Batiment_CoefVitesseConstruction(0), 0.75f);
    EXPECT_EQ(p.Batiment_RessourceFabrique(0), 2);  // as written until the derivation
    // The count spelt with a capital F is another key, ignored.
    EXPECT_EQ(p.Batiment_NombreObjetsFabriques(0), 3);
    EXPECT_EQ(p.Batiment_ObjetFabrique(0, 0), 0);
    EXPECT_EQ(p.Batiment_ObjetFabrique(0, 1), 4);  // object 5 of the file
    EXPECT_EQ(p.Batiment_ObjetFabrique(0, 2), 0);
    EXPECT_TRUE(p.Batiment_Magasin(0));
    EXPECT_TRUE(p.Batiment_Fabrique(0));
    EXPECT_EQ(p.Batiment_Service(0), 2);
    EXPECT_EQ(p.Batiment_MaxStockVente(0), 12.5);
    EXPECT_EQ(p.Batiment_Niveau(0), 4);
    EXPECT_EQ(p.Batiment_NoEpoque(0), 3);
    EXPECT_EQ(p.Batiment_Largeur(0), 96);
    EXPECT_EQ(p.Batiment_Hauteur(0), 64);
    EXPECT_EQ(p.Batiment_EntreePositionX(0), -8);
    EXPECT_EQ(p.Batiment_EntreePositionY(0), 32);
    EXPECT_EQ(p.Batiment_NombreEtapeFabrication(0), 3);
    EXPECT_EQ(p.Batiment_NombreEtapeAnimation(0), 4);
    EXPECT_EQ(p.Batiment_ApparencePerso(0), 6);

    // A header alone makes a building type with its identifier, one price per resource and no owner,
    // gained or lost object.
    EXPECT_EQ(p.Batiment_ID(1), "Vide");
    EXPECT_EQ(p.Batiment_CreerProprietaire(1), -1);
    EXPECT_EQ(p.Batiment_GainObjet(1), -1);
    EXPECT_EQ(p.Batiment_PerteObjet(1), -1);
    EXPECT_EQ(p.Batiment_PrixRessource(1, p.NombreRessources - 1), 0);
    EXPECT_EQ(p.Batiment_NombreObjetsFabriques(1), 0);
    EXPECT_EQ(p.Batiment_Nom(1), "");
}

TEST(ReglesMonde, ABuildingIsFoundByItsExactIdentifier) {
    Monde m([](DossierTest& d) {
        d.Ecrire(kBatiments, R"([Batiment_Forge]
Nom=Forge
MaxVie=100
[Batiment_forge]
Nom=petite forge
[Batiment_Tour de garde]
Nom=Tour
[Batiment_Forge]
MaxVie=300
ID=Tour de garde
Largeur=40
ID=Moulin
Nom=Moulin
[Batiment_]
Hauteur=12
NombreObjetsfabriques=2
NombreObjetsfabriques=0
)");
    });
    m.Etapes(3);
    const ClsJeuParam& p = *m.param;
    ASSERT_EQ(p.NombreTypeBatiments, 4);
    EXPECT_EQ(p.Batiment_ID(0), "Forge");
    EXPECT_EQ(p.Batiment_Nom(0), "Forge");
    EXPECT_EQ(p.Batiment_MaxVie(0), 300);  // the second section changes the first
    EXPECT_EQ(p.Batiment_ID(1), "forge");   // case counts
    EXPECT_EQ(p.Batiment_ID(2), "Tour de garde");  // blanks kept
    EXPECT_EQ(p.Batiment_Largeur(2), 40);  // ID selects like a header
    EXPECT_EQ(p.Batiment_ID(3), "Moulin");  // and adds a new one
    EXPECT_EQ(p.Batiment_Nom(3), "Moulin");
    // An empty identifier selects the first building type and adds nothing.
    EXPECT_EQ(p.Batiment_Hauteur(0), 12);
    // A count below 1 changes the count and keeps the list.
    EXPECT_EQ(p.Batiment_NombreObjetsFabriques(0), 0);
    EXPECT_EQ(p.Batiment_Numero("Tour de garde"), 2);
}

TEST(ReglesMonde, TheFeminineFlagIsReadOnlyWithTheLanguageSuffix) {
    Monde m([](DossierTest& d) {
        ChoisirSuffixe(d, "EN");
        d.Ecrire(kBatiments, R"([Batiment_A]
Feminin=1
Nom=Forge
NomEN=Smithy
MetierEN=Smith
Description=Texte
DescriptionDE=Text
[Batiment_B]
FemininEN=1
NomEN=Mill
Nom=Moulin
)");
    });
    m.Etapes(3);
    const ClsJeuParam& p = *m.param;
    EXPECT_FALSE(p.Batiment_Feminin(0));
    EXPECT_TRUE(p.Batiment_Feminin(1));
    EXPECT_EQ(p.Batiment_Nom(0), "Smithy");  // the line read last wins
    EXPECT_EQ(p.Batiment_Nom(1), "Moulin");
    EXPECT_EQ(p.Batiment_Metier(0, true), "Smith");
    EXPECT_EQ(p.Batiment_Description(0), "Texte");  // another language's key is ignored
}

TEST(ReglesMonde, PeoplesReadEveryKeyAndTakeTheDefaultFolder) {
    Monde m([](DossierTest& d) {
        d.Ecrire(kPeuples, R"([Peuples]
CheminImageDefaut=Images\Chateaux\

[Peuple_1]
Nom=Royaume
Image=Royaume
NomChateau=Château
ChateauMaxVie=3000
ChateauLargeur=160
ChateauHauteur=128
ChateauEntreePositionX=-4
ChateauEntreePositionY=80

[Peuple_+]
Nom=Bêtes
CheminImage=Images\Tanieres\
NombreMonstres=3
MonstreIndice(1)=5
MonstreChance(1)=0.25
MonstreFichierIA(1)=IA\Loup.txt
MonstreIndice(2)=+
MonstreIndice(3)=+2
MonstreChance(3)=1
NombreMonstres=2
)");
        d.Ecrire("Mods/Joueur/peuple.ini", "[Peuple_+]\nNom=Pirates\n[Peuple_1]\nNom=Empire\n");
    });
    m.EtapesEtMods();
    const ClsJeuParam& p = *m.param;
    ASSERT_EQ(p.NombrePeuples, 3);
    EXPECT_EQ(p.PeuplesCheminImageDefaut, "Images\\Chateaux\\");
    EXPECT_EQ(p.Peuples_Nom(0), "Empire");
    EXPECT_EQ(p.Peuples_Image(0), "Royaume");
    EXPECT_EQ(p.Peuples_CheminImage(0), "Images\\Chateaux\\");  // stage 5 gave it the default
    EXPECT_EQ(p.Peuples_NomChateau(0), "Château");
    EXPECT_EQ(p.Peuples_ChateauMaxVie(0), 3000);
    EXPECT_EQ(p.Peuples_ChateauLargeur(0), 160);
    EXPECT_EQ(p.Peuples_ChateauHauteur(0), 128);
    EXPECT_EQ(p.Peuples_ChateauEntreePositionX(0), -4);
    EXPECT_EQ(p.Peuples_ChateauEntreePositionY(0), 80);
    EXPECT_EQ(p.Peuples_NombreMonstres(0), 0);

    EXPECT_EQ(p.Peuples_CheminImage(1), "Images\\Tanieres\\");  // its own folder stays
    ASSERT_EQ(p.Peuples_NombreMonstres(1), 2);  // 2 after 3 keeps the first two kinds
    EXPECT_EQ(p.Peuples_MonstreIndice(1, 0), 4);
    EXPECT_EQ(p.Peuples_MonstreChance(1, 0), 0.25f);
    EXPECT_EQ(p.Peuples_MonstreFichierIA(1, 0), "IA\\Loup.txt");
    // Read before the races: "+" is the last race read so far, none.
    EXPECT_EQ(p.Peuples_MonstreIndice(1, 1), -1);
    EXPECT_EQ(p.Peuples_MonstreChance(1, 1), 0.0f);

    // A people added by a mod is not corrected.
    EXPECT_EQ(p.Peuples_Nom(2), "Pirates");
    EXPECT_EQ(p.Peuples_CheminImage(2), "");
}

TEST(ReglesMonde, EffectsReadEveryKeyAndLastAtLeastOneTick) {
    Monde m([](DossierTest& d) {
        d.Ecrire(kEffets, R"([Effets]
EffetClique=1
[Effet_1]
Nom=Coup
Fichier=Coup
Largeur=32
Hauteur=48
NombreEtapes=4
DureeEtape=0
Son=Coup.wav
EffetMaisonEnFeu=2
EffetMaisonDetruite=0
EffetChateauDetruit=+
EffetNouvelObjectif=3
EffetDureeRestante=-
EffetDureeRestante2=+1
[Effet_2]
Nom=Lent
DureeEtape=0.5
[Effet_3]
DureeEtape=-2
[Effet_4]
DureeEtape=3
[Effet_5]
DureeEtape=2
)");
        // A mod adds an effect without a duration, sets one to 0 and another below 0.
        d.Ecrire("Mods/Joueur/effet.ini",
                 "[Effet_+]\nNom=Ajouté\n[Effet_3]\nNom=Changé\n[Effet_4]\nDureeEtape=0\n"
                 "[Effet_5]\nDureeEtape=-0.5\n[Effet_+]\nDureeEtape=0.25\n");
    });
    m.EtapesEtMods();
    const ClsJeuParam& p = *m.param;
    ASSERT_EQ(p.NombreEffets, 7);
    EXPECT_EQ(p.Effet_Nom(0), "Coup");
    EXPECT_EQ(p.Effet_Fichier(0), "Coup");
    EXPECT_EQ(p.Effet_Largeur(0), 32);
    EXPECT_EQ(p.Effet_Hauteur(0), 48);
    EXPECT_EQ(p.Effet_NombreEtapes(0), 4);
    EXPECT_EQ(p.Effet_DureeEtape(0), 1.0);  // 0 becomes 1 at stage 6
    EXPECT_EQ(p.Effet_Son(0), "Coup.wav");
    EXPECT_EQ(p.Effet_DureeEtape(1), 0.5);
    EXPECT_EQ(p.Effet_DureeEtape(2), 1.0);  // below 0 in the base file
    EXPECT_EQ(p.Effet_Nom(2), "Changé");
    // Whatever file made or changed it, no effect lasts 0 ticks or less.
    EXPECT_EQ(p.Effet_DureeEtape(3), 1.0);
    EXPECT_EQ(p.Effet_DureeEtape(4), 1.0);
    EXPECT_EQ(p.Effet_Nom(5), "Ajouté");
    EXPECT_EQ(p.Effet_DureeEtape(5), 1.0);
    EXPECT_EQ(p.Effet_DureeEtape(6), 0.25);

    // The seven effect numbers, read anywhere in the table, are plain references: no relative form.
    EXPECT_EQ(p.EffetClique, 0);
    EXPECT_EQ(p.EffetMaisonEnFeu, 1);
    EXPECT_EQ(p.EffetMaisonDetruite, -1);
    EXPECT_EQ(p.EffetChateauDetruit, -1);  // "+" has no leading number
    EXPECT_EQ(p.EffetNouvelObjectif, 2);
    EXPECT_EQ(p.EffetDureeRestante, -1);
    EXPECT_EQ(p.EffetDureeRestante2, 0);
}

TEST(ReglesMonde, DecorsReadEveryKey) {
    Monde m([](DossierTest& d) {
        d.Ecrire(kDecors, R"([Decors]
[Decor_1]
Nom=Tombe
Image=Tombe
Largeur=32
Hauteur=40
NombreEtapeAnimation=2
Duree=300
[Decor_+]
Nom=Os
)");
    });
    m.Etapes(4);
    const ClsJeuParam& p = *m.param;
    ASSERT_EQ(p.NombreDecors, 2);
    EXPECT_EQ(p.Decor_Nom(0), "Tombe");
    EXPECT_EQ(p.Decor_Image(0), "Tombe");
    EXPECT_EQ(p.Decor_Largeur(0), 32);
    EXPECT_EQ(p.Decor_Hauteur(0), 40);
    EXPECT_EQ(p.Decor_NombreEtapeAnimation(0), 2);
    EXPECT_EQ(p.Decor_Duree(0), 300);
    EXPECT_EQ(p.Decor_Nom(1), "Os");
    EXPECT_EQ(p.Decor_Duree(1), 0);
}

TEST(ReglesMonde, ResistancesAndStatusesStartFromTheCurrentDefault) {
    Monde m([](DossierTest& d) {
        SansObjetsNiRaces(d);
        d.Ecrire(kResistances, R"([Resistances]
Minimum=0.25
Maximum=3
[Resistance_1]
Nom=Physique
NomComplet=Résistance physique
Attaque=Coups
Abreviation=Phy
[Resistance_3]
Nom=Feu
[Statut_1]
Nom=Ancien
Resistance(2)=0.5
[Resistances]
Defaut=1
[Statut_2]
Nom=Nouveau
Resistances(3)=2
[Statut_4]
Nom=Loin
)");
    });
    m.Etapes(4);
    const ClsJeuParam& p = *m.param;
    EXPECT_EQ(p.ResistanceDefaut, 1.0f);
    EXPECT_EQ(p.ResistanceMinimum, 0.25f);
    EXPECT_EQ(p.ResistanceMaximum, 3.0f);
    ASSERT_EQ(p.NombreResistances, 3);  // grows to the number named
    EXPECT_EQ(p.Resistance_Nom(0), "Physique");
    EXPECT_EQ(p.Resistance_NomComplet(0), "Résistance physique");
    EXPECT_EQ(p.Resistance_Attaque(0), "Coups");
    EXPECT_EQ(p.Resistance_Abreviation(0), "Phy");
    EXPECT_EQ(p.Resistance_Nom(1), "");  // skipped over: blank
    EXPECT_EQ(p.Resistance_Nom(2), "Feu");

    ASSERT_EQ(p.NombreStatuts, 4);
    // Status 1 was made while the default was 0; "Defaut" read later does not change it.
    EXPECT_EQ(p.Statut_Nom(0), "Ancien");
    EXPECT_EQ(p.Statut_Resistance(0, 0), 0.0f);
    EXPECT_EQ(p.Statut_Resistance(0, 1), 0.5f);
    EXPECT_EQ(p.Statut_Resistance(0, 2), 0.0f);
    EXPECT_EQ(p.Statut_Resistance(1, 0), 1.0f);
    EXPECT_EQ(p.Statut_Resistance(1, 1), 1.0f);
    EXPECT_EQ(p.Statut_Resistance(1, 2), 2.0f);  // "Resistances" fills the same list
    // A status skipped over gets the default list too.
    EXPECT_EQ(p.Statut_Resistance(2, 2), 1.0f);
    EXPECT_EQ(p.Statut_Nom(3), "Loin");
}

TEST(ReglesMonde, ModsAddAndChange) {
    Monde m([](DossierTest& d) {
        d.Ecrire("Mods/Officiels/a.ini", R"([Ressources]
[Ressource_8]
Nom=Cristal
PrixVente=50
[Ressource_1]
PrixVente=9
[Terrain_Ressources]
[TerrainRessource_6]
Nom=Géode
TypeRessource=8
[Batiment_Mine de cristal]
Nom=Mine de cristal
PrixRessources(8)=4
[Batiment_Forge]
MaxVie=999
[Resistance_+]
Nom=Acide
[Decors]
[Decor_+]
Nom=Flaque
)");
        d.Ecrire("Mods/Joueur/b.ini", "[Batiment_Forge]\nMaxVie=1000\n");
    });
    m.EtapesEtMods();
    const ClsJeuParam& p = *m.param;
    ASSERT_EQ(p.NombreRessources, 8);
    EXPECT_EQ(p.Ressources_Nom(7), "Cristal");
    EXPECT_EQ(p.Ressources_PrixVente(0), 9.0);
    ASSERT_EQ(p.NombreTerrainRessource, 6);
    EXPECT_EQ(p.TerrainRessources_TypeRessource(5), 7);
    ASSERT_EQ(p.NombreTypeBatiments, 16);
    const int16_t mine = p.Batiment_Numero("Mine de cristal");
    EXPECT_EQ(mine, 15);
    EXPECT_EQ(p.Batiment_PrixRessource(mine, 7), 4);
    // The building types read before the new resource cost nothing in it.
    EXPECT_EQ(p.Batiment_PrixRessource(p.Batiment_Numero("Forge"), 7), 0);
    EXPECT_EQ(p.Batiment_MaxVie(p.Batiment_Numero("Forge")), 1000);  // the player's mod wins
    // A new resistance gives the statuses the default for it.
    ASSERT_EQ(p.NombreResistances, 6);
    EXPECT_EQ(p.Resistance_Nom(5), "Acide");
    for (int16_t s = 0; s < p.NombreStatuts; ++s) EXPECT_EQ(p.Statut_Resistance(s, 5), p.ResistanceDefaut) << s;
    EXPECT_EQ(p.NombreDecors, 5);
    EXPECT_EQ(p.Decor_Nom(4), "Flaque");
}

TEST(ReglesMonde, TheDefaultDataLoad) {
    Monde m;
    m.Etapes(7);
    const ClsJeuParam& p = *m.param;
    EXPECT_EQ(p.NombreRessources, 7);
    EXPECT_EQ(p.NombreTerrainRessource, 5);
    EXPECT_EQ(p.NombreTypeBatiments, 15);
    EXPECT_EQ(p.NombreResistances, 5);
    EXPECT_EQ(p.NombreStatuts, 4);
    EXPECT_EQ(p.NombreDecors, 4);
    EXPECT_EQ(p.NombrePeuples, 4);
    EXPECT_EQ(p.NombreEffets, 16);
    EXPECT_EQ(p.Ressources_Nom(6), "Fer");
    EXPECT_EQ(p.Ressources_TypeMatierePremiere(6), 3);  // Minerai
    EXPECT_EQ(p.Ressources_Epoque(6), 2.0);
    EXPECT_EQ(p.TerrainRessources_TypeRessource(4), 4);  // Herbes
    EXPECT_EQ(p.BatimentsCheminImageDefaut, "Images\\Batiments\\");
    const std::vector<std::string> identifiants = {"Bucheron", "Carriere", "Cueilleur", "Herboriste", "Menuiserie",
                                                   "Temple",   "Mine",     "Scierie",   "Auberge",    "Forge",
                                                   "Marche",   "Chasseurs", "Fonderie", "Alchimiste", "Palais"};
    for (size_t i = 0; i < identifiants.size(); ++i) EXPECT_EQ(p.Batiment_ID(static_cast<int32_t>(i)), identifiants[i]);
    const int16_t palais = p.Batiment_Numero("Palais");
    EXPECT_TRUE(p.Batiment_Empereur(palais));
    EXPECT_EQ(p.Batiment_GainObjet(palais), 27);
    EXPECT_EQ(p.Batiment_PerteObjet(palais), 27);
    EXPECT_EQ(p.Batiment_PrixRessource(palais, 6), 20);
    EXPECT_EQ(p.Batiment_Service(p.Batiment_Numero("Temple")), 1);
    EXPECT_EQ(p.Batiment_Service(p.Batiment_Numero("Chasseurs")), 2);
    for (int16_t b = 0; b < p.NombreTypeBatiments; ++b) {
        EXPECT_FALSE(p.Batiment_Nom(b).empty()) << b;
        EXPECT_GE(p.Batiment_NoEpoque(b), 1) << b;
        EXPECT_LE(p.Batiment_NoEpoque(b), p.NombreEpoques) << b;
        EXPECT_EQ(p.Batiment_CreerProprietaire(b), -1) << b;
        // The workshops' lists come from the objects' FabricationBatiment.
        EXPECT_EQ(p.Batiment_NombreObjetsFabriques(b) > 0, p.Batiment_Fabrique(b)) << b;
    }
    EXPECT_EQ(p.ResistanceDefaut, 1.0f);
    EXPECT_EQ(p.ResistanceMinimum, 0.0f);
    EXPECT_EQ(p.ResistanceMaximum, 2.0f);
    EXPECT_EQ(p.Statut_Nom(0), "Mort-vivant");
    EXPECT_EQ(p.Statut_Resistance(0, 2), 0.0f);
    EXPECT_EQ(p.Statut_Resistance(0, 0), 1.0f);
    EXPECT_EQ(p.Decor_Nom(3), "Éboulis");
    EXPECT_EQ(p.Peuples_CheminImage(0), "Images\\Chateaux\\");
    EXPECT_EQ(p.Peuples_NombreMonstres(0), 0);
    EXPECT_EQ(p.Peuples_NombreMonstres(3), 3);
    EXPECT_EQ(p.Peuples_MonstreIndice(3, 2), 12);  // race 13, Troll
    EXPECT_EQ(p.Peuples_MonstreChance(3, 2), 1.0f);
    EXPECT_EQ(p.Effet_Nom(15), "Résurrection");
    EXPECT_EQ(p.EffetClique, 1);
    EXPECT_EQ(p.EffetMaisonEnFeu, 2);
    EXPECT_EQ(p.EffetMaisonDetruite, 3);
    EXPECT_EQ(p.EffetChateauDetruit, 4);
    EXPECT_EQ(p.EffetNouvelObjectif, 5);
    EXPECT_EQ(p.EffetDureeRestante, 6);
    EXPECT_EQ(p.EffetDureeRestante2, 7);
    for (int16_t e = 0; e < p.NombreEffets; ++e) EXPECT_GT(p.Effet_DureeEtape(e), 0.0) << e;
}

// A base file of these tables that is missing or empty ends the program with the missing-file
// message, naming the file; the files of the tables not written yet are still skipped.
TEST(ReglesMonde, AMissingBaseFileEndsTheGame) {
    struct Cas {
        const char* fichier;
        int16_t etape;
        bool supprimer;  // removed, or emptied
    };
    const std::vector<Cas> cas = {
        {kRessources, 2, true},   {kBatiments, 3, false}, {kResistances, 4, true},
        {kDecors, 4, false},      {kPeuples, 5, true},    {kEffets, 6, true},
        {"Donnees/Parametres_Objets.ini", 4, true}, {"Donnees/Parametres_Races.ini", 7, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        Monde m([&](DossierTest& d) {
            if (c.supprimer) {
                std::filesystem::remove(d.Racine() / c.fichier);
            } else {
                d.Ecrire(c.fichier, "");
            }
        });
        m.Etapes(static_cast<int16_t>(c.etape - 1));
        try {
            m.param->Init(c.etape);
            ADD_FAILURE() << "aucune erreur";
        } catch (const ostra::ErreurFatale& e) {
            const std::string nom = std::filesystem::path(c.fichier).filename().string();
            EXPECT_EQ(e.Texte().rfind(m.param->MessageErreurFichierManquant + "\n", 0), 0u) << e.Texte();
            EXPECT_NE(e.Texte().find(nom), std::string::npos) << e.Texte();
            EXPECT_EQ(e.Titre(), m.param->TitreErreur);
        }
    }
    Monde m;
    EXPECT_EQ(m.ErreurDesEtapes(7), "");
}

// Lines these tables refuse: the game's invalid-line message naming the file, the line number and
// the line.
TEST(ReglesMonde, InvalidLinesAreRefused) {
    struct Cas {
        const char* fichier;
        int16_t etape;
        std::string contenu;
        std::string ligne;
    };
    const std::vector<Cas> cas = {
        {kBatiments, 3, "[Batiment_A]\nCheminImageBouton=\n", "CheminImageBouton="},
        {kBatiments, 3, "[Batiment_A]\nPrixRessources(8)=1\n", "PrixRessources(8)=1"},
        {kBatiments, 3, "[Batiment_A]\nPrixRessources=1\n", "PrixRessources=1"},
        {kBatiments, 3, "[Batiment_A]\nObjetsFabriques(1)=2\n", "ObjetsFabriques(1)=2"},
        {kBatiments, 3, "[Batiment_A]\nNombreObjetsfabriques=1\nObjetsFabriques(2)=2\n", "ObjetsFabriques(2)=2"},
        {kBatiments, 3, "[Batiment_A]\nCreerProprietaire=-1\n", "CreerProprietaire=-1"},
        {kBatiments, 3, "[Batiments]\nNom=Sans bâtiment\n", "Nom=Sans bâtiment"},
        {kRessources, 2, "[Ressources]\n[Ressource_2]\n", "[Ressource_2]"},
        {kRessources, 2, "[Ressources]\nNom=Avant\n", "Nom=Avant"},
        {kPeuples, 5, "[Peuple_1]\nNombreMonstres=0\n", "NombreMonstres=0"},
        {kPeuples, 5, "[Peuple_1]\nNombreMonstres=-2\n", "NombreMonstres=-2"},
        {kPeuples, 5, "[Peuple_1]\nMonstreChance(1)=1\n", "MonstreChance(1)=1"},
        {kPeuples, 5, "[Peuple_1]\nNombreMonstres=1\nMonstreIndice(2)=1\n", "MonstreIndice(2)=1"},
        {kEffets, 6, "[Effet_1]\n[Effet_3]\n", "[Effet_3]"},
        {kEffets, 6, "[Effets]\nEffetClique=-3\n", "EffetClique=-3"},
        {kDecors, 4, "[Decors]\n[Decor_1]\n[Decor_3]\n", "[Decor_3]"},
        {kResistances, 4, "[Statut_1]\nResistance(1)=1\n", "Resistance(1)=1"},
        {kResistances, 4, "[Resistance_1]\n[Statut_1]\nResistance(2)=1\n", "Resistance(2)=1"},
        {kResistances, 4, "[Resistance_0]\n", "[Resistance_0]"},
        {kResistances, 4, "[Statut_40000]\n", "[Statut_40000]"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.contenu);
        Monde m([&](DossierTest& d) { d.Ecrire(c.fichier, c.contenu); });
        const std::string texte = m.ErreurDesEtapes(c.etape);
        EXPECT_EQ(texte.rfind(m.param->MessageErreurFichier + "\n", 0), 0u) << texte;
        EXPECT_NE(texte.find(m.param->MessageErreurLigne + c.ligne), std::string::npos) << texte;
    }
}
