// Saving and loading a world: the default name, the information text, a save loaded back through the
// building of a game, failures that leave the previous save whole (also when the saving process dies
// in the middle of the write), and renaming and deleting saved worlds without losing one.
#include <gtest/gtest.h>

#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "FauxProgramme.h"
#include "MondeTest.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Horloge.h"
#include "config/ModMain.h"
#include "engine/state/ClsJeu.h"
#include "engine/loop/ServicesPartie.h"
#include "net/ClsComReseau.h"
#include "../world/ReseauEssai.h"
#include "saves/ModSAVMonde.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"

namespace fs = std::filesystem;

namespace {

// A day clock that cannot be read.
struct HorlogeEnPanne : ModSAVMonde::LiensMonde {
    int16_t Heures() const override { throw std::runtime_error("horloge illisible"); }
};

struct HeureFixe : ModSAVMonde::LiensMonde {
    int16_t heures = 9;
    float minutes = 30;
    int16_t Heures() const override { return heures; }
    float Minutes() const override { return minutes; }
    void Definir_Temps(int16_t h, float m) override {
        heures = h;
        minutes = m;
    }
    std::string DossierCarte() const override { return {}; }
    void Definir_DossierCarte(const std::string&) override {}
};

// Days since 30 December 1899, worked out by hand: 1 January 2025 is day 45658.
constexpr int32_t k13Decembre2026 = 45658 + 365 + 334 + 12;  // 46369
constexpr double k16h45 = 16 * 3600 + 45 * 60 + 30.5;

// A small world on the shipped saving settings, with the date and time fixed, and the outcome of each
// save noted as player 0's message log would show it.
class Sauvegarde : public ::testing::Test {
protected:
    Sauvegarde() : m(12, 8) {
        ModSAVMonde::Definir_Liens(std::make_unique<HeureFixe>());
        ModSAVMonde::Charger_Parametres();
        ostra::Horloge::InjecterJour([] { return k13Decembre2026; });
        ostra::Horloge::Injecter([this] { return horloge; });
        auto& e = m.Etat();
        e.AnnonceSauvegardeMonde = [this](bool reussi, const std::string& texte) {
            annonces.push_back((reussi ? "+" : "-") + texte);
        };
        const int32_t f0 = m.Fief(), f1 = m.Fief();
        const int32_t a = m.Perso(0, 64, 64, f0);
        m.Perso(0, 96, 64, f1);
        m.Perso(0, 128, 64, f1);
        e.Persos(a).Nom = "Aldric";
        e.NumeroPersoJoueur = a;
        e.Fiefs(f0).NombreCitoyens = 3;
        e.Fiefs(f0).Epoque = 1;
        e.Jeu->Chrono = 42;
    }
    ~Sauvegarde() override {
        ostra::Horloge::Injecter({});
        ostra::Horloge::InjecterJour({});
    }

    std::string Lire(const std::string& fichier) const { return m.Dossier().Lire("Sauvegardes/Mondes/" + fichier); }
    bool Existe(const std::string& fichier) const { return m.Dossier().Existe("Sauvegardes/Mondes/" + fichier); }
    void Ecrire(const std::string& fichier, const std::string& texte) const {
        m.Dossier().Ecrire("Sauvegardes/Mondes/" + fichier, texte);
    }

