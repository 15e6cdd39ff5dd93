#include "saves/ModSavPerso.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "engine/JournalMessages.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuRessources.h"
#include "saves/ModSavPersoInterne.h"

namespace fs = std::filesystem;

namespace ModSavPerso {

namespace {

EtatJeu& ESavPerso() { return ostra::Etat(); }

// A value that does not fit its field, or a file that is not whole (`cle` empty, `valeur` saying
// why): the file is invalid.
struct ValeurInvalide {
    std::string cle;
    std::string valeur;
    // A key of the game's own file missing, or its sex misread: what a byte that is not UTF-8 does.
    bool texteMal = false;
};

// The lines the game's own character files begin and end with: a file that begins with the first
// and lacks the last was cut short. Files written before them, or by hand, have neither.
constexpr std::string_view kLigneDebut = ClsFicINI::LigneDebutPersonnage;
constexpr const char* kLigneFin = "; Ostravane - fin du personnage";

// Whether the leading-number parse finds a number at the start of the text (it reads 0 otherwise).
bool NombreEnTete(std::string_view t) {
    size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const auto chiffre = [&t](size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
    return chiffre(i) || (i < t.size() && t[i] == '.' && chiffre(i + 1));
}

// What a missing key of a file the game wrote says after the key.
constexpr const char* kCleManquante = " manque";

// Reads the keys of the pointed section. A number key that is there must hold a number, within its
// field's range; a missing key reads 0, or "" for a text. The strict reading names the damage of a
// file whose seal no longer matches: there every key the game writes must be there, and a number key
// must hold a number and nothing else.
class LecteurSavPerso {
public:
    explicit LecteurSavPerso(ClsFicINI& f, bool strict = false) : f_(f), strict_(strict) {}
    // The same file read with a missing key reading 0.
    LecteurSavPerso Facultatif() const { return LecteurSavPerso(f_); }
    std::string Texte(const std::string& cle) {
        Lire(cle);
        return t_;
    }
    // The text of a number key, "" when the key is missing.
    const std::string& Nombre(const std::string& cle) {
        if (Lire(cle) && (!NombreEnTete(t_) || (strict_ && !ostra::ReelStrict(t_)))) throw ValeurInvalide{cle, t_};
        return t_;
    }
    double Reel(const std::string& cle) {
        const double v = ostra::Val(Nombre(cle));
        // The leading-number parse gives the largest real for a number beyond the range of reals.
        if (!std::isfinite(v) || std::fabs(v) >= DBL_MAX) throw ValeurInvalide{cle, t_};
        return v;
    }
    int64_t Entier(const std::string& cle, int64_t min, int64_t max) {
        const double v = ostra::Arrondir(ostra::Val(Nombre(cle)));
        if (!(v >= static_cast<double>(min) && v <= static_cast<double>(max))) throw ValeurInvalide{cle, t_};
        return static_cast<int64_t>(v);
    }
    int16_t Entier16(const std::string& cle) { return static_cast<int16_t>(Entier(cle, INT16_MIN, INT16_MAX)); }
    int32_t Entier32(const std::string& cle) { return static_cast<int32_t>(Entier(cle, INT32_MIN, INT32_MAX)); }

private:
    bool Lire(const std::string& cle) {
        if (f_.Lire(cle, t_)) return true;
        if (strict_) throw ValeurInvalide{"", "[" + f_.Section + "] " + cle + kCleManquante, true};
        return false;
    }

    ClsFicINI& f_;
    bool strict_;
    std::string t_;
};

size_t Compte(int32_t n) { return static_cast<size_t>(std::max(n, 0)); }

// Everything the character section holds, read and checked before anything of the character changes.
struct ContenuPerso : ChoixEtAcquis {
    int16_t Race = 0;
    int32_t Equipe = 0;
};

const char* const kClesCarac[6] = {"Vie", "Energie", "Magie", "Moral", "Attaque", "Défense"};

// Whether a file's sex value names a woman. The check of a sealed file whose lines changed (strict)
// asks for one of the two words the save writes, as they stand. Any other reading takes the leading
// word, as it takes a number's leading number: "Féminin" followed by anything but a letter or a digit
// (a comment, a no-break space or another byte an editor in Windows-1252 left after it) is a woman.
bool Sexe_Feminin(std::string_view valeur, bool strict) {
    constexpr std::string_view kFeminin = "Féminin";
    if (strict || valeur.substr(0, kFeminin.size()) != kFeminin) return valeur == kFeminin;
    const std::string_view suite = valeur.substr(kFeminin.size());
    if (suite.empty()) return true;
    const auto c = static_cast<unsigned char>(suite[0]);
    if (c < 0x80) return !std::isalnum(c);
    // A letter of the Latin alphabets (U+00C0 to U+024F but the signs × and ÷) goes on with the word.
    uint32_t cp = 0;
    if (suite.size() >= 2 && c >= 0xC3 && c <= 0xC9)
        cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(suite[1]) & 0x3Fu);
    return !(cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7);
}

std::string NonUtf8(long ligne) { return "abîmé : sa ligne " + std::to_string(ligne) + " n'est pas en UTF-8"; }

ContenuPerso Lire_Cles(LecteurSavPerso& l, const ClsJeuParam& p, bool strict);

// Names what changed in a file the game sealed whose lines no longer match their seal: a NUL byte (a
// stretch zeroed), its character section gone (its header changed), a key twice, a key of the
// character's save missing, a value that is no longer a number or no longer a sex the game writes, a
// byte that is not UTF-8 where it made a key miss or among lines in UTF-8; else the seal itself.
// Throws ValeurInvalide.
[[noreturn]] void Nommer_Alteration(ClsFicINI& f, const ClsJeuParam& p) {
    const ClsFicINI::Texte t = f.Decrire();
    if (t.LigneNul > 0) throw ValeurInvalide{"", "abîmé : un octet nul à la ligne " + std::to_string(t.LigneNul)};
    if (!t.Section) throw ValeurInvalide{"", "sa section [" + f.Section + "]" + kCleManquante};
    if (t.LigneDoublon > 0)
        throw ValeurInvalide{"", "abîmé : la ligne " + std::to_string(t.LigneDoublon) + " donne encore la clé " + t.CleDoublon};
    LecteurSavPerso l(f, true);
    try {
        Lire_Cles(l, p, true);
    } catch (const ValeurInvalide& v) {
        // A byte that is not UTF-8 in a key has its line read as Windows-1252, and the key misses:
        // that byte is what is wrong.
        if (const long ligne = v.texteMal ? t.LigneNonUtf8 : 0; ligne > 0) throw ValeurInvalide{"", NonUtf8(ligne)};
        throw;
    }
    // A line that is not UTF-8 among lines that are (accented letters in UTF-8): what an editor in
    // Windows-1252 leaves where it changed the file. A file wholly in Windows-1252 is not blamed so.
    if (t.LigneNonUtf8 > 0 && t.LigneUtf8 > 0) throw ValeurInvalide{"", NonUtf8(t.LigneNonUtf8)};
    throw ValeurInvalide{"", "abîmé : ses lignes ne répondent plus à sa première"};
}

// Refuses a file that is there but not whole or changed since the game sealed it: unreadable, empty,
// cut short after its first line, its first line changed, written to after its last line, its lines no
// longer matching their seal, or (without the game's lines) lacking its race, the least a character
// file holds. A missing file is no fault (a new character). Throws ValeurInvalide.
void Verifier_Entier(ClsFicINI& f, const ClsJeuParam& p) {
    switch (f.Examiner()) {
        case ClsFicINI::EtatFichier::Absent:
        // Sealed and matching: the game's own file as it wrote it. A key it lacks was added to the
        // rules' tables after the write and takes its default.
        case ClsFicINI::EtatFichier::Scelle:
        // The game's two lines without a seal: a file of an earlier version, which framed the team,
        // treasure and interface writes too, around a file written by hand. It reads as it always did.
        case ClsFicINI::EtatFichier::Entier: return;
        case ClsFicINI::EtatFichier::Altere: Nommer_Alteration(f, p);
        case ClsFicINI::EtatFichier::Entame: {
            const ClsFicINI::Texte t = f.Decrire();
            throw ValeurInvalide{"", t.LigneNonUtf8 > 0 ? NonUtf8(t.LigneNonUtf8) : "abîmé : sa première ligne a changé"};
        }
        case ClsFicINI::EtatFichier::Illisible: throw ValeurInvalide{"", "illisible"};
        case ClsFicINI::EtatFichier::Vide: throw ValeurInvalide{"", "vide"};
        case ClsFicINI::EtatFichier::Coupe: {
            // Its last line there but followed by more is no file cut short: it was written to after.
            const ClsFicINI::Texte t = f.Decrire();
            if (t.LigneApresFin > 0)
                throw ValeurInvalide{"", "abîmé : la ligne " + std::to_string(t.LigneApresFin) + " suit sa dernière ligne"};
            throw ValeurInvalide{"", "incomplet : sa dernière ligne manque"};
        }
        case ClsFicINI::EtatFichier::SansCadre: {
            std::string race;
            if (!f.Lire("Race", race)) throw ValeurInvalide{"Race", race};
            return;
        }
    }
}

// Reads the section the reader points at. A key missing reads 0, or "" for a text: a file written by
// hand holds what its writer chose, one sealed by the game before a table of the rules grew lacks that
// table's new keys. Throws ValeurInvalide.
ContenuPerso Lire_Contenu(ClsFicINI& f, const ClsJeuParam& p) {
    Verifier_Entier(f, p);
    LecteurSavPerso l(f);
    return Lire_Cles(l, p, false);
}

ContenuPerso Lire_Cles(LecteurSavPerso& l, const ClsJeuParam& p, bool strict) {
    ContenuPerso c;
    c.Race = l.Entier16("Race");
    // The race indexes every race table: one outside the table cannot be read on.
    if (c.Race < 0 || c.Race >= p.NombreRaces) throw ValeurInvalide{"Race", l.Texte("Race")};
    const std::string sexe = l.Texte("Sexe");
    c.Feminin = Sexe_Feminin(sexe, strict);
    if (strict && !c.Feminin && sexe != "Masculin") throw ValeurInvalide{"Sexe", sexe, true};
    // Written by the team's own writer, once chosen: a file may lack it.
    c.Equipe = l.Facultatif().Entier32("Equipe");
    c.ChoisirApparence = ostra::Val(l.Nombre("Apparence")) == 1;
    c.FichierApparence = l.Texte("FichierApparence");
    const int16_t couches = p.Race_DefinirNombreCategoriesApparences(c.Race);
    for (int32_t k = 1; k <= couches; ++k) c.FichiersApparenceBase.push_back(l.Texte("FichierApparenceBase" + std::to_string(k)));
    c.ChoisirIA = ostra::Val(l.Nombre("IA")) == 1;
    c.FichierIA = l.Texte("FichierIA");
    c.ChoisirIAScript = ostra::ValBooleen(l.Nombre("ChoisirIAScript"));
    c.FichierIAScript = l.Texte("FichierIAScript");
    c.Attitude = l.Entier16("Attitude");
    c.Formation = l.Entier16("Formation");
    for (int i = 0; i < 6; ++i) c.Exp[i] = l.Reel(kClesCarac[i]);
    // The numbered keys are built in one buffer: a character file is some two hundred of them.
    std::string cle;
    const auto numerotee = [&cle](const char* nom, int64_t n) -> const std::string& {
        return cle.assign(nom).append(std::to_string(n));
    };
    c.Speciales.reserve(Compte(p.NombreCompetencesSpeciales));
    c.Ressources.reserve(Compte(p.NombreRessources));
    c.Services.reserve(Compte(p.NombreServices - 1));
    c.Objets.reserve(Compte(p.NombreCompetencesObjets));
    c.Bestiaire.reserve(Compte(p.NombreRaces));
    for (size_t k = 1; k <= Compte(p.NombreCompetencesSpeciales); ++k)
        c.Speciales.push_back(l.Reel(numerotee("CompétenceSpéciale", static_cast<int64_t>(k))));
    for (size_t k = 1; k <= Compte(p.NombreRessources); ++k)
        c.Ressources.push_back(l.Reel(numerotee("CompétenceRessource", static_cast<int64_t>(k))));
    for (size_t k = 1; k <= Compte(p.NombreServices - 1); ++k)
        c.Services.push_back(l.Reel(numerotee("CompétenceService", static_cast<int64_t>(k))));
    for (int16_t i = 0; i < p.NombreCompetencesObjets; ++i)
        c.Objets.push_back(l.Reel(numerotee("CompétenceObjet", p.CompetenceObjet_Numero(i))));
    for (int16_t i = 0; i < p.NombreRaces; ++i)
        c.Bestiaire.push_back(l.Entier32(numerotee("BestiaireMonstre", p.Race_IndiceBestiaire(i))));
    return c;
}

// The player's choices as c holds them.
void Poser_Choix(const ChoixEtAcquis& c, ClsJeuPerso& perso) {
    perso.Feminin = c.Feminin;
    perso.ChoisirApparence = c.ChoisirApparence;
    perso.FichierApparence = c.FichierApparence;
    for (size_t k = 0; k < c.FichiersApparenceBase.size(); ++k)
        perso.Definir_FichierApparenceBase(static_cast<int16_t>(k), c.FichiersApparenceBase[k]);
    perso.ChoisirIA = c.ChoisirIA;
    perso.FichierIA = c.FichierIA;
    perso.ChoisirIAScript = c.ChoisirIAScript;
    perso.FichierIAScript = c.FichierIAScript;
    perso.Attitude = c.Attitude;
    perso.Formation = c.Formation;
}

// What it learnt as c holds it (the counts c holds; the character's others stay).
void Poser_Acquis(const ChoixEtAcquis& c, ClsJeuPerso& perso) {
    perso.ExpVie = c.Exp[0];
    perso.ExpEnergie = c.Exp[1];
    perso.ExpMagie = c.Exp[2];
    perso.ExpMoral = c.Exp[3];
    perso.ExpAttaque = c.Exp[4];
    perso.ExpDefense = c.Exp[5];
    for (size_t k = 0; k < c.Speciales.size(); ++k) perso.Definir_ExpSpeciales(static_cast<int32_t>(k), c.Speciales[k]);
    for (size_t k = 0; k < c.Ressources.size(); ++k) perso.Definir_ExpRessources(static_cast<int32_t>(k), c.Ressources[k]);
    for (size_t k = 0; k < c.Services.size(); ++k) perso.Definir_ExpServices(static_cast<int32_t>(k), c.Services[k]);
    for (size_t k = 0; k < c.Objets.size(); ++k) perso.Definir_ExpObjets(static_cast<int32_t>(k), c.Objets[k]);
    for (size_t k = 0; k < c.Bestiaire.size(); ++k) perso.Definir_Bestiaire(static_cast<int16_t>(k), c.Bestiaire[k]);
}

void Appliquer_Contenu(const ContenuPerso& c, std::string_view Nom, ClsJeuPerso& perso, ClsJeuParam& p,
                       bool BiensDeDepart) {
    double* jauges[6] = {&perso.Vie, &perso.Energie, &perso.Magie, &perso.Moral, &perso.Attaque, &perso.Defense};
    auto maxima = [&perso] {
        return std::array<double, 6>{perso.Definir_MaxVie(),    perso.Definir_MaxEnergie(), perso.Definir_MaxMagie(),
                                     perso.Definir_MaxMoral(),  perso.Definir_MaxAttaque(), perso.Definir_MaxDefense()};
    };
    // Each gauge keeps its share of the maximum (a gauge without maximum comes back full).
    float parts[6];
    const auto avant = maxima();
    for (int i = 0; i < 6; ++i) parts[i] = avant[i] > 0 ? static_cast<float>(*jauges[i] / avant[i]) : 1.0f;

    perso.Init_Carac(p);
    perso.Changer_Race_Personnage(c.Race, p, !BiensDeDepart);
    perso.Nom = std::string(Nom);
    perso.NumeroFief = c.Equipe;
    perso.ApparenceChoisie = 0;
    Poser_Choix(c, perso);
    Poser_Acquis(c, perso);

    perso.Gestion_Tous_Niveaux();
    const auto apres = maxima();
    for (int i = 0; i < 6; ++i) *jauges[i] = static_cast<double>(parts[i]) * apres[i];
    perso.Actualiser_Bonus();
}

// The file of Nom as it stands now: its path and a digest of its bytes (a folder or anything else that
// does not read is its path alone).
std::string Etat_Fichier(std::string_view Nom) {
    const auto& r = Parametres_SavPerso();
    const std::string relatif = r.CheminSavPerso + Nom_Fichier(Nom) + r.ExtensionFichiersPerso;
    const auto chemin = ostra::ResoudreChemin(relatif);
    if (!chemin) return relatif;
    std::string octets;
    if (!ostra::LireFichier(*chemin, octets)) return chemin->string();
    return chemin->string() + "|" + std::to_string(octets.size()) + "|" + std::to_string(std::hash<std::string>{}(octets));
}

void Signaler_Invalide(std::string_view Nom, const std::string& section, const ValeurInvalide& v) {
    const std::string texte = "Le fichier de personnage " + std::string(Nom) + " est invalide\n" +
                              (v.cle.empty() ? v.valeur : "[" + section + "] " + v.cle + "=" + v.valeur);
    ostra::Journaliser(texte);
    // Named once: the roster is filled again after every game and after each creation or deletion.
    if (!Parametres_SavPerso().FichiersSignales.insert(Etat_Fichier(Nom)).second) return;
    ostra::Dialogues().Message(texte, ostra::TitreJeu, ostra::Icone::Critique);
}

// The talents section: number of talent objects of the character's race.
int16_t NombreTalents(const ClsJeuPerso& perso) { return ESavPerso().Parametres->Race_NombreObjets(perso.Race); }

}  // namespace

// ---- Settings.

Reglages& Parametres_SavPerso() {
    auto& r = ESavPerso().SavPerso;
    if (!r) throw std::logic_error("ModSavPerso: the character-file settings are not read (Charger_Parametres)");
    return *r;
}

void Charger_Parametres() {
    auto& e = ESavPerso();
    auto& ini = *e.FichierIni;
    ini.Fichier = ini.Chemin + "SavPerso";
    ini.Section = "SavPerso";
    auto r = std::make_unique<Reglages>();
    r->CheminSavPerso = ini.Parametre("CheminSavPerso");
    r->ExtensionFichiersPerso = ini.Parametre("ExtensionFichiersPerso");
    if (!e.FichierIniPerso) e.FichierIniPerso = std::make_unique<ClsFicINI>(ClsFicINI::Journal::Garder);
    e.FichierIniPerso->ExtensionFichierINI = r->ExtensionFichiersPerso;
    r->SectionPerso = ini.Parametre("SectionPerso");
    r->SectionInterface = ini.Parametre("SectionInterface");
    r->SectionTalents = ini.Parametre("SectionTalents");
    r->SauvegardePeriodique = ostra::ValBooleen(ini.Parametre("SauvegardePeriodique"));
    r->PeriodeSauvegarde = ostra::VersEntier16(ostra::Val(ini.Parametre("PeriodeSauvegarde")));
    if (e.SavPerso) {
        r->DerniereSauvegardePeriodique = e.SavPerso->DerniereSauvegardePeriodique;
        r->FichiersSignales = e.SavPerso->FichiersSignales;
    }
    e.SavPerso = std::move(r);
}

ClsFicINI& Pointer(std::string_view Nom, const std::string& Section) {
    const auto& r = Parametres_SavPerso();
    auto& f = *ESavPerso().FichierIniPerso;
    f.ExtensionFichierINI = r.ExtensionFichiersPerso;
    f.Fichier = r.CheminSavPerso + Nom_Fichier(Nom);
    f.Section = Section;
    f.LigneDebut = kLigneDebut;
    f.LigneFin = kLigneFin;
    f.Sceller = true;
    f.EcritureDurable = true;
    return f;
}

ClsFicINI* Pointer_Partie(std::string_view Nom, const std::string& Section) {
    auto& f = Pointer(Nom, Section);
    switch (f.Examiner()) {
        case ClsFicINI::EtatFichier::Scelle: return &f;
        case ClsFicINI::EtatFichier::Entier:
            f.Sceller = false;
            return &f;
        case ClsFicINI::EtatFichier::SansCadre:
            f.LigneDebut.clear();
            f.LigneFin.clear();
            f.Sceller = false;
            return &f;
        default: return nullptr;
    }
}

bool Fichier_Intact(std::string_view Nom) {
    const auto& r = Parametres_SavPerso();
    try {
        Lire_Contenu(Pointer(Nom, r.SectionPerso), *ESavPerso().Parametres);
    } catch (const ValeurInvalide&) {
        ostra::Journaliser("Le fichier de personnage " + std::string(Nom) + " est invalide : il n'est pas récrit");
        return false;
    }
    return true;
}

std::string EcrireReelFichier(double x) {
    if (std::isfinite(x) && x == std::trunc(x) && std::fabs(x) < 1e15) return ostra::EcrireEntier(static_cast<int64_t>(x));
    char tampon[64];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::general, 15);
    return std::string(tampon, r.ptr);
}

