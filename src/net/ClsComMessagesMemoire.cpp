// The server's memory of what it sent: what the broadcast last sent of every character, house, fief and
// castle, and what each client's window answers last sent it. Made afresh for every game; grown only
// at the new indices of the world's arrays.
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"

void ClsComMessages::Reinitialiser_Memoire() {
    memoirePersos_.clear();
    memoireFiefs_.clear();
    nombreMemoirePersos_ = -1;
    nombreFiefsAnnonce_ = -1;
    memoiresClients_.clear();
    fichiersDemandes_.clear();
    clientsEnJeu_.clear();
    persosTenus_.clear();
    joueursArrives_.clear();
    numerosCommandes_.clear();
    mondesDus_.clear();
    transferts_.clear();
    transfertsCeTick_ = 0;
    finsDeTick_.clear();
    chargent_.clear();
    silencieux_.clear();
    attenteDepuis_ = -1;
    mondeDemande_ = false;
    joinTermine_ = {0, -1};
    degatsEnAttente_.clear();
    // The characters kept for players who left belong to the world they left.
    gardes_.clear();
    retours_.clear();
    joueursReseau_.clear();
    auto& e = ostra::Etat();
    // So are the players its characters were made for (a saved world's file names them again).
    e.JoueursPersosReseau.clear();
    // Texts that appeared before this game are not this game's.
    if (reseau_.Serveur && e.AffDegats) e.AffDegats->Prendre_Apparus();
}

void ClsComMessages::Actualiser_Memoire() {
    // The reading is over: the clients have been told their characters' new houses and castles, and
    // ask for those from now on.
    for (auto& [joueur, memoire] : memoiresClients_) memoire.lieuxAvant.clear();
    auto& e = ostra::Etat();
    if (!e.Parametres) return;
    while (static_cast<int32_t>(memoirePersos_.size()) < e.Persos.Nombre()) {
        memoirePersos_.emplace_back().Init(*e.Parametres);
    }
    while (static_cast<int32_t>(memoireFiefs_.size()) < e.Fiefs.Nombre()) {
        memoireFiefs_.emplace_back().Init(*e.Parametres);
    }
}

ClsComPerso* ClsComMessages::MemoireFenetrePerso(int32_t IDJoueur, int32_t i) {
    auto& e = ostra::Etat();
    if (!e.Parametres || !e.Persos.Contient(i)) return nullptr;
    auto [m, nouveau] = memoiresClients_[IDJoueur].persos.try_emplace(i);
    if (nouveau) m->second.Init(*e.Parametres);
    return &m->second;
}

ClsComFief* ClsComMessages::MemoireFenetreFief(int32_t IDJoueur, int32_t f) {
    auto& e = ostra::Etat();
    if (!e.Parametres || !e.Fiefs.Contient(f) || !e.Chateaux.Contient(f)) return nullptr;
    auto [m, nouveau] = memoiresClients_[IDJoueur].fiefs.try_emplace(f);
    if (nouveau) m->second.Init(*e.Parametres);
    return &m->second;
}
