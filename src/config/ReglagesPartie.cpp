/*
 * Reads the tables of the set-up screen and writes the player's last choices back to the settings.
 * The caller points two Lecteur objects at a section, one on the data file and one on the language
 * file, then calls a Lire method, which sizes its parallel vectors from a count key and fills them
 * entry by entry. The accessors by position look into those vectors, so the matching Lire method
 * has to run first. Unusable counts, strict keys, dimensions and positions end in Fatale with a
 * message that names the key. ChoixPartie::Ecrire goes the other way and gathers the keys of a
 * section before writing them.
 */
#include "config/ReglagesPartie.h"

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "config/ClsFicINI.h"

using namespace ostra;

namespace {

// Serves ChoixPartie::Ecrire; inside Lecteur the same name means the member that reads a key.
std::string Nombre(int64_t n) { return EcrireEntier(n); }

// Builds a numbered key: Cle("Taille", 2, "Nom") gives "Taille2Nom". The Lire methods number from
// 1.
std::string Cle(const char* prefixe, int n, const char* suffixe) {
    return std::string(prefixe) + std::to_string(n) + suffixe;
}

// A count of a table: at least 1, and no more than a list can hold.
int32_t Compte(ReglagesPartie::Lecteur& l, const char* cle) {
    // Rounding comes before the range test, so "0.6" counts as 1 and passes, while "0.4" becomes 0
    // and is refused.
    const int32_t n = l.StrictArrondi(cle);
    // The Lire methods cast this count to size_t to size their vectors; a negative one would turn
    // into a huge size there.
    if (n < 1 || n > NombreMaxElements) {
        Fatale("Le fichier de réglages \"" + l.Ini().Fichier + l.Ini().ExtensionFichierINI +
                   "\" ne convient pas : dans la section [" + l.NomSection() + "], la clé " + cle + " vaut " +
                   std::to_string(n) + ", alors qu'il faut un nombre de 1 à " + std::to_string(NombreMaxElements) +
                   ".",
               TitreJeu);
    }
    return n;
}

// The section and the key serve the message only. The reference points into the vector and holds
// until the next Lire call refills it; the accessors return a copy.
template <class T>
const T& Entree(const std::vector<T>& table, int position, const char* section, const char* cle) {
    if (position < 0 || static_cast<size_t>(position) >= table.size()) {
        Fatale(ReglagesPartie::MessageHorsTable(section, cle, position, table.size()), TitreJeu);
    }
    return table[static_cast<size_t>(position)];
}

}  // namespace

// Changes the ClsFicINI itself, which the reader only refers to: two readers built on the same
// object would move each other, so the data and language readers need one each.
void ReglagesPartie::Lecteur::Pointer(const std::string& fichier, const std::string& section) {
    ini_.Fichier = fichier;
    ini_.Section = section;
}

void ReglagesPartie::Lecteur::Section(const std::string& section) { ini_.Section = section; }

const std::string& ReglagesPartie::Lecteur::NomSection() const { return ini_.Section; }

std::string ReglagesPartie::Lecteur::Texte(std::string_view cle) { return ini_.Parametre(cle); }

// Tolerant, unlike Strict: "1.5x" gives 1.5 here and stops the game there.
double ReglagesPartie::Lecteur::Nombre(std::string_view cle) { return Val(ini_.Parametre(cle)); }

int32_t ReglagesPartie::Lecteur::NombreArrondi(std::string_view cle) { return VersEntier32(Nombre(cle)); }

double ReglagesPartie::Lecteur::Strict(std::string_view cle) {
    // The text is kept so that Refuser can quote what was read.
    const std::string valeur = ini_.Parametre(cle);
    const auto x = ReelStrict(valeur);
    if (!x) Refuser(cle, valeur);
    return *x;
}

int32_t ReglagesPartie::Lecteur::StrictArrondi(std::string_view cle) { return VersEntier32(Strict(cle)); }

void ReglagesPartie::Lecteur::Refuser(std::string_view cle, const std::string& valeur) const {
    // Strict hands over only the text it read, so an absent key and an empty one share one
    // wording.
    const std::string lu = valeur.empty() ? "elle est absente ou vide" : "elle vaut \"" + valeur + "\"";
    Fatale("Le fichier de réglages \"" + ini_.Fichier + ini_.ExtensionFichierINI +
               "\" ne convient pas : dans la section [" + ini_.Section + "], la clé " + std::string(cle) +
               " doit être un nombre (écrit avec un point décimal), or " + lu + ".",
           TitreJeu);
}

