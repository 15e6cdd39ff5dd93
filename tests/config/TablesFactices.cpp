/*
 * Keeps tables of text in memory and tells a reader which keys each one takes. The constructor
 * fills cles_ with descriptors, Cles hands them out, and Affecter receives one as a.Cle with the
 * converted value; its Champ number picks any special handling. Affecter writes a list element
 * only within the list's current size, so lists must first be sized by Agrandir,
 * Chercher_Batiment_ID or a count key. Champ and Liste then read the results back without creating
 * entries.
 */
#include "TablesFactices.h"

#include "base/Valeurs.h"

using namespace ostra;

namespace {

// Numbers stored in DescripteurCle::Champ and switched on by Affecter. Simple has no case there
// and falls through to the plain write of one field or one list element.
enum Champ : int32_t {
    Simple = 0,
    SansPremierCaractere,   // CheminImageBouton
    RedimensionnerListe,    // NombreObjetsfabriques, NombreMonstres: resize, keep
    RecreerListe,           // NombreObjets of a race / of the common list
    // The value names a building; the object's own number is appended to that building's
    // ObjetsFabriques.
    FabricationBatiment,
    // The value names a race whose Objet list gets the object's number, or is -1 for
    // objetsCommuns.
    TresorRace,
};

// Tries text, real and boolean in turn; what remains must be an int32_t, since std::get throws on
// any other alternative.
std::string EnTexte(const ValeurDonnee& v) {
    if (auto s = std::get_if<std::string>(&v)) return *s;
    if (auto d = std::get_if<double>(&v)) return EcrireReel(*d);
    if (auto b = std::get_if<bool>(&v)) return EcrireBooleen(*b);
    return EcrireEntier(std::get<int32_t>(v));
}

size_t T(TableDonnees t) { return static_cast<size_t>(t); }

}  // namespace

