#include "base/Valeurs.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <locale>
#include <sstream>

namespace ostra {

double Arrondir(double x) {
    // The default floating-point mode rounds to nearest, halves to even (nothing in the game changes it);
    // infinities and NaN come back as they are.
    return std::nearbyint(x);
}

double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

namespace {
template <typename T>
T VersEntier(double x) {
    if (std::isnan(x)) return 0;
    double r = Arrondir(x);
    if (r <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (r >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}
}  // namespace

int16_t VersEntier16(double x) { return VersEntier<int16_t>(x); }
int32_t VersEntier32(double x) { return VersEntier<int32_t>(x); }
int64_t VersEntier64(double x) { return VersEntier<int64_t>(x); }

int16_t Borner16(int64_t x) {
    if (x < INT16_MIN) return INT16_MIN;
    if (x > INT16_MAX) return INT16_MAX;
    return static_cast<int16_t>(x);
}
int32_t Borner32(int64_t x) {
    if (x < INT32_MIN) return INT32_MIN;
    if (x > INT32_MAX) return INT32_MAX;
    return static_cast<int32_t>(x);
}

float VersReel32(double x) {
    if (std::isnan(x)) return 0.0f;
    constexpr double max = std::numeric_limits<float>::max();
    if (x > max) return static_cast<float>(max);
    if (x < -max) return static_cast<float>(-max);
    return static_cast<float>(x);
}

namespace {
bool EstBlanc(char c) { return c == ' ' || c == '\t'; }
bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// Length of the longest number at the start of t (no leading blanks), 0 when there is none.
size_t LongueurNombre(std::string_view t) {
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t chiffres = 0;
    while (i < t.size() && EstChiffre(t[i])) { ++i; ++chiffres; }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && EstChiffre(t[i])) { ++i; ++chiffres; }
    }
    if (chiffres == 0) return 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        size_t k = j;
        while (k < t.size() && EstChiffre(t[k])) ++k;
        if (k > j) i = k;
    }
    return i;
}

// Whether a number out of a double's range (a number LongueurNombre accepted, sign removed) is too
// small rather than too large: the power of ten of its first significant digit is negative.
bool TropPetit(std::string_view t) {
    size_t i = 0;
    while (i < t.size() && t[i] == '0') ++i;
    int64_t entiers = 0;  // significant digits before the point
    while (i < t.size() && EstChiffre(t[i])) { ++i; ++entiers; }
    int64_t puissance = entiers - 1;
    if (entiers == 0 && i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] == '0') { ++i; --puissance; }
    }
    while (i < t.size() && t[i] != 'e' && t[i] != 'E') ++i;
    int64_t exposant = 0;
    if (i < t.size()) {
        size_t j = i + 1;
        const bool negatif = j < t.size() && t[j] == '-';
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        for (; j < t.size() && EstChiffre(t[j]) && exposant < 1000000; ++j) exposant = exposant * 10 + (t[j] - '0');
        if (negatif) exposant = -exposant;
    }
    return puissance + exposant < 0;
}

double Convertir(std::string_view t) {
    // from_chars rejects a leading '+' and a trailing lone '.', both of which Basic accepts.
    std::string s(t);
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        const bool negatif = !s.empty() && s[0] == '-';
        // Too small for a double (below the denormals) reads 0, as Basic reads it; too large, the
        // largest double of its sign.
        if (TropPetit(std::string_view(s).substr(negatif ? 1 : 0))) return negatif ? -0.0 : 0.0;
        return negatif ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    }
    return v;
}
}  // namespace

std::string_view Rogner(std::string_view t) {
    while (!t.empty() && EstBlanc(t.front())) t.remove_prefix(1);
    while (!t.empty() && EstBlanc(t.back())) t.remove_suffix(1);
    return t;
}

double Val(std::string_view texte) {
    while (!texte.empty() && EstBlanc(texte.front())) texte.remove_prefix(1);
    size_t n = LongueurNombre(texte);
    if (n == 0) return 0.0;
    return Convertir(texte.substr(0, n));
}

int32_t ValEntier(std::string_view texte) { return VersEntier32(Val(texte)); }
bool ValBooleen(std::string_view texte) { return Val(texte) != 0.0; }

std::optional<double> ReelStrict(std::string_view texte) {
    texte = Rogner(texte);
    if (texte.empty()) return std::nullopt;
    size_t n = LongueurNombre(texte);
    if (n == 0 || n != texte.size()) return std::nullopt;
    double v = Convertir(texte);
    if (!std::isfinite(v) || std::fabs(v) == std::numeric_limits<double>::max()) return std::nullopt;
    return v;
}

