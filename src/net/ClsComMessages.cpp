#include "net/ClsComMessages.h"

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "characters/ModCapacitesSpe.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsCommande.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "engine/ModCommandes.h"
#include "engine/ModDialogue.h"
#include "net/ClsComMessagesMonde.h"
#include "net/ClsComReseau.h"
#include "saves/ModSavPerso.h"
#include "world/ModScenario.h"

using ostra::net::MessageReseau;

namespace {

std::string Nom(const MessageReseau& m) {
    return std::to_string(m.Categorie1) + "/" + std::to_string(m.Categorie2) + " (" + std::to_string(m.Indice1) +
           ", " + std::to_string(m.Indice2) + ")";
}

bool PartieEnJeu() {
    const auto& partie = ostra::Etat().Partie;
    return partie && partie->EnCours == ClsJeuPartie::EnJeu;
}

// The whole number a text carries; nothing when it is not one.
std::optional<int32_t> EntierComMessages(const std::string& texte) { return ostra::EntierStrict(ostra::Rogner(texte)); }

// The character messages a joining client sends for its own character, and nothing else of kind 5.
bool CodeDuJoin(int16_t code) {
    switch (code) {
        case 1: case 2: case 3: case 15: case 17: case 27: case 28: case 29: case 30:
        case 31: case 32: case 33: case 34: case 35: case 36: case 37: case 38: case 39: case 40: case 41:
        case 43: case 77: case 78: case 89:
            return true;
        default:
            return false;
    }
}

// Orders a player may give its soldiers and summoned creatures as well as its own character: those the
// squad code writes for each soldier (walk, AI switch, place in the group, AI order and target, the
// acknowledgement, the attacks, stop, attitude). Its other orders name the player's own character.
bool CommandeDeChef(int16_t categorie) {
    switch (categorie) {
        case 0: case 6: case 14: case 15: case 16: case 20: case 21: case 22: case 23: case 50: case 78:
            return true;
        default:
            return false;
    }
}

// Whether the character at `indice` is the sender's own, or (for the leaders' orders) a soldier one
// of the sender's characters commands, by the rule its interface selects by (ModDialogue::
// Soldat_Commande): not a soldier's soldier, a dead soldier or a projectile in flight.
bool Controle(int32_t indice, int32_t expediteur, bool soldats) {
    const auto& persos = ostra::Etat().Persos;
    if (!persos.Contient(indice)) return false;
    const ClsJeuPerso& p = persos(indice);
    if (p.Joueur == expediteur) return true;
    // Another player's character is that player's, whoever leads it.
    if (!soldats || p.Joueur > 0) return false;
    return ModDialogue::Soldat_Commande(p.NumeroChef, indice) && persos(p.NumeroChef).Joueur == expediteur;
}

}  // namespace

// ---- What the catalogue reaches outside the model: the program plugs in the lobby's chat list and the
// window system's events; tests and tools plug in their own.

void ClsComMessages::Liens::AjouterChat(const std::string& ligne) { ostra::Journaliser("réseau : discussion : " + ligne); }
void ClsComMessages::Liens::Monde_Debut(int32_t IDJoueur) {
    if (catalogue_) catalogue_->Monde_Debut(IDJoueur);
}
void ClsComMessages::Liens::Perso_Envoyer(int32_t Indice, int32_t NumeroPerso, int32_t IDJoueur) {
    if (catalogue_) catalogue_->Perso_Envoyer(Indice, NumeroPerso, IDJoueur);
}
void ClsComMessages::Liens::Repondre_Fenetre(int16_t Code, int32_t Indice, int32_t IDJoueur) {
    if (catalogue_) catalogue_->Repondre_Fenetre(Code, Indice, IDJoueur);
}
void ClsComMessages::Liens::Analyser_Monde(const MessageReseau&) {}
void ClsComMessages::Liens::Compter_Citoyens() { ModScenario::Compter_Citoyens(); }
double ClsComMessages::Liens::Secondes() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
void ClsComMessages::Liens::TraiterEvenements() {}

ClsComMessages::ClsComMessages(ClsComReseau& reseau, Liens& liens) : reseau_(reseau), liens_(&liens) {
    liens.catalogue_ = this;
}

// ---- Senders.

void ClsComMessages::Envoyer(int16_t c1, int16_t c2, int32_t i1, int32_t i2, std::string_view v1,
                             std::string_view v2, int32_t IDJoueur, bool ToutJoueurs) {
    reseau_.Message_Envoyer(c1, c2, i1, i2, v1, v2, IDJoueur, ToutJoueurs);
}

void ClsComMessages::Requete(int16_t code, int32_t Indice, int32_t IDJoueur) {
    Envoyer(Infos, code, Indice, IDJoueur, "", "", -1);
}

