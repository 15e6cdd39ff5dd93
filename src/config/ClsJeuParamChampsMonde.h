#pragma once
// Field tables of the rules tables read from data files that describe the world: resources, terrain
// resources, building types, peoples, visual effects, decors, resistances and statuses. Each list is
// written once and expands into the record, the keys of the data files and the getters.
//
// X(field, key, stored type, key form, getter, index type, result type)
// - key form: how the key line is read (ClsJeuParamMondeAides.h turns it into the key's descriptor):
//   Texte, Suffixe (text, also with the language suffix), Nombre, Drapeau, DrapeauLangue (a flag read
//   only with the language suffix), RefRessource (a resource number), RefObjet (an object number),
//   RefRace (a race number, relative to the races), RefEpoque (an epoch number), Aucune (no key of
//   its own: filled by hand or by the derivation).
// - getter: Direct makes the getter prefix_field(index) returning the stored value converted to the
//   result type; Aucun makes none (written by hand).

// Declarations of the generated getters (inside the class).
#define OSTRA_MONDE_DECLARER_Direct(prefixe, champ, indice, resultat) resultat prefixe##_##champ(indice Index) const;
#define OSTRA_MONDE_DECLARER_Aucun(prefixe, champ, indice, resultat)
// A record's member.
#define OSTRA_MONDE_MEMBRE(c, k, t, f, g, i, r) t c{};

#define OSTRA_CHAMPS_RESSOURCE(X)                                                                  \
    X(Nom, "Nom", std::string, Texte, Direct, int32_t, std::string)                                \
    X(NomCompetence, "NomCompetence", std::string, Texte, Direct, int32_t, std::string)            \
    X(Image, "Image", std::string, Texte, Direct, int16_t, std::string)                            \
    X(CheminImage, "CheminImage", std::string, Texte, Direct, int16_t, std::string)                \
    X(VitesseExtraction, "VitesseExtraction", double, Nombre, Direct, int32_t, double)             \
    X(TypeMatierePremiere, "TypeMatierePremiere", int32_t, RefRessource, Direct, int32_t, int32_t) \
    X(QuantiteMatierePremiere, "QuantiteMatierePremiere", double, Nombre, Direct, int32_t, double) \
    X(PrixVente, "PrixVente", double, Nombre, Direct, int32_t, double)                             \
    X(NecessairePourConstruire, "NecessairePourConstruire", bool, Drapeau, Direct, int32_t, bool)  \
    X(NecessairePourAttaquer, "", bool, Aucune, Direct, int32_t, bool)                             \
    X(Recoltable, "", bool, Aucune, Aucun, int16_t, bool)                                          \
    X(TypeTerrainRessource, "", int16_t, Aucune, Direct, int16_t, int16_t)                         \
    X(Mangeable, "Mangeable", bool, Drapeau, Direct, int32_t, bool)                                \
    X(GainVie, "GainVie", double, Nombre, Direct, int32_t, double)                                 \
    X(GainEnergie, "GainEnergie", double, Nombre, Direct, int32_t, double)                         \
    X(GainMagie, "GainMagie", double, Nombre, Direct, int32_t, double)                             \
    X(GainMoral, "GainMoral", double, Nombre, Direct, int32_t, double)                             \
    X(Epoque, "Epoque", int16_t, RefEpoque, Direct, int32_t, double)

#define OSTRA_CHAMPS_TERRAIN_RESSOURCE(X)                                                \
    X(Nom, "Nom", std::string, Texte, Direct, int32_t, std::string)                      \
    X(TypeRessource, "TypeRessource", int16_t, RefRessource, Direct, int32_t, int16_t)   \
    X(Quantite, "Quantite", double, Nombre, Direct, int32_t, double)

