// The key of a frame turned into local player 0's actions, in stages: system keys, the yes/no box,
// the chat line, the arrows, soldier selection, music, the bindings table, object shortcuts. Orders go
// through the command queue and the squad orders; the interface changes its own state.
#include <algorithm>

#include "ai/ModIA.h"
#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "engine/ModCommandes.h"
#include "engine/ModDialogue.h"
#include "hud/ClsIntTouches.h"
#include "hud/ClsJeuMessages.h"
#include "hud/ClsInterface.h"
#include "net/ClsComReseau.h"
#include "render/audio/ClsPerMusique.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"

namespace {

// These two codes are fixed here and not read from the settings files, so no binding can move
// Alt+F4 or Alt+Tab to other keys.
constexpr int16_t CodeF4 = 62;
constexpr int16_t CodeTab = 15;

// Copies the selection, in its order, into the collection type that the squad orders are called
// with. Changes made to the copy do not reach the caller's vector.
ostra::CollectionValeurs<int32_t> EnCollection(const std::vector<int32_t>& v) {
    ostra::CollectionValeurs<int32_t> c("SoldatsSelectionnes");
    for (int32_t s : v) c.Add(s);
    return c;
}

}  // namespace

// Bundles the arguments of one Presser_Touche call for the later stages. NoPerso,
// ArmeeSelectionnee and the selection are references, so a stage that changes them changes the
// caller's variables; the bundle must not outlive the call. It is filled by position, so the field
// order must match the braces in Presser_Touche.
struct ClsIntTouches::Contexte {
    ClsJeuPerso& Perso;
    const ClsJeuBatiment& Maison;
    ClsInterface& Interface;
    int32_t& NoPerso;
    int32_t MaxPerso;
    bool Ctrl, Shift, Alt;
    bool& ArmeeSelectionnee;
    std::vector<int32_t>& SoldatsSelectionnes;
    int16_t NoJoueur;
    int32_t DecalageX, DecalageY, Largeur, Hauteur;

    int32_t n() const { return Perso.Numero; }
    bool Vivant() const { return Perso.Vivant(); }
    // Only opens the question; without a box it does nothing. The answer comes with a later key,
    // through Touches_Confirmation.
    void Confirmer(int16_t Categorie, const std::string& Question) const {
        if (Interface.FenetreConfirmation)
            Interface.FenetreConfirmation->Afficher_Fenetre(Categorie, Question, DecalageX, DecalageY, Largeur, Hauteur);
    }
};

// Runs the stages in a fixed order, where a stage that returns true has consumed the key and ends
// the call. The order is the priority: an open box hides the chat line, and an open chat line
// hides movement, selection and the bindings. It expects a call for frames without a key too,
// since the arrows come as separate flags.
void ClsIntTouches::Presser_Touche(int16_t Key, bool KHaut, bool KBas, bool KGauche, bool KDroite, ClsJeuPerso& Perso,
                                   const ClsJeuBatiment& Maison, ClsInterface& Interface, int32_t& NoPerso,
                                   int32_t MaxPerso, bool Ctrl, bool Shift, bool Alt, bool& ArmeeSelectionnee,
                                   std::vector<int32_t>& SoldatsSelectionnes, int16_t NoJoueur, int32_t DecalageX,
                                   int32_t DecalageY, int32_t Largeur, int32_t Hauteur, const std::string* Texte) {
    // Comes first so that Alt+F4 still works while the box or the chat line is open.
    if (Touches_Systeme(Key, Alt)) return;
    if (Touches_Confirmation(Key, Perso, Interface, NoJoueur)) return;
    if (Touches_Dialogue(Key, Perso, Interface, Ctrl, Shift, Texte)) return;
    // Returns nothing and consumes nothing, so the character can step and another key can act in
    // the same call.
    Pas_Fleches(KHaut, KBas, KGauche, KDroite, Perso);
    if (Touches_Soldats(Key, Perso, NoPerso, Ctrl, ArmeeSelectionnee, SoldatsSelectionnes, NoJoueur)) return;
    if (Touche_Musique(Key, Ctrl)) return;
    // A frame without a key stops here and not earlier, because the arrows above had to be handled
    // first.
    if (Key <= 0) return;
    Contexte c{Perso, Maison, Interface, NoPerso, MaxPerso, Ctrl, Shift, Alt, ArmeeSelectionnee, SoldatsSelectionnes,
               NoJoueur, DecalageX, DecalageY, Largeur, Hauteur};
    if (Touches_Table(Key, c)) return;
    Raccourcis_Objets(Key, c);
}

