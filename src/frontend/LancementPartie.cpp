/*
 * Runs one game from the front end and returns when the engine's main procedure does. The first
 * call picks the game services that fit the drawing objects present, then builds the engine on
 * them; both stay in the start-up objects and serve later games. Each call then marks the game as
 * starting, runs the hook if one is set and enters the engine.
 */
#include "frontend/LancementPartie.h"

#include <memory>

#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "engine/loop/ServicesPartie.h"
#include "frontend/ObjetsDemarrage.h"
#include "hud/ServicesInterface.h"
#include "engine/window/FrmMoteur2D.h"
#include "engine/window/LiensInterface.h"
#include "render/audio/ClsPerMusique.h"
#include "render/AffichageMonde.h"
#include "render/ServicesAffichage.h"
#include "render/audio/ClsPerSon.h"

// Empty until a tool sets it, which is why JouerPartie tests it before calling it.
std::function<void(FrmMoteur2D&)>& AvantPartie() {
    static std::function<void(FrmMoteur2D&)> avant;
    return avant;
}

void JouerPartie() {
    auto& o = Objets();
    auto& e = ostra::Etat();
    ServicesAffichage* affichage = nullptr;
    if (!o.ServicesJeu) {
        if (o.AffMonde && o.Ecran) {
            // Each local player's interface over the world drawing.
            auto services = std::make_unique<ServicesInterface>(*o.AffMonde, *o.Ecran);
            affichage = services.get();
            o.ServicesJeu = std::move(services);
        } else if (o.AffMonde) {
            auto services = std::make_unique<ServicesAffichage>(*o.AffMonde);
            affichage = services.get();
            o.ServicesJeu = std::move(services);
        } else {
            o.ServicesJeu = std::make_unique<ServicesPartie>();
        }
    }
    if (!o.Moteur) {
        PeripheriquesMoteur p;
        p.Fenetre = o.FenetreMoteur.get();
        p.Ecran = o.Ecran.get();
        p.Souris = o.Souris.get();
        p.Clavier = o.Clavier.get();
        p.Musique = o.Musique.get();
        p.Son = o.Son.get();
        p.Curseurs = o.AffSouris.get();
        o.Moteur = std::make_unique<FrmMoteur2D>(e, p, *o.ServicesJeu);
        // affichage is set only when the services were made in this same call; services already
        // present keep the tick they have.
        if (affichage) affichage->Tick = &o.Moteur->Tick();
        if (auto* interface = dynamic_cast<ServicesInterface*>(o.ServicesJeu.get()))
            Brancher_Interface_Moteur(*interface, *o.Moteur, o.Musique.get(), o.Son.get());
    }
    e.Partie->EnCours = ClsJeuPartie::EnDemarrage;
    if (AvantPartie()) AvantPartie()(*o.Moteur);
    o.Moteur->MoteurJeu();
}
