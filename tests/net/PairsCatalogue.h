#pragma once
// Peers of one session in one process, each with its own session object and its own message
// catalogue, on a tiny world (MondeTest) they all share. What the catalogue reaches outside the model
// is recorded as lines of text; the clock of the join's waits is the test's.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FauxProgramme.h"
#include "config/ClsFicINI.h"
#include "config/ClsLangues.h"
#include "engine/state/ApparencesPersos.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"
#include "net/LiensReseauEnregistreur.h"
#include "platform/network/Transport.h"
#include "characters/ClsJeuPerso.h"

namespace essai {

// Appearances as the display would give them: one picture for everybody (a server completing a joining
// character prepares its looks).
struct ApparencesUniques : ostra::ApparencesPersos {
    std::string Tirer_Apparence_Au_Hasard(const std::string&, const ClsJeuParam&, bool) override { return "a.bmp"; }
    int16_t Charger_Hero(const std::string&, bool) override { return 1; }
    void Tirer_Apparence_Au_Hasard(ClsJeuPerso&, const ClsJeuParam&) override {}
    void Definir_Indices(ClsJeuPerso&) override {}
};

struct LiensCatalogue : ClsComMessages::Liens {
    std::vector<std::string> chats;
    std::vector<std::string> traces;
    double horloge = 0;
    double pas = 0;
    // Run at each turn of the join's waits (a test lets the server read there).
    std::function<void()> pendantAttente;
    // Run by the world receivers' stand-in for each record it gets.
    std::function<void(const ostra::net::MessageReseau&)> monde;

    void AjouterChat(const std::string& ligne) override { chats.push_back(ligne); }
    void Monde_Debut(int32_t id) override {
        traces.push_back("Monde_Debut " + std::to_string(id));
        if (surMondeDebut) surMondeDebut(id);
    }
    void Perso_Envoyer(int32_t i, int32_t n, int32_t id) override {
        traces.push_back("Perso_Envoyer " + std::to_string(i) + " " + std::to_string(n) + " " + std::to_string(id));
        if (surPersoEnvoyer) surPersoEnvoyer(n);
    }
    void Repondre_Fenetre(int16_t code, int32_t i, int32_t id) override {
        traces.push_back("Fenetre " + std::to_string(code) + " " + std::to_string(i) + " " + std::to_string(id));
    }
    void Analyser_Monde(const ostra::net::MessageReseau& m) override {
        traces.push_back("Monde " + std::to_string(m.Categorie1) + "/" + std::to_string(m.Categorie2) + " " +
                         std::to_string(m.Indice1));
        if (monde) monde(m);
    }
    void Compter_Citoyens() override { traces.push_back("Compter_Citoyens"); }
    double Secondes() override { return horloge += pas; }
    void TraiterEvenements() override {
        if (pendantAttente) pendantAttente();
    }
    std::function<void(int32_t)> surMondeDebut;
    std::function<void(int32_t)> surPersoEnvoyer;
};

// The session's links, handing every record to the peer's own catalogue.
struct LiensSessionCatalogue : LiensReseauEnregistreur {
    ClsComMessages* catalogue = nullptr;
    void Analyser(const ostra::net::MessageReseau& m, bool ChatSeulement, int32_t expediteur) override {
        LiensReseauEnregistreur::Analyser(m, ChatSeulement, expediteur);
        catalogue->Analyser(m, ChatSeulement, expediteur);
    }
    void Poursuivre_Attentes() override {
        if (catalogue) catalogue->Poursuivre_Cles_Salon();
    }
};

// An installation's key of the tests' own, one per peer (each peer is an installation of its own): n
// written in 32 hexadecimal digits.
inline std::string ClePair(uint32_t n) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string cle(32, '0');
    for (int k = 31; k >= 24 && n != 0; --k, n >>= 4) cle[static_cast<size_t>(k)] = kHex[n & 0xF];
    return cle;
}
inline std::string ProchaineClePair() {
    static uint32_t n = 0;
    return ClePair(++n);
}

struct PairCatalogue {
    ClsFicINI ini;
    ClsLangues langues{ini};
    LiensSessionCatalogue liens;
    LiensCatalogue lc;
    ostra::Transport* transport = nullptr;
    std::unique_ptr<ClsComReseau> reseau;
    std::unique_ptr<ClsComMessages> messages;

    PairCatalogue(std::function<std::unique_ptr<ostra::Transport>()> fabrique, const std::string& nom) {
        reseau = std::make_unique<ClsComReseau>(
            ini, langues,
            [&, fabrique](ostra::ErreurTransport&) {
                auto t = fabrique();
                transport = t.get();
                return t;
            },
            liens, 7);
        reseau->NomJoueur = nom;
        reseau->CleInstallation = ProchaineClePair();
        messages = std::make_unique<ClsComMessages>(*reseau, lc);
        liens.catalogue = messages.get();
    }
    ClsComReseau* operator->() { return reseau.get(); }
    int32_t Id() const { return reseau->PlayerID; }
    // Sends one record as this peer, to a player (0: everybody).
    void Envoyer(const ostra::net::MessageReseau& m, int32_t a) {
        reseau->Message_Envoyer(m.Categorie1, m.Categorie2, m.Indice1, m.Indice2, m.Var1, m.Var2, a, a == 0);
    }
};

}  // namespace essai