void ClsComMessages::MessageChat(std::string_view Message, std::string_view NomJoueur) {
    Envoyer(Chat, 0, 0, 0, Message, NomJoueur, 0, true);
}
void ClsComMessages::Commandes(const ClsCommande& c) {
    Envoyer(Commande, c.Categorie, c.Indice, 0, c.Var1, c.Var2, -1);
}
void ClsComMessages::Infos_Partie(int32_t IDJoueur) { Requete(0, 0, IDJoueur); }
void ClsComMessages::Infos_PartieEnCours(int32_t IDJoueur) { Requete(1, 0, IDJoueur); }
void ClsComMessages::Infos_Monde(int32_t IDJoueur) {
    if (reseau_.Client) mondeDemande_ = true;
    Requete(2, 0, IDJoueur);
}
void ClsComMessages::Infos_Monde_Encours(int32_t IDJoueur) { Requete(3, 0, IDJoueur); }
void ClsComMessages::Infos_Perso_Caracs(int32_t Indice, int32_t IDJoueur) { Requete(4, Indice, IDJoueur); }
void ClsComMessages::Infos_Perso_Caracs2(int32_t Indice, int32_t IDJoueur) { Requete(5, Indice, IDJoueur); }
void ClsComMessages::Infos_Perso_Ressources(int32_t Indice, int32_t IDJoueur) { Requete(6, Indice, IDJoueur); }
void ClsComMessages::Infos_Perso_Inventaire(int32_t Indice, int32_t IDJoueur) { Requete(7, Indice, IDJoueur); }
void ClsComMessages::Infos_Perso_InventaireMaison(int32_t Indice, int32_t IDJoueur) { Requete(8, Indice, IDJoueur); }
void ClsComMessages::Infos_Perso_Competences(int32_t Indice, int32_t IDJoueur) { Requete(9, Indice, IDJoueur); }
void ClsComMessages::Infos_Perso_Bestiaire(int32_t Indice, int32_t IDJoueur) { Requete(10, Indice, IDJoueur); }
void ClsComMessages::Infos_Maison(int32_t Indice, int32_t IDJoueur) { Requete(11, Indice, IDJoueur); }
void ClsComMessages::Infos_Chateau(int32_t Indice, int32_t IDJoueur) { Requete(12, Indice, IDJoueur); }
void ClsComMessages::Infos_Perso_IndiceNouveau(std::string_view NomPerso, int32_t IDJoueur) {
    mondeDemande_ = false;
    Envoyer(Infos, 13, IDJoueur, 0, NomPerso, reseau_.Cle_Installation(), -1);
}
void ClsComMessages::Infos_Perso_IndiceSupprimer(int32_t IDJoueur) { Envoyer(Infos, 14, IDJoueur, 0, "", "", -1); }
void ClsComMessages::Infos_Perso_EstTonJoueur(int32_t Indice, std::string_view NomPerso, int32_t IDJoueur,
                                              bool AutreCle) {
    // The second text was always empty: a client of an earlier version reads past it.
    Envoyer(Infos, 15, Indice, 0, NomPerso, AutreCle ? "1" : "", IDJoueur);
}
void ClsComMessages::Infos_Perso_Refuse(int32_t Raison, int32_t IDJoueur) {
    Envoyer(Infos, 18, Raison, IDJoueur, "", "", IDJoueur);
}
void ClsComMessages::Infos_Commandes_Rendues(int32_t Numero, int32_t IDJoueur) {
    Envoyer(Infos, 20, Numero, IDJoueur, "", "", IDJoueur);
}
void ClsComMessages::Commandes_Executees() {
    for (auto& [id, n] : numerosCommandes_) n.execute = n.lu;
}
void ClsComMessages::Infos_Cle_Salon(int32_t IDJoueur) {
    AttenteCleSalon = true;
    DebutAttenteCle = liens_->Secondes();
    RefusSalon = 0;
    Envoyer(Infos, 19, IDJoueur, 0, "", reseau_.Cle_Installation(), -1);
}
void ClsComMessages::Infos_Cle_Salon_Reponse(int32_t Raison, int32_t IDJoueur) {
    if (Raison != 0) {
        // The other players are told too, so that no lobby tells or lists the refused program, even
        // while it stays in the session (its box open, or a program of an earlier version).
        reseau_.Joueur_Refuse(IDJoueur);
        Envoyer(Infos, 19, Raison, IDJoueur, "", "", 0, true);
        return;
    }
    // A newcomer taken learns first which players in the session were refused, before its own answer
    // (after which its lobby lists the players who were there before it).
    for (const int32_t refuse : reseau_.Joueurs_Refuses())
        if (refuse != IDJoueur) Envoyer(Infos, 19, RefusMemeInstallation, refuse, "", "", IDJoueur);
    Envoyer(Infos, 19, Raison, IDJoueur, "", "", 0, true);
    reseau_.Joueur_Admis(IDJoueur);
}
void ClsComMessages::Dire_Refus_Aux_Autres(int32_t IDJoueur) {
    reseau_.Joueur_Refuse(IDJoueur);
    for (int16_t j = 1; j <= reseau_.lngNumJoueurs; ++j) {
        const int32_t autre = reseau_.Joueur_ID(j);
        if (autre > 0 && autre != IDJoueur && autre != reseau_.PlayerID)
            Envoyer(Infos, 19, RefusMemeInstallation, IDJoueur, "", "", autre);
    }
}
void ClsComMessages::Infos_Perso_Competences2(int32_t Indice, int32_t IDJoueur) { Requete(16, Indice, IDJoueur); }
void ClsComMessages::Infos_Perso_Fichier(int32_t Indice, int32_t IDJoueur) {
    FichiersAttendus.insert(Indice);
    Requete(21, Indice, IDJoueur);
}
void ClsComMessages::Infos_Perso_Fichier_Fin(int32_t Indice, int32_t IDJoueur) {
    Envoyer(Infos, 21, Indice, IDJoueur, "", "", IDJoueur);
}
void ClsComMessages::Infos_Perso_ChargementTermine(int32_t Indice, int32_t IDJoueur) {
    // Only the joining player is told, with its own identifier: another client still waiting for its
    // character must not take this one for its own.
    if (IDJoueur <= 0 && joinTermine_.second == Indice) IDJoueur = joinTermine_.first;
    if (IDJoueur <= 0) {
        ostra::Journaliser("réseau : fin d'arrivée du personnage " + std::to_string(Indice) + " sans joueur ; non envoyée");
        return;
    }
    Envoyer(Infos, 17, Indice, IDJoueur, "", "", IDJoueur);
}

void ClsComMessages::Partie_(int32_t IDJoueur) {
    Partie_Mode(IDJoueur);
    Partie_EnCours(IDJoueur);
}
void ClsComMessages::Partie_Mode(int32_t IDJoueur) {
    const auto& partie = ostra::Etat().Partie;
    Envoyer(Partie, 0, 0, 0, ostra::EcrireEntier(partie ? partie->IndiceMode : 0), "", IDJoueur);
}
void ClsComMessages::Partie_EnCours(int32_t IDJoueur) {
    const auto& partie = ostra::Etat().Partie;
    Envoyer(Partie, 1, 0, 0, ostra::EcrireEntier(partie ? partie->EnCours : 0), "", IDJoueur);
}

// ---- The dispatcher and its checks.

bool ClsComMessages::Refuser(const MessageReseau& m, int32_t expediteur, const std::string& raison) {
    ++refuses_;
    // A peer sending refused records by the thousand must not fill the log: the first of each reason
    // is written, the others of the same second only counted.
    const double maintenant = liens_->Secondes();
    Vider_Journal_Refus(maintenant);
    std::string genre = "message " + std::to_string(m.Categorie1) + "/" + std::to_string(m.Categorie2) + " : ";
    bool citation = false;
    for (const char c : raison) {
        if (raison.size() > 512) break;
        if (c == '\xab') citation = true;       // the last byte of «
        if (c == '\xbb') citation = false;      // the last byte of »
        if (!citation && (c < '0' || c > '9')) genre += c;
    }
    auto [r, nouveau] = journalRefus_.try_emplace({expediteur, std::move(genre)});
    if (!nouveau) {
        ++r->second.compte;
        return false;
    }
    r->second.debut = maintenant;
    r->second.exemple = "message " + Nom(m) + " du joueur " + std::to_string(expediteur) + " refusé : " + raison;
    ostra::Journaliser("réseau : " + r->second.exemple);
    return false;
}

void ClsComMessages::Vider_Journal_Refus() { Vider_Journal_Refus(liens_->Secondes()); }

void ClsComMessages::Vider_Journal_Refus(double maintenant) {
    for (auto it = journalRefus_.begin(); it != journalRefus_.end();) {
        const RefusRetenus& r = it->second;
        if (maintenant - r.debut < kDureeJournalRefus && maintenant >= r.debut) {
            ++it;
            continue;
        }
        if (r.compte > 0) {
            ostra::Journaliser("réseau : " + std::to_string(r.compte) + " refus de plus en " +
                               std::to_string(static_cast<int>(kDureeJournalRefus)) + " s comme : " + r.exemple);
        }
        it = journalRefus_.erase(it);
    }
}

bool ClsComMessages::Admis(const MessageReseau& m, int32_t expediteur) {
    if (!reseau_.Connecte) return Refuser(m, expediteur, "aucune session ouverte");
    if (expediteur == reseau_.PlayerID) return Refuser(m, expediteur, "se présente comme ce joueur-ci");
    if (m.Categorie1 == Chat) return true;
    if (reseau_.Serveur) {
        switch (m.Categorie1) {
            case Infos:
            case Perso:
            case Commande:
                return true;  // each checked by its own receiver
            default:
                return Refuser(m, expediteur, "un client n'envoie pas ce genre de message");
        }
    }
    // A client: the world is the server's word only.
    if (reseau_.ServeurID == 0) reseau_.Identifier_Serveur();
    if (reseau_.ServeurID == 0 || expediteur != reseau_.ServeurID) {
        return Refuser(m, expediteur, "seul le serveur envoie ce genre de message");
    }
    if (m.Categorie1 == Commande) return Refuser(m, expediteur, "un client n'exécute pas de commandes");
    if (m.Categorie1 < Chat || m.Categorie1 > Commande) return Refuser(m, expediteur, "genre inconnu");
    return true;
}

