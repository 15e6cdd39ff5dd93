/*
 * Turns script text into a flat list of tokens in one pass from left to right, closed by an end
 * token. Tout looks at the first character of a token and hands over to the reader for that kind;
 * a reader starts with i_ on that character and leaves it just past the last one it took. The
 * readers share the cursor and the line and column counters, which Position brings up to date
 * first, so tokens and errors carry the place where they start. Whether a dot or an ampersand
 * opens a number depends on the token before it, so the list built so far is also an input. A
 * malformed literal throws, and no partial list comes back.
 */
#include "platform/script/Lexeur.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "base/Valeurs.h"
#include "platform/script/Dates.h"
#include "platform/script/ErreurScript.h"

namespace ostra::script {

// A name already in lower-case ASCII is copied as it is; Replier runs only once a capital or a
// byte of 0x80 or more turns up. Names compared with each other must both have gone through here.
std::string ReplierNom(std::string_view nom) {
    for (char c : nom) {
        unsigned char u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || u >= 0x80) return Replier(nom);
    }
    return std::string(nom);
}

namespace {

// The keys must be in the folded form ReplierNom gives, or the lookup in Tout cannot match them.
// `rem` has no entry because Tout handles it before it looks here.
const std::unordered_map<std::string, MotCle>& MotsCles() {
    static const std::unordered_map<std::string, MotCle> table = {
        {"and", MotCle::And},       {"byref", MotCle::ByRef},     {"byval", MotCle::ByVal},
        {"call", MotCle::Call},     {"case", MotCle::Case},       {"class", MotCle::Class},
        {"const", MotCle::Const},   {"dim", MotCle::Dim},         {"do", MotCle::Do},
        {"each", MotCle::Each},     {"else", MotCle::Else},       {"elseif", MotCle::ElseIf},
        {"empty", MotCle::Empty},   {"end", MotCle::End},         {"eqv", MotCle::Eqv},
        {"erase", MotCle::Erase},   {"exit", MotCle::Exit},       {"false", MotCle::False},
        {"for", MotCle::For},       {"function", MotCle::Function}, {"if", MotCle::If},
        {"imp", MotCle::Imp},       {"in", MotCle::In},           {"is", MotCle::Is},
        {"loop", MotCle::Loop},     {"mod", MotCle::Mod},         {"next", MotCle::Next},
        {"not", MotCle::Not},       {"nothing", MotCle::Nothing}, {"null", MotCle::Null},
        {"on", MotCle::On},         {"option", MotCle::Option},   {"or", MotCle::Or},
        {"private", MotCle::Private}, {"public", MotCle::Public}, {"redim", MotCle::ReDim},
        {"select", MotCle::Select}, {"set", MotCle::Set},         {"sub", MotCle::Sub},
        {"then", MotCle::Then},     {"to", MotCle::To},           {"true", MotCle::True},
        {"until", MotCle::Until},   {"wend", MotCle::Wend},       {"while", MotCle::While},
        {"with", MotCle::With},     {"xor", MotCle::Xor},
    };
    return table;
}

// Bytes of 0x80 and up count as letters, so a multi-byte UTF-8 character stays whole inside a name
// without being decoded. The underscore is left out: it may continue a name but not start one.
bool EstLettre(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80; }
bool EstChiffre(unsigned char c) { return c >= '0' && c <= '9'; }

class Lexeur {
public:
    explicit Lexeur(std::string_view s) : s_(s) {}

