#pragma once
// Background music in nine categories, each a folder of music files. A request names a category
// and starts a file of its folder chosen at random. An optional request changes the music only
// once the current piece has had its time: the interval of the settings (classic mode) or the end
// of the piece (UtiliserDirectMusic mode). Settings in the file Musiques, read once at creation.
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/ClsFicINI.h"
#include "platform/audio/SortieAudio.h"

class ClsPerMusique {
public:
    // Music numbers, the Categorie of a request.
    enum : int32_t {
        MusiqueMenu = 0,
        MusiqueDebut = 1,
        MusiqueNormale = 2,
        MusiqueCombat = 3,
        MusiqueMort = 4,
        MusiqueVictoire = 5,
        MusiqueDefaite = 6,
        MusiqueBoss = 7,
        MusiqueEmpereur = 8,
    };
    static constexpr int32_t NombreCategories = 9;

    // Reads Musiques [Musiques] and lists the files of the nine category folders. A Jouer,
    // UtiliserDirectMusic or IntervalMusiques value that cannot be read ends the program.
    explicit ClsPerMusique(ostra::SortieAudio& sortie = ostra::Audio());
    // Stops the music (StopSon).
    ~ClsPerMusique();
    ClsPerMusique(const ClsPerMusique&) = delete;
    ClsPerMusique& operator=(const ClsPerMusique&) = delete;

    // Music root folder text, placed after the program folder.
    std::string Chemin;
    // Clock time, in milliseconds since midnight, at which the current piece started.
    int32_t GetStartTime = 0;

    // Prepares the music device; a failure is shown and the program goes on without music in
    // UtiliserDirectMusic mode.
    void DM_Init();
    void DM_Jouer(int32_t Categorie, bool MusiqueFacultative);
    void DM_Stop();
    // The request every caller uses.
    void Jouer_Musique(int32_t Categorie, bool MusiqueFacultative);
    void StopSon();

    bool Definir_JouerMusique() const { return jouer_; }
    // Stops the music when switched off, writes Jouer, and forgets the current category (-1).
    void Definir_JouerMusique(bool valeur);
    bool Definir_UtiliserDirectMusic() const { return directMusic_; }
    // Only writes UtiliserDirectMusic: the mode is taken at the next start.
    void Definir_UtiliserDirectMusic(bool valeur);

    int32_t CategorieCourante() const { return categorieCourante_; }
    const std::string& FichierCourant() const { return fichierCourant_; }
    int32_t IntervalMusiques() const { return interval_; }
    // File names of category c, in listing order (empty outside 0 … 8).
    const std::vector<std::string>& Fichiers(int32_t c) const;

private:
    struct Categorie {
        std::string dossier;
        std::vector<std::string> fichiers;
    };

    void SelectionnerFichier();
    bool LireBooleen(const char* cle);
    void ListerCategorie(Categorie& cat) const;
    bool Disponible(int32_t c) const;
    const std::string& Choisir(int32_t c) const;
    bool IntervalEcoule() const;
    void Demarrer(int32_t c);
    bool Charger_Musique(const std::string& dossier, const std::string& nom);
    void NoterDebut(int32_t c, const std::string& fichier);

    ostra::SortieAudio& sortie_;
    ClsFicINI ini_{ClsFicINI::Journal::Garder};
    bool jouer_ = false;
    bool directMusic_ = false;
    std::array<std::string, 3> extensions_;
    std::array<Categorie, NombreCategories> categories_;
    int32_t interval_ = 0;
    std::optional<double> derniereLecture_;  // seconds since midnight; none before the first piece
    int32_t categorieCourante_ = 0;
    std::string fichierCourant_;
    bool dmPret_ = false;
    bool segmentCharge_ = false;  // a piece was loaded once in UtiliserDirectMusic mode
    std::set<std::string> fichiersSignales_;
};