    MondeTest m;
    float horloge = static_cast<float>(k16h45);
    std::vector<std::string> annonces;
    ostra::DialogueEnregistreur& dialogues = NouveauxDialogues();
};

TEST(NomParDefaut, JourMoisAnneeHeureMinute) {
    struct Cas {
        int32_t jour;
        double secondes;
        const char* nom;
    } cas[] = {
        {k13Decembre2026, k16h45, "13_12_2026__16_45"},
        {45658 + 365 + 365 + 31, 5 * 60, "01_02_2027__00_05"},  // 1 February 2027, 00:05
        {45658 - 366 + 31 + 28, 86399.9, "29_02_2024__23_59"},  // the leap day, a breath before midnight
        {2, 3600, "01_01_1900__01_00"},
    };
    for (const auto& c : cas) EXPECT_EQ(ModSAVMonde::Nom_Par_Defaut(c.jour, c.secondes), c.nom);
}

TEST_F(Sauvegarde, LesDixLignesDuTexteDInformations) {
    const std::string t = ModSAVMonde::Texte_Informations(k13Decembre2026, k16h45);
    EXPECT_EQ(t.substr(0, t.find("\r\n")), "Date : 13/12/2026 - Heure : 16:45");
    const std::string suite = t.substr(t.find("\r\n") + 2);
    EXPECT_EQ(suite.substr(0, suite.find("Époque")),
              "\r\nDimensions : 12 * 8\r\n\r\nJoueur : Aldric\r\nCitoyens : 3\r\nFief : 1\r\n");
    // The second epoch of the shipped rules.
    EXPECT_NE(t.find("\r\nFief : 1\r\nÉpoque : Âge du bronze\r\nFiefs : 2\r\nPersonnages : 3\r\n"),
              std::string::npos)
        << t;
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 10);
}

// The information text beside a saved world names the epoch of the player's fief, the first one as
// well as a later one, and none for an epoch the rules do not hold.
TEST_F(Sauvegarde, LEpoqueDuTexteDInformationsDeLaPremiereALaDerniere) {
    const struct {
        int16_t epoque;
        const char* ligne;
    } cas[] = {{0, "\r\nÉpoque : Âge du bois\r\n"},
               {1, "\r\nÉpoque : Âge du bronze\r\n"},
               {-1, "\r\nÉpoque : \r\n"},
               {99, "\r\nÉpoque : \r\n"}};
    auto& e = m.Etat();
    for (const auto& c : cas) {
        e.Fiefs(e.Persos(e.NumeroPersoJoueur).NumeroFief).Epoque = c.epoque;
        ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Epoque"));
        EXPECT_NE(Lire("Epoque.txt").find(c.ligne), std::string::npos) << c.epoque << "\n" << Lire("Epoque.txt");
    }
}

TEST_F(Sauvegarde, UnMondeSauvegardeSeRechargeParLaPreparationDUnePartie) {
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Essai"));
    EXPECT_EQ(annonces, std::vector<std::string>{"+Essai"});
    const std::string ecrit = Lire("Essai.sav");
    EXPECT_EQ(ecrit, ModSAVMonde::Ecrire_Donnees_Monde());
    EXPECT_EQ(Lire("Essai.txt"), ModSAVMonde::Texte_Informations(k13Decembre2026, k16h45));

    // Another world in its place, then the game is built in the saved-world mode.
    auto& e = m.Etat();
    e.Persos.Effacer();
    e.Fiefs.Effacer();
    e.Chateaux.Effacer();
    e.Jeu->Chrono = 0;
    e.ParametresPartie.ModePartie = "ChargerMonde";
    e.ParametresPartie.FichierMonde = "Essai.sav";
    ModMain::Preparer_Partie();
    EXPECT_EQ(e.FinPartie, 0);
    EXPECT_FALSE(e.ChargementMondeEchoue);
    ASSERT_EQ(e.Persos.Nombre(), 3);
    EXPECT_EQ(e.Persos(0).Nom, "Aldric");
    EXPECT_EQ(e.Fiefs.Nombre(), 2);
    // The file holds the countdown; no script runs in a saved world to count it down: it is not shown.
    EXPECT_EQ(e.Jeu->Chrono, 0);
    EXPECT_TRUE(e.Jeu->IntituleChrono.empty());
    EXPECT_EQ(m.Monde().Largeur, 12);
}

TEST_F(Sauvegarde, SansNomLaDateEtLHeureEtLaMemeMinuteRemplace) {
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde(""));
    EXPECT_TRUE(Existe("13_12_2026__16_45.sav"));
    m.Etat().Jeu->Chrono = 43;
    horloge += 20;  // 16:45:50, the same minute
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde(""));
    EXPECT_EQ(Lire("13_12_2026__16_45.sav"), ModSAVMonde::Ecrire_Donnees_Monde());
    EXPECT_EQ(annonces, (std::vector<std::string>{"+13_12_2026__16_45", "+13_12_2026__16_45"}));
}

