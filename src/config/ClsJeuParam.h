#pragma once
// The rules database: every table of game rules, the global numbers and defaults that go with them,
// and the interface texts that describe them to the player. One instance lives for the whole
// program; its construction reads the texts, then the loading stages Init(0) to Init(8) fill the
// tables, one per start-up step. Afterwards the tables are only read, through getters named after
// the table and the field (Epoque_Nom, Service_Prix...). Every getter refuses a row outside its table:
// an assertion stops a debug build, a release build answers a blank value (empty text, 0).
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/ClsJeuParamChamps.h"
#include "config/ClsJeuParamChampsMonde.h"
#include "config/ClsJeuParamChampsPersos.h"
#include "config/LecteurDonnees.h"
#include "config/TablesDonnees.h"

class ClsFicINI;
class ClsLangues;

class ClsJeuParam : public ostra::TablesDonnees {
public:
    // Reads the interface texts, the loading labels and the texts of failed external programs in the
    // chosen language. Every count is 0 and every table empty until the loading stages run.
    ClsJeuParam(ClsFicINI& fichierIni, ClsLangues& langue);
    // A copy shares its model's settings reader and language and holds every table as the model had
    // it (the fuzz targets start each input from a database loaded once); its key lists are made again
    // for it, since some keys ask their own database whether they are read.
    ClsJeuParam(const ClsJeuParam&) = default;
    ClsJeuParam& operator=(const ClsJeuParam&) = delete;

    // Interface texts, the first fields of the object.
#define OSTRA_DECLARER_TEXTE(nom) std::string nom;
    OSTRA_TEXTES_INTERFACE(OSTRA_DECLARER_TEXTE)
#undef OSTRA_DECLARER_TEXTE

    // Public numbers and defaults, in declaration order.
    double CoefficientAchat = 0;
#define OSTRA_DECLARER_REGLE(nom, cle, type, conversion) type nom = 0;
    OSTRA_REGLES_PERSONNAGES(OSTRA_DECLARER_REGLE)
#undef OSTRA_DECLARER_REGLE
    int16_t NombreEpoques = 0;
    int16_t NombreRessourcesDepart = 0;
    int16_t NombreVitesseEpoques = 0;
    int16_t VitesseEpoqueDefaut = 0;
    int16_t VitesseEpoqueSelectionnee = 0;
    float ResistanceDefaut = 0;
    float ResistanceMinimum = 0;
    float ResistanceMaximum = 0;
    int16_t NombreResistances = 0;
    int16_t NombreStatuts = 0;
    int16_t NombreCompetencesSpeciales = 0;
    int16_t NombreRessources = 0;
    int16_t NombreTerrainRessource = 0;
    int16_t NombreTypeBatiments = 0;
    int16_t NombreTypeBatimentsJouables = 0;
    std::string BatimentsCheminImageDefaut;
    int16_t NombrePeuples = 0;
    std::string PeuplesCheminImageDefaut;
    int16_t NombreCompetencesObjets = 0;
    int16_t NombreObjets = 0;
    int16_t NombreTresors = 0;
    int16_t NombreDecors = 0;
    int16_t NombreServices = 0;
    int16_t NombreEffets = 0;
    int16_t EffetClique = 0;
    int16_t EffetMaisonEnFeu = 0;
    int16_t EffetMaisonDetruite = 0;
    int16_t EffetChateauDetruit = 0;
    int16_t EffetNouvelObjectif = 0;
    int16_t EffetDureeRestante = 0;
    int16_t EffetDureeRestante2 = 0;
    int16_t NombreRaces = 0;
    int16_t NombreRacesJouables = 0;
    float ChancesRaceAleatoire = 0;
    bool JouerToutesLesRaces = false;

    // Texts shown when an external program cannot be started (section [Erreur_Chargement] of the
    // language file Chargement), kept here with the other texts read at construction.
    std::string CheminNotePadIntrouvable;
    std::string CheminExplorerIntrouvable;
    std::string CheminIExplorerIntrouvable;
    std::string CheminFireFoxIntrouvable;

