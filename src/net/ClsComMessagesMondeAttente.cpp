// The world messages not built yet: each says so loudly.
#include "net/ClsComMessages.h"

#include "base/Erreurs.h"

namespace {
// Stands in for the world part of ClsComMessages: every member defined below goes straight to
// Manque, which prefixes the name it is given with the class and hands it to
// ostra::PasEncoreConstruit. No argument is read and no ClsComMessages state is touched before
// that, so a call has no partial effect to undo. Control does not come back from Manque, as its
// [[noreturn]] promises, so nothing a caller placed after such a call runs in the normal flow. The
// std::string built first is needed because two const char* cannot be joined with +;
// Manque("Perso_Nom") gives "ClsComMessages::Perso_Nom".
[[noreturn]] void Manque(const char* nom) { ostra::PasEncoreConstruit(std::string("ClsComMessages::") + nom, "the world messages of network play"); }
}  // namespace

// These are ordinary out-of-line definitions, so a member may have only one in the whole program.
// When a real body is written in another source file, its line here has to go in the same change,
// or the link fails on two definitions. Removing a line without supplying a body fails the link as
// soon as something calls that member.
void ClsComMessages::Monde_Dimensions(int32_t) { Manque("Monde_Dimensions"); }
void ClsComMessages::Monde_Carte(int32_t) { Manque("Monde_Carte"); }
// Parameters are left unnamed because no body uses them, which also keeps unused-parameter
// warnings away. Their types and order still have to match the class declaration exactly, or the
// definition is rejected.
void ClsComMessages::Monde_Terrain(int32_t, int32_t) { Manque("Monde_Terrain"); }
void ClsComMessages::Monde_TerrainFin(int32_t) { Manque("Monde_TerrainFin"); }
void ClsComMessages::Monde_NomImageCarte(int32_t) { Manque("Monde_NomImageCarte"); }
// The name is typed by hand as a literal and nothing ties it to the function. After renaming a
// member, change the string too, or the report will point to a name that no longer exists.
void ClsComMessages::Ressource_Nombre(int32_t) { Manque("Ressource_Nombre"); }
void ClsComMessages::Ressource_Infos(int32_t, int32_t) { Manque("Ressource_Infos"); }
// Stopping here also stops the caller: a sequence that sends a count and then the details of each
// element ends at the count, and only this name is reported.
void ClsComMessages::Perso_Nombre(int32_t) { Manque("Perso_Nombre"); }
// ClsJeuPerso comes in by const reference, so nothing is copied. A reference needs only a
// declaration of the type, which is enough while no member of it is read; a body that reads one
// needs the full class definition included.
void ClsComMessages::Perso_Nom(const ClsJeuPerso&, int32_t, int32_t, bool) { Manque("Perso_Nom"); }
void ClsComMessages::Perso_Fief(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_Fief"); }
void ClsComMessages::Perso_Race(const ClsJeuPerso&, int32_t, int32_t, bool) { Manque("Perso_Race"); }
void ClsComMessages::Perso_Positions(const ClsJeuPerso&, int32_t, int32_t, bool) { Manque("Perso_Positions"); }
void ClsComMessages::Perso_Vie(const ClsJeuPerso&, int32_t, int32_t, bool) { Manque("Perso_Vie"); }
// The closing bool is not uniform across this family: Perso_Vie above takes one, while this
// function, Perso_Magie and Perso_Moral do not. Check the signature before copying a call from one
// to another.
void ClsComMessages::Perso_Energie(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_Energie"); }
void ClsComMessages::Perso_Magie(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_Magie"); }
void ClsComMessages::Perso_Moral(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_Moral"); }
void ClsComMessages::Perso_Attaque(const ClsJeuPerso&, int32_t, int32_t, bool) { Manque("Perso_Attaque"); }
void ClsComMessages::Perso_Defense(const ClsJeuPerso&, int32_t, int32_t, bool) { Manque("Perso_Defense"); }
void ClsComMessages::Perso_Joueur(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_Joueur"); }
void ClsComMessages::Perso_Equipe(const ClsJeuPerso&, int32_t, int32_t, bool) { Manque("Perso_Equipe"); }
void ClsComMessages::Perso_Direction(const ClsJeuPerso&, int32_t, int32_t, bool) { Manque("Perso_Direction"); }
void ClsComMessages::Perso_Feminin(const ClsJeuPerso&, int32_t, int32_t, bool) { Manque("Perso_Feminin"); }
void ClsComMessages::Perso_ChoisirApparence(const ClsJeuPerso&, int32_t, int32_t, bool) { Manque("Perso_ChoisirApparence"); }
void ClsComMessages::Perso_ApparenceChoisie(const ClsJeuPerso&, int32_t, int32_t, bool) { Manque("Perso_ApparenceChoisie"); }
void ClsComMessages::Perso_Nombre_ApparenceBase(const ClsJeuPerso&, int32_t, int32_t, bool) { Manque("Perso_Nombre_ApparenceBase"); }
// Three int32_t follow one another here, where Perso_Nombre_ApparenceBase has two. The compiler
// cannot tell them apart, so two swapped arguments still compile; the order has to be checked at
// each call.
void ClsComMessages::Perso_Definir_ApparenceBase(const ClsJeuPerso&, int32_t, int32_t, int32_t, bool) { Manque("Perso_Definir_ApparenceBase"); }
void ClsComMessages::Perso_ApparenceObjetAfficher(const ClsJeuPerso&, int32_t, int32_t, bool) { Manque("Perso_ApparenceObjetAfficher"); }
void ClsComMessages::Perso_NombreApparenceObjet(const ClsJeuPerso&, int32_t, int32_t, bool) { Manque("Perso_NombreApparenceObjet"); }
void ClsComMessages::Perso_Definir_ApparenceObjet(const ClsJeuPerso&, int32_t, int32_t, int32_t, bool) { Manque("Perso_Definir_ApparenceObjet"); }
void ClsComMessages::Perso_DansUneMaison(const ClsJeuPerso&, int32_t, int32_t, bool) { Manque("Perso_DansUneMaison"); }
void ClsComMessages::Perso_DansUnChateau(const ClsJeuPerso&, int32_t, int32_t, bool) { Manque("Perso_DansUnChateau"); }
// Unlike its neighbours this one receives no ClsJeuPerso, only an integer, so a real body has to
// find whatever else it needs by itself.
void ClsComMessages::Perso_ChangerNombre(int32_t) { Manque("Perso_ChangerNombre"); }
void ClsComMessages::Perso_FichierApparence(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_FichierApparence"); }
void ClsComMessages::Perso_ChoisirIA(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_ChoisirIA"); }
void ClsComMessages::Perso_ChoisirIAScript(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_ChoisirIAScript"); }
void ClsComMessages::Perso_AttitudeFormation(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_AttitudeFormation"); }
void ClsComMessages::Perso_ExpVie(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_ExpVie"); }
void ClsComMessages::Perso_ExpEnergie(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_ExpEnergie"); }
void ClsComMessages::Perso_ExpMagie(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_ExpMagie"); }
void ClsComMessages::Perso_ExpMoral(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_ExpMoral"); }
void ClsComMessages::Perso_ExpAttaque(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_ExpAttaque"); }
void ClsComMessages::Perso_ExpDefense(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_ExpDefense"); }
// The four experience members for skills take one more int32_t than Perso_ExpVie and the others
// just above, so the two groups cannot share one function pointer type or one table of handlers.
void ClsComMessages::Perso_CompetencesSpecialesExp(const ClsJeuPerso&, int32_t, int32_t, int32_t) { Manque("Perso_CompetencesSpecialesExp"); }
void ClsComMessages::Perso_CompetencesRessourcesExp(const ClsJeuPerso&, int32_t, int32_t, int32_t) { Manque("Perso_CompetencesRessourcesExp"); }
void ClsComMessages::Perso_CompetencesServicesExp(const ClsJeuPerso&, int32_t, int32_t, int32_t) { Manque("Perso_CompetencesServicesExp"); }
void ClsComMessages::Perso_CompetencesObjetsExp(const ClsJeuPerso&, int32_t, int32_t, int32_t) { Manque("Perso_CompetencesObjetsExp"); }
void ClsComMessages::Perso_Bestiaire(const ClsJeuPerso&, int32_t, int32_t, int32_t) { Manque("Perso_Bestiaire"); }
void ClsComMessages::Perso_Definir_FichierApparenceBase(const ClsJeuPerso&, int32_t, int32_t, int32_t) { Manque("Perso_Definir_FichierApparenceBase"); }
// Here too the numbered variants differ: Perso_Vie2 ends with a bool and Perso_Vie3 does not, so
// replacing one by the other at a call means changing the argument list.
void ClsComMessages::Perso_Vie2(const ClsJeuPerso&, int32_t, int32_t, bool) { Manque("Perso_Vie2"); }
void ClsComMessages::Perso_Vie3(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_Vie3"); }
void ClsComMessages::Perso_Energie2(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_Energie2"); }
void ClsComMessages::Perso_Energie3(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_Energie3"); }
void ClsComMessages::Perso_Magie2(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_Magie2"); }
void ClsComMessages::Perso_Magie3(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_Magie3"); }
void ClsComMessages::Perso_Moral2(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_Moral2"); }
void ClsComMessages::Perso_Moral3(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_Moral3"); }
void ClsComMessages::Perso_Attaque2(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_Attaque2"); }
void ClsComMessages::Perso_Defense2(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_Defense2"); }
void ClsComMessages::Perso_Action(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_Action"); }
void ClsComMessages::Perso_Cibles1(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_Cibles1"); }
void ClsComMessages::Perso_Cibles2(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_Cibles2"); }
void ClsComMessages::Perso_Cibles3(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_Cibles3"); }
void ClsComMessages::Perso_Ressources(const ClsJeuPerso&, int32_t, int32_t, int32_t) { Manque("Perso_Ressources"); }
void ClsComMessages::Perso_VieExp(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_VieExp"); }
void ClsComMessages::Perso_EnergieExp(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_EnergieExp"); }
void ClsComMessages::Perso_MagieExp(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_MagieExp"); }
void ClsComMessages::Perso_MoralExp(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_MoralExp"); }
void ClsComMessages::Perso_AttaqueExp(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_AttaqueExp"); }
void ClsComMessages::Perso_DefenseExp(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_DefenseExp"); }
void ClsComMessages::Perso_Armure(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_Armure"); }
void ClsComMessages::Perso_Vitalite(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_Vitalite"); }
void ClsComMessages::Perso_Vitesse(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_Vitesse"); }
void ClsComMessages::Perso_CompetencesSpeciales(const ClsJeuPerso&, int32_t, int32_t, int32_t) { Manque("Perso_CompetencesSpeciales"); }
void ClsComMessages::Perso_CompetencesRessources(const ClsJeuPerso&, int32_t, int32_t, int32_t) { Manque("Perso_CompetencesRessources"); }
void ClsComMessages::Perso_CompetencesServices(const ClsJeuPerso&, int32_t, int32_t, int32_t) { Manque("Perso_CompetencesServices"); }
void ClsComMessages::Perso_CompetencesObjets(const ClsJeuPerso&, int32_t, int32_t, int32_t) { Manque("Perso_CompetencesObjets"); }
void ClsComMessages::Perso_EffetTempNombre(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_EffetTempNombre"); }
// The third int32_t is what separates this signature from Perso_EffetTempNombre, which has two. A
// call that drops it does not slip through to another function, since no overload of this name is
// defined here.
void ClsComMessages::Perso_EffetTempNumero(const ClsJeuPerso&, int32_t, int32_t, int32_t) { Manque("Perso_EffetTempNumero"); }
void ClsComMessages::Perso_EffetTempProprietaire(const ClsJeuPerso&, int32_t, int32_t, int32_t) { Manque("Perso_EffetTempProprietaire"); }
void ClsComMessages::Perso_EffetRecharge(const ClsJeuPerso&, int32_t, int32_t, int32_t) { Manque("Perso_EffetRecharge"); }
void ClsComMessages::Perso_Argent(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_Argent"); }
void ClsComMessages::Perso_ObjetsEquipes(const ClsJeuPerso&, int32_t, int32_t, int32_t) { Manque("Perso_ObjetsEquipes"); }
void ClsComMessages::Perso_ObjetsInventaire(const ClsJeuPerso&, int32_t, int32_t, int32_t) { Manque("Perso_ObjetsInventaire"); }
void ClsComMessages::Perso_EtatFabricationObjet(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_EtatFabricationObjet"); }
void ClsComMessages::Perso_NumeroChef(const ClsJeuPerso&, int32_t, int32_t, bool) { Manque("Perso_NumeroChef"); }
void ClsComMessages::Perso_NombreSoldats(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_NombreSoldats"); }
void ClsComMessages::Perso_ObjetSelectionne(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_ObjetSelectionne"); }
void ClsComMessages::Perso_RessourcesSelectionnes(const ClsJeuPerso&, int32_t, int32_t, int32_t) { Manque("Perso_RessourcesSelectionnes"); }
void ClsComMessages::Perso_Commentaires(const ClsJeuPerso&, int32_t, int32_t, bool) { Manque("Perso_Commentaires"); }
void ClsComMessages::Perso_DureeResurrection(const ClsJeuPerso&, int32_t, int32_t) { Manque("Perso_DureeResurrection"); }
// From integers alone: six int32_t in a row and then the bool. A mix-up among the six is invisible
// to the compiler, which makes this one of the easiest calls to get wrong.
void ClsComMessages::Perso_EffetTempAjouter(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool) { Manque("Perso_EffetTempAjouter"); }
// First of two overloads, with four parameters against the six of the next. Both report the same
// name, so the message alone does not tell which was reached; the call stack does.
void ClsComMessages::Perso_EffetTempSupprimer(int32_t, int32_t, int32_t, bool) { Manque("Perso_EffetTempSupprimer"); }
// The third parameter is an int16_t between int32_t ones. A wider value is narrowed silently at
// the call: 70000 arrives as 4464, that is 70000 - 65536. The caller has to keep it within -32768
// to 32767.
void ClsComMessages::Perso_EffetTempSupprimer(int32_t, int32_t, int16_t, int32_t, int32_t, bool) { Manque("Perso_EffetTempSupprimer"); }
void ClsComMessages::Perso_Actualiser(int32_t, int32_t) { Manque("Perso_Actualiser"); }
void ClsComMessages::Perso_ActualiserBonus(int32_t, int32_t) { Manque("Perso_ActualiserBonus"); }
void ClsComMessages::Perso_EffetTempDuree(const ClsJeuPerso&, int32_t, int32_t, int32_t) { Manque("Perso_EffetTempDuree"); }
void ClsComMessages::Perso_EffetRechargeAjouter(int32_t, int32_t, int32_t, int32_t, bool) { Manque("Perso_EffetRechargeAjouter"); }
void ClsComMessages::Perso_EffetRechargeSupprimer(int32_t, int32_t, int32_t, bool) { Manque("Perso_EffetRechargeSupprimer"); }
void ClsComMessages::Perso_Definir_ApparenceDecalage(const ClsJeuPerso&, int32_t, int32_t, int32_t, bool) { Manque("Perso_Definir_ApparenceDecalage"); }
void ClsComMessages::Perso_Definir_ApparenceAvantPlan(const ClsJeuPerso&, int32_t, int32_t, int32_t, bool) { Manque("Perso_Definir_ApparenceAvantPlan"); }
void ClsComMessages::Perso_IA(const ClsJeuPerso&, int32_t, int32_t, bool) { Manque("Perso_IA"); }
void ClsComMessages::Perso_AttaqueRecharge(const ClsJeuPerso&, int32_t, int32_t, bool) { Manque("Perso_AttaqueRecharge"); }
void ClsComMessages::Perso_Enregistrer(int32_t, int32_t) { Manque("Perso_Enregistrer"); }
// From here on no ClsJeuPerso is passed: the house, castle and fief members get only integers and,
// for some, a bool.
void ClsComMessages::Maison_Type(int32_t, int32_t, bool) { Manque("Maison_Type"); }
void ClsComMessages::Maison_EnConstruction(int32_t, int32_t, bool) { Manque("Maison_EnConstruction"); }
void ClsComMessages::Maison_Positions(int32_t, int32_t, bool) { Manque("Maison_Positions"); }
void ClsComMessages::Maison_Vie(int32_t, int32_t, bool) { Manque("Maison_Vie"); }
void ClsComMessages::Maison_Stock(int32_t, int32_t, bool) { Manque("Maison_Stock"); }
void ClsComMessages::Maison_StockObjet(int32_t, int32_t, int32_t) { Manque("Maison_StockObjet"); }
void ClsComMessages::Maison_Inventaire(int32_t, int32_t, int32_t) { Manque("Maison_Inventaire"); }
void ClsComMessages::Chateau_Positions(int32_t, int32_t) { Manque("Chateau_Positions"); }
void ClsComMessages::Chateau_Vie(int32_t, int32_t, bool) { Manque("Chateau_Vie"); }
void ClsComMessages::Chateau_RecuperationVie(int32_t, int32_t, bool) { Manque("Chateau_RecuperationVie"); }
void ClsComMessages::Chateau_Ressources(int32_t, int32_t, int32_t) { Manque("Chateau_Ressources"); }
void ClsComMessages::Fief_Nombre(int32_t) { Manque("Fief_Nombre"); }
void ClsComMessages::Fief_Peuple(int32_t, int32_t) { Manque("Fief_Peuple"); }
void ClsComMessages::Fief_Epoque(int32_t, int32_t, bool) { Manque("Fief_Epoque"); }
void ClsComMessages::Fief_Equipe(int32_t, int32_t, bool) { Manque("Fief_Equipe"); }
void ClsComMessages::Fief_TempsChangementEpoque(int32_t, int32_t, bool) { Manque("Fief_TempsChangementEpoque"); }
void ClsComMessages::Fief_NombreCitoyens(int32_t, int32_t, bool) { Manque("Fief_NombreCitoyens"); }
void ClsComMessages::Fief_Empereur(int32_t, int32_t, bool) { Manque("Fief_Empereur"); }
void ClsComMessages::Tresor_Nombre(int32_t, bool) { Manque("Tresor_Nombre"); }
void ClsComMessages::Tresor_Apparence(int32_t, int32_t, bool) { Manque("Tresor_Apparence"); }
void ClsComMessages::Tresor_Positions(int32_t, int32_t, bool) { Manque("Tresor_Positions"); }
void ClsComMessages::Tresor_Ajouter(int32_t, int32_t, int32_t, bool) { Manque("Tresor_Ajouter"); }
void ClsComMessages::Tresor_Supprimer(int32_t, int32_t, bool) { Manque("Tresor_Supprimer"); }
void ClsComMessages::Decor_Nombre(int32_t, bool) { Manque("Decor_Nombre"); }
void ClsComMessages::Decor_Nom(int32_t, int32_t, bool) { Manque("Decor_Nom"); }
void ClsComMessages::Decor_Apparence(int32_t, int32_t, bool) { Manque("Decor_Apparence"); }
void ClsComMessages::Decor_Positions(int32_t, int32_t, bool) { Manque("Decor_Positions"); }
// The text arrives as a std::string_view, which does not own its characters. They need to live
// only for the call; a body that keeps the text longer has to copy it into a std::string.
void ClsComMessages::Decor_Ajouter(int16_t, int32_t, int32_t, std::string_view, int32_t, bool) { Manque("Decor_Ajouter"); }
void ClsComMessages::Decor_Supprimer(int32_t, int32_t, bool) { Manque("Decor_Supprimer"); }
// Second overload, told from the previous one by its longer list. The int16_t sits in second place
// here, whereas Decor_Ajouter has it first, so arguments cannot be carried over in the same order.
void ClsComMessages::Decor_Supprimer(int32_t, int16_t, int32_t, int32_t, int32_t, bool) { Manque("Decor_Supprimer"); }
void ClsComMessages::Degat_Texte(int32_t, int32_t, bool) { Manque("Degat_Texte"); }
void ClsComMessages::Degat_Positions(int32_t, int32_t, bool) { Manque("Degat_Positions"); }
void ClsComMessages::Degat_Visuel(int32_t, int32_t, bool) { Manque("Degat_Visuel"); }
// This overload takes the text itself, where the earlier Degat_Texte has only integers and a bool.
// A string does not convert to int32_t, so a text cannot land in the other one by mistake.
void ClsComMessages::Degat_Texte(int32_t, std::string_view, int32_t, bool) { Manque("Degat_Texte"); }
// Beware of the shorter overload: a call that forgets two arguments, such as Degat_Positions(1, 2,
// 3), can still compile, because 3 converts to true and fits the (int32_t, int32_t, bool) form.
void ClsComMessages::Degat_Positions(int32_t, int32_t, int32_t, int32_t, bool) { Manque("Degat_Positions"); }
// The third parameter is a bool in both overloads, so an integer put there becomes true for any
// value but 0: 5 and 1 arrive alike.
void ClsComMessages::Degat_Visuel(int32_t, int32_t, bool, int32_t, bool) { Manque("Degat_Visuel"); }
void ClsComMessages::Effet_Apparence(int32_t, int32_t, bool) { Manque("Effet_Apparence"); }
void ClsComMessages::Effet_Positions(int32_t, int32_t, bool) { Manque("Effet_Positions"); }
// The receiving side takes the message by const reference and stops before looking at it, so a
// well-formed record and a malformed one end the same way here.
void ClsComMessages::Analyser_Monde(const ostra::net::MessageReseau&, int32_t) { Manque("Analyser_Monde"); }
void ClsComMessages::Analyser_Ressource(const ostra::net::MessageReseau&, int32_t) { Manque("Analyser_Ressource"); }
void ClsComMessages::Analyser_Perso(const ostra::net::MessageReseau&, int32_t) { Manque("Analyser_Perso"); }
void ClsComMessages::Analyser_Maison(const ostra::net::MessageReseau&, int32_t) { Manque("Analyser_Maison"); }
void ClsComMessages::Analyser_Chateau(const ostra::net::MessageReseau&, int32_t) { Manque("Analyser_Chateau"); }
void ClsComMessages::Analyser_Fief(const ostra::net::MessageReseau&, int32_t) { Manque("Analyser_Fief"); }
void ClsComMessages::Analyser_Tresor(const ostra::net::MessageReseau&, int32_t) { Manque("Analyser_Tresor"); }
void ClsComMessages::Analyser_Decor(const ostra::net::MessageReseau&, int32_t) { Manque("Analyser_Decor"); }
void ClsComMessages::Analyser_Degat(const ostra::net::MessageReseau&, int32_t) { Manque("Analyser_Degat"); }
void ClsComMessages::Analyser_Effet(const ostra::net::MessageReseau&, int32_t) { Manque("Analyser_Effet"); }
void ClsComMessages::Decoder_Carte(std::string_view) { Manque("Decoder_Carte"); }
// The only member here that returns a value, yet it has no return statement. That is valid because
// Manque never returns; if it could, running off the end would be undefined behaviour. The caller
// therefore gets neither true nor false.
bool ClsComMessages::Appliquer_Monde(const ostra::net::MessageReseau&, int32_t) { Manque("Appliquer_Monde"); }
// No member above goes through this one: each stops in its own call to Manque, so the report names
// the message that was asked for rather than EnvoyerCode.
void ClsComMessages::EnvoyerCode(int16_t, int16_t, const ostra::net::ValeursMessage&, int32_t, bool) { Manque("EnvoyerCode"); }
