/*
 * Converts between script date numbers, calendar fields and American-style text.
 * JoursDepuisOrigine and Decomposer are inverses for whole days, both using a year that starts in
 * March so that the leap day comes last. Lineaire and Encoder translate between the stored form
 * and a plain number line on which time can be added. TexteVersDate works in three passes: it cuts
 * the text into tokens, takes one time out of them, then reads what is left as a date.
 */
#include "platform/script/Dates.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "base/Horloge.h"
#include "base/Valeurs.h"

namespace ostra::script {

namespace {
// Lower case, because TexteVersDate folds its words before MoisDuMot compares them.
const char* const kMois[12] = {"january", "february", "march",     "april",   "may",      "june",
                               "july",    "august",   "september", "october", "november", "december"};

// Division rounded down, for a positive divisor: Plancher(-1, 12) is -1 where plain division gives
// 0. Months and years before the origin depend on it.
int64_t Plancher(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
}  // namespace

bool Bissextile(int64_t an) { return (an % 4 == 0 && an % 100 != 0) || an % 400 == 0; }

// The month must be at least 1, since 0 would index before the table. TexteVersDate checks the
// range before it calls.
int JoursDuMois(int64_t an, int mois) {
    static const int kJours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mois == 2 && Bissextile(an)) return 29;
    return kJours[(mois - 1) % 12];
}

// Splits the year into 400-year blocks of 146097 days and adds the days since 1 March. For 1
// January 1900 the block is 4, the year in it 299 and the day of the year 306, and the sum comes
// to 2, two days after the origin.
int64_t JoursDepuisOrigine(int64_t an, int64_t mois, int64_t jour) {
    // Months beyond 1..12 carry into the year.
    an += Plancher(mois - 1, 12);
    // The year is carried first because this line overwrites the month it depends on. Month 14 of
    // 2000 becomes February 2001, and month 0 becomes December of the year before.
    mois = mois - 1 - Plancher(mois - 1, 12) * 12 + 1;
    // January and February count as the last months of the previous March-based year.
    int64_t y = an - (mois <= 2);
    int64_t ere = Plancher(y, 400);
    int64_t yoe = y - ere * 400;
    int64_t doy = (153 * (mois + (mois > 2 ? -3 : 9)) + 2) / 5;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return ere * 146097 + doe - 719468 + 25569 + jour - 1;
}

// -1.25 becomes -0.75: the day is -1 and the quarter day is added forward, so floor gives the day
// and the remainder gives the time.
double Lineaire(double date) {
    double d = std::trunc(date);
    return d + std::fabs(date - d);
}

// Inverse of Lineaire: -0.75 has floor -1 and remainder 0.25, and is stored as -1.25.
double Encoder(double lineaire) {
    double d = std::floor(lineaire);
    double t = lineaire - d;
    return d >= 0 ? d + t : d - t;
}

DateCivile Decomposer(double date) {
    double lin = Lineaire(date);
    double jours = std::floor(lin);
    double secondes = std::round((lin - jours) * 86400.0);
    // Rounding can reach a full day: 23:59:59.6 gives 86400 seconds, which must become midnight of
    // the next day rather than hour 24.
    if (secondes >= 86400) {
        jours += 1;
        secondes -= 86400;
    }
    int64_t z = static_cast<int64_t>(jours) - 25569 + 719468;
    int64_t ere = Plancher(z, 146097);
    int64_t doe = z - ere * 146097;
    // The correction terms take out the leap days, so that dividing by 365 gives a year from 0 to
    // 399 even on the last day of a leap year.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    DateCivile c;
    c.jour = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March as 0, so 10 and 11 are January and February, for which the next
    // line gives the year back.
    c.mois = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    c.an = static_cast<int>(yoe + ere * 400 + (c.mois <= 2));
    int s = static_cast<int>(secondes);
    c.heure = s / 3600;
    c.minute = s / 60 % 60;
    c.seconde = s % 60;
    return c;
}

int JourSemaine(double date) {
    int64_t j = static_cast<int64_t>(std::floor(Lineaire(date)));
    // Day 0 was a Saturday (7).
    return static_cast<int>(((j % 7) + 7 + 6) % 7) + 1;
}

// The upper bound is the midnight after 31 December 9999, not kDateMax, so the last fraction of a
// second of that day still passes.
bool DateValide(double date) { return std::isfinite(date) && date >= kDateMin && date < 2958466.0; }

namespace {
struct Morceau {
    enum Genre { Nombre, Mot, DeuxPoints, Separateur } genre;
    explicit Morceau(Genre g) : genre(g) {}
    int64_t valeur = 0;
    int chiffres = 0;
    std::string mot;
};

// Accepts the full name, its first three letters or "sept". Any other word gives 0, which makes
// the caller refuse the text.
int MoisDuMot(const std::string& m) {
    for (int i = 0; i < 12; ++i) {
        std::string_view nom = kMois[i];
        if (m == nom || (m.size() == 3 && nom.substr(0, 3) == m) || (m == "sept" && i == 8)) return i + 1;
    }
    return 0;
}

// 29 becomes 2029 and 30 becomes 1930. The digit count matters as well as the value: a year
// written with three or four digits is kept as it is.
int64_t AnDeuxChiffres(int64_t v, int chiffres) {
    if (chiffres <= 2) return v < 30 ? 2000 + v : 1900 + v;
    return v;
}
}  // namespace

std::optional<double> TexteVersDate(std::string_view t) {
    return TexteVersDate(t, Decomposer(Aujourdhui()).an);
}

std::optional<double> TexteVersDate(std::string_view t, int anCourant) {
    std::vector<Morceau> m;
    for (size_t i = 0; i < t.size();) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        if (c >= '0' && c <= '9') {
            Morceau x(Morceau::Nombre);
            while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
                // Only nine digits are added up so that a long run cannot overflow; the count goes
                // on, and more than four digits refuses the text below.
                if (x.chiffres < 9) x.valeur = x.valeur * 10 + (t[i] - '0');
                ++x.chiffres;
                ++i;
            }
            if (x.chiffres > 4) return std::nullopt;
            m.push_back(x);
        } else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') {
            Morceau x(Morceau::Mot);
            while (i < t.size() && (static_cast<unsigned char>(t[i]) | 0x20) >= 'a' &&
                   (static_cast<unsigned char>(t[i]) | 0x20) <= 'z')
                x.mot += static_cast<char>(t[i++] | 0x20);
            m.push_back(x);
        } else if (c == ':') {
            m.emplace_back(Morceau::DeuxPoints);
            ++i;
        } else if (c == '/' || c == '-' || c == ',' || c == ' ' || c == '\t') {
            m.emplace_back(Morceau::Separateur);
            ++i;
        } else {
            return std::nullopt;
        }
    }
    // The time: h:mm[:ss] [AM|PM], or h AM|PM.
    bool aHeure = false;
    int64_t h = 0, mi = 0, s = 0;
    std::vector<Morceau> reste;
    for (size_t i = 0; i < m.size(); ++i) {
        auto estMarque = [&](size_t k) {
            return k < m.size() && m[k].genre == Morceau::Mot && (m[k].mot == "am" || m[k].mot == "pm");
        };
        auto apresBlancs = [&](size_t k) {
            while (k < m.size() && m[k].genre == Morceau::Separateur) ++k;
            return k;
        };
        if (m[i].genre != Morceau::Nombre || aHeure) {
            reste.push_back(m[i]);
            continue;
        }
        size_t k = i;
        // The colon must follow the number directly, as a blank is a token of its own. "3 :45" is
        // therefore no time, and its stray colon refuses the text later.
        if (k + 2 < m.size() && m[k + 1].genre == Morceau::DeuxPoints && m[k + 2].genre == Morceau::Nombre) {
            h = m[k].valeur;
            mi = m[k + 2].valeur;
            k += 3;
            if (k + 1 < m.size() && m[k].genre == Morceau::DeuxPoints && m[k + 1].genre == Morceau::Nombre) {
                s = m[k + 1].valeur;
                k += 2;
            }
        } else if (estMarque(apresBlancs(k + 1))) {
            h = m[k].valeur;
            k += 1;
        } else {
            reste.push_back(m[i]);
            continue;
        }
        size_t j = apresBlancs(k);
        if (estMarque(j)) {
            if (h < 1 || h > 12) return std::nullopt;
            bool pm = m[j].mot == "pm";
            // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
            h = h % 12 + (pm ? 12 : 0);
            k = j + 1;
        } else if (h > 23) {
            return std::nullopt;
        }
        if (mi > 59 || s > 59) return std::nullopt;
        aHeure = true;
        // The loop adds one, so reading goes on at the first token after the time.
        i = k - 1;
    }
    // The date: numbers and at most one month name.
    std::vector<Morceau> nombres;
    int moisNomme = 0;
    for (const auto& x : reste) {
        if (x.genre == Morceau::Separateur) continue;
        // A second time also ends here, since its colon was left over once the first time was
        // found.
        if (x.genre == Morceau::DeuxPoints) return std::nullopt;
        if (x.genre == Morceau::Mot) {
            int mo = MoisDuMot(x.mot);
            if (mo == 0 || moisNomme) return std::nullopt;
            moisNomme = mo;
            continue;
        }
        nombres.push_back(x);
    }
    double jours = 0;
    if (!nombres.empty() || moisNomme) {
        int64_t an = anCourant, mo = 0, j = 0;
        auto estAn = [](const Morceau& x) { return x.chiffres >= 3 || x.valeur > 31; };
        if (moisNomme) {
            mo = moisNomme;
            if (nombres.size() == 2) {
                // With a month name the first number is the day, as in "January 31, 2000", unless
                // it alone looks like a year, as in "2000 January 31".
                bool premierAn = estAn(nombres[0]) && !estAn(nombres[1]);
                j = premierAn ? nombres[1].valeur : nombres[0].valeur;
                const Morceau& a = premierAn ? nombres[0] : nombres[1];
                an = AnDeuxChiffres(a.valeur, a.chiffres);
            } else if (nombres.size() == 1) {
                // "March 2000" means the first of that month, while "March 5" takes the current
                // year.
                if (estAn(nombres[0])) {
                    an = AnDeuxChiffres(nombres[0].valeur, nombres[0].chiffres);
                    j = 1;
                } else {
                    j = nombres[0].valeur;
                }
            } else {
                return std::nullopt;
            }
        } else if (nombres.size() == 3) {
            if (estAn(nombres[0])) {
                an = nombres[0].valeur;
                mo = nombres[1].valeur;
                j = nombres[2].valeur;
                if (nombres[0].chiffres <= 2) an = AnDeuxChiffres(an, 2);
            } else {
                mo = nombres[0].valeur;
                j = nombres[1].valeur;
                an = AnDeuxChiffres(nombres[2].valeur, nombres[2].chiffres);
                // Month first is the rule, but "31/1/2000" cannot be read that way, so its two
                // numbers are swapped.
                if (mo > 12 && j <= 12) std::swap(mo, j);
            }
        } else if (nombres.size() == 2) {
            mo = nombres[0].valeur;
            j = nombres[1].valeur;
            if (mo > 12 && j <= 12) std::swap(mo, j);
        } else {
            return std::nullopt;
        }
        // The month is tested before JoursDuMois is called, which needs it in range.
        if (an < 100 || an > 9999 || mo < 1 || mo > 12 || j < 1 || j > JoursDuMois(an, static_cast<int>(mo)))
            return std::nullopt;
        jours = static_cast<double>(JoursDepuisOrigine(an, mo, j));
    } else if (!aHeure) {
        return std::nullopt;
    }
    double fraction = static_cast<double>(h * 3600 + mi * 60 + s) / 86400.0;
    // On days before the origin the time is subtracted to give the stored form: day -1 at 06:00 is
    // -1.25.
    return jours >= 0 ? jours + fraction : jours - fraction;
}

std::string TexteDateCourte(const DateCivile& c) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d/%d/%d", c.mois, c.jour, c.an);
    return buf;
}

std::string TexteHeureLongue(const DateCivile& c) {
    char buf[32];
    int h = c.heure % 12;
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d %s", h == 0 ? 12 : h, c.minute, c.seconde, c.heure < 12 ? "AM" : "PM");
    return buf;
}

std::string DateVersTexte(double date) {
    DateCivile c = Decomposer(date);
    double jours = std::trunc(date);
    bool heure = c.heure || c.minute || c.seconde;
    // Day 0 stands for a time without a date, so 0.5 is shown as "12:00:00 PM".
    if (jours == 0) return TexteHeureLongue(c);
    if (!heure) return TexteDateCourte(c);
    return TexteDateCourte(c) + " " + TexteHeureLongue(c);
}

double Aujourdhui() { return Horloge::Jour(); }

// Whole seconds only, as a fraction of a day.
double HeureCourante() { return std::floor(static_cast<double>(Horloge::Timer())) / 86400.0; }

}  // namespace ostra::script
