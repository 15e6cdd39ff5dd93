/*
 * Keeps the world-save settings in the global game state, backed by a settings file in the current
 * language's folder. Charger_Parametres has to run first, since the getters and setters all go
 * through Parametres_SavMonde, which throws without it. A setter changes the value in memory, then
 * writes its key to the file.
 */
#include "saves/ModSAVMonde.h"

#include <memory>
#include <stdexcept>

#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsLangues.h"
#include "engine/state/EtatJeu.h"

namespace ModSAVMonde {

namespace {

// The INI object is shared through the game state, so file and section are set again before each
// use; the folder follows the language current at that moment.
ClsFicINI& Pointer() {
    auto& e = ostra::Etat();
    auto& ini = *e.FichierIni;
    ini.Fichier = ini.Chemin + e.Langue->Dossier() + "SavMonde";
    ini.Section = "SavMonde";
    return ini;
}

}  // namespace

Reglages& Parametres_SavMonde() {
    auto& r = ostra::Etat().SavMonde;
    if (!r) throw std::logic_error("ModSAVMonde: the world-save settings are not read (Charger_Parametres)");
    return *r;
}

void Charger_Parametres() {
    auto& ini = Pointer();
    auto r = std::make_unique<Reglages>();
    r->SavMondeEnQuittant = ostra::ValBooleen(ini.Parametre("SavMondeEnQuittant"));
    r->SavImageEnQuittant = ostra::ValBooleen(ini.Parametre("SavImageEnQuittant"));
    r->SavMondeEnQuittantNom = ini.Parametre("SavMondeEnQuittantNom");
    r->FichierVierge = ini.Parametre("FichierVierge");
    r->CheminSavMonde = ini.Parametre("CheminSavMonde");
    r->ExtensionFichiersMonde = ini.Parametre("ExtensionFichiersMonde");
    r->ExtensionFichiersApercu = ini.Parametre("ExtensionFichiersAperçu");
    r->ExtensionFichiersTexte = ini.Parametre("ExtensionFichiersTexte");
    r->InfoDate = ini.Parametre("InfoDate");
    r->InfoHeure = ini.Parametre("InfoHeure");
    r->InfoDimensions = ini.Parametre("InfoDimensions");
    r->InfoJoueur = ini.Parametre("InfoJoueur");
    r->InfoJoueursMax = ini.Parametre("InfoJoueursMax");
    r->InfoPeuple = ini.Parametre("InfoPeuple");
    r->InfoEpoque = ini.Parametre("InfoEpoque");
    r->InfoFiefs = ini.Parametre("InfoFiefs");
    r->InfoPersonnages = ini.Parametre("InfoPersonnages");
    // Installed only once every key is read, replacing the earlier settings; a reference obtained
    // from Parametres_SavMonde must not be kept across a reload.
    ostra::Etat().SavMonde = std::move(r);
}

bool Definir_SavMondeEnQuittant() { return Parametres_SavMonde().SavMondeEnQuittant; }

void Definir_SavMondeEnQuittant(bool Valeur) {
    // Comes first so that unread settings throw before the file is touched.
    Parametres_SavMonde().SavMondeEnQuittant = Valeur;
    Pointer().Parametre("SavMondeEnQuittant", ostra::EcrireBooleen(Valeur));
}

bool Definir_SavImageEnQuittant() { return Parametres_SavMonde().SavImageEnQuittant; }

void Definir_SavImageEnQuittant(bool Valeur) {
    Parametres_SavMonde().SavImageEnQuittant = Valeur;
    Pointer().Parametre("SavImageEnQuittant", ostra::EcrireBooleen(Valeur));
}

}  // namespace ModSAVMonde
