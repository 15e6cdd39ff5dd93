// The world messages but the characters': terrain (3), deposits (4), houses (6), castles (7), fiefs
// (8), treasure piles (9), decors (10), floating texts (11) and visual effects (12). Each sender reads
// its values and sends them through the codec; each receiver checks every index and count against this
// peer's world before it writes, and a record that does not fit is refused with what it set before
// the failing step kept.
#include <algorithm>
#include <memory>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Tableaux.h"
#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuDecors.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"
#include "engine/state/NombresFlottants.h"
#include "net/ClsComMessages.h"
#include "net/ClsComMessagesMonde.h"
#include "net/ClsComReseau.h"
#include "world/ClsJeuCartes.h"
#include "world/ModDecors.h"
#include "world/ModEffets.h"
#include "world/ModTresors.h"

using ostra::net::DefinitionCode;
using ostra::net::MessageReseau;
using ostra::net::TypeIndice;
using ostra::net::ValeursMessage;
using namespace ostra::net::reception;

namespace ostra::net::reception {

namespace {
// Parses the text by the type the code's definition names. An unreadable text throws Refus, which
// Appliquer_Monde turns into a refusal of the whole record, so a handler never goes on with a
// half-read value. The reason quotes at most 40 bytes of the text, so that a long map or name does
// not fill it.
Valeur LireComMessagesMonde(TypeValeur t, const std::string& texte, const char* quel) {
    auto v = LireValeur(t, texte);
    if (!v) throw Refus(std::string(quel) + " texte « " + texte.substr(0, 40) + " » illisible");
    return std::move(*v);
}
}  // namespace

// The type to parse by comes from this peer's own definition of the code, not from the message.
// The handler's Entier, Reel, Booleen or Texte around the call must therefore agree with the type
// listed for that code.
Valeur Var1(const MessageReseau& m, const DefinitionCode& d) { return LireComMessagesMonde(d.Var1, m.Var1, "premier"); }
Valeur Var2(const MessageReseau& m, const DefinitionCode& d) { return LireComMessagesMonde(d.Var2, m.Var2, "second"); }

// Both ends are allowed. The check is made on 64 bits, before the caller casts to a smaller type.
// An empty range refuses any value: with a count of 0, a range written as 0 to count - 1 becomes 0
// to -1, so callers need no separate test for empty lists.
int64_t Borne(int64_t v, int64_t min, int64_t max, const char* quoi) {
    if (v < min || v > max) {
        throw Refus(std::string(quoi) + " " + std::to_string(v) + " hors de " + std::to_string(min) + " à " +
                    std::to_string(max));
    }
    return v;
}

}  // namespace ostra::net::reception

namespace {

using ostra::net::Booleen;
using ostra::net::Entier;
using ostra::net::Reel;
using ostra::net::Texte;
using ostra::net::Valeur;

// Bundles what EncoderCode needs: two indices and up to two values. A code that uses fewer values
// leaves the others default-made.
ValeursMessage V(int32_t i1, int32_t i2, Valeur v1 = {}, Valeur v2 = {}) { return {i1, i2, std::move(v1), std::move(v2)}; }
// This helper and the three after it fix which kind of value goes to the codec: a 64-bit integer,
// a real, a boolean or a text. Smaller integer fields widen here without loss, and whether the
// value fits its code is decided later, in EncoderCode.
Valeur NComMessagesMonde(int64_t n) { return Valeur{n}; }
Valeur R(double x) { return Valeur{x}; }
Valeur B(bool b) { return Valeur{b}; }
Valeur TComMessagesMonde(std::string t) { return Valeur{std::move(t)}; }

// Gives the rules or throws, so the receivers can use the result without a null test. It counts on
// the catch in Appliquer_Monde: a call from a sender would let Refus escape to whoever asked for
// the message.
const ClsJeuParam& ReglesComMessagesMonde() {
    const auto& p = ostra::Etat().Parametres;
    if (!p) throw Refus("les règles ne sont pas chargées");
    return *p;
}

// The same contract as for the rules: the reference is valid or Refus is thrown. Decoder_Carte
// uses it too, so a caller of that method outside Appliquer_Monde has to catch Refus itself.
ClsJeuMonde& MondeCourantComMessagesMonde() {
    auto& m = ostra::Etat().Monde;
    if (!m) throw Refus("aucun monde");
    return *m;
}

// These two narrow without any check. A value that must stay within a range goes through Borne
// first, while it is still 64 bits wide: cast first, 65537 would become 1 as an int16_t and then
// pass the check.
int16_t E16(const Valeur& v) { return static_cast<int16_t>(Entier(v)); }
int32_t E32(const Valeur& v) { return static_cast<int32_t>(Entier(v)); }

}  // namespace

// ---- The codec's way out and in.

void ClsComMessages::EnvoyerCode(int16_t c1, int16_t c2, const ValeursMessage& v, int32_t IDJoueur, bool ToutJoueurs) {
    // The senders of this file all end here. The codec turns the typed values into the message's
    // text fields and gives nothing back when one does not fit.
    const auto m = ostra::net::EncoderCode(c1, c2, v);
    if (!m) {
        // A value that does not fit its code is a fault of the sending side: said, not sent.
        ostra::Journaliser("réseau : message " + std::to_string(c1) + "/" + std::to_string(c2) +
                           " non envoyé : une valeur ne tient pas dans son champ");
        // Only this message is dropped. Nothing is thrown, so a sender that emits a series goes on
        // with its next message.
        return;
    }
    Envoyer(m->Categorie1, m->Categorie2, m->Indice1, m->Indice2, m->Var1, m->Var2, IDJoueur, ToutJoueurs);
}

