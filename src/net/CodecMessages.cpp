/*
 * Converts a network record's two texts to and from typed values, as the table entry of its pair
 * of categories directs. Encoding looks the entry up, writes each value as text by its declared
 * type and fills a MessageReseau; decoding takes the same entry and reads the texts back. Both
 * directions stop with nothing at an unknown pair or a text or value that does not fit, so no
 * half-converted record comes out. The functions here keep no state between calls.
 */
#include "net/CodecMessages.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/Valeurs.h"
#include "net/CodecTable.h"

namespace ostra::net {

namespace {

// True for the empty text too, which the writing of texts relies on to turn "" into " ".
bool QueDesBlancs(std::string_view t) { return t.find_first_not_of(' ') == std::string_view::npos; }

// A whole number written in decimal, with an optional "-", between min and max.
std::optional<int64_t> EntierDecimal(std::string_view t, int64_t min, int64_t max) {
    t = Rogner(t);
    if (t.empty()) return std::nullopt;
    int64_t v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be consumed: "12a" stops at the "a" and is refused, as is a number too
    // large for 64 bits. A leading "+" is refused as well, since from_chars accepts only "-".
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
    if (v < min || v > max) return std::nullopt;
    return v;
}

}  // namespace

std::span<const DefinitionCode> Definitions() { return table::kCodes; }

// Searches the table in order and returns a pointer to the entry itself, not a copy; callers must
// test for null before using it.
const DefinitionCode* Definition(int16_t Categorie1, int16_t Categorie2) {
    for (const auto& d : table::kCodes) {
        if (d.Categorie1 == Categorie1 && d.Categorie2 == Categorie2) return &d;
    }
    return nullptr;
}

std::optional<std::string> EcrireValeur(TypeValeur type, const Valeur& v) {
    switch (type) {
        case TypeValeur::Aucun:
            // The value is ignored, so a caller may leave it unset without the encoding failing.
            return std::string();
        case TypeValeur::Entier16:
        case TypeValeur::Entier32: {
            const auto* n = std::get_if<int64_t>(&v);
            if (n == nullptr) return std::nullopt;
            const int64_t min = type == TypeValeur::Entier16 ? INT16_MIN : INT32_MIN;
            const int64_t max = type == TypeValeur::Entier16 ? INT16_MAX : INT32_MAX;
            // A number out of range is refused, not truncated: 40000 as Entier16 gives nothing.
            if (*n < min || *n > max) return std::nullopt;
            return EcrireEntier(*n);
        }
        case TypeValeur::Reel: {
            const auto* x = std::get_if<double>(&v);
            // Infinities and NaN are refused here and again on reading, so neither peer passes one
            // on.
            if (x == nullptr || !std::isfinite(*x)) return std::nullopt;
            return EcrireReel(*x);
        }
        case TypeValeur::Booleen: {
            const auto* b = std::get_if<bool>(&v);
            if (b == nullptr) return std::nullopt;
            return EcrireBooleen(*b);
        }
        case TypeValeur::Texte: {
            const auto* t = std::get_if<std::string>(&v);
            if (t == nullptr) return std::nullopt;
            // A blank-only text takes one blank more, so that the empty text survives the record.
            return QueDesBlancs(*t) ? *t + " " : *t;
        }
        case TypeValeur::Duree: {
            const auto* d = std::get_if<DureeMax>(&v);
            if (d == nullptr) return std::nullopt;
            return EcrireEntier(d->Duree) + "/" + EcrireEntier(d->Max);
        }
    }
    // Reached only by a type outside the enumeration, since each case above returns.
    return std::nullopt;
}

std::optional<Valeur> LireValeur(TypeValeur type, std::string_view texte) {
    switch (type) {
        case TypeValeur::Aucun:
            return Valeur{};
        case TypeValeur::Entier16:
            if (auto n = EntierDecimal(texte, INT16_MIN, INT16_MAX)) return Valeur{*n};
            return std::nullopt;
        case TypeValeur::Entier32:
            if (auto n = EntierDecimal(texte, INT32_MIN, INT32_MAX)) return Valeur{*n};
            return std::nullopt;
        case TypeValeur::Reel: {
            const auto x = ReelStrict(texte);
            if (!x || !std::isfinite(*x)) return std::nullopt;
            return Valeur{*x};
        }
        case TypeValeur::Booleen: {
            const auto t = Rogner(texte);
            if (t == "1" || EgalSansCasse(t, "true")) return Valeur{true};
            if (t == "0" || EgalSansCasse(t, "false")) return Valeur{false};
            return std::nullopt;
        }
        case TypeValeur::Texte:
            // Takes off the blank added on writing: "  " gives " " and " " gives "". A text with
            // any other character keeps its blanks, leading ones included.
            if (!texte.empty() && QueDesBlancs(texte)) return Valeur{std::string(texte.substr(1))};
            return Valeur{std::string(texte)};
        case TypeValeur::Duree: {
            // Splits at the first slash: "12/50" gives 12 and 50, while "3/4/5" is refused because
            // "4/5" is not a whole number.
            const size_t barre = texte.find('/');
            if (barre == std::string_view::npos) return std::nullopt;
            const auto duree = EntierDecimal(texte.substr(0, barre), INT32_MIN, INT32_MAX);
            const auto max = EntierDecimal(texte.substr(barre + 1), INT32_MIN, INT32_MAX);
            if (!duree || !max) return std::nullopt;
            return Valeur{DureeMax{static_cast<int32_t>(*duree), static_cast<int32_t>(*max)}};
        }
    }
    return std::nullopt;
}

std::optional<MessageReseau> EncoderCode(int16_t Categorie1, int16_t Categorie2, const ValeursMessage& valeurs) {
    const DefinitionCode* d = Definition(Categorie1, Categorie2);
    if (d == nullptr) return std::nullopt;
    auto v1 = EcrireValeur(d->Var1, valeurs.Var1);
    auto v2 = EcrireValeur(d->Var2, valeurs.Var2);
    if (!v1 || !v2) return std::nullopt;
    MessageReseau m;
    m.Categorie1 = Categorie1;
    m.Categorie2 = Categorie2;
    // An index the table declares unused is sent as 0 whatever the caller put there; the others go
    // out unchecked.
    m.Indice1 = d->Indice1 == TypeIndice::Zero ? 0 : valeurs.Indice1;
    m.Indice2 = d->Indice2 == TypeIndice::Zero ? 0 : valeurs.Indice2;
    m.Var1 = std::move(*v1);
    m.Var2 = std::move(*v2);
    return m;
}

std::optional<ValeursMessage> DecoderCode(const MessageReseau& m, std::string* erreur) {
    const DefinitionCode* d = Definition(m.Categorie1, m.Categorie2);
    if (d == nullptr) {
        if (erreur) *erreur = "code inconnu";
        return std::nullopt;
    }
    ValeursMessage v;
    v.Indice1 = m.Indice1;
    v.Indice2 = m.Indice2;
    // The first text is read before the second, so when both are bad the error names the first. On
    // success erreur is left untouched.
    auto v1 = LireValeur(d->Var1, m.Var1);
    if (!v1) {
        if (erreur) *erreur = "premier texte « " + m.Var1.substr(0, 40) + " » illisible";
        return std::nullopt;
    }
    auto v2 = LireValeur(d->Var2, m.Var2);
    if (!v2) {
        if (erreur) *erreur = "second texte « " + m.Var2.substr(0, 40) + " » illisible";
        return std::nullopt;
    }
    v.Var1 = std::move(*v1);
    v.Var2 = std::move(*v2);
    return v;
}

// These four accessors do not convert between kinds: a Valeur holding true gives 0 here, not 1. A
// caller that must tell a real 0 from a wrong kind has to look at the variant itself.
int64_t Entier(const Valeur& v) {
    if (const auto* n = std::get_if<int64_t>(&v)) return *n;
    return 0;
}
double Reel(const Valeur& v) {
    if (const auto* x = std::get_if<double>(&v)) return *x;
    return 0;
}
bool Booleen(const Valeur& v) {
    if (const auto* b = std::get_if<bool>(&v)) return *b;
    return false;
}
std::string Texte(const Valeur& v) {
    if (const auto* t = std::get_if<std::string>(&v)) return *t;
    return {};
}

}  // namespace ostra::net
