#include "frontend/LiensReseauProgramme.h"

#include <chrono>
#include <memory>
#include <thread>

#include "base/Erreurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsLangues.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "engine/JournalMessages.h"
#include "hud/ServicesInterface.h"
#include "frontend/FrmParam.h"
#include "frontend/ObjetsDemarrage.h"
#include "net/EmpreinteRegles.h"
#include "platform/forms/Formulaires.h"
#include "net/MessageReseau.h"
#include "platform/network/TransportENet.h"

using namespace ostra::forms;

void LiensReseauProgramme::AjouterInformation(const std::string& texte) {
    if (auto* f = Formulaires::SiCharge<FrmParam>()) {
        f->LstMessagesInfos.AddItem(texte);
    } else {
        ostra::Journaliser("réseau : " + texte);
    }
}

void LiensReseauProgramme::AjouterMessageJoueur0(const std::string& texte) {
    ostra::Ajouter_Message_Joueur(0, texte);
    // The lobby's list keeps the session's notices of a game too: back in it, the players see who
    // left or came while they played. (The set-up screen stays loaded, hidden, during a game.)
    if (auto* f = Formulaires::SiCharge<FrmParam>()) f->LstMessagesInfos.AddItem(texte);
}

void LiensReseauProgramme::TraiterEvenements() { DoEvents(); }

void LiensMessagesProgramme::AjouterChat(const std::string& ligne) {
    // During a game the chat lines of the other players are shown in the local players' message logs.
    const auto& e = ostra::Etat();
    if (e.Partie && e.Partie->EnCours != ClsJeuPartie::Arretee) {
        const bool montree = MontrerAuxJoueurs ? MontrerAuxJoueurs(ligne) : [&ligne] {
            auto* services = dynamic_cast<ServicesInterface*>(Objets().ServicesJeu.get());
            return services != nullptr && services->Montrer_Message_Joueurs(ligne);
        }();
        if (montree) return;
    }
    if (auto* f = Formulaires::SiCharge<FrmParam>()) {
        f->LstMessages.AddItem(ligne);
    } else {
        ostra::Journaliser("réseau : discussion : " + ligne);
    }
}

void LiensMessagesProgramme::TraiterEvenements() {
    DoEvents();
    // The join's waits read in a loop: a short rest keeps them from holding a core.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

namespace ModReseauProgramme {

void Creer_Reseau() {
    auto& e = ostra::Etat();
    // Both live as long as the program: the session may still be closed while the program ends.
    static auto* liensReseau = new LiensReseauProgramme;
    static auto* liensMessages = new LiensMessagesProgramme;
    const uint64_t empreinte = ostra::net::EmpreinteRegles(*e.FichierIni);
    e.Reseau = std::make_unique<ClsComReseau>(
        *e.FichierIni, *e.Langue,
        [](ostra::ErreurTransport&) {
            ostra::OptionsENet options;
            options.relayable = &ostra::net::RelaisEntrePairs;
            return std::unique_ptr<ostra::Transport>(std::make_unique<ostra::TransportENet>(std::move(options)));
        },
        *liensReseau, empreinte);
    e.ComMessages = std::make_unique<ClsComMessages>(*e.Reseau, *liensMessages);
}

}  // namespace ModReseauProgramme
