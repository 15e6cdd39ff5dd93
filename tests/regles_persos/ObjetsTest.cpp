// The object-type table: every key, the defaults of new objects, the reference forms, the keys read
// only under a game setting, the keys that act on other tables, and the object queries.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>

#include "RefusTest.h"
#include "Regles.h"
#include "config/TablesDonnees.h"

using ostra::ConversionCle;

namespace {

// One written value per conversion, and what each field type keeps of it.
std::string Ecrit(ConversionCle c) {
    switch (c) {
        case ConversionCle::Texte: return "texte libre";
        case ConversionCle::Nombre: return "6.5";  // rounds half to even: 6
        case ConversionCle::Drapeau: return "2";
        case ConversionCle::Reference: return "5";  // item 5, index 4
        case ConversionCle::EntierStrict: return "9";
        default: return "";
    }
}

template <class T>
T Attendu(ConversionCle c) {
    if constexpr (std::is_same_v<T, std::string>) {
        return "texte libre";
    } else if constexpr (std::is_same_v<T, bool>) {
        return true;
    } else {
        switch (c) {
            case ConversionCle::Nombre: return std::is_floating_point_v<T> ? T(6.5) : T(6);
            case ConversionCle::Reference: return T(4);
            case ConversionCle::EntierStrict: return T(9);
            default: return T{};
        }
    }
}

const char* const kEntete = "[Objets]\n[Objet_1]\n";

}  // namespace

// Every simple key fills its own field with its own conversion.
TEST(Objets, ChaqueCleRemplitSonChamp) {
    Regles r;
    std::string texte = kEntete;
#define OSTRA_LIGNE(c, t, conv, suf, rel, tab, g) texte += std::string(#c) + "=" + Ecrit(ConversionCle::conv) + "\n";
    OSTRA_CHAMPS_OBJET(OSTRA_LIGNE)
#undef OSTRA_LIGNE
    r.Lire(texte);
    const ClsJeuParam& p = r.P();
    ASSERT_EQ(p.NombreObjets, 1);
#define OSTRA_VERIFIER_Direct(c, t, conv) EXPECT_EQ(p.Objet_##c(0), Attendu<t>(ConversionCle::conv)) << #c;
#define OSTRA_VERIFIER_Entier32(c, t, conv) EXPECT_EQ(p.Objet_##c(0), int32_t{Attendu<t>(ConversionCle::conv)}) << #c;
#define OSTRA_VERIFIER_Drapeau32(c, t, conv) EXPECT_EQ(p.Objet_##c(0), -1) << #c;
#define OSTRA_VERIFIER_Aucun(c, t, conv)
#define OSTRA_VERIFIER(c, t, conv, suf, rel, tab, g) OSTRA_VERIFIER_##g(c, t, conv)
    OSTRA_CHAMPS_OBJET(OSTRA_VERIFIER)
#undef OSTRA_VERIFIER
    EXPECT_TRUE(p.Objet_Unique(0));
    EXPECT_EQ(p.Objet_NumeroApparence(0, false), 6);
    EXPECT_EQ(p.Objet_NumeroApparence(0, true), 6);
    // Nothing else was touched.
    EXPECT_EQ(p.NombreRaces, 0);
}