void ClsComMessages::Analyser(const MessageReseau& m, bool ChatSeulement, int32_t expediteur) {
    if (ChatSeulement && (m.Categorie1 < Chat || m.Categorie1 > Partie)) return;
    if (!Admis(m, expediteur)) return;
    if (reseau_.Client && m.Categorie1 >= Monde && m.Categorie1 <= Effet) {
        if (ArriveeEnCours) return;
        // What the server broadcast before it sent the whole world is about a world this peer does
        // not hold yet; the whole world (the only sender of kind 3, from its first record 3/0)
        // replaces it.
        if (mondeDemande_) {
            if (m.Categorie1 != Monde) return;
            mondeDemande_ = false;
        }
    }
    switch (m.Categorie1) {
        case Chat:
            liens_->AjouterChat(m.Var1);
            break;
        case Infos:
            Analyser_Infos(m, expediteur);
            break;
        case Partie:
            Analyser_Partie(m);
            break;
        case Perso:
            if (reseau_.Serveur) {
                Analyser_Perso_Join(m, expediteur);
            } else {
                Appliquer_Monde(m, expediteur);
            }
            break;
        case Commande:
            Analyser_Commande(m, expediteur);
            break;
        default:
            Appliquer_Monde(m, expediteur);
            break;
    }
}

void ClsComMessages::Analyser_Partie(const MessageReseau& m) {
    auto& partie = ostra::Etat().Partie;
    if (!partie) return;
    const auto valeur = EntierComMessages(m.Var1);
    switch (m.Categorie2) {
        case 0:
            if (!valeur || *valeur < 0 || *valeur >= partie->NombreModes()) {
                Refuser(m, reseau_.ServeurID, "mode de jeu « " + m.Var1 + " » inconnu");
                return;
            }
            partie->IndiceMode = static_cast<int16_t>(*valeur);
            break;
        case 1:
            if (!valeur || *valeur < ClsJeuPartie::Arretee || *valeur > ClsJeuPartie::EnJeu) {
                Refuser(m, reseau_.ServeurID, "état de partie « " + m.Var1 + " » inconnu");
                return;
            }
            reseau_.Afficher_Information_Reseau_PartieEnCours(static_cast<int16_t>(*valeur));
            partie->EnCours = static_cast<int16_t>(*valeur);
            break;
        default:
            break;
    }
}

