// The set-up screen's network lobby, as a client of a server in the same process (the in-process
// loopback): listing and joining, the player list, the chat both ways, the server's mode and state
// shown, the play button following the server's game, leaving of one's own choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Demarrage.h"
#include "config/ClsLangues.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/JoueurReseau.h"
#include "frontend/FenetresForms.h"
#include "frontend/FrmParam.h"
#include "frontend/LancementMoteur.h"
#include "frontend/LiensReseauProgramme.h"
#include "frontend/ModMainDemarrage.h"
#include "hud/ClsInterface.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"
#include "net/LiensReseauEnregistreur.h"
#include "platform/forms/Formulaires.h"
#include "platform/forms/Pilote.h"
#include "platform/network/ModGetIP.h"
#include "platform/network/TransportBoucle.h"

using ostra::forms::Choisir;
using ostra::forms::Clic;
using ostra::forms::Entree;
using ostra::forms::Formulaires;
using ostra::forms::Taper;

namespace {

// The server: its own session and catalogue, its chat lines kept.
struct ServeurEssai {
    struct LiensChat : ClsComMessages::Liens {
        std::vector<std::string> chats;
        void AjouterChat(const std::string& l) override { chats.push_back(l); }
        // The catalogue's clock: the test's.
        double horloge = 0;
        double Secondes() override { return horloge; }
    } lc;
    struct LiensSession : LiensReseauEnregistreur {
        ClsComMessages* catalogue = nullptr;
        void Analyser(const ostra::net::MessageReseau& m, bool c, int32_t de) override { catalogue->Analyser(m, c, de); }
        void Poursuivre_Attentes() override { catalogue->Poursuivre_Cles_Salon(); }
    } liens;
    ClsFicINI ini;
    ClsLangues langues{ini};
    std::unique_ptr<ClsComReseau> reseau;
    std::unique_ptr<ClsComMessages> messages;
    explicit ServeurEssai(ostra::ReseauBoucle& boucle) {
        reseau = std::make_unique<ClsComReseau>(
            ini, langues, [&](ostra::ErreurTransport&) { return std::make_unique<ostra::TransportBoucle>(boucle); },
            liens, 0);
        reseau->NomJoueur = "Hôte";
        reseau->NomSession = "Partie";
        reseau->NombreJoueurs = 5;
        messages = std::make_unique<ClsComMessages>(*reseau, lc);
        liens.catalogue = messages.get();
    }
};

// A lobby client of the first session listed: lobby name `nom`, its installation's key all `installation`;
// it joins and tells its key (the server has not read it yet).
void Rejoindre_Avec_Cle(ServeurEssai& c, const std::string& nom, char installation) {
    c.reseau->NomJoueur = nom;
    c.reseau->CleInstallation = std::string(ostra::kLongueurCleJoueur, installation);
    c.reseau->Rafraichir_Parties();
    c.reseau->Session_Rejoindre(0);
    ASSERT_TRUE(c.reseau->Client);
    c.messages->Infos_Cle_Salon(c.reseau->PlayerID);
}

// During a game the chat lines of the other players go to the local players' message logs, not to the
// lobby's list; outside a game, to the list.
// The roster holds one character, Aldric.
void AldricSeul(Demarrage& d) {
    const auto dossier = d.Dossier().Racine() / "Sauvegardes" / "Personnages";
    for (const auto& f : std::filesystem::directory_iterator(dossier)) {
        if (f.path().extension() == ".ini") std::filesystem::remove(f.path());
    }
    d.Dossier().Ecrire("Sauvegardes/Personnages/Aldric.ini", "[Personnage]\nRace=0\n");
}

TEST(Lobby, DuringAGameChatLinesGoToTheLocalPlayersLogs) {
    Demarrage d;
    FenetresForms fenetres;
    ModMain::Main(fenetres);
    auto& e = ostra::Etat();
    ASSERT_TRUE(e.Partie);
    std::vector<std::string> lignes;
    auto& f = Formulaires::Load<FrmParam>();
    const int avant = f.LstMessages.ListCount();
    LiensMessagesProgramme liens;
    liens.MontrerAuxJoueurs = [&](const std::string& l) {
        lignes.push_back(l);
        return true;
    };
    e.Partie->EnCours = ClsJeuPartie::EnJeu;
    liens.AjouterChat("<Hôte> salut");
    EXPECT_EQ(lignes, std::vector<std::string>{"<Hôte> salut"});
    EXPECT_EQ(f.LstMessages.ListCount(), avant);
    e.Partie->EnCours = ClsJeuPartie::Arretee;
    liens.AjouterChat("<Hôte> encore");
    EXPECT_EQ(lignes.size(), 1u);
    EXPECT_EQ(f.LstMessages.ListCount(), avant + 1);
}

TEST(Lobby, AClientJoinsChatsSeesTheServersGameAndLeaves) {
    Demarrage d;
    AldricSeul(d);
    FenetresForms fenetres;
    ModMain::Main(fenetres);
    auto& e = ostra::Etat();
    ostra::ReseauBoucle boucle;
    LiensReseauProgramme liens;
    LiensMessagesProgramme liensMessages;
    e.ComMessages.reset();
    e.Reseau = std::make_unique<ClsComReseau>(
        *e.FichierIni, *e.Langue, [&](ostra::ErreurTransport&) { return std::make_unique<ostra::TransportBoucle>(boucle); },
        liens, 0);
    e.ComMessages = std::make_unique<ClsComMessages>(*e.Reseau, liensMessages);
    struct Fin {
        ~Fin() {
            ostra::Etat().ComMessages.reset();
            ostra::Etat().Reseau.reset();
        }
    } fin;
    ServeurEssai s(boucle);
    s.reseau->Session_Creer();
    ASSERT_TRUE(s.reseau->Serveur);

    Formulaires::Unload(*Formulaires::SiCharge<FrmParam>());
    auto& f = Formulaires::Load<FrmParam>();
    f.TabStripMonde.SetSelectedItem(f.TabStripMonde.IndexDe("RejoindrePartie"));
    EXPECT_FALSE(f.CmdConnecter.Enabled());
    Clic("FrmParam.CmdRafraichirParties");
    ASSERT_EQ(f.LstParties.ListCount(), 1);
    EXPECT_EQ(f.LstParties.List(0), "Partie (1/4)");
    EXPECT_TRUE(f.CmdConnecter.Enabled());
    Clic("FrmParam.CmdConnecter");
    ASSERT_TRUE(e.Reseau->Client);
    EXPECT_TRUE(f.LblReseau.Visible());
    EXPECT_FALSE(f.CmdCreerServeur.Enabled());
    EXPECT_TRUE(f.CmdDeconnecter.Enabled());
    EXPECT_FALSE(f.TxtNomJoueur.Enabled());
    EXPECT_FALSE(f.CmdCommencer.Enabled());
    // The server takes the installation's key the client told as it joined.
    s.reseau->Message_Lire(true);

    // Chat: an empty line sends nothing; a line is shown here and reaches the server.
    Clic("FrmParam.CmdEnvoyerMessage");
    Taper("FrmParam.TxtMessage", "bonjour");
    Clic("FrmParam.CmdEnvoyerMessage");
    const std::string ligne = "<" + e.Reseau->NomJoueur + "> bonjour";
    ASSERT_EQ(f.LstMessages.ListCount(), 1);
    EXPECT_EQ(f.LstMessages.List(0), ligne);
    EXPECT_EQ(f.TxtMessage.Text(), "");

    // The server's game runs, in its mode 3 (the answer is read after the server's state is put back,
    // since both peers share one game state here).
    e.Partie->IndiceMode = 3;
    e.Partie->EnCours = ClsJeuPartie::EnJeu;
    s.messages->Partie_(e.Reseau->PlayerID);
    s.messages->MessageChat("<Hôte> salut");
    e.Partie->IndiceMode = 0;
    e.Partie->EnCours = ClsJeuPartie::Arretee;
    f.TimerApparence.TimerEvent(0);
    EXPECT_EQ(e.Partie->IndiceMode, 3);
    EXPECT_EQ(f.LblDetailPartie.Caption(), e.Partie->Definir_Info_Partie());
    EXPECT_TRUE(f.CmdCommencer.Enabled());
    ASSERT_EQ(f.LstMessages.ListCount(), 2);
    EXPECT_EQ(f.LstMessages.List(1), "<Hôte> salut");
    ASSERT_EQ(f.LstJoueurs.ListCount(), 2);
    EXPECT_EQ(f.LstJoueurs.List(0), "Hôte (Serveur)");
    // The notice of the server's game, then that of the client's own arrival, which the lobby shows
    // while the server's game runs too.
    ASSERT_GE(f.LstMessagesInfos.ListCount(), 2);
    EXPECT_EQ(f.LstMessagesInfos.List(f.LstMessagesInfos.ListCount() - 2), "Le serveur a commencé la partie.");
    EXPECT_EQ(f.LstMessagesInfos.List(f.LstMessagesInfos.ListCount() - 1), "\"" + e.Reseau->NomJoueur + "\" rejoint la partie.");
    s.reseau->Message_Lire(true);
    EXPECT_EQ(s.lc.chats, std::vector<std::string>{ligne});

    Clic("FrmParam.CmdDeconnecter");
    EXPECT_FALSE(e.Reseau->Connecte);
    EXPECT_TRUE(d.Dialogues().appels.empty());
    EXPECT_EQ(f.LstMessagesInfos.List(f.LstMessagesInfos.ListCount() - 1), "Vous avez quitté la partie.");
    EXPECT_TRUE(f.CmdCreerServeur.Enabled());
    EXPECT_FALSE(f.LblReseau.Visible());
    EXPECT_EQ(f.LstJoueurs.ListCount(), 0);
    // Out of the session, the state shown is this computer's own: no game, a game of its own may start.
    EXPECT_EQ(e.Partie->EnCours, ClsJeuPartie::Arretee);
}

// The lines of a list box.
std::vector<std::string> Lignes(const ostra::forms::ListBox& l) {
    std::vector<std::string> v;
    for (int k = 0; k < l.ListCount(); ++k) v.push_back(l.List(k));
    return v;
}

// This program's session on the in-process loopback, in place of the network's, for the test's life.
struct SessionBoucle {
    ostra::ReseauBoucle boucle;
    // The lobby's clock (its wait for the server's word on a newcomer): the test's when set (0 or more).
    struct LiensHorloge : LiensReseauProgramme {
        double horloge = -1;
        double Secondes() override { return horloge >= 0 ? horloge : LiensReseauProgramme::Secondes(); }
    } liens;
    LiensMessagesProgramme liensMessages;
    SessionBoucle() {
        auto& e = ostra::Etat();
        e.ComMessages.reset();
        e.Reseau = std::make_unique<ClsComReseau>(
            *e.FichierIni, *e.Langue, [this](ostra::ErreurTransport&) { return std::make_unique<ostra::TransportBoucle>(boucle); },
            liens, 0);
        e.ComMessages = std::make_unique<ClsComMessages>(*e.Reseau, liensMessages);
    }
    ~SessionBoucle() {
        LancementMoteur::Definir_MoteurJeu({});
        ostra::Etat().ComMessages.reset();
        ostra::Etat().Reseau.reset();
    }
};

// The set-up screen loaded anew and shown.
FrmParam& EcranParamNeuf() {
    Formulaires::Unload(*Formulaires::SiCharge<FrmParam>());
    auto& f = Formulaires::Load<FrmParam>();
    f.Show();
    return f;
}

// The screen's "create a server" tab chosen and its button clicked.
void Creer_Serveur_Lobby(FrmParam& f) {
    f.TabStripMonde.SetSelectedItem(f.TabStripMonde.IndexDe("CreerServeur"));
    Clic("FrmParam.CmdCreerServeur");
}

// The set-up screen loaded anew on its "join a game" tab, the first session listed joined.
FrmParam& Rejoindre_Premiere_Partie() {
    auto& f = EcranParamNeuf();
    f.TabStripMonde.SetSelectedItem(f.TabStripMonde.IndexDe("RejoindrePartie"));
    Clic("FrmParam.CmdRafraichirParties");
    Clic("FrmParam.CmdConnecter");
    return f;
}

// A client's chat with Enter in the message box (an empty box sends nothing), then a game joined and
// left: the screen loaded again keeps the chat and the notices, those said during the game included.
TEST(Lobby, EnterSendsAndTheChatAndNoticesOutliveAGame) {
    Demarrage d;
    AldricSeul(d);
    FenetresForms fenetres;
    ModMain::Main(fenetres);
    auto& e = ostra::Etat();
    SessionBoucle session;
    LiensReseauProgramme& liens = session.liens;
    ServeurEssai s(session.boucle);
    s.reseau->Session_Creer();
    {
        auto& f = Rejoindre_Premiere_Partie();
        ASSERT_TRUE(e.Reseau->Client);
        Entree("FrmParam.TxtMessage");
        EXPECT_EQ(f.LstMessages.ListCount(), 0) << "an empty box sends nothing";
        Taper("FrmParam.TxtMessage", "bonjour");
        Entree("FrmParam.TxtMessage");
        ASSERT_EQ(f.LstMessages.ListCount(), 1);
        EXPECT_EQ(f.LstMessages.List(0), "<" + e.Reseau->NomJoueur + "> bonjour");
        EXPECT_EQ(f.TxtMessage.Text(), "");
        s.reseau->Message_Lire(true);
        EXPECT_EQ(s.lc.chats, std::vector<std::string>{"<" + e.Reseau->NomJoueur + "> bonjour"});
        // The server's game runs: the client may play.
        e.Partie->EnCours = ClsJeuPartie::EnJeu;
        s.messages->Partie_(e.Reseau->PlayerID);
        e.Partie->EnCours = ClsJeuPartie::Arretee;
        f.TimerApparence.TimerEvent(0);
        ASSERT_TRUE(f.CmdCommencer.Enabled());
    }
    const std::vector<std::string> discussion = Lignes(Formulaires::SiCharge<FrmParam>()->LstMessages);
    std::vector<std::string> notices = Lignes(Formulaires::SiCharge<FrmParam>()->LstMessagesInfos);
    ASSERT_FALSE(notices.empty());
    // The game: a notice of the session comes while it runs.
    bool joue = false;
    LancementMoteur::Definir_MoteurJeu([&] {
        joue = true;
        liens.AjouterInformation("Un joueur est arrivé.");
    });
    Clic("FrmParam.CmdCommencer");
    EXPECT_TRUE(joue);
    notices.push_back("Un joueur est arrivé.");
    const FrmParam* apres = Formulaires::SiCharge<FrmParam>();
    ASSERT_NE(apres, nullptr);
    EXPECT_EQ(Lignes(apres->LstMessages), discussion);
    EXPECT_EQ(Lignes(apres->LstMessagesInfos), notices);
}

// A client of the same installation (the same key) as a player already in the session is refused in the
// lobby, before its "Jouer": told why in a box and in the notices, in place of its arrival, and out of
// the session. A client of another installation joins as before.
TEST(Lobby, AClientOfTheInstallationOfAPlayerInTheSessionIsRefusedInTheLobby) {
    struct Cas {
        const char* quoi;
        char installationAnne;
        bool refuse;
    };
    for (const Cas c : {Cas{"Anne plays from this installation", 'a', true}, Cas{"Anne plays from another one", 'b', false}}) {
        SCOPED_TRACE(c.quoi);
        Demarrage d;
        AldricSeul(d);
        FenetresForms fenetres;
        ModMain::Main(fenetres);
        auto& e = ostra::Etat();
        SessionBoucle session;
        e.Reseau->CleInstallation = std::string(ostra::kLongueurCleJoueur, 'a');
        ServeurEssai s(session.boucle);
        s.reseau->Session_Creer();
        ASSERT_TRUE(s.reseau->Serveur);
        // Anne is in the session: her lobby told the server her installation's key, which it took.
        ServeurEssai anne(session.boucle);
        ASSERT_NO_FATAL_FAILURE(Rejoindre_Avec_Cle(anne, "Anne", c.installationAnne));
        s.reseau->Message_Lire(true);
        anne.reseau->Message_Lire(true);
        ASSERT_FALSE(anne.messages->AttenteCleSalon);
        ASSERT_EQ(anne.messages->RefusSalon, 0);

        // This program's lobby joins. Its timer comes before the server has read: nothing is told yet.
        auto& f = Rejoindre_Premiere_Partie();
        ASSERT_TRUE(e.Reseau->Client);
        const std::string arrivee = "\"" + e.Reseau->NomJoueur + "\" rejoint la partie.";
        f.TimerApparence.TimerEvent(0);
        EXPECT_EQ(Lignes(f.LstMessagesInfos), std::vector<std::string>{});
        // The server reads; a key of a player whose program answers is refused once the server has
        // waited for that connection to fall silent. Then the lobby's timer.
        s.reseau->Message_Lire(true);
        s.lc.horloge += ClsComMessages::kSilenceConnexion;
        s.reseau->Message_Lire(true);
        f.TimerApparence.TimerEvent(0);
        f.TimerApparence.TimerEvent(0);
        const std::vector<std::string> notices = Lignes(f.LstMessagesInfos);
        const bool arrive = std::find(notices.begin(), notices.end(), arrivee) != notices.end();
        const auto refus = [](const std::string& t) {
            return t.rfind("Un autre programme du jeu est déjà dans cette partie avec la même installation du jeu", 0) == 0 &&
                   t.find("attendez que l'autre programme quitte la partie") != std::string::npos &&
                   t.find("efface") == std::string::npos && t.find("CleInstallation") == std::string::npos;
        };
        if (c.refuse) {
            EXPECT_FALSE(arrive);
            EXPECT_TRUE(std::any_of(notices.begin(), notices.end(), refus)) << testing::PrintToString(notices);
            ASSERT_EQ(d.Dialogues().appels.size(), 1u);
            EXPECT_TRUE(refus(d.Dialogues().appels[0].texte)) << d.Dialogues().appels[0].texte;
            EXPECT_FALSE(e.Reseau->Connecte);
            EXPECT_FALSE(f.CmdCommencer.Enabled());
            EXPECT_TRUE(f.CmdCreerServeur.Enabled());
            EXPECT_EQ(f.LstJoueurs.ListCount(), 0);
            // The server lists Anne and itself only.
            s.reseau->Rafraichir_Joueurs();
            EXPECT_EQ(s.reseau->lngNumJoueurs, 2);
        } else {
            EXPECT_TRUE(arrive) << testing::PrintToString(notices);
            EXPECT_FALSE(std::any_of(notices.begin(), notices.end(), refus));
            EXPECT_TRUE(d.Dialogues().appels.empty());
            EXPECT_TRUE(e.Reseau->Connecte);
            EXPECT_EQ(f.LstJoueurs.ListCount(), 3);
        }
    }
}

// A box that looks at the session when it opens (the player reads it as long as it wants).
struct BoiteRegardee : ostra::DialogueEnregistreur {
    std::function<void()> pendant;
    void Message(const std::string& texte, const std::string& titre, ostra::Icone icone) override {
        if (pendant) pendant();
        DialogueEnregistreur::Message(texte, titre, icone);
    }
};

// This program is a second one of Anne's installation: its player typed another lobby name, and it is
// refused. It leaves the session before its box opens, so no lobby lists it while the box stays open;
// the server's and Anne's lobbies, past their wait for the server's word, tell and list nothing of it,
// nor tell it gone. Its folder's network settings are, once it ended, byte for byte as they were before
// it: the name it typed is not the one Anne's program finds at its next start. A program of another
// installation is told and listed, and keeps the name it typed.
TEST(Lobby, ARefusedProgramIsListedNowhereAndLeavesTheFoldersSettingsAsTheyWere) {
    struct Cas {
        const char* quoi;
        char installationAnne;
        bool refuse;
    };
    for (const Cas c : {Cas{"Anne plays from this installation", 'a', true}, Cas{"Anne plays from another one", 'b', false}}) {
        SCOPED_TRACE(c.quoi);
        Demarrage d;
        AldricSeul(d);
        FenetresForms fenetres;
        ModMain::Main(fenetres);
        auto& e = ostra::Etat();
        SessionBoucle session;
        e.Reseau->CleInstallation = std::string(ostra::kLongueurCleJoueur, 'a');
        ServeurEssai s(session.boucle);
        s.liens.horloge = 0;
        s.reseau->Session_Creer();
        ASSERT_TRUE(s.reseau->Serveur);
        ServeurEssai anne(session.boucle);
        anne.liens.horloge = 0;
        ASSERT_NO_FATAL_FAILURE(Rejoindre_Avec_Cle(anne, "Anne", c.installationAnne));
        s.reseau->Message_Lire(true);
        anne.reseau->Message_Lire(true);
        ASSERT_EQ(anne.messages->RefusSalon, 0);
        s.reseau->Rafraichir_Joueurs();
        anne.reseau->Rafraichir_Joueurs();
        const std::string reglages = d.Dossier().Lire("Donnees/Reseau.ini");
        const bool installation = d.Dossier().Existe("Donnees/Installation.ini");
        auto boite = std::make_unique<BoiteRegardee>();
        BoiteRegardee& b = *boite;
        ostra::InstallerDialogue(std::move(boite));

        // The player types a lobby name of its own and joins.
        auto& f = EcranParamNeuf();
        f.TabStripMonde.SetSelectedItem(f.TabStripMonde.IndexDe("RejoindrePartie"));
        f.TxtNomJoueur.SetText("");
        Taper("FrmParam.TxtNomJoueur", "Bruno");
        ASSERT_NE(d.Dossier().Lire("Donnees/Reseau.ini").find("NomJoueur=Bruno"), std::string::npos);
        Clic("FrmParam.CmdRafraichirParties");
        Clic("FrmParam.CmdConnecter");
        ASSERT_TRUE(e.Reseau->Client);
        const int32_t id = e.Reseau->PlayerID;
        // The other lobbies see the newcomer; the server answers its key (a refusal waits for Anne's
        // connection to fall silent, which it does not); then their wait for the server's word is over.
        const auto salons = [&](double t) {
            for (ServeurEssai* p : {&s, &anne}) {
                p->liens.horloge = t;
                p->reseau->Message_Lire(true);
                p->reseau->Rafraichir_Joueurs();
            }
        };
        salons(0);
        s.lc.horloge += ClsComMessages::kSilenceConnexion;
        salons(1);
        salons(ClsComReseau::kAttenteAdmissionMax + 1);
        const auto vu = [](ServeurEssai& p) {
            std::vector<std::string> r;
            for (const std::string& t : p.liens.informations)
                if (t.find("Bruno") != std::string::npos) r.push_back(t);
            for (int16_t i = 1; i <= p.reseau->lngNumJoueurs; ++i)
                if (p.reseau->Joueur_Montre(i) && p.reseau->Joueur_Nom(i) == "Bruno") r.push_back("listé");
            return r;
        };
        const std::vector<std::string> attendu =
            c.refuse ? std::vector<std::string>{} : std::vector<std::string>{"\"Bruno\" rejoint la partie.", "listé"};
        EXPECT_EQ(vu(s), attendu);
        EXPECT_EQ(vu(anne), attendu);

        // This program's timer reads the answer.
        std::optional<bool> presentPendantBoite;
        b.pendant = [&] { presentPendantBoite = s.reseau->Joueur_Present(id); };
        f.TimerApparence.TimerEvent(0);
        f.TimerApparence.TimerEvent(0);
        if (c.refuse) {
            ASSERT_EQ(b.appels.size(), 1u);
            EXPECT_EQ(presentPendantBoite, std::optional<bool>(false)) << "out of the session before the box";
            EXPECT_FALSE(e.Reseau->Connecte);
            EXPECT_EQ(f.LstJoueurs.ListCount(), 0);
        } else {
            EXPECT_TRUE(b.appels.empty());
            EXPECT_EQ(Lignes(f.LstJoueurs), (std::vector<std::string>{"Hôte (Serveur)", "Anne", "Bruno"}));
        }
        salons(ClsComReseau::kAttenteAdmissionMax + 2);
        EXPECT_EQ(vu(s), attendu);
        EXPECT_EQ(vu(anne), attendu);

        if (!c.refuse) {
            // This program in the session, Claire's program is a second one of Anne's installation and
            // stays in the session, refused: this lobby, past its own wait, lists nothing of it.
            ServeurEssai claire(session.boucle);
            ASSERT_NO_FATAL_FAILURE(Rejoindre_Avec_Cle(claire, "Claire", c.installationAnne));
            session.liens.horloge = 100;
            f.TimerApparence.TimerEvent(0);
            salons(ClsComReseau::kAttenteAdmissionMax + 3);
            s.lc.horloge += ClsComMessages::kSilenceConnexion;
            salons(ClsComReseau::kAttenteAdmissionMax + 4);
            session.liens.horloge = 100 + ClsComReseau::kAttenteAdmissionMax + 1;
            f.TimerApparence.TimerEvent(0);
            f.TimerApparence.TimerEvent(0);
            ASSERT_TRUE(s.reseau->Joueur_Present(claire.reseau->PlayerID));
            EXPECT_EQ(Lignes(f.LstJoueurs), (std::vector<std::string>{"Hôte (Serveur)", "Anne", "Bruno"}));
            const std::vector<std::string> notices = Lignes(f.LstMessagesInfos);
            EXPECT_FALSE(std::any_of(notices.begin(), notices.end(),
                                     [](const std::string& t) { return t.find("Claire") != std::string::npos; }))
                << testing::PrintToString(notices);
            claire.reseau->Message_Lire(true);
            EXPECT_EQ(claire.messages->RefusSalon, ClsComMessages::RefusMemeInstallation);
        }

        // The program ends.
        Formulaires::Unload(f);
        e.ComMessages.reset();
        e.Reseau.reset();
        if (c.refuse) {
            EXPECT_EQ(d.Dossier().Lire("Donnees/Reseau.ini"), reglages);
        } else {
            EXPECT_NE(d.Dossier().Lire("Donnees/Reseau.ini").find("NomJoueur=Bruno"), std::string::npos);
        }
        EXPECT_EQ(d.Dossier().Existe("Donnees/Installation.ini"), installation);
    }
}

// A client's Play waits for the server's answer to its installation's key: the server may be waiting
// for a silent connection of the same key to give way, and a join sent meanwhile would be checked first.
TEST(Lobby, AClientPlaysOnlyOnceTheServerAnsweredItsKey) {
    Demarrage d;
    AldricSeul(d);
    FenetresForms fenetres;
    ModMain::Main(fenetres);
    auto& e = ostra::Etat();
    SessionBoucle session;
    ServeurEssai s(session.boucle);
    s.reseau->Session_Creer();
    auto& f = Rejoindre_Premiere_Partie();
    ASSERT_TRUE(e.Reseau->Client);
    ASSERT_TRUE(e.ComMessages->AttenteCleSalon);
    // The server's game runs (both peers share one game state here: the server's is put back before
    // the client reads); it has not read the key yet.
    e.Partie->EnCours = ClsJeuPartie::EnJeu;
    s.messages->Partie_(e.Reseau->PlayerID);
    e.Partie->EnCours = ClsJeuPartie::Arretee;
    f.TimerApparence.TimerEvent(0);
    EXPECT_FALSE(f.CmdCommencer.Enabled());
    // The server reads: it takes the key (and answers the lobby's requests while its game runs).
    e.Partie->EnCours = ClsJeuPartie::EnJeu;
    s.reseau->Message_Lire(true);
    e.Partie->EnCours = ClsJeuPartie::Arretee;
    f.TimerApparence.TimerEvent(0);
    EXPECT_FALSE(e.ComMessages->AttenteCleSalon);
    EXPECT_TRUE(f.CmdCommencer.Enabled());
}

// A lobby client whose server never answers its installation's key (a server of an earlier version
// drops it) waits for the answer at most its time limit, ten seconds of the lobby's clock (a server may
// wait five for a silent connection of the same installation to give way): until then
// it tells nothing and lists nobody; once the limit is passed it lists the session's players and tells
// its own arrival, still in the session.
TEST(Lobby, AClientWhoseKeyGetsNoAnswerListsThePlayersAfterItsTimeLimit) {
    Demarrage d;
    AldricSeul(d);
    FenetresForms fenetres;
    ModMain::Main(fenetres);
    auto& e = ostra::Etat();
    // The lobby's clock, in the test's hands; made before the session, it outlives the session's catalogue.
    struct LiensHorloge : LiensMessagesProgramme {
        double t = 1000.0;
        double Secondes() override { return t; }
    } horloge;
    SessionBoucle session;
    e.ComMessages = std::make_unique<ClsComMessages>(*e.Reseau, horloge);
    ServeurEssai s(session.boucle);
    s.reseau->Session_Creer();
    ASSERT_TRUE(s.reseau->Serveur);

    // The server never reads: the key the lobby tells on joining gets no answer.
    auto& f = Rejoindre_Premiere_Partie();
    ASSERT_TRUE(e.Reseau->Client);
    ASSERT_TRUE(e.ComMessages->AttenteCleSalon);
    const std::string arrivee = "\"" + e.Reseau->NomJoueur + "\" rejoint la partie.";
    const struct Cas {
        double apres;  // seconds since the key was told
        bool liste;    // the players are listed and the arrival told
    } cas[] = {{0.25, false}, {1.0, false}, {5.25, false}, {10.0, false}, {10.25, true}, {11.0, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.apres);
        horloge.t = 1000.0 + c.apres;
        f.TimerApparence.TimerEvent(0);
        const std::vector<std::string> notices = Lignes(f.LstMessagesInfos);
        EXPECT_EQ(std::count(notices.begin(), notices.end(), arrivee), c.liste ? 1 : 0) << testing::PrintToString(notices);
        if (c.liste) {
            ASSERT_EQ(f.LstJoueurs.ListCount(), 2);
            EXPECT_EQ(f.LstJoueurs.List(0), "Hôte (Serveur)");
        } else {
            EXPECT_EQ(f.LstJoueurs.ListCount(), 0);
        }
        EXPECT_TRUE(e.Reseau->Connecte);
    }
    EXPECT_TRUE(d.Dialogues().appels.empty());
}

// The server's lobby names the game its Play starts: the saved world chosen last on the saved-game
// tab, Beta clicked after Alpha (the row the tab came up on), not the one the tab came up on.
TEST(Lobby, TheServersLobbyNamesTheSavedWorldChosenLast) {
    Demarrage d;
    AldricSeul(d);
    d.Dossier().Ecrire("Sauvegardes/Mondes/Alpha.sav", "");
    d.Dossier().Ecrire("Sauvegardes/Mondes/Beta.sav", "");
    FenetresForms fenetres;
    ModMain::Main(fenetres);
    auto& e = ostra::Etat();
    SessionBoucle session;
    auto& f = EcranParamNeuf();
    Choisir("FrmParam.TabStripMonde2", 5);
    ASSERT_EQ(f.LstMonde.ListCount(), 2);
    ASSERT_EQ(f.LstMonde.ListIndex(), 0);
    Choisir("FrmParam.LstMonde", 1);
    Creer_Serveur_Lobby(f);
    ASSERT_TRUE(e.Reseau->Serveur);
    f.TimerApparence.TimerEvent(0);
    const std::string detail = f.LblDetailPartie.Caption();
    EXPECT_NE(detail.find("Partie sauvegardée"), std::string::npos) << detail;
    EXPECT_NE(detail.find(" - Beta"), std::string::npos) << detail;
    EXPECT_EQ(detail.find("Alpha"), std::string::npos) << detail;
}

// The server's lobby: a client who leaves while the server's game runs is told in the game's log and
// is still told in the lobby after the game, as a leave in the lobby is.
TEST(Lobby, TheServersLobbyTellsOfAClientWhoLeftDuringTheGame) {
    Demarrage d;
    AldricSeul(d);
    FenetresForms fenetres;
    ModMain::Main(fenetres);
    auto& e = ostra::Etat();
    SessionBoucle session;
    auto& f = EcranParamNeuf();
    Creer_Serveur_Lobby(f);
    ASSERT_TRUE(e.Reseau->Serveur);
    // Anne and Bruno join; the lobby's timer tells of them.
    ServeurEssai anne(session.boucle), bruno(session.boucle);
    for (ServeurEssai* c : {&anne, &bruno}) {
        c->reseau->NomJoueur = c == &anne ? "Anne" : "Bruno";
        c->reseau->CleInstallation = std::string(ostra::kLongueurCleJoueur, c == &anne ? 'a' : 'b');
        c->reseau->Rafraichir_Parties();
        c->reseau->Session_Rejoindre(0);
        ASSERT_TRUE(c->reseau->Client);
        // Its lobby tells its installation's key at once, as a connected lobby does.
        c->messages->Infos_Cle_Salon(c->reseau->PlayerID);
    }
    f.TimerApparence.TimerEvent(0);
    EXPECT_EQ(Lignes(f.LstMessagesInfos), (std::vector<std::string>{"\"Anne\" rejoint la partie.", "\"Bruno\" rejoint la partie."}));

    // The game: Anne leaves while it runs; the server's tick refreshes its players.
    LancementMoteur::Definir_MoteurJeu([&] {
        e.Partie->EnCours = ClsJeuPartie::EnJeu;
        anne.reseau->Session_Fermer(true);
        e.Reseau->Rafraichir_Joueurs();
    });
    ASSERT_TRUE(f.CmdCommencer.Enabled());
    Clic("FrmParam.CmdCommencer");
    auto* apres = Formulaires::SiCharge<FrmParam>();
    ASSERT_NE(apres, nullptr);
    EXPECT_EQ(Lignes(apres->LstMessagesInfos),
              (std::vector<std::string>{"\"Anne\" rejoint la partie.", "\"Bruno\" rejoint la partie.",
                                        "\"Anne\" quitte la partie."}));
    // Bruno leaves in the lobby: told the same way, once.
    bruno.reseau->Session_Fermer(true);
    apres->TimerApparence.TimerEvent(0);
    apres->TimerApparence.TimerEvent(0);
    EXPECT_EQ(Lignes(apres->LstMessagesInfos).back(), "\"Bruno\" quitte la partie.");
    EXPECT_EQ(apres->LstMessagesInfos.ListCount(), 4);
}

// A client's lobby tells once of each game the server starts: not again after the client played in it
// and came back while it still runs, again when the server starts another.
TEST(Lobby, AClientsLobbyTellsOnceOfEachGameTheServerStarts) {
    Demarrage d;
    AldricSeul(d);
    FenetresForms fenetres;
    ModMain::Main(fenetres);
    auto& e = ostra::Etat();
    SessionBoucle session;
    ServeurEssai s(session.boucle);
    s.reseau->Session_Creer();
    Rejoindre_Premiere_Partie();
    ASSERT_TRUE(e.Reseau->Client);
    // The server reads: it takes the installation's key the lobby told it.
    s.reseau->Message_Lire(true);
    // The server tells its game's state, as it answers the lobby's requests (both peers share one game
    // state here: the server's is put back before the client reads).
    const auto serveurDit = [&](int16_t etat) {
        const int16_t ici = e.Partie->EnCours;
        e.Partie->EnCours = etat;
        s.messages->Partie_(e.Reseau->PlayerID);
        e.Partie->EnCours = ici;
        Formulaires::SiCharge<FrmParam>()->TimerApparence.TimerEvent(0);
    };
    const auto debuts = [] {
        const auto l = Lignes(Formulaires::SiCharge<FrmParam>()->LstMessagesInfos);
        return std::count(l.begin(), l.end(), "Le serveur a commencé la partie.");
    };
    serveurDit(ClsJeuPartie::Arretee);
    EXPECT_EQ(debuts(), 0);
    serveurDit(ClsJeuPartie::EnJeu);
    EXPECT_EQ(debuts(), 1);
    serveurDit(ClsJeuPartie::EnJeu);
    EXPECT_EQ(debuts(), 1);

    // The client plays in it, twice, coming back to its lobby while the server's game runs.
    int parties = 0;
    LancementMoteur::Definir_MoteurJeu([&] {
        ++parties;
        e.Partie->EnCours = ClsJeuPartie::EnJeu;
    });
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(Formulaires::SiCharge<FrmParam>()->CmdCommencer.Enabled());
        Clic("FrmParam.CmdCommencer");
        ASSERT_EQ(parties, k + 1);
        EXPECT_EQ(e.Partie->EnCours, ClsJeuPartie::Arretee);
        serveurDit(ClsJeuPartie::EnJeu);
        serveurDit(ClsJeuPartie::EnJeu);
        EXPECT_EQ(debuts(), 1);
        EXPECT_TRUE(Formulaires::SiCharge<FrmParam>()->CmdCommencer.Enabled()) << "the client may join again";
    }

