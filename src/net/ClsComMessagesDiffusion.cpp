// The server's broadcast of each tick: the character and fief counts, then every value of every
// character, house, castle and fief that differs from what was last sent, then the damage texts and
// visual effects that appeared. It waits for the slowest client in the game.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "base/Erreurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"
#include "net/Souvenir.h"

bool ClsComMessages::GateOuverte(double maintenant) {
    // Only the clients that received the whole world are waited for: a player still in the lobby, or
    // one whose character is still arriving, does not hold the others back. Nor does a client that has
    // not ended a tick for kSilenceMax: it is waited for again from its next end of tick.
    bool ouverte = true;
    for (int16_t j = 1; j <= reseau_.lngNumJoueurs; ++j) {
        const int32_t id = reseau_.Joueur_ID(j);
        if (id == reseau_.PlayerID || clientsEnJeu_.count(id) == 0) continue;
        if (reseau_.Joueur_InfosAJour(id)) continue;
        const auto fin = finsDeTick_.try_emplace(id, maintenant).first;
        if (maintenant - fin->second >= kSilenceMax || maintenant < fin->second) {
            if (silencieux_.insert(id).second) {
                ostra::Journaliser("réseau : le joueur " + std::to_string(id) +
                                   " ne finit plus ses tours ; la diffusion ne l'attend plus");
            }
            continue;
        }
        ouverte = false;
    }
    return ouverte;
}

bool ClsComMessages::Monde_EnCours(int32_t IDJoueur, bool ToutJoueurs) {
    auto& e = ostra::Etat();
    if (!reseau_.Serveur || !e.Parametres) return false;
    const double maintenant = liens_->Secondes();
    Vider_Journal_Refus(maintenant);
    // A player gone from the session without its leave request leaves all the same.
    Constater_Departs();
    // One silent for far longer than a late client is dropped: it holds a place, characters and memory.
    // A client still loading the world it was sent is given the longer kChargementMax.
    for (const int32_t id : std::vector<int32_t>(clientsEnJeu_.begin(), clientsEnJeu_.end())) {
        const auto fin = finsDeTick_.find(id);
        const bool charge = chargent_.count(id) != 0;
        const double limite = charge ? kChargementMax : kSilenceDeconnexion;
        if (fin == finsDeTick_.end() || reseau_.Joueur_InfosAJour(id) || maintenant - fin->second < limite) continue;
        ostra::Journaliser("réseau : le joueur " + std::to_string(id) +
                           (charge ? " n'a pas fini de charger le monde depuis " : " n'a pas fini de tour depuis ") +
                           std::to_string(static_cast<int>(limite)) + " s ; il est déconnecté et quitte la partie");
        reseau_.Joueur_Deconnecter(id);
        Quitter(id);
    }
    // Clients gone from the session are no longer waited for.
    for (auto it = clientsEnJeu_.begin(); it != clientsEnJeu_.end();) {
        bool present = false;
        for (int16_t j = 1; j <= reseau_.lngNumJoueurs && !present; ++j) present = reseau_.Joueur_ID(j) == *it;
        it = present ? std::next(it) : clientsEnJeu_.erase(it);
    }
    // The floating texts are taken at every tick, so that none is lost while the broadcast waits.
    if (e.AffDegats) {
        for (auto& d : e.AffDegats->Prendre_Apparus()) {
            if (degatsEnAttente_.size() >= ostra::NombresFlottants::kApparusMax) degatsEnAttente_.erase(degatsEnAttente_.begin());
            degatsEnAttente_.push_back(std::move(d));
        }
    }
    // A late client holds the others back for kRetardMax at most; it gets what changed meanwhile
    // with the broadcast that goes on without it.
    if (!GateOuverte(maintenant)) {
        if (attenteDepuis_ < 0 || maintenant < attenteDepuis_) attenteDepuis_ = maintenant;
        if (maintenant - attenteDepuis_ < kRetardMax) return false;
    }
    attenteDepuis_ = -1;
    Actualiser_Memoire();

    const int32_t nombre = e.Persos.Nombre();
    if (nombreMemoirePersos_ != nombre) {
        Emettre(Perso, 26, nombre - 1, 0, IDJoueur, ToutJoueurs);
        nombreMemoirePersos_ = nombre;
    }
    for (int32_t i = 0; i < nombre; ++i) Diffuser_Perso(i, IDJoueur, ToutJoueurs);
    Dire_Effets_Nouveaux(nombre);

    // A fief count that changed (a new game, or a fief added during play) re-creates the clients' fiefs
    // and castles: their positions and peoples follow, and every fief value goes out again.
    const int32_t fiefs = std::min(e.Fiefs.Nombre(), e.Chateaux.Nombre());
    if (nombreFiefsAnnonce_ != fiefs) {
        Emettre(Fief, 0, fiefs - 1, 0, IDJoueur, ToutJoueurs);
        // The clients' fiefs are made afresh, their stocks empty: what their window answers sent of a
        // fief's stock goes again.
        for (auto& [joueur, memoire] : memoiresClients_) memoire.fiefs.clear();
        for (int32_t f = 0; f < fiefs; ++f) {
            Emettre(Chateau, 0, f, 0, IDJoueur, ToutJoueurs);
            Emettre(Fief, 1, f, 0, IDJoueur, ToutJoueurs);
            memoireFiefs_[static_cast<size_t>(f)].Init(*e.Parametres);
        }
        nombreFiefsAnnonce_ = fiefs;
    }
    for (int32_t f = 0; f < fiefs; ++f) Diffuser_Fief(f, IDJoueur, ToutJoueurs);

    Diffuser_Apparitions(IDJoueur, ToutJoueurs);
    return true;
}

