// A server's announcements of the shared lists, sent to every player as they happen.
#include "base/Erreurs.h"
#include "net/AnnoncesPairs.h"

namespace ostra {

void AnnoncesReseau::Decor_Ajouter(int16_t, int32_t, int32_t, const std::string&) { PasEncoreConstruit("AnnoncesReseau::Decor_Ajouter", "the world messages"); }
void AnnoncesReseau::Decor_Supprimer(int32_t, int16_t, int32_t, int32_t) { PasEncoreConstruit("AnnoncesReseau::Decor_Supprimer", "the world messages"); }
void AnnoncesReseau::Tresor_Ajouter(int32_t, int32_t) { PasEncoreConstruit("AnnoncesReseau::Tresor_Ajouter", "the world messages"); }
void AnnoncesReseau::Tresor_Apparence(int32_t) { PasEncoreConstruit("AnnoncesReseau::Tresor_Apparence", "the world messages"); }
void AnnoncesReseau::Tresor_Supprimer(int32_t) { PasEncoreConstruit("AnnoncesReseau::Tresor_Supprimer", "the world messages"); }
void AnnoncesReseau::Perso_EffetTempAjouter(int32_t, int16_t, int32_t, int32_t, int32_t) { PasEncoreConstruit("AnnoncesReseau::Perso_EffetTempAjouter", "the world messages"); }
void AnnoncesReseau::Perso_EffetTempSupprimer(int32_t, int16_t, int16_t, int32_t) { PasEncoreConstruit("AnnoncesReseau::Perso_EffetTempSupprimer", "the world messages"); }
void AnnoncesReseau::Perso_EffetRechargeAjouter(int32_t, int16_t, int32_t) { PasEncoreConstruit("AnnoncesReseau::Perso_EffetRechargeAjouter", "the world messages"); }

}  // namespace ostra
