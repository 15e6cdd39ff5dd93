// The replication's one way out: a message named by its kind, code, object and list position goes
// through the sender of that code.
#include <string>

#include "base/Erreurs.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/EtatJeu.h"
#include "world/ClsJeuDecors.h"
#include "world/state/ClsJeuTresors.h"
#include "net/ClsComMessages.h"

// Maps a kind and a code to one sender through nested switches. Each handled case returns, so
// leaving the outer switch means that nothing matched and the function throws. The caller passes
// no value, only where to find it: i is a character or fief index from 0 in the tick broadcast,
// but a position counted from 1 for Degat and Effet, and k is a place in one of the object's
// lists. The state must therefore already hold what is to be sent, and still hold it until the
// call returns.
void ClsComMessages::Emettre(int16_t genre, int16_t code, int32_t i, int32_t k, int32_t id, bool tous) {
    // A set hook takes the place of sending: it receives the six arguments and nothing goes out.
    // It returns before the switch, so under the hook an unknown code does not throw and an index
    // is not checked.
    if (EspionEmissions) {
        EspionEmissions({genre, code, i, k, id, tous});
        return;
    }
    auto& e = ostra::Etat();
    switch (genre) {
        case Monde:
            switch (code) {
                // Senders that take only id never see tous: the caller's flag reaches the hook but
                // has no effect on the call made here. This holds for every such case below.
                case 0: return Monde_Dimensions(id);
                case 2: return Monde_Terrain(i, id);
                case 3: return Monde_TerrainFin(id);
                case 4: return Monde_NomImageCarte(id);
                default: break;
            }
            break;
        case Ressource:
            if (code == 0) return Ressource_Nombre(id);
            if (code == 1) return Ressource_Infos(i, id);
            break;
        case Perso:
            if (code == 0) return Perso_Nombre(id);
            // Codes 0 and 26 are settled before e.Persos(i) is evaluated, because their i need not
            // be a character. The broadcast passes nombre - 1 with code 26, which is -1 when there
            // are no characters, and that value is not forwarded.
            if (code == 26) return Perso_ChangerNombre(id);
            // From here on i must be the index of an existing character, since the reference is
            // taken before the code is looked at.
            return EmettrePerso(e.Persos(i), code, i, k, id, tous);
        case Maison:
            switch (code) {
                case 0: return Maison_Type(i, id, tous);
                case 1: return Maison_EnConstruction(i, id, tous);
                case 2: return Maison_Positions(i, id, tous);
                case 3: return Maison_Vie(i, id, tous);
                case 4: return Maison_Stock(i, id, tous);
                // The stock and inventory codes need k as well as i: i names the house's character
                // and k the entry. The tick broadcast emits only codes 0 to 4.
                case 5: return Maison_StockObjet(i, k, id);
                case 6: return Maison_Inventaire(i, k, id);
                case 7: return Maison_Argent(i, id);
                default: break;
            }
            break;
        case Chateau:
            switch (code) {
                case 0: return Chateau_Positions(i, id);
                case 1: return Chateau_Vie(i, id, tous);
                case 2: return Chateau_RecuperationVie(i, id, tous);
                case 3: return Chateau_Ressources(i, k, id);
                default: break;
            }
            break;
        case Fief:
            switch (code) {
                // The broadcast passes fiefs - 1 as i, but the sender is given only id. This count
                // goes out before the castle positions and peoples, because it makes the clients'
                // fiefs afresh.
                case 0: return Fief_Nombre(id);
                case 1: return Fief_Peuple(i, id);
                case 2: return Fief_Epoque(i, id, tous);
                case 3: return Fief_Equipe(i, id, tous);
                case 4: return Fief_TempsChangementEpoque(i, id, tous);
                case 5: return Fief_NombreCitoyens(i, id, tous);
                case 6: return Fief_Empereur(i, id, tous);
                default: break;
            }
            break;
        case Tresor:
            switch (code) {
                // In the world transfer, 9/0 and 10/0 carry 0: they empty the list the piles and decors
                // are then appended to, so that none is doubled.
                case 0: return EnvoyerCode(Tresor, 0, {0, 0, int64_t{0}, {}}, id, tous);
                case 1: return Tresor_Apparence(i, id, tous);
                // A pile is sent by its coordinates, without its index, so the receiver cannot
                // match it to one it already has. Code 0 has to come first in a world transfer, or
                // the piles would be doubled.
                case 3: return Tresor_Ajouter(e.Tresors(i).X, e.Tresors(i).Y, id, tous);
                default: break;
            }
            break;
        case Decor:
            switch (code) {
                case 0: return EnvoyerCode(Decor, 0, {0, 0, int64_t{0}, {}}, id, tous);
                // The braces give the reference its own scope; without them the jump to default
                // would cross its initialisation, which C++ rejects.
                case 4: {
                    const auto& d = e.Decors(i);
                    return Decor_Ajouter(d.Categorie, d.X, d.Y, d.Nom, id, tous);
                }
                default: break;
            }
            break;
        case Degat: {
            // The texts are the display's: the one waiting at position i of this broadcast.
            if (i < 1 || i > static_cast<int32_t>(degatsEnAttente_.size())) break;
            // Positions count from 1 and the vector from 0: with three texts waiting, i = 3 reads
            // element 2, while i = 0 or 4 has already left for the throw below. The three codes of
            // one text read the same element, so the list may be cleared only after the last of
            // them, as Diffuser_Apparitions does.
            const auto& d = degatsEnAttente_[static_cast<size_t>(i - 1)];
            if (code == 0) return Degat_Texte(i, d.Score, id, tous);
            if (code == 1) return Degat_Positions(i, d.X, d.Y, id, tous);
            if (code == 2) return Degat_Visuel(i, d.Couleur, d.Critique, id, tous);
            break;
        }
        case Effet:
            // i is a position from 1 in e.Effets. The broadcast sends code 0 and then code 1 for
            // an effect before marking it as announced.
            if (code == 0) return Effet_Apparence(i, id, tous);
            if (code == 1) return Effet_Positions(i, id, tous);
            break;
        default:
            break;
    }
    // Reached by an unknown kind, an unknown code, or a text position out of range; in that last
    // case the message names the kind and code but not the position.
    throw std::logic_error("ClsComMessages::Emettre: no sender for " + std::to_string(genre) + "/" +
                           std::to_string(code));
}

