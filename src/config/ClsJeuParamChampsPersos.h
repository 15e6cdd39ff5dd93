#pragma once
// Field tables of the object-type and race tables read from the rules data files. Each simple field
// has one key, spelt like the field, and expands into the record, the key table and the getter.
// X(field, stored type, conversion, suffix, relative form, referenced table, getter):
// - conversion, suffix, relative form and referenced table are those of ostra::DescripteurCle;
// - getter: Direct returns the stored value, Entier32 returns it as a 32-bit integer, Drapeau32 a flag
//   as a 32-bit integer with every bit set for true, Aucun makes no getter (written by hand).
// Lists, keys that fill two fields, and keys that act on other tables are written by hand in
// ClsJeuParamObjets.cpp and ClsJeuParamRaces.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/DossiersImages.h"

// The descriptor of a simple key of these tables (field number `numero`).
#define OSTRA_CLE_PERSO(champ, numero, conv, suf, rel, tab)                                                 \
    ostra::Cle(#champ, ostra::ConversionCle::conv, numero, ostra::SuffixeCle::suf, ostra::FormeRelative::rel, \
               ostra::TableDonnees::tab)

// Object types, in declaration order.
#define OSTRA_CHAMPS_OBJET(X)                                                              \
    X(Nom, std::string, Texte, Accepte, Aucune, Objets, Direct)                            \
    X(Image, std::string, Texte, Aucun, Aucune, Objets, Direct)                            \
    X(CheminImage, std::string, Texte, Aucun, Aucune, Objets, Direct)                      \
    X(NomPluriel, std::string, Texte, Accepte, Aucune, Objets, Direct)                     \
    X(Description, std::string, Texte, Accepte, Aucune, Objets, Direct)                    \
    X(Secret, bool, Drapeau, Aucun, Aucune, Objets, Direct)                                \
    X(Unique, bool, Drapeau, Aucun, Aucune, Objets, Aucun)                                 \
    X(Indestructible, bool, Drapeau, Aucun, Aucune, Objets, Direct)                        \
    X(Inseparable, bool, Drapeau, Aucun, Aucune, Objets, Direct)                           \
    X(Superposable, int16_t, Nombre, Aucun, Aucune, Objets, Direct)                        \
    X(Empereur, bool, Drapeau, Aucun, Aucune, Objets, Direct)                              \
    X(Categorie, int16_t, EntierStrict, Aucun, Aucune, Objets, Direct)                     \
    X(Competence, int16_t, Reference, Aucun, Aucune, Objets, Direct)                       \
    X(Epoque, int16_t, Nombre, Aucun, Aucune, Objets, Direct)                              \
    X(DureeFabrication, int16_t, Nombre, Aucun, Aucune, Objets, Direct)                    \
    X(CoefXPFabrication, float, Nombre, Aucun, Aucune, Objets, Direct)                     \
    X(PrixVente, int16_t, Nombre, Aucun, Aucune, Objets, Direct)                           \
    X(BonusVie, int16_t, Nombre, Aucun, Aucune, Objets, Direct)                            \
    X(BonusEnergie, int16_t, Nombre, Aucun, Aucune, Objets, Direct)                        \
    X(BonusMagie, int16_t, Nombre, Aucun, Aucune, Objets, Direct)                          \
    X(BonusMoral, int16_t, Nombre, Aucun, Aucune, Objets, Direct)                          \
    X(BonusAttaque, int16_t, Nombre, Aucun, Aucune, Objets, Direct)                        \
    X(BonusPorteeAttaque, int16_t, Nombre, Aucun, Aucune, Objets, Direct)                  \
    X(LanceProjectile, int16_t, Reference, Aucun, DernierSeulement, Races, Direct)         \
    X(ProjectileSupplementaire, float, Nombre, Aucun, Aucune, Objets, Direct)              \
    X(EffetAttaque, int16_t, Reference, Aucun, DernierSeulement, Effets, Direct)           \
    X(AttaqueResistance, int16_t, Reference, Aucun, Aucune, Resistances, Direct)           \
    X(SurfaceAttaque, int16_t, Nombre, Aucun, Aucune, Objets, Direct)                      \
    X(AttaqueAutomatique, bool, Drapeau, Aucun, Aucune, Objets, Direct)                    \
    X(AttaqueCauseEffet, int16_t, Reference, Aucun, Table, Objets, Direct)                 \
    X(BonusDefense, int16_t, Nombre, Aucun, Aucune, Objets, Direct)                        \
    X(BonusDeplacement, float, Nombre, Aucun, Aucune, Objets, Direct)                      \
    X(BonusVitesse, float, Nombre, Aucun, Aucune, Objets, Direct)                          \
    X(BonusVitalite, float, Nombre, Aucun, Aucune, Objets, Direct)                         \
    X(BonusArmure, int16_t, Nombre, Aucun, Aucune, Objets, Direct)                         \
    X(BonusMaxRessources, int16_t, Nombre, Aucun, Aucune, Objets, Direct)                  \
    X(BonusVitesseRegenerationVie, float, Nombre, Aucun, Aucune, Objets, Direct)           \
    X(BonusVitesseRegenerationEnergie, float, Nombre, Aucun, Aucune, Objets, Direct)       \
    X(BonusVitesseRegenerationMagie, float, Nombre, Aucun, Aucune, Objets, Direct)         \
    X(BonusVitesseRegenerationMoral, float, Nombre, Aucun, Aucune, Objets, Direct)         \
    X(PerteVie, double, Nombre, Aucun, Aucune, Objets, Direct)                             \
    X(PerteEnergie, double, Nombre, Aucun, Aucune, Objets, Direct)                         \
    X(PerteMagie, double, Nombre, Aucun, Aucune, Objets, Direct)                           \
    X(PerteMoral, double, Nombre, Aucun, Aucune, Objets, Direct)                           \
    X(PerteArgent, int32_t, Nombre, Aucun, Aucune, Objets, Direct)                         \
    X(PerteRessourceIndice, int16_t, Reference, Aucun, Aucune, Ressources, Direct)         \
    X(PerteRessourceQuantite, float, Nombre, Aucun, Aucune, Objets, Direct)                \
    X(Poison, float, Nombre, Aucun, Aucune, Objets, Direct)                                \
    X(ApparencePerso, int16_t, Nombre, Aucun, Aucune, Objets, Direct)                      \
    X(NumeroApparenceM, int16_t, Nombre, Aucun, Aucune, Objets, Aucun)                     \
    X(NumeroApparenceF, int16_t, Nombre, Aucun, Aucune, Objets, Aucun)                     \
    X(ChangerApparencePerso, bool, Drapeau, Aucun, Aucune, Objets, Direct)                 \
    X(Utilisable, bool, Drapeau, Aucun, Aucune, Objets, Direct)                            \
    X(UtilisationUnique, bool, Drapeau, Aucun, Aucune, Objets, Direct)                     \
    X(UtilisationMort, bool, Drapeau, Aucun, Aucune, Objets, Direct)                       \
    X(PorteeUtilisation, int16_t, Nombre, Aucun, Aucune, Objets, Direct)                   \
    X(Experience, double, Nombre, Aucun, Aucune, Objets, Direct)                           \
    X(Invocation, int16_t, Reference, Aucun, Table, Races, Direct)                         \
    X(InvocationIA_Fichier, std::string, Texte, Aucun, Aucune, Objets, Direct)             \
    X(Quantite, float, Nombre, Aucun, Aucune, Objets, Direct)                              \
    X(QuantiteMax, float, Nombre, Aucun, Aucune, Objets, Direct)                           \
    X(GainVie, double, Nombre, Aucun, Aucune, Objets, Direct)                              \
    X(GainEnergie, double, Nombre, Aucun, Aucune, Objets, Direct)                          \
    X(GainMagie, double, Nombre, Aucun, Aucune, Objets, Direct)                            \
    X(GainMoral, double, Nombre, Aucun, Aucune, Objets, Direct)                            \
    X(GainArgent, float, Nombre, Aucun, Aucune, Objets, Direct)                            \
    X(Impot, bool, Drapeau, Aucun, Aucune, Objets, Direct)                                 \
    X(Resurrection, int32_t, Nombre, Aucun, Aucune, Objets, Direct)                        \
    X(Berserk, int16_t, Nombre, Aucun, Aucune, Objets, Direct)                             \
    X(SelfResurrection, bool, Drapeau, Aucun, Aucune, Objets, Drapeau32)                   \
    X(CreerObjet, int16_t, Reference, Aucun, ElementCourant, Objets, Direct)               \
    X(CreerObjetAllie, int16_t, Reference, Aucun, ElementCourant, Objets, Direct)          \
    X(CreerObjetEnnemi, int16_t, Reference, Aucun, ElementCourant, Objets, Direct)         \
    X(Duree, int32_t, Nombre, Aucun, Aucune, Objets, Direct)                               \
    X(DureeRecharge, int32_t, Nombre, Aucun, Aucune, Objets, Direct)                       \
    X(DureeRechargeAttaque, int32_t, Nombre, Aucun, Aucune, Objets, Direct)                \
    X(RechargesMultiples, float, Nombre, Aucun, Aucune, Objets, Direct)                    \
    X(EffetAnnuleRestaureObjet, bool, Drapeau, Aucun, Aucune, Objets, Direct)              \
    X(EffetAnnulationImpossible, bool, Drapeau, Aucun, Aucune, Objets, Direct)             \
    X(UtilisationAutomatique, bool, Drapeau, Aucun, Aucune, Objets, Direct)                \
    X(Monture, bool, Drapeau, Aucun, Aucune, Objets, Direct)                               \
    X(Volant, bool, Drapeau, Aucun, Aucune, Objets, Direct)                                \
    X(PrixTalents, int16_t, Nombre, Aucun, Aucune, Objets, Entier32)

