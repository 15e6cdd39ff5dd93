// The world data file: a busy tiny world written and read back is the same world, a damaged file is
// refused with the game's message and leaves the running world as it was, and a file written by hand
// from the layout reads as expected.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "FauxProgramme.h"
#include "LiensMondeMemoire.h"
#include "LignesCRLF.h"
#include "MondeTest.h"
#include "NouveauMondeTest.h"
#include "SimulationTest.h"
#include "ai/ModIA.h"
#include "characters/ActionsPerso.h"
#include "characters/ClsJeuPerso.h"
#include "characters/ModCapacitesSpe.h"
#include "engine/state/ApparencesPersos.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSAVMondeFlux.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuDecors.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"

namespace {

// The clock a test's world starts with: 14:37.25.
struct FauxLiens : LiensMondeMemoire {
    FauxLiens() : LiensMondeMemoire(14, 37.25f) {}
};

FauxLiens& Liens() { return static_cast<FauxLiens&>(ModSAVMonde::Liens()); }

// One object type of the rules made unique, for the slots that must never be stored.
void ObjetUnique(DossierTest& d) {
    std::string t = d.Lire("Donnees/Parametres_Objets.ini");
    const auto p = t.find("[Objet_3]");
    ASSERT_NE(p, std::string::npos);
    const auto fin = t.find('\n', p);
    t.insert(fin + 1, "Unique=1\n");
    d.Ecrire("Donnees/Parametres_Objets.ini", t);
}

int16_t PremierUnique(const ClsJeuParam& P) {
    for (int16_t i = 0; i < P.NombreObjets; ++i) {
        if (P.Objet_Unique(i)) return i;
    }
    return -1;
}

// Two files compared line by line: the first lines that differ, with their numbers.
::testing::AssertionResult MemesLignes(const std::string& a, const std::string& b) {
    const auto la = LignesCRLF(a), lb = LignesCRLF(b);
    std::string ecarts;
    int n = 0;
    for (size_t i = 0; i < std::max(la.size(), lb.size()) && n < 8; ++i) {
        const std::string x = i < la.size() ? la[i] : "<fin>", y = i < lb.size() ? lb[i] : "<fin>";
        if (x != y) {
            ecarts += "ligne " + std::to_string(i + 1) + " : [" + x + "] / [" + y + "]\n";
            ++n;
        }
    }
    if (n == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ecarts;
}

// A world with something of every kind: two fiefs and their castles, three characters (one wearing a
// unique object, with effects, delays, a speech line, texts with line breaks and accents), their houses,
// deposits, treasure piles and decors.
class MondeCharge : public ::testing::Test {
protected:
    MondeCharge() : m(6, 5, ObjetUnique) {
        ModSAVMonde::Definir_Liens(std::make_unique<FauxLiens>());
        Liens().carte = "Cartes\\Île";
    }

    void Peupler() {
        auto& e = m.Etat();
        auto& P = m.Parametres();
        m.Terrain(1, 1, 1, 3, 2);
        m.Monde().Param_TerrainApparence(5, 9);
        P.VitesseEpoqueSelectionnee = 2;
        e.Jeu->Chrono = 321;
        e.Jeu->IntituleChrono = "Avant l'assaut";
        const int f0 = m.Fief(0), f1 = m.Fief(1);
        e.Fiefs(f0).Nom = "Bourg-Réal\nsur deux lignes";
        e.Fiefs(f0).Argent = 1234.5;
        e.Fiefs(f0).Definir_ressources(1, 12.75);
        e.Fiefs(f1).ChangerEpoque = true;
        e.Fiefs(f1).TempsChangementEpoque = 77;
        e.Fiefs(f1).Empereur = 1;
        e.Chateaux(f1).Vie = 420.5;
        e.Chateaux(f1).RecuperationVie = 3.25;

        const int a = m.PersoCree(0, 64, 64, f0);
        const int b = m.PersoCree(1, 128, 96, f1);
        const int c = m.Perso(0, 32, 160, f0);
        ClsJeuPerso& pa = e.Persos(a);
        pa.Nom = "Aélis\r\nla Grise";
        pa.FichierApparence = "Images\\nord\\aelis.ini";
        pa.FichierIA = "IA\\\\double";
        pa.Parole = true;
        pa.Definir_Commentaires("Holà !");
        pa.IA_Berserk(3);
        pa.Definir_Argent(987.125);
        pa.RecuperationVie = 4.5;
        pa.Definir_ExpRessources(0, 55.5);
        pa.Gestion_Tous_Niveaux();
        pa.Definir_Bestiaire(1, 4);
        pa.Definir_ressources(0, 2.5);
        pa.ObjetSelectionne = 2;
        pa.EtatFabricationObjet = 0.375;
        pa.Objet_Inventaire_Type(0, 0);
        pa.Objet_Inventaire_Charger(0, 0, P);
        int32_t soi = -1;
        pa.EffetTemp_Ajouter(1, 50, 100, soi);
        int32_t autre = b;
        pa.EffetTemp_Ajouter(0, -1, -1, autre);
        pa.EffetRecharge_Ajouter(4, 12);
        pa.Actualiser_Bonus();
        pa.Vie = pa.Definir_MaxVie() / 2;
        unique = PremierUnique(P);
        ClsJeuPerso& pb = e.Persos(b);
        if (unique >= 0) {
            pb.Objet_Inventaire_Type(1, unique);
            pb.Objet_Inventaire_Charger(1, unique, P);
        }
        pb.NumeroChef = a;
        pb.IA_Ordre = 4;
        pb.IA_Cible = static_cast<int16_t>(a);
        e.Persos(c).Vie = 0;

        m.Maison(a, 1, 96, 32).Definir_Stock(12.5);
        e.Maisons(b).Definir_ObjetsInventaire(0, 3);
        const int g = m.Gisement(0, 150, 20);
        e.Ressources(g).Nom = "Filon d'étain";
        e.Ressources(g).Quantite = 33.5;

        auto t = std::make_unique<ClsJeuTresors>();
        t->Init(P);
        t->X = 40;
        t->Y = 50;
        t->Definir_Argent(40);
        t->Ajouter_Objet(0, P);
        t->Ajouter_Objet(2, P);
        e.Tresors.Add(std::move(t));
        auto vide = std::make_unique<ClsJeuTresors>();
        vide->Init(P);
        e.Tresors.Add(std::move(vide));
        auto d = std::make_unique<ClsJeuDecors>();
        d->Categorie = 0;
        d->X = 10;
        d->Y = 11;
        d->Largeur = 20;
        d->Hauteur = 21;
        d->NombreEtapeAnimation = 4;
        d->EtapeAnimation = 2;
        d->Nom = "Ruines";
        d->Temporaire = true;
        d->Duree = 90;
        e.Decors.Add(std::move(d));
        auto d2 = std::make_unique<ClsJeuDecors>();
        e.Decors.Add(std::move(d2));
    }

    MondeTest m;
    int16_t unique = -1;
};

TEST_F(MondeCharge, RelitLeMondeEcritChampParChamp) {
    Peupler();
    auto& e = m.Etat();
    const double partVie = e.Persos(0).Vie / e.Persos(0).Definir_MaxVie();
    const std::string ecrit = ModSAVMonde::Ecrire_Donnees_Monde();

    // A world of another shape in its place: the read replaces it whole.
    e.Persos.Effacer();
    e.Maisons.Effacer();
    e.Fiefs.Effacer();
    e.Chateaux.Effacer();
    e.Tresors.Vider();
    m.Monde().Largeur = 2;
    Liens().heures = 0;
    Liens().carte.clear();
    e.Jeu->IntituleChrono.clear();

    auto& dialogues = NouveauxDialogues();
    ASSERT_TRUE(ModSAVMonde::Lire_Donnees_Monde(ecrit, "Essai"));
    EXPECT_TRUE(dialogues.appels.empty());
    // Written again, the world read gives the same file: every stored field came back.
    EXPECT_TRUE(MemesLignes(ModSAVMonde::Ecrire_Donnees_Monde(), ecrit));

    ASSERT_EQ(e.Persos.Nombre(), 3);
    ASSERT_EQ(e.EffetsPersos.Nombre(), 3);
    ASSERT_EQ(e.Maisons.Nombre(), 3);
    ASSERT_EQ(e.EffetsMaisons.Nombre(), 3);
    const ClsJeuPerso& pa = e.Persos(0);
    EXPECT_EQ(pa.Nom, "Aélis\r\nla Grise");
    EXPECT_EQ(pa.FichierApparence, "Images\\nord\\aelis.ini");
    EXPECT_EQ(pa.FichierIA, "IA\\\\double");
    EXPECT_EQ(pa.Definir_Commentaires(), "Holà !");
    EXPECT_EQ(pa.IA_BerserkPropre(), 3);
    EXPECT_DOUBLE_EQ(pa.Definir_Argent(), 987.125);
    EXPECT_DOUBLE_EQ(pa.RecuperationVie, 4.5);
    EXPECT_EQ(pa.Nombre_EffetsTemp(), 2);
    EXPECT_EQ(pa.Definir_EffetTemp_Proprietaire(2), 1);
    EXPECT_EQ(pa.Nombre_EffetsRecharge(), 1);
    EXPECT_EQ(pa.Definir_EffetsRecharge_Duree(1), 12);
    EXPECT_NEAR(pa.Vie / pa.Definir_MaxVie(), partVie, 1e-12);
    EXPECT_DOUBLE_EQ(pa.Vie, 50);  // the pending recovery is not counted twice
    EXPECT_EQ(pa.Objet_Inventaire_Type(0), 0);
    EXPECT_TRUE(pa.Objet_Inventaire_Actif(0));
    if (unique >= 0) {
        EXPECT_FALSE(e.Persos(1).Objet_Inventaire_Actif(1));
        EXPECT_EQ(e.Persos(1).Objet_Inventaire_Type(1), -1);
    }
    EXPECT_EQ(e.Persos(1).NumeroChef, 0);
    EXPECT_EQ(e.Fiefs(0).Nom, "Bourg-Réal\nsur deux lignes");
    EXPECT_DOUBLE_EQ(e.Fiefs(0).Definir_ressources(1), 12.75);
    EXPECT_EQ(e.Fiefs(1).Empereur, 1);
    EXPECT_DOUBLE_EQ(e.Maisons(0).Definir_Stock(), 12.5);
    EXPECT_EQ(e.Maisons(1).Definir_ObjetsInventaire(0), 3);
    ASSERT_EQ(e.Tresors.Count(), 2);
    EXPECT_EQ(e.Tresors(1).Nombre_Objets(), 2);
    EXPECT_DOUBLE_EQ(e.Tresors(1).Definir_Argent(), 40);
    ASSERT_EQ(e.Decors.Count(), 2);
    EXPECT_TRUE(e.Decors(1).Temporaire);
    EXPECT_FALSE(e.Decors(2).Temporaire);
    EXPECT_EQ(e.Decors(1).Nom, "Ruines");
    EXPECT_EQ(m.Monde().Largeur, 6);
    EXPECT_EQ(m.Monde().Param_TerrainApparence(5), 9);
    EXPECT_EQ(Liens().heures, 14);
    EXPECT_FLOAT_EQ(Liens().minutes, 37.25f);
    EXPECT_EQ(Liens().carte, "Cartes\\Île");
    EXPECT_EQ(e.Jeu->IntituleChrono, "Avant l'assaut");
    EXPECT_EQ(e.Jeu->Chrono, 321);
    EXPECT_EQ(m.Parametres().VitesseEpoqueSelectionnee, 2);
}

TEST_F(MondeCharge, ConventionsDesLignes) {
    Peupler();
    const auto l = LignesCRLF(ModSAVMonde::Ecrire_Donnees_Monde());
    // Header: 2 fiefs, 2 castles, 1 deposit, 2 piles, 2 decors, 3 characters, 3 houses.
    const std::vector<std::string> entete = {" 2 ", " 2 ", " 1 ", " 2 ", " 2 ", " 3 ", " 3 ", " 2 ", "Cartes\\Île",
                                             " 6 ", " 5 "};
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 11), entete);
    // After the 7 × 6 cells of the grid: hour, minutes with a point, chrono, its title.
    const size_t apres = 11 + 2 * 7 * 6;
    EXPECT_EQ(l[apres], " 14 ");
    EXPECT_EQ(l[apres + 1], " 37.25 ");
    EXPECT_EQ(l[apres + 3], "Avant l'assaut");
    // The first fief's name, its line break escaped.
    EXPECT_EQ(l[apres + 4 + 2], "Bourg-Réal\\nsur deux lignes");
    EXPECT_EQ(l[apres + 4 + 4], "False");
}

