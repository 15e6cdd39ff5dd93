#include "Regles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/Erreurs.h"
#include "config/LecteurDonnees.h"

Regles::Regles() {
    for (const char* f : {"Donnees/Parametres_Objets.ini", "Donnees/Parametres_Races.ini"}) {
        std::filesystem::remove(dossier.Racine() / f);
    }
    ClsFicINI::ViderCache();
    ini = std::make_unique<ClsFicINI>();
    langue = std::make_unique<ClsLangues>(*ini);
    param = std::make_unique<ClsJeuParam>(*ini, *langue);
    param->Definir_ReglagesObjets({[this] { return projectiles; }, [this] { return recharge; }});
    param->Definir_DossiersImages(&persos, &apparences);
    for (int16_t e = 0; e <= 4; ++e) param->Init(e);
    param->NombreRessources = 3;
    param->NombreResistances = 2;
    param->ResistanceDefaut = 1.0f;
    param->NombreEffets = 4;
    param->NombreDecors = 12;
}

void Regles::Lire(const std::string& texte, const std::string& suffixe) {
    const ClsJeuParam& p = *param;
    ostra::LecteurDonnees lecteur(*param, {p.TitreErreur, p.MessageErreurFichier, p.MessageErreurFichierManquant,
                                           p.MessageErreurLigne},
                                  suffixe);
    lecteur.Lire_Octets(texte, "essai.ini");
}

void Regles::Refuser(const std::string& texte, const std::string& ligne) {
    try {
        Lire(texte);
        ADD_FAILURE() << "ligne acceptée : " << ligne;
    } catch (const ostra::ErreurFatale& e) {
        EXPECT_NE(e.Texte().find(param->MessageErreurLigne + ligne), std::string::npos) << e.Texte();
    }
}
