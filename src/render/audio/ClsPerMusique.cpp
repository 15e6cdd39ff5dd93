/*
 * Chooses and starts background music, in one of two modes fixed at creation. The constructor
 * reads the settings and lists each category's files; after that Jouer_Musique is the entry point
 * and may be called every frame, since it decides by itself whether anything changes. Classic mode
 * compares the clock with the interval, while the other mode goes through DM_Jouer and Demarrer
 * and needs a successful DM_Init first. Both end in NoterDebut, which records the category, file
 * and start time that later requests are judged against.
 */
#include "render/audio/ClsPerMusique.h"

#include <cmath>
#include <system_error>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Hasard.h"
#include "base/Horloge.h"
#include "base/Valeurs.h"

namespace fs = std::filesystem;
using namespace ostra;

namespace {
// Indexed by category number: the order must follow the Musique constants of the class, with one
// key for each.
constexpr const char* ClesDossiers[ClsPerMusique::NombreCategories] = {
    "CheminMenu", "CheminDebut", "CheminVille",    "CheminCombat",  "CheminMort",
    "CheminVictoire", "CheminDefaite", "CheminBoss", "CheminEmpereur",
};
constexpr double SecondesParJour = 86400.0;
}  // namespace

ClsPerMusique::ClsPerMusique(SortieAudio& sortie) : sortie_(sortie) {
    // Has to come before the first Parametre call, which reads from the file and section selected
    // here.
    SelectionnerFichier();
    jouer_ = LireBooleen("Jouer");
    directMusic_ = LireBooleen("UtiliserDirectMusic");
    extensions_ = {ini_.Parametre("ExtensionMusiques1"), ini_.Parametre("ExtensionMusiques2"),
                   ini_.Parametre("ExtensionMusiques3")};
    Chemin = ini_.Parametre("Chemin");
    for (int32_t c = 0; c < NombreCategories; ++c) categories_[static_cast<size_t>(c)].dossier = ini_.Parametre(ClesDossiers[c]);
    std::string texte = ini_.Parametre("IntervalMusiques");
    // A whole number of seconds, as IntervalEcoule compares it with clock seconds.
    auto interval = EntierStrict(texte);
    if (!interval) {
        Fatale("La valeur \"" + texte + "\" de la clé IntervalMusiques du fichier " + ini_.Fichier +
                   ini_.ExtensionFichierINI + " n'est pas un nombre entier.",
               "Erreur");
    }
    interval_ = *interval;
    // Comes last because the listing needs Chemin, the folder names and the extensions read above.
    for (auto& cat : categories_) ListerCategorie(cat);
}

ClsPerMusique::~ClsPerMusique() { StopSon(); }

// Also called before each later write, so that the value goes to the right file and section.
void ClsPerMusique::SelectionnerFichier() {
    ini_.Fichier = ini_.Chemin + "Musiques";
    ini_.Section = "Musiques";
}

bool ClsPerMusique::LireBooleen(const char* cle) {
    std::string texte = ini_.Parametre(cle);
    auto b = BooleenStrict(texte);
    if (!b) {
        Fatale("La valeur \"" + texte + "\" de la clé " + cle + " du fichier " + ini_.Fichier + ini_.ExtensionFichierINI +
                   " n'est pas une valeur de vérité.",
               "Erreur");
    }
    return *b;
}

void ClsPerMusique::ListerCategorie(Categorie& cat) const {
    cat.fichiers.clear();
    auto dossier = ResoudreChemin(Chemin + cat.dossier);
    // A folder that does not resolve leaves the category empty; requests for it then change
    // nothing.
    if (!dossier) return;
    for (const auto& nom : ListerDossier(*dossier)) {
        std::error_code ec;
        if (!fs::is_regular_file(*dossier / nom, ec)) continue;
        // Only the file name is folded, not the extensions of the settings. The name stored is the
        // original one, which is needed to open the file.
        std::string minuscules = Replier(nom);
        for (const auto& ext : extensions_) {
            if (minuscules.ends_with(ext)) {
                cat.fichiers.push_back(nom);
                // Stops at the first match, so a name that fits two extensions is listed once and
                // keeps an equal chance in the draw.
                break;
            }
        }
    }
}

