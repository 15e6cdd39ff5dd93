#pragma once
// Several peers in one process: a ReseauBoucle is the network they share, each TransportBoucle one
// peer on it. Messages are delivered at once into the addressee's queue. Each operation can be made to
// fail on purpose, so that tests reach every failure of the session above it.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/network/FileMessages.h"
#include "platform/network/Transport.h"

namespace ostra {

class TransportBoucle;

class ReseauBoucle {
public:
    ReseauBoucle() = default;
    ReseauBoucle(const ReseauBoucle&) = delete;
    ReseauBoucle& operator=(const ReseauBoucle&) = delete;

    // Sees every message sent on this network, with its sender and addressee (kIdTous: everybody),
    // before it is delivered (tests).
    std::function<void(int32_t de, int32_t a, std::string_view octets)> espion;
    // The network's clock, in seconds (tests move it): how long a peer stopped by Taire has been silent.
    double horloge = 0;

private:
    friend class TransportBoucle;
    struct Membre {
        TransportBoucle* transport = nullptr;
        JoueurSession joueur;  // id 0 until the player is created
        double silencieuxDepuis = -1;  // the network's clock when it went silent (Taire); -1: it answers
    };
    struct Session {
        int32_t numero = 0;
        std::string nom;
        int32_t joueursMax = 0;
        IdentiteJeu identite;
        bool ouverte = true;
        std::vector<Membre> membres;  // the server first
    };
    std::vector<std::shared_ptr<Session>> sessions_;
    int32_t prochainNumero_ = 1;
};

class TransportBoucle : public Transport {
public:
    explicit TransportBoucle(ReseauBoucle& reseau) : reseau_(reseau) {}
    ~TransportBoucle() override { Fermer(); }

    // Operations made to fail with kErreurTransportGenerale.
    struct Pannes {
        bool initialiser = false;
        bool demanderSessions = false;
        bool creer = false;
        bool rejoindre = false;
        bool creerJoueur = false;
        bool listerJoueurs = false;
        bool envoyer = false;
        bool recevoir = false;
    } pannes;

    std::vector<std::string> Connexions() const override;
    bool Initialiser(const std::string& adresse, int32_t port, ErreurTransport& erreur) override;
    bool DemanderSessions(const IdentiteJeu& identite, ErreurTransport& erreur) override;
    bool SessionsTrouvees(std::vector<SessionListee>& sessions, ErreurTransport& erreur) override;
    bool Creer(const std::string& nom, int32_t joueursMax, const IdentiteJeu& identite, ErreurTransport& erreur) override;
    bool Rejoindre(const SessionListee& session, const IdentiteJeu& identite, ErreurTransport& erreur) override;
    bool CreerJoueur(const std::string& nom, bool serveur, int32_t& id, ErreurTransport& erreur) override;
    bool ListerJoueurs(std::vector<JoueurSession>& joueurs, ErreurTransport& erreur) override;
    bool Envoyer(int32_t de, int32_t a, std::string_view octets, ErreurTransport& erreur) override;
    int32_t NombreMessages() override;
    bool Recevoir(MessageTransport& message, ErreurTransport& erreur) override;
    bool Deconnecter(int32_t joueur) override;
    // A peer that runs answers at once: 0. One stopped by Taire: the time since, on the network's clock.
    double Silence(int32_t joueur) override;
    void Fermer() override;

    // This peer's program stops without a word (it crashed, or its machine lost the network): its
    // connection stays in the session until the server drops it, but it hears and says nothing more.
    void Taire();

    // The last Initialiser's arguments (tests of when the address is built).
    int32_t NombreInitialisations() const { return initialisations_; }
    const std::string& Adresse() const { return adresse_; }
    int32_t Port() const { return port_; }

private:
    ReseauBoucle::Membre* MoiMeme();
    void Deposer(MessageTransport message);
    static void Annoncer(ReseauBoucle::Session& session, const TransportBoucle* sauf);

    ReseauBoucle& reseau_;
    std::shared_ptr<ReseauBoucle::Session> session_;
    FileMessages file_;
    std::string identiteListee_;
    bool demande_ = false;
    int32_t initialisations_ = 0;
    std::string adresse_;
    int32_t port_ = 0;
};

}  // namespace ostra
