/*
 * Carries out start-up's requests on the real forms. No form is kept as a member: each call gets
 * its form from Formulaires by type, and the sound device is the sole state held here.
 */
#include "frontend/FenetresForms.h"

#include "platform/enginewindow/FenetreMoteurQt.h"

#include "base/Erreurs.h"
#include "frontend/FrmChargement.h"
#include "frontend/FrmParam.h"
#include "frontend/MDIFrmMain.h"
#include "platform/forms/Formulaires.h"

using ostra::forms::Formulaires;

void FenetresForms::OuvrirSortieAudio() {
    // The move leaves sortieAudio_ null, so a second call installs nothing.
    if (sortieAudio_) ostra::InstallerSortieAudio(std::move(sortieAudio_));
}

void FenetresForms::AfficherFenetres() {
    Formulaires::Load<MDIFrmMain>();
    auto& menu = Formulaires::Load<FrmChargement>();
    // A menu whose loading failed is not shown; RafraichirMenuDepart makes the same test before it
    // touches the buttons.
    if (!menu.ChargementEchoue()) menu.Show();
}

void FenetresForms::DefinirTitre(const std::string& titre) { Formulaires::Load<MDIFrmMain>().SetCaption(titre); }

void FenetresForms::DefinirSablier(bool sablier) {
    Formulaires::Load<MDIFrmMain>().SetMousePointer(sablier ? ostra::forms::PointeurSablier
                                                            : ostra::forms::PointeurDefaut);
}

void FenetresForms::TraiterEvenements() { ostra::forms::DoEvents(); }

PolicesNombres FenetresForms::Polices() const { return Formulaires::Load<FrmChargement>().Polices(); }

void FenetresForms::ChargerEcranPreparation() { Formulaires::Load<FrmParam>().Hide(); }

void FenetresForms::ActiverMenus() {
    auto& m = Formulaires::Load<MDIFrmMain>();
    // The names come from MDIFrmMain's own list, so a menu added there is enabled here too.
    for (const char* nom : MDIFrmMain::kMenusPrincipaux) m.Entree(nom).SetEnabled(true);
}

void FenetresForms::RafraichirMenuDepart() {
    auto& menu = Formulaires::Load<FrmChargement>();
    if (!menu.ChargementEchoue()) menu.Rafraichir_Boutons();
}

std::unique_ptr<ostra::FenetreMoteur> FenetresForms::CreerFenetreMoteur() {
    return std::make_unique<ostra::FenetreMoteurQt>();
}