// Only builds the text; stopping is up to the caller. The position is shown plus 1, as the file
// stores it: position 4 in a table of 3 gives "le choix 5 n'existe pas (3 choix)".
std::string ReglagesPartie::MessageHorsTable(const std::string& section, const std::string& cle, int position,
                                             size_t nombre) {
    const std::string choix = position < 0 ? "aucun choix n'est fait"
                                           : "le choix " + std::to_string(position + 1) + " n'existe pas (" +
                                                 std::to_string(nombre) + " choix)";
    return std::string("Le fichier de réglages \"") + kFichier + ".ini\" ne convient pas : dans la section [" +
           section + "], pour la clé " + cle + ", " + choix + ".";
}

// Both parts are parsed before either output is set, so a refused text leaves the two outputs as
// they were. "64*48" gives 64 and 48; "64*48*2" is refused because "48*2" is not a whole number.
bool ReglagesPartie::LireDimensions(std::string_view texte, int32_t& largeur, int32_t& hauteur) {
    const size_t etoile = texte.find('*');
    if (etoile == std::string_view::npos) return false;
    const auto l = EntierStrict(texte.substr(0, etoile));
    const auto h = EntierStrict(texte.substr(etoile + 1));
    if (!l || !h) return false;
    largeur = *l;
    hauteur = *h;
    return true;
}

void ReglagesPartie::LireTailles(Lecteur& donnees, Lecteur& langue) {
    const int32_t n = Compte(donnees, "NombreTailles");
    // Replaces what an earlier read left and gives every vector the same length, so that one index
    // serves them all in the loop.
    TaillesLargeur.assign(static_cast<size_t>(n), 0);
    TaillesHauteur.assign(static_cast<size_t>(n), 0);
    TaillesRessources.assign(static_cast<size_t>(n), 0);
    TaillesFiefs.assign(static_cast<size_t>(n), 0);
    NomsTailles.assign(static_cast<size_t>(n), {});
    for (int32_t N = 1; N <= n; ++N) {
        const auto i = static_cast<size_t>(N - 1);
        // Display names are not checked: a missing one does not stop the game, while the
        // dimensions, resources and fiefs of the same entry do.
        NomsTailles[i] = langue.Texte(Cle("Taille", N, "Nom"));
        const std::string cle = Cle("Taille", N, "Dimensions");
        const std::string dimensions = donnees.Texte(cle);
        if (!LireDimensions(dimensions, TaillesLargeur[i], TaillesHauteur[i])) {
            Fatale("Le fichier de réglages \"" + donnees.Ini().Fichier + donnees.Ini().ExtensionFichierINI +
                       "\" ne convient pas : dans la section [" + donnees.NomSection() + "], la clé " + cle +
                       " doit être une largeur et une hauteur séparées par \"*\" (64*48), or elle vaut \"" +
                       dimensions + "\".",
                   TitreJeu);
        }
        TaillesRessources[i] = donnees.StrictArrondi(Cle("Taille", N, "Ressources"));
        TaillesFiefs[i] = donnees.StrictArrondi(Cle("Taille", N, "Fiefs"));
    }
}

void ReglagesPartie::LireRessources(Lecteur& donnees, Lecteur& langue) {
    const int32_t n = Compte(donnees, "NombreRessources");
    RessourcesMultiplicateurs.assign(static_cast<size_t>(n), 0.0);
    NomsRessources.assign(static_cast<size_t>(n), {});
    for (int32_t N = 1; N <= n; ++N) {
        const auto i = static_cast<size_t>(N - 1);
        // Read with the tolerant rule, so a missing multiplier becomes 0 without a message.
        RessourcesMultiplicateurs[i] = donnees.Nombre(Cle("Ressources", N, "Multiplicateur"));
        NomsRessources[i] = langue.Texte(Cle("Ressources", N, "Nom"));
    }
}

