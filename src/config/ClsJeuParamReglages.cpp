// The rules read from settings files (stages 0, 1 and the first half of 4) and their getters.
#include <string>

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "config/LigneTable.h"

using namespace ostra;

namespace {


// Reads the keys of one settings file through the shared INI reader, with the conversions the rules
// ask for. A strictly converted key that is missing or not a number ends the program with a message
// naming the file, the section and the key: the game cannot run on a rule it does not know.
class LecteurReglages {
public:
    // The INI reader is shared and only borrowed: naming the file here redirects it for everyone
    // who uses it. Two readers on the same ClsFicINI must therefore not be used in alternation,
    // and Section has to be called before the first key is read.
    LecteurReglages(ClsFicINI& ini, std::string fichier) : ini_(ini) { ini_.Fichier = std::move(fichier); }

    // The section stays in force until the next call. The messages below quote the current one, so
    // a check must run before moving on to another section.
    void Section(std::string section) { ini_.Section = std::move(section); }

    std::string Texte(const char* cle) { return ini_.Parametre(cle); }
    // The lenient readers have no refusal: they keep whatever number Val makes of the text, even
    // when the key is missing.
    double Reel64(const char* cle) { return Val(ini_.Parametre(cle)); }
    float Reel32(const char* cle) { return VersReel32(Val(ini_.Parametre(cle))); }
    int16_t Entier16Arrondi(const char* cle) { return VersEntier16(Val(ini_.Parametre(cle))); }
    // Strict about the form, not the range: text that is no whole number ends the program, while a
    // whole number too large for int16_t is brought into range by Borner16.
    int16_t Entier16Strict(const char* cle) { return Borner16(Entier32Strict(cle)); }

    int32_t Entier32Strict(const char* cle) {
        const std::string valeur = ini_.Parametre(cle);
        const auto n = EntierStrict(valeur);
        // Refuser does not return, so the dereference below is reached only with a value present.
        if (!n) Refuser(cle, valeur, "un nombre entier (de -2147483648 à 2147483647)");
        return *n;
    }

    double Reel64Strict(const char* cle) {
        const std::string valeur = ini_.Parametre(cle);
        const auto x = ReelStrict(valeur);
        // Same guarantee as in Entier32Strict: past this line x holds a number.
        if (!x) Refuser(cle, valeur, "un nombre (écrit avec un point décimal)");
        return *x;
    }

    // The price of a service is kept as the text of the number read.
    std::string PrixEnTexte(const char* cle) { return EcrireReel(Val(ini_.Parametre(cle))); }

    // A list position counted from 1 in the file, kept counted from 0.
    int16_t PositionListe(const char* cle) { return VersEntier16(Reel64Strict(cle) - 1.0); }

    // A table count: the table is sized from it, so it must reach the minimum the game needs.
    int16_t Compte(const char* cle, bool strict, int16_t minimum, const std::string& raison) {
        // The lenient form accepts text the strict one would refuse, so there the minimum test is
        // what catches an unusable count. That test also keeps negative counts away from the
        // size_t casts made by the callers and by Table.
        const int16_t n = strict ? Entier16Strict(cle) : Entier16Arrondi(cle);
        Minimum(cle, n, minimum, raison);
        return n;
    }

    // Returns silently when the rule holds, the bound itself included; otherwise the message ends
    // the program. The int64_t parameters accept the narrower integer rules without loss.
    void Minimum(const char* cle, int64_t valeur, int64_t minimum, const std::string& raison) {
        if (valeur >= minimum) return;
        Fatale("Le fichier de règles \"" + NomFichier() + "\" ne convient pas : dans la section [" + ini_.Section +
                   "], la clé " + cle + " vaut " + std::to_string(valeur) + ", alors qu'il faut au moins " +
                   std::to_string(minimum) + " (" + raison + ").\nLe jeu ne peut pas démarrer avec cette règle.",
               TitreJeu);
    }