TEST(Objets, LesClesEcritesALaMainRemplissentLeursChamps) {
    Regles r;
    r.Lire(std::string(kEntete) +
           "NomEffet=empoisonné\nNomEffetF=empoisonnée\n"
           "FichierApparence=Casque.bmp\nFichierApparenceM=CasqueM.bmp\n"
           "NumeroApparenceM=3\nNumeroApparenceF=4\n"
           "PrixTalent=250\n"
           "PrixRessources(1)=2\nPrixRessources(3)=4.5\n"
           "BonusCompetencesSpeciales(4)=7\nBonusCompetencesRessources(2)=1\n"
           "BonusCompetencesServices(2)=3\nBonusCompetencesServices(3)=5\n"
           "BonusCompetencesObjets(6)=2\nBonusResistance(2)=0.25\nGainRessource(3)=1.5\n"
           "ApparenceDecalageXH=1\nApparenceDecalageXD=2\nApparenceDecalageXB=3\nApparenceDecalageXG=4\n"
           "ApparenceDecalageYH=-1\nApparenceDecalageYG=-4\n"
           "ApparenceAvantPlanH=1\nApparenceAvantPlanD=0\nApparenceAvantPlanG=0\n"
           "CheminApparence=Objets\nCheminApparence=.\\Mods\\Armes\n"
           "Superposable=5\nCategorie= 3\n");
    const ClsJeuParam& p = r.P();
    EXPECT_EQ(p.Objet_NomEffet(0), "empoisonné");
    EXPECT_EQ(p.Objet_NomEffet(0), p.Objet_NomEffet(0, false));
    EXPECT_EQ(p.Objet_NomEffet(0, true), "empoisonnée");
    EXPECT_EQ(p.Objet_FichierApparence(0, false), "CasqueM.bmp");
    EXPECT_EQ(p.Objet_FichierApparence(0, true), "Casque.bmp");
    EXPECT_EQ(p.Objet_NumeroApparence(0, false), 3);
    EXPECT_EQ(p.Objet_NumeroApparence(0, true), 4);
    EXPECT_EQ(p.Objet_PrixTalents(0), 250);
    EXPECT_EQ(p.Objet_PrixRessources(0, 0), 2);
    EXPECT_EQ(p.Objet_PrixRessources(0, 1), 0);
    EXPECT_EQ(p.Objet_PrixRessources(0, 2), 4);  // 4.5 rounds half to even
    EXPECT_EQ(p.Objet_BonusCompetencesSpeciales(0, 3), 7);
    EXPECT_EQ(p.Objet_BonusCompetencesRessources(0, 1), 1);
    // Service s fills element s - 2: service 1 (none) has no skill.
    EXPECT_EQ(p.Objet_BonusCompetencesServices(0, 0), 3);
    EXPECT_EQ(p.Objet_BonusCompetencesServices(0, 1), 5);
    EXPECT_EQ(p.Objet_BonusCompetencesObjets(0, 5), 2);
    EXPECT_FLOAT_EQ(p.Objet_BonusResistance(0, 1), 0.25f);
    EXPECT_FLOAT_EQ(p.Objet_GainRessource(0, 2), 1.5f);
    for (int16_t d = 1; d <= 4; ++d) EXPECT_EQ(p.Objet_ApparenceDecalageX(0, d), d);
    EXPECT_EQ(p.Objet_ApparenceDecalageX(0, 0), 0);  // no key fills facing 0
    EXPECT_EQ(p.Objet_ApparenceDecalageY(0, 1), -1);
    EXPECT_EQ(p.Objet_ApparenceDecalageY(0, 4), -4);
    // Inverted flags: 0 draws in front.
    EXPECT_FALSE(p.Objet_ApparenceAvantPlan(0, 1));
    EXPECT_TRUE(p.Objet_ApparenceAvantPlan(0, 2));
    EXPECT_FALSE(p.Objet_ApparenceAvantPlan(0, 3));
    EXPECT_TRUE(p.Objet_ApparenceAvantPlan(0, 4));
    // Appearance folders go to the appearance catalogue as written; nothing to the sheet catalogue.
    EXPECT_EQ(r.apparences.ajoutes, (std::vector<std::string>{"Objets", ".\\Mods\\Armes"}));
    EXPECT_TRUE(r.persos.ajoutes.empty());
    EXPECT_EQ(p.Objet_Superposable(0), 5);
    EXPECT_EQ(p.Objet_Categorie(0), 3);
}