    // Loading stage 0 to 8, run once each and in order at start-up; any other number does nothing.
    void Init(int16_t etape);
    // Stage 4 reads six files in turn: treasures, services, object skills, resistances, objects,
    // decors. This runs the reads from debut to fin − 1 alone (Init(4) runs 0 to 6), so that one of
    // them can be read again on its own over the state the ones before it left.
    void Init_Etape4(int16_t debut, int16_t fin);

    // Loading label i, 0 to 13.
    std::string Etiquette_Chargement(int16_t Index) const;

    // Getters of the tables read from settings files. Index counts from 0.
#define OSTRA_GETTER_Direct(prefixe, champ, type) type prefixe##_##champ(int16_t Index) const;
#define OSTRA_GETTER_EnTexte(prefixe, champ, type) std::string prefixe##_##champ(int16_t Index) const;
#define OSTRA_GETTER_EnReel(prefixe, champ, type) double prefixe##_##champ(int16_t Index) const;
#define OSTRA_GETTER_Aucun(prefixe, champ, type)
#define OSTRA_GETTER_EPOQUE(c, k, t, v, a) OSTRA_GETTER_##a(Epoque, c, t)
#define OSTRA_GETTER_RESSOURCES_DEPART(c, k, t, v, a) OSTRA_GETTER_##a(RessourcesDeparts, c, t)
#define OSTRA_GETTER_VITESSE_EPOQUE(c, k, t, v, a) OSTRA_GETTER_##a(VitesseEpoque, c, t)
#define OSTRA_GETTER_TRESOR(c, k, t, v, a) OSTRA_GETTER_##a(Tresor, c, t)
#define OSTRA_GETTER_SERVICE(c, k, t, v, a) OSTRA_GETTER_##a(Service, c, t)
#define OSTRA_GETTER_COMPETENCE_OBJET(c, k, t, v, a) OSTRA_GETTER_##a(CompetenceObjet, c, t)
    OSTRA_CHAMPS_EPOQUE(OSTRA_GETTER_EPOQUE)
    OSTRA_CHAMPS_RESSOURCES_DEPART(OSTRA_GETTER_RESSOURCES_DEPART)
    OSTRA_CHAMPS_VITESSE_EPOQUE(OSTRA_GETTER_VITESSE_EPOQUE)
    OSTRA_CHAMPS_TRESOR(OSTRA_GETTER_TRESOR)
    OSTRA_CHAMPS_SERVICE(OSTRA_GETTER_SERVICE)
    OSTRA_CHAMPS_COMPETENCE_OBJET(OSTRA_GETTER_COMPETENCE_OBJET)
#undef OSTRA_GETTER_EPOQUE
#undef OSTRA_GETTER_RESSOURCES_DEPART
#undef OSTRA_GETTER_VITESSE_EPOQUE
#undef OSTRA_GETTER_TRESOR
#undef OSTRA_GETTER_SERVICE
#undef OSTRA_GETTER_COMPETENCE_OBJET
#undef OSTRA_GETTER_Direct
#undef OSTRA_GETTER_EnTexte
#undef OSTRA_GETTER_EnReel
#undef OSTRA_GETTER_Aucun

    // The female title when Feminin is set, the male title otherwise.
    std::string Epoque_EmpereurNom(int16_t Index, bool Feminin) const;
    // Coefficient of the epoch speed VitesseEpoqueSelectionnee.
    float VitesseEpoque_Coef() const;
    // Coefficient of epoch speed Index.
    float VitesseEpoque_Coef(int16_t Index) const;
    std::string Speciales_NomCompetences(int16_t Index) const;

    // Number of loading labels and of interface texts.
    static constexpr int16_t NombreEtiquettesChargement = 14;
    static constexpr int NombreTextesInterface = 0
#define OSTRA_COMPTER(nom) +1
        OSTRA_TEXTES_INTERFACE(OSTRA_COMPTER)
#undef OSTRA_COMPTER
        ;

