#pragma once
// The public fields of a character, in declaration order: the order of its accessors, of the character
// file, of the world save and of the network messages. X(name, type). The four object fields
// (BonusAttaqueCauseEffet, JeuIA3, CheminX, CheminY) sit between the groups, declared by the class.
//
// Each group is cut into runs (1_01, 1_02, ...) of consecutive fields; the groups, which the files and
// the messages follow, are their runs in order. The class declares its fields by use rather than in that
// order, so that a pass over thousands of characters finds what it needs in a few cache lines of each
// record instead of twenty-odd spread over two kilobytes:
// - OSTRA_CHAMPS_PERSO_TICK: what the tick's character pass reads or writes for every character, idle,
//   working, walking or fighting;
// - OSTRA_CHAMPS_PERSO_PAS: what a walking character's step writes beside its path;
// - OSTRA_CHAMPS_PERSO_TICK_ACTION: what it reads for a character that walks, fights or works;
// - OSTRA_CHAMPS_PERSO_LENT: what the slow pass of every tenth tick reads, with the experience of
//   everyday losses;
// - OSTRA_CHAMPS_PERSO_RESTE: the others.
// Moving a field from one set to another moves the cuts of its run; its place in the groups stays.

#define OSTRA_CHAMPS_PERSO_1_01(X) \
    X(VitesseRegenerationVie, float) \
    X(VitesseRegenerationEnergie, float) \
    X(VitesseRegenerationMagie, float) \
    X(VitesseRegenerationMoral, float) \
    X(BonusVitesseRegenerationVie, float) \
    X(BonusVitesseRegenerationEnergie, float) \
    X(BonusVitesseRegenerationMagie, float) \
    X(BonusVitesseRegenerationMoral, float)

// Cut in two so that the tick's fields pack without holes.
#define OSTRA_CHAMPS_PERSO_1_02A(X) \
    X(PositionX, int32_t) \
    X(PositionY, int32_t) \
    X(LongueurPas, int32_t) \
    X(LongueurPasMax, int32_t) \
    X(Acceleration, int16_t)

#define OSTRA_CHAMPS_PERSO_1_02B(X) \
    X(BonusDeplacement, int32_t)

#define OSTRA_CHAMPS_PERSO_1_02(X) \
    OSTRA_CHAMPS_PERSO_1_02A(X) \
    OSTRA_CHAMPS_PERSO_1_02B(X)

// Cut in two so that the walking frame lies with the path.
#define OSTRA_CHAMPS_PERSO_1_03A(X) \
    X(NumeroPas, int16_t)

#define OSTRA_CHAMPS_PERSO_1_03B(X) \
    X(Apparence, int16_t)

#define OSTRA_CHAMPS_PERSO_1_03(X) \
    OSTRA_CHAMPS_PERSO_1_03A(X) \
    OSTRA_CHAMPS_PERSO_1_03B(X)

#define OSTRA_CHAMPS_PERSO_1_04(X) \
    X(DirectionX, int32_t) \
    X(DirectionY, int32_t)

#define OSTRA_CHAMPS_PERSO_1_05(X) \
    X(CibleX, int32_t) \
    X(CibleY, int32_t) \
    X(Numero, int32_t)

#define OSTRA_CHAMPS_PERSO_1_06(X) \
    X(Nom, std::string)

#define OSTRA_CHAMPS_PERSO_1_07(X) \
    X(Largeur, int16_t) \
    X(Hauteur, int16_t)

#define OSTRA_CHAMPS_PERSO_1_08(X) \
    X(Joueur, int32_t)

#define OSTRA_CHAMPS_PERSO_1_09(X) \
    X(NumeroFief, int32_t)

#define OSTRA_CHAMPS_PERSO_1_10(X) \
    X(NumeroEquipe, int32_t)

#define OSTRA_CHAMPS_PERSO_1_11(X) \
    X(NumeroChef, int32_t) \
    X(Incommandable, bool) \
    X(ChefDecalageX, int32_t) \
    X(ChefDecalageY, int32_t) \
    X(ChefPositionX, int32_t) \
    X(ChefPositionY, int32_t) \
    X(Attitude, int16_t) \
    X(Formation, int16_t) \
    X(Empereur, bool) \
    X(NombreSoldats, int32_t) \
    X(Race, int16_t) \
    X(Parole, bool) \
    X(Volant, bool) \
    X(ChoisirApparence, bool) \
    X(FichierApparence, std::string) \
    X(ApparenceChoisie, int16_t) \
    X(ApparenceObjetAfficher, bool) \
    X(Titre, int16_t) \
    X(Feminin, bool)

