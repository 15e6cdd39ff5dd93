#pragma once
// A network session on a loopback transport for a test world, to play a server or a client; the
// world's state loses it when this goes.
#include <memory>

#include "config/ClsFicINI.h"
#include "config/ClsLangues.h"
#include "engine/state/EtatJeu.h"
#include "net/ClsComReseau.h"
#include "net/LiensReseauEnregistreur.h"
#include "platform/network/TransportBoucle.h"

struct ReseauEssai {
    explicit ReseauEssai(EtatJeu& e) : etat(e) {
        e.Reseau = std::make_unique<ClsComReseau>(
            *e.FichierIni, *e.Langue,
            [this](ostra::ErreurTransport&) { return std::make_unique<ostra::TransportBoucle>(boucle); }, liens, 1);
    }
    ~ReseauEssai() { etat.Reseau.reset(); }
    ClsComReseau& operator*() { return *etat.Reseau; }
    ClsComReseau* operator->() { return etat.Reseau.get(); }

    EtatJeu& etat;
    ostra::ReseauBoucle boucle;
    LiensReseauEnregistreur liens;
};