TablesFactices::TablesFactices() {
    using C = ConversionCle;
    // Base of the other helpers: whatever is not set here keeps the default of DescripteurCle. The
    // helpers take and return descriptors by value, so they can be nested freely.
    auto cle = [](std::string nom, C conversion) {
        DescripteurCle d;
        d.Nom = std::move(nom);
        d.Conversion = conversion;
        return d;
    };
    auto liste = [&](std::string nom, C conversion, int32_t decalage = 1) {
        auto d = cle(std::move(nom), conversion);
        d.Liste = true;
        d.DecalageListe = decalage;
        return d;
    };
    auto suffixe = [&](std::string nom, SuffixeCle s) {
        auto d = cle(std::move(nom), C::Texte);
        d.Suffixe = s;
        return d;
    };
    // Overwrites the conversion with Reference, whatever the descriptor passed in had, and leaves
    // its list settings as they were.
    auto relative = [&](DescripteurCle d, FormeRelative f, TableDonnees t) {
        d.Conversion = C::Reference;
        d.Relative = f;
        d.TableReference = t;
        return d;
    };
    auto champ = [](DescripteurCle d, int32_t c) {
        d.Champ = c;
        return d;
    };
    auto portee = [](DescripteurCle d, PorteeCle p) {
        d.Portee = p;
        return d;
    };

    cles_[T(TableDonnees::Ressources)] = {cle("Nom", C::Texte), cle("VitesseExtraction", C::Nombre),
                                          cle("Mangeable", C::Drapeau), cle("TypeMatierePremiere", C::Reference)};
    cles_[T(TableDonnees::TerrainRessources)] = {cle("Nom", C::Texte), cle("TypeRessource", C::Reference)};

    auto id = cle("ID", C::Identifiant);
    id.ChoisitElement = true;
    // The suffixe helper makes Texte keys only, so this Drapeau gets its Suffixe by hand.
    auto feminin = cle("Feminin", C::Drapeau);
    feminin.Suffixe = SuffixeCle::Seul;
    // A new building has no ObjetsFabriques list: until NombreObjetsfabriques gives a count of at
    // least 1, or an object's FabricationBatiment appends to it, writing an element returns
    // HorsLimites.
    cles_[T(TableDonnees::Batiments)] = {
        id,
        suffixe("Nom", SuffixeCle::Accepte),
        feminin,
        champ(cle("CheminImageBouton", C::Texte), SansPremierCaractere),
        liste("PrixRessources", C::Nombre),
        champ(cle("NombreObjetsfabriques", C::Nombre), RedimensionnerListe),
        liste("ObjetsFabriques", C::Reference),
        relative(cle("CreerProprietaire", C::Reference), FormeRelative::Table, TableDonnees::Races),
        portee(cle("CheminImageDefaut", C::Texte), PorteeCle::Table),
    };

    auto lance = relative(cle("LanceProjectile", C::Reference), FormeRelative::DernierSeulement, TableDonnees::Races);
    // Reads projectiles when called, not when built, so a test can switch the key off after
    // construction. The lambda holds this object's address and must not be called once the object
    // is gone.
    lance.Active = [this] { return projectiles; };
    auto fabrication = champ(cle("FabricationBatiment", C::Identifiant), FabricationBatiment);
    // Affecter uses the value directly as an index into Batiments, hence the demand for an
    // existing one.
    fabrication.Existence = ExistenceReference::Existant;
    auto tresor = champ(relative(cle("TresorRace", C::Reference), FormeRelative::Table, TableDonnees::Races), TresorRace);
    // Here -1 is a legal value as well: Affecter sends it to objetsCommuns.
    tresor.Existence = ExistenceReference::ExistantOuAucun;
    // BonusCompetencesServices has an offset of 2 instead of the usual 1, and its list is one
    // shorter than nombreServices: with 4 services the indices are 0 to 2.
    cles_[T(TableDonnees::Objets)] = {
        suffixe("Nom", SuffixeCle::Accepte),
        cle("Categorie", C::EntierStrict),
        liste("BonusCompetencesServices", C::Nombre, 2),
        relative(cle("CreerObjet", C::Reference), FormeRelative::ElementCourant, TableDonnees::Objets),
        relative(cle("AttaqueCauseEffet", C::Reference), FormeRelative::Table, TableDonnees::Objets),
        relative(cle("EffetAttaque", C::Reference), FormeRelative::DernierSeulement, TableDonnees::Effets),
        lance,
        cle("ApparenceAvantPlanH", C::DrapeauInverse),
        fabrication,
        tresor,
    };

    auto monstres = liste("MonstreIndice", C::Reference);
    monstres.Relative = FormeRelative::Table;
    monstres.TableReference = TableDonnees::Races;
    cles_[T(TableDonnees::Peuples)] = {suffixe("Nom", SuffixeCle::Accepte),
                                       champ(cle("NombreMonstres", C::Nombre), RedimensionnerListe), monstres};
    cles_[T(TableDonnees::Effets)] = {cle("Nom", C::Texte), cle("DureeEtape", C::Nombre),
                                      portee(cle("EffetClique", C::Reference), PorteeCle::Table)};

    auto objet = liste("Objet", C::Reference);
    objet.Relative = FormeRelative::Table;
    objet.TableReference = TableDonnees::Objets;
    // With an item the value goes to that race's own list, without one to objetsCommuns.
    // NombreObjets below has the same scope so that it can size either list.
    objet.Portee = PorteeCle::ElementOuTable;
    cles_[T(TableDonnees::Races)] = {
        suffixe("Nom", SuffixeCle::Accepte),
        relative(cle("IndiceBestiaire", C::Reference), FormeRelative::NumeroPropre, TableDonnees::Races),
        portee(champ(cle("NombreObjets", C::Nombre), RecreerListe), PorteeCle::ElementOuTable),
        objet,
        relative(cle("Tombe", C::Reference), FormeRelative::Table, TableDonnees::Decors),
        portee(cle("ChancesRaceAleatoire", C::Nombre), PorteeCle::Table),
        liste("Resistance", C::Nombre),
        cle("NombreCategoriesApparences", C::ReelStrict),
    };
    cles_[T(TableDonnees::Decors)] = {cle("Nom", C::Texte)};
    cles_[T(TableDonnees::Resistances)] = {cle("Nom", C::Texte), portee(cle("Defaut", C::Nombre), PorteeCle::Table)};
    cles_[T(TableDonnees::Statuts)] = {cle("Nom", C::Texte), liste("Resistance", C::Nombre)};
}

int32_t TablesFactices::Nombre(TableDonnees table) const { return static_cast<int32_t>(tables[T(table)].size()); }

