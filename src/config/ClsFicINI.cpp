#include "config/ClsFicINI.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

#include "base/Encodage.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "platform/surveillance/SurveillanceDossiers.h"

namespace fs = std::filesystem;
using namespace ostra;

namespace {

// Folded names, each under a parent (a section's keys under the section), with what they stand for:
// one buffer of names, one list and one open-addressing table, where a map of maps made an allocation
// per name. The first name added under a parent wins. The table is sized when emptied for the names
// to come; past three quarters full it doubles.
class IndexPlis {
public:
    static constexpr uint32_t kRacine = UINT32_MAX;  // the parent of the sections
    static constexpr uint32_t kAbsent = UINT32_MAX;
    struct Nom {
        uint32_t debut = 0;
        uint32_t taille = 0;
        uint32_t parent = kRacine;
        std::string_view valeur;  // a key's value, a view of the parsed lines
        long ligne = -1;          // the line of a key, for a write
    };

    // `prevus` names of `octets` bytes in all, at most.
    void Vider(size_t prevus, size_t octets = 0) {
        plis_.clear();
        plis_.reserve(octets);
        noms_.clear();
        size_t n = 16;
        while (n < prevus * 2) n *= 2;
        cases_.assign(n, 0);
    }
    size_t Taille() const { return noms_.size(); }
    Nom& operator[](uint32_t i) { return noms_[i]; }
    const Nom& operator[](uint32_t i) const { return noms_[i]; }

    uint32_t Trouver(uint32_t parent, std::string_view plie) const {
        if (cases_.empty()) return kAbsent;
        const size_t masque = cases_.size() - 1;
        for (size_t c = Hacher(parent, plie) & masque;; c = (c + 1) & masque) {
            const uint32_t i = cases_[c];
            if (i == 0) return kAbsent;
            if (Egal(noms_[i - 1], parent, plie)) return i - 1;
        }
    }
    // The name's index, and whether it was added now.
    std::pair<uint32_t, bool> Ajouter(uint32_t parent, std::string_view plie) {
        if ((noms_.size() + 1) * 4 > cases_.size() * 3) Agrandir();
        const size_t masque = cases_.size() - 1;
        size_t c = Hacher(parent, plie) & masque;
        for (;; c = (c + 1) & masque) {
            const uint32_t i = cases_[c];
            if (i == 0) break;
            if (Egal(noms_[i - 1], parent, plie)) return {i - 1, false};
        }
        Nom n;
        n.debut = static_cast<uint32_t>(plis_.size());
        n.taille = static_cast<uint32_t>(plie.size());
        n.parent = parent;
        plis_.append(plie);
        noms_.push_back(n);
        cases_[c] = static_cast<uint32_t>(noms_.size());
        return {static_cast<uint32_t>(noms_.size() - 1), true};
    }

private:
    static size_t Hacher(uint32_t parent, std::string_view plie) {
        return std::hash<std::string_view>{}(plie) ^ (uint64_t{parent} * 0x9E3779B97F4A7C15ULL);
    }
    bool Egal(const Nom& n, uint32_t parent, std::string_view plie) const {
        return n.parent == parent && std::string_view(plis_).substr(n.debut, n.taille) == plie;
    }
    void Agrandir() {
        cases_.assign(std::max<size_t>(cases_.size() * 2, 16), 0);
        const size_t masque = cases_.size() - 1;
        for (uint32_t i = 0; i < noms_.size(); ++i) {
            const Nom& n = noms_[i];
            size_t c = Hacher(n.parent, std::string_view(plis_).substr(n.debut, n.taille)) & masque;
            while (cases_[c] != 0) c = (c + 1) & masque;
            cases_[c] = i + 1;
        }
    }