// Applies one received record in three steps: find its definition, check its first index against
// this peer's world, then hand it to the handler of its kind. The handlers report a bad value by
// throwing, and this is where the throw becomes a refusal, so a handler must not be called
// directly unless its caller does both the index check and the catch.
bool ClsComMessages::Appliquer_Monde(const MessageReseau& m, int32_t expediteur) {
    const DefinitionCode* d = ostra::net::Definition(m.Categorie1, m.Categorie2);
    if (d == nullptr) return true;  // a code no receiver lists does nothing
    auto& e = ostra::Etat();
    try {
        // Every index the entry names is checked against this peer's world before anything is read.
        switch (d->Indice1) {
            case TypeIndice::Perso:
                if (!e.Persos.Contient(m.Indice1)) throw Refus("aucun personnage " + std::to_string(m.Indice1));
                break;
            case TypeIndice::Maison:
                if (!e.Maisons.Contient(m.Indice1)) throw Refus("aucune maison " + std::to_string(m.Indice1));
                break;
            case TypeIndice::Fief:
                // A fief and its castle share one index, and some codes write to both: the people
                // of a fief also resets its castle's rules, and a castle's resource is stored in
                // the fief. Both lists must hold the index before a handler takes its references.
                if (!e.Fiefs.Contient(m.Indice1) || !e.Chateaux.Contient(m.Indice1))
                    throw Refus("aucun fief " + std::to_string(m.Indice1));
                break;
            case TypeIndice::Ressource:
                if (!e.Ressources.Contient(m.Indice1)) throw Refus("aucun gisement " + std::to_string(m.Indice1));
                break;
            case TypeIndice::Tresor:
                if (!e.Tresors.Contient(m.Indice1)) throw Refus("aucun trésor à la place " + std::to_string(m.Indice1));
                break;
            case TypeIndice::Decor:
                if (!e.Decors.Contient(m.Indice1)) throw Refus("aucun décor à la place " + std::to_string(m.Indice1));
                break;
            case TypeIndice::Case:
                // The world is tested first because the test on the number of cells reads it.
                // Valid cells run from 0 to NombreCases() - 1.
                if (!e.Monde || m.Indice1 < 0 || m.Indice1 >= e.Monde->NombreCases())
                    throw Refus("aucune case " + std::to_string(m.Indice1));
                break;
            // The first index is then not the place of an element. Where it is a width or a last
            // index, the handler bounds it itself, as Analyser_Monde and the code 0 of deposits
            // and fiefs do.
            default:
                break;
        }
        switch (m.Categorie1) {
            case Monde: Analyser_Monde(m, expediteur); break;
            case Ressource: Analyser_Ressource(m, expediteur); break;
            case Perso: Analyser_Perso(m, expediteur); break;
            case Maison: Analyser_Maison(m, expediteur); break;
            case Chateau: Analyser_Chateau(m, expediteur); break;
            case Fief: Analyser_Fief(m, expediteur); break;
            case Tresor: Analyser_Tresor(m, expediteur); break;
            case Decor: Analyser_Decor(m, expediteur); break;
            case Degat: Analyser_Degat(m, expediteur); break;
            case Effet: Analyser_Effet(m, expediteur); break;
            // A listed code of a kind not handled here is accepted without effect: it is neither
            // counted nor passed on to liens_.
            default: return true;
        }
    } catch (const Refus& r) {
        // Only Refus and ErreurIndice become refusals. Another exception, such as a failed
        // allocation, goes through to the caller.
        return Refuser(m, expediteur, r.what());
    } catch (const ostra::ErreurIndice& r) {
        // A check above missed a case: the array refused the index, nothing past it was written.
        return Refuser(m, expediteur, r.what());
    }
    // A refused record has returned before this point, so this counts applied records only. The
    // links are told last, when the world already holds the new values.
    ++mondeAppliques_;
    liens_->Analyser_Monde(m);
    return true;
}

// ---- Kind 3: world and terrain.

void ClsComMessages::Monde_Dimensions(int32_t IDJoueur) {
    const auto& m = ostra::Etat().Monde;
    if (!m) return;
    EnvoyerCode(Monde, 0, V(m->Largeur, m->Hauteur, NComMessagesMonde(m->NombreCases())), IDJoueur);
}
void ClsComMessages::Monde_Carte(int32_t IDJoueur) {
    const auto& m = ostra::Etat().Monde;
    if (!m) return;
    std::string carte;
    carte.reserve(static_cast<size_t>(m->NombreCases()));
    // One character per cell, in index order, which Decoder_Carte reads back by position. The mask
    // keeps each one within 7 bits, so categories have to stay at 127 or below to arrive
    // unchanged: 5 travels as 5, but 130 would arrive as 2.
    for (int32_t i = 0; i < m->NombreCases(); ++i) carte.push_back(static_cast<char>(m->Param_TerrainCategorie(i) & 0x7F));
    EnvoyerCode(Monde, 1, V(m->Largeur, m->Hauteur, TComMessagesMonde(std::move(carte))), IDJoueur);
}
void ClsComMessages::Monde_Terrain(int32_t Indice, int32_t IDJoueur) {
    const auto& m = ostra::Etat().Monde;
    if (!m) return;
    EnvoyerCode(Monde, 2, V(Indice, m->Param_TerrainCategorie(Indice)), IDJoueur);
}
// Closes a series of Monde_Terrain messages. The receiver rebuilds its terrain on this one alone,
// so a series that is not closed leaves the cells changed but the terrain not reformed.
void ClsComMessages::Monde_TerrainFin(int32_t IDJoueur) { EnvoyerCode(Monde, 3, V(0, 0), IDJoueur); }
void ClsComMessages::Monde_NomImageCarte(int32_t IDJoueur) {
    const auto& c = ostra::Etat().Cartes;
    // Sent even without a map library, with an empty name: the receiver accepts an empty name and
    // still marks its map as loaded.
    EnvoyerCode(Monde, 4, V(0, 0, TComMessagesMonde(c ? c->NomImageCarte : std::string())), IDJoueur);
}

