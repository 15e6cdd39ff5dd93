/*
 * Implements the script language's value semantics: memory charging, value construction, UTF-8
 * text, conversions, arithmetic, logic and comparison. An operator first settles Null, then turns
 * its operands into a wider C++ type, computes there, and lets a helper such as EntierType,
 * ReelType or Resultat choose the narrowest allowed result type. Failures leave through Lever as a
 * script exception, so callers see either a finished value or a throw. The memory account is the
 * shared state: a block attaches to the current account when it is first charged and gives its
 * charge back to that same account.
 */
#include "platform/script/Operations.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "base/Valeurs.h"
#include "platform/script/Dates.h"
#include "platform/script/ErreurScript.h"

// The GCC and Clang 128-bit integers hold the product of two Currency values, which can need 127
// bits; __extension__ keeps pedantic builds quiet about them.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

namespace ostra::script {

// Brings a block's total charge to `octets` by applying the difference, so it can be called again
// when the block grows or shrinks. An owner already attached to an account stays with it even if
// another is current by then; with neither, nothing is counted.
void ChargerMemoire(Memoire*& m, int64_t& charge, int64_t octets) {
    Memoire* c = m ? m : Memoire::courante;
    if (!c) return;
    int64_t plus = octets - charge;
    // Only growth is tested, so shrinking works even above the ceiling. The throw comes before any
    // change, which leaves account and charge consistent.
    if (plus > 0 && c->octets + plus > c->plafond) Lever(err::OutOfMemory);
    if (!m) {
        m = c;
        // This reference keeps the account alive for as long as something is charged to it, even
        // after its host has let go.
        ++c->refs;
    }
    c->octets += plus;
    charge = octets;
}

// `charge` must be the amount ChargerMemoire last recorded. A null account means the block was
// created while none was current. The last holder to leave deletes the account.
void RendreMemoire(Memoire* m, int64_t charge) {
    if (!m) return;
    m->octets -= charge;
    if (--m->refs == 0) delete m;
}

// Charges the capacity, not the length, so the spare room that Concatener reserves for growth
// counts as memory held.
Chaine::Chaine(std::string t) : s(std::move(t)) {
    ChargerMemoire(memoire, charge, static_cast<int64_t>(sizeof(Chaine) + s.capacity()));
}

// Objects go through Detruire because their end may run script code or be queued behind other
// objects; the other blocks have no such step and are deleted at once.
void Valeur::LibererBloc() {
    if (t_ == Type::Object) u_.p->Detruire();
    else delete u_.p;
}

// The new block starts with one reference, owned by the value returned.
Valeur Valeur::String(std::string s) {
    Valeur v(Type::String);
    v.u_.p = new Chaine(std::move(s));
    v.u_.p->refs = 1;
    return v;
}

// Adds a reference of its own and leaves the caller's untouched. A null pointer is accepted and
// makes the value that NomType calls Nothing.
Valeur Valeur::Objet(ObjetScript* o) {
    Valeur v(Type::Object);
    v.u_.p = o;
    if (o) ++o->refs;
    return v;
}

// Shares the array by adding a reference; no element is copied. Null is accepted.
Valeur Valeur::Tab(Tableau* t) {
    Valeur v(Type::Array);
    v.u_.p = t;
    if (t) ++t->refs;
    return v;
}

// Picks the smallest type that holds n: 40000 becomes a Long, 3000000000 a Double. Past 2^53 the
// Double may be rounded.
Valeur Valeur::Entier(int64_t n) {
    if (n >= INT16_MIN && n <= INT16_MAX) return Integer(static_cast<int16_t>(n));
    if (n >= INT32_MIN && n <= INT32_MAX) return Long(static_cast<int32_t>(n));
    return Double(static_cast<double>(n));
}

// Turns indices into an offset in the flat element list, the first index varying fastest. With
// upper bounds {2, 3}, indices {1, 2} give 1 + 2 * 3 = 7. A wrong number of indices or one out of
// bounds gives -1, which callers must test before using the result.
int64_t Tableau::Position(const int32_t* indices, size_t n) const {
    if (n != hauts.size()) return -1;
    int64_t pos = 0;
    int64_t pas = 1;
    for (size_t k = 0; k < n; ++k) {
        if (indices[k] < 0 || indices[k] > hauts[k]) return -1;
        pos += indices[k] * pas;
        // Upper bounds are inclusive and lower bounds are 0, so a dimension holds one more element
        // than its bound.
        pas *= static_cast<int64_t>(hauts[k]) + 1;
    }
    return pos;
}

// ---------------------------------------------------------------------------------------------------
// Texts

bool EstAscii(std::string_view s) {
    // The cast matters: where char is signed, bytes from 0x80 up would be negative and pass as
    // ASCII.
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Remembers the answer in the text block itself, a negative `ascii` meaning not scanned yet, so
// repeated calls on one long text scan it once. Other values are converted first, which raises an
// error for Null, arrays and objects.
bool TexteAscii(const Valeur& v) {
    if (!v.EstTexte()) return EstAscii(VersTexte(v));
    const auto* c = static_cast<const Chaine*>(v.bloc());
    if (c->ascii < 0) c->ascii = EstAscii(c->s) ? 1 : 0;
    return c->ascii == 1;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts
// once.
size_t LongueurCar(std::string_view s) {
    size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Byte offset of character n, counted from 0. In a text made of a one-byte, a two-byte and a
// one-byte character, n = 2 gives 3. When n is at or past the end the result is the size, so it
// can serve directly as a slice end.
size_t OctetDuCar(std::string_view s, size_t n) {
    // Character 0 starts at byte 0 even when the text begins with a stray continuation byte, which
    // the loop would skip.
    if (n == 0) return 0;
    size_t vus = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (vus == n) return i;
            ++vus;
        }
    }
    return s.size();
}

// Appends c as one to four UTF-8 bytes: 0xE9 gives 0xC3 then 0xA9.
void AjouterCodePoint(std::string& s, uint32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

namespace {
// Decodes the code point at s[i], advancing i; a malformed byte stands for itself.
uint32_t Decoder(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // Number of continuation bytes the lead byte announces. Stray continuation bytes and values
    // from 0xF8 up announce none and are returned alone, as ASCII is.
    int suite = c >= 0xF8 ? 0 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // A sequence cut off by the end of the text yields its first byte alone, so nothing is read
    // past the end.
    if (suite == 0 || i + suite >= s.size()) {
        ++i;
        return c;
    }
    // Keeps the payload bits of the lead byte: five for a two-byte sequence, four for three bytes,
    // three for four.
    uint32_t v = c & (0x3F >> suite);
    for (int k = 1; k <= suite; ++k) {
        unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so a valid character right after a broken one is
            // still decoded.
            ++i;
            return c;
        }
        v = (v << 6) | (d & 0x3F);
    }
    i += suite + 1;
    return v;
}

// Covers ASCII, Latin-1 and Latin Extended-A without depending on the locale; any other code point
// comes back unchanged.
uint32_t Majuscule(uint32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    // 0xF7 is the division sign, which sits among the letters; Minuscule skips the multiplication
    // sign 0xD7 for the same reason.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    // The capital of this letter lies outside Latin-1, so the fixed distance of 0x20 does not
    // apply.
    if (c == 0xFF) return 0x178;
    // The excluded code points have no partner next to them in this block.
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        // Capitals are even in most of this block but odd in these two ranges: 0x101 goes to
        // 0x100, while 0x13A goes to 0x139.
        bool pairImpair = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (pairImpair ? (c % 2 == 0) : (c % 2 == 1)) return c - 1;
    }
    return c;
}

// Counterpart of Majuscule, with the same coverage and parity rule. Ordre also folds case with it,
// so a change here changes caseless comparison.
uint32_t Minuscule(uint32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    // Must come before the block test below: 0x178 is even and would otherwise become 0x179, an
    // unrelated letter.
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        bool pairImpair = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (pairImpair ? (c % 2 == 1) : (c % 2 == 0)) return c + 1;
    }
    return c;
}

// Rebuilds the text with f applied to each code point. For an ASCII input f must return ASCII,
// since that path narrows the result to one char.
template <typename F>
std::string Transformer(std::string_view s, F f) {
    std::string r;
    r.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            r += static_cast<char>(f(c));
            ++i;
            continue;
        }
        size_t debut = i;
        uint32_t cp = Decoder(s, i);
        // A well-formed character beyond ASCII takes at least two bytes, so an advance of one
        // reveals a malformed byte. Encoding its value would turn it into two bytes and alter the
        // text.
        if (i - debut == 1) {
            r += static_cast<char>(c);  // malformed byte kept as it is
        } else {
            AjouterCodePoint(r, f(cp));
        }
    }
    return r;
}
}  // namespace