// ---- 1. Alt+F4 ends the game the way the quit box does, so that its end steps save what they save.
bool ClsIntTouches::Touches_Systeme(int16_t Key, bool Alt) {
    // Other Alt combinations are left to the later stages, where Alt also serves as a modifier for
    // the attack, stop and object keys.
    if (!Alt) return false;
    if (Key == CodeF4) {
        ostra::Etat().FinPartie = -1;
        return true;
    }
    // Alt+Tab is consumed without any action, so that leaving the window does not trigger whatever
    // is bound to Tab.
    return Key == CodeTab;
}

// ---- 2. While the yes/no box is shown it takes the keys alone.
bool ClsIntTouches::Touches_Confirmation(int16_t Key, ClsJeuPerso& Perso, ClsInterface& Interface, int16_t NoJoueur) {
    // The box is dereferenced just below, which relies on Question_Ouverte being true only while
    // FenetreConfirmation is set.
    if (!Interface.Question_Ouverte()) return false;
    ClsIntConfirmation& boite = *Interface.FenetreConfirmation;
    if (Key == ToucheDialogueValider1 || Key == ToucheDialogueValider2)
        boite.Valider(Perso);
    else if (Key == ToucheDialogueAnnuler1 || Key == ToucheDialogueAnnuler2)
        boite.Annuler(Interface, NoJoueur);
    // Consumed whatever the key, even none: while the question waits, the arrows do not move the
    // character either.
    return true;
}

// ---- 3. The chat line, while it is open.
// Every key goes to the line: the chat key closes it (the text stays), the bindings of TouchesDialogue
// edit it, any other key types its letter (none for a key without one, and for a frame without a key).
// The letter is the text the window gave with the key, so that the player's layout types what it
// shows; the scan-code table of TouchesDialogue serves a window that gives no text.
bool ClsIntTouches::Touches_Dialogue(int16_t Key, ClsJeuPerso& Perso, ClsInterface& Interface, bool Ctrl, bool Shift,
                                     const std::string* Texte) {
    if (!Interface.AfficherDialogue) return false;
    ClsInterface& i = Interface;
    // Tested first, so the chat key closes the line even if an editing binding shares its code.
    // Dialogue_Curseur takes 0 for the start, 1 for one step back, 2 for one step on and 3 for the
    // end; Ctrl turns a step into a jump, so 1 becomes 0 and 2 becomes 3. In the last branch a
    // given Texte is used even when it is empty, and the table serves only when the pointer is
    // null or there is no key.
    if (Key == ToucheDialogue)
        i.AfficherDialogue = false;
    else if (Key == ToucheDialogueValider1 || Key == ToucheDialogueValider2)
        i.Dialogue_Valider(Perso);
    else if (Key == ToucheDialogueAnnuler1 || Key == ToucheDialogueAnnuler2)
        i.Dialogue_Annuler();
    else if (Key == ToucheDialogueEffacerPrecedent)
        i.Dialogue_Effacer(false);
    else if (Key == ToucheDialogueEffacerSuivant)
        i.Dialogue_Effacer(true);
    else if (Key == ToucheDialogueMessagePrecedent)
        i.Dialogue_Message(false);
    else if (Key == ToucheDialogueMessageSuivant)
        i.Dialogue_Message(true);
    else if (Key == ToucheDialogueCurseurDebut)
        i.Dialogue_Curseur(0);
    else if (Key == ToucheDialogueCurseurPrecedent)
        i.Dialogue_Curseur(Ctrl ? 0 : 1);
    else if (Key == ToucheDialogueCurseurSuivant)
        i.Dialogue_Curseur(Ctrl ? 3 : 2);
    else if (Key == ToucheDialogueCurseurFin)
        i.Dialogue_Curseur(3);
    else
        i.Dialogue_AjouterLettre(Texte != nullptr && Key > 0 ? *Texte : Lettre(Key, Shift));
    // Consumed even when nothing was typed. This also keeps the key that has just closed the line
    // from reaching Touches_Table, which would open it again.
    return true;
}

