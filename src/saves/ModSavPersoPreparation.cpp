// Preparing characters at the start of a game, and the periodic save of the played characters.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ai/ModIA2.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/ApparencesPersos.h"
#include "saves/ModSavPerso.h"

namespace ModSavPerso {

// Settles how the character is drawn before its AI plan. The loop stops at the first active
// inventory object whose type changes its bearer's looks, and one such object is enough for a
// fixed sprite even when ChoisirApparence is off.
void Preparer_Perso(int32_t i) {
    auto& e = ostra::Etat();
    auto& p = *e.Parametres;
    auto& c = e.Persos(i);
    auto& apparences = *e.AffApparences;

    // An object that changes its bearer's looks draws the character with its fixed sprite too.
    bool fixe = c.ChoisirApparence;
    for (int16_t slot = 0; !fixe && slot < c.Nombre_Objets_Inventaire(); ++slot) {
        fixe = c.Objet_Inventaire_Actif(slot) && p.Objet_ChangerApparencePerso(c.Objet_Inventaire_Type(slot));
    }
    if (fixe) {
        // The drawn path is kept in the character, so a later call finds it filled and loads the
        // same sprite instead of drawing another.
        if (c.FichierApparence.empty()) {
            c.FichierApparence = apparences.Tirer_Apparence_Au_Hasard(p.Race_CheminApparence(c.Race, c.Feminin), p,
                                                                       p.Race_CheminAbsolu(c.Race));
        }
        c.ApparenceChoisie = apparences.Charger_Hero(c.FichierApparence, c.Feminin);
        c.Apparence = c.ApparenceChoisie;
    }
    if (c.Joueur == 0) apparences.Tirer_Apparence_Au_Hasard(c, p);
    apparences.Definir_Indices(c);
    if (c.ChoisirIA) {
        // Without a plan store the number is -1, as for a failed search, and ChoisirIA is then
        // cleared so that the flag does not stand without a plan.
        c.NumeroIA = e.PlansIA ? e.PlansIA->Chercher_IA(c.FichierIA) : int16_t{-1};
        if (c.NumeroIA == -1) c.ChoisirIA = false;
    }
}

void Sauvegarder_Periodiquement(ClsJeuPerso& Perso, double t, int32_t JoueurLocal) {
    auto& r = Parametres_SavPerso();
    if (!r.SauvegardePeriodique || JoueurLocal < 0) return;
    const auto& jeu = ostra::Etat().Jeu;
    if (jeu && jeu->Confrontation) return;
    // One last-save time per local player, so that the second player's character is saved too.
    auto& dernieres = r.DerniereSauvegardePeriodique;
    // Player 1 on an empty list grows it to two entries, the new ones at 0.0. This must come
    // before the reference below is taken, as a resize can move the elements.
    if (dernieres.size() <= static_cast<size_t>(JoueurLocal)) dernieres.resize(static_cast<size_t>(JoueurLocal) + 1, 0.0);
    double& derniere = dernieres[static_cast<size_t>(JoueurLocal)];
    // The gap is taken without its sign, so a clock that starts again also triggers a save: with a
    // period of 300, going from 500 back to 10 gives 490.
    if (static_cast<double>(r.PeriodeSauvegarde) < std::fabs(t - derniere)) {
        Annoncer_Echec(static_cast<int16_t>(std::min<int32_t>(JoueurLocal, INT16_MAX)), Sauvegarder_Perso_En_Partie(Perso));
        // The time moves on whatever the save returned, so a failure is announced once per period
        // and not at each call.
        derniere = t;
    }
}

bool Definir_SauvegardePeriodique() { return Parametres_SavPerso().SauvegardePeriodique; }

void Definir_SauvegardePeriodique(bool Valeur) {
    Parametres_SavPerso().SauvegardePeriodique = Valeur;
    auto& ini = *ostra::Etat().FichierIni;
    // The settings reader is shared and keeps its current file and section, so both are set before
    // the value is passed to it.
    ini.Fichier = ini.Chemin + "SavPerso";
    ini.Section = "SavPerso";
    ini.Parametre("SauvegardePeriodique", ostra::EcrireBooleen(Valeur));
}

}  // namespace ModSavPerso
