// The records the tick walks over every character and house are laid out by use; the files and the
// network messages still name the fields in their own order.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string_view>

#include "MondeTest.h"
#include "characters/ClsJeuPerso.h"
#include "characters/ClsJeuPersoTableChamps.h"
#include "world/state/ClsJeuBatiment.h"

namespace {

template <class T, class C>
std::ptrdiff_t Decalage(const C& objet, const T& champ) {
    return reinterpret_cast<const char*>(&champ) - reinterpret_cast<const char*>(&objet);
}

TEST(DispositionPerso, ChampsDuTickEnTete) {
    // What the character pass reads for every character, idle or not, sits in the first four cache
    // lines of the record.
    const auto p = std::make_unique<ClsJeuPerso>();
    const std::ptrdiff_t decalages[] = {
        Decalage(*p, p->PositionX),     Decalage(*p, p->PositionY),       Decalage(*p, p->NumeroFief),
        Decalage(*p, p->Vie),           Decalage(*p, p->BonusMaxVie),     Decalage(*p, p->Energie),
        Decalage(*p, p->Moral),         Decalage(*p, p->Attaque),         Decalage(*p, p->MaxAttaque),
        Decalage(*p, p->Defense),       Decalage(*p, p->Action),          Decalage(*p, p->EnDeplacement),
        Decalage(*p, p->DansUneMaison), Decalage(*p, p->IndiceMaison),    Decalage(*p, p->IndiceRessource),
        Decalage(*p, p->IndicePerso),   Decalage(*p, p->IndiceChateau),   Decalage(*p, p->Vitalite),
        Decalage(*p, p->BonusVitalite), Decalage(*p, p->Longueur_Pas),    Decalage(*p, p->NumeroProjectileLance),
        Decalage(*p, p->NumeroObjetUtilise), Decalage(*p, p->DureeRechargeAttaque), Decalage(*p, p->DirectionY),
    };
    for (std::ptrdiff_t d : decalages) {
        EXPECT_GE(d, 0);
        EXPECT_LT(d, 4 * 64);
    }
    // Cold fields stay out of those lines.
    EXPECT_GE(Decalage(*p, p->Nom), 4 * 64);
    EXPECT_GE(Decalage(*p, p->FichierIA), 4 * 64);
}

// The cache line of a byte of the record.
std::ptrdiff_t Ligne(std::ptrdiff_t decalage) { return decalage / 64; }

TEST(DispositionPerso, PasDuMarcheurSurUneLigne) {
    // A walking character's step reads both waypoint lists' bounds (a list's name and its first and
    // last element addresses come first in it) and writes its walking frame: one cache line. Read past
    // the record's three lines of the tick fields, each step would otherwise cost two lines.
    const auto p = std::make_unique<ClsJeuPerso>();
    const std::ptrdiff_t bornes = 3 * sizeof(void*);
    const std::ptrdiff_t ligne = Ligne(Decalage(*p, p->NumeroPas));
    EXPECT_GE(ligne, 3);  // past the tick fields
    EXPECT_EQ(Ligne(Decalage(*p, p->CheminX)), ligne);
    EXPECT_EQ(Ligne(Decalage(*p, p->CheminX) + bornes - 1), ligne);
    EXPECT_EQ(Ligne(Decalage(*p, p->CheminY)), ligne);
    EXPECT_EQ(Ligne(Decalage(*p, p->CheminY) + bornes - 1), ligne);
}

TEST(DispositionPerso, RecolteSurUneLigne) {
    // A gatherer's or producer's step reads its number (its house), whether it gains experience and the
    // resource it works, in one line with the carried resources and skills that follow them.
    const auto p = std::make_unique<ClsJeuPerso>();
    const std::ptrdiff_t ligne = Ligne(Decalage(*p, p->RessourceCourante));
    EXPECT_EQ(Ligne(Decalage(*p, p->Numero)), ligne);
    EXPECT_EQ(Ligne(Decalage(*p, p->GainExperience)), ligne);
    EXPECT_EQ(Ligne(Decalage(*p, p->ServiceCourant)), ligne);
}

TEST(DispositionPerso, EnregistrementsAlignes) {
    MondeTest m(8, 8);
    for (int k = 0; k < 5; ++k) {
        const int32_t i = m.Perso(0, 64, 64);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(&m.Etat().Persos(i)) % 64, 0u);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(&m.Etat().Maisons(i)) % 64, 0u);
    }
    // What the pass over the houses reads sits in their first line.
    const ClsJeuBatiment& b = m.Etat().Maisons(0);
    for (std::ptrdiff_t d : {Decalage(b, b.Construit), Decalage(b, b.Vie), Decalage(b, b.RecuperationVie),
                             Decalage(b, b.MaxVie), Decalage(b, b.TypeBatiment)})
        EXPECT_LT(d, 64);
}

TEST(DispositionPerso, OrdreDesChampsDesFichiers) {
    // The order of the character file, the world save and the network messages, by hand: the groups
    // as they have always been, whatever the declaration order.
    using ostra::champs_perso::kChamps;
    ASSERT_EQ(std::size(kChamps), 181u);
    const struct {
        size_t indice;
        std::string_view nom;
    } attendus[] = {
        {0, "VitesseRegenerationVie"}, {8, "PositionX"},      {9, "PositionY"},  {21, "Nom"},
        {53, "Vie"},                   {60, "ExpNivPlusVie"}, {61, "Energie"},   {92, "PorteeAttaque"},
        {99, "AttaqueCauseEffet"},     {100, "Kamikaze"},     {139, "NumeroIA"}, {140, "ControleJoueur"},
        {141, "Action"},               {175, "Longueur_Pas"}, {176, "Longueur_PasTemp"},
        {177, "FragsPersos"},          {180, "Morts"},
    };
    for (const auto& a : attendus) EXPECT_EQ(kChamps[a.indice].nom, a.nom) << a.indice;
}

}  // namespace
