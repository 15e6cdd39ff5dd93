// The chat line on a tiny world: typing through the key bindings (with the keyboard's repeat on the
// fake clock), editing, the history, sending through the command queue, the hidden words of a local
// game, the length limit, and its drawing on the recording surface.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ApplicationGraphique.h"
#include "MondeTest.h"
#include "base/Hasard.h"
#include "base/Horloge.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsCommande.h"
#include "engine/ModCommandes.h"
#include "hud/ClsIntTouches.h"
#include "hud/ClsInterface.h"
#include "engine/JournalMessages.h"
#include "hud/widgets/IconesObjets.h"
#include "hud/ServicesInterface.h"
#include "render/AffichageMonde.h"
#include "net/ClsComReseau.h"
#include "net/LiensReseauEnregistreur.h"
#include "platform/display/JournalDessin.h"
#include "platform/enginewindow/EntreesMoteur.h"
#include "platform/enginewindow/FenetreMoteurSansEcran.h"
#include "platform/network/TransportBoucle.h"
#include "render/devices/ClsPerClavier.h"
#include "render/devices/ClsPerEcran.h"
#include "saves/ModSAVMonde.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

using namespace ostra;

namespace {

// Scan codes of the shipped bindings (an AZERTY keyboard).
constexpr int16_t Tab = 15, Entree = 28, Echap = 1, Retour = 14, Suppr = 211, Haut = 200, Bas = 208, Debut = 199, GaucheChat = 203, Droite = 205,
                  Fin = 207, Ka = 16, Kz = 17, Ke = 18, Kr = 19, Ke_aigu = 3, Espace = 57;

struct IconesVidesChat : IconesObjets {
    void Charger(const ClsJeuParam&, bool) override {}
};

// The world's day clock as the world file sees it.
struct HorlogeMonde : ModSAVMonde::LiensMonde {
    int16_t heures = 9;
    float minutes = 30;
    int16_t Heures() const override { return heures; }
    float Minutes() const override { return minutes; }
    void Definir_Temps(int16_t h, float m) override { heures = h, minutes = m; }
};

struct Chat : testing::Test {
    MondeTest m{20, 15};
    EtatJeu& e = m.Etat();
    int32_t f = m.Fief();
    int32_t a = m.Perso(0, 64, 64, f);
    ClsJeuPerso& A = e.Persos(a);
    std::unique_ptr<ClsInterface> hud;
    ClsIntTouches t;
    bool armee = false;
    std::vector<int32_t> selection;
    int32_t numero = a;
    std::vector<std::string> montrees;

    Chat() {
        ApplicationGraphique();
        ClsPerEcran ecran;
        ecran.Width(1024);
        ecran.Height(768);
        hud = std::make_unique<ClsInterface>();
        hud->Liens.Icones = [] { return std::make_unique<IconesVidesChat>(); };
        hud->Init1(0, 1, ecran);
        hud->Init2(ecran, m.Parametres());
        ModCommandes::Initialiser_Commandes();
        A.Nom = "Irna";
        A.Parole = true;
        hud->Liens.AjouterMessageJoueurs = [this](const std::string& l) { montrees.push_back(l); };
    }

