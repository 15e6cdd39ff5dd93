/*
 * Runs one player's side of a network game: it lists, creates or joins sessions through the
 * transport, exchanges messages, follows who comes and goes, and keeps the network settings on
 * disk. The constructor loads texts and settings, then makes the transport. An address must be
 * open before sessions are listed or created, and joining picks from the last list obtained.
 * During a session, Message_Lire hands records to the message catalogue while Rafraichir_Joueurs
 * compares successive listings to tell arrivals and departures. Session_Fermer, reached by choice
 * or after a transport failure, resets what belongs to the session. Screen, game state and clock
 * are reached through liens_.
 */
#include "net/ClsComReseau.h"

#include <algorithm>
#include <array>
#include <random>
#include <chrono>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <thread>
#include <utility>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsLangues.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/JoueurReseau.h"
#include "net/ClsComMessages.h"

using namespace ostra;
using ostra::net::MessageReseau;

namespace {

// Throws a logic_error naming the member and what it lacks. Being noreturn, it lets Analyser use
// the catalogue right after its null test without another exit.
[[noreturn]] void AbsentComReseau(const char* membre, const char* manque) {
    throw std::logic_error(std::string("ClsComReseau::") + membre + " needs " + manque +
                           ", which only the program's links reach (none plugged in)");
}

// The sum is made in 64 bits, so it cannot overflow before Borner32 brings it back into a 32-bit
// counter.
void AjouterComReseau(int32_t& compteur, int64_t n) {
    compteur = Borner32(static_cast<int64_t>(compteur) + n);
}

// Looks up a zero-based index and gives null outside the list, negative indexes included. Callers
// whose index starts at 1 pass Index - 1, so their 0 becomes -1 and also gives null. The pointer
// is into the vector and dies when that list is replaced.
template <class T>
const T* ElementComReseau(const std::vector<T>& v, int64_t index) {
    return index >= 0 && index < static_cast<int64_t>(v.size()) ? &v[static_cast<size_t>(index)] : nullptr;
}

// A settings file of the program folder as its player finds it: the file's own path on this system
// (the game's data paths are written with its own separator, which is not this system's).
std::string CheminAfficheComReseau(const std::string& fichierJeu) {
    if (const auto chemin = ResoudreChemin(fichierJeu)) return chemin->string();
    std::string relatif = fichierJeu;
    // Separators are turned first, then leading slashes are removed: the path operator / discards
    // its left side when the right one is absolute, so "\data\x" must become "data/x" to stay
    // under the program folder.
    std::replace(relatif.begin(), relatif.end(), '\\', '/');
    while (!relatif.empty() && relatif.front() == '/') relatif.erase(relatif.begin());
    return (DossierProgramme() / relatif).string();
}

// The bytes of a settings file; nothing when there is no such file (or it cannot be read).
std::optional<std::string> OctetsComReseau(const std::optional<std::filesystem::path>& chemin) {
    // An empty file gives an empty string, which differs from nothing at all. Installation_Refusee
    // depends on the difference: it writes an empty file back, but removes a file that did not
    // exist.
    std::string octets;
    if (!chemin || !LireFichier(*chemin, octets)) return std::nullopt;
    return octets;
}

}  // namespace

// The game in progress and the end-of-game flag live in the game state.
int16_t ClsComReseau::Liens::EtatPartie() const {
    // Throws when no game is made yet, so callers that choose a notice by game state need Partie
    // to exist first.
    const auto& partie = ostra::Etat().Partie;
    if (!partie) throw std::logic_error("ClsComReseau needs the game in progress (Partie), which is not made yet");
    return partie->EnCours;
}
bool ClsComReseau::Liens::FinPartie() const { return ostra::Etat().FinPartie != 0; }
// The flag is stored as -1 for true; FinPartie accepts any non-zero value.
void ClsComReseau::Liens::DefinirFinPartie() { ostra::Etat().FinPartie = -1; }

