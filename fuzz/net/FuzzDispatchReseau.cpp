// Received network records through the session's reading and the catalogue's dispatcher, on a server
// and on a client sharing a small world made once per process (it changes from one input to the next,
// as a game would). The input is a run of records: one byte saying who sends to whom (server to
// client, client A or client B to the server, B to A) and whether the set-up screen reads, two bytes of
// length, then that many bytes as they travel. Nothing a peer sends may read outside the world or stop
// the reading; parts of the game not built yet end with their loud error, which is expected here.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "MondeTest.h"
#include "base/Erreurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsLangues.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "engine/ModCommandes.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"
#include "net/LiensReseauEnregistreur.h"
#include "platform/network/TransportBoucle.h"

namespace {

struct LiensSession : LiensReseauEnregistreur {
    ClsComMessages* catalogue = nullptr;
    void Analyser(const ostra::net::MessageReseau& m, bool ChatSeulement, int32_t expediteur) override {
        catalogue->Analyser(m, ChatSeulement, expediteur);
    }
    void Poursuivre_Attentes() override {
        if (catalogue) catalogue->Poursuivre_Cles_Salon();
    }
    void AjouterInformation(const std::string&) override {}
};

struct Pair {
    ClsFicINI ini;
    ClsLangues langues{ini};
    LiensSession liens;
    ClsComMessages::Liens lc;
    ostra::TransportBoucle* transport = nullptr;
    std::unique_ptr<ClsComReseau> reseau;
    std::unique_ptr<ClsComMessages> messages;
    Pair(ostra::ReseauBoucle& r, const std::string& nom) {
        reseau = std::make_unique<ClsComReseau>(
            ini, langues,
            [&](ostra::ErreurTransport&) {
                auto t = std::make_unique<ostra::TransportBoucle>(r);
                transport = t.get();
                return std::unique_ptr<ostra::Transport>(std::move(t));
            },
            liens, 7);
        reseau->NomJoueur = nom;
        messages = std::make_unique<ClsComMessages>(*reseau, lc);
        liens.catalogue = messages.get();
    }
};

struct Session {
    MondeTest monde{20, 15};
    ostra::ReseauBoucle reseau;
    Pair s{reseau, "Serveur"}, a{reseau, "Anne"}, b{reseau, "Bruno"};
    Session() {
        const int32_t f = monde.Fief();
        for (int i = 0; i < 3; ++i) monde.Perso(0, 64 + 40 * i, 64, f);
        monde.Maison(0, 0, 400, 64);
        s.reseau->Session_Creer();
        for (Pair* c : {&a, &b}) {
            c->reseau->Rafraichir_Parties();
            c->reseau->Session_Rejoindre(0);
        }
        auto& p = monde.Etat().Persos;
        p(0).Joueur = a.reseau->PlayerID;
        p(1).Joueur = b.reseau->PlayerID;
        p(2).NumeroChef = 0;
        s.reseau->Rafraichir_Joueurs();
        monde.Etat().Partie->EnCours = ClsJeuPartie::EnJeu;
    }
};

Session& S() {
    static auto* s = new Session;
    return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    Session& s = S();
    auto& e = s.monde.Etat();
    e.Partie->EnCours = ClsJeuPartie::EnJeu;
    size_t i = 0;
    for (int n = 0; n < 64 && i + 3 <= taille; ++n) {
        const uint8_t qui = donnees[i];
        const size_t longueur = donnees[i + 1] | (size_t{donnees[i + 2]} << 8);
        i += 3;
        const std::string octets(reinterpret_cast<const char*>(donnees + i), std::min(longueur, taille - i));
        i += octets.size();
        Pair* de = &s.a;
        Pair* a = &s.s;
        switch (qui & 3) {
            case 0: de = &s.s; a = &s.a; break;
            case 1: break;
            case 2: de = &s.b; break;
            default: de = &s.b; a = &s.a; break;
        }
        // A world that grew by many joins stops growing: each join appends a character for good.
        if (e.Persos.Nombre() > 40 && a == &s.s) continue;
        ostra::ErreurTransport erreur;
        if (!de->transport->Envoyer(de->reseau->PlayerID, a->reseau->PlayerID, octets, erreur)) continue;
        a->reseau->Message_Lire((qui & 4) != 0);
    }
    e.Commandes.clear();
    e.CommandesEnAttente.clear();
    return 0;
}