    std::vector<Lexeme> Tout() {
        std::vector<Lexeme> r;
        while (true) {
            size_t avant = i_;
            SauterBlancs();
            Lexeme l;
            l.espace = i_ > avant;
            Position(l);
            if (i_ >= s_.size()) {
                l.type = Jeton::Fin;
                r.push_back(std::move(l));
                return r;
            }
            unsigned char c = static_cast<unsigned char>(s_[i_]);
            if (c == '\r' || c == '\n') {
                // CR LF is one line end, while a lone CR or a lone LF is one too, so the line
                // count holds for each convention.
                if (c == '\r' && i_ + 1 < s_.size() && s_[i_ + 1] == '\n') ++i_;
                ++i_;
                NouvelleLigne();
                l.type = Jeton::FinLigne;
            } else if (c == '\'') {
                // Stops before the line end, so the next turn still emits the separator that ends
                // the statement.
                SauterLigne();
                continue;
            } else if (c == '_') {
                // Takes the line end with it, so no FinLigne is emitted and the statement goes on.
                Continuation(l);
                continue;
            } else if (EstLettre(c)) {
                size_t d = i_;
                while (i_ < s_.size() && (EstLettre(static_cast<unsigned char>(s_[i_])) ||
                                          EstChiffre(static_cast<unsigned char>(s_[i_])) || s_[i_] == '_'))
                    ++i_;
                l.texte = std::string(s_.substr(d, i_ - d));
                std::string replie = ReplierNom(l.texte);
                // Tested on the whole word, so `remise` stays a name.
                if (replie == "rem") {
                    SauterLigne();
                    continue;
                }
                auto it = MotsCles().find(replie);
                if (it != MotsCles().end()) {
                    l.type = Jeton::MotCle;
                    l.mot = it->second;
                } else {
                    l.type = Jeton::Nom;
                }
            } else if (EstChiffre(c) || (c == '.' && i_ + 1 < s_.size() && EstChiffre(static_cast<unsigned char>(s_[i_ + 1])) &&
                                         (l.espace || !ApresOperande(r)))) {
                // A dot before a digit opens a number only after a blank or where no operand
                // stands before it: `x = .5` holds the number 0.5, while the dot in `a(1).5`
                // becomes a Point.
                Nombre(l);
            } else if (c == '&' && i_ + 2 < s_.size() &&
                       (((s_[i_ + 1] == 'h' || s_[i_ + 1] == 'H') && std::isxdigit(static_cast<unsigned char>(s_[i_ + 2]))) ||
                        ((s_[i_ + 1] == 'o' || s_[i_ + 1] == 'O') && s_[i_ + 2] >= '0' && s_[i_ + 2] <= '7'))) {
                // The token before is not looked at here: `a &hF` gives a name and then the number
                // 15, not a concatenation.
                NombreBase(l);
            } else if (c == '&' && i_ + 1 < s_.size() && !ApresOperande(r) && s_[i_ + 1] >= '0' && s_[i_ + 1] <= '7') {
                // Without a letter the digits are octal, but only where no operand comes before:
                // `x = &17` gives 15, while `a &1` is a concatenation.
                NombreBase(l);
            } else if (c == '"') {
                Chaine(l);
            } else if (c == '#') {
                DateLitterale(l);
            } else {
                Operateur(l, c);
            }
            r.push_back(std::move(l));
        }
    }

private:
    // The error takes the place of the token being read, so Position must have filled `l`. With
    // `place` set, the frames the exception may cross later leave that line and column alone.
    [[noreturn]] void Erreur(int numero, const Lexeme& l) const {
        ErreurScript e;
        e.numero = numero;
        e.description = DescriptionErreur(numero);
        e.source = "Microsoft VBScript compilation error";
        e.ligne = l.ligne;
        e.colonne = l.colonne;
        ExceptionScript x(std::move(e));
        x.place = true;
        throw x;
    }

    // Counts columns from where the last call stopped, so each byte is looked at once. UTF-8
    // continuation bytes are skipped and a column is a character: in `é = 1` the equals sign is at
    // byte 3 and in column 3.
    void Position(Lexeme& l) {
        for (; posCol_ < i_ && posCol_ < s_.size(); ++posCol_)
            if ((static_cast<unsigned char>(s_[posCol_]) & 0xC0) != 0x80) ++col_;
        l.ligne = ligne_;
        l.colonne = col_;
    }
    // The cursor must already be past the line end, since the new line's columns are counted from
    // it.
    void NouvelleLigne() {
        ++ligne_;
        col_ = 1;
        posCol_ = i_;
    }
    void SauterBlancs() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
    }
    void SauterLigne() {
        while (i_ < s_.size() && s_[i_] != '\r' && s_[i_] != '\n') ++i_;
    }
    // True when the last token can end an operand. The keywords that stand for a value count as
    // operands; the others, such as Then, do not, so a number may follow them.
    static bool ApresOperande(const std::vector<Lexeme>& r) {
        if (r.empty()) return false;
        Jeton t = r.back().type;
        if (t == Jeton::MotCle) {
            MotCle m = r.back().mot;
            return m == MotCle::True || m == MotCle::False || m == MotCle::Empty || m == MotCle::Null ||
                   m == MotCle::Nothing;
        }
        return t == Jeton::Nom || t == Jeton::ParD || t == Jeton::Nombre || t == Jeton::Texte;
    }

