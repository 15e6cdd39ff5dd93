#include "net/ModPartieReseau.h"

#include <optional>
#include <string>
#include <vector>

#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/ModCommandes.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"
#include "engine/state/ParametresPartie.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"
#include "saves/ModSavPerso.h"
#include "world/ClsJeuCartes.h"
#include "world/state/ClsJeuMonde.h"
#include "world/ModGenererMonde.h"

namespace ModPartieReseau {

bool Demarrer_Serveur_Confrontation(const ParametresPartie& Choix) {
    auto& e = ostra::Etat();
    ClsJeuParam& p = *e.Parametres;
    e.Jeu->Definir_Mode2Joueurs(false);
    // Without its map there is no world to play on: the map library has told the player, and the game
    // ends before it starts.
    if (!e.LiensPartie->Charger_Carte(Choix.PremiereCarte)) {
        e.FinPartie = -1;  // True
        return false;
    }

    // The map's castles are replaced by one per fief of the set-up screen, none standing, every fief
    // at the last epoch.
    e.Fiefs.Effacer();
    e.Chateaux.Effacer();
    for (int32_t i = 0; i < Choix.NombreFiefs; ++i) e.AjouterEmplacementFief();
    ModGenererMonde::Placer_Chateaux(false);
    if (e.Cartes) e.Cartes->Chargee = true;
    for (int32_t i = 0; i < e.Chateaux.Nombre(); ++i) {
        e.Chateaux(i).Definir_Vie(0);
        e.Fiefs(i).Epoque = static_cast<int16_t>(p.NombreEpoques - 1);
    }

    e.Persos.Effacer();
    e.EffetsPersos.Effacer();
    e.Maisons.Effacer();
    e.EffetsMaisons.Effacer();
    const int32_t k = e.AjouterEmplacementPerso();
    ClsJeuPerso& perso = e.Persos(k);
    perso.NumeroFief = 0;
    perso.Init(k, p);
    e.NumeroPersoJoueur = k;
    if (!e.NumerosPersosJoueurs.empty()) e.NumerosPersosJoueurs[0] = k;
    perso.Joueur = e.Reseau ? e.Reseau->PlayerID : 1;
    perso.Init_Carac(p);
    e.LiensPartie->Charger_Perso(Choix.NomPersoCourant, perso, true);
    e.LiensPartie->Appliquer_Talents(perso);
    perso.NumeroEquipe = 1;
    perso.NumeroFief = 0;
    const double r1 = ostra::Hasard::Rnd();
    const double r2 = ostra::Hasard::Rnd();
    const auto& monde = *e.Monde;
    perso.PositionX = ostra::VersEntier32(r1 * (double(monde.Largeur) * monde.LargeurCase - perso.Largeur));
    perso.PositionY = ostra::VersEntier32(r2 * (double(monde.Hauteur) * monde.HauteurCase - perso.Hauteur));
    return true;
}

namespace {

// Reads and lets the window live until `fini` holds, the session closes or `limite` seconds pass.
template <class Fini>
bool Attendre(ClsComReseau& reseau, ClsComMessages& messages, double limite, Fini fini) {
    auto& liens = messages.Lien();
    const double debut = liens.Secondes();
    while (!fini()) {
        if (!reseau.Connecte) return false;
        if (liens.Secondes() - debut > limite) return false;
        reseau.Message_Lire(false);
        liens.TraiterEvenements();
    }
    return true;
}

// Tells the player why the join ends, in a box with the text `cle` of the language's network file.
// A text of network play in the chosen language, shown in a box titled as the network's.
void Dire(const std::string& cle, ostra::Icone icone) {
    auto& e = ostra::Etat();
    std::string texte;
    std::string titre;
    if (e.FichierIni && e.Langue) {
        ClsFicINI& ini = *e.FichierIni;
        ini.Fichier = ini.Chemin + e.Langue->Dossier() + "Reseau";
        ini.Section = "Reseau";
        texte = ini.Parametre(cle);
    }
    if (e.Reseau) titre = e.Reseau->Texte().NomReseau;
    ostra::Dialogues().Message(texte.empty() ? cle : texte, titre, icone);
}

void Abandonner(const std::string& cle) { Dire(cle, ostra::Icone::Critique); }

// The talents a local start hands the character (those its file chose, the race's free ones among
// them as the creation screen ticks them), as objects not yet used: the server, which makes the
// character of what it is told, uses them at the end of the join as a local start does. Used here,
// their lasting effects stayed in this world, which the server's whole world replaces, and the
// character played without them.
void Donner_Talents(ClsJeuPerso& perso) {
    auto& e = ostra::Etat();
    ClsJeuParam& p = *e.Parametres;
    if (perso.Race < 0 || perso.Race >= p.NombreRaces) return;
    // A program without the character files' settings has no file to read them from.
    if (!e.SavPerso) return;
    for (const int16_t objet : ModSavPerso::Talents_Depart(perso)) {
        if (perso.Objet_NombreType(objet) != 0) continue;
        perso.Objet_Ajouter_Inventaire(objet, p, perso.IA_Equiper);
    }
}

}  // namespace

bool Rejoindre_Partie() {
    auto& e = ostra::Etat();
    // A peer without its catalogue cannot join: nothing would read the server's answers.
    if (!e.Reseau || !e.ComMessages) {
        ostra::Journaliser("réseau : pas de catalogue des messages ; la partie ne peut pas rejoindre le serveur");
        e.FinPartie = -1;  // True
        return false;
    }
    ClsComReseau& reseau = *e.Reseau;
    ClsComMessages& messages = *e.ComMessages;

    messages.ChargementPersoTermine = false;
    messages.RefusArrivee = 0;
    // The join checks the key again: an answer to the lobby's key coming later answers nothing.
    messages.AttenteCleSalon = false;
    messages.RefusSalon = 0;
    messages.NouveauDepartAutreCle = false;
    messages.ArriveeEnCours = true;
    // What the player's character file holds of the character: the player's choices, and what it
    // learnt. The whole world the server sends makes every character afresh, its own too, and what the
    // server sends of its own never carries its AI plan and script or the files of its looks; its
    // experience comes only with its windows' answers. Taken before the join and given back to the
    // character the world made (of what it learnt, whichever is further on: the server's values come
    // after, with its windows' answers), the client's saves write the file as it was, plus what the game
    // teaches it and the attitude and formation the broadcast brings once the player changes them.
    std::optional<ModSavPerso::ChoixEtAcquis> fichier;
    if (e.Persos.Contient(e.NumeroPersoJoueur)) {
        ClsJeuPerso& perso = e.Persos(e.NumeroPersoJoueur);
        fichier = ModSavPerso::ChoixEtAcquis::De(perso);
        Donner_Talents(perso);
        messages.AttenteIndicePerso = true;
        messages.Infos_Perso_IndiceNouveau(perso.Nom, reseau.PlayerID);
    }
    const bool perso = Attendre(reseau, messages, kAttentePersoMax,
                                [&] { return messages.ChargementPersoTermine || messages.RefusArrivee != 0; });
    messages.AttenteIndicePerso = false;
    messages.ArriveeEnCours = false;
    if (perso && messages.RefusArrivee != 0) {
        // The server cannot tell this player from another: it says what to change.
        ostra::Journaliser("réseau : le serveur refuse l'arrivée du personnage (raison " +
                           std::to_string(messages.RefusArrivee) + ")");
        Abandonner(messages.RefusArrivee == ClsComMessages::RefusMemeInstallation ? "MessageRefusMemeInstallation"
                   : messages.RefusArrivee == ClsComMessages::RefusPersoIndistinct ? "MessageRefusPersoIndistinct"
                                                                                   : "MessagePersoNonPris");
        e.FinPartie = -1;  // True
        return false;
    }
    if (!perso) {
        // Without its character on the server the world would be of no use: the game ends here.
        ostra::Journaliser(reseau.Connecte ? "réseau : le serveur n'a pas pris le personnage à temps"
                                           : "réseau : session fermée pendant l'arrivée du personnage");
        if (reseau.Connecte) Abandonner("MessagePersoNonPris");
        e.FinPartie = -1;  // True
        return false;
    }
    messages.ChargementTermine = false;
    messages.Infos_Monde(reseau.PlayerID);
    if (!Attendre(reseau, messages, kAttenteMondeMax, [&] { return messages.ChargementTermine; })) {
        // A part of a world is not a game: the player is told, and leaves the server's game.
        ostra::Journaliser("réseau : le monde n'est pas arrivé en entier ; la partie est abandonnée");
        if (reseau.Connecte) {
            Abandonner("MessageMondeIncomplet");
            messages.Infos_Perso_IndiceSupprimer(reseau.PlayerID);
        }
        e.FinPartie = -1;  // True
        return false;
    }
    if (fichier && e.Persos.Contient(e.NumeroPersoJoueur)) fichier->Rendre(e.Persos(e.NumeroPersoJoueur));
    if (messages.NouveauDepartAutreCle) {
        // The server keeps a character of these names under another installation's key: most often this
        // installation's own, lost or damaged. The player learns why it starts anew, once the world is in.
        ostra::Journaliser("réseau : le serveur garde un personnage de ces noms sous une autre clé d'installation ; "
                           "nouveau départ");
        Dire("MessageNouveauDepartAutreCle", ostra::Icone::Information);
    }
    return true;
}

namespace {

// The house or castle the building window shows: the one the character stands in, its own when at
// home; none outside (a house index it last aimed at is no window of its). In a castle or a market,
// the stock of the fief it trades with there (a market lists its owner's fief, an ally's too).
void Demander_Batiment(ClsComMessages& messages, int32_t indice, const ClsJeuPerso& perso, int32_t id) {
    if (perso.DansSaMaison) messages.Infos_Maison(indice, id);
    else if (perso.DansUneMaison) messages.Infos_Maison(perso.IndiceMaison, id);
    if (const int32_t fief = perso.Fief_Commerce(); fief >= 0) messages.Infos_Chateau(fief, id);
    else if (perso.DansSonChateau) messages.Infos_Chateau(perso.NumeroFief, id);
    else if (perso.DansUnChateau) messages.Infos_Chateau(perso.IndiceChateau, id);
}

}  // namespace

void Echanges_Tick(const std::function<FenetresOuvertes(int16_t)>& fenetres) {
    auto& e = ostra::Etat();
    if (!e.Reseau || !e.ComMessages) return;
    ClsComReseau& reseau = *e.Reseau;
    ClsComMessages& messages = *e.ComMessages;
    reseau.Message_Lire(false);
    if (reseau.Serveur) {
        ModCommandes::Executer_Commandes();
        messages.Commandes_Executees();
        messages.Actualiser_Memoire();
        messages.Monde_EnCours(0, true);
        messages.Poursuivre_Transferts();
        messages.Repondre_Fichiers();
        return;
    }
    if (!reseau.Connecte) return;
    ModCommandes::Attente_Reponse_Tick();
    const int32_t id = reseau.PlayerID;
    // What its character file keeps of what the game teaches (experience and skills) comes with the
    // windows that show it; with those closed, once every kTicksExperience ticks, so that the client's
    // saves write what the game taught into the file rather than what it held when it joined.
    const bool experience = messages.TicksClient == 0;
    messages.TicksClient = (messages.TicksClient + 1) % kTicksExperience;
    for (size_t j = 0; j < e.NumerosPersosJoueurs.size(); ++j) {
        const int32_t indice = e.NumerosPersosJoueurs[j];
        messages.Infos_Perso_Caracs(indice, id);
        if (!e.Persos.Contient(indice)) continue;
        ClsJeuPerso& perso = e.Persos(indice);
        const FenetresOuvertes f = fenetres ? fenetres(static_cast<int16_t>(j)) : FenetresOuvertes{};
        if (f.Batiment) Demander_Batiment(messages, indice, perso, id);
        if (f.Caracteristiques || experience) messages.Infos_Perso_Caracs2(indice, id);
        if (f.Competences || experience) messages.Infos_Perso_Competences2(indice, id);
        if (f.InventaireMaison) messages.Infos_Perso_InventaireMaison(indice, id);
        // The bonuses and selected resources follow from what the server sent: a client works them
        // out itself, as the server does in its own tick; its refresh keeps what the server tells (the
        // characteristics' current values and effective maxima, the armour, the step bonus). The
        // levels' bounds too, but not what a level raises (the maxima, the skills' values and
        // levels): the server tells those.
        perso.Suivre_Niveaux();
        perso.Actualiser_Bonus();
        perso.Ressources_Verifications();
    }
    messages.Infos_PartieEnCours(id);
    if (e.Partie && e.Partie->EnCours < ClsJeuPartie::EnJeu) {
        // The server's game is over: the player is told why the game ends, once.
        if (e.FinPartie == 0) Abandonner("MessageServeurFinPartie");
        e.FinPartie = -1;  // True
    }
    messages.Infos_Monde_Encours(id);
}

void Demandes_Ouverture(int16_t joueur) {
    auto& e = ostra::Etat();
    if (!e.Reseau || !e.ComMessages || !e.Reseau->Client) return;
    if (joueur < 0 || static_cast<size_t>(joueur) >= e.NumerosPersosJoueurs.size()) return;
    const int32_t indice = e.NumerosPersosJoueurs[static_cast<size_t>(joueur)];
    if (!e.Persos.Contient(indice)) return;
    const ClsJeuPerso& perso = e.Persos(indice);
    ClsComMessages& m = *e.ComMessages;
    const int32_t id = e.Reseau->PlayerID;
    m.Infos_Perso_Caracs(indice, id);
    Demander_Batiment(m, indice, perso, id);
    m.Infos_Perso_Caracs2(indice, id);
    m.Infos_Perso_Competences2(indice, id);
    m.Infos_Perso_InventaireMaison(indice, id);
}

void Quitter_Partie() {
    auto& e = ostra::Etat();
    if (!e.Reseau || !e.ComMessages || !e.Reseau->Client || !e.Reseau->Connecte) return;
    e.ComMessages->Infos_Perso_IndiceSupprimer(e.Reseau->PlayerID);
}

void Dernieres_Nouvelles() {
    auto& e = ostra::Etat();
    if (!e.Reseau || !e.ComMessages || !e.Reseau->Connecte) return;
    ClsComReseau& reseau = *e.Reseau;
    ClsComMessages& messages = *e.ComMessages;
    if (reseau.Serveur) {
        messages.Dire_Fichiers_Fin_Partie();
        return;
    }
    if (!reseau.Client || (e.Partie && e.Partie->EnCours < ClsJeuPartie::EnJeu)) return;
    messages.FichiersAttendus.clear();
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        if (e.Persos(i).Joueur == reseau.PlayerID) messages.Infos_Perso_Fichier(i, reseau.PlayerID);
    }
    if (messages.FichiersAttendus.empty()) return;
    if (!Attendre(reseau, messages, kAttenteFichiersMax, [&] { return messages.FichiersAttendus.empty(); })) {
        // A server of an earlier version does not answer 1/21; one that stopped answers nothing.
        ostra::Journaliser("réseau : le serveur n'a pas dit à temps ce que gardent les fichiers des personnages ; "
                           "ils sont sauvegardés tels que ce poste les tient");
    }
    messages.FichiersAttendus.clear();
}

void Fin_Tick_Serveur() {
    auto& e = ostra::Etat();
    if (!e.Reseau) return;
    e.Reseau->Rafraichir_Joueurs();
    e.Reseau->Joueur_Tous_InfosAJour(false);
}

}  // namespace ModPartieReseau