// Gives 0 for an empty text, and the byte's own value when the first byte is malformed.
uint32_t PremierCodePoint(std::string_view s) {
    if (s.empty()) return 0;
    size_t i = 0;
    return Decoder(s, i);
}

std::string MajusculesTexte(std::string_view s) { return Transformer(s, Majuscule); }
std::string MinusculesTexte(std::string_view s) { return Transformer(s, Minuscule); }

// ---------------------------------------------------------------------------------------------------
// Conversions

std::optional<double> TexteVersNombre(std::string_view t) {
    // The whole trimmed text must be a number; anything left over gives an empty result. A decimal
    // number too large raises Overflow instead, and EstNumerique depends on that difference.
    size_t a = 0, b = t.size();
    auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (a < b && blanc(t[a])) ++a;
    while (b > a && blanc(t[b - 1])) --b;
    t = t.substr(a, b - a);
    if (t.empty()) return std::nullopt;
    if (t[0] == '&') {
        // Octal is the default, so &17 and &O17 both read as 15.
        int base = 8;
        size_t i = 1;
        if (i < t.size() && (t[i] == 'h' || t[i] == 'H')) {
            base = 16;
            ++i;
        } else if (i < t.size() && (t[i] == 'o' || t[i] == 'O')) {
            ++i;
        }
        // A prefix with no digit after it is not a number.
        if (i >= t.size()) return std::nullopt;
        uint64_t v = 0;
        size_t chiffres = 0;
        for (; i < t.size(); ++i) {
            int d;
            char c = t[i];
            if (c >= '0' && c <= '9') d = c - '0';
            else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else return std::nullopt;
            if (d >= base) return std::nullopt;
            v = v * base + d;
            // Tested after each digit, so v stays far from wrapping its 64 bits however long the
            // text is.
            if (v > 0xFFFFFFFFull) return std::nullopt;
            ++chiffres;
        }
        // Small values are read as signed 16-bit numbers: &HFFFF is -1. For hexadecimal the digit
        // count matters too: &H0FFFF has five digits and stays 65535. For octal the value alone
        // decides.
        if (v <= 0xFFFF && (base == 16 ? chiffres <= 4 : v <= 0177777)) return static_cast<double>(static_cast<int16_t>(v));
        // Wider values are read as signed 32-bit numbers, so &HFFFFFFFF is -1 as well.
        return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(v)));
    }
    // The number is rewritten in the form std::from_chars reads: no leading sign, and `e` for the
    // exponent even where the text has D.
    std::string s;
    s.reserve(t.size());
    size_t i = 0;
    bool negatif = false;
    if (t[i] == '+' || t[i] == '-') {
        negatif = t[i] == '-';
        ++i;
    }
    // Counts digits on both sides of the point, so "5." and ".5" are numbers while "." and "+" are
    // not.
    size_t chiffres = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++chiffres) s += t[i];
    if (i < t.size() && t[i] == '.') {
        s += '.';
        for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++chiffres) s += t[i];
    }
    if (chiffres == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        s += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) s += t[i++];
        size_t exp = 0;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++exp) s += t[i];
        // An exponent mark needs at least one digit: "1e" and "1e+" are refused.
        if (exp == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    // s cannot be empty here, because at least one digit was seen.
    if (s[0] == '.') s.insert(s.begin(), '0');
    double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large is an overflow; too small is zero.
        bool grand = s.find("e-") == std::string::npos;
        if (grand) Lever(err::Overflow);
        v = 0;
    } else if (r.ec != std::errc()) {
        return std::nullopt;
    }
    return negatif ? -v : v;
}