// Settings that give the information text or the preview the data file's extension: the save key's
// world is never written over, and the saved-games list loads it back.
TEST_F(Sauvegarde, UnTexteOuUnApercuAvecLExtensionDuMondeNeLEcrasePas) {
    struct Cas {
        const char* texte;
        const char* apercu;
    } cas[] = {{".sav", ".bmp"}, {".txt", ".SAV"}, {".Sav", ".sav"}};
    m.Etat().EcranApercuMonde = [] { return std::string("BM-image-du-jeu"); };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.texte) + " " + c.apercu);
        m.Dossier().Ecrire("Donnees/Francais/SavMonde.ini",
                           std::string("[SavMonde]\r\nSavImageEnQuittant=1\r\nCheminSavMonde=\\Sauvegardes\\Mondes\\\r\n"
                                       "ExtensionFichiersMonde=.sav\r\nExtensionFichiersTexte=") +
                               c.texte + "\r\nExtensionFichiersAperçu=" + c.apercu + "\r\n");
        ModSAVMonde::Charger_Parametres();
        m.Etat().Jeu->Chrono = 42;
        ASSERT_TRUE(ModSAVMonde::Sauvegarder_Partie_En_Cours());
        EXPECT_EQ(Lire("13_12_2026__16_45.sav"), ModSAVMonde::Ecrire_Donnees_Monde());
        m.Etat().Jeu->Chrono = 0;
        ASSERT_TRUE(ModSAVMonde::Charger_Monde("13_12_2026__16_45.sav"));
        EXPECT_EQ(m.Etat().Jeu->Chrono, 42);
    }
}

// An extension that makes no plain file name gives a save the saved-games list could not load: it is
// refused, not announced as made.
TEST_F(Sauvegarde, UneExtensionQuiNeDonnePasUnNomDeFichierEstRefusee) {
    for (const char* extension : {":sav", "\x01sav", "\\sav"}) {
        SCOPED_TRACE(extension);
        annonces.clear();
        m.Dossier().Ecrire("Donnees/Francais/SavMonde.ini",
                           std::string("[SavMonde]\r\nCheminSavMonde=\\Sauvegardes\\Mondes\\\r\nExtensionFichiersMonde=") +
                               extension + "\r\nExtensionFichiersTexte=.txt\r\n");
        ModSAVMonde::Charger_Parametres();
        EXPECT_FALSE(ModSAVMonde::Sauvegarder_Partie_En_Cours());
        ASSERT_EQ(annonces.size(), 1u);
        EXPECT_EQ(annonces[0][0], '-');
        EXPECT_FALSE(Existe("13_12_2026__16_45.txt"));
    }
}

TEST_F(Sauvegarde, LApercuVientDeLEcranDuJeuEtSeulementQuandLeReglageLeDemande) {
    m.Etat().EcranApercuMonde = [] { return std::string("BM-image-du-jeu"); };
    ModSAVMonde::Parametres_SavMonde().SavImageEnQuittant = true;
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Vue"));
    EXPECT_EQ(Lire("Vue.bmp"), "BM-image-du-jeu");
    // Switched off, the old picture stays as it was.
    ModSAVMonde::Parametres_SavMonde().SavImageEnQuittant = false;
    m.Etat().EcranApercuMonde = [] { return std::string("BM-autre"); };
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Vue"));
    EXPECT_EQ(Lire("Vue.bmp"), "BM-image-du-jeu");
    // No screen (outside a game): the save goes on without a picture.
    ModSAVMonde::Parametres_SavMonde().SavImageEnQuittant = true;
    m.Etat().EcranApercuMonde = nullptr;
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("SansVue"));
    EXPECT_FALSE(Existe("SansVue.bmp"));
}

