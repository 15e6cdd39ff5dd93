// The information windows on the recording surface, on tiny worlds: the frame and its geometry, the
// scroll bar, the characteristics, skills, bestiary, objectives and map pages, and the clicks of the
// windows turned into orders or page changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ApplicationGraphique.h"
#include "ImageEssai.h"
#include "base/Encodage.h"
#include "MondeTest.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/ModCommandes.h"
#include "hud/ClsInterface.h"
#include "hud/widgets/IconesObjets.h"
#include "platform/display/JournalDessin.h"
#include "render/devices/ClsPerEcran.h"
#include "hud/ClicsFenetres.h"
#include "windows/CarteImportee.h"
#include "windows/ClsIntFenetre.h"
#include "windows/TextesFenetres.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"

using namespace ostra;

namespace {

struct IconesVides : IconesObjets {
    void Charger(const ClsJeuParam&, bool) override {}
};

struct Fenetres : testing::Test {
    explicit Fenetres(int32_t largeur = 20, int32_t hauteur = 15, const std::function<void(DossierTest&)>& preparer = {})
        : m(largeur, hauteur, preparer) {
        ApplicationGraphique();
        e.LargeurVue = 1024, e.HauteurVue = 768;
        ClsPerEcran ecran;
        ecran.Width(1024);
        ecran.Height(768);
        hud = std::make_unique<ClsInterface>();
        hud->Liens.Icones = [] { return std::make_unique<IconesVides>(); };
        hud->Init1(0, 1, ecran);
        hud->Init2(ecran, m.Parametres());
        ModCommandes::Initialiser_Commandes();
        e.Commandes.clear();
    }

    ClsIntFenetre& W(int k) { return hud->Fenetres[static_cast<size_t>(k)]; }
    void Ouvrir(int16_t k) { hud->Actionner_Boutons_Infos(k == 7 ? 8 : k, 0); }
    void Dessiner(SurfaceEnregistreuse& s) {
        hud->Afficher(0, 0, A, dehors, dehors, dehors, e.Fiefs(f), false, m.Parametres(), s, 0, 0, 1024, 768);
    }
    // The texts drawn inside window k, with their place relative to it.
    struct Texte {
        int32_t x, y;
        std::string t;
        uint32_t couleur;
    };
    std::vector<Texte> Textes(const SurfaceEnregistreuse& s, int k) {
        std::vector<Texte> v;
        for (const Trace& t : s.Journal.Textes()) {
            const int32_t x = t.X - W(k).PositionX, y = t.Y - W(k).PositionY;
            if (x >= 0 && x < 320 && y >= 0 && y < 352) v.push_back({x, y, t.Texte, t.Etat.CouleurTrait});
        }
        return v;
    }
    // The first text t drawn; over a gauge, its letters rather than their white rim.
    static const Texte* Trouver(const std::vector<Texte>& v, const std::string& t) {
        const Texte* premier = nullptr;
        for (const Texte& x : v) {
            if (x.t != t) continue;
            if (x.couleur != 0xFFFFFF) return &x;
            if (premier == nullptr) premier = &x;
        }
        return premier;
    }
    std::vector<int16_t> Commandes() const {
        std::vector<int16_t> v;
        for (const ClsCommande& c : e.Commandes) v.push_back(c.Categorie);
        return v;
    }

    // One call of the HUD's mouse dispatcher, as a frame of the game makes it: the cursor at (x, y),
    // a left or right click or none. Answers whether the HUD holds the cursor and what it is over.
    struct Reponse {
        bool dessus;
        int32_t bouton;
    };
    Reponse Dispatcher(int32_t x, int32_t y, bool gauche, bool droit, SurfaceEnregistreuse& s, bool droitTenu = false) {
        float X = static_cast<float>(x), Y = static_cast<float>(y), Z = 0;
        int32_t bouton = 0;
        int16_t bat = -1, touche = 0;
        bool eg = false, ed = droitTenu, armee = false;
        std::vector<int32_t> selection;
        const bool dessus = hud->Interieur_Boutons(0, X, Y, Z, bouton, bat, A, dehors, dehors, e.Fiefs(f), m.Parametres(), s, gauche,
                                                   droit, eg, false, ed, touche, false, false, false, armee, selection, true, 0, 0,
                                                   1024, 768);
        return {dessus, bouton};
    }

