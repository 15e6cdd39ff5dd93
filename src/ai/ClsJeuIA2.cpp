/*
 * Turns an AI plan, a text file of steps grouped by epoch, into lists in memory and back into
 * text. Charger_IA decodes the file, splits it into lines and adds each step it recognises to the
 * epoch the last "Age_" line chose. The editing methods reach epochs and steps through Epoque and
 * Etape, which give null outside the lists, so a bad index reads as zero, empty or false and a
 * write to it does nothing. Sauvegarder_IA writes what Texte_IA builds, in the encoding remembered
 * from the load. Numbers count from 1 in the file and from 0 in memory.
 */
#include "ai/ClsJeuIA2.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"
#include "config/ModMain.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFin = "#Fin";
constexpr int32_t kMaxEtapes = ostra::NombreMaxElements;

// The step words, by kind 3 to 6.
constexpr std::string_view kMotsFixes[] = {"Travailler", "Patrouiller", "Attaquer Ennemi", "Attaquer Donjon"};

// A whole number of 16 bits: "2.5" is no count of anything, and refuses the plan rather than being
// rounded into one.
std::optional<int16_t> Nombre16(std::string_view texte) {
    // The range is tested on the real number, before the cast, because casting a real that does
    // not fit in 16 bits is undefined. "40000" is refused here, while a negative whole number
    // passes.
    const auto v = ostra::ReelStrict(texte);
    if (!v || *v != std::trunc(*v) || *v < std::numeric_limits<int16_t>::min() ||
        *v > std::numeric_limits<int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int16_t>(*v);
}

// A number of the file counted from 1, turned into an index counted from 0 below `nombre`.
std::optional<int16_t> Indice(std::string_view texte, int32_t nombre) {
    // With `nombre` at 5, "1" gives 0 and "5" gives 4, while "0" and "6" are refused. A `nombre`
    // of 0 refuses everything.
    const auto n = Nombre16(texte);
    if (!n || *n < 1 || *n > nombre) return std::nullopt;
    return static_cast<int16_t>(*n - 1);
}

// The first building type whose identifier is `id`, exactly.
std::optional<int16_t> TrouverBatiment(const ClsJeuParam& p, std::string_view id) {
    for (int16_t i = 0; i < p.NombreTypeBatiments; ++i) {
        if (p.Batiment_ID(i) == id) return i;
    }
    return std::nullopt;
}

// substr stops at the end of the line, so a line shorter than the prefix compares unequal instead
// of reading past its end.
bool Commence(std::string_view ligne, std::string_view debut) { return ligne.substr(0, debut.size()) == debut; }

// A comment is one line of the file.
std::string UneLigne(std::string_view texte) {
    // A break left in a comment would put its remainder on a line of its own, which the next load
    // could take for a step. Each character is replaced separately, so "\r\n" becomes two spaces.
    std::string s(texte);
    for (char& c : s) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return s;
}

}  // namespace

