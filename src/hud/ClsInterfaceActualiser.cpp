// The HUD's two refresh rates (every frame: the sliding bars; about once a game second: the build
// bar, the fief statistics, the shortcuts, the chat cursor) and the orders the player automated.
#include <cmath>

#include "base/Chiffres.h"
#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "engine/ModCommandes.h"
#include "hud/ClsInterface.h"
#include "hud/ClsJeuMessages.h"
#include "net/ClsComReseau.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

void ClsInterface::Glisser(std::vector<ClsIntBouton>& Boutons, bool Sortir, int32_t PlaceX, int32_t PlaceY, int32_t DecalageX,
                           int32_t DecalageY, int32_t Duree) {
    if (Boutons.empty()) return;
    const int64_t cibleX = Sortir ? PlaceX : int64_t{PlaceX} + DecalageX;
    const int64_t cibleY = Sortir ? PlaceY : int64_t{PlaceY} + DecalageY;
    const ClsIntBouton& premier = Boutons[0];
    if (premier.PositionX == cibleX && premier.PositionY == cibleY) return;
    // A duration of 0 or less slides in one step.
    const double d = Duree > 0 ? Duree : 1;
    const double sens = Sortir ? -1.0 : 1.0;
    double pasX = sens * DecalageX / d, pasY = sens * DecalageY / d;
    // The last step stops on the target: an offset that is no whole multiple of the duration would
    // otherwise carry the bar past it for ever.
    const auto borne = [](double pas, int64_t depuis, int64_t cible) {
        const double reste = static_cast<double>(cible - depuis);
        return std::fabs(pas) > std::fabs(reste) || (pas != 0 && (reste > 0) != (pas > 0)) ? reste : pas;
    };
    const int64_t x0 = premier.PositionX, y0 = premier.PositionY;
    pasX = borne(pasX, x0, cibleX);
    pasY = borne(pasY, y0, cibleY);
    // Rounded steps move every button alike, so the bar keeps its shape.
    const bool dernierX = static_cast<double>(cibleX - x0) == pasX, dernierY = static_cast<double>(cibleY - y0) == pasY;
    for (ClsIntBouton& b : Boutons) {
        b.PositionX = dernierX ? ostra::Borner32(b.PositionX + (cibleX - x0)) : ostra::VersEntier32(b.PositionX + pasX);
        b.PositionY = dernierY ? ostra::Borner32(b.PositionY + (cibleY - y0)) : ostra::VersEntier32(b.PositionY + pasY);
    }
}

void ClsInterface::ActualiserRapide(const ClsJeuPerso&, bool ArmeeSelectionne) {
    if (MasquerAutoBoutonsConstruire)
        Glisser(BoutonsConstruire, CurseurSurBoutonsConstruire || ForcerCurseurSurBoutonConstruire, BoutonConstruirePositionX,
                BoutonConstruirePositionY, MasquerAutoBoutonsConstruireDecalageX, MasquerAutoBoutonsConstruireDecalageY,
                MasquerAutoBoutonsConstruireDuree);
    if (MasquerAutoBoutonsDeplacement)
        Glisser(BoutonsDeplacement, CurseurSurBoutonsDeplacement || ForcerCurseurSurBoutonDeplacement || ArmeeSelectionne,
                BoutonDeplacementPositionX, BoutonDeplacementPositionY, MasquerAutoBoutonsDeplacementDecalageX,
                MasquerAutoBoutonsDeplacementDecalageY, MasquerAutoBoutonsDeplacementDuree);
}

void ClsInterface::ActualiserLent(const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison, const ClsJeuFief& Fief,
                                  const ClsJeuParam& Parametres, ClsJeuMessages* Messages) {
    const EtatJeu& etat = ostra::Etat();
    const int16_t vitesse = etat.Jeu ? etat.Jeu->Definir_Vitesse() : int16_t{0};
    // The sum is tested as computed, then kept in single precision: at 12 ticks a second the kept
    // sum stays just below 1 after 12 ticks and the refresh comes on the 13th.
    const double somme = static_cast<double>(TempsActualisation) + (vitesse > 0 ? 1.0 / vitesse : 1.0);
    TempsActualisation = static_cast<float>(somme);
    if (somme >= 1) {
        TempsActualisation = 0;
        if (!MasquerAutoBoutonsConstruire || ForcerCurseurSurBoutonConstruire || (ActiverBoutonsRadiaux && BoutonsRadiauxMode == 1))
            Actualiser_BoutonsConstruire(Perso, Maison, Fief, Parametres);
        if (!(etat.Reseau && etat.Reseau->Connecte)) Actualiser_Stastistiques();
        Actualiser_RaccourciObjets(Perso);
        if (Messages) Messages->Actualiser_Messages(Perso, Fief, Parametres);
        DialogueCurseurVisible = !DialogueCurseurVisible;
        // The skills list is rebuilt while its window is open (Maison is where the character stands:
        // its own house whenever it is making something).
        if (Fenetres_Visible(3)) Actualiser_Competences(Perso, Maison, Parametres);
    } else if (ActualiserRaccourciObjets) {
        Actualiser_RaccourciObjets(Perso);
    }
}