void ReglagesPartie::LireDifficultes(Lecteur& donnees, Lecteur& langue) {
    const int32_t n = Compte(donnees, "NombreDifficultes");
    DifficultesBonusXP.assign(static_cast<size_t>(n), 0);
    DifficultesCoefVieChateaux.assign(static_cast<size_t>(n), 0.0f);
    NomsDifficultes.assign(static_cast<size_t>(n), {});
    for (int32_t N = 1; N <= n; ++N) {
        const auto i = static_cast<size_t>(N - 1);
        // The bonus is strict but the castle coefficient below is tolerant: only a missing bonus
        // stops the game.
        DifficultesBonusXP[i] = donnees.StrictArrondi(Cle("Difficulte", N, "BonusXP"));
        DifficultesCoefVieChateaux[i] = VersReel32(donnees.Nombre(Cle("Difficulte", N, "CoefVieChateaux")));
        NomsDifficultes[i] = langue.Texte(Cle("Difficulte", N, "Nom"));
    }
}

// The key names are the same as in LireResurrectionsVitesse; only the section the readers point at
// tells the two apart, so a wrong section would fill this table with the other one's values.
void ReglagesPartie::LireResurrectionsNombre(Lecteur& donnees, Lecteur& langue) {
    const int32_t n = Compte(donnees, "NombreResurrections");
    ResurrectionsNombres.assign(static_cast<size_t>(n), 0);
    NomsResurrectionsNombre.assign(static_cast<size_t>(n), {});
    for (int32_t N = 1; N <= n; ++N) {
        const auto i = static_cast<size_t>(N - 1);
        ResurrectionsNombres[i] = VersEntier16(donnees.Nombre(Cle("Resurrection", N, "Valeur")));
        NomsResurrectionsNombre[i] = langue.Texte(Cle("Resurrection", N, "Nom"));
    }
}

void ReglagesPartie::LireResurrectionsVitesse(Lecteur& donnees, Lecteur& langue) {
    const int32_t n = Compte(donnees, "NombreResurrections");
    ResurrectionsVitesses.assign(static_cast<size_t>(n), 0.0f);
    NomsResurrectionsVitesse.assign(static_cast<size_t>(n), {});
    for (int32_t N = 1; N <= n; ++N) {
        const auto i = static_cast<size_t>(N - 1);
        ResurrectionsVitesses[i] = VersReel32(donnees.Nombre(Cle("Resurrection", N, "Valeur")));
        NomsResurrectionsVitesse[i] = langue.Texte(Cle("Resurrection", N, "Nom"));
    }
}

// One choice, DifficulteChoisie, picks from both this table and that of CoefVieChateaux. Until
// LireDifficultes has run both are empty and any position stops the game.
int32_t ReglagesPartie::BonusXP(int position) const {
    return Entree(DifficultesBonusXP, position, "Monde", "DifficulteChoisie");
}

float ReglagesPartie::CoefVieChateaux(int position) const {
    return Entree(DifficultesCoefVieChateaux, position, "Monde", "DifficulteChoisie");
}

// The section named here matters in the message, since ResurrectionsVitesse reports the same key
// name.
int16_t ReglagesPartie::ResurrectionsNombre(int position) const {
    return Entree(ResurrectionsNombres, position, "Resurrections_Nombre", "ResurrectionChoisie");
}

float ReglagesPartie::ResurrectionsVitesse(int position) const {
    return Entree(ResurrectionsVitesses, position, "Resurrections_Vitesse", "ResurrectionChoisie");
}

