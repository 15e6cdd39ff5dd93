// The building of a new game: the per-game resets, the mode's world, the roster characters and the
// local players, the computer characters' AI plans, and the difficulty of the generated modes.
#include <algorithm>
#include <string>
#include <vector>

#include "ai/ModIA.h"
#include "ai/ModIA2.h"
#include "base/Chiffres.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"
#include "config/ModMain.h"
#include "engine/ModCommandes.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/EcranChargement.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"
#include "engine/loop/ModMainPartie.h"
#include "engine/state/ParametresPartie.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"
#include "world/ClsJeuCartes.h"
#include "world/ModDecors.h"
#include "world/ModEffets.h"
#include "world/ModScenario.h"
#include "world/ModTresors.h"

namespace {

// The slot a roster character takes. A saved world gives a character back its own slot, whatever team
// it is in now (its own after turning on its allies, another one since the roster changed its file):
// the world file marks the slot of every player's character, steered by its player or by the AI at
// the save, and keeps its name. A name alone is no identity: a computer character may bear the same
// name (villagers draw theirs from the lists of the creation screen's random-name button), and an
// unmarked slot is never a roster character's; nor is a slot the file names as a network player's
// (EtatJeu::JoueursPersosReseau): that character, its goods, house and fief are that player's, who
// takes it back by its join. Any other character is new to the world and takes the first computer
// character of the file's team that is still free: not a slot a player's character played at the
// save (its goods are that character's), not a summoned creature gone for good (dead and led: the
// next summon reuses its slot) and not a projectile.
// A world file of an earlier version marks only the characters players held at its save: that version
// gave a roster character with no marked slot of its name the slot that bears its name (a second
// character under the AI, one its player switched away from), and so does its load here. There, a
// character new to the world takes no unmarked slot bearing the name of a character file of the roster
// (Roster), which may be that file's character.
// What such a file leaves open stays open through this version's saves (Garder_Doutes_Anciens): a
// marked character it names no player for is known by no name (JoueurReseau{}), an unmarked one
// bearing a roster file's name is an open place (EtatJeu::PlacesOuvertes). The roster character of
// its name takes either back as that file's load would, after its own marked slot, and settles it;
// a character new to the world takes neither.
int32_t Emplacement_Roster(const std::string& Nom, int32_t Equipe, bool MondeSauvegarde,
                           const std::vector<std::string>& Roster) {
    const auto& etat = ostra::Etat();
    const auto& persos = etat.Persos;
    const bool ancien = MondeSauvegarde && etat.MondeVersionAncienne;
    const auto libre = [](const ClsJeuPerso& c) {
        return c.Joueur == 0 && !c.Projectile && !(c.Invocation() && !c.Vivant());
    };
    const auto reseau = [&](int32_t k) { return etat.JoueursPersosReseau.count(k) != 0; };
    const auto sansNom = [&](int32_t k) {
        const auto j = etat.JoueursPersosReseau.find(k);
        return j != etat.JoueursPersosReseau.end() && j->second == JoueurReseau{};
    };
    const auto ouverte = [&](int32_t k) { return etat.PlacesOuvertes.count(k) != 0; };
    if (MondeSauvegarde) {
        // Its own marked slot; then, in a file of an earlier version, the unmarked one of its name; in
        // a file of this one, what an earlier version's file left open.
        const auto chercher = [&](const auto& convient) {
            for (int32_t k = 0; k < persos.Nombre(); ++k) {
                const ClsJeuPerso& c = persos(k);
                if (c.Nom == Nom && libre(c) && convient(k, c)) return k;
            }
            return -1;
        };
        int32_t k = chercher([&](int32_t i, const ClsJeuPerso& c) { return c.ControleJoueur && !reseau(i); });
        if (k < 0 && ancien) k = chercher([&](int32_t i, const ClsJeuPerso& c) { return !c.ControleJoueur && !reseau(i); });
        if (k < 0 && !ancien) k = chercher([&](int32_t i, const ClsJeuPerso& c) { return c.ControleJoueur && sansNom(i); });
        if (k < 0 && !ancien) k = chercher([&](int32_t i, const ClsJeuPerso& c) { return !c.ControleJoueur && ouverte(i); });
        if (k >= 0) return k;
    }
    const auto autreFichier = [&](const ClsJeuPerso& c) {
        return ancien && std::find(Roster.begin(), Roster.end(), c.Nom) != Roster.end();
    };
    for (int32_t k = 0; k < persos.Nombre(); ++k) {
        const ClsJeuPerso& c = persos(k);
        if (c.NumeroEquipe == Equipe && !c.ControleJoueur && libre(c) && !autreFichier(c) && !(MondeSauvegarde && ouverte(k)))
            return k;
    }
    return -1;
}

// After the roster of a load of an earlier version's file took its characters: what that file leaves
// open is written as such by this version's saves, until the character's own player takes it. A
// marked character the roster did not take and the file names no network player for may be any
// player's of its name, the machine's or a network one's (that file's versions could not tell them
// apart): it is known by no name, which the roster of its name or, on a server, the first join of its
// name takes back. An unmarked computer character bearing the name of a character file of the roster
// may be that file's character under the AI: it stays an open place, which the roster of its name
// takes back. Saved as a file of this version without them, each was a computer's or a network
// player's for good: a player's second character came back in a villager's slot with 7 coins while
// its own (500 coins) played on under the AI, and a client's character was the server's own.
void Garder_Doutes_Anciens(const std::vector<std::string>& Roster) {
    auto& etat = ostra::Etat();
    for (int32_t k = 0; k < etat.Persos.Nombre(); ++k) {
        const ClsJeuPerso& c = etat.Persos(k);
        if (c.Joueur != 0 || c.Invocation() || c.Projectile || etat.JoueursPersosReseau.count(k) != 0) continue;
        if (c.ControleJoueur)
            etat.JoueursPersosReseau[k] = JoueurReseau{};
        else if (std::find(Roster.begin(), Roster.end(), c.Nom) != Roster.end())
            etat.PlacesOuvertes.insert(k);
    }
}

// Where a character stands in its fief's counts of citizens and dead: a character led by another is
// no citizen. The counts are made when the world is read; a roster character taking a slot (out of a
// squad, into another fief, dead or alive in its file) moves it in them.
struct PlaceCitoyen {
    int32_t fief;
    bool citoyen, mort;
    explicit PlaceCitoyen(const ClsJeuPerso& c) : fief(c.NumeroFief), citoyen(!c.Invocation()), mort(!c.Vivant()) {}
};

void Deplacer_Citoyen(const PlaceCitoyen& avant, const PlaceCitoyen& apres) {
    auto& fiefs = ostra::Etat().Fiefs;
    const auto compter = [&](const PlaceCitoyen& p, int32_t sens) {
        if (!p.citoyen || !fiefs.Contient(p.fief)) return;
        ClsJeuFief& f = fiefs(p.fief);
        f.NombreCitoyens += sens;
        if (p.mort) f.NombreMorts += sens;
    };
    compter(avant, -1);
    compter(apres, 1);
}

// Loads the chosen roster characters into the computer characters of their teams and binds the local
// players to theirs. A character file gives what the character has made of itself (race, experience
// and levels, appearance, AI choices, attitude, formation, bestiary; its treasures, which are never
// given twice); a saved world's slot keeps what the world file gave it (objects, carried resources,
// money, place, its gauges' shares, effects): each load handing out the race's starting goods again
// would add them at every load. A roster character is a player's character in any slot: it follows
// nobody, whatever leader the slot's scenario line gave the computer character it replaces (a
// character led by another is a summoned creature, whose kit and goods end with it).
void Placer_Roster(const ParametresPartie& Choix, int32_t NombreJoueurs, int32_t PlayerID, bool MondeSauvegarde) {
    auto& etat = ostra::Etat();
    ClsJeuParam& p = *etat.Parametres;
    auto& liens = *etat.LiensPartie;
    for (size_t e = 0; e < Choix.ListePersonnages.size(); ++e) {
        if (e >= Choix.PersonnagesChoisis.size() || !Choix.PersonnagesChoisis[e]) continue;
        const std::string& nom = Choix.ListePersonnages[e];
        const int32_t equipe = liens.Lire_Equipe(nom) + 1;
        const int32_t i = Emplacement_Roster(nom, equipe, MondeSauvegarde, Choix.ListePersonnages);
        if (i < 0) {
            ostra::Dialogues().Message(
                "Il n'y a pas assez de place pour tous vos personnages dans le fief " + std::to_string(equipe) + ".",
                "Erreur", ostra::Icone::Critique);
            etat.FinPartie = -1;  // True
            return;
        }
        ClsJeuPerso& perso = etat.Persos(i);
        // The slot is this machine's player's from now on, whoever held it before: nothing stays open.
        etat.JoueursPersosReseau.erase(i);
        etat.PlacesOuvertes.erase(i);
        // The slot's fief stays: its castle, the team the slot was given and the houses it stands by
        // are that fief's (the file's team names another fief as soon as teams are shared, or the
        // roster changed it after a save).
        const int32_t fief = perso.NumeroFief;
        const PlaceCitoyen avant(perso);
        perso.Joueur = PlayerID;
        perso.Init_Carac(p);
        liens.Charger_Perso(nom, perso, !MondeSauvegarde);
        liens.Appliquer_Talents(perso);
        if (etat.Fiefs.Contient(fief)) perso.NumeroFief = fief;
        perso.NumeroChef = -1;
        // The world file's mark names the slot a player's character played, not who steers it now:
        // a local player takes it below.
        perso.ControleJoueur = false;
        Deplacer_Citoyen(avant, PlaceCitoyen(perso));
        // What the world file gave the slot is the character's own.
        if (MondeSauvegarde) perso.Oublier_Equipement_Depart();
        const auto lier = [&](int32_t joueur) {
            if (joueur == 0) etat.NumeroPersoJoueur = i;
            etat.NumerosPersosJoueurs[static_cast<size_t>(joueur)] = i;
            perso.ControleJoueur = true;
        };
        if (NombreJoueurs == 2) {
            if (perso.Nom == Choix.NomsJoueurs[0])
                lier(0);
            else if (perso.Nom == Choix.NomsJoueurs[1])
                lier(1);
        } else if (perso.Nom == Choix.NomPersoCourant) {
            lier(0);
        }
    }
}

// What the difficulty and the resurrection options give the characters of a generated world.
void Appliquer_Difficulte(const ParametresPartie& Choix) {
    auto& etat = ostra::Etat();
    ClsJeuParam& p = *etat.Parametres;
    for (auto& chateau : etat.Chateaux) {
        chateau.MaxVie = ostra::VersEntier32(static_cast<double>(Choix.CoefVieChateaux) * chateau.MaxVie);
        chateau.Definir_Vie(chateau.MaxVie);
    }
    const int32_t dernier = etat.Persos.Dernier();
    for (int32_t i = 0; i <= dernier; ++i) {
        ClsJeuPerso& perso = etat.Persos(i);
        if (perso.Joueur == 0) {
            const double b = Choix.BonusXP;
            const bool gain = perso.GainExperience;
            perso.GainExperience = true;
            perso.ExpVie = perso.ExpEnergie = perso.ExpMagie = perso.ExpMoral = b;
            perso.ExpAttaque = perso.ExpDefense = 20 * b;
            for (int16_t j = 0; j < p.NombreCompetencesSpeciales; ++j) perso.Definir_ExpSpeciales(j, b);
            for (int16_t j = 0; j < p.NombreRessources; ++j) perso.Definir_ExpRessources(j, b);
            for (int16_t j = 0; j <= p.NombreServices - 2; ++j) perso.Definir_ExpServices(j, b);
            for (int16_t j = 1; j < p.NombreCompetencesObjets; ++j) perso.Definir_ExpObjets(j, b);
            perso.Gestion_Tous_Niveaux();
            perso.Actualiser_Bonus();
            perso.GainExperience = gain;
        }
        perso.ResurrectionNombre = Choix.NombreResurrectionsPerso;
        perso.VitesseResurrection = Choix.CoefVitesseResurrection * perso.VitesseResurrection;
        // A world of one character is all done at its first.
        const double pourcent = dernier > 0 ? static_cast<double>(i) / dernier * 100.0 : 100.0;
        etat.Chargement->Afficher_Image_Chargement(
            40, p.Etiquette_Chargement(4) + ostra::DeuxChiffres(ostra::VersEntier32(pourcent)) + " " + p.EtiquettePourcent);
    }
}

// What one game leaves in the program that the next one would play with, put back as a program just
// started holds it: every game's building starts here, a saved world's load as much as a new world, so
// that a world plays the same game whatever was played before it since the program started.
void Oublier_Partie_Precedente() {
    auto& etat = ostra::Etat();
    // Network play: what a server sent in a former game says nothing of this one.
    if (etat.ComMessages) etat.ComMessages->Reinitialiser_Memoire();
    etat.ChargementMondeEchoue = false;
    // A save of the game before this one is another game's: this one never writes over it.
    etat.DerniereSauvegardeDatee = {};
    // The open places of a world read before are not this game's (a world read sets its own).
    etat.PlacesOuvertes.clear();
    // The set-up screen leaves the local players on character 0; a game before this one may not have.
    etat.NumeroPersoJoueur = 0;
    std::fill(etat.NumerosPersosJoueurs.begin(), etat.NumerosPersosJoueurs.end(), 0);
    // Orders the last frames of the game before queued for a tick that never came.
    ModCommandes::Initialiser_Commandes();
    etat.IndiceObjetTrouve = 0;
    // The AI's searches (their cursors and growing radii), its rotation and its working values.
    ModIA::Recommencer_IA();
    ModEffets::Initialiser_Effets();
    ModTresors::Initialiser_Tresors();
    ModDecors::Initialiser_Decors();
    etat.LiensPartie->Reinitialiser_Affichage();
    ModScenario::Effacer_Script();
    etat.Jeu->Init();
    if (etat.Cartes) etat.Cartes->Chargee = false;
}

}  // namespace