void ClsComMessages::Analyser_Infos(const MessageReseau& m, int32_t expediteur) {
    auto& e = ostra::Etat();
    const int16_t code = m.Categorie2;
    if (reseau_.Client) {
        switch (code) {
            case 15:
                if (!AttenteIndicePerso) {
                    Refuser(m, expediteur, "aucun personnage n'est attendu");
                    return;
                }
                if (m.Indice1 < 0) {
                    Refuser(m, expediteur, "numéro de personnage négatif");
                    return;
                }
                AttenteIndicePerso = false;
                reseau_.Installation_Admise();
                NouveauDepartAutreCle = m.Var2 == "1";
                if (e.NumerosPersosJoueurs.empty()) e.NumerosPersosJoueurs.push_back(0);
                e.NumerosPersosJoueurs[0] = m.Indice1;
                e.NumeroPersoJoueur = m.Indice1;
                liens_->Perso_Envoyer(0, m.Indice1, reseau_.ServeurID);
                return;
            case 18:
                if (!AttenteIndicePerso || m.Indice2 != reseau_.PlayerID) {
                    Refuser(m, expediteur, "aucune arrivée de ce joueur n'attend de réponse");
                    return;
                }
                AttenteIndicePerso = false;
                RefusArrivee = m.Indice1 == RefusMemeInstallation || m.Indice1 == RefusPersoIndistinct ? m.Indice1 : -1;
                if (RefusArrivee == RefusMemeInstallation) reseau_.Installation_Refusee();
                return;
            case 19:
                if (m.Indice2 != reseau_.PlayerID) {
                    // The server took another newcomer: its arrival is told now. It refused one: that
                    // one is told nowhere.
                    if ((m.Indice1 != 0 && m.Indice1 != RefusMemeInstallation) || m.Indice2 <= 0) {
                        Refuser(m, expediteur, "réponse à un autre joueur illisible");
                        return;
                    }
                    if (m.Indice1 == 0) {
                        reseau_.Joueur_Admis(m.Indice2);
                    } else {
                        reseau_.Joueur_Refuse(m.Indice2);
                    }
                    return;
                }
                if (!AttenteCleSalon) {
                    Refuser(m, expediteur, "aucune clé de ce joueur n'attend de réponse");
                    return;
                }
                if (m.Indice1 != 0 && m.Indice1 != RefusMemeInstallation) {
                    Refuser(m, expediteur, "raison de refus inconnue");
                    return;
                }
                AttenteCleSalon = false;
                RefusSalon = m.Indice1;
                if (RefusSalon == 0) {
                    reseau_.Installation_Admise();
                } else {
                    reseau_.Installation_Refusee();
                }
                return;
            case 20:
                if (m.Indice2 != reseau_.PlayerID || !ModCommandes::Commandes_Rendues(m.Indice1))
                    Refuser(m, expediteur, "numéro d'ordre rendu inconnu (" + std::to_string(m.Indice1) + ")");
                return;
            case 21:
                if (m.Indice2 != reseau_.PlayerID || FichiersAttendus.erase(m.Indice1) == 0)
                    Refuser(m, expediteur, "aucune réponse sur ce fichier de personnage n'est attendue");
                return;
            case 17:
                if (m.Indice2 != reseau_.PlayerID || e.NumerosPersosJoueurs.empty() ||
                    m.Indice1 != e.NumerosPersosJoueurs[0]) {
                    Refuser(m, expediteur, "ce personnage n'est pas le sien");
                    return;
                }
                ChargementPersoTermine = true;
                return;
            default:
                Refuser(m, expediteur, "une demande ne va qu'au serveur");
                return;
        }
    }

    // The server: the requests of clients, each naming its sender.
    if (code < 0 || (code > 16 && code != 19 && code != 21) || code == 15) {
        Refuser(m, expediteur, "un client n'envoie pas ce code");
        return;
    }
    const int32_t demandeur = code == 13 || code == 14 || code == 19 ? m.Indice1 : m.Indice2;
    if (demandeur != expediteur) {
        Refuser(m, expediteur, "demande au nom du joueur " + std::to_string(demandeur));
        return;
    }
    if (code == 21) {
        // A client whose game ends: answered in the next tick, once the commands it sent before have
        // run; at once when the game is stopped (nothing changes any more) or the character is not its
        // player's (the end alone: its client has nothing more to wait for).
        const bool sien = FenetreVisible(code, m.Indice1, expediteur);
        if (!sien) Refuser(m, expediteur, "ce personnage n'est pas le sien");
        if (sien && PartieEnJeu()) {
            fichiersDemandes_.emplace(expediteur, m.Indice1);
            return;
        }
        if (sien) Perso_Fichier(m.Indice1, expediteur);
        Infos_Perso_Fichier_Fin(m.Indice1, expediteur);
        return;
    }
    // Asking for the game's mode and state, and telling the end of a tick, need no game.
    if (code != 0 && code != 1 && code != 3 && code != 19 && !PartieEnJeu()) {
        Refuser(m, expediteur, "aucune partie en cours");
        return;
    }
    switch (code) {
        case 0:
            Partie_(expediteur);
            return;
        case 1:
            Partie_EnCours(expediteur);
            return;
        case 2:
            if (joins_.count(expediteur) != 0) {
                Refuser(m, expediteur, "son personnage n'est pas encore complet");
                return;
            }
            // The whole world is the heaviest answer there is: it goes once to each join.
            if (mondesDus_.erase(expediteur) == 0) {
                Refuser(m, expediteur, "le monde entier ne va qu'une fois à chaque arrivée");
                return;
            }
            liens_->Monde_Debut(expediteur);
            return;
        case 3:
            reseau_.Joueur_InfosAJour(expediteur, true);
            if (clientsEnJeu_.count(expediteur) != 0) {
                finsDeTick_[expediteur] = liens_->Secondes();
                chargent_.erase(expediteur);
                silencieux_.erase(expediteur);
            }
            // The window answers of this end of tick, or of one before it in this reading, went out
            // after the queue ran the records read before this reading.
            if (const auto n = numerosCommandes_.find(expediteur); n != numerosCommandes_.end() && n->second.execute != n->second.dit) {
                n->second.dit = n->second.execute;
                Infos_Commandes_Rendues(n->second.dit, expediteur);
            }
            return;
        case 19: {
            // A lobby client's key: only before its character is in the game. Told again, it replaces
            // the one it told (a key may change; the loopback gives a gone player's identifier again).
            if (joins_.count(expediteur) != 0 || joueursArrives_.count(expediteur) != 0) {
                Refuser(m, expediteur, "son personnage est déjà dans la partie");
                return;
            }
            if (sessionClesSalon_ != reseau_.SessionsCreees) {
                clesSalon_.clear();
                clesEnAttente_.clear();
                sessionClesSalon_ = reseau_.SessionsCreees;
            }
            clesSalon_.erase(expediteur);
            clesEnAttente_.erase(expediteur);
            const std::string cleLue = ostra::LireCleJoueur(m.Var2);
            if (cleLue.empty()) {
                Refuser(m, expediteur, "clé d'installation illisible");
                return;
            }
            const std::string cle = ostra::EmpreinteCleJoueur(cleLue);
            if (!Decider_Cle_Salon(expediteur, cle, false)) {
                clesEnAttente_[expediteur] = {cle, liens_->Secondes(), ++ordreCles_};
                ostra::Journaliser("réseau : la clé d'installation du joueur " + std::to_string(expediteur) +
                                   " est celle d'un joueur de la session ; elle attend que sa connexion se taise");
            }
            return;
        }
        case 13: {
            if (joins_.count(expediteur) != 0) {
                Refuser(m, expediteur, "un personnage attend déjà ses messages");
                return;
            }
            // One character per player until it leaves: a join repeated in a loop would fill the world.
            if (joueursArrives_.count(expediteur) != 0) {
                Refuser(m, expediteur, "son personnage est déjà dans la partie");
                return;
            }
            // A player's character is its installation's key's, its lobby name's and its character
            // name's together: two players who keep the shipped lobby name and play the shipped
            // character are two installations, two keys, two characters.
            const std::optional<std::string> nomJoueur = reseau_.Joueur_Nom_ID(expediteur);
            if (!nomJoueur) {
                Refuser(m, expediteur, "joueur inconnu de la session");
                return;
            }
            const std::string cleLue = ostra::LireCleJoueur(m.Var2);
            if (cleLue.empty()) {
                // A client of a version that sends no key: the server could not tell it from another
                // player of its names, and its character could not be given back to it alone.
                Refuser(m, expediteur, m.Var2 == " " || m.Var2.empty() ? "arrivée sans clé d'installation (version du jeu antérieure)"
                                                                       : "clé d'installation illisible");
                return;
            }
            // The server keeps the key's fingerprint only, in memory and in the world file.
            const std::string cle = ostra::EmpreinteCleJoueur(cleLue);
            // Two players of one installation (one program folder, or a copy of it with its settings)
            // cannot be told apart: the second is refused while the first plays. The lobby refused it
            // already when it told its key there; the key may have changed since.
            // A player whose connection has been silent for kSilenceConnexion is a program that
            // stopped: the one coming back with its key takes its place.
            for (auto it = joueursReseau_.begin(); it != joueursReseau_.end();) {
                const int32_t autre = it->first;
                if (it->second.Cle != cle || autre == expediteur) {
                    ++it;
                    continue;
                }
                if (Ceder_Place(autre, expediteur)) {
                    it = joueursReseau_.upper_bound(autre);
                    continue;
                }
                Refuser(m, expediteur, "la clé d'installation du joueur " + std::to_string(autre) + " est déjà dans la partie");
                Infos_Perso_Refuse(RefusMemeInstallation, expediteur);
                Dire_Refus_Aux_Autres(expediteur);
                return;
            }
            const JoueurReseau joueur{*nomJoueur, cle};
            // A character that left comes back as it left: what it held, its house, fief and
            // experience are still its own, and a second start would make goods out of nothing. Only
            // its own player takes it back.
            const int32_t garde = Perso_Garde(m.Var1, joueur);
            if (garde == kPersoIndistinct) {
                Refuser(m, expediteur, "plusieurs personnages gardés sans clé portent ses noms");
                Infos_Perso_Refuse(RefusPersoIndistinct, expediteur);
                return;
            }
            if (garde >= 0) {
                ClsJeuPerso& c = e.Persos(garde);
                gardes_.erase(garde);
                c.Joueur = expediteur;
                e.JoueursPersosReseau[garde] = joueur;
                joueursReseau_[expediteur] = joueur;
                retours_[expediteur] = garde;
                joins_[expediteur] = garde;
                joueursArrives_.insert(expediteur);
                Infos_Perso_EstTonJoueur(garde, m.Var1, expediteur);
                return;
            }
            // The counts the clients accept: a world beyond them would put every client out of step.
            using namespace ostra::net::reception;
            const bool nouveauFief = e.Jeu != nullptr && e.Jeu->Confrontation;
            if (e.Persos.Nombre() >= kPersosMax || (nouveauFief && e.Fiefs.Nombre() >= kFiefsMax)) {
                Refuser(m, expediteur, "le monde n'a plus de place pour un personnage");
                return;
            }
            const int32_t indice = ModCapacitesSpe::Ajouter_Perso(expediteur);
            if (!e.Persos.Contient(indice)) {
                Refuser(m, expediteur, "le personnage n'a pas pu être créé");
                return;
            }
            if (e.Parametres) e.Persos(indice).Changer_Race_Personnage_Equipement(*e.Parametres);
            {
                const ClsJeuPerso& c = e.Persos(indice);
                auto& donnes = objetsDonnes_[expediteur];
                donnes.clear();
                for (int16_t k = 0; k < c.Nombre_Objets_Equipes(); ++k)
                    if (c.Objet_Equipes_Type(k) >= 0) ++donnes[c.Objet_Equipes_Type(k)];
                for (int16_t k = 0; k < c.Nombre_Objets_Inventaire(); ++k)
                    if (c.Objet_Inventaire_Actif(k) && c.Objet_Inventaire_Type(k) >= 0)
                        donnes[c.Objet_Inventaire_Type(k)] += std::max<int32_t>(c.Objet_Inventaire_Nombre(k), 1);
                // The kit of the race it was made with is no gift of the server's: the race the client
                // tells takes it back, and the bound counts the told race's own kit. Kept, it let every
                // joining character keep one club more than its file gave it.
                if (e.Parametres && c.Race >= 0 && c.Race < e.Parametres->NombreRaces) {
                    const ClsJeuParam& p = *e.Parametres;
                    auto retirer = [&donnes](int16_t type) {
                        const auto it = donnes.find(type);
                        if (it != donnes.end() && --it->second <= 0) donnes.erase(it);
                    };
                    for (int16_t j = 0; j < p.Race_NombreObjets(c.Race); ++j) retirer(p.Race_Objet(c.Race, j));
                    for (int16_t j = 0; j < p.Race_NombreEquipement(c.Race); ++j) retirer(p.Race_Equipement(c.Race, j));
                }
            }
            liens_->Compter_Citoyens();
            e.JoueursPersosReseau[indice] = joueur;
            joueursReseau_[expediteur] = joueur;
            joins_[expediteur] = indice;
            // A client's records are numbered from 1 in each game it plays.
            numerosCommandes_.erase(expediteur);
            joueursArrives_.insert(expediteur);
            // A character of its names kept under another key: the player of a lost key gets a new start,
            // and is told why.
            const bool autreCle = Perso_Garde_Autre_Cle(m.Var1, joueur);
            if (autreCle)
                ostra::Journaliser("réseau : le joueur " + std::to_string(expediteur) + " (" + joueur.Nom +
                            ") prend un nouveau départ : son personnage " + m.Var1 +
                            " gardé l'est sous une autre clé d'installation");
            Infos_Perso_EstTonJoueur(indice, m.Var1, expediteur, autreCle);
            return;
        }
        case 14:
            Quitter(expediteur);
            return;
        default:
            break;
    }
    // Window data: codes 4 to 12 and 16, about a character, a house or a castle that must exist.
    bool existe = false;
    if (code == 11) {
        existe = e.Maisons.Contient(m.Indice1);
    } else if (code == 12) {
        existe = e.Chateaux.Contient(m.Indice1);
    } else {
        existe = e.Persos.Contient(m.Indice1);
    }
    if (!existe) {
        Refuser(m, expediteur, "rien à cette place");
        return;
    }
    if (!FenetreVisible(code, m.Indice1, expediteur)) {
        Refuser(m, expediteur, "ses fenêtres ne montrent pas ce que demande ce code");
        return;
    }
    if (reseau_.Joueur_InfosAJour(expediteur)) return;  // asked after its end of tick: not answered
    liens_->Repondre_Fenetre(code, m.Indice1, expediteur);
}

