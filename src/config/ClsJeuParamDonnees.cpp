// The rules database as the data-file reader sees it: each table answers through its own file.
#include "config/ClsJeuParam.h"

using ostra::TableDonnees;

// Routes the data-file reader's requests about a table (count its rows, grow it, list its keys,
// store a value) to the members that own that table. The reader gets the descriptors from Cles,
// and the field number in a descriptor's Champ is what the matching Affecter_ member later
// switches on, so both must come from the same table. None of the switches has a default, which
// lets a compiler that warns about unhandled enumerators point at each place to extend for a new
// table. A value outside the cases gets a neutral answer after the switch.
int32_t ClsJeuParam::Nombre(TableDonnees table) const {
    switch (table) {
        case TableDonnees::Ressources: return NombreRessources;
        case TableDonnees::TerrainRessources: return NombreTerrainRessource;
        case TableDonnees::Batiments: return NombreTypeBatiments;
        case TableDonnees::Objets: return NombreObjets;
        case TableDonnees::Peuples: return NombrePeuples;
        case TableDonnees::Effets: return NombreEffets;
        case TableDonnees::Races: return NombreRaces;
        case TableDonnees::Decors: return NombreDecors;
        case TableDonnees::Resistances: return NombreResistances;
        case TableDonnees::Statuts: return NombreStatuts;
    }
    return 0;
}

// Here nouveauNombre is the total wanted after growth, not the number of rows to add.
bool ClsJeuParam::Agrandir(TableDonnees table, int32_t nouveauNombre) {
    switch (table) {
        case TableDonnees::Ressources: return Agrandir_Ressources(nouveauNombre);
        case TableDonnees::TerrainRessources: return Agrandir_TerrainRessources(nouveauNombre);
        case TableDonnees::Batiments: return Agrandir_Batiments(nouveauNombre);
        case TableDonnees::Objets: return Agrandir_Objets(nouveauNombre);
        case TableDonnees::Peuples: return Agrandir_Peuples(nouveauNombre);
        case TableDonnees::Effets: return Agrandir_Effets(nouveauNombre);
        case TableDonnees::Races: return Agrandir_Races(nouveauNombre);
        case TableDonnees::Decors: return Agrandir_Decors(nouveauNombre);
        case TableDonnees::Resistances: return Agrandir_Resistances(nouveauNombre);
        case TableDonnees::Statuts: return Agrandir_Statuts(nouveauNombre);
    }
    return false;
}

// Only a view is returned; the descriptors stay owned by the member called, so callers must not
// keep the span longer than that storage lives.
std::span<const ostra::DescripteurCle> ClsJeuParam::Cles(TableDonnees table) const {
    switch (table) {
        case TableDonnees::Ressources: return Cles_Ressources();
        case TableDonnees::TerrainRessources: return Cles_TerrainRessources();
        case TableDonnees::Batiments: return Cles_Batiments();
        case TableDonnees::Objets: return Cles_Objets();
        case TableDonnees::Peuples: return Cles_Peuples();
        case TableDonnees::Effets: return Cles_Effets();
        case TableDonnees::Races: return Cles_Races();
        case TableDonnees::Decors: return Cles_Decors();
        case TableDonnees::Resistances: return Cles_Resistances();
        case TableDonnees::Statuts: return Cles_Statuts();
    }
    return {};
}

// Field numbers start again from 0 in several tables, so a.Table must be right: the same number
// sent to another table could match an unrelated field.
ostra::ResultatAffectation ClsJeuParam::Affecter(const ostra::Affectation& a) {
    switch (a.Table) {
        case TableDonnees::Ressources: return Affecter_Ressources(a);
        case TableDonnees::TerrainRessources: return Affecter_TerrainRessources(a);
        case TableDonnees::Batiments: return Affecter_Batiments(a);
        case TableDonnees::Objets: return Affecter_Objets(a);
        case TableDonnees::Peuples: return Affecter_Peuples(a);
        case TableDonnees::Effets: return Affecter_Effets(a);
        case TableDonnees::Races: return Affecter_Races(a);
        case TableDonnees::Decors: return Affecter_Decors(a);
        case TableDonnees::Resistances: return Affecter_Resistances(a);
        case TableDonnees::Statuts: return Affecter_Statuts(a);
    }
    // Same answer as for a field number that a table does not know.
    return ostra::ResultatAffectation::CleInconnue;
}