const std::vector<std::string>& ClsPerMusique::Fichiers(int32_t c) const {
    // A static list, because the function returns a reference that must outlive the call.
    static const std::vector<std::string> aucun;
    return c >= 0 && c < NombreCategories ? categories_[static_cast<size_t>(c)].fichiers : aucun;
}

bool ClsPerMusique::Disponible(int32_t c) const { return !Fichiers(c).empty(); }

// Every file of the category is equally likely; the same file can come twice in a row.
const std::string& ClsPerMusique::Choisir(int32_t c) const {
    // The list must not be empty, or size() - 1 would wrap round; Jouer_Musique and DM_Jouer check
    // Disponible beforehand. With 4 files and a draw of 0.6, floor(2.4) picks index 2. The clamp
    // covers a draw that reaches 1.
    const auto& fichiers = Fichiers(c);
    double r = Hasard::Rnd();
    auto n = static_cast<double>(fichiers.size());
    auto i = static_cast<size_t>(std::floor(n * r));
    if (i >= fichiers.size()) i = fichiers.size() - 1;
    return fichiers[i];
}

bool ClsPerMusique::IntervalEcoule() const {
    if (!derniereLecture_) return true;
    double ecoule = Horloge::Timer() - *derniereLecture_;
    // A piece started at 86390 and tested at 20 gives -86370, which becomes 30 seconds.
    if (ecoule < 0) ecoule += SecondesParJour;  // the clock went past midnight
    return ecoule > interval_;
}

void ClsPerMusique::NoterDebut(int32_t c, const std::string& fichier) {
    float maintenant = Horloge::Timer();
    derniereLecture_ = maintenant;
    // A full day is 86,400,000 ms, which fits in 32 bits.
    GetStartTime = VersEntier32(static_cast<double>(maintenant) * 1000.0);
    categorieCourante_ = c;
    fichierCourant_ = fichier;
}

void ClsPerMusique::Jouer_Musique(int32_t Categorie, bool MusiqueFacultative) {
    if (!jouer_) return;
    if (Categorie < 0 || Categorie >= NombreCategories) {
        JournaliserUneFois("musique : catégorie inconnue " + std::to_string(Categorie));
        return;
    }
    // Combat music asked for during boss music becomes optional, so it waits for the boss piece to
    // have its time instead of cutting it short.
    if (categorieCourante_ == MusiqueBoss && Categorie == MusiqueCombat) MusiqueFacultative = true;
    if (directMusic_) {
        DM_Jouer(Categorie, MusiqueFacultative);
        return;
    }
    // Once the interval has passed, any request starts a new piece, even an optional one or one
    // for the same category. Before that, only a compulsory request for another category does.
    bool changer = IntervalEcoule() || (Categorie != categorieCourante_ && !MusiqueFacultative);
    // Tested before closing, so a category without files leaves the current piece playing.
    if (!changer || !Disponible(Categorie)) return;
    sortie_.FermerMusique();
    const std::string nom = Choisir(Categorie);
    // A file that cannot be opened leaves silence until the next piece.
    auto fichier = ResoudreChemin(Chemin + categories_[static_cast<size_t>(Categorie)].dossier + nom);
    if (fichier && sortie_.ChargerMusique(*fichier) == ChargementMusique::Charge) sortie_.JouerMusique();
    // Noted even when the file failed to load, so that repeated requests for this category wait
    // for the interval instead of trying again at once.
    NoterDebut(Categorie, nom);
}