void ClsComMessages::Analyser_Perso_Join(const MessageReseau& m, int32_t expediteur) {
    const auto join = joins_.find(expediteur);
    if (join == joins_.end()) {
        Refuser(m, expediteur, "aucun personnage de ce joueur n'attend ses messages");
        return;
    }
    if (m.Indice1 != join->second) {
        Refuser(m, expediteur, "ce n'est pas le personnage de son arrivée (" + std::to_string(join->second) + ")");
        return;
    }
    if (!CodeDuJoin(m.Categorie2)) {
        Refuser(m, expediteur, "un client n'envoie pas ce code");
        return;
    }
    if (!ostra::Etat().Persos.Contient(m.Indice1)) {
        joins_.erase(join);
        retours_.erase(expediteur);
        Refuser(m, expediteur, "le personnage n'existe plus");
        return;
    }
    // Experience as a character file may hold it: a finite number, never below 0 (no rule takes
    // experience away).
    if (m.Categorie2 >= 31 && m.Categorie2 <= 40) {
        const auto v = ostra::ReelStrict(ostra::Rogner(m.Var1));
        if (!v || !std::isfinite(*v) || *v < 0 || *v >= DBL_MAX) {
            Refuser(m, expediteur, "expérience hors de ce qu'un fichier de personnage peut tenir");
            return;
        }
    }
    // A character taking its place back is what the world holds of it: its file's fields would give
    // it its kit, objects, fief and team a second time. But its file is the source of what it learnt
    // and of its player's choices, as for a character entering a saved world: those come from the
    // file (the experience the world holds stays where it is further on). Its last message ends the
    // join.
    if (retours_.count(expediteur) != 0) {
        if (m.Categorie2 != 89) {
            Reprendre_Du_Fichier(m, expediteur);
            return;
        }
        auto& e = ostra::Etat();
        ClsJeuPerso& c = e.Persos(m.Indice1);
        c.Gestion_Tous_Niveaux();
        c.Actualiser_Bonus();
        if (e.AffApparences && e.Parametres) ModSavPerso::Preparer_Perso(m.Indice1);
        joinTermine_ = {expediteur, m.Indice1};
        joins_.erase(join);
        retours_.erase(expediteur);
        mondesDus_.insert(expediteur);
        Infos_Perso_ChargementTermine(m.Indice1, m.Indice2);
        return;
    }
    // In a confrontation each player plays a fief of its own, the one the server made for its new
    // character (ModCapacitesSpe::Ajouter_Perso): the fief its client tells, its file's team, would
    // put it in another player's and leave its own with nobody.
    if (m.Categorie2 == 2 && ostra::Etat().Jeu && ostra::Etat().Jeu->Confrontation) return;
    // The last message of the join ends it, whatever its receiver does.
    if (m.Categorie2 == 89) {
        const int32_t indice = join->second;
        joinTermine_ = {expediteur, indice};
        joins_.erase(join);
        mondesDus_.insert(expediteur);
        Borner_Objets_Join(indice, expediteur);
        // Its race's free talents and its file's treasures came as objects: they take effect here, as
        // a local start's do, before its levels and bonuses are worked out.
        auto& e = ostra::Etat();
        if (e.Parametres && e.Persos.Contient(indice)) e.Persos(indice).Objets_Utilisation_Automatique(*e.Parametres);
    }
    Appliquer_Monde(m, expediteur);
    // Its citizens were counted when the server made it, before its client told its fief.
    if (m.Categorie2 == 89) liens_->Compter_Citoyens();
    // A player holds it from now on, as the roster marks a local player's: a world saved with it
    // remembers whose it was, and gives it back to its player when loaded (ModMain::Preparer_Partie).
    if (m.Categorie2 == 89 && ostra::Etat().Persos.Contient(m.Indice1)) ostra::Etat().Persos(m.Indice1).ControleJoueur = true;
    // The race, the join's first message, is its character's first race change: the server made the
    // character of race 0 with race 0's goods, and a race told as a field comes without goods. Its own
    // race's come now and race 0's go (its objects are then the client's, told slot by slot after, and
    // bounded at the end), as a character file's race change gives them.
    auto& e = ostra::Etat();
    if (m.Categorie2 == 3 && e.Parametres && e.Persos.Contient(m.Indice1)) {
        ClsJeuPerso& c = e.Persos(m.Indice1);
        const bool feminin = c.Feminin;
        c.Changer_Race_Personnage(c.Race, *e.Parametres, false);
        c.Feminin = feminin;
    }
}