    MondeTest m;
    EtatJeu& e = m.Etat();
    int32_t f = m.Fief();
    int32_t a = m.Perso(0, 64, 64, f);
    ClsJeuPerso& A = e.Persos(a);
    std::unique_ptr<ClsInterface> hud;
    ClsJeuBatiment dehors;
};

// ---- The window as a whole.

TEST_F(Fenetres, LesBoutonsDuCadreSuiventLaFenetre) {
    ClsIntFenetre& w = W(2);
    w.PositionX = 100, w.PositionY = 50;
    EXPECT_EQ(w.BoutonFermer_PositionX(), 380);
    EXPECT_EQ(w.BoutonFermer_PositionY(), 66);
    EXPECT_EQ(w.BoutonDeplacer_PositionX(), 356);
    EXPECT_EQ(w.BoutonDeplacer_PositionY(), 66);
    // The action sheet's cell (Boutons.ini: 24 × 24).
    EXPECT_EQ(w.BoutonFermer_Largeur(), 24);
    EXPECT_EQ(w.BoutonDeplacer_Hauteur(), 24);
    EXPECT_FALSE(w.BoutonFermer_Enabled());
    const int32_t avant[] = {w.BoutonsDefilementPositionX(2), w.BoutonsDefilementPositionY(2), w.BoutonsCompetences_PositionX(3),
                             w.BoutonsCaracPositionY(0), w.BoutonsObjetsPositionX(0), w.BoutonCommercePositionY(0)};
    w.PositionX += 7, w.PositionY -= 5;
    EXPECT_EQ(w.BoutonsDefilementPositionX(2), avant[0] + 7);
    EXPECT_EQ(w.BoutonsDefilementPositionY(2), avant[1] - 5);
    EXPECT_EQ(w.BoutonsCompetences_PositionX(3), avant[2] + 7);
    EXPECT_EQ(w.BoutonsCaracPositionY(0), avant[3] - 5);
    EXPECT_EQ(w.BoutonsObjetsPositionX(0), avant[4] + 7);
    EXPECT_EQ(w.BoutonCommercePositionY(0), avant[5] - 5);
}

TEST_F(Fenetres, LesEnsemblesDeBoutonsSontConstruitsDesRegles) {
    ClsIntFenetre& w = W(0);
    w.PositionX = w.PositionY = 0;
    const int32_t R = m.Parametres().NombreRessources;
    ASSERT_EQ(w.Nombre_Boutons_Commerce(), 3 * R + 3);
    EXPECT_EQ(w.BoutonCommercePositionX(4), 240);
    EXPECT_EQ(w.BoutonCommercePositionY(4), 106);
    EXPECT_EQ(w.BoutonCommercePositionX(3 * R + 2), 216);
    EXPECT_EQ(w.BoutonCommercePositionX(3 * R + 1), 240);
    EXPECT_EQ(w.BoutonCommercePositionX(3 * R), 264);
    EXPECT_EQ(w.BoutonCommercePositionY(3 * R), 48);
    // 32 cells (one tab, so no tab button) and the equipment places after them.
    const int16_t cases = m.Parametres().PersosNombreObjetsInventaire;
    ASSERT_EQ(cases % 32, 0);
    EXPECT_EQ(w.Nombre_Boutons_InventaireOnglets(), cases / 32);
    EXPECT_EQ(w.Nombre_Boutons_Objets(), cases + m.Parametres().PersosNombreObjetsEquipes);
    EXPECT_EQ(w.BoutonsObjetsPositionX(31), 256);
    EXPECT_EQ(w.BoutonsObjetsPositionY(31), 305);
    EXPECT_EQ(w.BoutonsObjetsPositionX(cases + 1), 238);
    EXPECT_EQ(w.BoutonsObjetsPositionY(cases + 3), 39);
    // Eat buttons: one per edible resource, in resource order.
    int32_t mangeables = 0;
    for (int16_t r = 0; r < R; ++r)
        if (m.Parametres().Ressources_Mangeable(r)) {
            EXPECT_EQ(w.BoutonsMangerIndiceRessources(mangeables++), r);
        }
    EXPECT_EQ(w.NombreBoutonsManger, mangeables);
    // Labels of the language file.
    EXPECT_EQ(w.Etiquette(1), "Fermer la fenêtre");
    EXPECT_EQ(w.Etiquette(46), "Montrer aussi les compétences jamais exercées");
}

// Six more monster races (22 in all), each a copy of the last one under a name that sorts last.
void SixRacesDePlus(DossierTest& d) {
    std::string t = d.Lire("Donnees/Parametres_Races.ini");
    const std::string modele = t.substr(t.find("[Race_16]"));
    for (int r = 17; r <= 22; ++r) {
        std::string copie = modele;
        copie.replace(0, 9, "[Race_" + std::to_string(r) + "]");
        const std::string nom = "Zz" + std::to_string(r);
        copie.replace(copie.find("Nom="), copie.find('\n', copie.find("Nom=")) - copie.find("Nom="), "Nom=" + nom);
        const size_t p = copie.find("NomPluriel=");
        copie.replace(p, copie.find('\n', p) - p, "NomPluriel=" + nom + "s");
        const size_t b = copie.find("IndiceBestiaire=");
        copie.replace(b, copie.find('\n', b) - b, "IndiceBestiaire=" + std::to_string(r));
        t += "\n" + copie;
    }
    d.Ecrire("Donnees/Parametres_Races.ini", t);
}

struct Bestiaire22 : Fenetres {
    Bestiaire22() : Fenetres(20, 15, SixRacesDePlus) {}
};

// ---- The scroll bar.

struct Defilement : Fenetres {
    Defilement() : Fenetres(20, 15, SixRacesDePlus) {}
    // Blits of the scroll sheet, by the column of their cell (0 up, 1 down, 2 bar, 3 thumb).
    static std::vector<Trace> Cellule(const SurfaceEnregistreuse& s, int colonne, int largeur) {
        std::vector<Trace> v;
        for (const Trace& t : s.Journal.Blits("Boutons\\Defilement"))
            if (t.Source.Left == colonne * largeur) v.push_back(t);
        return v;
    }
};

TEST_F(Defilement, LePouceVaDuHautAuBasDeLaBarreEtDisparaitSansLigneDeTrop) {
    // The bestiary asks for races − 16 lines; its races are the rules'.
    Ouvrir(5);
    ClsIntFenetre& w = W(5);
    const int16_t N = A.Nombre_de_lignes_du_bestiaire();
    ASSERT_GT(N, 16);
    const int32_t barreY = w.BoutonsDefilementPositionY(2), barreH = w.BoutonsDefilementHauteur(2);
    for (const auto& [d, attendu] : std::vector<std::pair<float, int32_t>>{{0.0f, barreY}, {static_cast<float>(N - 16), barreY + barreH - 16}}) {
        w.DefilementDecalageX = d;
        SurfaceEnregistreuse s(1024, 768, false);
        Dessiner(s);
        const auto pouce = Cellule(s, 3, 16);
        ASSERT_EQ(pouce.size(), 1u);
        EXPECT_EQ(pouce[0].Y, attendu) << "offset " << d;
    }
    EXPECT_EQ(w.DefilementNombreLigne, N - 16);
    EXPECT_TRUE(w.BoutonsDefilementVisible(0));
}

TEST_F(Fenetres, SeizeRacesExactementDonnentUneBarreSansPouce) {
    // The game's own rules have 16 races: the bestiary's count is 0 and no thumb is drawn (its place
    // would divide by 0), the arrows and the bar still are.
    Ouvrir(5);
    ASSERT_EQ(A.Nombre_de_lignes_du_bestiaire(), 16);
    SurfaceEnregistreuse s(1024, 768, false);
    Dessiner(s);
    int pouces = 0, barres = 0;
    for (const Trace& t : s.Journal.Blits("Boutons\\Defilement")) {
        pouces += t.Source.Left == 48;
        barres += t.Source.Left == 32;
    }
    EXPECT_EQ(pouces, 0);
    EXPECT_EQ(barres, 1);
    EXPECT_EQ(W(5).DefilementNombreLigne, 0);
}

TEST_F(Defilement, UneListeDeSeizeLignesExactementNaPasDePouce) {
    Ouvrir(3);
    hud->TabComp.assign(17, ClsJeuCompetences{});
    SurfaceEnregistreuse s(1024, 768, false);
    Dessiner(s);
    EXPECT_EQ(Cellule(s, 3, 16).size(), 1u);
    EXPECT_EQ(W(3).DefilementNombreLigne, 1);
    // 16 records: no bar at all on the skills page.
    hud->TabComp.assign(16, ClsJeuCompetences{});
    SurfaceEnregistreuse s2(1024, 768, false);
    Dessiner(s2);
    EXPECT_TRUE(Cellule(s2, 2, 16).empty());
    EXPECT_FALSE(W(3).BoutonsDefilementVisible(0));
}

TEST_F(Defilement, LesBornesDuDefilement) {
    ClsIntFenetre& w = W(5);
    w.DefilementNombreLigne = 2;
    fenetres::Defilement_Bas(*hud, 3, 5, false);  // a wheel step of 3 moves by one row
    EXPECT_EQ(w.DefilementDecalageX, 1);
    fenetres::Defilement_Bas(*hud, 1, 5, false);
    fenetres::Defilement_Bas(*hud, 1, 5, false);
    EXPECT_EQ(w.DefilementDecalageX, 2);
    fenetres::Defilement_Haut(*hud, 1, 5, false);
    fenetres::Defilement_Haut(*hud, 1, 5, false);
    fenetres::Defilement_Haut(*hud, 1, 5, false);
    EXPECT_EQ(w.DefilementDecalageX, 0);
    // A list shorter than its page: the limit is negative, the offset stays at 0.
    w.DefilementNombreLigne = -3;
    fenetres::Defilement_Bas(*hud, 1, 5, false);
    EXPECT_EQ(w.DefilementDecalageX, 0);
    // The building and resources windows scroll together, whichever is scrolled.
    W(1).DefilementNombreLigne = 4;
    fenetres::Defilement_Bas(*hud, 1, 1, false);
    EXPECT_EQ(W(0).DefilementDecalageX, 1);
    EXPECT_EQ(W(1).DefilementDecalageX, 1);
    fenetres::Defilement_Haut(*hud, 1, 0, false);
    EXPECT_EQ(W(1).DefilementDecalageX, 0);
}

TEST_F(Defilement, LesBoutonsEtLaBarreAuClic) {
    Ouvrir(5);
    ClsIntFenetre& w = W(5);
    int32_t bouton = 0;
    // Before any draw the buttons are hidden: hovering one shows nothing but is still captured.
    SurfaceEnregistreuse cache(1024, 768, false);
    EXPECT_TRUE(fenetres::Interieur_Boutons_Defilement(*hud, w.BoutonsDefilementPositionX(0) + 2, w.BoutonsDefilementPositionY(0) + 2, 5,
                                                       bouton, false, false, cache, false));
    EXPECT_EQ(bouton, 999);
    EXPECT_TRUE(cache.Journal.Textes().empty());
    SurfaceEnregistreuse s(1024, 768, false);
    Dessiner(s);
    // Down arrow.
    EXPECT_TRUE(fenetres::Interieur_Boutons_Defilement(*hud, w.BoutonsDefilementPositionX(1) + 2, w.BoutonsDefilementPositionY(1) + 2, 5,
                                                       bouton, true, false, s, false));
    EXPECT_EQ(bouton, 999);
    EXPECT_EQ(w.DefilementDecalageX, 1);
    // Dragging: the top of the bar is 0, its bottom edge the limit.
    const int32_t x = w.BoutonsDefilementPositionX(2) + 2, y = w.BoutonsDefilementPositionY(2);
    fenetres::Interieur_Boutons_Defilement(*hud, x, y + w.BoutonsDefilementHauteur(2), 5, bouton, false, true, s, false);
    EXPECT_EQ(w.DefilementDecalageX, w.DefilementNombreLigne);
    fenetres::Interieur_Boutons_Defilement(*hud, x, y, 5, bouton, false, true, s, false);
    EXPECT_EQ(w.DefilementDecalageX, 0);
    // Away from the buttons: not captured, NoBouton untouched.
    bouton = 5;
    EXPECT_FALSE(fenetres::Interieur_Boutons_Defilement(*hud, 0, 0, 5, bouton, true, false, s, false));
    EXPECT_EQ(bouton, 5);
}

// ---- The pages.

TEST_F(Fenetres, CaracteristiquesTextesEtJauges) {
    Ouvrir(2);
    A.Nom = "Aldric";
    A.Vie = 37.9;
    SurfaceEnregistreuse s(1024, 768, false);
    Dessiner(s);
    const auto t = Textes(s, 2);
    const auto* nom = Trouver(t, "Aldric");
    ASSERT_NE(nom, nullptr);
    EXPECT_EQ(nom->x, 128);
    EXPECT_EQ(nom->y, 32);
    const std::string vie = "37 / " + std::to_string(static_cast<int>(A.Definir_MaxVie()));
    const auto* v = Trouver(t, vie);
    ASSERT_NE(v, nullptr) << vie;
    EXPECT_EQ(v->x, 104);
    EXPECT_EQ(v->y, 106);
    const auto* r = Trouver(t, m.Parametres().EtiquetteResistances);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->x, 176);
    EXPECT_EQ(r->y, 262);
    // Seven gauges of 80 × 24 at x 215 (their black frames), under the skin.
    int jauges = 0;
    for (const Trace& b : s.Journal.DeGenre(GenreTrace::Boite))
        if (b.Etat.CouleurRemplissage == 0 && b.Etat.StyleTrait == TraitPlein && b.X == W(2).PositionX + 215 &&
            b.Destination.Right - b.X == 80)
            ++jauges;
    EXPECT_EQ(jauges, 7);
    // The hot spot and its tooltip: the attack kind alone when every resistance is at the default.
    EXPECT_EQ(W(2).BoutonsCaracPositionX(0), W(2).PositionX + 176);
    EXPECT_EQ(W(2).BoutonsCaracLargeur(1), 0);
    EXPECT_EQ(W(2).BoutonsCaracInfoBulle(1, A, m.Parametres()), "");
}