// Returns false at the first line refused, after telling the player. The name, the player flag and
// the epochs are reset before the file is opened, so a refused file leaves the plan empty or
// filled up to the bad line, not as it was.
bool ClsJeuIA2::Charger_IA(std::string_view CheminFichier, std::string_view NomFichier, const ClsJeuParam& Parametres,
                           bool EstJoueur) {
    Nom = std::string(NomFichier);
    Joueur = EstJoueur;
    // A negative count is raised to 0 first, as its conversion to size_t would ask for a huge
    // list.
    Epoques.assign(static_cast<size_t>(std::max<int16_t>(Parametres.NombreEpoques, 0)), EpoqueIA{});

    const std::string cheminJeu = std::string(CheminFichier) + std::string(NomFichier);
    const auto resolu = ostra::ResoudreChemin(cheminJeu);
    const std::string affiche = resolu ? resolu->string() : cheminJeu;
    auto invalide = [&](size_t numeroLigne) {
        std::string ou = affiche;
        if (numeroLigne > 0) ou += ":" + std::to_string(numeroLigne);
        ostra::Dialogues().Message("Le fichier " + ou + " est invalide.", "Erreur", ostra::Icone::Critique);
        return false;
    };

    std::string octets;
    std::error_code ec;
    // The order matters: `resolu` must be known to hold a path before it is dereferenced. The
    // error code keeps is_regular_file from throwing.
    if (!ostra::NomFichierSur(NomFichier) || !resolu || !fs::is_regular_file(*resolu, ec) ||
        !ostra::LireFichier(*resolu, octets)) {
        return invalide(0);
    }
    const ostra::TexteDecode texte = ostra::Decoder(octets);
    // Kept for Sauvegarder_IA, so that a plan loaded and saved again stays in the encoding it came
    // in.
    encodage_ = texte.encodage;
    bom_ = texte.bom;
    const std::vector<std::string> lignes = ostra::DecouperLignes(texte.texte);

    size_t i = 0;
    size_t fin = lignes.size();
    if (fin > 0 && Commence(lignes[0], "#")) {
        Commentaire = lignes[0].substr(1);
        i = 1;
    }
    // The end marker is the last line that is not empty; a file without it loses no line.
    while (fin > i && lignes[fin - 1].empty()) --fin;
    // Left in, the marker would be read by the "#" branch below as the comment "Fin" of the last
    // epoch.
    if (fin > i && lignes[fin - 1] == kFin) --fin;

    // Steps met before any "Age_" line go to the first epoch.
    int32_t epoque = 0;
    int32_t etape = 0;
    for (; i < fin; ++i) {
        const std::string_view L = lignes[i];
        const size_t numero = i + 1;
        // Stores a step at the current place, cutting what an epoch written again had after it.
        auto stocker = [&](int16_t categorie, int16_t valeur, int16_t quantite) {
            // A plan without epochs has nowhere to put a step, so its first step line refuses the
            // file. When an epoch of three steps is opened again, its first new step resizes the
            // list to 1 and the old three are gone; opened again without steps, it keeps them.
            if (epoque < 0 || static_cast<size_t>(epoque) >= Epoques.size() || etape >= kMaxEtapes) return false;
            auto& liste = Epoques[static_cast<size_t>(epoque)].Etapes;
            liste.resize(static_cast<size_t>(etape) + 1);
            liste[static_cast<size_t>(etape)] = EtapeIA{categorie, valeur, quantite};
            ++etape;
            return true;
        };
        // An unknown identifier opens the plan in the text editor and names the line and epoch.
        // Callers then return false directly, without `invalide`, so that a second message does
        // not follow.
        auto batiment = [&](std::string_view id) -> std::optional<int16_t> {
            if (auto b = TrouverBatiment(Parametres, id)) return b;
            if (resolu) ModMain::Ouvrir_Editeur_Texte(resolu->string());
            ostra::Dialogues().Message("Erreur dans le fichier d'IA : " + Nom + "\n\r" + "A la ligne : " + std::string(L) +
                                           " de l'époque " + std::to_string(epoque + 1),
                                       "Erreur", ostra::Icone::Critique);
            return std::nullopt;
        };
        // "Ressource_" and "Objet_": a number counted from 1 below `nombre`, "=", a quantity.
        auto avecQuantite = [&](std::string_view reste, int16_t categorie, int32_t nombre) {
            // For "Ressource_2=50" the rest is "2=50": the index becomes 1 and the quantity 50.
            // `stocker` comes last in the chain, so nothing is stored when either number is
            // refused.
            const size_t egal = reste.find('=');
            if (egal == std::string_view::npos) return false;
            const auto valeur = Indice(reste.substr(0, egal), nombre);
            const auto quantite = Nombre16(reste.substr(egal + 1));
            return valeur && quantite && stocker(categorie, *valeur, *quantite);
        };

        if (Commence(L, "Age_")) {
            const auto n = Indice(L.substr(4), static_cast<int32_t>(Epoques.size()));
            if (!n) return invalide(numero);
            epoque = *n;
            // Steps are placed by this counter, so each heading starts again at the front of its
            // list.
            etape = 0;
        } else if (Commence(L, "#")) {
            if (static_cast<size_t>(epoque) >= Epoques.size()) return invalide(numero);
            Epoques[static_cast<size_t>(epoque)].Commentaire = std::string(L.substr(1));
        } else if (Commence(L, "Ressource_")) {
            if (!avecQuantite(L.substr(10), CategorieRessource, Parametres.NombreRessources)) return invalide(numero);
        } else if (Commence(L, "Batiment_")) {
            const auto b = batiment(L.substr(9));
            if (!b) return false;
            if (!stocker(CategorieBatiment, *b, 0)) return invalide(numero);
            // Set only once the step is stored, which has proved `epoque` to be a valid index. A
            // "GagnerArgent_" line names a building too but leaves this flag alone.
            Epoques[static_cast<size_t>(epoque)].BatimentDefini = true;
        } else if (Commence(L, "Objet_")) {
            if (!avecQuantite(L.substr(6), CategorieObjet, Parametres.NombreObjets)) return invalide(numero);
        } else if (Commence(L, "ChangerMode_")) {
            const auto mode = Indice(L.substr(12), NombreModes);
            if (!mode || !stocker(CategorieChangerMode, *mode, 0)) return invalide(numero);
        } else if (Commence(L, "GagnerArgent_")) {
            const std::string_view reste = L.substr(13);
            const size_t egal = reste.find('=');
            if (egal == std::string_view::npos) return invalide(numero);
            // The building is looked up before the quantity is read, so a line wrong in both gets
            // the building message.
            const auto b = batiment(reste.substr(0, egal));
            if (!b) return false;
            const auto quantite = Nombre16(reste.substr(egal + 1));
            if (!quantite || !stocker(CategorieGagnerArgent, *b, *quantite)) return invalide(numero);
        } else {
            // The kind is CategorieTravailler plus the position in kMotsFixes, so the table and
            // the four constants must keep the same order: "Attaquer Ennemi", at 2, gives
            // CategorieTravailler + 2. A line matching no word is skipped without a message, which
            // lets through the blank lines Texte_IA writes.
            for (int16_t k = 0; k < 4; ++k) {
                if (L == kMotsFixes[k]) {
                    if (!stocker(static_cast<int16_t>(CategorieTravailler + k), 0, 0)) return invalide(numero);
                    break;
                }
            }
        }
    }
    return true;
}