// A world without a map folder, treasures or decors writes an empty line and zero counts.
TEST(FichierMonde, MondeGenereSansTresorNiDecor) {
    MondeTest m(2, 2);
    ModSAVMonde::Definir_Liens(std::make_unique<FauxLiens>());
    m.Fief();
    const auto l = LignesCRLF(ModSAVMonde::Ecrire_Donnees_Monde());
    EXPECT_EQ(l[3], " 0 ");
    EXPECT_EQ(l[4], " 0 ");
    EXPECT_EQ(l[8], "");
}

// Damaged files: each is refused with the game's message naming the file and the field, and the
// running world stays as it was.
TEST_F(MondeCharge, FichierEndommageRefuseSansToucherAuMonde) {
    auto& e = m.Etat();
    auto& P = m.Parametres();
    const int f = m.Fief();
    const int a = m.PersoCree(0, 64, 64, f);
    m.Maison(a, 1, 96, 32);
    const std::string sain = ModSAVMonde::Ecrire_Donnees_Monde();
    const auto l = LignesCRLF(sain);
    const int R = P.NombreRessources;
    const size_t grille = 11, cases = 2 * 7 * 6;
    const size_t fief = grille + cases + 4;        // 0-based first line of the fief record
    const size_t chateau = fief + 10 + R;
    const size_t perso = chateau + 12;
    const size_t nFixe = 124, S = P.NombreCompetencesSpeciales, O = P.NombreCompetencesObjets;
    const size_t V = P.NombreServices - 1;
    const size_t emplacements = perso + nFixe + 5 * (S + R + V + O) + 6 + S + R + V + O + 1 + 3;
    const size_t E = static_cast<size_t>(e.Persos(a).Nombre_Objets_Equipes());
    const size_t maison = l.size() - 1 - (15 + P.Batiment_NombreObjetsFabriques(1) + 1 +
                                      e.Maisons(a).Definir_Nombre_Objet_Inventaire() + 4);

    struct Cas {
        const char* nom;
        std::function<void(std::vector<std::string>&)> abimer;
        const char* champ;
    };
    const std::vector<Cas> cas = {
        {"vide", [](auto& x) { x.clear(); }, "NombreFiefs"},
        {"coupe dans l'en-tete", [](auto& x) { x.resize(5); }, "NombrePersos"},
        {"coupe dans la grille", [&](auto& x) { x.resize(grille + 7); }, "Hauteur"},
        {"coupe dans le personnage", [&](auto& x) { x.resize(perso + 60); }, "Persos(0)"},
        {"coupe avant la derniere ligne des maisons", [](auto& x) { x.resize(x.size() - 2); }, "Maisons(0).Marche"},
        {"trop de personnages", [](auto& x) { x[5] = " 999999999 "; }, "NombrePersos"},
        {"compte negatif", [](auto& x) { x[0] = "-1 "; }, "NombreFiefs"},
        {"grille trop grande", [&](auto& x) { x[9] = " 2000000000 "; }, "Largeur"},
        {"categorie de terrain hors table", [&](auto& x) { x[grille + 1] = " 999 "; }, "TerrainCategorie"},
        {"apparence de terrain hors table", [&](auto& x) { x[grille] = " 16 "; }, "TerrainApparence"},
        {"peuple hors table", [&](auto& x) { x[fief + 1] = " 500 "; }, "Fiefs(0).TypePeuple"},
        {"race hors table", [&](auto& x) { x[perso + 27] = " 300 "; }, "Persos(0).Race"},
        {"vie illisible", [&](auto& x) { x[perso + 47] = "beaucoup"; }, "Persos(0).Vie"},
        {"entier 16 bits debordant", [&](auto& x) { x[perso + 5] = " 40000 "; }, "Persos(0).Acceleration"},
        {"nombre infini", [&](auto& x) { x[perso + 47] = " 1e999 "; }, "Persos(0).Vie"},
        {"booleen illisible", [&](auto& x) { x[perso + 18] = "Peut-etre"; }, "Persos(0).Incommandable"},
        {"objet equipe hors table", [&](auto& x) { x[emplacements + 1] = " 30000 "; }, "Persos(0).Objet_Equipes_Type"},
        {"objet d'inventaire hors table", [&](auto& x) { x[emplacements + 2 * E + 1] = " 30000 "; },
         "Persos(0).Objet_Inventaire_Type"},
        {"pile trop grande", [&](auto& x) { x[emplacements + 2 * E] = " 40000 "; }, "Persos(0).Objet_Inventaire_Actif"},
        {"pile illisible", [&](auto& x) { x[emplacements + 2 * E] = "beaucoup"; }, "Persos(0).Objet_Inventaire_Actif"},
        {"effet d'un objet hors table", [&](auto& x) {
             x[maison - 8] = " 1 ";  // one temporary effect, of object -5
             x.insert(x.begin() + static_cast<long>(maison - 7), {"-5 ", " 1 ", " 1 ", " 0 "});
         }, "Persos(0).EffetTemp_Numero"},
        {"partie non numerique", [&](auto& x) { x[maison - 1] = "moitie"; }, "Persos(0).PartDefense"},
        {"type de batiment hors table", [&](auto& x) { x[maison + 1] = " 9999 "; }, "Maisons(0).TypeBatiment"},
    };

    // The layout above points at the race line and at the two empty lists before the shares.
    ASSERT_EQ(l[perso + 27], " 0 ");
    ASSERT_EQ(l[maison - 8], " 0 ");
    ASSERT_EQ(l[maison - 7], " 0 ");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        auto x = l;
        c.abimer(x);
        auto& dialogues = NouveauxDialogues();
        EXPECT_FALSE(ModSAVMonde::Lire_Donnees_Monde(JoindreCRLF(x), "Abime"));
        ASSERT_EQ(dialogues.appels.size(), 1u);
        EXPECT_EQ(dialogues.appels[0].texte.rfind("Le fichier de monde Abime est invalide\n", 0), 0u)
            << dialogues.appels[0].texte;
        EXPECT_NE(dialogues.appels[0].texte.find(c.champ), std::string::npos) << dialogues.appels[0].texte;
        EXPECT_TRUE(MemesLignes(ModSAVMonde::Ecrire_Donnees_Monde(), sain));
    }
}