// The level row: the whole level at (104, 82), then its hundredths as the level reads with two decimals
// at (244, 82). The level adds a tenth per characteristic level and a hundredth per skill level, so
// its binary sum may fall just under the decimal one (1.57 as 1.5699999…): it still reads 57.
TEST_F(Fenetres, CaracteristiquesLeNiveauEtSesCentiemes) {
    Ouvrir(2);
    struct Cas {
        int32_t caracs;   // characteristic levels, all on attack
        int16_t premiere, seconde;  // the first two special skills' levels
        const char* niveau;
        const char* centiemes;
    } cas[] = {
        {0, 0, 0, "1", "0 %"},      {0, 13, 0, "1", "13 %"},    {2, 37, 0, "1", "57 %"},
        {25, 7, 0, "3", "57 %"},    {20, 57, 0, "3", "57 %"},   {2, 81, 0, "2", "1 %"},
        {3, 75, 0, "2", "5 %"},     {0, 15, 1, "1", "16 %"},
    };
    ASSERT_GE(A.Nombre_CompetencesSpeciales(), 2);
    for (const Cas& c : cas) {
        A.NivAttaque = c.caracs;
        A.NivDefense = A.NivMoral = A.NivMagie = A.NivEnergie = A.NivVie = 0;
        for (int32_t k = 0; k < A.Nombre_CompetencesSpeciales(); ++k) A.Niveau_CompetenceSpeciales(k, 0);
        for (int32_t k = 0; k < A.Nombre_CompetencesRessources(); ++k) A.Niveau_CompetenceRessources(k, 0);
        for (int32_t k = 0; k < A.Nombre_CompetencesServices(); ++k) A.Niveau_CompetenceServices(k, 0);
        for (int32_t k = 0; k < A.Nombre_CompetencesObjets(); ++k) A.Niveau_CompetenceObjets(k, 0);
        A.Niveau_CompetenceSpeciales(0, c.premiere);
        A.Niveau_CompetenceSpeciales(1, c.seconde);
        SurfaceEnregistreuse s(1024, 768, false);
        Dessiner(s);
        std::string niveau, centiemes;
        for (const Texte& x : Textes(s, 2)) {
            if (x.x == 104 && x.y == 82) niveau = x.t;
            if (x.x == 244 && x.y == 82) centiemes = x.t;
        }
        SCOPED_TRACE(std::to_string(c.caracs) + " + " + std::to_string(c.premiere) + " + " + std::to_string(c.seconde));
        EXPECT_EQ(niveau, c.niveau);
        EXPECT_EQ(centiemes, c.centiemes);
    }
}

// The progress figures lie over their gauges, white where done and black where not: each figure
// reads over both. Over the gauge's black part some of the figure's pixels are not black, over its
// white part some are not white: an 18 % level (its figure wholly over black), a morale at 52 % (its
// "%" past the white), a life at 90 % (its figure wholly over white); on the skills page, a skill at
// 0 % and one at 75 %.
TEST_F(Fenetres, LesPourcentagesSeLisentSurLeNoirEtLeBlancDesJauges) {
    const uint32_t noir = Surface::VersPixel(0), blanc = Surface::VersPixel(0xFFFFFF);
    // In window k, the pixels of row y (text's top) from x1 to x2 that are not of the given colour.
    const auto autres = [&](const SurfaceEnregistreuse& s, int k, int32_t y, int32_t x1, int32_t x2, uint32_t couleur) {
        int32_t n = 0;
        for (int32_t yy = y + 2; yy < y + 14; ++yy)
            for (int32_t x = x1; x < x2; ++x) n += s.GetLockedPixel(W(k).PositionX + x, W(k).PositionY + yy) != couleur;
        return n;
    };
    Ouvrir(2);
    W(2).PositionX = 100, W(2).PositionY = 60;
    A.NivAttaque = 1;  // level 1.1 ...
    for (int32_t k = 0; k < A.Nombre_CompetencesSpeciales(); ++k) A.Niveau_CompetenceSpeciales(k, 0);
    for (int32_t k = 0; k < A.Nombre_CompetencesRessources(); ++k) A.Niveau_CompetenceRessources(k, 0);
    for (int32_t k = 0; k < A.Nombre_CompetencesServices(); ++k) A.Niveau_CompetenceServices(k, 0);
    for (int32_t k = 0; k < A.Nombre_CompetencesObjets(); ++k) A.Niveau_CompetenceObjets(k, 0);
    A.Niveau_CompetenceSpeciales(0, 8);  // ... and 0.08: 1.18
    A.ExpNivMoral = 0, A.ExpNivPlusMoral = 100, A.ExpMoral = 52;
    A.ExpNivVie = 0, A.ExpNivPlusVie = 100, A.ExpVie = 90;
    SurfaceEnregistreuse s(1024, 768);
    Dessiner(s);
    EcrireImageEssai(s, "caracteristiques_pourcentages");
    const auto t = Textes(s, 2);
    ASSERT_NE(Trouver(t, "18 %"), nullptr);
    ASSERT_NE(Trouver(t, "52%"), nullptr);
    ASSERT_NE(Trouver(t, "90 %"), nullptr);
    // The gauges run from x 215 to 295: the level's done to 229, the morale's to 256, the life's to 287;
    // each figure's letters are counted 7 pixels wide from x 244 (240 on the skills page).
    EXPECT_GT(autres(s, 2, 82, 244, 244 + 7 * 4, noir), 0) << "18 %";
    EXPECT_GT(autres(s, 2, 178, 258, 244 + 7 * 3, noir), 0) << "the % of 52%";
    EXPECT_GT(autres(s, 2, 178, 244, 256, blanc), 0) << "52";
    EXPECT_GT(autres(s, 2, 106, 244, 244 + 7 * 4, blanc), 0) << "90 %";

    hud->Fenetres_Visible(2, false);
    Ouvrir(3);
    W(3).PositionX = 100, W(3).PositionY = 60;
    hud->TabComp.assign(2, ClsJeuCompetences{});
    hud->TabComp[0].Nom = "Zero", hud->TabComp[0].NivPlus = 0.0f;
    hud->TabComp[1].Nom = "Presque", hud->TabComp[1].NivPlus = 0.75f;
    SurfaceEnregistreuse c(1024, 768);
    Dessiner(c);
    EcrireImageEssai(c, "competences_pourcentages");
    const auto u = Textes(c, 3);
    ASSERT_NE(Trouver(u, "00%"), nullptr);
    ASSERT_NE(Trouver(u, "75%"), nullptr);
    // Rows at 86 and 102, gauges from 215 to 296.
    EXPECT_GT(autres(c, 3, 86, 240, 240 + 7 * 3, noir), 0) << "00%";
    EXPECT_GT(autres(c, 3, 102, 240, 240 + 7 * 3, blanc), 0) << "75%";
}

// A life bonus shows in dark red at (179, 106) from one point either way: "+1", "-1", nothing at 0.
TEST_F(Fenetres, CaracteristiquesBonusDesUnPoint) {
    Ouvrir(2);
    A.Vie = 10;
    A.Actualiser_Bonus();
    const int32_t base = A.BonusMaxVie - static_cast<int32_t>(A.Definir_BonusVie());
    for (const auto& [points, texte] : {std::pair{1, "+1"}, std::pair{0, ""}, std::pair{-1, "-1"}, std::pair{2, "+2"}}) {
        A.BonusMaxVie = base + points;
        ASSERT_EQ(A.Definir_BonusVie(), points);
        SurfaceEnregistreuse s(1024, 768, false);
        Dessiner(s);
        std::string vu;
        for (const Texte& x : Textes(s, 2))
            if (x.x == 179 && x.y == 106) vu = x.t;
        EXPECT_EQ(vu, texte) << points;
    }
}

TEST_F(Fenetres, CaracteristiquesVitaliteVitesseEtTitre) {
    Ouvrir(2);
    ClsJeuParam& P = m.Parametres();
    struct Cas {
        double bonusVitalite;
        bool vivant;
        bool auMaximum;
        std::string vitalite;  // the bonus at (179, 298), "" for none
        std::string vitesse;   // the value at (104, 322)
    };
    const std::string pc = P.EtiquettePourcent;
    const Cas cas[] = {
        {1.25, true, false, "+25" + pc, ""},
        {0.9, true, false, "-10" + pc, ""},
        {1.0, true, false, "", ""},
        {1.25, false, false, "", "6"},
        {1.0, true, true, "", "MAX."},
    };
    for (const Cas& c : cas) {
        A.BonusVitalite = c.bonusVitalite;
        A.Vie = c.vivant ? 10 : 0;
        A.LongueurPasMax = 16;
        A.Longueur_PasTemp = c.auMaximum ? 16 : 3;
        SurfaceEnregistreuse s(1024, 768, false);
        Dessiner(s);
        const auto t = Textes(s, 2);
        std::string bonus, vitesse;
        for (const Texte& x : t) {
            if (x.x == 179 && x.y == 298) bonus = x.t;
            if (x.x == 104 && x.y == 322) vitesse = x.t;
        }
        EXPECT_EQ(bonus, c.vitalite) << c.bonusVitalite << " vivant " << c.vivant;
        if (!c.vitesse.empty()) {
            EXPECT_EQ(vitesse, c.vitesse);
        }
        if (!c.vitalite.empty()) {
            const Texte* vu = Trouver(t, c.vitalite);
            ASSERT_NE(vu, nullptr) << c.vitalite;
            EXPECT_EQ(vu->couleur, 128u);
        }
    }
    // An emperor shows the title of its fief's epoch instead of a trade.
    A.Vie = 10;
    A.Empereur = true;
    SurfaceEnregistreuse s(1024, 768, false);
    Dessiner(s);
    const auto t = Textes(s, 2);
    const auto* titre = Trouver(t, P.Epoque_EmpereurNom(e.Fiefs(f).Epoque, A.Feminin));
    ASSERT_NE(titre, nullptr);
    EXPECT_EQ(titre->x, 104);
    EXPECT_EQ(titre->y, 58);
    EXPECT_EQ(Trouver(t, P.EtiquetteMetier + " :"), nullptr);
}

