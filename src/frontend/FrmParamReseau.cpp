// The set-up screen's network lobby: the server and client tabs' buttons, the player list, the chat, the
// game details and the lobby work of the screen's timer.
#include <string>

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "frontend/FrmParam.h"
#include "frontend/MDIFrmMain.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"
#include "platform/forms/Formulaires.h"
#include "platform/network/ModGetIP.h"

using namespace ostra::forms;

namespace {

EtatJeu& EParamReseau() { return ostra::Etat(); }

constexpr uint32_t kFaceBoutonParamReseau = 0xC0C0C0;
constexpr uint32_t kVertParamReseau = 0x00C000;

void Clignoter(CommandButton& b) { b.SetBackColor(b.BackColor() != kVertParamReseau ? kVertParamReseau : kFaceBoutonParamReseau); }

}  // namespace

void FrmParam::LierReseau() {
    if (EParamReseau().Reseau == nullptr) return;
    CmdCreerServeur.Click = [this](int) { CmdCreerServeur_Click(); };
    CmdFermerServeur.Click = [this](int) { CmdFermerServeur_Click(); };
    CmdRafraichirParties.Click = [this](int) { CmdRafraichirParties_Click(); };
    CmdConnecter.Click = [this](int) { CmdConnecter_Click(); };
    CmdDeconnecter.Click = [this](int) { CmdDeconnecter_Click(); };
    CmdEnvoyerMessage.Click = [this](int) { CmdEnvoyerMessage_Click(); };
    // Enter in the message box sends, as the button does, when there is something to send.
    TxtMessage.KeyPress = [this](int, int touche) {
        if (touche == 13 && !TxtMessage.Text().empty() && CmdEnvoyerMessage.Enabled()) CmdEnvoyerMessage_Click();
    };
    CmdRafraichirJoueurs.Click = [this](int) { CmdRafraichirJoueurs_Click(); };
    LstParties.Click = [this](int) { Actualiser_Boutons_Reseau(); };
    LstParties.DblClick = [this](int) {
        if (CmdConnecter.Enabled()) CmdConnecter_Click();
    };
    LstServices.Click = [this](int) {
        if (LstServices.ListIndex() >= 0) EParamReseau().Reseau->Definir_ServiceProvider(static_cast<int16_t>(LstServices.ListIndex() + 1));
    };
}

void FrmParam::Sablier(bool actif) {
    if (auto* mdi = Formulaires::SiCharge<MDIFrmMain>()) mdi->SetMousePointer(actif ? PointeurSablier : PointeurDefaut);
}

// The online address (anything but a private 192.168. one, loopback or none) and the private one, from
// the first four rows of the address table; a later row replaces an earlier one.
void FrmParam::Afficher_Adresses_Locales() {
    for (int i = 0; i <= 3; ++i) {
        const std::string a = ModGetIP::Lire_Adresse_IP(i).Adresse;
        const bool prive = a.rfind("192.168.", 0) == 0;
        if (!prive && a != "127.0.0.1" && a != "0.0.0.0") LblAdresseINet.SetCaption(a);
        if (prive) LblAdresseIP.SetCaption(a);
    }
}

void FrmParam::Actualiser_Boutons_Reseau() {
    auto& e = EParamReseau();
    if (e.Reseau == nullptr) return;
    const ClsComReseau& r = *e.Reseau;
    const bool c = r.Connecte;
    CmdCreerServeur.SetEnabled(!c);
    CmdRafraichirParties.SetEnabled(!c);
    CmdFermerServeur.SetEnabled(r.Serveur);
    CmdConnecter.SetEnabled(LstParties.ListIndex() >= 0 && !c);
    CmdDeconnecter.SetEnabled(c);
    CmdRafraichirJoueurs.SetEnabled(c);
    CmdEnvoyerMessage.SetEnabled(c);
    TxtNomSession.SetEnabled(!c);
    TxtNomJoueur.SetEnabled(!c);
    TxtNumeroPort.SetEnabled(!c);
    LstServices.SetEnabled(!c);
    LblReseau.SetVisible(c);
    if (c) {
        LblReseau.SetCaption(r.Serveur ? TexteReseauServeur : TexteReseauClient);
    } else {
        LblDetailPartie.SetCaption("");
    }
    Actualiser_Bouton_Commencer();
}

void FrmParam::CmdCreerServeur_Click() {
    Sablier(true);
    EParamReseau().Reseau->Session_Creer();
    Actualiser_Boutons_Reseau();
    CmdCreerServeur.SetBackColor(kFaceBoutonParamReseau);
    CmdRafraichirParties.SetBackColor(kFaceBoutonParamReseau);
    LstMessages.Clear();
    LstMessagesInfos.Clear();
    Sablier(false);
}

void FrmParam::CmdFermerServeur_Click() {
    Sablier(true);
    EParamReseau().Reseau->Session_Fermer(true);
    LstJoueurs.Clear();
    Actualiser_Boutons_Reseau();
    Sablier(false);
}

void FrmParam::CmdRafraichirParties_Click() {
    Sablier(true);
    auto& r = *EParamReseau().Reseau;
    r.Rafraichir_Parties();
    LstParties.Clear();
    for (int16_t i = 1; i <= r.lngNumSession; ++i) {
        LstParties.AddItem(r.Partie_Nom(i) + " (" + std::to_string(r.Partie_NombreJoueurs(i)) + "/" +
                           std::to_string(r.Partie_NombreJoueursMax(i)) + ")");
    }
    if (LstParties.ListCount() > 0) {
        LstParties.SetListIndex(0);
        CmdRafraichirParties.SetBackColor(kFaceBoutonParamReseau);
    }
    Actualiser_Boutons_Reseau();
    Sablier(false);
}