// The set-up screen, the message log, the catalogue and the window system are the program's: a session
// without the program's links (tools, tests) fails loudly when it reaches them.
void ClsComReseau::Liens::AjouterInformation(const std::string&) {
    AbsentComReseau("Afficher_Information_Reseau", "the set-up screen's LstMessagesInfos");
}
void ClsComReseau::Liens::AjouterMessageJoueur0(const std::string&) {
    AbsentComReseau("Afficher_Information_Reseau", "MessagesJoueurs(0).Ajouter_Message");
}
// When Message_Lire is the caller, the throw for an absent catalogue is caught like any receiver's
// failure: the record is logged and dropped, and the session goes on.
void ClsComReseau::Liens::Analyser(const MessageReseau& message, bool ChatSeulement, int32_t expediteur) {
    auto& catalogue = ostra::Etat().ComMessages;
    if (!catalogue) AbsentComReseau("Message_Lire", "the message catalogue ComMessages.Analyser");
    catalogue->Analyser(message, ChatSeulement, expediteur);
}
// An absent catalogue is passed over quietly here, unlike in Analyser: Message_Lire makes this
// call outside its try block, so a throw would stop the whole reading pass.
void ClsComReseau::Liens::Poursuivre_Attentes() {
    if (auto& catalogue = ostra::Etat().ComMessages) catalogue->Poursuivre_Cles_Salon();
}
void ClsComReseau::Liens::TraiterEvenements() { AbsentComReseau("Rafraichir_Parties", "the window system's event loop"); }
void ClsComReseau::Liens::Pause(int32_t millisecondes) {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::max(0, millisecondes)));
}
// Seconds on a clock that never goes back and has no fixed origin: only the difference between two
// readings means something.
double ClsComReseau::Liens::Secondes() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Keeps a reference to the settings reader and a pointer to the links, so both must outlive this
// object. A transport that cannot be made does not fail construction: the player is told and
// transport_ stays null, which later methods test.
ClsComReseau::ClsComReseau(ClsFicINI& fichierIni, const ClsLangues& langues, FabriqueTransport fabrique, Liens& liens,
                           uint64_t empreinteRegles)
    : ini_(fichierIni), chemin_(fichierIni.Chemin), liens_(&liens) {
    identite_ = {std::string(net::kApplicationReseau), net::kVersionProtocole, empreinteRegles};

    // The one ini_ object serves several files: each read or write uses the Fichier and Section
    // last set, so both are set again before each group of accesses.
    ini_.Fichier = chemin_ + langues.Dossier() + "Reseau";
    ini_.Section = "Reseau";
    auto& t = textes_;
    t.NomReseau = ini_.Parametre("NomReseau");
    t.MessageErreurInitialisation = ini_.Parametre("MessageErreurInitialisation");
    t.MessageErreurAdresses = ini_.Parametre("MessageErreurAdresses");
    t.MessageErreurRafraichirParties = ini_.Parametre("MessageErreurRafraichirParties");
    t.MessageErreurSessionCreer = ini_.Parametre("MessageErreurSessionCreer");
    t.MessageErreurSessionRejoindre = ini_.Parametre("MessageErreurSessionRejoindre");
    t.MessageJoueurConnecter = ini_.Parametre("MessageJoueurConnecter");
    t.MessageJoueurDeconnecter = ini_.Parametre("MessageJoueurDeconnecter");
    t.MessageServeurDebutPartie = ini_.Parametre("MessageServeurDebutPartie");
    t.MessageServeurDeconnecte = ini_.Parametre("MessageServeurDeconnecte");
    t.MessageRefusVersion = ini_.Parametre("MessageRefusVersion");
    t.MessageRefusRegles = ini_.Parametre("MessageRefusRegles");
    t.MessageRefusComplet = ini_.Parametre("MessageRefusComplet");
    t.MessageRefusMemeInstallation = ini_.Parametre("MessageRefusMemeInstallation");
    t.MessageSessionQuittee = ini_.Parametre("MessageSessionQuittee");

    ini_.Fichier = chemin_ + "Reseau";
    ini_.Section = "Reseau";
    actif_ = ValBooleen(ini_.Parametre("Actif"));
    ServiceProvider = VersEntier16(Val(ini_.Parametre("ServiceProvider")));
    NomJoueur = ini_.Parametre("NomJoueur");
    NomSession = ini_.Parametre("NomSession");
    // The file holds these counts one lower than memory does: "3" is read as 4, and
    // Definir_NombreJoueurs writes 4 back as "3". Changing one side alone would shift the setting
    // at each start.
    NombreJoueurs = VersEntier32(Val(ini_.Parametre("NombreJoueurs")) + 1);
    NombreJoueursMin = VersEntier32(Val(ini_.Parametre("NombreJoueursMin")) + 1);
    NombreJoueursMax = VersEntier32(Val(ini_.Parametre("NombreJoueursMax")) + 1);
    numeroPort_ = VersEntier32(Val(ini_.Parametre("NumeroPort")));
    ouverturePort_ = ValBooleen(ini_.Parametre("OuverturePort"));
    numeroIPServeur_ = ini_.Parametre("NumeroIPServeur");

    // Comes after the texts are read, because a failure shows a box built from them.
    Initialiser_Reseau(fabrique);
    // A provisional identifier, replaced when a session is created or joined or when Joueur_Creer
    // succeeds.
    PlayerID = 1;
}

ClsComReseau::~ClsComReseau() = default;

// With an error, its number and description go on a second line, as in "12 : description"; a null
// error shows the message alone.
void ClsComReseau::Boite(const std::string& message, const ErreurTransport* erreur) {
    std::string texte = message;
    if (erreur) texte += "\n" + std::to_string(erreur->numero) + " : " + erreur->description;
    Dialogues().Message(texte, textes_.NomReseau, Icone::Critique);
}

// An empty factory, one that returns null and one that throws all end the same way: transport_ is
// null and one box tells why. The error is filled beforehand for the case where there is no
// factory to fill it.
void ClsComReseau::Initialiser_Reseau(FabriqueTransport& fabrique) {
    ErreurTransport erreur{kErreurTransportGenerale, "aucun transport"};
    try {
        if (fabrique) transport_ = fabrique(erreur);
    } catch (const std::exception& e) {
        transport_.reset();
        erreur = {kErreurTransportGenerale, e.what()};
    }
    if (!transport_) {
        Boite(textes_.MessageErreurInitialisation, &erreur);
        return;
    }
    connexions_ = transport_->Connexions();
    lngNumConnexions = Borner32(static_cast<int64_t>(connexions_.size()));
}

// Opens the local address and records the outcome in adresse_, which is lowered first so that a
// failed retry does not leave an earlier success standing. The player sees a general text; the
// transport's own reason goes to the log.
bool ClsComReseau::Creer_Adresse() {
    adresse_ = false;
    ErreurTransport erreur;
    // Port 0 is passed while ouverturePort_ is off, so the stored port number counts only when
    // that setting is on.
    if (!transport_ || !transport_->Initialiser(numeroIPServeur_, ouverturePort_ ? numeroPort_ : 0, erreur)) {
        if (transport_) Journaliser("réseau : adresse refusée : " + erreur.description);
        Boite(textes_.MessageErreurAdresses, nullptr);
        return false;
    }
    adresse_ = true;
    return true;
}

// Listing takes two steps, a request and then a collection of the answers, with a wait between
// them. A failure at either step shows a box and leaves the earlier list as it was.
void ClsComReseau::Rafraichir_Parties() {
    if (!transport_) Verifier_Reseau();
    // A failed address has told the player already; listing without it could only fail again.
    if (!adresse_ && !Creer_Adresse()) return;
    ErreurTransport erreur;
    std::vector<SessionListee> sessions;
    if (!transport_->DemanderSessions(identite_, erreur)) {
        Boite(textes_.MessageErreurRafraichirParties, &erreur);
        return;
    }
    // Events are handled once before the pause, which then blocks this thread for a full second
    // while answers come in.
    liens_->TraiterEvenements();
    liens_->Pause(1000);
    if (!transport_->SessionsTrouvees(sessions, erreur)) {
        Boite(textes_.MessageErreurRafraichirParties, &erreur);
        return;
    }
    // Replaced only after a complete success, so indexes into the previous list stay valid after a
    // failed refresh.
    sessions_ = std::move(sessions);
    lngNumSession = Borner16(static_cast<int64_t>(sessions_.size()));
}