// The tooltip of the resistances, as its text and as the cursor over the characteristics page's first
// button draws it: the attack's resistance, then each resistance away from the default. One at the
// rules' minimum (1 is the default, 0 the minimum, 2 the maximum: damage taken times 0 to 2) protects
// the most and reads "MAX.", one at the maximum protects the least and reads "MIN."; one between reads
// the protection in per cent; one that lets more damage through is red. Each has its own value.
TEST_F(Fenetres, LInfoBulleDesResistances) {
    ClsJeuParam& P = m.Parametres();
    ASSERT_GE(P.NombreResistances, 4);
    ASSERT_EQ(P.ResistanceMinimum, 0.0f);
    ASSERT_EQ(P.ResistanceMaximum, 2.0f);
    ASSERT_EQ(P.ResistanceDefaut, 1.0f);
    const struct Cas {
        int16_t resistance;
        float valeur;
        const char* montre;  // what follows the resistance's name
        bool rouge;
    } cas[] = {{0, 0.8f, "+20%", false}, {1, 1.5f, "-50%", true}, {2, 0.0f, "MAX.", false}, {3, 2.0f, "MIN.", true}};
    for (int16_t i = 0; i < P.NombreResistances; ++i) A.Definir_ResistanceDepart(i, P.ResistanceDefaut);
    for (const Cas& c : cas) A.Definir_ResistanceDepart(c.resistance, c.valeur);
    A.Actualiser_Bonus();
    std::string attendu = P.Resistance_Attaque(A.Definir_AttaqueResistance());
    for (const Cas& c : cas) attendu += std::string("#") + (c.rouge ? "&" : "") + P.Resistance_NomComplet(c.resistance) + " : " + c.montre;
    EXPECT_EQ(W(2).BoutonsCaracInfoBulle(0, A, P), attendu);

    Ouvrir(2);
    SurfaceEnregistreuse s(1024, 768, false);
    Dessiner(s);
    ASSERT_TRUE(W(2).Visible);
    ASSERT_GT(W(2).BoutonsCaracNombre(), 0);
    s.Journal.Effacer();
    const Reponse r = Dispatcher(W(2).BoutonsCaracPositionX(0) + 2, W(2).BoutonsCaracPositionY(0) + 2, false, false, s);
    EXPECT_TRUE(r.dessus);
    std::vector<std::string> lignes;
    for (const Trace& t : s.Journal.Textes()) lignes.push_back(t.Texte);
    for (const Cas& c : cas) {
        const std::string ligne = P.Resistance_NomComplet(c.resistance) + " : " + c.montre;
        EXPECT_NE(std::find(lignes.begin(), lignes.end(), ligne), lignes.end())
            << ligne << " not among " << testing::PrintToString(lignes);
    }
}

TEST_F(Fenetres, CompetencesLignesNiveauxEtOnglets) {
    Ouvrir(3);
    std::vector<ClsJeuCompetences> liste(20);
    for (size_t i = 0; i < liste.size(); ++i) liste[i].Nom = "C" + std::to_string(i + 1);
    liste[3].Valeur = 12, liste[3].NivPlus = 0.05f, liste[3].Active = true;
    liste[4].Valeur = 7, liste[4].NivPlus = 0.999f, liste[4].Bonus = true;
    hud->TabComp = liste;
    hud->CompetencesTri = 1;
    W(3).DefilementDecalageX = 3;
    SurfaceEnregistreuse s(1024, 768, false);
    Dessiner(s);
    const auto t = Textes(s, 3);
    // Offset 3: records 4 to 19 on rows 0 to 15.
    ASSERT_NE(Trouver(t, "C4"), nullptr);
    EXPECT_EQ(Trouver(t, "C4")->y, 86);
    EXPECT_EQ(Trouver(t, "C4")->couleur, 128u);
    EXPECT_EQ(Trouver(t, "C19")->y, 86 + 16 * 15);
    EXPECT_EQ(Trouver(t, "C3"), nullptr);
    EXPECT_EQ(Trouver(t, "C20"), nullptr);
    EXPECT_EQ(Trouver(t, "C5")->couleur, 0u);
    EXPECT_EQ(Trouver(t, "12")->x, 216 - 24);
    EXPECT_EQ(Trouver(t, "7")->x, 216 - 16);
    EXPECT_EQ(Trouver(t, "7")->couleur, 128u);
    EXPECT_EQ(Trouver(t, "05%")->y, 86);
    EXPECT_EQ(Trouver(t, "99%")->y, 102);
    // The tabs: tab 1 chosen (row 1), the others not; tab 3 follows the show-all switch.
    std::vector<int32_t> lignes;
    for (const Trace& b : s.Journal.Blits("Boutons\\Competences")) lignes.push_back(b.Source.Top / 20);
    EXPECT_EQ(lignes, (std::vector<int32_t>{0, 1, 0, 0}));
}

// The skills window is opaque: the gauge column the skin leaves open shows no pixel of what lies under
// the window, whatever the number of rows (none, a few, a full page).
TEST_F(Fenetres, LaColonneDesNiveauxNeLaissePasVoirCeQuiEstDessous) {
    Ouvrir(3);
    W(3).PositionX = 100, W(3).PositionY = 50;
    const uint16_t carte = Surface::VersPixel(0x00FF00);
    for (size_t n : {0u, 3u, 16u}) {
        SCOPED_TRACE(n);
        hud->TabComp.assign(n, ClsJeuCompetences{});
        for (size_t i = 0; i < n; ++i) hud->TabComp[i].Nom = "C", hud->TabComp[i].NivPlus = 0.5f;
        SurfaceEnregistreuse s(1024, 768);
        s.BltColorFill({}, carte);
        Dessiner(s);
        int32_t apparents = 0;
        for (int32_t y = 50 + 86; y < 50 + 86 + 16 * 16 + 1; ++y)
            for (int32_t x = 100 + 215; x < 100 + 215 + 81; ++x) apparents += s.GetLockedPixel(x, y) == carte;
        EXPECT_EQ(apparents, 0);
        // The rows' gauges are still drawn over the paper (a half-done gauge per row).
        EXPECT_EQ(s.GetLockedPixel(100 + 215 + 10, 50 + 86 + 8) == s.GetLockedPixel(100 + 215 + 70, 50 + 86 + 8), n == 0);
    }
}

TEST_F(Bestiaire22, ParOrdreAlphabetiqueAvecDecalage) {
    Ouvrir(5);
    ClsJeuParam& P = m.Parametres();
    const int16_t N = A.Nombre_de_lignes_du_bestiaire();
    ASSERT_GE(N, 20);
    const int16_t r1 = P.Bestiaire_Ordre_Alpha(1), r5 = P.Bestiaire_Ordre_Alpha(5), r19 = P.Bestiaire_Ordre_Alpha(19);
    A.Definir_Bestiaire(r1, 4);
    A.Definir_Bestiaire(r5, 1);
    A.Definir_Bestiaire(r19, 2);
    W(5).DefilementDecalageX = 2;
    SurfaceEnregistreuse s(1024, 768, false);
    Dessiner(s);
    const auto t = Textes(s, 5);
    const auto* cinq = Trouver(t, P.Race_Nom(r5, false, false) + " :");
    const auto* dixneuf = Trouver(t, P.Race_Nom(r19, false, true) + " :");
    ASSERT_NE(cinq, nullptr);
    ASSERT_NE(dixneuf, nullptr);
    EXPECT_EQ(cinq->y, 86);
    EXPECT_EQ(cinq->x, 32);
    EXPECT_EQ(dixneuf->y, 102);
    EXPECT_EQ(Trouver(t, P.Race_Nom(r1, false, true) + " :"), nullptr);
    EXPECT_EQ(Trouver(t, "2")->x, 192);
}

TEST_F(Fenetres, ObjectifsEtLeursSeparations) {
    Ouvrir(7);
    hud->Objectifs = {"Un", "Deux", "Trois"};
    SurfaceEnregistreuse s(1024, 768, false);
    Dessiner(s);
    const auto t = Textes(s, 7);
    EXPECT_EQ(Trouver(t, "Un")->y, 120);
    EXPECT_EQ(Trouver(t, "Deux")->y, 144);
    EXPECT_EQ(Trouver(t, "Trois")->y, 168);
    std::vector<int32_t> ys;
    for (const Trace& l : s.Journal.DeGenre(GenreTrace::Ligne)) ys.push_back(l.Y - W(7).PositionY);
    // Each separator in the gap between two objectives: under the 16-pixel line, above the next text.
    EXPECT_EQ(ys, (std::vector<int32_t>{140, 164}));
}

