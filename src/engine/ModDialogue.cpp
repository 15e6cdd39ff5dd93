/*
 * Turns a leader's orders into actions of its soldiers, by two routes. Appeler_Aide,
 * Ordonner_Soldats and Placer_Formation change the characters held in ostra::Etat() directly; the
 * stop, the AI switch and the selection orders read that state but act by issuing ModCommandes
 * commands. Placer_Formation leaves each placed soldier an offset in ChefDecalageX and
 * ChefDecalageY, which the follow order and Deplacer_Selection later add to a destination.
 * IA_Ordre ties the routes together: the relay and the formation pass over a soldier whose value
 * is not 0, and the stop or a move sets it back to 0.
 */
#include "engine/ModDialogue.h"

#include <cmath>

#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "characters/ActionsPerso.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "engine/ModCommandes.h"
#include "characters/ClsJeuCommentaires.h"
#include "world/state/ClsJeuFief.h"

namespace {

// Comment numbers of the squad orders.
constexpr int32_t kAideAttaquePerso = 6;
constexpr int32_t kAideAttaqueMaison = 7;
constexpr int32_t kAideAttaqueChateau = 8;
constexpr int32_t kAideAgresse = 9;
constexpr int32_t kReponseAide = 10;
constexpr int32_t kArret = 21;
constexpr int32_t kFormation = 22;
constexpr int32_t kSuivre = 23;
constexpr int32_t kEnvoiPerso = 25;     // one soldier; +1 for several
constexpr int32_t kEnvoiMaison = 27;
constexpr int32_t kEnvoiChateau = 29;
constexpr int32_t kAcquiescement = 31;
constexpr int32_t kEscorte = 38;        // one soldier; +1 for several

constexpr int32_t kEcartFormation = 24;

int32_t ProcheDialogue(double x) { return ostra::VersEntier32(x); }

// Gives an empty string when the game state holds no comment table, so callers can pass the result
// on without a test of their own.
std::string Message(int32_t no, const ClsJeuPerso& p) {
    const auto& c = ostra::Etat().Commentaires;
    return c ? c->Message(no, p) : std::string();
}

// The character says comment `no`; Vider first clears a pending line so that this one is heard.
void Dire(ClsJeuPerso& p, int32_t no, bool Vider) {
    // Leaving before the clearing below keeps a pending line in place when there is no table to
    // take a new one from.
    if (!ostra::Etat().Commentaires) return;
    const std::string texte = Message(no, p);
    if (Vider) p.Definir_Commentaires("");
    p.Definir_Commentaires(texte);
}

// The index named by an attack of kind `genre` (0 character, 1 house, 2 castle) exists.
bool CibleExiste(int16_t genre, int32_t cible) {
    const auto& e = ostra::Etat();
    switch (genre) {
        case 0: return e.Persos.Contient(cible);
        case 1: return e.Maisons.Contient(cible);
        // A castle is named by the index of its fief, so the same number must exist in both
        // collections.
        case 2: return e.Fiefs.Contient(cible) && e.Chateaux.Contient(cible);
        // Any other kind has no target to look up and so passes.
        default: return true;
    }
}

void Attaquer(ClsJeuPerso& p, int16_t genre, int32_t cible) {
    switch (genre) {
        case 0: p.Attaquer_Perso(cible); break;
        case 1: p.Attaquer_Maison(cible); break;
        case 2: p.Attaquer_Chateau(cible); break;
        default: break;
    }
}

// The soldier's acknowledgement of a group order: now and then, never by the leader itself.
void Acquiescer(const ClsJeuPerso& Chef, int32_t s) {
    // The draw is made before the leader is ruled out, so every call consumes one random number
    // whoever s is.
    const float r = ostra::Hasard::Rnd();
    if (r < 0.1f && s != Chef.Numero)
        ModCommandes::Commande_Commentaires(s, Message(kAcquiescement, ostra::Etat().Persos(s)));
}

// The leader itself, or a soldier it commands: whom the orders of a player's selection reach. A
// selection kept from before (a soldier dead or turned into something else since) orders no one else.
bool DansLaMain(int32_t Chef, int32_t s) { return s == Chef || ModDialogue::Soldat_Commande(Chef, s); }

}  // namespace

bool ModDialogue::Soldat_Commande(int32_t Chef, int32_t Soldat) {
    const auto& persos = ostra::Etat().Persos;
    // Both indexes are checked before the record is read, so a caller may ask about any number,
    // even one whose character is gone.
    if (Soldat == Chef || !persos.Contient(Chef) || !persos.Contient(Soldat)) return false;
    const ClsJeuPerso& s = persos(Soldat);
    return s.NumeroChef == Chef && s.Vivant() && !s.Incommandable && !s.Projectile;
}

