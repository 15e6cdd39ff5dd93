/*
 * Turns a character's numbers into the short texts of the roster. Level and characteristics both
 * go through Texte_Nombre, so they share one way of writing whole numbers and decimals.
 */
#include "frontend/FichePerso.h"

#include <charconv>
#include <clocale>
#include <cmath>

#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"

namespace FichePerso {

namespace {

// Fifteen significant digits, as a double is printed.
std::string Quinze(double x) {
    // Sign, fifteen digits, point and exponent fit well within 64 characters, so the conversion
    // cannot run out of room.
    char tampon[64];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::general, 15);
    return std::string(tampon, r.ptr);
}

}  // namespace

std::string Texte_Nombre(double x) {
    // Below 1e15 a whole number fits int64_t and is written without an exponent; NaN and
    // infinities fail isfinite and skip the cast.
    if (std::isfinite(x) && x == std::trunc(x) && std::fabs(x) < 1e15) return ostra::EcrireEntier(static_cast<int64_t>(x));
    std::string t = Quinze(x);
    const lconv* l = std::localeconv();
    // to_chars writes a point whatever the locale, so the separator is put in afterwards.
    const char separateur = l != nullptr && l->decimal_point != nullptr && l->decimal_point[0] != '\0' ? l->decimal_point[0] : '.';
    for (char& c : t)
        if (c == '.') c = separateur;
    return t;
}

TexteNiveau Texte_Niveau(double Niveau) {
    const double entier = ostra::Int(Niveau);
    // 2.9999999999999996 has 2 as its whole part but prints as 3 at fifteen digits, so it gives
    // "3" and "0 %".
    if (Quinze(entier + 1) == Quinze(Niveau)) return {Texte_Nombre(entier + 1), "0 %"};
    // 3.254 becomes 325 hundredths, then 3.25, which gives "3" and "25 %".
    const double arrondi = ostra::Arrondir(Niveau * 100) / 100;
    return {Texte_Nombre(entier), Texte_Nombre(ostra::Int(100 * (arrondi - entier))) + " %"};
}

bool Textes_Caracteristiques(const ClsJeuPerso& p, int16_t Affichage, std::array<std::string, 6>& t) {
    switch (Affichage) {
        case 0:
            t = {Texte_Nombre(p.Definir_MaxVie()),    Texte_Nombre(p.Definir_MaxEnergie()), Texte_Nombre(p.Definir_MaxMagie()),
                 Texte_Nombre(p.Definir_MaxMoral()),  Texte_Nombre(p.Definir_MaxAttaque()), Texte_Nombre(p.Definir_MaxDefense())};
            return true;
        case 1:
            t = {Texte_Nombre(p.NivVie + 1.0),    Texte_Nombre(p.NivEnergie + 1.0), Texte_Nombre(p.NivMagie + 1.0),
                 Texte_Nombre(p.NivMoral + 1.0),  Texte_Nombre(p.NivAttaque + 1.0), Texte_Nombre(p.NivDefense + 1.0)};
            return true;
        case 2:
            // Attack experience of 59 shows as 2, the whole twenties in it.
            t = {Texte_Nombre(p.ExpVie),   Texte_Nombre(p.ExpEnergie),                 Texte_Nombre(p.ExpMagie),
                 Texte_Nombre(p.ExpMoral), Texte_Nombre(ostra::Int(p.ExpAttaque / 20)), Texte_Nombre(ostra::Int(p.ExpDefense / 20))};
            return true;
        default:
            // The caller's texts are left untouched here.
            return false;
    }
}

}  // namespace FichePerso
