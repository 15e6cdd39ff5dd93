// World records (kinds 3 to 12) from the server to a client, through the record's bytes, the session's
// reading, the catalogue's checks and the world receivers, on a tiny world made once per process (it
// changes from one input to the next, as a game would). The input is a run of records: kind (one byte,
// taken modulo the ten world kinds), code (one byte), two small numbers (one signed byte each), then the
// two texts (a length byte, then that many bytes each). Nothing a server sends may read or write
// outside the client's world or stop its reading.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "MondeTest.h"
#include "base/Erreurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsLangues.h"
#include "engine/ApparencesPersos.h"
#include "engine/ClsJeuPartie.h"
#include "engine/EtatJeu.h"
#include "engine/NombresFlottants.h"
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
    void AjouterInformation(const std::string&) override {}
};

struct Apparences : ostra::ApparencesPersos {
    std::string Tirer_Apparence_Au_Hasard(const std::string&, const ClsJeuParam&, bool) override { return {}; }
    int16_t Charger_Hero(const std::string&, bool) override { return 0; }
    void Tirer_Apparence_Au_Hasard(ClsJeuPerso&, const ClsJeuParam&) override {}
    void Definir_Indices(ClsJeuPerso&) override {}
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
    Pair s{reseau, "Serveur"}, a{reseau, "Anne"};
    ostra::NombresFlottantsEnregistreur* degats = nullptr;
    Session() {
        auto& e = monde.Etat();
        e.AffApparences = std::make_unique<Apparences>();
        auto nombres = std::make_unique<ostra::NombresFlottantsEnregistreur>();
        degats = nombres.get();
        e.AffDegats = std::move(nombres);
        const int32_t f = monde.Fief();
        for (int i = 0; i < 3; ++i) monde.Perso(0, 64 + 40 * i, 64, f);
        monde.Maison(0, 1, 400, 64);
        monde.Gisement(0, 200, 200);
        s.reseau->Session_Creer();
        a.reseau->Rafraichir_Parties();
        a.reseau->Session_Rejoindre(0);
        e.Partie->EnCours = ClsJeuPartie::EnJeu;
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
    size_t i = 0;
    const auto octet = [&]() -> uint8_t { return i < taille ? donnees[i++] : 0; };
    const auto texte = [&] {
        const size_t n = std::min<size_t>(octet(), taille - std::min(i, taille));
        std::string t(reinterpret_cast<const char*>(donnees + i), n);
        i += n;
        return t;
    };
    for (int n = 0; n < 64 && i + 4 <= taille; ++n) {
        ostra::net::MessageReseau m;
        m.Categorie1 = static_cast<int16_t>(3 + octet() % 10);
        m.Categorie2 = octet();
        m.Indice1 = static_cast<int8_t>(octet());
        m.Indice2 = static_cast<int8_t>(octet());
        m.Var1 = texte();
        m.Var2 = texte();
        // Counts a server may give but that would only slow the search down (the receivers' own caps are
        // the tests' business): arrays of at most 8 characters or fiefs and 16 deposits.
        if ((m.Categorie1 == 3 && m.Categorie2 == 0) || m.Categorie1 == 9 || m.Categorie1 == 10) {
            if (m.Var1.size() > 3) continue;
        }
        if ((m.Categorie1 == 5 && (m.Categorie2 == 0 || m.Categorie2 == 26)) || (m.Categorie1 == 8 && m.Categorie2 == 0))
            m.Indice1 = std::clamp(m.Indice1, -1, 7);
        if (m.Categorie1 == 4 && m.Categorie2 == 0) m.Indice1 = std::clamp(m.Indice1, -1, 15);
        const auto octets = ostra::net::EncoderMessage(m);
        if (!octets) continue;
        ostra::ErreurTransport erreur;
        if (!s.s.transport->Envoyer(s.s.reseau->PlayerID, s.a.reseau->PlayerID, *octets, erreur)) continue;
        s.a.reseau->Message_Lire(false);
    }
    // What the client answered (a completed character's 1/17) is read and dropped by the server; the
    // lists that only grow are emptied.
    s.s.reseau->Message_Lire(false);
    s.degats->liste.clear();
    s.degats->nombres.clear();
    s.degats->textes.clear();
    if (e.Effets.Count() > 200) e.Effets.Vider();
    return 0;
}