void ModDialogue::Appeler_Aide(int32_t Numero) {
    auto& e = ostra::Etat();
    if (!e.Persos.Contient(Numero)) return;
    ClsJeuPerso& c = e.Persos(Numero);
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        ClsJeuPerso& aide = e.Persos(i);
        if (aide.NumeroEquipe != c.NumeroEquipe || !aide.IA || e.PersoGarde(i)) continue;
        // With five soldiers or more, a protective leader skips all the personal conditions below,
        // its own health and the random draw included, because it stays where it is and sends
        // others.
        const bool envoieSoldats = aide.NombreSoldats > 4 && aide.IA_Protecteur;
        if (!envoieSoldats) {
            // The test on Action relies on the order of the ActionsPerso values: whoever is at
            // Produire or at any later value is too busy to come.
            if (aide.IA_Pacifique || aide.Invocation() || aide.IA_Egoiste || aide.Action >= ActionsPerso::Produire ||
                aide.Vitalite != 1)
                continue;
            const int32_t citoyens = e.Fiefs.Contient(c.NumeroFief) ? e.Fiefs(c.NumeroFief).NombreCitoyens : 0;
            // The more citizens the caller's fief has, the less likely each one is to come: 11
            // citizens give a threshold of 3 / 12 = 0.25, while a caller without a known fief
            // counts 0 citizens and gets 3 / 1 = 3.
            const float r = ostra::Hasard::Rnd();
            if (!(r < 3.0 / (citoyens + 1.0))) continue;
        }
        // A leader sends at most five soldiers; another character goes itself.
        const auto agir = [&](int16_t genre, int32_t cible) {
            if (envoieSoldats) {
                // Shift without Ctrl is what sets the limit of five. Ordonner_Soldats checks the
                // target itself, so only the direct attack below needs CibleExiste.
                Ordonner_Soldats(i, genre, cible, false, true, false, false);
            } else if (CibleExiste(genre, cible)) {
                Attaquer(aide, genre, cible);
            }
        };
        int16_t genre = -1;
        int32_t cible = -1;
        int32_t commentaire = -1;
        switch (c.Action) {
            case ActionsPerso::AttaquerPerso: genre = 0, cible = c.IndicePerso, commentaire = kAideAttaquePerso; break;
            case ActionsPerso::AttaquerMaison: genre = 1, cible = c.IndiceMaison, commentaire = kAideAttaqueMaison; break;
            case ActionsPerso::AttaquerChateau: genre = 2, cible = c.IndiceChateau, commentaire = kAideAttaqueChateau; break;
            default:
                // Who attacks c: a character fighting it, or now and then one striking its house.
                for (int32_t j = 0; j < e.Persos.Nombre(); ++j) {
                    const ClsJeuPerso& a = e.Persos(j);
                    // One number is drawn for each character examined, even when the first
                    // condition alone decides. The search stops at the first match, so the lowest
                    // index wins.
                    const float r = ostra::Hasard::Rnd();
                    if ((a.Action == ActionsPerso::AttaquerPerso && a.IndicePerso == Numero) ||
                        (r < 0.5f && a.Action == ActionsPerso::AttaquerMaison && a.IndiceMaison == Numero)) {
                        genre = 0, cible = j, commentaire = kAideAgresse;
                        break;
                    }
                }
                break;
        }
        // No attacker was found for this helper. The search is made afresh for the next one, whose
        // draws may let through a house attacker that was missed here.
        if (genre < 0) continue;
        if (c.IA) Dire(c, commentaire, true);
        agir(genre, cible);
        Dire(aide, kReponseAide, false);
    }
}

