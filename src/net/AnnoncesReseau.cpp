// A server's announcements of the shared lists, sent to every player as they happen, under the
// server's own identifier.
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "world/ClsJeuDecors.h"
#include "world/state/ClsJeuTresors.h"
#include "net/AnnoncesReseau.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"

namespace ostra {

namespace {

// The catalogue to send through and the server's identifier; nothing without an open session.
ClsComMessages* Catalogue(int32_t& id) {
    auto& e = Etat();
    // A client fails the Serveur test and gets null, so each method below does nothing on it; id
    // is written only on success.
    if (!e.ComMessages || !e.Reseau || !e.Reseau->Connecte || !e.Reseau->Serveur) return nullptr;
    id = e.Reseau->PlayerID;
    return e.ComMessages.get();
}

}  // namespace

using Liste = ClsComMessages::ListeAnnoncee;

void AnnoncesReseau::Decor_Ajouter(int16_t Categorie, int32_t X, int32_t Y, const std::string& Nom) {
    int32_t id = 0;
    if (auto* c = Catalogue(id)) {
        // The lambda holds the parameters by reference, so Annoncer must run it before this method
        // returns; a and tous are left for Annoncer to choose.
        c->Annoncer(Liste::Decors, Etat().Decors.Count(), false,
                    [&](int32_t a, bool tous) { c->Decor_Ajouter(Categorie, X, Y, Nom, a, tous); });
    }
}
void AnnoncesReseau::Decor_Supprimer(int32_t Indice, int16_t Categorie, int32_t X, int32_t Y) {
    int32_t id = 0;
    if (auto* c = Catalogue(id)) {
        // True marks an entry leaving the list, here and in Tresor_Supprimer; the other
        // announcements pass false.
        c->Annoncer(Liste::Decors, Indice, true, [&](int32_t a, bool tous) { c->Decor_Supprimer(Indice, Categorie, X, Y, a, tous); });
    }
}
void AnnoncesReseau::Tresor_Ajouter(int32_t X, int32_t Y) {
    int32_t id = 0;
    if (auto* c = Catalogue(id)) {
        // Count() is read at the time of the call: with 12 treasures listed Annoncer gets 12, so
        // announcing on the other side of the list's change would shift the number by one.
        c->Annoncer(Liste::Tresors, Etat().Tresors.Count(), false, [&](int32_t a, bool tous) { c->Tresor_Ajouter(X, Y, a, tous); });
    }
}
void AnnoncesReseau::Tresor_Apparence(int32_t Indice) {
    int32_t id = 0;
    if (auto* c = Catalogue(id)) {
        // The entry keeps its place, so its own index is given rather than the count.
        c->Annoncer(Liste::Tresors, Indice, false, [&](int32_t a, bool tous) { c->Tresor_Apparence(Indice, a, tous); });
    }
}
void AnnoncesReseau::Tresor_Supprimer(int32_t Indice) {
    int32_t id = 0;
    if (auto* c = Catalogue(id)) {
        c->Annoncer(Liste::Tresors, Indice, true, [&](int32_t a, bool tous) { c->Tresor_Supprimer(Indice, a, tous); });
    }
}
void AnnoncesReseau::Perso_EffetTempAjouter(int32_t NoPerso, int16_t No, int32_t Duree, int32_t DureeMax,
                                            int32_t Proprietaire) {
    int32_t id = 0;
    if (auto* c = Catalogue(id)) {
        // An effect is announced under its character's index in Persos, since Annoncer follows the
        // list of characters and not their effects.
        c->Annoncer(Liste::Persos, NoPerso, false, [&](int32_t a, bool tous) {
            c->Perso_EffetTempAjouter(NoPerso, No, Duree, DureeMax, Proprietaire, a, tous);
        });
    }
}
void AnnoncesReseau::Perso_EffetTempSupprimer(int32_t NoPerso, int16_t Position, int16_t Numero, int32_t Proprietaire) {
    int32_t id = 0;
    if (auto* c = Catalogue(id)) {
        // False although something is removed: the effect goes, but the character stays in its
        // list.
        c->Annoncer(Liste::Persos, NoPerso, false, [&](int32_t a, bool tous) {
            c->Perso_EffetTempSupprimer(NoPerso, Position, Numero, Proprietaire, a, tous);
        });
    }
}
void AnnoncesReseau::Perso_EffetRechargeAjouter(int32_t NoPerso, int16_t No, int32_t Duree) {
    int32_t id = 0;
    if (auto* c = Catalogue(id)) {
        c->Annoncer(Liste::Persos, NoPerso, false, [&](int32_t a, bool tous) { c->Perso_EffetRechargeAjouter(NoPerso, No, Duree, a, tous); });
    }
}

}  // namespace ostra