// The trades (MetierM, MetierF), the made objects and the resource prices have keys of their own.
#define OSTRA_CHAMPS_BATIMENT(X)                                                                     \
    X(ID, "", std::string, Aucune, Direct, int32_t, std::string)                                     \
    X(Nom, "Nom", std::string, Suffixe, Direct, int32_t, std::string)                                \
    X(Feminin, "Feminin", bool, DrapeauLangue, Direct, int32_t, bool)                                            \
    X(Jouable, "", bool, Aucune, Direct, int32_t, bool)                                              \
    X(Image, "Image", std::string, Texte, Direct, int32_t, std::string)                              \
    X(CheminImage, "CheminImage", std::string, Texte, Direct, int32_t, std::string)                  \
    X(ImageBouton, "ImageBouton", std::string, Texte, Direct, int32_t, std::string)                  \
    X(CheminImageBouton, "", std::string, Aucune, Direct, int32_t, std::string)                      \
    X(MetierM, "", std::string, Aucune, Aucun, int32_t, std::string)                                 \
    X(MetierF, "", std::string, Aucune, Aucun, int32_t, std::string)                                 \
    X(Description, "Description", std::string, Suffixe, Direct, int16_t, std::string)                \
    X(Empereur, "Empereur", bool, Drapeau, Direct, int16_t, bool)                                    \
    X(Limite, "Limite", int16_t, Nombre, Direct, int16_t, int16_t)                                   \
    X(CreerProprietaire, "CreerProprietaire", int16_t, RefRace, Direct, int16_t, int16_t)            \
    X(Roi, "Roi", bool, Drapeau, Direct, int16_t, bool)                                              \
    X(RestrictionRoi, "RestrictionRoi", bool, Drapeau, Direct, int16_t, bool)                        \
    X(GainObjet, "GainObjet", int16_t, RefObjet, Direct, int16_t, int16_t)                           \
    X(PerteObjet, "PerteObjet", int16_t, RefObjet, Direct, int16_t, int16_t)                         \
    X(Tir, "Tir", bool, Drapeau, Direct, int16_t, bool)                                              \
    X(Marche, "Marche", bool, Drapeau, Direct, int16_t, bool)                                        \
    X(Prix, "Prix", int32_t, Nombre, Direct, int32_t, int32_t)                                       \
    X(PrixArgent, "PrixArgent", int32_t, Nombre, Direct, int32_t, int32_t)                           \
    X(PrixRessource, "", std::vector<int32_t>, Aucune, Aucun, int32_t, int32_t)                      \
    X(MaxVie, "MaxVie", int32_t, Nombre, Direct, int32_t, int32_t)                                   \
    X(CoefVitesseConstruction, "CoefVitesseConstruction", float, Nombre, Direct, int16_t, float)     \
    X(RessourceFabrique, "RessourceFabrique", int32_t, Nombre, Direct, int32_t, int32_t)             \
    X(NombreObjetsFabriques, "", int16_t, Aucune, Direct, int32_t, int32_t)                          \
    X(ObjetFabrique, "", std::vector<int16_t>, Aucune, Aucun, int16_t, int16_t)                      \
    X(Magasin, "Magasin", bool, Drapeau, Direct, int32_t, bool)                                      \
    X(Fabrique, "Fabrique", bool, Drapeau, Direct, int16_t, bool)                                    \
    X(Service, "Service", int16_t, Nombre, Direct, int16_t, int16_t)                                 \
    X(MaxStockVente, "MaxStock", double, Nombre, Direct, int32_t, double)                            \
    X(Niveau, "Niveau", int32_t, Nombre, Direct, int32_t, int32_t)                                   \
    X(NoEpoque, "NoEpoque", int16_t, Nombre, Direct, int32_t, int16_t)                               \
    X(Largeur, "Largeur", int16_t, Nombre, Direct, int32_t, int16_t)                                 \
    X(Hauteur, "Hauteur", int16_t, Nombre, Direct, int32_t, int16_t)                                 \
    X(EntreePositionX, "EntreePositionX", int32_t, Nombre, Direct, int32_t, int32_t)                 \
    X(EntreePositionY, "EntreePositionY", int32_t, Nombre, Direct, int32_t, int32_t)                 \
    X(NombreEtapeFabrication, "NombreEtapeFabrication", int16_t, Nombre, Direct, int32_t, int16_t)   \
    X(NombreEtapeAnimation, "NombreEtapeAnimation", int16_t, Nombre, Direct, int32_t, int16_t)       \
    X(ApparencePerso, "ApparencePerso", int16_t, Nombre, Direct, int32_t, int16_t)

