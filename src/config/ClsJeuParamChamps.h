/*
 * Holds lists, not code: nothing is produced until another macro is passed as X, which is then
 * applied once per row. The interface texts hand X one argument, the character defaults four and
 * the record tables five, so a macro written for one shape does not fit another. X is a parameter,
 * so no global X has to exist, and the macro passed in can be undefined right after use. Types
 * such as std::string are looked up only where a list is expanded, so the expanding file must
 * already have them declared. Macros ignore namespaces, which makes these names global to each
 * file that includes this one.
 */
#pragma once
// Field tables of the rules database. Each list is written once, in the order the files are read,
// and expands into the public fields, the records, the reading code and the getters, so that these
// can never drift apart. Every field table has its columns in one order: the field, its key, the
// stored type, then how the key is read, then how the getter is made.

// The interface texts, in declaration and reading order: each is the name of its field and of its
// key in section [Parametres_Globales] of the language file Parametres_Globales.
#define OSTRA_TEXTES_INTERFACE(X) \
    X(EtiquetteEpoque) \
    X(EtiquetteNom) \
    X(EtiquetteRace) \
    X(EtiquetteRacesJouables) \
    X(EtiquetteSexe) \
    X(EtiquetteMasculin) \
    X(EtiquetteFeminin) \
    X(EtiquetteMetier) \
    X(EtiquetteNiveau) \
    X(EtiquetteNivPlus) \
    X(EtiquetteEquipe) \
    X(EtiquetteVieRestante) \
    X(EtiquetteViesRestantes) \
    X(EtiquetteVie) \
    X(EtiquetteEnergie) \
    X(EtiquetteMagie) \
    X(EtiquetteMoral) \
    X(EtiquetteAttaque) \
    X(EtiquetteDefense) \
    X(EtiquetteArmure) \
    X(EtiquetteVitesse) \
    X(EtiquetteDeplacement) \
    X(EtiquetteVitalite) \
    X(EtiquetteCompetence) \
    X(EtiquetteCompetences) \
    X(EtiquetteBestiaire) \
    X(EtiquetteTresor) \
    X(EtiquetteTresors) \
    X(EtiquetteFortuneTotale) \
    X(EtiquetteFortuneRestante) \
    X(MessageFortuneManquante) \
    X(EtiquetteMinimum) \
    X(EtiquetteMinimumAbr) \
    X(EtiquetteMaximum) \
    X(EtiquetteMaximumAbr) \
    X(EtiquetteMoyenne) \
    X(EtiquetteTotal) \
    X(EtiquetteMonstre) \
    X(EtiquetteRegeneration) \
    X(EtiquetteRegenerationVie) \
    X(EtiquetteRegenerationEnergie) \
    X(EtiquetteRegenerationMagie) \
    X(EtiquetteRegenerationMoral) \
    X(EtiquetteParole) \
    X(EtiquetteMuet) \
    X(EtiquetteVolant) \
    X(EtiquettePasdExperience) \
    X(EtiquetteCommentairesSpecifique) \
    X(EtiquetteArme2mains) \
    X(EtiquettePortee) \
    X(EtiquettePorteeAttaque) \
    X(EtiquetteSurfaceAttaque) \
    X(EtiquetteUniteDistance) \
    X(EtiquetteEffetAttaque) \
    X(EtiquettePietinement) \
    X(EtiquetteInfatiguable) \
    X(EtiquetteRestaurationComplete) \
    X(EtiquetteKamikaze) \
    X(EtiquetteEquipement) \
    X(EtiquetteSEquipe) \
    X(EtiquetteMange) \
    X(EtiquetteManger) \
    X(EtiquettePacifique) \
    X(EtiquetteTemeraire) \
    X(EtiquetteBerserk) \
    X(EtiquetteBerserker) \
    X(EtiquetteRessuscite) \
    X(EtiquetteCapacite) \
    X(EtiquetteExperience) \
    X(EtiquetteXP) \
    X(EtiquetteIA) \
    X(EtiquetteParticularite) \
    X(EtiquetteResistances) \
    X(EtiquetteUtilisationMontureImpossible) \
    X(EtiquetteUtilisationMontureImpossible2) \
    X(EtiquetteObjets) \
    X(EtiquetteArgent) \
    X(EtiquettePieces) \
    X(EtiquettePrix) \
    X(EtiquetteIndestructible) \
    X(EtiquetteImage) \
    X(EtiquetteDisponibilite) \
    X(EtiquetteCout) \
    X(EtiquetteBonus) \
    X(EtiquetteEffet) \
    X(EtiquetteInvoque) \
    X(EtiquetteInvoqueMax1) \
    X(EtiquetteInvoqueMax1Pluriel) \
    X(EtiquetteInvoqueMax2) \
    X(EtiquetteInvoqueMax2Pluriel) \
    X(EtiquettePersonne) \
    X(EtiquettePersonnes) \
    X(EtiquetteParUtilisation) \
    X(EtiquetteGenere) \
    X(EtiquetteRegenere) \
    X(EtiquetteRedonne) \
    X(EtiquetteAffecte) \
    X(EtiquetteRessusciteSoi) \
    X(EtiquetteTranport) \
    X(EtiquetteRessourcesSupplementaires) \
    X(EtiquettePourcent) \
    X(EtiquetteUtilisation) \
    X(EtiquetteUtilisationPossible) \
    X(EtiquetteUtilisationsPossibles) \
    X(EtiquetteUtilisationMunition) \
    X(EtiquetteUtilisationMunitions) \
    X(EtiquetteUtilisationsRessourcesInsuffisantes) \
    X(EtiquetteUtilisationsMunitionsInsuffisantes) \
    X(EtiquetteProjectilesSupplementaires) \
    X(EtiquettePoison) \
    X(EtiquetteObjetInvendable) \
    X(EtiquetteObjetIndeposable) \
    X(EtiquetteObjetAcheter) \
    X(EtiquetteObjetVendre) \
    X(EtiquetteObjetVente) \
    X(EtiquetteObjetVenteImpossible) \
    X(EtiquetteObjetDepot) \
    X(EtiquetteObjetDepotImpossible) \
    X(EtiquetteDureeRestant) \
    X(EtiquetteEffetAnnulationImpossible) \
    X(EtiquetteUtilisationUnique) \
    X(EtiquetteUtilisationMort) \
    X(EtiquetteDuree) \
    X(EtiquetteDureeRecharge) \
    X(EtiquetteDureeRechargeAttaque) \
    X(EtiquetteRechargeMultiple) \
    X(EtiquetteRechargesMultiples) \
    X(EtiquetteUniteDuree) \
    X(EtiquetteMonture) \
    X(EtiquetteTombeMasculin) \
    X(EtiquetteTombeFeminin) \
    X(EtiquetteTaille) \
    X(EtiquetteStock) \
    X(EtiquetteFabrique) \
    X(EtiquetteSecret) \
    X(EtiquetteBatimentEmpereur) \
    X(EtiquetteFermeM) \
    X(EtiquetteFermeF) \
    X(EtiquetteAbandonneM) \
    X(EtiquetteAbandonneF) \
    X(EtiquetteRessources) \
    X(EtiquetteMatieresPremieres) \
    X(EtiquetteValeur) \
    X(EtiquetteVitesseRecolte) \
    X(EtiquetteRegain) \
    X(EtiquetteRessourceOrigine) \
    X(EtiquetteRessourceObjets) \
    X(EtiquettePeuple) \
    X(EtiquetteForteresse) \
    X(EtiquetteCreatures) \
    X(EtiquettePersonnage) \
    X(EtiquettePersonnages) \
    X(EtiquetteBatiment) \
    X(EtiquetteBatiments) \
    X(EtiquetteChateau) \
    X(EtiquetteChateaux) \
    X(EtiquetteFrags) \
    X(EtiquetteMorts) \
    X(EtiquetteGainCaracs) \
    X(EtiquetteGainCompetences) \
    X(TitreErreur) \
    X(MessageErreurFichier) \
    X(MessageErreurFichierManquant) \
    X(MessageErreurLigne)

