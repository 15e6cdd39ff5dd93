/*
 * Runs a server and its clients as peers of one session in one process, and compares their worlds.
 * Each peer has its own game state but only one is installed at a time, so work for a peer goes
 * through Avec, which swaps its state in and then puts the former one back. The constructor sets
 * up the server on the test world; NouveauClient loads and connects a client, Rejoindre brings it
 * into the game while the server is run from inside its waits, and Tick advances the peers in
 * play. DifferencesMondes lists where two states disagree.
 */
#include "PartieBoucle.h"

#include <sstream>

#include "FauxProgramme.h"
#include "PairsCatalogue.h"
#include "ReglesTest.h"
#include "characters/ClsJeuCommentaires.h"
#include "characters/ClsJeuNoms.h"
#include "characters/ModCombat.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "net/AnnoncesReseau.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"
#include "net/ModPartieReseau.h"
#include "saves/ModSavPerso.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/ApparencesPersos.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuDecors.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"

namespace {

// The long-lived objects of a game state, loaded as the program does (the same steps as MondeTest).
void Charger(EtatJeu& e) {
    e.FichierIni = std::make_unique<ClsFicINI>();
    e.Langue = std::make_unique<ClsLangues>(*e.FichierIni);
    e.Parametres = std::make_unique<ClsJeuParam>(*e.FichierIni, *e.Langue);
    PreparerPourLesTests(*e.Parametres);
    const std::string dossierLangue = e.FichierIni->Chemin + e.Langue->Dossier();
    e.Partie = std::make_unique<ClsJeuPartie>(*e.FichierIni, dossierLangue + "Partie");
    e.Monde = std::make_unique<ClsJeuMonde>(*e.FichierIni, dossierLangue + "Terrain");
    e.Jeu = std::make_unique<ClsJeu>(*e.FichierIni);
    // Nine steps, 0 to 8, in rising order; Verifier_Effets takes the parameters, so it comes after
    // them.
    for (int16_t etape = 0; etape <= 8; ++etape) e.Parametres->Init(etape);
    e.Monde->Verifier_Effets(*e.Parametres);
    e.Noms = std::make_unique<ClsJeuNoms>(e.FichierIni->Chemin);
    e.Commentaires = std::make_unique<ClsJeuCommentaires>(e.FichierIni->Chemin, e.Langue->Dossier());
    e.AffApparences = std::make_unique<essai::ApparencesUniques>();
}

}  // namespace

// A record that cannot be encoded adds 0 bytes but still counts as one message. The catalogue
// pointer must already be set: Brancher fills it before creating or joining the session.
void PartieBoucle::LiensSession::Analyser(const ostra::net::MessageReseau& m, bool ChatSeulement, int32_t expediteur) {
    // The record's size on the wire: its six fields as the transport carries them.
    octetsRecus += static_cast<int64_t>(ostra::net::EncoderMessage(m).value_or(std::string()).size());
    ++messagesRecus;
    catalogue->Analyser(m, ChatSeulement, expediteur);
}

PartieBoucle::PartieBoucle(int32_t largeur, int32_t hauteur) : PartieBoucle(largeur, hauteur, {}, {}) {}

PartieBoucle::PartieBoucle(int32_t largeur, int32_t hauteur, const std::function<void(DossierTest&)>& donnees)
    : PartieBoucle(largeur, hauteur, {}, {}, donnees) {}

PartieBoucle::PartieBoucle(int32_t largeur, int32_t hauteur, FabriqueTransport fabrique, ReglageSession regler,
                           const std::function<void(DossierTest&)>& donnees)
    : monde(largeur, hauteur, donnees), fabrique_(std::move(fabrique)), regler_(std::move(regler)) {
    NouveauxDialogues();
    auto s = std::make_unique<Pair>();
    s->nom = "Serveur";
    // The server's Pair starts with an empty etat: monde's state is the installed one, and Avec
    // moves it into etat only while a client is current.
    Brancher(*s, monde.Etat(), true);
    courant_ = s.get();
    pairs_.push_back(std::move(s));
    monde.Etat().Annonces = std::make_unique<ostra::AnnoncesReseau>();
    monde.Etat().AffApparences = std::make_unique<essai::ApparencesUniques>();
    monde.Etat().Partie->EnCours = ClsJeuPartie::EnJeu;
    monde.Etat().Jeu->VictoireStandard = monde.Etat().Jeu->DefaiteStandard = false;
    Serveur().enJeu = true;
}

