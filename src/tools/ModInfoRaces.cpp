/*
 * Turns one race's figures in the rules database into ready-made text and bar lengths for a window
 * to place. Panneaux_Race fills a Panneaux from ClsJeuParam and the language texts it is handed,
 * passing its fractional numbers through Texte or Format, which both end in the same separator
 * step. Races_Listees picks the races to offer and gives the table indices that Panneaux_Race
 * takes. Nothing is kept between calls, so the results depend on the arguments and the display
 * separator alone.
 */
#include "tools/ModInfoRaces.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"
#include "tools/DocumentsOutils.h"
#include "tools/ModDocuments.h"

using ostra::documents::Dans;
using ostra::documents::Joindre;

namespace ModInfoRaces {

namespace {

std::string AvecSeparateur(std::string s) { return ostra::AvecSeparateurAffichage(std::move(s)); }

}  // namespace

// Seven digits hide the noise of single-precision arithmetic: for a coefficient of 1.1 the gain (c
// - 1) × 100 lands slightly above 10, and this prints "10".
std::string Texte(float x) {
    char t[64];
    std::snprintf(t, sizeof t, "%.7g", static_cast<double>(x));
    return AvecSeparateur(t);
}

std::string Texte(double x) {
    char t[64];
    std::snprintf(t, sizeof t, "%.15g", x);
    return AvecSeparateur(t);
}

// Placeholders are counted after the point only, so "0.0#" gives two decimals and "0" none; what
// stands before the point has no effect on the width.
std::string Format(double x, std::string_view motif) {
    const size_t point = motif.find('.');
    int decimales = 0;
    if (point != std::string_view::npos) {
        for (size_t i = point + 1; i < motif.size(); ++i) {
            if (motif[i] == '0' || motif[i] == '#') ++decimales;
        }
    }
    const double echelle = std::pow(10.0, decimales);
    // The rounding is done here because printf settles an exact tie on the even digit: 2.5 with
    // the pattern "0" becomes 3, where "%.0f" alone would print 2.
    const double arrondi = std::round(x * echelle) / echelle;  // halves away from zero
    char t[64];
    std::snprintf(t, sizeof t, "%.*f", decimales, arrondi);
    std::string s(t);
    // A small negative value can round to minus zero: -0.04 with "0.0" prints "-0.0" and loses its
    // sign here. The test looks for a point, so it has to come before AvecSeparateur changes the
    // separator.
    if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') s.erase(0, 1);
    return AvecSeparateur(s);
}

// The result maps a list row to a race index: with races 0 and 2 playable it is {0, 2}, so row 1
// stands for race 2. JouerToutesLesRaces overrides the per-race flag.
std::vector<int16_t> Races_Listees(const ClsJeuParam& p) {
    std::vector<int16_t> races;
    for (int16_t i = 0; i < p.NombreRaces; ++i) {
        if (p.Race_Jouable(i) || p.JouerToutesLesRaces) races.push_back(i);
    }
    return races;
}

// Fills the panels in display order, since the window shows each vector as it stands; moving a
// block below moves its line. A race index outside the table gives back the empty panels.
Panneaux Panneaux_Race(const ClsJeuParam& p, int16_t race, const Textes& t) {
    Panneaux r;
    if (!Dans(race, p.NombreRaces)) return r;
    r.Description = p.Race_Description(race);
    const float coefs[6] = {p.Race_CoefVie(race),    p.Race_CoefEnergie(race), p.Race_CoefMagie(race),
                            p.Race_CoefMoral(race),  p.Race_CoefAttaque(race), p.Race_CoefDefense(race)};
    for (int k = 0; k < 6; ++k) {
        const float cent = coefs[k] * 100.0f;
        // The cap is tested on the float before the cast, so a huge coefficient never reaches the
        // conversion to int. The cast cuts the fraction off: 1.257 gives a bar of 125 and the text
        // 125.7, while 2.5 gives a bar of 200 and the text 250.
        r.Barres[k] = cent > kMaximumBarre ? kMaximumBarre : std::max(0, static_cast<int>(cent));
        r.Valeurs[k] = Texte(cent) + t.PCent;
    }

    // A coefficient of exactly 1 adds no line; 1.25 adds a gain of 25 and 0.75 a loss of 25. The
    // name follows PCent directly, so any space between them has to come from the texts.
    auto apprentissage = [&](float c, const std::string& nom) {
        if (c > 1) r.Bonus.push_back(t.Bonus + Texte((c - 1.0f) * 100.0f) + t.PCent + nom);
        if (c < 1) r.Malus.push_back(t.Malus + Texte((1.0f - c) * 100.0f) + t.PCent + nom);
    };
    for (int16_t k = 0; k < p.NombreCompetencesSpeciales; ++k) {
        apprentissage(p.Race_CoefCompSpeciales(race, k), p.Speciales_NomCompetences(k));
    }
    for (int16_t k = 0; k < p.NombreRessources; ++k) {
        apprentissage(p.Race_CoefCompRessources(race, k), p.Ressources_NomCompetence(k));
    }
    // The coefficients sit one place below the names: with four services, coefficients 0 to 2 go
    // with names 1 to 3, and service 0 gets no line.
    for (int16_t k = 0; k + 1 < p.NombreServices; ++k) {
        apprentissage(p.Race_CoefCompServices(race, k), p.Service_NomCompetence(static_cast<int16_t>(k + 1)));
    }
    for (int16_t m = 0; m < p.NombreCompetencesObjets; ++m) {
        // CompetenceObjet_NoListe sets the order of the lines: m is the place in the list, k the
        // skill whose coefficient and name are read.
        const int16_t k = p.CompetenceObjet_NoListe(m);
        if (Dans(k, p.NombreCompetencesObjets)) apprentissage(p.Race_CoefCompObjets(race, k), p.CompetenceObjet_Nom(k));
    }

    auto& l = r.Particularites;
    const std::string pc = t.PCent;
    auto regeneration = [&](const std::string& etiquette, float n) {
        const float produit = static_cast<float>(t.MultipRegeneration) * n;
        l.push_back(etiquette + " : " + Format(produit, t.FormatRegeneration) + pc);
    };
    if (!p.Race_UtilisationMonture(race)) l.push_back(p.EtiquetteUtilisationMontureImpossible);
    // Index 0 is the first resistance (none is below 0).
    const int16_t resistance = p.Race_AttaqueResistance(race);
    if (Dans(resistance, p.NombreResistances)) l.push_back(p.Resistance_Attaque(resistance));
    const bool infatigable = p.Race_Infatigable(race);
    if (p.Race_VitesseRegenerationVie(race) > 0) regeneration(p.EtiquetteRegenerationVie, p.Race_VitesseRegenerationVie(race));
    // A race with the Infatigable flag gets no energy or morale regeneration line; the
    // EtiquetteInfatiguable line further down stands in for both.
    if (!infatigable && p.Race_VitesseRegenerationEnergie(race) > 0) {
        regeneration(p.EtiquetteRegenerationEnergie, p.Race_VitesseRegenerationEnergie(race));
    }
    if (p.Race_VitesseRegenerationMagie(race) > 0) {
        regeneration(p.EtiquetteRegenerationMagie, p.Race_VitesseRegenerationMagie(race));
    }
    if (!infatigable && p.Race_VitesseRegenerationMoral(race) > 0) {
        regeneration(p.EtiquetteRegenerationMoral, p.Race_VitesseRegenerationMoral(race));
    }
    if (p.Race_Volant(race)) l.push_back(p.EtiquetteVolant);
    if (!p.Race_Parole(race)) l.push_back(p.EtiquetteMuet);
    if (!p.Race_Experience(race)) l.push_back(p.EtiquettePasdExperience);
    if (p.Race_CommentairesSpecifique(race) > 0) l.push_back(p.EtiquetteCommentairesSpecifique);
    if (p.Race_BonusMaxRessources(race) > 0) {
        l.push_back(p.EtiquetteTranport + " " + std::to_string(p.Race_BonusMaxRessources(race)) + " " +
                    p.EtiquetteRessourcesSupplementaires);
    }
    if (p.Race_PorteeAttaque(race) != p.PersosPorteeAttaque) {
        l.push_back(t.Bonus + std::to_string(p.Race_PorteeAttaque(race)) + " " + p.EtiquettePorteeAttaque);
    }
    // Index 0 is the first effect (none is below 0).
    const int16_t effet = p.Race_EffetAttaque(race);
    if (Dans(effet, p.NombreEffets)) l.push_back(p.EtiquetteEffetAttaque + " : " + p.Effet_Nom(effet));
    if (p.Race_Armure(race) != 0) l.push_back(t.Bonus + std::to_string(p.Race_Armure(race)) + " " + p.EtiquetteArmure);
    // Speed is shown as the difference from PersosVitesse. With a standard of 7, a speed of 9
    // gives the Bonus text and 2, while 5 gives "-2", whose sign comes from the number itself.
    const int vitesse = p.Race_Vitesse(race);
    if (vitesse > p.PersosVitesse) {
        l.push_back(t.Bonus + std::to_string(static_cast<int16_t>(vitesse - p.PersosVitesse)) + " " + p.EtiquetteVitesse);
    }
    if (vitesse < p.PersosVitesse) {
        l.push_back(std::to_string(static_cast<int16_t>(vitesse - p.PersosVitesse)) + " " + p.EtiquetteVitesse);
    }
    if (infatigable) l.push_back(p.EtiquetteInfatiguable);
    if (p.Race_RestaurationComplete(race)) l.push_back(p.EtiquetteRestaurationComplete);
    if (p.Race_Kamikaze(race)) l.push_back(p.EtiquetteKamikaze);
    std::vector<std::string> ressources;
    for (int16_t k = 0; k < p.NombreRessources; ++k) {
        const double q = p.Race_Ressources(race, k);
        if (q > 0) ressources.push_back(Texte(q) + " " + ModDocuments::Minuscules(p.Ressources_Nom(k)));
    }
    if (!ressources.empty()) l.push_back(Joindre(ressources, ", "));
    for (int16_t k = 0; k < p.NombreResistances; ++k) {
        const float v = p.Race_Resistances(race, k);
        // A resistance at its default is left out. The value is a share of damage let through, so
        // the lowest one carries the "maximum" label and the highest the "minimum" label.
        if (v == p.ResistanceDefaut) continue;
        std::string ligne = p.Resistance_NomComplet(k) + " : ";
        if (v == p.ResistanceMinimum) {
            ligne += ModDocuments::Majuscules(p.EtiquetteMaximumAbr);
        } else if (v == p.ResistanceMaximum) {
            ligne += ModDocuments::Majuscules(p.EtiquetteMinimumAbr);
        } else {
            // With a default of 1, 0.75 reads "+25" and 1.5 reads "-50"; the plus is added by hand
            // because Format writes a minus only.
            ligne += std::string(v < p.ResistanceDefaut ? "+" : "") + Format((1.0 - static_cast<double>(v)) * 100.0, "0") +
                     p.EtiquettePourcent;
        }
        l.push_back(ligne);
    }
    std::vector<std::string> equipement;
    for (int16_t k = 0; k < p.Race_NombreEquipement(race); ++k) {
        const int16_t o = p.Race_Equipement(race, k);
        // Only equipment whose talent price is 0 is listed.
        if (Dans(o, p.NombreObjets) && p.Objet_PrixTalents(o) == 0) {
            equipement.push_back(ModDocuments::Minuscules(p.Objet_Nom(o)));
        }
    }
    if (!equipement.empty()) l.push_back(p.EtiquetteEquipement + " : " + Joindre(equipement, ", "));

    // The race's own objects are numbered from 1 up to and including the count, unlike the
    // equipment above, which starts at 0.
    for (int16_t k = 1; k <= p.Race_NombreObjetsRace(race); ++k) {
        const int16_t o = p.Race_ObjetRace(race, k);
        if (Dans(o, p.NombreObjets)) r.Capacites.push_back(p.Objet_Nom(o));
    }
    return r;
}

}  // namespace ModInfoRaces
