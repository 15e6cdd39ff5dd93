#include "config/ClsFicINI.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <sys/stat.h>

#include "base/Encodage.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "platform/surveillance/SurveillanceDossiers.h"

namespace fs = std::filesystem;
using namespace ostra;

namespace {

// One parsed settings file. Lines are kept as read so that a write changes only its own line.
struct FichierAnalyse {
    fs::path chemin;
    // Its folders are watched: while no change is reported, the copy is used without asking the disk.
    bool surveille = false;
    bool aJour = false;
    fs::file_time_type date{};
    uintmax_t taille = 0;
    bool existe = false;
    Encodage encodage = Encodage::Utf8;
    bool bom = false;
    std::string finLigne = "\n";
    bool finLigneFinale = true;
    std::vector<std::string> lignes;
    // folded section -> (folded key -> value); first occurrence wins
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> valeurs;
};

// Parsed copies by resolved path; they live until ViderCache, so pointers to them stay valid.
std::map<std::string, std::unique_ptr<FichierAnalyse>> g_cache;
// Game paths as callers write them, resolved once: resolving walks every folder of the path.
std::unordered_map<std::string, FichierAnalyse*> g_chemins;
uint64_t g_analyses = 0;

bool EstEntete(std::string_view ligne, std::string_view& nom) {
    auto t = Rogner(ligne);
    if (t.size() < 2 || t.front() != '[') return false;
    auto fin = t.find(']');
    if (fin == std::string_view::npos) return false;
    nom = Rogner(t.substr(1, fin - 1));
    return true;
}

bool EstCle(std::string_view ligne, std::string_view& cle, std::string_view& valeur) {
    auto t = Rogner(ligne);
    if (t.empty() || t.front() == ';') return false;
    auto egal = t.find('=');
    if (egal == std::string_view::npos) return false;
    cle = Rogner(t.substr(0, egal));
    valeur = Rogner(t.substr(egal + 1));
    if (valeur.size() >= 2 && ((valeur.front() == '"' && valeur.back() == '"') ||
                               (valeur.front() == '\'' && valeur.back() == '\''))) {
        valeur = valeur.substr(1, valeur.size() - 2);
    }
    return !cle.empty();
}

// Where a section lies among a file's lines: its first header, its last key line (the header when it
// has none) and its keys, folded, each at its first line. None of it when the section is missing.
struct PlanSection {
    long debut = -1;
    long derniere = -1;
    std::unordered_map<std::string, long> cles;
};

PlanSection Reperer(const std::vector<std::string>& lignes, const std::string& sectionPliee) {
    PlanSection s;
    for (size_t i = 0; i < lignes.size(); ++i) {
        std::string_view nom, c, v;
        if (EstEntete(lignes[i], nom)) {
            if (s.debut >= 0) break;
            if (Replier(nom) == sectionPliee) s.debut = s.derniere = static_cast<long>(i);
        } else if (s.debut >= 0 && EstCle(lignes[i], c, v)) {
            s.derniere = static_cast<long>(i);
            s.cles.emplace(Replier(c), static_cast<long>(i));
        }
    }
    return s;
}

void Indexer(FichierAnalyse& f) {
    f.valeurs.clear();
    std::unordered_map<std::string, std::string>* courante = nullptr;
    // Folded into one buffer; a key is copied only when it is kept.
    std::string plie;
    for (const auto& l : f.lignes) {
        std::string_view nom, cle, valeur;
        if (EstEntete(l, nom)) {
            Replier(nom, plie);
            // A section that appears twice: only its first occurrence counts.
            auto [section, nouvelle] = f.valeurs.try_emplace(plie);
            courante = nouvelle ? &section->second : nullptr;
        } else if (courante && EstCle(l, cle, valeur)) {
            Replier(cle, plie);
            courante->try_emplace(plie, valeur);
        }
    }
}

void Analyser(FichierAnalyse& f, const std::string& octets) {
    ++g_analyses;
    auto d = Decoder(octets);
    f.encodage = d.encodage;
    f.bom = d.bom;
    f.finLigne = "\n";
    for (size_t i = 0; i < d.texte.size(); ++i) {
        if (d.texte[i] == '\r') {
            f.finLigne = (i + 1 < d.texte.size() && d.texte[i + 1] == '\n') ? "\r\n" : "\r";
            break;
        }
        if (d.texte[i] == '\n') break;
    }
    f.finLigneFinale = d.texte.empty() || d.texte.back() == '\n' || d.texte.back() == '\r';
    f.lignes = DecouperLignes(d.texte);
    Indexer(f);
}

// Forgets the contents but keeps where the file is and whether it is watched.
void Vider(FichierAnalyse& f) {
    FichierAnalyse vide;
    vide.chemin = std::move(f.chemin);
    vide.surveille = f.surveille;
    vide.aJour = f.aJour;
    f = std::move(vide);
}

// The next use reads the file again, whatever its date and size.
void Perimer(FichierAnalyse& f) {
    f.aJour = false;
    f.existe = false;
}

// Whether `chemin` lies in `dossier` through an entry named (folded) like `nom`; any entry when `nom` is empty.
bool Dessous(const std::string& chemin, const std::string& dossier, const std::string& nomPlie) {
    if (chemin.size() <= dossier.size() + 1 || chemin.compare(0, dossier.size(), dossier) != 0 ||
        chemin[dossier.size()] != '/') {
        return false;
    }
    if (nomPlie.empty()) return true;
    auto debut = dossier.size() + 1;
    auto fin = chemin.find('/', debut);
    return Replier(std::string_view(chemin).substr(debut, fin == std::string::npos ? fin : fin - debut)) == nomPlie;
}

void Appliquer(const SurveillanceDossiers::Changement& c) {
    if (c.contenu) {
        auto it = g_cache.find((c.dossier / c.nom).string());
        if (it != g_cache.end()) Perimer(*it->second);
        return;
    }
    // An entry appeared, went or was renamed: the paths that go through it may now resolve elsewhere,
    // and the files below it (or below the whole folder, when it is the folder that went) are new. A
    // path is resolved one folder at a time, matching each part by its folded name, so a path whose
    // part in that folder folds otherwise resolves as before and stays remembered (a file written is
    // renamed into place: forgetting every path then made each write resolve them all again).
    std::string dossier = c.dossier.string();
    if (dossier.size() > 1 && dossier.back() == '/') dossier.pop_back();  // a program folder given as "dir/"
    const std::string nomPlie = Replier(c.nom);
    std::erase_if(g_chemins, [&](const auto& e) { return Dessous(e.second->chemin.native(), dossier, nomPlie); });
    for (auto& [chemin, f] : g_cache) {
        if (Dessous(chemin, dossier, nomPlie)) Perimer(*f);
    }
}

// Applies the changes reported since the last read; without news this costs no system call.
void Synchroniser() {
    auto& surveillance = Surveillance();
    if (!surveillance.ChangementsEnAttente()) return;
    std::vector<SurveillanceDossiers::Changement> changements;
    if (!surveillance.Relever(changements)) {
        g_chemins.clear();
        for (auto& [chemin, f] : g_cache) Perimer(*f);
        return;
    }
    for (const auto& c : changements) Appliquer(c);
}

// Watches every folder from the program folder down to the file's own: a renamed folder on the way
// changes what the path names. A file that is a link is not watched (its target changes elsewhere).
bool Surveiller(const fs::path& chemin) {
    struct stat st {};
    if (::lstat(chemin.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return false;
    const fs::path& racine = DossierProgramme();
    fs::path dossier = racine;
    if (!Surveillance().Surveiller(dossier)) return false;
    for (const auto& partie : chemin.parent_path().lexically_relative(racine)) {
        if (partie == ".") continue;
        if (partie == "..") return false;
        dossier /= partie;
        if (!Surveillance().Surveiller(dossier)) return false;
    }
    return true;
}

// The parsed copy for a game path, or nothing when the path leads outside the program folder.
FichierAnalyse* Trouver(const std::string& nom, bool pourEcrire) {
    if (auto it = g_chemins.find(nom); it != g_chemins.end()) {
        FichierAnalyse* f = it->second;
        struct stat st {};
        if (f->surveille || pourEcrire || ::stat(f->chemin.c_str(), &st) == 0) return f;
        g_chemins.erase(it);
    }
    auto chemin = ResoudreChemin(nom);
    if (!chemin) return nullptr;
    // Resolved again once watched, so that a rename in between is not missed.
    bool surveille = Surveiller(*chemin) && ResoudreChemin(nom) == chemin;
    auto& p = g_cache[chemin->string()];
    if (!p) {
        p = std::make_unique<FichierAnalyse>();
        p->chemin = *chemin;
    }
    if (!surveille) p->aJour = false;
    p->surveille = surveille;
    // Unwatched, a path is remembered only while its file exists (checked on each use).
    struct stat st {};
    if (surveille || ::stat(chemin->c_str(), &st) == 0) g_chemins[nom] = p.get();
    return p.get();
}

// Brings the parsed copy up to date: watched and unchanged, as it is; otherwise read again when its
// date or size changed (one stat).
void Obtenir(FichierAnalyse& f) {
    if (f.surveille && f.aJour) return;
    // Set before reading: a change made during the read is reported and read on the next use.
    f.aJour = f.surveille;
    struct stat st {};
    bool existe = ::stat(f.chemin.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (!existe) {
        if (f.existe || !f.lignes.empty()) Vider(f);
        return;
    }
    auto date = fs::file_time_type(std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec));
    auto taille = static_cast<uintmax_t>(st.st_size);
    if (f.existe && date == f.date && taille == f.taille) return;
    std::string octets;
    if (!LireFichier(f.chemin, octets)) {
        Vider(f);
        return;
    }
    Analyser(f, octets);
    f.existe = true;
    f.date = date;
    f.taille = taille;
}

}  // namespace

ClsFicINI::ClsFicINI(Journal journal) {
    journalFichier_ = Parametre("JournalErreurFichier");
    auto actif = BooleenStrict(Parametre("JournalErreurActif"));
    if (!actif) {
        ostra::Journaliser("JournalErreurActif n'est pas un nombre dans Donnees.ini : journal des lectures éteint");
    }
    journalActif_ = actif.value_or(false);
    Chemin = Parametre("Chemin");
    CheminModsOfficiels = Parametre("CheminModsOfficiels");
    CheminMods = Parametre("CheminMods");
    if (journalActif_ && journal == Journal::Vider) {
        auto chemin = ResoudreChemin(journalFichier_);
        std::error_code ec;
        if (chemin && fs::is_regular_file(*chemin, ec)) fs::remove(*chemin, ec);
    }
    DernierChargement.clear();
}

std::string ClsFicINI::CheminFichier() const { return "\\" + Fichier + ExtensionFichierINI; }

std::string ClsFicINI::Parametre(std::string_view cle) {
    Synchroniser();
    std::string valeur;
    // Built in a kept buffer: most reads find their file without allocating anything.
    static std::string nom;
    nom.assign("\\").append(Fichier).append(ExtensionFichierINI);
    if (FichierAnalyse* f = Trouver(nom, false)) {
        Obtenir(*f);
        // Folded into kept buffers too: a character file is some two hundred reads.
        static std::string sectionPliee, clePliee;
        Replier(Section, sectionPliee);
        auto s = f->valeurs.find(sectionPliee);
        if (s != f->valeurs.end()) {
            Replier(cle, clePliee);
            auto k = s->second.find(clePliee);
            if (k != s->second.end()) valeur = k->second;
        }
    }
    DernierChargement.assign(cle).append("=").append(valeur);
    if (journalActif_) Journaliser(cle, valeur);
    return valeur;
}

void ClsFicINI::Journaliser(std::string_view cle, std::string_view valeur) {
    auto chemin = ResoudreChemin(journalFichier_);
    std::error_code ec;
    if (!chemin || journalFichier_.empty() || fs::is_directory(*chemin, ec)) return;
    if (fs::exists(*chemin, ec) && !fs::is_regular_file(*chemin, ec)) return;
    std::ofstream j(*chemin, std::ios::binary | std::ios::app);
    if (!j) return;
    j << "[" << Fichier << "] [" << Section << "] : " << cle << "=" << valeur << "\r\n";
}

bool ClsFicINI::Parametre(std::string_view cle, std::string_view valeur) {
    return Parametres({{std::string(cle), std::string(valeur)}});
}

bool ClsFicINI::Parametres(const std::vector<std::pair<std::string, std::string>>& cles) {
    Synchroniser();
    const std::string nom = CheminFichier();
    FichierAnalyse* p = Trouver(nom, true);
    if (!p) return false;
    FichierAnalyse& f = *p;
    Obtenir(f);

    const std::string sectionPliee = Replier(Section);
    const bool existait = f.existe;
    const Encodage encodage = f.encodage;
    const bool bom = f.bom;
    const std::string finLigne = f.finLigne;
    const bool finLigneFinale = f.finLigneFinale;
    // The lines are rewritten where they are: whether the write succeeds or not, the parsed copy is
    // read again from the disk afterwards.
    std::vector<std::string> lignes = std::move(f.lignes);
    Vider(f);
    Perimer(f);
    bool ajout = false;
    // The section is located once, not once per key: a character file writes some two hundred keys.
    PlanSection s = Reperer(lignes, sectionPliee);
    std::string clePliee;
    for (const auto& [cle, valeur] : cles) {
        std::string_view n, c, v;
        Replier(cle, clePliee);
        if (auto k = s.cles.find(clePliee); k != s.cles.end()) {
            // Keep the key as the file spells it.
            std::string& ligne = lignes[static_cast<size_t>(k->second)];
            EstCle(ligne, c, v);
            const std::string ecrite(c);
            ligne = ecrite + "=" + valeur;
            // A key spelt like a section's start ("[a" given "b]") makes the line a header: the section
            // then ends there.
            if (EstEntete(ligne, n) || !EstCle(ligne, c, v) || c != ecrite) s = Reperer(lignes, sectionPliee);
        } else if (s.debut >= 0) {
            const long nouvelle = s.derniere + 1;
            lignes.insert(lignes.begin() + nouvelle, cle + "=" + valeur);
            ajout = true;
            const std::string& ligne = lignes[static_cast<size_t>(nouvelle)];
            if (!EstEntete(ligne, n) && EstCle(ligne, c, v)) {
                s.derniere = nouvelle;
                s.cles.emplace(Replier(c), nouvelle);
            } else {
                s = Reperer(lignes, sectionPliee);
            }
        } else {
            lignes.push_back("[" + Section + "]");
            lignes.push_back(cle + "=" + valeur);
            ajout = true;
            s = Reperer(lignes, sectionPliee);
        }
    }

    std::string texte;
    for (size_t i = 0; i < lignes.size(); ++i) {
        texte += lignes[i];
        if (i + 1 < lignes.size() || finLigneFinale || ajout) texte += finLigne;
    }
    auto octets = Encoder(texte, existait ? encodage : Encodage::Utf8, bom);
    std::error_code ec;
    fs::create_directories(f.chemin.parent_path(), ec);
    if (!EcrireFichierAtomique(f.chemin, octets)) return false;
    // The next read parses the new file. An unwatched path is resolved again: the folders just
    // created may now be watched.
    if (!f.surveille) g_chemins.erase(nom);
    return true;
}

uint64_t ClsFicINI::NombreAnalyses() { return g_analyses; }
void ClsFicINI::ViderCache() {
    g_cache.clear();
    g_chemins.clear();
}
