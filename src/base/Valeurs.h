#pragma once
// Value rules of the old Basic the game's data and saves were written with: banker's rounding when a
// real is stored in an integer, the leading-number parse used for settings, strict parses, and the
// way numbers are written back to files and sent to peers (always with a point).
#include <cstdint>
#include <locale>
#include <optional>
#include <string>
#include <string_view>

namespace ostra {

// Rounds to the nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double Arrondir(double x);
// Floor, as Basic's Int.
double Int(double x);
// Truncation toward zero, as Basic's Fix.
double Fix(double x);

// Stores a real into a 16- or 32-bit field: rounded half to even, then clamped to the field's range
// (where Basic would raise an overflow). NaN stores 0.
int16_t VersEntier16(double x);
int32_t VersEntier32(double x);
int64_t VersEntier64(double x);
int16_t Borner16(int64_t x);
int32_t Borner32(int64_t x);
// Stores a real into a 32-bit real field: clamped to the largest float of its sign, NaN stores 0.
float VersReel32(double x);

// Counts are 16-bit fields: a table or list never holds more than 32767 items.
constexpr int32_t NombreMaxElements = 32767;

// Leading-number parse: leading blanks skipped, optional sign, digits, one point, optional exponent
// (E or e followed by an optional sign and digits); the longest such prefix is the number, 0 when none.
double Val(std::string_view texte);
// The leading number rounded half to even and clamped to 32 bits.
int32_t ValEntier(std::string_view texte);
// Leading number read as a flag: true when not 0.
bool ValBooleen(std::string_view texte);

// Strict parses: the whole text (surrounding blanks allowed) must be a number written with a point.
std::optional<double> ReelStrict(std::string_view texte);
std::optional<int32_t> EntierStrict(std::string_view texte);   // rounded half to even, must fit
std::optional<bool> BooleenStrict(std::string_view texte);     // a number: 0 false, others true;
                                                               // also the words True/False

// Writing conventions: flags "1"/"0", integers plain, reals with a point and the fewest digits that
// read back to the same value.
std::string EcrireBooleen(bool b);
std::string EcrireEntier(int64_t n);
std::string EcrireReel(double x);
std::string EcrireReel(float x);

// Number shown on screen: the system locale's decimal separator.
std::string AfficherReel(double x, int decimales);
// A number shown on screen in its fewest digits: whole values without decimals, others with the
// system locale's decimal separator (a price of 4.5 reads "4,5" on a French system).
std::string AfficherNombre(double x);
// A number written with a point, shown with the separator every number on screen takes.
std::string AvecSeparateurAffichage(std::string texte);
// Tests: the locale numbers are shown in (std::nullopt: the system's again).
void InjecterLocaleAffichage(std::optional<std::locale> locale);

// ASCII and Latin-1-letter case folding used for keys, sections and file names.
std::string Replier(std::string_view texte);
// The same into a text kept by the caller, which keeps its storage from one call to the next.
void Replier(std::string_view texte, std::string& sortie);
bool EgalSansCasse(std::string_view a, std::string_view b);
std::string_view Rogner(std::string_view texte);  // blanks (space, tab) removed at both ends

}  // namespace ostra