// A screen that gives no picture (it could not be captured) writes no preview: no empty picture
// beside the saved world.
TEST_F(Sauvegarde, UnEcranSansImageNEcritPasDApercu) {
    m.Etat().EcranApercuMonde = [] { return std::string(); };
    ModSAVMonde::Parametres_SavMonde().SavImageEnQuittant = true;
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Noir"));
    EXPECT_TRUE(Existe("Noir.sav"));
    EXPECT_FALSE(Existe("Noir.bmp"));
}

// A player's character outside every fief: its information text counts no citizens and names no epoch.
TEST_F(Sauvegarde, UnPersonnageSansFiefNaAucunCitoyen) {
    auto& e = m.Etat();
    e.Persos(e.NumeroPersoJoueur).NumeroFief = -1;
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Seul"));
    const std::string t = Lire("Seul.txt");
    EXPECT_NE(t.find("\r\nJoueur : Aldric\r\nCitoyens : 0\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\r\nÉpoque : \r\n"), std::string::npos) << t;
}

TEST_F(Sauvegarde, UnEchecNAnnoncePasDeSauvegardeEtLaisseLAncienneIntacte) {
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Royaume"));
    const std::string avant = Lire("Royaume.sav"), infos = Lire("Royaume.txt");
    annonces.clear();
    m.Etat().Jeu->Chrono = 99;

    // A part of the world the file needs fails while the file is made: nothing is written.
    ModSAVMonde::Definir_Liens(std::make_unique<HorlogeEnPanne>());
    EXPECT_FALSE(ModSAVMonde::Sauvegarder_Monde("Royaume"));
    ModSAVMonde::Definir_Liens(std::make_unique<HeureFixe>());
    // Names that are no file name.
    for (const char* nom : {"../Royaume", "a/b", "Royaume.sav", "deux\\parts", "?"})
        EXPECT_FALSE(ModSAVMonde::Sauvegarder_Monde(nom)) << nom;
    ASSERT_EQ(annonces.size(), 6u);
    for (const auto& a : annonces) EXPECT_EQ(a.substr(0, 1), "-") << a;
    EXPECT_EQ(Lire("Royaume.sav"), avant);
    EXPECT_EQ(Lire("Royaume.txt"), infos);
    EXPECT_FALSE(m.Dossier().Existe("Royaume.sav"));

    // A network client never saves, and says nothing.
    annonces.clear();
    ReseauEssai reseau(m.Etat());
    reseau->Connecte = true;
    reseau->Client = true;
    EXPECT_FALSE(ModSAVMonde::Sauvegarder_Monde("Client"));
    EXPECT_FALSE(Existe("Client.sav"));
    EXPECT_TRUE(annonces.empty());
}

// An information text that cannot be replaced (a folder in its place, which no user may remove as a
// file): the save fails before its data file is touched, and says so.
TEST_F(Sauvegarde, UnTexteQuiNePeutEtreRemplaceFaitEchouerLaSauvegardeAvantSesDonnees) {
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Royaume"));
    const std::string avant = Lire("Royaume.sav");
    const fs::path texte = m.Dossier().Racine() / "Sauvegardes" / "Mondes" / "Royaume.txt";
    fs::remove(texte);
    fs::create_directory(texte);
    annonces.clear();
    m.Etat().Jeu->Chrono = 99;
    EXPECT_FALSE(ModSAVMonde::Sauvegarder_Monde("Royaume"));
    ASSERT_EQ(annonces.size(), 1u);
    EXPECT_EQ(annonces[0], "-La sauvegarde du monde « Royaume » a échoué : le fichier Royaume.txt n'a pas pu être remplacé.");
    EXPECT_TRUE(Lire("Royaume.sav") == avant) << "the data file was changed";
    EXPECT_TRUE(fs::is_directory(texte));
    for (const auto& n : ostra::ListerDossier(texte.parent_path())) EXPECT_EQ(n.find(".tmp"), std::string::npos) << n;
}