// Builds text that Charger_IA can read back, with CR LF line ends. The epochs written follow the
// count in `Parametres`, not the size of the list: one missing from the plan still gets its
// heading and an empty comment.
std::string ClsJeuIA2::Texte_IA(const ClsJeuParam& Parametres) const {
    std::string t;
    auto ligne = [&t](std::string_view s) {
        t += s;
        t += "\r\n";
    };
    // Gives nothing for a step whose kind or value is out of range, and that step is left out. The
    // setters store any value unchecked, and a single such line would make the next load refuse
    // the whole file.
    auto ligneEtape = [&Parametres](const EtapeIA& s) -> std::optional<std::string> {
        auto dans = [](int16_t v, int32_t nombre) { return v >= 0 && v < nombre; };
        switch (s.Categorie) {
            case CategorieRessource:
                if (!dans(s.Valeur, Parametres.NombreRessources)) return std::nullopt;
                return "Ressource_" + std::to_string(s.Valeur + 1) + "=" + std::to_string(s.Quantite);
            case CategorieBatiment:
                if (!dans(s.Valeur, Parametres.NombreTypeBatiments)) return std::nullopt;
                return "Batiment_" + Parametres.Batiment_ID(s.Valeur);
            case CategorieObjet:
                if (!dans(s.Valeur, Parametres.NombreObjets)) return std::nullopt;
                return "Objet_" + std::to_string(s.Valeur + 1) + "=" + std::to_string(s.Quantite);
            case CategorieTravailler:
            case CategoriePatrouiller:
            case CategorieAttaquerEnnemi:
            case CategorieAttaquerDonjon: return std::string(kMotsFixes[s.Categorie - CategorieTravailler]);
            case CategorieChangerMode:
                if (!dans(s.Valeur, NombreModes)) return std::nullopt;
                return "ChangerMode_" + std::to_string(s.Valeur + 1);
            case CategorieGagnerArgent:
                if (!dans(s.Valeur, Parametres.NombreTypeBatiments)) return std::nullopt;
                return "GagnerArgent_" + Parametres.Batiment_ID(s.Valeur) + "=" + std::to_string(s.Quantite);
            default: return std::nullopt;
        }
    };

    ligne("#" + UneLigne(Commentaire));
    ligne("");
    for (int16_t e = 0; e < Parametres.NombreEpoques; ++e) {
        ligne("Age_" + std::to_string(e + 1));
        const EpoqueIA* epoque = Epoque(e);
        ligne("#" + (epoque ? UneLigne(epoque->Commentaire) : std::string()));
        if (epoque) {
            for (const auto& s : epoque->Etapes) {
                if (auto l = ligneEtape(s)) ligne(*l);
            }
        }
        ligne("");
    }
    ligne(kFin);
    return t;
}