// Conversion for operands of unknown type. Null raises its own error, distinct from the type
// mismatch raised for arrays, objects and texts that are not numbers.
double VersDouble(const Valeur& v) {
    switch (v.type()) {
        case Type::Empty: return 0;
        case Type::Boolean:
        case Type::Integer:
        case Type::Long:
        case Type::Byte: return v.i();
        case Type::Single: return v.f();
        case Type::Double:
        case Type::Date: return v.d();
        // Currency is held as a whole count of ten-thousandths: 12345 stands for 1.2345.
        case Type::Currency: return static_cast<double>(v.c()) / 10000.0;
        case Type::Null: Lever(err::InvalidNull);
        case Type::String: {
            auto n = TexteVersNombre(v.s());
            if (!n) Lever(err::TypeMismatch);
            return *n;
        }
        default: Lever(err::TypeMismatch);
    }
}

namespace {
// Shared by the integer conversions. The range is tested after rounding, so it is the rounded
// value that must fit. The bounds passed are exact as doubles, which keeps the comparisons exact.
int64_t ArrondiOperations(const Valeur& v, double bas, double haut) {
    if (v.EstEntier()) {
        int64_t n = v.i();
        if (n < bas || n > haut) Lever(err::Overflow);
        return n;
    }
    double d = VersDouble(v);
    // NaN compares false with both bounds and would otherwise reach the integer cast, where the
    // behaviour is undefined.
    if (std::isnan(d)) Lever(err::Overflow);
    double r = Arrondir(d);
    if (r < bas || r > haut) Lever(err::Overflow);
    return static_cast<int64_t>(r);
}
}  // namespace

int32_t VersLong(const Valeur& v) { return static_cast<int32_t>(ArrondiOperations(v, INT32_MIN, INT32_MAX)); }
int16_t VersInteger(const Valeur& v) { return static_cast<int16_t>(ArrondiOperations(v, INT16_MIN, INT16_MAX)); }
uint8_t VersByte(const Valeur& v) { return static_cast<uint8_t>(ArrondiOperations(v, 0, 255)); }

// A finite value too large for a Single raises Overflow; an infinity passes through unchanged.
float VersSingle(const Valeur& v) {
    double d = VersDouble(v);
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) Lever(err::Overflow);
    return static_cast<float>(d);
}

// A text is tried as a Boolean word first, with or without # signs and in any case, then as a
// number where non-zero is true. Other texts are a type mismatch.
bool VersBool(const Valeur& v) {
    switch (v.type()) {
        case Type::Empty: return false;
        case Type::Null: Lever(err::InvalidNull);
        case Type::String: {
            std::string_view t = Rogner(v.s());
            if (EgalSansCasse(t, "true") || EgalSansCasse(t, "#true#")) return true;
            if (EgalSansCasse(t, "false") || EgalSansCasse(t, "#false#")) return false;
            auto n = TexteVersNombre(t);
            if (!n) Lever(err::TypeMismatch);
            return *n != 0;
        }
        case Type::Single: return v.f() != 0;
        case Type::Double:
        case Type::Date: return v.d() != 0;
        case Type::Currency: return v.c() != 0;
        case Type::Array:
        case Type::Object: Lever(err::TypeMismatch);
        default: return v.i() != 0;
    }
}

// Null counts as false here, whereas VersBool raises an error. A comparison with Null can
// therefore be tested directly.
bool Condition(const Valeur& v) { return v.EstNull() ? false : VersBool(v); }

// Writes x with at most `chiffres` significant digits. snprintf does the rounding; the digits and
// exponent are then laid out anew. With 15 digits, 1234.5 gives digits 12345 and exponent 3, so
// four digits go before the point.
std::string EcrireNombre(double x, int chiffres) {
    // Also catches negative zero, which would otherwise be written with a sign.
    if (x == 0) return "0";
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // The precision of %e counts the digits after the point, hence one less.
    std::snprintf(buf, sizeof buf, "%.*e", chiffres - 1, x);
    // buf: [-]d.ddddde[+-]xx
    std::string m;
    const char* p = buf;
    bool negatif = false;
    if (*p == '-') {
        negatif = true;
        ++p;
    }
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') m += *p;
    int exp = *p == 'e' ? std::atoi(p + 1) : 0;
    while (m.size() > 1 && m.back() == '0') m.pop_back();
    std::string r = negatif ? "-" : "";
    // Scientific form below 0.0001, or when the whole part would need more digits than are kept:
    // with 15 digits, 1e15 is written 1E+15 and 0.00001 is written 1E-05.
    if (exp < -4 || exp >= chiffres) {
        r += m[0];
        if (m.size() > 1) {
            r += '.';
            r.append(m, 1, std::string::npos);
        }
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
        r += e;
    } else if (exp < 0) {
        r += "0.";
        // For 0.00012 the exponent is -4, so three zeros come before the digits 12.
        r.append(static_cast<size_t>(-exp - 1), '0');
        r += m;
    } else {
        size_t entiers = static_cast<size_t>(exp) + 1;
        // The zeros stripped from the digits belong to the whole part here and are put back: 1200
        // has digits 12 and needs four places.
        if (m.size() <= entiers) {
            r += m;
            r.append(entiers - m.size(), '0');
        } else {
            r.append(m, 0, entiers);
            r += '.';
            r.append(m, entiers, std::string::npos);
        }
    }
    return r;
}