// Reals written elsewhere with a decimal comma read the same; the writer always uses a point.
TEST(FichierMonde, LigneDeNombres) {
    ModSAVMonde::LecteurMonde f(" 0,5 \r\n 2.25 \n-3 \r 1.5\r\nTRUE\r\n0\r\n");
    EXPECT_DOUBLE_EQ(f.Reel64("a"), 0.5);
    EXPECT_DOUBLE_EQ(f.Reel64("b"), 2.25);
    EXPECT_EQ(f.Entier16("c"), -3);
    EXPECT_EQ(f.Entier32("d"), 2);  // half to even
    EXPECT_TRUE(f.Booleen("e"));
    EXPECT_FALSE(f.Booleen("f"));
    EXPECT_THROW(f.Texte("g"), ModSAVMonde::ErreurFichierMonde);

    const char* ancien = std::setlocale(LC_NUMERIC, nullptr);
    const std::string garde = ancien ? ancien : "C";
    if (std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") || std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        ModSAVMonde::EcrivainMonde w;
        w.Reel(0.5);
        w.Reel(-0.25f);
        w.Entier(12);
        EXPECT_EQ(w.Texte(), " 0.5 \r\n-0.25 \r\n 12 \r\n");
    }
    std::setlocale(LC_NUMERIC, garde.c_str());
}

TEST(FichierMonde, TextesEchappes) {
    const std::vector<std::string> textes = {"", "a\nb", "a\r\nb", "C:\\nord", "\\", "x\\", "\\\\n", "\\r\\n\n"};
    for (const auto& t : textes) EXPECT_EQ(ModSAVMonde::RestaurerTexte(ModSAVMonde::EchapperTexte(t)), t) << t;
    EXPECT_EQ(ModSAVMonde::EchapperTexte("IA\\plan.ini"), "IA\\plan.ini");
    EXPECT_EQ(ModSAVMonde::EchapperTexte("a\r\nb"), "a\\r\\nb");
}

}  // namespace

