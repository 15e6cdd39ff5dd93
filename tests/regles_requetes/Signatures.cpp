// The query interface of the rules database, checked by the compiler: every query's name, the width
// of each argument, its result, and which arguments may be left out. This file has no test to run:
// building it is the check.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "config/ClsJeuParam.h"

namespace {

using Txt = std::string;
using I16 = int16_t;
using I32 = int32_t;

}  // namespace

// A read-only query: R ClsJeuParam::nom(arguments) const.
#define OSTRA_SIGNATURE(nom, R, ...)                                                                  \
    static_assert(std::is_same_v<decltype(&ClsJeuParam::nom), R (ClsJeuParam::*)(__VA_ARGS__) const>, \
                  #nom " : " #R " (" #__VA_ARGS__ ")");

// ---- Resources and terrain resources.
OSTRA_SIGNATURE(Ressources_Nom, Txt, I32)
OSTRA_SIGNATURE(Ressources_NomCompetence, Txt, I32)
OSTRA_SIGNATURE(Ressources_Image, Txt, I16)
OSTRA_SIGNATURE(Ressources_CheminImage, Txt, I16)
OSTRA_SIGNATURE(Ressources_VitesseExtraction, double, I32)
OSTRA_SIGNATURE(Ressources_TypeMatierePremiere, I32, I32)
OSTRA_SIGNATURE(Ressources_QuantiteMatierePremiere, double, I32)
OSTRA_SIGNATURE(Ressources_PrixVente, double, I32)
OSTRA_SIGNATURE(Ressources_NecessairePourConstruire, bool, I32)
OSTRA_SIGNATURE(Ressources_NecessairePourAttaquer, bool, I32)
OSTRA_SIGNATURE(Ressources_Recoltable, bool, I16)
OSTRA_SIGNATURE(Ressources_TypeTerrainRessource, I16, I16)
OSTRA_SIGNATURE(Ressources_Mangeable, bool, I32)
OSTRA_SIGNATURE(Ressources_GainVie, double, I32)
OSTRA_SIGNATURE(Ressources_GainEnergie, double, I32)
OSTRA_SIGNATURE(Ressources_GainMagie, double, I32)
OSTRA_SIGNATURE(Ressources_GainMoral, double, I32)
OSTRA_SIGNATURE(Ressources_Epoque, double, I32)
OSTRA_SIGNATURE(TerrainRessources_Nom, Txt, I32)
OSTRA_SIGNATURE(TerrainRessources_TypeRessource, I16, I32)
OSTRA_SIGNATURE(TerrainRessources_Quantite, double, I32)

// ---- Building types.
OSTRA_SIGNATURE(Batiment_ID, Txt, I32)
OSTRA_SIGNATURE(Batiment_Nom, Txt, I32)
OSTRA_SIGNATURE(Batiment_Image, Txt, I32)
OSTRA_SIGNATURE(Batiment_CheminImage, Txt, I32)
OSTRA_SIGNATURE(Batiment_ImageBouton, Txt, I32)
OSTRA_SIGNATURE(Batiment_CheminImageBouton, Txt, I32)
OSTRA_SIGNATURE(Batiment_Description, Txt, I16)
OSTRA_SIGNATURE(Batiment_Feminin, bool, I32)
OSTRA_SIGNATURE(Batiment_Jouable, bool, I32)
OSTRA_SIGNATURE(Batiment_Magasin, bool, I32)
OSTRA_SIGNATURE(Batiment_Empereur, bool, I16)
OSTRA_SIGNATURE(Batiment_Roi, bool, I16)
OSTRA_SIGNATURE(Batiment_RestrictionRoi, bool, I16)
OSTRA_SIGNATURE(Batiment_Tir, bool, I16)
OSTRA_SIGNATURE(Batiment_Marche, bool, I16)
OSTRA_SIGNATURE(Batiment_Fabrique, bool, I16)
OSTRA_SIGNATURE(Batiment_Limite, I16, I16)
OSTRA_SIGNATURE(Batiment_CreerProprietaire, I16, I16)
OSTRA_SIGNATURE(Batiment_GainObjet, I16, I16)
OSTRA_SIGNATURE(Batiment_PerteObjet, I16, I16)
OSTRA_SIGNATURE(Batiment_Service, I16, I16)
OSTRA_SIGNATURE(Batiment_Prix, I32, I32)
OSTRA_SIGNATURE(Batiment_PrixArgent, I32, I32)
OSTRA_SIGNATURE(Batiment_MaxVie, I32, I32)
OSTRA_SIGNATURE(Batiment_RessourceFabrique, I32, I32)
OSTRA_SIGNATURE(Batiment_NombreObjetsFabriques, I32, I32)
OSTRA_SIGNATURE(Batiment_Niveau, I32, I32)
OSTRA_SIGNATURE(Batiment_EntreePositionX, I32, I32)
OSTRA_SIGNATURE(Batiment_EntreePositionY, I32, I32)
OSTRA_SIGNATURE(Batiment_NoEpoque, I16, I32)
OSTRA_SIGNATURE(Batiment_Largeur, I16, I32)
OSTRA_SIGNATURE(Batiment_Hauteur, I16, I32)
OSTRA_SIGNATURE(Batiment_NombreEtapeFabrication, I16, I32)
OSTRA_SIGNATURE(Batiment_NombreEtapeAnimation, I16, I32)
OSTRA_SIGNATURE(Batiment_ApparencePerso, I16, I32)
OSTRA_SIGNATURE(Batiment_CoefVitesseConstruction, float, I16)
OSTRA_SIGNATURE(Batiment_MaxStockVente, double, I32)
OSTRA_SIGNATURE(Batiment_PrixRessource, I32, I32, I32)
OSTRA_SIGNATURE(Batiment_ObjetFabrique, I16, I16, I16)
OSTRA_SIGNATURE(Batiment_Metier, Txt, I32, bool)
OSTRA_SIGNATURE(Batiment_Tri, std::optional<I16>, I16)
OSTRA_SIGNATURE(Batiment_TriInverse, std::optional<I16>, I16)
OSTRA_SIGNATURE(Batiment_Numero, I16, std::string_view, const Txt&, const Txt&)
OSTRA_SIGNATURE(Batiment_TypeMatierePremiere, I16, I32)

// ---- Peoples and object skills.
OSTRA_SIGNATURE(Peuples_Nom, Txt, I16)
OSTRA_SIGNATURE(Peuples_Image, Txt, I16)
OSTRA_SIGNATURE(Peuples_CheminImage, Txt, I16)
OSTRA_SIGNATURE(Peuples_NomChateau, Txt, I16)
OSTRA_SIGNATURE(Peuples_NombreMonstres, I16, I16)
OSTRA_SIGNATURE(Peuples_ChateauLargeur, I16, I16)
OSTRA_SIGNATURE(Peuples_ChateauHauteur, I16, I16)
OSTRA_SIGNATURE(Peuples_ChateauEntreePositionX, I16, I16)
OSTRA_SIGNATURE(Peuples_ChateauEntreePositionY, I16, I16)
OSTRA_SIGNATURE(Peuples_ChateauMaxVie, I32, I16)
OSTRA_SIGNATURE(Peuples_MonstreIndice, I16, I16, I16)
OSTRA_SIGNATURE(Peuples_MonstreChance, float, I16, I16)
OSTRA_SIGNATURE(Peuples_MonstreFichierIA, Txt, I16, I16)
OSTRA_SIGNATURE(CompetenceObjet_Numero, I16, I16)
OSTRA_SIGNATURE(CompetenceObjet_NoListe, I16, I16)
OSTRA_SIGNATURE(CompetenceObjet_Nom, Txt, I16)

// ---- Object types.
#define OSTRA_OBJET(champ, R) OSTRA_SIGNATURE(Objet_##champ, R, I16)
OSTRA_OBJET(Nom, Txt)
OSTRA_OBJET(Image, Txt)
OSTRA_OBJET(CheminImage, Txt)
OSTRA_OBJET(NomPluriel, Txt)
OSTRA_OBJET(Description, Txt)
OSTRA_OBJET(InvocationIA_Fichier, Txt)
OSTRA_OBJET(Secret, bool)
OSTRA_OBJET(Unique, bool)
OSTRA_OBJET(Indestructible, bool)
OSTRA_OBJET(Inseparable, bool)
OSTRA_OBJET(Empereur, bool)
OSTRA_OBJET(AttaqueAutomatique, bool)
OSTRA_OBJET(ChangerApparencePerso, bool)
OSTRA_OBJET(Utilisable, bool)
OSTRA_OBJET(UtilisationUnique, bool)
OSTRA_OBJET(UtilisationMort, bool)
OSTRA_OBJET(Impot, bool)
OSTRA_OBJET(EffetAnnuleRestaureObjet, bool)
OSTRA_OBJET(EffetAnnulationImpossible, bool)
OSTRA_OBJET(UtilisationAutomatique, bool)
OSTRA_OBJET(Monture, bool)
OSTRA_OBJET(Volant, bool)
OSTRA_OBJET(Superposable, I16)
OSTRA_OBJET(Categorie, I16)
OSTRA_OBJET(Competence, I16)
OSTRA_OBJET(Epoque, I16)
OSTRA_OBJET(DureeFabrication, I16)
OSTRA_OBJET(PrixVente, I16)
OSTRA_OBJET(BonusVie, I16)
OSTRA_OBJET(BonusEnergie, I16)
OSTRA_OBJET(BonusMagie, I16)
OSTRA_OBJET(BonusMoral, I16)
OSTRA_OBJET(BonusAttaque, I16)
OSTRA_OBJET(BonusPorteeAttaque, I16)
OSTRA_OBJET(LanceProjectile, I16)
OSTRA_OBJET(EffetAttaque, I16)
OSTRA_OBJET(AttaqueResistance, I16)
OSTRA_OBJET(SurfaceAttaque, I16)
OSTRA_OBJET(AttaqueCauseEffet, I16)
OSTRA_OBJET(BonusDefense, I16)
OSTRA_OBJET(BonusArmure, I16)
OSTRA_OBJET(BonusMaxRessources, I16)
OSTRA_OBJET(PerteRessourceIndice, I16)
OSTRA_OBJET(ApparencePerso, I16)
OSTRA_OBJET(PorteeUtilisation, I16)
OSTRA_OBJET(Invocation, I16)
OSTRA_OBJET(Berserk, I16)
OSTRA_OBJET(CreerObjet, I16)
OSTRA_OBJET(CreerObjetAllie, I16)
OSTRA_OBJET(CreerObjetEnnemi, I16)
OSTRA_OBJET(PerteArgent, I32)
OSTRA_OBJET(Resurrection, I32)
OSTRA_OBJET(SelfResurrection, I32)
OSTRA_OBJET(Duree, I32)
OSTRA_OBJET(DureeRecharge, I32)
OSTRA_OBJET(DureeRechargeAttaque, I32)
OSTRA_OBJET(PrixTalents, I32)
OSTRA_OBJET(CoefXPFabrication, float)
OSTRA_OBJET(ProjectileSupplementaire, float)
OSTRA_OBJET(BonusDeplacement, float)
OSTRA_OBJET(BonusVitesse, float)
OSTRA_OBJET(BonusVitalite, float)
OSTRA_OBJET(BonusVitesseRegenerationVie, float)
OSTRA_OBJET(BonusVitesseRegenerationEnergie, float)
OSTRA_OBJET(BonusVitesseRegenerationMagie, float)
OSTRA_OBJET(BonusVitesseRegenerationMoral, float)
OSTRA_OBJET(PerteRessourceQuantite, float)
OSTRA_OBJET(Poison, float)
OSTRA_OBJET(Quantite, float)
OSTRA_OBJET(QuantiteMax, float)
OSTRA_OBJET(GainArgent, float)
OSTRA_OBJET(RechargesMultiples, float)
OSTRA_OBJET(PerteVie, double)
OSTRA_OBJET(PerteEnergie, double)
OSTRA_OBJET(PerteMagie, double)
OSTRA_OBJET(PerteMoral, double)
OSTRA_OBJET(Experience, double)
OSTRA_OBJET(GainVie, double)
OSTRA_OBJET(GainEnergie, double)
OSTRA_OBJET(GainMagie, double)
OSTRA_OBJET(GainMoral, double)
OSTRA_OBJET(ChangerApparence, bool)
#undef OSTRA_OBJET
OSTRA_SIGNATURE(Objet_PrixRessources, I16, I16, I16)
OSTRA_SIGNATURE(Objet_BonusCompetencesSpeciales, I16, I16, I16)
OSTRA_SIGNATURE(Objet_BonusCompetencesRessources, I16, I16, I16)
OSTRA_SIGNATURE(Objet_BonusCompetencesServices, I16, I16, I16)
OSTRA_SIGNATURE(Objet_BonusCompetencesObjets, I16, I16, I16)
OSTRA_SIGNATURE(Objet_BonusResistance, float, I16, I16)
OSTRA_SIGNATURE(Objet_GainRessource, float, I16, I16)
OSTRA_SIGNATURE(Objet_ApparenceDecalageX, I16, I16, I16)
OSTRA_SIGNATURE(Objet_ApparenceDecalageY, I16, I16, I16)
OSTRA_SIGNATURE(Objet_ApparenceAvantPlan, bool, I16, I16)
OSTRA_SIGNATURE(Objet_NomEffet, Txt, I16, bool)
OSTRA_SIGNATURE(Objet_FichierApparence, Txt, I16, bool)
// Read and written: two overloads.
static_assert(std::is_same_v<decltype(static_cast<I16 (ClsJeuParam::*)(I16, bool) const>(
                                 &ClsJeuParam::Objet_NumeroApparence)),
                             I16 (ClsJeuParam::*)(I16, bool) const>);
// The name has two overloads, so its plain address is ambiguous and OSTRA_SIGNATURE cannot be
// used; the cast picks one by its full type. The cast is the real check: if no overload takes
// exactly (I16, bool, I16), returns void and lacks const, it does not compile. The new index comes
// last, after the sex. Swapping the two would still compile in an ordinary call, as bool and
// int16_t convert to each other, so the order deserves care.
static_assert(std::is_same_v<decltype(static_cast<void (ClsJeuParam::*)(I16, bool, I16)>(
                                 &ClsJeuParam::Objet_NumeroApparence)),
                             void (ClsJeuParam::*)(I16, bool, I16)>);

// ---- Treasures, decors, services, visual effects.
OSTRA_SIGNATURE(Tresor_Nom, Txt, I16)
OSTRA_SIGNATURE(Tresor_ValeurMin, I16, I16)
OSTRA_SIGNATURE(Decor_Nom, Txt, I16)
OSTRA_SIGNATURE(Decor_Image, Txt, I16)
OSTRA_SIGNATURE(Decor_Largeur, I16, I16)
OSTRA_SIGNATURE(Decor_Hauteur, I16, I16)
OSTRA_SIGNATURE(Decor_NombreEtapeAnimation, I16, I16)
OSTRA_SIGNATURE(Decor_Duree, I16, I16)
OSTRA_SIGNATURE(Service_Nom, Txt, I16)
OSTRA_SIGNATURE(Service_Description, Txt, I16)
OSTRA_SIGNATURE(Service_VitesseCreation, Txt, I16)
OSTRA_SIGNATURE(Service_MatierePremiere, Txt, I16)
OSTRA_SIGNATURE(Service_QuantiteMatierePremiere, Txt, I16)
OSTRA_SIGNATURE(Service_Prix, double, I16)
OSTRA_SIGNATURE(Service_Coefficient, float, I16)
OSTRA_SIGNATURE(Service_NomCompetence, Txt, I16)
OSTRA_SIGNATURE(Service_CoefExp, Txt, I16)
OSTRA_SIGNATURE(Service_Effet, Txt, I16)
OSTRA_SIGNATURE(Effet_Nom, Txt, I16)
OSTRA_SIGNATURE(Effet_Fichier, Txt, I16)
OSTRA_SIGNATURE(Effet_Son, Txt, I16)
OSTRA_SIGNATURE(Effet_Largeur, I16, I16)
OSTRA_SIGNATURE(Effet_Hauteur, I16, I16)
OSTRA_SIGNATURE(Effet_NombreEtapes, I16, I16)
OSTRA_SIGNATURE(Effet_DureeEtape, double, I16)

// ---- Races.
#define OSTRA_RACE(champ, R) OSTRA_SIGNATURE(Race_##champ, R, I16)
OSTRA_RACE(NomAleatoire, bool)
OSTRA_RACE(Jouable, bool)
OSTRA_RACE(DefinirApparence, bool)
OSTRA_RACE(CheminAbsolu, bool)
OSTRA_RACE(ApparenceVerouillee, bool)
OSTRA_RACE(Equiper, bool)
OSTRA_RACE(Parole, bool)
OSTRA_RACE(Experience, bool)
OSTRA_RACE(Volant, bool)
OSTRA_RACE(Inattaquable, bool)
OSTRA_RACE(AutoResurrection, bool)
OSTRA_RACE(IA_Pacifique, bool)
OSTRA_RACE(IA_Manger, bool)
OSTRA_RACE(IA_Temeraire, bool)
OSTRA_RACE(IA_Protecteur, bool)
OSTRA_RACE(IA_Egoiste, bool)
OSTRA_RACE(IA_Incommandable, bool)
OSTRA_RACE(IA_Selectionner, bool)
OSTRA_RACE(Infatigable, bool)
OSTRA_RACE(Kamikaze, bool)
OSTRA_RACE(RestaurationComplete, bool)
OSTRA_RACE(DepartSansRessources, bool)
OSTRA_RACE(UtilisationMonture, bool)
OSTRA_RACE(Description, Txt)
OSTRA_RACE(Portrait, Txt)
OSTRA_RACE(IA_Fichier, Txt)
OSTRA_RACE(Largeur, I16)
OSTRA_RACE(Hauteur, I16)
OSTRA_RACE(DefinirNombreCategoriesApparences, I16)
OSTRA_RACE(CommentairesSpecifique, I16)
OSTRA_RACE(BonusMaxRessources, I16)
OSTRA_RACE(PorteeAttaque, I16)
OSTRA_RACE(EffetAttaque, I16)
OSTRA_RACE(AttaqueCauseEffet, I16)
OSTRA_RACE(AttaqueResistance, I16)
OSTRA_RACE(Armure, I16)
OSTRA_RACE(Vitesse, I16)
OSTRA_RACE(Acceleration, I16)
OSTRA_RACE(Pietinement, I16)
OSTRA_RACE(IA_Berserk, I16)
OSTRA_RACE(IndiceBestiaire, I16)
OSTRA_RACE(Tombe, I16)
OSTRA_RACE(EffetMort, I16)
OSTRA_RACE(Vie, I32)
OSTRA_RACE(Energie, I32)
OSTRA_RACE(Magie, I32)
OSTRA_RACE(Moral, I32)
OSTRA_RACE(Attaque, I32)
OSTRA_RACE(Defense, I32)
OSTRA_RACE(CoefVie, float)
OSTRA_RACE(CoefEnergie, float)
OSTRA_RACE(CoefMagie, float)
OSTRA_RACE(CoefMoral, float)
OSTRA_RACE(CoefAttaque, float)
OSTRA_RACE(CoefDefense, float)
OSTRA_RACE(VitesseRegenerationVie, float)
OSTRA_RACE(VitesseRegenerationEnergie, float)
OSTRA_RACE(VitesseRegenerationMagie, float)
OSTRA_RACE(VitesseRegenerationMoral, float)
#undef OSTRA_RACE
OSTRA_SIGNATURE(Race_CoefCompSpeciales, float, I16, I16)
OSTRA_SIGNATURE(Race_CoefCompRessources, float, I16, I16)
OSTRA_SIGNATURE(Race_CoefCompServices, float, I16, I16)
OSTRA_SIGNATURE(Race_CoefCompObjets, float, I16, I16)
OSTRA_SIGNATURE(Race_Argent, double, I32)
OSTRA_SIGNATURE(Race_Ressources, double, I32, I32)
OSTRA_SIGNATURE(Race_Resistances, float, I32, I32)
OSTRA_SIGNATURE(Race_NombreObjets, I16, I32)
OSTRA_SIGNATURE(Race_Objet, I16, I32, I32)
OSTRA_SIGNATURE(Race_NombreEquipement, I16, I32)
OSTRA_SIGNATURE(Race_Equipement, I16, I32, I32)
OSTRA_SIGNATURE(Race_NombreObjetsRace, I16, I32)
OSTRA_SIGNATURE(Race_ObjetRace, I16, I32, I32)
OSTRA_SIGNATURE(Race_Nom, Txt, I16, bool, bool)
OSTRA_SIGNATURE(Race_RestrictionSexe, bool, I16, bool)
OSTRA_SIGNATURE(Race_CheminApparence, Txt, I16, bool)
OSTRA_SIGNATURE(Race_DefinirDossiersCategories, Txt, I16, I16, bool)
OSTRA_SIGNATURE(Race_Indice, I16, std::string_view)
OSTRA_SIGNATURE(Bestiaire_Ordre_Alpha, I16, I16)

// ---- Resistances and statuses.
OSTRA_SIGNATURE(Resistance_Nom, Txt, I16)
OSTRA_SIGNATURE(Resistance_NomComplet, Txt, I16)
OSTRA_SIGNATURE(Resistance_Attaque, Txt, I16)
OSTRA_SIGNATURE(Resistance_Abreviation, Txt, I16)
OSTRA_SIGNATURE(Statut_Nom, Txt, I16)
OSTRA_SIGNATURE(Statut_Resistance, float, I16, I16)

#undef OSTRA_SIGNATURE

// Arguments that may be left out (the masculine, singular form), and those that may not.
template <class P>
concept MessagesFacultatifs = requires(const P& p) {
    // Default arguments are not part of a member function's type, so the signature checks above
    // cannot see them; only a call with fewer arguments can. Nothing is run here: the compiler
    // only asks whether the expression is valid, and the texts are arbitrary. This call leaves out
    // both messages.
    p.Batiment_Numero("Ferme");
    // The first message may also be given alone. The literal has to become a temporary
    // std::string, which works because the parameter is a const reference; a non-const reference
    // would refuse it. Both calls must be valid for the concept to hold.
    p.Batiment_Numero("Ferme", "message");
};
// The call is placed in a template so that an invalid one makes the concept false instead of
// stopping the build. This shows only that the sex may be left out; that leaving it out means
// masculine is checked at run time, in MasculineAndFeminineFormsOfAnObject.
template <class P>
concept NomEffetMasculinParDefaut = requires(const P& p) { p.Objet_NomEffet(I16{0}); };
// Expected to be false: unlike the effect name, the appearance file has no default sex, so a
// caller cannot get the masculine file by forgetting the argument. Adding a default to the
// declaration would turn this true and break the build below.
template <class P>
concept FichierApparenceSansDefaut = requires(const P& p) { p.Objet_FichierApparence(I16{0}); };
// Here p is const, so only the reading overload can be considered; the writing one is not const
// and is out of reach whatever its arguments. A false result therefore says that the reader
// requires the sex. An index is kept for each sex, and a default would let a caller read the wrong
// one unnoticed.
template <class P>
concept NumeroApparenceSansDefaut = requires(const P& p) { p.Objet_NumeroApparence(I16{0}); };
// One concept groups the race queries that accept fewer arguments. It holds only if all the calls
// in it compile, so removing a single default is enough to make it false.
template <class P>
concept FormesDeRaceParDefaut = requires(const P& p) {
    // With the row alone, both the sex and the number are left out.
    p.Race_Nom(I16{0});
    // One flag fills the sex, the first of the two. The plural cannot be asked for alone:
    // Race_Nom(row, true) is the feminine singular, and the masculine plural must be written (row,
    // false, true). Reordering the two parameters would keep this call valid while changing its
    // meaning.
    p.Race_Nom(I16{0}, true);
    // The restriction is kept per sex too; leaving the flag out asks about the masculine one, as
    // PerSexVariantsOfARace verifies.
    p.Race_RestrictionSexe(I16{0});
    // The path has a default sex, whereas the object's appearance file does not: the two queries
    // look alike but do not follow the same rule.
    p.Race_CheminApparence(I16{0});
    // Both indexes, the race and then the category, stay mandatory; only the sex at the end is
    // optional. They have the same type, so the compiler would not notice an exchange.
    p.Race_DefinirDossiersCategories(I16{0}, I16{0});
};
// The appearance index is written through the database, never through a read-only one.
template <class P>
concept NumeroApparenceEcrit = requires(P& p) { p.Objet_NumeroApparence(I16{0}, true, I16{3}); };
// The concepts above are only definitions; these assertions are what makes the build fail.
static_assert(MessagesFacultatifs<ClsJeuParam>);
static_assert(NomEffetMasculinParDefaut<ClsJeuParam>);
// A negated concept is also true when the method is missing or renamed. The signature check on
// Objet_FichierApparence, further up, rules that out, so the two have to be kept together: what
// remains is the absence of a default.
static_assert(!FichierApparenceSansDefaut<ClsJeuParam>);
// Same reasoning, with the cast of the reading overload as the companion check that the method
// exists.
static_assert(!NumeroApparenceSansDefaut<ClsJeuParam>);
// If this fails, the compiler's notes name the call that was rejected, which tells which race
// query lost its default.
static_assert(FormesDeRaceParDefaut<ClsJeuParam>);
// The positive half of a pair: on a modifiable database the write compiles. Without it, the next
// assertion would also pass if the writing overload did not exist.
static_assert(NumeroApparenceEcrit<ClsJeuParam>);
// With P const, P& is a const reference and the non-const overload no longer applies; the reader
// does not take three arguments either. Marking the writer const would break this line. Code that
// receives a const ClsJeuParam&, as most of the query tests do, can therefore count on not
// changing an index by this route.
static_assert(!NumeroApparenceEcrit<const ClsJeuParam>);
