#include "hud/InterfacePerso.h"

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "engine/EtatJeu.h"
#include "hud/ClsInterface.h"

namespace ostra::InterfacePerso {

namespace {

// Points the reader at the section; gives back the extension it had, which the caller restores.
class Curseur {
public:
    Curseur(ClsFicINI& ini, const Emplacement& ou) : ini_(ini), extension_(ini.ExtensionFichierINI) {
        ini_.ExtensionFichierINI = ou.Extension;
        ini_.Fichier = ou.Fichier;
        ini_.Section = ou.Section;
    }
    ~Curseur() { ini_.ExtensionFichierINI = extension_; }
    Curseur(const Curseur&) = delete;
    Curseur& operator=(const Curseur&) = delete;

    double Nombre(const std::string& cle) { return Val(ini_.Parametre(cle)); }
    std::string Texte(const std::string& cle) { return ini_.Parametre(cle); }
    void Ecrire(const std::string& cle, const std::string& valeur) { ini_.Parametre(cle, valeur); }

private:
    ClsFicINI& ini_;
    std::string extension_;
};

std::string N(int64_t n) { return std::to_string(n); }
std::string CleFenetre(int16_t w, const char* suite) { return "Fenetre(" + N(int32_t{w} + 1) + ")" + suite; }

// The threshold is a single-precision fraction strictly between 0.01 and 1.
constexpr float SeuilMinimum = 0.01f;

}  // namespace

Emplacement EmplacementDe(const ClsJeuPerso&) {
    PasEncoreConstruit("ModSavPerso (réglages SavPerso : CheminSavPerso, ExtensionFichiersPerso, SectionInterface)",
                       "les fichiers de personnages");
}

float SeuilParDefaut(int16_t Barre) { return Barre == 0 ? 1.0f : 0.5f; }

void Charger_Interface(ClsFicINI& Ini, const Emplacement& Ou, ClsInterface& Interface, int16_t NombreObjets) {
    Curseur c(Ini, Ou);
    for (int16_t i = 0; i < Interface.NombreBoutonsBarresStatut; ++i) {
        const int32_t k = int32_t{i} + 1;
        Interface.AutoRecuperation_Carac(i, c.Nombre("AutoRecuperationCarac" + N(k)) != 0);
        const std::string seuil = c.Texte("AutoRecuperationCaracPcent" + N(k));
        if (seuil.empty()) {
            Interface.AutoRecuperation_CaracPcent(i, SeuilParDefaut(i));
            continue;
        }
        Interface.AutoRecuperation_CaracPcent(i, VersReel32(Val(seuil) / 100));
        const float lu = Interface.AutoRecuperation_CaracPcent(i);
        if (!(lu > SeuilMinimum && lu < 1.0f)) Interface.AutoRecuperation_CaracPcent(i, SeuilParDefaut(i));
    }
    Interface.AutoBatimentService = c.Nombre("AutoBatimentService") != 0;
    for (int16_t t = 0; t < NombreObjets; ++t) {
        Interface.Touches_Raccourci_Objets(
            t, Borner16(int64_t{VersEntier16(c.Nombre("ToucheRaccourciObjet" + N(int32_t{t} + 1)))} - 1));
    }
    for (int16_t w = 0; w < Interface.NombreFenetres; ++w) {
        if (c.Nombre(CleFenetre(w, "_Deplace")) != 1) continue;
        Interface.Fenetre_Deplace(w, true);
        Interface.Fenetre_PositionX(w, VersEntier16(c.Nombre(CleFenetre(w, "_X"))));
        Interface.Fenetre_PositionY(w, VersEntier16(c.Nombre(CleFenetre(w, "_Y"))));
    }
    Interface.CompetencesTri = VersEntier16(c.Nombre("CompetencesTri"));
    Interface.CompetencesAfficherToutes = c.Nombre("CompetencesAfficherToutes") != 0;
}

void Sauvegarder_Interface(ClsFicINI& Ini, const Emplacement& Ou, const ClsInterface& Interface, int16_t NombreObjets) {
    Curseur c(Ini, Ou);
    for (int16_t i = 0; i < Interface.NombreBoutonsBarresStatut; ++i) {
        const int32_t k = int32_t{i} + 1;
        c.Ecrire("AutoRecuperationCarac" + N(k), EcrireBooleen(Interface.AutoRecuperation_Carac(i)));
        c.Ecrire("AutoRecuperationCaracPcent" + N(k), EcrireReel(Interface.AutoRecuperation_CaracPcent(i) * 100.0f));
    }
    c.Ecrire("AutoBatimentService", EcrireBooleen(Interface.AutoBatimentService));
    for (int16_t t = 0; t < NombreObjets; ++t)
        c.Ecrire("ToucheRaccourciObjet" + N(int32_t{t} + 1), EcrireEntier(int64_t{Interface.Touches_Raccourci_Objets(t)} + 1));
    for (int16_t w = 0; w < Interface.NombreFenetres; ++w) {
        if (Interface.Fenetre_Deplace(w)) {
            c.Ecrire(CleFenetre(w, "_Deplace"), "1");
            c.Ecrire(CleFenetre(w, "_X"), EcrireEntier(Interface.Fenetre_PositionX(w)));
            c.Ecrire(CleFenetre(w, "_Y"), EcrireEntier(Interface.Fenetre_PositionY(w)));
        } else {
            c.Ecrire(CleFenetre(w, "_Deplace"), "0");
        }
    }
    c.Ecrire("CompetencesTri", EcrireEntier(Interface.CompetencesTri));
    c.Ecrire("CompetencesAfficherToutes", EcrireBooleen(Interface.CompetencesAfficherToutes));
}

void Initialiser_Interface(ClsFicINI& Ini, const Emplacement& Ou) {
    Curseur c(Ini, Ou);
    c.Ecrire("AutoBatimentService", "1");
    c.Ecrire("CompetencesTri", "2");
}

// The character files' reader, which start-up makes before any game.
ClsFicINI& LecteurPersos() {
    EtatJeu& e = Etat();
    if (!e.FichierIniPerso) PasEncoreConstruit("Etat().FichierIniPerso", "le lecteur des fichiers de personnages");
    return *e.FichierIniPerso;
}

void Charger_Interface(const ClsJeuPerso& Perso, ClsInterface& Interface) {
    const Emplacement ou = EmplacementDe(Perso);
    Charger_Interface(LecteurPersos(), ou, Interface, Etat().Parametres->NombreObjets);
}

void Sauvegarder_Interface(const ClsJeuPerso& Perso, const ClsInterface& Interface) {
    const Emplacement ou = EmplacementDe(Perso);
    Sauvegarder_Interface(LecteurPersos(), ou, Interface, Etat().Parametres->NombreObjets);
}

void Initialiser_Interface(const ClsJeuPerso& Perso) {
    const Emplacement ou = EmplacementDe(Perso);
    Initialiser_Interface(LecteurPersos(), ou);
}

}  // namespace ostra::InterfacePerso
