// hud_apercu OUT.png [--dossier DIR] [--largeur W --hauteur H] [--fenetre N] [--confirmation] [--anneau F]
// Builds the head-up display of one player on a program folder (the built one by default) and
// writes one frame of it over the screen's background picture Images\Fond<W>.bmp: the frame, the
// status bars with their labels and scores, the build bar, the info bar with the menu bar open, the
// movement and order bar, the shortcut row (a two-handed weapon with its attack and defence gauges,
// potions recharging), two temporary effects, the epoch banner with the emperor, the fief statistics,
// the action line and the automatic-mode notice, the frame counter, the tooltip of the
// automatic-mode button and the cursor over it, all drawn by the HUD itself from a made-up game.
// With --fenetre N, information window N is open (with its page, where it is built); with
// --confirmation, the yes/no box is up; with --anneau F, the radial ring shows face F (0 info, 1 build)
// in the middle of the screen, its first button hovered.
#include <QGuiApplication>
#include <QImage>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "config/DossiersImages.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/NombresFlottants.h"
#include "world/ClsJeuEffet.h"
#include "hud/ClsAffSouris.h"
#include "hud/ClsInterface.h"
#include "hud/ServicesInterface.h"
#include "hud/widgets/ClsIntMessage.h"
#include "hud/widgets/IconesObjets.h"
#include "characters/ClsJeuPerso.h"
#include "render/ClsAffDegats.h"
#include "render/ClsAffEffet.h"
#include "render/ClsAffSprite.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuRessources.h"
#include "render/devices/ClsPerEcran.h"