PartieBoucle::~PartieBoucle() {
    // Back to the server's state (the MondeTest's), then every session closed before its links go.
    Avec(Serveur(), [] {});
    // The last client made closes first and the server last. In each state the catalogue goes
    // before the session, because it was built on that session.
    for (auto it = pairs_.rbegin(); it != pairs_.rend(); ++it) {
        EtatJeu& e = (*it)->Etat();
        e.ComMessages.reset();
        e.Reseau.reset();
    }
}

// Gives a peer its session, catalogue and tick. Creating or joining the session comes last, when
// the links that a record passes through are in place.
void PartieBoucle::Brancher(Pair& p, EtatJeu& e, bool serveur) {
    p.etatBrut = &e;
    // A transport of real sockets answers a listing during its pause.
    p.liensSession.dormir = fabrique_ != nullptr;
    // The lambda keeps references to this object and to p, so both must outlive the session. A
    // Pair lives on the heap and keeps its address when pairs_ grows.
    e.Reseau = std::make_unique<ClsComReseau>(
        p.ini, p.langues,
        [this, &p](ostra::ErreurTransport&) {
            auto t = fabrique_ ? fabrique_() : std::make_unique<ostra::TransportBoucle>(reseau);
            p.transport = t.get();
            return t;
        },
        p.liensSession, 7);
    e.Reseau->NomJoueur = p.nom;
    // Every peer is an installation of its own, whatever folder the test shares among them.
    e.Reseau->CleInstallation = essai::ProchaineClePair();
    e.ComMessages = std::make_unique<ClsComMessages>(*e.Reseau, p.liensMessages);
    p.liensSession.catalogue = e.ComMessages.get();
    p.tick = std::make_unique<TickJeu>(e, p.services);
    // Runs before the session is created or joined, so the test's settings are in place by then.
    // On the server, a NombreJoueurs set here is replaced by the 16 below.
    if (regler_) regler_(*e.Reseau, serveur);
    if (serveur) {
        e.Reseau->NombreJoueurs = 16;  // room for every client a test or benchmark makes
        e.Reseau->Session_Creer();
    } else {
        e.Reseau->Rafraichir_Parties();
        // Only with a factory: up to five more refreshes, stopping once lngNumSession is no longer
        // 0. Over the loopback, the single refresh above has to do.
        for (int essai = 0; essai < 5 && fabrique_ && e.Reseau->lngNumSession == 0; ++essai) e.Reseau->Rafraichir_Parties();
        e.Reseau->Session_Rejoindre(0);
    }
}

// An unknown name gives an empty text, which NouveauClient treats as no key given.
std::string PartieBoucle::Cle(const std::string& nom) const {
    const auto it = cles_.find(nom);
    return it == cles_.end() ? std::string() : it->second;
}

PartieBoucle::Pair& PartieBoucle::NouveauClient(const std::string& nom, const std::string& cle) {
    auto c = std::make_unique<Pair>();
    c->nom = nom;
    c->etat = std::make_unique<EtatJeu>();
    c->etatBrut = c->etat.get();
    // Stays valid after the move below, because pairs_ takes over the pointer and not the Pair
    // itself.
    Pair& p = *c;
    pairs_.push_back(std::move(c));
    Avec(p, [&] {
        EtatJeu& e = *p.etatBrut;
        Charger(e);
        e.Jeu->VictoireStandard = e.Jeu->DefaiteStandard = false;
        // The character of its set-up screen.
        const int32_t k = e.AjouterEmplacementPerso();
        ClsJeuPerso& perso = e.Persos(k);
        perso.Init(k, *e.Parametres);
        perso.Init_Carac(*e.Parametres);
        perso.Nom = nom;
        e.NumeroPersoJoueur = k;
        e.NumerosPersosJoueurs.assign(1, k);
        Brancher(p, e, false);
        // A given key replaces the one stored for this name. Otherwise the first client of a name
        // stores the fresh key from Brancher, and a later one takes it over: a second "Anne" gets
        // the first one's key.
        if (!cle.empty()) cles_[nom] = cle;
        else if (cles_.count(nom) == 0) cles_[nom] = e.Reseau->CleInstallation;
        e.Reseau->CleInstallation = cles_[nom];
    });
    Avec(Serveur(), [] {});
    Serveur().Etat().Reseau->Rafraichir_Joueurs();
    return p;
}

