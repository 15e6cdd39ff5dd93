#pragma once
// Field tables of the object-type and race tables read from the rules data files. Each simple field
// has one key, spelt like the field, and expands into the record, the key table and the getter.
// X(field, key, stored type, conversion, suffix, relative form, referenced table, getter):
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
#define OSTRA_CLE_PERSO(cle, numero, conv, suf, rel, tab)                                                  \
    ostra::Cle(cle, ostra::ConversionCle::conv, numero, ostra::SuffixeCle::suf, ostra::FormeRelative::rel, \
               ostra::TableDonnees::tab)

// Object types, in declaration order.
#define OSTRA_CHAMPS_OBJET(X)                                                                                           \
    X(Nom, "Nom", std::string, Texte, Accepte, Aucune, Objets, Direct)                                                  \
    X(Image, "Image", std::string, Texte, Aucun, Aucune, Objets, Direct)                                                \
    X(CheminImage, "CheminImage", std::string, Texte, Aucun, Aucune, Objets, Direct)                                    \
    X(NomPluriel, "NomPluriel", std::string, Texte, Accepte, Aucune, Objets, Direct)                                    \
    X(Description, "Description", std::string, Texte, Accepte, Aucune, Objets, Direct)                                  \
    X(Secret, "Secret", bool, Drapeau, Aucun, Aucune, Objets, Direct)                                                   \
    X(Unique, "Unique", bool, Drapeau, Aucun, Aucune, Objets, Aucun)                                                    \
    X(Indestructible, "Indestructible", bool, Drapeau, Aucun, Aucune, Objets, Direct)                                   \
    X(Inseparable, "Inseparable", bool, Drapeau, Aucun, Aucune, Objets, Direct)                                         \
    X(Superposable, "Superposable", int16_t, Nombre, Aucun, Aucune, Objets, Direct)                                     \
    X(Empereur, "Empereur", bool, Drapeau, Aucun, Aucune, Objets, Direct)                                               \
    X(Categorie, "Categorie", int16_t, EntierStrict, Aucun, Aucune, Objets, Direct)                                     \
    X(Competence, "Competence", int16_t, Reference, Aucun, Aucune, Objets, Direct)                                      \
    X(Epoque, "Epoque", int16_t, Nombre, Aucun, Aucune, Objets, Direct)                                                 \
    X(DureeFabrication, "DureeFabrication", int16_t, Nombre, Aucun, Aucune, Objets, Direct)                             \
    X(CoefXPFabrication, "CoefXPFabrication", float, Nombre, Aucun, Aucune, Objets, Direct)                             \
    X(PrixVente, "PrixVente", int16_t, Nombre, Aucun, Aucune, Objets, Direct)                                           \
    X(BonusVie, "BonusVie", int16_t, Nombre, Aucun, Aucune, Objets, Direct)                                             \
    X(BonusEnergie, "BonusEnergie", int16_t, Nombre, Aucun, Aucune, Objets, Direct)                                     \
    X(BonusMagie, "BonusMagie", int16_t, Nombre, Aucun, Aucune, Objets, Direct)                                         \
    X(BonusMoral, "BonusMoral", int16_t, Nombre, Aucun, Aucune, Objets, Direct)                                         \
    X(BonusAttaque, "BonusAttaque", int16_t, Nombre, Aucun, Aucune, Objets, Direct)                                     \
    X(BonusPorteeAttaque, "BonusPorteeAttaque", int16_t, Nombre, Aucun, Aucune, Objets, Direct)                         \
    X(LanceProjectile, "LanceProjectile", int16_t, Reference, Aucun, DernierSeulement, Races, Direct)                   \
    X(ProjectileSupplementaire, "ProjectileSupplementaire", float, Nombre, Aucun, Aucune, Objets, Direct)               \
    X(EffetAttaque, "EffetAttaque", int16_t, Reference, Aucun, DernierSeulement, Effets, Direct)                        \
    X(AttaqueResistance, "AttaqueResistance", int16_t, Reference, Aucun, Aucune, Resistances, Direct)                   \
    X(SurfaceAttaque, "SurfaceAttaque", int16_t, Nombre, Aucun, Aucune, Objets, Direct)                                 \
    X(AttaqueAutomatique, "AttaqueAutomatique", bool, Drapeau, Aucun, Aucune, Objets, Direct)                           \
    X(AttaqueCauseEffet, "AttaqueCauseEffet", int16_t, Reference, Aucun, Table, Objets, Direct)                         \
    X(BonusDefense, "BonusDefense", int16_t, Nombre, Aucun, Aucune, Objets, Direct)                                     \
    X(BonusDeplacement, "BonusDeplacement", float, Nombre, Aucun, Aucune, Objets, Direct)                               \
    X(BonusVitesse, "BonusVitesse", float, Nombre, Aucun, Aucune, Objets, Direct)                                       \
    X(BonusVitalite, "BonusVitalite", float, Nombre, Aucun, Aucune, Objets, Direct)                                     \
    X(BonusArmure, "BonusArmure", int16_t, Nombre, Aucun, Aucune, Objets, Direct)                                       \
    X(BonusMaxRessources, "BonusMaxRessources", int16_t, Nombre, Aucun, Aucune, Objets, Direct)                         \
    X(BonusVitesseRegenerationVie, "BonusVitesseRegenerationVie", float, Nombre, Aucun, Aucune, Objets, Direct)         \
    X(BonusVitesseRegenerationEnergie, "BonusVitesseRegenerationEnergie", float, Nombre, Aucun, Aucune, Objets, Direct) \
    X(BonusVitesseRegenerationMagie, "BonusVitesseRegenerationMagie", float, Nombre, Aucun, Aucune, Objets, Direct)     \
    X(BonusVitesseRegenerationMoral, "BonusVitesseRegenerationMoral", float, Nombre, Aucun, Aucune, Objets, Direct)     \
    X(PerteVie, "PerteVie", double, Nombre, Aucun, Aucune, Objets, Direct)                                              \
    X(PerteEnergie, "PerteEnergie", double, Nombre, Aucun, Aucune, Objets, Direct)                                      \
    X(PerteMagie, "PerteMagie", double, Nombre, Aucun, Aucune, Objets, Direct)                                          \
    X(PerteMoral, "PerteMoral", double, Nombre, Aucun, Aucune, Objets, Direct)                                          \
    X(PerteArgent, "PerteArgent", int32_t, Nombre, Aucun, Aucune, Objets, Direct)                                       \
    X(PerteRessourceIndice, "PerteRessourceIndice", int16_t, Reference, Aucun, Aucune, Ressources, Direct)              \
    X(PerteRessourceQuantite, "PerteRessourceQuantite", float, Nombre, Aucun, Aucune, Objets, Direct)                   \
    X(Poison, "Poison", float, Nombre, Aucun, Aucune, Objets, Direct)                                                   \
    X(ApparencePerso, "ApparencePerso", int16_t, Nombre, Aucun, Aucune, Objets, Direct)                                 \
    X(NumeroApparenceM, "NumeroApparenceM", int16_t, Nombre, Aucun, Aucune, Objets, Aucun)                              \
    X(NumeroApparenceF, "NumeroApparenceF", int16_t, Nombre, Aucun, Aucune, Objets, Aucun)                              \
    X(ChangerApparencePerso, "ChangerApparencePerso", bool, Drapeau, Aucun, Aucune, Objets, Direct)                     \
    X(Utilisable, "Utilisable", bool, Drapeau, Aucun, Aucune, Objets, Direct)                                           \
    X(UtilisationUnique, "UtilisationUnique", bool, Drapeau, Aucun, Aucune, Objets, Direct)                             \
    X(UtilisationMort, "UtilisationMort", bool, Drapeau, Aucun, Aucune, Objets, Direct)                                 \
    X(PorteeUtilisation, "PorteeUtilisation", int16_t, Nombre, Aucun, Aucune, Objets, Direct)                           \
    X(Experience, "Experience", double, Nombre, Aucun, Aucune, Objets, Direct)                                          \
    X(Invocation, "Invocation", int16_t, Reference, Aucun, Table, Races, Direct)                                        \
    X(InvocationIA_Fichier, "InvocationIA_Fichier", std::string, Texte, Aucun, Aucune, Objets, Direct)                  \
    X(Quantite, "Quantite", float, Nombre, Aucun, Aucune, Objets, Direct)                                               \
    X(QuantiteMax, "QuantiteMax", float, Nombre, Aucun, Aucune, Objets, Direct)                                         \
    X(GainVie, "GainVie", double, Nombre, Aucun, Aucune, Objets, Direct)                                                \
    X(GainEnergie, "GainEnergie", double, Nombre, Aucun, Aucune, Objets, Direct)                                        \
    X(GainMagie, "GainMagie", double, Nombre, Aucun, Aucune, Objets, Direct)                                            \
    X(GainMoral, "GainMoral", double, Nombre, Aucun, Aucune, Objets, Direct)                                            \
    X(GainArgent, "GainArgent", float, Nombre, Aucun, Aucune, Objets, Direct)                                           \
    X(Impot, "Impot", bool, Drapeau, Aucun, Aucune, Objets, Direct)                                                     \
    X(Resurrection, "Resurrection", int32_t, Nombre, Aucun, Aucune, Objets, Direct)                                     \
    X(Berserk, "Berserk", int16_t, Nombre, Aucun, Aucune, Objets, Direct)                                               \
    X(SelfResurrection, "SelfResurrection", bool, Drapeau, Aucun, Aucune, Objets, Drapeau32)                            \
    X(CreerObjet, "CreerObjet", int16_t, Reference, Aucun, ElementCourant, Objets, Direct)                              \
    X(CreerObjetAllie, "CreerObjetAllie", int16_t, Reference, Aucun, ElementCourant, Objets, Direct)                    \
    X(CreerObjetEnnemi, "CreerObjetEnnemi", int16_t, Reference, Aucun, ElementCourant, Objets, Direct)                  \
    X(Duree, "Duree", int32_t, Nombre, Aucun, Aucune, Objets, Direct)                                                   \
    X(DureeRecharge, "DureeRecharge", int32_t, Nombre, Aucun, Aucune, Objets, Direct)                                   \
    X(DureeRechargeAttaque, "DureeRechargeAttaque", int32_t, Nombre, Aucun, Aucune, Objets, Direct)                     \
    X(RechargesMultiples, "RechargesMultiples", float, Nombre, Aucun, Aucune, Objets, Direct)                           \
    X(EffetAnnuleRestaureObjet, "EffetAnnuleRestaureObjet", bool, Drapeau, Aucun, Aucune, Objets, Direct)               \
    X(EffetAnnulationImpossible, "EffetAnnulationImpossible", bool, Drapeau, Aucun, Aucune, Objets, Direct)             \
    X(UtilisationAutomatique, "UtilisationAutomatique", bool, Drapeau, Aucun, Aucune, Objets, Direct)                   \
    X(Monture, "Monture", bool, Drapeau, Aucun, Aucune, Objets, Direct)                                                 \
    X(Volant, "Volant", bool, Drapeau, Aucun, Aucune, Objets, Direct)                                                   \
    X(PrixTalents, "PrixTalents", int16_t, Nombre, Aucun, Aucune, Objets, Entier32)