bool ClsJeuIA2::Sauvegarder_IA(std::string_view CheminFichier, std::string_view NomFichier,
                               const ClsJeuParam& Parametres) const {
    // A refused name or an unresolved path returns false silently; only a failed write is logged.
    if (!ostra::NomFichierSur(NomFichier)) return false;
    const auto resolu = ostra::ResoudreChemin(std::string(CheminFichier) + std::string(NomFichier));
    if (!resolu) return false;
    const bool ecrit = ostra::EcrireFichierAtomique(*resolu, ostra::Encoder(Texte_IA(Parametres), encodage_, bom_));
    if (!ecrit) ostra::Journaliser("AI plan \"" + resolu->string() + "\" could not be written");
    return ecrit;
}

bool ClsJeuIA2::Creer_IA_Vierge(std::string_view CheminFichier, std::string_view NomFichier,
                                const ClsJeuParam& Parametres) const {
    // A separate plan is filled and saved, so the one in this object is untouched and its
    // remembered encoding is not used. Each epoch gets one work step.
    ClsJeuIA2 vierge;
    vierge.Epoques.assign(static_cast<size_t>(std::max<int16_t>(Parametres.NombreEpoques, 0)), EpoqueIA{});
    for (auto& e : vierge.Epoques) e.Etapes.push_back(EtapeIA{CategorieTravailler, 0, 0});
    return vierge.Sauvegarder_IA(CheminFichier, NomFichier, Parametres);
}

ClsJeuIA2::EpoqueIA* ClsJeuIA2::Epoque(int16_t NumeroEpoque) {
    if (NumeroEpoque < 0 || static_cast<size_t>(NumeroEpoque) >= Epoques.size()) return nullptr;
    return &Epoques[static_cast<size_t>(NumeroEpoque)];
}

const ClsJeuIA2::EpoqueIA* ClsJeuIA2::Epoque(int16_t NumeroEpoque) const {
    // Casting const away is sound here, as the other overload only reads and its result is handed
    // back as const.
    return const_cast<ClsJeuIA2*>(this)->Epoque(NumeroEpoque);
}

// The pointer goes into the epoch's vector: adding or removing steps may leave it dangling, so it
// should not be kept across such a call.
ClsJeuIA2::EtapeIA* ClsJeuIA2::Etape(int16_t NumeroEpoque, int16_t NumeroEtape) {
    EpoqueIA* e = Epoque(NumeroEpoque);
    if (!e || NumeroEtape < 0 || static_cast<size_t>(NumeroEtape) >= e->Etapes.size()) return nullptr;
    return &e->Etapes[static_cast<size_t>(NumeroEtape)];
}

const ClsJeuIA2::EtapeIA* ClsJeuIA2::Etape(int16_t NumeroEpoque, int16_t NumeroEtape) const {
    return const_cast<ClsJeuIA2*>(this)->Etape(NumeroEpoque, NumeroEtape);
}

void ClsJeuIA2::Ajouter_Etape(int16_t NumeroEpoque, int16_t NumeroEtape) {
    EpoqueIA* e = Epoque(NumeroEpoque);
    // The count is a 16-bit number too: at most 32767 steps.
    if (!e || NumeroEtape < 0 || NumeroEtape >= kMaxEtapes) return;
    // The list ends exactly at NumeroEtape. From five steps, 7 gives eight, the new ones
    // default-made, but 2 cuts the list to three.
    e->Etapes.resize(static_cast<size_t>(NumeroEtape) + 1);
}