void ClsComMessages::Decoder_Carte(std::string_view Carte) {
    auto& monde = MondeCourantComMessagesMonde();
    const int16_t types = monde.NombreTypesTerrains();
    // The shorter of the two lengths rules: characters beyond the world's cells are ignored, and
    // cells beyond the end of the text keep the category they had.
    const auto n = std::min<int64_t>(static_cast<int64_t>(Carte.size()), monde.NombreCases());
    for (int32_t i = 0; i < n; ++i) {
        // Read as unsigned because char may be signed: a byte of 200 would otherwise be -56, slip
        // under the test on the next line and be stored as a negative category.
        const auto categorie = static_cast<unsigned char>(Carte[static_cast<size_t>(i)]);
        // The number of types is itself an accepted category, the same range of 0 to
        // NombreTypesTerrains() that code 2 allows for a single cell.
        if (categorie > types) throw Refus("catégorie de terrain " + std::to_string(categorie) + " inconnue");
        monde.Param_TerrainCategorie(i, static_cast<int16_t>(categorie));
    }
}

void ClsComMessages::Analyser_Monde(const MessageReseau& m, int32_t) {
    const DefinitionCode& d = *ostra::net::Definition(m.Categorie1, m.Categorie2);
    auto& monde = MondeCourantComMessagesMonde();
    // Shared by codes 0 and 1. The width is checked first, so the division below never divides by
    // 0, and dividing instead of multiplying cannot overflow. If kMaxCases were 1000, a width of
    // 300 would allow heights of 1 to 3, at most 900 cells. Neither dimension is stored until both
    // have passed.
    const auto dimensions = [&] {
        Borne(m.Indice1, 1, ClsJeuMonde::kMaxCases, "largeur");
        Borne(m.Indice2, 1, ClsJeuMonde::kMaxCases / m.Indice1, "hauteur");
        monde.Largeur = m.Indice1;
        monde.Hauteur = m.Indice2;
    };
    switch (m.Categorie2) {
        case 0: {
            dimensions();
            const auto n = Entier(Var1(m, d));
            // The number of cells is set by this code alone. Code 1 sets the dimensions but not
            // the count, and Decoder_Carte stops at the count, so this message has to come before
            // the map.
            monde.NombreCases(static_cast<int32_t>(Borne(n, 0, ClsJeuMonde::kMaxCases - 1, "nombre de cases")));
            break;
        }
        case 1:
            dimensions();
            // The order matters: the terrain is reformed from the new categories, and the loading
            // is declared finished last. A map refused at an unknown category throws here, so
            // neither of the next two steps runs.
            Decoder_Carte(Texte(Var1(m, d)));
            monde.Reformer_Terrain();
            ChargementTermine = true;
            break;
        // Changes one cell and leaves the terrain unreformed: code 3, sent once after the series,
        // does that for the cells together.
        case 2:
            monde.Param_TerrainCategorie(m.Indice1,
                                         static_cast<int16_t>(Borne(m.Indice2, 0, monde.NombreTypesTerrains(), "terrain")));
            break;
        case 3:
            monde.Reformer_Terrain();
            ChargementTermine = true;
            break;
        case 4: {
            auto& cartes = ostra::Etat().Cartes;
            if (!cartes) throw Refus("aucune bibliothèque de cartes");
            // A name that is not a plain file name does not refuse the record. It is replaced by
            // an empty one, and the map still counts as loaded.
            const std::string nom = Texte(Var1(m, d));
            // A map picture is a plain name of the maps folder.
            cartes->NomImageCarte = nom.empty() || ostra::NomFichierSur(nom) ? nom : std::string();
            cartes->Chargee = true;
            break;
        }
        default:
            break;
    }
}

// ---- Kind 4: deposits.

void ClsComMessages::Ressource_Nombre(int32_t IDJoueur) {
    // Sends the last index, not the count: the receiver adds one to it, so 4 makes five deposits,
    // numbered 0 to 4, and -1 makes none.
    EnvoyerCode(Ressource, 0, V(ostra::Etat().Ressources.Dernier(), 0), IDJoueur);
}
void ClsComMessages::Ressource_Infos(int32_t Indice, int32_t IDJoueur) {
    const auto& r = ostra::Etat().Ressources;
    if (!r.Contient(Indice)) return;
    const auto& g = r(Indice);
    // The appearance travels in the second index and comes back in through Definir_Type, with the
    // positions in the two values.
    EnvoyerCode(Ressource, 1, V(Indice, g.Apparence, NComMessagesMonde(g.PositionX), NComMessagesMonde(g.PositionY)), IDJoueur);
}

void ClsComMessages::Analyser_Ressource(const MessageReseau& m, int32_t) {
    const DefinitionCode& d = *ostra::net::Definition(m.Categorie1, m.Categorie2);
    auto& e = ostra::Etat();
    switch (m.Categorie2) {
        case 0: {
            // Bounded before the list is erased, so a refused number leaves the old deposits in
            // place. An accepted one replaces them all with new ones, whose type and position come
            // afterwards by code 1.
            const auto n = static_cast<int32_t>(Borne(m.Indice1, -1, kElementsMax - 1, "dernier gisement"));
            e.Ressources.Effacer();
            e.Ressources.Redimensionner(n + 1, [](int32_t) { return std::make_unique<ClsJeuRessources>(); });
            break;
        }
        case 1: {
            const auto& P = ReglesComMessagesMonde();
            auto& g = e.Ressources(m.Indice1);
            g.PositionX = E32(Var1(m, d));
            g.PositionY = E32(Var2(m, d));
            g.Definir_Type(static_cast<int16_t>(Borne(m.Indice2, 0, P.NombreTerrainRessource - 1, "type de gisement")), P);
            break;
        }
        default:
            break;
    }
}