// ---- The character section.

bool Charger_Perso(std::string_view Nom, ClsJeuPerso& Perso, bool BiensDeDepart) {
    if (Verifier_Nom(Nom) != RefusNom::Aucun) {
        ostra::Journaliser("Personnage refusé : nom de fichier invalide « " + std::string(Nom) + " »");
        return false;
    }
    const auto& r = Parametres_SavPerso();
    auto& p = *ESavPerso().Parametres;
    ContenuPerso c;
    try {
        c = Lire_Contenu(Pointer(Nom, r.SectionPerso), p);
    } catch (const ValeurInvalide& v) {
        Signaler_Invalide(Nom, r.SectionPerso, v);
        return false;
    }
    Appliquer_Contenu(c, Nom, Perso, p, BiensDeDepart);
    return true;
}

ChoixEtAcquis ChoixEtAcquis::De(const ClsJeuPerso& c) {
    ChoixEtAcquis f;
    f.Feminin = c.Feminin;
    f.ChoisirApparence = c.ChoisirApparence;
    f.FichierApparence = c.FichierApparence;
    for (int16_t k = 0; k < c.Nombre_ApparenceBase(); ++k) f.FichiersApparenceBase.push_back(c.Definir_FichierApparenceBase(k));
    f.ChoisirIA = c.ChoisirIA;
    f.FichierIA = c.FichierIA;
    f.ChoisirIAScript = c.ChoisirIAScript;
    f.FichierIAScript = c.FichierIAScript;
    f.Attitude = c.Attitude;
    f.Formation = c.Formation;
    const double exp[6] = {c.ExpVie, c.ExpEnergie, c.ExpMagie, c.ExpMoral, c.ExpAttaque, c.ExpDefense};
    std::copy(std::begin(exp), std::end(exp), std::begin(f.Exp));
    for (int16_t k = 0; k < c.Nombre_CompetencesSpeciales(); ++k) f.Speciales.push_back(c.Definir_ExpSpeciales(k));
    for (int16_t k = 0; k < c.Nombre_CompetencesRessources(); ++k) f.Ressources.push_back(c.Definir_ExpRessources(k));
    for (int16_t k = 0; k < c.Nombre_CompetencesServices(); ++k) f.Services.push_back(c.Definir_ExpServices(k));
    for (int16_t k = 0; k < c.Nombre_CompetencesObjets(); ++k) f.Objets.push_back(c.Definir_ExpObjets(k));
    for (int16_t k = 0; k < c.Nombre_de_lignes_du_bestiaire(); ++k) f.Bestiaire.push_back(c.Definir_Bestiaire(k));
    return f;
}