// Character defaults, section [Personnages] of the settings file Parametres_Persos, in reading order.
// X(field, key, stored type, conversion).
#define OSTRA_REGLES_PERSONNAGES(X)                                                                      \
    X(PersosLargeurDefaut, "PersosLargeurDefaut", int16_t, Entier16Arrondi)                              \
    X(PersosHauteurDefaut, "PersosHauteurDefaut", int16_t, Entier16Arrondi)                              \
    X(PersosMaxVie, "PersosMaxVie", int32_t, Entier32Strict)                                             \
    X(PersosMaxEnergie, "PersosMaxEnergie", int32_t, Entier32Strict)                                     \
    X(PersosMaxMagie, "PersosMaxMagie", int32_t, Entier32Strict)                                         \
    X(PersosMaxMoral, "PersosMaxMoral", int32_t, Entier32Strict)                                         \
    X(PersosNiveauSpecialesDepart, "PersosNiveauSpecialesDepart", int32_t, Entier32Strict)               \
    X(PersosMaxRessources, "PersosMaxRessources", int32_t, Entier32Strict)                               \
    X(PersosNiveauServicesDepart, "PersosNiveauServicesDepart", int32_t, Entier32Strict)                 \
    X(PersosNiveauObjetsDepart, "PersosNiveauObjetsDepart", int32_t, Entier32Strict)                     \
    X(PersosAttaque, "PersosAttaque", int32_t, Entier32Strict)                                           \
    X(PersosPorteeAttaque, "PersosPorteeAttaque", int32_t, Entier32Strict)                               \
    X(PersosDefense, "PersosDefense", int32_t, Entier32Strict)                                           \
    X(PersosVitesse, "PersosVitesse", int16_t, Entier16Strict)                                           \
    X(PersosAcceleration, "PersosAcceleration", int16_t, Entier16Strict)                                 \
    X(PersosNombreObjetsEquipes, "PersosNombreObjetsEquipes", int16_t, Entier16Strict)                   \
    X(PersosNombreObjetsInventaire, "PersosNombreObjetsInventaire", int16_t, Entier16Strict)             \
    X(PersosNombreObjetsInventaireMaison, "PersosNombreObjetsInventaireMaison", int16_t, Entier16Strict)