    void Presser(int16_t key, bool shift = false, bool ctrl = false) {
        t.Presser_Touche(key, false, false, false, false, A, e.Maisons(a), *hud, numero, e.Persos.Nombre(), ctrl, shift,
                         false, armee, selection, 0, 0, 0, 1024, 768);
    }
    void Taper(std::initializer_list<int16_t> keys) {
        for (int16_t k : keys) Presser(k);
    }
    // Opens the line, types the text letter by letter (a to z and spaces only) and sends it.
    void Envoyer(const std::string& texte) {
        hud->AfficherDialogue = true;
        for (char c : texte) hud->Dialogue_AjouterLettre(std::string(1, c));
        hud->Dialogue_Valider(A);
    }
    std::string Ligne() const { return hud->DialogueTexte1 + "|" + hud->DialogueTexte2; }
    std::vector<ClsCommande> Commandes() const { return e.Commandes; }
};

// ---- Typing through the key bindings.

TEST_F(Chat, TheChatKeyOpensTheLineThatThenTakesEveryKey) {
    Presser(Tab);
    ASSERT_TRUE(hud->AfficherDialogue);
    Taper({Ka, Kz});
    Presser(Ka, true);                 // Shift: the capital
    Taper({Ke_aigu, Espace, Kr});      // a two-byte letter, a space
    EXPECT_EQ(Ligne(), "azAé r|");
    // Keys bound to orders type their letter instead while the line is open: no order is queued.
    EXPECT_TRUE(e.Commandes.empty());
    Presser(0);                        // a frame without a key types nothing
    EXPECT_EQ(Ligne(), "azAé r|");

    Taper({GaucheChat, GaucheChat, GaucheChat});   // back over "r", " " and the two-byte "é"
    EXPECT_EQ(Ligne(), "azA|é r");
    Presser(Suppr);
    EXPECT_EQ(Ligne(), "azA| r");
    Presser(Retour);
    EXPECT_EQ(Ligne(), "az| r");
    Presser(Droite, false, true);      // Ctrl: to the end
    EXPECT_EQ(Ligne(), "az r|");
    Presser(GaucheChat, false, true);      // Ctrl: to the start
    EXPECT_EQ(Ligne(), "|az r");
    Presser(Fin);
    EXPECT_EQ(Ligne(), "az r|");
    Presser(Debut);
    Presser(Droite);
    EXPECT_EQ(Ligne(), "a|z r");

    // The chat key closes the line and keeps the text; opening it again shows it.
    Presser(Tab);
    EXPECT_FALSE(hud->AfficherDialogue);
    EXPECT_EQ(Ligne(), "a|z r");
    Presser(Tab);
    EXPECT_TRUE(hud->AfficherDialogue);
    // Escape empties and closes it.
    Presser(Echap);
    EXPECT_FALSE(hud->AfficherDialogue);
    EXPECT_EQ(Ligne(), "|");
    EXPECT_TRUE(e.Commandes.empty());
}

TEST_F(Chat, EnterSendsTheLineAsSpeechThroughTheQueue) {
    Presser(Tab);
    Taper({Ka, Kz, Ke, Kr, Ka, Entree});
    EXPECT_FALSE(hud->AfficherDialogue);
    EXPECT_EQ(Ligne(), "|");
    ASSERT_EQ(e.Commandes.size(), 1u);
    EXPECT_EQ(e.Commandes[0].Categorie, 80);
    EXPECT_EQ(e.Commandes[0].Indice, a);
    EXPECT_EQ(e.Commandes[0].Var1, "azera     ");  // five letters, five spaces
    EXPECT_EQ(montrees, std::vector<std::string>{"<Irna> azera"});
    ModCommandes::Executer_Commandes();
    EXPECT_EQ(A.Definir_Commentaires(), "azera     ");
    // Up recalls it, Down stays on the last line.
    Presser(Tab);
    Presser(Haut);
    EXPECT_EQ(Ligne(), "azera|");
    Presser(Ka);
    Presser(Bas);
    EXPECT_EQ(Ligne(), "azera|");
}

// The keyboard read as text while the line is open: a held letter comes again after 0.16 s, a held
// chat key (the one that opened the line) types nothing.
TEST_F(Chat, AHeldKeyRepeatsEverySixteenHundredthsOfASecond) {
    float maintenant = 1000;
    Horloge::Injecter([&] { return maintenant; });
    EntreesMoteur di;
    ClsPerClavier clavier([] { return int16_t{10}; });
    clavier.Init(di);
    bool ctrl = false, shift = false, alt = false, h = false, b = false, g = false, d = false;
    const auto image = [&](double instant, std::set<uint8_t> tenues) {
        maintenant = static_cast<float>(1000 + instant);
        for (int c = 0; c < 256; ++c) {
            if (!tenues.count(static_cast<uint8_t>(c))) di.Touche(static_cast<uint8_t>(c), false);
        }
        for (uint8_t c : tenues) di.Touche(c, true);
        while (di.EnAttente() > 0) di.ImageSuivante();
        const int16_t k = clavier.Pression_Clavier_Jeu(hud->AfficherDialogue, t.ToucheDialogue, ctrl, shift, alt, h, b, g, d);
        Presser(k, shift, ctrl);
    };
    image(0.00, {Tab});  // opens the line
    ASSERT_TRUE(hud->AfficherDialogue);
    image(0.05, {Tab});
    image(0.30, {Tab});  // the chat key held and repeating is no key: the line stays open
    EXPECT_TRUE(hud->AfficherDialogue);
    image(0.35, {});
    for (double instant : {0.40, 0.45, 0.50, 0.57, 0.60, 0.72, 0.75}) image(instant, {Ka});
    // "a" at 0.40, again at 0.57 (more than 0.16 s later) and 0.75; not at 0.45, 0.50, 0.60 or 0.72.
    EXPECT_EQ(Ligne(), "aaa|");
    image(0.76, {Kz});  // another key at once
    EXPECT_EQ(Ligne(), "aaaz|");
    // Shift is read up to the first key down: it is held before the letter, as fingers do.
    image(0.77, {ClsPerClavier::ShiftGauche});
    image(0.78, {ClsPerClavier::ShiftGauche, Ka});
    EXPECT_EQ(Ligne(), "aaazA|");
    image(0.79, {});
    image(0.80, {Tab});  // pressed again: closes
    EXPECT_FALSE(hud->AfficherDialogue);
    Horloge::Injecter(nullptr);
}

// Text typed on the chat line comes from the window's text events: the player's layout decides the
// letters, whatever the scan codes; the chat line's own keys (Tab, Enter) stay on their scan codes.
// Each word is typed fast, every event of it reaching the window before the next frame.
TEST_F(Chat, TheLineTakesTheLettersOfThePlayersLayoutAndTheHiddenWordsCanBeTyped) {
    struct Frappe {
        uint8_t code;
        bool maj;
        std::string texte;
    };
    using Disposition = std::map<char, Frappe>;
    constexpr uint8_t Maj = ClsPerClavier::ShiftGauche;
    // The keys a US (QWERTY) keyboard and a French (AZERTY) keyboard press for each character, by
    // scan code (the place of the key), with the text each gives.
    Disposition us, fr;
    const std::string lettresUs = "qwertyuiopasdfghjklzxcvbnm";
    const uint8_t codesUs[] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                               44, 45, 46, 47, 48, 49, 50};
    for (size_t i = 0; i < lettresUs.size(); ++i) {
        const char l = lettresUs[i];
        us[l] = {codesUs[i], false, std::string(1, l)};
        // AZERTY: a and q, z and w swap places, m sits right of l.
        const char lf = l == 'q' ? 'a' : l == 'a' ? 'q' : l == 'w' ? 'z' : l == 'z' ? 'w' : l;
        fr[lf] = {codesUs[i], false, std::string(1, lf)};
    }
    fr['m'] = {39, false, "m"};
    fr[','] = {50, false, ","};
    us[' '] = fr[' '] = {57, false, " "};
    us['_'] = {12, true, "_"};
    fr['_'] = {9, false, "_"};
    us['='] = fr['='] = {13, false, "="};
    for (int d = 0; d < 10; ++d) {
        const char c = static_cast<char>('0' + (d + 1) % 10);
        us[c] = {static_cast<uint8_t>(2 + d), false, std::string(1, c)};
        fr[c] = {static_cast<uint8_t>(2 + d), true, std::string(1, c)};  // digits take Shift on AZERTY
    }