// ---- 4. The arrows step the character (the call goes on).
void ClsIntTouches::Pas_Fleches(bool KHaut, bool KBas, bool KGauche, bool KDroite, const ClsJeuPerso& Perso) {
    if (!KHaut && !KBas && !KGauche && !KDroite) return;
    // The step is the bonus plus one, so a character without a bonus still moves by 1. A dead
    // character takes its ghost speed instead. The sums are made in 64 bits so that they cannot
    // overflow before they are bounded.
    const int64_t pas = Perso.Vivant() ? int64_t{Perso.BonusDeplacement} + 1
                                       : int64_t{Perso.Definir_VitesseDeplacementFantome()} + 1;
    int64_t x = Perso.PositionX, y = Perso.PositionY;
    // The two axes are handled apart, so up and left together make a full step on both. Of two
    // opposite arrows, up wins over down and, below, left wins over right.
    if (KHaut)
        y -= pas;
    else if (KBas)
        y += pas;
    if (KGauche)
        x -= pas;
    else if (KDroite)
        x += pas;
    const EtatJeu& e = ostra::Etat();
    // Without a world there is no edge to hold to, and only the 32-bit bounds at the end apply.
    if (e.Monde) {
        // The limit leaves room for the character's own width: 100 cells of 32 with a character 40
        // wide give 3160, the last x at which it is still wholly on the map.
        const int64_t maxX = int64_t{e.Monde->Largeur} * e.Monde->LargeurCase - Perso.Largeur;
        const int64_t maxY = int64_t{e.Monde->Hauteur} * e.Monde->HauteurCase - Perso.Hauteur;
        // A step of 5 up from y = 3 gives -2, which becomes 0. The inner max covers a character
        // larger than the map: the limit would be negative, so it is raised to 0 and the position
        // becomes 0.
        x = std::min(std::max<int64_t>(x, 0), std::max<int64_t>(maxX, 0));
        y = std::min(std::max<int64_t>(y, 0), std::max<int64_t>(maxY, 0));
    }
    // Sends the target position as an order instead of writing it into the character. Each call
    // with an arrow down sends one.
    ModCommandes::Commande_Aller_A_Silencieux(Perso.Numero, ostra::Borner32(x), ostra::Borner32(y));
}