namespace {

// A file written by hand from the layout, as another machine under a French locale would have: a 1 × 1
// world (2 × 2 cells), one fief and its castle, one deposit, one pile, one decor, no character.
TEST(FichierMonde, FichierEcritALaMain) {
    MondeTest m(3, 3);
    ModSAVMonde::Definir_Liens(std::make_unique<FauxLiens>());
    const int R = m.Parametres().NombreRessources;
    ASSERT_GE(R, 2);
    std::string t = " 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n";   // header
    t += " 1 \r\n\r\n 1 \r\n 1 \r\n";                                         // speed, no map, 1 × 1
    t += " 3 \r\n 1 \r\n 12 \r\n 0 \r\n 0 \r\n 0 \r\n 15 \r\n 1 \r\n";         // four cells
    t += " 6 \r\n 12,5 \r\n-1 \r\n\r\n";                                      // 6 h 12.5, no chrono
    t += " 3 \r\n 0 \r\nMarche-aux-Loups\r\n 0 \r\nfalse\r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n 250,75 \r\n";
    for (int r = 0; r < R; ++r) t += r == 1 ? " 8 \r\n" : " 0 \r\n";
    t += " 0 \r\n 320 \r\n 240 \r\n 96 \r\n 96 \r\n 48 \r\n 90 \r\nTrue\r\nFalse\r\n 500 \r\n 0 \r\n 500 \r\n";
    t += " 100 \r\n 200 \r\nMine\r\n 2 \r\n 1 \r\n 30 \r\n 60 \r\n";
    t += " 40 \r\n 50 \r\n 999 \r\n 40 \r\n";                                  // the stored fortune is not used
    for (int r = 0; r < R; ++r) t += " 0 \r\n";
    t += " 1 \r\n 0 \r\n";
    t += " 0 \r\n 10 \r\n 11 \r\n 20 \r\n 21 \r\n 0 \r\n 3 \r\nArbre\r\n 0 \r\n 0 \r\n";

    auto& dialogues = NouveauxDialogues();
    ASSERT_TRUE(ModSAVMonde::Lire_Donnees_Monde(t, "Main")) << (dialogues.appels.empty() ? "" : dialogues.appels[0].texte);
    auto& e = m.Etat();
    EXPECT_EQ(m.Parametres().VitesseEpoqueSelectionnee, 1);
    EXPECT_EQ(m.Monde().Largeur, 1);
    EXPECT_EQ(m.Monde().NombreCases(), 4);
    EXPECT_EQ(m.Monde().Param_TerrainApparence(0), 3);
    EXPECT_EQ(m.Monde().Param_TerrainApparence(1), 12);
    EXPECT_EQ(m.Monde().Param_TerrainApparence(3), 15);
    EXPECT_EQ(m.Monde().Param_TerrainCategorie(3), 1);
    EXPECT_EQ(Liens().heures, 6);
    EXPECT_FLOAT_EQ(Liens().minutes, 12.5f);
    EXPECT_EQ(Liens().carte, "");
    EXPECT_EQ(e.Jeu->Chrono, -1);
    ASSERT_EQ(e.Fiefs.Nombre(), 1);
    EXPECT_EQ(e.Fiefs(0).NumeroEquipe, 3);
    EXPECT_EQ(e.Fiefs(0).Nom, "Marche-aux-Loups");
    EXPECT_EQ(e.Fiefs(0).NombreCitoyens, 0);
    EXPECT_EQ(e.Fiefs(0).Empereur, -1);
    EXPECT_DOUBLE_EQ(e.Fiefs(0).Argent, 250.75);
    EXPECT_DOUBLE_EQ(e.Fiefs(0).Definir_ressources(1), 8);
    EXPECT_EQ(e.Chateaux(0).PositionX, 320);
    EXPECT_EQ(e.Chateaux(0).EntreePositionY, 90);
    EXPECT_TRUE(e.Chateaux(0).Construit);
    EXPECT_DOUBLE_EQ(e.Chateaux(0).Vie, 500);
    EXPECT_EQ(e.Ressources(0).Nom, "Mine");
    EXPECT_EQ(e.Ressources(0).TypeRessource, 1);
    EXPECT_DOUBLE_EQ(e.Ressources(0).MaxQuantite, 60);
    ASSERT_EQ(e.Tresors.Count(), 1);
    EXPECT_EQ(e.Tresors(1).X, 40);
    EXPECT_EQ(e.Tresors(1).Nombre_Objets(), 1);
    EXPECT_EQ(e.Tresors(1).Definir_Objet(1), 0);
    EXPECT_DOUBLE_EQ(e.Tresors(1).Definir_Argent(), 40);
    EXPECT_GE(e.Tresors(1).Definir_Fortune(), 40);
    EXPECT_NE(e.Tresors(1).Definir_Fortune(), 999);
    ASSERT_EQ(e.Decors.Count(), 1);
    EXPECT_EQ(e.Decors(1).Nom, "Arbre");
    EXPECT_EQ(e.Decors(1).NombreEtapeAnimation, 3);
    EXPECT_FALSE(e.Decors(1).Temporaire);
    EXPECT_EQ(e.Persos.Nombre(), 0);
    EXPECT_EQ(e.Maisons.Nombre(), 0);
}

}  // namespace

