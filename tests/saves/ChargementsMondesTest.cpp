// Every way a world is saved on this machine, against every way it is loaded here: worlds saved with
// one, two and three roster characters, one of them under the AI and one switched away from with the
// change-character key, by this version and by the versions before it (their files kept byte for byte
// in mondes_anciens), each loaded through the saved-games list's path with the same, fewer, more or
// other roster characters. Each roster character gets its own character with everything it held, never
// another's; a character the world has never seen takes a free computer character of its team.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "FauxProgramme.h"
#include "HeureMondeFixe.h"
#include "MondeTest.h"
#include "base/Horloge.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "config/ModMain.h"
#include "engine/loop/ServicesPartie.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/LiensPartie.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace {
namespace chargements_mondes {

// The building of a game without a display.
struct SansAffichage : ostra::LiensPartie {
    void Reinitialiser_Affichage() override {}
};

// The shipped data's objects (counted from 0).
constexpr int16_t kRation = 6, kEpee = 8, kCasque = 10;

// Where a world comes from: saved here by this version, or a file of an earlier version (each scene
// built as SauverIci builds it, in that version's tree, and saved by its Sauvegarder_Monde).
enum class Source {
    Ici,
    // Written by the version before this one's marks (commit e0065e7f): it marks only the characters
    // players held at the save; its roster gave any other roster character the slot bearing its name.
    MarquesTenues,
    // Written by the next one (commit 1c722685): every roster character marked, no version line.
    SansLigneDeVersion,
};
const char* Nom(Source s) {
    switch (s) {
        case Source::Ici: return "saved here";
        case Source::MarquesTenues: return "marques_tenues";
        default: return "sans_ligne_de_version";
    }
}

// The scenes, as every file of mondes_anciens holds them (10 × 8 cells, fief 0 of team 1, fief 1 of
// team 2, seven characters): slot 0 the elf villager Bran (7 coins), slot 1 Aldric (human, 111 coins,
// 3 rations, his house 75 coins), slot 2 the elf villager Cael (13 coins), slot 3 Elwen (elf, 500
// coins, a sword) or the villager Erin (19 coins, a sword), slot 4 Brunhild (human woman, 300 coins, a
// helmet) or the villager Dana (17 coins, a helmet), slot 5 the dwarf Gorm (fief 1, 9 coins), slot 6
// the human Hild (fief 1, 11 coins). The roster characters are the local player's; the one held at the
// save is Aldric, or Elwen once the player switched to her with the change-character key (which takes
// the mark off the one it leaves).
enum class Scene { Un, Deux, Trois, Change };
const char* Nom(Scene s) {
    switch (s) {
        case Scene::Un: return "Un";
        case Scene::Deux: return "Deux";
        case Scene::Trois: return "Trois";
        default: return "Change";
    }
}
int RosterDe(Scene s) { return s == Scene::Trois ? 3 : s == Scene::Un ? 1 : 2; }
constexpr int32_t kBran = 0, kAldric = 1, kCael = 2, kElwen = 3, kBrunhild = 4, kNombre = 7;

// The coins each slot holds in the file of the scene: nobody's move at a load.
std::vector<double> ArgentDuFichier(Scene s) {
    std::vector<double> a = {7, 111, 13, 19, 17, 9, 11};
    if (RosterDe(s) >= 2) a[kElwen] = 500;
    if (RosterDe(s) >= 3) a[kBrunhild] = 300;
    return a;
}

struct Attendu {
    const char* nom;
    int32_t place;
    double argent;
};

struct Ligne {
    const char* nom;
    Scene scene;
    std::vector<std::string> choisis;  // the first is the current character
    std::vector<Attendu> attendus;     // every chosen character
};

std::string LireFixture(const std::string& relatif) {
    std::ifstream f(std::filesystem::path(OSTRA_MONDES_ANCIENS) / relatif, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

class Chargements : public ::testing::Test {
protected:
    Chargements() : m(10, 8) {
        auto& e = m.Etat();
        e.LiensPartie = std::make_unique<SansAffichage>();
        ModSAVMonde::Definir_Liens(std::make_unique<HeureMondeFixe>());
        ModSAVMonde::Charger_Parametres();
        ModSavPerso::Charger_Parametres();
        ostra::Horloge::InjecterJour([] { return 46369; });
        // Brunhild, Cora and Dora: humans of team 1, as the creation screen writes them.
        for (const char* nom : {"Brunhild", "Cora", "Dora"}) {
            ClsJeuPerso c;
            c.Init(0, m.Parametres());
            c.Nom = nom;
            c.Race = 0;
            c.Feminin = std::string(nom) != "Cora";
            EXPECT_TRUE(ModSavPerso::Sauvegarder_Perso(c));
        }
        auto d = std::make_unique<ostra::DialogueEnregistreur>();
        dialogues = d.get();
        ostra::InstallerDialogue(std::move(d));
    }
    ~Chargements() override { ostra::Horloge::InjecterJour({}); }

    // The scene played here (the roster's characters read from their files into their slots, as the
    // game's start leaves them), saved by this version.
    void SauverIci(Scene s, const std::string& nom = "Ici") {
        auto& e = m.Etat();
        auto& P = m.Parametres();
        const int32_t f0 = m.Fief(), f1 = m.Fief();
        const int16_t races[kNombre] = {1, 0, 1, 1, 0, 2, 0};
        const char* noms[kNombre] = {"Bran", "", "Cael", "Erin", "Dana", "Gorm", "Hild"};
        for (int32_t i = 0; i < kNombre; ++i) {
            const int32_t p = m.PersoCree(races[i], 32 + 32 * i, i < 5 ? 64 : 160, i < 5 ? f0 : f1);
            ASSERT_EQ(p, i);
            e.Persos(p).Nom = noms[i];
        }
        const auto joueur = [&](int32_t i, const std::string& n) {
            ClsJeuPerso& c = e.Persos(i);
            c.Joueur = 1;
            ASSERT_TRUE(ModSavPerso::Charger_Perso(n, c));
            c.NumeroFief = f0;
            c.ControleJoueur = false;
        };
        joueur(kAldric, "Aldric");
        if (RosterDe(s) >= 2) joueur(kElwen, nomElwen);
        if (RosterDe(s) >= 3) joueur(kBrunhild, "Brunhild");
        const int32_t tenu = s == Scene::Change ? kElwen : kAldric;
        e.Persos(tenu).ControleJoueur = true;
        e.Persos(tenu).ChoisirIA = true;
        e.NumeroPersoJoueur = tenu;
        e.NumerosPersosJoueurs.assign(1, tenu);
        const std::vector<double> argent = ArgentDuFichier(s);
        for (int32_t i = 0; i < kNombre; ++i) e.Persos(i).Definir_Argent(argent[static_cast<size_t>(i)]);
        for (int k = 0; k < 3; ++k) e.Persos(kAldric).Objet_Ajouter_Inventaire(kRation, P, false);
        e.Persos(kElwen).Objet_Ajouter_Inventaire(kEpee, P, true);
        e.Persos(kBrunhild).Objet_Ajouter_Inventaire(kCasque, P, true);
        for (int32_t i = 0; i < e.Persos.Nombre(); ++i) e.Persos(i).Actualiser_Bonus();
        ClsJeuBatiment& h = m.Maison(kAldric, 0, 64, 192);
        h.Construit = true;
        h.Argent = 75;
        ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde(nom));
    }

    // The world file of the scene from the source, in the saved-world folder; its name.
    std::string Monde(Source source, Scene s) {
        if (source == Source::Ici) {
            SauverIci(s);
            return "Ici.sav";
        }
        const std::string octets = LireFixture(std::string(Nom(source)) + "/" + Nom(s) + ".sav");
        EXPECT_FALSE(octets.empty());
        m.Dossier().Ecrire("Sauvegardes/Mondes/Ancien.sav", octets);
        return "Ancien.sav";
    }

    // The saved-games list's start: the character files the roster lists, those chosen (the first is
    // the current one).
    void Charger(const std::string& fichier, const std::vector<std::string>& liste, const std::vector<std::string>& choisis) {
        auto& c = m.Etat().ParametresPartie;
        c.ModePartie = "ChargerMonde";
        c.FichierMonde = fichier;
        c.ListePersonnages = liste;
        c.PersonnagesChoisis.clear();
        for (const auto& n : liste)
            c.PersonnagesChoisis.push_back(std::find(choisis.begin(), choisis.end(), n) != choisis.end());
        c.NomPersoCourant = choisis.front();
        ModMain::Preparer_Partie();
    }

    MondeTest m;
    ostra::DialogueEnregistreur* dialogues = nullptr;
    std::string nomElwen = "Elwen";
};

// Worked by hand from the scenes above. A character new to the world takes the first computer
// character of its team (1) that is free: Bran's slot first, then Cael's, then Dana's, never a slot a
// roster character played (Elwen's, even when Elwen is only listed). The roster places the characters
// in the order of its list (Aldric, Brunhild, Cora, Dora, Elwen).
const std::vector<Ligne>& Lignes() {
    static const std::vector<Ligne> lignes = {
        {"one character, the same", Scene::Un, {"Aldric"}, {{"Aldric", kAldric, 111}}},
        {"one character, then a new one", Scene::Un, {"Aldric", "Elwen"}, {{"Aldric", kAldric, 111}, {"Elwen", kBran, 7}}},
        {"two, the same", Scene::Deux, {"Aldric", "Elwen"}, {{"Aldric", kAldric, 111}, {"Elwen", kElwen, 500}}},
        {"two, the other one current", Scene::Deux, {"Elwen", "Aldric"}, {{"Aldric", kAldric, 111}, {"Elwen", kElwen, 500}}},
        {"two, fewer: the held one", Scene::Deux, {"Aldric"}, {{"Aldric", kAldric, 111}}},
        {"two, fewer: the one under the AI", Scene::Deux, {"Elwen"}, {{"Elwen", kElwen, 500}}},
        {"two, more", Scene::Deux, {"Aldric", "Elwen", "Brunhild"},
         {{"Aldric", kAldric, 111}, {"Elwen", kElwen, 500}, {"Brunhild", kBran, 7}}},
        {"two, others beside the held one", Scene::Deux, {"Aldric", "Brunhild", "Cora", "Dora"},
         {{"Aldric", kAldric, 111}, {"Brunhild", kBran, 7}, {"Cora", kCael, 13}, {"Dora", kBrunhild, 17}}},
        {"three, the same", Scene::Trois, {"Aldric", "Elwen", "Brunhild"},
         {{"Aldric", kAldric, 111}, {"Elwen", kElwen, 500}, {"Brunhild", kBrunhild, 300}}},
        {"three, fewer", Scene::Trois, {"Brunhild", "Aldric"}, {{"Aldric", kAldric, 111}, {"Brunhild", kBrunhild, 300}}},
        {"three, one other", Scene::Trois, {"Cora", "Elwen"}, {{"Elwen", kElwen, 500}, {"Cora", kBran, 7}}},
        {"switched away, the same", Scene::Change, {"Elwen", "Aldric"}, {{"Aldric", kAldric, 111}, {"Elwen", kElwen, 500}}},
        {"switched away, only the one left", Scene::Change, {"Aldric"}, {{"Aldric", kAldric, 111}}},
    };
    return lignes;
}

class TableChargements : public Chargements, public ::testing::WithParamInterface<std::tuple<Source, size_t>> {};

TEST_P(TableChargements, ChaquePersonnageRevientASaPlaceAvecSesBiens) {
    const auto [source, k] = GetParam();
    const Ligne& l = Lignes()[k];
    SCOPED_TRACE(std::string(Nom(source)) + " / " + Nom(l.scene) + ": " + l.nom);
    auto& e = m.Etat();
    const std::vector<std::string> liste = {"Aldric", "Brunhild", "Cora", "Dora", "Elwen"};
    Charger(Monde(source, l.scene), liste, l.choisis);
    ASSERT_EQ(e.FinPartie, 0);
    std::vector<double> argent = ArgentDuFichier(l.scene);
    for (const Attendu& a : l.attendus) {
        SCOPED_TRACE(a.nom);
        ASSERT_TRUE(e.Persos.Contient(a.place));
        const ClsJeuPerso& c = e.Persos(a.place);
        EXPECT_EQ(c.Nom, a.nom);
        EXPECT_EQ(c.Joueur, 1);
        EXPECT_DOUBLE_EQ(c.Definir_Argent(), a.argent);
        // What the slot held besides its coins stays with it.
        if (a.place == kAldric) {
            EXPECT_EQ(c.Objet_NombreType(kRation), 3);
            EXPECT_DOUBLE_EQ(e.Maisons(kAldric).Argent, 75);
        }
        if (a.place == kElwen) {
            EXPECT_EQ(c.Objet_NombreType(kEpee), 1);
        }
        if (a.place == kBrunhild) {
            EXPECT_EQ(c.Objet_NombreType(kCasque), 1);
        }
        argent[static_cast<size_t>(a.place)] = -1;
    }
    ASSERT_TRUE(e.Persos.Contient(e.NumeroPersoJoueur));
    EXPECT_EQ(e.Persos(e.NumeroPersoJoueur).Nom, l.choisis.front());
    // Every other character is the computer's, with its own coins.
    for (int32_t i = 0; i < kNombre; ++i) {
        if (argent[static_cast<size_t>(i)] < 0) continue;
        SCOPED_TRACE("character " + std::to_string(i));
        EXPECT_EQ(e.Persos(i).Joueur, 0);
        EXPECT_DOUBLE_EQ(e.Persos(i).Definir_Argent(), argent[static_cast<size_t>(i)]);
    }
    EXPECT_TRUE(dialogues->appels.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sources, TableChargements,
    ::testing::Combine(::testing::Values(Source::Ici, Source::MarquesTenues, Source::SansLigneDeVersion),
                       ::testing::Range<size_t>(0, Lignes().size())),
    [](const ::testing::TestParamInfo<std::tuple<Source, size_t>>& i) {
        const Source s = std::get<0>(i.param);
        return std::string(s == Source::Ici ? "Ici" : s == Source::MarquesTenues ? "MarquesTenues" : "SansLigneDeVersion") +
               "_" + std::to_string(std::get<1>(i.param));
    });


// A world of the version before this one's marks, played once with Aldric alone and saved on quitting:
// Elwen, under the AI in that file and unmarked there, may be the roster's Elwen, and the file of this
// version says so after its houses (no network player, no key, one open place: her slot, 3). The
// characters new to the world do not take it (the third would have, the next free one of team 1); Elwen does, with her 500 coins and her sword, and the
// place is then her marked slot. The part is read as the file's other lines are: an index out of the
// world, or a count beyond the lines left, refuses the file on its line.
TEST_F(Chargements, CeQuUnFichierAncienLaisseOuvertLeResteApresUneSauvegarde) {
    auto& e = m.Etat();
    const std::vector<std::string> liste = {"Aldric", "Brunhild", "Cora", "Dora", "Elwen"};
    auto& r = ModSAVMonde::Parametres_SavMonde();
    r.SavMondeEnQuittant = true;
    r.SavMondeEnQuittantNom = "EnQuittant";
    Charger(Monde(Source::MarquesTenues, Scene::Deux), liste, {"Aldric"});
    ASSERT_EQ(e.FinPartie, 0);
    EXPECT_EQ(e.Persos(kElwen).Joueur, 0);
    ServicesPartie().Sauvegarder_Monde_En_Quittant();
    const std::string chemin = "Sauvegardes/Mondes/EnQuittant.sav";
    const std::string bon = m.Dossier().Lire(chemin);
    const std::string fin = "; Ostravane - monde 2\r\n 0 \r\n 0 \r\n 1 \r\n 3 \r\n";
    ASSERT_GE(bon.size(), fin.size());
    EXPECT_EQ(bon.substr(bon.size() - fin.size()), fin);

    // Brunhild, Cora and Dora are new to the world: Bran's, Cael's and Dana's slots, never Elwen's.
    Charger("EnQuittant.sav", liste, {"Aldric", "Brunhild", "Cora", "Dora"});
    ASSERT_EQ(e.FinPartie, 0);
    EXPECT_EQ(e.Persos(kBran).Nom, "Brunhild");
    EXPECT_DOUBLE_EQ(e.Persos(kBran).Definir_Argent(), 7);
    EXPECT_EQ(e.Persos(kCael).Nom, "Cora");
    EXPECT_EQ(e.Persos(kBrunhild).Nom, "Dora");
    EXPECT_DOUBLE_EQ(e.Persos(kBrunhild).Definir_Argent(), 17);
    EXPECT_EQ(e.Persos(kElwen).Nom, "Elwen");
    EXPECT_EQ(e.Persos(kElwen).Joueur, 0);
    EXPECT_DOUBLE_EQ(e.Persos(kElwen).Definir_Argent(), 500);
    EXPECT_EQ(e.PlacesOuvertes, std::set<int32_t>{kElwen});

    // Elwen comes back to her own slot.
    m.Dossier().Ecrire(chemin, bon);
    Charger("EnQuittant.sav", liste, {"Elwen", "Aldric"});
    ASSERT_EQ(e.FinPartie, 0);
    EXPECT_EQ(e.NumeroPersoJoueur, kElwen);
    EXPECT_EQ(e.Persos(kElwen).Nom, "Elwen");
    EXPECT_DOUBLE_EQ(e.Persos(kElwen).Definir_Argent(), 500);
    EXPECT_EQ(e.Persos(kElwen).Objet_NombreType(kEpee), 1);
    EXPECT_DOUBLE_EQ(e.Persos(kAldric).Definir_Argent(), 111);
    EXPECT_DOUBLE_EQ(e.Persos(kBran).Definir_Argent(), 7);
    EXPECT_EQ(e.Persos(kBran).Joueur, 0);
    EXPECT_TRUE(e.PlacesOuvertes.empty());
    EXPECT_TRUE(dialogues->appels.empty());
    ServicesPartie().Sauvegarder_Monde_En_Quittant();
    const std::string regle = m.Dossier().Lire(chemin);
    EXPECT_EQ(regle.substr(regle.size() - 23), "; Ostravane - monde 2\r\n");

    const auto refuse = [&](const std::string& texte, const char* champ) {
        dialogues->appels.clear();
        EXPECT_FALSE(ModSAVMonde::Lire_Donnees_Monde(texte, "EnQuittant")) << champ;
        ASSERT_FALSE(dialogues->appels.empty()) << champ;
        EXPECT_NE(dialogues->appels.back().texte.find(champ), std::string::npos) << dialogues->appels.back().texte;
    };
    const std::string debut = bon.substr(0, bon.size() - 10);  // up to the open places' count
    ASSERT_EQ(bon.substr(debut.size()), " 1 \r\n 3 \r\n");
    refuse(debut + " 1 \r\n 7 \r\n", "IndicePerso");
    refuse(debut + " 1 \r\n-1 \r\n", "IndicePerso");
    refuse(debut + " 3 \r\n 3 \r\n", "NombrePlacesOuvertes");
    EXPECT_TRUE(ModSAVMonde::Lire_Donnees_Monde(debut + " 2 \r\n 3 \r\n 0 \r\n", "EnQuittant"));
    EXPECT_EQ(e.PlacesOuvertes, (std::set<int32_t>{kBran, kElwen}));
}

// A byte that is not UTF-8 in a world file (a name an older version kept as it received it, or typed in
// another encoding) changes the reading of its own line only: the file is read line by line, as the
// settings and character files are. Read whole, such a file was taken for Windows-1252 from end to end,
// and every name written in UTF-8 read as "Ã©" where it said "é".
TEST_F(Chargements, UnOctetQuiNEstPasUtf8NeChangeQueSaLigne) {
    auto& e = m.Etat();
    SauverIci(Scene::Deux, "Brouillon");
    e.Fiefs(0).Nom = "Bourg-R\xC3\xA9" "al";
    e.Persos(kBran).Nom = "B\xC3\xA9r\xC3\xA9nice";
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Accents"));
    std::string octets = m.Dossier().Lire("Sauvegardes/Mondes/Accents.sav");
    const std::string hild = "\r\nHild\r\n";
    const size_t k = octets.find(hild);
    ASSERT_NE(k, std::string::npos);
    octets.replace(k, hild.size(), "\r\nH\xE9l\xE8ne\r\n");  // in Windows-1252
    m.Dossier().Ecrire("Sauvegardes/Mondes/Accents.sav", octets);

    Charger("Accents.sav", {"Aldric", "Elwen"}, {"Aldric", "Elwen"});
    ASSERT_EQ(e.FinPartie, 0);
    EXPECT_EQ(e.Fiefs(0).Nom, "Bourg-R\xC3\xA9" "al");
    EXPECT_EQ(e.Persos(kBran).Nom, "B\xC3\xA9r\xC3\xA9nice");
    EXPECT_EQ(e.Persos(6).Nom, "H\xC3\xA9l\xC3\xA8ne");
    EXPECT_EQ(e.Persos(kElwen).Nom, "Elwen");
    EXPECT_DOUBLE_EQ(e.Persos(kElwen).Definir_Argent(), 500);
    EXPECT_TRUE(dialogues->appels.empty());
}

// A character file named in Windows-1252 (copied from another system): the roster lists it under the
// name it reads as, "Hélène" in UTF-8, the character bears that name and the world keeps it so; its
// next load gives her back her own slot and her 500 coins, and her saves go to her own file. The roster
// listed the name's bytes as they stood: the world file then held a byte that is not UTF-8, read whole
// as Windows-1252, and at the next load Hélène missed her slot and took the villager Bran's (7 coins).
TEST_F(Chargements, UnFichierDePersonnageNommeEnWindows1252GardeSaPlace) {
    auto& e = m.Etat();
    const std::string elwen = m.Dossier().Lire("Sauvegardes/Personnages/Elwen.ini");
    ASSERT_FALSE(elwen.empty());
    m.Dossier().Ecrire("Sauvegardes/Personnages/H\xE9l\xE8ne.ini", elwen);
    const std::string helene = "H\xC3\xA9l\xC3\xA8ne";
    const std::vector<std::string> liste = ModSavPerso::Lister_Persos();
    EXPECT_EQ(liste, (std::vector<std::string>{"Aldric", "Brunhild", "Cora", "Dora", "Elwen", helene}));
    ASSERT_EQ(liste.size(), 6u);
    nomElwen = liste.back();
    SauverIci(Scene::Deux, "Helene");
    EXPECT_EQ(e.Persos(kElwen).Nom, helene);

    Charger("Helene.sav", liste, {"Aldric", liste.back()});
    ASSERT_EQ(e.FinPartie, 0);
    const ClsJeuPerso& h = e.Persos(kElwen);
    EXPECT_EQ(h.Nom, helene);
    EXPECT_EQ(h.Joueur, 1);
    EXPECT_DOUBLE_EQ(h.Definir_Argent(), 500);
    EXPECT_EQ(h.Race, 1);
    EXPECT_EQ(e.Persos(kBran).Joueur, 0);
    EXPECT_DOUBLE_EQ(e.Persos(kBran).Definir_Argent(), 7);
    EXPECT_TRUE(ModSavPerso::Sauvegarder_Perso(h));
    EXPECT_TRUE(m.Dossier().Existe("Sauvegardes/Personnages/H\xE9l\xE8ne.ini"));
    EXPECT_FALSE(m.Dossier().Existe("Sauvegardes/Personnages/" + helene + ".ini"));
    EXPECT_EQ(ModSavPerso::Lister_Persos().size(), 6u);
    EXPECT_TRUE(dialogues->appels.empty());
}

}  // namespace chargements_mondes
}  // namespace
