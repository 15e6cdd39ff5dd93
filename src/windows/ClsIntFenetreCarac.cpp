// The characteristics window: the character sheet, its progress gauges drawn under the skin, and the
// resistances tooltip of its hot spot.
#include <cmath>

#include "base/Casse.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "windows/DessinsFenetre.h"
#include "windows/ClsIntFenetre.h"
#include "windows/TextesFenetres.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

using ostra::fenetres::Court;
using ostra::fenetres::Ent;

namespace {
// The drawing surface's colours have red in the low byte, so 128 is 0x000080: red at half
// strength, no green, no blue.
constexpr int32_t RougeSombre = 128;
constexpr int32_t BlancIntFenetreCarac = 0xFFFFFF;

// A characteristic's bonus as the sheet writes it: nothing under one point either way, "+" before a
// gain, the whole part rounded down.
std::string TexteBonus(double bonus) {
    // The two tests leave a gap, so 0.9 and -0.9 both give an empty string, which the caller takes
    // as nothing to draw. Only a gain needs a sign added, since a loss already carries its minus.
    if (bonus >= 1) return "+" + Ent(bonus);
    if (bonus <= -1) return Ent(bonus);
    return {};
}
}  // namespace

// Draws the bars alone; Afficher_InfosCaracPerso2 writes the figures over them. Each bar's y is 4
// pixels above its text row there (78 for 82, 102 for 106, up to 234 for 238), so a row must be
// moved in both tables together.
void ClsIntFenetre::Afficher_InfosCaracPerso1(const DessinsFenetre& Dessins, const ClsJeuPerso& Perso,
                                              ostra::Surface& SurfBack) {
    // The level's bar shows its fractional part: at level 3.57 it is filled to 0.57 on the scale
    // of 0 to 1.0 that all seven bars share.
    const double niveau = Perso.Niveau();
    const struct {
        int32_t y;
        double valeur;
    } jauges[7] = {{78, niveau - std::floor(niveau)},     {102, Perso.Progression_Vie()},    {126, Perso.Progression_Energie()},
                   {150, Perso.Progression_Magie()},      {174, Perso.Progression_Moral()},  {210, Perso.Progression_Attaque()},
                   {234, Perso.Progression_Defense()}};
    // The window position is widened to 64 bits before the offset is added, so the sum cannot
    // overflow before Borner32 brings it back to 32 bits.
    for (const auto& j : jauges)
        Dessins.Afficher_Barre_Statut(j.valeur, 0, 1.0, ostra::Borner32(int64_t{PositionX} + 215),
                                        ostra::Borner32(int64_t{PositionY} + j.y), SurfBack, 80, 24, BlancIntFenetreCarac, false);
}

