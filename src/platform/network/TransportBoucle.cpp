/*
 * Lets several peers of one process talk through a shared network object, by plain calls instead
 * of sockets. Creer or Rejoindre puts the peer in a session's member list, CreerJoueur gives it an
 * identifier, then Envoyer copies bytes straight into the addressees' queues, from which Recevoir
 * takes them. A message from sender 0 with no bytes is a notice that the session or its players
 * changed. The session state is shared by its members and guarded by no lock here, so the peers of
 * one network have to be driven from one thread.
 */
#include "platform/network/TransportBoucle.h"

#include <algorithm>

#include "base/Erreurs.h"

namespace ostra {

namespace {

// The operations test this before they change anything, so a simulated failure leaves the peer and
// its session as they were. The error is written only when the failure is asked for.
bool Panne(bool panne, ErreurTransport& erreur) {
    if (panne) erreur = {kErreurTransportGenerale, "panne simulée"};
    return panne;
}

// Returns false in every case, so that a caller can fill the error and leave in one statement.
bool SansSession(ErreurTransport& erreur) {
    erreur = {kErreurTransportSansSession, "aucune session ouverte"};
    return false;
}

}  // namespace

std::vector<std::string> TransportBoucle::Connexions() const { return {"Boucle locale"}; }

bool TransportBoucle::Initialiser(const std::string& adresse, int32_t port, ErreurTransport& erreur) {
    if (Panne(pannes.initialiser, erreur)) return false;
    if (port < 0 || port > 65535) {
        erreur = {kErreurTransportAdresse, "port hors de 0 à 65535"};
        return false;
    }
    // Counted past the checks: a refused port changes neither the counter nor the last address and
    // port.
    ++initialisations_;
    adresse_ = adresse;
    port_ = port;
    return true;
}

bool TransportBoucle::DemanderSessions(const IdentiteJeu& identite, ErreurTransport& erreur) {
    if (Panne(pannes.demanderSessions, erreur)) return false;
    // Nothing is sent: the request only records the filter, and SessionsTrouvees reads the
    // network's list as it stands at each call.
    identiteListee_ = identite.application;
    demande_ = true;
    return true;
}

bool TransportBoucle::SessionsTrouvees(std::vector<SessionListee>& sessions, ErreurTransport& erreur) {
    if (Panne(pannes.demanderSessions, erreur)) return false;
    sessions.clear();
    if (!demande_) return true;
    for (const auto& s : reseau_.sessions_) {
        // The application alone filters the list. A session with another protocol version or other
        // rules is still shown, and Rejoindre then refuses it with the precise reason.
        if (!s->ouverte || s->identite.application != identiteListee_) continue;
        // The session's number, written as text, serves as its address: session 3 is listed as
        // "3", which Rejoindre compares with the same conversion.
        sessions.push_back({s->nom, static_cast<int32_t>(s->membres.size()), s->joueursMax, std::to_string(s->numero)});
    }
    return true;
}

bool TransportBoucle::Creer(const std::string& nom, int32_t joueursMax, const IdentiteJeu& identite,
                            ErreurTransport& erreur) {
    if (Panne(pannes.creer, erreur)) return false;
    // A peer belongs to one session at a time, which MoiMeme relies on, so the previous one is
    // left first.
    Fermer();
    auto s = std::make_shared<ReseauBoucle::Session>();
    s->numero = reseau_.prochainNumero_++;
    s->nom = nom.substr(0, kNomMax);
    s->joueursMax = (joueursMax <= 0 || joueursMax > kJoueursMax) ? kJoueursMax : joueursMax;
    s->identite = identite;
    // The creator takes the first place, and that place is what makes it the server for
    // Deconnecter, Silence and Fermer. Nothing may be put before it or reorder the list.
    s->membres.push_back({this, {}});
    reseau_.sessions_.push_back(s);
    session_ = s;
    return true;
}

bool TransportBoucle::Rejoindre(const SessionListee& session, const IdentiteJeu& identite, ErreurTransport& erreur) {
    if (Panne(pannes.rejoindre, erreur)) return false;
    // The current session is left even if one of the checks below then refuses the new one.
    Fermer();
    auto it = std::find_if(reseau_.sessions_.begin(), reseau_.sessions_.end(),
                           [&](const auto& s) { return s->ouverte && std::to_string(s->numero) == session.adresse; });
    if (it == reseau_.sessions_.end()) {
        erreur = {kErreurTransportInjoignable, "la session n'existe plus"};
        return false;
    }
    auto& s = **it;
    if (s.identite.application != identite.application) {
        erreur = {kErreurTransportApplication, "autre application"};
        return false;
    }
    if (s.identite.versionProtocole != identite.versionProtocole) {
        erreur = {kErreurTransportVersion, "autre version du protocole"};
        return false;
    }
    if (s.identite.empreinteRegles != identite.empreinteRegles) {
        erreur = {kErreurTransportRegles, "autres règles du jeu"};
        return false;
    }
    // The server counts as a member: with joueursMax at 2, one peer can join (1 < 2) and the next
    // is refused (2 >= 2).
    if (static_cast<int32_t>(s.membres.size()) >= s.joueursMax) {
        erreur = {kErreurTransportComplet, "session complète"};
        return false;
    }
    s.membres.push_back({this, {}});
    session_ = *it;
    return true;
}

// The pointer leads into the session's vector, so it must not be kept across a join or a
// departure, which can move the members.
ReseauBoucle::Membre* TransportBoucle::MoiMeme() {
    if (!session_) return nullptr;
    for (auto& m : session_->membres) {
        if (m.transport == this) return &m;
    }
    return nullptr;
}

bool TransportBoucle::CreerJoueur(const std::string& nom, bool serveur, int32_t& id, ErreurTransport& erreur) {
    if (Panne(pannes.creerJoueur, erreur)) return false;
    auto* moi = MoiMeme();
    // A member whose server has left still holds the session, but finds it closed.
    if (!moi || !session_->ouverte) return SansSession(erreur);
    // A joining peer's name is taken as the server takes it.
    if (!serveur && !NomJoueurRecevable(nom)) {
        ostra::Journaliser("réseau : joueur refusé : son nom n'est pas un texte valide");
        erreur = {kErreurTransportNom, "le nom du joueur n'est pas un texte valide"};
        return false;
    }
    moi->joueur = {0, nom.substr(0, kNomMax), serveur ? kDrapeauJoueurServeur : 0u};
    // Identifiers are unique within the session, given in the order players are created.
    int32_t plusGrand = kPremierIdJoueur - 1;
    // The player was just reset to identifier 0, so its own former number does not count. The
    // first player of a session gets kPremierIdJoueur, the next one kPremierIdJoueur + 1.
    for (const auto& m : session_->membres) plusGrand = std::max(plusGrand, m.joueur.id);
    moi->joueur.id = plusGrand + 1;
    id = moi->joueur.id;
    Annoncer(*session_, this);
    return true;
}

bool TransportBoucle::ListerJoueurs(std::vector<JoueurSession>& joueurs, ErreurTransport& erreur) {
    if (Panne(pannes.listerJoueurs, erreur)) return false;
    joueurs.clear();
    if (!session_ || !session_->ouverte) return true;
    for (const auto& m : session_->membres) {
        if (m.joueur.id != 0) joueurs.push_back(m.joueur);
    }
    // Members stand in the order they joined, which can differ from the order in which their
    // players were created.
    std::sort(joueurs.begin(), joueurs.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return true;
}

void TransportBoucle::Deposer(MessageTransport message) {
    file_.Deposer(std::move(message));
}

// Peers without a player are told too; silent ones are skipped. A null sauf spares nobody.
void TransportBoucle::Annoncer(ReseauBoucle::Session& session, const TransportBoucle* sauf) {
    for (auto& m : session.membres) {
        if (m.transport != sauf && m.silencieuxDepuis < 0) m.transport->Deposer({0, {}});
    }
}

bool TransportBoucle::Envoyer(int32_t de, int32_t a, std::string_view octets, ErreurTransport& erreur) {
    if (Panne(pannes.envoyer, erreur)) return false;
    auto* moi = MoiMeme();
    if (!moi || !session_->ouverte || moi->joueur.id == 0) return SansSession(erreur);
    if (octets.size() > kTailleMessageMax) {
        erreur = {kErreurTransportTropGrand, "message trop grand"};
        return false;
    }
    (void)de;  // the sender is the connection's own player, whatever the caller says
    if (moi->silencieuxDepuis >= 0) return true;  // a stopped program says nothing
    if (reseau_.espion) reseau_.espion(moi->joueur.id, a, octets);
    bool remis = false;
    for (auto& m : session_->membres) {
        if (m.transport == this || m.joueur.id == 0) continue;
        if (a == kIdTous || a == m.joueur.id) {
            // A silent addressee gets nothing but still counts as reached, so the line about an
            // absent player is not written for it.
            if (m.silencieuxDepuis < 0) m.transport->Deposer({moi->joueur.id, std::string(octets)});
            remis = true;
        }
    }
    if (!remis && a != kIdTous) Journaliser("réseau : message pour le joueur " + std::to_string(a) + " absent, abandonné");
    return true;
}

int32_t TransportBoucle::NombreMessages() { return static_cast<int32_t>(file_.Nombre()); }

bool TransportBoucle::Recevoir(MessageTransport& message, ErreurTransport& erreur) {
    if (Panne(pannes.recevoir, erreur)) return false;
    // An empty queue is reported as an error rather than waited on; NombreMessages tells
    // beforehand.
    if (!file_.Retirer(message)) {
        erreur = {kErreurTransportGenerale, "aucun message"};
        return false;
    }
    return true;
}

bool TransportBoucle::Deconnecter(int32_t joueur) {
    if (!session_ || session_->membres.empty() || session_->membres.front().transport != this || joueur == 0) return false;
    auto& m = session_->membres;
    // The search starts after the server, which therefore cannot drop itself. Identifier 0 was
    // refused above because it would match a member that has no player yet.
    const auto it = std::find_if(m.begin() + 1, m.end(), [&](const auto& x) { return x.joueur.id == joueur; });
    if (it == m.end()) return false;
    // The dropped peer finds its session gone, as after a cut.
    TransportBoucle* parti = it->transport;
    m.erase(it);
    parti->session_.reset();
    // Told directly, since it is no longer among the members that Annoncer goes through.
    parti->Deposer({0, {}});
    Annoncer(*session_, nullptr);
    return true;
}

double TransportBoucle::Silence(int32_t joueur) {
    if (!session_ || session_->membres.empty() || session_->membres.front().transport != this || joueur == 0) return 0;
    for (const auto& m : session_->membres) {
        // Silenced at 5 and asked at 12.5, a peer has been silent for 7.5 seconds. The lower bound
        // covers a clock moved back.
        if (m.joueur.id == joueur) return m.silencieuxDepuis < 0 ? 0 : std::max(0.0, reseau_.horloge - m.silencieuxDepuis);
    }
    return 0;
}

void TransportBoucle::Taire() {
    // A second call keeps the first time, so the silence goes on growing from there.
    if (auto* moi = MoiMeme(); moi && moi->silencieuxDepuis < 0) moi->silencieuxDepuis = reseau_.horloge;
}

void TransportBoucle::Fermer() {
    if (!session_) return;
    // This copy keeps the session alive while it is being left, even if this peer was the last to
    // hold it.
    auto s = session_;
    session_.reset();
    auto& m = s->membres;
    // Decided before the removal below, after which another member could stand first.
    const bool serveur = !m.empty() && m.front().transport == this;
    m.erase(std::remove_if(m.begin(), m.end(), [&](const auto& x) { return x.transport == this; }), m.end());
    if (serveur) {
        s->ouverte = false;
        auto& liste = reseau_.sessions_;
        liste.erase(std::remove(liste.begin(), liste.end(), s), liste.end());
    }
    Annoncer(*s, this);
}

}  // namespace ostra