// The session fields change only once both the session and its own player exist; a failure before
// that leaves Connecte and Serveur as they were.
void ClsComReseau::Session_Creer() {
    if (!transport_) Verifier_Reseau();
    if (!adresse_ && !Creer_Adresse()) return;
    ErreurTransport erreur;
    int32_t id = 0;
    // The transport gets the count in the form the settings file uses: a NombreJoueurs of 4 is
    // passed as 3.
    if (!transport_->Creer(NomSession, NombreJoueurs - 1, identite_, erreur)) {
        Boite(textes_.MessageErreurSessionCreer, &erreur);
        return;
    }
    if (!transport_->CreerJoueur(NomJoueur, true, id, erreur)) {
        transport_->Fermer();  // no half-made session is left open behind the player's back
        Boite(textes_.MessageErreurSessionCreer, &erreur);
        return;
    }
    PlayerID = id;
    // A server is its own reference: both identifiers are equal, whereas a client learns ServeurID
    // from a player listing.
    ServeurID = id;
    Connecte = true;
    Serveur = true;
    ++SessionsCreees;
    // Nobody refuses a server: what it wrote so far is its own.
    traces_.clear();
}

// Index starts at 0 here, while Partie_Nom and the other list readers start at 1: the session
// named by Partie_Nom(3) is joined with Session_Rejoindre(2).
void ClsComReseau::Session_Rejoindre(int16_t Index) {
    // Filled in advance for an index outside the list, where the transport is not called and so
    // cannot give a reason.
    ErreurTransport erreur{kErreurTransportSansSession, "aucune session à cette place de la liste"};
    const SessionListee* session = ElementComReseau(sessions_, Index);
    int32_t id = 0;
    bool reussi = false;
    if (transport_ && session && transport_->Rejoindre(*session, identite_, erreur)) {
        reussi = transport_->CreerJoueur(NomJoueur, false, id, erreur);
        if (!reussi) transport_->Fermer();
    } else if (!transport_) {
        erreur = {kErreurTransportGenerale, "aucun transport"};
    }
    if (!reussi) {
        // Three refusal numbers have a translated text. An empty translation is not used, so the
        // transport's own description still reaches the player.
        const std::string* refus = nullptr;
        if (erreur.numero == kErreurTransportVersion) refus = &textes_.MessageRefusVersion;
        if (erreur.numero == kErreurTransportRegles) refus = &textes_.MessageRefusRegles;
        if (erreur.numero == kErreurTransportComplet) refus = &textes_.MessageRefusComplet;
        if (refus && !refus->empty()) erreur.description = *refus;
        Boite(textes_.MessageErreurSessionRejoindre, &erreur);
        Client = false;
        return;
    }
    PlayerID = id;
    Connecte = true;
    Client = true;
    // No server state has been told yet in this session, so a first state of 2 differs from it and
    // can be announced.
    etatServeurDit_ = -1;
    // The server is known from the first message on: world messages are taken from it alone.
    ServeurID = 0;
    Identifier_Serveur();
}

// Leaves ServeurID unchanged when the listing fails or holds no server. It needs Connecte, which
// is why Session_Rejoindre raises that flag before the call.
void ClsComReseau::Identifier_Serveur() {
    std::vector<JoueurSession> liste;
    ErreurTransport erreur;
    if (!transport_ || !Connecte || !transport_->ListerJoueurs(liste, erreur)) return;
    for (const auto& j : liste) {
        if (j.drapeaux == kDrapeauJoueurServeur) ServeurID = j.id;
    }
}

// Makes a player in the transport's present session. A failure is only logged, and PlayerID keeps
// its former value.
void ClsComReseau::Joueur_Creer(bool EstServeur) {
    ErreurTransport erreur;
    int32_t id = 0;
    if (!transport_ || !transport_->CreerJoueur(NomJoueur, EstServeur, id, erreur)) {
        Journaliser("réseau : joueur impossible à créer : " + erreur.description);
        return;
    }
    PlayerID = id;
}

// Puts the object back to having no session. Notices come first because choosing them needs Client
// and Serveur, which are cleared further down. Sending and listing failures also end here, so a
// caller of those methods may find Connecte false afterwards.
void ClsComReseau::Session_Fermer(bool Volontaire) {
    if (Volontaire && Client) {
        // Only the lobby leaves of its own choice (whatever the state of the server's game it shows).
        liens_->AjouterInformation(textes_.MessageSessionQuittee);
    } else if (!liens_->FinPartie() && !Serveur) {
        // Set before the box is shown; while the flag stands, another closing does not show the
        // box again.
        liens_->DefinirFinPartie();
        Boite(textes_.MessageServeurDeconnecte, nullptr);
    }
    // Lines held back for each player are written now whatever their age, since the session that
    // caused them is ending.
    Vider_Journal_Joueurs(true);
    // The transport is closed but not destroyed, and adresse_ keeps its value, so this object can
    // go on to another session.
    if (transport_) transport_->Fermer();
    Connecte = false;
    Serveur = false;
    Client = false;
    lngNumJoueurs = 0;
    ServeurID = 0;
    joueurs_.clear();
    enumerationJoueurs_.clear();
    annonces_.clear();
    arrivants_.clear();
    admis_.clear();
    refuses_.clear();
    avantArrivee_.clear();
    etatServeurDit_ = -1;
}

// Only a server can put a player out, and not itself; other calls return false without reaching
// the transport.
bool ClsComReseau::Joueur_Deconnecter(int32_t ID) {
    if (!Serveur || !transport_ || ID == PlayerID) return false;
    return transport_->Deconnecter(ID);
}