void ChoixEtAcquis::Avancer(const ChoixEtAcquis& Autre) {
    for (int i = 0; i < 6; ++i) Exp[i] = std::max(Exp[i], Autre.Exp[i]);
    const auto famille = [](auto& v, const auto& autre) {
        for (size_t k = 0; k < v.size() && k < autre.size(); ++k) v[k] = std::max(v[k], autre[k]);
    };
    famille(Speciales, Autre.Speciales);
    famille(Ressources, Autre.Ressources);
    famille(Services, Autre.Services);
    famille(Objets, Autre.Objets);
    famille(Bestiaire, Autre.Bestiaire);
}

void ChoixEtAcquis::Garder_Plus_Avance(ClsJeuPerso& Perso) const {
    ChoixEtAcquis maintenant = De(Perso);
    maintenant.Avancer(*this);
    Poser_Acquis(maintenant, Perso);
}

void ChoixEtAcquis::Rendre(ClsJeuPerso& Perso) const {
    Poser_Choix(*this, Perso);
    Garder_Plus_Avance(Perso);
    Perso.Gestion_Tous_Niveaux();
    Perso.Actualiser_Bonus();
}

bool Perso_Valide(std::string_view Nom, bool Signaler) {
    if (Verifier_Nom(Nom) != RefusNom::Aucun) return false;
    const auto& r = Parametres_SavPerso();
    try {
        Lire_Contenu(Pointer(Nom, r.SectionPerso), *ESavPerso().Parametres);
    } catch (const ValeurInvalide& v) {
        if (Signaler) Signaler_Invalide(Nom, r.SectionPerso, v);
        return false;
    }
    return true;
}

