// The engine window's own events.
#include "config/ModMain.h"
#include "engine/state/EtatJeu.h"
#include "engine/window/FrmMoteur2D.h"
#include "render/devices/ClsPerEcran.h"

bool FrmMoteur2D::QueryUnload() {
    // A close while the game runs only asks the frame loop to end; the end steps then close the window.
    const bool annuler = etat_.FinPartie == 0;
    etat_.FinPartie = 1;
    return annuler;
}

void FrmMoteur2D::Unload() {
    if (ecranOuvert_) {
        p_.Ecran->Femer_Ecran(*p_.Fenetre);
        p_.Fenetre->Fermer();
        p_.Fenetre->TraiterEvenements();
        ecranOuvert_ = false;
    }
    ModMain::Effacer_Monde();
    etat_.FinPartie = 1;
}

void FrmMoteur2D::Picture1_MouseDown(int16_t Button) {
    const int16_t b = Button == 4 ? 3 : Button;
    if (b >= 1 && b <= 3) boutonsEnfonces_[b - 1] = true;
}

void FrmMoteur2D::Picture1_MouseUp(int16_t Button) {
    const int16_t b = Button == 4 ? 3 : Button;
    if (b >= 1 && b <= 3) boutonsEnfonces_[b - 1] = false;
}

void FrmMoteur2D::Picture1_MouseMove(float X, float Y) {
    // The window reports the pointer in pixels of the back surface itself: no border correction.
    if (joueurs_.empty()) return;
    if (joueurs_.size() == 1) {
        joueurs_[0].E.SourisX = X;
        joueurs_[0].E.SourisY = Y;
    } else {
        // With two players the mouse drives player 1; player 0 plays with the keyboard.
        joueurs_[1].E.SourisX = X;
        joueurs_[1].E.SourisY = Y;
        if (tick_.EcranDivise && joueurs_[1].E.SourisX < etat_.LargeurVue * 0.5f)
            joueurs_[1].E.SourisX = etat_.LargeurVue * 0.5f;
    }
    if (joueurs_[0].E.SourisX < 0) joueurs_[0].E.SourisX = 0;
}
