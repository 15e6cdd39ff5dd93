// The documents of play: the end-of-game statistics, a character sheet and the summary of the rules.
#include <algorithm>
#include <string>
#include <vector>

#include "base/Erreurs.h"
#include "base/Horloge.h"
#include "config/ClsJeuParam.h"
#include "config/ModMain.h"
#include "tools/DocumentsOutils.h"
#include "tools/ModDocuments.h"

using namespace ostra::documents;

namespace {

// Writes the end-of-game statistics, one character's sheet and a plain-text style summary of the
// rules' size, each by handing Ecrire_Document a callback that emits the content in order. The
// figures of a game or character arrive from the caller, while names and table sizes come from the
// shared game parameters. Since the two may differ in length, the per-table gains and the kill
// counts are read through a bounds-checked helper that yields a zero value instead of failing.
// Small local helpers turn a day count into a dated heading and a character's name into part of a
// file name.
template <class T>
T Valeur(const std::vector<T>& v, int64_t i) {
    // The check precedes the cast to size_t, so a negative index is rejected rather than wrapped
    // to a huge one. Index 5 in a vector of 3 numbers gives 0, and in a list of names an empty
    // string.
    return Dans(i, static_cast<int64_t>(v.size())) ? v[static_cast<size_t>(i)] : T{};
}

// Falls back on adding an "s" when no plural word is set: "CARACTERISTIQUE" gives
// "CARACTERISTIQUES".
std::string OuPluriel(const std::string& mot, const std::string& singulier) {
    return mot.empty() ? singulier + "s" : mot;
}

// A day count from 30 December 1899 to a civil date (proleptic Gregorian).
void DateCivile(int32_t jours, int64_t& annee, unsigned& mois, unsigned& jour) {
    // Counting from 1 March puts the leap day at the end of the year, so month lengths follow one
    // formula. Day 25569 gives z = 719468, which the steps below turn into 1 January 1970.
    const int64_t z = static_cast<int64_t>(jours) - 25569 + 719468;  // days from 1 March 0000
    // An era is 400 years, or 146097 days. Division truncates toward zero, so negative values are
    // shifted first to round down: z = -1 gives era -1, not 0. For 719468 the era is 4.
    const int64_t ere = (z >= 0 ? z : z - 146096) / 146097;
    // Day within the era, from 0 to 146096; 135080 in the example.
    const auto jde = static_cast<unsigned>(z - ere * 146097);
    // Takes out the leap days before dividing by 365, which gives a year of the era from 0 to 399.
    // Here (135080 - 92 + 3 - 0) / 365 is 369.
    const unsigned ade = (jde - jde / 1460 + jde / 36524 - jde / 146096) / 365;
    // Day within the year that starts in March: 135080 - 134774 = 306.
    const unsigned jda = jde - (365 * ade + ade / 4 - ade / 100);
    // Five months from March last 153 days, so this ratio finds the month, 0 for March up to 11
    // for February. Day 306 gives 10.
    const unsigned mp = (5 * jda + 2) / 153;
    jour = jda - (153 * mp + 2) / 5 + 1;
    // Turns the March-based month into the usual 1 to 12: 10 becomes January.
    mois = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the March-based year, so they belong to the next civil year: 369
    // + 1600 + 1 = 1970.
    annee = static_cast<int64_t>(ade) + ere * 400 + (mois <= 2 ? 1 : 0);
}

}  // namespace

// Reads the day number once and derives both the weekday and the date from it, so the two cannot
// disagree around midnight. In the weekday formula, the second modulo keeps the index between 0
// and 6 for days before day 0: day -1 gives 5, a Friday.
std::string ModDocuments::Date_Du_Jour() const {
    const int32_t jours = ostra::Horloge::Jour();
    int64_t annee = 0;
    unsigned mois = 1, jour = 1;
    DateCivile(jours, annee, mois, jour);
    // Day 0 (30 December 1899) was a Saturday; the names begin with Sunday.
    const int64_t semaine = ((static_cast<int64_t>(jours) + 6) % 7 + 7) % 7;
    char jj[8];
    std::snprintf(jj, sizeof jj, "%02u", jour);
    // Months count from 1 and the name list from 0. Valeur makes a name list that is too short
    // give a blank instead of an invalid read.
    return Valeur(NomsJours, semaine) + " " + jj + " " + Valeur(NomsMois, static_cast<int64_t>(mois) - 1) + " " +
           std::to_string(annee);
}