    // ---- Tables read from the rules data files (the data-file reader fills them through the
    // ---- TablesDonnees interface below; each table keeps its keys, records and getters in its own file).

    // Resources and terrain resources (ClsJeuParamRessources.cpp).
#define OSTRA_MONDE_GETTER_RESSOURCE(c, k, t, f, g, i, r) OSTRA_MONDE_DECLARER_##g(Ressources, c, i, r)
#define OSTRA_MONDE_GETTER_TERRAIN(c, k, t, f, g, i, r) OSTRA_MONDE_DECLARER_##g(TerrainRessources, c, i, r)
    OSTRA_CHAMPS_RESSOURCE(OSTRA_MONDE_GETTER_RESSOURCE)
    OSTRA_CHAMPS_TERRAIN_RESSOURCE(OSTRA_MONDE_GETTER_TERRAIN)
#undef OSTRA_MONDE_GETTER_RESSOURCE
#undef OSTRA_MONDE_GETTER_TERRAIN
    // Whether a terrain resource yields resource Index; false for any negative Index (no resource).
    bool Ressources_Recoltable(int16_t Index) const;

    // Building types (ClsJeuParamBatiments.cpp).
#define OSTRA_MONDE_GETTER_BATIMENT(c, k, t, f, g, i, r) OSTRA_MONDE_DECLARER_##g(Batiment, c, i, r)
    OSTRA_CHAMPS_BATIMENT(OSTRA_MONDE_GETTER_BATIMENT)
#undef OSTRA_MONDE_GETTER_BATIMENT
    // Quantity of resource Ressource in the building's price.
    int32_t Batiment_PrixRessource(int32_t Index, int32_t Ressource) const;
    // Object type at place Objet (0 to Batiment_NombreObjetsFabriques - 1) of the made objects.
    int16_t Batiment_ObjetFabrique(int16_t Index, int16_t Objet) const;
    // The occupant's trade, feminine form when Feminin is set.
    std::string Batiment_Metier(int32_t Index, bool Feminin) const;
    // Building type at position Index of the display order (nothing outside the order).
    std::optional<int16_t> Batiment_Tri(int16_t Index) const;
    // Position of building type Index in the display order; nothing when the order does not hold it.
    std::optional<int16_t> Batiment_TriInverse(int16_t Index) const;
    // Number of positions in the display order (0 until the derivation fills it).
    int16_t Batiment_NombreTri() const;
    // The building type whose identifier is ID (exact match, first in index order). None: opens
    // FichierErreur in the text editor (when one is named) and ends the program with MessageErreur.
    int16_t Batiment_Numero(std::string_view ID, const std::string& MessageErreur = std::string(),
                            const std::string& FichierErreur = std::string()) const;
    // The resource the building consumes, -1 none. For a workshop it is drawn among the resources its
    // made objects cost (one draw per candidate), so two calls may differ.
    int16_t Batiment_TypeMatierePremiere(int32_t Index) const;

