// Each order's condition: the one check its senders make before they give it and the queue makes
// again when it runs.
#include <algorithm>
#include <string>

#include "base/Valeurs.h"
#include "characters/LiensIA.h"
#include "characters/ClsJeuPerso.h"
#include "characters/ModCombat.h"
#include "config/ClsJeuParam.h"
#include "engine/ModCommandes.h"
#include "engine/ModDialogue.h"
#include "engine/state/ClsCommande.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"

namespace ModCommandes {

namespace {

int32_t EntierConditions(const std::string& t) {
    int32_t n = 0;
    LireEntier(t, n);
    return n;
}

// The house the character stands in: its own, another's, or none (-1).
int32_t MaisonOccupee(const ClsJeuPerso& P) {
    if (P.DansSaMaison) return P.Numero;
    if (P.DansUneMaison) return P.IndiceMaison;
    return -1;
}

bool EnChateau(const ClsJeuPerso& P) { return P.DansUnChateau || P.DansSonChateau; }

// Inside a built market, as the map and the castle window take it.
bool EnMarche(const EtatJeu& e, const ClsJeuPerso& P) {
    const int32_t m = MaisonOccupee(P);
    return m >= 0 && e.Maisons.Contient(m) && e.Maisons(m).Marche != 0 && e.Maisons(m).Construit;
}

// Where the fief's goods are traded: a castle, or a market.
bool EnCommerce(const EtatJeu& e, const ClsJeuPerso& P) { return EnChateau(P) || EnMarche(e, P); }

// A characteristic below its maximum: eating for it at its maximum would still swallow a unit.
bool Recuperable(const ClsJeuPerso& P, int32_t Carac) {
    switch (Carac) {
        case 0: return P.Definir_Vie() < P.Definir_MaxVie();
        case 1: return P.Definir_Energie() < P.Definir_MaxEnergie();
        case 2: return P.Definir_Magie() < P.Definir_MaxMagie();
        case 3: return P.Definir_Moral() < P.Definir_MaxMoral();
        default: return true;  // does nothing
    }
}

bool Refus(std::string& raison, const char* texte) {
    raison = texte;
    return false;
}

// ---- The objects' moves and the effect bar.

// The house side of the inventory window, its switch and the map's drop at home (10, 67, 69, 73, 75):
// only while the character is alive in its own house. A ghost's window shows no house side.
bool ObjetChezSoi(const ClsJeuPerso& P, std::string& raison) {
    if (!P.Vivant()) return Refus(raison, "the character is dead");
    return P.DansSaMaison || Refus(raison, "the character is not in its house");
}

// An object sold to the own castle (70): the window's Ctrl click, alive in a castle or a market.
bool ObjetVendu(const EtatJeu& e, const ClsJeuPerso& P, std::string& raison) {
    if (!P.Vivant()) return Refus(raison, "the character is dead");
    return EnCommerce(e, P) || Refus(raison, "the character is in no castle or market");
}

// An effect cancelled (79): the one the record names, still there, and one the bar offers to cancel
// (not a talent's lasting effect, whose object forbids it).
bool EffetAnnulable(const ClsJeuParam& p, const ClsJeuPerso& P, const ClsCommande& c, std::string& raison) {
    const int16_t k = Effet_Nomme(P, c);
    if (k == 0) return Refus(raison, "the effect it names is not there");
    return !p.Objet_EffetAnnulationImpossible(P.Definir_EffetTemp_Numero(k)) || Refus(raison, "that effect cannot be cancelled");
}

// The attack the map offers on a target of kind `genre` (0 a character, 1 a house, 2 a castle): one of
// another team, standing. The same rule holds the attack while it goes on.
bool AttaqueOfferte(const EtatJeu&, const ClsJeuPerso& P, int32_t genre, int32_t cible) {
    return ModCombat::Cible_Offerte(P, genre, cible);
}

// A castle of the character's side: its own fief's, or one of a fief of its team.
bool ChateauDuCote(const EtatJeu& e, const ClsJeuPerso& P, int32_t f) {
    return e.Fiefs.Contient(f) && (f == P.NumeroFief || !Chateau_Ennemi(P.NumeroEquipe, f));
}

}  // namespace

// The side may have changed since the character went in (it turned on its allies, or the fief left
// the alliance): a trade given before is refused when it acts.
int32_t Fief_Commerce_Licite(const ClsJeuPerso& P) {
    const auto& e = ostra::Etat();
    if (P.DansSonChateau) return e.Fiefs.Contient(P.NumeroFief) ? P.NumeroFief : -1;
    const int32_t f = P.Fief_Commerce();
    if (f < 0) return -1;
    if (P.DansUnChateau) return ChateauDuCote(e, P, f) ? f : -1;
    return Maison_Ennemie(P.NumeroEquipe, MaisonOccupee(P)) ? -1 : f;
}

bool Perso_Ennemi(int32_t Equipe, const ClsJeuPerso& Cible) { return Cible.Attaquable() && Cible.NumeroEquipe != Equipe; }

bool Maison_Ennemie(int32_t Equipe, int32_t Maison) {
    const auto& e = ostra::Etat();
    return e.Persos.Contient(Maison) && e.Persos(Maison).NumeroEquipe != Equipe;
}

bool Chateau_Ennemi(int32_t Equipe, int32_t Fief) {
    const auto& e = ostra::Etat();
    return e.Fiefs.Contient(Fief) && e.Fiefs(Fief).NumeroEquipe != Equipe;
}

bool Maison_Ranime(const ClsJeuBatiment& Maison) { return Maison.Construit && Maison.Service == 1; }

bool Emplacement_Maison_Libre(int32_t Indice, double X, double Y, int16_t Type, double LargeurCurseur, double HauteurCurseur) {
    auto& e = ostra::Etat();
    if (!e.Parametres || !e.Monde || !e.LiensIA || Type < 0 || Type >= e.Parametres->NombreTypeBatiments) return false;
    const double bw = e.Parametres->Batiment_Largeur(Type), bh = e.Parametres->Batiment_Hauteur(Type);
    if (X < 0 || Y < 0) return false;
    if (e.LiensIA->Detecter_Collision(Indice, ostra::VersEntier32(X), ostra::VersEntier32(Y), ostra::VersEntier32(bw),
                                      ostra::VersEntier32(bh), false) != 0)
        return false;
    // The cursor's point on the map, the building centred on the cursor cell's centre.
    const double sx = X + bw / 2 - LargeurCurseur / 2, sy = Y + bh / 2 - HauteurCurseur / 2;
    const double W = static_cast<double>(e.Monde->Largeur) * e.Monde->LargeurCase;
    const double H = static_cast<double>(e.Monde->Hauteur) * e.Monde->HauteurCase;
    return !(bw + sx - LargeurCurseur > W || bh + sy - HauteurCurseur > H);
}

bool Permise(const ClsCommande& c, const ClsCommande* suite, std::string& raison) {
    auto& e = ostra::Etat();
    const DefinitionCommande* d = Definition(c.Categorie);
    if (d == nullptr || d->SecondePartie || d->Executer == nullptr) return true;
    if (!e.Parametres || !e.Persos.Contient(c.Indice)) return Refus(raison, "no such character");
    const ClsJeuParam& p = *e.Parametres;
    const ClsJeuPerso& P = e.Persos(c.Indice);
    const bool vivant = P.Vivant();
    switch (c.Categorie) {
        case 4: {
            // The second record names the type; on arrival it is not known yet.
            if (!vivant) return Refus(raison, "the character is dead");
            if (suite == nullptr) return true;
            const int16_t type = static_cast<int16_t>(EntierConditions(suite->Var1));
            // The types the build bar offers: those of the rules' epochs, once the fief has reached
            // theirs (a finished house of a later epoch would carry the fief's history past it).
            const int32_t epoque = e.Fiefs.Contient(P.NumeroFief) ? e.Fiefs(P.NumeroFief).Epoque : 0;
            if (!p.Batiment_Jouable(type) || p.Batiment_NoEpoque(type) - 1 > epoque)
                return Refus(raison, "the character may not build that type now");
            if (!P.PeutConstruire_Maison(type, p)) return Refus(raison, "the character cannot pay for that building");
            // The place as the build cursor takes it. It refuses the character's own building laid a
            // moment before too: the second click of a double click in the build mode, at the same place
            // or a few points aside, given before the first one was laid, would move the first building
            // and charge its price a second time for one building.
            return Emplacement_Maison_Libre(c.Indice, EntierConditions(c.Var1), EntierConditions(c.Var2), type, e.LargeurCurseur,
                                            e.HauteurCurseur) ||
                   Refus(raison, "the build cursor refuses that place");
        }
        case 3:
            // The ring's home button and the home key offer a ghost its house only when it is a temple
            // (a house offering revival, built or not); the revival cursor only a finished one.
            return vivant || (e.Maisons.Contient(P.Numero) && e.Maisons(P.Numero).Service == 1) ||
                   Refus(raison, "the character is dead and its house revives nobody");
        case 9:
            if (!vivant) return Refus(raison, "the character is dead");
            if (!EnCommerce(e, P)) return Refus(raison, "the character is in no castle or market");
            // The map names the fief whose castle or market the character stands in now.
            if (EntierConditions(c.Var1) != P.Fief_Commerce()) return Refus(raison, "the character does not trade with that fief");
            return Fief_Commerce_Licite(P) >= 0 || Refus(raison, "the castle or market is no longer of the character's side");
        case 1:
        case 12:
        case 24:
        case 33:
        case 37:
        case 38:
        case 40:
        case 42:
        case 44:
        case 84:
            return vivant || Refus(raison, "the character is dead");
        case 11:
            if (!vivant) return Refus(raison, "the character is dead");
            // At home the map and the inventory window put the object into the house.
            return !P.DansSaMaison || Refus(raison, "the character is in its house");
        case 17: {
            if (!vivant) return Refus(raison, "the character is dead");
            const int32_t cible = EntierConditions(c.Var1);
            bool marche = false;
            LireBooleen(c.Var2, marche);
            if (!marche) return ChateauDuCote(e, P, cible) || Refus(raison, "the castle is not of the character's side");
            const bool offert = e.Maisons.Contient(cible) && e.Maisons(cible).Marche != 0 && e.Maisons(cible).Construit &&
                                !Maison_Ennemie(P.NumeroEquipe, cible);
            return offert || Refus(raison, "the house is no market of the character's side");
        }
        case 18: {
            // Its own house or a team-mate's; a ghost only to a temple that revives it.
            const int32_t h = EntierConditions(c.Var1);
            if (!e.Maisons.Contient(h) || !e.Maisons(h).Visible() || Maison_Ennemie(P.NumeroEquipe, h))
                return Refus(raison, "the house is not of the character's side");
            return vivant || Maison_Ranime(e.Maisons(h)) || Refus(raison, "the character is dead and the house revives nobody");
        }
        case 19: {
            if (!vivant) return Refus(raison, "the character is dead");
            const int32_t f = EntierConditions(c.Var1);
            if (!ChateauDuCote(e, P, f)) return Refus(raison, "the castle is not of the character's side");
            return (e.Chateaux.Contient(f) && e.Chateaux(f).Visible()) || Refus(raison, "the castle has fallen");
        }
        case 21:
        case 22:
        case 23:
            if (!vivant) return Refus(raison, "the character is dead");
            return AttaqueOfferte(e, P, c.Categorie - 21, EntierConditions(c.Var1)) ||
                   Refus(raison, "the target is on the character's side, or not standing");
        case 25: {
            if (!vivant) return Refus(raison, "the character is dead");
            const int32_t cible = EntierConditions(c.Var1);
            return (cible != P.Numero && e.Persos.Contient(cible) && e.Persos(cible).NumeroEquipe == P.NumeroEquipe) ||
                   Refus(raison, "the character gives only to a team-mate");
        }
        case 27:
            // The map sends the squad after an attack target only.
            if (!vivant) return Refus(raison, "the character is dead");
            return AttaqueOfferte(e, P, EntierConditions(c.Var1), EntierConditions(c.Var2)) ||
                   Refus(raison, "the target is on the character's side, or not standing");
        case 36:
            // What the soldier keys select: the soldiers a living leader commands (a ghost's selection
            // is dropped), nobody else.
            if (!vivant) return Refus(raison, "the character is dead");
            return ModDialogue::Soldat_Commande(c.Indice, EntierConditions(c.Var1)) ||
                   Refus(raison, "the victim is not a soldier the character commands");
        case 61:
            return P.DansSaMaison || Refus(raison, "the character is not in its house");
        case 81: {
            // The keys walk within the map.
            const int64_t x = EntierConditions(c.Var1), y = EntierConditions(c.Var2);
            const int64_t W = e.Monde ? int64_t{e.Monde->Largeur} * e.Monde->LargeurCase : 0;
            const int64_t H = e.Monde ? int64_t{e.Monde->Hauteur} * e.Monde->HauteurCase : 0;
            return (x >= 0 && y >= 0 && x <= std::max<int64_t>(W - P.Largeur, 0) && y <= std::max<int64_t>(H - P.Hauteur, 0)) ||
                   Refus(raison, "the point is off the map");
        }
        case 29:
            if (!vivant) return Refus(raison, "the character is dead");
            return Recuperable(P, EntierConditions(c.Var1)) || Refus(raison, "the characteristic is at its maximum");
        case 30:
            // The price and the room are the order's own to refuse: the character says which is lacking.
            return (P.DansSaMaison && e.Maisons.Contient(P.Numero)) || Refus(raison, "the character is not in its house");
        case 31: {
            const int32_t h = EntierConditions(c.Var1);
            if (!e.Maisons.Contient(h) || e.Maisons(h).Service == 0) return Refus(raison, "the house offers no service");
            if (MaisonOccupee(P) != h) return Refus(raison, "the character is not in that house");
            return e.Maisons(h).Service_Utilisable(P, p) || Refus(raison, "the service cannot be used now");
        }
        case 34:
        case 47:
        case 48:
        case 58:
        case 59:
            return P.DansSaMaison || Refus(raison, "the character is not in its house");
        case 35:
        case 57:
            if (!vivant) return Refus(raison, "the character is dead");
            if (!EnCommerce(e, P)) return Refus(raison, "the character is in no castle or market");
            return Fief_Commerce_Licite(P) >= 0 || Refus(raison, "the castle or market has fallen, or is no longer of its side");
        case 60:
            if (!vivant) return Refus(raison, "the character is dead");
            if (!EnChateau(P)) return Refus(raison, "the character is in no castle");
            return Fief_Commerce_Licite(P) >= 0 || Refus(raison, "the castle has fallen, or is no longer of its side");
        case 62:
            if (!vivant) return Refus(raison, "the character is dead");
            return MaisonOccupee(P) == EntierConditions(c.Var1) || Refus(raison, "the character is not in that house");
        case 63:
            return P.DansSaMaison || Refus(raison, "the character is not in its house");
        case 64:
            return MaisonOccupee(P) == EntierConditions(c.Var1) || Refus(raison, "the character is not in that house");
        case 10:
        case 67:
        case 69:
        case 73:
        case 75:
            return ObjetChezSoi(P, raison);
        case 70:
            return ObjetVendu(e, P, raison);
        case 79:
            return EffetAnnulable(p, P, c, raison);
        case 83:
            // The title of the castle's window: the character's own only in its own fief's castle.
            if (!e.Fiefs.Contient(P.NumeroFief)) return Refus(raison, "the character has no fief");
            if (!EnChateau(P)) return Refus(raison, "the character is in no castle");
            if (!P.DansChateauDeSonFief()) return Refus(raison, "the castle is another fief's: its title is not the character's");
            return P.PeutDevenir_Empereur_Ici(e.Fiefs(P.NumeroFief), p) ||
                   Refus(raison, "the title is taken, or the character is dead or cannot pay");
        default:
            return true;
    }
}

bool Cible_IA_Permise(const ClsCommande& c, const ClsCommande* suivante, std::string& raison) {
    if (c.Categorie != 15 && c.Categorie != 20) return true;
    auto& e = ostra::Etat();
    if (!e.Persos.Contient(c.Indice)) return Refus(raison, "no such character");
    const ClsJeuPerso& P = e.Persos(c.Indice);
    int32_t ordre = P.IA_Ordre;
    int32_t cible = P.IA_Cible;
    if (c.Categorie == 15) {
        ordre = EntierConditions(c.Var1);
        if (ordre == 0) return true;
        if (suivante != nullptr && suivante->Indice == c.Indice && suivante->Categorie == 20)
            cible = EntierConditions(suivante->Var1);
    } else {
        cible = EntierConditions(c.Var1);
    }
    switch (ordre) {
        case 1:
        case 2:
        case 3:
            return Ordre_IA_Permis(P, ordre, cible) || Refus(raison, "the soldier's target is on its side, or not standing");
        case 4:
            return Ordre_IA_Permis(P, ordre, cible) || Refus(raison, "the soldier escorts only a team-mate other than its leader");
        default:
            return Refus(raison, "the soldier has no order that takes a target");
    }
}

bool Ordre_IA_Permis(const ClsJeuPerso& P, int32_t Ordre, int32_t Cible) {
    const auto& e = ostra::Etat();
    switch (Ordre) {
        case 1:
        case 2:
        case 3: return AttaqueOfferte(e, P, Ordre - 1, Cible);
        case 4: return e.Persos.Contient(Cible) && Cible != P.NumeroChef && e.Persos(Cible).NumeroEquipe == P.NumeroEquipe;
        default: return false;
    }
}

bool Ordre_IA_Tenu(const ClsJeuPerso& P) {
    if (!Ordre_IA_Permis(P, P.IA_Ordre, P.IA_Cible)) return false;
    // An attack on a character and an escort name a character: the one they were given for.
    return (P.IA_Ordre != 1 && P.IA_Ordre != 4) || P.Cible_IA_Tenue();
}

bool Permise(int16_t Categorie, int32_t Indice, const std::string& Var1, const std::string& Var2) {
    const ClsCommande c{Categorie, Indice, Var1, Var2};
    std::string raison;
    return Verifier(c, raison) && Permise(c, nullptr, raison);
}

bool Permise_Maison(int32_t Indice, int32_t X, int32_t Y, int16_t TypeBatiment) {
    const ClsCommande c{4, Indice, Texte(X), Texte(Y)};
    const ClsCommande suite{5, Indice, Texte(int32_t{TypeBatiment}), ""};
    std::string raison;
    return Verifier(c, raison) && Verifier(suite, raison) && Permise(c, &suite, raison);
}

}  // namespace ModCommandes