// Works byte by byte and replaces control characters, slashes, backslashes and colons with
// underscores. Other bytes pass unchanged, and so does the length until the dots are handled,
// where each replacement also keeps it.
std::string ModDocuments::Nom_Fichier_Sur(std::string_view Nom) {
    std::string s;
    s.reserve(Nom.size());
    for (char c : Nom) {
        // Plain char may be signed; without this cast, bytes from 0x80 up, as in accented UTF-8
        // letters, could compare below 0x20 and be replaced.
        const auto u = static_cast<unsigned char>(c);
        const bool interdit = u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':';
        s += interdit ? '_' : c;
    }
    // No name made only of dots, and no ".." anywhere.
    size_t p;
    while ((p = s.find("..")) != std::string::npos) s.replace(p, 2, "_.");
    // The loop above rewrites "..." as "_.." and then "__.", so the only name still made entirely
    // of dots is a single one. An empty name stays empty.
    if (!s.empty() && s.find_first_not_of('.') == std::string::npos) s = "_";
    return s;
}

// Returns false without writing when the statistics option is off, so false does not always mean a
// failed write. Otherwise each character fills one row of seven cells, in the order of the
// headings.
bool ModDocuments::Creer_Document_Stastistiques(const std::vector<ResultatsPerso>& Resultats) {
    if (!EnregistrerStastistiques) return false;
    const ClsJeuParam& p = p_;
    auto E = [](std::string_view t) { return Echapper(t); };
    return Ecrire_Document(FichierDocumentStastistiques, 7, {}, [&] {
        // The date goes out before the first cell, so it stands above the table content.
        Ecrire(TexteGrasDebut + E(Date_Du_Jour()) + TexteGrasFin);
        Ecrire(RetourLigne);
        Ecrire(RetourLigne);
        auto entete = [&](const std::string& label, bool centre) { Ecrire_Cellule(E(Majuscules(label)), true, centre); };
        entete(p.EtiquettePersonnages, true);
        entete(p.EtiquetteFrags, true);
        entete(p.EtiquetteMorts, true);
        entete(p.EtiquetteNivPlus, true);
        entete(p.EtiquetteGainCaracs, false);
        entete(p.EtiquetteGainCompetences, false);
        entete(p.EtiquetteBestiaire, false);

        for (const auto& r : Resultats) {
            Ecrire_Cellule(E(r.Nom), false, true);

            std::vector<std::string> frags;
            const std::string* singuliers[3] = {&p.EtiquettePersonnage, &p.EtiquetteBatiment, &p.EtiquetteChateau};
            const std::string* pluriels[3] = {&p.EtiquettePersonnages, &p.EtiquetteBatiments, &p.EtiquetteChateaux};
            // The position in Frags fixes the kind of victim: 0 for characters, 1 for buildings, 2
            // for castles. Both label arrays must keep that order.
            for (int k = 0; k < 3; ++k) {
                const int32_t n = r.Frags[k];
                if (n > 0) frags.push_back(Entier(n) + " " + E(n > 1 ? *pluriels[k] : *singuliers[k]));
            }
            Ecrire_Cellule(OuTiret(Joindre(frags, RetourLigne)), false, true);
            Ecrire_Cellule(r.Morts != 0 ? Entier(r.Morts) : std::string("-"), false, true);

            std::string niveau = Deux_Decimales(r.GainNiveau);
            // The level gain is shown even when it is zero, and the treasure part is added under
            // it only when positive.
            if (r.GainTresor > 0) {
                niveau += RetourLigne + "(+" + Entier(r.GainTresor) + " " + E(Minuscules(p.EtiquetteTresor)) + ")";
            }
            Ecrire_Cellule(niveau, false, true);

            std::vector<std::string> caracs;
            // GainCaracs is read by position, so these names must stay in the order of that array.
            const std::string* noms[6] = {&p.EtiquetteVie,  &p.EtiquetteEnergie, &p.EtiquetteMagie,
                                          &p.EtiquetteMoral, &p.EtiquetteAttaque, &p.EtiquetteDefense};
            for (int k = 0; k < 6; ++k) {
                if (r.GainCaracs[k] > 0) caracs.push_back("+ " + Entier(r.GainCaracs[k]) + " " + E(*noms[k]));
            }
            Ecrire_Cellule(OuTiret(Joindre(caracs, RetourLigne)), false, false);

            std::vector<std::string> competences;
            // Filters and formats the gains of all four skill families, which therefore end up in
            // one list in the order of the loops below.
            auto gain = [&](int64_t g, const std::string& nom) {
                if (g > 0) competences.push_back("+ " + Entier(g) + " " + E(nom));
            };
            for (int16_t j = 0; j < p.NombreCompetencesSpeciales; ++j) {
                gain(Valeur(r.GainSpeciales, j), p.Speciales_NomCompetences(j));
            }
            for (int16_t j = 0; j < p.NombreRessources; ++j) gain(Valeur(r.GainRessources, j), p.Ressources_NomCompetence(j));
            // Gain j belongs to service j + 1, since service 0 has no skill. The bound keeps j + 1
            // inside the table.
            for (int16_t j = 0; j + 1 < p.NombreServices; ++j) {
                gain(Valeur(r.GainServices, j), p.Service_NomCompetence(static_cast<int16_t>(j + 1)));
            }
            // Every object skill is listed, the first one too.
            for (int16_t m = 0; m < p.NombreCompetencesObjets; ++m) {
                // Gains are stored by skill number, not by list position, so m only sets the
                // display order and k is the index.
                const int16_t k = p.CompetenceObjet_NoListe(m);
                if (Dans(k, p.NombreCompetencesObjets)) gain(Valeur(r.GainObjets, k), p.CompetenceObjet_Nom(k));
            }
            Ecrire_Cellule(OuTiret(Joindre(competences, RetourLigne)), false, false);

            std::vector<std::string> bestiaire;
            // Bounded by both counts, because the alphabetical list need not be as long as the
            // race table. The position gives the race, and the race indexes the kill count.
            for (int16_t pos = 0; pos < std::min(p.NombreRaces, p.Bestiaire_NombreOrdreAlpha()); ++pos) {
                const int16_t race = p.Bestiaire_Ordre_Alpha(pos);
                const int32_t n = Valeur(r.GainBestiaire, race);
                if (n > 0) bestiaire.push_back(Entier(n) + " " + E(p.Race_Nom(race, false, n > 1)));
            }
            Ecrire_Cellule(OuTiret(Joindre(bestiaire, RetourLigne)), false, false);
        }
    }, false);
}