void ModDialogue::Ordonner_Soldats(int32_t Chef, int16_t Ordre, int32_t Cible, bool Ctrl, bool Shift, bool,
                                   bool SansCommentaire) {
    auto& e = ostra::Etat();
    if (!e.Persos.Contient(Chef)) return;
    ClsJeuPerso& chef = e.Persos(Chef);
    // An order of -1 copies what the leader is doing, and a target given by the caller is kept
    // over the leader's own. If the leader is attacking nothing, Ordre stays -1 and the soldiers
    // follow instead.
    if (Ordre == -1) {
        switch (chef.Action) {
            case ActionsPerso::AttaquerPerso:
                Ordre = 0;
                if (Cible == -1) Cible = chef.IndicePerso;
                break;
            case ActionsPerso::AttaquerMaison:
                Ordre = 1;
                if (Cible == -1) Cible = chef.IndiceMaison;
                break;
            case ActionsPerso::AttaquerChateau:
                Ordre = 2;
                if (Cible == -1) Cible = chef.IndiceChateau;
                break;
            default: break;
        }
    }
    const bool attaque = Ordre >= 0 && Ordre <= 2;
    // "No target found" (−1) and any index that names nothing order nobody.
    if (attaque && !CibleExiste(Ordre, Cible)) return;
    // This is an upper limit: soldiers passed over in the loop do not count towards it, so the
    // search goes on until enough free ones are found or the characters run out.
    const int32_t nombre = Shift ? (Ctrl ? 10 : 5) : (Ctrl ? 1 : chef.NombreSoldats);
    int32_t ordonnes = 0;
    for (int32_t j = 0; j < e.Persos.Nombre() && ordonnes < nombre; ++j) {
        ClsJeuPerso& s = e.Persos(j);
        // Only idle soldiers are taken. One that is fighting, already under an AI order or
        // gathering resources keeps its task, so a repeated order reaches those that are still
        // free.
        if (!Soldat_Commande(Chef, j) || s.EnCombat() || s.Attitude != 0 || s.IA_Ordre != 0 || s.ChoisirIA ||
            s.Action == ActionsPerso::Recolter || s.Action == ActionsPerso::AllerRessource)
            continue;
        if (attaque) {
            Attaquer(s, Ordre, Cible);
            // Shifted by one because 0 means no order: 1 is a character, 2 a house, 3 a castle,
            // the same values the selection orders send.
            s.IA_Ordre = static_cast<int16_t>(Ordre + 1);
            s.Viser_IA(Cible);
        } else {
            // The soldier heads for its slot around the leader's destination, not around its
            // present position: a destination of (500, 300) with an offset of (24, -48) gives
            // (524, 252).
            s.Aller_A(chef.DirectionX + s.ChefDecalageX, chef.DirectionY + s.ChefDecalageY, false);
            s.ChefPositionX = s.PositionX;
            s.ChefPositionY = s.PositionY;
        }
        const float r = ostra::Hasard::Rnd();
        if (r < 0.1f && !SansCommentaire) Dire(s, kAcquiescement, false);
        ++ordonnes;
    }
    if (ordonnes == 0 || SansCommentaire) return;
    // The singular and plural lines have consecutive numbers: sending one soldier against a
    // character says 25, sending several says 26.
    const int32_t plusieurs = ordonnes == 1 ? 0 : 1;
    switch (Ordre) {
        case 0: Dire(chef, kEnvoiPerso + plusieurs, true); break;
        case 1: Dire(chef, kEnvoiMaison + plusieurs, true); break;
        case 2: Dire(chef, kEnvoiChateau + plusieurs, true); break;
        default: Dire(chef, kSuivre, true); break;
    }
}