bool ChoixPartie::Ecrire(ClsFicINI& ini) const {
    // Each section's keys go to the file in one write.
    bool ok = true;
    std::vector<std::pair<std::string, std::string>> cles;
    // Opens a section after sending the previous one's batch. The write must come before
    // ini.Section changes, or the keys would land under the new name. The first call finds no
    // batch and writes nothing.
    auto section = [&](const std::string& nom) {
        // The write stands before "&& ok" so that it still runs after an earlier failure: the
        // remaining sections are saved and the result stays false.
        if (!cles.empty()) ok = ini.Parametres(cles) && ok;
        cles.clear();
        ini.Section = nom;
    };
    auto ecrire = [&](std::string_view cle, const std::string& valeur) { cles.emplace_back(std::string(cle), valeur); };
    auto entier = [&](std::string_view cle, int64_t n) { ecrire(cle, Nombre(n)); };
    // Widened to 64 bits before adding 1, so the largest position cannot overflow. Position -1 is
    // written as 0, nothing chosen.
    auto position1 = [&](std::string_view cle, int32_t position) { entier(cle, int64_t{position} + 1); };
    auto drapeau = [&](std::string_view cle, bool b) { ecrire(cle, EcrireBooleen(b)); };

    section("Campagnes");
    // Written as it stands, without the shift of position1: no campaign stays -1 in the file.
    entier("DerniereCampagne", DerniereCampagne);
    // The section Monde has a key of the same name, filled from another field.
    entier("DernierScenario", DernierScenarioCampagne);

    section("Personnages");
    entier("FichiersSelection", FichiersSelection);
    entier("CompetencesSelection", CompetencesSelection);
    drapeau("CompetencesAfficherToutes", CompetencesAfficherToutes);
    entier("CompetencesTri", CompetencesTri);
    entier("CompetencesAffichage", CompetencesAffichage);
    // When the list shrinks from 5 entries to 3, Personnage3 and Personnage4 keep their old values
    // in the file; this count tells which rows are current.
    entier("NombrePersonnages", static_cast<int64_t>(Personnages.size()));
    for (size_t i = 0; i < Personnages.size(); ++i) drapeau("Personnage" + std::to_string(i), Personnages[i]);
    // The rows' characters too: a character file added or removed meanwhile moves the rows.
    for (size_t i = 0; i < NomsPersonnages.size(); ++i) ecrire("NomPersonnage" + std::to_string(i), NomsPersonnages[i]);
    // Both keys are skipped together, so the position and the name left in the file still belong
    // to each other.
    if (DernierPersonnage >= 0) {
        entier("DernierPersonnage", DernierPersonnage);
        ecrire("NomDernierPersonnage", NomDernierPersonnage);
    }
    entier("PersonnageJoueur1", PersonnageJoueur1);
    entier("PersonnageJoueur2", PersonnageJoueur2);

    section("Monde");
    entier("TypePartie", TypePartie);
    ecrire("TypeCarte", CarteChargee ? "2" : "1");
    position1("DerniereCarte", DerniereCarte);
    entier("DernierScenario", DernierScenario);
    entier("DernierMonde", DernierMonde);
    entier("DernierePartie", DernierePartie);
    position1("TailleChoisie", Taille);
    position1("TerrainChoisi", Terrain);
    position1("RessourceChoisie", Ressource);
    position1("EpoqueChoisie", Epoque);
    position1("RessourcesDepartsChoisie", RessourcesDepart);
    position1("VitesseEpoqueChoisie", VitesseEpoque);
    entier("ValLargeur", ValLargeur);
    entier("ValHauteur", ValHauteur);
    entier("ValQuantitéRessources", ValQuantiteRessources);
    position1("DifficulteChoisie", Difficulte);

    section("Resurrections_Nombre");
    position1("ResurrectionChoisie", ResurrectionNombre);
    section("Resurrections_Vitesse");
    position1("ResurrectionChoisie", ResurrectionVitesse);

    section("Fiefs");
    entier("ValFiefs", ValFiefs);
    drapeau("EquilibreFiefs", EquilibreFiefs);
    // Rows are numbered from 1 in the keys, unlike the characters above: Fiefs[0] goes to
    // PeupleFief1. ValFiefs is written apart and is not taken from the number of rows.
    for (size_t r = 0; r < Fiefs.size(); ++r) {
        const std::string n = std::to_string(r + 1);
        entier("ValVillageoisFief" + n, Fiefs[r].Villageois);
        position1("PeupleFief" + n, Fiefs[r].Peuple);
        position1("EquipeFief" + n, Fiefs[r].Equipe);
    }

    for (size_t a = 0; a < Armees.size(); ++a) {
        const Armee& armee = Armees[a];
        // The index serves both Armees and kSectionsArmees, so the two arrays must keep the same
        // length and order.
        section(kSectionsArmees[a]);
        entier("MinSoldats", armee.MinSoldats);
        entier("MaxSoldats", armee.MaxSoldats);
        entier("ValSoldats", armee.ValSoldats);
        position1("Peuple", armee.Peuple);
        drapeau("Equipement", armee.Equipement);
        // With the equipment off, the Objet keys are left alone and the file keeps the last
        // selection.
        if (armee.Equipement) {
            for (size_t j = 0; j < armee.Objets.size(); ++j) drapeau("Objet" + std::to_string(j), armee.Objets[j]);
        }
    }
    // Sends the last army's batch: a batch goes out only when another section is opened, so
    // without this call it would be lost.
    section("");
    return ok;
}
