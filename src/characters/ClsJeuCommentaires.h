#pragma once
// The characters' comment catalogue: for every comment type, the texts a character may say when the
// event of that type happens, read once from the language file "Commentaires", and the display settings
// of speech texts. One object for the whole program (`Commentaires` of the game state).
//
// Comment types raised by the game's own code (section "Commentaires_" + type + 1):
//   0 work stops            1 raw material lacking     2 a blow damages a character
//   3 critical failure      4 own house hit            5 own house destroyed
//   6-9 calls for help      10 answering a call        11 own castle hit (p 0.1 each)
//   12 own castle destroyed 13 the victim runs away    14 a team-mate killed my target
//   15 target went inside   16 turning on a character  17-20 life/energy/magic/morale lacking
//   21-23 leader's orders   25-30 sending soldiers     31 soldier acknowledges
//   33 summoned/launched    34 resource lacking (attack) 38-39 escorts
//   44 turning on a master  45 money lacking           46 object handed over (chosen for the giver)
//   47 resource lacking (object use)  48 an object of an epoch still to come (make order)
// A type at or above the catalogue's number of types, or text numbers beyond its capacity, are refused
// at load (capacity) or read as the empty text (type).
#include <cstdint>
#include <string>
#include <vector>

class ClsFicINI;
class ClsJeuPerso;

class ClsJeuCommentaires {
public:
    // Reads <data folder><language folder>Commentaires through its own settings reader.
    ClsJeuCommentaires(const std::string& dossierDonnees, const std::string& dossierLangue);

    float Duree = 0;           // seconds per character of text
    float DureeMin = 0;
    float DureeMax = 0;
    float DureeIntervale = 0;
    int32_t Couleur = 0;       // red low byte, then green, then blue
    int16_t DecalageX = 0;
    int16_t DecalageY = 0;

    // A text of comment type NoMessage chosen at random for Perso (its race's own set when it has one);
    // "" for a negative type, a type without texts or a type outside the catalogue.
    std::string Message(int32_t NoMessage, const ClsJeuPerso& Perso) const;
    // The same for a type with no character (scenario scripts).
    std::string Message(int32_t NoMessage) const;

    bool Definir_Afficher() const { return afficher_; }
    void Definir_Afficher(bool Valeur);
    float Definir_Duree() const { return Duree; }
    void Definir_Duree(float Valeur);
    // Options: after a language change the settings are written into the new language's file.
    void Changer_Fichier(std::string cheminFichier) { fichier_ = std::move(cheminFichier); }
    float Definir_DureeMin() const { return DureeMin; }
    float Definir_DureeMax() const { return DureeMax; }
    float Definir_DureeIntervale() const { return DureeIntervale; }

    int16_t NombreTypeMessages() const { return static_cast<int16_t>(textes_.size()); }
    int16_t NombreMessages(int32_t type) const;

private:
    std::string Tirer(int32_t type) const;
    void Ecrire(const char* cle, const std::string& valeur);

    std::string fichier_;
    bool afficher_ = false;
    int16_t nombreMaxMessagesParType_ = 0;
    std::vector<std::vector<std::string>> textes_;  // type → its texts, in file order
};