std::string TexteCurrency(int64_t c) {
    bool negatif = c < 0;
    // Negating as unsigned keeps the lowest int64 value defined, since its magnitude does not fit
    // in a signed one.
    uint64_t u = negatif ? 0 - static_cast<uint64_t>(c) : static_cast<uint64_t>(c);
    std::string r = (negatif ? "-" : "") + std::to_string(u / 10000);
    unsigned frac = static_cast<unsigned>(u % 10000);
    // A zero fraction writes no point at all. A non-zero one has a digit that stops the stripping
    // of zeros: -15000 gives -1, then .5000, and ends as -1.5.
    if (frac) {
        char buf[8];
        std::snprintf(buf, sizeof buf, ".%04u", frac);
        std::string f = buf;
        while (f.back() == '0') f.pop_back();
        r += f;
    }
    return r;
}

// Returns ten-thousandths, or nothing when the text is not an amount. A sign, then one dollar
// sign, then commas before the point are accepted: -$1,234.5 collects 12345 with one decimal, is
// padded to 12345000 and is then negated.
std::optional<int64_t> TexteVersCurrency(std::string_view t) {
    // Decimal digits read exactly, rounded half to even at the fourth decimal.
    size_t i = 0, n = t.size();
    auto blanc = [](char c) { return c == ' ' || c == '\t'; };
    while (i < n && blanc(t[i])) ++i;
    while (n > i && blanc(t[n - 1])) --n;
    bool negatif = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) negatif = t[i++] == '-';
    if (i < n && t[i] == '$') ++i;
    UInt128 entier = 0;
    int chiffres = 0, decimales = 0;
    int reste = -1;  // first digit beyond the fourth decimal
    bool apres = false, plusLoin = false;
    for (; i < n; ++i) {
        char c = t[i];
        if (c == ',' && !apres) continue;
        if (c == '.' && !apres) {
            apres = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        ++chiffres;
        if (apres && decimales == 4) {
            // `reste` keeps the first dropped digit and `plusLoin` whether a later one is
            // non-zero; together they tell an exact half from more than a half.
            if (reste < 0) reste = c - '0';
            else if (c != '0') plusLoin = true;
            continue;
        }
        entier = entier * 10 + static_cast<unsigned>(c - '0');
        if (apres) ++decimales;
        // The bound is far above the largest Currency, yet low enough that the next digit and the
        // padding to four decimals cannot overflow 128 bits.
        if (entier > (static_cast<UInt128>(1) << 80)) Lever(err::Overflow);
    }
    if (chiffres == 0) return std::nullopt;
    if (i < n) {
        // An exponent: leave it to the number reader.
        auto d = TexteVersNombre(t);
        if (!d) return std::nullopt;
        return VersCurrency(Valeur::Double(*d));
    }
    for (; decimales < 4; ++decimales) entier *= 10;
    // 1.00005 is an exact half over the even 10000 and stays there; 1.00015 is a half over the odd
    // 10001 and goes up to 10002.
    if (reste > 5 || (reste == 5 && (plusLoin || (entier & 1)))) ++entier;
    // The negative side reaches one unit further, as int64 does. The unsigned negation below then
    // produces that lowest value without signed overflow.
    if (entier > static_cast<UInt128>(INT64_MAX) + (negatif ? 1 : 0)) Lever(err::Overflow);
    return negatif ? static_cast<int64_t>(0 - static_cast<uint64_t>(entier)) : static_cast<int64_t>(entier);
}

int64_t VersCurrency(const Valeur& v) {
    switch (v.type()) {
        case Type::Currency: return v.c();
        case Type::Null: Lever(err::InvalidNull);
        case Type::Empty: return 0;
        case Type::Boolean:
        case Type::Integer:
        case Type::Long:
        // Widened before the multiplication, because a large Long times 10000 does not fit in 32
        // bits.
        case Type::Byte: return int64_t{v.i()} * 10000;
        case Type::String: {
            auto c = TexteVersCurrency(v.s());
            if (!c) Lever(err::TypeMismatch);
            return *c;
        }
        case Type::Single:
        case Type::Double:
        case Type::Date: {
            double d = VersDouble(v);
            if (!std::isfinite(d) || std::fabs(d) >= 922337203685477.5808) Lever(err::Overflow);
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.15g", d);
            auto c = TexteVersCurrency(buf);
            if (!c) Lever(err::Overflow);
            return *c;
        }
        default: Lever(err::TypeMismatch);
    }
}

// Empty becomes an empty text, but Null raises an error, so callers that accept Null must test it
// first, as Concatener does.
std::string VersTexte(const Valeur& v) {
    switch (v.type()) {
        case Type::Empty: return {};
        case Type::Null: Lever(err::InvalidNull);
        case Type::Boolean: return v.i() ? "True" : "False";
        case Type::Integer:
        case Type::Long:
        case Type::Byte: return std::to_string(v.i());
        case Type::Single: return EcrireNombre(v.f(), 7);
        // Fifteen digits hide binary rounding noise: the Double sum of 0.1 and 0.2 is written 0.3.
        case Type::Double: return EcrireNombre(v.d(), 15);
        case Type::Date: return DateVersTexte(v.d());
        case Type::Currency: return TexteCurrency(v.c());
        case Type::String: return v.s();
        default: Lever(err::TypeMismatch);
    }
}

