#include "world/ModDecors.h"

#include <algorithm>
#include <memory>

#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/AnnoncesPairs.h"
#include "world/ClsJeuDecors.h"

namespace {

bool Client() { return ostra::Etat().ReseauConnecte() && ostra::Etat().ReseauClient(); }

}  // namespace

namespace ModDecors {

void Initialiser_Decors() { ostra::Etat().Decors.Vider(); }

int32_t Ajouter_Decor(int16_t Categorie, int32_t X, int32_t Y, const std::string& Nom) {
    auto& e = ostra::Etat();
    const ClsJeuParam& P = *e.Parametres;
    if (Categorie < 0 || Categorie >= P.NombreDecors) return 0;
    auto decor = std::make_unique<ClsJeuDecors>();
    decor->Nom = Nom;
    decor->Categorie = Categorie;
    decor->X = X;
    decor->Y = Y;
    decor->Largeur = P.Decor_Largeur(Categorie);
    decor->Hauteur = P.Decor_Hauteur(Categorie);
    decor->NombreEtapeAnimation = P.Decor_NombreEtapeAnimation(Categorie);
    decor->EtapeAnimation = 0;
    const int16_t secondes = P.Decor_Duree(Categorie);
    decor->Temporaire = secondes > 0;
    // Seconds become ticks at the game's speed; a product past the 16-bit count keeps the longest
    // duration it can hold instead of wrapping round.
    const int64_t vitesse = e.Jeu != nullptr ? e.Jeu->Definir_Vitesse() : 0;
    decor->Duree = ostra::Borner16(static_cast<int64_t>(secondes) * vitesse);
    const int32_t position = e.Decors.Add(std::move(decor));
    e.Annonces->Decor_Ajouter(Categorie, X, Y, Nom);
    return position;
}

void Actualiser_Decors() {
    auto& e = ostra::Etat();
    auto& decors = e.Decors;
    for (int32_t i = 1; i <= decors.Count(); ++i) decors(i).ChangerEtapeAnimation();
    // A client's list is the server's: its decors go when the server says so, never by its own count,
    // which would shift the positions the server's removals name.
    if (Client()) return;
    for (int32_t i = 1; i <= decors.Count(); ++i) {
        auto& d = decors(i);
        if (!d.Temporaire) continue;
        d.Duree = static_cast<int16_t>(d.Duree - 1);
        if (d.Duree <= 0) {
            const int16_t categorie = d.Categorie;
            const int32_t x = d.X, y = d.Y;
            decors.Remove(i);
            e.Annonces->Decor_Supprimer(i, categorie, x, y);
            return;
        }
    }
}

int32_t Nombre_Decors() { return ostra::Etat().Decors.Count(); }

void Redimensionner_Decors(int32_t n) {
    auto& decors = ostra::Etat().Decors;
    n = std::max(n, 0);
    while (decors.Count() > n) decors.Remove(1);
    while (decors.Count() < n) decors.Add(std::make_unique<ClsJeuDecors>());
}

}  // namespace ModDecors