TEST(Objets, LesNomsSuffixesSuiventLaLangueEtLaDerniereLigne) {
    Regles r;
    r.Lire(std::string(kEntete) + "Nom=Épée\nNomEN=Sword\nDescriptionEN=Sharp\nDescription=Tranchante\n"
                                  "NomDE=Schwert\nNomEffetEN=poisoned\nImageEN=Autre\n",
           "EN");
    const ClsJeuParam& p = r.P();
    EXPECT_EQ(p.Objet_Nom(0), "Sword");
    EXPECT_EQ(p.Objet_Description(0), "Tranchante");
    EXPECT_EQ(p.Objet_NomEffet(0, true), "poisoned");
    EXPECT_EQ(p.Objet_Image(0), "");  // Image takes no suffix
}

TEST(Objets, LesNouveauxObjetsOntLeursListesEtLeursValeursParDefaut) {
    Regles r;
    r.Lire("[Objet_+]\n[Objet_+]\n[Objet_+]\n");
    ClsJeuParam& p = r.P();
    ASSERT_EQ(p.NombreObjets, 3);
    for (int16_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(p.Objet_CoefXPFabrication(i), 1.0f);
        EXPECT_EQ(p.Objet_Invocation(i), -1);
        EXPECT_EQ(p.Objet_CreerObjet(i), -1);
        EXPECT_EQ(p.Objet_CreerObjetAllie(i), -1);
        EXPECT_EQ(p.Objet_CreerObjetEnnemi(i), -1);
        EXPECT_EQ(p.Objet_AttaqueCauseEffet(i), -1);
        EXPECT_EQ(p.Objet_AttaqueResistance(i), -1);
        EXPECT_EQ(p.Objet_Competence(i), 0);
        EXPECT_EQ(p.Objet_PrixRessources(i, 2), 0);
        EXPECT_EQ(p.Objet_BonusCompetencesServices(i, 1), 0);  // 3 services: 2 elements
        EXPECT_EQ(p.Objet_BonusResistance(i, 1), 0.0f);
    }
    // A header past the end makes the count its number; only the object named gets the defaults.
    r.Lire("[Objet_6]\nNom=Sixième\n");
    EXPECT_EQ(p.NombreObjets, 6);
    EXPECT_EQ(p.Objet_Invocation(5), -1);
    EXPECT_EQ(p.Objet_Nom(5), "Sixième");
    EXPECT_EQ(p.Objet_Invocation(3), 0);
    EXPECT_EQ(p.Objet_CoefXPFabrication(4), 0.0f);
    // ... but an object skipped over still has its lists, and its list keys work.
    r.Lire("[Objet_4]\nPrixRessources(3)=2\n");
    EXPECT_EQ(p.Objet_PrixRessources(3, 2), 2);
}

TEST(Objets, LesReferencesSuiventLeursFormes) {
    Regles r;
    std::string texte;
    for (int i = 1; i <= 8; ++i) texte += "[Objet_+]\n";
    // Object 8 (index 7): relative to the current object, to the table, last-only.
    texte += "CreerObjet=+1\nCreerObjetAllie=+\nCreerObjetEnnemi=-2\nAttaqueCauseEffet=+\n"
             "EffetAttaque=+\nInvocation=3\nAttaqueResistance=0\nCompetence=1\nPerteRessourceIndice=2\n";
    texte += "[Objet_2]\nCreerObjet=-\nAttaqueCauseEffet=-1\nEffetAttaque=+2\nInvocation=+\n";
    texte += "[Objet_3]\nEffetAttaque=-\nCreerObjet=+3\n";
    r.Lire(texte);
    const ClsJeuParam& p = r.P();
    EXPECT_EQ(p.Objet_CreerObjet(7), 8);  // the next object of the file
    EXPECT_EQ(p.Objet_CreerObjetAllie(7), 7);
    EXPECT_EQ(p.Objet_CreerObjetEnnemi(7), 5);
    EXPECT_EQ(p.Objet_AttaqueCauseEffet(7), 7);  // itself, the last object
    EXPECT_EQ(p.Objet_EffetAttaque(7), 3);       // 4 effects
    EXPECT_EQ(p.Objet_Invocation(7), 2);
    EXPECT_EQ(p.Objet_AttaqueResistance(7), -1);
    EXPECT_EQ(p.Objet_Competence(7), 0);
    EXPECT_EQ(p.Objet_PerteRessourceIndice(7), 1);
    EXPECT_EQ(p.Objet_CreerObjet(1), 7);  // "-" alone is the last object too
    EXPECT_EQ(p.Objet_AttaqueCauseEffet(1), 6);
    EXPECT_EQ(p.Objet_EffetAttaque(1), 1);  // last-only: "+2" is effect 2
    EXPECT_EQ(p.Objet_Invocation(1), -1);   // no race yet
    EXPECT_EQ(p.Objet_EffetAttaque(2), -1);
    EXPECT_EQ(p.Objet_CreerObjet(2), 5);
}