// The table has a single column, so each cell is a section of the sheet. The name is cleaned only
// for the file name; inside the page it keeps its characters and is merely escaped.
bool ModDocuments::Creer_Document_Perso(const FichePerso& Perso) {
    const ClsJeuParam& p = p_;
    auto E = [](std::string_view t) { return Echapper(t); };
    return Ecrire_Document(FichierDocumentPerso + Nom_Fichier_Sur(Perso.Nom), 1, {}, [&] {
        Ecrire_Cellule(E(Majuscules(p.EtiquetteNom) + " : " + Majuscules(Perso.Nom)), true, false);
        // A race outside the table leaves the name empty but keeps its line. The first flag
        // selects the feminine form, the second the plural.
        const std::string race = Dans(Perso.Race, p.NombreRaces) ? p.Race_Nom(Perso.Race, Perso.Feminin, false) : "";
        // Each line is escaped separately and the breaks are added outside, so they remain markup.
        Ecrire_Cellule(E(p.EtiquetteNiveau + " : " + Perso.Niveau) + RetourLigne + E(p.EtiquetteRace + " : " + race) +
                           RetourLigne + E(p.EtiquetteMetier + " : " + Perso.Metier),
                       false, false);
        Ecrire_Cellule(E(OuPluriel(MotCaracteristiques, "CARACTERISTIQUE")), true, false);
        std::string caracs;
        const std::string* noms[6] = {&p.EtiquetteVie,  &p.EtiquetteEnergie, &p.EtiquetteMagie,
                                      &p.EtiquetteMoral, &p.EtiquetteAttaque, &p.EtiquetteDefense};
        for (int k = 0; k < 6; ++k) caracs += E(*noms[k] + " : ") + Reel(Perso.Maxima[k]) + RetourLigne;
        Ecrire_Cellule(caracs, false, false);
        Ecrire_Cellule(E(Majuscules(p.EtiquetteCompetences)), true, false);
        std::string competences;
        for (size_t k = 0; k < Perso.Competences.size(); ++k) {
            const std::string& ligne = Perso.Competences[k];
            // A line that starts with '-' is dropped together with its break. An empty line is
            // kept and shows as a blank one.
            if (!ligne.empty() && ligne.front() == '-') continue;
            competences += E(ligne);
            if (k + 1 < Perso.Competences.size()) competences += RetourLigne;
        }
        Ecrire_Cellule(competences, false, false);
        Ecrire_Cellule(E(Majuscules(p.EtiquetteBestiaire)), true, false);
        std::vector<std::string> bestiaire;
        for (int16_t pos = 0; pos < std::min(p.NombreRaces, p.Bestiaire_NombreOrdreAlpha()); ++pos) {
            const int16_t race = p.Bestiaire_Ordre_Alpha(pos);
            const int32_t n = Valeur(Perso.Bestiaire, race);
            if (n > 0) bestiaire.push_back(E(p.Race_Nom(race, false, n > 1)) + " : " + Entier(n));
        }
        std::string cellule = Joindre(bestiaire, RetourLigne);
        if (!bestiaire.empty()) {
            // The total is taken from the sheet, not added up here, and appears only when at least
            // one race is listed.
            cellule += RetourLigne + E(Majuscules(p.EtiquetteTotal)) + " : " + Entier(Perso.BestiaireTotal);
        }
        Ecrire_Cellule(OuTiret(cellule), false, false);
    }, true);
}