// ---- Kind 6: houses.

namespace {
// This helper and the two after it give null for an index the list does not hold, and the senders
// then send nothing. The pointer belongs to the list, so use it at once and do not keep it across
// a change of the list.
const ClsJeuBatiment* MaisonLue(int32_t i) {
    const auto& m = ostra::Etat().Maisons;
    return m.Contient(i) ? &m(i) : nullptr;
}
const ClsJeuBatiment* ChateauLu(int32_t i) {
    const auto& c = ostra::Etat().Chateaux;
    return c.Contient(i) ? &c(i) : nullptr;
}
const ClsJeuFief* FiefLu(int32_t i) {
    const auto& f = ostra::Etat().Fiefs;
    return f.Contient(i) ? &f(i) : nullptr;
}
}  // namespace

void ClsComMessages::Maison_Type(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    if (const auto* b = MaisonLue(Indice)) EnvoyerCode(Maison, 0, V(Indice, b->TypeBatiment), IDJoueur, ToutJoueurs);
}
void ClsComMessages::Maison_EnConstruction(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    if (const auto* b = MaisonLue(Indice))
        EnvoyerCode(Maison, 1, V(Indice, 0, B(b->EnConstruction), B(b->Construit)), IDJoueur, ToutJoueurs);
}
void ClsComMessages::Maison_Positions(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    if (const auto* b = MaisonLue(Indice))
        EnvoyerCode(Maison, 2, V(Indice, 0, NComMessagesMonde(b->PositionX), NComMessagesMonde(b->PositionY)), IDJoueur, ToutJoueurs);
}
void ClsComMessages::Maison_Vie(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    if (const auto* b = MaisonLue(Indice)) EnvoyerCode(Maison, 3, V(Indice, 0, R(b->Vie), NComMessagesMonde(b->MaxVie)), IDJoueur, ToutJoueurs);
}
void ClsComMessages::Maison_Stock(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    if (const auto* b = MaisonLue(Indice))
        EnvoyerCode(Maison, 4, V(Indice, 0, R(b->Definir_Stock()), R(b->MaxStock)), IDJoueur, ToutJoueurs);
}
void ClsComMessages::Maison_StockObjet(int32_t Indice1, int32_t Indice2, int32_t IDJoueur) {
    const auto* b = MaisonLue(Indice1);
    // The upper bound is included here but not in Maison_Inventaire: Definir_Nombre_Stock_Objet()
    // is used as a last index, Definir_Nombre_Objet_Inventaire() as a count. If both gave 4, the
    // stock would take entries 0 to 4 and the inventory places 0 to 3. Analyser_Maison bounds the
    // two in the same way, so change both sides together.
    if (b == nullptr || Indice2 < 0 || Indice2 > b->Definir_Nombre_Stock_Objet()) return;
    EnvoyerCode(Maison, 5, V(Indice1, Indice2, R(b->Stock_Objets(Indice2))), IDJoueur);
}
void ClsComMessages::Maison_Inventaire(int32_t Indice1, int32_t Indice2, int32_t IDJoueur) {
    const auto* b = MaisonLue(Indice1);
    if (b == nullptr || Indice2 < 0 || Indice2 >= b->Definir_Nombre_Objet_Inventaire()) return;
    EnvoyerCode(Maison, 6, V(Indice1, Indice2, NComMessagesMonde(b->Definir_ObjetsInventaire(Indice2))), IDJoueur);
}
void ClsComMessages::Maison_Argent(int32_t Indice, int32_t IDJoueur) {
    if (const auto* b = MaisonLue(Indice)) EnvoyerCode(Maison, 7, V(Indice, 0, R(b->Argent)), IDJoueur);
}

namespace {
// Life and maximum of a building: the maximum first, so that the life arrives whole.
void VieBatiment(ClsJeuBatiment& b, const MessageReseau& m, const DefinitionCode& d) {
    b.MaxVie = E32(Var2(m, d));
    b.Definir_Vie(Reel(Var1(m, d)));
}
}  // namespace

// The house has been checked by Appliquer_Monde, so the reference is taken at once. The second
// index means something else for each code (a type, a stock entry, an inventory place) and is
// bounded in the case that uses it.
void ClsComMessages::Analyser_Maison(const MessageReseau& m, int32_t) {
    const DefinitionCode& d = *ostra::net::Definition(m.Categorie1, m.Categorie2);
    auto& b = ostra::Etat().Maisons(m.Indice1);
    switch (m.Categorie2) {
        case 0: {
            const auto& P = ReglesComMessagesMonde();
            const auto type = static_cast<int16_t>(Borne(m.Indice2, 0, P.NombreTypeBatiments - 1, "type de bâtiment"));
            // A message that repeats the type the house already has does not set it again, except
            // for type 0, which goes through each time.
            if (b.TypeBatiment != type || type == 0) b.Definir_TypeBatiment(type);
            break;
        }
        case 1:
            b.EnConstruction = Booleen(Var1(m, d));
            b.Construit = Booleen(Var2(m, d));
            break;
        case 2:
            b.PositionX = E32(Var1(m, d));
            b.PositionY = E32(Var2(m, d));
            break;
        case 3:
            VieBatiment(b, m, d);
            break;
        case 4:
            // The maximum first, as for the life in VieBatiment: when the stock is set, the limit
            // that goes with it is already in place.
            b.MaxStock = Reel(Var2(m, d));
            b.Definir_Stock(Reel(Var1(m, d)));
            break;
        case 5: {
            Borne(m.Indice2, 0, b.Definir_Nombre_Stock_Objet(), "objet du stock");
            // The house's total comes by its own message (4), the server's total that counts this
            // entry already: one made object's count leaves it as told, or it would count twice.
            const double total = b.Definir_Stock();
            // For example, the house was told a total of 12 that includes 5 of this object.
            // Setting the entry from 0 to 5 would carry the total to 17, and the next line puts it
            // back to 12.
            b.Stock_Objets(m.Indice2, Reel(Var1(m, d)));
            b.Definir_Stock(total);
            break;
        }
        case 6: {
            Borne(m.Indice2, 0, b.Definir_Nombre_Objet_Inventaire() - 1, "place de l'inventaire");
            // Besides the objects' own numbers, 0 to NombreObjets - 1, a place may hold -1. The
            // bound is checked before the cast to 16 bits.
            const auto objet = static_cast<int16_t>(Borne(Entier(Var1(m, d)), -1, ReglesComMessagesMonde().NombreObjets - 1, "objet"));
            b.Definir_ObjetsInventaire(m.Indice2, objet);
            break;
        }
        case 7: {
            // Every transfer stops at 0: a house never holds a debt.
            const double argent = Reel(Var1(m, d));
            if (argent < 0) throw Refus("argent de maison négatif");
            b.Argent = argent;
            break;
        }
        default:
            break;
    }
}