    // The server's game ends and it starts another.
    serveurDit(ClsJeuPartie::Arretee);
    EXPECT_EQ(debuts(), 1);
    serveurDit(ClsJeuPartie::EnJeu);
    EXPECT_EQ(debuts(), 2);
}

TEST(Lobby, LocalAddressesShowTheOnlineAndThePrivateOne) {
    struct Cas {
        std::vector<std::string> adresses;
        std::string enLigne, locale;
    };
    const std::vector<Cas> cas = {
        {{"0.0.0.0", "127.0.0.1", "192.168.1.5", "82.1.2.3"}, "82.1.2.3", "192.168.1.5"},
        {{"127.0.0.1"}, "-", "---"},
        // Only the first four rows count.
        {{"127.0.0.1", "127.0.0.2", "127.0.0.3", "127.0.0.4", "82.1.2.3"}, "127.0.0.4", "---"},
    };
    Demarrage d;
    FenetresForms fenetres;
    ModMain::Main(fenetres);
    struct Fin {
        ~Fin() { ModGetIP::Injecter({}); }
    } fin;
    for (const auto& c : cas) {
        ModGetIP::Injecter([&] {
            std::vector<ModGetIP::AdresseIP> t;
            for (const auto& a : c.adresses) t.push_back({a, "255.0.0.0", "1"});
            return t;
        });
        Formulaires::Unload(*Formulaires::SiCharge<FrmParam>());
        auto& f = Formulaires::Load<FrmParam>();
        EXPECT_EQ(f.LblAdresseINet.Caption(), c.enLigne);
        EXPECT_EQ(f.LblAdresseIP.Caption(), c.locale);
    }
}

}  // namespace