// An objective wider than the page is cut into lines between x 32 and 292; the next objective and the
// separator between them follow its last line.
TEST_F(Fenetres, UnLongObjectifEstCoupeDansLaPage) {
    Ouvrir(7);
    hud->Objectifs = {"Quand la meute sortira de la forêt, tuez tous les loups.", "Survivre"};
    SurfaceEnregistreuse s(1024, 768, false);
    Dessiner(s);
    const auto t = Textes(s, 7);
    // 260 pixels hold 37 characters: cut after "forêt,".
    ASSERT_NE(Trouver(t, "Quand la meute sortira de la forêt,"), nullptr);
    EXPECT_EQ(Trouver(t, "Quand la meute sortira de la forêt,")->y, 120);
    ASSERT_NE(Trouver(t, "tuez tous les loups."), nullptr);
    EXPECT_EQ(Trouver(t, "tuez tous les loups.")->y, 136);
    ASSERT_NE(Trouver(t, "Survivre"), nullptr);
    EXPECT_EQ(Trouver(t, "Survivre")->y, 160);
    for (const Texte& x : t) EXPECT_LE(x.x + 7 * static_cast<int32_t>(NombreCaracteres(x.t)), 292) << x.t;
    std::vector<int32_t> ys;
    for (const Trace& l : s.Journal.DeGenre(GenreTrace::Ligne)) ys.push_back(l.Y - W(7).PositionY);
    EXPECT_EQ(ys, (std::vector<int32_t>{156}));
}

// The necropolis won (six objectives, the end's reason last) and the forest lost when the hermit was
// attacked and night fell (seven), several of two or three lines: every line is drawn on the skin's
// paper, under the title and above the bottom frame (y 56 to 336 from the window's top), each
// objective whole, the end's reason last. A list too long for the whole page leaves its oldest
// objectives out, said by "..." at the top, and shows the newest whole.
TEST_F(Fenetres, LesObjectifsRestentDansLaPageEtLeDernierSeLitEnEntier) {
    Ouvrir(7);
    W(7).PositionX = 100, W(7).PositionY = 40;
    struct Cas {
        const char* nom;
        std::vector<std::string> objectifs;
        size_t montres;  // the newest objectives shown
    };
    std::vector<std::string> quinze;
    for (int k = 1; k <= 15; ++k) quinze.push_back("Objectif " + std::to_string(k));
    const Cas cas[] = {
        {"objectifs_necropole",
         {"À l'est, détruisez les gardiens de la nécropole, puis rasez-la.",
          "Menez vos soldats : bouton gauche enfoncé, encadrez-les avec vous, puis cliquez où aller ou sur l'ennemi.",
          "Si toute votre escouade tombe, vous et vos soldats, le siège est perdu.",
          "Gardez aussi votre château : s'il tombe, vous n'y reviendrez plus à la vie.", "Les spectres sortent des tombes !",
          "La nécropole est rasée et ses gardiens détruits : le royaume est sauf !"},
         6},
        {"objectifs_foret",
         {"Rejoignez la cabane de l'ermite, à l'est, près des ossements.",
          "Les araignées se réveillent dans deux minutes : arrivez avant elles.",
          "Si l'ermite meurt ou si la nuit tombe, tout est perdu.",
          "Les araignées se réveillent dans une minute : courez chez l'ermite !",
          "Les araignées s'éveillent : l'ermite peut mourir en moins d'une minute !",
          "L'ermite est attaqué : il peut mourir en quelques secondes !", "La nuit est tombée avant que vous trouviez l'ermite."},
         7},
        // (336 − 80) / 24 rounded up: 11 one-line objectives under the "...".
        {"objectifs_quinze", quinze, 11},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        hud->Objectifs = c.objectifs;
        SurfaceEnregistreuse s(1024, 768);
        Dessiner(s);
        EcrireImageEssai(s, c.nom);
        std::vector<Texte> lignes;
        for (const Texte& t : Textes(s, 7))
            if (t.y > 48) lignes.push_back(t);  // below the title
        ASSERT_FALSE(lignes.empty());
        for (const Texte& t : lignes) {
            EXPECT_GE(t.y, 56) << t.t;
            EXPECT_LE(t.y + 16, 336) << t.t;
        }
        // The page's lines joined read the objectives shown, whole and in order, the newest last.
        std::string lu;
        for (const Texte& t : lignes) lu += (lu.empty() ? "" : " ") + t.t;
        std::string attendu = c.montres < c.objectifs.size() ? "..." : "";
        for (size_t i = c.objectifs.size() - c.montres; i < c.objectifs.size(); ++i)
            attendu += (attendu.empty() ? "" : " ") + c.objectifs[i];
        EXPECT_EQ(lu, attendu);
    }
}

// ---- The map.

struct Carte : Fenetres {
    Carte() : Fenetres(200, 100) {}
};

TEST_F(Carte, PlacementCouleursEtRectangleDeLaVue) {
    Ouvrir(6);
    ClsIntFenetre& w = W(6);
    w.PositionX = 100, w.PositionY = 40;
    // An enemy outside, the player's character at the world's corner.
    const int32_t g = m.Fief();
    const int32_t b = m.Perso(0, 320, 160, g);
    A.PositionX = A.PositionY = 0;
    SurfaceEnregistreuse s(1024, 768, false);
    hud->Afficher(0, 0, A, dehors, dehors, dehors, e.Fiefs(f), false, m.Parametres(), s, 0, 0, 1024, 768);
    // 200 × 100 cells: 288 × 144 at window + (16, 54 + 72).
    EXPECT_EQ(w.Definir_Carte_Largeur(), 288);
    EXPECT_EQ(w.Definir_Carte_Hauteur(), 144);
    EXPECT_EQ(w.Definir_Carte_PositionX(), 116);
    EXPECT_EQ(w.Definir_Carte_PositionY(), 40 + 54 + 72);
    std::vector<Trace> cercles = s.Journal.DeGenre(GenreTrace::Cercle);
    ASSERT_EQ(cercles.size(), 2u);
    // Drawn from the last character down: the enemy first, in red; then the player, in green, at the
    // picture's corner + (2, 2).
    const double echelle = 288.0 / (200.0 * m.Monde().LargeurCase);
    EXPECT_EQ(cercles[0].Etat.CouleurTrait, 0xC0u);
    EXPECT_EQ(cercles[0].X, VersEntier32(e.Persos(b).PositionX * echelle + 116 + 2));
    EXPECT_EQ(cercles[1].Etat.CouleurTrait, 0x8000u);
    EXPECT_EQ(cercles[1].X, 118);
    EXPECT_EQ(cercles[1].Y, 40 + 54 + 72 + 2);
    // The cross through the player, then the view's outline, transparent.
    const auto lignes = s.Journal.DeGenre(GenreTrace::Ligne);
    ASSERT_GE(lignes.size(), 2u);
    EXPECT_EQ(lignes[lignes.size() - 2].Y, 168);
    EXPECT_EQ(lignes.back().X, 118);
    const auto boites = s.Journal.DeGenre(GenreTrace::Boite);
    ASSERT_FALSE(boites.empty());
    const Trace& vue = boites.back();
    EXPECT_EQ(vue.Etat.StyleRemplissage, RemplissageTransparent);
    EXPECT_EQ(vue.Etat.CouleurTrait, 0x8000u);
    EXPECT_EQ(vue.X, 116);
    // The hatched background box without an imported map.
    bool hachures = false;
    for (const Trace& bo : boites) hachures |= bo.Etat.StyleRemplissage == HachuresCroisees && bo.Etat.CouleurRemplissage == 0xC0FFC0;
    EXPECT_TRUE(hachures);
}

TEST_F(Carte, ChateauxEtMaisonsSelonLEquipe) {
    Ouvrir(6);
    ClsIntFenetre& w = W(6);
    w.PositionX = w.PositionY = 0;
    const int32_t g = m.Fief();
    const int32_t b = m.Perso(0, 900, 900, g);
    const double echelle = 288.0 / (200.0 * m.Monde().LargeurCase);  // the same both ways (a 2:1 world)
    for (const auto& [k, x] : std::vector<std::pair<int32_t, int32_t>>{{f, 400}, {g, 1600}}) {
        ClsJeuBatiment& c = e.Chateaux(k);
        c.Vie = c.MaxVie = 100;
        c.PositionX = x, c.PositionY = 200, c.Largeur = 160, c.Hauteur = 120;
    }
    const ClsJeuBatiment& sienne = m.Maison(a, 0, 640, 320);
    const ClsJeuBatiment& autre = m.Maison(b, 0, 1280, 640);
    SurfaceEnregistreuse s(1024, 768, false);
    Dessiner(s);
    const auto boite = [&](uint32_t couleur) -> const Trace* {
        static std::vector<Trace> boites;
        boites = s.Journal.DeGenre(GenreTrace::Boite);
        for (const Trace& t : boites)
            if (t.Etat.CouleurRemplissage == couleur && t.Etat.StyleRemplissage == RemplissagePlein) return &t;
        return nullptr;
    };
    const int32_t x0 = 16, y0 = 54 + 72;
    // The player's castle light grey, the other dark grey: 8 × 8 from a quarter into the castle.
    const Trace* c1 = boite(0xE0E0E0);
    ASSERT_NE(c1, nullptr);
    EXPECT_EQ(c1->Destination, (Rect{VersEntier32(440 * echelle + x0), VersEntier32(230 * echelle + y0),
                                     VersEntier32(440 * echelle + x0 + 8), VersEntier32(230 * echelle + y0 + 8)}));
    ASSERT_NE(boite(0x404040), nullptr);
    // The player's own house green, an enemy's light red: 5 × 5 moved by (1, 2).
    const Trace* h1 = boite(0x8000);
    ASSERT_NE(h1, nullptr);
    EXPECT_EQ(h1->Destination, (Rect{VersEntier32(sienne.PositionX * echelle + x0 + 1), VersEntier32(sienne.PositionY * echelle + y0 + 2),
                                     VersEntier32(sienne.PositionX * echelle + x0 + 6), VersEntier32(sienne.PositionY * echelle + y0 + 7)}));
    const Trace* h2 = boite(0xC0C0FF);
    ASSERT_NE(h2, nullptr);
    EXPECT_EQ(h2->X, VersEntier32(autre.PositionX * echelle + x0 + 1));
    EXPECT_EQ(boite(0xFFC0C0), nullptr);
}