// Empty counts as numeric; Null, Date, arrays and objects do not. A text qualifies when
// TexteVersNombre can read it.
bool EstNumerique(const Valeur& v) {
    switch (v.type()) {
        case Type::Empty:
        case Type::Boolean:
        case Type::Integer:
        case Type::Long:
        case Type::Byte:
        case Type::Single:
        case Type::Currency:
        case Type::Double: return true;
        case Type::String:
            try {
                return TexteVersNombre(v.s()).has_value();
            } catch (const ExceptionScript&) {
                return true;  // a number too large is still a number
            }
        default: return false;
    }
}

std::string NomType(const Valeur& v) {
    switch (v.type()) {
        case Type::Empty: return "Empty";
        case Type::Null: return "Null";
        case Type::Integer: return "Integer";
        case Type::Long: return "Long";
        case Type::Single: return "Single";
        case Type::Double: return "Double";
        case Type::Date: return "Date";
        case Type::Currency: return "Currency";
        case Type::String: return "String";
        case Type::Boolean: return "Boolean";
        case Type::Byte: return "Byte";
        case Type::Array: return "Variant()";
        // An object supplies its own name, which for a script class is the name of the class.
        case Type::Object: return v.o() ? v.o()->NomType() : "Nothing";
    }
    return "Unknown";
}

// Null passes through unchanged, so callers have to deal with it themselves. Numbers keep their
// type; a text becomes a Double or raises an error.
Valeur EnNombre(const Valeur& v) {
    if (v.EstNombre() || v.EstNull()) return v;
    return Valeur::Double(VersDouble(v));
}

// ---------------------------------------------------------------------------------------------------
// Arithmetic

namespace {
// Rank of a numeric type for the result of + - *.
enum Rang { RVide, RBool, RByte, RInt, RLong, RSingle, RDouble, RCur, RDate };

// The order of the ranks matters: EntierType and Arithmetique test ranges such as r <= RLong, so a
// new integer rank must stay below the real ones.
Rang RangDe(const Valeur& v) {
    switch (v.type()) {
        case Type::Empty: return RVide;
        case Type::Boolean: return RBool;
        case Type::Byte: return RByte;
        case Type::Integer: return RInt;
        case Type::Long: return RLong;
        case Type::Single: return RSingle;
        case Type::Date: return RDate;
        case Type::Currency: return RCur;
        default: return RDouble;
    }
}

// Expects a value already known to be a number. Unlike VersDouble it neither parses texts nor
// raises errors, so callers settle those cases beforehand.
double EnDouble(const Valeur& v) {
    switch (v.type()) {
        case Type::Single: return v.f();
        case Type::Double:
        case Type::Date: return v.d();
        case Type::Currency: return static_cast<double>(v.c()) / 10000.0;
        default: return v.i();
    }
}

// Integer result typed as the rank asks, widened when it does not fit (Byte, Integer, Long, Double).
Valeur EntierType(int64_t n, Rang r) {
    // A Byte result that leaves 0 to 255 falls to the next line: 200 + 100 becomes the Integer
    // 300, and 10 - 20 the Integer -10.
    if (r == RByte && n >= 0 && n <= 255) return Valeur::Byte(static_cast<uint8_t>(n));
    if (r <= RInt && n >= INT16_MIN && n <= INT16_MAX) return Valeur::Integer(static_cast<int16_t>(n));
    if (n >= INT32_MIN && n <= INT32_MAX) return Valeur::Long(static_cast<int32_t>(n));
    return Valeur::Double(static_cast<double>(n));
}

// Infinity and NaN become Overflow, so arithmetic does not hand them to scripts. A Single result
// out of range is widened to Double rather than refused.
Valeur ReelType(double d, Rang r) {
    if (!std::isfinite(d)) Lever(err::Overflow);
    if (r == RDate) return Valeur::Date(d);
    if (r == RSingle) {
        if (std::fabs(d) <= std::numeric_limits<float>::max()) return Valeur::Single(static_cast<float>(d));
    }
    return Valeur::Double(d);
}

// Gives the same answer whichever operand comes first. Date outranks Currency, which outranks the
// floating types, although the enum lists them for other tests.
Rang RangResultat(Rang a, Rang b) {
    if (a == RDate || b == RDate) return RDate;
    if (a == RCur || b == RCur) return RCur;
    if (a == RDouble || b == RDouble) return RDouble;
    // A Single has 24 bits of precision and cannot hold every Long, so that pair is computed as a
    // Double.
    if (a == RSingle || b == RSingle) return (a == RLong || b == RLong) ? RDouble : RSingle;
    if (a == RLong || b == RLong) return RLong;
    if (a == RInt || b == RInt) return RInt;
    if (a == RByte && (b == RByte || b == RVide)) return RByte;
    if (b == RByte && a == RVide) return RByte;
    // Booleans and Empty values have no arithmetic type of their own: True + True is an Integer,
    // and so is a Boolean with a Byte.
    return RInt;
}

enum class Op { Plus, Moins, Fois };

// General path for + - *: common pairs first, then Null, then texts turned into numbers, then a
// computation chosen by the combined rank.
Valeur Arithmetique(Op op, const Valeur& a0, const Valeur& b0) {
    // Fast paths: Integer and Long together, or with a Double.
    Type ta0 = a0.type(), tb0 = b0.type();
    bool entA = ta0 == Type::Integer || ta0 == Type::Long, entB = tb0 == Type::Integer || tb0 == Type::Long;
    if (entA && entB) {
        int64_t x = a0.i(), y = b0.i();
        // Two 32-bit operands cannot overflow 64 bits, even multiplied, so the true result reaches
        // EntierType, which widens it if needed.
        int64_t z = op == Op::Plus ? x + y : op == Op::Moins ? x - y : x * y;
        return EntierType(z, (ta0 == Type::Long || tb0 == Type::Long) ? RLong : RInt);
    }
    if ((entA || ta0 == Type::Double) && (entB || tb0 == Type::Double)) {
        double x = ta0 == Type::Double ? a0.d() : a0.i(), y = tb0 == Type::Double ? b0.d() : b0.i();
        return ReelType(op == Op::Plus ? x + y : op == Op::Moins ? x - y : x * y, RDouble);
    }
    // Has to precede EnNombre, which lets Null through and would leave it to be ranked as a
    // number.
    if (a0.EstNull() || b0.EstNull()) return Valeur::Null();
    // Texts become Doubles; numbers are used where they are.
    Valeur ta, tb;
    const Valeur& a = a0.EstNombre() ? a0 : (ta = EnNombre(a0));
    const Valeur& b = b0.EstNombre() ? b0 : (tb = EnNombre(b0));
    Rang ra = RangDe(a), rb = RangDe(b);
    Rang r = RangResultat(ra, rb);
    if (r <= RLong) {
        int64_t x = a.i(), y = b.i();
        int64_t z = op == Op::Plus ? x + y : op == Op::Moins ? x - y : x * y;
        return EntierType(z, r);
    }
    if (r == RCur) {
        Int128 x = VersCurrency(a), y = VersCurrency(b);
        // The product is left at 0 here and computed below, since it carries the scale twice.
        Int128 z = op == Op::Plus ? x + y : op == Op::Moins ? x - y : 0;
        if (op == Op::Fois) {
            // Ten-thousandths times ten-thousandths: scale back, half to even.
            Int128 p = x * y;
            z = p / 10000;
            Int128 reste = p % 10000;
            // The remainder takes the sign of the product, so its size is compared and the
            // correction moves away from zero. For 0.0003 * 0.5, p is 15000: z is 1 with 5000
            // left, and being odd it goes to 2, that is 0.0002.
            if (reste < 0) reste = -reste;
            if (reste > 5000 || (reste == 5000 && (z & 1))) z += p < 0 ? -1 : 1;
        }
        // Compared while still 128 bits wide; after the cast an overflow could no longer be seen.
        if (z > INT64_MAX || z < INT64_MIN) Lever(err::Overflow);
        return Valeur::Currency(static_cast<int64_t>(z));
    }
    double x = EnDouble(a), y = EnDouble(b);
    double z = op == Op::Plus ? x + y : op == Op::Moins ? x - y : x * y;
    if (r == RDate && op == Op::Fois) r = RDouble;
    // The difference of two dates is a number of days, not a date; a date minus a plain number
    // stays a Date.
    if (r == RDate && op == Op::Moins && ra == RDate && rb == RDate) r = RDouble;
    return ReelType(z, r);
}

// Both operands as integers for \, Mod and the logical operators; narrow when both are 16-bit at most.
int64_t EntierLogique(const Valeur& v) {
    // Other types are rounded and must fit a Long, so a value such as 3000000000 raises Overflow
    // in \, Mod and the logical operators.
    if (v.EstEntier()) return v.i();
    return VersLong(v);
}
bool Etroit(const Valeur& v) {
    return v.type() == Type::Empty || v.type() == Type::Boolean || v.type() == Type::Byte || v.type() == Type::Integer;
}
}  // namespace

