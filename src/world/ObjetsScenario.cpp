// The script classes of what a scenario script sees. Indices a script passes are checked here: a bad
// one raises "Subscript out of range" in the script instead of reaching a table.
#include "world/ObjetsScenario.h"

#include <set>
#include <vector>

#include "base/Erreurs.h"
#include "characters/ClsJeuCommentaires.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuTresors.h"
#include "platform/script/ClasseScript.h"
#include "platform/script/Collection.h"
#include "platform/script/ErreurScript.h"
#include "platform/script/Lexeur.h"

using ostra::script::ClasseScript;
using ostra::script::Valeur;

namespace ModScenario {

namespace {

// Fetches the game state afresh on each call and keeps no reference, so the counts and pointers
// tested below are those of the moment a script runs a member, not those of the moment the classes
// were built.
EtatJeu& EObjetsScenario() { return ostra::Etat(); }

// Accepts i from 0 to n - 1: with n = 4, 0 and 3 pass while -1 and 4 raise, and with n = 0 nothing
// passes. Both parameters are 64-bit, so the 16-bit and 32-bit indices and counts of the callers
// widen without changing sign. Callers index their table right after this call, so it must come
// before the access.
void Verifier(int64_t i, int64_t n) {
    if (i < 0 || i >= n) ostra::script::Lever(ostra::script::err::SubscriptOutOfRange);
}

// A place a script puts or sends a character or a building to: each coordinate within the world's
// area, the one set checked alone (a script moves a thing one coordinate at a time). Anywhere else
// raises "Invalid procedure call or argument": the ticks after it reckon with the world's cells from
// there, and far enough out their sums overflow.
void VerifierX(int64_t x) {
    const auto& monde = EObjetsScenario().Monde;
    // The tests run in this order because the last one dereferences monde: with no world loaded,
    // each coordinate is refused. One factor is widened first so that the product is computed in
    // 64 bits. With 100 cells of 32 units the area is 3200 wide: 3199 passes, 3200 raises.
    if (x < 0 || !monde || x >= int64_t{monde->Largeur} * monde->LargeurCase) ostra::script::Lever(ostra::script::err::InvalidCall);
}
void VerifierY(int64_t y) {
    const auto& monde = EObjetsScenario().Monde;
    // Same rule as VerifierX with the height in cells times the cell height. The bottom limit
    // itself is outside, so the last accepted y is that product minus 1.
    if (y < 0 || !monde || y >= int64_t{monde->Hauteur} * monde->HauteurCase) ostra::script::Lever(ostra::script::err::InvalidCall);
}

// A place field as a property: read as it stands, set only inside the world (`Verifier` is VerifierX
// across, VerifierY down).
template <class T>
void Place(ClasseScript<T>& k, const char* nom, int32_t T::*champ, void (*Verifier)(int64_t)) {
    // Both lambdas capture by value, the member pointer and the check function, because they are
    // kept in the class long after this call has returned. In the setter the check comes before
    // the store: a refused value raises and leaves the field as it was. The parameter Verifier
    // hides the two-argument function of the same name here.
    k.Propriete(nom, [champ](T& o) { return o.*champ; }, [champ, Verifier](T& o, int32_t v) {
        Verifier(v);
        o.*champ = v;
    });
}

// A character as scenario scripts see it: the fields a scenario may read, those it may change safely,
// and a few orders. Fields that name an entry of another table are read only, or checked.
const ClasseScript<ClsJeuPerso>& ClassePerso() {
    // Built on the first call and kept for the rest of the run, so the members are declared once
    // and each character object handed to scripts shares this one class.
    static const ClasseScript<ClsJeuPerso> c = [] {
        // The AI scripts' view of a character stays the one arguments of type ClsJeuPerso* are checked
        // against: this class is the scenario's own.
        const auto precedente = ostra::script::ClasseDe<ClsJeuPerso>();
        ClasseScript<ClsJeuPerso> k("ClsJeuPerso");
        // Lecture gives a read-only member, Champ binds a field directly for reading and writing,
        // and Propriete pairs a getter with a setter that can refuse a value. Moving a member from
        // one form to another changes what scenarios may do to the game, so a field that indexes a
        // table should not become a plain Champ.
        k.Lecture("Numero", [](ClsJeuPerso& p) { return p.Numero; })
            .Champ("Nom", &ClsJeuPerso::Nom);
        // Place returns nothing, so the chain of declarations stops here and starts again from k
        // afterwards. Each coordinate is checked by itself: a script that sets PositionX and then
        // PositionY passes through a place made of the new x and the old y, which is also inside
        // the world.
        Place(k, "PositionX", &ClsJeuPerso::PositionX, VerifierX);
        Place(k, "PositionY", &ClsJeuPerso::PositionY, VerifierY);
        Place(k, "DirectionX", &ClsJeuPerso::DirectionX, VerifierX);
        Place(k, "DirectionY", &ClsJeuPerso::DirectionY, VerifierY);
        // The maxima are read through the character's own methods, so a script gets the value as
        // computed at that moment. The current values beside them, such as Vie or Moral, are bound
        // as plain fields and are stored as the script gives them, with no comparison to the
        // maximum here.
        k.Lecture("Largeur", [](ClsJeuPerso& p) { return p.Largeur; })
            .Lecture("Hauteur", [](ClsJeuPerso& p) { return p.Hauteur; })
            .Lecture("Joueur", [](ClsJeuPerso& p) { return p.Joueur; })
            .Propriete("NumeroFief", [](ClsJeuPerso& p) { return p.NumeroFief; },
                       [](ClsJeuPerso& p, int32_t f) {
                           // The fief number indexes Fiefs, which counts from 0: with 4 fiefs, 0
                           // to 3 are accepted. The check precedes the store, so a bad number
                           // leaves the character in its former fief.
                           Verifier(f, EObjetsScenario().Fiefs.Nombre());
                           p.NumeroFief = f;
                       })
            .Champ("NumeroEquipe", &ClsJeuPerso::NumeroEquipe)
            .Lecture("NumeroChef", [](ClsJeuPerso& p) { return p.NumeroChef; })
            .Lecture("NombreSoldats", [](ClsJeuPerso& p) { return p.NombreSoldats; })
            .Lecture("Race", [](ClsJeuPerso& p) { return p.Race; })
            .Lecture("Feminin", [](ClsJeuPerso& p) { return p.Feminin; })
            .Lecture("Empereur", [](ClsJeuPerso& p) { return p.Empereur; })
            .Lecture("Action", [](ClsJeuPerso& p) { return p.Action; })
            .Lecture("IndicePerso", [](ClsJeuPerso& p) { return p.IndicePerso; })
            .Lecture("Morts", [](ClsJeuPerso& p) { return p.Morts; })
            .Champ("Parole", &ClsJeuPerso::Parole)
            .Champ("IA", &ClsJeuPerso::IA)
            .Champ("IA_Equiper", &ClsJeuPerso::IA_Equiper)
            .Champ("IA_Manger", &ClsJeuPerso::IA_Manger)
            .Champ("IA_Pacifique", &ClsJeuPerso::IA_Pacifique)
            .Champ("IA_Temeraire", &ClsJeuPerso::IA_Temeraire)
            .Champ("Vie", &ClsJeuPerso::Vie)
            .Champ("Energie", &ClsJeuPerso::Energie)
            .Champ("Magie", &ClsJeuPerso::Magie)
            .Champ("Moral", &ClsJeuPerso::Moral)
            .Champ("Attaque", &ClsJeuPerso::Attaque)
            .Champ("Defense", &ClsJeuPerso::Defense)
            .Lecture("MaxVie", [](ClsJeuPerso& p) { return p.Definir_MaxVie(); })
            .Lecture("MaxEnergie", [](ClsJeuPerso& p) { return p.Definir_MaxEnergie(); })
            .Lecture("MaxMagie", [](ClsJeuPerso& p) { return p.Definir_MaxMagie(); })
            .Lecture("MaxMoral", [](ClsJeuPerso& p) { return p.Definir_MaxMoral(); })
            .Lecture("MaxAttaque", [](ClsJeuPerso& p) { return p.Definir_MaxAttaque(); })
            .Lecture("MaxDefense", [](ClsJeuPerso& p) { return p.Definir_MaxDefense(); })
            .Lecture("Vivant", [](ClsJeuPerso& p) { return p.Vivant(); })
            .Propriete("Definir_Argent", [](ClsJeuPerso& p) { return p.Definir_Argent(); },
                       [](ClsJeuPerso& p, double v) { p.Definir_Argent(v); })
            .Propriete(
                "Definir_ressources",
                [](ClsJeuPerso& p, int32_t r) {
                    // An indexed property: the getter receives the resource number and the setter
                    // the number followed by the new value. The rules must be loaded, since the
                    // count is read from Parametres.
                    Verifier(r, EObjetsScenario().Parametres->NombreRessources);
                    return p.Definir_ressources(r);
                },
                [](ClsJeuPerso& p, int32_t r, double v) {
                    // The setter repeats the getter's check because a script can write an entry
                    // without ever having read it. The amount v is passed on as given; the index
                    // alone is tested.
                    Verifier(r, EObjetsScenario().Parametres->NombreRessources);
                    p.Definir_ressources(r, v);
                })
            .Methode("Arreter", [](ClsJeuPerso& p) { p.Arreter(); })
            .Methode("Aller_A", [](ClsJeuPerso& p, int32_t x, int32_t y) {
                // Both coordinates are checked before the order is given, so a good x with a bad y
                // raises without having moved or redirected the character.
                VerifierX(x);
                VerifierY(y);
                p.Aller_A(x, y, false);
            })
            .Methode("Attaquer_Perso", [](ClsJeuPerso& p, int32_t i) {
                // The target is an index into Persos, counted from 0, and is tested against the
                // number of characters at the time of the order. Here -1 is refused like any other
                // index outside the table; a script stops a character with Arreter instead.
                Verifier(i, EObjetsScenario().Persos.Nombre());
                p.Attaquer_Perso(i);
            });
        // Puts back the class saved above, once k is complete. Without this line, arguments of
        // type ClsJeuPerso* could be checked against the scenario's class instead of the one the
        // AI scripts use. It runs once, as part of the building of c.
        ostra::script::ClasseDe<ClsJeuPerso>() = precedente;
        return k;
    }();
    return c;
}

// Houses and castles share this class, since both are ClsJeuBatiment: a member added here appears
// in Collection_Maisons and Collection_Chateaux alike.
const ClasseScript<ClsJeuBatiment>& ClasseBatiment() {
    static const ClasseScript<ClsJeuBatiment> c = [] {
        ClasseScript<ClsJeuBatiment> k("ClsJeuBatiment");
        k.Lecture("Numero", [](ClsJeuBatiment& b) { return b.Numero; });
        // A write changes the stored position alone, after the same world check as for a
        // character; the size and the state of the building are untouched. The check covers the
        // position itself, not the far edge: a building set at the last accepted x extends past
        // the world by its width.
        Place(k, "PositionX", &ClsJeuBatiment::PositionX, VerifierX);
        Place(k, "PositionY", &ClsJeuBatiment::PositionY, VerifierY);
        // Vie and Definir_Vie are two names for one property. Both go through the methods rather
        // than the field: writing keeps Construit and EnConstruction in step with the life, and
        // reading counts the repairs already paid for. The two flags are read only for the same
        // reason, as a direct write could contradict the life. Definir_Stock also goes through its
        // method, which caps the value at MaxStock, whereas Argent is a plain field.
        k.Lecture("Largeur", [](ClsJeuBatiment& b) { return b.Largeur; })
            .Lecture("Hauteur", [](ClsJeuBatiment& b) { return b.Hauteur; })
            .Lecture("Construit", [](ClsJeuBatiment& b) { return b.Construit; })
            .Lecture("EnConstruction", [](ClsJeuBatiment& b) { return b.EnConstruction; })
            .Lecture("TypeBatiment", [](ClsJeuBatiment& b) { return b.TypeBatiment; })
            .Lecture("Visible", [](ClsJeuBatiment& b) { return b.Visible(); })
            .Lecture("MaxVie", [](ClsJeuBatiment& b) { return b.MaxVie; })
            .Propriete("Vie", [](ClsJeuBatiment& b) { return b.Definir_Vie(); },
                       [](ClsJeuBatiment& b, double v) { b.Definir_Vie(v); })
            .Propriete("Definir_Vie", [](ClsJeuBatiment& b) { return b.Definir_Vie(); },
                       [](ClsJeuBatiment& b, double v) { b.Definir_Vie(v); })
            .Champ("Argent", &ClsJeuBatiment::Argent)
            .Propriete("Definir_Stock", [](ClsJeuBatiment& b) { return b.Definir_Stock(); },
                       [](ClsJeuBatiment& b, double v) { b.Definir_Stock(v); });
        return k;
    }();
    return c;
}

// The script class of a fief. Its name, team and money are open to scenarios; the epoch, the
// counts of citizens and dead and the emperor can be read but not set.
const ClasseScript<ClsJeuFief>& ClasseFief() {
    static const ClasseScript<ClsJeuFief> c = [] {
        ClasseScript<ClsJeuFief> k("ClsJeuFief");
        k.Champ("Nom", &ClsJeuFief::Nom)
            .Champ("NumeroEquipe", &ClsJeuFief::NumeroEquipe)
            .Lecture("Epoque", [](ClsJeuFief& f) { return f.Epoque; })
            .Lecture("NombreCitoyens", [](ClsJeuFief& f) { return f.NombreCitoyens; })
            .Lecture("NombreMorts", [](ClsJeuFief& f) { return f.NombreMorts; })
            .Lecture("Empereur", [](ClsJeuFief& f) { return f.Empereur; })
            .Champ("Argent", &ClsJeuFief::Argent)
            .Lecture("Definir_TypePeuple", [](ClsJeuFief& f) { return f.Definir_TypePeuple(); })
            .Propriete(
                "Definir_ressources",
                [](ClsJeuFief& f, int32_t r) {
                    // Resource numbers run from 0 to NombreRessources - 1, the same range as for a
                    // character, so a script can use one loop over both.
                    Verifier(r, EObjetsScenario().Parametres->NombreRessources);
                    return f.Definir_ressources(r);
                },
                [](ClsJeuFief& f, int32_t r, double v) {
                    // Tested before the write reaches the fief's table: with 5 resources, number 5
                    // raises and no entry changes.
                    Verifier(r, EObjetsScenario().Parametres->NombreRessources);
                    f.Definir_ressources(r, v);
                });
        return k;
    }();
    return c;
}

// Piles are wholly read only for scenarios: no member here changes the content or place of one.
// Changes to the piles stay with ModTresors, which also announces them to the peers.
const ClasseScript<ClsJeuTresors>& ClasseTresor() {
    static const ClasseScript<ClsJeuTresors> c = [] {
        ClasseScript<ClsJeuTresors> k("ClsJeuTresors");
        k.Lecture("X", [](ClsJeuTresors& t) { return t.X; })
            .Lecture("Y", [](ClsJeuTresors& t) { return t.Y; })
            .Lecture("Nombre_Objets", [](ClsJeuTresors& t) { return t.Nombre_Objets(); })
            .Lecture("Definir_Argent", [](ClsJeuTresors& t) { return t.Definir_Argent(); })
            .Lecture("Definir_Fortune", [](ClsJeuTresors& t) { return t.Definir_Fortune(); });
        return k;
    }();
    return c;
}

// The game: its switches, the chrono, victory and defeat, and the effect over a character.
const ClasseScript<ClsJeu>& ClasseJeu() {
    static const ClasseScript<ClsJeu> c = [] {
        ClasseScript<ClsJeu> k("ClsJeu");
        // Switches and the chrono are bound to their fields, while victory and defeat are read and
        // written through the methods of ClsJeu, so whatever those setters do also happens when a
        // script declares the outcome. Definir_Chrono and Definir_Vitesse, despite their names,
        // can be read but not set from a script.
        k.Champ("EnPause", &ClsJeu::EnPause)
            .Lecture("Campagne", [](ClsJeu& j) { return j.Campagne; })
            .Champ("Chrono", &ClsJeu::Chrono)
            .Champ("IntituleChrono", &ClsJeu::IntituleChrono)
            .Champ("VictoireStandard", &ClsJeu::VictoireStandard)
            .Champ("DefaiteStandard", &ClsJeu::DefaiteStandard)
            .Lecture("Confrontation", [](ClsJeu& j) { return j.Confrontation; })
            .Propriete("Definir_Victoire", [](ClsJeu& j) { return j.Definir_Victoire(); },
                       [](ClsJeu& j, bool v) { j.Definir_Victoire(v); })
            .Propriete("Definir_Defaite", [](ClsJeu& j) { return j.Definir_Defaite(); },
                       [](ClsJeu& j, bool v) { j.Definir_Defaite(v); })
            .Lecture("Duree", [](ClsJeu& j) { return j.Duree(); })
            .Lecture("Definir_Chrono", [](ClsJeu& j) { return j.Definir_Chrono(); })
            .Lecture("Definir_Vitesse", [](ClsJeu& j) { return j.Definir_Vitesse(); })
            .Methode("Activer_Effet_Perso", [](ClsJeu& j, int16_t type, int32_t perso) {
                // Arguments are checked before the effect starts, the character against the
                // current number of characters. A failed check raises and leaves the game
                // unchanged.
                Verifier(perso, EObjetsScenario().Persos.Nombre());
                if (type >= EObjetsScenario().Parametres->NombreEffets) ostra::script::Lever(ostra::script::err::SubscriptOutOfRange);
                j.Activer_Effet_Perso(type, perso);
            });
        return k;
    }();
    return c;
}

// The rules: counts and names, read only, but for the epoch speed a scenario may choose.
const ClasseScript<ClsJeuParam>& ClasseParametres() {
    static const ClasseScript<ClsJeuParam> c = [] {
        ClasseScript<ClsJeuParam> k("ClsJeuParam");
        // The counts come first because scripts need them as loop limits: the names below take
        // indices from 0 to the matching count minus 1. Their checks read the counts from p, the
        // very object being asked, rather than from the game state.
        k.Lecture("NombreEpoques", [](ClsJeuParam& p) { return p.NombreEpoques; })
            .Lecture("NombreRessources", [](ClsJeuParam& p) { return p.NombreRessources; })
            .Lecture("NombreTypeBatiments", [](ClsJeuParam& p) { return p.NombreTypeBatiments; })
            .Lecture("NombrePeuples", [](ClsJeuParam& p) { return p.NombrePeuples; })
            .Lecture("NombreObjets", [](ClsJeuParam& p) { return p.NombreObjets; })
            .Lecture("NombreRaces", [](ClsJeuParam& p) { return p.NombreRaces; })
            .Lecture("NombreEffets", [](ClsJeuParam& p) { return p.NombreEffets; })
            .Propriete("VitesseEpoqueSelectionnee", [](ClsJeuParam& p) { return p.VitesseEpoqueSelectionnee; },
                       [](ClsJeuParam& p, int16_t v) {
                           // The selected speed is kept as an index, so it must name one of the
                           // NombreVitesseEpoques entries: with 3 speeds, 0, 1 and 2 are accepted.
                           // After a refusal the former choice stands.
                           Verifier(v, p.NombreVitesseEpoques);
                           p.VitesseEpoqueSelectionnee = v;
                       })
            .Lecture("Ressources_Nom",
                     [](ClsJeuParam& p, int32_t i) {
                         // Each name getter is tested against its own count: a valid object number
                         // may well be too large for a resource. An index equal to the count
                         // raises.
                         Verifier(i, p.NombreRessources);
                         return p.Ressources_Nom(i);
                     })
            .Lecture("Objet_Nom",
                     [](ClsJeuParam& p, int32_t i) {
                         Verifier(i, p.NombreObjets);
                         return p.Objet_Nom(i);
                     })
            .Lecture("Race_Nom",
                     [](ClsJeuParam& p, int32_t i) {
                         Verifier(i, p.NombreRaces);
                         return p.Race_Nom(i);
                     })
            .Lecture("Batiment_Nom", [](ClsJeuParam& p, int32_t i) {
                Verifier(i, p.NombreTypeBatiments);
                return p.Batiment_Nom(i);
            });
        return k;
    }();
    return c;
}

// The script class of the game's messages: a scenario can switch their display on or off and read
// the messages by number, but has no member to alter one.
const ClasseScript<ClsJeuCommentaires>& ClasseCommentaires() {
    static const ClasseScript<ClsJeuCommentaires> c = [] {
        ClasseScript<ClsJeuCommentaires> k("ClsJeuCommentaires");
        k.Propriete("Definir_Afficher", [](ClsJeuCommentaires& m) { return m.Definir_Afficher(); },
                    [](ClsJeuCommentaires& m, bool v) { m.Definir_Afficher(v); })
            .Lecture("NombreTypeMessages", [](ClsJeuCommentaires& m) { return m.NombreTypeMessages(); })
            .Lecture("Message", [](ClsJeuCommentaires& m, int32_t n) {
                // The limit is the same count a script reads as NombreTypeMessages, so a loop from
                // 0 to that count minus 1 never raises here.
                Verifier(n, m.NombreTypeMessages());
                return m.Message(n);
            });
        return k;
    }();
    return c;
}

// The script class of the language in use. Its three members are read only, so a scenario can
// adapt its texts or paths to the language without switching it.
const ClasseScript<ClsLangues>& ClasseLangue() {
    static const ClasseScript<ClsLangues> c = [] {
        ClasseScript<ClsLangues> k("ClsLangues");
        k.Lecture("Nom", [](ClsLangues& l) { return l.Nom(); })
            .Lecture("Dossier", [](ClsLangues& l) { return l.Dossier(); })
            .Lecture("Suffixe", [](ClsLangues& l) { return l.Suffixe(); });
        return k;
    }();
    return c;
}

// A stand-in for an object this run does not have (a tool or a test without an engine window, an
// interface or a sound device): the members the real object offers scripts answer Empty and are logged
// once; any other name is unknown to it (so the script's own functions and VBScript's keep their meaning).
class ObjetAbsent final : public ostra::script::ObjetScript {
public:
    ObjetAbsent(std::string nom, std::vector<std::string> membres) : nom_(std::move(nom)), membres_(std::move(membres)) {
        // Reads the member membres_, not the parameter membres, whose content has just been moved
        // away. Folded names are added in the order of the originals, so one position serves both
        // lists; Chercher and Invoquer rely on it.
        for (auto& m : membres_) replies_.push_back(ostra::script::ReplierNom(m));
    }
    const void* Classe() const override { return this; }
    std::string NomType() const override { return "Absent"; }
    // The comparison is exact, so r must already be folded as ReplierNom does it. The result is
    // the position in replies_, which Invoquer receives back as membre, or -1 for a name this
    // object does not offer.
    int Chercher(std::string_view r) const override {
        for (size_t i = 0; i < replies_.size(); ++i)
            if (replies_[i] == r) return static_cast<int>(i);
        return -1;
    }
    // Reading, writing and calling are treated alike: the kind of access and the arguments are
    // ignored, and the result is an empty Valeur, so a script goes on running.
    Valeur Invoquer(ostra::script::Machine&, int membre, ostra::script::Acces, Valeur*, size_t) override {
        const std::string nom =
            membre >= 0 && static_cast<size_t>(membre) < membres_.size() ? membres_[static_cast<size_t>(membre)] : "?";
        // The text carries both the object and the member, such as Musique.Jouer_Musique, so two
        // different absent members produce two different lines.
        ostra::JournaliserUneFois("Script du scénario : " + nom_ + "." + nom + " est absent de cette partie");
        return {};
    }

private:
    std::string nom_;
    // The names as written in MembresDe, kept for the log; lookups use the folded copies in
    // replies_. Both lists must keep the same length and order.
    std::vector<std::string> membres_;
    std::vector<std::string> replies_;
};

// The members each object outside the model offers scripts.
std::vector<std::string> MembresDe(const std::string& nom) {
    // The object names are compared exactly, so a caller must pass them spelled as here. A member
    // the real object gains has to be added to its list too, or a script using it finds the name
    // unknown when the object is absent.
    if (nom == "Interface")
        return {"Objectifs_Ajouter", "Objectifs_Initialiser", "AfficherObjectifs", "NombreObjectifs",
                // Where the interface's buttons stand, for tutorials.
                "Definir_BoutonConstruirePositionX", "Definir_BoutonConstruirePositionY", "Definir_BoutonInfoEnabled",
                "Definir_BoutonInfoPositionX", "Definir_BoutonInfoPositionY", "Definir_BoutonMangerVisible",
                "Definir_BoutonMangerPositionX", "Definir_BoutonMangerPositionY", "Definir_BoutonTransfertStockMaisonPositionX",
                "Definir_BoutonTransfertStockMaisonPositionY", "Definir_DefilementObjetDecalageX", "Definir_BoutonFabriquerPositionX",
                "Definir_BoutonFabriquerPositionY", "Definir_BoutonsObjetsPositionX", "Definir_BoutonsObjetsPositionY",
                "Definir_BoutonsDefilementPositionX", "Definir_BoutonsDefilementPositionY",
                "Definir_InventaireBoutonsObjetsPositionX", "Definir_InventaireBoutonsObjetsPositionY", "Definir_MessagesActions",
                "ForcerCurseurSurBoutonConstruire", "ForcerCurseurSurBoutonDeplacement"};
    if (nom == "Musique") return {"Jouer_Musique", "CategorieCourante"};
    if (nom == "Moteur")
        return {"NombreJoueursMO", "DureePartie",     "MaxFPS",          "EcranDivise",           "Zoom",
                "Deplacer_Persos", "Actions_Persos", "Actions_Tresors", "Selectionner_Soldats", "Definir_ScrollingAuto",
                "Definir_DecalageX", "Definir_DecalageY"};
    return {};
}

// Builds a script collection over one of the world's tables, in table order. Tableau must offer
// Nombre() and iteration over elements of type T.
template <class T, class Tableau>
Valeur Collection(const ClasseScript<T>& classe, Tableau& tableau) {
    std::vector<Valeur> items;
    items.reserve(static_cast<size_t>(tableau.Nombre()));
    // The reference matters: each script object holds the address of the table's own element, so a
    // script's change reaches the world. A loop by value would hand out the address of a copy that
    // dies at the end of the turn.
    for (auto& x : tableau) items.push_back(classe.Objet(&x));
    return ostra::script::NouvelleCollection(std::move(items));
}

}  // namespace

// Created on first use, so start-up code may fill the links whatever the order in which other
// global objects are built. The reference is to the one shared instance, whose links stay empty
// until they are assigned.
LiensObjets& Liens_Objets() {
    static LiensObjets liens;
    return liens;
}

Valeur Objet_Absent(const std::string& Nom) { return Valeur::Objet(new ObjetAbsent(Nom, MembresDe(Nom))); }

Valeur Collection_Persos() { return Collection(ClassePerso(), EObjetsScenario().Persos); }
Valeur Collection_Maisons() { return Collection(ClasseBatiment(), EObjetsScenario().Maisons); }
// Uses the building class of the houses. A castle's place follows its index in Chateaux, which is
// its fief's number.
Valeur Collection_Chateaux() { return Collection(ClasseBatiment(), EObjetsScenario().Chateaux); }
Valeur Collection_Fiefs() { return Collection(ClasseFief(), EObjetsScenario().Fiefs); }

Valeur Objet_Tresors() {
    std::vector<Valeur> items;
    for (int32_t i = 1; i <= EObjetsScenario().Tresors.Count(); ++i) items.push_back(ClasseTresor().Objet(&EObjetsScenario().Tresors(i)));
    return ostra::script::NouvelleCollection(std::move(items));
}

Valeur Objet_Jeu() { return EObjetsScenario().Jeu ? ClasseJeu().Objet(EObjetsScenario().Jeu.get()) : Objet_Absent("Jeu"); }
Valeur Objet_Parametres() {
    return EObjetsScenario().Parametres ? ClasseParametres().Objet(EObjetsScenario().Parametres.get()) : Objet_Absent("Parametres");
}
Valeur Objet_Commentaires() {
    return EObjetsScenario().Commentaires ? ClasseCommentaires().Objet(EObjetsScenario().Commentaires.get()) : Objet_Absent("Commentaires");
}
Valeur Objet_Langue() { return EObjetsScenario().Langue ? ClasseLangue().Objet(EObjetsScenario().Langue.get()) : Objet_Absent("Langue"); }

}  // namespace ModScenario