// Uses no columns: the content is a series of lines rather than cells, with blank lines between
// the groups.
bool ModDocuments::Creer_Document_Resume() {
    const ClsJeuParam& p = p_;
    return Ecrire_Document(FichierDocumentResume, 0, {}, [&] {
        auto ligne = [&](const std::string& t) { Ecrire_Ligne(t, false); };
        auto blanc = [&] { Ecrire(RetourLigne); };
        Ecrire_Ligne(std::string(ostra::TitreJeu) + " " + std::to_string(ModMain::kVersionMajeure) + "." +
                         std::to_string(ModMain::kVersionMineure),
                     true);
        blanc();
        ligne(Entier(p.NombreEpoques) + " " + OuPluriel(MotEpoques, p.EtiquetteEpoque));
        ligne(Entier(p.NombreRacesJouables) + " " + Majuscule_Initiale(p.EtiquetteRacesJouables));
        ligne(Entier(p.NombreTypeBatimentsJouables) + " " + p.EtiquetteBatiments);
        blanc();
        // The cast makes the whole sum 64-bit. One is removed because service 0 has no skill, so
        // the total matches the skills the statistics can list: 5 + 6 + 4 + 8 - 1 = 22.
        ligne(Entier(static_cast<int64_t>(p.NombreCompetencesSpeciales) + p.NombreRessources + p.NombreServices +
                     p.NombreCompetencesObjets - 1) +
              " " + p.EtiquetteCompetences);
        blanc();
        ligne(Entier(p.NombrePeuples) + " " + OuPluriel(MotPeuples, p.EtiquettePeuple));
        int64_t attaquables = 0;
        // Monsters are not flagged as such in the tables; their number is the attackable races
        // less the playable ones. With 40 attackable and 12 playable, the summary announces 28.
        for (int16_t r = 0; r < p.NombreRaces; ++r) {
            if (!p.Race_Inattaquable(r)) ++attaquables;
        }
        // Playable races that cannot be attacked would make the difference negative: none is counted.
        const int64_t monstres = std::max<int64_t>(0, attaquables - p.NombreRacesJouables);
        ligne(Entier(monstres) + " " + OuPluriel(MotMonstres, p.EtiquetteMonstre));
        blanc();
        ligne(Entier(p.NombreRessources) + " " + Majuscule_Initiale(p.EtiquetteRessources));
        ligne(Entier(p.NombreObjets) + " " + Majuscule_Initiale(p.EtiquetteObjets));
    }, true);
}