// ---- Kind 7: castles.

void ClsComMessages::Chateau_Positions(int32_t Indice, int32_t IDJoueur) {
    if (const auto* c = ChateauLu(Indice)) EnvoyerCode(Chateau, 0, V(Indice, 0, NComMessagesMonde(c->PositionX), NComMessagesMonde(c->PositionY)), IDJoueur);
}
void ClsComMessages::Chateau_Vie(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    if (const auto* c = ChateauLu(Indice)) EnvoyerCode(Chateau, 1, V(Indice, 0, R(c->Vie), NComMessagesMonde(c->MaxVie)), IDJoueur, ToutJoueurs);
}
void ClsComMessages::Chateau_RecuperationVie(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    if (const auto* c = ChateauLu(Indice)) EnvoyerCode(Chateau, 2, V(Indice, 0, R(c->RecuperationVie)), IDJoueur, ToutJoueurs);
}
// The resources are kept by the fief, not by the castle's building, hence the other lookup. The
// caller must give a resource number the fief has, since only the fief's index is checked here.
void ClsComMessages::Chateau_Ressources(int32_t Indice1, int32_t Indice2, int32_t IDJoueur) {
    if (const auto* f = FiefLu(Indice1)) EnvoyerCode(Chateau, 3, V(Indice1, Indice2, R(f->Definir_ressources(Indice2))), IDJoueur);
}

void ClsComMessages::Analyser_Chateau(const MessageReseau& m, int32_t) {
    const DefinitionCode& d = *ostra::net::Definition(m.Categorie1, m.Categorie2);
    auto& e = ostra::Etat();
    auto& c = e.Chateaux(m.Indice1);
    switch (m.Categorie2) {
        case 0:
            c.PositionX = E32(Var1(m, d));
            c.PositionY = E32(Var2(m, d));
            break;
        case 1:
            // A castle is a building like a house, so both share the same reading of life and
            // maximum.
            VieBatiment(c, m, d);
            break;
        case 2:
            c.RecuperationVie = Reel(Var1(m, d));
            break;
        case 3:
            Borne(m.Indice2, 0, ReglesComMessagesMonde().NombreRessources - 1, "ressource");
            e.Fiefs(m.Indice1).Definir_ressources(m.Indice2, Reel(Var1(m, d)));
            break;
        default:
            break;
    }
}

// ---- Kind 8: fiefs.

void ClsComMessages::Fief_Nombre(int32_t IDJoueur) { EnvoyerCode(Fief, 0, V(ostra::Etat().Fiefs.Dernier(), 0), IDJoueur); }
void ClsComMessages::Fief_Peuple(int32_t Indice, int32_t IDJoueur) {
    if (const auto* f = FiefLu(Indice)) EnvoyerCode(Fief, 1, V(Indice, 0, NComMessagesMonde(f->Definir_TypePeuple())), IDJoueur);
}
void ClsComMessages::Fief_Epoque(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    if (const auto* f = FiefLu(Indice)) EnvoyerCode(Fief, 2, V(Indice, 0, NComMessagesMonde(f->Epoque)), IDJoueur, ToutJoueurs);
}
void ClsComMessages::Fief_Equipe(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    if (const auto* f = FiefLu(Indice)) EnvoyerCode(Fief, 3, V(Indice, 0, NComMessagesMonde(f->NumeroEquipe)), IDJoueur, ToutJoueurs);
}
void ClsComMessages::Fief_TempsChangementEpoque(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    if (const auto* f = FiefLu(Indice)) EnvoyerCode(Fief, 4, V(Indice, 0, NComMessagesMonde(f->TempsChangementEpoque)), IDJoueur, ToutJoueurs);
}
void ClsComMessages::Fief_NombreCitoyens(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    if (const auto* f = FiefLu(Indice))
        EnvoyerCode(Fief, 5, V(Indice, 0, NComMessagesMonde(f->NombreCitoyens), NComMessagesMonde(f->NombreMorts)), IDJoueur, ToutJoueurs);
}
void ClsComMessages::Fief_Empereur(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    if (const auto* f = FiefLu(Indice)) EnvoyerCode(Fief, 6, V(Indice, 0, NComMessagesMonde(f->Empereur)), IDJoueur, ToutJoueurs);
}