// Picks the recipient in order: ToutJoueurs, then an IDJoueur of 0 or more, then everyone for a
// server or the server for a client. With ToutJoueurs set, an IDJoueur of 5 is ignored; with
// IDJoueur at -1, a client whose ServeurID is 7 sends to 7.
void ClsComReseau::Message_Envoyer(int16_t Categorie1, int16_t Categorie2, int32_t Indice1, int32_t Indice2,
                                   std::string_view Var1, std::string_view Var2, int32_t IDJoueur, bool ToutJoueurs) {
    const MessageReseau message{Categorie1, Categorie2, Indice1, Indice2, std::string(Var1), std::string(Var2)};
    auto octets = net::EncoderMessage(message);
    // A message that cannot be encoded is logged and dropped and the session goes on, whereas a
    // failed sending below closes it.
    if (!octets) {
        Journaliser("réseau : message " + std::to_string(Categorie1) + "/" + std::to_string(Categorie2) +
                    " trop long, pas envoyé");
        return;
    }
    int32_t destinataire = 0;
    if (ToutJoueurs) {
        destinataire = kIdTous;
    } else if (IDJoueur >= 0) {
        destinataire = IDJoueur;
    } else if (Serveur) {
        destinataire = kIdTous;
    } else {
        destinataire = ServeurID;
    }
    ErreurTransport erreur;
    if (!transport_ || !transport_->Envoyer(PlayerID, destinataire, *octets, erreur)) {
        Session_Fermer();
        return;
    }
    // One call counts once, even when the message goes to everyone.
    AjouterComReseau(emis_, 1);
}

void ClsComReseau::Journal_Joueur(int32_t ID, const std::string& ligne) {
    // A peer sending garbage by the thousand must not fill the log.
    const double maintenant = liens_->Secondes();
    auto [it, nouveau] = journalJoueurs_.try_emplace(ID);
    JournalJoueur& j = it->second;
    // A reading earlier than the window's start also opens a new window, instead of holding lines
    // until the clock catches up.
    if (nouveau || maintenant - j.depuis >= 1 || maintenant < j.depuis) {
        if (j.retenues > 0) {
            Journaliser("réseau : " + std::to_string(j.retenues) + " ligne(s) de plus sur le joueur " + std::to_string(ID) +
                        " en 1 s, dont la dernière : " + j.derniere);
        }
        Journaliser(ligne);
        // The window runs from the last line written, not the last one held, so a player who never
        // stops still gets a line about once a second.
        j = {maintenant, 0, {}};
        return;
    }
    ++j.retenues;
    j.derniere = ligne;
}

// Writes the summary for players who have gone quiet, which Journal_Joueur would do only at their
// next line, and drops finished windows so the table does not keep old players.
void ClsComReseau::Vider_Journal_Joueurs(bool toujours) {
    const double maintenant = liens_->Secondes();
    for (auto it = journalJoueurs_.begin(); it != journalJoueurs_.end();) {
        JournalJoueur& j = it->second;
        const bool fini = toujours || maintenant - j.depuis >= 1 || maintenant < j.depuis;
        if (!fini) {
            ++it;
            continue;
        }
        if (j.retenues > 0) {
            Journaliser("réseau : " + std::to_string(j.retenues) + " ligne(s) de plus sur le joueur " +
                        std::to_string(it->first) + " en 1 s, dont la dernière : " + j.derniere);
        }
        // Erasing invalidates the iterator, so the loop goes on from the one returned.
        it = journalJoueurs_.erase(it);
    }
}

// Reads one batch of waiting records. Overdue log summaries and, on a server, pending catalogue
// work come first, so they advance even when no message has arrived.
void ClsComReseau::Message_Lire(bool ChatSeulement) {
    if (!transport_) return;
    Vider_Journal_Joueurs(false);
    if (Serveur) liens_->Poursuivre_Attentes();
    // Counted once: what arrives while the batch is handled waits for the next call, which bounds
    // the time spent here.
    const int32_t n = transport_->NombreMessages();
    // The whole batch is counted before it is read, including records that turn out unreadable or
    // are skipped.
    AjouterComReseau(recus_, n);
    for (int32_t i = 0; i < n; ++i) {
        MessageTransport recu;
        ErreurTransport erreur;
        // A failed reception ends the batch but does not close the session, unlike a failed
        // sending.
        if (!transport_->Recevoir(recu, erreur)) return;
        // A record from sender 0 has been taken from the transport and counted, but goes no
        // further.
        if (recu.expediteur == 0) continue;
        auto message = net::DecoderMessage(recu.octets);
        if (!message) {
            Journal_Joueur(recu.expediteur, "réseau : message illisible du joueur " + std::to_string(recu.expediteur) +
                                                " (" + std::to_string(recu.octets.size()) + " octets), abandonné");
            continue;
        }
        // A record that makes its receiver fail is dropped alone: the others are still read.
        try {
            liens_->Analyser(*message, ChatSeulement, recu.expediteur);
        } catch (const std::exception& e) {
            Journal_Joueur(recu.expediteur, "réseau : message " + std::to_string(message->Categorie1) + "/" +
                                                std::to_string(message->Categorie2) + " du joueur " +
                                                std::to_string(recu.expediteur) + " abandonné : " + e.what());
        }
        if (!Connecte) return;  // a receiver closed the session
    }
}