    float maintenant = 2000;
    Horloge::Injecter([&] { return maintenant; });
    FenetreMoteurSansEcran f;
    EntreesMoteur di;
    f.DefinirRecepteur(&di);
    ClsPerClavier clavier([] { return int16_t{10}; });
    clavier.Init(di);
    // The engine's frames: the window's events, then each frame's key (and its text) to the bindings.
    const auto image = [&] {
        maintenant += 0.02f;
        di.ImageSuivante();
        bool ctrl = false, shift = false, alt = false, h = false, b = false, g = false, d = false;
        const int16_t k =
            clavier.Pression_Clavier_Jeu(hud->AfficherDialogue, t.ToucheDialogue, ctrl, shift, alt, h, b, g, d);
        t.Presser_Touche(k, false, false, false, false, A, e.Maisons(a), *hud, numero, e.Persos.Nombre(), ctrl, shift,
                         alt, armee, selection, 0, 0, 0, 1024, 768, clavier.Texte(k));
    };
    const auto frames = [&] {
        f.TraiterEvenements();
        for (int i = 0; i < 400 && di.EnAttente() > 0; ++i) image();
        // Two quiet frames: nothing repeats.
        image();
        image();
    };
    const auto touche = [&](uint8_t code) {
        f.EnfoncerTouche(code, "");
        f.RelacherTouche(code);
    };
    // Tab opens the line, the word is typed, Enter sends it.
    const auto envoyer = [&](const Disposition& d, const std::string& mot) {
        touche(Tab);
        for (char c : mot) {
            const Frappe& k = d.at(c);
            if (k.maj) f.EnfoncerTouche(Maj);
            f.EnfoncerTouche(k.code, k.texte);
            f.RelacherTouche(k.code);
            if (k.maj) f.RelacherTouche(Maj);
        }
        frames();
        const std::string ligne = hud->DialogueTexte1 + hud->DialogueTexte2;
        touche(Entree);
        frames();
        return ligne;
    };