// The player's own summoned creatures are green like the player; a teammate (of its fief or of another
// fief of its team) and the creature a teammate summoned are blue; an enemy and an enemy's creature red.
TEST_F(Carte, LesCreaturesInvoqueesParLeJoueurSontVertes) {
    Ouvrir(6);
    W(6).PositionX = W(6).PositionY = 0;
    const int32_t g = m.Fief();
    A.PositionX = A.PositionY = 0;
    const int32_t allie = m.Perso(0, 320, 0, f);
    const int32_t ennemi = m.Perso(0, 640, 0, g);
    // A third fief on the player's team.
    const int32_t h = m.Fief();
    e.Fiefs(h).NumeroEquipe = e.Fiefs(f).NumeroEquipe;
    // Each character on its own column, so that its circle tells who it is.
    struct Cas {
        int32_t x;
        int32_t chef;  // -1: not summoned
        int32_t fief;
        uint32_t couleur;
    };
    const Cas cas[] = {
        {960, a, f, 0x8000},        // the player's creature
        {1280, allie, f, 0xC00000},  // a teammate's creature
        {1600, ennemi, g, 0xC0},     // an enemy's creature
        {1920, a, g, 0x8000},        // the player's creature, though counted in another fief
        {2240, -1, h, 0xC00000},     // a character of another fief of the player's team
    };
    std::map<int32_t, uint32_t> attendu{{0, 0x8000}, {320, 0xC00000}, {640, 0xC0}};
    for (const Cas& c : cas) {
        const int32_t k = m.Perso(0, c.x, 0, c.fief);
        e.Persos(k).NumeroChef = c.chef;
        if (c.fief == h) e.Persos(k).NumeroEquipe = A.NumeroEquipe;
        ASSERT_EQ(e.Persos(k).Invocation(), c.chef >= 0);
        attendu[c.x] = c.couleur;
    }
    SurfaceEnregistreuse s(1024, 768, false);
    Dessiner(s);
    const double echelle = 288.0 / (200.0 * m.Monde().LargeurCase);
    std::map<int32_t, uint32_t> vu;
    for (const Trace& t : s.Journal.DeGenre(GenreTrace::Cercle))
        for (const auto& [x, couleur] : attendu)
            if (t.X == VersEntier32(x * echelle + 16 + 2)) vu[x] = t.Etat.CouleurTrait;
    EXPECT_EQ(vu, attendu);
}

// The windows reach the engine through their own HUD's links: the click mark and the view the
// minimap moves. Another HUD's links hear nothing of this one's windows.
TEST_F(Carte, LesFenetresPassentParLesLiensDeLeurHud) {
    ClsPerEcran ecran;
    ecran.Width(1024);
    ecran.Height(768);
    ClsInterface autre;
    autre.Liens.Icones = [] { return std::make_unique<IconesVides>(); };
    autre.Init1(0, 1, ecran);
    autre.Init2(ecran, m.Parametres());
    std::vector<std::string> autreAppels, appels;
    autre.Liens.EffetClique = [&](int32_t, int32_t) { autreAppels.push_back("marque"); };
    autre.Liens.DeplacerVue = [&](int16_t, int32_t, int32_t) { autreAppels.push_back("vue"); };
    Ouvrir(6);
    W(6).PositionX = 100, W(6).PositionY = 40;
    SurfaceEnregistreuse s(1024, 768, false);
    Dessiner(s);
    ASSERT_EQ(W(6).Definir_Carte_Largeur(), 288);
    // The right button held on the middle of the minimap (288 x 144 at (116, 166)), then a click on
    // the window's move button: this HUD has no links, the other hears nothing.
    const int32_t mx = 116 + 144, my = 166 + 72;
    Dispatcher(mx, my, false, false, s, true);
    Dispatcher(W(6).BoutonDeplacer_PositionX() + 3, W(6).BoutonDeplacer_PositionY() + 3, true, false, s);
    EXPECT_TRUE(autreAppels.empty());
    hud->DeplacerFenetre = -1;
    W(6).Deplace = false;
    // With its own links plugged in, the same two clicks reach them.
    hud->Liens.EffetClique = [&](int32_t x, int32_t y) { appels.push_back("marque " + std::to_string(x) + " " + std::to_string(y)); };
    hud->Liens.DeplacerVue = [&](int16_t j, int32_t x, int32_t y) {
        appels.push_back("vue " + std::to_string(j) + " " + std::to_string(x) + " " + std::to_string(y));
    };
    Dispatcher(mx, my, false, false, s, true);
    const int32_t bx = W(6).BoutonDeplacer_PositionX() + 3, by = W(6).BoutonDeplacer_PositionY() + 3;
    Dispatcher(bx, by, true, false, s);
    // The middle of a 200 x 100 cell world.
    const std::string vue = "vue 0 " + std::to_string(100 * m.Monde().LargeurCase) + " " + std::to_string(50 * m.Monde().HauteurCase);
    EXPECT_EQ(appels, (std::vector<std::string>{vue, "marque " + std::to_string(bx) + " " + std::to_string(by)}));
    EXPECT_TRUE(autreAppels.empty());
    // A shared screen keeps the view where it is.
    appels.clear();
    hud->Liens.EcranPartage = [] { return true; };
    Dispatcher(mx, my, false, false, s, true);
    EXPECT_TRUE(appels.empty());
}

struct CarteHaute : Fenetres {
    CarteHaute() : Fenetres(10, 20) {}
};

TEST_F(CarteHaute, UnMondePlusHautQueLargeEstCentreEnLargeur) {
    Ouvrir(6);
    W(6).PositionX = W(6).PositionY = 0;
    SurfaceEnregistreuse s(1024, 768, false);
    Dessiner(s);
    EXPECT_EQ(W(6).Definir_Carte_Largeur(), 144);
    EXPECT_EQ(W(6).Definir_Carte_Hauteur(), 288);
    EXPECT_EQ(W(6).Definir_Carte_PositionX(), 16 + 72);
    EXPECT_EQ(W(6).Definir_Carte_PositionY(), 54);
}

// A map imported with its picture (the "Vallee" map: 64 × 40 cells, a picture of 128 × 80): the
// picture fills the minimap's rectangle, 288 × 180, where the marks are placed, from the second
// draw on (the first looks the picture up).
struct CarteImportee : Fenetres {
    CarteImportee() : Fenetres(64, 40) {
        fenetres::SourceImageCarte() = [] { return fenetres::ImageCarte{true, true, "\\Cartes\\Vallee\\Carte"}; };
    }
    ~CarteImportee() override { fenetres::SourceImageCarte() = ancienne; }
    std::function<fenetres::ImageCarte()> ancienne = fenetres::SourceImageCarte();
};

TEST_F(CarteImportee, LImageDeLaCarteRemplitLaMiniCarte) {
    Ouvrir(6);
    W(6).PositionX = 100, W(6).PositionY = 40;
    // The player's character in the world's bottom right corner.
    A.PositionX = 64 * m.Monde().LargeurCase - 1, A.PositionY = 40 * m.Monde().HauteurCase - 1;
    SurfaceEnregistreuse premier(1024, 768, false);
    Dessiner(premier);
    EXPECT_TRUE(premier.Journal.Blits("Cartes\\Vallee\\Carte").empty()) << "the first draw looks the picture up";
    SurfaceEnregistreuse s(1024, 768, false);
    Dessiner(s);
    ASSERT_EQ(W(6).Definir_Carte_Largeur(), 288);
    ASSERT_EQ(W(6).Definir_Carte_Hauteur(), 180);
    // 288 × 180 centred in the 288 square at window + (16, 54): 54 pixels down.
    const Rect carte{116, 40 + 54 + 54, 116 + 288, 40 + 54 + 54 + 180};
    std::vector<Trace> image;
    for (const Trace& t : s.Journal.Blits())
        if (t.Source == (Rect{0, 0, 128, 80})) image.push_back(t);
    ASSERT_EQ(image.size(), 1u);
    EXPECT_EQ(image[0].Genre, GenreTrace::Blt);
    EXPECT_EQ(image[0].Destination, carte);
    // The player's mark and the view's outline lie on the picture.
    const auto cercles = s.Journal.DeGenre(GenreTrace::Cercle);
    ASSERT_FALSE(cercles.empty());
    EXPECT_TRUE(cercles.back().X <= carte.Right + 2 && cercles.back().Y <= carte.Bottom + 2);
    const Trace vue = s.Journal.DeGenre(GenreTrace::Boite).back();
    EXPECT_GE(vue.X, carte.Left);
    EXPECT_GE(vue.Y, carte.Top);
}