void ClsComMessages::Borner_Objets_Join(int32_t indice, int32_t expediteur) {
    // A character arrives with what its file gives it: its race's starting objects and the race's
    // treasures it bought, one of each listed, worn or carried. Anything beyond is taken back before it
    // is completed.
    auto& e = ostra::Etat();
    if (!e.Parametres || !e.Persos.Contient(indice)) return;
    const ClsJeuParam& p = *e.Parametres;
    ClsJeuPerso& c = e.Persos(indice);
    // Besides, what the server itself gave the new character when it made it.
    std::map<int16_t, int32_t> liste = objetsDonnes_[expediteur];
    objetsDonnes_.erase(expediteur);
    if (c.Race >= 0 && c.Race < p.NombreRaces) {
        for (int16_t j = 0; j < p.Race_NombreObjets(c.Race); ++j) ++liste[p.Race_Objet(c.Race, j)];
        // Its race's starting equipment, which its file's race change gave it (an elf's bow).
        for (int16_t j = 0; j < p.Race_NombreEquipement(c.Race); ++j) ++liste[p.Race_Equipement(c.Race, j)];
    }
    // A worn object may also keep its place in the inventory: each side is bounded on its own.
    std::map<int16_t, int32_t> permis = liste;
    int32_t repris = 0;
    for (int16_t k = 0; k < c.Nombre_Objets_Equipes(); ++k) {
        const int16_t type = c.Objet_Equipes_Type(k);
        if (type < 0) continue;
        if (permis[type] > 0) {
            --permis[type];
        } else {
            c.Objet_Equipes_Type(k, -1);
            ++repris;
        }
    }
    permis = liste;
    for (int16_t k = 0; k < c.Nombre_Objets_Inventaire(); ++k) {
        if (!c.Objet_Inventaire_Actif(k)) continue;
        const int16_t type = c.Objet_Inventaire_Type(k);
        const int32_t nombre = std::max<int32_t>(c.Objet_Inventaire_Nombre(k), 1);
        const int32_t garde = type >= 0 ? std::min(nombre, permis[type]) : 0;
        if (type >= 0) permis[type] -= garde;
        if (garde == nombre) continue;
        repris += nombre - garde;
        if (garde > 0) {
            c.Objet_Inventaire_Nombre(k, static_cast<int16_t>(garde));
        } else {
            c.Objet_Inventaire_Actif(k, false);
            c.Objet_Inventaire_Type(k, -1);
            c.Objet_Inventaire_Nombre(k, 0);
        }
    }
    if (repris > 0) {
        ++refuses_;
        ostra::Journaliser("réseau : " + std::to_string(repris) + " objet(s) du personnage " + std::to_string(indice) +
                           " du joueur " + std::to_string(expediteur) +
                           " repris : son fichier ne peut pas les lui donner");
    }
}

void ClsComMessages::Analyser_Commande(const MessageReseau& m, int32_t expediteur) {
    // Every record read counts, whatever becomes of it: a client's clicks wait for the records that
    // move its objects until the server says it read them (1/20). Only numbers upward: a record
    // written without one (0) or out of order tells nothing.
    if (auto& n = numerosCommandes_[expediteur]; m.Indice2 > n.lu) n.lu = m.Indice2;
    if (!PartieEnJeu()) {
        Refuser(m, expediteur, "aucune partie en cours");
        return;
    }
    const ModCommandes::DefinitionCommande* d = ModCommandes::Definition(m.Categorie2);
    if (d == nullptr) {
        Refuser(m, expediteur, "commande inconnue");
        return;
    }
    const auto texte = [](const std::string& t) { return t == " " ? std::string() : t; };
    const ClsCommande c{m.Categorie2, m.Indice1, texte(m.Var1), texte(m.Var2)};
    // The player's previous record refused: this one goes with it when the window wrote it as its
    // follow-up (the emptying of a slot, the cursor's new content), or the object would be lost.
    const auto precedente = commandesRefusees_.find(expediteur);
    if (precedente != commandesRefusees_.end()) {
        const bool suite = ModCommandes::Suite_Ecrite_Avec(precedente->second, c);
        commandesRefusees_.erase(precedente);
        if (suite) {
            Refuser(m, expediteur, "l'ordre écrit avant lui a été refusé");
            return;
        }
    }
    const auto refuser = [&](const std::string& raison) {
        commandesRefusees_[expediteur] = c;
        Refuser(m, expediteur, raison);
    };
    if (!d->Distant) {
        refuser("un joueur distant ne peut pas donner cette commande");
        return;
    }
    // Texts longer than any the game writes are refused; a peer that sends them is named once.
    std::string trop;
    if (!ModCommandes::Verifier_Textes_Distants(c, trop)) {
        ++refuses_;
        commandesRefusees_[expediteur] = c;
        if (textesTropLongs_.insert(expediteur).second) {
            ostra::Journaliser("réseau : message " + Nom(m) + " du joueur " + std::to_string(expediteur) +
                               " refusé : " + trop + " (ses textes trop longs ne sont plus signalés)");
        }
        return;
    }
    // The second record of a two-part order belongs to its first, which named the character.
    if (!d->SecondePartie && !Controle(m.Indice1, expediteur, CommandeDeChef(m.Categorie2))) {
        refuser("le personnage " + std::to_string(m.Indice1) + " n'est pas à ce joueur");
        return;
    }
    std::string raison;
    if (!ModCommandes::Verifier(c, raison)) {
        refuser(raison);
        return;
    }
    // An object named by its type must be the one the character holds at the cursor now; the queue
    // checks it again when the order runs.
    if (!ModCommandes::Verifier_Objet_Tenu(c, raison)) {
        refuser(raison);
        return;
    }
    // What the player's own interface checks before it sends the order (the queue checks it again).
    if (!ModCommandes::Permise(c, nullptr, raison)) {
        refuser(raison);
        return;
    }
    ModCommandes::Ajouter_Commande_Distante(expediteur, m.Categorie2, m.Indice1, m.Var1, m.Var2);
}

// ---- What one client may cost the server.

std::set<int32_t> ClsComMessages::JoueursConnus() const {
    std::set<int32_t> ids = joueursArrives_;
    for (const auto& [id, perso] : joins_) ids.insert(id);
    for (const auto& [id, joueur] : joueursReseau_) ids.insert(id);
    for (const auto& [id, memoire] : memoiresClients_) ids.insert(id);
    for (const auto& [id, t] : finsDeTick_) ids.insert(id);
    for (const auto& [cle, r] : journalRefus_) ids.insert(cle.first);
    ids.insert(clientsEnJeu_.begin(), clientsEnJeu_.end());
    ids.insert(mondesDus_.begin(), mondesDus_.end());
    for (const auto& [id, t] : transferts_) ids.insert(id);
    ids.insert(silencieux_.begin(), silencieux_.end());
    ids.insert(textesTropLongs_.begin(), textesTropLongs_.end());
    return ids;
}