void ClsJeuIA2::Intervertir_Etapes(int16_t NumeroEpoque, int16_t Indice1, int16_t Indice2) {
    EtapeIA* a = Etape(NumeroEpoque, Indice1);
    EtapeIA* b = Etape(NumeroEpoque, Indice2);
    if (a && b) std::swap(*a, *b);
}

void ClsJeuIA2::Supprimer_Etape(int16_t NumeroEpoque, int16_t Indice) {
    // This test also proves that the epoch exists, so the next line can dereference it. Steps
    // after the removed one move down by one index.
    if (!Etape(NumeroEpoque, Indice)) return;
    auto& liste = Epoque(NumeroEpoque)->Etapes;
    liste.erase(liste.begin() + Indice);
}

int16_t ClsJeuIA2::Definir_NombreEtapes(int16_t NumeroEpoque) const {
    const EpoqueIA* e = Epoque(NumeroEpoque);
    // The cast holds because both places that grow a list by index, the load and Ajouter_Etape,
    // stop at kMaxEtapes.
    return e ? static_cast<int16_t>(e->Etapes.size()) : int16_t{0};
}

std::string ClsJeuIA2::Definir_Commentaire(int16_t NumeroEpoque) const {
    const EpoqueIA* e = Epoque(NumeroEpoque);
    return e ? e->Commentaire : std::string();
}

// The overload with a value is the setter, as in the pairs below. Line breaks are kept in memory
// and flattened only when the text is built.
void ClsJeuIA2::Definir_Commentaire(int16_t NumeroEpoque, std::string Valeur) {
    if (EpoqueIA* e = Epoque(NumeroEpoque)) e->Commentaire = std::move(Valeur);
}

int16_t ClsJeuIA2::Definir_Categorie(int16_t NumeroEpoque, int16_t NumeroEtape) const {
    const EtapeIA* s = Etape(NumeroEpoque, NumeroEtape);
    // A missing step also gives 0, which the caller cannot tell from a stored 0.
    return s ? s->Categorie : int16_t{0};
}

void ClsJeuIA2::Definir_Categorie(int16_t NumeroEpoque, int16_t NumeroEtape, int16_t Valeur) {
    if (EtapeIA* s = Etape(NumeroEpoque, NumeroEtape)) s->Categorie = Valeur;
}

int16_t ClsJeuIA2::Definir_Valeur(int16_t NumeroEpoque, int16_t NumeroEtape) const {
    const EtapeIA* s = Etape(NumeroEpoque, NumeroEtape);
    return s ? s->Valeur : int16_t{0};
}

// The value counts from 0, one less than the number shown in the file, and its meaning depends on
// the step's kind: a resource, building, object or mode.
void ClsJeuIA2::Definir_Valeur(int16_t NumeroEpoque, int16_t NumeroEtape, int16_t Valeur) {
    if (EtapeIA* s = Etape(NumeroEpoque, NumeroEtape)) s->Valeur = Valeur;
}

int16_t ClsJeuIA2::Definir_Quantite(int16_t NumeroEpoque, int16_t NumeroEtape) const {
    const EtapeIA* s = Etape(NumeroEpoque, NumeroEtape);
    return s ? s->Quantite : int16_t{0};
}

// The quantity reaches the file only for resource, object and "GagnerArgent_" steps; for the other
// kinds it is lost on saving.
void ClsJeuIA2::Definir_Quantite(int16_t NumeroEpoque, int16_t NumeroEtape, int16_t Valeur) {
    if (EtapeIA* s = Etape(NumeroEpoque, NumeroEtape)) s->Quantite = Valeur;
}

bool ClsJeuIA2::Definir_BatimentDefini(int16_t NumeroEpoque) const {
    const EpoqueIA* e = Epoque(NumeroEpoque);
    return e && e->BatimentDefini;
}