// Takes a new listing and works out who came and went. A newcomer waits in arrivants_ until
// Joueur_Admis names it or its wait runs out, then moves to annonces_ with a notice; one in
// refuses_ gets none. admis_ remembers players admitted before they were listed, and avantArrivee_
// those a client found already there.
void ClsComReseau::Rafraichir_Joueurs() {
    // Arrivals and departures are told by identifier: two players may share a name.
    std::vector<JoueurReseau> anciens(joueurs_.begin(),
                                      joueurs_.begin() + std::min<size_t>(joueurs_.size(), std::max<int16_t>(lngNumJoueurs, 0)));
    ErreurTransport erreur;
    std::vector<JoueurSession> liste;
    if (!transport_ || !transport_->ListerJoueurs(liste, erreur)) {
        Session_Fermer();
        return;
    }
    // Player indexes and lngNumJoueurs are 16-bit: beyond 32767 entries the count would turn
    // negative, so the excess is cut.
    if (liste.size() > static_cast<size_t>(std::numeric_limits<int16_t>::max())) liste.resize(std::numeric_limits<int16_t>::max());
    // The readers that take an Index use this copy, while joueurs_ carries the InfosAJour marks;
    // both are renewed together so their order agrees.
    enumerationJoueurs_ = liste;
    lngNumJoueurs = static_cast<int16_t>(liste.size());
    // Entries start afresh and only ID, Nom and Serveur are filled in, so InfosAJour marks do not
    // survive a refresh.
    std::vector<JoueurReseau> nouveaux(liste.size());
    bool serveurTrouve = false;
    for (size_t j = 0; j < liste.size(); ++j) {
        auto& r = nouveaux[j];
        r.ID = liste[j].id;
        r.Nom = liste[j].nom;
        r.Serveur = liste[j].drapeaux == kDrapeauJoueurServeur;
        if (r.Serveur) {
            ServeurID = r.ID;
            serveurTrouve = true;
        }
    }
    joueurs_ = std::move(nouveaux);
    // Closes when a connected session no longer lists a server, and also when a server is listed
    // while Connecte is false.
    if (serveurTrouve != Connecte) {
        Session_Fermer();
        return;
    }
    const auto present = [](const std::vector<JoueurReseau>& v, int32_t id) {
        return std::any_of(v.begin(), v.end(), [id](const auto& r) { return r.ID == id; });
    };
    // Only an arrival told is told gone: a newcomer refused before the server took it came and went
    // unseen.
    for (const auto& a : anciens) {
        if (present(joueurs_, a.ID)) continue;
        // The name comes from the previous listing, since the new one no longer holds this player.
        if (annonces_.erase(a.ID) != 0) Afficher_Information_Reseau("\"" + a.Nom + "\"" + textes_.MessageJoueurDeconnecter);
        arrivants_.erase(a.ID);
        admis_.erase(a.ID);
        refuses_.erase(a.ID);
        avantArrivee_.erase(a.ID);
    }
    // A client's first listing of the session holds the players who were there before it: the one
    // who arrives is the client itself, and its notice names it.
    const bool arrivee = Client && anciens.empty();
    const double maintenant = liens_->Secondes();
    for (const auto& r : joueurs_) {
        // Players already told, waiting or refused keep their state; only an identifier seen for
        // the first time goes on.
        if (annonces_.count(r.ID) != 0 || arrivants_.count(r.ID) != 0 || refuses_.count(r.ID) != 0) continue;
        if (r.ID == PlayerID || arrivee) {
            if (r.ID == PlayerID && arrivee) Afficher_Information_Reseau("\"" + r.Nom + "\"" + textes_.MessageJoueurConnecter);
            annonces_.insert(r.ID);
            // Marked as told although no notice was shown, so that a later refusal can withdraw
            // the player without a departure notice.
            if (r.ID != PlayerID) avantArrivee_.insert(r.ID);
            continue;
        }
        // The time of first sight is kept so the wait for admission can end even if no admission
        // ever comes.
        arrivants_.emplace(r.ID, maintenant);
    }
    for (auto it = arrivants_.begin(); it != arrivants_.end();) {
        const int32_t id = it->first;
        // The wait ends on admission, after kAttenteAdmissionMax seconds, or when the clock reads
        // earlier than the arrival.
        const bool attendu = admis_.count(id) != 0 || maintenant - it->second >= kAttenteAdmissionMax || maintenant < it->second;
        if (!present(joueurs_, id)) {
            it = arrivants_.erase(it);
        } else if (attendu) {
            // The iterator moves on before the call because Annoncer_Arrivee erases this very
            // entry, which would leave the iterator invalid.
            ++it;
            Annoncer_Arrivee(id);
        } else {
            ++it;
        }
    }
}

// Ends the wait and shows the arrival notice. The name is looked up in joueurs_, so the player
// must be listed already: otherwise it would count as told with no notice shown.
void ClsComReseau::Annoncer_Arrivee(int32_t ID) {
    arrivants_.erase(ID);
    admis_.erase(ID);
    // The insertion is also the test: an identifier already present has had its notice and gets no
    // second one.
    if (!annonces_.insert(ID).second) return;
    for (const auto& r : joueurs_)
        if (r.ID == ID) Afficher_Information_Reseau("\"" + r.Nom + "\"" + textes_.MessageJoueurConnecter);
}

// Works whichever comes first, admission or listing. A waiting player is announced at once; an
// unlisted one is remembered, and the next Rafraichir_Joueurs that lists it announces it in the
// same pass.
void ClsComReseau::Joueur_Admis(int32_t ID) {
    if (ID <= 0 || ID == PlayerID) return;
    // Refused, then taken (its key told again): it is told as any newcomer.
    refuses_.erase(ID);
    if (annonces_.count(ID) != 0) return;
    if (arrivants_.count(ID) != 0) {
        Annoncer_Arrivee(ID);
        return;
    }
    // Taken before this peer listed it: told at its listing. Identifiers grow: the oldest go first.
    admis_.insert(ID);
    while (admis_.size() > static_cast<size_t>(ostra::kJoueursMax)) admis_.erase(admis_.begin());
}

// What happens depends on what was already said. A waiting newcomer is refused without any notice.
// One whose arrival was shown stays in annonces_, so its departure will be shown too and the
// notices remain paired.
void ClsComReseau::Joueur_Refuse(int32_t ID) {
    if (ID <= 0 || ID == PlayerID) return;
    arrivants_.erase(ID);
    admis_.erase(ID);
    if (annonces_.count(ID) != 0) {
        // Told come: it will be told gone. Listed unsaid (there before this client): it goes unsaid.
        if (avantArrivee_.erase(ID) == 0) return;
        annonces_.erase(ID);
    }
    refuses_.insert(ID);
    // Identifiers grow: the oldest go first.
    while (refuses_.size() > static_cast<size_t>(ostra::kJoueursMax)) refuses_.erase(refuses_.begin());
}

