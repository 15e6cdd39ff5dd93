#pragma once
// The line conventions of the world data file: one value per line, integers and reals framed by a
// space on each side (a minus sign takes the leading space's place), reals with "." in every locale,
// flags "True"/"False", texts as they are with their line breaks escaped. The reader bounds every count
// and checks every value against its field before the caller uses it; a line that does not fit throws
// ErreurFichierMonde naming the line and the field.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ModSAVMonde {

class ErreurFichierMonde : public std::runtime_error {
public:
    ErreurFichierMonde(size_t ligne, std::string champ)
        : std::runtime_error("ligne " + std::to_string(ligne) + " : " + champ), ligne_(ligne), champ_(std::move(champ)) {}
    size_t Ligne() const { return ligne_; }
    const std::string& Champ() const { return champ_; }

private:
    size_t ligne_;
    std::string champ_;
};

// Texts: a line break becomes \n or \r, and a backslash is doubled only where it would otherwise start
// one of those (or another backslash), so paths such as "IA\plan.ini" stay as they are.
std::string EchapperTexte(std::string_view texte);
std::string RestaurerTexte(std::string_view ligne);

class EcrivainMonde {
public:
    void Entier(int64_t v);
    void Reel(float v);
    void Reel(double v);
    void Booleen(bool v) { Ligne(v ? "True" : "False"); }
    // An inventory slot's in-use line: "False" when empty, "True" for one object, the count for a stack.
    void Occupation(int64_t nombre) {
        if (nombre >= 2) Entier(nombre);
        else Booleen(nombre > 0);
    }
    void Texte(std::string_view v) { Ligne(EchapperTexte(v)); }
    void Reserver(size_t octets) { texte_.reserve(octets); }
    std::string& Texte() { return texte_; }

private:
    void Ligne(std::string_view v) {
        texte_.append(v);
        texte_.append("\r\n");
    }
    std::string texte_;
};

class LecteurMonde {
public:
    // The file's text, already decoded to UTF-8; lines end at LF, CR LF or a lone CR.
    explicit LecteurMonde(std::string_view texte);

    // The record being read, named in errors ("Persos(3)").
    void Contexte(std::string c) { contexte_ = std::move(c); }

    // A count: the leading number of the line, rounded (0 when there is none), refused outside 0..max.
    int32_t Compte(const char* champ, int64_t max);
    int16_t Entier16(const char* champ);
    int32_t Entier32(const char* champ);
    // An integer that indexes a table: refused outside min..max.
    int32_t Indice(const char* champ, int64_t min, int64_t max);
    float Reel32(const char* champ);
    double Reel64(const char* champ);
    bool Booleen(const char* champ);
    // An inventory slot's in-use line: 0 when empty, else the objects it holds. A flag or a number of
    // 1 or less read as a flag is one object (files without counts say "True"); a count above the
    // 16-bit range is refused.
    int16_t Occupation(const char* champ);
    std::string Texte(const char* champ);
    // Reads the next line when it is exactly `ligne`; false (nothing read) when it is not, or at the end.
    bool Passer(std::string_view ligne);

    size_t Restantes() const { return lignes_.size() - suivante_; }
    // The line last read, from 1 (what an error names).
    size_t Ligne() const { return suivante_; }
    [[noreturn]] void Refuser(const char* champ) const;

private:
    std::string_view Suivante(const char* champ);
    double Nombre(const char* champ);

    std::vector<std::string_view> lignes_;
    size_t suivante_ = 0;
    std::string contexte_;
};

}  // namespace ModSAVMonde
