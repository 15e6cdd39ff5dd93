// hud_apercu OUT.png [--dossier DIR] [--largeur W --hauteur H] [--fenetre N] [--confirmation]
// Builds the head-up display of one player on a program folder (the built one by default) and
// writes one frame of it over the screen's background picture Images\Fond<W>.bmp: the frame, the
// status bars with their labels, the build bar, the info bar with the menu bar open, the movement
// and order bar, the shortcut row, the epoch banner, the action line, the tooltip of the
// automatic-mode button and the cursor over it.
// With --fenetre N, information window N is open (its skin only); with --confirmation, the yes/no
// box is up. The bars, gauges and texts are laid out as the layout file says; their live contents
// (a character's values, which buttons are available) are made up for the picture.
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
#include "engine/EtatJeu.h"
#include "hud/ClsAffSouris.h"
#include "hud/ClsInterface.h"
#include "hud/ClsIntMessage.h"
#include "hud/IconesObjets.h"
#include "render/ClsAffSprite.h"
#include "render/devices/ClsPerEcran.h"

namespace {

struct DossiersIgnores : ostra::DossiersImages {
    void Ajouter_Dossier(const std::string&) override {}
};
// The object icons' display class is not part of the HUD picture: nothing is drawn from it here.
struct IconesAbsentes : ostra::IconesObjets {
    void Charger(const ClsJeuParam&, bool) override {}
};

bool EcrirePng(const ostra::Surface& s, const std::string& chemin) {
    QImage image(s.Largeur(), s.Hauteur(), QImage::Format_RGB16);
    for (int32_t y = 0; y < s.Hauteur(); ++y) std::memcpy(image.scanLine(y), s.Ligne(y), static_cast<size_t>(s.Largeur()) * 2);
    return image.save(QString::fromStdString(chemin), "PNG");
}

// A gauge as the status bars show one: its outline (green when automatic recovery is on), the part
// filled, the recovery threshold's marker.
void Jauge(ostra::Surface& s, const ClsInterface& hud, const ClsIntBouton& barre, double part, uint32_t couleur,
           bool auto_, double seuil) {
    const int32_t e = hud.BarresStatutContourEpaisseur;
    s.SetDrawStyle(ostra::TraitPlein);
    s.SetFillStyle(ostra::RemplissagePlein);
    s.SetForeColor(static_cast<uint32_t>(auto_ ? hud.BarresStatutContourCouleur2 : hud.BarresStatutContourCouleur1));
    s.SetFillColor(static_cast<uint32_t>(auto_ ? hud.BarresStatutContourCouleur2 : hud.BarresStatutContourCouleur1));
    s.DrawBox(barre.PositionX - e, barre.PositionY - e, barre.PositionX + barre.Largeur + e, barre.PositionY + barre.Hauteur + e);
    s.SetForeColor(0x303030);
    s.SetFillColor(0x303030);
    s.DrawBox(barre.PositionX, barre.PositionY, barre.PositionX + barre.Largeur, barre.PositionY + barre.Hauteur);
    s.SetForeColor(couleur);
    s.SetFillColor(couleur);
    s.DrawBox(barre.PositionX, barre.PositionY, barre.PositionX + static_cast<int32_t>(barre.Largeur * part), barre.PositionY + barre.Hauteur);
    if (auto_) {
        const int32_t x = barre.PositionX + static_cast<int32_t>(barre.Largeur * seuil);
        s.SetForeColor(0xFFFFFF);
        s.SetFillColor(0xFFFFFF);
        s.DrawBox(x, barre.PositionY - e, x + e, barre.PositionY + barre.Hauteur + e);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string sortie, dossier;
    int32_t largeur = 1024, hauteur = 768, fenetre = -1;
    bool confirmation = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--dossier" && i + 1 < argc) dossier = argv[++i];
        else if (a == "--largeur" && i + 1 < argc) largeur = std::stoi(argv[++i]);
        else if (a == "--hauteur" && i + 1 < argc) hauteur = std::stoi(argv[++i]);
        else if (a == "--fenetre" && i + 1 < argc) fenetre = std::stoi(argv[++i]);
        else if (a == "--confirmation") confirmation = true;
        else sortie = a;
    }
    if (sortie.empty()) {
        std::cerr << "usage : hud_apercu SORTIE.png [--dossier DOSSIER] [--largeur L --hauteur H] [--fenetre N] [--confirmation]\n";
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
        ostra::FabriqueIconesObjets() = [] { return std::make_unique<IconesAbsentes>(); };

        ClsPerEcran ecran;
        ecran.Width(largeur);
        ecran.Height(hauteur);
        ClsInterface hud;
        hud.Init1(0, 1, ecran);
        hud.Init2(ecran, p);
        ClsAffSouris souris;
        souris.Charger();
        ClsIntMessage texte;

        ostra::Surface s(largeur, hauteur);
        ClsAffSprite fond;
        fond.Charger("Fond" + std::to_string(largeur), false, true);
        s.BltFast(0, 0, *fond.Image(), {}, false);

        if (hud.AfficherCadre) hud.AffCadre.Afficher(0, 0, s, 0);

        // Epoch banner and action line.
        if (hud.AfficherEpoques) {
            const std::string epoque = p.EtiquetteEpoque + " : " + p.Epoque_Nom(0);
            s.SetForeColor(static_cast<uint32_t>(hud.EpoqueCouleur));
            texte.Afficher(hud.EpoquePositionX - static_cast<int32_t>(epoque.size()) * 7 / 2, hud.EpoquePositionY, epoque, s, hud.EpoqueCouleur, true);
        }
        if (hud.AfficherAction && hud.MessagesActions.size() > 3)
            texte.Afficher(hud.MessageActionPositionX, hud.MessageActionPositionY, hud.MessagesActions[3] + " : " + p.TerrainRessources_Nom(0), s,
                           hud.MessageActionCouleur, true);
        if (hud.AfficherMessageModeAuto)
            texte.Afficher(hud.MessageModeAutoPositionX, hud.MessageModeAutoPositionY, hud.MessageModeAutoMessage, s, hud.MessageModeAutoCouleur, true);

        // Status bars: life, energy, magic, morale.
        if (hud.AfficherBarresStatut) {
            const std::string etiquettes[] = {p.EtiquetteVie, p.EtiquetteEnergie, p.EtiquetteMagie, p.EtiquetteMoral};
            const int16_t lx[] = {hud.ViePositionX, hud.EnergiePositionX, hud.MagiePositionX, hud.MoralPositionX};
            const int16_t ly[] = {hud.ViePositionY, hud.EnergiePositionY, hud.MagiePositionY, hud.MoralPositionY};
            const uint32_t couleurs[] = {0x2020D0, 0x20C0E0, 0xD06020, 0x30A030};
            const double parts[] = {0.75, 0.5, 0.9, 0.6};
            const int maxima[] = {120, 80, 40, 100};
            for (size_t b = 0; b < hud.BoutonsBarresStatut.size() && b < 4; ++b) {
                texte.Afficher(lx[b], ly[b], etiquettes[b], s, 0xFFFFFF, true);
                Jauge(s, hud, hud.BoutonsBarresStatut[b], parts[b], couleurs[b], b == 0, 0.5);
                if (hud.AfficherBarresStatutScore) {
                    const std::string score = std::to_string(static_cast<int>(parts[b] * maxima[b])) + " / " + std::to_string(maxima[b]);
                    const auto& barre = hud.BoutonsBarresStatut[b];
                    texte.Afficher(barre.PositionX + hud.BarresStatutScoreDecalageX - static_cast<int32_t>(score.size() * hud.BarresStatutScoreLargeurTexte),
                                   barre.PositionY + hud.BarresStatutScoreDecalageY, score, s, hud.BarresStatutScoreCouleur, true);
                }
            }
        }

        // Build bar: the demolish button and the types available now, those of a later epoch in their
        // own look, a few too dear.
        if (hud.AfficherBoutonsConstruire) {
            for (size_t k = 0; k < hud.BoutonsConstruire.size(); ++k) {
                const int16_t type = hud.TypesBoutonsConstruire[k];
                const int16_t etat = k == 0 ? 1 : p.Batiment_NoEpoque(type) > 1 ? 2 : k % 5 == 4 ? 0 : 1;
                hud.AffBoutonsConstruire[k].Afficher(hud.BoutonsConstruire[k].PositionX, hud.BoutonsConstruire[k].PositionY, 0, etat, s, true, false, 0);
            }
        }
        // Info bar with the menu and pause button on, and the menu bar it opens.
        if (hud.AfficherBoutonsInfos) {
            for (size_t k = 0; k < hud.BoutonsInfos.size() && k < 8; ++k)
                hud.AffBoutonsInfos.Afficher(hud.BoutonsInfos[k].PositionX, hud.BoutonsInfos[k].PositionY, static_cast<int32_t>(k),
                                             k == 7 || static_cast<int32_t>(k) == fenetre ? 1 : 0, s, hud.BoutonInfosTransparents, false, 0);
            if (hud.AfficherBoutonsMenu)
                for (size_t k = 0; k < hud.BoutonsMenu.size(); ++k)
                    hud.AffBoutonsMenu.Afficher(hud.BoutonsMenu[k].PositionX, hud.BoutonsMenu[k].PositionY, static_cast<int32_t>(k), k == 1 ? 1 : 0, s,
                                                hud.BoutonMenuTransparents, false, 0);
        }
        if (hud.AfficherBoutonsDeplacement)
            for (size_t k = 0; k < hud.BoutonsDeplacement.size(); ++k)
                hud.AffBoutonsDeplacement.Afficher(hud.BoutonsDeplacement[k].PositionX, hud.BoutonsDeplacement[k].PositionY, static_cast<int32_t>(k),
                                                   k == 18 ? 1 : 0, s, true, false, 0);
        if (hud.AfficherRaccourciObjets)
            for (size_t k = 0; k < hud.BoutonsRaccourciObjets.size(); ++k)
                hud.AffBoutonsRaccourci.Afficher(hud.BoutonsRaccourciObjets[k].PositionX, hud.BoutonsRaccourciObjets[k].PositionY,
                                                 static_cast<int32_t>(k), k < 2 ? 1 : 0, s, hud.RaccourciObjetsTransparent, false, 0);

        if (fenetre >= 0 && fenetre < hud.NombreFenetres) {
            const auto& f = hud.Fenetres[static_cast<size_t>(fenetre)];
            hud.AffFenetres[static_cast<size_t>(fenetre)].Afficher(f.PositionX, f.PositionY, s, 0);
            texte.Afficher(f.PositionX + 24, f.PositionY + 60, "&Page « " + f.NomPage() + " » : pas encore construite", s, 0, true);
        }
        if (confirmation) {
            hud.FenetreConfirmation->Afficher_Fenetre(0, hud.MessageConfirmationQuitter, 0, 0, largeur, hauteur);
            hud.FenetreConfirmation->Afficher(s, texte);
        }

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