    // Peoples, decors, visual effects, resistances and statuses (ClsJeuParamPeuples.cpp).
#define OSTRA_MONDE_GETTER_PEUPLE(c, k, t, f, g, i, r) OSTRA_MONDE_DECLARER_##g(Peuples, c, i, r)
#define OSTRA_MONDE_GETTER_EFFET(c, k, t, f, g, i, r) OSTRA_MONDE_DECLARER_##g(Effet, c, i, r)
#define OSTRA_MONDE_GETTER_DECOR(c, k, t, f, g, i, r) OSTRA_MONDE_DECLARER_##g(Decor, c, i, r)
#define OSTRA_MONDE_GETTER_RESISTANCE(c, k, t, f, g, i, r) OSTRA_MONDE_DECLARER_##g(Resistance, c, i, r)
#define OSTRA_MONDE_GETTER_STATUT(c, k, t, f, g, i, r) OSTRA_MONDE_DECLARER_##g(Statut, c, i, r)
    OSTRA_CHAMPS_PEUPLE(OSTRA_MONDE_GETTER_PEUPLE)
    OSTRA_CHAMPS_EFFET(OSTRA_MONDE_GETTER_EFFET)
    OSTRA_CHAMPS_DECOR(OSTRA_MONDE_GETTER_DECOR)
    OSTRA_CHAMPS_RESISTANCE(OSTRA_MONDE_GETTER_RESISTANCE)
    OSTRA_CHAMPS_STATUT(OSTRA_MONDE_GETTER_STATUT)
#undef OSTRA_MONDE_GETTER_PEUPLE
#undef OSTRA_MONDE_GETTER_EFFET
#undef OSTRA_MONDE_GETTER_DECOR
#undef OSTRA_MONDE_GETTER_RESISTANCE
#undef OSTRA_MONDE_GETTER_STATUT
    // Monster kind IndiceMonstre (0 to Peuples_NombreMonstres - 1) of a people: its race, its chance,
    // its AI plan.
    int16_t Peuples_MonstreIndice(int16_t Index, int16_t IndiceMonstre) const;
    float Peuples_MonstreChance(int16_t Index, int16_t IndiceMonstre) const;
    std::string Peuples_MonstreFichierIA(int16_t Index, int16_t IndiceMonstre) const;
    // The value status Index gives to resistance Resistance.
    float Statut_Resistance(int16_t Index, int16_t Resistance) const;

    // Object types (ClsJeuParamObjets.cpp).
    // Game settings the object table depends on, read from the game's settings (ClsJeu) by start-up
    // and handed here before stage 4: "LanceProjectile" is read only while projectiles are shown,
    // "DureeRecharge" only under the reload rule. Reaching one of these keys while its setting was
    // not given is a start-up fault and throws std::logic_error.
    struct ReglagesObjets {
        std::function<bool()> AfficherProjectiles;      // ClsJeu::Definir_AfficherProjectiles
        std::function<bool()> TempsRechargementObjets;  // ClsJeu::Regle_TempsRechargement_Objets
    };
    void Definir_ReglagesObjets(ReglagesObjets reglages);
    // The picture catalogues that race and object keys register folders with (the character-sheet
    // catalogue and the appearance catalogue). Not owned; they must outlive the loading stages.
    // Reaching a key that registers a folder while its catalogue was not given throws std::logic_error.
    void Definir_DossiersImages(ostra::DossiersImages* persos, ostra::DossiersImages* apparences);

#define OSTRA_GETTER_OBJET_Direct(c, t) t Objet_##c(int16_t Index) const;
#define OSTRA_GETTER_OBJET_Entier32(c, t) int32_t Objet_##c(int16_t Index) const;
#define OSTRA_GETTER_OBJET_Drapeau32(c, t) int32_t Objet_##c(int16_t Index) const;
#define OSTRA_GETTER_OBJET_Aucun(c, t)
#define OSTRA_GETTER_OBJET(c, k, t, conv, suf, rel, tab, g) OSTRA_GETTER_OBJET_##g(c, t)
    OSTRA_CHAMPS_OBJET(OSTRA_GETTER_OBJET)
#undef OSTRA_GETTER_OBJET
#undef OSTRA_GETTER_OBJET_Direct
#undef OSTRA_GETTER_OBJET_Entier32
#undef OSTRA_GETTER_OBJET_Drapeau32
#undef OSTRA_GETTER_OBJET_Aucun
    // False for -1 (an empty object slot) without reading the table.
    bool Objet_Unique(int16_t Index) const;
    // Lists: position from 0 (the resource, skill or resistance row; service skill s is element s).
    int16_t Objet_PrixRessources(int16_t Index, int16_t Ressource) const;
    int16_t Objet_BonusCompetencesSpeciales(int16_t Index, int16_t Ressource) const;
    int16_t Objet_BonusCompetencesRessources(int16_t Index, int16_t Ressource) const;
    int16_t Objet_BonusCompetencesServices(int16_t Index, int16_t Ressource) const;
    int16_t Objet_BonusCompetencesObjets(int16_t Index, int16_t Ressource) const;
    float Objet_BonusResistance(int16_t Index, int16_t IndiceResistance) const;
    float Objet_GainRessource(int16_t Index, int16_t Ressource) const;
    // Direction 1 up, 2 right, 3 down, 4 left; 0 is an entry no key fills.
    int16_t Objet_ApparenceDecalageX(int16_t Index, int16_t Direction) const;
    int16_t Objet_ApparenceDecalageY(int16_t Index, int16_t Direction) const;
    bool Objet_ApparenceAvantPlan(int16_t Index, int16_t Direction) const;
    // The feminine form when Feminin is set, the masculine one otherwise.
    std::string Objet_NomEffet(int16_t Index, bool Feminin = false) const;
    std::string Objet_FichierApparence(int16_t Index, bool Feminin) const;
    int16_t Objet_NumeroApparence(int16_t Index, bool Feminin) const;
    // Written by the appearance catalogue at each game start: the catalogue index of the sex's file.
    void Objet_NumeroApparence(int16_t Index, bool Feminin, int16_t Valeur);
    // True when the masculine appearance file is not empty.
    bool Objet_ChangerApparence(int16_t Index) const;