TEST(Objets, LesClesSousReglageNeSontLuesQuAvecLeurReglage) {
    const std::string texte = std::string(kEntete) + "LanceProjectile=-3\nDureeRecharge=12\nDureeRechargeAttaque=3\n";
    {
        Regles r;
        r.projectiles = false;
        r.recharge = false;
        r.Lire(texte);  // ignored entirely: the bad value is not even read
        EXPECT_EQ(r.P().Objet_LanceProjectile(0), 0);
        EXPECT_EQ(r.P().Objet_DureeRecharge(0), 0);
        EXPECT_EQ(r.P().Objet_DureeRechargeAttaque(0), 3);
    }
    {
        Regles r;
        r.recharge = false;
        r.Lire("[Race_+]\n[Race_+]\n" + std::string(kEntete) + "LanceProjectile=+\nDureeRecharge=12\n");
        EXPECT_EQ(r.P().Objet_LanceProjectile(0), 1);
        EXPECT_EQ(r.P().Objet_DureeRecharge(0), 0);
        r.projectiles = false;
        r.recharge = true;
        r.Lire(std::string(kEntete) + "LanceProjectile=1\nDureeRecharge=12\n");
        EXPECT_EQ(r.P().Objet_LanceProjectile(0), 1);
        EXPECT_EQ(r.P().Objet_DureeRecharge(0), 12);
    }
    {
        Regles r;
        r.projectiles = true;
        r.Refuser(std::string(kEntete) + "LanceProjectile=-3\n", "LanceProjectile=-3");
    }
    {
        // A start-up that forgot to give the settings is told so.
        Regles r;
        r.P().Definir_ReglagesObjets({});
        EXPECT_THROW(r.Lire(std::string(kEntete) + "DureeRecharge=1\n"), std::logic_error);
        r.P().Definir_DossiersImages(nullptr, nullptr);
        EXPECT_THROW(r.Lire(std::string(kEntete) + "CheminApparence=Objets\n"), std::logic_error);
    }
}

TEST(Objets, LesLignesQuiSortentDesListesSontRefusees) {
    Regles r;
    r.Lire(kEntete);
    for (const char* ligne : {"BonusCompetencesServices(1)=3", "BonusCompetencesServices(4)=3", "PrixRessources(4)=1",
                              "PrixRessources=1", "BonusResistance(3)=1", "BonusCompetencesSpeciales(5)=1",
                              "BonusCompetencesObjets(7)=1", "GainRessource(0)=1", "Categorie=trois",
                              "CreerObjet=-5", "TresorRace=3", "EquipementRace=+1"}) {
        SCOPED_TRACE(ligne);
        r.Refuser(std::string(kEntete) + ligne + "\n", ligne);
    }
}