#define OSTRA_CHAMPS_PERSO_1_12(X) \
    X(GainExperience, bool)

#define OSTRA_CHAMPS_PERSO_1_13(X) \
    X(DureeRessurection, double) \
    X(ResurrectionNombre, int16_t) \
    X(VitesseResurrection, float) \
    X(CommentairesSpecifique, bool) \
    X(CommentairesSpecifiqueIndice, int16_t) \
    X(TempsDernierCommentaire, double)

#define OSTRA_CHAMPS_PERSO_1_14(X) \
    X(Vie, double)

#define OSTRA_CHAMPS_PERSO_1_15(X) \
    X(MaxVie, int32_t)

#define OSTRA_CHAMPS_PERSO_1_16(X) \
    X(BonusMaxVie, int32_t)

#define OSTRA_CHAMPS_PERSO_1_17(X) \
    X(RecuperationVie, double)

#define OSTRA_CHAMPS_PERSO_1_18(X) \
    X(ExpVie, double) \
    X(NivVie, int32_t) \
    X(ExpNivVie, double) \
    X(ExpNivPlusVie, double)

#define OSTRA_CHAMPS_PERSO_1_19(X) \
    X(Energie, double)

#define OSTRA_CHAMPS_PERSO_1_20(X) \
    X(MaxEnergie, int32_t)

#define OSTRA_CHAMPS_PERSO_1_21(X) \
    X(BonusMaxEnergie, int32_t)

#define OSTRA_CHAMPS_PERSO_1_22(X) \
    X(RecuperationEnergie, double) \
    X(ExpEnergie, double) \
    X(NivEnergie, int32_t) \
    X(ExpNivEnergie, double) \
    X(ExpNivPlusEnergie, double)

#define OSTRA_CHAMPS_PERSO_1_23(X) \
    X(Magie, double) \
    X(MaxMagie, int32_t) \
    X(BonusMaxMagie, int32_t)

#define OSTRA_CHAMPS_PERSO_1_24(X) \
    X(RecuperationMagie, double)

#define OSTRA_CHAMPS_PERSO_1_25(X) \
    X(ExpMagie, double) \
    X(NivMagie, int32_t) \
    X(ExpNivMagie, double) \
    X(ExpNivPlusMagie, double)

#define OSTRA_CHAMPS_PERSO_1_26(X) \
    X(Moral, double)

#define OSTRA_CHAMPS_PERSO_1_27(X) \
    X(MaxMoral, int32_t)

#define OSTRA_CHAMPS_PERSO_1_28(X) \
    X(BonusMaxMoral, int32_t)

#define OSTRA_CHAMPS_PERSO_1_29(X) \
    X(RecuperationMoral, double) \
    X(ExpMoral, double) \
    X(NivMoral, int32_t) \
    X(ExpNivMoral, double) \
    X(ExpNivPlusMoral, double)

#define OSTRA_CHAMPS_PERSO_1_30(X) \
    X(Attaque, double) \
    X(MaxAttaque, int32_t) \
    X(BonusMaxAttaque, int32_t)

#define OSTRA_CHAMPS_PERSO_1_31(X) \
    X(ExpAttaque, double) \
    X(NivAttaque, int32_t) \
    X(ExpNivAttaque, double) \
    X(ExpNivPlusAttaque, double) \
    X(PorteeAttaque, int16_t) \
    X(LanceProjectile, int16_t) \
    X(NombreProjectiles, int16_t) \
    X(EffetAttaque, int16_t) \
    X(AttaqueResistance, int16_t) \
    X(BonusAttaqueResistance, int16_t) \
    X(BonusSurfaceAttaque, int16_t) \
    X(AttaqueCauseEffet, int16_t)