namespace {

using ostra::net::Si_Change;

// A shown character's characteristics and looks, each sent when it differs from what was last sent.
template <class Envoi>
void Diffuser_Perso_Visible(ClsComPerso& m, const ClsJeuPerso& c, const Envoi& envoi) {
    Si_Change(envoi, 5, m.Vie, c.Vie, m.BonusMaxVie, c.BonusMaxVie);
    Si_Change(envoi, 44, m.RecuperationVie, c.RecuperationVie);
    Si_Change(envoi, 9, m.Attaque, c.Attaque, m.BonusMaxAttaque, c.BonusMaxAttaque);
    Si_Change(envoi, 96, m.DureeRechargeAttaqueMax, c.DureeRechargeAttaqueMax, m.DureeRechargeAttaque,
              c.DureeRechargeAttaque);
    Si_Change(envoi, 10, m.Defense, c.Defense, m.BonusMaxDefense, c.BonusMaxDefense);
    Si_Change(envoi, 14, m.Direction, c.Direction);
    Si_Change(envoi, 15, m.Feminin, c.Feminin);
    Si_Change(envoi, 17, m.ChoisirApparence, c.ChoisirApparence);
    Si_Change(envoi, 18, m.ApparenceChoisie, c.ApparenceChoisie);
    Si_Change(envoi, 84, m.Commentaires, c.Definir_Commentaires());
    Si_Change(envoi, 80, m.NumeroChef, c.NumeroChef);
}

// A shown character's appearance: its base layers, their offsets and planes, the objects it shows.
template <class Envoi>
void Diffuser_Apparence_Perso(ClsComPerso& m, const ClsJeuPerso& c, const Envoi& envoi) {
    const int16_t couches = c.Nombre_ApparenceBase();
    if (m.Definir_NombreApparenceBase.Differe(couches)) {
        envoi(19);
        m.Definir_NombreApparenceBase_Retenir(couches);
    }
    for (int16_t k = 0; k < couches; ++k) {
        auto& s = m.Definir_ApparenceBase(k);
        if (s.Differe(c.Definir_ApparenceBase(k))) {
            envoi(20, k);
            s.Retenir(c.Definir_ApparenceBase(k));
        }
    }
    for (int16_t d = 0; d <= 4; ++d) {
        auto& y = m.Definir_ApparenceDecalageY(d);
        auto& x = m.Definir_ApparenceDecalageX(d);
        if (y.Differe(c.Definir_ApparenceDecalageYFixe(d)) || x.Differe(c.Definir_ApparenceDecalageX(d))) {
            envoi(93, d);
            y.Retenir(c.Definir_ApparenceDecalageYFixe(d));
            x.Retenir(c.Definir_ApparenceDecalageX(d));
        }
        auto& a = m.Definir_ApparenceAvantPlan(d);
        if (a.Differe(c.Definir_ApparenceAvantPlan(d))) {
            envoi(94, d);
            a.Retenir(c.Definir_ApparenceAvantPlan(d));
        }
    }
    Si_Change(envoi, 21, m.ApparenceObjetAfficher, c.ApparenceObjetAfficher);
    const int16_t objets = c.Nombre_ApparenceObjet();
    if (!m.Nombre_ApparenceObjet_Connu() || m.Definir_Nombre_ApparenceObjet() != objets) {
        envoi(22, objets);
        m.Definir_Nombre_ApparenceObjet(objets);
    }
    for (int16_t j = 1; j <= objets; ++j) {
        auto& s = m.Definir_ApparenceObjet(j);
        if (s.Differe(c.Definir_ApparenceObjet(j))) {
            envoi(23, j);
            s.Retenir(c.Definir_ApparenceObjet(j));
        }
    }
}

// A character's house: its life, and when it stands, its type, building state, place and stock.
template <class Envoi>
void Diffuser_Maison_Perso(ClsComPerso& m, const ClsJeuBatiment& h, const ClsJeuParam& p, const Envoi& maison) {
    Si_Change(maison, 3, m.MaisonVie, h.Vie, m.MaisonMaxVie, h.MaxVie);
    if (!h.Visible()) return;
    if (m.Maison_TypeBatiment.Differe(h.TypeBatiment)) {
        maison(0);
        m.Maison_TypeBatiment_Retenir(h.TypeBatiment, p);
    }
    Si_Change(maison, 1, m.MaisonEnConstruction, h.EnConstruction, m.MaisonConstruit, h.Construit);
    Si_Change(maison, 2, m.MaisonPositionX, h.PositionX, m.MaisonPositionY, h.PositionY);
    if (m.MaisonStock.Differe(h.Definir_Stock()) || m.MaisonMaxStock.Differe(h.MaxStock)) {
        maison(4);
        m.MaisonStock.Retenir(ostra::net::EntierRetenu(h.Definir_Stock()));
        m.MaisonMaxStock.Retenir(ostra::net::EntierRetenu(h.MaxStock));
    }
}

}  // namespace