    struct Cas {
        std::string mot;
        int16_t commande;
        std::string var1;
    };
    const std::vector<Cas> cas = {
        {"qwaz", 80, "qwaz    "},
        {"_mubo", 85, ""},
        {"_kolvem trid basoune", 82, ""},
        {"_plavo=14", 86, "14"},
        {"azerty, 1234567890", 80, "azerty, 1234567890                  "},
    };
    for (const auto* d : {&us, &fr}) {
        const char* nom = d == &us ? "US" : "French";
        for (const Cas& c : cas) {
            if (d == &us && c.mot.find(',') != std::string::npos) continue;  // the comma sits elsewhere on US
            ModCommandes::Initialiser_Commandes();
            EXPECT_EQ(envoyer(*d, c.mot), c.mot) << nom;
            EXPECT_FALSE(hud->AfficherDialogue) << nom << " " << c.mot;
            ASSERT_EQ(e.Commandes.size(), 1u) << nom << " " << c.mot;
            EXPECT_EQ(e.Commandes[0].Categorie, c.commande) << nom << " " << c.mot;
            EXPECT_EQ(e.Commandes[0].Var1, c.var1) << nom << " " << c.mot;
        }
    }
    Horloge::Injecter(nullptr);
}

// The program's services show a line said on this machine in every local player's message log.
TEST_F(Chat, TheProgramsServicesShowTheLineInEachLocalPlayersLog) {
    struct Journal : JournalMessages {
        std::vector<std::string> lignes;
        void Ajouter_Message(const std::string& m) override { lignes.push_back(m); }
        void Ajouter_Message_SauvegardeMonde(const std::string&) override {}
        void Ajouter_Message_FinPartie(bool) override {}
        void Effacer() override { lignes.clear(); }
    };
    const int32_t b = m.Perso(0, 96, 64, f);
    AffichageMonde affichage;
    ClsPerEcran ecran;
    ecran.Width(1024);
    ecran.Height(768);
    ServicesInterface services(affichage, ecran);
    services.Icones = [] { return std::make_unique<IconesVidesChat>(); };
    e.NumerosPersosJoueurs = {a, b};
    // Before its first player's HUD, a line heard from the network is not the services' to show.
    EXPECT_FALSE(services.Montrer_Message_Joueurs("<Hôte> trop tôt"));
    services.Creer_Joueur(0, 2, 0);
    services.Creer_Joueur(1, 2, 512);
    auto j0 = std::make_unique<Journal>(), j1 = std::make_unique<Journal>();
    Journal *p0 = j0.get(), *p1 = j1.get();
    e.MessagesJoueurs.clear();
    e.MessagesJoueurs.push_back(std::move(j0));
    e.MessagesJoueurs.push_back(std::move(j1));
    ClsInterface& h0 = *services.Interface(0);
    h0.DialogueTexte1 = "salut";
    h0.Dialogue_Valider(A);
    EXPECT_EQ(p0->lignes, std::vector<std::string>{"<Irna> salut"});
    EXPECT_EQ(p1->lignes, std::vector<std::string>{"<Irna> salut"});
    EXPECT_TRUE(montrees.empty());
    // A hidden word is for nobody's eyes.
    h0.DialogueTexte1 = "_mubo";
    h0.Dialogue_Valider(A);
    EXPECT_EQ(p0->lignes.size(), 1u);
    // The link is each HUD's own: the fixture's HUD, not made by these services, still shows its
    // lines where it was plugged, and the services' HUDs do not hear them.
    Envoyer("bonjour");
    EXPECT_EQ(montrees, std::vector<std::string>{"<Irna> bonjour"});
    EXPECT_EQ(p0->lignes.size(), 1u);
    // A line heard from the network during the game, as the lobby hands it over.
    EXPECT_TRUE(services.Montrer_Message_Joueurs("<Hôte> salut"));
    EXPECT_EQ(p0->lignes.back(), "<Hôte> salut");
    EXPECT_EQ(p1->lignes.back(), "<Hôte> salut");
    e.MessagesJoueurs.clear();
}

// ---- Editing.