std::optional<int32_t> EntierStrict(std::string_view texte) {
    auto v = ReelStrict(texte);
    if (!v) return std::nullopt;
    double r = Arrondir(*v);
    if (r < INT32_MIN || r > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(r);
}

std::optional<bool> BooleenStrict(std::string_view texte) {
    auto t = Rogner(texte);
    if (EgalSansCasse(t, "true") || EgalSansCasse(t, "vrai")) return true;
    if (EgalSansCasse(t, "false") || EgalSansCasse(t, "faux")) return false;
    auto v = ReelStrict(t);
    if (!v) return std::nullopt;
    return *v != 0.0;
}

std::string EcrireBooleen(bool b) { return b ? "1" : "0"; }
std::string EcrireEntier(int64_t n) { return std::to_string(n); }

std::string EcrireReel(double x) {
    if (std::isfinite(x) && x == std::trunc(x) && std::fabs(x) < 1e15) {
        return std::to_string(static_cast<int64_t>(x));
    }
    char tampon[64];
    auto r = std::to_chars(tampon, tampon + sizeof tampon, x);
    return std::string(tampon, r.ptr);
}

std::string EcrireReel(float x) {
    if (std::isfinite(x) && x == std::trunc(x) && std::fabs(x) < 1e7f) {
        return std::to_string(static_cast<int64_t>(x));
    }
    char tampon[64];
    auto r = std::to_chars(tampon, tampon + sizeof tampon, x);
    return std::string(tampon, r.ptr);
}

namespace {
std::optional<std::locale>& LocaleAffichageInjectee() {
    static std::optional<std::locale> locale;
    return locale;
}
}  // namespace

void InjecterLocaleAffichage(std::optional<std::locale> locale) { LocaleAffichageInjectee() = std::move(locale); }

std::string AfficherReel(double x, int decimales) {
    std::ostringstream o;
    if (LocaleAffichageInjectee()) {
        o.imbue(*LocaleAffichageInjectee());
    } else {
        try {
            o.imbue(std::locale(""));
        } catch (const std::runtime_error&) {
            // An unknown system locale leaves the classic one.
        }
    }
    o.setf(std::ios::fixed);
    o.precision(decimales);
    o << x;
    return o.str();
}

std::string AfficherNombre(double x) {
    if (!std::isfinite(x)) return "0";
    if (x == std::trunc(x) && std::fabs(x) < 1e15) return std::to_string(static_cast<int64_t>(x));
    return AvecSeparateurAffichage(EcrireReel(x));
}

std::string AvecSeparateurAffichage(std::string texte) {
    // The separator the system writes, taken from a number it formats.
    const std::string modele = AfficherReel(0.5, 1);
    const char separateur = modele.size() >= 2 ? modele[1] : '.';
    for (char& c : texte)
        if (c == '.') c = separateur;
    return texte;
}

namespace {
// Folds one UTF-8 or single-byte text: ASCII letters, and the Latin-1 capitals À..Þ written as UTF-8
// (0xC3 then 0x80..0x9E but 0x97). The byte after a 0xC3 is taken as its second byte, whatever it
// is: it never folds as ASCII, nor starts a pair. Two tables walked byte by byte, with no test per
// byte: every text read, key looked up and path resolved is folded, and the fuzz builds count each
// comparison.
struct TablesPliage {
    // [0]: a byte on its own; [1]: the byte after a 0xC3.
    unsigned char plie[2][256];
    unsigned char suivant[2][256];
};

constexpr TablesPliage FaireTablesPliage() {
    TablesPliage t{};
    for (int c = 0; c < 256; ++c) {
        t.plie[0][c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        t.plie[1][c] = static_cast<unsigned char>(c >= 0x80 && c <= 0x9E && c != 0x97 ? c + 0x20 : c);
        t.suivant[0][c] = c == 0xC3 ? 1 : 0;
        t.suivant[1][c] = 0;
    }
    return t;
}

constexpr TablesPliage kPliage = FaireTablesPliage();

void ReplierDans(std::string& s) {
    unsigned etat = 0;
    const auto plier = [&etat](char& ch) {
        const auto c = static_cast<unsigned char>(ch);
        ch = static_cast<char>(kPliage.plie[etat][c]);
        etat = kPliage.suivant[etat][c];
    };
    char* p = s.data();
    size_t n = s.size();
    // Eight bytes a turn: one test of the length for eight bytes folded. Eight ASCII bytes not after a
    // 0xC3 fold as one word: a byte from 'A' to 'Z' gets the bit 0x20. Adding 0x3F sets a byte's high
    // bit from 'A' up, adding 0x25 from '[' up; below 0x80 neither carries into the next byte.
    constexpr uint64_t kHauts = 0x8080808080808080ULL;
    for (; n >= 8; n -= 8, p += 8) {
        uint64_t mot;
        std::memcpy(&mot, p, sizeof mot);
        if (etat == 0 && (mot & kHauts) == 0) {
            const uint64_t majuscules = (mot + 0x3F3F3F3F3F3F3F3FULL) & ~(mot + 0x2525252525252525ULL) & kHauts;
            mot |= majuscules >> 2;
            std::memcpy(p, &mot, sizeof mot);
            continue;
        }
        plier(p[0]), plier(p[1]), plier(p[2]), plier(p[3]);
        plier(p[4]), plier(p[5]), plier(p[6]), plier(p[7]);
    }
    for (; n > 0; --n, ++p) plier(*p);
}
}  // namespace

std::string Replier(std::string_view texte) {
    std::string s(texte);
    ReplierDans(s);
    return s;
}

void Replier(std::string_view texte, std::string& sortie) {
    sortie.assign(texte);
    ReplierDans(sortie);
}

bool EgalSansCasse(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    return Replier(a) == Replier(b);
}

}  // namespace ostra