// Writes the sheet's text in two passes that depend on the surface's current pen colour:
// everything in black first, then the bonuses in dark red. Text added after the colour change
// comes out red, so a new black row belongs before it.
void ClsIntFenetre::Afficher_InfosCaracPerso2(const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                                              const ClsJeuParam& Parametres, const ClsIntMessage& Message,
                                              ostra::Surface& SurfBack) {
    Afficher_Boutons_Fenetre(SurfBack);
    // Takes offsets from the window's corner, so every fixed position below follows the window
    // when it is moved.
    const auto ecrire = [&](int32_t x, int32_t y, const std::string& texte) {
        Message.Afficher(ostra::Borner32(int64_t{PositionX} + x), ostra::Borner32(int64_t{PositionY} + y), texte, SurfBack, 0,
                         false);
    };
    // 1, 2. Black text, the name in the title's place.
    SurfBack.SetForeColor(0);
    ecrire(128, 32, Perso.Nom);
    // 3. Emperor title, or the trade of a built house.
    const EtatJeu& etat = ostra::Etat();
    // The title wins over the trade: an emperor who also has a built house sees only the title,
    // and a character with neither has this place left empty.
    if (Perso.Empereur) {
        // The fief is looked up only if its number is in the list; otherwise epoch 0 picks the
        // title.
        const int16_t epoque = etat.Fiefs.Contient(Perso.NumeroFief) ? etat.Fiefs(Perso.NumeroFief).Epoque : int16_t{0};
        ecrire(104, 58, Parametres.Epoque_EmpereurNom(epoque, Perso.Feminin));
    } else if (Maison.Construit) {
        ecrire(32, 58, Parametres.EtiquetteMetier + " :");
        ecrire(104, 58, Parametres.Batiment_Metier(Maison.TypeBatiment, Perso.Feminin));
    }
    ecrire(240, 58, Parametres.EtiquetteNivPlus + " :");

    // 4. The rows: label, value, progress. The level's progress is counted in whole hundredths of the
    // level as it is shown with two decimals, so 3.57 reads 57 (not 56 from the binary fraction).
    const double niveau = Perso.Niveau();
    // Rounding comes before the subtraction: 3.57 * 100 may be stored just under 357, is rounded
    // to 357, and minus 300 leaves 57. Taking the fraction first and cutting it would lose a
    // hundredth.
    const double centiemes = std::round(niveau * 100.0) - 100.0 * std::floor(niveau);
    // The label is a reference into Parametres, which outlives the array, while the two other
    // texts are built on the spot and so are held by value. An empty progress text marks a row
    // that has no gauge.
    struct Ligne {
        int32_t y;
        const std::string& etiquette;
        std::string valeur;
        std::string progression;
    };
    // Turns a progress of 0 to 1 into a percentage, so 0.25 reads 25%. The level and life rows put
    // a space before the sign and therefore build their text themselves.
    const auto pcent = [](double p) { return Ent(100.0 * p) + "%"; };
    // The speed row has three forms: the capitalised "maximum" label once the step has reached its
    // limit, the current step over the bonus multiplied by vitality for a living character, and
    // the ghost speed otherwise. The limit is tested first, so it applies to the living and the
    // dead alike.
    const Ligne lignes[] = {
        {82, Parametres.EtiquetteNiveau, Ent(niveau), Ent(centiemes) + " %"},
        {106, Parametres.EtiquetteVie, Ent(Perso.Vie) + " / " + Court(Perso.Definir_MaxVie()), Ent(100.0 * Perso.Progression_Vie()) + " %"},
        {130, Parametres.EtiquetteEnergie, Ent(Perso.Energie) + " / " + Court(Perso.Definir_MaxEnergie()), pcent(Perso.Progression_Energie())},
        {154, Parametres.EtiquetteMagie, Ent(Perso.Magie) + " / " + Court(Perso.Definir_MaxMagie()), pcent(Perso.Progression_Magie())},
        {178, Parametres.EtiquetteMoral, Ent(Perso.Moral) + " / " + Court(Perso.Definir_MaxMoral()), pcent(Perso.Progression_Moral())},
        {214, Parametres.EtiquetteAttaque, Ent(Perso.Definir_Attaque()) + " / " + Court(Perso.Definir_MaxAttaque()), pcent(Perso.Progression_Attaque())},
        {238, Parametres.EtiquetteDefense, Ent(Perso.Definir_Defense()) + " / " + Court(Perso.Definir_MaxDefense()), pcent(Perso.Progression_Defense())},
        {262, Parametres.EtiquetteArmure, std::to_string(Perso.Definir_Armure()), {}},
        {298, Parametres.EtiquetteVitalite, Ent(100.0 * Perso.Vitalite) + " %", {}},
        {322, Parametres.EtiquetteVitesse,
         Perso.Longueur_PasTemp == Perso.LongueurPasMax
             ? ostra::Majuscules(Parametres.EtiquetteMaximumAbr)
             : Perso.Vivant() ? std::to_string(Perso.Longueur_PasTemp) + " / " + Ent(static_cast<double>(Perso.BonusDeplacement) * Perso.Vitalite)
                              : std::to_string(Perso.Definir_VitesseDeplacementFantome()),
         {}},
    };
    // Progress is written at x 244, inside the bars that start at 215. Armour, vitality and speed
    // have no progress text and skip that step.
    for (const Ligne& l : lignes) {
        ecrire(32, l.y, l.etiquette + " :");
        ecrire(104, l.y, l.valeur);
        if (!l.progression.empty()) Ecrire_Sur_Jauge(244, l.y, l.progression, Message, SurfBack);
    }
    // Shares the armour row. Only the label stands here; the values are listed by
    // BoutonsCaracInfoBulle.
    ecrire(176, 262, Parametres.EtiquetteResistances);

    // 5. Bonuses in dark red.
    SurfBack.SetForeColor(RougeSombre);
    // The y values repeat those of the matching rows above, so each bonus lands beside its value.
    // Level and armour have no entry.
    const struct {
        int32_t y;
        double bonus;
    } bonus[6] = {{106, Perso.Definir_BonusVie()},    {130, Perso.Definir_BonusEnergie()}, {154, Perso.Definir_BonusMagie()},
                  {178, Perso.Definir_BonusMoral()},  {214, Perso.Definir_BonusAttaque()}, {238, Perso.Definir_BonusDefense()}};
    for (const auto& b : bonus) {
        const std::string t = TexteBonus(b.bonus);
        if (!t.empty()) ecrire(179, b.y, t);
    }
    // This bonus is a factor around 1, not a number of points: 1.25 is written as +25 and 0.75 as
    // -25, and exactly 1 means no bonus and no text.
    if (Perso.Vivant() && Perso.BonusVitalite != 1) {
        ecrire(179, 298, (Perso.BonusVitalite > 1 ? "+" : "") + Ent((Perso.BonusVitalite - 1) * 100) + Parametres.EtiquettePourcent);
    }
    // Follows the same one-point threshold as TexteBonus but is written through Court instead of
    // Ent, so it does not go through that function. A dead character shows neither this bonus nor
    // the vitality one.
    const double deplacement = Perso.Definir_BonusDeplacement();
    if (Perso.Vivant() && (deplacement >= 1 || deplacement <= -1))
        ecrire(179, 322, (deplacement >= 1 ? "+" : "") + Court(deplacement));
}