    // Races (ClsJeuParamRaces.cpp).
#define OSTRA_GETTER_RACE_Direct(c, t) t Race_##c(int16_t Index) const;
#define OSTRA_GETTER_RACE_Aucun(c, t)
#define OSTRA_GETTER_RACE(c, k, t, conv, suf, rel, tab, g) OSTRA_GETTER_RACE_##g(c, t)
    OSTRA_CHAMPS_RACE(OSTRA_GETTER_RACE)
#undef OSTRA_GETTER_RACE
#undef OSTRA_GETTER_RACE_Direct
#undef OSTRA_GETTER_RACE_Aucun
    bool Race_CheminAbsolu(int16_t Index) const;
    int16_t Race_DefinirNombreCategoriesApparences(int16_t Index) const;
    float Race_CoefCompSpeciales(int16_t Index, int16_t Competence) const;
    float Race_CoefCompRessources(int16_t Index, int16_t Competence) const;
    float Race_CoefCompServices(int16_t Index, int16_t Competence) const;
    float Race_CoefCompObjets(int16_t Index, int16_t Competence) const;
    double Race_Argent(int32_t Index) const;
    double Race_Ressources(int32_t Index, int32_t IndiceRessource) const;
    float Race_Resistances(int32_t Index, int32_t IndiceResistance) const;
    // The talent list (the race's objects, then after the derivation the objects of every race).
    int16_t Race_NombreObjets(int32_t Index) const;
    int16_t Race_Objet(int32_t Index, int32_t Objet) const;
    int16_t Race_NombreEquipement(int32_t Index) const;
    int16_t Race_Equipement(int32_t Index, int32_t Objet) const;
    // The race's own objects, in the order of its "Objet" lines; Objet counts from 1.
    int16_t Race_NombreObjetsRace(int32_t Index) const;
    int16_t Race_ObjetRace(int32_t Index, int32_t Objet) const;
    // One of the four name forms; empty for any negative Index.
    std::string Race_Nom(int16_t Index, bool Feminin = false, bool Pluriel = false) const;
    bool Race_RestrictionSexe(int16_t Index, bool Feminin = false) const;
    std::string Race_CheminApparence(int16_t Index, bool Feminin = false) const;
    std::string Race_DefinirDossiersCategories(int16_t Index, int16_t Categorie, bool Feminin = false) const;
    // The first row whose masculine singular name is Nom (exact, case included); 0 when none.
    int16_t Race_Indice(std::string_view Nom) const;
    // Race number at position Index of the bestiary order (filled by the derivation after the mods).
    int16_t Bestiaire_Ordre_Alpha(int16_t Index) const;
    // Number of positions in the bestiary order (0 until the derivation fills it).
    int16_t Bestiaire_NombreOrdreAlpha() const;
    // What the derivation reads after the mods: the race's statuses (status number - 1, as read) and
    // the objects every race receives (table-level "NombreObjets"/"Objet" and "TresorRace=0").
    int16_t Race_NombreStatuts(int32_t Index) const;
    double Race_Statut(int32_t Index, int32_t Position) const;
    int16_t ObjetsCommuns_Nombre() const { return nombreObjetsCommuns_; }
    int16_t ObjetsCommuns_Objet(int32_t Position) const;