// Only the last item gets defaults. Growing from 2 to 5 leaves items 2 and 3 empty with defauts
// false, and prepares item 4. nouveauNombre must be at least 1 because back() needs an item, and a
// number below the current size would drop items.
bool TablesFactices::Agrandir(TableDonnees table, int32_t nouveauNombre) {
    auto& t = tables[T(table)];
    t.resize(static_cast<size_t>(nouveauNombre));
    auto& nouveau = t.back();
    nouveau.defauts = true;
    // Counted after the resize, so when the table is Resistances itself the new entry is included.
    const auto resistances = static_cast<size_t>(Nombre(TableDonnees::Resistances));
    switch (table) {
        case TableDonnees::Objets:
            // With nombreServices at 4 this gives three zeros. nombreServices must be at least 1,
            // or the subtraction goes negative and the cast makes it huge.
            nouveau.listes["BonusCompetencesServices"].assign(static_cast<size_t>(nombreServices - 1), "0");
            nouveau.champs["CreerObjet"] = "-1";
            break;
        case TableDonnees::Races:
            // Copies Defaut as it stands now; changing it later does not touch races already
            // created.
            nouveau.listes["Resistance"].assign(resistances, niveauTable[T(TableDonnees::Resistances)]["Defaut"]);
            nouveau.champs["Tombe"] = "-1";
            break;
        case TableDonnees::Statuts:
            nouveau.listes["Resistance"].assign(resistances, niveauTable[T(TableDonnees::Resistances)]["Defaut"]);
            break;
        case TableDonnees::Resistances:
            // Existing races get an element for the new resistance and keep their earlier values.
            // Items with defauts false are skipped: Agrandir never gave them this list.
            for (auto& r : Table(TableDonnees::Races)) {
                if (r.defauts) r.listes["Resistance"].resize(resistances, "0");
            }
            break;
        default: break;
    }
    return true;
}

// Finds a building by its ID or appends a new one, so a returned index is usable at once. An empty
// identifier gives 0 and creates nothing; a full table gives -1.
int32_t TablesFactices::Chercher_Batiment_ID(std::string_view identifiant) {
    if (identifiant.empty()) return 0;
    auto& b = Table(TableDonnees::Batiments);
    for (size_t i = 0; i < b.size(); ++i) {
        // operator[] adds an empty ID to a building without one. That cannot match, as the empty
        // identifier has already returned.
        if (b[i].champs["ID"] == identifiant) return static_cast<int32_t>(i);
    }
    // Keeps the count within a signed 16-bit number; the highest index handed out is 32766.
    if (b.size() >= 32767) return -1;
    ElementFactice e;
    e.defauts = true;
    e.champs["ID"] = std::string(identifiant);
    // Sized by the resources known at this moment, so they must be loaded before the buildings
    // that price them.
    e.listes["PrixRessources"].assign(static_cast<size_t>(Nombre(TableDonnees::Ressources)), "0");
    b.push_back(std::move(e));
    return static_cast<int32_t>(b.size() - 1);
}

std::span<const DescripteurCle> TablesFactices::Cles(TableDonnees table) const { return cles_[T(table)]; }