TEST_F(Chat, CursorMovesAtTheEndsChangeNothingAndLettersGoInAtTheCursor) {
    struct Cas {
        const char* t1;
        const char* t2;
        int16_t position;
        const char* attendu;
    };
    for (const Cas& c : std::vector<Cas>{{"", "abc", 1, "|abc"},
                                         {"abc", "", 2, "abc|"},
                                         {"ab", "c", 0, "|abc"},
                                         {"ab", "c", 3, "abc|"},
                                         {"ab", "c", 1, "a|bc"},
                                         {"ab", "c", 2, "abc|"},
                                         {"ab", "c", 4, "ab|c"},
                                         {"aé", "", 1, "a|é"},
                                         {"", "éa", 2, "é|a"}}) {
        hud->DialogueTexte1 = c.t1;
        hud->DialogueTexte2 = c.t2;
        hud->Dialogue_Curseur(c.position);
        EXPECT_EQ(Ligne(), c.attendu) << c.t1 << "|" << c.t2 << " " << c.position;
    }
    hud->DialogueTexte1 = "abc";
    hud->DialogueTexte2 = "";
    hud->Dialogue_Curseur(1);
    hud->Dialogue_AjouterLettre("x");
    EXPECT_EQ(Ligne(), "abx|c");
    hud->Dialogue_AjouterLettre("yz");  // both characters, the cursor after them
    EXPECT_EQ(Ligne(), "abxyz|c");
    hud->Dialogue_AjouterLettre("");
    EXPECT_EQ(Ligne(), "abxyz|c");
    // Erasing at an end of the line changes nothing.
    hud->Dialogue_Curseur(3);
    hud->Dialogue_Effacer(true);
    EXPECT_EQ(Ligne(), "abxyzc|");
    hud->Dialogue_Curseur(0);
    hud->Dialogue_Effacer(false);
    EXPECT_EQ(Ligne(), "|abxyzc");
}

TEST_F(Chat, TheLineStopsGrowingAtItsLimitAndALongerLineIsCutBeforeItIsSent) {
    const int32_t max = ClsInterface::LongueurMaxDialogue;
    for (int32_t i = 0; i < max + 20; ++i) hud->Dialogue_AjouterLettre("é");
    EXPECT_EQ(hud->DialogueTexte1.size(), static_cast<size_t>(2 * max));  // max two-byte letters
    hud->DialogueTexte1 = std::string(static_cast<size_t>(max - 1), 'a');
    hud->Dialogue_AjouterLettre("xyz");  // one place left: only "x"
    EXPECT_EQ(hud->DialogueTexte1, std::string(static_cast<size_t>(max - 1), 'a') + "x");

    // A line made longer than the limit another way is cut at it.
    hud->DialogueTexte1 = std::string(static_cast<size_t>(max + 50), 'b');
    hud->DialogueTexte2 = "cc";
    hud->Dialogue_Valider(A);
    ASSERT_EQ(e.Commandes.size(), 1u);
    EXPECT_EQ(e.Commandes[0].Var1, std::string(static_cast<size_t>(max), 'b') + std::string(static_cast<size_t>(max), ' '));
    EXPECT_EQ(hud->DialogueHistorique.back(), std::string(static_cast<size_t>(max), 'b'));
}

// ---- History.

TEST_F(Chat, AnEmptyLineOnlyClosesTheLine) {
    hud->AfficherDialogue = true;
    hud->Dialogue_Valider(A);
    EXPECT_FALSE(hud->AfficherDialogue);
    EXPECT_TRUE(e.Commandes.empty());
    EXPECT_TRUE(hud->DialogueHistorique.empty());
    EXPECT_EQ(hud->DialogueHistoriqueIndice, 0);
    EXPECT_TRUE(montrees.empty());
}

TEST_F(Chat, TheHistoryKeepsTheLastTenLines) {
    for (const char* l : {"un", "deux", "trois", "quatre", "cinq"}) Envoyer(l);
    EXPECT_EQ(hud->DialogueHistorique.back(), "cinq");
    EXPECT_EQ(hud->DialogueHistoriqueIndice, 6);
    for (const char* l : {"six", "sept", "huit", "neuf", "dix", "onze"}) Envoyer(l);
    const std::vector<std::string> dix{"deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf", "dix", "onze"};
    EXPECT_EQ(hud->DialogueHistorique, dix);
}

TEST_F(Chat, ARecalledLineSentAgainMovesToTheEnd) {
    for (const char* l : {"un", "deux", "trois", "quatre", "cinq"}) Envoyer(l);
    hud->AfficherDialogue = true;
    for (int i = 0; i < 3; ++i) hud->Dialogue_Message(false);
    EXPECT_EQ(Ligne(), "trois|");
    EXPECT_TRUE(hud->DialogueHistoriqueActif);
    // Editing the recalled line leaves the history alone until it is sent.
    hud->Dialogue_AjouterLettre("x");
    EXPECT_EQ(hud->DialogueHistorique[2], "trois");
    hud->Dialogue_Valider(A);
    EXPECT_EQ(hud->DialogueHistorique, (std::vector<std::string>{"un", "deux", "quatre", "cinq", "troisx"}));
    EXPECT_EQ(hud->DialogueHistoriqueIndice, 6);
    EXPECT_FALSE(hud->DialogueHistoriqueActif);
}

