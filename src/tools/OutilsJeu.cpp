/*
 * Carries out the front end's requests for tools by passing each one on. Window requests load the
 * form through Formulaires and show it; document requests go to the ModDocuments that Du_Jeu
 * returns. The class holds no state of its own, so whatever lasts between calls lives in the forms
 * and in that object.
 */
#include "tools/OutilsJeu.h"

#include "platform/forms/Formulaires.h"
#include "tools/FrmAPropos2.h"
#include "tools/FrmEditeurCarte.h"
#include "tools/FrmEditeurIA.h"
#include "tools/FrmInfoRaces.h"
#include "tools/ModDocuments.h"
#include "tools/frmOptions.h"

using ostra::forms::Formulaires;

void OutilsJeu::Ouvrir_Options() { Formulaires::Load<frmOptions>().Show(); }

void OutilsJeu::Ouvrir_Races() { Formulaires::Load<FrmInfoRaces>().Show(); }

void OutilsJeu::Montrer_Race_Preparation(int Position) {
    // The window has to be loaded before its list can be counted or set. A position outside the
    // list leaves the selection as it was, and a row already selected is not set again, so no
    // needless selection change is made.
    auto& races = Formulaires::Load<FrmInfoRaces>();
    races.Show();
    if (Position >= 0 && Position < races.LstRaces.ListCount() && races.LstRaces.ListIndex() != Position) {
        races.LstRaces.SetListIndex(Position);
    }
}

void OutilsJeu::Ouvrir_APropos() { Formulaires::Load<FrmAPropos2>().Show(); }

void OutilsJeu::Ouvrir_EditeurIA() { Formulaires::Load<FrmEditeurIA>().Show(); }

void OutilsJeu::Ouvrir_EditeurCarte() { Formulaires::Load<FrmEditeurCarte>().Show(); }

// The caller owns the new object and sees it only through the DocumentsPartie interface.
std::unique_ptr<ostra::DocumentsPartie> OutilsJeu::Nouveaux_Documents(ClsFicINI& FichierIni, const ClsJeuParam& Parametres,
                                                                      const ClsLangues& Langue) {
    return std::make_unique<ModDocuments>(FichierIni, Parametres, Langue);
}

void OutilsJeu::Charger_Parametres_Documents() { ModDocuments::Du_Jeu()->Charger_Parametres(); }

bool OutilsJeu::Creer_Document_Liste(DocumentListe Document) {
    ModDocuments& d = *ModDocuments::Du_Jeu();
    switch (Document) {
        case DocumentListe::Batiments: return d.Creer_Document_Batiments();
        case DocumentListe::Bestiaire: return d.Creer_Document_Bestiaire();
        case DocumentListe::Objets: return d.Creer_Document_Objets();
        case DocumentListe::Ressources: return d.Creer_Document_Ressources();
        case DocumentListe::Peuples: return d.Creer_Document_Peuples();
    }
    // Reached only by a value outside the enumeration's five cases, which counts as no document
    // made.
    return false;
}

void OutilsJeu::Ouvrir_Document_Stastistiques(bool Demande) { ModDocuments::Du_Jeu()->Ouvrir_Document_Stastistiques(Demande); }

bool OutilsJeu::Stastistiques_En_Quittant() const { return ModDocuments::Du_Jeu()->Definir_AfficherStastistiquesEnQuittant(); }

bool OutilsJeu::Creer_Document_Perso(const FichePerso& Perso) { return ModDocuments::Du_Jeu()->Creer_Document_Perso(Perso); }

bool OutilsJeu::Creer_Document_Resume() { return ModDocuments::Du_Jeu()->Creer_Document_Resume(); }
