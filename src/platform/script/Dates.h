#pragma once
// Script dates: a Date is a day count from 30 December 1899, its fraction the time of day. Negative
// values keep the time as the fraction's absolute value (-1.25 is 29 December 1899, 06:00), so every
// calculation goes through the linear value first. Texts are read and written as in the United States.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ostra::script {

constexpr double kDateMin = -657434;          // 1 January 100
constexpr double kDateMax = 2958465.99999;    // 31 December 9999, 23:59:59

struct DateCivile {
    int an = 1899, mois = 12, jour = 30;
    int heure = 0, minute = 0, seconde = 0;
};

// Days from 30 December 1899 to a date of the proleptic Gregorian calendar (month may be any number).
int64_t JoursDepuisOrigine(int64_t an, int64_t mois, int64_t jour);
bool Bissextile(int64_t an);
int JoursDuMois(int64_t an, int mois);

// A stored date as a point on a line, and back.
double Lineaire(double date);
double Encoder(double lineaire);
// Calendar fields, the time rounded to the second.
DateCivile Decomposer(double date);
// 1 (Sunday) to 7.
int JourSemaine(double date);
bool DateValide(double date);

// A text such as "1/31/2000", "2000-01-31", "January 31, 2000", "3:45 PM" or a date and a time.
// `anCourant` is the year of dates written without one. Nothing when the text is not a date.
std::optional<double> TexteVersDate(std::string_view t, int anCourant);
std::optional<double> TexteVersDate(std::string_view t);
// "1/31/2000", "3:45:10 PM", or both, as the value has a date, a time or both.
std::string DateVersTexte(double date);
std::string TexteDateCourte(const DateCivile& c);
std::string TexteHeureLongue(const DateCivile& c);

// Today (days from the origin) and the time of day, from the game's clock.
double Aujourdhui();
double HeureCourante();

}  // namespace ostra::script