// Records of the tables read from settings files. X(field, key, stored type, conversion, getter):
// the getter of a field is the table's prefix, "_" and the field's name; Direct returns the stored
// value, EnTexte its text, EnReel the number its stored text holds, Aucun makes no getter (the
// field is read by a getter written by hand).
#define OSTRA_CHAMPS_EPOQUE(X)                                             \
    X(Nom, "Nom", std::string, Texte, Direct)                              \
    X(Duree, "Duree", int32_t, Entier32Strict, Direct)                     \
    X(BonusVieChateau, "BonusVieChateau", int32_t, Entier32Strict, Direct) \
    X(EmpereurNomM, "EmpereurNomM", std::string, Texte, Aucun)             \
    X(EmpereurNomF, "EmpereurNomF", std::string, Texte, Aucun)             \
    X(EmpereurPrix, "EmpereurPrix", int32_t, Entier32Strict, Direct)

// The three amounts share one stored type and one conversion, so a key swapped between two rows
// still compiles and would silently load one amount into the other's field. As doubles they keep
// fractions, and whole numbers stay exact up to 9007199254740992, far past the 2147483647 that an
// int32_t allows. Direct hands the double back as stored, so any rounding is left to whoever calls
// the getter. The getter name takes the whole field name after the table's prefix, so renaming a
// field also renames a function that callers use.
#define OSTRA_CHAMPS_RESSOURCES_DEPART(X)                                          \
    X(Nom, "Nom", std::string, Texte, Direct)                                      \
    X(ChateauxRessourcesDepart, "ChateauxRessourcesDepart", double, Reel64, Direct) \
    X(PersosRessourcesDepart, "PersosRessourcesDepart", double, Reel64, Direct)    \
    X(PersosArgentDepart, "PersosArgentDepart", double, Reel64, Direct)

