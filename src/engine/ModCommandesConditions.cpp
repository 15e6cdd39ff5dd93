// Each order's condition: the one check its senders make before they give it and the queue makes
// again when it runs.
#include <string>

#include "base/Rectangles.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/ModCommandes.h"
#include "engine/state/ClsCommande.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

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

}  // namespace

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
            // The building would cover the character's own one laid and not finished yet: the second
            // click of a double click in the build mode, at the same place or a few points aside, given
            // before the first one was laid. Once it stands the cursor refuses that place; laying it
            // anyway would move the first building and charge its price a second time for one building.
            if (e.Maisons.Contient(c.Indice)) {
                const ClsJeuBatiment& m = e.Maisons(c.Indice);
                if (m.Visible() && !m.Construit &&
                    ostra::Rectangles_Se_Touchent(EntierConditions(c.Var1), EntierConditions(c.Var2), p.Batiment_Largeur(type),
                                                  p.Batiment_Hauteur(type), m.PositionX, m.PositionY, m.Largeur, m.Hauteur))
                    return Refus(raison, "a building is already being laid there");
            }
            return true;
        }
        case 9:
            if (!vivant) return Refus(raison, "the character is dead");
            return EnCommerce(e, P) || Refus(raison, "the character is in no castle or market");
        case 29:
            if (!vivant) return Refus(raison, "the character is dead");
            return Recuperable(P, EntierConditions(c.Var1)) || Refus(raison, "the characteristic is at its maximum");
        case 30: {
            if (!P.DansSaMaison || !e.Maisons.Contient(P.Numero)) return Refus(raison, "the character is not in its house");
            const int16_t place = static_cast<int16_t>(EntierConditions(c.Var1));
            return P.PeutConstruire_Objet(place, e.Maisons(P.Numero), p) ||
                   Refus(raison, "the character cannot make that object now");
        }
        case 31: {
            const int32_t h = EntierConditions(c.Var1);
            if (!e.Maisons.Contient(h) || e.Maisons(h).Service == 0) return Refus(raison, "the house offers no service");
            if (MaisonOccupee(P) != h) return Refus(raison, "the character is not in that house");
            return e.Maisons(h).Service_Utilisable(P, p) || Refus(raison, "the service cannot be used now");
        }
        case 33:
            return vivant || Refus(raison, "the character is dead");
        case 34:
        case 47:
        case 48:
        case 58:
        case 59:
            return P.DansSaMaison || Refus(raison, "the character is not in its house");
        case 35:
        case 57:
            if (!vivant) return Refus(raison, "the character is dead");
            return EnCommerce(e, P) || Refus(raison, "the character is in no castle or market");
        case 60:
            if (!vivant) return Refus(raison, "the character is dead");
            return EnChateau(P) || Refus(raison, "the character is in no castle");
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
            if (!e.Fiefs.Contient(P.NumeroFief)) return Refus(raison, "the character has no fief");
            if (!EnChateau(P)) return Refus(raison, "the character is in no castle");
            return P.PeutDevenir_Empereur(e.Fiefs(P.NumeroFief), p) ||
                   Refus(raison, "the title is taken, or the character is dead or cannot pay");
        default:
            return true;
    }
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