// Runs f with p's state installed, then restores the peer that was current. InstallerEtat hands
// back the state it replaces, which is parked in its own Pair; the installed peer's etat is
// therefore empty, and etatBrut is the way to reach its state. Calls may nest, and nothing is
// swapped when p is already current.
void PartieBoucle::Avec(Pair& p, const std::function<void()>& f) {
    Pair* avant = courant_;
    if (avant != &p) {
        avant->etat = ostra::InstallerEtat(std::move(p.etat));
        courant_ = &p;
    }
    f();
    if (avant != &p) {
        p.etat = ostra::InstallerEtat(std::move(avant->etat));
        courant_ = avant;
    }
}

bool PartieBoucle::Charger_Fichier(Pair& client, const std::string& fichier) {
    bool lu = false;
    Avec(client, [&] {
        EtatJeu& e = client.Etat();
        // Charger_Parametres is given no state, so it has to run inside Avec. The character is
        // initialised again before the file is read into it.
        ModSavPerso::Charger_Parametres();
        ClsJeuPerso& perso = e.Persos(e.NumeroPersoJoueur);
        perso.Init(e.NumeroPersoJoueur, *e.Parametres);
        lu = ModSavPerso::Charger_Perso(fichier, perso);
    });
    return lu;
}

bool PartieBoucle::Rejoindre(Pair& client) {
    bool reussi = false;
    // Each step of the client's waits is a step of the server: it reads, and sends the next part of the
    // world (or, with pendantRejoindre, whatever the test makes of it).
    client.liensMessages.pendantAttente = [this] {
        // The hook replaces the server's turn altogether, so a test that sets it must run the
        // server itself if the join is to go on.
        if (pendantRejoindre) {
            pendantRejoindre();
            return;
        }
        // Called from within the client's Avec below, so this swap nests and the client's state is
        // back before its wait resumes.
        Avec(Serveur(), [this] {
            Serveur().Etat().Reseau->Message_Lire(false);
            Serveur().Etat().ComMessages->Poursuivre_Transferts();
        });
    };
    Avec(client, [&] {
        EtatJeu& e = client.Etat();
        e.Partie->EnCours = ClsJeuPartie::EnJeu;
        reussi = ModPartieReseau::Rejoindre_Partie();
        if (reussi) ModPartieReseau::Demandes_Ouverture(0);
    });
    // Cleared so that later waits of this client no longer run the server. After a failed join
    // enJeu is false and Tick passes over the client.
    client.liensMessages.pendantAttente = nullptr;
    client.enJeu = reussi;
    return reussi;
}

void PartieBoucle::Tick() {
    // The constructor pushed the server first, so it ticks before the clients, which follow in the
    // order they were made.
    for (auto& p : pairs_) {
        if (!p->enJeu) continue;
        Avec(*p, [&] { p->tick->Executer(); });
    }
}

namespace {

// Gathers one line per difference, the server's value before the client's: counts of 12 and 10
// under "Persos" give "Persos 12 10".
class Comparaison {
public:
    std::vector<std::string> lignes;
    template <class T>
    void operator()(const std::string& nom, const T& s, const T& c) {
        // Exact, with no tolerance for doubles. The stream prints six significant digits, so
        // 100.0000001 against 100 gives a line whose two values read alike.
        if (s == c) return;
        std::ostringstream o;
        o << nom << " " << s << " " << c;
        lignes.push_back(o.str());
    }
};

}  // namespace