void ModMain::Reprendre_Monde(bool MondeSauvegarde) {
    auto& etat = ostra::Etat();
    // The squads' counts (read by the squad counter, the orders and the scenario's goals) count who
    // follows now, and a leader waits for a volley until its projectiles in flight have landed: a
    // count left at 0 beside an arrow in the air would go below 0 when it lands, and no arrow would
    // ever leave again.
    ClsJeuPerso::Compter_Soldats();
    // The targets and escorts the world was read or built with name the characters it holds now.
    ClsJeuPerso::Reprendre_Series();
    // The vitality and the step of each character of a saved world: a walker loaded does not start
    // again from a standstill, nor a fighter pick its target anew as one that never walked. The
    // characters of a world of another mode start at rest.
    if (MondeSauvegarde)
        for (auto& perso : etat.Persos) perso.Reprendre_Allure();
    // The market houses where each fief's characters may sell: the houses' records say which are
    // markets, the fiefs' records no list.
    for (auto& fief : etat.Fiefs) fief.Marches_Actualiser();
}

void ModMain::Preparer_Partie() {
    auto& etat = ostra::Etat();
    const ParametresPartie& Choix = etat.ParametresPartie;
    ClsJeu& jeu = *etat.Jeu;
    const ClsComReseau* reseau = etat.Reseau.get();
    const bool connecte = reseau && reseau->Connecte;

    ostra::Hasard::Randomize();
    Oublier_Partie_Precedente();

    const bool confrontation = jeu.Regle_ModeConfrontation() && connecte;
    jeu.VictoireStandard = jeu.DefaiteStandard = !confrontation;
    jeu.Confrontation = confrontation;

    if (jeu.Regle_ModeConfrontation() && reseau && reseau->Serveur) {
        etat.LiensPartie->Demarrer_Serveur_Confrontation();
        return;
    }
    if (reseau && reseau->Client) {
        etat.LiensPartie->Rejoindre_Partie();
        return;
    }

    etat.Monde->Largeur = std::max(Choix.LargeurMonde, 0);
    etat.Monde->Hauteur = std::max(Choix.HauteurMonde, 0);
    etat.Ressources.Effacer();
    for (int32_t i = 0; i <= Choix.NombreRessourcesCarte; ++i)
        etat.Ressources.Ajouter(std::make_unique<ClsJeuRessources>());

    const std::string& mode = Choix.ModePartie;
    const bool genere = mode == "NouveauMonde" || mode == "NouvelleBataille";
    if (mode == "Campagnes") {
        etat.LiensPartie->Charger_Scenario(Choix.NomCampagne + "\\" + Choix.ScenarioCampagne, true);
    } else if (mode == "NouveauMonde") {
        if (!Preparer_NouveauMonde(Choix)) return;
    } else if (mode == "NouvelleBataille") {
        if (!Preparer_Bataille(Choix)) return;
    } else if (mode == "ChargerScenario") {
        etat.LiensPartie->Charger_Scenario(Choix.NomScenario, false);
    } else if (mode == "ChargerMonde") {
        // A saved world that cannot be read ends the game before it starts: the player is back on the
        // set-up screen with the invalid-file message.
        if (!etat.LiensPartie->Charger_Monde(Choix.FichierMonde)) {
            etat.ChargementMondeEchoue = true;
            etat.FinPartie = -1;  // True
            return;
        }
        // A saved world runs no script: the countdown a scenario's script showed stays in the file,
        // but nothing would count it down or do what it announced.
        jeu.Chrono = 0;
        jeu.IntituleChrono.clear();
    } else {
        ostra::Dialogues().Message("Le mode de jeu « " + mode + " » est inconnu : la partie ne peut pas commencer.",
                                   "Erreur", ostra::Icone::Critique);
        etat.FinPartie = -1;  // True
        return;
    }

    // A scenario that could not be read has ended the game already.
    if (etat.FinPartie) return;
    const int32_t playerID = reseau ? reseau->PlayerID : 1;
    const int32_t joueurs = Choix.DeuxJoueurs && !jeu.Campagne ? 2 : 1;
    if (etat.NumerosPersosJoueurs.size() < static_cast<size_t>(joueurs))
        etat.NumerosPersosJoueurs.resize(static_cast<size_t>(joueurs), 0);
    if (jeu.Campagne) {
        if (etat.Persos.Contient(etat.NumeroPersoJoueur)) {
            ClsJeuPerso& perso = etat.Persos(etat.NumeroPersoJoueur);
            const PlaceCitoyen avant(perso);
            perso.Joueur = playerID;
            perso.Init_Carac(*etat.Parametres);
            etat.LiensPartie->Charger_Perso(Choix.NomPersoCourant, perso, true);
            etat.LiensPartie->Appliquer_Talents(perso);
            perso.NumeroChef = -1;
            perso.NumeroEquipe = 1;
            perso.NumeroFief = 0;
            Deplacer_Citoyen(avant, PlaceCitoyen(perso));
        }
    } else {
        Placer_Roster(Choix, joueurs, playerID, mode == "ChargerMonde");
        if (mode == "ChargerMonde" && etat.MondeVersionAncienne) Garder_Doutes_Anciens(Choix.ListePersonnages);
    }
    ClsJeuParam& p = *etat.Parametres;
    if (etat.Persos.Contient(etat.NumeroPersoJoueur)) etat.Persos(etat.NumeroPersoJoueur).ChoisirIA = true;
    for (auto& perso : etat.Persos) {
        perso.IA = !perso.Projectile;
        // A computer character marked to follow a plan without any plan file (the slot kept for the player
        // when no roster character took it) draws one too.
        if (perso.Joueur == 0 && p.Race_IA_Selectionner(perso.Race) && (!perso.ChoisirIA || perso.FichierIA.empty()) &&
            !Choix.FichiersIA.empty()) {
            if (ostra::Hasard::Rnd() < 1.0f) {
                perso.ChoisirIA = true;
                const auto n = static_cast<size_t>(
                    ostra::Int(ostra::Hasard::Rnd() * static_cast<double>(Choix.FichiersIA.size())));
                perso.FichierIA = Choix.FichiersIA[std::min(n, Choix.FichiersIA.size() - 1)];
            }
        }
        // The plan's index in the loaded list goes with its name.
        if (perso.ChoisirIA && etat.PlansIA) perso.NumeroIA = etat.PlansIA->Chercher_IA(perso.FichierIA);
        perso.Actualiser_Bonus();
    }
    // The roster took its characters out of the squads whose slots they took, and a world file holds
    // the squads but not their counts; the bonuses just refreshed give each character its step.
    Reprendre_Monde(mode == "ChargerMonde");
    for (int32_t j = 0; j < joueurs; ++j) {
        const int32_t i = etat.NumerosPersosJoueurs[static_cast<size_t>(j)];
        if (!etat.Persos.Contient(i)) continue;
        ClsJeuPerso& perso = etat.Persos(i);
        perso.IA = false;
        // Every soldier of a battlefield starts attacking its opposite number: the roster may have put
        // a local player's character in any soldier's slot, and it waits for its player's orders
        // instead (its action line would name an enemy far out of sight).
        if (mode == "NouvelleBataille") {
            perso.Action = 0;
            perso.IndicePerso = i;
        }
    }
    // A saved world on a server: a character a network player held when the world was saved waits for
    // its player as one who left the game waits (ClsComMessages::Quitter): steered by nobody, with all
    // it holds, until that player's join takes it back. A new character for that player would be a
    // second start beside the goods it left. A marked character the file names no network player for
    // is the machine's own players' (the server's, or a local game's): one the roster did not take
    // this time plays under the AI, as in a local game, and no join takes it. A file of an earlier
    // version (no version line) could not say so: its versions marked the network players' characters
    // without naming their players, and kept every marked character the roster did not take for the
    // join of its character's name. Such a character waits so here too, for a player named by no name
    // (JoueurReseau{}, made by Garder_Doutes_Anciens), which the next save writes: the join binds its
    // player's names and key to it.
    if (mode == "ChargerMonde" && reseau && reseau->Serveur && etat.ComMessages) {
        for (int32_t i = 0; i < etat.Persos.Nombre(); ++i) {
            ClsJeuPerso& perso = etat.Persos(i);
            if (perso.Joueur != 0 || !perso.ControleJoueur || perso.Invocation() || perso.Projectile) continue;
            if (etat.JoueursPersosReseau.count(i) == 0) continue;
            // It stands where it was saved, in no automatic mode: nothing carries on what it did then.
            perso.IA = false;
            if (perso.Vivant()) perso.Arreter();
            etat.ComMessages->Garder(i);
        }
    }

    if (!genere) return;
    Appliquer_Difficulte(Choix);
    // Battle castles without a map stand nowhere and cannot be reached: they count as fallen from the
    // start, so the armies alone decide the battle.
    if (mode == "NouvelleBataille" && !Choix.CarteChargee)
        for (auto& chateau : etat.Chateaux) chateau.Definir_Vie(0);
}