// Sends one record of a character. The values come from c while i is the number the record is sent
// under, so a direct caller must pass a pair that belongs together. Emettre passes e.Persos(i).
void ClsComMessages::EmettrePerso(const ClsJeuPerso& c, int16_t code, int32_t i, int32_t k, int32_t id, bool tous) {
    // Repeated for callers that do not come through Emettre. A call that does has already returned
    // there when the hook is set, so an emission is reported once.
    if (EspionEmissions) {
        EspionEmissions({Perso, code, i, k, id, tous});
        return;
    }
    switch (code) {
        case 1: return Perso_Nom(c, i, id, tous);
        case 2: return Perso_Fief(c, i, id, tous);
        // Diffuser_Perso sends this ahead of the character's other records: it makes the character
        // afresh on the clients, and values sent before it would be lost.
        case 3: return Perso_Race(c, i, id, tous);
        case 4: return Perso_Positions(c, i, id, tous);
        case 5: return Perso_Vie(c, i, id, tous);
        // The codes that the tick broadcast emits have senders taking tous; the others, like this
        // one, are given id alone.
        case 6: return Perso_Energie(c, i, id);
        case 7: return Perso_Magie(c, i, id);
        case 8: return Perso_Moral(c, i, id);
        case 9: return Perso_Attaque(c, i, id, tous);
        case 10: return Perso_Defense(c, i, id, tous);
        case 11: return Perso_Joueur(c, i, id);
        case 12: return Perso_Equipe(c, i, id, tous);
        case 14: return Perso_Direction(c, i, id, tous);
        case 15: return Perso_Feminin(c, i, id, tous);
        case 17: return Perso_ChoisirApparence(c, i, id, tous);
        case 18: return Perso_ApparenceChoisie(c, i, id, tous);
        case 19: return Perso_Nombre_ApparenceBase(c, i, id, tous);
        // In the broadcast k counts base layers from 0, but shown objects (code 23) from 1: three
        // layers give k = 0, 1, 2 and three objects k = 1, 2, 3.
        case 20: return Perso_Definir_ApparenceBase(c, i, k, id, tous);
        case 21: return Perso_ApparenceObjetAfficher(c, i, id, tous);
        // The broadcast passes the new count as k, but it is not forwarded; the sender has only c
        // to take it from.
        case 22: return Perso_NombreApparenceObjet(c, i, id, tous);
        case 23: return Perso_Definir_ApparenceObjet(c, i, k, id, tous);
        case 24: return Perso_DansUneMaison(c, i, id, tous);
        case 25: return Perso_DansUnChateau(c, i, id, tous);
        case 27: return Perso_FichierApparence(c, i, id);
        case 28: return Perso_ChoisirIA(c, i, id);
        case 29: return Perso_ChoisirIAScript(c, i, id);
        case 30: return Perso_AttitudeFormation(c, i, id, tous);
        case 31: return Perso_ExpVie(c, i, id);
        case 32: return Perso_ExpEnergie(c, i, id);
        case 33: return Perso_ExpMagie(c, i, id);
        case 34: return Perso_ExpMoral(c, i, id);
        case 35: return Perso_ExpAttaque(c, i, id);
        case 36: return Perso_ExpDefense(c, i, id);
        case 37: return Perso_CompetencesSpecialesExp(c, i, k, id);
        case 38: return Perso_CompetencesRessourcesExp(c, i, k, id);
        case 39: return Perso_CompetencesServicesExp(c, i, k, id);
        case 40: return Perso_CompetencesObjetsExp(c, i, k, id);
        case 41: return Perso_Bestiaire(c, i, k, id);
        case 43: return Perso_Definir_FichierApparenceBase(c, i, k, id);
        // Emitted when RecuperationVie changes, whereas code 5 covers Vie and BonusMaxVie.
        case 44: return Perso_Vie2(c, i, id, tous);
        case 45: return Perso_Vie3(c, i, id);
        case 46: return Perso_Energie2(c, i, id);
        case 47: return Perso_Energie3(c, i, id);
        case 48: return Perso_Magie2(c, i, id);
        case 49: return Perso_Magie3(c, i, id);
        case 50: return Perso_Moral2(c, i, id);
        case 51: return Perso_Moral3(c, i, id);
        case 52: return Perso_Attaque2(c, i, id);
        case 53: return Perso_Defense2(c, i, id);
        case 54: return Perso_Action(c, i, id);
        case 55: return Perso_Cibles1(c, i, id);
        case 56: return Perso_Cibles2(c, i, id);
        case 57: return Perso_Cibles3(c, i, id);
        case 58: return Perso_Ressources(c, i, k, id);
        case 59: return Perso_VieExp(c, i, id);
        case 60: return Perso_EnergieExp(c, i, id);
        case 61: return Perso_MagieExp(c, i, id);
        case 62: return Perso_MoralExp(c, i, id);
        case 63: return Perso_AttaqueExp(c, i, id);
        case 64: return Perso_DefenseExp(c, i, id);
        case 65: return Perso_Armure(c, i, id);
        case 66: return Perso_Vitalite(c, i, id);
        case 67: return Perso_Vitesse(c, i, id);
        case 68: return Perso_CompetencesSpeciales(c, i, k, id);
        case 69: return Perso_CompetencesRessources(c, i, k, id);
        case 70: return Perso_CompetencesServices(c, i, k, id);
        case 71: return Perso_CompetencesObjets(c, i, k, id);
        case 76: return Perso_Argent(c, i, id);
        case 77: return Perso_ObjetsEquipes(c, i, k, id);
        case 78: return Perso_ObjetsInventaire(c, i, k, id);
        case 79: return Perso_EtatFabricationObjet(c, i, id);
        case 80: return Perso_NumeroChef(c, i, id, tous);
        case 81: return Perso_NombreSoldats(c, i, id);
        case 82: return Perso_ObjetSelectionne(c, i, id);
        case 83: return Perso_RessourcesSelectionnes(c, i, k, id);
        case 84: return Perso_Commentaires(c, i, id, tous);
        case 85: return Perso_DureeResurrection(c, i, id);
        // The effect is read from c field by field at the moment of sending, so the duration is
        // the current one. k counts from 1 and is not checked here: the caller keeps it within
        // Nombre_EffetsTemp(), as Dire_Effets_Nouveaux does. Code 91 follows the same rule with
        // Nombre_EffetsRecharge().
        case 86: {
            const auto n = static_cast<int16_t>(k);
            return Perso_EffetTempAjouter(i, c.Definir_EffetTemp_Numero(n), c.Definir_EffetTemp_Duree(n),
                                          c.Definir_EffetTemp_DureeMax(n), c.Definir_EffetTemp_Proprietaire(n), id, tous);
        }
        // This sender is given i and not c, so a c that differs from the character at i has no
        // influence on it.
        case 89: return Perso_ActualiserBonus(i, id);
        case 91: {
            const auto n = static_cast<int16_t>(k);
            return Perso_EffetRechargeAjouter(i, c.Definir_EffetsRecharge_Numero(n), c.Definir_EffetsRecharge_Duree(n),
                                              id, tous);
        }
        // One record serves both offsets of plane k, from 0 to 4 in the broadcast: a change of X
        // or Y alone sends it.
        case 93: return Perso_Definir_ApparenceDecalage(c, i, k, id, tous);
        case 94: return Perso_Definir_ApparenceAvantPlan(c, i, k, id, tous);
        case 95: return Perso_IA(c, i, id, tous);
        case 96: return Perso_AttaqueRecharge(c, i, id, tous);
        case 98: return Perso_IA_Ordre(c, i, id);
        case 99: return Perso_ChefDecalage(c, i, id);
        case 100: return Perso_LongueurPas(c, i, id);
        // Codes 0 and 26 also end here when called directly, since Emettre handles them itself. A
        // number with no case, such as 13, throws with "5/13" in its message.
        default:
            throw std::logic_error("ClsComMessages::EmettrePerso: no sender for 5/" + std::to_string(code));
    }
}
