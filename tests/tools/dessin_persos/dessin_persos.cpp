// dessin_persos OUT.png: a line-up of every race of the default rules, both sexes, in the four facings
// (up, right, down, left), drawn by the character pass with the game's generated pictures; the playable
// races a second time wearing a helmet, a mail shirt and a weapon. One row per race and sex, on grass.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "MondeTest.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/ApparencesPersos.h"
#include "render/AffichageMonde.h"
#include "render/ApparencesAffichage.h"
#include "render/ClsAffApparence.h"
#include "render/ClsAffPerso.h"
#include "world/state/ClsJeuMonde.h"

namespace {

// Returns the first object whose picture file has exactly this name, case included, or -1 when
// there is none; the caller has to test for it.
int16_t ObjetNomme(const ClsJeuParam& p, const std::string& fichier) {
    for (int16_t t = 0; t < p.NombreObjets; ++t) {
        if (p.Objet_FichierApparence(t, false) == fichier) return t;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: dessin_persos OUT.png\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);

    MondeTest m(24, 64);  // grass under the whole line-up
    auto& e = m.Etat();
    ClsJeuParam& p = m.Parametres();
    m.Terrain(1, 0, 0, 23, 63);
    // The ground is a single type, so the full tile, look 1, suits all cells and no joining is
    // needed. The product has to follow the map size given above.
    for (int32_t i = 0; i < 24 * 64; ++i) m.Monde().Param_TerrainApparence(i, 1);

    ClsAffPerso affPerso;
    ClsAffApparence affApparence;
    affApparence.Init1(*e.FichierIni);
    affApparence.Init2();
    affPerso.Charger();
    affApparence.Charger();
    affApparence.Definir_Indices_Generaux(p);
    affPerso.Definir_AffApparence(&affApparence);
    e.AffApparences = std::make_unique<ApparencesAffichage>(affPerso, affApparence);

    // Objects are found by picture name because their numbers depend on the rules. One that is not
    // found stays at -1 and is passed over when dressing.
    const int16_t equipement[] = {ObjetNomme(p, "Casque.bmp"), ObjetNomme(p, "CotteMailles.bmp"),
                                  ObjetNomme(p, "EpeeLongue.bmp"), ObjetNomme(p, "BouclierBois.bmp")};
    const int32_t colonne = 56, rangee = 72, gauche = 150, haut = 24;
    struct Legende {
        int32_t y;
        std::string texte;
    };
    // Labels are kept aside because the surface can be created only once the number of rows, and
    // so its height, is known.
    std::vector<Legende> legendes;
    int32_t ligne = 0;
    for (int16_t race = 0; race < p.NombreRaces; ++race) {
        // A race with look categories gets a row for each sex, the letter after its name and the
        // second, dressed block of four figures.
        const bool couches = p.Race_DefinirNombreCategoriesApparences(race) > 0;
        for (int sexe = 0; sexe < 2; ++sexe) {
            const bool feminin = sexe == 1;
            // Races drawn from one sheet whose two sexes share a folder get one row.
            if (feminin && !couches && p.Race_CheminApparence(race, false) == p.Race_CheminApparence(race, true)) continue;
            const int32_t y = haut + ligne * rangee;
            legendes.push_back({y + 16, p.Race_Nom(race) + (couches ? (feminin ? " (F)" : " (M)") : "")});
            for (int habille = 0; habille < (couches ? 2 : 1); ++habille) {
                for (int16_t direction = 1; direction <= 4; ++direction) {
                    // The undressed block takes columns 0 to 3 and the dressed one 4 to 7, moved
                    // 24 pixels further right. The first dressed figure is at 150 + 4 × 56 + 24 =
                    // 398.
                    const int32_t x = gauche + (habille * 4 + direction - 1) * colonne + (habille ? 24 : 0);
                    const int32_t n = e.AjouterEmplacementPerso();
                    ClsJeuPerso& c = e.Persos(n);
                    c.Feminin = feminin;
                    c.Init(n, p);
                    c.Changer_Race_Personnage(race, p);
                    // Set a second time so that the sex of the row holds for the pictures chosen
                    // next, whatever Init and the race change did to it.
                    c.Feminin = feminin;
                    if (c.ChoisirApparence) {
                        c.FichierApparence = e.AffApparences->Tirer_Apparence_Au_Hasard(
                            p.Race_CheminApparence(race, feminin), p, p.Race_CheminAbsolu(race));
                        c.ApparenceChoisie = e.AffApparences->Charger_Hero(c.FichierApparence, feminin);
                    } else {
                        e.AffApparences->Tirer_Apparence_Au_Hasard(c, p);
                        e.AffApparences->Definir_Indices(c);
                    }
                    if (habille) {
                        // Moves on only for objects that exist, so the inventory slots stay
                        // contiguous: without the helmet, the mail shirt takes slot 0. An object
                        // is loaded into its slot before being equipped from it.
                        int16_t place = 0;
                        for (int16_t objet : equipement) {
                            if (objet < 0) continue;
                            c.Objet_Inventaire_Charger(place, objet, p);
                            c.Objet_Equiper(place, p, true, false);
                            ++place;
                        }
                    }
                    c.Actualiser_Bonus();
                    c.ApparenceObjetAfficher = true;
                    c.Direction = direction;
                    // Sideways figures are shown in step 1, the others in step 0.
                    c.NumeroPas = static_cast<int16_t>(direction == 2 || direction == 4 ? 1 : 0);
                    // Centres the figure in its column and puts its feet 8 pixels above the bottom
                    // of the row, so races of different heights share a ground line. A 32 × 48
                    // figure lands at x + 12, y + 16. The size is read after the race change,
                    // which can alter it.
                    c.PositionX = x + (colonne - c.Largeur) / 2;
                    c.PositionY = y + (rangee - 8 - c.Hauteur);
                }
            }
            // Counted only for rows really drawn, so a skipped sex leaves no gap.
            ++ligne;
        }
    }
    // With 32-pixel cells the map is 2048 pixels high, which is 24 + 28 × 72 + 8: beyond 28 rows
    // it has to grow for the grass to reach the bottom.
    const int32_t hauteur = haut + ligne * rangee + 8;
    const int32_t largeur = gauche + 8 * colonne + 24 + 16;
    e.LargeurVue = largeur;
    e.HauteurVue = hauteur;
    e.OrigineVueX = e.OrigineVueY = 0;
    // No figure is the player's, so -1 stands in both places.
    e.NumerosPersosJoueurs = {-1};
    e.NumeroPersoJoueur = -1;

    AffichageMonde aff;
    aff.AffPerso = &affPerso;
    aff.AffApparence = &affApparence;
    aff.Charger_Terrain(m.Monde(), p);
    ostra::Surface ecran(largeur, hauteur);
    // The ground goes first, then the figures, then the text, each over the one before. The two
    // passes are called directly, without Afficher_Vue.
    aff.Afficher_Terrain(0, 0, 0, largeur, hauteur, ecran);
    aff.Afficher_Persos(0, 0, 0, -1, ecran);
    ecran.SetFont(ostra::Police{"Arial", 9, true});
    ecran.SetForeColor(0xFFFFFF);
    for (const Legende& l : legendes) ecran.DrawText(8, l.y, l.texte);
    ecran.DrawText(gauche, 4, "haut, droite, bas, gauche");
    // Starts at 398, the left edge of the first dressed column.
    ecran.DrawText(gauche + 4 * colonne + 24, 4, "équipés");

    QImage image(largeur, hauteur, QImage::Format_RGB16);
    // Copied by rows, since QImage may pad each of them to four bytes and the width comes from the
    // layout constants.
    for (int32_t y = 0; y < hauteur; ++y) std::memcpy(image.scanLine(y), ecran.Ligne(y), static_cast<size_t>(largeur) * 2);
    if (!image.save(QString::fromUtf8(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: %d rows, %d characters\n", argv[1], ligne, e.Persos.Nombre());
    return 0;
}