// Two texts are joined, but a text and a number are added: "2" + "3" is "23", while "2" + 3 is the
// Double 5. Empty beside a text gives that text back.
Valeur Ajouter(const Valeur& a, const Valeur& b) {
    if (a.type() == Type::Integer && b.type() == Type::Integer) return EntierType(int64_t{a.i()} + b.i(), RInt);
    if (a.type() == Type::Long && b.type() == Type::Long) return EntierType(int64_t{a.i()} + b.i(), RLong);
    if (a.type() == Type::Double && b.type() == Type::Double) return ReelType(a.d() + b.d(), RDouble);
    if (a.EstTexte() && (b.EstTexte() || b.EstEmpty())) {
        if (b.EstEmpty()) return a;
        return Concatener(a, b);
    }
    if (a.EstEmpty() && b.EstTexte()) return b;
    return Arithmetique(Op::Plus, a, b);
}
// The tests here are shortcuts for frequent pairs and must give what Arithmetique would give; the
// same holds in Multiplier.
Valeur Soustraire(const Valeur& a, const Valeur& b) {
    if (a.type() == Type::Integer && b.type() == Type::Integer) return EntierType(int64_t{a.i()} - b.i(), RInt);
    if (a.type() == Type::Double && b.type() == Type::Double) return ReelType(a.d() - b.d(), RDouble);
    return Arithmetique(Op::Moins, a, b);
}
Valeur Multiplier(const Valeur& a, const Valeur& b) {
    if (a.type() == Type::Integer && b.type() == Type::Integer) return EntierType(int64_t{a.i()} * b.i(), RInt);
    if (a.type() == Type::Double && b.type() == Type::Double) return ReelType(a.d() * b.d(), RDouble);
    return Arithmetique(Op::Fois, a, b);
}

// The result is a Double even for two integers; only two Singles can give a Single, and only when
// the quotient fits.
Valeur Diviser(const Valeur& a, const Valeur& b) {
    if (a.EstNull() || b.EstNull()) return Valeur::Null();
    double x = VersDouble(a), y = VersDouble(b);
    // Zero over zero is reported as Overflow, any other number over zero as a division by zero.
    if (y == 0) Lever(x == 0 ? err::Overflow : err::DivisionByZero);
    double z = x / y;
    if (!std::isfinite(z)) Lever(err::Overflow);
    if (a.type() == Type::Single && b.type() == Type::Single && std::fabs(z) <= std::numeric_limits<float>::max())
        return Valeur::Single(static_cast<float>(z));
    return Valeur::Double(z);
}

