#include "config/ClsFicINI.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <sys/stat.h>

#include "base/Encodage.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"

namespace fs = std::filesystem;
using namespace ostra;

namespace {

// One parsed settings file. Lines are kept as read so that a write changes only its own line.
struct FichierAnalyse {
    fs::file_time_type date{};
    uintmax_t taille = 0;
    bool existe = false;
    Encodage encodage = Encodage::Utf8;
    bool bom = false;
    std::string finLigne = "\n";
    bool finLigneFinale = true;
    std::vector<std::string> lignes;
    // folded section -> (folded key -> value); first occurrence wins
    std::map<std::string, std::map<std::string, std::string>> valeurs;
};

std::map<std::string, std::unique_ptr<FichierAnalyse>> g_cache;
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

void Indexer(FichierAnalyse& f) {
    f.valeurs.clear();
    std::map<std::string, std::string>* courante = nullptr;
    std::map<std::string, bool> vues;
    for (const auto& l : f.lignes) {
        std::string_view nom, cle, valeur;
        if (EstEntete(l, nom)) {
            auto plie = Replier(nom);
            // A section that appears twice: only its first occurrence counts.
            if (vues.count(plie)) {
                courante = nullptr;
            } else {
                vues[plie] = true;
                courante = &f.valeurs[plie];
            }
        } else if (courante && EstCle(l, cle, valeur)) {
            courante->emplace(Replier(cle), std::string(valeur));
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

// Resolved paths of the game paths already seen: resolving walks every folder of the path.
std::map<std::string, fs::path> g_chemins;

std::optional<fs::path> Resoudre(const std::string& nom, bool pourEcrire) {
    auto it = g_chemins.find(nom);
    if (it != g_chemins.end()) {
        struct stat st {};
        if (pourEcrire || ::stat(it->second.c_str(), &st) == 0) return it->second;
        g_chemins.erase(it);
    }
    auto r = ResoudreChemin(nom);
    if (!r) return std::nullopt;
    struct stat st {};
    if (::stat(r->c_str(), &st) == 0) g_chemins[nom] = *r;
    return r;
}

// The parsed copy of a file, read again when its date or size changed (one stat per read).
FichierAnalyse& Obtenir(const std::string& cle, const std::optional<fs::path>& chemin) {
    auto& p = g_cache[cle];
    if (!p) p = std::make_unique<FichierAnalyse>();
    FichierAnalyse& f = *p;
    struct stat st {};
    bool existe = chemin && ::stat(chemin->c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (!existe) {
        if (f.existe || !f.lignes.empty()) f = FichierAnalyse{};
        return f;
    }
    auto date = fs::file_time_type(std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec));
    auto taille = static_cast<uintmax_t>(st.st_size);
    if (f.existe && date == f.date && taille == f.taille) return f;
    std::string octets;
    if (!LireFichier(*chemin, octets)) {
        f = FichierAnalyse{};
        return f;
    }
    Analyser(f, octets);
    f.existe = true;
    f.date = date;
    f.taille = taille;
    return f;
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
    std::string nom = CheminFichier();
    auto chemin = Resoudre(nom, false);
    auto& f = Obtenir(chemin ? chemin->string() : nom, chemin);
    std::string valeur;
    auto s = f.valeurs.find(Replier(Section));
    if (s != f.valeurs.end()) {
        auto k = s->second.find(Replier(cle));
        if (k != s->second.end()) valeur = k->second;
    }
    DernierChargement = std::string(cle) + "=" + valeur;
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
    std::string nom = CheminFichier();
    auto chemin = Resoudre(nom, true);
    if (!chemin) return false;
    auto& f = Obtenir(chemin->string(), chemin);

    const std::string sectionPliee = Replier(Section);
    const std::string clePliee = Replier(cle);
    std::string nouvelleLigne = std::string(cle) + "=" + std::string(valeur);

    // Find the first occurrence of the section, the key in it, and the last key line of the section.
    long debut = -1, derniere = -1, trouvee = -1;
    for (size_t i = 0; i < f.lignes.size(); ++i) {
        std::string_view nom2, c, v;
        if (EstEntete(f.lignes[i], nom2)) {
            if (debut >= 0) break;
            if (Replier(nom2) == sectionPliee) {
                debut = static_cast<long>(i);
                derniere = debut;
            }
        } else if (debut >= 0 && EstCle(f.lignes[i], c, v)) {
            derniere = static_cast<long>(i);
            if (trouvee < 0 && Replier(c) == clePliee) trouvee = static_cast<long>(i);
        }
    }
    std::vector<std::string> lignes = f.lignes;
    if (trouvee >= 0) {
        // Keep the key as the file spells it.
        std::string_view c, v;
        EstCle(lignes[trouvee], c, v);
        lignes[trouvee] = std::string(c) + "=" + std::string(valeur);
    } else if (debut >= 0) {
        lignes.insert(lignes.begin() + derniere + 1, nouvelleLigne);
    } else {
        lignes.push_back("[" + Section + "]");
        lignes.push_back(nouvelleLigne);
    }

    std::string texte;
    for (size_t i = 0; i < lignes.size(); ++i) {
        texte += lignes[i];
        if (i + 1 < lignes.size() || f.finLigneFinale || trouvee < 0) texte += f.finLigne;
    }
    auto octets = Encoder(texte, f.existe ? f.encodage : Encodage::Utf8, f.bom);
    std::error_code ec;
    fs::create_directories(chemin->parent_path(), ec);
    if (!EcrireFichierAtomique(*chemin, octets)) return false;
    // The next read parses the new file.
    g_cache.erase(chemin->string());
    return true;
}

uint64_t ClsFicINI::NombreAnalyses() { return g_analyses; }
void ClsFicINI::ViderCache() {
    g_cache.clear();
    g_chemins.clear();
}