// Coef is marked Aucun, so expanding this list gives it a member and a key but no getter; code
// that needs it has to read the record itself. Changing the mark to Direct would also generate a
// getter, which clashes with a handwritten one of the same name and parameters. The value is a
// float, good for about seven significant digits: 0.1 widened to double becomes roughly
// 0.1000000015, so compare it with a tolerance rather than for equality.
#define OSTRA_CHAMPS_VITESSE_EPOQUE(X)        \
    X(Nom, "Nom", std::string, Texte, Direct) \
    X(Coef, "Coef", float, Reel32, Aucun)

// ValeurMin is held in 16 bits, so 32767 is the largest minimum a row can store. To go beyond it,
// change the stored type and the conversion together, for example to int32_t with Entier32Strict,
// the pair used by the epoch durations. Changing only one of them would leave the reading and the
// member at different widths.
#define OSTRA_CHAMPS_TRESOR(X)                \
    X(Nom, "Nom", std::string, Texte, Direct) \
    X(ValeurMin, "ValeurMin", int16_t, Entier16Strict, Direct)

// Field and key differ in one row: MatierePremiere is filled from the key TypeMatierePremiere, so
// the member and its getter follow the first name while the data files must use the second. Getter
// results do not always have the stored type either: Prix is kept as text and comes back as a
// number, while the EnTexte rows are kept as numbers and come back as text. Code that needs the
// number reads the record, as Batiment_TypeMatierePremiere does. There a building's Service of 0
// means none, so row 0 is not reached that way; with 5 rows, Service 3 gives row 3's
// MatierePremiere and Service 5 gives -1.
#define OSTRA_CHAMPS_SERVICE(X)                                                              \
    X(Nom, "Nom", std::string, Texte, Direct)                                                \
    X(Description, "Description", std::string, Texte, Direct)                                \
    X(VitesseCreation, "VitesseCreation", double, Reel64, EnTexte)                           \
    X(MatierePremiere, "TypeMatierePremiere", int16_t, Entier16Arrondi, EnTexte)             \
    X(QuantiteMatierePremiere, "QuantiteMatierePremiere", double, Reel64, EnTexte)           \
    X(Prix, "Prix", std::string, PrixEnTexte, EnReel)                                        \
    X(Coefficient, "Coefficient", float, Reel32, Direct)                                     \
    X(NomCompetence, "NomCompetence", std::string, Texte, Direct)                            \
    X(Effet, "Effet", int16_t, Entier16Arrondi, EnTexte)                                     \
    X(CoefExp, "CoefExp", double, Reel64, EnTexte)

// Numero and NoListe are both int16_t but are read through different conversions, so they are not
// interchangeable, and the compiler will not notice one used in place of the other. To add a row
// at the end, first put a backslash after the present last row, otherwise the macro stops there
// and the new line is compiled as ordinary code. Do not put a // comment on a row: lines are
// joined before comments are removed, so it would swallow the rows below it. A type containing a
// comma, such as a map, would be split into two arguments and needs an alias.
#define OSTRA_CHAMPS_COMPETENCE_OBJET(X)                       \
    X(Numero, "Numero", int16_t, Entier16Strict, Direct)       \
    X(NoListe, "NoListe", int16_t, PositionListe, Direct)      \
    X(Nom, "Nom", std::string, Texte, Direct)