TEST_F(Chat, BrowsingStopsAtBothEndsOfTheHistory) {
    hud->Dialogue_Message(false);  // nothing to recall
    EXPECT_EQ(Ligne(), "|");
    EXPECT_FALSE(hud->DialogueHistoriqueActif);
    for (const char* l : {"un", "deux", "trois"}) Envoyer(l);
    hud->Dialogue_Message(false);
    hud->Dialogue_Message(false);
    hud->Dialogue_Message(false);
    EXPECT_EQ(Ligne(), "un|");
    EXPECT_EQ(hud->DialogueHistoriqueIndice, 1);
    hud->DialogueTexte1 = "edit";
    hud->Dialogue_Message(false);  // at the first line: nothing changes, not even the text
    EXPECT_EQ(Ligne(), "edit|");
    EXPECT_EQ(hud->DialogueHistoriqueIndice, 1);
    for (int i = 0; i < 4; ++i) hud->Dialogue_Message(true);
    EXPECT_EQ(Ligne(), "trois|");  // the last line shown again
    EXPECT_EQ(hud->DialogueHistoriqueIndice, 3);
}

// ---- The hidden words.

TEST_F(Chat, HiddenWordsActThroughTheQueueInAnyCaseAndAreNotSaid) {
    struct Cas {
        const char* ligne;
        int16_t commande;  // -1: nothing queued
        const char* var1;
    };
    for (const Cas& c : std::vector<Cas>{{"_PLAVO=14", 86, "14"},
                                         {"_plavo=6.5", 86, "6"},   // halves to even
                                         {"_Plavo=  21 ", 86, "21"},
                                         {"_plavo=midi", -1, ""},    // not a number: nothing else
                                         {"_plavo=", -1, ""},
                                         {"_Kolvem Trid Basoune", 82, ""},
                                         {"_MUBO", 85, ""}}) {
        ModCommandes::Initialiser_Commandes();
        montrees.clear();
        hud->DialogueTexte1 = c.ligne;
        hud->Dialogue_Valider(A);
        if (c.commande < 0) {
            EXPECT_TRUE(e.Commandes.empty()) << c.ligne;
        } else {
            ASSERT_EQ(e.Commandes.size(), 1u) << c.ligne;
            EXPECT_EQ(e.Commandes[0].Categorie, c.commande) << c.ligne;
            EXPECT_EQ(e.Commandes[0].Indice, a);
            EXPECT_EQ(e.Commandes[0].Var1, c.var1) << c.ligne;
        }
        EXPECT_TRUE(montrees.empty()) << c.ligne;
        EXPECT_EQ(hud->DialogueHistorique.back(), c.ligne);  // recorded like any line
    }
    // Near misses are said.
    for (const char* l : {"_mubo!", "_kolvem trid", "plavo=3"}) {
        ModCommandes::Initialiser_Commandes();
        hud->DialogueTexte1 = l;
        hud->Dialogue_Valider(A);
        ASSERT_EQ(e.Commandes.size(), 1u) << l;
        EXPECT_EQ(e.Commandes[0].Categorie, 80) << l;
    }
}

TEST_F(Chat, InANetworkGameTheHiddenWordsAreOnlyWords) {
    ReseauBoucle boucle;
    LiensReseauEnregistreur liens;
    e.Reseau = std::make_unique<ClsComReseau>(
        *e.FichierIni, *e.Langue, [&](ErreurTransport&) { return std::make_unique<TransportBoucle>(boucle); }, liens, 1);
    e.Reseau->Connecte = true;
    e.Reseau->Serveur = true;
    e.Reseau->NomJoueur = "Hote";
    for (const char* l : {"_mubo", "_plavo=3", "_kolvem trid basoune"}) {
        ModCommandes::Initialiser_Commandes();
        hud->DialogueTexte1 = l;
        hud->Dialogue_Valider(A);
        ASSERT_EQ(e.Commandes.size(), 1u) << l;
        EXPECT_EQ(e.Commandes[0].Categorie, 80) << l;
    }
    EXPECT_EQ(montrees.front(), "<Hote> _mubo");
    e.Reseau.reset();
}