// Each identifier is checked against the transport's present listing, so a refused player who has
// left is omitted even before the next refresh.
std::vector<int32_t> ClsComReseau::Joueurs_Refuses() const {
    std::vector<int32_t> r;
    for (const int32_t id : refuses_)
        if (Joueur_Present(id)) r.push_back(id);
    return r;
}

// Index starts at 1. A newcomer still waiting for admission is already counted and readable
// through Joueur_Nom but gives false here, so a screen going through the list must test each
// place.
bool ClsComReseau::Joueur_Montre(int16_t Index) const {
    const auto* j = ElementComReseau(enumerationJoueurs_, int64_t{Index} - 1);
    return j && annonces_.count(j->id) != 0 && refuses_.count(j->id) == 0;
}

// Measured only by a server about other players; 0 is the answer in the other cases, not a sign of
// recent activity.
double ClsComReseau::Joueur_Silence(int32_t ID) const {
    if (!Serveur || !transport_ || ID == PlayerID) return 0;
    return transport_->Silence(ID);
}

// For a client in state 0, server states 2, 2, 0, 2 give a notice at the first and the last. The
// state is recorded even when no notice is shown, so a client that was itself in state 2 is not
// told of the same game once it leaves it.
void ClsComReseau::Afficher_Information_Reseau_PartieEnCours(int16_t EnCours) {
    // Once for each game the server starts: a client back in its lobby after playing holds no game of
    // its own while the server's one still runs, which it was told of already.
    if (EnCours == 2 && EnCours != etatServeurDit_ && EnCours != liens_->EtatPartie())
        Afficher_Information_Reseau(textes_.MessageServeurDebutPartie);
    etatServeurDit_ = EnCours;
}

// The game's own state picks the destination: the set-up screen in state 0, player 0's message log
// in state 2.
void ClsComReseau::Afficher_Information_Reseau(const std::string& texte) {
    switch (liens_->EtatPartie()) {
        case 0:
            liens_->AjouterInformation(texte);
            break;
        case 2:
            liens_->AjouterMessageJoueur0(texte);
            break;
        default:
            break;  // a game being set up shows no notice
    }
}

// Returns the count since the previous call and sets it back to zero, so a single reader must own
// it: a second call straight after gives 0.
int32_t ClsComReseau::Definir_NombreMessagesRecus() { return std::exchange(recus_, 0); }
int32_t ClsComReseau::Definir_NombreMessagesEmis() { return std::exchange(emis_, 0); }

// Index runs from 1 to lngNumConnexions; outside that range the name is empty.
std::string ClsComReseau::ServiceProvider_Nom(int16_t Index) const {
    const auto* c = ElementComReseau(connexions_, int64_t{Index} - 1);
    return c ? *c : std::string();
}
std::string ClsComReseau::Partie_Nom(int16_t Index) const {
    const auto* s = ElementComReseau(sessions_, int64_t{Index} - 1);
    return s ? s->nom : std::string();
}
// A 0 can mean an index outside the list as well as a session with no players.
int32_t ClsComReseau::Partie_NombreJoueurs(int16_t Index) const {
    const auto* s = ElementComReseau(sessions_, int64_t{Index} - 1);
    return s ? s->joueurs : 0;
}
int32_t ClsComReseau::Partie_NombreJoueursMax(int16_t Index) const {
    const auto* s = ElementComReseau(sessions_, int64_t{Index} - 1);
    return s ? s->joueursMax : 0;
}
std::string ClsComReseau::Joueur_Nom(int16_t Index) const {
    const auto* j = ElementComReseau(enumerationJoueurs_, int64_t{Index} - 1);
    return j ? j->nom : std::string();
}
// Tries the last listing first, then asks the transport, so a player who arrived since is still
// found. Nothing is returned for an unknown identifier, which stays distinct from an empty name.
std::optional<std::string> ClsComReseau::Joueur_Nom_ID(int32_t ID) const {
    for (const auto& j : enumerationJoueurs_)
        if (j.id == ID) return j.nom;
    ErreurTransport erreur;
    std::vector<JoueurSession> liste;
    if (!transport_ || !transport_->ListerJoueurs(liste, erreur)) return std::nullopt;
    for (const auto& j : liste)
        if (j.id == ID) return j.nom;
    return std::nullopt;
}
// Asks the transport each time instead of the stored listing, so it can disagree with Joueur_ID
// until the next refresh. No session or a failed listing counts as absent.
bool ClsComReseau::Joueur_Present(int32_t ID) const {
    ErreurTransport erreur;
    std::vector<JoueurSession> liste;
    if (!transport_ || !Connecte || !transport_->ListerJoueurs(liste, erreur)) return false;
    return std::any_of(liste.begin(), liste.end(), [ID](const auto& j) { return j.id == ID; });
}
// Returns 0 outside the list, so test for it before using the result as a recipient:
// Message_Envoyer accepts 0 as an explicit identifier.
int32_t ClsComReseau::Joueur_ID(int16_t Index) const {
    const auto* j = ElementComReseau(enumerationJoueurs_, int64_t{Index} - 1);
    return j ? j->id : 0;
}
bool ClsComReseau::Joueur_Serveur(int16_t Index) const {
    const auto* j = ElementComReseau(enumerationJoueurs_, int64_t{Index} - 1);
    return j && j->drapeaux == kDrapeauJoueurServeur;
}

// An unknown player counts as not up to date.
bool ClsComReseau::Joueur_InfosAJour(int32_t ID) const {
    for (const auto& r : joueurs_) {
        if (r.ID == ID) return r.InfosAJour;
    }
    return false;
}