namespace {

// A silent character reads back with no speech line whatever the file holds, and two stored effects
// of one object and one owner read back as one.
TEST(FichierMonde, ParoleMuetteEtEffetsFusionnes) {
    MondeTest m(0, 0);
    ModSAVMonde::Definir_Liens(std::make_unique<FauxLiens>());
    auto& e = m.Etat();
    const int f = m.Fief();
    const int a = m.Perso(0, 64, 64, f);
    e.Persos(a).Parole = false;
    e.Persos(a).Nom = "Muet";
    auto l = LignesCRLF(ModSAVMonde::Ecrire_Donnees_Monde());
    const auto nom = std::find(l.begin(), l.end(), "Muet");
    ASSERT_NE(nom, l.end());
    const size_t perso = static_cast<size_t>(nom - l.begin()) - 12;  // the name is line 13 of the record
    ASSERT_EQ(l[perso + 28], "False");                                 // Parole
    l[perso + 39] = "Bonjour";
    // The two empty lists just before the six shares, which end the record; the house record and the
    // version line follow.
    const ClsJeuBatiment& h = e.Maisons(a);
    const size_t fin = l.size() - 1 - 6 -
                       (15 + static_cast<size_t>(m.Parametres().Batiment_NombreObjetsFabriques(h.TypeBatiment)) + 1 +
                        static_cast<size_t>(h.Definir_Nombre_Objet_Inventaire()) + 4);
    ASSERT_EQ(l[fin - 2], " 0 ");
    ASSERT_EQ(l[fin - 1], " 0 ");
    l[fin - 2] = " 2 ";
    l.insert(l.begin() + static_cast<long>(fin - 1), {" 1 ", " 30 ", " 60 ", " 5 ", " 1 ", " 20 ", " 60 ", " 5 "});
    ASSERT_TRUE(ModSAVMonde::Lire_Donnees_Monde(JoindreCRLF(l), "Muet"));
    const ClsJeuPerso& p = e.Persos(0);
    EXPECT_EQ(p.Definir_Commentaires(), "");
    ASSERT_EQ(p.Nombre_EffetsTemp(), 1);
    EXPECT_EQ(p.Definir_EffetTemp_Numero(1), 1);
    EXPECT_EQ(p.Definir_EffetTemp_Proprietaire(1), 5);
}

// A character with recoveries pending, under an effect that raises its maxima and with an attack whose
// share of the maximum does not give it back exactly, reads back the same after a refused damaged file:
// the refreshes of the load leave the recoveries as stored and the values keep their last digit.
TEST(FichierMonde, RecuperationsEtValeursRelues) {
    MondeTest m(0, 0);
    ModSAVMonde::Definir_Liens(std::make_unique<FauxLiens>());
    auto& e = m.Etat();
    const auto& P = m.Parametres();
    const int f = m.Fief();
    const int a = m.Perso(0, 64, 64, f);
    m.Perso(0, 96, 64, f);
    ClsJeuPerso& p = e.Persos(a);
    int16_t objet = -1;
    for (int16_t n = 0; n < P.NombreObjets && objet < 0; ++n)
        if (P.Objet_BonusVie(n) > 0 && P.Objet_BonusEnergie(n) >= 0 && !P.Objet_Unique(n)) objet = n;
    ASSERT_GE(objet, 0);
    int32_t autre = 1;
    p.EffetTemp_Ajouter(objet, 500, 500, autre);
    ASSERT_GT(p.Definir_MaxVie(), P.PersosMaxVie);
    p.RecuperationVie = 37.5;
    p.RecuperationEnergie = 11.25;
    p.RecuperationMagie = 3.125;
    p.RecuperationMoral = 0.5;
    // An attack below its maximum whose share times the maximum lands one digit away.
    const double max = p.Definir_MaxAttaque();
    double attaque = 0;
    for (int k = 1; k < 1000 && attaque == 0; ++k) {
        const double v = max * k / 1000.0 + 1.0 / 3.0;
        if (v < max && v / max * max != v) attaque = v;
    }
    ASSERT_GT(attaque, 0);
    p.Attaque = attaque;

    const std::string ecrit = ModSAVMonde::Ecrire_Donnees_Monde();
    EXPECT_FALSE(ModSAVMonde::Lire_Donnees_Monde(ecrit.substr(0, ecrit.size() / 2), "Abime"));
    ASSERT_TRUE(ModSAVMonde::Lire_Donnees_Monde(ecrit, "Essai"));
    const ClsJeuPerso& q = e.Persos(a);
    EXPECT_EQ(q.RecuperationVie, 37.5);
    EXPECT_EQ(q.RecuperationEnergie, 11.25);
    EXPECT_EQ(q.RecuperationMagie, 3.125);
    EXPECT_EQ(q.RecuperationMoral, 0.5);
    EXPECT_EQ(q.Attaque, attaque);
    const std::string relu = ModSAVMonde::Ecrire_Donnees_Monde();
    EXPECT_TRUE(MemesLignes(relu, ecrit));
    EXPECT_TRUE(relu == ecrit);
}

}  // namespace

namespace {

constexpr int16_t kLoup = 4;
constexpr int16_t kFleche = 13;
constexpr int16_t kGolem = 15;

// The display's picture catalogue, for the creatures summoned: every one gets the same picture.
struct ApparencesEssai : ostra::ApparencesPersos {
    std::string Tirer_Apparence_Au_Hasard(const std::string&, const ClsJeuParam&, bool) override { return "a.bmp"; }
    int16_t Charger_Hero(const std::string&, bool) override { return 0; }
    void Tirer_Apparence_Au_Hasard(ClsJeuPerso&, const ClsJeuParam&) override {}
    void Definir_Indices(ClsJeuPerso&) override {}
};

// A world the game built and the AI played for thousands of ticks, with characters in every state
// (fighting, carrying goods, sheltered in houses and castles, under effects partly worn off, leading
// soldiers, summoned creatures and arrows in flight, dead), written, read back and written again gives
// the same bytes.
TEST(FichierMonde, UnMondeJoueLongtempsSeRelitALOctetPres) {
    MondeTest m(80, 80);
    ModSAVMonde::Definir_Liens(std::make_unique<FauxLiens>());
    NouveauMondeTest::Options o;
    o.Fiefs = 4;
    o.Villageois = 60;
    o.Gisements = 250;
    o.Graine = 4321;
    ASSERT_TRUE(NouveauMondeTest::Construire(m, o));
    auto& e = m.Etat();
    e.AffApparences = std::make_unique<ApparencesEssai>();
    ASSERT_GE(e.Persos.Nombre(), 240);
    ModIA::Initialiser_IA();
    SimulationTest sim(e);
    sim.IA = true;
    sim.EntretienFiefs = true;
    sim.Executer(2500);

    const int32_t villageois = e.Persos.Nombre();
    // Effects of 300 ticks given by others, and some permanent ones, that wear off over the last ticks.
    for (int32_t i = 0; i < villageois; i += 3) {
        int32_t autre = (i + 7) % villageois;
        e.Persos(i).EffetTemp_Ajouter(static_cast<int16_t>(i % 6), 300, 300, autre);
        if (i % 9 == 0) {
            int32_t soi = -1;
            e.Persos(i).EffetTemp_Ajouter(static_cast<int16_t>(1 + i % 5), -1, -1, soi);
        }
        e.Persos(i).EffetRecharge_Ajouter(static_cast<int16_t>(i % 4), 200);
    }
    // Leaders of soldiers and of wolves, an archer's arrows at a character of another fief, and fights.
    for (int32_t k = 0; k < 6; ++k) {
        const int32_t chef = 5 + 37 * k;
        ModCapacitesSpe::Creer_Invocations(k % 2 == 0 ? kGolem : kLoup, 3, chef, -1, false, 0, "");
        const int32_t cible = (chef + villageois / 2) % villageois;
        e.Persos(chef).Attaquer_Perso(cible);
        ModCapacitesSpe::Creer_Invocations(kFleche, 2, chef, -1, true, 0, "");
    }
    for (int32_t i = 1; i < villageois; i += 11) e.Persos(i).Attaquer_Perso((i + villageois / 4) % villageois);
    sim.Executer(40);

    int32_t enCombat = 0, porteurs = 0, abrites = 0, effetsEntames = 0, soldats = 0, chefs = 0, morts = 0;
    for (const ClsJeuPerso& p : e.Persos) {
        if (p.EnCombat()) ++enCombat;
        for (int16_t r = 0; r < m.Parametres().NombreRessources; ++r)
            if (p.Definir_ressources(r) > 0 && std::floor(p.Definir_ressources(r)) != p.Definir_ressources(r)) {
                ++porteurs;
                break;
            }
        if (!p.Visible()) ++abrites;
        for (int16_t k = 1; k <= p.Nombre_EffetsTemp(); ++k)
            if (p.Definir_EffetTemp_Duree(k) > 0 && p.Definir_EffetTemp_Duree(k) < p.Definir_EffetTemp_DureeMax(k))
                ++effetsEntames;
        if (p.Invocation()) ++soldats;
        if (p.NombreSoldats > 0) ++chefs;
        if (!p.Vivant()) ++morts;
    }
    // Every state is there to be written.
    EXPECT_GT(enCombat, 5);
    EXPECT_GT(porteurs, 5);
    EXPECT_GT(abrites, 5);
    EXPECT_GT(effetsEntames, 50);
    EXPECT_GT(soldats, 12);
    EXPECT_GT(chefs, 2);
    EXPECT_GT(morts, 0);

    const std::string ecrit = ModSAVMonde::Ecrire_Donnees_Monde();
    auto& dialogues = NouveauxDialogues();
    ASSERT_TRUE(ModSAVMonde::Lire_Donnees_Monde(ecrit, "Essai"));
    EXPECT_TRUE(dialogues.appels.empty());
    const std::string relu = ModSAVMonde::Ecrire_Donnees_Monde();
    EXPECT_TRUE(MemesLignes(relu, ecrit));
    EXPECT_EQ(relu.size(), ecrit.size());
    EXPECT_TRUE(relu == ecrit);
}

}  // namespace