namespace {

// The character's save; false with why (for a character with a name) when it is not written. With
// Fichier (a game's save: the file as it is now), no experience, skill or bestiary count goes below
// the file's: what the file learnt elsewhere since the game read it (another game of the same file, a
// network character that came back with older values) is never written over.
bool Ecrire_Perso(const ClsJeuPerso& Perso, std::string& Raison, const ContenuPerso* Fichier = nullptr) {
    if (Perso.Nom.empty()) return false;
    if (Verifier_Nom(Perso.Nom) != RefusNom::Aucun) {
        Raison = "ce nom ne peut pas être un nom de fichier";
        return false;
    }
    if (!Nom_Ecrivable(Perso.Nom)) {
        Raison = Fichier_Intact(Perso.Nom) ? "un autre personnage porte ce nom à la casse près"
                                           : "son fichier est invalide : il n'est pas récrit";
        return false;
    }
    const auto& p = *ESavPerso().Parametres;
    // Kept from one save to the next: each pair is written over, its strings keeping their storage
    // (a character file is some two hundred keys, most of them longer than a short string holds).
    static std::vector<std::pair<std::string, std::string>> cles;
    size_t n = 0;
    const auto cle = [&n]() -> std::pair<std::string, std::string>& {
        if (n == cles.size()) cles.emplace_back();
        return cles[n++];
    };
    const auto ecrire = [&](std::string_view nom, std::string_view valeur) {
        auto& [c, v] = cle();
        c.assign(nom);
        v.assign(valeur);
    };
    const auto numerotee = [&](std::string_view nom, int64_t numero, std::string_view valeur) {
        auto& [c, v] = cle();
        c.assign(nom).append(std::to_string(numero));
        v.assign(valeur);
    };
    ecrire("Sexe", Perso.Feminin ? "Féminin" : "Masculin");
    ecrire("Race", ostra::EcrireEntier(Perso.Race));
    ecrire("Apparence", ostra::EcrireBooleen(Perso.ChoisirApparence));
    ecrire("FichierApparence", Perso.FichierApparence);
    // Every layer of the race, which the reading asks for, even when the character has fewer.
    const int16_t couches = std::max(Perso.Nombre_ApparenceBase(), p.Race_DefinirNombreCategoriesApparences(Perso.Race));
    for (int16_t k = 0; k < couches; ++k)
        numerotee("FichierApparenceBase", k + 1, k < Perso.Nombre_ApparenceBase() ? Perso.Definir_FichierApparenceBase(k) : "");
    ecrire("IA", ostra::EcrireBooleen(Perso.ChoisirIA));
    ecrire("FichierIA", Perso.FichierIA);
    ecrire("ChoisirIAScript", ostra::EcrireBooleen(Perso.ChoisirIAScript));
    ecrire("FichierIAScript", Perso.FichierIAScript);
    ecrire("Attitude", ostra::EcrireEntier(Perso.Attitude));
    ecrire("Formation", ostra::EcrireEntier(Perso.Formation));
    // What it learnt; in a game's save of the same race, no count below the file's.
    ChoixEtAcquis acquis = ChoixEtAcquis::De(Perso);
    if (Fichier != nullptr && Fichier->Race == Perso.Race) acquis.Avancer(*Fichier);
    const auto en = [](const auto& v, int16_t k) { return v[static_cast<size_t>(k)]; };
    for (int i = 0; i < 6; ++i) ecrire(kClesCarac[i], EcrireReelFichier(acquis.Exp[i]));
    for (int16_t k = 0; k < Perso.Nombre_CompetencesSpeciales(); ++k)
        numerotee("CompétenceSpéciale", k + 1, EcrireReelFichier(en(acquis.Speciales, k)));
    for (int16_t k = 0; k < Perso.Nombre_CompetencesRessources(); ++k)
        numerotee("CompétenceRessource", k + 1, EcrireReelFichier(en(acquis.Ressources, k)));
    for (int16_t k = 0; k < Perso.Nombre_CompetencesServices(); ++k)
        numerotee("CompétenceService", k + 1, EcrireReelFichier(en(acquis.Services, k)));
    for (int16_t i = 0; i < Perso.Nombre_CompetencesObjets(); ++i)
        numerotee("CompétenceObjet", p.CompetenceObjet_Numero(i), EcrireReelFichier(en(acquis.Objets, i)));
    for (int16_t i = 0; i < Perso.Nombre_de_lignes_du_bestiaire(); ++i)
        numerotee("BestiaireMonstre", p.Race_IndiceBestiaire(i), ostra::EcrireEntier(en(acquis.Bestiaire, i)));
    // Only the pairs of this save: those a longer earlier save left are dropped.
    cles.resize(n);
    const auto& r = Parametres_SavPerso();
    if (Pointer(Perso.Nom, r.SectionPerso).Parametres(cles)) return true;
    Raison = "le fichier " + Perso.Nom + r.ExtensionFichiersPerso + " n'a pas pu être écrit";
    return false;
}

}  // namespace

