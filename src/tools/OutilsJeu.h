#pragma once
// The tools as the front end reaches them (frontend/OutilsProgramme.h): the options dialog, the race
// reference, the about box, the two editors, and the documents written by ModDocuments. The program's
// main installs one with ostra::InstallerOutils.
#include "frontend/OutilsProgramme.h"

class OutilsJeu final : public ostra::OutilsProgramme {
public:
    void Ouvrir_Options() override;
    void Ouvrir_Races() override;
    void Montrer_Race_Preparation(int Position) override;
    void Ouvrir_APropos() override;
    void Ouvrir_EditeurIA() override;
    void Ouvrir_EditeurCarte() override;
    std::unique_ptr<ostra::DocumentsPartie> Nouveaux_Documents(ClsFicINI& FichierIni, const ClsJeuParam& Parametres,
                                                               const ClsLangues& Langue) override;
    void Charger_Parametres_Documents() override;
    bool Creer_Document_Liste(DocumentListe Document) override;
    void Ouvrir_Document_Stastistiques(bool Demande) override;
    bool Stastistiques_En_Quittant() const override;
    bool Creer_Document_Perso(const FichePerso& Perso) override;
    bool Creer_Document_Resume() override;
};