TEST_F(Chat, RichesGiveMoneyFullResourcesAndOneDrawPerInventorySlot) {
    const auto& p = m.Parametres();
    ASSERT_GE(p.NombreObjets, 30);
    const int16_t places = A.Nombre_Objets_Inventaire();
    ASSERT_GE(places, 3);
    int16_t secret = -1, libre1 = -1, libre2 = -1;
    for (int16_t o = 0; o < p.NombreObjets; ++o) {
        if (p.Objet_Secret(o)) {
            if (secret < 0) secret = o;
        } else if (libre1 < 0) {
            libre1 = o;
        } else if (libre2 < 0) {
            libre2 = o;
        }
    }
    ASSERT_GE(secret, 0);
    A.Definir_Argent(25);
    const int16_t secretAvant = A.Objet_NombreType(secret), libre2Avant = A.Objet_NombreType(libre2);
    A.Definir_ressources(0, 1);
    // The draws r give the type r x (NombreObjets - 1) rounded: the secret type, then two others, then
    // the first one again; one draw more than places, to count them.
    const double n = p.NombreObjets - 1;
    std::vector<float> tirages{static_cast<float>(secret / n), static_cast<float>(libre1 / n),
                               static_cast<float>(libre2 / n)};
    tirages.resize(static_cast<size_t>(places) + 1, static_cast<float>(libre1 / n));
    Hasard::Scripter(tirages);
    hud->DialogueTexte1 = "_mubo";
    hud->Dialogue_Valider(A);
    EXPECT_DOUBLE_EQ(A.Definir_Argent(), 25);  // nothing before the queue runs
    ModCommandes::Executer_Commandes();
    EXPECT_EQ(Hasard::TiragesScriptesRestants(), 1u);
    Hasard::Reinitialiser();
    EXPECT_DOUBLE_EQ(A.Definir_Argent(), 10025);
    for (int16_t r = 0; r < p.NombreRessources; ++r)
        EXPECT_DOUBLE_EQ(A.Definir_ressources(r), A.Definir_MaxRessources(r)) << r;
    EXPECT_EQ(A.Objet_NombreType(secret), secretAvant);
    EXPECT_EQ(A.Objet_NombreType(libre2), libre2Avant + 1);
}

TEST_F(Chat, TheClockWordSetsTheWorldsHourAndKeepsItsMinutes) {
    auto horloge = std::make_unique<HorlogeMonde>();
    HorlogeMonde* h = horloge.get();
    ModSAVMonde::Definir_Liens(std::move(horloge));
    hud->DialogueTexte1 = "_plavo=18";
    hud->Dialogue_Valider(A);
    EXPECT_EQ(h->heures, 9);
    ModCommandes::Executer_Commandes();
    EXPECT_EQ(h->heures, 18);
    EXPECT_FLOAT_EQ(h->minutes, 30);
    ModSAVMonde::Definir_Liens(nullptr);
}

// ---- Drawing.

struct BoiteChat {
    int32_t x1, y1, x2, y2;
};

std::vector<Trace> Boites(const SurfaceEnregistreuse& s) { return s.Journal.DeGenre(GenreTrace::Boite); }

TEST_F(Chat, TheLineIsAGreyBoxCentredInTheViewWithABlinkingCursor) {
    struct Cas {
        int32_t largeur, hauteur;
        bool visible;
        BoiteChat boite;
        int32_t texteX, texteY;
        const char* texte;
    };
    for (const Cas& c : std::vector<Cas>{{800, 600, false, {160, 291, 640, 310}, 164, 292, "ab<cd"},
                                         {801, 600, true, {160, 291, 640, 310}, 164, 292, "ab  cd"},  // 160.5 halves to 160
                                         {1024, 768, false, {272, 375, 752, 394}, 276, 376, "ab<cd"}}) {
        SurfaceEnregistreuse s(1024, 768, false);
        hud->DialogueTexte1 = "ab";
        hud->DialogueTexte2 = "cd";
        hud->DialogueCurseurVisible = c.visible;
        hud->Afficher_Dialogue(1500, 900, c.largeur, c.hauteur, s);  // the map's scroll offsets: no shift
        const auto boites = Boites(s);
        ASSERT_EQ(boites.size(), 1u);
        const Trace& b = boites[0];
        EXPECT_EQ(b.Destination.Left, c.boite.x1) << c.largeur;
        EXPECT_EQ(b.Destination.Top, c.boite.y1) << c.largeur;
        EXPECT_EQ(b.Destination.Right, c.boite.x2) << c.largeur;
        EXPECT_EQ(b.Destination.Bottom, c.boite.y2) << c.largeur;
        EXPECT_EQ(b.Etat.CouleurTrait, 0u);
        EXPECT_EQ(b.Etat.CouleurRemplissage, 0xE0E0E0u);
        EXPECT_EQ(b.Etat.StyleRemplissage, RemplissagePlein);
        const auto textes = s.Journal.Textes();
        ASSERT_EQ(textes.size(), 1u);
        EXPECT_EQ(textes[0].Texte, c.texte);
        EXPECT_EQ(textes[0].X, c.texteX);
        EXPECT_EQ(textes[0].Y, c.texteY);
        EXPECT_EQ(textes[0].Etat.CouleurTrait, 0u);
        EXPECT_EQ(s.GetForeColor(), 0xFFFFFFu);  // left white
    }
}