    // ---- What the data-file reader needs (ClsJeuParamDonnees.cpp).
    int32_t Nombre(ostra::TableDonnees table) const override;
    bool Agrandir(ostra::TableDonnees table, int32_t nouveauNombre) override;
    int32_t Chercher_Batiment_ID(std::string_view identifiant) override;
    std::span<const ostra::DescripteurCle> Cles(ostra::TableDonnees table) const override;
    ostra::ResultatAffectation Affecter(const ostra::Affectation& affectation) override;

private:
#define OSTRA_CHAMP_ENREGISTREMENT(c, k, t, v, a) t c{};
    struct Epoque {
        OSTRA_CHAMPS_EPOQUE(OSTRA_CHAMP_ENREGISTREMENT)
    };
    struct RessourcesDepart {
        OSTRA_CHAMPS_RESSOURCES_DEPART(OSTRA_CHAMP_ENREGISTREMENT)
    };
    struct VitesseEpoque {
        OSTRA_CHAMPS_VITESSE_EPOQUE(OSTRA_CHAMP_ENREGISTREMENT)
    };
    struct Tresor {
        OSTRA_CHAMPS_TRESOR(OSTRA_CHAMP_ENREGISTREMENT)
    };
    struct Service {
        OSTRA_CHAMPS_SERVICE(OSTRA_CHAMP_ENREGISTREMENT)
    };
    struct CompetenceObjet {
        OSTRA_CHAMPS_COMPETENCE_OBJET(OSTRA_CHAMP_ENREGISTREMENT)
    };
#undef OSTRA_CHAMP_ENREGISTREMENT

    // Per-table halves of the data-file interface; each table's file defines its own.
    bool Agrandir_Ressources(int32_t nouveauNombre);
    std::span<const ostra::DescripteurCle> Cles_Ressources() const;
    ostra::ResultatAffectation Affecter_Ressources(const ostra::Affectation& a);
    bool Agrandir_TerrainRessources(int32_t nouveauNombre);
    std::span<const ostra::DescripteurCle> Cles_TerrainRessources() const;
    ostra::ResultatAffectation Affecter_TerrainRessources(const ostra::Affectation& a);
    bool Agrandir_Batiments(int32_t nouveauNombre);
    std::span<const ostra::DescripteurCle> Cles_Batiments() const;
    ostra::ResultatAffectation Affecter_Batiments(const ostra::Affectation& a);
    bool Agrandir_Peuples(int32_t nouveauNombre);
    std::span<const ostra::DescripteurCle> Cles_Peuples() const;
    ostra::ResultatAffectation Affecter_Peuples(const ostra::Affectation& a);
    bool Agrandir_Effets(int32_t nouveauNombre);
    std::span<const ostra::DescripteurCle> Cles_Effets() const;
    ostra::ResultatAffectation Affecter_Effets(const ostra::Affectation& a);
    bool Agrandir_Decors(int32_t nouveauNombre);
    std::span<const ostra::DescripteurCle> Cles_Decors() const;
    ostra::ResultatAffectation Affecter_Decors(const ostra::Affectation& a);
    bool Agrandir_Resistances(int32_t nouveauNombre);
    std::span<const ostra::DescripteurCle> Cles_Resistances() const;
    ostra::ResultatAffectation Affecter_Resistances(const ostra::Affectation& a);
    bool Agrandir_Statuts(int32_t nouveauNombre);
    std::span<const ostra::DescripteurCle> Cles_Statuts() const;
    ostra::ResultatAffectation Affecter_Statuts(const ostra::Affectation& a);
    bool Agrandir_Objets(int32_t nouveauNombre);
    std::span<const ostra::DescripteurCle> Cles_Objets() const;
    ostra::ResultatAffectation Affecter_Objets(const ostra::Affectation& a);
    bool Agrandir_Races(int32_t nouveauNombre);
    std::span<const ostra::DescripteurCle> Cles_Races() const;
    ostra::ResultatAffectation Affecter_Races(const ostra::Affectation& a);