// ---- 5. Soldier selection: Ctrl and a soldier key, for a leader of soldiers.
bool ClsIntTouches::Touches_Soldats(int16_t Key, const ClsJeuPerso& Perso, int32_t NoPerso, bool Ctrl,
                                    bool& ArmeeSelectionnee, std::vector<int32_t>& Selection, int16_t NoJoueur) {
    // This list decides what enters the stage, so a key added to the chain below must be added
    // here too or its branch is never reached.
    const int16_t touches[] = {ToucheSoldatsToutes, ToucheSoldatsMemeType, ToucheSoldatsEnArme, ToucheSoldatsEcran,
                               ToucheSoldatsReposes, ToucheSoldatsEnArret, ToucheSoldatsRapides,
                               ToucheSoldatsNonAffectees, ToucheSoldatsTerrestres, ToucheSoldatsVolants,
                               ToucheSoldatsDefensifs, ToucheSoldatsOffensifs, ToucheSoldatsInverser,
                               ToucheSoldatsSupprimer};
    // Returning false passes the key on, so the same code may serve another action when Ctrl is up
    // or the character has no soldiers.
    if (Perso.NombreSoldats < 1 || !Ctrl || std::find(std::begin(touches), std::end(touches), Key) == std::end(touches))
        return false;
    EtatJeu& e = ostra::Etat();
    // Must come before the selection is rebuilt: the orders that switch the AI off for the chosen
    // soldiers have to follow this call, not precede it.
    ModDialogue::Definir_IA_Soldats(Perso.Numero, true);
    // A soldier qualifies when it is under the command of NoPerso and its ChoisirIA is not set.
    const auto candidat = [&](int32_t i) { return ModDialogue::Soldat_Commande(NoPerso, i) && !e.Persos(i).ChoisirIA; };
    // Rebuilt from every candidate that passes the test; each one taken gets its AI switched off.
    const auto reconstruire = [&](auto&& test) {
        // Emptied first, so the new selection replaces the old one. The loop then adds numbers in
        // rising order, each at most once.
        Selection.clear();
        for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
            if (!candidat(i) || !test(e.Persos(i))) continue;
            Selection.push_back(i);
            // The order is sent only when the AI is on, which spares the queue orders that would
            // change nothing.
            if (e.Persos(i).IA) ModCommandes::Commande_IA(i, false);
        }
    };
    if (Key == ToucheSoldatsToutes) {
        reconstruire([](const ClsJeuPerso&) { return true; });
    } else if (Key == ToucheSoldatsMemeType) {
        // The soldiers already selected give the races to look for, so without a selection this
        // key adds nobody.
        if (ArmeeSelectionnee) {
            // The selection grows as it is visited: a soldier appended matches those after it.
            for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
                if (!ModDialogue::Soldat_Commande(NoPerso, i)) continue;
                const ClsJeuPerso& s = e.Persos(i);
                for (size_t k = 0; k < Selection.size(); ++k) {
                    const int32_t j = Selection[k];
                    // Contient is asked before Persos(j) is read, so a selected number that is no
                    // longer there is passed over. The soldier itself is not accepted as its own
                    // match.
                    if (j == i || !e.Persos.Contient(j) || e.Persos(j).Race != s.Race) continue;
                    Selection.push_back(i);
                    if (s.IA) ModCommandes::Commande_IA(i, false);
                    break;
                }
            }
        }
    } else if (Key == ToucheSoldatsEnArme) {
        reconstruire([](const ClsJeuPerso& s) { return s.Objet_Equipes_Actif(0) || s.Objet_Equipes_Actif(1); });
    } else if (Key == ToucheSoldatsEcran) {
        if (Branchements.Selectionner_Soldats_Ecran)
            Branchements.Selectionner_Soldats_Ecran(NoJoueur);
        else
            Manque("FrmMoteur2D::Selectionner_Soldats", "the soldier selection of the engine window");
    } else if (Key == ToucheSoldatsReposes) {
        reconstruire([](const ClsJeuPerso& s) { return s.Vie == s.Definir_MaxVie(); });
    } else if (Key == ToucheSoldatsEnArret) {
        reconstruire([](const ClsJeuPerso& s) { return s.Inactif(); });
    } else if (Key == ToucheSoldatsRapides) {
        // Takes soldiers whose step is at least as long as the leader's. With a leader at 6,
        // soldiers at 6 and 8 are taken and one at 5 is left out.
        reconstruire([&](const ClsJeuPerso& s) { return s.Longueur_Pas >= Perso.Longueur_Pas; });
    } else if (Key == ToucheSoldatsNonAffectees) {
        reconstruire([](const ClsJeuPerso& s) { return s.Attitude == 0 && s.IA_Ordre != 4; });
    } else if (Key == ToucheSoldatsTerrestres) {
        reconstruire([](const ClsJeuPerso& s) { return !s.Definir_Volant(); });
    } else if (Key == ToucheSoldatsVolants) {
        reconstruire([](const ClsJeuPerso& s) { return s.Definir_Volant(); });
    } else if (Key == ToucheSoldatsDefensifs) {
        // Complements the next key: a soldier with attack 10 and defence 10 counts as offensive,
        // so each candidate belongs to exactly one of the two groups.
        reconstruire([](const ClsJeuPerso& s) { return s.Attaque < s.Defense; });
    } else if (Key == ToucheSoldatsOffensifs) {
        reconstruire([](const ClsJeuPerso& s) { return s.Attaque >= s.Defense; });
    } else if (Key == ToucheSoldatsInverser) {
        // Inverts by remembering the old selection, selecting every candidate and then taking the
        // old ones out. With candidates 2, 5 and 8 and 5 selected, the rebuild gives 2, 5, 8 and
        // the removal leaves 2 and 8.
        for (int32_t s : Selection) SelectionPrecedente.Add(s);
        reconstruire([](const ClsJeuPerso&) { return true; });
        for (int32_t p : SelectionPrecedente) {
            const auto it = std::find(Selection.begin(), Selection.end(), p);
            // A soldier missing from the rebuilt selection is no longer a candidate, so it gets no
            // order.
            if (it == Selection.end()) continue;
            // A soldier that leaves the selection gets its AI switched back on.
            if (!e.Persos(p).IA) ModCommandes::Commande_IA(p, true);
            Selection.erase(it);
        }
        // SelectionPrecedente is a member and outlives the call. Left full, it would make the next
        // inversion remove these soldiers as well.
        SelectionPrecedente.Vider();
    } else if (Key == ToucheSoldatsSupprimer) {
        if (ArmeeSelectionnee) {
            // Only the soldiers it commands: a selection kept from before may name a slot another
            // leader's creature has taken since.
            for (int32_t j : Selection)
                if (ModDialogue::Soldat_Commande(Perso.Numero, j)) ModCommandes::Commande_Tuer_Perso(Perso.Numero, j);
            // Numbers skipped by the test above are dropped too, so the selection ends up empty in
            // every case.
            Selection.clear();
        }
    }
    // Recomputed after every soldier key so that the flag agrees with the vector. The attack, stop
    // and attitude keys rely on it to choose between the character and its soldiers.
    ArmeeSelectionnee = !Selection.empty();
    return true;
}

