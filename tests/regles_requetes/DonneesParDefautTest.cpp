// Every query over every row of the default data, as the loading stages leave the tables before the
// mods and the derivation: nothing is read outside a table or a list, and the references of the
// shipped data name rows that exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Requetes.h"
#include "base/Hasard.h"

namespace {

// Calls every one-row query generated from a field table, for row i.
#define OSTRA_APPEL_MONDE_Direct(prefixe, c) (void)p.prefixe##_##c(i);
#define OSTRA_APPEL_MONDE_Aucun(prefixe, c)
// The g column of each field table picks the helper by token pasting: a field c = Nom with g =
// Direct becomes (void)p.Ressources_Nom(i); and one with g = Aucun becomes nothing. The expansion
// relies on variables named p and i at the place of use.
#define OSTRA_APPEL_RESSOURCE(c, k, t, f, g, ix, r) OSTRA_APPEL_MONDE_##g(Ressources, c)
#define OSTRA_APPEL_TERRAIN(c, k, t, f, g, ix, r) OSTRA_APPEL_MONDE_##g(TerrainRessources, c)
#define OSTRA_APPEL_BATIMENT(c, k, t, f, g, ix, r) OSTRA_APPEL_MONDE_##g(Batiment, c)
#define OSTRA_APPEL_PEUPLE(c, k, t, f, g, ix, r) OSTRA_APPEL_MONDE_##g(Peuples, c)
#define OSTRA_APPEL_EFFET(c, k, t, f, g, ix, r) OSTRA_APPEL_MONDE_##g(Effet, c)
#define OSTRA_APPEL_DECOR(c, k, t, f, g, ix, r) OSTRA_APPEL_MONDE_##g(Decor, c)
#define OSTRA_APPEL_RESISTANCE(c, k, t, f, g, ix, r) OSTRA_APPEL_MONDE_##g(Resistance, c)
#define OSTRA_APPEL_STATUT(c, k, t, f, g, ix, r) OSTRA_APPEL_MONDE_##g(Statut, c)
// The kinds of storage lead to the same call, but each needs its own macro, since the pasted name
// must exist. A kind added to the field tables without one here stops the build.
#define OSTRA_APPEL_PERSO_Direct(prefixe, c) (void)p.prefixe##_##c(i);
#define OSTRA_APPEL_PERSO_Entier32(prefixe, c) (void)p.prefixe##_##c(i);
#define OSTRA_APPEL_PERSO_Drapeau32(prefixe, c) (void)p.prefixe##_##c(i);
#define OSTRA_APPEL_PERSO_Aucun(prefixe, c)
#define OSTRA_APPEL_OBJET(c, k, t, conv, suf, rel, tab, g) OSTRA_APPEL_PERSO_##g(Objet, c)
#define OSTRA_APPEL_RACE(c, k, t, conv, suf, rel, tab, g) OSTRA_APPEL_PERSO_##g(Race, c)
#define OSTRA_APPEL_REGLAGE_Direct(prefixe, c) (void)p.prefixe##_##c(i);
#define OSTRA_APPEL_REGLAGE_EnTexte(prefixe, c) (void)p.prefixe##_##c(i);
#define OSTRA_APPEL_REGLAGE_EnReel(prefixe, c) (void)p.prefixe##_##c(i);
#define OSTRA_APPEL_REGLAGE_Aucun(prefixe, c)
// These tables have a shorter column list, and their last column, a, does the choosing.
#define OSTRA_APPEL_TRESOR(c, k, t, v, a) OSTRA_APPEL_REGLAGE_##a(Tresor, c)
#define OSTRA_APPEL_SERVICE(c, k, t, v, a) OSTRA_APPEL_REGLAGE_##a(Service, c)
#define OSTRA_APPEL_COMPETENCE_OBJET(c, k, t, v, a) OSTRA_APPEL_REGLAGE_##a(CompetenceObjet, c)

// Valid indexes run from 0 to nombre - 1, so with an empty table no value passes.
bool Dans(int32_t valeur, int32_t nombre) { return valeur >= 0 && valeur < nombre; }
// For optional references, where -1 means none. With nombre = 4, the values -1 and 0 to 3 pass,
// while -2 and 4 fail.
bool AucuneOuDans(int32_t valeur, int32_t nombre) { return valeur == -1 || Dans(valeur, nombre); }

}  // namespace