// Objects given to races: by mods once the races exist, or to every race with TresorRace=0.
TEST(Objets, TresorRaceEtEquipementRaceRemplissentLesListesDesRaces) {
    Regles r;
    // The base object file, read before the races: only TresorRace=0 (or a relative race) makes sense.
    r.Lire("[Objets]\n[Objet_1]\nTresorRace=0\n[Objet_2]\nTresorRace=+\nEquipementRace=0\n[Objet_3]\n");
    ClsJeuParam& p = r.P();
    ASSERT_EQ(p.ObjetsCommuns_Nombre(), 2);
    EXPECT_EQ(p.ObjetsCommuns_Objet(0), 0);
    EXPECT_EQ(p.ObjetsCommuns_Objet(1), 1);
    r.Lire("[Race_1]\nNombreObjets=1\nObjet(1)=3\n[Race_2]\nNombreEquipement=1\nEquipement(1)=1\n");
    // A mod adds object 3 to race 2's talents and to race 1's and race 2's equipment.
    r.Lire("[Objet_3]\nTresorRace=2\nEquipementRace=1\nEquipementRace=+\n");
    EXPECT_EQ(p.Race_NombreObjets(1), 1);
    EXPECT_EQ(p.Race_Objet(1, 0), 2);
    EXPECT_EQ(p.Race_NombreObjetsRace(1), 0);  // not one of the race's own objects
    EXPECT_EQ(p.Race_NombreObjets(0), 1);
    EXPECT_EQ(p.Race_NombreEquipement(0), 1);
    EXPECT_EQ(p.Race_Equipement(0, 0), 2);
    EXPECT_EQ(p.Race_NombreEquipement(1), 2);
    EXPECT_EQ(p.Race_Equipement(1, 0), 0);
    EXPECT_EQ(p.Race_Equipement(1, 1), 2);
    EXPECT_EQ(p.ObjetsCommuns_Nombre(), 2);
}

TEST(Objets, LesRequetesGardeesEtCalculees) {
    Regles r;
    r.Lire("[Objet_1]\nUnique=1\nFichierApparenceF=Robe.bmp\n[Objet_2]\nFichierApparence=Cape.bmp\n");
    ClsJeuParam& p = r.P();
    EXPECT_FALSE(p.Objet_Unique(-1));
    EXPECT_TRUE(p.Objet_Unique(0));
    // Only the masculine file decides.
    EXPECT_FALSE(p.Objet_ChangerApparence(0));
    EXPECT_TRUE(p.Objet_ChangerApparence(1));
    p.Objet_NumeroApparence(1, true, 17);
    EXPECT_EQ(p.Objet_NumeroApparence(1, true), 17);
    EXPECT_EQ(p.Objet_NumeroApparence(1, false), 0);
}

TEST(Objets, UneRequeteHorsDeSaTableOuDeSaListeEstRefusee) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Regles r;
    r.Lire("[Objet_1]\n");
    const ClsJeuParam& p = r.P();
    struct Cas {
        const char* nom;
        std::function<bool()> vide;
        const char* message;
    };
    const std::vector<Cas> cas = {
        {"Objet_Nom(1)", [&] { return p.Objet_Nom(1).empty(); }, "row outside"},
        {"Objet_Unique(-2)", [&] { return !p.Objet_Unique(-2); }, "row outside"},
        {"Objet_PerteVie(-1)", [&] { return p.Objet_PerteVie(-1) == 0.0; }, "row outside"},
        {"Objet_PrixRessources(0, 3)", [&] { return p.Objet_PrixRessources(0, 3) == 0; }, "row outside"},
        {"Objet_BonusCompetencesServices(0, 2)", [&] { return p.Objet_BonusCompetencesServices(0, 2) == 0; },
         "row outside"},
        {"Objet_ApparenceDecalageX(0, 5)", [&] { return p.Objet_ApparenceDecalageX(0, 5) == 0; }, "facing outside"},
        {"Objet_NomEffet(7, vrai)", [&] { return p.Objet_NomEffet(7, true).empty(); }, "row outside"},
    };
    for (const auto& c : cas) {
        OSTRA_EXPECT_REFUS(c.vide(), c.message) << c.nom;
    }
}