bool Sauvegarder_Perso(const ClsJeuPerso& Perso) {
    std::string raison;
    return Ecrire_Perso(Perso, raison);
}

std::string Sauvegarder_Perso_En_Partie(const ClsJeuPerso& Perso) {
    std::string raison;
    // The file as it is now, when it reads (a file that does not is refused by the write itself).
    std::optional<ContenuPerso> fichier;
    if (!Perso.Nom.empty() && Verifier_Nom(Perso.Nom) == RefusNom::Aucun && Nom_Ecrivable(Perso.Nom)) {
        try {
            fichier = Lire_Contenu(Pointer(Perso.Nom, Parametres_SavPerso().SectionPerso), *ESavPerso().Parametres);
        } catch (const ValeurInvalide&) {
            fichier.reset();
        }
    }
    if (Ecrire_Perso(Perso, raison, fichier ? &*fichier : nullptr) || raison.empty()) return {};
    std::string texte = "La sauvegarde du personnage « " + Perso.Nom + " » a échoué : " + raison + ".";
    ostra::Journaliser(texte);
    return texte;
}

void Annoncer_Echec(int16_t JoueurLocal, const std::string& Texte) {
    if (Texte.empty()) return;
    auto& journaux = ESavPerso().MessagesJoueurs;
    // Red, as the game's other failures. Without a log (a game without interface) the program's log
    // has it already.
    if (JoueurLocal >= 0 && static_cast<size_t>(JoueurLocal) < journaux.size() && journaux[static_cast<size_t>(JoueurLocal)])
        journaux[static_cast<size_t>(JoueurLocal)]->Ajouter_Message("&" + Texte);
}