void ClsComMessages::Diffuser_Perso(int32_t i, int32_t id, bool tous) {
    auto& e = ostra::Etat();
    const ClsJeuPerso& c = e.Persos(i);
    ClsComPerso& m = memoirePersos_[static_cast<size_t>(i)];
    const auto envoi = [&](int16_t code, int32_t position = 0) { Emettre(Perso, code, i, position, id, tous); };

    const bool fait = m.Race.Differe(c.Race);
    if (fait) {
        // The race record makes the character afresh on the clients, back to what its race gives
        // (the maxima, the armour, the step): what their window answers had told of it goes again.
        for (auto& [joueur, memoire] : memoiresClients_)
            if (tous || joueur == id) memoire.persos.erase(i);
    }
    Si_Change(envoi, 3, m.Race, c.Race);
    Si_Change(envoi, 4, m.PositionX, c.PositionX, m.PositionY, c.PositionY);
    Si_Change(envoi, 1, m.Nom, c.Nom);
    Si_Change(envoi, 12, m.NumeroEquipe, c.NumeroEquipe);
    // Its fief (a market's window trades with its owner's), a fief the clients hold or are told of below.
    if (c.NumeroFief < std::min(e.Fiefs.Nombre(), e.Chateaux.Nombre())) Si_Change(envoi, 2, m.NumeroFief, c.NumeroFief);
    // What a client's orders to its squad are written from: a soldier's AI switch (the selection turns
    // it off, its drop turns back on only those its copy says are off), its attitude and formation.
    Si_Change(envoi, 95, m.IA, c.IA);
    Si_Change(envoi, 30, m.Attitude, c.Attitude, m.Formation, c.Formation);
    if (c.Visible()) {
        Diffuser_Perso_Visible(m, c, envoi);
        Diffuser_Apparence_Perso(m, c, envoi);
    }
    Si_Change(envoi, 24, m.DansUneMaison, c.DansUneMaison, m.DansSaMaison, c.DansSaMaison);
    Si_Change(envoi, 25, m.DansUnChateau, c.DansUnChateau, m.DansSonChateau, c.DansSonChateau);
    // A character just made afresh on the clients holds there what its race gives (maxima, kit, step):
    // the client of its player is told its own data at once, and its leader's player what the soldier
    // keys read of it, rather than at their next answers (a tick of race values in the copy).
    if (fait) {
        const auto lecteur = [&](int32_t joueur) { return (tous || joueur == id) && clientsEnJeu_.count(joueur) != 0; };
        if (lecteur(c.Joueur)) Perso_Caracs(i, c.Joueur);
        if (c.NumeroChef != i && e.Persos.Contient(c.NumeroChef) && lecteur(e.Persos(c.NumeroChef).Joueur))
            Perso_Soldats(c.NumeroChef, e.Persos(c.NumeroChef).Joueur);
    }

    if (!e.Maisons.Contient(i)) return;
    Diffuser_Maison_Perso(m, e.Maisons(i), *e.Parametres, [&](int16_t code) { Emettre(Maison, code, i, 0, id, tous); });
}