// ---- Clicks.

// The title buttons and the take-money button answer through the dispatcher, each window alone at
// its place of the layout file: the window's skin holds the cursor only after them. The character
// stands in its castle, where the building window opens by itself. Closing a window turns its info
// button off; the take-money button gives 100 pieces with the left button, everything with the right.
TEST_F(Fenetres, LesBoutonsDeTitreRepondentParLeDispatcheur) {
    SurfaceEnregistreuse s(1024, 768, false);
    A.DansSonChateau = true;
    A.Definir_Argent(250);
    for (int16_t k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        if (k == 0) hud->BoutonsInfos[0].Enabled = true;
        else Ouvrir(k);
        Dessiner(s);
        ASSERT_TRUE(W(k).Visible);
        // Move: grabbed with the left button, put back at its place with the right.
        Reponse r = Dispatcher(W(k).BoutonDeplacer_PositionX() + 3, W(k).BoutonDeplacer_PositionY() + 3, true, false, s);
        EXPECT_TRUE(r.dessus);
        EXPECT_EQ(r.bouton, 999);
        EXPECT_TRUE(W(k).Deplace);
        EXPECT_EQ(hud->DeplacerFenetre, k);
        hud->DeplacerFenetre = -1;
        W(k).PositionX += 8;
        Dispatcher(W(k).BoutonDeplacer_PositionX() + 3, W(k).BoutonDeplacer_PositionY() + 3, false, true, s);
        EXPECT_FALSE(W(k).Deplace);
        EXPECT_EQ(W(k).PositionX, hud->FenetresPositionXDefaut[static_cast<size_t>(k)]);
        // Take money: 100 pieces from the resources and inventory windows.
        e.Commandes.clear();
        if (k == 1 || k == 4) {
            r = Dispatcher(W(k).BoutonArgentBoutonsPrendre_PositionX() + 50, W(k).BoutonArgentBoutonsPrendre_PositionY() + 10, true,
                           false, s);
            EXPECT_TRUE(r.dessus);
            r = Dispatcher(W(k).BoutonArgentBoutonsPrendre_PositionX() + 50, W(k).BoutonArgentBoutonsPrendre_PositionY() + 10, false,
                           true, s);
            EXPECT_TRUE(r.dessus);
            ASSERT_EQ(Commandes(), (std::vector<int16_t>{77, 77}));
            EXPECT_EQ(e.Commandes[0].Var1, "100");
            EXPECT_EQ(e.Commandes[1].Var1, "250");
        }
        // A click on the skin away from its buttons is held and orders nothing.
        e.Commandes.clear();
        r = Dispatcher(W(k).PositionX + 20, W(k).PositionY + 24, true, false, s);
        EXPECT_TRUE(r.dessus);
        EXPECT_EQ(r.bouton, 999);
        EXPECT_TRUE(Commandes().empty());
        EXPECT_TRUE(W(k).Visible);
        // Close.
        r = Dispatcher(W(k).BoutonFermer_PositionX() + 3, W(k).BoutonFermer_PositionY() + 3, true, false, s);
        EXPECT_TRUE(r.dessus);
        EXPECT_EQ(r.bouton, 999);
        EXPECT_FALSE(W(k).Visible);
        EXPECT_FALSE(hud->BoutonsInfos[k == 7 ? 8 : static_cast<size_t>(k)].Enabled);
        // Closed, the window no longer holds the cursor there, and stays closed.
        EXPECT_FALSE(Dispatcher(W(k).PositionX + 20, W(k).PositionY + 24, true, false, s).dessus);
        Dessiner(s);
        EXPECT_FALSE(W(k).Visible);
    }
}

// The skills window's tabs, through the dispatcher: a new sort order (either button) rebuilds the list
// and goes back to its top, the order already chosen changes nothing, and the last tab shows every
// skill or only the known ones.
TEST_F(Fenetres, LesOngletsDesCompetencesParLeDispatcheur) {
    SurfaceEnregistreuse s(1024, 768, false);
    Ouvrir(3);
    Dessiner(s);
    ASSERT_TRUE(W(3).Visible);
    W(3).DefilementDecalageX = 5;
    hud->CompetencesTri = 1;
    const auto onglet = [&](int32_t i, bool gauche) {
        const Reponse r = Dispatcher(W(3).BoutonsCompetences_PositionX(i) + 2, W(3).BoutonsCompetences_PositionY(i) + 2, gauche, !gauche, s);
        EXPECT_TRUE(r.dessus) << i;
    };
    onglet(1, true);
    EXPECT_EQ(hud->CompetencesTri, 1);
    EXPECT_EQ(W(3).DefilementDecalageX, 5) << "the same order keeps the list where it is";
    onglet(2, false);
    EXPECT_EQ(hud->CompetencesTri, 2);
    EXPECT_EQ(W(3).DefilementDecalageX, 0);
    const bool toutes = hud->CompetencesAfficherToutes;
    onglet(3, true);
    EXPECT_NE(hud->CompetencesAfficherToutes, toutes);
    EXPECT_FALSE(hud->TabComp.empty());
    EXPECT_TRUE(Commandes().empty());
}

// Windows that overlap (the layout file puts the characteristics and the skills at the same place):
// the one drawn on top takes the click, the one under it nothing.
TEST_F(Fenetres, LaFenetreDessusPrendLeClic) {
    SurfaceEnregistreuse s(1024, 768, false);
    Ouvrir(2);
    Ouvrir(3);
    ASSERT_EQ(W(2).PositionX, W(3).PositionX);
    ASSERT_EQ(W(2).PositionY, W(3).PositionY);
    Dessiner(s);
    // The skills are drawn after the characteristics: their sort buttons answer.
    hud->CompetencesTri = 0;
    Dispatcher(W(3).BoutonsCompetences_PositionX(2) + 2, W(3).BoutonsCompetences_PositionY(2) + 2, true, false, s);
    EXPECT_EQ(hud->CompetencesTri, 2);
    // The characteristics' resistances spot under the skills shows no tooltip.
    SurfaceEnregistreuse bulle(1024, 768, false);
    const Reponse r = Dispatcher(W(2).BoutonsCaracPositionX(0) + 4, W(2).BoutonsCaracPositionY(0) + 4, false, false, bulle);
    EXPECT_TRUE(r.dessus);
    EXPECT_TRUE(bulle.Journal.Textes().empty());
    // The close button closes the skills, then the characteristics.
    Dispatcher(W(3).BoutonFermer_PositionX() + 3, W(3).BoutonFermer_PositionY() + 3, true, false, s);
    EXPECT_FALSE(W(3).Visible);
    EXPECT_TRUE(W(2).Visible);
    Dispatcher(W(2).BoutonFermer_PositionX() + 3, W(2).BoutonFermer_PositionY() + 3, true, false, s);
    EXPECT_FALSE(W(2).Visible);
    // The bestiary moved over the inventory's close button (the inventory is drawn first, under every
    // other window): a click there closes nothing; the inventory's part left uncovered still answers.
    Ouvrir(4);
    Ouvrir(5);
    W(4).PositionX = 100, W(4).PositionY = 100;
    W(5).PositionX = 200, W(5).PositionY = 100;
    Dessiner(s);
    const Reponse fermer = Dispatcher(W(4).BoutonFermer_PositionX() + 3, W(4).BoutonFermer_PositionY() + 3, true, false, s);
    EXPECT_TRUE(fermer.dessus);
    EXPECT_TRUE(W(4).Visible);
    EXPECT_TRUE(W(5).Visible);
    A.Definir_Argent(250);
    e.Commandes.clear();
    Dispatcher(W(4).BoutonArgentBoutonsPrendre_PositionX() + 18, W(4).BoutonArgentBoutonsPrendre_PositionY() + 10, false, true, s);
    ASSERT_LT(W(4).BoutonArgentBoutonsPrendre_PositionX() + 18, W(5).PositionX);
    ASSERT_EQ(Commandes(), (std::vector<int16_t>{77}));
    EXPECT_EQ(e.Commandes[0].Var1, "250");
}

// The characteristics under the skills at one place do not show through the skills' skin; moved
// half aside they are drawn again.
TEST_F(Fenetres, UneFenetreToutEntiereSousUneAutreNEstPasDessinee) {
    Ouvrir(2);
    Ouvrir(3);
    hud->CompetencesAfficherToutes = true;
    hud->Actualiser_Competences(A, dehors, m.Parametres());
    ASSERT_FALSE(hud->TabComp.empty());
    const auto resistances = [&](const SurfaceEnregistreuse& s) {
        for (const Trace& t : s.Journal.Textes())
            if (t.Texte == m.Parametres().EtiquetteResistances) return true;
        return false;
    };
    SurfaceEnregistreuse s(1024, 768, false);
    Dessiner(s);
    EXPECT_FALSE(resistances(s));
    EXPECT_NE(Trouver(Textes(s, 3), hud->TabComp.front().Nom), nullptr);
    W(2).PositionX += 160;
    SurfaceEnregistreuse aside(1024, 768, false);
    Dessiner(aside);
    EXPECT_TRUE(resistances(aside));
}