    // Records of the data-file tables.
    // -- resources and terrain resources
    struct Ressource {
        OSTRA_CHAMPS_RESSOURCE(OSTRA_MONDE_MEMBRE)
    };
    struct TerrainRessource {
        OSTRA_CHAMPS_TERRAIN_RESSOURCE(OSTRA_MONDE_MEMBRE)
    };
    std::vector<Ressource> ressources_;
    std::vector<TerrainRessource> terrainRessources_;

    // -- building types
    struct Batiment {
        OSTRA_CHAMPS_BATIMENT(OSTRA_MONDE_MEMBRE)
    };
    std::vector<Batiment> batiments_;
    // Display order of the building types (filled by the derivation after the mods).
    std::vector<int16_t> batimentTri_;
    // An object's FabricationBatiment: the building makes one more object, objet, at the end of its list.
    void Ajouter_Objet_Fabrique(int32_t batiment, int16_t objet);

    // -- peoples, decors, visual effects, resistances, statuses
    struct Peuple {
        OSTRA_CHAMPS_PEUPLE(OSTRA_MONDE_MEMBRE)
    };
    struct Effet {
        OSTRA_CHAMPS_EFFET(OSTRA_MONDE_MEMBRE)
    };
    struct Decor {
        OSTRA_CHAMPS_DECOR(OSTRA_MONDE_MEMBRE)
    };
    struct Resistance {
        OSTRA_CHAMPS_RESISTANCE(OSTRA_MONDE_MEMBRE)
    };
    struct Statut {
        OSTRA_CHAMPS_STATUT(OSTRA_MONDE_MEMBRE)
    };
    std::vector<Peuple> peuples_;
    std::vector<Effet> effets_;
    std::vector<Decor> decors_;
    std::vector<Resistance> resistances_;
    std::vector<Statut> statuts_;

    // -- object types
#define OSTRA_CHAMP_PERSO(c, k, t, conv, suf, rel, tab, g) t c{};
    struct TypeObjet {
        OSTRA_CHAMPS_OBJET(OSTRA_CHAMP_PERSO)
        std::string NomEffetM, NomEffetF;
        std::string FichierApparenceM, FichierApparenceF;
        // Per resource, special skill, service skill (NombreServices - 1), object skill, resistance:
        // sized when the object is created (also for an object a header skipped over).
        std::vector<int16_t> PrixRessources;
        std::vector<int16_t> BonusCompetencesSpeciales;
        std::vector<int16_t> BonusCompetencesRessources;
        std::vector<int16_t> BonusCompetencesServices;
        std::vector<int16_t> BonusCompetencesObjets;
        std::vector<float> BonusResistance;
        std::vector<float> GainRessource;
        // Per facing, element 0 unused: 1 up, 2 right, 3 down, 4 left.
        std::array<int16_t, 5> ApparenceDecalageX{};
        std::array<int16_t, 5> ApparenceDecalageY{};
        std::array<bool, 5> ApparenceAvantPlan{};
    };
    std::vector<TypeObjet> objets_;
    ReglagesObjets reglagesObjets_;
    ostra::DossiersImages* dossiersPersos_ = nullptr;
    ostra::DossiersImages* dossiersApparences_ = nullptr;
    // The key list of a table, made at its first use; a copy of the database starts without it.
    struct ClesTable {
        std::vector<ostra::DescripteurCle> v;
        ClesTable() = default;
        ClesTable(const ClesTable&) {}
        ClesTable& operator=(const ClesTable&) {
            v.clear();
            return *this;
        }
    };
    mutable ClesTable clesObjets_;
    bool Reglage_Objets(const std::function<bool()>& reglage, const char* nom) const;
    ostra::DossiersImages& Dossiers_Images(bool apparences) const;
    // Cross-table halves: the building list of made objects (building table) and the growth of the
    // per-resistance lists when a resistance header adds resistances (called by the resistance table).
    void Objets_Agrandir_Resistances(int32_t nombre);
    void Objets_Agrandir_Ressources(int32_t nombre);