bool Supprimer_Perso(std::string_view Nom) {
    if (Verifier_Nom(Nom) != RefusNom::Aucun) return false;
    const auto& r = Parametres_SavPerso();
    const std::string fichier = Nom_Fichier(Nom);
    for (const std::string& ext : {r.ExtensionFichiersPerso, std::string(".bmp")}) {
        const auto chemin = ostra::ResoudreChemin(r.CheminSavPerso + fichier + ext);
        std::error_code ec;
        if (!chemin || !fs::is_regular_file(*chemin, ec) || !fs::remove(*chemin, ec)) return false;
    }
    ClsFicINI::ViderCache();
    return true;
}

int32_t Lire_Equipe(std::string_view Nom) {
    if (Verifier_Nom(Nom) != RefusNom::Aucun) return 0;
    const auto& r = Parametres_SavPerso();
    LecteurSavPerso l(Pointer(Nom, r.SectionPerso));
    try {
        return l.Entier32("Equipe");
    } catch (const ValeurInvalide& v) {
        Signaler_Invalide(Nom, r.SectionPerso, v);
        return 0;
    }
}

void Ecrire_Equipe(std::string_view Nom, int16_t Equipe) {
    if (!Nom_Ecrivable(Nom)) return;
    if (auto* f = Pointer_Partie(Nom, Parametres_SavPerso().SectionPerso)) f->Parametre("Equipe", ostra::EcrireEntier(Equipe));
}