void ClsComMessages::Dire_Effets_Nouveaux(int32_t nombre) {
    auto& e = ostra::Etat();
    for (auto& [id, tenus] : persosTenus_) {
        if (clientsEnJeu_.count(id) == 0 || transferts_.count(id) != 0) continue;
        for (int32_t i = std::max(tenus, 0); i < nombre; ++i) {
            const ClsJeuPerso& c = e.Persos(i);
            for (int16_t k = 1; k <= c.Nombre_EffetsTemp(); ++k) Emettre(Perso, 86, i, k, id, false);
            for (int16_t k = 1; k <= c.Nombre_EffetsRecharge(); ++k) Emettre(Perso, 91, i, k, id, false);
        }
        tenus = nombre;
    }
}

void ClsComMessages::Diffuser_Fief(int32_t f, int32_t id, bool tous) {
    auto& e = ostra::Etat();
    const ClsJeuBatiment& c = e.Chateaux(f);
    const ClsJeuFief& fief = e.Fiefs(f);
    ClsComFief& m = memoireFiefs_[static_cast<size_t>(f)];
    const auto envoiFief = [&](int16_t code) { Emettre(Fief, code, f, 0, id, tous); };
    if (m.Vie.Differe(c.Vie) || m.MaxVie.Differe(c.MaxVie)) {
        Emettre(Chateau, 1, f, 0, id, tous);
        m.Vie.Retenir(c.Vie);
        m.MaxVie.Retenir(static_cast<double>(c.MaxVie));
    }
    if (m.RecuperationVie.Differe(c.RecuperationVie)) {
        Emettre(Chateau, 2, f, 0, id, tous);
        m.RecuperationVie.Retenir(ostra::net::EntierRetenu(c.RecuperationVie));
    }
    Si_Change(envoiFief, 5, m.NombreMorts, fief.NombreMorts, m.NombreCitoyens, fief.NombreCitoyens);
    Si_Change(envoiFief, 6, m.Empereur, fief.Empereur);
    Si_Change(envoiFief, 2, m.Epoque, fief.Epoque);
    Si_Change(envoiFief, 3, m.NumeroEquipe, fief.NumeroEquipe);
    Si_Change(envoiFief, 4, m.TempsChangementEpoque, fief.TempsChangementEpoque);
}

void ClsComMessages::Diffuser_Apparitions(int32_t id, bool tous) {
    auto& e = ostra::Etat();
    // Every floating text since the last broadcast that ran, those of the ticks it waited included.
    int32_t n = 1;
    for (; n <= static_cast<int32_t>(degatsEnAttente_.size()); ++n) {
        for (int16_t code = 0; code <= 2; ++code) Emettre(Degat, code, n, 0, id, tous);
    }
    degatsEnAttente_.clear();
    // Every effect that has shown its first frame and was not told yet: an effect whose steps pass 1
    // without landing on it, or one seen first after a broadcast that did not run, is told all the same.
    for (n = 1; n <= e.Effets.Count(); ++n) {
        ClsJeuEffet& effet = e.Effets(n);
        if (effet.Annonce || effet.Temps < 1) continue;
        Emettre(Effet, 0, n, 0, id, tous);
        Emettre(Effet, 1, n, 0, id, tous);
        effet.Annonce = true;
    }
}