#define OSTRA_CHAMPS_PERSO_1(X) \
    OSTRA_CHAMPS_PERSO_1_01(X) \
    OSTRA_CHAMPS_PERSO_1_02(X) \
    OSTRA_CHAMPS_PERSO_1_03(X) \
    OSTRA_CHAMPS_PERSO_1_04(X) \
    OSTRA_CHAMPS_PERSO_1_05(X) \
    OSTRA_CHAMPS_PERSO_1_06(X) \
    OSTRA_CHAMPS_PERSO_1_07(X) \
    OSTRA_CHAMPS_PERSO_1_08(X) \
    OSTRA_CHAMPS_PERSO_1_09(X) \
    OSTRA_CHAMPS_PERSO_1_10(X) \
    OSTRA_CHAMPS_PERSO_1_11(X) \
    OSTRA_CHAMPS_PERSO_1_12(X) \
    OSTRA_CHAMPS_PERSO_1_13(X) \
    OSTRA_CHAMPS_PERSO_1_14(X) \
    OSTRA_CHAMPS_PERSO_1_15(X) \
    OSTRA_CHAMPS_PERSO_1_16(X) \
    OSTRA_CHAMPS_PERSO_1_17(X) \
    OSTRA_CHAMPS_PERSO_1_18(X) \
    OSTRA_CHAMPS_PERSO_1_19(X) \
    OSTRA_CHAMPS_PERSO_1_20(X) \
    OSTRA_CHAMPS_PERSO_1_21(X) \
    OSTRA_CHAMPS_PERSO_1_22(X) \
    OSTRA_CHAMPS_PERSO_1_23(X) \
    OSTRA_CHAMPS_PERSO_1_24(X) \
    OSTRA_CHAMPS_PERSO_1_25(X) \
    OSTRA_CHAMPS_PERSO_1_26(X) \
    OSTRA_CHAMPS_PERSO_1_27(X) \
    OSTRA_CHAMPS_PERSO_1_28(X) \
    OSTRA_CHAMPS_PERSO_1_29(X) \
    OSTRA_CHAMPS_PERSO_1_30(X) \
    OSTRA_CHAMPS_PERSO_1_31(X)

#define OSTRA_CHAMPS_PERSO_2_01(X) \
    X(Kamikaze, bool) \
    X(ForcerAttaque, bool)

#define OSTRA_CHAMPS_PERSO_2_02(X) \
    X(PerteVie, double) \
    X(PerteEnergie, double) \
    X(PerteMagie, double) \
    X(PerteMoral, double) \
    X(PerteArgent, double) \
    X(PerteRessourceIndice, int16_t) \
    X(PerteRessourceQuantite, double)

#define OSTRA_CHAMPS_PERSO_2_03(X) \
    X(Poison, int16_t) \
    X(PoisonLanceur, int16_t)

#define OSTRA_CHAMPS_PERSO_2_04(X) \
    X(DureeRechargeAttaque, int32_t)

#define OSTRA_CHAMPS_PERSO_2_05(X) \
    X(DureeRechargeAttaqueMax, int32_t) \
    X(DureeRechargeAttaqueObjet, int32_t)

#define OSTRA_CHAMPS_PERSO_2_06(X) \
    X(Defense, double) \
    X(MaxDefense, int32_t) \
    X(BonusMaxDefense, int32_t)

#define OSTRA_CHAMPS_PERSO_2_07(X) \
    X(ExpDefense, double) \
    X(NivDefense, int32_t) \
    X(ExpNivDefense, double) \
    X(ExpNivPlusDefense, double)

#define OSTRA_CHAMPS_PERSO_2_08(X) \
    X(Armure, int16_t)

#define OSTRA_CHAMPS_PERSO_2_09(X) \
    X(Projectile, bool)

#define OSTRA_CHAMPS_PERSO_2_10(X) \
    X(ProjectileCible, int16_t)

#define OSTRA_CHAMPS_PERSO_2_11(X) \
    X(Pietinement, int16_t) \
    X(Inattaquable, bool)

#define OSTRA_CHAMPS_PERSO_2_12(X) \
    X(IA, bool) \
    X(ChoisirIA, bool) \
    X(ChoisirIAScript, bool) \
    X(IA_Equiper, bool) \
    X(IA_Manger, bool) \
    X(IA_Pacifique, bool) \
    X(IA_Temeraire, bool) \
    X(IA_Protecteur, bool) \
    X(IA_Egoiste, bool) \
    X(IA_Ordre, int16_t) \
    X(IA_Cible, int16_t) \
    X(FichierIA, std::string) \
    X(FichierIAScript, std::string) \
    X(NumeroIA, int16_t)

#define OSTRA_CHAMPS_PERSO_2(X) \
    OSTRA_CHAMPS_PERSO_2_01(X) \
    OSTRA_CHAMPS_PERSO_2_02(X) \
    OSTRA_CHAMPS_PERSO_2_03(X) \
    OSTRA_CHAMPS_PERSO_2_04(X) \
    OSTRA_CHAMPS_PERSO_2_05(X) \
    OSTRA_CHAMPS_PERSO_2_06(X) \
    OSTRA_CHAMPS_PERSO_2_07(X) \
    OSTRA_CHAMPS_PERSO_2_08(X) \
    OSTRA_CHAMPS_PERSO_2_09(X) \
    OSTRA_CHAMPS_PERSO_2_10(X) \
    OSTRA_CHAMPS_PERSO_2_11(X) \
    OSTRA_CHAMPS_PERSO_2_12(X)

