#include "frontend/BoitesProgramme.h"

#include <memory>
#include <string>

#include "base/Erreurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsLangues.h"
#include "engine/state/EtatJeu.h"

namespace BoitesProgramme {

ostra::forms::DialogueQt::Libelles Mots() {
    ostra::forms::DialogueQt::Libelles mots;
    const EtatJeu& e = ostra::Etat();
    if (!e.FichierIni || !e.Langue) return mots;
    // A reader of its own: a box may open while another reader's cursor is set on a file.
    ClsFicINI ini(ClsFicINI::Journal::Garder);
    const std::string dossier = e.FichierIni->Chemin + e.Langue->Dossier();
    ini.Fichier = dossier + "Interface";
    ini.Section = "Interface";
    mots.Oui = ini.Parametre("MessageConfirmationOui");
    mots.Non = ini.Parametre("MessageConfirmationNon");
    ini.Fichier = dossier + "Fenetre_Options";
    ini.Section = "Fenetre_Options";
    mots.OK = ini.Parametre("BoutonOK");
    mots.Annuler = ini.Parametre("BoutonAnnuler");
    return mots;
}

void Installer() { ostra::InstallerDialogue(std::make_unique<ostra::forms::DialogueQt>(Mots)); }

}  // namespace BoitesProgramme
