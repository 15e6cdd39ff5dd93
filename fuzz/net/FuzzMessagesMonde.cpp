// World records (kinds 3 to 12) from the server to a client, through the record's bytes, the session's
// reading, the catalogue's checks and the world receivers, on a tiny world. The rules and the two peers'
// sessions are made once per process; the tiny world and the client's catalogue are made again after
// every input, so that each input starts from the same world (a crash replays alone) and leaves behind
// as many allocations as it made (libFuzzer's leak check, a scan of the whole heap, then stays idle).
// The log is muted: the refusals it would write are most of what the receivers do with bad records.
// The input is a run of records: kind (one byte,
// taken modulo the ten world kinds), code (one byte), two small numbers (one signed byte each), then the
// two texts (a length byte, then that many bytes each). Nothing a server sends may read or write
// outside the client's world or stop its reading.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MondeTest.h"
#include "ai/ModIA.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/JournalMuet.h"
#include "world/state/ClsJeuBatiment.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsFicINI.h"
#include "config/ClsLangues.h"
#include "engine/state/ApparencesPersos.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "world/ClsJeuDecors.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuMonde.h"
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
    // What the world was before its fiefs, characters, house and deposit were put in.
    ClsJeuMonde terrain;
    std::vector<int32_t> persosJoueurs;
    std::vector<ClsJeuPerso> modeles;
    std::unique_ptr<ClsJeuBatiment> maison;
    int16_t mode = 0;
    Session() : terrain(*monde.Etat().Monde) {
        ostra::RendreJournalMuet(true);
        auto& e = monde.Etat();
        e.AffApparences = std::make_unique<Apparences>();
        auto nombres = std::make_unique<ostra::NombresFlottantsEnregistreur>();
        degats = nombres.get();
        e.AffDegats = std::move(nombres);
        persosJoueurs = e.NumerosPersosJoueurs;
        mode = e.Partie->IndiceMode;
        s.reseau->Session_Creer();
        a.reseau->Rafraichir_Parties();
        a.reseau->Session_Rejoindre(0);
        Batir();
    }

    // The tiny world, the client's catalogue as it was when it joined, and the generator's first state.
    void Batir() {
        auto& e = monde.Etat();
        e.Persos.Effacer();
        e.Maisons.Effacer();
        e.EffetsPersos.Effacer();
        e.EffetsMaisons.Effacer();
        e.Fiefs.Effacer();
        e.Chateaux.Effacer();
        e.Ressources.Effacer();
        e.Tresors.Vider();
        e.Decors.Vider();
        e.Effets.Vider();
        e.Monde = std::make_unique<ClsJeuMonde>(terrain);
        e.NumerosPersosJoueurs = persosJoueurs;
        degats->liste.clear();
        degats->nombres.clear();
        degats->textes.clear();
        const int32_t f = monde.Fief();
        if (modeles.empty()) {
            // Characters are built from the rules once; later worlds take copies.
            for (int i = 0; i < 3; ++i) monde.Perso(0, 64 + 40 * i, 64, f);
            monde.Maison(0, 1, 400, 64);
            for (int32_t i = 0; i < e.Persos.Nombre(); ++i) modeles.push_back(e.Persos(i));
            maison = std::make_unique<ClsJeuBatiment>(e.Maisons(0));
        } else {
            for (const auto& p : modeles) e.Persos(e.AjouterEmplacementPerso()) = p;
            e.Maisons(0) = *maison;
        }
        monde.Gisement(0, 200, 200);
        ModIA::Redimensionner_IA(e.Persos.Nombre());
        e.Partie->IndiceMode = mode;
        e.Partie->EnCours = ClsJeuPartie::EnJeu;
        a.messages.reset();
        a.messages = std::make_unique<ClsComMessages>(*a.reseau, a.lc);
        a.liens.catalogue = a.messages.get();
        ostra::Hasard::Reinitialiser();
    }
};

Session& S() {
    static auto* s = new Session;
    return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    Session& s = S();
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
    // What the client answered (a completed character's 1/17) is read and dropped by the server; then
    // the next input finds the world as this one did.
    s.s.reseau->Message_Lire(false);
    s.Batir();
    return 0;
}