namespace {

// An effect caused by another character takes that character's object skill: a world loaded after
// another world finds the owner in the world being loaded, not in the one it replaces, so it comes back
// the same whether it is loaded alone or after another, and is saved again to the same bytes.
TEST(FichierMonde, UnMondeChargeApresUnAutreRevientLeMeme) {
    MondeTest m(4, 4);
    ModSAVMonde::Definir_Liens(std::make_unique<FauxLiens>());
    ModSAVMonde::Charger_Parametres();
    auto& e = m.Etat();
    const auto& P = m.Parametres();
    int16_t objet = -1;  // an object whose effect raises the defence
    for (int16_t n = 0; n < P.NombreObjets && objet < 0; ++n)
        if (P.Objet_BonusDefense(n) >= 10 && !P.Objet_Unique(n)) objet = n;
    ASSERT_GE(objet, 0);
    const int16_t competence = P.Objet_Competence(objet);
    const int f = m.Fief();
    const int porteur = m.Perso(0, 64, 64, f);
    const int lanceur = m.Perso(0, 96, 64, f);
    // The owner of the effect is skilled with the object; the bearer is not.
    const auto competent = [&](int16_t niveau) {
        e.Persos(lanceur).Definir_Carac_CompetenceObjets(competence, niveau);
        e.Persos(lanceur).Actualiser_Bonus();
    };
    competent(200);
    ClsJeuPerso& p = e.Persos(porteur);
    const double sansEffet = p.Definir_MaxDefense();
    int32_t autre = lanceur;
    p.EffetTemp_Ajouter(objet, 500, 500, autre);
    const double avecEffet = p.Definir_MaxDefense();
    ASSERT_GT(avecEffet, sansEffet);
    p.Defense = avecEffet * 0.75 + 1.0 / 3.0;  // above the maximum without the owner's skill
    const double defense = p.Defense;
    // A stack in the bearer's inventory, and one object.
    int16_t pile = -1;
    for (int16_t n = 0; n < P.NombreObjets && pile < 0; ++n)
        if (P.Objet_Superposable(n) >= 3 && !P.Objet_Unique(n)) pile = n;
    ASSERT_GE(pile, 0);
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(p.Objet_Ajouter_Inventaire(pile, P, false));
    ASSERT_TRUE(e.Persos(lanceur).Objet_Ajouter_Inventaire(pile, P, false));
    const auto ecrire = [](const std::string& nom) { return ModSAVMonde::Sauvegarder_Monde(nom); };
    ASSERT_TRUE(ecrire("C"));
    const std::string c = m.Dossier().Lire("Sauvegardes/Mondes/C.sav");
    // World P: the same characters, the owner unskilled.
    competent(0);
    ASSERT_TRUE(ecrire("P"));

    struct Cas {
        const char* nom;
        std::vector<std::string> avant;  // the worlds loaded first
    };
    for (const Cas& cas : {Cas{"seul", {}}, Cas{"apres P", {"P.sav"}}, Cas{"apres P et C", {"P.sav", "C.sav", "P.sav"}}}) {
        SCOPED_TRACE(cas.nom);
        e.Persos.Effacer();
        for (const auto& fichier : cas.avant) ASSERT_TRUE(ModSAVMonde::Charger_Monde(fichier));
        ASSERT_TRUE(ModSAVMonde::Charger_Monde("C.sav"));
        ASSERT_EQ(e.Persos.Nombre(), 2);
        EXPECT_EQ(e.Persos(porteur).Definir_MaxDefense(), avecEffet);
        EXPECT_EQ(e.Persos(porteur).Defense, defense);
        EXPECT_EQ(e.Persos(porteur).Objet_Inventaire_Nombre(0), 3);
        EXPECT_EQ(e.Persos(lanceur).Objet_Inventaire_Nombre(0), 1);
        ASSERT_TRUE(ecrire("C2"));
        const std::string relu = m.Dossier().Lire("Sauvegardes/Mondes/C2.sav");
        EXPECT_TRUE(MemesLignes(relu, c));
        EXPECT_TRUE(relu == c);
    }
}

}  // namespace

namespace {

// An inventory slot's in-use line holds the count of its stack; a file without counts reads each
// object in use as one, as it always did.
TEST(FichierMonde, LesPilesGardentLeurNombre) {
    MondeTest m(2, 2);
    ModSAVMonde::Definir_Liens(std::make_unique<FauxLiens>());
    auto& e = m.Etat();
    const auto& P = m.Parametres();
    int16_t pile = -1;
    for (int16_t o = 0; o < P.NombreObjets && pile < 0; ++o)
        if (P.Objet_Superposable(o) >= 3 && !P.Objet_Unique(o)) pile = o;
    ASSERT_GE(pile, 0);
    const int f = m.Fief();
    const int a = m.Perso(0, 64, 64, f);
    e.Persos(a).Nom = "Porteur";
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(e.Persos(a).Objet_Ajouter_Inventaire(pile, P, false));
    ASSERT_TRUE(e.Persos(a).Objet_Ajouter_Inventaire(pile == 0 ? 1 : 0, P, false));
    ASSERT_EQ(e.Persos(a).Objet_Inventaire_Nombre(0), 3);
    const auto l = LignesCRLF(ModSAVMonde::Ecrire_Donnees_Monde());
    // The first inventory slot: its count, then its object; the second holds one object.
    const size_t nom = static_cast<size_t>(std::find(l.begin(), l.end(), "Porteur") - l.begin());
    const size_t S = P.NombreCompetencesSpeciales, O = P.NombreCompetencesObjets, R = P.NombreRessources;
    const size_t V = P.NombreServices - 1;
    const size_t slot = nom - 12 + 124 + 5 * (S + R + V + O) + 6 + S + R + V + O + 1 + 3 +
                        2 * static_cast<size_t>(e.Persos(a).Nombre_Objets_Equipes());
    ASSERT_EQ(l[slot], " 3 ");
    ASSERT_EQ(l[slot + 1], " " + std::to_string(pile) + " ");
    ASSERT_EQ(l[slot + 2], "True");
    ASSERT_EQ(l[slot + 4], "False");

    struct Cas {
        const char* ligne;
        int16_t nombre;  // read back
        const char* ecrite;
    };
    const Cas cas[] = {
        {" 3 ", 3, " 3 "},    {"True", 1, "True"},  {"true", 1, "True"}, {" 1 ", 1, "True"},
        {"-1 ", 1, "True"},   {" 2.5 ", 2, " 2 "}, {" 32767 ", 32767, " 32767 "},
        {" 0.4 ", 1, "True"},  {"False", 1, "True"},  // an object named with no in-use mark is one object
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        auto x = l;
        x[slot] = c.ligne;
        ASSERT_TRUE(ModSAVMonde::Lire_Donnees_Monde(JoindreCRLF(x), "Piles"));
        EXPECT_EQ(e.Persos(a).Objet_Inventaire_Type(0), pile);
        EXPECT_EQ(e.Persos(a).Objet_Inventaire_Nombre(0), c.nombre);
        EXPECT_EQ(e.Persos(a).Objet_Inventaire_Nombre(1), 1);
        EXPECT_EQ(LignesCRLF(ModSAVMonde::Ecrire_Donnees_Monde())[slot], c.ecrite);
    }
}

}  // namespace

