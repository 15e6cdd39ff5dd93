#include "platform/script/Fonctions.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <unordered_map>

#include "base/Encodage.h"
#include "base/Hasard.h"
#include "base/Horloge.h"
#include "base/Valeurs.h"
#include "platform/script/ErreurScript.h"
#include "platform/script/Machine.h"
#include "platform/script/Operations.h"

namespace ostra::script {

namespace {

Valeur Texte(std::string s) {
    if (s.size() > kTexteMax) Lever(14);
    return Valeur::String(std::move(s));
}

int64_t Longueur(const Valeur& v) {
    int32_t n = VersLong(v);
    if (n < 0) Lever(err::InvalidCall);
    return n;
}

bool ModeTexte(Valeur* a, size_t n, size_t i) {
    if (i >= n || a[i].EstEmpty()) return false;
    int32_t c = VersLong(a[i]);
    if (c < 0 || c > 1) Lever(err::InvalidCall);
    return c == 1;
}

// ---- conversions and tests ----
Valeur FCBool(Machine&, Valeur* a, size_t) { return Valeur::Boolean(VersBool(a[0])); }
Valeur FCByte(Machine&, Valeur* a, size_t) { return Valeur::Byte(VersByte(a[0])); }
Valeur FCInt(Machine&, Valeur* a, size_t) { return Valeur::Integer(VersInteger(a[0])); }
Valeur FCLng(Machine&, Valeur* a, size_t) { return Valeur::Long(VersLong(a[0])); }
Valeur FCSng(Machine&, Valeur* a, size_t) { return Valeur::Single(VersSingle(a[0])); }
Valeur FCDbl(Machine&, Valeur* a, size_t) { return Valeur::Double(VersDouble(a[0])); }
Valeur FCStr(Machine&, Valeur* a, size_t) { return Valeur::String(VersTexte(a[0])); }
Valeur FIsNumeric(Machine& m, Valeur* a, size_t) {
    Valeur v = a[0].EstObjet() && a[0].o() ? m.Scalaire(a[0]) : a[0];
    return Valeur::Boolean(EstNumerique(v));
}
Valeur FIsEmpty(Machine&, Valeur* a, size_t) { return Valeur::Boolean(a[0].EstEmpty()); }
Valeur FIsNull(Machine&, Valeur* a, size_t) { return Valeur::Boolean(a[0].EstNull()); }
Valeur FIsObject(Machine&, Valeur* a, size_t) { return Valeur::Boolean(a[0].EstObjet()); }
Valeur FIsArray(Machine&, Valeur* a, size_t) { return Valeur::Boolean(a[0].EstTableau()); }
Valeur FVarType(Machine&, Valeur* a, size_t) { return Valeur::Integer(static_cast<int16_t>(a[0].type())); }
Valeur FTypeName(Machine&, Valeur* a, size_t) { return Valeur::String(NomType(a[0])); }

// ---- numbers ----
Valeur FAbs(Machine&, Valeur* a, size_t) {
    Valeur v = EnNombre(a[0]);
    switch (v.type()) {
        case Type::Null: return v;
        case Type::Empty: return Valeur::Integer(0);
        case Type::Single: return Valeur::Single(std::fabs(v.f()));
        case Type::Double:
        case Type::Date: return Valeur::Double(std::fabs(v.d()));
        case Type::Byte: return v;
        case Type::Long: {
            int64_t x = std::llabs(int64_t{v.i()});
            return x > INT32_MAX ? Valeur::Double(static_cast<double>(x)) : Valeur::Long(static_cast<int32_t>(x));
        }
        default: {
            int64_t x = std::llabs(int64_t{v.i()});
            return x > INT16_MAX ? Valeur::Long(static_cast<int32_t>(x)) : Valeur::Integer(static_cast<int16_t>(x));
        }
    }
}
Valeur FSgn(Machine&, Valeur* a, size_t) {
    double d = VersDouble(a[0]);
    return Valeur::Integer(d > 0 ? 1 : d < 0 ? -1 : 0);
}
Valeur FSqr(Machine&, Valeur* a, size_t) {
    double d = VersDouble(a[0]);
    if (d < 0) Lever(err::InvalidCall);
    return Valeur::Double(std::sqrt(d));
}
template <double (*F)(double)>
Valeur Arrondi(const Valeur& a0) {
    Valeur v = EnNombre(a0);
    switch (v.type()) {
        case Type::Null: return v;
        case Type::Empty: return Valeur::Integer(0);
        case Type::Boolean: return Valeur::Integer(static_cast<int16_t>(v.i()));
        case Type::Integer:
        case Type::Long:
        case Type::Byte: return v;
        case Type::Single: return Valeur::Single(static_cast<float>(F(v.f())));
        case Type::Date: return Valeur::Date(F(v.d()));
        default: return Valeur::Double(F(v.d()));
    }
}
Valeur FInt(Machine&, Valeur* a, size_t) { return Arrondi<ostra::Int>(a[0]); }
Valeur FFix(Machine&, Valeur* a, size_t) { return Arrondi<ostra::Fix>(a[0]); }
Valeur FRound(Machine&, Valeur* a, size_t n) {
    int32_t chiffres = n > 1 ? VersLong(a[1]) : 0;
    if (chiffres < 0) Lever(err::InvalidCall);
    if (chiffres == 0) return Arrondi<Arrondir>(a[0]);
    Valeur v = EnNombre(a[0]);
    if (v.EstNull() || v.EstEntier()) return v.EstEmpty() ? Valeur::Integer(0) : v;
    double x = VersDouble(v);
    if (chiffres > 22) return v;
    double p = std::pow(10.0, chiffres);
    double r = Arrondir(x * p) / p;
    if (!std::isfinite(r)) return v;
    if (v.type() == Type::Single) return Valeur::Single(static_cast<float>(r));
    return Valeur::Double(r);
}

float g_dernierRnd = 0;
Valeur FRnd(Machine&, Valeur* a, size_t n) {
    if (n > 0 && !a[0].EstEmpty()) {
        float x = VersSingle(a[0]);
        if (x == 0) return Valeur::Single(g_dernierRnd);
        if (x < 0) {
            // A negative argument restarts the sequence from a state made of its bits.
            uint32_t bits = 0;
            std::memcpy(&bits, &x, sizeof bits);
            Hasard::DefinirEtat((bits + (bits >> 24)) & 0xFFFFFF);
        }
    }
    g_dernierRnd = Hasard::Rnd();
    return Valeur::Single(g_dernierRnd);
}
Valeur FRandomize(Machine&, Valeur* a, size_t n) {
    if (n > 0 && !a[0].EstEmpty()) Hasard::Randomize(VersDouble(a[0]));
    else Hasard::Randomize();
    return {};
}
template <double (*F)(double)>
Valeur Math(Machine&, Valeur* a, size_t) {
    if (a[0].EstNull()) Lever(err::InvalidNull);
    double r = F(VersDouble(a[0]));
    if (!std::isfinite(r)) Lever(err::Overflow);
    return Valeur::Double(r);
}
double Sin_(double x) { return std::sin(x); }
double Cos_(double x) { return std::cos(x); }
double Tan_(double x) { return std::tan(x); }
double Atn_(double x) { return std::atan(x); }
double Exp_(double x) { return std::exp(x); }
Valeur FLog(Machine&, Valeur* a, size_t) {
    double d = VersDouble(a[0]);
    if (d <= 0) Lever(err::InvalidCall);
    return Valeur::Double(std::log(d));
}
Valeur EnBase(const Valeur& v, int bits4) {
    if (v.EstNull()) return v;
    bool court = v.type() == Type::Integer || v.type() == Type::Byte || v.type() == Type::Boolean || v.EstEmpty();
    int32_t n = VersLong(v);
    uint32_t u = court ? static_cast<uint16_t>(n) : static_cast<uint32_t>(n);
    if (u == 0) return Valeur::String("0");
    std::string r;
    while (u) {
        unsigned d = u % static_cast<unsigned>(bits4);
        r.insert(r.begin(), static_cast<char>(d < 10 ? '0' + d : 'A' + d - 10));
        u /= static_cast<unsigned>(bits4);
    }
    return Valeur::String(r);
}
Valeur FHex(Machine&, Valeur* a, size_t) { return EnBase(a[0], 16); }
Valeur FOct(Machine&, Valeur* a, size_t) { return EnBase(a[0], 8); }

// ---- texts ----
// The text of a value, without a copy when it is one.
const std::string& TexteDe(const Valeur& v, std::string& tmp) {
    if (v.EstTexte()) return v.s();
    tmp = VersTexte(v);
    return tmp;
}
bool Ascii(const Valeur& v, const std::string& s) { return v.EstTexte() ? TexteAscii(v) : EstAscii(s); }

Valeur FLen(Machine&, Valeur* a, size_t) {
    if (a[0].EstNull()) return a[0];
    std::string tmp;
    const std::string& s = TexteDe(a[0], tmp);
    return Valeur::Long(static_cast<int32_t>(Ascii(a[0], s) ? s.size() : LongueurCar(s)));
}
// Character range [debut, debut + n) of s (0-based, clamped).
std::string Sous(const std::string& s, size_t debut, size_t n, bool ascii) {
    if (ascii) {
        if (debut >= s.size()) return {};
        return s.substr(debut, n);
    }
    size_t a = OctetDuCar(s, debut);
    size_t b = n >= s.size() ? s.size() : a + OctetDuCar(std::string_view(s).substr(a), n);
    if (a >= b) return {};
    return s.substr(a, b - a);
}
std::string Sous(const std::string& s, size_t debut, size_t n) { return Sous(s, debut, n, EstAscii(s)); }
Valeur FLeft(Machine&, Valeur* a, size_t) {
    if (a[0].EstNull()) return a[0];
    int64_t n = Longueur(a[1]);
    std::string tmp;
    const std::string& s = TexteDe(a[0], tmp);
    return Valeur::String(Sous(s, 0, static_cast<size_t>(n), Ascii(a[0], s)));
}
Valeur FRight(Machine&, Valeur* a, size_t) {
    if (a[0].EstNull()) return a[0];
    int64_t n = Longueur(a[1]);
    std::string tmp;
    const std::string& s = TexteDe(a[0], tmp);
    bool ascii = Ascii(a[0], s);
    size_t l = ascii ? s.size() : LongueurCar(s);
    size_t k = static_cast<size_t>(n) >= l ? 0 : l - static_cast<size_t>(n);
    return Valeur::String(Sous(s, k, l, ascii));
}
Valeur FMid(Machine&, Valeur* a, size_t n) {
    if (a[0].EstNull()) return a[0];
    int32_t debut = VersLong(a[1]);
    if (debut < 1) Lever(err::InvalidCall);
    size_t len = std::string::npos;
    if (n > 2) len = static_cast<size_t>(Longueur(a[2]));
    std::string tmp;
    const std::string& s = TexteDe(a[0], tmp);
    return Valeur::String(Sous(s, static_cast<size_t>(debut - 1), len, Ascii(a[0], s)));
}
// Character position (1-based) of a byte offset.
int32_t Car(const std::string& s, size_t octet) { return static_cast<int32_t>(LongueurCar(std::string_view(s).substr(0, octet))) + 1; }

Valeur FInStr(Machine&, Valeur* a, size_t n) {
    size_t i = 0;
    int32_t debut = 1;
    if (n >= 3) {
        if (a[0].EstNull()) Lever(err::InvalidNull);
        debut = VersLong(a[0]);
        if (debut < 1) Lever(err::InvalidCall);
        i = 1;
    }
    bool texte = n == 4 && ModeTexte(a, n, 3);
    if (a[i].EstNull() || a[i + 1].EstNull()) return Valeur::Null();
    std::string s = VersTexte(a[i]), t = VersTexte(a[i + 1]);
    if (texte) {
        s = MinusculesTexte(s);
        t = MinusculesTexte(t);
    }
    size_t l = LongueurCar(s);
    if (static_cast<size_t>(debut) > l) return Valeur::Long(0);
    if (t.empty()) return Valeur::Long(debut);
    size_t o = s.find(t, OctetDuCar(s, static_cast<size_t>(debut - 1)));
    return Valeur::Long(o == std::string::npos ? 0 : Car(s, o));
}
Valeur FInStrRev(Machine&, Valeur* a, size_t n) {
    if (a[0].EstNull() || a[1].EstNull()) return Valeur::Null();
    std::string s = VersTexte(a[0]), t = VersTexte(a[1]);
    int32_t debut = n > 2 ? VersLong(a[2]) : -1;
    if (debut == 0 || debut < -1) Lever(err::InvalidCall);
    if (ModeTexte(a, n, 3)) {
        s = MinusculesTexte(s);
        t = MinusculesTexte(t);
    }
    size_t l = LongueurCar(s);
    if (debut == -1) debut = static_cast<int32_t>(l);
    if (static_cast<size_t>(debut) > l) return Valeur::Long(0);
    if (t.empty()) return Valeur::Long(debut);
    size_t fin = OctetDuCar(s, static_cast<size_t>(debut));  // match must end before this byte
    if (t.size() > fin) return Valeur::Long(0);
    size_t o = s.rfind(t, fin - t.size());
    return Valeur::Long(o == std::string::npos ? 0 : Car(s, o));
}
Valeur FReplace(Machine&, Valeur* a, size_t n) {
    if (a[0].EstNull() || a[1].EstNull() || a[2].EstNull()) return Valeur::Null();
    std::string s = VersTexte(a[0]), cherche = VersTexte(a[1]), remplace = VersTexte(a[2]);
    int32_t debut = n > 3 ? VersLong(a[3]) : 1;
    int32_t compte = n > 4 ? VersLong(a[4]) : -1;
    if (debut < 1 || compte < -1) Lever(err::InvalidCall);
    bool texte = ModeTexte(a, n, 5);
    s = Sous(s, static_cast<size_t>(debut - 1), std::string::npos);
    if (cherche.empty() || compte == 0) return Texte(s);
    std::string ou = texte ? MinusculesTexte(s) : s;
    std::string quoi = texte ? MinusculesTexte(cherche) : cherche;
    std::string r;
    size_t i = 0;
    int32_t faits = 0;
    while (compte < 0 || faits < compte) {
        size_t o = ou.find(quoi, i);
        if (o == std::string::npos) break;
        r.append(s, i, o - i);
        r += remplace;
        if (r.size() > kTexteMax) Lever(14);
        i = o + quoi.size();
        ++faits;
    }
    r.append(s, i, std::string::npos);
    return Texte(std::move(r));
}
Valeur FUCase(Machine&, Valeur* a, size_t) {
    if (a[0].EstNull()) return a[0];
    return Valeur::String(MajusculesTexte(VersTexte(a[0])));
}
Valeur FLCase(Machine&, Valeur* a, size_t) {
    if (a[0].EstNull()) return a[0];
    return Valeur::String(MinusculesTexte(VersTexte(a[0])));
}
Valeur Rogner_(const Valeur& v, bool gauche, bool droite) {
    if (v.EstNull()) return v;
    std::string s = VersTexte(v);
    size_t d = 0, f = s.size();
    if (gauche)
        while (d < f && s[d] == ' ') ++d;
    if (droite)
        while (f > d && s[f - 1] == ' ') --f;
    return Valeur::String(s.substr(d, f - d));
}
Valeur FTrim(Machine&, Valeur* a, size_t) { return Rogner_(a[0], true, true); }
Valeur FLTrim(Machine&, Valeur* a, size_t) { return Rogner_(a[0], true, false); }
Valeur FRTrim(Machine&, Valeur* a, size_t) { return Rogner_(a[0], false, true); }
Valeur FSpace(Machine&, Valeur* a, size_t) {
    int64_t n = Longueur(a[0]);
    if (static_cast<size_t>(n) > kTexteMax) Lever(14);
    return Valeur::String(std::string(static_cast<size_t>(n), ' '));
}
std::string Caractere(int32_t code) {
    if (code < 0 || code > 255) Lever(err::InvalidCall);
    if (code < 128) return std::string(1, static_cast<char>(code));
    char c = static_cast<char>(code);
    return Cp1252VersUtf8(std::string_view(&c, 1));
}
Valeur FString(Machine&, Valeur* a, size_t) {
    if (a[1].EstNull()) return a[1];
    int64_t n = Longueur(a[0]);
    std::string c;
    if (a[1].EstTexte()) {
        if (a[1].s().empty()) Lever(err::InvalidCall);
        c = Sous(a[1].s(), 0, 1);
    } else {
        c = Caractere(VersLong(a[1]) & 0xFF);
    }
    if (static_cast<size_t>(n) * c.size() > kTexteMax) Lever(14);
    std::string r;
    r.reserve(static_cast<size_t>(n) * c.size());
    for (int64_t i = 0; i < n; ++i) r += c;
    return Valeur::String(std::move(r));
}
Valeur FStrComp(Machine&, Valeur* a, size_t n) {
    if (a[0].EstNull() || a[1].EstNull()) return Valeur::Null();
    Valeur x = Valeur::String(VersTexte(a[0])), y = Valeur::String(VersTexte(a[1]));
    return Valeur::Integer(static_cast<int16_t>(Ordre(x, y, ModeTexte(a, n, 2))));
}
Valeur FStrReverse(Machine&, Valeur* a, size_t) {
    if (a[0].EstNull()) Lever(err::InvalidNull);
    std::string s = VersTexte(a[0]);
    std::string r;
    r.reserve(s.size());
    size_t fin = s.size();
    while (fin > 0) {
        size_t d = fin - 1;
        while (d > 0 && (static_cast<unsigned char>(s[d]) & 0xC0) == 0x80 && fin - d < 4) --d;
        r.append(s, d, fin - d);
        fin = d;
    }
    return Valeur::String(std::move(r));
}
Valeur Liste(std::vector<Valeur> elems) {
    auto* t = new Tableau;
    t->hauts = {static_cast<int32_t>(elems.size()) - 1};
    t->elems = std::move(elems);
    return Valeur::Tab(t);
}
Valeur FSplit(Machine&, Valeur* a, size_t n) {
    if (a[0].EstNull()) Lever(err::InvalidNull);
    std::string s = VersTexte(a[0]);
    std::string sep = n > 1 ? VersTexte(a[1]) : " ";
    int32_t compte = n > 2 ? VersLong(a[2]) : -1;
    if (compte < -1) Lever(err::InvalidCall);
    bool texte = ModeTexte(a, n, 3);
    std::vector<Valeur> r;
    if (s.empty() || compte == 0) return Liste(std::move(r));
    if (sep.empty()) {
        r.push_back(Valeur::String(s));
        return Liste(std::move(r));
    }
    std::string ou = texte ? MinusculesTexte(s) : s;
    std::string quoi = texte ? MinusculesTexte(sep) : sep;
    size_t i = 0;
    while (compte < 0 || static_cast<int32_t>(r.size()) < compte - 1) {
        size_t o = ou.find(quoi, i);
        if (o == std::string::npos) break;
        r.push_back(Valeur::String(s.substr(i, o - i)));
        i = o + quoi.size();
    }
    r.push_back(Valeur::String(s.substr(i)));
    return Liste(std::move(r));
}
Valeur FJoin(Machine& m, Valeur* a, size_t n) {
    Tableau* t = a[0].a();
    if (!t || t->hauts.size() > 1) Lever(err::TypeMismatch);
    std::string sep = n > 1 ? VersTexte(m.Scalaire(a[1])) : " ";
    std::string r;
    for (size_t i = 0; i < t->elems.size(); ++i) {
        if (i) r += sep;
        const Valeur& e = t->elems[i];
        if (!e.EstNull()) r += VersTexte(m.Scalaire(e));
        if (r.size() > kTexteMax) Lever(14);
    }
    return Valeur::String(std::move(r));
}
Valeur FAsc(Machine&, Valeur* a, size_t) {
    if (a[0].EstNull()) Lever(err::InvalidNull);
    std::string s = VersTexte(a[0]);
    if (s.empty()) Lever(err::InvalidCall);
    uint32_t c = PremierCodePoint(s);
    if (c < 128) return Valeur::Integer(static_cast<int16_t>(c));
    std::string utf;
    AjouterCodePoint(utf, c);
    std::string ansi = Utf8VersCp1252(utf);
    return Valeur::Integer(static_cast<int16_t>(ansi.empty() ? '?' : static_cast<unsigned char>(ansi[0])));
}
Valeur FChr(Machine&, Valeur* a, size_t) { return Valeur::String(Caractere(VersLong(a[0]))); }
Valeur FAscW(Machine&, Valeur* a, size_t) {
    if (a[0].EstNull()) Lever(err::InvalidNull);
    std::string s = VersTexte(a[0]);
    if (s.empty()) Lever(err::InvalidCall);
    uint32_t c = PremierCodePoint(s);
    if (c > 0xFFFF) c = 0xD800 + ((c - 0x10000) >> 10);  // first UTF-16 unit
    return Valeur::Integer(static_cast<int16_t>(static_cast<uint16_t>(c)));
}
Valeur FChrW(Machine&, Valeur* a, size_t) {
    int32_t c = VersLong(a[0]);
    if (c < -32768 || c > 65535) Lever(err::InvalidCall);
    if (c < 0) c += 65536;
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;  // a lone surrogate has no UTF-8 form
    std::string r;
    AjouterCodePoint(r, static_cast<uint32_t>(c));
    return Valeur::String(std::move(r));
}

// ---- arrays ----
Valeur FArray(Machine&, Valeur* a, size_t n) { return Liste(std::vector<Valeur>(a, a + n)); }
Valeur Borne(Valeur* a, size_t n, bool haute) {
    Tableau* t = a[0].a();
    if (!t) Lever(err::TypeMismatch);
    int32_t dim = n > 1 ? VersLong(a[1]) : 1;
    if (dim < 1 || static_cast<size_t>(dim) > t->hauts.size()) Lever(err::SubscriptOutOfRange);
    return Valeur::Long(haute ? t->hauts[static_cast<size_t>(dim - 1)] : 0);
}
Valeur FUBound(Machine&, Valeur* a, size_t n) { return Borne(a, n, true); }
Valeur FLBound(Machine&, Valeur* a, size_t n) { return Borne(a, n, false); }

// ---- time, host ----
Valeur FTimer(Machine&, Valeur*, size_t) { return Valeur::Single(Horloge::Timer()); }
Valeur FNow(Machine&, Valeur*, size_t) {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // Days since 1899-12-30 of today's date, plus the clock's time of day.
    int y = local.tm_year + 1900, mo = local.tm_mon + 1, d = local.tm_mday;
    y -= mo <= 2;
    int ere = (y >= 0 ? y : y - 399) / 400;
    int yoe = y - ere * 400;
    int doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    double jours = ere * 146097.0 + doe - 719468 + 25569;
    return Valeur::Date(jours + std::floor(Horloge::Timer()) / 86400.0);
}
Valeur FErr(Machine& m, Valeur*, size_t) { return Valeur::Objet(m.Err()); }
Valeur FRefuse(Machine&, Valeur*, size_t) { Lever(err::PermissionDenied); }

const Fonction kFonctions[] = {
    {"cbool", 1, 1, false, FCBool},       {"cbyte", 1, 1, false, FCByte},
    {"cint", 1, 1, false, FCInt},         {"clng", 1, 1, false, FCLng},
    {"csng", 1, 1, false, FCSng},         {"cdbl", 1, 1, false, FCDbl},
    {"cstr", 1, 1, false, FCStr},         {"isnumeric", 1, 1, true, FIsNumeric},
    {"isempty", 1, 1, true, FIsEmpty},    {"isnull", 1, 1, true, FIsNull},
    {"isobject", 1, 1, true, FIsObject},  {"isarray", 1, 1, true, FIsArray},
    {"vartype", 1, 1, true, FVarType},    {"typename", 1, 1, true, FTypeName},
    {"abs", 1, 1, false, FAbs},           {"sgn", 1, 1, false, FSgn},
    {"sqr", 1, 1, false, FSqr},           {"int", 1, 1, false, FInt},
    {"fix", 1, 1, false, FFix},           {"round", 1, 2, false, FRound},
    {"rnd", 0, 1, false, FRnd},           {"randomize", 0, 1, false, FRandomize},
    {"sin", 1, 1, false, Math<Sin_>},     {"cos", 1, 1, false, Math<Cos_>},
    {"tan", 1, 1, false, Math<Tan_>},     {"atn", 1, 1, false, Math<Atn_>},
    {"exp", 1, 1, false, Math<Exp_>},     {"log", 1, 1, false, FLog},
    {"hex", 1, 1, false, FHex},           {"oct", 1, 1, false, FOct},
    {"len", 1, 1, false, FLen},           {"left", 2, 2, false, FLeft},
    {"right", 2, 2, false, FRight},       {"mid", 2, 3, false, FMid},
    {"instr", 2, 4, false, FInStr},       {"instrrev", 2, 4, false, FInStrRev},
    {"replace", 3, 6, false, FReplace},   {"ucase", 1, 1, false, FUCase},
    {"lcase", 1, 1, false, FLCase},       {"trim", 1, 1, false, FTrim},
    {"ltrim", 1, 1, false, FLTrim},       {"rtrim", 1, 1, false, FRTrim},
    {"space", 1, 1, false, FSpace},       {"string", 2, 2, false, FString},
    {"strcomp", 2, 3, false, FStrComp},   {"strreverse", 1, 1, false, FStrReverse},
    {"split", 1, 4, false, FSplit},       {"join", 1, 2, true, FJoin},
    {"asc", 1, 1, false, FAsc},           {"chr", 1, 1, false, FChr},
    {"ascw", 1, 1, false, FAscW},         {"chrw", 1, 1, false, FChrW},
    {"array", 0, 4096, true, FArray},     {"ubound", 1, 2, true, FUBound},
    {"lbound", 1, 2, true, FLBound},      {"timer", 0, 0, false, FTimer},
    {"now", 0, 0, false, FNow},           {"err", 0, 0, false, FErr},
    // Scripts get no user interface, no objects of their own making and no code built at run time.
    {"msgbox", 0, 64, true, FRefuse},     {"inputbox", 0, 64, true, FRefuse},
    {"createobject", 0, 64, true, FRefuse}, {"getobject", 0, 64, true, FRefuse},
    {"execute", 0, 64, true, FRefuse},    {"executeglobal", 0, 64, true, FRefuse},
    {"eval", 0, 64, true, FRefuse},       {"getref", 0, 64, true, FRefuse},
    {"loadpicture", 0, 64, true, FRefuse},
};

const std::unordered_map<std::string, int>& Index() {
    static const std::unordered_map<std::string, int> index = [] {
        std::unordered_map<std::string, int> r;
        for (size_t i = 0; i < std::size(kFonctions); ++i) r[kFonctions[i].nom] = static_cast<int>(i);
        return r;
    }();
    return index;
}

}  // namespace

int ChercherFonction(const std::string& replie) {
    auto it = Index().find(replie);
    return it == Index().end() ? -1 : it->second;
}

const Fonction& FonctionNumero(int numero) { return kFonctions[numero]; }

bool ChercherConstante(const std::string& replie, Valeur& v) {
    static const std::unordered_map<std::string, Valeur> table = [] {
        std::unordered_map<std::string, Valeur> t;
        t["vbcrlf"] = Valeur::String("\r\n");
        t["vbnewline"] = Valeur::String("\r\n");
        t["vbcr"] = Valeur::String("\r");
        t["vblf"] = Valeur::String("\n");
        t["vbtab"] = Valeur::String("\t");
        t["vbnullstring"] = Valeur::String("");
        t["vbnullchar"] = Valeur::String(std::string(1, '\0'));
        t["vbtrue"] = Valeur::Integer(-1);
        t["vbfalse"] = Valeur::Integer(0);
        t["vbusedefault"] = Valeur::Integer(-2);
        t["vbbinarycompare"] = Valeur::Integer(0);
        t["vbtextcompare"] = Valeur::Integer(1);
        t["vbempty"] = Valeur::Integer(0);
        t["vbnull"] = Valeur::Integer(1);
        t["vbinteger"] = Valeur::Integer(2);
        t["vblong"] = Valeur::Integer(3);
        t["vbsingle"] = Valeur::Integer(4);
        t["vbdouble"] = Valeur::Integer(5);
        t["vbcurrency"] = Valeur::Integer(6);
        t["vbdate"] = Valeur::Integer(7);
        t["vbstring"] = Valeur::Integer(8);
        t["vbobject"] = Valeur::Integer(9);
        t["vberror"] = Valeur::Integer(10);
        t["vbboolean"] = Valeur::Integer(11);
        t["vbvariant"] = Valeur::Integer(12);
        t["vbbyte"] = Valeur::Integer(17);
        t["vbarray"] = Valeur::Integer(8192);
        t["vbobjecterror"] = Valeur::Long(-2147221504);
        return t;
    }();
    auto it = table.find(replie);
    if (it == table.end()) return false;
    v = it->second;
    return true;
}

}  // namespace ostra::script