// S is the server's state and C a client's; an empty result means that no compared field differs.
// When a list of resources, characters, fiefs, treasures or decors differs in length, the count
// gives a line and entries are compared up to the shorter list. The characters whose indices are
// in proches are compared in more fields.
std::vector<std::string> DifferencesMondes(EtatJeu& S, EtatJeu& C, const std::vector<int32_t>& proches) {
    Comparaison cmp;
    auto& ms = *S.Monde;
    auto& mc = *C.Monde;
    cmp("Monde.Largeur", ms.Largeur, mc.Largeur);
    cmp("Monde.Hauteur", ms.Hauteur, mc.Hauteur);
    for (int32_t i = 0; i < ms.Largeur * ms.Hauteur; ++i)
        cmp("Monde.Categorie(" + std::to_string(i) + ")", ms.Param_TerrainCategorie(i), mc.Param_TerrainCategorie(i));
    cmp("Ressources", S.Ressources.Nombre(), C.Ressources.Nombre());
    for (int32_t r = 0; r < S.Ressources.Nombre() && r < C.Ressources.Nombre(); ++r) {
        const std::string n = "Ressources(" + std::to_string(r) + ").";
        cmp(n + "PositionX", S.Ressources(r).PositionX, C.Ressources(r).PositionX);
        cmp(n + "PositionY", S.Ressources(r).PositionY, C.Ressources(r).PositionY);
        cmp(n + "Apparence", S.Ressources(r).Apparence, C.Ressources(r).Apparence);
    }
    cmp("Persos", S.Persos.Nombre(), C.Persos.Nombre());
    for (int32_t i = 0; i < S.Persos.Nombre() && i < C.Persos.Nombre(); ++i) {
        const ClsJeuPerso& s = S.Persos(i);
        const ClsJeuPerso& c = C.Persos(i);
        const std::string n = "Persos(" + std::to_string(i) + ").";
// Uses the field's name as text and as member: OSTRA_CMP(Vie) for character 3 becomes
// cmp("Persos(3).Vie", s.Vie, c.Vie).
#define OSTRA_CMP(champ) cmp(n + #champ, s.champ, c.champ)
        OSTRA_CMP(Race);
        OSTRA_CMP(PositionX);
        OSTRA_CMP(PositionY);
        OSTRA_CMP(Nom);
        OSTRA_CMP(NumeroEquipe);
        OSTRA_CMP(DansUneMaison);
        OSTRA_CMP(DansSaMaison);
        OSTRA_CMP(DansUnChateau);
        OSTRA_CMP(DansSonChateau);
        OSTRA_CMP(IA);
        OSTRA_CMP(Attitude);
        OSTRA_CMP(Formation);
        // The server's copy decides: for a character not visible there, the client's values below
        // may differ without giving a line.
        if (s.Visible()) {
            OSTRA_CMP(Vie);
            OSTRA_CMP(BonusMaxVie);
            OSTRA_CMP(RecuperationVie);
            OSTRA_CMP(Attaque);
            OSTRA_CMP(BonusMaxAttaque);
            OSTRA_CMP(Defense);
            OSTRA_CMP(BonusMaxDefense);
            OSTRA_CMP(Direction);
            OSTRA_CMP(Feminin);
            OSTRA_CMP(ChoisirApparence);
            OSTRA_CMP(ApparenceChoisie);
            OSTRA_CMP(NumeroChef);
            OSTRA_CMP(ApparenceObjetAfficher);
            cmp(n + "Commentaires", s.Definir_Commentaires(), c.Definir_Commentaires());
            cmp(n + "Nombre_ApparenceBase", s.Nombre_ApparenceBase(), c.Nombre_ApparenceBase());
            for (int16_t k = 0; k < s.Nombre_ApparenceBase() && k < c.Nombre_ApparenceBase(); ++k)
                cmp(n + "ApparenceBase(" + std::to_string(k) + ")", s.Definir_ApparenceBase(k), c.Definir_ApparenceBase(k));
            cmp(n + "Nombre_ApparenceObjet", s.Nombre_ApparenceObjet(), c.Nombre_ApparenceObjet());
        }
        // Does not depend on Visible, so a listed character is compared in these fields even when
        // hidden. An index listed twice gives its lines twice, and one that matches no character
        // gives none.
        for (const int32_t p : proches) {
            if (p != i) continue;
            OSTRA_CMP(Energie);
            OSTRA_CMP(Magie);
            OSTRA_CMP(Moral);
            OSTRA_CMP(MaxVie);
            OSTRA_CMP(MaxEnergie);
            OSTRA_CMP(Action);
            OSTRA_CMP(ExpVie);
            OSTRA_CMP(ExpAttaque);
            cmp(n + "Argent", s.Definir_Argent(), c.Definir_Argent());
            for (int16_t k = 0; k < s.Nombre_Objets_Inventaire(); ++k)
                cmp(n + "Inventaire(" + std::to_string(k) + ")", s.Objet_Inventaire_Type(k), c.Objet_Inventaire_Type(k));
            if (S.Maisons.Contient(i) && C.Maisons.Contient(i))
                cmp("Maisons(" + std::to_string(i) + ").Argent", S.Maisons(i).Argent, C.Maisons(i).Argent);
        }
#undef OSTRA_CMP
        // A house is found under its character's index, and is compared only when both sides hold
        // it.
        if (S.Maisons.Contient(i) && C.Maisons.Contient(i)) {
            const ClsJeuBatiment& hs = S.Maisons(i);
            const ClsJeuBatiment& hc = C.Maisons(i);
            const std::string m = "Maisons(" + std::to_string(i) + ").";
            cmp(m + "Vie", hs.Vie, hc.Vie);
            cmp(m + "MaxVie", hs.MaxVie, hc.MaxVie);
            // Vie and MaxVie above are compared for a hidden house too; the fields below only when
            // the server's house is visible.
            if (hs.Visible()) {
                cmp(m + "TypeBatiment", hs.TypeBatiment, hc.TypeBatiment);
                cmp(m + "Construit", hs.Construit, hc.Construit);
                cmp(m + "EnConstruction", hs.EnConstruction, hc.EnConstruction);
                cmp(m + "PositionX", hs.PositionX, hc.PositionX);
                cmp(m + "PositionY", hs.PositionY, hc.PositionY);
            }
        }
    }
    cmp("Fiefs", S.Fiefs.Nombre(), C.Fiefs.Nombre());
    for (int32_t f = 0; f < S.Fiefs.Nombre() && f < C.Fiefs.Nombre(); ++f) {
        const std::string n = "Fiefs(" + std::to_string(f) + ").";
        cmp(n + "Epoque", S.Fiefs(f).Epoque, C.Fiefs(f).Epoque);
        cmp(n + "NumeroEquipe", S.Fiefs(f).NumeroEquipe, C.Fiefs(f).NumeroEquipe);
        cmp(n + "NombreCitoyens", S.Fiefs(f).NombreCitoyens, C.Fiefs(f).NombreCitoyens);
        cmp(n + "NombreMorts", S.Fiefs(f).NombreMorts, C.Fiefs(f).NombreMorts);
        cmp(n + "Empereur", S.Fiefs(f).Empereur, C.Fiefs(f).Empereur);
        cmp(n + "TempsChangementEpoque", S.Fiefs(f).TempsChangementEpoque, C.Fiefs(f).TempsChangementEpoque);
        // A castle shares the index of its fief, so the fief counts bound this access as well.
        cmp("Chateaux(" + std::to_string(f) + ").Vie", S.Chateaux(f).Vie, C.Chateaux(f).Vie);
        cmp("Chateaux(" + std::to_string(f) + ").MaxVie", S.Chateaux(f).MaxVie, C.Chateaux(f).MaxVie);
        cmp("Chateaux(" + std::to_string(f) + ").PositionX", S.Chateaux(f).PositionX, C.Chateaux(f).PositionX);
    }
    cmp("Tresors", S.Tresors.Count(), C.Tresors.Count());
    // Treasures, like the decors below, count from 1, so the loop includes Count(): 3 against 2
    // gives a count line, then compares entries 1 and 2.
    for (int32_t t = 1; t <= S.Tresors.Count() && t <= C.Tresors.Count(); ++t) {
        cmp("Tresors(" + std::to_string(t) + ").X", S.Tresors(t).X, C.Tresors(t).X);
        cmp("Tresors(" + std::to_string(t) + ").Y", S.Tresors(t).Y, C.Tresors(t).Y);
        cmp("Tresors(" + std::to_string(t) + ").IndiceImage", S.Tresors(t).IndiceImage, C.Tresors(t).IndiceImage);
    }
    cmp("Decors", S.Decors.Count(), C.Decors.Count());
    for (int32_t d = 1; d <= S.Decors.Count() && d <= C.Decors.Count(); ++d) {
        cmp("Decors(" + std::to_string(d) + ").X", S.Decors(d).X, C.Decors(d).X);
        cmp("Decors(" + std::to_string(d) + ").Categorie", S.Decors(d).Categorie, C.Decors(d).Categorie);
    }
    return cmp.lignes;
}