TEST_F(Chat, BrowsingShowsTheNeighbouringHistoryLinesAroundTheBox) {
    for (const char* l : {"un", "deux", "trois"}) Envoyer(l);
    hud->AfficherDialogue = true;
    hud->Dialogue_Message(false);
    hud->Dialogue_Message(false);  // line 2
    SurfaceEnregistreuse s(800, 600, false);
    hud->Afficher_Dialogue(0, 0, 800, 600, s);
    std::map<std::string, std::pair<int32_t, int32_t>> places;
    for (const Trace& t : s.Journal.Textes()) places[t.Texte] = {t.X, t.Y};
    EXPECT_EQ(places["deux<"], std::make_pair(164, 292));
    EXPECT_EQ(places["un"], std::make_pair(164, 276));
    EXPECT_EQ(places["trois"], std::make_pair(164, 308));
    EXPECT_EQ(places.size(), 3u);

    // A history of one line is never drawn around the box.
    auto seul = std::make_unique<ClsInterface>();
    seul->DialogueHistorique = {"seul"};
    seul->Dialogue_Message(false);
    seul->Dialogue_Message(true);
    ASSERT_TRUE(seul->DialogueHistoriqueActif);
    SurfaceEnregistreuse s2(800, 600, false);
    seul->Afficher_Dialogue(0, 0, 800, 600, s2);
    ASSERT_EQ(s2.Journal.Textes().size(), 1u);
    EXPECT_EQ(s2.Journal.Textes()[0].Texte, "seul<");
}

TEST_F(Chat, TheFrameDrawsTheLineOnlyWhileItIsOpen) {
    ClsJeuBatiment dehors;
    const auto dessiner = [&] {
        SurfaceEnregistreuse s(1024, 768, false);
        hud->Afficher(0, 0, A, dehors, dehors, dehors, e.Fiefs(f), false, m.Parametres(), s, 0, 0, 1024, 768);
        for (const Trace& t : s.Journal.Textes())
            if (t.Texte == "bonjour<") return true;
        return false;
    };
    hud->DialogueTexte1 = "bonjour";
    EXPECT_FALSE(dessiner());
    hud->AfficherDialogue = true;
    EXPECT_TRUE(dessiner());
}

TEST_F(Chat, StatisticsAreNeverDrawnInANetworkGame) {
    hud->StastistiquesTexte = "Fief un";
    hud->StastistiquesPositionX = 10;
    hud->StastistiquesHaut = 100;
    SurfaceEnregistreuse s(1024, 768, false);
    hud->Afficher_Stastistiques(s);
    ASSERT_EQ(s.Journal.Textes().size(), 1u);
    EXPECT_EQ(s.Journal.Textes()[0].X, 10);
    EXPECT_EQ(s.Journal.Textes()[0].Y, 100);
    ReseauBoucle boucle;
    LiensReseauEnregistreur liens;
    e.Reseau = std::make_unique<ClsComReseau>(
        *e.FichierIni, *e.Langue, [&](ErreurTransport&) { return std::make_unique<TransportBoucle>(boucle); }, liens, 1);
    e.Reseau->Connecte = true;
    SurfaceEnregistreuse s2(1024, 768, false);
    hud->Afficher_Stastistiques(s2);
    EXPECT_TRUE(s2.Journal.Textes().empty());
    e.Reseau.reset();
}

TEST_F(Chat, AForcedTooltipWithAnEmptyTextStillDrawsItsBox) {
    SurfaceEnregistreuse s(1024, 768, false);
    const std::string avant = hud->BoutonsDeplacement.empty() ? "" : hud->BoutonsDeplacement[0].InfoBulle;
    hud->Afficher_Info_Bulles_Terrain(100, 100, "", s);
    EXPECT_FALSE(Boites(s).empty());
    if (!hud->BoutonsDeplacement.empty()) {
        EXPECT_EQ(hud->BoutonsDeplacement[0].InfoBulle, avant);
    }
}

}  // namespace