// The objectives window is opened by the info bar's last button (8): its close button, clicked
// through the HUD's dispatcher, closes it and switches that button off, leaving button 7 as it was.
TEST_F(Fenetres, FermerLesObjectifsEteintLeBoutonDInfoHuit) {
    SurfaceEnregistreuse s(1024, 768, false);
    ASSERT_GE(hud->BoutonsInfos.size(), 9u);
    hud->AfficherObjectifs = true;
    Ouvrir(7);
    ASSERT_TRUE(W(7).Visible);
    ASSERT_TRUE(hud->BoutonsInfos[8].Enabled);
    const bool septAvant = hud->BoutonsInfos[7].Enabled;
    const bool septVisible = W(6).Visible;
    Dessiner(s);
    float X = static_cast<float>(W(7).BoutonFermer_PositionX() + 3), Y = static_cast<float>(W(7).BoutonFermer_PositionY() + 3), Z = 0;
    int32_t bouton = 0;
    int16_t bat = -1, touche = 0;
    bool g = true, d = false, eg = false, ed = false, armee = false;
    std::vector<int32_t> selection;
    EXPECT_TRUE(hud->Interieur_Boutons(0, X, Y, Z, bouton, bat, A, dehors, dehors, e.Fiefs(f), m.Parametres(), s, g, d, eg, false, ed,
                                       touche, false, false, false, armee, selection, true, 0, 0, 1024, 768));
    EXPECT_FALSE(W(7).Visible);
    EXPECT_FALSE(hud->BoutonsInfos[8].Enabled);
    EXPECT_EQ(hud->BoutonsInfos[7].Enabled, septAvant);
    EXPECT_EQ(W(6).Visible, septVisible);
}

TEST_F(Carte, UnClicSurLaCarteEnvoieLePersonnage) {
    Ouvrir(6);
    SurfaceEnregistreuse s(1024, 768, false);
    Dessiner(s);
    ClsIntFenetre& w = W(6);
    fenetres::Souris souris;
    souris.X = w.Definir_Carte_PositionX() + 144;
    souris.Y = w.Definir_Carte_PositionY() + 72;
    souris.CliqueGauche = true;
    int32_t bouton = 0;
    std::vector<int32_t> soldats;
    EXPECT_TRUE(fenetres::Clic_Carte(*hud, 0, souris, bouton, A, false, soldats, s));
    EXPECT_EQ(bouton, 900);
    ASSERT_EQ(Commandes(), (std::vector<int16_t>{0}));
    // The middle of the picture is the middle of the world.
    EXPECT_EQ(e.Commandes[0].Var1, std::to_string(100 * m.Monde().LargeurCase));
    // Outside the picture: not the map's.
    souris.X = w.Definir_Carte_PositionX() - 5;
    bouton = 0;
    EXPECT_FALSE(fenetres::Clic_Carte(*hud, 0, souris, bouton, A, false, soldats, s));
    EXPECT_EQ(bouton, 0);
}

}  // namespace

namespace {

// ---- The skills list the skills window shows.

struct ListeCompetences : Fenetres {
    // Every skill untrained (level 0, no progress), then a few trained ones.
    ListeCompetences() {
        ClsJeuPerso& p = A;
        const auto vider = [](auto niveau, auto exp, auto expNiv, auto expNivPlus, int16_t n) {
            for (int16_t i = 0; i < n; ++i) niveau(i, 0), exp(i, 0), expNiv(i, 0), expNivPlus(i, 100);
        };
        vider([&](int16_t i, int16_t v) { p.Niveau_CompetenceSpeciales(i, v); }, [&](int16_t i, double v) { p.Definir_ExpSpeciales(i, v); },
              [&](int16_t i, double v) { p.Definir_ExpNivSpeciales(i, v); }, [&](int16_t i, double v) { p.Definir_ExpNivPlusSpeciales(i, v); },
              p.Nombre_CompetencesSpeciales());
        vider([&](int16_t i, int16_t v) { p.Niveau_CompetenceRessources(i, v); }, [&](int16_t i, double v) { p.Definir_ExpRessources(i, v); },
              [&](int16_t i, double v) { p.Definir_ExpNivRessources(i, v); },
              [&](int16_t i, double v) { p.Definir_ExpNivPlusRessources(i, v); }, p.Nombre_CompetencesRessources());
        vider([&](int16_t i, int16_t v) { p.Niveau_CompetenceServices(i, v); }, [&](int16_t i, double v) { p.Definir_ExpServices(i, v); },
              [&](int16_t i, double v) { p.Definir_ExpNivServices(i, v); }, [&](int16_t i, double v) { p.Definir_ExpNivPlusServices(i, v); },
              p.Nombre_CompetencesServices());
        vider([&](int16_t i, int16_t v) { p.Niveau_CompetenceObjets(i, v); }, [&](int16_t i, double v) { p.Definir_ExpObjets(i, v); },
              [&](int16_t i, double v) { p.Definir_ExpNivObjets(i, v); }, [&](int16_t i, double v) { p.Definir_ExpNivPlusObjets(i, v); },
              p.Nombre_CompetencesObjets());
        // Special 0 at 12 with progress 0.1, special 1 at 12 without, special 2 untrained but progressing;
        // resource 0 at 15; the object skill of list position 0 trained but never listed.
        p.Niveau_CompetenceSpeciales(0, 3), p.Definir_Niveau_CompetenceSpeciales(0, 12), p.Definir_ExpSpeciales(0, 10);
        p.Niveau_CompetenceSpeciales(1, 2), p.Definir_Niveau_CompetenceSpeciales(1, 12);
        p.Definir_Niveau_CompetenceSpeciales(2, 1), p.Definir_ExpSpeciales(2, 30);
        p.Niveau_CompetenceRessources(0, 5), p.Definir_Niveau_CompetenceRessources(0, 15);
        p.Niveau_CompetenceObjets(m.Parametres().CompetenceObjet_NoListe(0), 9);
        p.RessourceCourante = -1;
    }
    std::vector<std::string> Noms() const {
        std::vector<std::string> v;
        for (const ClsJeuCompetences& c : hud->TabComp) v.push_back(c.Nom);
        return v;
    }
    std::string S(int16_t i) { return m.Parametres().Speciales_NomCompetences(i) + " :"; }
    std::string R(int16_t i) { return m.Parametres().Ressources_NomCompetence(i) + " :"; }
};

TEST_F(ListeCompetences, SeulesLesCompetencesExerceesDansLOrdreDesFamilles) {
    hud->CompetencesTri = 0;
    A.Action = 6;  // building its house: special skill 0 in use
    hud->Actualiser_Competences(A, dehors, m.Parametres());
    ASSERT_EQ(Noms(), (std::vector<std::string>{S(0), S(1), S(2), R(0)}));
    EXPECT_TRUE(hud->TabComp[0].Active);
    EXPECT_FALSE(hud->TabComp[1].Active);
    EXPECT_FLOAT_EQ(hud->TabComp[0].NivPlus, 0.1f);
    EXPECT_FLOAT_EQ(hud->TabComp[2].NivPlus, 0.3f);
    // A resource skill shows what can be carried: its value plus the rules' base.
    EXPECT_EQ(hud->TabComp[3].Valeur, 15 + m.Parametres().PersosMaxRessources);
    // Every skill but the object skill of list position 0.
    hud->CompetencesAfficherToutes = true;
    hud->Actualiser_Competences(A, dehors, m.Parametres());
    EXPECT_EQ(hud->TabComp.size(), static_cast<size_t>(A.Nombre_CompetencesSpeciales() + A.Nombre_CompetencesRessources() +
                                                        A.Nombre_CompetencesServices() + m.Parametres().NombreCompetencesObjets - 1));
    const std::string objet0 = m.Parametres().CompetenceObjet_Nom(m.Parametres().CompetenceObjet_NoListe(0)) + " :";
    const auto noms = Noms();
    EXPECT_EQ(std::count(noms.begin(), noms.end(), objet0), 0);
}

TEST_F(ListeCompetences, TriParValeurPuisProgression) {
    hud->CompetencesTri = 2;
    A.Action = 302;  // attacking a castle: special skill 1 in use
    hud->Actualiser_Competences(A, dehors, m.Parametres());
    // 15 + base, then 12 with progress 0.1 before 12 without, then 1.
    ASSERT_EQ(Noms(), (std::vector<std::string>{R(0), S(0), S(1), S(2)}));
    EXPECT_TRUE(hud->TabComp[2].Active);
    hud->CompetencesTri = 1;
    hud->Actualiser_Competences(A, dehors, m.Parametres());
    const auto noms = Noms();
    EXPECT_TRUE(std::is_sorted(noms.begin(), noms.end()));
}

// At equal values the skill that progressed more comes first, whichever family order they have.
TEST_F(ListeCompetences, AValeurEgaleLaProgressionPasseAvantLOrdreDesFamilles) {
    A.Definir_ExpSpeciales(0, 0);   // special 0 at 12 without progress
    A.Definir_ExpSpeciales(1, 10);  // special 1 at 12 with some
    hud->CompetencesTri = 2;
    hud->Actualiser_Competences(A, dehors, m.Parametres());
    ASSERT_EQ(Noms(), (std::vector<std::string>{R(0), S(1), S(0), S(2)}));
    EXPECT_GT(hud->TabComp[1].NivPlus, hud->TabComp[2].NivPlus);
}

}  // namespace