TEST_F(Sauvegarde, LaToucheDeSauvegardeNeSauvePasUneCampagne) {
    m.Etat().Jeu->Campagne = true;
    EXPECT_FALSE(ModSAVMonde::Sauvegarder_Partie_En_Cours());
    EXPECT_FALSE(Existe("13_12_2026__16_45.sav"));
    m.Etat().Jeu->Campagne = false;
    EXPECT_TRUE(ModSAVMonde::Sauvegarder_Partie_En_Cours());
    EXPECT_TRUE(Existe("13_12_2026__16_45.sav"));
}

TEST_F(Sauvegarde, UnMondeIllisibleRameneAuxReglagesAvecLeMessage) {
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Abime"));
    std::string t = Lire("Abime.sav");
    t.resize(t.size() / 2);
    Ecrire("Abime.sav", t);
    auto& e = m.Etat();
    e.ParametresPartie.ModePartie = "ChargerMonde";
    for (const char* fichier : {"Abime.sav", "Absent.sav", "../Donnees.ini"}) {
        dialogues.appels.clear();
        e.FinPartie = 0;
        e.ParametresPartie.FichierMonde = fichier;
        const int32_t persos = e.Persos.Nombre();
        ModMain::Preparer_Partie();
        EXPECT_NE(e.FinPartie, 0) << fichier;
        EXPECT_TRUE(e.ChargementMondeEchoue) << fichier;
        EXPECT_EQ(e.Persos.Nombre(), persos) << fichier;
        ASSERT_EQ(dialogues.appels.size(), 1u) << fichier;
        EXPECT_EQ(dialogues.appels[0].texte.rfind(std::string("Le fichier de monde ") + fichier + " est invalide", 0), 0u)
            << dialogues.appels[0].texte;
        EXPECT_EQ(dialogues.appels[0].icone, ostra::Icone::Critique);
    }
    // The automatic save does not replace a good save by the world of a game that never started.
    ModSAVMonde::Parametres_SavMonde().SavMondeEnQuittant = true;
    ModSAVMonde::Parametres_SavMonde().SavMondeEnQuittantNom = "Auto";
    ServicesPartie services;
    services.Sauvegarder_Monde_En_Quittant();
    EXPECT_FALSE(Existe("Auto.sav"));
    e.ChargementMondeEchoue = false;
    services.Sauvegarder_Monde_En_Quittant();
    EXPECT_TRUE(Existe("Auto.sav"));
}

TEST_F(Sauvegarde, LaSauvegardeAutomatiqueSuitSonReglage) {
    ServicesPartie services;
    auto& r = ModSAVMonde::Parametres_SavMonde();
    r.SavMondeEnQuittant = false;  // as shipped
    services.Sauvegarder_Monde_En_Quittant();
    EXPECT_TRUE(annonces.empty());
    r.SavMondeEnQuittant = true;
    r.SavMondeEnQuittantNom = "";
    services.Sauvegarder_Monde_En_Quittant();
    EXPECT_TRUE(Existe("13_12_2026__16_45.sav"));
    r.SavMondeEnQuittantNom = "EnQuittant";
    services.Sauvegarder_Monde_En_Quittant();
    EXPECT_TRUE(Existe("EnQuittant.sav"));
}

// The automatic save on quitting, switched on and named in the language folder's settings file, as a
// player would set it: the save takes that name.
TEST_F(Sauvegarde, LaSauvegardeAutomatiquePrendLeNomDuFichierDeReglages) {
    std::string t = m.Dossier().Lire("Donnees/Francais/SavMonde.ini");
    for (const auto& [avant, apres] : {std::pair<std::string, std::string>{"\nSavMondeEnQuittant=0", "\nSavMondeEnQuittant=1"},
                                       {"\nSavMondeEnQuittantNom=", "\nSavMondeEnQuittantNom=Au revoir"}}) {
        const size_t i = t.find(avant);
        ASSERT_NE(i, std::string::npos) << avant;
        t.replace(i, avant.size(), apres);
    }
    m.Dossier().Ecrire("Donnees/Francais/SavMonde.ini", t);
    ModSAVMonde::Charger_Parametres();
    ServicesPartie().Sauvegarder_Monde_En_Quittant();
    EXPECT_TRUE(Existe("Au revoir.sav"));
    EXPECT_FALSE(Existe("13_12_2026__16_45.sav"));
    EXPECT_EQ(annonces, std::vector<std::string>{"+Au revoir"});
}