void FrmParam::CmdConnecter_Click() {
    Sablier(true);
    if (LstParties.ListIndex() >= 0) {
        auto& e = EParamReseau();
        e.Reseau->Session_Rejoindre(static_cast<int16_t>(LstParties.ListIndex()));
        // The server checks the installation's key at once: a second player of one installation is
        // refused here, before it plays, not after its "Jouer".
        if (e.Reseau->Connecte && e.Reseau->Client && e.ComMessages) e.ComMessages->Infos_Cle_Salon(e.Reseau->PlayerID);
        LstParties.Clear();
        Actualiser_Boutons_Reseau();
    }
    CmdConnecter.SetBackColor(kFaceBoutonParamReseau);
    LstMessages.Clear();
    LstMessagesInfos.Clear();
    Sablier(false);
}

// A client's lobby shows the server's game state; once out of the session, the state is this
// computer's own again (no game), so that a game of its own can start.
void FrmParam::Hors_Session() {
    auto& e = EParamReseau();
    if (e.Partie && !e.Reseau->Connecte) e.Partie->EnCours = ClsJeuPartie::Arretee;
}

void FrmParam::CmdDeconnecter_Click() {
    Sablier(true);
    EParamReseau().Reseau->Session_Fermer(true);
    Hors_Session();
    Actualiser_Boutons_Reseau();
    LstJoueurs.Clear();
    Sablier(false);
}

void FrmParam::CmdEnvoyerMessage_Click() {
    auto& e = EParamReseau();
    if (TxtMessage.Text().empty() || e.ComMessages == nullptr) return;
    const std::string ligne = "<" + e.Reseau->NomJoueur + "> " + TxtMessage.Text();
    e.ComMessages->MessageChat(ligne);
    LstMessages.AddItem(ligne);
    TxtMessage.SetText("");
}

void FrmParam::CmdRafraichirJoueurs_Click() {
    auto& r = *EParamReseau().Reseau;
    const int choisi = LstJoueurs.ListIndex();
    LstJoueurs.Clear();
    r.Rafraichir_Joueurs();
    // A newcomer shows once its arrival is told; one the server refused, never.
    for (int16_t i = 1; i <= r.lngNumJoueurs; ++i) {
        if (r.Joueur_Montre(i)) LstJoueurs.AddItem(r.Joueur_Nom(i) + (r.Joueur_Serveur(i) ? " (Serveur)" : ""));
    }
    // A list grown shorter than the row chosen keeps nothing chosen.
    if (choisi >= 0 && choisi < LstJoueurs.ListCount()) LstJoueurs.SetListIndex(choisi);
    // The session may have closed (the server left): the buttons follow.
    if (!r.Connecte) {
        Hors_Session();
        Actualiser_Boutons_Reseau();
    }
}

void FrmParam::Travail_Salon() {
    auto& e = EParamReseau();
    if (e.Reseau == nullptr) return;
    ClsComReseau& r = *e.Reseau;
    // EtapeAnimation has moved on already: 1 is the first tick of each second.
    if (EtapeAnimation == 1) {
        const std::string cle = CleOnglet();
        if (cle == "CreerServeur" && !r.Connecte) {
            Clignoter(CmdCreerServeur);
        } else if (cle == "RejoindrePartie") {
            if (LstParties.ListCount() == 0 && !r.Connecte) {
                Clignoter(CmdRafraichirParties);
            } else if (CmdConnecter.Enabled()) {
                Clignoter(CmdConnecter);
            }
        }
    }
    if (!r.Connecte) {
        LblDetailPartie.SetCaption("");
        return;
    }
    if (r.Client && e.ComMessages) e.ComMessages->Infos_Partie(r.PlayerID);
    r.Message_Lire(true);
    if (!r.Connecte) {
        Hors_Session();
        Actualiser_Boutons_Reseau();
        return;
    }
    if (r.Client && e.ComMessages && Refus_Cle_Salon(r, *e.ComMessages)) return;
    if (e.Partie) {
        // A client shows the server's mode, which the server's answers keep in IndiceMode.
        if (!r.Client) e.Partie->IndiceMode = IndiceDernierePartie;
        LblDetailPartie.SetCaption(e.Partie->Definir_Info_Partie());
    }
    if (r.Client) Actualiser_Bouton_Commencer();
    // The client's arrival is told once the server took its key (or, from a server that does not
    // answer, after kAttenteCleSalonMax).
    if (r.Client && e.ComMessages && e.ComMessages->AttenteCleSalon) return;
    CmdRafraichirJoueurs_Click();
}

bool FrmParam::Refus_Cle_Salon(ClsComReseau& r, ClsComMessages& m) {
    if (m.AttenteCleSalon && m.Lien().Secondes() - m.DebutAttenteCle > kAttenteCleSalonMax) m.AttenteCleSalon = false;
    if (m.RefusSalon == 0) return false;
    m.RefusSalon = 0;
    m.AttenteCleSalon = false;
    // The server cannot tell this player from another of the session: the client leaves the session
    // at once (not once its player has closed the box), then says what to change.
    const std::string texte = r.Texte().MessageRefusMemeInstallation;
    LstMessagesInfos.AddItem(texte);
    r.Session_Fermer(true);
    Hors_Session();
    Actualiser_Boutons_Reseau();
    LstJoueurs.Clear();
    ostra::Dialogues().Message(texte, r.Texte().NomReseau, ostra::Icone::Critique);
    return true;
}