// ---- 6. Ctrl and the music key switch the music.
bool ClsIntTouches::Touche_Musique(int16_t Key, bool Ctrl) {
    // Without Ctrl the key goes on to the bindings table and the object shortcuts.
    if (!Ctrl || Key != ToucheMusique) return false;
    // An empty link and a link that returns null are treated alike: the absence is reported and
    // the key is still consumed.
    ClsPerMusique* musique = Branchements.Musique ? Branchements.Musique() : nullptr;
    if (!musique) {
        Manque("ClsPerMusique", "the music");
        return true;
    }
    // Definir_JouerMusique reads the setting when called without an argument and writes it with
    // one. The second read sees the new value, so a piece is started only when the music has just
    // been switched on.
    musique->Definir_JouerMusique(!musique->Definir_JouerMusique());
    if (musique->Definir_JouerMusique()) musique->Jouer_Musique(1, false);
    return true;
}

// ---- 7. The bindings table: the first match acts.
bool ClsIntTouches::Touches_Table(int16_t Key, Contexte& c) {
    ClsInterface& hud = c.Interface;
    const int32_t n = c.n();
    const auto fenetre = [&](int16_t bouton) { hud.Actionner_Boutons_Infos(bouton, c.NoJoueur); };
    // The zoom pointer is asked for at each press and not kept, and changer modifies the value in
    // place.
    const auto zoom = [&](auto&& changer) {
        float* z = Branchements.Zoom ? Branchements.Zoom() : nullptr;
        if (z)
            changer(*z);
        else
            Manque("FrmMoteur2D::Zoom", "the engine window's zoom");
    };
    // Shared by the three attack keys. With soldiers selected, chercher finds the target nearest
    // to the character and selection sends them at it. Otherwise proche gets only the character
    // and the modifiers, the first flag telling whether any is down: Ctrl alone gives true, true,
    // false, false.
    const auto attaquer = [&](int32_t (*chercher)(int32_t), auto selection, auto proche) {
        if (!c.Vivant()) return;
        if (c.ArmeeSelectionnee)
            selection(c.Perso, EnCollection(c.SoldatsSelectionnes), chercher(n));
        else
            proche(n, c.Ctrl || c.Shift || c.Alt, c.Ctrl, c.Shift, c.Alt);
    };

    if (Key == ToucheQuitter) {
        c.Confirmer(0, hud.MessageConfirmationQuitter);
    } else if (Key == ToucheZoomNormal) {
        zoom([](float& z) { z = 1; });
    } else if (Key == ToucheZoomPlus) {
        zoom([](float& z) { z += 0.5f; });
    } else if (Key == ToucheZoomMoins) {
        // Zooming out stops at 1: from 2 it goes to 1.5, then 1, and stays there.
        zoom([](float& z) { z = std::max(1.0f, z - 0.5f); });
    } else if (Key == ToucheFenetreBatiment) {
        fenetre(0);
    } else if (Key == ToucheDialogue) {
        // This only opens the line. Closing it belongs to Touches_Dialogue, which takes every key
        // while the line is open.
        hud.AfficherDialogue = true;
    } else if (Key == ToucheFenetreRessources) {
        fenetre(1);
    } else if (Key == ToucheFenetrePersonnage) {
        fenetre(2);
    } else if (Key == ToucheFenetreCompetences) {
        fenetre(3);
    } else if (Key == ToucheFenetreInventaire) {
        fenetre(4);
    } else if (Key == ToucheFenetreBestiaire) {
        fenetre(5);
    } else if (Key == ToucheFenetreCarte) {
        fenetre(6);
    } else if (Key == ToucheFenetreObjectifs) {
        // The key is ignored, though still consumed, while the interface does not show objectives.
        if (hud.AfficherObjectifs) fenetre(8);
    } else if (Key == ToucheFenetresFermer) {
        hud.Fermer_Toutes_les_fenetres();
        if (Branchements.Effacer_Messages)
            Branchements.Effacer_Messages(c.NoJoueur);
        else
            Manque("ClsJeuMessages::Effacer", "the message log");
    } else if (Key == ToucheRetourChateau) {
        ModCommandes::Commande_Rentrer_Chateau(n);
    } else if (Key == ToucheAction) {
        Action_Contexte(c);
    } else if (Key == ToucheRetourMaison) {
        // A dead character may go home only when the house has Service 1. The last argument is
        // true only if the house is built and Ctrl is down.
        if (c.Vivant() || c.Maison.Service == 1) ModCommandes::Commande_Rentrer_Maison(n, c.Maison.Construit && c.Ctrl);
    } else if (auto r = std::find(ToucheTrouverRessource.begin(), ToucheTrouverRessource.end(), Key);
               r != ToucheTrouverRessource.end()) {
        // The iterator distance is the resource index: a match on the third binding sends 2.
        if (c.Vivant())
            ModCommandes::Commande_Aller_Ressource_Proche(n, static_cast<int16_t>(r - ToucheTrouverRessource.begin()));
    } else if (Key == ToucheTrouverAttaquerPerso) {
        // The captureless lambda fixes the two extra arguments, so that the search fits the plain
        // function pointer that attaquer expects.
        attaquer([](int32_t i) { return ModIA::Chercher_Perso_Proche(i, -1, -1); }, ModDialogue::Attaquer_Perso_Selection,
                 ModCommandes::Commande_Attaquer_Perso_Proche);
    } else if (Key == ToucheTrouverAttaquerMaison) {
        attaquer(ModIA::Chercher_Maison_Proche, ModDialogue::Attaquer_Maison_Selection,
                 ModCommandes::Commande_Attaquer_Maison_Proche);
    } else if (Key == ToucheTrouverAttaquerChateau) {
        attaquer(ModIA::Chercher_Chateau_Proche, ModDialogue::Attaquer_Chateau_Selection,
                 ModCommandes::Commande_Attaquer_Chateau_Proche);
    } else if (Key == ToucheTrouverTresor) {
        if (c.Vivant()) ModCommandes::Commande_Ramasser_Tresor_Proche(n);
    } else if (Key == ToucheModeAuto) {
        ModCommandes::Commande_IA(n, !c.Perso.IA);
    } else if (Key == ToucheAide) {
        if (c.Vivant()) c.Confirmer(1, hud.MessageConfirmationAttaquer);
    } else if (Key == ToucheArret) {
        Arret(c);
    } else if (auto t = std::find(ToucheDefinirAttitude.begin(), ToucheDefinirAttitude.end(), Key);
               t != ToucheDefinirAttitude.end()) {
        hud.Bouton_ChangerAttitude(static_cast<int16_t>(t - ToucheDefinirAttitude.begin()), c.Perso,
                                   c.ArmeeSelectionnee, c.SoldatsSelectionnes);
    } else if (Key == ToucheDefinirFormation) {
        ModCommandes::Commande_Placer_Formation(n, true);
    } else if (Key == ToucheArgentDeposer) {
        // Permise is asked with the same sum that the order then carries, here all the money the
        // character has. The next key does the same with all the money of the house.
        if (ModCommandes::Permise(48, n, ModCommandes::Texte(c.Perso.Definir_Argent())))
            ModCommandes::Commande_Transfert_Argent_Deposer(n, c.Perso.Definir_Argent());
    } else if (Key == ToucheArgentRecuperer) {
        if (ModCommandes::Permise(47, n, ModCommandes::Texte(c.Maison.Argent))) ModCommandes::Commande_Transfert_Argent_Prendre(n, c.Maison.Argent);
    } else if (Key == ToucheDemolirMaison) {
        ModCommandes::Commande_Demolir(n);
    } else if (Key == ToucheAfficherConseil) {
        if (Branchements.Afficher_Conseil)
            Branchements.Afficher_Conseil(c.NoJoueur);
        else
            Manque("ClsJeuMessages::Afficher_Conseil", "the message log's tips");
    } else if (Key == ToucheMenu) {
        fenetre(7);
    } else if (Key == ToucheCaptureEcran) {
        if (Branchements.GigaCapture)
            Branchements.GigaCapture();
        else
            Manque("FrmMoteur2D::GigaCapture", "the screenshots");
    } else if (Key == ToucheSauvegarderMonde) {
        if (!hud.Partie_Campagne()) {
            if (Branchements.Sauvegarder_Monde)
                Branchements.Sauvegarder_Monde();
            else
                Manque("ModSAVMonde::Sauvegarder_Monde", "the world saves");
        } else if (ClsJeuMessages* log = ClsJeuMessages::Joueur(c.NoJoueur)) {
            // Nothing is saved in a campaign: the player is told why rather than left guessing.
            log->Ajouter_Message_SauvegardeCampagne();
        }
    } else if (Key == ToucheInterfacePleinEcran) {
        // Affichage_PleinEcran also reads without an argument and writes with one, so this line
        // toggles it.
        hud.Affichage_PleinEcran(!hud.Affichage_PleinEcran());
    } else if (Key == ToucheChangerPersonnage) {
        Changer_Personnage(c);
    } else {
        // The only way to return false: no binding matched, and Presser_Touche goes on to the
        // object shortcuts.
        return false;
    }
    return true;
}

