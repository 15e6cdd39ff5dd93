#pragma once
// A copy of the built program folder with its rules loaded, installed as the game state's settings
// reader, language and rules, and a screen of the size asked for: what a HUD needs to be built.
#include <memory>
#include <regex>
#include <string>

#include "ApplicationGraphique.h"
#include "ReglesTest.h"
#include "engine/state/EtatJeu.h"
#include "hud/ClsInterface.h"
#include "hud/widgets/IconesObjets.h"
#include "render/devices/ClsPerEcran.h"

// Icon sets that only count their loads (the object icons' display class is not here yet).
struct IconesNotees : ostra::IconesObjets {
    void Charger(const ClsJeuParam&, bool Ressources) override { ressources = Ressources, ++charges; }
    bool ressources = false;
    int charges = 0;
};

struct JeuHud {
    explicit JeuHud(const std::function<void(DossierTest&)>& preparer = {}, int32_t largeur = 1024,
                    int32_t hauteur = 768)
        : regles(preparer) {
        ApplicationGraphique();
        regles.Etapes(8);
        auto etat = std::make_unique<EtatJeu>();
        etat->FichierIni = std::move(regles.ini);
        etat->Langue = std::move(regles.langue);
        etat->Parametres = std::move(regles.param);
        etat->LargeurVue = largeur, etat->HauteurVue = hauteur;
        ancien = ostra::InstallerEtat(std::move(etat));
        ecran = std::make_unique<ClsPerEcran>();
        ecran->Width(largeur);
        ecran->Height(hauteur);
    }
    ~JeuHud() { ostra::InstallerEtat(std::move(ancien)); }
    JeuHud(const JeuHud&) = delete;
    JeuHud& operator=(const JeuHud&) = delete;

    ClsJeuParam& P() { return *ostra::Etat().Parametres; }
    // A HUD of one player, read (and built when construire is true).
    std::unique_ptr<ClsInterface> Hud(bool construire = true, int16_t joueur = 0, int16_t joueurs = 1) {
        // A test may have left the shared reader on a character file's extension.
        ostra::Etat().FichierIni->ExtensionFichierINI = ".ini";
        auto hud = std::make_unique<ClsInterface>();
        hud->Liens.Icones = icones;
        hud->Init1(joueur, joueurs, *ecran);
        if (construire) hud->Init2(*ecran, P());
        return hud;
    }

    ReglesSurCopie regles;
    std::unique_ptr<EtatJeu> ancien;
    // The icon sets of the HUDs made by Hud(); empty: the game's own icon sheets.
    ostra::FabriqueIcones icones = [] { return std::make_unique<IconesNotees>(); };
    std::unique_ptr<ClsPerEcran> ecran;
};

// Sets (or, with nullptr, removes) a key of a settings file of the copy, by its line "Cle=...".
inline void ChangerCle(DossierTest& d, const std::string& fichier, const std::string& cle, const char* valeur) {
    std::string texte = d.Lire(fichier);
    const std::regex ligne("(^|\n)" + cle + "=[^\r\n]*");
    const std::string remplacement = valeur ? "$1" + cle + "=" + valeur : std::string("$1");
    const std::string nouveau = std::regex_replace(texte, ligne, remplacement);
    if (nouveau == texte && valeur) {
        // The key was not there: add it after the first section header.
        const size_t fin = texte.find('\n', texte.find('[')) + 1;
        texte.insert(fin, cle + "=" + valeur + "\n");
        d.Ecrire(fichier, texte);
        return;
    }
    d.Ecrire(fichier, nouveau);
}