namespace {

// The first line of the record of the character named `nom` (its name is line 13 of the record).
size_t LigneDuPerso(const std::vector<std::string>& l, const std::string& nom) {
    const auto it = std::find(l.begin(), l.end(), nom);
    return it == l.end() ? 0 : static_cast<size_t>(it - l.begin()) - 12;
}

// A world file the reader takes plays: an index the tick reads without looking (a character's fief,
// its leader, its own number, the house it attacks, the pile it walks to; a fief's castle) that names
// nothing is refused at the load with the game's message naming the line and its field, and the world
// in play stays as it was. Each of these worlds was taken and ended the program a few ticks into play
// (the castle of the fief: at the first tick; an arrow's leader or number: at its death). The world
// as written plays, its arrow dying on the way.
TEST(FichierMonde, UnMondeLuJoueSesIndicesNommentCeQuiEst) {
    MondeTest m(12, 8);
    ModSAVMonde::Definir_Liens(std::make_unique<FauxLiens>());
    auto& e = m.Etat();
    e.AffApparences = std::make_unique<ApparencesEssai>();
    const int f = m.Fief(), g = m.Fief();
    const int archer = m.PersoCree(0, 64, 64, f);
    const int cible = m.PersoCree(0, 320, 64, g);
    e.Persos(archer).Nom = "Archer";
    e.Persos(cible).Nom = "Cible";
    e.Persos(archer).Attaquer_Perso(cible);
    const int32_t fleche = ModCapacitesSpe::Creer_Invocations(kFleche, 1, archer, -1, true, 0, "");
    ASSERT_TRUE(e.Persos.Contient(fleche));
    ASSERT_TRUE(e.Persos(fleche).Projectile);
    e.Persos(fleche).Nom = "Fleche";
    const std::string sain = ModSAVMonde::Ecrire_Donnees_Monde();
    const auto l = LignesCRLF(sain);
    const size_t a = LigneDuPerso(l, "Archer"), b = LigneDuPerso(l, "Cible"), c = LigneDuPerso(l, "Fleche");
    ASSERT_GT(a, 0u);
    ASSERT_GT(b, 0u);
    ASSERT_GT(c, 0u);
    // The line of a field in a record: Numero 12, NumeroFief 16, NumeroChef 18, Action 110,
    // IndiceMaison 116, IndiceTresor 122.
    const auto champ = [](size_t perso, size_t ligne) { return perso + ligne - 1; };
    ASSERT_EQ(l[champ(c, 12)], " " + std::to_string(fleche) + " ");
    ASSERT_EQ(l[champ(c, 18)], " " + std::to_string(archer) + " ");
    // The second castle's record (12 lines), just before the first deposit's, the characters' here.
    const size_t grille = 11 + 2 * 13 * 9 + 4;
    const size_t chateau2 = grille + 2 * (10 + static_cast<size_t>(m.Parametres().NombreRessources)) + 12;
    ASSERT_EQ(chateau2 + 12, a);  // no deposit, pile or decor: the first character follows

    std::string graine;
    {
        std::ifstream in(std::string(OSTRA_CORPUS_MONDE) + "/niveau_negatif_relu", std::ios::binary);
        graine.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_FALSE(graine.empty());

    struct Cas {
        const char* nom;
        std::function<std::string()> fichier;
        const char* champ;  // the field named, "" for a world that plays
        size_t ligne;       // its line, from 1 (0: not checked)
    };
    const auto abime = [&l](std::function<void(std::vector<std::string>&)> f) {
        return [&l, f] {
            auto x = l;
            f(x);
            return JoindreCRLF(x);
        };
    };
    const std::vector<Cas> cas = {
        {"le monde tel qu'il est", [&sain] { return sain; }, "", 0},
        // The second character's record holds -1 as its number (line 471), and 10 as its fief.
        {"un personnage du fief 10 (graine du fuzz)", [&graine] { return graine; }, "Persos(1).Numero", 471},
        {"un fief sans son château", abime([&](auto& x) {
             x[1] = " 1 ";
             x.erase(x.begin() + static_cast<long>(chateau2), x.begin() + static_cast<long>(chateau2 + 12));
         }), "NombreChateaux", 2},
        // The second fief's record and both castles' go: one fief, no castle, every character of fief 0.
        {"un fief et pas de château", abime([&](auto& x) {
             x[0] = " 1 ";
             x[1] = " 0 ";
             x[champ(b, 16)] = " 0 ";
             x[champ(b, 120)] = " 0 ";
             const size_t fief2 = grille + 10 + static_cast<size_t>(m.Parametres().NombreRessources);
             x.erase(x.begin() + static_cast<long>(fief2), x.begin() + static_cast<long>(chateau2 + 12));
         }), "NombreChateaux", 2},
        {"une maison de moins", abime([](auto& x) { x[6] = " 2 "; }), "NombreMaisons", 7},
        {"un personnage d'un fief qui n'est pas", abime([&](auto& x) { x[champ(b, 16)] = " 10 "; }),
         "Persos(1).NumeroFief", champ(b, 16) + 1},
        {"un personnage sans fief", abime([&](auto& x) { x[champ(b, 16)] = "-1 "; }), "Persos(1).NumeroFief",
         champ(b, 16) + 1},
        {"une flèche d'un chef qui n'est pas", abime([&](auto& x) { x[champ(c, 18)] = " 99 "; }),
         "Persos(2).NumeroChef", champ(c, 18) + 1},
        // A leader's order is relayed down its chain of soldiers: one that comes back never ends.
        {"un personnage chef de lui-même", abime([&](auto& x) { x[champ(a, 18)] = " 0 "; }), "Persos(0).NumeroChef",
         champ(a, 18) + 1},
        {"deux chefs l'un de l'autre", abime([&](auto& x) { x[champ(a, 18)] = " " + std::to_string(fleche) + " "; }),
         "Persos(0).NumeroChef", champ(a, 18) + 1},
        {"une flèche d'un autre numéro", abime([&](auto& x) { x[champ(c, 12)] = " 99 "; }), "Persos(2).Numero",
         champ(c, 12) + 1},
        {"une flèche du numéro d'un autre", abime([&](auto& x) { x[champ(c, 12)] = " 1 "; }), "Persos(2).Numero",
         champ(c, 12) + 1},
        {"l'attaque d'une maison qui n'est pas", abime([&](auto& x) {
             x[champ(a, 110)] = " " + std::to_string(ActionsPerso::AttaquerMaison) + " ";
             x[champ(a, 116)] = " 7 ";
         }), "Persos(0).IndiceMaison", champ(a, 116) + 1},
        // The houses are as many as the characters: the one after the last is no house.
        {"l'attaque de la maison d'après la dernière", abime([&](auto& x) {
             x[champ(a, 110)] = " " + std::to_string(ActionsPerso::AttaquerMaison) + " ";
             x[champ(a, 116)] = " " + std::to_string(e.Persos.Nombre()) + " ";
         }), "Persos(0).IndiceMaison", champ(a, 116) + 1},
        {"le chemin d'un trésor qui n'est pas", abime([&](auto& x) {
             x[champ(a, 110)] = " " + std::to_string(ActionsPerso::AllerTresor) + " ";
         }), "Persos(0).IndiceTresor", champ(a, 122) + 1},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        // The world in play before each load: the one written.
        ASSERT_TRUE(ModSAVMonde::Lire_Donnees_Monde(sain, "Sain"));
        auto& dialogues = NouveauxDialogues();
        const bool lu = ModSAVMonde::Lire_Donnees_Monde(k.fichier(), "Abime");
        if (*k.champ == '\0') {
            EXPECT_TRUE(lu);
            EXPECT_TRUE(dialogues.appels.empty());
        } else {
            EXPECT_FALSE(lu);
            EXPECT_EQ(dialogues.appels.size(), 1u);
            const std::string texte = dialogues.appels.empty() ? std::string() : dialogues.appels[0].texte;
            EXPECT_EQ(texte.rfind("Le fichier de monde Abime est invalide\nligne ", 0), 0u) << texte;
            EXPECT_NE(texte.find(k.champ), std::string::npos) << texte;
            if (k.ligne > 0) {
                EXPECT_NE(texte.find("ligne " + std::to_string(k.ligne) + " : "), std::string::npos) << texte;
            }
            EXPECT_TRUE(MemesLignes(ModSAVMonde::Ecrire_Donnees_Monde(), sain));
        }
        // Whatever was taken plays: the AI, the fief upkeep and every character's steps.
        ModIA::Initialiser_IA();
        SimulationTest sim(e);
        sim.IA = true;
        sim.EntretienFiefs = true;
        EXPECT_NO_THROW(sim.Executer(40));
        // The world in play is the one written: its arrow died on the way.
        if (!lu || *k.champ == '\0') {
            ASSERT_TRUE(e.Persos.Contient(fleche));
            EXPECT_FALSE(e.Persos(fleche).Vivant());
        }
    }
}

}  // namespace

namespace {

// Every line of the fixed part of the characters' records, and every line of the castles' and houses'
// records, set in turn to -1 and to 99 (which name nothing in this world of four characters and two
// fiefs, one house built, a deposit and a pile): each world is refused or plays a dozen ticks, the AI
// and the fief upkeep on, and no tick reaches outside a table.
TEST(FichierMonde, ChaqueIndiceQuiNeNommeRienEstRefuseOuJoue) {
    MondeTest m(12, 8);
    ModSAVMonde::Definir_Liens(std::make_unique<FauxLiens>());
    auto& e = m.Etat();
    auto& P = m.Parametres();
    e.AffApparences = std::make_unique<ApparencesEssai>();
    const int f = m.Fief(), g = m.Fief();
    const int a = m.PersoCree(0, 64, 64, f);
    const int b = m.PersoCree(0, 320, 64, g);
    m.Maison(a, 1, 96, 160);
    m.Gisement(0, 200, 200);
    auto t = std::make_unique<ClsJeuTresors>();
    t->Init(P);
    t->X = 40;
    t->Y = 50;
    t->Ajouter_Objet(0, P);
    e.Tresors.Add(std::move(t));
    e.Persos(a).Attaquer_Perso(b);
    const int32_t fleche = ModCapacitesSpe::Creer_Invocations(kFleche, 1, a, -1, true, 0, "");
    const int32_t loup = ModCapacitesSpe::Creer_Invocations(kLoup, 1, b, -1, false, 0, "");
    ASSERT_EQ(e.Persos.Nombre(), 4);
    const std::vector<std::pair<int32_t, std::string>> noms = {{a, "A"}, {b, "B"}, {fleche, "F"}, {loup, "L"}};
    for (const auto& [i, nom] : noms) e.Persos(i).Nom = nom;
    const std::string sain = ModSAVMonde::Ecrire_Donnees_Monde();
    const auto l = LignesCRLF(sain);
    std::vector<size_t> lignes;
    for (const auto& [i, nom] : noms) {
        const size_t debut = LigneDuPerso(l, nom);
        ASSERT_GT(debut, 0u);
        for (size_t k = 0; k < 124; ++k) lignes.push_back(debut + k);
    }
    // The castles, after the two fiefs; the houses, the last lines of the file.
    const size_t chateaux = 11 + 2 * 13 * 9 + 4 + 2 * (10 + static_cast<size_t>(P.NombreRessources));
    for (size_t k = 0; k < 24; ++k) lignes.push_back(chateaux + k);
    // The houses' records end the file but for its version line: 15 lines, one per object the type
    // makes, the stock, one per inventory place, 4 lines.
    size_t maisons = 0;
    for (const ClsJeuBatiment& h : e.Maisons)
        maisons += 15 + static_cast<size_t>(std::max<int16_t>(P.Batiment_NombreObjetsFabriques(h.TypeBatiment), 0)) +
                   1 + static_cast<size_t>(h.Definir_Nombre_Objet_Inventaire()) + 4;
    ASSERT_LT(maisons, l.size());
    const size_t finPersos = l.size() - 1 - maisons;
    ASSERT_EQ(l[finPersos], " 0 ");  // the first house's number
    for (size_t k = finPersos; k < l.size() - 1; ++k) lignes.push_back(k);

    int lus = 0, refuses = 0;
    for (const size_t i : lignes) {
        for (const char* v : {"-1 ", " 99 "}) {
            if (l[i] == v) continue;
            SCOPED_TRACE("ligne " + std::to_string(i + 1) + " = [" + v + "], était [" + l[i] + "]");
            auto x = l;
            x[i] = v;
            NouveauxDialogues();
            if (!ModSAVMonde::Lire_Donnees_Monde(JoindreCRLF(x), "Balaye")) {
                ++refuses;
                continue;
            }
            ++lus;
            for (ClsJeuPerso& p : e.Persos) p.IA = !p.Projectile;
            ClsJeuPerso::Compter_Soldats();
            ModIA::Initialiser_IA();
            SimulationTest sim(e);
            sim.IA = true;
            sim.EntretienFiefs = true;
            ASSERT_NO_THROW(sim.Executer(12));
        }
    }
    // Most lines are no index and play; the indices that name nothing are refused.
    EXPECT_GT(lus, refuses);
    EXPECT_GT(refuses, 10);
}

}  // namespace