    // The bound itself is accepted: with a maximum of 11, 11 passes and 12 stops the program.
    void Maximum(const char* cle, int64_t valeur, int64_t maximum, const std::string& raison) {
        if (valeur <= maximum) return;
        Fatale("Le fichier de règles \"" + NomFichier() + "\" ne convient pas : dans la section [" + ini_.Section +
                   "], la clé " + cle + " vaut " + std::to_string(valeur) + ", alors qu'il faut au plus " +
                   std::to_string(maximum) + " (" + raison + ").\nLe jeu ne peut pas démarrer avec cette règle.",
               TitreJeu);
    }

    // With a divisor of 32, 64 passes and 40 is refused because 8 remains. 0 and negative
    // multiples pass too, so a lower bound has to be checked separately. The divisor must not be
    // 0.
    void Multiple(const char* cle, int64_t valeur, int64_t diviseur, const std::string& raison) {
        if (valeur % diviseur == 0) return;
        Fatale("Le fichier de règles \"" + NomFichier() + "\" ne convient pas : dans la section [" + ini_.Section +
                   "], la clé " + cle + " vaut " + std::to_string(valeur) + ", alors qu'il faut un multiple de " +
                   std::to_string(diviseur) + " (" + raison + ").\nLe jeu ne peut pas démarrer avec cette règle.",
               TitreJeu);
    }

    // Reads one record per item i, from the section prefix & (i + 1).
    template <class R, class F>
    void Table(std::vector<R>& table, int16_t nombre, const std::string& prefixe, F lire) {
        // Starts again from blank records, so a second reading keeps nothing of the first.
        table.assign(static_cast<size_t>(nombre), R{});
        for (int16_t i = 0; i < nombre; ++i) {
            // Sections count from 1 and records from 0: with prefix "Epoque_" and three records,
            // Epoque_1 to Epoque_3 fill indexes 0 to 2. The section must be set before lire runs,
            // because lire reads through this same reader. Afterwards the last record's section is
            // still selected.
            Section(prefixe + std::to_string(i + 1));
            lire(table[static_cast<size_t>(i)]);
        }
    }

private:
    std::string NomFichier() const { return ini_.Fichier + ini_.ExtensionFichierINI; }

    // Being noreturn is what allows the strict readers to use their optional right after the call.
    [[noreturn]] void Refuser(const char* cle, const std::string& valeur, const char* attendu) {
        // An empty text is all that is visible here for both a missing key and an empty one, so
        // the message mentions both possibilities.
        const std::string lu = valeur.empty() ? "elle est absente ou vide" : "elle vaut \"" + valeur + "\"";
        Fatale("Le fichier de règles \"" + NomFichier() + "\" ne convient pas : dans la section [" + ini_.Section +
                   "], la clé " + cle + " doit être " + attendu + ", or " + lu +
                   ".\nLe jeu ne peut pas démarrer sans cette règle.",
               TitreJeu);
    }

    // Held by reference, so the ClsFicINI must outlive this object; each Lire_ method creates its
    // reader as a local variable over the member ini_.
    ClsFicINI& ini_;
};

// Two overloads, so that the getters generated with EnTexte pick the right writing from the
// field's own type.
std::string EnTexte(double x) { return EcrireReel(x); }
std::string EnTexte(int16_t n) { return EcrireEntier(n); }

}  // namespace

// Works only where a reader named l and a record named r are in scope, which is why the lambdas
// below use those names. The column v is the name of the LecteurReglages method that converts the
// key.
#define OSTRA_LIRE_CHAMP(c, k, t, v, a) r.c = l.v(k);