void ModDialogue::Placer_Formation(int32_t Chef, bool Changer, bool SansCommentaire) {
    auto& e = ostra::Etat();
    if (!e.Persos.Contient(Chef)) return;
    ClsJeuPerso& chef = e.Persos(Chef);
    if (Changer) chef.Changer_Formation();
    const int16_t formation = chef.Formation;
    // A formation no rule knows (a damaged file) places nobody.
    if (formation < 0 || formation > 4) return;

    const double n = chef.NombreSoldats > 0 ? chef.NombreSoldats : 0;
    // L is the number of slots in a row or column. With 16 soldiers it is 4 * 1.5 = 6, which makes
    // the rows and columns longer than they are deep; the block divides by 1.5 again and gets back
    // to 4.
    int32_t L = ProcheDialogue(std::floor(std::sqrt(n)) * 1.5);
    // A leader without soldiers gives 0, and suivant takes k modulo L.
    if (L == 0) L = 1;
    int32_t X = 0;
    int32_t Y = 0;
    // X and Y start one step before the first slot, as if a previous row had just ended. For the
    // block with L = 4 they are 36 and 60, and the first call to suivant moves them to (-36, 36).
    switch (formation) {
        case 0:
            L = ProcheDialogue(L / 1.5);
            X = ProcheDialogue(12.0 * L - 12);
            Y = ProcheDialogue(12.0 * L + 12);
            break;
        case 1:
        case 2:
            X = ProcheDialogue(12.0 * L - 12);
            break;
        default:
            Y = ProcheDialogue(12.0 * L - 12);
            break;
    }
    const int32_t pas = kEcartFormation;
    int32_t k = 0;
    // The next slot along the formation's rows or columns.
    const auto suivant = [&] {
        // Every L slots a new row or column begins. The coordinate along it then stands on the
        // last slot and goes back by L - 1 steps: with L = 4, 36 + 24 - 96 = -36.
        const bool nouvelle = k % L == 0;
        switch (formation) {
            case 0:
            case 1:
                if (nouvelle) Y -= pas, X += pas - pas * L;
                else X += pas;
                break;
            case 2:
                if (nouvelle) Y += pas, X += pas - pas * L;
                else X += pas;
                break;
            case 3:
                if (nouvelle) X -= pas, Y += pas - pas * L;
                else Y += pas;
                break;
            default:
                if (nouvelle) X += pas, Y += pas - pas * L;
                else Y += pas;
                break;
        }
        ++k;
    };
    for (int32_t j = 0; j < e.Persos.Nombre(); ++j) {
        ClsJeuPerso& s = e.Persos(j);
        // A soldier passed over here uses up no slot, so those that are placed stand without gaps.
        if (!Soldat_Commande(Chef, j) || s.IA_Ordre != 0 || s.Attitude != 0 || s.ChoisirIA) continue;
        // The leader's own place is nobody's.
        do suivant();
        while (X == 0 && Y == 0);
        // The offset is stored even while the leader fights, so that a later follow or move order
        // uses the new formation.
        s.ChefDecalageX = X;
        s.ChefDecalageY = Y;
        if (!chef.EnCombat()) {
            s.Aller_A(chef.DirectionX + X, chef.DirectionY + Y, false);
            // Read after Aller_A, so that the recorded position is the destination and not the
            // place the soldier leaves.
            s.ChefPositionX = s.DirectionX;
            s.ChefPositionY = s.DirectionY;
        }
    }
    if (!SansCommentaire) Dire(chef, chef.EnDeplacement ? kSuivre : kFormation, false);
}

// ---- Through the command queue.

void ModDialogue::Arreter_Soldats(int32_t Chef, bool SelectionSeulement,
                                  const ostra::CollectionValeurs<int32_t>& Selection) {
    auto& e = ostra::Etat();
    bool trouve = false;
    if (SelectionSeulement) {
        for (const int32_t s : Selection) {
            // The leader may be in its own selection, and is then stopped like the others.
            if (!DansLaMain(Chef, s)) continue;
            ModCommandes::Commande_Arreter(s);
            ModCommandes::Commande_IA_Ordre(s, 0);
        }
    } else {
        for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
            const ClsJeuPerso& s = e.Persos(i);
            // Soldiers with ChoisirIA set are left alone when the whole squad is stopped; a
            // selection stops them too.
            if (!Soldat_Commande(Chef, i) || s.ChoisirIA) continue;
            ModCommandes::Commande_Arreter(i);
            ModCommandes::Commande_IA_Ordre(i, 0);
            trouve = true;
        }
    }
    // Stopping the whole squad is announced only if at least one soldier was concerned, whereas
    // stopping a selection needs no such count. The leader must still exist, since its record is
    // read for the line.
    if (!(SelectionSeulement || trouve) || !e.Persos.Contient(Chef)) return;
    // The empty line goes first and clears what is pending, as Vider does in Dire.
    ModCommandes::Commande_Commentaires(Chef, "");
    ModCommandes::Commande_Commentaires(Chef, Message(kArret, e.Persos(Chef)));
}

void ModDialogue::Definir_IA_Soldats(int32_t Chef, bool Valeur) {
    auto& e = ostra::Etat();
    if (!e.Persos.Contient(Chef) || e.Persos(Chef).NombreSoldats < 1) return;
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        // Soldiers already in the wanted state are skipped, which spares the queue a command that
        // changes nothing.
        if (Soldat_Commande(Chef, i) && e.Persos(i).IA != Valeur) ModCommandes::Commande_IA(i, Valeur);
    }
}