// Results cast to void are not compared with anything: those calls only have to return. The EXPECT
// lines check that the indexes stored in one table fall inside the table they refer to.
TEST(RequetesDonneesParDefaut, EveryQueryAnswersForEveryRow) {
    Requetes r;
    const ClsJeuParam& p = r.P();
    // A fixed generator state makes the random draws, such as those of
    // Batiment_TypeMatierePremiere, the same on each run.
    ostra::Hasard::DefinirEtat(0x50000);
    // An empty table would skip its loop and pass without checking anything, so the test stops
    // here instead.
    ASSERT_GT(p.NombreRessources, 0);
    ASSERT_GT(p.NombreTypeBatiments, 0);
    ASSERT_GT(p.NombreObjets, 0);
    ASSERT_GT(p.NombreRaces, 0);

    for (int16_t i = 0; i < p.NombreRessources; ++i) {
        OSTRA_CHAMPS_RESSOURCE(OSTRA_APPEL_RESSOURCE)
        (void)p.Ressources_Recoltable(i);
        // The file counts resources from 1 and uses 0 for none; the loaded value is one less. A
        // file value of 3 is read back as 2, and 0 as -1.
        EXPECT_TRUE(AucuneOuDans(p.Ressources_TypeMatierePremiere(i), p.NombreRessources)) << p.Ressources_Nom(i);
    }
    for (int16_t i = 0; i < p.NombreTerrainRessource; ++i) {
        OSTRA_CHAMPS_TERRAIN_RESSOURCE(OSTRA_APPEL_TERRAIN)
        EXPECT_TRUE(Dans(p.TerrainRessources_TypeRessource(i), p.NombreRessources)) << p.TerrainRessources_Nom(i);
    }
    for (int16_t i = 0; i < p.NombreTypeBatiments; ++i) {
        // Adds the building's identifier to each failure below, including those in loops whose own
        // message names no row.
        SCOPED_TRACE(p.Batiment_ID(i));
        OSTRA_CHAMPS_BATIMENT(OSTRA_APPEL_BATIMENT)
        (void)p.Batiment_Metier(i, false);
        (void)p.Batiment_Metier(i, true);
        for (int16_t res = 0; res < p.NombreRessources; ++res) (void)p.Batiment_PrixRessource(i, res);
        for (int16_t k = 0; k < p.Batiment_NombreObjetsFabriques(i); ++k) {
            // No -1 is accepted here: a place counted in the list must name a real object.
            EXPECT_TRUE(Dans(p.Batiment_ObjetFabrique(i, k), p.NombreObjets));
        }
        EXPECT_TRUE(AucuneOuDans(p.Batiment_CreerProprietaire(i), p.NombreRaces));
        EXPECT_TRUE(AucuneOuDans(p.Batiment_GainObjet(i), p.NombreObjets));
        EXPECT_TRUE(AucuneOuDans(p.Batiment_PerteObjet(i), p.NombreObjets));
        // Unlike the optional references above, the service must be a real row, so -1 fails.
        EXPECT_TRUE(Dans(p.Batiment_Service(i), p.NombreServices));
        // Round trip through the identifier. Two buildings sharing one could not both pass, since
        // a lookup gives a single number; an identifier not found raises ErreurFatale.
        EXPECT_EQ(p.Batiment_Numero(p.Batiment_ID(i)), i);
        EXPECT_FALSE(p.Batiment_TriInverse(i).has_value());  // the order comes with the derivation
        // Kept in a variable because a workshop's raw material is drawn at random: a second call
        // for the failure message could show a different value from the one tested.
        const int16_t matiere = p.Batiment_TypeMatierePremiere(i);
        EXPECT_TRUE(AucuneOuDans(matiere, p.NombreRessources)) << matiere;
    }
    for (int16_t i = 0; i < p.NombrePeuples; ++i) {
        OSTRA_CHAMPS_PEUPLE(OSTRA_APPEL_PEUPLE)
        for (int16_t k = 0; k < p.Peuples_NombreMonstres(i); ++k) {
            // The monster index is a race row, already lowered by one from the file: 3 in the file
            // is race 2 here.
            EXPECT_TRUE(Dans(p.Peuples_MonstreIndice(i, k), p.NombreRaces)) << p.Peuples_Nom(i);
            (void)p.Peuples_MonstreChance(i, k);
            (void)p.Peuples_MonstreFichierIA(i, k);
        }
    }
    for (int16_t i = 0; i < p.NombreCompetencesObjets; ++i) {
        OSTRA_CHAMPS_COMPETENCE_OBJET(OSTRA_APPEL_COMPETENCE_OBJET)
        EXPECT_TRUE(Dans(p.CompetenceObjet_NoListe(i), p.NombreCompetencesObjets));
    }
    for (int16_t i = 0; i < p.NombreObjets; ++i) {
        SCOPED_TRACE(p.Objet_Nom(i));
        OSTRA_CHAMPS_OBJET(OSTRA_APPEL_OBJET)
        (void)p.Objet_Unique(i);
        for (int16_t k = 0; k < p.NombreRessources; ++k) {
            (void)p.Objet_PrixRessources(i, k);
            (void)p.Objet_BonusCompetencesRessources(i, k);
            (void)p.Objet_GainRessource(i, k);
        }
        for (int16_t k = 0; k < p.NombreCompetencesSpeciales; ++k) (void)p.Objet_BonusCompetencesSpeciales(i, k);
        // Stops one short of the service count: with 4 services, k takes 0, 1 and 2. The race
        // coefficients further down are asked for the full count.
        for (int16_t k = 0; k + 1 < p.NombreServices; ++k) (void)p.Objet_BonusCompetencesServices(i, k);
        for (int16_t k = 0; k < p.NombreCompetencesObjets; ++k) (void)p.Objet_BonusCompetencesObjets(i, k);
        for (int16_t k = 0; k < p.NombreResistances; ++k) (void)p.Objet_BonusResistance(i, k);
        for (int16_t d = 0; d <= 4; ++d) {
            (void)p.Objet_ApparenceDecalageX(i, d);
            (void)p.Objet_ApparenceDecalageY(i, d);
            (void)p.Objet_ApparenceAvantPlan(i, d);
        }
        for (bool f : {false, true}) {
            (void)p.Objet_NomEffet(i, f);
            (void)p.Objet_FichierApparence(i, f);
            (void)p.Objet_NumeroApparence(i, f);
        }
        // Checked in both directions: an object changes the appearance exactly when its file for
        // false is not empty.
        EXPECT_EQ(p.Objet_ChangerApparence(i), !p.Objet_FichierApparence(i, false).empty());
        EXPECT_TRUE(AucuneOuDans(p.Objet_Invocation(i), p.NombreRaces));
        EXPECT_TRUE(AucuneOuDans(p.Objet_CreerObjet(i), p.NombreObjets));
        EXPECT_TRUE(AucuneOuDans(p.Objet_EffetAttaque(i), p.NombreEffets));
    }
    for (int16_t i = 0; i < p.NombreTresors; ++i) {
        OSTRA_CHAMPS_TRESOR(OSTRA_APPEL_TRESOR)
    }
    for (int16_t i = 0; i < p.NombreServices; ++i) {
        OSTRA_CHAMPS_SERVICE(OSTRA_APPEL_SERVICE)
    }
    for (int16_t i = 0; i < p.NombreDecors; ++i) {
        OSTRA_CHAMPS_DECOR(OSTRA_APPEL_DECOR)
    }
    for (int16_t i = 0; i < p.NombreEffets; ++i) {
        OSTRA_CHAMPS_EFFET(OSTRA_APPEL_EFFET)
    }
    for (int16_t i = 0; i < p.NombreResistances; ++i) {
        OSTRA_CHAMPS_RESISTANCE(OSTRA_APPEL_RESISTANCE)
    }
    // Statuses also have a value per resistance, so the second index follows the resistance
    // table's count.
    for (int16_t i = 0; i < p.NombreStatuts; ++i) {
        OSTRA_CHAMPS_STATUT(OSTRA_APPEL_STATUT)
        for (int16_t k = 0; k < p.NombreResistances; ++k) (void)p.Statut_Resistance(i, k);
    }
    for (int16_t i = 0; i < p.NombreRaces; ++i) {
        SCOPED_TRACE(p.Race_Nom(i));
        OSTRA_CHAMPS_RACE(OSTRA_APPEL_RACE)
        (void)p.Race_CheminAbsolu(i);
        (void)p.Race_Argent(i);
        // The second argument of Race_Nom chooses the feminine and the third the plural, so the
        // two calls in this loop cover the four forms.
        for (bool f : {false, true}) {
            (void)p.Race_Nom(i, f, false);
            (void)p.Race_Nom(i, f, true);
            (void)p.Race_RestrictionSexe(i, f);
            (void)p.Race_CheminApparence(i, f);
            // The number of categories belongs to the race, so the bound is asked of the row
            // itself.
            for (int16_t c = 0; c < p.Race_DefinirNombreCategoriesApparences(i); ++c) {
                (void)p.Race_DefinirDossiersCategories(i, c, f);
            }
        }
        for (int16_t k = 0; k < p.NombreCompetencesSpeciales; ++k) (void)p.Race_CoefCompSpeciales(i, k);
        for (int16_t k = 0; k < p.NombreRessources; ++k) {
            (void)p.Race_CoefCompRessources(i, k);
            (void)p.Race_Ressources(i, k);
        }
        for (int16_t k = 0; k < p.NombreServices; ++k) (void)p.Race_CoefCompServices(i, k);
        for (int16_t k = 0; k < p.NombreCompetencesObjets; ++k) (void)p.Race_CoefCompObjets(i, k);
        for (int16_t k = 0; k < p.NombreResistances; ++k) (void)p.Race_Resistances(i, k);
        for (int32_t k = 0; k < p.Race_NombreObjets(i); ++k) EXPECT_TRUE(Dans(p.Race_Objet(i, k), p.NombreObjets));
        for (int32_t k = 0; k < p.Race_NombreEquipement(i); ++k) {
            EXPECT_TRUE(Dans(p.Race_Equipement(i, k), p.NombreObjets));
        }
        // This list is numbered from 1, unlike the two before it: with a count of 2, the places
        // asked are 1 and 2, and 0 is not.
        for (int32_t k = 1; k <= p.Race_NombreObjetsRace(i); ++k) {
            EXPECT_TRUE(Dans(p.Race_ObjetRace(i, k), p.NombreObjets));
        }
        // The lookup by name finds this row or an earlier one of the same name.
        const int16_t trouvee = p.Race_Indice(p.Race_Nom(i));
        // If races 2 and 5 share a name, looking up row 5 may give 2, which passes here and on the
        // name comparison below. Requiring equality with i would reject such data.
        EXPECT_LE(trouvee, i);
        EXPECT_EQ(p.Race_Nom(trouvee), p.Race_Nom(i));
    }
    // The generator state is shared by the whole program, so the fixed one must not carry over to
    // later tests.
    ostra::Hasard::Reinitialiser();
}

