/*
 * Turns values into the lines of the world data file and back. The writer appends each value to
 * one growing string; the reader splits the whole text into lines first, then hands them out
 * through a single cursor that only moves forward. Nothing in a line names its field, so the
 * fields must be read in exactly the order they were written. Each read passes through Suivante,
 * except Passer, which may leave the cursor where it is. A refused value throws from Refuser, so
 * no reader returns a doubtful one.
 */
#include "saves/ModSAVMondeFlux.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/Valeurs.h"

namespace ModSAVMonde {

std::string EchapperTexte(std::string_view texte) {
    std::string s;
    s.reserve(texte.size());
    for (size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '\n') {
            s += "\\n";
        } else if (c == '\r') {
            s += "\\r";
        } else if (c == '\\') {
            // The next character decides: IA\new is written IA\\new, while IA\plan and a final
            // backslash keep their single one.
            const char d = i + 1 < texte.size() ? texte[i + 1] : '\0';
            s += (d == 'n' || d == 'r' || d == '\\') ? "\\\\" : "\\";
        } else {
            s += c;
        }
    }
    return s;
}

std::string RestaurerTexte(std::string_view ligne) {
    std::string s;
    s.reserve(ligne.size());
    for (size_t i = 0; i < ligne.size(); ++i) {
        const char c = ligne[i];
        if (c == '\\' && i + 1 < ligne.size()) {
            const char d = ligne[i + 1];
            if (d == 'n' || d == 'r' || d == '\\') {
                s += d == 'n' ? '\n' : d == 'r' ? '\r' : '\\';
                // Skips the second character of the pair, so that \\n gives a backslash and an n,
                // not a line break.
                ++i;
                continue;
            }
        }
        s += c;
    }
    return s;
}

namespace {

void Cadrer(std::string& t, std::string_view nombre) {
    if (nombre.empty() || nombre[0] != '-') t += ' ';
    t.append(nombre);
    t += " \r\n";
}

}  // namespace

void EcrivainMonde::Entier(int64_t v) {
    char tampon[24];
    // The longest int64_t takes 20 characters with its sign. to_chars adds no terminator, so the
    // length comes from r.ptr.
    auto r = std::to_chars(tampon, tampon + sizeof tampon, v);
    Cadrer(texte_, std::string_view(tampon, static_cast<size_t>(r.ptr - tampon)));
}

// A value that is not a number (never made by the game's rules) is stored as 0 so that the file stays
// readable.
void EcrivainMonde::Reel(float v) { Cadrer(texte_, ostra::EcrireReel(std::isfinite(v) ? v : 0.0f)); }
void EcrivainMonde::Reel(double v) { Cadrer(texte_, ostra::EcrireReel(std::isfinite(v) ? v : 0.0)); }

// The lines are views into texte, which must outlive the reader.
LecteurMonde::LecteurMonde(std::string_view texte) {
    size_t debut = 0;
    const size_t n = texte.size();
    lignes_.reserve(n / 4 + 1);
    for (size_t i = 0; i < n; ++i) {
        const char c = texte[i];
        if (c != '\n' && c != '\r') continue;
        lignes_.push_back(texte.substr(debut, i - debut));
        if (c == '\r' && i + 1 < n && texte[i + 1] == '\n') ++i;
        debut = i + 1;
    }
    // A final line break adds no empty line, so Restantes() reaches 0 where LireSAVMondeFichier
    // tests for the end of the optional parts.
    if (debut < n) lignes_.push_back(texte.substr(debut));
}

void LecteurMonde::Refuser(const char* champ) const {
    std::string nom = contexte_;
    if (!nom.empty()) nom += '.';
    nom += champ;
    // suivante_ is already past the line read, which makes it that line's number counted from 1.
    throw ErreurFichierMonde(suivante_, std::move(nom));
}