void ClsComMessages::Analyser_Fief(const MessageReseau& m, int32_t) {
    const DefinitionCode& d = *ostra::net::Definition(m.Categorie1, m.Categorie2);
    auto& e = ostra::Etat();
    // Treated before the fief is looked up, because here the first index is the last fief's number
    // and not an existing place: on a peer whose list is still empty the lookup would be refused.
    if (m.Categorie2 == 0) {
        const auto& P = ReglesComMessagesMonde();
        // The rules and the bound are checked before anything is erased, so a refusal here keeps
        // the old fiefs. Then each fief is added together with its castle, which keeps one index
        // valid for both lists. A last index of 3 makes four pairs, and -1 leaves both lists
        // empty.
        const auto n = static_cast<int32_t>(Borne(m.Indice1, -1, kFiefsMax - 1, "dernier fief"));
        e.Fiefs.Effacer();
        e.Chateaux.Effacer();
        for (int32_t i = 0; i <= n; ++i) {
            auto f = std::make_unique<ClsJeuFief>();
            f->Init(static_cast<int16_t>(i), P);
            e.Fiefs.Ajouter(std::move(f));
            e.Chateaux.Ajouter(e.NouveauBatiment());
        }
        return;
    }
    auto& f = e.Fiefs(m.Indice1);
    switch (m.Categorie2) {
        case 1: {
            const auto& P = ReglesComMessagesMonde();
            const auto peuple = static_cast<int16_t>(Borne(Entier(Var1(m, d)), 0, P.NombrePeuples - 1, "peuple"));
            f.Definir_TypePeuple(peuple, P);
            auto& c = e.Chateaux(m.Indice1);
            c.Regles_Du_Peuple(peuple, P);
            // Held to the last epoch the rules have, so that the loop below never asks for the
            // bonus of an epoch that does not exist.
            const int16_t derniere = std::min<int16_t>(f.Epoque, static_cast<int16_t>(P.NombreEpoques - 1));
            // The castle's maximum gains the bonus of each epoch reached, the current one
            // included, on top of what Regles_Du_Peuple leaves: in epoch 2, with bonuses of 100,
            // 200 and 300, it gains 600. The sum is made on 64 bits and brought back into 32, so
            // large bonuses cannot overflow. It uses the epoch known now, so one told later adds
            // nothing here.
            for (int16_t epoque = 0; epoque <= derniere; ++epoque)
                c.MaxVie = ostra::Borner32(int64_t{c.MaxVie} + P.Epoque_BonusVieChateau(epoque));
            break;
        }
        case 2:
            // Only the epoch's number changes. The castle's maximum life is not worked out again
            // here: its new value comes with the castle's own life message.
            f.Epoque = static_cast<int16_t>(Borne(Entier(Var1(m, d)), 0, ReglesComMessagesMonde().NombreEpoques - 1, "époque"));
            break;
        case 3:
            f.NumeroEquipe = E32(Var1(m, d));
            break;
        case 4:
            f.TempsChangementEpoque = E32(Var1(m, d));
            break;
        case 5:
            f.NombreCitoyens = E32(Var1(m, d));
            f.NombreMorts = E32(Var2(m, d));
            break;
        case 6: {
            const int32_t empereur = E32(Var1(m, d));
            // -1 is accepted as it stands. Any other number must be a character this peer already
            // has, so the characters have to be made before the emperors are told.
            if (empereur != -1 && !e.Persos.Contient(empereur)) throw Refus("aucun personnage " + std::to_string(empereur));
            f.Empereur_Changer(empereur, false);
            break;
        }
        default:
            break;
    }
}

// ---- Kind 9: treasure piles.

void ClsComMessages::Tresor_Nombre(int32_t IDJoueur, bool ToutJoueurs) {
    EnvoyerCode(Tresor, 0, V(0, 0, NComMessagesMonde(ostra::Etat().Tresors.Count())), IDJoueur, ToutJoueurs);
}
void ClsComMessages::Tresor_Apparence(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    const auto& t = ostra::Etat().Tresors;
    if (t.Contient(Indice)) EnvoyerCode(Tresor, 1, V(Indice, 0, NComMessagesMonde(t(Indice).IndiceImage)), IDJoueur, ToutJoueurs);
}
void ClsComMessages::Tresor_Positions(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    const auto& t = ostra::Etat().Tresors;
    if (t.Contient(Indice)) EnvoyerCode(Tresor, 2, V(Indice, 0, NComMessagesMonde(t(Indice).X), NComMessagesMonde(t(Indice).Y)), IDJoueur, ToutJoueurs);
}
void ClsComMessages::Tresor_Ajouter(int32_t PositionX, int32_t PositionY, int32_t IDJoueur, bool ToutJoueurs) {
    EnvoyerCode(Tresor, 3, V(0, 0, NComMessagesMonde(PositionX), NComMessagesMonde(PositionY)), IDJoueur, ToutJoueurs);
}
void ClsComMessages::Tresor_Supprimer(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    // The pile is named by its place alone, with no position to recognise it by, unlike a decor.
    // Both peers must therefore add and remove piles in the same order, or the receiver removes
    // another one.
    EnvoyerCode(Tresor, 4, V(Indice, 0), IDJoueur, ToutJoueurs);
}

void ClsComMessages::Analyser_Tresor(const MessageReseau& m, int32_t) {
    const DefinitionCode& d = *ostra::net::Definition(m.Categorie1, m.Categorie2);
    auto& t = ostra::Etat().Tresors;
    switch (m.Categorie2) {
        case 0:
            // Called only for its refusal: without rules the record stops here, before the list of
            // piles is touched.
            ReglesComMessagesMonde();
            ModTresors::Redimensionner_Tresors(static_cast<int32_t>(Borne(Entier(Var1(m, d)), 0, kElementsMax, "nombre de trésors")));
            break;
        case 1:
            // With no treasure image in the rules, the upper bound is held at 0 instead of -1, so
            // image 0 is still accepted where the range would otherwise refuse everything.
            t(m.Indice1).IndiceImage =
                static_cast<int16_t>(Borne(Entier(Var1(m, d)), 0, std::max<int>(ReglesComMessagesMonde().NombreTresors - 1, 0), "image de trésor"));
            break;
        case 2:
            t(m.Indice1).X = E32(Var1(m, d));
            t(m.Indice1).Y = E32(Var2(m, d));
            break;
        case 3: {
            ReglesComMessagesMonde();
            if (t.Count() >= kElementsMax) throw Refus("trop de trésors");
            // Read into a variable of its own because C++ does not fix the order in which
            // arguments are evaluated: this way the first value is always read, and if need be
            // refused, before the second.
            const int32_t x = E32(Var1(m, d));
            ModTresors::Ajouter_Tresor(x, E32(Var2(m, d)));
            break;
        }
        case 4:
            ModTresors::Supprimer_Tresor(m.Indice1);
            break;
        default:
            break;
    }
}

