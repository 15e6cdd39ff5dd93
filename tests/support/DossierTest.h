#pragma once
// A temporary program folder for one test: empty, or a copy of the built program folder. It becomes
// the program folder for the test's duration and is removed afterwards; a copy its test left as it
// found it is kept for the process's next copy instead.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class DossierTest {
public:
    enum class Contenu { Vide, CopieDuJeu };
    explicit DossierTest(Contenu contenu = Contenu::Vide);
    ~DossierTest();
    DossierTest(const DossierTest&) = delete;
    DossierTest& operator=(const DossierTest&) = delete;

    const std::filesystem::path& Racine() const { return racine_; }
    // Writes a file below the folder (path with '/'), creating folders.
    void Ecrire(std::string_view relatif, std::string_view octets) const;
    std::string Lire(std::string_view relatif) const;
    bool Existe(std::string_view relatif) const;

    // The built program folder (game/ copied into the build tree).
    static std::filesystem::path DossierDuJeu();
    // The repository's root.
    static std::filesystem::path DossierSources();

private:
    struct Etat;
    std::filesystem::path racine_;
    std::unique_ptr<Etat> etat_;  // a copy of the program folder: its entries as they were made
};
