#pragma once
// Random first names: a masculine and a feminine list read from the data folder's "NomsM.ini" and
// "NomsF.ini", one name per line (plain lines, not settings files; spaces are part of the name).
#include <string>
#include <vector>

class ClsJeuNoms {
public:
    // Reads both lists from the data folder `dossierDonnees` (with `\`, relative to the program
    // folder). A missing or empty list ends the program with the game's message naming the file.
    explicit ClsJeuNoms(const std::string& dossierDonnees);

    // A name of the list, every name equally likely.
    std::string Tirer_Nom_Aleatoire(bool Feminin = false) const;

    const std::vector<std::string>& ListeNomsM() const { return listeNomsM_; }
    const std::vector<std::string>& ListeNomsF() const { return listeNomsF_; }

private:
    std::vector<std::string> listeNomsM_;
    std::vector<std::string> listeNomsF_;
};
