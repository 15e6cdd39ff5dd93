#pragma once
// The AI script of one character: the text of its file, every line followed by CR LF, and, once the
// script has failed (a file that cannot be read, a name refused, a compilation or run-time error, a
// script that ran too long or asked too much memory), why it is set aside. A character whose script is
// set aside follows its plan or its behaviour until its AI state is reset, which reads the file again.
#include <cstdint>
#include <filesystem>
#include <string>

class ClsJeuIA3 {
public:
    // Bytes an AI script file may hold; a bigger one is refused (and set aside) without being read.
    static constexpr uintmax_t kTailleMax = 1 << 20;

    // Reads the file (UTF-8, or Windows-1252 when it is not valid UTF-8) in place of the previous text
    // and clears the failure. A file that cannot be read leaves the text empty and sets the failure.
    void SetScriptFile(const std::filesystem::path& Filename);
    const std::string& GetScriptFile() const { return texte_; }
    // Sets a text directly (tests, benchmarks) and clears the failure.
    void SetScriptText(std::string Texte);

    bool EnErreur() const { return !erreur_.empty(); }
    const std::string& Erreur() const { return erreur_; }
    void Erreur(std::string Texte) { erreur_ = std::move(Texte); }

private:
    std::string texte_;
    std::string erreur_;
};