#define OSTRA_CHAMPS_PERSO_3_01(X) \
    X(ControleJoueur, bool)

#define OSTRA_CHAMPS_PERSO_3_02(X) \
    X(Action, int16_t)

#define OSTRA_CHAMPS_PERSO_3_03(X) \
    X(Direction, int16_t)

// Cut in four so that the tick's fields pack without holes.
#define OSTRA_CHAMPS_PERSO_3_04A(X) \
    X(EnDeplacement, bool)

#define OSTRA_CHAMPS_PERSO_3_04B(X) \
    X(DureeImmobilisation, double) \
    X(DansUneMaison, bool) \
    X(DansSaMaison, bool)

#define OSTRA_CHAMPS_PERSO_3_04C(X) \
    X(IndiceMaison, int32_t) \
    X(DansUnChateau, bool) \
    X(DansSonChateau, bool)

#define OSTRA_CHAMPS_PERSO_3_04D(X) \
    X(IndiceRessource, int32_t) \
    X(IndiceChateau, int32_t) \
    X(IndicePerso, int32_t)

#define OSTRA_CHAMPS_PERSO_3_04(X) \
    OSTRA_CHAMPS_PERSO_3_04A(X) \
    OSTRA_CHAMPS_PERSO_3_04B(X) \
    OSTRA_CHAMPS_PERSO_3_04C(X) \
    OSTRA_CHAMPS_PERSO_3_04D(X)

#define OSTRA_CHAMPS_PERSO_3_05(X) \
    X(IndiceTresor, int32_t) \
    X(RessourceCourante, int32_t) \
    X(ServiceCourant, int32_t)

#define OSTRA_CHAMPS_PERSO_3_06(X) \
    X(BonusMaxRessourcesRace, int32_t) \
    X(CaracObjetsDepart, int32_t)

#define OSTRA_CHAMPS_PERSO_3_07(X) \
    X(CoefRaceVie, float) \
    X(CoefRaceEnergie, float) \
    X(CoefRaceMagie, float) \
    X(CoefRaceMoral, float) \
    X(CoefRaceAttaque, float) \
    X(CoefRaceDefense, float)

#define OSTRA_CHAMPS_PERSO_3_08(X) \
    X(IndiceObjet, int16_t) \
    X(ObjetSelectionne, int16_t) \
    X(RessourceSelectionne, bool) \
    X(ArgentSelectionne, double) \
    X(EtatFabricationObjet, double)

#define OSTRA_CHAMPS_PERSO_3_09(X) \
    X(NumeroProjectileLance, int16_t) \
    X(ProjectileEnCours, int16_t) \
    X(NumeroObjetUtilise, int16_t) \
    X(Monture, int16_t) \
    X(Vitalite, double) \
    X(BonusVitalite, double) \
    X(Longueur_Pas, int32_t) \
    X(Longueur_PasTemp, int32_t)

#define OSTRA_CHAMPS_PERSO_3(X) \
    OSTRA_CHAMPS_PERSO_3_01(X) \
    OSTRA_CHAMPS_PERSO_3_02(X) \
    OSTRA_CHAMPS_PERSO_3_03(X) \
    OSTRA_CHAMPS_PERSO_3_04(X) \
    OSTRA_CHAMPS_PERSO_3_05(X) \
    OSTRA_CHAMPS_PERSO_3_06(X) \
    OSTRA_CHAMPS_PERSO_3_07(X) \
    OSTRA_CHAMPS_PERSO_3_08(X) \
    OSTRA_CHAMPS_PERSO_3_09(X)

#define OSTRA_CHAMPS_PERSO_4_01(X) \
    X(FragsPersos, int32_t) \
    X(FragsBatiments, int32_t) \
    X(FragsChateaux, int32_t) \
    X(Morts, int32_t)

#define OSTRA_CHAMPS_PERSO_4(X) \
    OSTRA_CHAMPS_PERSO_4_01(X)