// A negative Element means a value for the table as a whole; otherwise the item must already
// exist, as it is indexed directly. The special cases come first and the plain write is last.
ResultatAffectation TablesFactices::Affecter(const Affectation& a) {
    const std::string texte = EnTexte(a.Valeur);
    if (a.Element < 0) {
        if (a.Cle.Champ == RecreerListe) {
            if (std::get<double>(a.Valeur) < 1) return ResultatAffectation::ValeurInvalide;
            // assign throws away what the list held, so the count has to come before the Objet
            // values and before any TresorRace that appends here.
            objetsCommuns.assign(static_cast<size_t>(VersEntier16(std::get<double>(a.Valeur))), "0");
            return ResultatAffectation::Faite;
        }
        if (a.Cle.Nom == "Objet" && a.Table == TableDonnees::Races) {
            // A negative index becomes a huge size_t, so this one comparison rejects both ends.
            if (static_cast<size_t>(a.IndiceListe) >= objetsCommuns.size()) return ResultatAffectation::HorsLimites;
            objetsCommuns[static_cast<size_t>(a.IndiceListe)] = texte;
            return ResultatAffectation::Faite;
        }
        // Other table-wide values are kept by key name; Agrandir reads the Defaut of Resistances
        // from here.
        niveauTable[T(a.Table)][a.Cle.Nom] = texte;
        return ResultatAffectation::Faite;
    }
    auto& e = Table(a.Table)[static_cast<size_t>(a.Element)];
    switch (a.Cle.Champ) {
        case SansPremierCaractere:
            // substr(1) throws on an empty string. A text of one character is accepted and stored
            // as empty.
            if (texte.empty()) return ResultatAffectation::ValeurInvalide;
            e.champs[a.Cle.Nom] = texte.substr(1);
            return ResultatAffectation::Faite;
        case RedimensionnerListe: {
            const int16_t n = VersEntier16(std::get<double>(a.Valeur));
            // The count is stored before it is judged, so it stays readable through Champ even
            // when ValeurInvalide follows.
            e.champs[a.Cle.Nom] = EcrireEntier(n);
            const char* nomListe = a.Table == TableDonnees::Batiments ? "ObjetsFabriques" : "MonstreIndice";
            if (a.Table == TableDonnees::Peuples && n < 1) return ResultatAffectation::ValeurInvalide;
            // Elements that still fit are kept: {5, 7} becomes {5, 7, 0} for 3 and {5} for 1.
            // Below 1 the list is left alone, which a building accepts and a people refuses.
            if (n >= 1) e.listes[nomListe].resize(static_cast<size_t>(n), "0");
            return ResultatAffectation::Faite;
        }
        case RecreerListe: {
            const int16_t n = VersEntier16(std::get<double>(a.Valeur));
            e.champs[a.Cle.Nom] = EcrireEntier(n);
            // Unlike the resize above, nothing survives: {5, 7} with a count of 3 becomes {0, 0,
            // 0}. A count below 1 is stored and leaves the list alone, whereas the table-wide form
            // refuses it.
            if (n >= 1) e.listes["Objet"].assign(static_cast<size_t>(n), "0");
            return ResultatAffectation::Faite;
        }
        case FabricationBatiment: {
            auto& b = Table(TableDonnees::Batiments)[static_cast<size_t>(std::get<int32_t>(a.Valeur))];
            // The link is kept on the building's side only: object 3 with value 1 appends "3" to
            // building 1 and leaves no field on the object.
            b.listes["ObjetsFabriques"].push_back(EcrireEntier(a.Element));
            return ResultatAffectation::Faite;
        }
        case TresorRace: {
            const int32_t r = std::get<int32_t>(a.Valeur);
            if (r == -1) {
                objetsCommuns.push_back(EcrireEntier(a.Element));
            } else {
                Table(TableDonnees::Races)[static_cast<size_t>(r)].listes["Objet"].push_back(EcrireEntier(a.Element));
            }
            return ResultatAffectation::Faite;
        }
        default: break;
    }
    if (a.Cle.Liste) {
        // find, not operator[], so that writing an element cannot create a list or lengthen one.
        auto it = e.listes.find(a.Cle.Nom);
        if (it == e.listes.end() || static_cast<size_t>(a.IndiceListe) >= it->second.size()) {
            return ResultatAffectation::HorsLimites;
        }
        it->second[static_cast<size_t>(a.IndiceListe)] = texte;
        return ResultatAffectation::Faite;
    }
    // A repeated key replaces the earlier value.
    e.champs[a.Cle.Nom] = texte;
    return ResultatAffectation::Faite;
}

std::string TablesFactices::Champ(TableDonnees t, int32_t element, const std::string& cle) const {
    const auto& table = tables[T(t)];
    if (element < 0 || static_cast<size_t>(element) >= table.size()) return "";
    auto it = table[static_cast<size_t>(element)].champs.find(cle);
    return it == table[static_cast<size_t>(element)].champs.end() ? "" : it->second;
}

// Returns a copy, empty for a missing item or key, so a missing list and a list of no elements
// look alike to a test.
std::vector<std::string> TablesFactices::Liste(TableDonnees t, int32_t element, const std::string& cle) const {
    const auto& table = tables[T(t)];
    if (element < 0 || static_cast<size_t>(element) >= table.size()) return {};
    auto it = table[static_cast<size_t>(element)].listes.find(cle);
    return it == table[static_cast<size_t>(element)].listes.end() ? std::vector<std::string>{} : it->second;
}