    void Continuation(Lexeme& l) {
        // `_` ends a line that goes on below: only blanks may follow it.
        size_t j = i_ + 1;
        while (j < s_.size() && (s_[j] == ' ' || s_[j] == '\t')) ++j;
        // The end of the text right after the underscore is accepted as well.
        if (j < s_.size() && s_[j] != '\r' && s_[j] != '\n') Erreur(err::InvalidCharacter, l);
        i_ = j;
        if (i_ < s_.size()) {
            if (s_[i_] == '\r' && i_ + 1 < s_.size() && s_[i_ + 1] == '\n') ++i_;
            ++i_;
            NouvelleLigne();
        }
    }

    // Reads digits, fraction and exponent, then tries a whole number first. A dot or an exponent
    // makes it a Double whatever its value: `3` is whole, `3.` and `3e0` are Doubles.
    void Nombre(Lexeme& l) {
        size_t d = i_;
        bool reel = false;
        while (i_ < s_.size() && EstChiffre(static_cast<unsigned char>(s_[i_]))) ++i_;
        if (i_ < s_.size() && s_[i_] == '.') {
            reel = true;
            ++i_;
            while (i_ < s_.size() && EstChiffre(static_cast<unsigned char>(s_[i_]))) ++i_;
        }
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            size_t j = i_ + 1;
            if (j < s_.size() && (s_[j] == '+' || s_[j] == '-')) ++j;
            if (j >= s_.size() || !EstChiffre(static_cast<unsigned char>(s_[j]))) Erreur(err::InvalidNumber, l);
            while (j < s_.size() && EstChiffre(static_cast<unsigned char>(s_[j]))) ++j;
            i_ = j;
            reel = true;
        }
        // Keeps `12abc` from being split into a number and a name.
        if (i_ < s_.size() && (EstLettre(static_cast<unsigned char>(s_[i_])) || s_[i_] == '_')) Erreur(err::InvalidNumber, l);
        std::string t(s_.substr(d, i_ - d));
        l.type = Jeton::Nombre;
        if (!reel) {
            int64_t n = 0;
            auto r = std::from_chars(t.data(), t.data() + t.size(), n);
            // Too many digits for 64 bits fail here, and the same text is then read as a Double.
            if (r.ec == std::errc()) {
                l.nombre = Valeur::Entier(n);
                return;
            }
        }
        if (t[0] == '.') t.insert(t.begin(), '0');
        double v = 0;
        auto r = std::from_chars(t.data(), t.data() + t.size(), v);
        if (r.ec == std::errc::result_out_of_range) {
            // Out of range covers both ends, and the sign of the exponent tells them apart:
            // `1e-400` becomes 0, `1e400` is an error.
            if (t.find("e-") == std::string::npos && t.find("E-") == std::string::npos) Erreur(err::InvalidNumber, l);
            v = 0;
        } else if (r.ec != std::errc()) {
            Erreur(err::InvalidNumber, l);
        }
        l.nombre = Valeur::Double(v);
    }

    void NombreBase(Lexeme& l) {
        ++i_;  // &
        int base = 8;
        if (s_[i_] == 'h' || s_[i_] == 'H') {
            base = 16;
            ++i_;
        } else if (s_[i_] == 'o' || s_[i_] == 'O') {
            ++i_;
        }
        uint64_t v = 0;
        size_t chiffres = 0;
        while (i_ < s_.size()) {
            unsigned char c = static_cast<unsigned char>(s_[i_]);
            int d;
            if (EstChiffre(c)) d = c - '0';
            else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else break;
            // Only octal gets here with a digit too large: `&O18` is an error rather than `&O1`
            // followed by 8.
            if (d >= base) Erreur(err::InvalidNumber, l);
            v = v * base + d;
            // Tested at each digit, so `v` is below 2^32 before the next multiplication and cannot
            // overflow its 64 bits.
            if (v > 0xFFFFFFFFull) Erreur(err::InvalidNumber, l);
            ++chiffres;
            ++i_;
        }
        if (chiffres == 0) Erreur(err::InvalidNumber, l);
        // Up to four hex digits (six octal) are a 16-bit pattern, sign-extended; a trailing & reads the
        // digits as 32 bits. Either way the literal takes the smallest type that holds its value.
        bool long32 = false;
        if (i_ < s_.size() && s_[i_] == '&') {
            long32 = true;
            ++i_;
        }
        l.type = Jeton::Nombre;
        // `&HFFFF` gives -1, `&HFFFF&` gives 65535, `&H10000` gives 65536 and `&HFFFFFFFF` gives
        // -1.
        int64_t n = (!long32 && v <= 0xFFFF) ? static_cast<int16_t>(static_cast<uint16_t>(v))
                                             : static_cast<int32_t>(static_cast<uint32_t>(v));
        l.nombre = Valeur::Entier(n);
    }

    void DateLitterale(Lexeme& l) {
        size_t fin = i_ + 1;
        while (fin < s_.size() && s_[fin] != '#' && s_[fin] != '\r' && s_[fin] != '\n') ++fin;
        // The closing sign must be on the same line.
        if (fin >= s_.size() || s_[fin] != '#') Erreur(err::Syntax, l);
        auto d = TexteVersDate(s_.substr(i_ + 1, fin - i_ - 1));
        if (!d) Erreur(err::Syntax, l);
        i_ = fin + 1;
        l.type = Jeton::Nombre;
        l.nombre = Valeur::Date(*d);
    }

    void Chaine(Lexeme& l) {
        ++i_;
        std::string t;
        while (true) {
            if (i_ >= s_.size() || s_[i_] == '\r' || s_[i_] == '\n') Erreur(err::UnterminatedString, l);
            // A doubled quote is one quote of the text and does not close it: `"a""b"` gives a"b.
            if (s_[i_] == '"') {
                if (i_ + 1 < s_.size() && s_[i_ + 1] == '"') {
                    t += '"';
                    i_ += 2;
                    continue;
                }
                ++i_;
                break;
            }
            t += s_[i_++];
        }
        l.type = Jeton::Texte;
        l.texte = std::move(t);
    }

    void Operateur(Lexeme& l, unsigned char c) {
        auto suivant = [&](char x) { return i_ + 1 < s_.size() && s_[i_ + 1] == x; };
        // Characters the operator takes; 2 when the next one completes it.
        size_t n = 1;
        switch (c) {
            case ':': l.type = Jeton::DeuxPoints; break;
            case '(': l.type = Jeton::ParG; break;
            case ')': l.type = Jeton::ParD; break;
            case ',': l.type = Jeton::Virgule; break;
            case '.': l.type = Jeton::Point; break;
            case '=':
                // => and =< are old spellings of >= and <=.
                if (suivant('>')) { l.type = Jeton::SuperieurEgal; n = 2; }
                else if (suivant('<')) { l.type = Jeton::InferieurEgal; n = 2; }
                else l.type = Jeton::Egal;
                break;
            case '+': l.type = Jeton::Plus; break;
            case '-': l.type = Jeton::Moins; break;
            case '*': l.type = Jeton::Fois; break;
            case '/': l.type = Jeton::Divise; break;
            case '\\': l.type = Jeton::DiviseEntier; break;
            case '^': l.type = Jeton::Puissance; break;
            case '&': l.type = Jeton::Concat; break;
            case '<':
                if (suivant('>')) { l.type = Jeton::Different; n = 2; }
                else if (suivant('=')) { l.type = Jeton::InferieurEgal; n = 2; }
                else l.type = Jeton::Inferieur;
                break;
            case '>':
                if (suivant('=')) { l.type = Jeton::SuperieurEgal; n = 2; }
                else if (suivant('<')) { l.type = Jeton::Different; n = 2; }
                else l.type = Jeton::Superieur;
                break;
            default: Erreur(err::InvalidCharacter, l);
        }
        i_ += n;
    }

    // A view: the source text must outlive the lexer. The tokens copy what they keep.
    std::string_view s_;
    size_t i_ = 0;
    int ligne_ = 1;
    int col_ = 1;
    // How far col_ has counted; NouvelleLigne moves it to the start of the new line.
    size_t posCol_ = 0;
};

}  // namespace

std::vector<Lexeme> Decouper(std::string_view source) { return Lexeur(source).Tout(); }

}  // namespace ostra::script