// The context action: become emperor, use the house's service, or act on what the character stands on.
void ClsIntTouches::Action_Contexte(const Contexte& c) {
    EtatJeu& e = ostra::Etat();
    const ClsJeuPerso& p = c.Perso;
    const int32_t n = p.Numero;
    // The attempts run from the most specific to the most general and the first one allowed ends
    // the method, so one press gives at most one order.
    if (p.DansSonChateau && ModCommandes::Permise(83, n)) {
        ModCommandes::Commande_Empereur_Changer(n);
        return;
    }
    if (ModCommandes::Permise(31, n, ModCommandes::Texte(p.IndiceMaison))) {
        ModCommandes::Commande_Service_Utiliser(n, p.IndiceMaison);
        return;
    }
    const int16_t trouve = ModIA::Detecter_Collision(n, p.PositionX, p.PositionY, p.Largeur, p.Hauteur, true);
    // The detection returns the kind of thing found and leaves its index in the shared game state.
    // It is copied at once, before another detection can replace it.
    const int32_t i = e.IndiceObjetTrouve;
    const bool vivant = p.Vivant();
    // Most kinds need a living character. Kinds 4 and 5 leave the decision to Permise and kind 6
    // has no test here, so a dead character can still get home. A kind without a case does
    // nothing.
    switch (trouve) {
        case 1: if (vivant) ModCommandes::Commande_Aller_Ressource(n, i); break;
        case 4:
        case 5: {
            // A ghost goes home only to a temple, as the home key and the ring offer it.
            const std::string rentrer = ModCommandes::Texte(c.Maison.Construit && c.Ctrl);
            if (ModCommandes::Permise(3, n, rentrer)) ModCommandes::Commande_Rentrer_Maison(n, c.Maison.Construit && c.Ctrl);
            break;
        }
        case 6: ModCommandes::Commande_Rentrer_Chateau(n); break;
        case 7: if (vivant) ModCommandes::Commande_Aller_Maison(n, i, c.Ctrl); break;
        // The found index is 32 bits wide and the castle orders are given a 16-bit number, hence
        // the bounding here and for kind 11.
        case 8: if (vivant) ModCommandes::Commande_Aller_Chateau(n, ostra::Borner16(i)); break;
        case 9: if (vivant) ModCommandes::Commande_Attaquer_Perso(n, i); break;
        case 10: if (vivant) ModCommandes::Commande_Attaquer_Maison(n, i); break;
        case 11: if (vivant) ModCommandes::Commande_Attaquer_Chateau(n, ostra::Borner16(i)); break;
        case 13: if (vivant) ModCommandes::Commande_Aller_Tresor(n, i); break;
        default: break;
    }
}