std::string_view LecteurMonde::Suivante(const char* champ) {
    if (suivante_ >= lignes_.size()) {
        ++suivante_;  // the line that is missing
        Refuser(champ);
    }
    return lignes_[suivante_++];
}

// Numbers are written with "."; a file written elsewhere with a decimal comma reads the same.
double LecteurMonde::Nombre(const char* champ) {
    const std::string_view ligne = Suivante(champ);
    if (auto v = ostra::ReelStrict(ligne)) return *v;
    const size_t virgule = ligne.find(',');
    if (virgule != std::string_view::npos && ligne.find(',', virgule + 1) == std::string_view::npos &&
        ligne.find('.') == std::string_view::npos) {
        // With one comma and no dot, 3,5 is retried as 3.5; 1,234.5 gets no second try.
        std::string point(ligne);
        point[virgule] = '.';
        if (auto v = ostra::ReelStrict(point)) return *v;
    }
    Refuser(champ);
}

int32_t LecteurMonde::Compte(const char* champ, int64_t max) {
    const double v = ostra::Arrondir(ostra::Val(Suivante(champ)));
    // Written as a negation so that NaN is refused too; the cast below needs a value within
    // int32_t.
    if (!(v >= 0) || v > static_cast<double>(max)) Refuser(champ);
    return static_cast<int32_t>(v);
}

int16_t LecteurMonde::Entier16(const char* champ) {
    // The range is checked before narrowing: 40000 is refused instead of wrapping to -25536.
    return static_cast<int16_t>(Indice(champ, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

int32_t LecteurMonde::Entier32(const char* champ) {
    return Indice(champ, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

int32_t LecteurMonde::Indice(const char* champ, int64_t min, int64_t max) {
    const double v = ostra::Arrondir(Nombre(champ));
    // The range applies to the rounded value: 15.2 passes as 15 when max is 15. An empty table
    // gives 0..-1, which refuses every value.
    if (!(v >= static_cast<double>(min) && v <= static_cast<double>(max))) {
        Refuser(champ);
    }
    return static_cast<int32_t>(v);
}

float LecteurMonde::Reel32(const char* champ) {
    const double v = Nombre(champ);
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
        Refuser(champ);
    }
    return static_cast<float>(v);
}

double LecteurMonde::Reel64(const char* champ) { return Nombre(champ); }

bool LecteurMonde::Booleen(const char* champ) {
    const std::string_view ligne = Suivante(champ);
    const auto t = ostra::Rogner(ligne);
    if (ostra::EgalSansCasse(t, "true")) return true;
    if (ostra::EgalSansCasse(t, "false")) return false;
    // Any non-zero number counts as true, -1 included.
    if (auto v = ostra::ReelStrict(t)) return *v != 0.0;
    Refuser(champ);
}

int16_t LecteurMonde::Occupation(const char* champ) {
    const std::string_view ligne = Suivante(champ);
    const auto t = ostra::Rogner(ligne);
    if (ostra::EgalSansCasse(t, "true")) return 1;
    if (ostra::EgalSansCasse(t, "false")) return 0;
    const auto v = ostra::ReelStrict(t);
    if (!v) Refuser(champ);
    // Tested before rounding, so 0.3 is one object and not an empty slot.
    if (*v == 0.0) return 0;
    const double n = ostra::Arrondir(*v);
    if (!(n >= 2)) return 1;  // a flag as a number, as the old files may hold it
    if (n > std::numeric_limits<int16_t>::max()) Refuser(champ);
    return static_cast<int16_t>(n);
}

std::string LecteurMonde::Texte(const char* champ) { return RestaurerTexte(Suivante(champ)); }

bool LecteurMonde::Passer(std::string_view ligne) {
    // Compares the raw line, with no trimming or unescaping. On false the cursor stays, and the
    // next read gets this same line.
    if (suivante_ >= lignes_.size() || lignes_[suivante_] != ligne) return false;
    ++suivante_;
    return true;
}

}  // namespace ModSAVMonde