namespace {

struct DossiersIgnores : ostra::DossiersImages {
    void Ajouter_Dossier(const std::string&) override {}
};

bool EcrirePng(const ostra::Surface& s, const std::string& chemin) {
    QImage image(s.Largeur(), s.Hauteur(), QImage::Format_RGB16);
    for (int32_t y = 0; y < s.Hauteur(); ++y) std::memcpy(image.scanLine(y), s.Ligne(y), static_cast<size_t>(s.Largeur()) * 2);
    return image.save(QString::fromStdString(chemin), "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    std::string sortie, dossier;
    int32_t largeur = 1024, hauteur = 768, fenetre = -1;
    bool confirmation = false;
    int anneau = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--dossier" && i + 1 < argc) dossier = argv[++i];
        else if (a == "--largeur" && i + 1 < argc) largeur = std::stoi(argv[++i]);
        else if (a == "--hauteur" && i + 1 < argc) hauteur = std::stoi(argv[++i]);
        else if (a == "--fenetre" && i + 1 < argc) fenetre = std::stoi(argv[++i]);
        else if (a == "--confirmation") confirmation = true;
        else if (a == "--anneau" && i + 1 < argc) anneau = std::stoi(argv[++i]);
        else sortie = a;
    }
    if (sortie.empty()) {
        std::cerr << "usage : hud_apercu SORTIE.png [--dossier DOSSIER] [--largeur L --hauteur H] [--fenetre N] [--confirmation] [--anneau F]\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qargc = 1;
    QGuiApplication application(qargc, argv);
    try {
        ostra::DefinirDossierProgramme(dossier.empty() ? std::filesystem::path(OSTRA_PROGRAM_DIR_CONSTRUIT) : std::filesystem::path(dossier));
        auto etat = std::make_unique<EtatJeu>();
        etat->FichierIni = std::make_unique<ClsFicINI>();
        etat->Langue = std::make_unique<ClsLangues>(*etat->FichierIni);
        etat->Parametres = std::make_unique<ClsJeuParam>(*etat->FichierIni, *etat->Langue);
        static DossiersIgnores persos, apparences;
        ClsJeuParam& p = *etat->Parametres;
        p.Definir_ReglagesObjets({[] { return true; }, [] { return true; }});
        p.Definir_DossiersImages(&persos, &apparences);
        for (int16_t e = 0; e <= 8; ++e) p.Init(e);
        etat->LargeurVue = largeur, etat->HauteurVue = hauteur;
        ostra::InstallerEtat(std::move(etat));
        // The floating numbers' fonts write the small numbers over the icons.
        ostra::Etat().AffDegats = std::make_unique<ClsAffDegats>();
        ClsAffEffet effets;
        effets.Charger(p);

        ClsPerEcran ecran;
        ecran.Width(largeur);
        ecran.Height(hauteur);
        ClsInterface hud;
        hud.Init1(0, 1, ecran);
        hud.Init2(ecran, p);
        hud.Liens.Effets = &effets;
        ServicesInterface::Brancher_Partie(hud.Liens);
        hud.Liens.NombreTouchesObjets = [] { return int16_t{10}; };
        ClsAffSouris souris;
        souris.Charger();
        ClsIntMessage texte;

        ostra::Surface s(largeur, hauteur);
        ClsAffSprite fond;
        fond.Charger("Fond" + std::to_string(largeur), false, true);
        s.BltFast(0, 0, *fond.Image(), {}, false);

        // A game in progress for the picture: one fief at its first epoch whose emperor is the player's
        // character, a second fief, the character gathering wood with its values partly spent.
        EtatJeu& e = ostra::Etat();
        const int32_t f = e.AjouterEmplacementFief();
        const int32_t f2 = e.AjouterEmplacementFief();
        ClsJeuFief& fief = e.Fiefs(f);
        fief.Nom = "Aubeterre";
        fief.NumeroEquipe = 1;
        fief.NombreCitoyens = 12, fief.NombreMorts = 2;
        fief.Empereur = 0;
        e.Fiefs(f2).Nom = "Valbrume";
        e.Fiefs(f2).NumeroEquipe = 2;
        e.Fiefs(f2).NombreCitoyens = 9;
        e.Chateaux.Redimensionner(2, [](int32_t) { return std::make_unique<ClsJeuBatiment>(); });
        e.Chateaux(0).MaxVie = 400, e.Chateaux(0).Vie = 340;
        e.Chateaux(1).MaxVie = 400, e.Chateaux(1).Vie = 90;
        const int32_t n = e.AjouterEmplacementPerso();
        ClsJeuPerso& perso = e.Persos(n);
        perso.Numero = n;
        perso.Nom = "Aldric";
        perso.NumeroFief = f;
        perso.NumeroChef = -1;
        perso.Dimensionner_Tables(p);
        perso.Dimensionner_Objets(p);
        perso.MaxVie = perso.BonusMaxVie = 120;
        perso.MaxEnergie = perso.BonusMaxEnergie = 80;
        perso.MaxMagie = perso.BonusMaxMagie = 40;
        perso.MaxMoral = perso.BonusMaxMoral = 100;
        perso.Vie = 78, perso.RecuperationVie = 12;
        perso.Energie = 35;
        perso.Magie = 3;
        perso.Moral = 64;
        perso.IA = true;
        perso.Definir_Argent(1000);
        perso.Action = 3;
        perso.IndiceRessource = 0;
        e.Ressources.Redimensionner(1, [](int32_t) { return std::make_unique<ClsJeuRessources>(); });
        e.Ressources(0).Nom = p.TerrainRessources_Nom(0);
        e.Maisons.Redimensionner(1, [](int32_t) { return std::make_unique<ClsJeuBatiment>(); });
        ClsJeuBatiment dehors;

        // Its objects: a two-handed weapon in hand on the first shortcut, its attack partly spent (the
        // red and blue gauges), three single-use potions on the second, recharging after one was drunk,
        // two temporary effects (one running, one permanent).
        int16_t arme = -1, potion = -1;
        for (int16_t t = 0; t < p.NombreObjets; ++t) {
            if (arme < 0 && p.Objet_Categorie(t) == 1) arme = t;
            if (potion < 0 && p.Objet_DureeRecharge(t) > 0 && p.Objet_UtilisationUnique(t)) potion = t;
        }
        if (arme >= 0) {
            perso.Objet_Equipe_Charger(0, arme, p);
            hud.Touches_Raccourci_Objets(arme, 1);
            perso.MaxAttaque = perso.BonusMaxAttaque = 30, perso.Attaque = 12;
            perso.MaxDefense = perso.BonusMaxDefense = 20, perso.Defense = 15;
        }
        if (potion >= 0) {
            for (int k = 0; k < 3; ++k) perso.Objet_Ajouter_Inventaire(potion, p, false);
            hud.Touches_Raccourci_Objets(potion, 2);
            perso.EffetRecharge_Ajouter(potion, p.Objet_DureeRecharge(potion) * 3 / 2);
        }
        perso.Nombre_EffetsTemp(2);
        for (int16_t i = 1; i <= 2; ++i) {
            perso.Definir_EffetTemp_Numero(i, potion >= 0 ? potion : 0);
            perso.Definir_EffetTemp_DureeMax(i, 100);
        }
        perso.Definir_EffetTemp_Duree(1, 35);
        perso.Definir_EffetTemp_Duree(2, -1);
        hud.AfficherEffetsTemporaires = true;
        hud.AutoRecuperation_Carac(0, true);
        hud.AutoRecuperation_CaracPcent(0, 0.5f);
        hud.AfficherBarresStatutScore = true;
        hud.AfficherMessageModeAuto = true;
        hud.AfficherStastistiques = true;
        hud.Actualiser_BoutonsConstruire(perso, dehors, fief, p);
        hud.ActualiserLent(perso, dehors, fief, p);  // no game speed: one refresh at once
        if (!hud.BoutonsInfos.empty()) hud.BoutonsInfos[0].Enabled = true;
        if (hud.BoutonsInfos.size() > 7) hud.BoutonsInfos[7].Enabled = true;
        if (hud.BoutonsMenu.size() > 1) hud.BoutonsMenu[1].MouseOver = true;
        for (auto& b : hud.BoutonsDeplacement) b.Enabled = false;
        if (fenetre >= 0 && fenetre < hud.NombreFenetres) {
            hud.Fenetres[static_cast<size_t>(fenetre)].Visible = true;
            if (static_cast<size_t>(fenetre) < hud.BoutonsInfos.size()) hud.BoutonsInfos[static_cast<size_t>(fenetre)].Enabled = true;
        }
        if (confirmation) hud.FenetreConfirmation->Afficher_Fenetre(0, hud.MessageConfirmationQuitter, 0, 0, largeur, hauteur);
        int32_t sourisX = 0, sourisY = 0;
        if (anneau >= 0) {
            float x = largeur / 2.0f, y = hauteur / 2.0f;
            hud.BoutonsRadiauxMode = static_cast<int16_t>(anneau == 1 ? 1 : 0);
            hud.Activer_BoutonsRadiaux(x, y, 0);
            auto& boutons = anneau == 1 ? hud.BoutonsRadiauxConstruire : hud.BoutonsRadiauxInfos;
            if (!boutons.empty()) boutons[0].MouseOver = true;
            sourisX = largeur / 2 + 60, sourisY = hauteur / 2 + 90;
        }
        hud.Afficher(sourisX, sourisY, perso, dehors, dehors, dehors, fief, false, p, s, 0, 0, largeur, hauteur);
        hud.AfficherFPS = true;
        hud.Afficher_FPS("60", s);

        // The cursor over the automatic-mode button, near the right edge: its tooltip is kept on the screen.
        const ClsIntBouton& survole = hud.BoutonsDeplacement.size() > 14 ? hud.BoutonsDeplacement[14] : hud.BoutonsDeplacement[0];
        const int32_t cx = survole.PositionX + 14, cy = survole.PositionY + 16;
        survole.Afficher_Info_Bulle(cx, cy, texte, s, false);
        souris.Afficher(cx, cy, 0, s);

        if (!EcrirePng(s, sortie)) {
            std::cerr << "hud_apercu : " << sortie << " ne peut pas être écrit\n";
            return 1;
        }
        std::cout << "interface " << hud.FichierInterface << " : " << hud.NombreBoutonsConstruire << " emplacements de construction, "
                  << hud.BoutonsInfos.size() << " boutons d'informations, " << hud.BoutonsDeplacement.size() << " boutons de déplacement et d'ordres\n";
    } catch (const ostra::ErreurFatale& e) {
        std::cerr << "hud_apercu : " << e.what() << '\n';
        return 1;
    }
    return 0;
}