// Without a modifier the key stops the character itself, or its selected soldiers if there are
// any. With Ctrl, Shift or Alt it calls Arreter_Soldats with false, even when the selection is
// empty. The soldier orders need a living leader; stopping oneself does not.
void ClsIntTouches::Arret(const Contexte& c) {
    const int32_t n = c.n();
    if (!c.Ctrl && !c.Shift && !c.Alt) {
        if (!c.ArmeeSelectionnee)
            ModCommandes::Commande_Arreter(n);
        else if (c.Vivant())
            ModDialogue::Arreter_Soldats(n, true, EnCollection(c.SoldatsSelectionnes));
    } else if (c.Vivant()) {
        ModDialogue::Arreter_Soldats(n, false, EnCollection(c.SoldatsSelectionnes));
    }
}

// The next (Shift: the previous) character of this machine's player takes the keys and the interface.
void ClsIntTouches::Changer_Personnage(Contexte& c) {
    EtatJeu& e = ostra::Etat();
    if (!e.Persos.Contient(c.NoPerso)) return;
    // Must run while NoPerso still names the old character. Both characters share one Interface
    // object, so loading the new layout first would overwrite the one to be saved.
    if (Branchements.Sauvegarder_Interface)
        Branchements.Sauvegarder_Interface(e.Persos(c.NoPerso), c.Interface);
    else
        Manque("ModSavPerso::Sauvegarder_Interface", "the character files");
    // The flag is taken from the old character before the search and given to the chosen one after
    // it, so the two do not hold it together.
    e.Persos(c.NoPerso).ControleJoueur = false;
    // Without a network object the local player is number 1.
    const int32_t joueur = e.Reseau ? e.Reseau->PlayerID : 1;
    const int32_t nombre = e.Persos.Nombre();
    // Bounded: a machine without a character of its own keeps the one it had.
    for (int32_t essai = 0; essai < nombre; ++essai) {
        // With 5 characters, going forward from 3 visits 4, 0, 1, 2 and then 3 again. Going back
        // from 0 lands on MaxPerso - 1, and the max keeps that at 0 when MaxPerso is 0. NoPerso is
        // the caller's variable, so the switch lasts beyond this call.
        if (c.Shift) {
            if (--c.NoPerso < 0) c.NoPerso = std::max(c.MaxPerso, 1) - 1;
        } else {
            if (++c.NoPerso > nombre - 1) c.NoPerso = 0;
        }
        // The slot is checked before it is read, then the search stops at the first character
        // owned by this machine's player.
        if (e.Persos.Contient(c.NoPerso) && e.Persos(c.NoPerso).Joueur == joueur) break;
    }
    if (!e.Persos.Contient(c.NoPerso)) return;
    ClsJeuPerso& nouveau = e.Persos(c.NoPerso);
    nouveau.ControleJoueur = true;
    if (Branchements.Charger_Interface)
        Branchements.Charger_Interface(nouveau, c.Interface);
    else
        Manque("ModSavPerso::Charger_Interface", "the character files");
}

// ---- 8. Object shortcuts: the object keys equip what is bound to their number.
void ClsIntTouches::Raccourcis_Objets(int16_t Key, Contexte& c) {
    // With ToucheObjets 2 and a count of 10, codes 2 to 11 pass. A count of 0 puts the upper limit
    // below the lower one, so no key passes. The sum is made in 32 bits.
    if (Key < ToucheObjets || Key > int32_t{ToucheObjets} + NombreTouchesObjets - 1) return;
    // While the cursor is over an object, this stage equips nothing.
    if (c.Interface.CurseurSurObjet) return;
    c.Interface.Raccourcis_Objets_Equiper(static_cast<int16_t>(Key - 1), c.Perso, c.Ctrl, c.Shift, c.Alt);
    // Asks the interface to refresh its shortcuts after the call above, whatever that call did.
    c.Interface.ActualiserRaccourciObjets = true;
}