// Stage 0: the purchase coefficient and the character defaults, from the data folder itself.
void ClsJeuParam::Lire_Parametres_Persos() {
    // Read directly under Chemin, whereas the other settings files here go through the language
    // folder.
    LecteurReglages l(ini_, ini_.Chemin + "Parametres_Persos");
    l.Section("Transactions");
    CoefficientAchat = l.Reel64Strict("CoefficientAchat");
    l.Section("Personnages");
// Each row names a member of this class, its key and the reader method to apply, so the rules are
// assigned straight to the members instead of to a record.
#define OSTRA_LIRE_REGLE(nom, cle, type, conversion) nom = l.conversion(cle);
    OSTRA_REGLES_PERSONNAGES(OSTRA_LIRE_REGLE)
#undef OSTRA_LIRE_REGLE
    // The starting levels of the skill families divide the skill values in the character rules.
    l.Minimum("PersosNiveauSpecialesDepart", PersosNiveauSpecialesDepart, 1, "le niveau de départ sert de diviseur");
    l.Minimum("PersosNiveauServicesDepart", PersosNiveauServicesDepart, 1, "le niveau de départ sert de diviseur");
    l.Minimum("PersosNiveauObjetsDepart", PersosNiveauObjetsDepart, 1, "le niveau de départ sert de diviseur");
    // 0 is allowed here: a character may have no places at all, unlike the starting levels above,
    // which must be at least 1.
    l.Minimum("PersosNombreObjetsEquipes", PersosNombreObjetsEquipes, 0, "un nombre de places ne peut être négatif");
    l.Minimum("PersosNombreObjetsInventaire", PersosNombreObjetsInventaire, 0,
              "un nombre de places ne peut être négatif");
    l.Minimum("PersosNombreObjetsInventaireMaison", PersosNombreObjetsInventaireMaison, 0,
              "un nombre de places ne peut être négatif");
    // The inventory window has eleven equipment places, tabs of 32 cells, and one page of 32 cells
    // for the house.
    l.Maximum("PersosNombreObjetsEquipes", PersosNombreObjetsEquipes, 11, "la fenêtre d'inventaire a onze places d'équipement");
    // The minimum test above has already excluded negative multiples, so the accepted values are
    // 0, 32, 64 and so on.
    l.Multiple("PersosNombreObjetsInventaire", PersosNombreObjetsInventaire, 32,
               "la fenêtre d'inventaire montre l'inventaire par onglets de 32 cases");
    // Only an upper bound is needed for a single page: 20 is accepted, though it is no multiple of
    // 32.
    l.Maximum("PersosNombreObjetsInventaireMaison", PersosNombreObjetsInventaireMaison, 32,
              "la fenêtre d'inventaire montre la maison sur une page de 32 cases");
}

// Stage 0: the names of the special skills. The game gives the first four fixed roles.
void ClsJeuParam::Lire_Competences_Speciales() {
    // The path depends on the current language, so langue_ must have its folder before this runs.
    LecteurReglages l(ini_, ini_.Chemin + langue_.Dossier() + "Competences_Speciales");
    l.Section("Competences_Speciales");
    NombreCompetencesSpeciales =
        l.Compte("NombreCompetencesSpeciales", true, 4,
                 "les quatre premières servent à bâtir, à attaquer les bâtiments, aux coups critiques et au marchandage");
    // Compte has already guaranteed at least 4, so the cast cannot receive a negative number.
    specialesNoms_.assign(static_cast<size_t>(NombreCompetencesSpeciales), std::string());
    for (int16_t i = 0; i < NombreCompetencesSpeciales; ++i) {
        // Key 1 goes to index 0. The names are read without a check, so a missing one does not
        // stop the game. The temporary string lives until the end of the statement, which keeps
        // c_str() usable during the call.
        specialesNoms_[static_cast<size_t>(i)] = l.Texte(("CompetencesSpeciales" + std::to_string(i + 1)).c_str());
    }
}

// Stage 1: epochs, starting-resource presets and epoch speeds, from the language file Parametres_Fiefs.
void ClsJeuParam::Lire_Epoques() {
    LecteurReglages l(ini_, ini_.Chemin + langue_.Dossier() + "Parametres_Fiefs");
    l.Section("Epoques");
    NombreEpoques = l.Compte("NombreEpoques", true, 1, "chaque fief commence à la première époque");
    // The lambda captures by reference, so the field macro finds the same l whose section Table
    // has just set.
    l.Table(epoques_, NombreEpoques, "Epoque_", [&](Epoque& r) { OSTRA_CHAMPS_EPOQUE(OSTRA_LIRE_CHAMP) });
}