// Builds the tooltip as one string: the attack's resistance first, then a "#" line for each
// resistance that differs from the default. Only button 0 has a text; any other index gets an
// empty one.
std::string ClsIntFenetre::BoutonsCaracInfoBulle(int16_t Index, const ClsJeuPerso& Perso, const ClsJeuParam& Parametres) const {
    if (Index != 0) return {};
    const int16_t attaque = Perso.Definir_AttaqueResistance();
    // The attack's resistance number is checked against the configured count before it is used as
    // an index; outside that range the text simply starts empty.
    std::string texte =
        attaque >= 0 && attaque < Parametres.NombreResistances ? Parametres.Resistance_Attaque(attaque) : std::string();
    for (int16_t i = 0; i < Parametres.NombreResistances; ++i) {
        const float r = Perso.Definir_Resistance(i);
        // The exact comparison of floats is meant for values equal to the configured default; a
        // resistance that differs even slightly from it gets its line.
        if (r == Parametres.ResistanceDefaut) continue;
        texte += "#";
        // A resistance value is the share that still gets through, so a higher value is worse for
        // the character and is the one marked red.
        if (r > Parametres.ResistanceDefaut) texte += "&";
        texte += Parametres.Resistance_NomComplet(i) + " : ";
        // The labels are crossed for the same reason: the smallest value gives the greatest
        // protection and reads "maximum", the largest reads "minimum".
        if (r == Parametres.ResistanceMinimum) {
            texte += ostra::Majuscules(Parametres.EtiquetteMaximumAbr);
        } else if (r == Parametres.ResistanceMaximum) {
            texte += ostra::Majuscules(Parametres.EtiquetteMinimumAbr);
        } else {
            // With a default of 1, a value of 0.75 gives +25 and a value of 1.25 gives -25 on a
            // red line. The plus is added by hand because the number brings only a minus.
            if (r < Parametres.ResistanceDefaut) texte += "+";
            // Formatted "0": rounded to the nearest whole number, halves away from zero.
            const double protection = (1.0 - static_cast<double>(r)) * 100.0;
            texte += std::to_string(static_cast<int64_t>(std::round(protection))) + Parametres.EtiquettePourcent;
        }
    }
    return texte;
}