// Races, in declaration order.
#define OSTRA_CHAMPS_RACE(X)                                                               \
    X(NomM, std::string, Texte, Accepte, Aucune, Races, Aucun)                             \
    X(NomF, std::string, Texte, Accepte, Aucune, Races, Aucun)                             \
    X(NomMPluriel, std::string, Texte, Accepte, Aucune, Races, Aucun)                      \
    X(NomFPluriel, std::string, Texte, Accepte, Aucune, Races, Aucun)                      \
    X(NomAleatoire, bool, Drapeau, Aucun, Aucune, Races, Direct)                           \
    X(Jouable, bool, Drapeau, Aucun, Aucune, Races, Direct)                                \
    X(Description, std::string, Texte, Accepte, Aucune, Races, Direct)                     \
    X(RestrictionMaculin, bool, Drapeau, Aucun, Aucune, Races, Aucun)                      \
    X(RestrictionFeminin, bool, Drapeau, Aucun, Aucune, Races, Aucun)                      \
    X(Largeur, int16_t, Nombre, Aucun, Aucune, Races, Direct)                              \
    X(Hauteur, int16_t, Nombre, Aucun, Aucune, Races, Direct)                              \
    X(Portrait, std::string, Texte, Aucun, Aucune, Races, Direct)                          \
    X(DefinirApparence, bool, Drapeau, Aucun, Aucune, Races, Direct)                       \
    X(ApparenceVerouillee, bool, Drapeau, Aucun, Aucune, Races, Direct)                    \
    X(Vie, int32_t, Nombre, Aucun, Aucune, Races, Direct)                                  \
    X(Energie, int32_t, Nombre, Aucun, Aucune, Races, Direct)                              \
    X(Magie, int32_t, Nombre, Aucun, Aucune, Races, Direct)                                \
    X(Moral, int32_t, Nombre, Aucun, Aucune, Races, Direct)                                \
    X(Attaque, int32_t, Nombre, Aucun, Aucune, Races, Direct)                              \
    X(Defense, int32_t, Nombre, Aucun, Aucune, Races, Direct)                              \
    X(CoefVie, float, Nombre, Aucun, Aucune, Races, Direct)                                \
    X(CoefEnergie, float, Nombre, Aucun, Aucune, Races, Direct)                            \
    X(CoefMagie, float, Nombre, Aucun, Aucune, Races, Direct)                              \
    X(CoefMoral, float, Nombre, Aucun, Aucune, Races, Direct)                              \
    X(CoefAttaque, float, Nombre, Aucun, Aucune, Races, Direct)                            \
    X(CoefDefense, float, Nombre, Aucun, Aucune, Races, Direct)                            \
    X(VitesseRegenerationVie, float, Nombre, Aucun, Aucune, Races, Direct)                 \
    X(VitesseRegenerationEnergie, float, Nombre, Aucun, Aucune, Races, Direct)             \
    X(VitesseRegenerationMagie, float, Nombre, Aucun, Aucune, Races, Direct)               \
    X(VitesseRegenerationMoral, float, Nombre, Aucun, Aucune, Races, Direct)               \
    X(Parole, bool, Drapeau, Aucun, Aucune, Races, Direct)                                 \
    X(Experience, bool, Drapeau, Aucun, Aucune, Races, Direct)                             \
    X(Equiper, bool, Drapeau, Aucun, Aucune, Races, Direct)                                \
    X(Volant, bool, Drapeau, Aucun, Aucune, Races, Direct)                                 \
    X(CommentairesSpecifique, int16_t, Reference, Aucun, Aucune, Races, Direct)            \
    X(BonusMaxRessources, int16_t, Nombre, Aucun, Aucune, Races, Direct)                   \
    X(PorteeAttaque, int16_t, Nombre, Aucun, Aucune, Races, Direct)                        \
    X(EffetAttaque, int16_t, Reference, Aucun, DernierSeulement, Effets, Direct)           \
    X(AttaqueCauseEffet, int16_t, Reference, Aucun, Aucune, Objets, Direct)                \
    X(AttaqueResistance, int16_t, Reference, Aucun, Aucune, Resistances, Direct)           \
    X(Armure, int16_t, Nombre, Aucun, Aucune, Races, Direct)                               \
    X(Vitesse, int16_t, Nombre, Aucun, Aucune, Races, Direct)                              \
    X(Acceleration, int16_t, Nombre, Aucun, Aucune, Races, Direct)                         \
    X(Pietinement, int16_t, Nombre, Aucun, Aucune, Races, Direct)                          \
    X(Inattaquable, bool, Drapeau, Aucun, Aucune, Races, Direct)                           \
    X(AutoResurrection, bool, Drapeau, Aucun, Aucune, Races, Direct)                       \
    X(IA_Pacifique, bool, Drapeau, Aucun, Aucune, Races, Direct)                           \
    X(IA_Manger, bool, Drapeau, Aucun, Aucune, Races, Direct)                              \
    X(IA_Temeraire, bool, Drapeau, Aucun, Aucune, Races, Direct)                           \
    X(IA_Protecteur, bool, Drapeau, Aucun, Aucune, Races, Direct)                          \
    X(IA_Egoiste, bool, Drapeau, Aucun, Aucune, Races, Direct)                             \
    X(IA_Berserk, int16_t, Nombre, Aucun, Aucune, Races, Direct)                           \
    X(IA_Incommandable, bool, Drapeau, Aucun, Aucune, Races, Direct)                       \
    X(IA_Selectionner, bool, Drapeau, Aucun, Aucune, Races, Direct)                        \
    X(IA_Fichier, std::string, Texte, Aucun, Aucune, Races, Direct)                        \
    X(Infatigable, bool, Drapeau, Aucun, Aucune, Races, Direct)                            \
    X(Kamikaze, bool, Drapeau, Aucun, Aucune, Races, Direct)                               \
    X(RestaurationComplete, bool, Drapeau, Aucun, Aucune, Races, Direct)                   \
    X(Argent, double, Nombre, Aucun, Aucune, Races, Aucun)                                 \
    X(DepartSansRessources, bool, Drapeau, Aucun, Aucune, Races, Direct)                   \
    X(UtilisationMonture, bool, Drapeau, Aucun, Aucune, Races, Direct)                     \
    X(IndiceBestiaire, int16_t, Reference, Aucun, NumeroPropre, Races, Direct)             \
    X(EffetMort, int16_t, Reference, Aucun, DernierSeulement, Effets, Direct)              \
    X(Tombe, int16_t, Reference, Aucun, Table, Decors, Direct)