void ClsJeuParam::Lire_RessourcesDeparts() {
    LecteurReglages l(ini_, ini_.Chemin + langue_.Dossier() + "Parametres_Fiefs");
    l.Section("RessourcesDeparts");
    // The count comes from the section selected above, so it must be read before Table switches to
    // the record sections.
    NombreRessourcesDepart =
        l.Compte("NombreRessourcesDeparts", true, 1, "une nouvelle partie choisit l'une de ces dotations");
    l.Table(ressourcesDeparts_, NombreRessourcesDepart, "RessourcesDepart_",
            [&](RessourcesDepart& r) { OSTRA_CHAMPS_RESSOURCES_DEPART(OSTRA_LIRE_CHAMP) });
}

void ClsJeuParam::Lire_VitesseEpoques() {
    LecteurReglages l(ini_, ini_.Chemin + langue_.Dossier() + "Parametres_Fiefs");
    l.Section("VitesseEpoques");
    NombreVitesseEpoques =
        l.Compte("NombreVitesseEpoques", true, 1, "la première vitesse est celle des scénarios");
    // Epochs, starting resources and speeds share one file but use separate prefixes, so the three
    // methods do not depend on each other's order.
    l.Table(vitessesEpoques_, NombreVitesseEpoques, "VitesseEpoque_",
            [&](VitesseEpoque& r) { OSTRA_CHAMPS_VITESSE_EPOQUE(OSTRA_LIRE_CHAMP) });
}

// Stage 4: treasure types, services and object skills, from the language folder.
void ClsJeuParam::Lire_Tresors() {
    LecteurReglages l(ini_, ini_.Chemin + langue_.Dossier() + "Tresors");
    l.Section("Tresors");
    // The only count read leniently in this file; the minimum of 1 still stops the game on a 0 or
    // a negative number.
    NombreTresors = l.Compte("NombreTresors", false, 1, "un tas de trésor montre toujours l'un de ces types");
    l.Table(tresors_, NombreTresors, "Tresor_", [&](Tresor& r) { OSTRA_CHAMPS_TRESOR(OSTRA_LIRE_CHAMP) });
}

void ClsJeuParam::Lire_Services() {
    LecteurReglages l(ini_, ini_.Chemin + langue_.Dossier() + "Services");
    l.Section("Services");
    // The message counts as the file does: services 1, 2 and 3 are records 0, 1 and 2 of
    // services_. Their order in the file therefore matters.
    NombreServices = l.Compte("NombreServices", true, 3,
                              "le service 1 est « aucun service », le 2 la résurrection et le 3 les primes");
    l.Table(services_, NombreServices, "Service_", [&](Service& r) { OSTRA_CHAMPS_SERVICE(OSTRA_LIRE_CHAMP) });
}

void ClsJeuParam::Lire_Competences_Objets() {
    LecteurReglages l(ini_, ini_.Chemin + langue_.Dossier() + "Competences_Objets");
    l.Section("CompetencesObjets");
    // Skill 1 of the file is record 0 of competencesObjets_, so at least that one has to exist.
    NombreCompetencesObjets = l.Compte("NombreCompetencesObjets", true, 1,
                                       "la compétence 1 est celle des objets qui n'en nomment aucune");
    l.Table(competencesObjets_, NombreCompetencesObjets, "CompetenceObjet_",
            [&](CompetenceObjet& r) { OSTRA_CHAMPS_COMPETENCE_OBJET(OSTRA_LIRE_CHAMP) });
}

#undef OSTRA_LIRE_CHAMP

// Getters generated from the field tables.
#define OSTRA_GETTER_Direct(table, prefixe, champ, type)                  \
    type ClsJeuParam::prefixe##_##champ(int16_t Index) const {            \
        const auto* r = LigneTable(table, Index);                         \
        return r ? r->champ : type{};                                     \
    }
