// The work steps: gathering and producing resources, preparing services, building houses, the emperor
// title, and making objects in a workshop.
#include "base/Erreurs.h"
#include "characters/ClsJeuPerso.h"

void ClsJeuPerso::Recolter_Ressources(int32_t, ClsJeuBatiment&, int16_t&, const ClsJeuParam&) {
    ostra::PasEncoreConstruit("ClsJeuPerso::Recolter_Ressources", "gathering");
}
void ClsJeuPerso::Preparer_Service(ClsJeuBatiment&, int16_t&, const ClsJeuParam&) {
    ostra::PasEncoreConstruit("ClsJeuPerso::Preparer_Service", "services");
}
void ClsJeuPerso::Batir_Maison(ClsJeuFief&, ClsJeuBatiment&, ClsJeuBatiment&, const ClsJeuParam&) {
    ostra::PasEncoreConstruit("ClsJeuPerso::Batir_Maison", "building");
}
bool ClsJeuPerso::PeutConstruire_Maison(int16_t, const ClsJeuParam&) const {
    ostra::PasEncoreConstruit("ClsJeuPerso::PeutConstruire_Maison", "building");
}
bool ClsJeuPerso::PeutDevenir_Empereur(const ClsJeuFief&, const ClsJeuParam&) const {
    ostra::PasEncoreConstruit("ClsJeuPerso::PeutDevenir_Empereur", "the emperor title");
}
void ClsJeuPerso::Definir_Empereur(bool) {
    ostra::PasEncoreConstruit("ClsJeuPerso::Definir_Empereur", "the emperor title");
}
void ClsJeuPerso::Creer_Objet(int16_t) { ostra::PasEncoreConstruit("ClsJeuPerso::Creer_Objet", "making objects"); }
void ClsJeuPerso::Fabriquer_Objet(const ClsJeuParam&, ClsJeuBatiment&, int16_t&) {
    ostra::PasEncoreConstruit("ClsJeuPerso::Fabriquer_Objet", "making objects");
}
bool ClsJeuPerso::PeutConstruire_Objet(int16_t, const ClsJeuBatiment&, const ClsJeuParam&) const {
    ostra::PasEncoreConstruit("ClsJeuPerso::PeutConstruire_Objet", "making objects");
}