// After the last stage (mods, then the derivation): the building order and its inverse agree, and the
// bestiary lists every race once, by masculine plural name in character-code order.
TEST(RequetesDonneesParDefaut, DerivedOrdersReadBack) {
    Requetes r;
    ClsJeuParam& p = r.P();
    // Requetes stops at stage 7 by default. The building order is empty until this stage fills it.
    p.Init(8);
    std::vector<int16_t> batiments;
    for (int16_t position = 0; position < p.NombreTypeBatiments; ++position) {
        const std::optional<int16_t> b = p.Batiment_Tri(position);
        // Fatal rather than an EXPECT, because the optional is dereferenced just below and that is
        // undefined when it is empty.
        ASSERT_TRUE(b.has_value()) << position;
        // The fallback -1 equals no position, so a missing inverse fails; a fallback of 0 would
        // pass unnoticed at the first position.
        EXPECT_EQ(p.Batiment_TriInverse(*b).value_or(-1), position);
        batiments.push_back(*b);
    }
    // Sorting brings equal values together, so one pass over neighbours finds a repeat: 2, 0, 2
    // becomes 0, 2, 2.
    std::sort(batiments.begin(), batiments.end());
    EXPECT_TRUE(std::adjacent_find(batiments.begin(), batiments.end()) == batiments.end());

    std::vector<int16_t> races;
    for (int16_t position = 0; position < p.NombreRaces; ++position) {
        races.push_back(p.Bestiaire_Ordre_Alpha(position));
        if (position > 0) {
            // Each name is compared with the one before it, and equality is allowed because two
            // races may share a plural.
            EXPECT_LE(p.Race_Nom(races[static_cast<size_t>(position) - 1], false, true),
                      p.Race_Nom(races.back(), false, true));
        }
    }
    std::sort(races.begin(), races.end());
    // Once sorted, the list must read 0, 1, 2 and so on. This catches a repeated, missing or
    // out-of-range race at once: 0, 1, 1 fails at place 2.
    for (size_t i = 0; i < races.size(); ++i) EXPECT_EQ(races[i], static_cast<int16_t>(i));
    // A terrain resource makes the resource it yields gatherable.
    for (int16_t t = 0; t < p.NombreTerrainRessource; ++t) {
        // A negative resource index fails here too, since Ressources_Recoltable answers false for
        // it.
        EXPECT_TRUE(p.Ressources_Recoltable(p.TerrainRessources_TypeRessource(t))) << p.TerrainRessources_Nom(t);
    }
}