// For a number handed out as text. An unknown index gives an empty text, which a caller can tell
// from a real "0".
#define OSTRA_GETTER_EnTexte(table, prefixe, champ, type)                 \
    std::string ClsJeuParam::prefixe##_##champ(int16_t Index) const {     \
        const auto* r = LigneTable(table, Index);                         \
        return r ? EnTexte(r->champ) : std::string();                     \
    }
// The reverse case: the field is kept as text and converted back to a number at each call, with 0
// for an unknown index.
#define OSTRA_GETTER_EnReel(table, prefixe, champ, type)                  \
    double ClsJeuParam::prefixe##_##champ(int16_t Index) const {          \
        const auto* r = LigneTable(table, Index);                         \
        return r ? Val(r->champ) : 0.0;                                   \
    }
// Generates nothing. A getter written by hand below, such as VitesseEpoque_Coef, would be defined
// twice if its row also asked for one.
#define OSTRA_GETTER_Aucun(table, prefixe, champ, type)
// The column a is pasted onto OSTRA_GETTER_ to choose the form; the other arguments supply the
// table and the prefix of the method name.
#define OSTRA_GETTER_EPOQUE(c, k, t, v, a) OSTRA_GETTER_##a(epoques_, Epoque, c, t)
#define OSTRA_GETTER_RESSOURCES_DEPART(c, k, t, v, a) OSTRA_GETTER_##a(ressourcesDeparts_, RessourcesDeparts, c, t)
#define OSTRA_GETTER_VITESSE_EPOQUE(c, k, t, v, a) OSTRA_GETTER_##a(vitessesEpoques_, VitesseEpoque, c, t)
#define OSTRA_GETTER_TRESOR(c, k, t, v, a) OSTRA_GETTER_##a(tresors_, Tresor, c, t)
#define OSTRA_GETTER_SERVICE(c, k, t, v, a) OSTRA_GETTER_##a(services_, Service, c, t)
#define OSTRA_GETTER_COMPETENCE_OBJET(c, k, t, v, a) OSTRA_GETTER_##a(competencesObjets_, CompetenceObjet, c, t)
OSTRA_CHAMPS_EPOQUE(OSTRA_GETTER_EPOQUE)
OSTRA_CHAMPS_RESSOURCES_DEPART(OSTRA_GETTER_RESSOURCES_DEPART)
OSTRA_CHAMPS_VITESSE_EPOQUE(OSTRA_GETTER_VITESSE_EPOQUE)
OSTRA_CHAMPS_TRESOR(OSTRA_GETTER_TRESOR)
OSTRA_CHAMPS_SERVICE(OSTRA_GETTER_SERVICE)
OSTRA_CHAMPS_COMPETENCE_OBJET(OSTRA_GETTER_COMPETENCE_OBJET)

std::string ClsJeuParam::Epoque_EmpereurNom(int16_t Index, bool Feminin) const {
    const auto* r = LigneTable(epoques_, Index);
    if (!r) return std::string();
    return Feminin ? r->EmpereurNomF : r->EmpereurNomM;
}

// Uses the speed currently selected in VitesseEpoqueSelectionnee. A selection outside the table
// gives 0, not the first speed.
float ClsJeuParam::VitesseEpoque_Coef() const {
    const auto* r = LigneTable(vitessesEpoques_, VitesseEpoqueSelectionnee);
    return r ? r->Coef : 0.0f;
}

// Looks up a given speed whatever the current selection, with the same 0 for an unknown index.
float ClsJeuParam::VitesseEpoque_Coef(int16_t Index) const {
    const auto* r = LigneTable(vitessesEpoques_, Index);
    return r ? r->Coef : 0.0f;
}

// The table holds plain strings rather than records, so the pointer leads to the name itself,
// which is copied out. Index 0 is the first skill of the file.
std::string ClsJeuParam::Speciales_NomCompetences(int16_t Index) const {
    const auto* r = LigneTable(specialesNoms_, Index);
    return r ? *r : std::string();
}