int32_t ClsComMessages::Perso_Garde(const std::string& Nom, const JoueurReseau& Joueur) {
    const auto& persos = ostra::Etat().Persos;
    int32_t sansCle = -1;
    int32_t sansCleNombre = 0;
    int32_t inconnu = -1;
    int32_t inconnus = 0;
    for (auto it = gardes_.begin(); it != gardes_.end();) {
        const int32_t i = it->first;
        // One taken by something else meanwhile (a slot the world reused) is no longer kept.
        if (!persos.Contient(i) || persos(i).Joueur != 0 || persos(i).Invocation()) {
            it = gardes_.erase(it);
            continue;
        }
        if (persos(i).Nom == Nom && it->second == JoueurReseau{}) {
            // A world saved before its network players were named: the join of the character's name
            // takes it, as it did then, while it is the only one.
            if (inconnu < 0) inconnu = i;
            ++inconnus;
        } else if (persos(i).Nom == Nom && it->second.Nom == Joueur.Nom) {
            if (it->second.Cle == Joueur.Cle) return i;
            // A world saved before keys were kept names its players by their lobby names alone: the
            // join of those names takes its character, as it did then, while it is the only one; of
            // two or more, the server cannot tell which is whose.
            if (it->second.Cle.empty()) {
                if (sansCle < 0) sansCle = i;
                ++sansCleNombre;
            }
        }
        ++it;
    }
    // The player's lobby name tells more than none: a character kept under it goes first.
    if (sansCleNombre > 1) return kPersoIndistinct;
    if (sansCle >= 0) return sansCle;
    return inconnus > 1 ? kPersoIndistinct : inconnu;
}

bool ClsComMessages::Perso_Garde_Autre_Cle(const std::string& Nom, const JoueurReseau& Joueur) const {
    const auto& persos = ostra::Etat().Persos;
    for (const auto& [i, garde] : gardes_) {
        if (!persos.Contient(i) || persos(i).Joueur != 0 || persos(i).Invocation()) continue;
        if (persos(i).Nom == Nom && garde.Nom == Joueur.Nom && !garde.Cle.empty() && garde.Cle != Joueur.Cle)
            return true;
    }
    return false;
}

std::set<int32_t> ClsComMessages::PersosGardes() const {
    std::set<int32_t> r;
    for (const auto& [i, joueur] : gardes_) r.insert(i);
    return r;
}

void ClsComMessages::Garder(int32_t Indice) {
    auto& e = ostra::Etat();
    if (!e.Persos.Contient(Indice)) return;
    const auto joueur = e.JoueursPersosReseau.find(Indice);
    if (joueur != e.JoueursPersosReseau.end()) gardes_[Indice] = joueur->second;
}

bool ClsComMessages::Reprendre_Du_Fichier(const MessageReseau& m, int32_t expediteur) {
    auto& e = ostra::Etat();
    ClsJeuPerso& c = e.Persos(m.Indice1);
    switch (m.Categorie2) {
        case 15: case 17: case 27: case 28: case 29: case 30: case 43:
            // The player's choices, as its file holds them.
            return Appliquer_Monde(m, expediteur);
        case 31: case 32: case 33: case 34: case 35: case 36:
        case 37: case 38: case 39: case 40: case 41: {
            // What it learnt: the file's, unless the world holds it further on. A skill or bestiary
            // line the character does not have is no message of a file.
            const int16_t k = static_cast<int16_t>(std::clamp<int32_t>(m.Indice2, INT16_MIN, INT16_MAX));
            int16_t lignes = INT16_MAX;
            switch (m.Categorie2) {
                case 37: lignes = c.Nombre_CompetencesSpeciales(); break;
                case 38: lignes = c.Nombre_CompetencesRessources(); break;
                case 39: lignes = c.Nombre_CompetencesServices(); break;
                case 40: lignes = c.Nombre_CompetencesObjets(); break;
                case 41: lignes = c.Nombre_de_lignes_du_bestiaire(); break;
                default: break;
            }
            if (m.Categorie2 >= 37 && (k < 0 || k >= lignes)) return false;
            const ModSavPerso::ChoixEtAcquis monde = ModSavPerso::ChoixEtAcquis::De(c);
            if (!Appliquer_Monde(m, expediteur)) return false;
            monde.Garder_Plus_Avance(c);
            return true;
        }
        default:
            // Its race, name and fief are the world's; its objects are what it holds in the world.
            return false;
    }
}

void ClsComMessages::Quitter(int32_t IDJoueur) {
    auto& e = ostra::Etat();
    // The character on its way when the player left holds only what the server gave it to start: it
    // never came into play, and laid in a pile those goods would outlive it. A character that was
    // taking its place back is kept again.
    int32_t enRoute = -1;
    if (const auto join = joins_.find(IDJoueur); join != joins_.end() && retours_.count(IDJoueur) == 0) enRoute = join->second;
    retours_.erase(IDJoueur);
    if (IDJoueur != 0) {
        for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
            ClsJeuPerso& c = e.Persos(i);
            if (c.Joueur != IDJoueur) continue;
            if (i == enRoute) {
                c.Definir_Argent(0);
                if (e.Parametres)
                    for (int32_t r = 0; r < e.Parametres->NombreRessources; ++r) c.Definir_ressources(r, 0);
                c.ObjetSelectionne = -1;
                c.Objet_Equipes_Vider_Tout();
                c.Objet_Inventaire_Vider_Tout();
                continue;
            }
            // It stays where it is with all it holds, steered by nobody, until its player comes back:
            // it ends what it was doing, its automatic mode goes off (its player finds it off), and
            // the AI passes it by (EtatJeu::PersoGarde), as the queue does the orders its player sent
            // before leaving.
            c.Joueur = 0;
            c.IA = false;
            if (c.Vivant()) c.Arreter();
            // Any character it held is its own to take back (one the game gave it besides the one
            // its join made); without a join, the server knows its lobby name at most, and keeps it
            // as a world saved before keys were kept does.
            if (e.JoueursPersosReseau.count(i) == 0) {
                const auto joueur = joueursReseau_.find(IDJoueur);
                e.JoueursPersosReseau[i] = joueur != joueursReseau_.end()
                                               ? joueur->second
                                               : JoueurReseau{reseau_.Joueur_Nom_ID(IDJoueur).value_or(std::string()), {}};
            }
            Garder(i);
        }
    }
    joins_.erase(IDJoueur);
    // The first part of a two-part order that waited for its second: none will come.
    e.CommandesEnAttente.erase(IDJoueur);
    objetsDonnes_.erase(IDJoueur);
    joueursArrives_.erase(IDJoueur);
    joueursReseau_.erase(IDJoueur);
    mondesDus_.erase(IDJoueur);
    transferts_.erase(IDJoueur);
    clientsEnJeu_.erase(IDJoueur);
    persosTenus_.erase(IDJoueur);
    memoiresClients_.erase(IDJoueur);
    for (auto it = fichiersDemandes_.begin(); it != fichiersDemandes_.end();)
        it = it->first == IDJoueur ? fichiersDemandes_.erase(it) : std::next(it);
    finsDeTick_.erase(IDJoueur);
    chargent_.erase(IDJoueur);
    silencieux_.erase(IDJoueur);
    textesTropLongs_.erase(IDJoueur);
    commandesRefusees_.erase(IDJoueur);
    numerosCommandes_.erase(IDJoueur);
    // Its refusals held back are written now: the player will send no more.
    for (auto it = journalRefus_.begin(); it != journalRefus_.end();) {
        if (it->first.first != IDJoueur) {
            ++it;
            continue;
        }
        if (it->second.compte > 0) {
            ostra::Journaliser("réseau : " + std::to_string(it->second.compte) + " refus de plus comme : " + it->second.exemple);
        }
        it = journalRefus_.erase(it);
    }
    if (e.Parametres) ModCapacitesSpe::Retirer_Persos_Joueur(IDJoueur);
    // It was counted a citizen when it was made, and now counted dead: it is neither.
    if (enRoute >= 0) liens_->Compter_Citoyens();
}