void ModDialogue::Deplacer_Selection(const ClsJeuPerso& Chef, const ostra::CollectionValeurs<int32_t>& Selection,
                                     int32_t X, int32_t Y) {
    auto& e = ostra::Etat();
    const int32_t n = Selection.Count();
    // The collection is read by position from 1 to Count.
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t s = Selection(k);
        // This test comes before the record of s is read: a soldier that no longer exists is
        // dropped here.
        if (!DansLaMain(Chef.Numero, s)) continue;
        const ClsJeuPerso& soldat = e.Persos(s);
        // The sum is made in 64 bits because X near the 32-bit limit plus an offset would
        // overflow; Borner32 then brings it back to 32 bits.
        const int32_t x = ostra::Borner32(int64_t{X} + soldat.ChefDecalageX);
        const int32_t y = ostra::Borner32(int64_t{Y} + soldat.ChefDecalageY);
        ModCommandes::Commande_Aller_A(s, x, y);
        ModCommandes::Commande_ChefPosition(s, x, y);
        // Order 0 ends any earlier attack or escort, which also makes the soldier free again for
        // Ordonner_Soldats and Placer_Formation.
        ModCommandes::Commande_IA_Ordre(s, 0);
        Acquiescer(Chef, s);
    }
    ModCommandes::Commande_Commentaires(Chef.Numero, Message(kSuivre, Chef));
}

namespace {

// The three attack orders of a selection: the attack command, the AI order and its target.
void Attaquer_Selection(const ClsJeuPerso& Chef, const ostra::CollectionValeurs<int32_t>& Selection, int32_t Cible,
                        void (*attaque)(int32_t, int32_t), int16_t ordre, int32_t commentaire) {
    // A negative target means that none was found: no command is issued and the leader says
    // nothing.
    if (Cible < 0) return;
    const int32_t n = Selection.Count();
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t s = Selection(k);
        if (!DansLaMain(Chef.Numero, s)) continue;
        attaque(s, Cible);
        ModCommandes::Commande_IA_Ordre(s, ordre);
        ModCommandes::Commande_IA_Cible(s, Cible);
        Acquiescer(Chef, s);
    }
    ModCommandes::Commande_Commentaires(Chef.Numero, Message(commentaire + (n == 1 ? 0 : 1), Chef));
}

// Gives the castle command the signature that Attaquer_Selection expects, with the target brought
// down to 16 bits.
void AttaquerChateau(int32_t s, int32_t c) { ModCommandes::Commande_Attaquer_Chateau(s, ostra::Borner16(c)); }

}  // namespace

void ModDialogue::Attaquer_Perso_Selection(const ClsJeuPerso& Chef, const ostra::CollectionValeurs<int32_t>& Selection,
                                           int32_t Cible) {
    Attaquer_Selection(Chef, Selection, Cible, &ModCommandes::Commande_Attaquer_Perso, 1, kEnvoiPerso);
}

void ModDialogue::Attaquer_Maison_Selection(const ClsJeuPerso& Chef,
                                            const ostra::CollectionValeurs<int32_t>& Selection, int32_t Cible) {
    Attaquer_Selection(Chef, Selection, Cible, &ModCommandes::Commande_Attaquer_Maison, 2, kEnvoiMaison);
}

void ModDialogue::Attaquer_Chateau_Selection(const ClsJeuPerso& Chef,
                                             const ostra::CollectionValeurs<int32_t>& Selection, int32_t Cible) {
    Attaquer_Selection(Chef, Selection, Cible, &AttaquerChateau, 3, kEnvoiChateau);
}

void ModDialogue::Proteger_Perso_Selection(const ClsJeuPerso& Chef, const ostra::CollectionValeurs<int32_t>& Selection,
                                           int32_t Cible) {
    auto& e = ostra::Etat();
    // The target must exist because its position and size are read below.
    if (Cible < 0 || !e.Persos.Contient(Cible)) return;
    const ClsJeuPerso& cible = e.Persos(Cible);
    const int32_t n = Selection.Count();
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t s = Selection(k);
        if (!DansLaMain(Chef.Numero, s)) continue;
        const ClsJeuPerso& soldat = e.Persos(s);
        // Order 4 is the escort, next to the three attack orders 1 to 3.
        ModCommandes::Commande_IA_Ordre(s, 4);
        ModCommandes::Commande_IA_Cible(s, Cible);
        // Brings the soldier's centre onto the target's. With a target at 100 that is 48 wide and
        // a soldier 32 wide, X is 100 + 24 - 16 = 108, and both centres are at 124. Dividing by
        // 2.0 keeps the half pixels until the final conversion.
        ModCommandes::Commande_Aller_A(s, ProcheDialogue(cible.PositionX + cible.Largeur / 2.0 - soldat.Largeur / 2.0),
                                       ProcheDialogue(cible.PositionY + cible.Hauteur / 2.0 - soldat.Hauteur / 2.0));
    }
    ModCommandes::Commande_Commentaires(Chef.Numero, Message(kEscorte + (n == 1 ? 0 : 1), Chef));
}