// ---- A save cut short by the end of the saving process.

struct Sortie {
    int code = -1;
    int signal = 0;
    std::string texte;
};

Sortie Lancer(const std::vector<std::string>& arguments) {
    int tube[2];
    if (pipe(tube) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(tube[1], STDOUT_FILENO);
        close(tube[0]);
        close(tube[1]);
        std::vector<char*> argv;
        for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(tube[1]);
    Sortie s;
    char tampon[512];
    for (ssize_t n; (n = read(tube[0], tampon, sizeof tampon)) > 0;) s.texte.append(tampon, static_cast<size_t>(n));
    close(tube[0]);
    int statut = 0;
    waitpid(pid, &statut, 0);
    if (WIFEXITED(statut)) s.code = WEXITSTATUS(statut);
    if (WIFSIGNALED(statut)) s.signal = WTERMSIG(statut);
    return s;
}

std::vector<std::string> Restes(const fs::path& dossier, const std::string& debut) {
    std::vector<std::string> r;
    for (const auto& n : ostra::ListerDossier(dossier))
        if (n.rfind(debut, 0) == 0 && n != debut) r.push_back(n);
    return r;
}

TEST_F(Sauvegarde, UnProcessusTueEnPleineEcritureLaisseLaSauvegardePrecedenteEntiere) {
    const std::string outil = OSTRA_SAUVEGARDE_INTERROMPUE;
    const std::string dossier = m.Dossier().Racine().string();
    const Sortie premiere = Lancer({outil, dossier, "Monde", "1"});
    ASSERT_EQ(premiere.code, 0) << premiere.texte;
    const std::string avant = Lire("Monde.sav");
    ASSERT_GT(avant.size(), 4000u);
    const fs::path mondes = m.Dossier().Racine() / "Sauvegardes" / "Mondes";

    // The system ends the process when its file reaches half the size: the data file is half written.
    const std::string moitie = std::to_string(avant.size() / 2);
    const Sortie tuee = Lancer({outil, dossier, "Monde", "2", moitie});
    EXPECT_EQ(tuee.signal, SIGXFSZ) << tuee.code << " " << tuee.texte;
    EXPECT_EQ(tuee.texte.find("sauvegarde"), std::string::npos) << tuee.texte;
    EXPECT_EQ(Lire("Monde.sav"), avant);
    // What it was writing is left beside, under a name no list takes for a saved world.
    const auto restes = Restes(mondes, "Monde.sav");
    ASSERT_EQ(restes.size(), 1u);
    EXPECT_EQ(fs::file_size(mondes / restes[0]), avant.size() / 2);

    // And it loads: the world of the first save. Reading it takes the remains of the cut-short
    // write away, its process being gone.
    m.Etat().Jeu->Chrono = 0;
    ASSERT_TRUE(ModSAVMonde::Charger_Monde("Monde.sav"));
    EXPECT_EQ(m.Etat().Jeu->Chrono, 1);
    EXPECT_EQ(m.Etat().Persos.Nombre(), 60);
    EXPECT_TRUE(Restes(mondes, "Monde.sav").empty());

    // Cut short again, then a full disk: the write fails, the failure is told, the old save stays;
    // and that write of the same world took the remains of the one before away first.
    EXPECT_EQ(Lancer({outil, dossier, "Monde", "3", moitie}).signal, SIGXFSZ);
    EXPECT_EQ(Restes(mondes, "Monde.sav").size(), 1u);
    const Sortie pleine = Lancer({outil, dossier, "Monde", "3", moitie, "ignorer"});
    EXPECT_EQ(pleine.code, 1) << pleine.texte;
    EXPECT_EQ(pleine.texte.rfind("echec La sauvegarde du monde « Monde » a échoué", 0), 0u) << pleine.texte;
    EXPECT_EQ(Lire("Monde.sav"), avant);
    EXPECT_TRUE(Restes(mondes, "Monde.sav").empty());

    // Cut short once more: the next save of that world takes its remains away.
    EXPECT_EQ(Lancer({outil, dossier, "Monde", "3", moitie}).signal, SIGXFSZ);
    EXPECT_EQ(Restes(mondes, "Monde.sav").size(), 1u);
    const Sortie suivante = Lancer({outil, dossier, "Monde", "4"});
    ASSERT_EQ(suivante.code, 0) << suivante.texte;
    EXPECT_TRUE(Restes(mondes, "Monde.sav").empty());
}

// ---- The world menu's actions.

class Gestion : public Sauvegarde {
protected:
    // A saved world with every companion, and a scenario of the same name in the scenarios folder.
    void Monde(const std::string& nom, bool apercu = true) {
        Ecrire(nom + ".sav", "donnees " + nom);
        Ecrire(nom + ".txt", "infos " + nom);
        if (apercu) Ecrire(nom + ".bmp", "image " + nom);
    }
    std::vector<std::string> Fichiers() const {
        return ostra::ListerDossier(m.Dossier().Racine() / "Sauvegardes" / "Mondes");
    }
};

TEST_F(Gestion, RenommerDeplaceLesFichiersPresentsSansRienCreer) {
    Monde("Ancien", false);
    dialogues.reponsesSaisie = {"Nouveau"};
    EXPECT_EQ(ModSAVMonde::Renommer_Monde("Ancien", false), ModSAVMonde::RefusRenommage::Aucun);
    ASSERT_EQ(dialogues.appels.size(), 1u);
    EXPECT_EQ(dialogues.appels[0].titre, "Changer le nom du monde");
    EXPECT_EQ(dialogues.appels[0].texte, "Entrez le nouveau nom du monde : \rAncien");
    EXPECT_EQ(Fichiers(), (std::vector<std::string>{"Nouveau.sav", "Nouveau.txt"}));
    EXPECT_EQ(Lire("Nouveau.sav"), "donnees Ancien");
}

TEST_F(Gestion, UnNomRefuseNeFaitPerdreAucunMonde) {
    Monde("Ancien");
    Monde("Autre");
    struct Cas {
        const char* nouveau;
        ModSAVMonde::RefusRenommage refus;
    } cas[] = {
        {"", ModSAVMonde::RefusRenommage::Annule},
        {"Ancien", ModSAVMonde::RefusRenommage::MemeNom},
        {"ANCIEN", ModSAVMonde::RefusRenommage::MemeNom},
        {"Autre", ModSAVMonde::RefusRenommage::NomPris},
        {"autre", ModSAVMonde::RefusRenommage::NomPris},
        {"..", ModSAVMonde::RefusRenommage::NomInvalide},
        {"../Ancien", ModSAVMonde::RefusRenommage::NomInvalide},
        {"sous/dossier", ModSAVMonde::RefusRenommage::NomInvalide},
        {"a\\b", ModSAVMonde::RefusRenommage::NomInvalide},
        {"nom.sav", ModSAVMonde::RefusRenommage::NomInvalide},
        {"étoile*", ModSAVMonde::RefusRenommage::NomInvalide},
    };
    const auto avant = Fichiers();
    for (const auto& c : cas) {
        dialogues.appels.clear();
        EXPECT_EQ(ModSAVMonde::Renommer_Monde("Ancien", c.nouveau, false), c.refus) << c.nouveau;
        EXPECT_EQ(Fichiers(), avant) << c.nouveau;
        // A refusal is told; a cancelled box says nothing.
        EXPECT_EQ(dialogues.appels.size(), c.refus == ModSAVMonde::RefusRenommage::Annule ? 0u : 1u) << c.nouveau;
    }
    EXPECT_EQ(Lire("Ancien.sav"), "donnees Ancien");
    EXPECT_EQ(Lire("Autre.bmp"), "image Autre");
}

TEST_F(Gestion, UneCopieQuiEchoueGardeLesOriginauxEtNeLaisseRien) {
    Monde("Ancien", false);
    // A picture that cannot be copied (a folder in its place): its copy fails after the others.
    m.Dossier().Ecrire("Sauvegardes/Mondes/Ancien.bmp/dedans", "x");
    EXPECT_EQ(ModSAVMonde::Renommer_Monde("Ancien", "Nouveau", false), ModSAVMonde::RefusRenommage::CopieEchouee);
    EXPECT_EQ(Fichiers(), (std::vector<std::string>{"Ancien.bmp", "Ancien.sav", "Ancien.txt"}));
    EXPECT_EQ(Lire("Ancien.sav"), "donnees Ancien");
    ASSERT_EQ(dialogues.appels.size(), 1u);
    EXPECT_EQ(dialogues.appels[0].texte, "Le monde « Ancien » n'a pas pu être renommé : il garde son nom.");
}

TEST_F(Gestion, SupprimerEnleveLesCinqFichiersDuBonDossierSeulement) {
    Monde("Vieux");
    Monde("Voisin");
    m.Dossier().Ecrire("Sauvegardes/Scenarios/Francais/Vieux.snr", "scenario");
    m.Dossier().Ecrire("Sauvegardes/Scenarios/Francais/Vieux.scr", "script");
    m.Dossier().Ecrire("Sauvegardes/Scenarios/Vieux.snr", "autre langue");

    EXPECT_EQ(ModSAVMonde::Supprimer_Monde("Vieux", false).size(), 3u);
    EXPECT_EQ(Fichiers(), (std::vector<std::string>{"Voisin.bmp", "Voisin.sav", "Voisin.txt"}));
    EXPECT_TRUE(m.Dossier().Existe("Sauvegardes/Scenarios/Francais/Vieux.snr"));

    EXPECT_EQ(ModSAVMonde::Supprimer_Monde("Vieux", true).size(), 2u);
    EXPECT_FALSE(m.Dossier().Existe("Sauvegardes/Scenarios/Francais/Vieux.snr"));
    EXPECT_FALSE(m.Dossier().Existe("Sauvegardes/Scenarios/Francais/Vieux.scr"));
    EXPECT_TRUE(m.Dossier().Existe("Sauvegardes/Scenarios/Vieux.snr"));
    // Nothing outside the folder, whatever the name.
    EXPECT_TRUE(ModSAVMonde::Supprimer_Monde("../Mondes/Voisin", true).empty());
    EXPECT_TRUE(ModSAVMonde::Supprimer_Monde("..", false).empty());
    EXPECT_TRUE(Existe("Voisin.sav"));
}

TEST_F(Gestion, LEditeurEtLeGestionnaireDeFichiersRecoiventUnCheminCommeArgument) {
    FauxProgramme editeur(m.Dossier(), "editeur"), explorateur(m.Dossier(), "explorateur");
    ModMain::CheminNotePad = editeur.Chemin();
    ModMain::CheminExplorer = explorateur.Chemin();
    Monde("Nom; rm -rf ~");
    ModSAVMonde::Editer_Informations("Nom; rm -rf ~", false);
    ModSAVMonde::Ouvrir_Dossier(false);
    const fs::path mondes = m.Dossier().Racine() / "Sauvegardes" / "Mondes";
    EXPECT_EQ(editeur.Arguments(), (mondes / "Nom; rm -rf ~.txt").string() + "\n");
    EXPECT_EQ(explorateur.Arguments(), mondes.string() + "\n");
    EXPECT_TRUE(Existe("Nom; rm -rf ~.sav"));
    ModMain::CheminNotePad.clear();
    ModMain::CheminExplorer.clear();
}

}  // namespace