void ClsPerMusique::DM_Init() {
    std::string erreur;
    dmPret_ = sortie_.OuvrirMusique(erreur);
    // A machine without a sound device plays silently: nothing to ask the player.
    if (!dmPret_) JournaliserUneFois("musique : impossible d'initialiser la musique : " + erreur);
}

void ClsPerMusique::DM_Jouer(int32_t Categorie, bool MusiqueFacultative) {
    if (!dmPret_ || !Disponible(Categorie)) return;
    // Before any piece has been loaded there is no end to wait for, so even an optional request
    // starts one.
    if (!segmentCharge_) {
        Demarrer(Categorie);
        return;
    }
    if (sortie_.MusiqueTerminee() || (Categorie != categorieCourante_ && !MusiqueFacultative)) {
        DM_Stop();
        Demarrer(Categorie);
    }
}

void ClsPerMusique::Demarrer(int32_t c) {
    const std::string nom = Choisir(c);
    bool charge = Charger_Musique(Chemin + categories_[static_cast<size_t>(c)].dossier, nom);
    // The piece loaded before plays again when the new one cannot; with none, nothing plays. Once
    // the player has switched the music off in answer to the failure, nothing plays either.
    if (!jouer_ || !sortie_.MusiqueChargee()) return;
    sortie_.JouerMusique();
    // A replayed old piece keeps its file name but is noted under c, so the next request for c is
    // not taken as a change of category.
    NoterDebut(c, charge ? nom : fichierCourant_);
}

bool ClsPerMusique::Charger_Musique(const std::string& dossier, const std::string& nom) {
    auto fichier = ResoudreChemin(dossier + nom);
    auto r = fichier ? sortie_.ChargerMusique(*fichier) : ChargementMusique::Echec;
    if (r == ChargementMusique::Charge) {
        segmentCharge_ = true;
        return true;
    }
    if (r == ChargementMusique::SansSortie) {
        // The device may come back: the music stays on in the settings.
        JournaliserUneFois("musique : aucune sortie son, la musique se tait");
        return false;
    }
    if (r == ChargementMusique::Echec) {
        // Asked once per file: the request comes back every frame.
        if (fichiersSignales_.insert(dossier + nom).second) {
            if (Dialogues().OuiNon("Le fichier \"" + nom + "\" ne peux être joué.\rVoulez-vous désactiver la musique ?",
                                   "Erreur", Icone::Critique)) {
                Definir_JouerMusique(false);
            }
        } else {
            JournaliserUneFois("musique : le fichier " + dossier + nom + " ne peut être joué");
        }
    }
    return false;
}

// Does not close the music as StopSon does: Demarrer falls back on the piece loaded before when
// the new one fails.
void ClsPerMusique::DM_Stop() {
    if (sortie_.MusiqueChargee()) sortie_.ArreterMusique();
}

void ClsPerMusique::StopSon() {
    sortie_.ArreterMusique();
    sortie_.FermerMusique();
}

void ClsPerMusique::Definir_JouerMusique(bool valeur) {
    // Set before the file is written, so the choice holds for this run even if the write fails.
    jouer_ = valeur;
    if (!valeur) {
        if (directMusic_) {
            DM_Stop();
        } else {
            StopSon();
        }
    }
    SelectionnerFichier();
    if (!ini_.Parametre("Jouer", EcrireBooleen(valeur))) {
        Journaliser("impossible d'écrire Jouer dans " + ini_.Fichier + ini_.ExtensionFichierINI);
    }
    // -1 equals no category, so after switching back on, the next compulsory request counts as a
    // change.
    categorieCourante_ = -1;
}

void ClsPerMusique::Definir_UtiliserDirectMusic(bool valeur) {
    SelectionnerFichier();
    if (!ini_.Parametre("UtiliserDirectMusic", EcrireBooleen(valeur))) {
        Journaliser("impossible d'écrire UtiliserDirectMusic dans " + ini_.Fichier + ini_.ExtensionFichierINI);
    }
}