// Without effect for an identifier missing from the last refresh; nothing is remembered for a
// later arrival.
void ClsComReseau::Joueur_InfosAJour(int32_t ID, bool valeur) {
    for (auto& r : joueurs_) {
        if (r.ID == ID) {
            r.InfosAJour = valeur;
            return;
        }
    }
}

void ClsComReseau::Joueur_Tous_InfosAJour(bool valeur) {
    for (auto& r : joueurs_) r.InfosAJour = valeur;
}

// Shorthand for the main network settings file. The result is not returned, so a failed write
// shows only in the log.
void ClsComReseau::Enregistrer_Parametre(std::string_view cle, std::string_view valeur) {
    Enregistrer_Parametre("Reseau", cle, valeur);
}

// Writes one setting and notes the file's bytes around the write so it can be undone. While the
// installation is refused nothing reaches the disk: the value is held in memory and true is
// returned.
bool ClsComReseau::Enregistrer_Parametre(const std::string& fichier, std::string_view cle, std::string_view valeur) {
    if (installationRefusee_) {
        // One entry is held per file and key: "A" then "B" for the same key leaves only "B", at
        // its first place in the order.
        const auto meme = std::find_if(retenus_.begin(), retenus_.end(),
                                       [&](const auto& r) { return r.first == fichier && r.second.first == cle; });
        if (meme != retenus_.end()) meme->second.second = valeur;
        else retenus_.push_back({fichier, {std::string(cle), std::string(valeur)}});
        return true;
    }
    ini_.Fichier = chemin_ + fichier;
    ini_.Section = fichier;
    // What the file held before this program wrote it: kept from its first write, unless another
    // program wrote the file since this one's last write.
    const auto chemin = ResoudreChemin(ini_.Fichier + ini_.ExtensionFichierINI);
    // If the file holds A and this program writes B then C, avant stays A and apres becomes C. If
    // another program then writes X, the next write here sees that X differs from C and takes X as
    // the new avant.
    auto [trace, premiere] = traces_.try_emplace(fichier);
    const auto avant = OctetsComReseau(chemin);
    if (premiere || avant != trace->second.apres) trace->second.avant = avant;
    const bool ecrit = ini_.Parametre(cle, valeur);
    // Read back even after a failed write, so the trace reflects what is really on disk.
    trace->second.apres = OctetsComReseau(chemin);
    if (ecrit) return true;
    Journaliser("impossible d'écrire " + std::string(cle) + " dans " + CheminAfficheComReseau(ini_.Fichier + ini_.ExtensionFichierINI));
    return false;
}

// Undoes this program's settings writes file by file and makes later ones wait in memory. A file
// is put back only if it still holds exactly what this program last left there. A second call does
// nothing until Installation_Admise lifts the refusal.
void ClsComReseau::Installation_Refusee() {
    if (installationRefusee_) return;
    installationRefusee_ = true;
    for (const auto& [fichier, trace] : traces_) {
        const std::string jeu = chemin_ + fichier + ini_.ExtensionFichierINI;
        const auto chemin = ResoudreChemin(jeu);
        if (!chemin) continue;
        const auto maintenant = OctetsComReseau(chemin);
        // The content already equals what was there before, so there is nothing to undo or to log.
        if (maintenant == trace.avant) continue;
        const std::string affiche = CheminAfficheComReseau(jeu);
        if (maintenant != trace.apres) {
            Journaliser("réseau : programme refusé ; " + affiche + " a été écrit par un autre programme depuis, il reste tel quel");
            continue;
        }
        // A file it made goes: the other program finds the folder as it left it.
        const bool remis = trace.avant ? EcrireFichierAtomique(*chemin, *trace.avant, Ecriture::Rapide) : EffacerFichier(*chemin);
        Journaliser("réseau : programme refusé ; " + affiche +
                    (!remis ? " n'a pas pu être remis comme avant lui" : trace.avant ? " est remis comme il était avant lui" : ", qu'il avait fait, est retiré"));
    }
    traces_.clear();
    retenus_.clear();
}

void ClsComReseau::Installation_Admise() {
    // What this program wrote so far is the installation's program's own: a later refusal keeps it.
    traces_.clear();
    if (!installationRefusee_) return;
    // Lowered before the held values are replayed; otherwise Enregistrer_Parametre would put them
    // back on hold instead of writing them.
    installationRefusee_ = false;
    // The list is taken out first, so the loop runs over its own copy and retenus_ is left empty.
    const auto retenus = std::exchange(retenus_, {});
    for (const auto& [fichier, cleValeur] : retenus) Enregistrer_Parametre(fichier, cleValeur.first, cleValeur.second);
}