// ---- Kind 10: decors.

void ClsComMessages::Decor_Nombre(int32_t IDJoueur, bool ToutJoueurs) {
    EnvoyerCode(Decor, 0, V(0, 0, NComMessagesMonde(ostra::Etat().Decors.Count())), IDJoueur, ToutJoueurs);
}
void ClsComMessages::Decor_Nom(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    const auto& l = ostra::Etat().Decors;
    if (l.Contient(Indice)) EnvoyerCode(Decor, 1, V(Indice, 0, TComMessagesMonde(l(Indice).Nom)), IDJoueur, ToutJoueurs);
}
void ClsComMessages::Decor_Apparence(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    const auto& l = ostra::Etat().Decors;
    if (l.Contient(Indice))
        EnvoyerCode(Decor, 2, V(Indice, 0, NComMessagesMonde(l(Indice).Categorie), NComMessagesMonde(l(Indice).EtapeAnimation)), IDJoueur, ToutJoueurs);
}
void ClsComMessages::Decor_Positions(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    const auto& l = ostra::Etat().Decors;
    if (l.Contient(Indice)) EnvoyerCode(Decor, 3, V(Indice, 0, NComMessagesMonde(l(Indice).X), NComMessagesMonde(l(Indice).Y)), IDJoueur, ToutJoueurs);
}
void ClsComMessages::Decor_Ajouter(int16_t Categorie, int32_t X, int32_t Y, std::string_view Nom, int32_t IDJoueur,
                                   bool ToutJoueurs) {
    // The position takes the two indices because the category and the name already fill the two
    // values. The receiver reads its coordinates back from Indice1 and Indice2.
    EnvoyerCode(Decor, 4, V(X, Y, NComMessagesMonde(Categorie), TComMessagesMonde(std::string(Nom))), IDJoueur, ToutJoueurs);
}
void ClsComMessages::Decor_Supprimer(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    const auto& l = ostra::Etat().Decors;
    if (!l.Contient(Indice)) return;
    // Reads what identifies the decor from the list, so this form has to be called before the
    // decor is removed. Once it is gone, use the form that takes the category and position.
    Decor_Supprimer(Indice, l(Indice).Categorie, l(Indice).X, l(Indice).Y, IDJoueur, ToutJoueurs);
}
void ClsComMessages::Decor_Supprimer(int32_t Indice, int16_t Categorie, int32_t X, int32_t Y, int32_t IDJoueur,
                                     bool ToutJoueurs) {
    EnvoyerCode(Decor, 5, V(Indice, Categorie, NComMessagesMonde(X), NComMessagesMonde(Y)), IDJoueur, ToutJoueurs);
}

void ClsComMessages::Analyser_Decor(const MessageReseau& m, int32_t) {
    const DefinitionCode& d = *ostra::net::Definition(m.Categorie1, m.Categorie2);
    auto& l = ostra::Etat().Decors;
    switch (m.Categorie2) {
        case 0:
            ModDecors::Redimensionner_Decors(static_cast<int32_t>(Borne(Entier(Var1(m, d)), 0, kElementsMax, "nombre de décors")));
            break;
        case 1:
            l(m.Indice1).Nom = Texte(Var1(m, d));
            break;
        case 2: {
            const auto categorie = static_cast<int16_t>(Borne(Entier(Var1(m, d)), 0, ReglesComMessagesMonde().NombreDecors - 1, "type de décor"));
            l(m.Indice1).Categorie = categorie;
            l(m.Indice1).EtapeAnimation = E16(Var2(m, d));
            break;
        }
        case 3:
            l(m.Indice1).X = E32(Var1(m, d));
            l(m.Indice1).Y = E32(Var2(m, d));
            break;
        case 4: {
            // A type the rules do not have places nothing (the list adds nothing either).
            const auto categorie = E16(Var1(m, d));
            if (l.Count() >= kElementsMax) throw Refus("trop de décors");
            ReglesComMessagesMonde();
            ModDecors::Ajouter_Decor(categorie, m.Indice1, m.Indice2, Texte(Var2(m, d)));
            break;
        }
        case 5: {
            // The decor named by its place in the list, when it is still the one the server removed;
            // else the first decor that is; else it is gone already.
            const int32_t x = E32(Var1(m, d));
            const int32_t y = E32(Var2(m, d));
            // A decor is recognised by its category and exact position. The name is not compared,
            // since the message does not carry it.
            const auto meme = [&](int32_t i) {
                const auto& c = l(i);
                return c.Categorie == m.Indice2 && c.X == x && c.Y == y;
            };
            // The place alone is not enough, as the two lists may have moved apart. If the server
            // removed its decor 3 and the same one is at 2 here, place 3 does not match and the
            // search below finds it at 2.
            if (meme(m.Indice1)) {
                l.Remove(m.Indice1);
                break;
            }
            // Places run from 1 to Count(), both included. The search stops at the first match, so
            // of two identical decors only one goes, and the loop never continues over a list that
            // has just shifted.
            for (int32_t i = 1; i <= l.Count(); ++i) {
                if (meme(i)) {
                    l.Remove(i);
                    break;
                }
            }
            break;
        }
        default:
            break;
    }
}

// ---- Kind 11: floating texts.