// ---- Starting treasures.

std::vector<int16_t> Talents_Depart(const ClsJeuPerso& Perso) {
    std::vector<int16_t> types;
    if (Verifier_Nom(Perso.Nom) != RefusNom::Aucun) return types;
    auto& p = *ESavPerso().Parametres;
    auto& f = Pointer(Perso.Nom, Parametres_SavPerso().SectionTalents);
    const int16_t n = NombreTalents(Perso);
    for (int16_t k = 0; k < n; ++k) {
        const int16_t type = p.Race_Objet(Perso.Race, k);
        if (ostra::Val(f.Parametre("Tresor" + std::to_string(k + 1))) == 1) types.push_back(type);
    }
    return types;
}

void Appliquer_Talents(ClsJeuPerso& Perso) {
    auto& p = *ESavPerso().Parametres;
    for (const int16_t type : Talents_Depart(Perso)) {
        if (Perso.Objet_NombreType(type) != 0) continue;
        Perso.Objet_Ajouter_Inventaire(type, p, Perso.IA_Equiper);
        Perso.Objets_Utilisation_Automatique(p);
    }
}

void Lire_Talents(const ClsJeuPerso& Perso, std::vector<bool>& Talents) {
    const int16_t n = std::max<int16_t>(NombreTalents(Perso), 0);
    Talents.assign(static_cast<size_t>(n) + 1, false);
    if (Verifier_Nom(Perso.Nom) != RefusNom::Aucun) return;
    auto& f = Pointer(Perso.Nom, Parametres_SavPerso().SectionTalents);
    for (int16_t k = 0; k < n; ++k) Talents[static_cast<size_t>(k)] = ostra::ValBooleen(f.Parametre("Tresor" + std::to_string(k + 1)));
}

void Ecrire_Talents(const ClsJeuPerso& Perso, std::vector<bool>& Talents) {
    const int16_t n = NombreTalents(Perso);
    if (n > 0 && Nom_Ecrivable(Perso.Nom)) {
        std::vector<std::pair<std::string, std::string>> cles;
        for (int16_t k = 0; k < n; ++k) {
            const bool choisi = static_cast<size_t>(k) < Talents.size() && Talents[static_cast<size_t>(k)];
            cles.emplace_back("Tresor" + std::to_string(k + 1), ostra::EcrireBooleen(choisi));
        }
        if (auto* f = Pointer_Partie(Perso.Nom, Parametres_SavPerso().SectionTalents)) f->Parametres(cles);
    }
    Lire_Talents(Perso, Talents);
}

}  // namespace ModSavPerso
