// Equipment and inventory slots stored only up to the last one written: every read, write, copy and resize must give
// what a plain list of slots made as copies of the empty slot gives.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "MondeTest.h"
#include "characters/EmplacementsObjets.h"
#include "config/ClsJeuParam.h"

namespace {

// Everything a slot shows: its fields and every entry of its lists, one past each end included.
void ExpectPareils(const ClsJeuObjet& a, const ClsJeuObjet& b, const ClsJeuParam& p) {
    EXPECT_EQ(a.Numero, b.Numero);
    EXPECT_EQ(a.Nombre, b.Nombre);
    EXPECT_EQ(a.Nom, b.Nom);
    EXPECT_EQ(a.Description, b.Description);
    EXPECT_EQ(a.Actif(), b.Actif());
    EXPECT_EQ(a.Categorie, b.Categorie);
    EXPECT_EQ(a.Competence, b.Competence);
    EXPECT_EQ(a.PrixVente, b.PrixVente);
    EXPECT_EQ(a.BonusAttaque, b.BonusAttaque);
    EXPECT_EQ(a.BonusDefense, b.BonusDefense);
    EXPECT_EQ(a.PerteRessourceIndice, b.PerteRessourceIndice);
    EXPECT_EQ(a.PerteVie, b.PerteVie);
    EXPECT_EQ(a.GainVie, b.GainVie);
    EXPECT_EQ(a.Utilisable, b.Utilisable);
    EXPECT_EQ(a.PerteSiAttaque, b.PerteSiAttaque);
    for (int16_t i = -1; i <= p.NombreRessources; ++i) {
        EXPECT_EQ(a.Param_PrixRessources(i), b.Param_PrixRessources(i)) << i;
        EXPECT_EQ(a.Param_BonusCompetencesRessources(i), b.Param_BonusCompetencesRessources(i)) << i;
        EXPECT_EQ(a.Param_GainRessource(i), b.Param_GainRessource(i)) << i;
    }
    for (int16_t i = -1; i <= p.NombreCompetencesSpeciales; ++i)
        EXPECT_EQ(a.Param_BonusCompetencesSpeciales(i), b.Param_BonusCompetencesSpeciales(i)) << i;
    for (int16_t i = -1; i <= p.NombreServices; ++i)
        EXPECT_EQ(a.Param_BonusCompetencesServices(i), b.Param_BonusCompetencesServices(i)) << i;
    for (int16_t i = -1; i <= p.NombreCompetencesObjets; ++i)
        EXPECT_EQ(a.Param_BonusCompetencesObjets(i), b.Param_BonusCompetencesObjets(i)) << i;
}

struct EmplacementsObjetsTest : testing::Test {
    MondeTest m{4, 4};
    ClsJeuParam& r = m.Parametres();
    std::shared_ptr<ClsJeuObjet> vide = std::make_shared<ClsJeuObjet>();

