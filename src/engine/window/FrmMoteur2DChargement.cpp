// The loading screen of the engine window.
#include <filesystem>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Horloge.h"
#include "base/Valeurs.h"
#include "engine/state/EtatJeu.h"
#include "hud/ClsAffSouris.h"
#include "engine/window/FrmMoteur2D.h"
#include "render/devices/ClsPerEcran.h"
#include "render/devices/ClsPerSouris.h"

using namespace ostra;

void FrmMoteur2D::Afficher_Image_Chargement(int16_t Pourcentage, const std::string& Message) {
    // A report within the step of the last screen drawn waits for the next 1/25 s (a clock gone back,
    // past midnight, draws at once).
    const float maintenant = Horloge::Timer();
    if (Pourcentage != 0 && Pourcentage == pourcentageChargement_ && maintenant >= heureChargement_ &&
        maintenant - heureChargement_ < IntervalleChargement)
        return;
    pourcentageChargement_ = Pourcentage;
    heureChargement_ = maintenant;

    auto& e = etat_;
    auto& surface = ecran_.SurfBack;
    const int32_t largeur = p_.Ecran->Width(), hauteur = p_.Ecran->Height();
    if (joueurs_.empty()) joueurs_.resize(1);
    auto& j0 = joueurs_[0];

    // The cursor moves while the game loads; presses and releases made meanwhile are spent here, so
    // that none acts in the game that starts.
    while (ecran_.di.EnAttente() > 0) ecran_.di.ImageSuivante();
    if (tick_.NombreJoueursMO == 1 && p_.Souris)
        p_.Souris->Positions(j0.E.SourisX, j0.E.SourisY, j0.E.SourisZ, 0, VersEntier16(largeur), 0, VersEntier16(hauteur));

    // Black at 0 %, 63,750 at 100 %.
    const uint32_t fond = static_cast<uint32_t>(VersEntier32(Pourcentage * 2.5 * 255));

    // The picture is read again at every game's 0 %. A missing, empty or unreadable one leaves the
    // bar and the text on black (logged once) rather than a screen that no longer changes.
    const std::string nom = "Fenetres\\Chargement" + std::to_string(largeur);
    if (Pourcentage == 0) {
        imageChargement_ = ClsAffSprite{};
        imageChargement_.Charger(nom, false, false);
        imageChargementChargee_ = imageChargement_.Image() != nullptr && !imageChargement_.Image()->Vide();
        if (!imageChargementChargee_)
            JournaliserUneFois("The loading picture Images\\" + nom + ".bmp is missing or cannot be read: the loading "
                               "screen is drawn without it");
    }

    surface.SetFillColor(fond);
    surface.BltColorFill(ecran_.MonFond, 0);
    surface.DrawRoundedBox(0, e.HauteurVue - 101, VersEntier32(Pourcentage * e.LargeurVue / 100.0), e.HauteurVue, 0, 0);
    if (imageChargementChargee_) {
        imageChargement_.Selection(0, e.HauteurVue, 0, e.LargeurVue);
        imageChargement_.Afficher2(0, 0, surface, true, 1);
    }
    if (p_.Curseurs && p_.Curseurs->Feuille().Image())
        p_.Curseurs->Afficher(VersEntier32(j0.E.SourisX), VersEntier32(j0.E.SourisY), 0, surface);
    else
        services_.Dessiner_Curseur(0, surface, VersEntier32(j0.E.SourisX), VersEntier32(j0.E.SourisY));
    services_.Dessiner_Info_Bulle(surface, VersEntier32(j0.E.SourisX), VersEntier32(j0.E.SourisY), Message);
    ecran_.Rafraichir_Ecran();
    if (ApresChargement) ApresChargement(Pourcentage, Message);
    p_.Fenetre->TraiterEvenements();
}
