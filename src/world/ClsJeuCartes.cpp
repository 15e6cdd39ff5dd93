/*
 * Loads predefined maps, whose pictures encode terrain, deposits and castles as pixel colours. The
 * constructor reads file names and colour tables from the settings and lists the map folders;
 * Charger_Apercu then selects a map by setting DerniereCarte, from which the picture and
 * information paths are built. Lire_Image is the common way to a decoded picture, and the loaders
 * turn its pixels into grid cells or world positions. Charger_Monde has to run before the deposits
 * and castles, which use the size or cell dimensions of the world. Counts and castle positions may
 * be cached in the map's information file.
 */
#include "world/ClsJeuCartes.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/Encodage.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ModMain.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"
#include "world/ModGenererMonde.h"

namespace {

const char* const kSautLigne = "\n\r";

// Bounded before the cast, because converting a double outside 0 to 255 to uint8_t is undefined:
// "300" gives 255 and "-5" gives 0.
uint8_t Composante(const std::string& texte) {
    const double v = ostra::Arrondir(ostra::Val(texte));
    return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

bool Blanc(const ostra::BitmapCarte::Couleur& c) { return c.R == 255 && c.V == 255 && c.B == 255; }

}  // namespace

ClsJeuCartes::ClsJeuCartes(const std::string& DossierDonnees) : dossierDonnees_(DossierDonnees) {
    ClsFicINI ini(ClsFicINI::Journal::Garder);
    ini.Fichier = dossierDonnees_ + "Cartes";
    ini.Section = "Cartes";
    Chemin = ini.Parametre("Chemin");
    extensionImage_ = ini.Parametre("ExtentionImage");
    extensionTexte_ = ini.Parametre("ExtentionTexte");
    nomApercu_ = ini.Parametre("NomImageApercu");
    nomTerrain_ = ini.Parametre("NomImageTerrain");
    nomRessources_ = ini.Parametre("NomImageRessources");
    nomChateaux_ = ini.Parametre("NomImageChateaux");
    NomImageCarte = ini.Parametre("NomImageCarte");
    nomDescription_ = ini.Parametre("NomFichierDescription");
    nomInformations_ = ini.Parametre("NomFichierInformations");
    creerInformations_ = ostra::ValBooleen(ini.Parametre("CreerFichierInformations"));
    // A colour table larger than any picture could use is a slip of the file: it is cut to 256.
    const auto compte = [&](const char* cle) {
        const double n = ostra::Val(ini.Parametre(cle));
        return static_cast<int32_t>(n < 0 ? 0 : n > 256 ? 256 : n);
    };
    const int32_t terrains = compte("NombreTypesTerrains");
    const int32_t ressources = compte("NombreTypesRessources");
    const auto lire = [&](const std::string& prefixe, int32_t n, std::vector<Rvb>& couleurs) {
        couleurs.resize(static_cast<size_t>(n));
        for (int32_t k = 1; k <= n; ++k) {
            // Sections are numbered from 1 and the table from 0: Terrain_1 fills entry 0, and that
            // index is the category Couleur_Terrain returns.
            ini.Section = prefixe + std::to_string(k);
            couleurs[static_cast<size_t>(k - 1)] = {Composante(ini.Parametre("R")), Composante(ini.Parametre("V")),
                                                    Composante(ini.Parametre("B"))};
        }
    };
    lire("Terrain_", terrains, couleursTerrains_);
    lire("Ressource_", ressources, couleursRessources_);
    // Has to follow the reading of Chemin, the folder being listed.
    Lister_Cartes();
}

// Rebuilds the list from nothing, so a folder that can't be resolved leaves it empty. A name
// without a dot is taken for a map folder, which skips files with an extension.
void ClsJeuCartes::Lister_Cartes() {
    noms_.clear();
    const auto dossier = ostra::ResoudreChemin(Chemin);
    if (!dossier) return;
    for (const auto& nom : ostra::ListerDossier(*dossier))
        if (nom.find('.') == std::string::npos) noms_.push_back(nom);
}

// Chemin is joined as it stands, so the setting must itself end with a separator.
std::string ClsJeuCartes::Dossier() const { return Chemin + DerniereCarte + "\\"; }

std::string ClsJeuCartes::Informations() const { return Dossier() + nomInformations_; }

bool ClsJeuCartes::Existe(const std::string& chemin) const {
    // Only a map chosen from the list is looked for: a name that would leave its folder has no files.
    if (!ostra::NomFichierSur(DerniereCarte)) return false;
    const auto p = ostra::ResoudreChemin(chemin);
    std::error_code ec;
    // The error_code overloads turn a file system failure into a plain "no" instead of an
    // exception. A file of 0 bytes also counts as absent.
    if (!p || !std::filesystem::is_regular_file(*p, ec)) return false;
    const auto taille = std::filesystem::file_size(*p, ec);
    return !ec && taille > 0;
}

// Returns true with Image filled, or false on a fault. Signaler governs just the general error
// message: wrong dimensions and compression go to Fatale even when it is false, so the silent size
// queries can reach it too. If the file can't be read, or is empty, Image is not touched.
bool ClsJeuCartes::Lire_Image(const std::string& Nom, ostra::BitmapCarte& Image, bool Signaler) {
    const std::string chemin = Dossier() + Nom + extensionImage_;
    const auto complet = ostra::ResoudreChemin(chemin);
    std::string octets;
    const bool sur = ostra::NomFichierSur(DerniereCarte);
    const bool lu = sur && complet && ostra::LireFichier(*complet, octets) && !octets.empty();
    const auto defaut = lu ? ostra::LireBitmapCarte(octets, Image) : ostra::DefautBitmap::Invalide;
    if (defaut == ostra::DefautBitmap::Dimensions)
        ostra::Fatale(std::string("Les dimensions de cette carte sont invalides.") + kSautLigne +
                          "Les dimensions doivent être des multiples de 4.",
                      "Erreur");
    if (defaut == ostra::DefautBitmap::Compression)
        ostra::Fatale(std::string("L'image de la carte est compressée.") + kSautLigne + "Impossible de la lire.",
                      "Erreur");
    if (defaut == ostra::DefautBitmap::Aucun) return true;
    if (Signaler) {
        const std::string plein = (ostra::DossierProgramme() / "").string() + chemin;
        // Existe tells a file that is present but unreadable from a missing one; an empty file is
        // therefore reported as missing.
        ostra::Dialogues().Message(Existe(chemin) ? std::string("Une erreur s'est produite avec le fichier") +
                                                        kSautLigne + plein
                                                  : "Le fichier : " + plein + " est manquant.",
                                   "Erreur", ostra::Icone::Critique);
        if (sur)
            if (const auto dossier = ostra::ResoudreChemin(Chemin + DerniereCarte))
                ModMain::Ouvrir_Explorateur(dossier->string());
    }
    return false;
}

// Selects the map as a side effect, even when no picture is found, so the methods that build paths
// from Dossier() now refer to it. The preview picture is preferred, then the terrain picture; with
// neither, the result is an empty string.
std::string ClsJeuCartes::Charger_Apercu(const std::string& NomCarte) {
    DerniereCarte = NomCarte;
    for (const std::string& nom : {nomApercu_, nomTerrain_}) {
        const std::string chemin = Dossier() + nom + extensionImage_;
        if (Existe(chemin)) return chemin;
    }
    return {};
}

// Returns left, top, width and height of the largest rectangle with the map's proportions, centred
// in the square of side kCote. A map of 200 × 100 in a square of 100 at (10, 20) gets h = 100 *
// 100 / 200 = 50 and top = 50 / 2 + 20 = 45, hence {10, 45, 100, 50}. An unreadable picture gives
// size 0 and so the whole square, which also avoids a division by zero.
std::array<int32_t, 4> ClsJeuCartes::Ajuster_Apercu(int32_t kGauche, int32_t kHaut, int32_t kCote) {
    const int64_t L = Definir_Largeur();
    const int64_t H = Definir_Hauteur();
    if (L <= 0 || H <= 0 || L == H) return {kGauche, kHaut, kCote, kCote};
    if (H < L) {
        const auto h = static_cast<int32_t>(H * kCote / L);
        return {kGauche, (kCote - h) / 2 + kHaut, kCote, h};
    }
    const auto l = static_cast<int32_t>(L * kCote / H);
    return {(kCote - l) / 2 + kGauche, kHaut, l, kCote};
}

std::string ClsJeuCartes::Charger_Description(const std::string& NomCarte, const std::string& SuffixeLangue) const {
    if (!ostra::NomFichierSur(NomCarte)) return {};
    // The file in the wanted language comes first, then the one without suffix. A missing,
    // unreadable or empty file passes on to the next candidate.
    for (const std::string& suffixe : {SuffixeLangue, std::string()}) {
        const auto p = ostra::ResoudreChemin(Chemin + NomCarte + "\\" + nomDescription_ + suffixe + extensionTexte_);
        std::string octets;
        if (!p || !ostra::LireFichier(*p, octets) || octets.empty()) continue;
        // Read as every text file: UTF-8, else Windows-1252, lines ending at LF, CR LF or a lone CR.
        std::string texte;
        // The break goes before the line, so a text that is not empty starts with one.
        for (const auto& ligne : ostra::DecouperLignes(ostra::Decoder(octets).texte)) texte += kSautLigne + ligne;
        return texte;
    }
    return {};
}

// Reads and decodes the whole terrain picture on each call; keep the result rather than calling
// this in a loop. An unreadable picture gives 0.
int32_t ClsJeuCartes::Definir_Largeur() {
    ostra::BitmapCarte image;
    return Lire_Image(nomTerrain_, image, false) ? image.Largeur : 0;
}

int32_t ClsJeuCartes::Definir_Hauteur() {
    ostra::BitmapCarte image;
    return Lire_Image(nomTerrain_, image, false) ? image.Hauteur : 0;
}

// The match is exact on the three components and the lowest index wins among equal colours. An
// unknown colour becomes category 0.
int16_t ClsJeuCartes::Couleur_Terrain(const ostra::BitmapCarte::Couleur& c) const {
    for (size_t k = 0; k < couleursTerrains_.size(); ++k) {
        const Rvb& t = couleursTerrains_[k];
        if (t.R == c.R && t.V == c.V && t.B == c.B) return static_cast<int16_t>(k);
    }
    return 0;
}

int16_t ClsJeuCartes::Couleur_Ressource(const ostra::BitmapCarte::Couleur& c) const {
    const auto m = static_cast<int32_t>(couleursRessources_.size());
    // White stands for a random type and is tested before the table, so a table entry that is
    // itself white is not reached.
    if (Blanc(c)) {
        // Rounding can give m itself, which wraps to 0. With m = 4, a draw of 3.6 rounds to 4 and
        // becomes 0; type 0 thus gets the half steps at both ends and is as likely as the others.
        // An empty table also gives 0.
        auto t = static_cast<int32_t>(ostra::Arrondir(ostra::Hasard::Rnd() * m));
        return static_cast<int16_t>(t >= m ? 0 : t);
    }
    for (int32_t k = 0; k < m; ++k) {
        const Rvb& t = couleursRessources_[static_cast<size_t>(k)];
        if (t.R == c.R && t.V == c.V && t.B == c.B) return static_cast<int16_t>(k);
    }
    return 0;
}

bool ClsJeuCartes::Charger_Monde(ClsJeuMonde& Monde) {
    ostra::BitmapCarte image;
    // Leaving here keeps the world as it was, since nothing has been written to it yet.
    if (!Lire_Image(nomTerrain_, image)) return false;
    Monde.Largeur = image.Largeur;
    Monde.Hauteur = image.Hauteur;
    Monde.Calculer_Diagonale();
    // The setter takes the last index of (width + 1) × (height + 1) cells.
    Monde.NombreCases(static_cast<int32_t>((static_cast<int64_t>(image.Largeur) + 1) * (image.Hauteur + 1) - 1));
    // The grid keeps what a former game left in it: every cell starts as in a new grid, so that the row
    // below the map, which the tiles of its last row look at, is plain ground.
    for (int32_t i = 0; i < Monde.NombreCases(); ++i) {
        Monde.Param_TerrainCategorie(i, 0);
        Monde.Param_TerrainApparence(i, 0);
    }
    // The top row of the picture becomes row 0 of the grid.
    for (int32_t y = 0; y < image.Hauteur; ++y)
        for (int32_t x = 0; x < image.Largeur; ++x)
            Monde.Param_TerrainCategorie(y * Monde.Largeur + x, Couleur_Terrain(image.Pixel(x, y)));
    Monde.Reformer_Terrain();
    return true;
}

bool ClsJeuCartes::Charger_Ressources(ClsJeuMonde& Monde, ostra::TableauObjets<ClsJeuRessources>& Ressources) {
    auto& etat = ostra::Etat();
    const ClsJeuParam& p = *etat.Parametres;
    if (!Definir_ImageRessources_Existe()) {
        // Without a resource picture the number of deposits follows the area: 164 × 200 cells give
        // 32800 / 328 = 100, and the loop includes that last index, making 101. They are created
        // before Placer_Ressources is called.
        const int32_t dernier = ostra::VersEntier32(static_cast<double>(Monde.Largeur) * Monde.Hauteur / 328.0);
        Ressources.Effacer();
        for (int32_t i = 0; i <= dernier; ++i) Ressources.Ajouter(std::make_unique<ClsJeuRessources>());
        ModGenererMonde::Placer_Ressources();
        return true;
    }
    ostra::BitmapCarte image;
    // Tested before Ressources is emptied, so a picture that can't be read leaves the former
    // deposits in place.
    if (!Lire_Image(nomRessources_, image)) return false;

    ClsFicINI ini(ClsFicINI::Journal::Garder);
    ini.Fichier = Informations();
    ini.Section = "Ressources";
    const std::string cache = Definir_FichierInformations_Existe() ? ini.Parametre("NombreRessources") : std::string();
    // The pixels decide how many deposits there are: a stale cached count can neither overflow the
    // array nor leave empty deposits behind. The count is only cached for the map's information.
    Ressources.Effacer();
    const int32_t icone = ClsJeuRessources::Hauteur;
    // In the picture's file order: from the bottom row up.
    for (int32_t y = image.Hauteur - 1; y >= 0; --y) {
        for (int32_t x = 0; x < image.Largeur; ++x) {
            const auto c = image.Pixel(x, y);
            // Black means no deposit on this cell.
            if (c.R == 0 && c.V == 0 && c.B == 0) continue;
            auto depot = std::make_unique<ClsJeuRessources>();
            depot->PositionX = x * Monde.LargeurCase;
            // The lower edge of the cell minus the icon's height, so that the icon stands on the
            // bottom of its cell. With cells 30 high and an icon 40 high, y = 4 gives 5 * 30 - 40
            // = 110.
            depot->PositionY = (y + 1) * Monde.HauteurCase - icone;
            int16_t type = Couleur_Ressource(c);
            // The colour table and the resource types of the parameters are sized separately, so
            // an index beyond the known types falls back to 0 before Definir_Type receives it.
            if (type >= p.NombreTerrainRessource) type = 0;
            depot->Definir_Type(type, p);
            Ressources.Ajouter(std::move(depot));
        }
    }
    if (cache.empty() && creerInformations_ && ostra::NomFichierSur(DerniereCarte))
        ini.Parametre("NombreRessources", std::to_string(Ressources.Nombre()));
    return true;
}

int16_t ClsJeuCartes::Definir_Nombre_Chateaux() {
    ClsFicINI ini(ClsFicINI::Journal::Garder);
    ini.Fichier = Informations();
    ini.Section = "Chateaux";
    int32_t n = 0;
    // A cached count above 0 is used without opening the picture. A missing, negative or zero one
    // leads to counting the white pixels, one per castle.
    if (Definir_FichierInformations_Existe()) n = std::max(ostra::VersEntier32(ostra::Val(ini.Parametre("NombreChateaux"))), 0);
    if (n == 0) {
        ostra::BitmapCarte image;
        if (!Lire_Image(nomChateaux_, image)) return 0;
        for (int32_t y = 0; y < image.Hauteur; ++y)
            for (int32_t x = 0; x < image.Largeur; ++x)
                if (Blanc(image.Pixel(x, y))) ++n;
        if (creerInformations_) ini.Parametre("NombreChateaux", std::to_string(n));
    }
    // Bounded so that the narrowing can't turn a large count negative; Charger_Chateaux applies
    // the same limit.
    return static_cast<int16_t>(std::min(n, 32767));
}

// Takes the castle positions from the information file if they are complete, otherwise from the
// white pixels of the picture, then shuffles them. If neither source can be read it returns false
// with Chateaux unchanged.
bool ClsJeuCartes::Charger_Chateaux(ClsJeuMonde& Monde, ostra::TableauObjets<ClsJeuBatiment>& Chateaux) {
    auto& etat = ostra::Etat();
    ClsFicINI ini(ClsFicINI::Journal::Garder);
    ini.Fichier = Informations();
    ini.Section = "Chateaux";
    if (Definir_FichierInformations_Existe()) {
        const int32_t n = std::clamp(ostra::VersEntier32(ostra::Val(ini.Parametre("NombreChateaux"))), 0, 32767);
        // Cached positions are gathered apart, so that an incomplete set can be dropped without
        // having touched Chateaux.
        ostra::TableauObjets<ClsJeuBatiment> lus{"Chateaux"};
        for (int32_t k = 1; k <= n; ++k) {
            const std::string x = ini.Parametre("Chateau(" + std::to_string(k) + ")_PositionX");
            const std::string y = ini.Parametre("Chateau(" + std::to_string(k) + ")_PositionY");
            // The count may be cached by Definir_Nombre_Chateaux before any position is. The first
            // gap then stops the reading, the number read differs from n, and the picture is used
            // instead.
            if (x.empty() || y.empty()) break;
            auto chateau = etat.NouveauBatiment();
            chateau->PositionX = ostra::VersEntier32(ostra::Val(x));
            chateau->PositionY = ostra::VersEntier32(ostra::Val(y));
            lus.Ajouter(std::move(chateau));
        }
        // Every position cached: the picture is not read.
        if (n > 0 && lus.Nombre() == n) {
            Chateaux.Effacer();
            for (int32_t k = 0; k < n; ++k) {
                auto c = etat.NouveauBatiment();
                c->PositionX = lus(k).PositionX;
                c->PositionY = lus(k).PositionY;
                Chateaux.Ajouter(std::move(c));
            }
            Melanger_Chateaux(Chateaux);
            return true;
        }
    }
    ostra::BitmapCarte image;
    if (!Lire_Image(nomChateaux_, image)) return false;
    const ClsJeuParam& p = *etat.Parametres;
    // Half the size of the first people's castle, used to centre it; with no people defined the
    // offset is 0.
    const double demiL = p.NombrePeuples > 0 ? p.Peuples_ChateauLargeur(0) / 2.0 : 0.0;
    const double demiH = p.NombrePeuples > 0 ? p.Peuples_ChateauHauteur(0) / 2.0 : 0.0;
    Chateaux.Effacer();
    std::vector<std::pair<std::string, std::string>> cles;
    for (int32_t y = image.Hauteur - 1; y >= 0; --y) {
        for (int32_t x = 0; x < image.Largeur; ++x) {
            if (!Blanc(image.Pixel(x, y))) continue;
            auto chateau = etat.NouveauBatiment();
            // The castle of the first people, centred on the lower-left corner of the pixel's cell.
            chateau->PositionX = ostra::VersEntier32(static_cast<double>(x) * Monde.LargeurCase - demiL);
            chateau->PositionY = ostra::VersEntier32(static_cast<double>(y + 1) * Monde.HauteurCase - demiH);
            // Taken before the castle is added, so keys start at 1 as the reading loop above
            // expects.
            const std::string k = std::to_string(Chateaux.Nombre() + 1);
            cles.emplace_back("Chateau(" + k + ")_PositionX", std::to_string(chateau->PositionX));
            cles.emplace_back("Chateau(" + k + ")_PositionY", std::to_string(chateau->PositionY));
            Chateaux.Ajouter(std::move(chateau));
        }
    }
    // Written before the shuffle, so the file keeps the picture's order and each later load draws
    // a new arrangement. These keys hold positions alone; the count that the cached path needs is
    // written by Definir_Nombre_Chateaux.
    if (creerInformations_) ini.Parametres(cles);
    Melanger_Chateaux(Chateaux);
    return true;
}

// Deals the existing positions out again at random, without repeats. The castles keep their index,
// which is their fief's number, so it is the place of each fief that changes.
void ClsJeuCartes::Melanger_Chateaux(ostra::TableauObjets<ClsJeuBatiment>& Chateaux) {
    std::vector<std::pair<int32_t, int32_t>> positions;
    for (const auto& c : Chateaux) positions.emplace_back(c.PositionX, c.PositionY);
    for (int32_t i = 0; i < Chateaux.Nombre(); ++i) {
        // With 3 positions left, a draw of 0.7 gives Int(2.1) = 2, the third one. The bound on the
        // next line covers a draw that would reach the size itself.
        auto k = static_cast<size_t>(ostra::Int(ostra::Hasard::Rnd() * static_cast<double>(positions.size())));
        k = std::min(k, positions.size() - 1);
        Chateaux(i).PositionX = positions[k].first;
        Chateaux(i).PositionY = positions[k].second;
        // Removing the position keeps two castles from getting the same entry. One is used per
        // castle, so the list is not empty when a draw is made.
        positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

// Returned without the image extension, which the existence test below adds for itself.
std::string ClsJeuCartes::Definir_ImageCarte_Chemin() const { return Dossier() + NomImageCarte; }
bool ClsJeuCartes::Definir_ImageCarte_Existe() const { return Existe(Dossier() + NomImageCarte + extensionImage_); }
bool ClsJeuCartes::Definir_ImageRessources_Existe() const {
    return Existe(Dossier() + nomRessources_ + extensionImage_);
}
bool ClsJeuCartes::Definir_ImageChateaux_Existe() const { return Existe(Dossier() + nomChateaux_ + extensionImage_); }
// Informations() has no extension, as ClsFicINI takes the name that way, so the INI extension is
// appended for the test on disk.
bool ClsJeuCartes::Definir_FichierInformations_Existe() const { return Existe(Informations() + ClsFicINI(ClsFicINI::Journal::Garder).ExtensionFichierINI);
}

// Changes the current setting and stores it under the key the constructor reads, so the choice
// also holds for the next start.
void ClsJeuCartes::Definir_CreerFichierInformations(bool Valeur) {
    creerInformations_ = Valeur;
    ClsFicINI ini(ClsFicINI::Journal::Garder);
    ini.Fichier = dossierDonnees_ + "Cartes";
    ini.Section = "Cartes";
    ini.Parametre("CreerFichierInformations", Valeur ? "1" : "0");
}