void ClsInterface::Actualiser_Stastistiques() {
    const EtatJeu& etat = ostra::Etat();
    StastistiquesTexte.clear();
    int64_t lignes = 0;
    for (int32_t f = 0; f < etat.Fiefs.Nombre(); ++f) {
        const ClsJeuFief& fief = etat.Fiefs(f);
        const ClsJeuBatiment* chateau = etat.Chateaux.Contient(f) ? &etat.Chateaux(f) : nullptr;
        const double vie = chateau ? chateau->Vie : 0;
        if (vie <= 0 && fief.NombreMorts >= fief.NombreCitoyens) continue;
        std::string ligne = "#";
        if (fief.NombreMorts == fief.NombreCitoyens) ligne += "&";
        ligne += "(" + std::to_string(fief.NumeroEquipe) + ") " + fief.Nom + " " +
                 std::to_string(int64_t{fief.NombreCitoyens} - fief.NombreMorts) + "/" + std::to_string(fief.NombreCitoyens);
        // A castle of maximum 0 has no percentage to show.
        if (chateau && chateau->Visible() && chateau->MaxVie > 0) {
            const int64_t pc = ostra::VersEntier32(chateau->Vie / chateau->MaxVie * 100);
            ligne += " - " + ostra::DeuxChiffres(pc) + "%";
        }
        StastistiquesTexte += ligne;
        ++lignes;
    }
    StastistiquesHaut = ostra::Borner16(int64_t{StastistiquesPositionY} - 16 * lignes);
}

int32_t ClsInterface::Actions_Automatiques(const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison, const ClsJeuParam& Parametres) {
    const int32_t n = Perso.Numero;
    if (Perso.Vivant()) {
        const double maxima[4] = {Perso.Definir_MaxVie(), Perso.Definir_MaxEnergie(), Perso.Definir_MaxMagie(), Perso.Definir_MaxMoral()};
        const double valeurs[4] = {Perso.Definir_Vie(), Perso.Definir_Energie(), Perso.Definir_Magie(), Perso.Definir_Moral()};
        for (int16_t c = 0; c < 4; ++c)
            if (AutoRecuperation_Carac(c) &&
                static_cast<double>(AutoRecuperationCaracPcent[static_cast<size_t>(c)]) * maxima[c] > valeurs[c] &&
                ModCommandes::Permise(29, n, ModCommandes::Texte(int32_t{c})))
                ModCommandes::Commande_Recuperer(n, c);
    }
    if (Perso.DansSaMaison) {
        if (!FileFabricationObjets.empty() && Perso.Inactif()) {
            const int16_t t = FileFabricationObjets.front();
            // An entry that can no longer be made (its price spent meanwhile) goes quietly: the player
            // queued it while it could.
            const EtatJeu& etat = ostra::Etat();
            if (ModCommandes::Permise(30, n, ModCommandes::Texte(int32_t{t})) && etat.Maisons.Contient(n) &&
                Perso.PeutConstruire_Objet(t, etat.Maisons(n), Parametres))
                ModCommandes::Commande_Creer_Objet(n, t);
            FileFabricationObjets.erase(FileFabricationObjets.begin());
        }
    } else {
        FileFabricationObjets.clear();
    }
    // Asked every frame: the order's full condition only where there is a service to use.
    if (AutoBatimentService && Maison.Service != 0 && ModCommandes::Permise(31, n, ModCommandes::Texte(Maison.Numero)))
        ModCommandes::Commande_Service_Utiliser(n, Maison.Numero);
    return 0;
}