Valeur DiviserEntier(const Valeur& a, const Valeur& b) {
    if (a.EstNull() || b.EstNull()) return Valeur::Null();
    int64_t x = EntierLogique(a), y = EntierLogique(b);
    if (y == 0) Lever(err::DivisionByZero);
    int64_t z = x / y;
    Rang r = Etroit(a) && Etroit(b) ? RInt : RLong;
    // Reached when the lowest Long is divided by -1; in 64 bits that division is defined, and the
    // range test then refuses the result.
    if (z < INT32_MIN || z > INT32_MAX) Lever(err::Overflow);
    return EntierType(z, r);
}

Valeur Modulo(const Valeur& a, const Valeur& b) {
    if (a.EstNull() || b.EstNull()) return Valeur::Null();
    int64_t x = EntierLogique(a), y = EntierLogique(b);
    if (y == 0) Lever(err::DivisionByZero);
    Rang r = Etroit(a) && Etroit(b) ? RInt : RLong;
    // The remainder takes the sign of the dividend: -7 Mod 3 is -1. It is smaller in size than the
    // divisor, so no range test is needed.
    return EntierType(x % y, r);
}

Valeur Puissance(const Valeur& a, const Valeur& b) {
    if (a.EstNull() || b.EstNull()) return Valeur::Null();
    double x = VersDouble(a), y = VersDouble(b);
    // These two cases are caught before std::pow, whose NaN or infinity would otherwise be
    // reported as Overflow.
    if (x < 0 && y != std::floor(y)) Lever(err::InvalidCall);
    if (x == 0 && y < 0) Lever(err::InvalidCall);
    double z = std::pow(x, y);
    if (!std::isfinite(z)) Lever(err::Overflow);
    return Valeur::Double(z);
}

// Null counts as an empty text unless both sides are Null.
Valeur Concatener(const Valeur& a, const Valeur& b) {
    if (a.EstNull() && b.EstNull()) return Valeur::Null();
    if (a.EstTexte() && b.EstTexte()) {
        size_t n = a.s().size() + b.s().size();
        // Checked before anything is allocated, so an oversized join of two texts costs no memory.
        if (n > kTexteMax) Lever(14);
        std::string r;
        // A long text is likely to grow again (s = s & ...): room for it to, without copying.
        r.reserve(n >= 1024 ? std::min(n + n / 2, kTexteMax) : n);
        r += a.s();
        r += b.s();
        return Valeur::String(std::move(r));
    }
    std::string r = a.EstNull() ? std::string() : VersTexte(a);
    if (!b.EstNull()) r += VersTexte(b);
    if (r.size() > kTexteMax) Lever(14);
    return Valeur::String(std::move(r));
}

Valeur Negatif(const Valeur& a0) {
    if (a0.EstNull()) return Valeur::Null();
    Valeur a = EnNombre(a0);
    switch (a.type()) {
        case Type::Empty: return Valeur::Integer(0);
        case Type::Boolean:
        case Type::Integer:
        // A Byte has no negative values, so its negation becomes an Integer. Widening first lets
        // -32768 become the Long 32768.
        case Type::Byte: return EntierType(-int64_t{a.i()}, RInt);
        case Type::Long: return EntierType(-int64_t{a.i()}, RLong);
        case Type::Single: return Valeur::Single(-a.f());
        case Type::Date: return Valeur::Date(-a.d());
        case Type::Currency:
            // The lowest amount has no positive counterpart in 64 bits.
            if (a.c() == INT64_MIN) Lever(err::Overflow);
            return Valeur::Currency(-a.c());
        default: return Valeur::Double(-a.d());
    }
}

// ---------------------------------------------------------------------------------------------------
// Logical operators: bitwise on numbers, Boolean when both sides are Boolean.

namespace {
enum class Logique { Et, Ou, Xor, Eqv, Imp };

// The operand types decide the result type, not the size of n. The Byte mask drops the high bits
// set by ~ in Eqv and Imp: for the Bytes 1 and 3, Eqv gives -3, kept as 253.
Valeur Resultat(int64_t n, const Valeur& a, const Valeur& b) {
    if (a.type() == Type::Boolean && b.type() == Type::Boolean) return Valeur::Boolean(n != 0);
    if (a.type() == Type::Byte && b.type() == Type::Byte) return Valeur::Byte(static_cast<uint8_t>(n & 0xFF));
    if (Etroit(a) && Etroit(b)) return Valeur::Integer(static_cast<int16_t>(n));
    return Valeur::Long(static_cast<int32_t>(n));
}

// With one Null operand, the result is known only when the other side settles it alone; otherwise
// it is Null. Without Null, both sides are combined bit by bit and typed by Resultat.
Valeur OpererOperations(Logique op, const Valeur& a, const Valeur& b) {
    if (a.EstNull() || b.EstNull()) {
        const Valeur& autre = a.EstNull() ? b : a;
        if (autre.EstNull()) return Valeur::Null();
        // Converted even though the result may be Null, so a text that is not a number still
        // raises an error beside Null.
        int64_t n = EntierLogique(autre);
        switch (op) {
            case Logique::Et:
                // Zero And anything is zero, whatever the missing operand is.
                if (n == 0) return autre.type() == Type::Boolean ? Valeur::Boolean(false) : Valeur::Integer(0);
                return Valeur::Null();
            case Logique::Ou:
                // All bits set Or anything keeps all bits set.
                if (n == -1) return autre.type() == Type::Boolean ? Valeur::Boolean(true) : Valeur::Integer(-1);
                return Valeur::Null();
            case Logique::Imp:
                // Imp is (Not a) Or b, so it is settled when b has all bits set or, on the next
                // return, when a is 0.
                if (a.EstNull()) return n == -1 ? (b.type() == Type::Boolean ? Valeur::Boolean(true) : Valeur::Integer(-1))
                                               : Valeur::Null();
                return n == 0 ? (a.type() == Type::Boolean ? Valeur::Boolean(true) : Valeur::Integer(-1)) : Valeur::Null();
            // Every result bit of Xor and Eqv depends on both operands, so one Null leaves the
            // result unknown.
            default: return Valeur::Null();
        }
    }
    int64_t x = EntierLogique(a), y = EntierLogique(b);
    int64_t z = 0;
    switch (op) {
        case Logique::Et: z = x & y; break;
        case Logique::Ou: z = x | y; break;
        case Logique::Xor: z = x ^ y; break;
        case Logique::Eqv: z = ~(x ^ y); break;
        // With 6 and 3, ~6 is -7, and -7 | 3 is -5.
        case Logique::Imp: z = (~x) | y; break;
    }
    return Resultat(z, a, b);
}
}  // namespace