    std::string plis_;
    std::vector<Nom> noms_;
    std::vector<uint32_t> cases_;
};

// One parsed settings file. Lines are kept as read so that a write changes only its own line.
struct FichierAnalyse {
    fs::path chemin;
    // Its folders are watched: while no change is reported, the copy is used without asking the disk.
    bool surveille = false;
    bool aJour = false;
    fs::file_time_type date{};
    uintmax_t taille = 0;
    bool existe = false;
    // Something lies at the path that could not be read as a file (a folder, a failed read).
    bool illisible = false;
    // Asked of the disk once at least: the leftovers of its writers were looked for.
    bool vu = false;
    // Windows-1252 when a line was read so. Each line is read by itself (see DecoderLignes) and keeps
    // its encoding when written back; `encodages` gives each line's, and is empty when all are UTF-8.
    Encodage encodage = Encodage::Utf8;
    std::vector<Encodage> encodages;
    // The bytes of each line read both ways (Melee), as they are in the file, empty for the others (and
    // no entry at all when there is no such line): a write that leaves such a line as it reads keeps
    // its bytes, which its text alone does not give back.
    std::vector<std::string> octetsMelees;
    // New lines go in Windows-1252 only into a file whose lines beyond ASCII all are: a file of an
    // older editor stays whole in its encoding, one in UTF-8 with a stray byte (a line read partly in
    // UTF-8 counts as UTF-8) does not spread it.
    Encodage encodageNouvelles = Encodage::Utf8;
    bool bom = false;
    std::string finLigne = "\n";
    bool finLigneFinale = true;
    std::vector<std::string> lignes;
    // Where the bytes stop being text (see ClsFicINI::Texte).
    long ligneNonUtf8 = 0;
    long ligneNul = 0;
    // Folded sections and, under each, folded keys with their values; first occurrence wins. Values
    // point into `lignes`: both are made anew together, and the lines are not changed in between.
    IndexPlis valeurs;
    // Given anew (never twice the same) whenever the contents above are made: see ClsFicINI::Version.
    uint64_t version = 0;
};

// Parsed copies by resolved path; they live until ViderCache, so pointers to them stay valid.
std::map<std::string, std::unique_ptr<FichierAnalyse>> g_cache;
// Game paths as callers write them, resolved once: resolving walks every folder of the path.
std::unordered_map<std::string, FichierAnalyse*> g_chemins;
uint64_t g_analyses = 0;
// The last version given to a parsed copy.
uint64_t g_versions = 0;
// Folders this cache started watching (without a trailing '/'), while no change says they may have
// gone, and the watcher that watches them (a test may install another).
std::unordered_set<std::string> g_surveilles;
const SurveillanceDossiers* g_surveillance = nullptr;
uint64_t g_resolutions = 0;

// What a folder's listing knows of an entry: a regular file; something else (a folder, a device);
// a link or an entry of unknown type, asked of the disk on each use, links followed; an entry reported
// changed, asked again (without following a link) when next needed.
enum class Genre : uint8_t { Fichier, Autre, Suivre, AVerifier };
// Entries by folded name, then name: the order ListerDossier gives.
using Entrees = std::map<std::pair<std::string, std::string>, Genre>;

// The listing of a watched folder, kept while its folders are watched and brought up to date from the
// changes reported in it.
struct ListeDossier {
    std::string chemin;  // without a trailing '/'
    Entrees entrees;
};
std::map<std::string, ListeDossier> g_listes;
// Game folder paths as callers write them, resolved to their listing while it is kept.
std::unordered_map<std::string, ListeDossier*> g_dossiersJeu;
uint64_t g_nombreListes = 0;

std::string SansBarreFinale(std::string dossier) {
    if (dossier.size() > 1 && dossier.back() == '/') dossier.pop_back();  // a program folder given as "dir/"
    return dossier;
}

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

// A value as a write puts it after its key, so that the reading gives it back as it was: one the reading
// would change (blanks at an end, which it trims, or a pair of quotes around it, which it takes off) is
// put between double quotes, which the reading takes off.
std::string_view ValeurEcrite(std::string_view valeur, std::string& tampon) {
    const bool entouree = valeur.size() >= 2 && ((valeur.front() == '"' && valeur.back() == '"') ||
                                                 (valeur.front() == '\'' && valeur.back() == '\''));
    if (!entouree && Rogner(valeur).size() == valeur.size()) return valeur;
    tampon.assign("\"").append(valeur).append("\"");
    return tampon;
}

// ---- Seals. A sealed file's first line is LigneDebut, a space and 16 lowercase hexadecimal digits: the
// FNV-1a check over 64 bits of the lines after it up to the one before its last line (LigneFin), each
// followed by a line feed, the lines as a reader splits the decoded text. The check is fixed once for
// all: a file sealed by one build is checked by every later one.
constexpr size_t kChiffresSceau = 16;

uint64_t Empreinte(const std::vector<std::string>& lignes, size_t debut, size_t fin) {
    uint64_t h = 0xcbf29ce484222325ULL;
    const auto ajouter = [&h](unsigned char c) {
        h ^= c;
        h *= 0x100000001b3ULL;
    };
    for (size_t i = debut; i < fin && i < lignes.size(); ++i) {
        for (const char c : lignes[i]) ajouter(static_cast<unsigned char>(c));
        ajouter('\n');
    }
    return h;
}

std::string Hexadecimal(uint64_t h) {
    std::string t(kChiffresSceau, '0');
    for (size_t i = kChiffresSceau; i-- > 0; h >>= 4) t[i] = "0123456789abcdef"[h & 0xF];
    return t;
}

// The check a sealed first line carries: `ligne` (trimmed) is `debut`, a space and 16 lowercase
// hexadecimal digits. Nothing for any other line.
std::optional<std::string_view> Sceau(std::string_view ligne, std::string_view debut) {
    if (debut.empty() || ligne.size() != debut.size() + 1 + kChiffresSceau) return std::nullopt;
    if (ligne.substr(0, debut.size()) != debut || ligne[debut.size()] != ' ') return std::nullopt;
    const std::string_view chiffres = ligne.substr(debut.size() + 1);
    for (const char c : chiffres)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    return chiffres;
}

// The index of the last line that is not blank; lignes.size() when there is none.
size_t DerniereNonBlanche(const std::vector<std::string>& lignes) {
    for (size_t i = lignes.size(); i-- > 0;)
        if (!Rogner(lignes[i]).empty()) return i;
    return lignes.size();
}

// Where a section lies among a file's lines: its first header, its last key line (the header when it
// has none) and its keys, folded, each at its first line. None of it when the section is missing.
struct PlanSection {
    long debut = -1;
    long derniere = -1;
    IndexPlis cles;  // under the root, each with its line
};

// `prevus`: the keys the section may come to hold.
void Reperer(PlanSection& s, const std::vector<std::string>& lignes, const std::string& sectionPliee, size_t prevus) {
    s.debut = s.derniere = -1;
    s.cles.Vider(prevus);
    std::string plie;
    for (size_t i = 0; i < lignes.size(); ++i) {
        std::string_view nom, c, v;
        if (EstEntete(lignes[i], nom)) {
            if (s.debut >= 0) break;
            Replier(nom, plie);
            if (plie == sectionPliee) s.debut = s.derniere = static_cast<long>(i);
        } else if (s.debut >= 0 && EstCle(lignes[i], c, v)) {
            s.derniere = static_cast<long>(i);
            Replier(c, plie);
            if (auto [k, neuf] = s.cles.Ajouter(IndexPlis::kRacine, plie); neuf) s.cles[k].ligne = static_cast<long>(i);
        }
    }
}

void Indexer(FichierAnalyse& f) {
    // Sized for every line a name and every byte a name's, so that nothing grows while indexing.
    size_t taille = 0;
    for (const auto& l : f.lignes) taille += l.size();
    f.valeurs.Vider(f.lignes.size(), taille);
    uint32_t courante = IndexPlis::kAbsent;
    std::string plie;
    for (const auto& l : f.lignes) {
        std::string_view nom, cle, valeur;
        if (EstEntete(l, nom)) {
            Replier(nom, plie);
            // A section that appears twice: only its first occurrence counts.
            auto [s, neuve] = f.valeurs.Ajouter(IndexPlis::kRacine, plie);
            courante = neuve ? s : IndexPlis::kAbsent;
        } else if (courante != IndexPlis::kAbsent && EstCle(l, cle, valeur)) {
            Replier(cle, plie);
            if (auto [k, neuve] = f.valeurs.Ajouter(courante, plie); neuve) f.valeurs[k].valeur = valeur;
        }
    }
}

// The line of `t` (from 1) that holds byte `pos`: lines end at LF, CR LF or a lone CR, as they are split.
long NumeroLigne(std::string_view t, size_t pos) {
    long n = 1;
    for (size_t i = 0; i < pos && i < t.size(); ++i)
        if (t[i] == '\n' || (t[i] == '\r' && (i + 1 >= t.size() || t[i + 1] != '\n'))) ++n;
    return n;
}

bool AuDelaAscii(std::string_view t) {
    return std::any_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Builds before this one read a file that was not wholly UTF-8 wholly as Windows-1252, and sealed it
// over that reading. Where a line of such a file is UTF-8 by chance (Windows-1252 bytes such as "Ã©"),
// the reading line by line differs from the one sealed: a file whose check is that of the whole
// reading, and not that of the reading line by line, is read whole as it was sealed. Only the seal
// those builds wrote counts: the character files' first line, a space and 16 lowercase hexadecimal
// digits (as Examiner takes it). Any other first line is no seal of the game's, and no write of a
// team, treasures or interface rewrites it: were any line ending in 16 digits taken, a write to a
// file written by hand could make them match and change how the rest of the file reads.
void LireCommeScelle(std::string_view octets, TexteDecode& d, std::vector<Encodage>& encodages) {
    std::vector<std::string> lignes = DecouperLignes(d.texte);
    bool utf8AuDelaAscii = false;
    for (size_t i = 0; i < lignes.size() && i < encodages.size(); ++i)
        utf8AuDelaAscii = utf8AuDelaAscii || (encodages[i] != Encodage::Windows1252 && AuDelaAscii(lignes[i]));
    if (!utf8AuDelaAscii || lignes.empty()) return;
    const auto sceau = Sceau(Rogner(lignes.front()), ClsFicINI::LigneDebutPersonnage);
    if (!sceau) return;
    const std::string_view chiffres = *sceau;
    if (chiffres == Hexadecimal(Empreinte(lignes, 1, DerniereNonBlanche(lignes)))) return;
    if (octets.size() >= 3 && octets.substr(0, 3) == "\xEF\xBB\xBF") octets.remove_prefix(3);
    std::string entier = Cp1252VersUtf8(octets);
    const std::vector<std::string> lues = DecouperLignes(entier);
    if (chiffres != Hexadecimal(Empreinte(lues, 1, DerniereNonBlanche(lues)))) return;
    d.texte = std::move(entier);
    encodages.assign(lues.size(), Encodage::Windows1252);
}

void Analyser(FichierAnalyse& f, const std::string& octets) {
    ++g_analyses;
    // Kept from one parse to the next with its storage, as are the parsed lines' strings.
    static TexteDecode d;
    // Each line by itself: a byte that is not UTF-8 costs its own line only, where reading the whole
    // file as Windows-1252 lost every accented key of a file in UTF-8.
    DecoderLignes(octets, d, f.encodages);
    if (d.encodage == Encodage::Windows1252) LireCommeScelle(octets, d, f.encodages);
    f.encodage = d.encodage;
    f.bom = d.bom;
    f.ligneNonUtf8 = 0;
    for (size_t i = 0; i < f.encodages.size() && f.ligneNonUtf8 == 0; ++i)
        if (f.encodages[i] != Encodage::Utf8) f.ligneNonUtf8 = static_cast<long>(i + 1);
    f.octetsMelees.clear();
    if (std::find(f.encodages.begin(), f.encodages.end(), Encodage::Melee) != f.encodages.end()) {
        // The bytes split as the decoded text is: line ends are the same bytes in both.
        std::string_view brut = octets;
        if (f.bom) brut.remove_prefix(3);
        DecouperLignes(brut, f.octetsMelees);
        f.octetsMelees.resize(f.encodages.size());
        for (size_t i = 0; i < f.octetsMelees.size(); ++i)
            if (f.encodages[i] != Encodage::Melee) f.octetsMelees[i].clear();
    }
    const size_t nul = d.texte.find('\0');
    f.ligneNul = nul == std::string::npos ? 0 : NumeroLigne(d.texte, nul);
    f.finLigne = "\n";
    for (size_t i = 0; i < d.texte.size(); ++i) {
        if (d.texte[i] == '\r') {
            f.finLigne = (i + 1 < d.texte.size() && d.texte[i + 1] == '\n') ? "\r\n" : "\r";
            break;
        }
        if (d.texte[i] == '\n') break;
    }
    f.finLigneFinale = d.texte.empty() || d.texte.back() == '\n' || d.texte.back() == '\r';
    f.valeurs.Vider(0);  // it points into the lines
    DecouperLignes(d.texte, f.lignes);
    f.encodageNouvelles = Encodage::Utf8;
    if (d.encodage == Encodage::Windows1252) {
        f.encodageNouvelles = Encodage::Windows1252;
        for (size_t i = 0; i < f.lignes.size() && i < f.encodages.size(); ++i)
            if (f.encodages[i] != Encodage::Windows1252 && AuDelaAscii(f.lignes[i]))
                f.encodageNouvelles = Encodage::Utf8;
    }
    Indexer(f);
    f.version = ++g_versions;
}

// Forgets the contents but keeps where the file is and whether it is watched.
void Vider(FichierAnalyse& f) {
    FichierAnalyse vide;
    vide.chemin = std::move(f.chemin);
    vide.surveille = f.surveille;
    vide.aJour = f.aJour;
    vide.vu = f.vu;
    // The index keeps its storage for the next parse.
    vide.valeurs = std::move(f.valeurs);
    vide.valeurs.Vider(0);
    f = std::move(vide);
    f.version = ++g_versions;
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

// Reads a folder's entries, each with the type its directory entry tells. False when the folder
// could not be read whole (what was read is kept).
bool LireDossier(const std::string& dossier, Entrees& entrees) {
    ++g_nombreListes;
    DIR* d = ::opendir(dossier.c_str());
    if (!d) return false;
    bool complet = true;
    for (;;) {
        errno = 0;
        const dirent* e = ::readdir(d);
        if (!e) {
            complet = errno == 0;
            break;
        }
        const std::string_view nom(e->d_name);
        if (nom == "." || nom == "..") continue;
        const Genre g = e->d_type == DT_REG                               ? Genre::Fichier
                        : (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) ? Genre::Suivre
                                                                           : Genre::Autre;
        entrees.emplace(std::pair{Replier(nom), std::string(nom)}, g);
    }
    ::closedir(d);
    return complet;
}

// Asks the disk again for a reported entry, and moves `it` past it: an entry that went leaves the
// listing. False when the disk would not tell (the listing must then be read again).
bool Preciser(ListeDossier& l, Entrees::iterator& it) {
    if (it->second != Genre::AVerifier) {
        ++it;
        return true;
    }
    struct stat st {};
    if (::lstat((l.chemin + '/' + it->first.second).c_str(), &st) != 0) {
        if (errno != ENOENT && errno != ENOTDIR) return false;
        it = l.entrees.erase(it);
        return true;
    }
    it->second = S_ISREG(st.st_mode) ? Genre::Fichier : S_ISLNK(st.st_mode) ? Genre::Suivre : Genre::Autre;
    ++it;
    return true;
}

// Drops the listings `oublier` takes, with the game paths that lead to them.
template <typename Filtre>
void OublierListes(const Filtre& oublier) {
    std::erase_if(g_dossiersJeu, [&](const auto& e) { return oublier(e.second->chemin); });
    std::erase_if(g_listes, [&](const auto& e) { return oublier(e.first); });
}

void OublierToutesLesListes() {
    g_dossiersJeu.clear();
    g_listes.clear();
}

// A change reported in a watched folder, applied to the listings: an entry that appeared, went or was
// renamed is asked again when next needed; the listings below it, or below a folder that went, are
// dropped (their path may now name another folder), as is that of a folder whose own attributes changed.
void AppliquerAuxListes(const SurveillanceDossiers::Changement& c) {
    if (g_listes.empty()) return;
    const std::string dossier = SansBarreFinale(c.dossier.string());
    if (c.contenu) {
        if (c.nom.empty()) OublierListes([&](const std::string& l) { return l == dossier; });
        return;
    }
    if (c.nom.empty()) {
        OublierListes([&](const std::string& l) { return l == dossier || Dessous(l, dossier, std::string()); });
        return;
    }
    const std::string nomPlie = Replier(c.nom);
    OublierListes([&](const std::string& l) { return Dessous(l, dossier, nomPlie); });
    if (auto it = g_listes.find(dossier); it != g_listes.end()) it->second.entrees[{nomPlie, c.nom}] = Genre::AVerifier;
}

// Whether a remembered file path, lying in `dossier` through an entry folded like `nomPlie` that was
// reported changed, still resolves where it did: the folder's listing is kept and holds one entry of
// that folded name, the file itself under the same name, not a link. A file rewritten by renaming a new
// one over it stays so resolved.
bool ResoutCommeAvant(const std::string& chemin, const std::string& dossier, const std::string& nomPlie) {
    if (chemin.find('/', dossier.size() + 1) != std::string::npos) return false;  // further down
    auto l = g_listes.find(dossier);
    if (l == g_listes.end()) return false;
    auto& entrees = l->second.entrees;
    for (auto it = entrees.lower_bound({nomPlie, std::string()}); it != entrees.end() && it->first.first == nomPlie;) {
        if (!Preciser(l->second, it)) {
            OublierListes([&](const std::string& d) { return d == dossier; });
            return false;
        }
    }
    auto e = entrees.lower_bound({nomPlie, std::string()});
    if (e == entrees.end() || e->first.first != nomPlie) return false;
    if (auto suivante = std::next(e); suivante != entrees.end() && suivante->first.first == nomPlie) return false;
    return e->second == Genre::Fichier && std::string_view(chemin).substr(dossier.size() + 1) == e->first.second;
}

void Appliquer(const SurveillanceDossiers::Changement& c) {
    AppliquerAuxListes(c);
    if (c.contenu) {
        // The path of the entry, as `c.dossier / c.nom` spells it.
        static std::string entree;
        entree.assign(c.dossier.native());
        if (!entree.empty() && entree.back() != '/') entree += '/';
        entree += c.nom;
        auto it = g_cache.find(entree);
        if (it != g_cache.end()) Perimer(*it->second);
        return;
    }
    // An entry appeared, went or was renamed: the paths that go through it may now resolve elsewhere,
    // and the files below it (or below the whole folder, when it is the folder that went) are new. A
    // path is resolved one folder at a time, matching each part by its folded name, so a path whose
    // part in that folder folds otherwise resolves as before and stays remembered (a file written is
    // renamed into place: forgetting every path then made each write resolve them all again).
    const std::string dossier = SansBarreFinale(c.dossier.string());
    const std::string nomPlie = Replier(c.nom);
    // A folder that went (the folder itself, or an entry of it renamed or removed) is no longer
    // watched, nor is anything below it.
    std::erase_if(g_surveilles, [&](const std::string& s) {
        return (c.nom.empty() && s == dossier) || Dessous(s, dossier, nomPlie);
    });
    std::erase_if(g_chemins, [&](const auto& e) {
        const std::string& chemin = e.second->chemin.native();
        return Dessous(chemin, dossier, nomPlie) && !ResoutCommeAvant(chemin, dossier, nomPlie);
    });
    for (auto& [chemin, f] : g_cache) {
        if (Dessous(chemin, dossier, nomPlie)) Perimer(*f);
    }
}

// Applies the changes reported since the last read; without news this costs no system call.
void Synchroniser() {
    auto& surveillance = Surveillance();
    // Listings kept from another watcher's reports are not brought up to date by this one.
    if (g_surveillance != &surveillance) OublierToutesLesListes();
    if (!surveillance.ChangementsEnAttente()) return;
    // Kept from one call to the next with its storage.
    static std::vector<SurveillanceDossiers::Changement> changements;
    changements.clear();
    if (!surveillance.Relever(changements)) {
        g_chemins.clear();
        g_surveilles.clear();
        OublierToutesLesListes();
        for (auto& [chemin, f] : g_cache) Perimer(*f);
        return;
    }
    for (const auto& c : changements) Appliquer(c);
}

// Watches every folder from the program folder down to the file's own: a renamed folder on the way
// changes what the path names. A file that is a link is not watched (its target changes elsewhere).
// `deja` tells whether every one of them was watched already (by an earlier call, with no change
// heard of since).
bool SurveillerDossiers(const fs::path& dossierFinal, bool& deja);

bool Surveiller(const fs::path& chemin, bool& deja) {
    deja = false;
    struct stat st {};
    if (::lstat(chemin.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return false;
    return SurveillerDossiers(chemin.parent_path(), deja);
}

// Watches every folder from the program folder down to `dossierFinal`, itself included.
bool SurveillerDossiers(const fs::path& dossierFinal, bool& deja) {
    deja = false;
    auto& surveillance = Surveillance();
    if (g_surveillance != &surveillance) {
        g_surveilles.clear();
        OublierToutesLesListes();
        g_surveillance = &surveillance;
    }
    bool tous = true;
    const auto surveiller = [&](const fs::path& d) {
        std::string nom = SansBarreFinale(d.string());
        if (g_surveilles.contains(nom)) return true;
        tous = false;
        if (!surveillance.Surveiller(d)) return false;
        g_surveilles.insert(std::move(nom));
        return true;
    };
    const fs::path& racine = DossierProgramme();
    fs::path dossier = racine;
    if (!surveiller(dossier)) return false;
    for (const auto& partie : dossierFinal.lexically_relative(racine)) {
        if (partie == ".") continue;
        if (partie == "..") return false;
        dossier /= partie;
        if (!surveiller(dossier)) return false;
    }
    deja = tous;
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
    ++g_resolutions;
    auto chemin = ResoudreChemin(nom);
    if (!chemin) return nullptr;
    // Resolved again once watched, so that a rename in between is not missed. Folders watched before
    // the resolution report such a rename, and the next use hears of it.
    bool deja = false;
    bool surveille = Surveiller(*chemin, deja) && (deja || ResoudreChemin(nom) == chemin);
    auto& p = g_cache[chemin->string()];
    if (!p) {
        p = std::make_unique<FichierAnalyse>();
        p->chemin = *chemin;
        p->version = ++g_versions;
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
    const bool present = ::stat(f.chemin.c_str(), &st) == 0 || errno != ENOENT;
    bool existe = present && S_ISREG(st.st_mode);
    if (!existe) {
        // A write cut short may have left its temporary file where no file is yet.
        if (!f.vu || f.existe || f.illisible != present) EffacerTemporairesAbandonnes(f.chemin);
        f.vu = true;
        if (f.existe || !f.lignes.empty() || f.illisible != present) Vider(f);
        f.illisible = present;
        return;
    }
    auto date = fs::file_time_type(std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec));
    auto taille = static_cast<uintmax_t>(st.st_size);
    if (f.existe && date == f.date && taille == f.taille) return;
    EffacerTemporairesAbandonnes(f.chemin);
    f.vu = true;
    // Kept from one read to the next with its storage.
    static std::string octets;
    if (!LireFichier(f.chemin, octets)) {
        Vider(f);
        f.illisible = true;
        return;
    }
    f.illisible = false;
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
    std::string valeur;
    Lire(cle, valeur);
    return valeur;
}

bool ClsFicINI::Lire(std::string_view cle, std::string& valeur) {
    Synchroniser();
    valeur.clear();
    bool trouvee = false;
    // Built in a kept buffer: most reads find their file without allocating anything.
    static std::string nom;
    nom.assign("\\").append(Fichier).append(ExtensionFichierINI);
    if (FichierAnalyse* f = Trouver(nom, false)) {
        Obtenir(*f);
        // Folded into kept buffers too: a character file is some two hundred reads.
        static std::string section, sectionPliee, clePliee;
        // A reader reads many keys of one section.
        if (section != Section) {
            section = Section;
            Replier(Section, sectionPliee);
        }
        const uint32_t s = f->valeurs.Trouver(IndexPlis::kRacine, sectionPliee);
        if (s != IndexPlis::kAbsent) {
            Replier(cle, clePliee);
            const uint32_t k = f->valeurs.Trouver(s, clePliee);
            if (k != IndexPlis::kAbsent) {
                valeur = f->valeurs[k].valeur;
                trouvee = true;
            }
        }
    }
    DernierChargement.assign(cle).append("=").append(valeur);
    if (journalActif_) Journaliser(cle, valeur);
    return trouvee;
}

ClsFicINI::EtatFichier ClsFicINI::Examiner() {
    Synchroniser();
    static std::string nom;
    nom.assign("\\").append(Fichier).append(ExtensionFichierINI);
    FichierAnalyse* f = Trouver(nom, false);
    if (!f) return EtatFichier::Absent;
    Obtenir(*f);
    if (f->illisible) return EtatFichier::Illisible;
    if (!f->existe) return EtatFichier::Absent;
    const auto& lignes = f->lignes;
    const size_t derniere = DerniereNonBlanche(lignes);
    if (derniere == lignes.size()) return EtatFichier::Vide;
    const bool fin = !LigneFin.empty() && Rogner(lignes[derniere]) == LigneFin;
    const std::string_view premiere = Rogner(lignes.front());
    const auto sceau = Sceau(premiere, LigneDebut);
    if (LigneDebut.empty() || (premiere != LigneDebut && !sceau)) return fin ? EtatFichier::Entame : EtatFichier::SansCadre;
    if (!fin) return EtatFichier::Coupe;
    if (!sceau) return EtatFichier::Entier;
    return *sceau == Hexadecimal(Empreinte(lignes, 1, derniere)) ? EtatFichier::Scelle : EtatFichier::Altere;
}

ClsFicINI::Texte ClsFicINI::Decrire() {
    Synchroniser();
    Texte t;
    static std::string nom;
    nom.assign("\\").append(Fichier).append(ExtensionFichierINI);
    FichierAnalyse* f = Trouver(nom, false);
    if (!f) return t;
    Obtenir(*f);
    if (!f->existe) return t;
    t.Section = f->valeurs.Trouver(IndexPlis::kRacine, Replier(Section)) != IndexPlis::kAbsent;
    t.LigneNonUtf8 = f->ligneNonUtf8;
    for (size_t i = 0; i < f->lignes.size() && t.LigneUtf8 == 0; ++i)
        if ((f->encodages.empty() || f->encodages[i] != Encodage::Windows1252) && AuDelaAscii(f->lignes[i]))
            t.LigneUtf8 = static_cast<long>(i + 1);
    t.LigneNul = f->ligneNul;
    {
        // The first occurrence of the section, as the reads find it.
        const std::string sectionPliee = Replier(Section);
        std::unordered_set<std::string> vues;
        std::string plie;
        bool dedans = false;
        for (size_t i = 0; i < f->lignes.size() && t.LigneDoublon == 0; ++i) {
            std::string_view nom, cle, valeur;
            if (EstEntete(f->lignes[i], nom)) {
                if (dedans) break;
                dedans = Replier(nom) == sectionPliee;
            } else if (dedans && EstCle(f->lignes[i], cle, valeur)) {
                Replier(cle, plie);
                if (!vues.insert(plie).second) {
                    t.LigneDoublon = static_cast<long>(i + 1);
                    t.CleDoublon = std::string(cle);
                }
            }
        }
    }
    if (!LigneFin.empty()) {
        const auto& lignes = f->lignes;
        size_t k = 0;
        while (k < lignes.size() && Rogner(lignes[k]) != LigneFin) ++k;
        for (++k; k < lignes.size(); ++k) {
            if (!Rogner(lignes[k]).empty()) {
                t.LigneApresFin = static_cast<long>(k + 1);
                break;
            }
        }
    }
    return t;
}

uint64_t ClsFicINI::Version() {
    if (journalActif_) return 0;
    Synchroniser();
    static std::string nom;
    nom.assign("\\").append(Fichier).append(ExtensionFichierINI);
    FichierAnalyse* f = Trouver(nom, false);
    if (!f) return 0;
    Obtenir(*f);
    return f->version;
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
    const Encodage encodage = existait ? f.encodage : Encodage::Utf8;
    const Encodage nouvelles = existait ? f.encodageNouvelles : Encodage::Utf8;
    // Each line's encoding, kept beside it while lines are added or taken out (none when all are UTF-8).
    std::vector<Encodage> encodages = std::move(f.encodages);
    if (encodage == Encodage::Utf8) encodages.clear();
    else encodages.resize(f.lignes.size(), Encodage::Utf8);
    // The bytes of the lines read both ways, kept beside them the same way (none when there is none).
    std::vector<std::string> melees = std::move(f.octetsMelees);
    if (encodages.empty()) melees.clear();
    else if (!melees.empty()) melees.resize(encodages.size());
    const auto inserer = [&encodages, &melees, nouvelles](size_t i) {
        if (!melees.empty()) melees.insert(melees.begin() + static_cast<std::ptrdiff_t>(i), std::string());
        if (!encodages.empty()) encodages.insert(encodages.begin() + static_cast<std::ptrdiff_t>(i), nouvelles);
    };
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
    // Sized for every key of the file and every key written. Kept from one write to the next.
    const size_t prevus = lignes.size() + cles.size() + 2;
    static PlanSection s;
    Reperer(s, lignes, sectionPliee, prevus);
    // A key adds at most one line, the section's header aside.
    lignes.reserve(lignes.size() + cles.size() + 1);
    std::string clePliee, ecrite, entouree;
    for (const auto& [cle, valeur] : cles) {
        std::string_view n, c, v;
        Replier(cle, clePliee);
        if (const uint32_t k = s.cles.Trouver(IndexPlis::kRacine, clePliee); k != IndexPlis::kAbsent) {
            // Keep the key as the file spells it.
            std::string& ligne = lignes[static_cast<size_t>(s.cles[k].ligne)];
            EstCle(ligne, c, v);
            ecrite.assign(c);
            ligne.assign(ecrite).append("=").append(ValeurEcrite(valeur, entouree));
            // A key spelt like a section's start ("[a" given "b]") makes the line a header: the section
            // then ends there.
            if (EstEntete(ligne, n) || !EstCle(ligne, c, v) || c != ecrite) Reperer(s, lignes, sectionPliee, prevus);
        } else if (s.debut >= 0) {
            const long nouvelle = s.derniere + 1;
            std::string ajoutee;
            const std::string_view donnee = ValeurEcrite(valeur, entouree);
            ajoutee.reserve(cle.size() + 1 + donnee.size());
            lignes.insert(lignes.begin() + nouvelle, std::move(ajoutee.append(cle).append("=").append(donnee)));
            ajout = true;
            inserer(static_cast<size_t>(nouvelle));
            const std::string& ligne = lignes[static_cast<size_t>(nouvelle)];
            if (!EstEntete(ligne, n) && EstCle(ligne, c, v)) {
                s.derniere = nouvelle;
                Replier(c, clePliee);
                if (auto [k, neuf] = s.cles.Ajouter(IndexPlis::kRacine, clePliee); neuf) s.cles[k].ligne = nouvelle;
            } else {
                Reperer(s, lignes, sectionPliee, prevus);
            }
        } else {
            lignes.push_back("[" + Section + "]");
            lignes.push_back(cle + "=" + std::string(ValeurEcrite(valeur, entouree)));
            inserer(lignes.size() - 2);
            inserer(lignes.size() - 1);
            ajout = true;
            Reperer(s, lignes, sectionPliee, prevus);
        }
    }

    // The frame goes around whatever the file held: wherever an earlier write or a new section left
    // its lines, they end up first and last.
    if (!LigneDebut.empty() || !LigneFin.empty()) {
        // A sealed first line goes as the plain one does: the seal is made anew below, or not at all.
        size_t gardees = 0;
        for (size_t i = 0; i < lignes.size(); ++i) {
            const std::string_view t = Rogner(lignes[i]);
            if ((!LigneDebut.empty() && (t == LigneDebut || Sceau(t, LigneDebut))) || (!LigneFin.empty() && t == LigneFin))
                continue;
            if (gardees != i) {
                lignes[gardees] = std::move(lignes[i]);
                if (!encodages.empty()) encodages[gardees] = encodages[i];
                if (!melees.empty()) melees[gardees] = std::move(melees[i]);
            }
            ++gardees;
        }
        lignes.resize(gardees);
        if (!encodages.empty()) encodages.resize(gardees);
        if (!melees.empty()) melees.resize(gardees);
        if (!LigneDebut.empty()) {
            lignes.insert(lignes.begin(), LigneDebut);
            inserer(0);
        }
        if (!LigneFin.empty()) {
            lignes.push_back(LigneFin);
            inserer(lignes.size() - 1);
        }
        ajout = true;
    }
    const bool scelle = Sceller && !LigneDebut.empty() && !LigneFin.empty();
    if (scelle) lignes.front() = LigneDebut + " " + std::string(kChiffresSceau, '0');
    // Kept from one write to the next with its storage.
    static std::string texte;
    const auto assembler = [&] {
        texte.clear();
        size_t taille = 0;
        for (const auto& l : lignes) taille += l.size() + finLigne.size();
        texte.reserve(taille);
        for (size_t i = 0; i < lignes.size(); ++i) {
            texte += lignes[i];
            if (i + 1 < lignes.size() || finLigneFinale || ajout) texte += finLigne;
        }
    };
    // A file read with lines in Windows-1252 is written line by line, each in the encoding it was read
    // in (a line the reading would then take otherwise goes in UTF-8), so that no line reads
    // otherwise than it was written, and the lines not written keep their bytes.
    const auto encoder = [&](std::string& octets) {
        octets.clear();
        if (bom) octets.assign("\xEF\xBB\xBF");
        for (size_t i = 0; i < lignes.size(); ++i) {
            // A line read both ways that still reads as it did keeps its bytes.
            if (i < melees.size() && !melees[i].empty() && LireLigne(melees[i]) == lignes[i]) octets += melees[i];
            else EcrireLigne(lignes[i], encodages[i], octets);
            if (i + 1 < lignes.size() || finLigneFinale || ajout) octets += finLigne;
        }
    };
    const bool parLigne = !encodages.empty();
    if (!parLigne) assembler();
    // UTF-8 without a mark is the text itself.
    const bool tel = !parLigne && !bom;
    std::string octets;
    if (parLigne) encoder(octets);
    else if (!tel) octets = Encoder(texte, Encodage::Utf8, bom);
    if (scelle) {
        // The check is made over the lines a reader will find in these very bytes (a value holding a
        // line break): the game never writes a seal that its own reading then finds broken. The
        // digits of the first line change nothing of the rest.
        TexteDecode relu;
        std::vector<Encodage> encodagesRelus;
        DecoderLignes(tel ? std::string_view(texte) : std::string_view(octets), relu, encodagesRelus);
        const std::vector<std::string> lues = DecouperLignes(relu.texte);
        lignes.front() = LigneDebut + " " + Hexadecimal(Empreinte(lues, 1, DerniereNonBlanche(lues)));
        if (parLigne) {
            encoder(octets);
        } else {
            assembler();
            if (!tel) octets = Encoder(texte, Encodage::Utf8, bom);
        }
    }
    // The lines go back to the parsed copy, emptied: the next parse writes over their storage.
    f.lignes = std::move(lignes);
    // The folders are made when the file cannot be written without them.
    const Ecriture ecriture = EcritureDurable ? Ecriture::Durable : Ecriture::Rapide;
    if (!EcrireFichierAtomique(f.chemin, tel ? texte : octets, ecriture)) {
        std::error_code ec;
        if (!fs::create_directories(f.chemin.parent_path(), ec) ||
            !EcrireFichierAtomique(f.chemin, tel ? texte : octets, ecriture))
            return false;
    }
    // The next read parses the new file. An unwatched path is resolved again: the folders just
    // created may now be watched.
    if (!f.surveille) g_chemins.erase(nom);
    return true;
}

std::vector<std::string> ClsFicINI::ListerFichiers(std::string_view dossier, std::string_view extension) {
    Synchroniser();
    const std::string extensionPliee = Replier(extension);
    const auto concerne = [&](const std::string& plie) {
        return plie.size() > extensionPliee.size() &&
               plie.compare(plie.size() - extensionPliee.size(), extensionPliee.size(), extensionPliee) == 0;
    };
    const std::string nom(dossier);
    ListeDossier* liste = nullptr;
    ListeDossier lue;  // an unwatched folder's listing, for this call only
    if (auto it = g_dossiersJeu.find(nom); it != g_dossiersJeu.end()) {
        liste = it->second;
    } else {
        const auto chemin = ResoudreChemin(nom);
        if (!chemin) return {};
        const std::string reel = SansBarreFinale(chemin->string());
        // Watched before it is read, and resolved again unless every folder was watched already, as a
        // file's path is: a change after the watch began is reported.
        struct stat st {};
        bool deja = false;
        const bool surveille = !(::lstat(reel.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) &&
                               SurveillerDossiers(reel, deja) && (deja || ResoudreChemin(nom) == chemin);
        if (surveille) {
            auto [l, neuve] = g_listes.try_emplace(reel);
            if (neuve) {
                l->second.chemin = reel;
                if (!LireDossier(reel, l->second.entrees)) g_listes.erase(l);
                else liste = &l->second;
            } else {
                liste = &l->second;
            }
            if (liste) g_dossiersJeu[nom] = liste;
        }
        if (!liste) {
            lue.chemin = reel;
            LireDossier(reel, lue.entrees);
            liste = &lue;
        }
    }
    for (auto it = liste->entrees.begin(); it != liste->entrees.end();) {
        if (!concerne(it->first.first)) {
            ++it;
        } else if (!Preciser(*liste, it)) {
            // Read again from the start.
            const std::string reel = liste->chemin;
            OublierListes([&](const std::string& d) { return d == reel; });
            return ListerFichiers(dossier, extension);
        }
    }
    std::vector<std::string> noms;
    for (const auto& [cle, genre] : liste->entrees) {
        if (genre == Genre::Autre || !concerne(cle.first)) continue;
        struct stat st {};
        if (genre == Genre::Fichier ||
            (::stat((liste->chemin + '/' + cle.second).c_str(), &st) == 0 && S_ISREG(st.st_mode))) {
            noms.push_back(cle.second);
        }
    }
    return noms;
}

uint64_t ClsFicINI::NombreAnalyses() { return g_analyses; }
uint64_t ClsFicINI::NombreListes() { return g_nombreListes; }
uint64_t ClsFicINI::NombreResolutions() { return g_resolutions; }
void ClsFicINI::ViderCache() {
    g_cache.clear();
    g_chemins.clear();
    g_surveilles.clear();
    OublierToutesLesListes();
}