// Races, in declaration order.
#define OSTRA_CHAMPS_RACE(X)                                                                                 \
    X(NomM, "NomM", std::string, Texte, Accepte, Aucune, Races, Aucun)                                       \
    X(NomF, "NomF", std::string, Texte, Accepte, Aucune, Races, Aucun)                                       \
    X(NomMPluriel, "NomMPluriel", std::string, Texte, Accepte, Aucune, Races, Aucun)                         \
    X(NomFPluriel, "NomFPluriel", std::string, Texte, Accepte, Aucune, Races, Aucun)                         \
    X(NomAleatoire, "NomAleatoire", bool, Drapeau, Aucun, Aucune, Races, Direct)                             \
    X(Jouable, "Jouable", bool, Drapeau, Aucun, Aucune, Races, Direct)                                       \
    X(Description, "Description", std::string, Texte, Accepte, Aucune, Races, Direct)                        \
    X(RestrictionMaculin, "RestrictionMaculin", bool, Drapeau, Aucun, Aucune, Races, Aucun)                  \
    X(RestrictionFeminin, "RestrictionFeminin", bool, Drapeau, Aucun, Aucune, Races, Aucun)                  \
    X(Largeur, "Largeur", int16_t, Nombre, Aucun, Aucune, Races, Direct)                                     \
    X(Hauteur, "Hauteur", int16_t, Nombre, Aucun, Aucune, Races, Direct)                                     \
    X(Portrait, "Portrait", std::string, Texte, Aucun, Aucune, Races, Direct)                                \
    X(DefinirApparence, "DefinirApparence", bool, Drapeau, Aucun, Aucune, Races, Direct)                     \
    X(ApparenceVerouillee, "ApparenceVerouillee", bool, Drapeau, Aucun, Aucune, Races, Direct)               \
    X(Vie, "Vie", int32_t, Nombre, Aucun, Aucune, Races, Direct)                                             \
    X(Energie, "Energie", int32_t, Nombre, Aucun, Aucune, Races, Direct)                                     \
    X(Magie, "Magie", int32_t, Nombre, Aucun, Aucune, Races, Direct)                                         \
    X(Moral, "Moral", int32_t, Nombre, Aucun, Aucune, Races, Direct)                                         \
    X(Attaque, "Attaque", int32_t, Nombre, Aucun, Aucune, Races, Direct)                                     \
    X(Defense, "Defense", int32_t, Nombre, Aucun, Aucune, Races, Direct)                                     \
    X(CoefVie, "CoefVie", float, Nombre, Aucun, Aucune, Races, Direct)                                       \
    X(CoefEnergie, "CoefEnergie", float, Nombre, Aucun, Aucune, Races, Direct)                               \
    X(CoefMagie, "CoefMagie", float, Nombre, Aucun, Aucune, Races, Direct)                                   \
    X(CoefMoral, "CoefMoral", float, Nombre, Aucun, Aucune, Races, Direct)                                   \
    X(CoefAttaque, "CoefAttaque", float, Nombre, Aucun, Aucune, Races, Direct)                               \
    X(CoefDefense, "CoefDefense", float, Nombre, Aucun, Aucune, Races, Direct)                               \
    X(VitesseRegenerationVie, "VitesseRegenerationVie", float, Nombre, Aucun, Aucune, Races, Direct)         \
    X(VitesseRegenerationEnergie, "VitesseRegenerationEnergie", float, Nombre, Aucun, Aucune, Races, Direct) \
    X(VitesseRegenerationMagie, "VitesseRegenerationMagie", float, Nombre, Aucun, Aucune, Races, Direct)     \
    X(VitesseRegenerationMoral, "VitesseRegenerationMoral", float, Nombre, Aucun, Aucune, Races, Direct)     \
    X(Parole, "Parole", bool, Drapeau, Aucun, Aucune, Races, Direct)                                         \
    X(Experience, "Experience", bool, Drapeau, Aucun, Aucune, Races, Direct)                                 \
    X(Equiper, "Equiper", bool, Drapeau, Aucun, Aucune, Races, Direct)                                       \
    X(Volant, "Volant", bool, Drapeau, Aucun, Aucune, Races, Direct)                                         \
    X(CommentairesSpecifique, "CommentairesSpecifique", int16_t, Reference, Aucun, Aucune, Races, Direct)    \
    X(BonusMaxRessources, "BonusMaxRessources", int16_t, Nombre, Aucun, Aucune, Races, Direct)               \
    X(PorteeAttaque, "PorteeAttaque", int16_t, Nombre, Aucun, Aucune, Races, Direct)                         \
    X(EffetAttaque, "EffetAttaque", int16_t, Reference, Aucun, DernierSeulement, Effets, Direct)             \
    X(AttaqueCauseEffet, "AttaqueCauseEffet", int16_t, Reference, Aucun, Aucune, Objets, Direct)             \
    X(AttaqueResistance, "AttaqueResistance", int16_t, Reference, Aucun, Aucune, Resistances, Direct)        \
    X(Armure, "Armure", int16_t, Nombre, Aucun, Aucune, Races, Direct)                                       \
    X(Vitesse, "Vitesse", int16_t, Nombre, Aucun, Aucune, Races, Direct)                                     \
    X(Acceleration, "Acceleration", int16_t, Nombre, Aucun, Aucune, Races, Direct)                           \
    X(Pietinement, "Pietinement", int16_t, Nombre, Aucun, Aucune, Races, Direct)                             \
    X(Inattaquable, "Inattaquable", bool, Drapeau, Aucun, Aucune, Races, Direct)                             \
    X(AutoResurrection, "AutoResurrection", bool, Drapeau, Aucun, Aucune, Races, Direct)                     \
    X(IA_Pacifique, "IA_Pacifique", bool, Drapeau, Aucun, Aucune, Races, Direct)                             \
    X(IA_Manger, "IA_Manger", bool, Drapeau, Aucun, Aucune, Races, Direct)                                   \
    X(IA_Temeraire, "IA_Temeraire", bool, Drapeau, Aucun, Aucune, Races, Direct)                             \
    X(IA_Protecteur, "IA_Protecteur", bool, Drapeau, Aucun, Aucune, Races, Direct)                           \
    X(IA_Egoiste, "IA_Egoiste", bool, Drapeau, Aucun, Aucune, Races, Direct)                                 \
    X(IA_Berserk, "IA_Berserk", int16_t, Nombre, Aucun, Aucune, Races, Direct)                               \
    X(IA_Incommandable, "IA_Incommandable", bool, Drapeau, Aucun, Aucune, Races, Direct)                     \
    X(IA_Selectionner, "IA_Selectionner", bool, Drapeau, Aucun, Aucune, Races, Direct)                       \
    X(IA_Fichier, "IA_Fichier", std::string, Texte, Aucun, Aucune, Races, Direct)                            \
    X(Infatigable, "Infatigable", bool, Drapeau, Aucun, Aucune, Races, Direct)                               \
    X(Kamikaze, "Kamikaze", bool, Drapeau, Aucun, Aucune, Races, Direct)                                     \
    X(RestaurationComplete, "RestaurationComplete", bool, Drapeau, Aucun, Aucune, Races, Direct)             \
    X(Argent, "Argent", double, Nombre, Aucun, Aucune, Races, Aucun)                                         \
    X(DepartSansRessources, "DepartSansRessources", bool, Drapeau, Aucun, Aucune, Races, Direct)             \
    X(UtilisationMonture, "UtilisationMonture", bool, Drapeau, Aucun, Aucune, Races, Direct)                 \
    X(IndiceBestiaire, "IndiceBestiaire", int16_t, Reference, Aucun, NumeroPropre, Races, Direct)            \
    X(EffetMort, "EffetMort", int16_t, Reference, Aucun, DernierSeulement, Effets, Direct)                   \
    X(Tombe, "Tombe", int16_t, Reference, Aucun, Table, Decors, Direct)