    // -- races
    struct TypeRace {
        OSTRA_CHAMPS_RACE(OSTRA_CHAMP_PERSO)
        int16_t DefinirNombreCategoriesApparences = 0;
        std::vector<std::string> DossiersCategoriesF;
        std::vector<std::string> DossiersCategoriesM;
        std::string CheminApparenceM, CheminApparenceF;
        bool CheminAbsolu = false;
        std::vector<float> CoefCompSpeciales;
        std::vector<float> CoefCompRessources;
        std::vector<float> CoefCompServices;
        std::vector<float> CoefCompObjets;
        std::vector<float> Resistances;
        std::vector<double> Ressources;
        int16_t NombreObjets = 0;
        std::vector<int16_t> Objet;
        std::vector<int16_t> ObjetRace;
        int16_t NombreEquipement = 0;
        std::vector<int16_t> Equipement;
        // Status numbers - 1, as read (the derivation applies them).
        std::vector<double> Statuts;
    };
#undef OSTRA_CHAMP_PERSO
    std::vector<TypeRace> races_;
    // The objects every race receives (table-level "NombreObjets" and "Objet", and "TresorRace=0").
    int16_t nombreObjetsCommuns_ = 0;
    std::vector<int16_t> objetsCommuns_;
    // Bestiary order: race numbers by position, filled by the derivation.
    std::vector<int16_t> bestiaireOrdreAlpha_;
    mutable ClesTable clesRaces_;
    // Appends an object to a race's talent list or starting equipment (object keys TresorRace and
    // EquipementRace); race -1 for TresorRace is the list of every race. False when a count is full.
    bool Race_Ajouter_Objet(int32_t race, int16_t objet);
    bool Race_Ajouter_Equipement(int32_t race, int16_t objet);
    void Races_Agrandir_Resistances(int32_t nombre);
    void Races_Agrandir_Ressources(int32_t nombre);

    // Settings-file stages.
    void Lire_Parametres_Persos();
    void Lire_Competences_Speciales();
    void Lire_Epoques();
    void Lire_RessourcesDeparts();
    void Lire_VitesseEpoques();
    void Lire_Tresors();
    void Lire_Services();
    void Lire_Competences_Objets();

    // Data-file stages: one call per data file of the data folder, then the mods and the derivation.
    void Lire_Fichier_Donnees(std::string_view nom);
    ostra::TextesErreurDonnees TextesErreur() const;
    void Corriger_Peuples();
    void Corriger_Effets();
    void Completer_Parametres();
    void Trier_Bestiaire();
    void Completer_Batiments();
    void Ordonner_Batiments();
    void Completer_Objets();
    void Completer_Races();

    ClsFicINI& ini_;
    ClsLangues& langue_;
    std::vector<std::string> etiquettesChargement_;
    std::vector<std::string> specialesNoms_;
    std::vector<Epoque> epoques_;
    std::vector<RessourcesDepart> ressourcesDeparts_;
    std::vector<VitesseEpoque> vitessesEpoques_;
    std::vector<Tresor> tresors_;
    std::vector<Service> services_;
    std::vector<CompetenceObjet> competencesObjets_;
};