// Gives this installation's key, made once and then reused. It tries memory, then the key's own
// file, then the network settings, and makes a new key last. Each access sets ini_ to the right
// file, so the order of those assignments matters.
const std::string& ClsComReseau::Cle_Installation() {
    if (!LireCleJoueur(CleInstallation).empty()) return CleInstallation;
    const std::string installation = CheminAfficheComReseau(chemin_ + kFichierInstallation + ini_.ExtensionFichierINI);
    const std::string reglages = CheminAfficheComReseau(chemin_ + "Reseau" + ini_.ExtensionFichierINI);
    ini_.Fichier = chemin_ + kFichierInstallation;
    ini_.Section = kFichierInstallation;
    std::string lue;
    // Whether the entry exists is kept apart from its text: an entry that is there but unusable
    // leads to a new key and a logged reason, while a missing one sends the search to the older
    // place.
    const bool presente = ini_.Lire("CleInstallation", lue);
    CleInstallation = LireCleJoueur(lue);
    // An earlier version kept the key in the network settings, which an update of the folder may bring
    // anew: it moves to the file of its own, and its line there is emptied once it is kept there.
    ini_.Fichier = chemin_ + "Reseau";
    ini_.Section = "Reseau";
    std::string ancienne;
    const bool anciennePresente = ini_.Lire("CleInstallation", ancienne);
    const std::string cleAncienne = LireCleJoueur(ancienne);
    if (!CleInstallation.empty()) {
        // A move cut short (the program stopped between its two writes) left the key in both files:
        // it is finished now, so that no copy of the settings carries the key on.
        if (cleAncienne == CleInstallation) {
            Enregistrer_Parametre("CleInstallation", "");
            Journaliser("réseau : la clé d'installation passe de " + reglages + " à " + installation +
                        " (déplacement interrompu, achevé)");
        }
        return CleInstallation;
    }
    // Why a new key is made, when one was there: a server that kept this player's character under the
    // former key gives it a new start.
    std::string perdue;
    // Builds the reason for the log: a blank entry is called empty, and other text is quoted up to
    // its first 64 bytes so a damaged file cannot swell the line.
    const auto illisible = [](const std::string& fichier, const std::string& texte) {
        return "la clé d'installation de " + fichier +
               (Rogner(texte).empty() ? std::string(" est vide") : " est illisible (« " + texte.substr(0, 64) + " »)");
    };
    if (presente) {
        perdue = illisible(installation, lue);
    } else {
        CleInstallation = cleAncienne;
        if (!CleInstallation.empty()) {
            // The key is written to its new place before the old line is emptied, so a stop
            // between the two leaves two copies and never none. If the first write fails, the old
            // copy stays and is still the key returned.
            if (Enregistrer_Parametre(kFichierInstallation, "CleInstallation", CleInstallation)) {
                Enregistrer_Parametre("CleInstallation", "");
                Journaliser("réseau : la clé d'installation passe de " + reglages + " à " + installation);
            } else {
                Journaliser("réseau : la clé d'installation n'a pas pu être gardée dans " + installation +
                            " ; elle reste dans " + reglages);
            }
            return CleInstallation;
        }
        // A blank line is what a finished move leaves behind, so only other text is reported as a
        // lost key.
        if (anciennePresente && !Rogner(ancienne).empty())
            perdue = illisible(reglages, ancienne);
    }
    // 128 bits of the system's source: the game's own generator, seeded from the clock's seconds, would
    // give two installations started in the same second the same key.
    std::array<uint32_t, 4> mots{};
    try {
        std::random_device source;
        for (auto& m : mots) m = source();
    } catch (const std::exception& e) {
        Journaliser(std::string("réseau : source aléatoire du système indisponible (") + e.what() + ")");
        // When the system source throws, the clock's ticks and this object's address are each
        // split into two 32-bit halves to fill the four words.
        const auto t = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
        const auto a = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(this));
        mots = {static_cast<uint32_t>(t), static_cast<uint32_t>(t >> 32), static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32)};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string cle;
    // Each word gives eight digits from its highest four bits down, leading zeros included: 0x1F
    // becomes "0000001f". Four words therefore make 32 characters each time.
    for (const uint32_t m : mots)
        for (int d = 28; d >= 0; d -= 4) cle += kHex[(m >> d) & 0xF];
    CleInstallation = cle;
    if (!perdue.empty()) {
        Journaliser("réseau : " + perdue + " : une nouvelle clé est faite ; un serveur qui garde votre personnage "
                    "sous l'ancienne clé vous donnera un nouveau départ");
    }
    // The key is already in CleInstallation, so a failed write does not affect this run: later
    // calls return the same key from memory.
    if (Enregistrer_Parametre(kFichierInstallation, "CleInstallation", CleInstallation)) {
        if (perdue.empty()) Journaliser("réseau : clé d'installation faite et gardée dans " + installation);
    } else {
        Journaliser("réseau : la clé d'installation n'a pas pu être gardée dans " + installation +
                    " (dossier en lecture seule ?) : chaque démarrage du jeu en fera une autre, et un serveur ne "
                    "pourra pas vous rendre votre personnage");
    }
    return CleInstallation;
}

// As in the other setters, memory changes first and the file follows: if the write fails, the new
// value still holds until the program ends.
void ClsComReseau::Definir_Actif(bool valeur) {
    actif_ = valeur;
    Enregistrer_Parametre("Actif", EcrireBooleen(valeur));
}

void ClsComReseau::Definir_NomJoueur(std::string_view valeur) {
    NomJoueur = valeur;
    Enregistrer_Parametre("NomJoueur", valeur);
}

void ClsComReseau::Definir_NomSession(std::string_view valeur) {
    NomSession = valeur;
    Enregistrer_Parametre("NomSession", valeur);
}

// Written one lower than the value in memory, matching the + 1 applied when the constructor reads
// it.
void ClsComReseau::Definir_NombreJoueurs(int32_t valeur) {
    NombreJoueurs = valeur;
    Enregistrer_Parametre("NombreJoueurs", EcrireEntier(int64_t{valeur} - 1));
}

void ClsComReseau::Definir_ServiceProvider(int16_t valeur) {
    ServiceProvider = valeur;
    Enregistrer_Parametre("ServiceProvider", EcrireEntier(valeur));
}

// Does not reopen the address: the new port is used the next time Creer_Adresse runs.
void ClsComReseau::Definir_NumeroPort(int32_t valeur) {
    numeroPort_ = valeur;
    Enregistrer_Parametre("NumeroPort", EcrireEntier(valeur));
}

// An unchanged value returns early because a change reopens the address at once, which can show an
// error box. The flag is stored before the reopening, since Creer_Adresse chooses the port from
// it.
void ClsComReseau::Definir_OuverturePort(bool valeur) {
    if (valeur == ouverturePort_) return;
    ouverturePort_ = valeur;
    Enregistrer_Parametre("OuverturePort", EcrireBooleen(valeur));
    adresse_ = false;
    Creer_Adresse();
}

// Like the port number, this is only stored here and takes effect at the next Creer_Adresse.
void ClsComReseau::Definir_NumeroIPServeur(std::string_view valeur) {
    numeroIPServeur_ = valeur;
    Enregistrer_Parametre("NumeroIPServeur", valeur);
}