std::optional<int32_t> ClsComMessages::Joueur_Meme_Cle(const std::string& Cle, int32_t IDJoueur) {
    for (const auto& [autre, joueur] : joueursReseau_)
        if (autre != IDJoueur && joueur.Cle == Cle) return autre;
    for (auto it = clesSalon_.begin(); it != clesSalon_.end();) {
        if (!reseau_.Joueur_Present(it->first)) {
            it = clesSalon_.erase(it);
            continue;
        }
        if (it->first != IDJoueur && it->second == Cle) return it->first;
        ++it;
    }
    // A key that waits holds its place before the ones that came after it.
    const auto moi = clesEnAttente_.find(IDJoueur);
    for (const auto& [autre, attente] : clesEnAttente_) {
        if (autre == IDJoueur || attente.cle != Cle) continue;
        if (moi == clesEnAttente_.end() || attente.ordre < moi->second.ordre) return autre;
    }
    return std::nullopt;
}

bool ClsComMessages::Ceder_Place(int32_t Autre, int32_t Revenant) {
    const double silence = reseau_.Joueur_Silence(Autre);
    if (silence < kSilenceConnexion) return false;
    ostra::Journaliser("réseau : le joueur " + std::to_string(Revenant) + " revient avec la clé d'installation du joueur " +
                       std::to_string(Autre) + ", dont la connexion se tait depuis " +
                       std::to_string(static_cast<int>(silence)) + " s ; celle-ci est déconnectée");
    clesSalon_.erase(Autre);
    clesEnAttente_.erase(Autre);
    reseau_.Joueur_Deconnecter(Autre);
    // Its character stays with all it holds, kept for its player, as any leaving player's.
    if (JoueursConnus().count(Autre) != 0 || joueursReseau_.count(Autre) != 0) Quitter(Autre);
    return true;
}

bool ClsComMessages::Decider_Cle_Salon(int32_t IDJoueur, const std::string& Cle, bool AttenteFinie) {
    // Every silent connection of the key gives way; the first one heard from holds its place.
    for (int tour = 0; tour <= ostra::kJoueursMax; ++tour) {
        const auto autre = Joueur_Meme_Cle(Cle, IDJoueur);
        if (!autre) {
            clesEnAttente_.erase(IDJoueur);
            clesSalon_[IDJoueur] = Cle;
            Infos_Cle_Salon_Reponse(0, IDJoueur);
            return true;
        }
        if (Ceder_Place(*autre, IDJoueur)) continue;
        if (!AttenteFinie) return false;
        clesEnAttente_.erase(IDJoueur);
        ostra::Journaliser("réseau : la clé d'installation du joueur " + std::to_string(IDJoueur) + " est celle du joueur " +
                           std::to_string(*autre) + ", dont le programme répond ; refusée");
        Infos_Cle_Salon_Reponse(RefusMemeInstallation, IDJoueur);
        return true;
    }
    return false;
}

void ClsComMessages::Poursuivre_Cles_Salon() {
    if (!reseau_.Serveur || clesEnAttente_.empty()) return;
    if (sessionClesSalon_ != reseau_.SessionsCreees) {
        clesEnAttente_.clear();
        return;
    }
    const double maintenant = liens_->Secondes();
    // In their order of arrival: the first of one key is answered first.
    std::vector<std::pair<int64_t, int32_t>> ordre;
    for (const auto& [id, attente] : clesEnAttente_) ordre.emplace_back(attente.ordre, id);
    std::sort(ordre.begin(), ordre.end());
    for (const auto& [rang, id] : ordre) {
        const auto it = clesEnAttente_.find(id);
        if (it == clesEnAttente_.end()) continue;
        if (!reseau_.Joueur_Present(id)) {
            clesEnAttente_.erase(it);
            continue;
        }
        const bool finie = maintenant - it->second.depuis >= kSilenceConnexion || maintenant < it->second.depuis;
        const std::string cle = it->second.cle;
        Decider_Cle_Salon(id, cle, finie);
    }
}

void ClsComMessages::Constater_Departs() {
    std::set<int32_t> presents;
    for (int16_t j = 1; j <= reseau_.lngNumJoueurs; ++j) presents.insert(reseau_.Joueur_ID(j));
    // Only a player the session listed before and lists no more has gone: a list not yet refreshed
    // since a player came does not make it leave.
    for (const int32_t id : joueursSession_) {
        if (presents.count(id) != 0 || id == reseau_.PlayerID) continue;
        const auto connus = JoueursConnus();
        if (connus.count(id) == 0) continue;
        ostra::Journaliser("réseau : le joueur " + std::to_string(id) + " a quitté la session sans le dire ; il quitte la partie");
        Quitter(id);
    }
    joueursSession_ = std::move(presents);
}

namespace {
// The fief a market house trades for (its owner's), or −1: not a standing market.
int32_t Fief_Marche(int32_t maison) {
    const auto& e = ostra::Etat();
    if (!e.Maisons.Contient(maison) || !e.Persos.Contient(maison)) return -1;
    const ClsJeuBatiment& h = e.Maisons(maison);
    return h.Marche != 0 && h.Visible() ? e.Persos(maison).NumeroFief : -1;
}
}  // namespace

bool ClsComMessages::FenetreVisible(int16_t code, int32_t indice, int32_t IDJoueur) const {
    // A player's windows show its own characters, its house and castle, and the house or castle one of
    // its characters is in (or was last in): nothing of another player's characters. The client sees
    // where its character is a tick after the server: in the reading where the answer about its
    // character tells it a new house or castle, its window still shows the one before, and asks for it.
    const auto& persos = ostra::Etat().Persos;
    if (code != 11 && code != 12) return persos.Contient(indice) && persos(indice).Joueur == IDJoueur;
    const auto client = memoiresClients_.find(IDJoueur);
    for (int32_t i = 0; i < persos.Nombre(); ++i) {
        const ClsJeuPerso& c = persos(i);
        if (c.Joueur != IDJoueur) continue;
        if (code == 11 && (i == indice || c.IndiceMaison == indice)) return true;
        if (code == 12 && (c.NumeroFief == indice || c.IndiceChateau == indice || Fief_Marche(c.IndiceMaison) == indice))
            return true;
        if (client == memoiresClients_.end()) continue;
        const auto avant = client->second.lieuxAvant.find(i);
        if (avant == client->second.lieuxAvant.end()) continue;
        if ((code == 11 ? avant->second.first : avant->second.second) == indice) return true;
        if (code == 12 && Fief_Marche(avant->second.first) == indice) return true;
    }
    return false;
}