// The monster lists and their count have keys of their own.
#define OSTRA_CHAMPS_PEUPLE(X)                                                                       \
    X(Nom, "Nom", std::string, Suffixe, Direct, int16_t, std::string)                                \
    X(Image, "Image", std::string, Texte, Direct, int16_t, std::string)                              \
    X(CheminImage, "CheminImage", std::string, Texte, Direct, int16_t, std::string)                  \
    X(NombreMonstres, "", int16_t, Aucune, Direct, int16_t, int16_t)                                 \
    X(MonstreIndice, "", std::vector<int16_t>, Aucune, Aucun, int16_t, int16_t)                      \
    X(MonstreChance, "", std::vector<float>, Aucune, Aucun, int16_t, float)                          \
    X(MonstreFichierIA, "", std::vector<std::string>, Aucune, Aucun, int16_t, std::string)           \
    X(NomChateau, "NomChateau", std::string, Suffixe, Direct, int16_t, std::string)                  \
    X(ChateauMaxVie, "ChateauMaxVie", int32_t, Nombre, Direct, int16_t, int32_t)                     \
    X(ChateauLargeur, "ChateauLargeur", int16_t, Nombre, Direct, int16_t, int16_t)                   \
    X(ChateauHauteur, "ChateauHauteur", int16_t, Nombre, Direct, int16_t, int16_t)                   \
    X(ChateauEntreePositionX, "ChateauEntreePositionX", int16_t, Nombre, Direct, int16_t, int16_t)   \
    X(ChateauEntreePositionY, "ChateauEntreePositionY", int16_t, Nombre, Direct, int16_t, int16_t)

#define OSTRA_CHAMPS_EFFET(X)                                                         \
    X(Nom, "Nom", std::string, Texte, Direct, int16_t, std::string)                   \
    X(Fichier, "Fichier", std::string, Texte, Direct, int16_t, std::string)           \
    X(Largeur, "Largeur", int16_t, Nombre, Direct, int16_t, int16_t)                  \
    X(Hauteur, "Hauteur", int16_t, Nombre, Direct, int16_t, int16_t)                  \
    X(NombreEtapes, "NombreEtapes", int16_t, Nombre, Direct, int16_t, int16_t)        \
    X(DureeEtape, "DureeEtape", double, Nombre, Direct, int16_t, double)              \
    X(Son, "Son", std::string, Texte, Direct, int16_t, std::string)

// The seven visual effects the game plays itself: table-level keys of the effects, each a public
// field of the same name (an effect number, -1 none).
#define OSTRA_EFFETS_DU_JEU(X) \
    X(EffetClique)             \
    X(EffetMaisonEnFeu)        \
    X(EffetMaisonDetruite)     \
    X(EffetChateauDetruit)     \
    X(EffetNouvelObjectif)     \
    X(EffetDureeRestante)      \
    X(EffetDureeRestante2)

#define OSTRA_CHAMPS_DECOR(X)                                                                 \
    X(Nom, "Nom", std::string, Texte, Direct, int16_t, std::string)                           \
    X(Image, "Image", std::string, Texte, Direct, int16_t, std::string)                       \
    X(Largeur, "Largeur", int16_t, Nombre, Direct, int16_t, int16_t)                          \
    X(Hauteur, "Hauteur", int16_t, Nombre, Direct, int16_t, int16_t)                          \
    X(NombreEtapeAnimation, "NombreEtapeAnimation", int16_t, Nombre, Direct, int16_t, int16_t) \
    X(Duree, "Duree", int16_t, Nombre, Direct, int16_t, int16_t)

#define OSTRA_CHAMPS_RESISTANCE(X)                                                \
    X(Nom, "Nom", std::string, Texte, Direct, int16_t, std::string)               \
    X(NomComplet, "NomComplet", std::string, Texte, Direct, int16_t, std::string) \
    X(Attaque, "Attaque", std::string, Texte, Direct, int16_t, std::string)       \
    X(Abreviation, "Abreviation", std::string, Texte, Direct, int16_t, std::string)

// The resistance values of a status have keys of their own ("Resistance(i)", "Resistances(i)").
#define OSTRA_CHAMPS_STATUT(X)                                          \
    X(Nom, "Nom", std::string, Texte, Direct, int16_t, std::string)     \
    X(Resistances, "", std::vector<float>, Aucune, Aucun, int16_t, float)
