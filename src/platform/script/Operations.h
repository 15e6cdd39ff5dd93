#pragma once
// VBScript's conversion, comparison and operator rules on values. Operands are plain values: an object
// operand has already been replaced by its default member's value.
#include <optional>
#include <string>
#include <string_view>

#include "platform/script/Valeur.h"

namespace ostra::script {

// Longest text a script may build (error 14 beyond).
constexpr size_t kTexteMax = 64u * 1024 * 1024;

// Conversions (CDbl, CLng, CInt, CByte, CSng, CBool, CStr). Null raises 94, a text that is not a number 13,
// a value out of the type's range 6. Integers are rounded half to even.
double VersDouble(const Valeur& v);
int32_t VersLong(const Valeur& v);
int16_t VersInteger(const Valeur& v);
uint8_t VersByte(const Valeur& v);
float VersSingle(const Valeur& v);
bool VersBool(const Valeur& v);
std::string VersTexte(const Valeur& v);
// CCur: ten-thousandths, rounded half to even (texts read digit by digit).
int64_t VersCurrency(const Valeur& v);
std::optional<int64_t> TexteVersCurrency(std::string_view t);
std::string TexteCurrency(int64_t dixMilliemes);
// Condition of If, While, Do: as CBool, but Null is false.
bool Condition(const Valeur& v);

// A whole text read as a number (blanks around, sign, point, exponent, &H and &O); nothing when it is not.
std::optional<double> TexteVersNombre(std::string_view t);
bool EstNumerique(const Valeur& v);
// Numbers written as VBScript writes them: up to `chiffres` significant digits, E+nn beyond.
std::string EcrireNombre(double x, int chiffres);
std::string NomType(const Valeur& v);
// Value of a number kept in its own type, or converted to Double for texts (13 when not numeric).
Valeur EnNombre(const Valeur& v);

Valeur Ajouter(const Valeur& a, const Valeur& b);
Valeur Soustraire(const Valeur& a, const Valeur& b);
Valeur Multiplier(const Valeur& a, const Valeur& b);
Valeur Diviser(const Valeur& a, const Valeur& b);
Valeur DiviserEntier(const Valeur& a, const Valeur& b);
Valeur Modulo(const Valeur& a, const Valeur& b);
Valeur Puissance(const Valeur& a, const Valeur& b);
Valeur Concatener(const Valeur& a, const Valeur& b);
Valeur Negatif(const Valeur& a);
Valeur Non(const Valeur& a);
Valeur Et(const Valeur& a, const Valeur& b);
Valeur Ou(const Valeur& a, const Valeur& b);
Valeur OuExclusif(const Valeur& a, const Valeur& b);
Valeur Equivalent(const Valeur& a, const Valeur& b);
Valeur Implique(const Valeur& a, const Valeur& b);

enum class Comparaison { Egal, Different, Inferieur, Superieur, InferieurEgal, SuperieurEgal };
// Boolean, or Null when either side is Null.
Valeur Comparer(Comparaison op, const Valeur& a, const Valeur& b);
// -1, 0 or 1 (texts compared by bytes, or case-folded when `texte`); both sides not Null.
int Ordre(const Valeur& a, const Valeur& b, bool texte = false);

// Texts: characters are code points of the UTF-8 text.
bool EstAscii(std::string_view s);
// Whether a String value holds only ASCII (remembered with the text).
bool TexteAscii(const Valeur& v);
size_t LongueurCar(std::string_view s);
// Byte offset of character n (0-based), clamped to the end.
size_t OctetDuCar(std::string_view s, size_t n);
std::string MajusculesTexte(std::string_view s);
std::string MinusculesTexte(std::string_view s);
void AjouterCodePoint(std::string& s, uint32_t c);
// First code point of s, 0 for an empty text.
uint32_t PremierCodePoint(std::string_view s);

}  // namespace ostra::script
