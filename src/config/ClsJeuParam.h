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
#include "config/LecteurDonnees.h"
#include "config/TablesDonnees.h"

class ClsFicINI;
class ClsLangues;

class ClsJeuParam : public ostra::TablesDonnees {
public:
    // Reads the interface texts, the loading labels and the texts of failed external programs in the
    // chosen language. Every count is 0 and every table empty until the loading stages run.
    ClsJeuParam(ClsFicINI& fichierIni, ClsLangues& langue);
    ClsJeuParam(const ClsJeuParam&) = delete;
    ClsJeuParam& operator=(const ClsJeuParam&) = delete;

    // Interface texts, the first fields of the object.
#define OSTRA_DECLARER_TEXTE(nom) std::string nom;
    OSTRA_TEXTES_INTERFACE(OSTRA_DECLARER_TEXTE)
#undef OSTRA_DECLARER_TEXTE

    // Public numbers and defaults, in declaration order.
    double CoefficientAchat = 0;
#define OSTRA_DECLARER_REGLE(nom, type, conversion) type nom = 0;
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
#include "config/ClsJeuParamChampsMonde.h"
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

    // Races (ClsJeuParamRaces.cpp).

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

    // -- races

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