void ClsComMessages::Degat_Texte(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    ostra::NombresFlottants::DegatLu d;
    // The forms that take only an index read the text from the floating list and pass its values
    // on, and send nothing when the reading fails. The forms that take the values do not touch the
    // list, so they can also tell a text that has already left it.
    if (ostra::Etat().AffDegats->Lire_Degat(Indice, d)) Degat_Texte(Indice, d.Score, IDJoueur, ToutJoueurs);
}
void ClsComMessages::Degat_Positions(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    ostra::NombresFlottants::DegatLu d;
    if (ostra::Etat().AffDegats->Lire_Degat(Indice, d)) Degat_Positions(Indice, d.X, d.Y, IDJoueur, ToutJoueurs);
}
void ClsComMessages::Degat_Visuel(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    ostra::NombresFlottants::DegatLu d;
    if (ostra::Etat().AffDegats->Lire_Degat(Indice, d)) Degat_Visuel(Indice, d.Couleur, d.Critique, IDJoueur, ToutJoueurs);
}
void ClsComMessages::Degat_Texte(int32_t Indice, std::string_view Score, int32_t IDJoueur, bool ToutJoueurs) {
    EnvoyerCode(Degat, 0, V(Indice, 0, TComMessagesMonde(std::string(Score))), IDJoueur, ToutJoueurs);
}
void ClsComMessages::Degat_Positions(int32_t Indice, int32_t X, int32_t Y, int32_t IDJoueur, bool ToutJoueurs) {
    EnvoyerCode(Degat, 1, V(Indice, 0, NComMessagesMonde(X), NComMessagesMonde(Y)), IDJoueur, ToutJoueurs);
}
void ClsComMessages::Degat_Visuel(int32_t Indice, int32_t Couleur, bool Critique, int32_t IDJoueur, bool ToutJoueurs) {
    EnvoyerCode(Degat, 2, V(Indice, 0, NComMessagesMonde(Couleur), B(Critique)), IDJoueur, ToutJoueurs);
}

// One floating text comes as three records: its score, its position, its look. The first adds it
// at 0, 0 and the other two correct the last one added, without using the index they carry. They
// must follow their own score directly, before another text is added.
void ClsComMessages::Analyser_Degat(const MessageReseau& m, int32_t) {
    const DefinitionCode& d = *ostra::net::Definition(m.Categorie1, m.Categorie2);
    auto& degats = *ostra::Etat().AffDegats;
    switch (m.Categorie2) {
        case 0: {
            // A number rises as a number (nothing for 0); a word (an effect's name) as a word.
            const std::string score = Texte(Var1(m, d));
            // Cleared before the tests, so that the two ways out without adding leave it false.
            // The position and look that follow are then ignored instead of moving or recolouring
            // the text before.
            degatAjoute_ = false;
            if (const auto valeur = ostra::ReelStrict(score)) {
                // The test is on the rounded number, but the text is shown as it came: 0.3 rounds
                // to 0 and is dropped, while 12.4 is added as 12.4.
                if (ostra::Arrondir(*valeur) == 0) break;
                degats.Ajouter_Degat(0, 0, score, false, 0);
            } else {
                if (score.empty()) break;
                degats.Ajouter_Texte(0, 0, score);
            }
            degatAjoute_ = true;
            break;
        }
        case 1: {
            const int32_t x = E32(Var1(m, d));
            const int32_t y = E32(Var2(m, d));
            // Both coordinates are read before this test, so an unreadable one refuses the record
            // even when there is no text to place.
            if (degatAjoute_) degats.Corriger_Dernier_Position(x, y);
            break;
        }
        case 2: {
            const int32_t couleur = E32(Var1(m, d));
            const bool critique = Booleen(Var2(m, d));
            if (degatAjoute_) degats.Corriger_Dernier_Visuel(couleur, critique);
            break;
        }
        default:
            break;
    }
}

// ---- Kind 12: visual effects.

void ClsComMessages::Effet_Apparence(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    const auto& l = ostra::Etat().Effets;
    // The Indice sent as the value is the effect's own field, which the receiver reads as the type
    // to create. The one in the message's first index is its place in this list.
    if (l.Contient(Indice)) EnvoyerCode(Effet, 0, V(Indice, 0, NComMessagesMonde(l(Indice).Indice)), IDJoueur, ToutJoueurs);
}
void ClsComMessages::Effet_Positions(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    const auto& l = ostra::Etat().Effets;
    if (l.Contient(Indice)) EnvoyerCode(Effet, 1, V(Indice, 0, NComMessagesMonde(l(Indice).PositionX), NComMessagesMonde(l(Indice).PositionY)), IDJoueur, ToutJoueurs);
}

// An effect comes as two records: the first creates it at 0, 0, the second places it. The second
// goes by the end of the list and not by the index sent, so it must come before another effect is
// added.
void ClsComMessages::Analyser_Effet(const MessageReseau& m, int32_t) {
    const DefinitionCode& d = *ostra::net::Definition(m.Categorie1, m.Categorie2);
    auto& l = ostra::Etat().Effets;
    switch (m.Categorie2) {
        case 0: {
            const int16_t type = E16(Var1(m, d));
            if (l.Count() >= kElementsMax) throw Refus("trop d'effets");
            // A negative type, or one the rules do not have, adds nothing; the records that follow it
            // then change nothing either.
            effetAjoute_ = ModEffets::Ajouter_Effet(type, 0, 0, 0, 0, ReglesComMessagesMonde(), false) != nullptr;
            break;
        }
        case 1: {
            const int32_t x = E32(Var1(m, d));
            const int32_t y = E32(Var2(m, d));
            // The list is tested as well as the flag, because the effect may have ended and left
            // the list between the two records. Places start at 1, so Count() is the last one.
            if (effetAjoute_ && l.Count() > 0) {
                l(l.Count()).PositionX = x;
                l(l.Count()).PositionY = y;
            }
            break;
        }
        default:
            break;
    }
}
