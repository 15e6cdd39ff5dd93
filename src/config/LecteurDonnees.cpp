/*
 * Turns text data files into assignments on the rules tables. Each line is cleaned, then read as a
 * header if it has no '=' and as a key otherwise. Headers set the current table and item in Etat;
 * key lines are looked up among that table's descriptors, converted and passed to
 * TablesDonnees::Affecter. Etat starts afresh with each file while the tables carry over, so a
 * later file can address items an earlier one added. Malformed lines end in Fatale, whereas
 * unknown headers and keys are skipped.
 */
#include "config/LecteurDonnees.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <system_error>

#include "base/Encodage.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"

namespace fs = std::filesystem;

namespace ostra {
namespace {

// How far an item header may extend its table. With 5 items, number 8 is invalid under ParUn,
// which accepts at most number 6, while JusquAuNumero grows the table to 8 items. Identifiant
// looks up an existing building and never grows anything.
enum class Croissance { ParUn, JusquAuNumero, Identifiant };

struct EnteteElement {
    std::string_view prefixe;
    TableDonnees table;
    bool plus;           // "+" appends an item
    Croissance croissance;
    // When false, the header changes only the current item: its keys still go to the table chosen
    // earlier, so a group line such as "[Ressources]" has to come first.
    bool fixeTable;      // the header also makes its table the current one
};

// Item headers, in the order they are tested.
constexpr std::array<EnteteElement, NombreTablesDonnees> kEntetes = {{
    {"[Ressource_", TableDonnees::Ressources, false, Croissance::ParUn, false},
    {"[TerrainRessource_", TableDonnees::TerrainRessources, false, Croissance::ParUn, false},
    {"[Batiment_", TableDonnees::Batiments, false, Croissance::Identifiant, true},
    {"[Objet_", TableDonnees::Objets, true, Croissance::JusquAuNumero, true},
    {"[Peuple_", TableDonnees::Peuples, true, Croissance::ParUn, true},
    {"[Effet_", TableDonnees::Effets, true, Croissance::ParUn, true},
    {"[Race_", TableDonnees::Races, true, Croissance::JusquAuNumero, true},
    {"[Decor_", TableDonnees::Decors, true, Croissance::ParUn, false},
    {"[Resistance_", TableDonnees::Resistances, true, Croissance::JusquAuNumero, true},
    {"[Statut_", TableDonnees::Statuts, true, Croissance::JusquAuNumero, true},
}};

// Group names, in the order they are tested.
constexpr std::array<std::string_view, NombreTablesDonnees> kGroupes = {
    "Ressources", "Terrain_Ressources", "Batiments", "Objets", "Peuples",
    "Effets",     "Races",              "Decors",    "Resistances", "Statuts",
};

// Blanks are spaces only: a tab is not a blank for the data files.
std::string_view RognerEspaces(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

int32_t VersIndice(int64_t x) { return Borner32(x); }

// Compares canonical paths component by component, so a sibling folder whose name merely begins
// like the program folder's does not match, and symbolic links are followed before the comparison.
// A filesystem error answers false.
bool DansDossierProgramme(const fs::path& chemin) {
    std::error_code ec;
    // The program folder's canonical form is kept while the folder stays where it was set: making it
    // again cost a system call per folder above it, for every data file read.
    const fs::path* racine = DossierProgrammeCanonique();
    // Declared outside the block because racine may point to it until the end of the function.
    fs::path faite;
    if (!racine) {
        faite = fs::weakly_canonical(DossierProgramme(), ec);
        if (ec) return false;
        racine = &faite;
    }
    fs::path canonique = fs::weakly_canonical(chemin, ec);
    if (ec) return false;
    auto [a, b] = std::mismatch(racine->begin(), racine->end(), canonique.begin(), canonique.end());
    // The path is inside only if every component of the root was matched, which is when the first
    // iterator reaches the root's end.
    return a == racine->end();
}

// "Mods" becomes "Mods\" and "Mods/" is left alone. An empty name stays empty, so it does not turn
// into a root path.
std::string AvecSeparateur(std::string_view dossier) {
    std::string d(dossier);
    if (!d.empty() && d.back() != '\\' && d.back() != '/') d += '\\';
    return d;
}

}  // namespace

LecteurDonnees::LecteurDonnees(TablesDonnees& tables, TextesErreurDonnees textes, std::string suffixe,
                               std::string extension)
    : tables_(tables), textes_(std::move(textes)), suffixe_(std::move(suffixe)), extension_(std::move(extension)) {}

// The enum value is the position in kGroupes, and LireEntete casts a position back to
// TableDonnees, so both orders must stay identical.
std::string_view LecteurDonnees::NomTable(TableDonnees table) {
    return kGroupes[static_cast<size_t>(table)];
}

// Strips spaces, then leading tabs, then spaces again: two spaces, a tab, a space and "Nom=x" give
// "Nom=x". Tabs at the end of the line are kept.
std::string LecteurDonnees::Nettoyer_Ligne(std::string_view ligne) {
    ligne = RognerEspaces(ligne);
    while (!ligne.empty() && ligne.front() == '\t') ligne.remove_prefix(1);
    return std::string(RognerEspaces(ligne));
}

std::string LecteurDonnees::Lire_Cle(std::string_view ligne) {
    return std::string(RognerEspaces(ligne.substr(0, ligne.find('='))));
}

// Only the first '=' separates key from value, so "Nom=a=b" gives "a=b".
std::string LecteurDonnees::Lire_Valeur(std::string_view ligne) {
    auto egal = ligne.find('=');
    if (egal == std::string_view::npos) return "";
    return std::string(RognerEspaces(ligne.substr(egal + 1)));
}

// "Cle(3)" gives 3. A key lacking either bracket gives 0, the index used for keys written without
// one. Brackets in the wrong order, or content EntierStrict refuses, give nullopt, which LireCle
// treats as an invalid line.
std::optional<int32_t> LecteurDonnees::Lire_Indice_Cle(std::string_view cle) {
    auto ouvre = cle.find('(');
    auto ferme = cle.find(')');
    if (ouvre == std::string_view::npos || ferme == std::string_view::npos) return 0;
    if (ferme < ouvre) return std::nullopt;
    return EntierStrict(RognerEspaces(cle.substr(ouvre + 1, ferme - ouvre - 1)));
}

// Uses the same condition as Lire_Indice_Cle: with only one bracket present, the key is kept
// whole.
std::string LecteurDonnees::Retirer_Indice_Cle(std::string_view cle) {
    auto ouvre = cle.find('(');
    if (ouvre == std::string_view::npos || cle.find(')') == std::string_view::npos) return std::string(cle);
    return std::string(RognerEspaces(cle.substr(0, ouvre)));
}

// Callers count on this not returning: LireCle dereferences its optionals straight after the test
// that leads here.
void LecteurDonnees::LigneInvalide(std::string_view ligne, const Etat& etat, const std::string& chemin) const {
    std::string ou = chemin;
    if (etat.NumeroLigne > 0) ou += ":" + std::to_string(etat.NumeroLigne);
    Fatale(textes_.MessageErreurFichier + "\n" + ou + "\n" + textes_.MessageErreurLigne + std::string(ligne),
           textes_.TitreErreur);
}

void LecteurDonnees::Lire_Ligne(std::string_view ligne, Etat& etat, const std::string& chemin) {
    const std::string propre = Nettoyer_Ligne(ligne);
    // Tested on the cleaned line, so an indented comment is still a comment. A '#' or ';' further
    // along belongs to the key or value.
    if (propre.empty() || propre.front() == '#' || propre.front() == ';') return;
    if (propre.find('=') == std::string::npos) {
        LireEntete(propre, ligne, etat, chemin);
    } else {
        LireCle(propre, ligne, etat, chemin);
    }
}

// Returns false for an unknown header without touching etat, and Lire_Ligne ignores that result.
// The keys that follow therefore still act on the previous table and item.
bool LecteurDonnees::LireEntete(std::string_view propre, std::string_view ligne, Etat& etat,
                                const std::string& chemin) {
    for (const auto& e : kEntetes) {
        if (propre.substr(0, e.prefixe.size()) != e.prefixe) continue;
        // The item number runs from the prefix to the line's last character, which is dropped.
        if (propre.size() <= e.prefixe.size()) LigneInvalide(ligne, etat, chemin);
        // "[Objet_12]" gives "12". The length test above guarantees at least one character after
        // the prefix; without it the unsigned subtraction would wrap around.
        const std::string_view numero = propre.substr(e.prefixe.size(), propre.size() - e.prefixe.size() - 1);

        if (e.croissance == Croissance::Identifiant) {
            const int32_t indice = tables_.Chercher_Batiment_ID(numero);
            if (indice < 0) LigneInvalide(ligne, etat, chemin);
            etat.Element = indice;
            etat.Table = e.table;
            return true;
        }

        const int32_t nombre = tables_.Nombre(e.table);
        // "+" designates the position just after the last item: with 5 items it gives index 5,
        // which the growth below then creates. A number is 1-based in the file, so "[Race_3]"
        // gives 2.
        const int32_t indice = (e.plus && numero == "+") ? nombre : VersEntier32(Val(numero) - 1.0);
        if (indice < 0) {
            // "[Race_0]" addresses the races' table-level keys, like "[Races]".
            if (!(e.table == TableDonnees::Races && indice == -1)) LigneInvalide(ligne, etat, chemin);
        } else if (indice >= nombre) {
            if (e.croissance == Croissance::ParUn && indice > nombre) LigneInvalide(ligne, etat, chemin);
            // Agrandir takes a count, hence the + 1. The limit is tested first, so the table is
            // never asked to exceed NombreMaxElements.
            if (indice >= NombreMaxElements || !tables_.Agrandir(e.table, indice + 1)) {
                LigneInvalide(ligne, etat, chemin);
            }
        }
        etat.Element = indice;
        if (e.fixeTable) etat.Table = e.table;
        return true;
    }
    if (propre.size() >= 2 && propre.front() == '[' && propre.back() == ']') {
        const std::string_view nom = propre.substr(1, propre.size() - 2);
        for (size_t t = 0; t < kGroupes.size(); ++t) {
            if (nom != kGroupes[t]) continue;
            etat.Table = static_cast<TableDonnees>(t);
            // Other group lines keep the current item. For races, -1 means no item, which LireCle
            // accepts for keys allowed at table level.
            if (etat.Table == TableDonnees::Races) etat.Element = -1;
            return true;
        }
    }
    return false;  // no known header: the line is ignored
}

// Looks a key up through an index kept per table. The index stores pointers to the descriptors and
// is rebuilt when their address or number changes, so descriptors must not be altered in place.
const DescripteurCle* LecteurDonnees::TrouverCle(TableDonnees table, std::string_view cle) const {
    const auto cles = tables_.Cles(table);
    const auto t = static_cast<size_t>(table);
    if (t >= index_.size()) return nullptr;
    IndexCles& index = index_[t];
    if (index.debut != cles.data() || index.nombre != cles.size()) {
        index.debut = cles.data();
        index.nombre = cles.size();
        index.exactes.clear();
        index.suffixees.clear();
        for (const auto& d : cles) {
            // try_emplace keeps the first descriptor of a given name. A descriptor that is neither
            // Seul nor Aucun enters both maps and answers with or without the language suffix.
            if (d.Suffixe != SuffixeCle::Seul) index.exactes.try_emplace(d.Nom, &d);
            if (d.Suffixe != SuffixeCle::Aucun) index.suffixees.try_emplace(d.Nom + suffixe_, &d);
        }
    }
    const std::string nom(cle);
    // Exact names win over suffixed ones when both would match.
    if (auto it = index.exactes.find(nom); it != index.exactes.end()) return it->second;
    if (auto it = index.suffixees.find(nom); it != index.suffixees.end()) return it->second;
    return nullptr;
}

// Converts a reference to an index, following the descriptor's relative form. With 10 items in the
// referenced table and current index 4, "7" gives 6 in the three index forms that accept it; "-2"
// gives 7 for Table and 2 for ElementCourant. Nullopt marks an offset that cannot be read.
std::optional<int32_t> LecteurDonnees::Reference(const DescripteurCle& d, std::string_view v, const Etat& etat) const {
    // Offsets are added in 64 bits so that the sum cannot overflow before VersIndice narrows it.
    const int64_t dernier = static_cast<int64_t>(tables_.Nombre(d.TableReference)) - 1;
    const int64_t courant = etat.Element;
    const bool seul = v == "+" || v == "-";
    const bool signe = !v.empty() && (v.front() == '+' || v.front() == '-');
    auto decalage = [&]() -> std::optional<int64_t> {
        auto n = EntierStrict(v.substr(1));
        if (!n) return std::nullopt;
        return v.front() == '+' ? int64_t{*n} : -int64_t{*n};
    };
    const auto simple = [&]() { return VersEntier32(Val(v) - 1.0); };

    switch (d.Relative) {
        case FormeRelative::Aucune:
            return simple();
        case FormeRelative::DernierSeulement:
            return v == "+" ? VersIndice(dernier) : simple();
        case FormeRelative::Table:
        case FormeRelative::ElementCourant: {
            if (seul) return VersIndice(dernier);
            if (!signe) return simple();
            auto n = decalage();
            if (!n) return std::nullopt;
            return VersIndice((d.Relative == FormeRelative::Table ? dernier : courant) + *n);
        }
        case FormeRelative::NumeroPropre: {
            // This form gives a 1-based number, not an index: with current index 4, a lone sign
            // gives 5, "+2" gives 7 and "7" stays 7.
            if (seul) return VersIndice(courant + 1);
            if (!signe) return VersEntier32(Val(v));
            auto n = decalage();
            if (!n) return std::nullopt;
            return VersIndice(courant + 1 + *n);
        }
    }
    return std::nullopt;
}

void LecteurDonnees::LireCle(std::string_view propre, std::string_view ligne, Etat& etat, const std::string& chemin) {
    const std::string valeur = Lire_Valeur(propre);
    std::string cle = Lire_Cle(propre);
    const auto indice = Lire_Indice_Cle(cle);
    // Checked before the key is looked up, so a malformed index stops the loading even for a key
    // that would otherwise be skipped.
    if (!indice) LigneInvalide(ligne, etat, chemin);
    cle = Retirer_Indice_Cle(cle);

    if (!etat.Table) return;
    const TableDonnees table = *etat.Table;
    const DescripteurCle* d = TrouverCle(table, cle);
    if (!d) return;
    // A key whose condition does not hold is dropped before its item and value are examined, so
    // neither can make the line invalid.
    if (d->Active && !d->Active()) return;

    // The item the line acts on.
    int32_t element = -1;
    // Element stays -1 for table-level keys and for keys that choose the item themselves. Other
    // keys need an existing current item, except that ElementOuTable also accepts -1, as set by
    // "[Races]" or "[Race_0]".
    if (!d->ChoisitElement && d->Portee != PorteeCle::Table) {
        element = etat.Element;
        const bool niveauTable = d->Portee == PorteeCle::ElementOuTable && element == -1;
        if (!niveauTable && (element < 0 || element >= tables_.Nombre(table))) LigneInvalide(ligne, etat, chemin);
    }
    int32_t indiceListe = -1;
    if (d->Liste) {
        // With a DecalageListe of 1, "(3)" addresses list position 2, and a key without brackets
        // counts as 0, giving -1, an invalid line.
        const int64_t i = int64_t{*indice} - d->DecalageListe;
        if (i < 0 || i > std::numeric_limits<int32_t>::max()) LigneInvalide(ligne, etat, chemin);
        indiceListe = static_cast<int32_t>(i);
    }

    // Judged against the table's size when the line is read: an Existant reference can only name
    // an item already created, so the order of files and items matters.
    auto existe = [&](TableDonnees t, int32_t r) {
        switch (d->Existence) {
            case ExistenceReference::Libre: return true;
            case ExistenceReference::ExistantOuAucun:
                if (r == -1) return true;
                [[fallthrough]];
            case ExistenceReference::Existant: return r >= 0 && r < tables_.Nombre(t);
        }
        return false;
    };

    ValeurDonnee converti;
    switch (d->Conversion) {
        case ConversionCle::Texte: converti = valeur; break;
        case ConversionCle::Nombre: converti = Val(valeur); break;
        // Any non-zero number counts as set: 2 gives true here and false under DrapeauInverse.
        case ConversionCle::Drapeau: converti = Val(valeur) != 0.0; break;
        case ConversionCle::DrapeauInverse: converti = Val(valeur) == 0.0; break;
        case ConversionCle::Reference: {
            auto r = Reference(*d, valeur, etat);
            if (!r) LigneInvalide(ligne, etat, chemin);
            // Below -1 a reference designates nothing that can ever exist.
            if (d->Relative != FormeRelative::NumeroPropre && *r < -1) LigneInvalide(ligne, etat, chemin);
            if (!existe(d->TableReference, *r)) LigneInvalide(ligne, etat, chemin);
            converti = *r;
            break;
        }
        case ConversionCle::EntierStrict: {
            auto n = EntierStrict(valeur);
            if (!n) LigneInvalide(ligne, etat, chemin);
            converti = *n;
            break;
        }
        case ConversionCle::ReelStrict: {
            auto x = ReelStrict(valeur);
            if (!x) LigneInvalide(ligne, etat, chemin);
            converti = *x;
            break;
        }
        case ConversionCle::Identifiant: {
            const int32_t b = tables_.Chercher_Batiment_ID(valeur);
            if (b < 0 || !existe(TableDonnees::Batiments, b)) LigneInvalide(ligne, etat, chemin);
            // Such a key acts like a header: it moves the current item for the lines that follow
            // and assigns nothing. The current table stays the same.
            if (d->ChoisitElement) {
                etat.Element = b;
                return;
            }
            converti = b;
            break;
        }
    }

    // Carries both the converted value and the raw text, so valeur must not be moved from earlier.
    const Affectation a{table, element, *d, indiceListe, std::move(converti), valeur};
    switch (tables_.Affecter(a)) {
        case ResultatAffectation::Faite:
        case ResultatAffectation::CleInconnue: return;
        case ResultatAffectation::HorsLimites:
        case ResultatAffectation::ValeurInvalide: LigneInvalide(ligne, etat, chemin);
    }
}

void LecteurDonnees::Lire_Octets(std::string_view octets, const std::string& chemin) {
    const TexteDecode texte = Decoder(octets);
    // A file that decodes to nothing is reported like a missing one.
    if (texte.texte.empty()) {
        Fatale(textes_.MessageErreurFichierManquant + "\n" + chemin, textes_.TitreErreur);
    }
    Etat etat;
    for (const auto& ligne : DecouperLignes(texte.texte)) {
        ++etat.NumeroLigne;
        Lire_Ligne(ligne, etat, chemin);
    }
    // Counted only once all its lines have been processed.
    ++fichiersLus_;
}

namespace {
bool LireFichierDonnees(const fs::path& chemin, std::string& octets) {
    std::error_code ec;
    // The order matters: the content is read only after the path has proved to be a regular file
    // inside the program folder.
    return fs::is_regular_file(chemin, ec) && DansDossierProgramme(chemin) && LireFichier(chemin, octets);
}
}  // namespace

void LecteurDonnees::Charger_Fichier_Donnees(std::string_view chemin) {
    const auto resolu = ResoudreChemin(chemin);
    const std::string nom = resolu ? resolu->string() : std::string(chemin);
    std::string octets;
    if (!resolu || !LireFichierDonnees(*resolu, octets)) {
        Fatale(textes_.MessageErreurFichierManquant + "\n" + nom, textes_.TitreErreur);
    }
    Lire_Octets(octets, nom);
}

// Reads the files of one folder, then those of its direct subfolders if asked. A folder that does
// not exist is skipped silently, and one outside the program folder is only logged; a listed file
// that cannot be read ends the loading.
void LecteurDonnees::Charger_Dossier_Mods(std::string_view dossierJeu, bool sousDossiers) {
    const std::string dossier = AvecSeparateur(dossierJeu);
    const auto resolu = ResoudreChemin(dossier);
    if (!resolu) {
        Journaliser("mods: folder \"" + dossier + "\" is outside the program folder; not read");
        return;
    }
    std::error_code ec;
    if (!fs::is_directory(*resolu, ec)) return;
    const auto noms = ListerDossier(*resolu);
    for (const auto& nom : noms) {
        // Hidden files are not listed; the extension is compared exactly, case included.
        if (nom.front() == '.' || !NomFichierSur(nom)) continue;
        // The length is compared first, since the subtraction would wrap around for a name shorter
        // than the extension.
        if (nom.size() < extension_.size() || nom.compare(nom.size() - extension_.size(), extension_.size(), extension_) != 0) {
            continue;
        }
        const fs::path fichier = *resolu / nom;
        if (!fs::is_regular_file(fichier, ec)) continue;
        if (!DansDossierProgramme(fichier)) {
            Journaliser("mods: \"" + fichier.string() + "\" leads outside the program folder; not read");
            continue;
        }
        // Its type and place were just checked: it is read.
        std::string octets;
        if (!LireFichier(fichier, octets)) {
            Fatale(textes_.MessageErreurFichierManquant + "\n" + fichier.string(), textes_.TitreErreur);
        }
        Lire_Octets(octets, fichier.string());
    }
    if (!sousDossiers) return;
    std::vector<std::string> sous;
    for (const auto& nom : noms) {
        // A name containing a dot is never taken as a subfolder, so "Mod.old" is left out.
        if (nom.find('.') != std::string::npos || !NomFichierSur(nom)) continue;
        if (fs::is_directory(*resolu / nom, ec) && DansDossierProgramme(*resolu / nom)) sous.push_back(nom);
    }
    // Passing false stops the descent here: folders inside a subfolder are not visited.
    for (const auto& nom : sous) Charger_Dossier_Mods(dossier + nom + "\\", false);
}

// Loads the official mods, then those for the language, then the other mods with their subfolders.
// Each step works on tables already extended by the previous ones, so changing the order changes
// what "+" and relative references designate.
void LecteurDonnees::Charger_Mods(std::string_view cheminModsOfficiels, std::string_view dossierLangue,
                                  std::string_view cheminMods) {
    const std::string officiels = AvecSeparateur(cheminModsOfficiels);
    Charger_Dossier_Mods(officiels, false);
    // An empty language folder names the official folder again: it is not read twice.
    const std::string langue = officiels + std::string(dossierLangue);
    const auto a = ResoudreChemin(officiels);
    const auto b = ResoudreChemin(langue);
    std::error_code ec;
    // Canonical forms are compared because two different spellings can lead to the same folder. If
    // either path does not resolve, they count as different and Charger_Dossier_Mods handles the
    // refusal.
    const bool meme = a && b && fs::weakly_canonical(*a, ec) == fs::weakly_canonical(*b, ec);
    if (!dossierLangue.empty() && !meme) Charger_Dossier_Mods(langue, false);
    Charger_Dossier_Mods(cheminMods, true);
}

}  // namespace ostra