Valeur Non(const Valeur& a) {
    if (a.EstNull()) return Valeur::Null();
    // Tested rather than complemented, so the result is a proper Boolean.
    if (a.type() == Type::Boolean) return Valeur::Boolean(a.i() == 0);
    if (a.EstTexte()) {
        // The texts #TRUE# and #FALSE# are Booleans, not numbers.
        std::string_view t = Rogner(a.s());
        if (EgalSansCasse(t, "#true#")) return Valeur::Boolean(false);
        if (EgalSansCasse(t, "#false#")) return Valeur::Boolean(true);
    }
    // Other texts are read as numbers and, not being narrow, give a Long: Not "5" is the Long -6.
    int64_t x = EntierLogique(a);
    // The mask keeps the complement within a Byte: Not 1 is 254.
    if (a.type() == Type::Byte) return Valeur::Byte(static_cast<uint8_t>(~x & 0xFF));
    if (Etroit(a)) return Valeur::Integer(static_cast<int16_t>(~x));
    return Valeur::Long(static_cast<int32_t>(~x));
}
Valeur Et(const Valeur& a, const Valeur& b) { return OpererOperations(Logique::Et, a, b); }
Valeur Ou(const Valeur& a, const Valeur& b) { return OpererOperations(Logique::Ou, a, b); }
Valeur OuExclusif(const Valeur& a, const Valeur& b) { return OpererOperations(Logique::Xor, a, b); }
Valeur Equivalent(const Valeur& a, const Valeur& b) { return OpererOperations(Logique::Eqv, a, b); }
Valeur Implique(const Valeur& a, const Valeur& b) { return OpererOperations(Logique::Imp, a, b); }

// ---------------------------------------------------------------------------------------------------
// Comparison

int Ordre(const Valeur& a, const Valeur& b, bool texte) {
    // Gives -1, 0 or 1. Arrays and objects have no order here, so an object's default value must
    // be read before the call.
    if (a.EstTableau() || b.EstTableau() || a.EstObjet() || b.EstObjet()) Lever(err::TypeMismatch);
    // Empty acts as an empty text beside a text, and as a number otherwise.
    bool ta = a.EstTexte() || (a.EstEmpty() && b.EstTexte());
    bool tb = b.EstTexte() || (b.EstEmpty() && a.EstTexte());
    if (ta && tb) {
        std::string_view x = a.EstTexte() ? std::string_view(a.s()) : std::string_view();
        std::string_view y = b.EstTexte() ? std::string_view(b.s()) : std::string_view();
        int c;
        if (texte) {
            // Both sides are folded to lower case and then compared by bytes, which for valid
            // UTF-8 is code point order, not a dictionary order of some locale.
            std::string fx = MinusculesTexte(x), fy = MinusculesTexte(y);
            c = fx.compare(fy);
        } else {
            c = x.compare(y);
        }
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    // The text is not parsed, even when it looks like a number: "5" is greater than 1000.
    if (ta) return 1;   // a text is greater than any number
    if (tb) return -1;
    if (a.EstEntier() && b.EstEntier()) return a.i() < b.i() ? -1 : a.i() > b.i() ? 1 : 0;
    // Two amounts are compared as integers, which avoids the rounding of a conversion to Double.
    if (a.type() == Type::Currency && b.type() == Type::Currency) return a.c() < b.c() ? -1 : a.c() > b.c() ? 1 : 0;
    if ((a.type() == Type::Single && b.type() == Type::Double) || (a.type() == Type::Double && b.type() == Type::Single)) {
        // A Single meets a Double at the Single's precision.
        float x = static_cast<float>(EnDouble(a)), y = static_cast<float>(EnDouble(b));
        return x < y ? -1 : x > y ? 1 : 0;
    }
    double x = EnDouble(a), y = EnDouble(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

Valeur Comparer(Comparaison op, const Valeur& a, const Valeur& b) {
    // Any comparison with Null is Null, not false; Condition is what later treats it as false.
    if (a.EstNull() || b.EstNull()) return Valeur::Null();
    int c = Ordre(a, b);
    bool r = false;
    switch (op) {
        case Comparaison::Egal: r = c == 0; break;
        case Comparaison::Different: r = c != 0; break;
        case Comparaison::Inferieur: r = c < 0; break;
        case Comparaison::Superieur: r = c > 0; break;
        case Comparaison::InferieurEgal: r = c <= 0; break;
        case Comparaison::SuperieurEgal: r = c >= 0; break;
    }
    return Valeur::Boolean(r);
}

}  // namespace ostra::script