    void SetUp() override { vide->Init(r); }
};

TEST_F(EmplacementsObjetsTest, UnwrittenSlotsReadAsTheEmptySlot) {
    EmplacementsObjets e;
    e.Dimensionner(32, vide);
    ASSERT_EQ(e.size(), 32u);
    e.Ecrire(5).Charger(7, r);  // Ragoût: 4 food and 1 herbs to make
    EXPECT_EQ(e[5].Numero, 7);
    EXPECT_EQ(e[5].Param_PrixRessources(2), 4);
    for (size_t i : {size_t{0}, size_t{4}, size_t{6}, size_t{31}, size_t{32}, size_t{1000}}) {
        SCOPED_TRACE(i);
        ExpectPareils(e[i], *vide, r);
    }
    // Every slot is visited, written or not.
    int vus = 0, actifs = 0;
    for (const ClsJeuObjet& o : e) {
        ++vus;
        actifs += o.Actif() ? 1 : 0;
    }
    EXPECT_EQ(vus, 32);
    EXPECT_EQ(actifs, 1);
    // The last slot can be written before any other.
    EmplacementsObjets f;
    f.Dimensionner(32, vide);
    f.Ecrire(31).Charger(7, r);
    EXPECT_EQ(f[31].Numero, 7);
    EXPECT_EQ(f[30].Numero, -1);
}

TEST_F(EmplacementsObjetsTest, WritingOutsideTheSlotsIsRefused) {
    EmplacementsObjets e;
    EXPECT_TRUE(e.empty());
    EXPECT_TRUE(e.begin() == e.end());
    EXPECT_THROW(e.Ecrire(0), std::out_of_range);
    e.Dimensionner(3, vide);
    EXPECT_EQ(std::distance(e.begin(), e.end()), 3);
    EXPECT_NO_THROW(e.Ecrire(2));
    EXPECT_THROW(e.Ecrire(3), std::out_of_range);
    EXPECT_EQ(e.size(), 3u);
    // Slots with no empty slot to be made as are refused, and leave the slots as they were.
    EXPECT_THROW(e.Dimensionner(5, nullptr), std::invalid_argument);
    EXPECT_EQ(e.size(), 3u);
}

TEST_F(EmplacementsObjetsTest, ACopyIsItsOwnAndResizingEmptiesEverySlot) {
    EmplacementsObjets e;
    e.Dimensionner(8, vide);
    e.Ecrire(2).Charger(7, r);
    EmplacementsObjets copie = e;
    copie.Ecrire(2).Decharger();
    copie.Ecrire(6).Charger(7, r);
    EXPECT_EQ(e[2].Numero, 7);
    EXPECT_EQ(e[6].Numero, -1);
    EXPECT_EQ(copie[2].Numero, -1);
    EXPECT_EQ(copie[6].Numero, 7);
    copie = e;
    EXPECT_EQ(copie[2].Numero, 7);
    EXPECT_EQ(copie[6].Numero, -1);
    e.Dimensionner(4, vide);
    EXPECT_EQ(e.size(), 4u);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(e[i].Numero, -1) << i;
}

// Random writes of every kind the character makes, each followed by a comparison of every slot with
// a plain list of slots that took the same writes.
TEST_F(EmplacementsObjetsTest, MatchesAPlainListUnderRandomWrites) {
    std::mt19937 hasard(20261215);
    for (int partie = 0; partie < 20; ++partie) {
        const size_t n = 1 + hasard() % 40;
        EmplacementsObjets e;
        e.Dimensionner(n, vide);
        std::vector<ClsJeuObjet> liste(n, *vide);
        for (int pas = 0; pas < 60; ++pas) {
            const size_t i = hasard() % n;
            ClsJeuObjet& a = e.Ecrire(i);
            ClsJeuObjet& b = liste[i];
            switch (hasard() % 6) {
                case 0: {
                    const auto objet = static_cast<int16_t>(hasard() % static_cast<unsigned>(r.NombreObjets));
                    a.Charger(objet, r);
                    b.Charger(objet, r);
                    break;
                }
                case 1:
                    a.Decharger();
                    b.Decharger();
                    break;
                case 2: {
                    const auto nombre = static_cast<int16_t>(hasard() % 5);
                    a.Nombre = nombre;
                    b.Nombre = nombre;
                    break;
                }
                case 3: {
                    const bool actif = hasard() % 2 == 0;
                    a.Actif(actif);
                    b.Actif(actif);
                    break;
                }
                case 4: {
                    const auto categorie = static_cast<int16_t>(hasard() % 8);
                    a.Categorie = categorie;
                    b.Categorie = categorie;
                    break;
                }
                default: {
                    // A copy of the whole list, as an equip keeps one for its undo, put back.
                    const EmplacementsObjets avant = e;
                    e = avant;
                    break;
                }
            }
            for (size_t k = 0; k < n; ++k) {
                SCOPED_TRACE(testing::Message() << "partie " << partie << ", pas " << pas << ", emplacement " << k);
                ExpectPareils(e[k], liste[k], r);
            }
        }
    }
}

}  // namespace