// The runs by use: every run in exactly one of the five.
// The tick's fields widest first, small ones filling the gaps (three cache lines with the class's
// effective values; the runs cut in parts are listed by part).
#define OSTRA_CHAMPS_PERSO_TICK(X) \
    OSTRA_CHAMPS_PERSO_1_14(X) \
    OSTRA_CHAMPS_PERSO_1_19(X) \
    OSTRA_CHAMPS_PERSO_1_26(X) \
    OSTRA_CHAMPS_PERSO_1_30(X) \
    OSTRA_CHAMPS_PERSO_2_06(X) \
    OSTRA_CHAMPS_PERSO_3_09(X) \
    OSTRA_CHAMPS_PERSO_3_04B(X) \
    OSTRA_CHAMPS_PERSO_3_02(X) \
    OSTRA_CHAMPS_PERSO_3_04C(X) \
    OSTRA_CHAMPS_PERSO_2_11(X) \
    OSTRA_CHAMPS_PERSO_2_09(X) \
    OSTRA_CHAMPS_PERSO_3_04A(X) \
    OSTRA_CHAMPS_PERSO_3_04D(X) \
    OSTRA_CHAMPS_PERSO_1_16(X) \
    OSTRA_CHAMPS_PERSO_1_21(X) \
    OSTRA_CHAMPS_PERSO_1_28(X) \
    OSTRA_CHAMPS_PERSO_2_04(X) \
    OSTRA_CHAMPS_PERSO_1_09(X) \
    OSTRA_CHAMPS_PERSO_1_04(X) \
    OSTRA_CHAMPS_PERSO_1_02A(X) \
    OSTRA_CHAMPS_PERSO_1_07(X) \
    OSTRA_CHAMPS_PERSO_1_02B(X)
#define OSTRA_CHAMPS_PERSO_PAS(X) \
    OSTRA_CHAMPS_PERSO_1_03A(X)
// The last runs are what a gatherer's or producer's step reads (its number, whether it gains experience,
// the resource it works), next to the class's carried resources and skills that follow them: the step
// finds its share of the record in two cache lines.
#define OSTRA_CHAMPS_PERSO_TICK_ACTION(X) \
    OSTRA_CHAMPS_PERSO_1_03B(X) \
    OSTRA_CHAMPS_PERSO_1_08(X) \
    OSTRA_CHAMPS_PERSO_1_10(X) \
    OSTRA_CHAMPS_PERSO_1_15(X) \
    OSTRA_CHAMPS_PERSO_1_20(X) \
    OSTRA_CHAMPS_PERSO_1_23(X) \
    OSTRA_CHAMPS_PERSO_1_27(X) \
    OSTRA_CHAMPS_PERSO_2_01(X) \
    OSTRA_CHAMPS_PERSO_2_05(X) \
    OSTRA_CHAMPS_PERSO_2_08(X) \
    OSTRA_CHAMPS_PERSO_2_10(X) \
    OSTRA_CHAMPS_PERSO_3_01(X) \
    OSTRA_CHAMPS_PERSO_3_03(X) \
    OSTRA_CHAMPS_PERSO_1_05(X) \
    OSTRA_CHAMPS_PERSO_1_12(X) \
    OSTRA_CHAMPS_PERSO_3_05(X)
#define OSTRA_CHAMPS_PERSO_LENT(X) \
    OSTRA_CHAMPS_PERSO_1_01(X) \
    OSTRA_CHAMPS_PERSO_1_17(X) \
    OSTRA_CHAMPS_PERSO_1_22(X) \
    OSTRA_CHAMPS_PERSO_1_24(X) \
    OSTRA_CHAMPS_PERSO_1_29(X) \
    OSTRA_CHAMPS_PERSO_2_03(X) \
    OSTRA_CHAMPS_PERSO_3_07(X)
#define OSTRA_CHAMPS_PERSO_RESTE(X) \
    OSTRA_CHAMPS_PERSO_1_06(X) \
    OSTRA_CHAMPS_PERSO_1_11(X) \
    OSTRA_CHAMPS_PERSO_1_13(X) \
    OSTRA_CHAMPS_PERSO_1_18(X) \
    OSTRA_CHAMPS_PERSO_1_25(X) \
    OSTRA_CHAMPS_PERSO_1_31(X) \
    OSTRA_CHAMPS_PERSO_2_02(X) \
    OSTRA_CHAMPS_PERSO_2_07(X) \
    OSTRA_CHAMPS_PERSO_2_12(X) \
    OSTRA_CHAMPS_PERSO_3_06(X) \
    OSTRA_CHAMPS_PERSO_3_08(X) \
    OSTRA_CHAMPS_PERSO_4_01(X)
