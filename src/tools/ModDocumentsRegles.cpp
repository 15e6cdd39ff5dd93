// The rules documents: buildings, bestiary, resources and peoples.
#include <cmath>
#include <string>
#include <vector>

#include "config/ClsJeuParam.h"
#include "tools/DocumentsOutils.h"
#include "tools/ModDocuments.h"

using namespace ostra::documents;

namespace {

// Names of rows of other tables; a reference outside its table names nothing.
std::string NomRessource(const ClsJeuParam& p, int64_t r) {
    // The range is tested on the 64-bit value before the cast, so a large reference cannot wrap
    // round to a valid row.
    return Dans(r, p.NombreRessources) ? p.Ressources_Nom(static_cast<int32_t>(r)) : std::string();
}
// Row 0 is an ordinary object here. A caller for which 0 means "none" has to test that before
// asking for the name.
std::string NomObjet(const ClsJeuParam& p, int64_t o) {
    return Dans(o, p.NombreObjets) ? p.Objet_Nom(static_cast<int16_t>(o)) : std::string();
}
// Takes the same approach for effects; the bestiary calls it only for a positive effect number.
std::string NomEffet(const ClsJeuParam& p, int64_t e) {
    return Dans(e, p.NombreEffets) ? p.Effet_Nom(static_cast<int16_t>(e)) : std::string();
}

}  // namespace

// Writes one row of eight cells per building, in the order given by Batiment_Tri. As in the other
// tables of these rules, the callback sends headings first and then cells one after another with
// no row marks, so each path through the loop must produce the full number of cells.
bool ModDocuments::Creer_Document_Batiments() {
    const ClsJeuParam& p = p_;
    auto E = [](std::string_view t) { return Echapper(t); };
    return Ecrire_Document(FichierDocumentBatiments, 8, TitreBatiments, [&] {
        // Uppercases before escaping, so that an entity produced by escaping keeps its exact
        // spelling.
        auto entete = [&](const std::string& label, bool centre) { Ecrire_Cellule(E(Majuscules(label)), true, centre); };
        entete(p.EtiquetteEpoque, true);
        entete(p.EtiquetteNom, true);
        entete(p.EtiquettePrix, true);
        // One column holds both forms of the trade; its heading adds the initials of masculine and
        // feminine in the order used by the cells.
        entete(p.EtiquetteMetier + " " + PremiereLettre(p.EtiquetteMasculin) + " / " + PremiereLettre(p.EtiquetteFeminin),
               true);
        entete(p.EtiquetteTaille, true);
        entete(p.EtiquetteVie, true);
        entete(p.EtiquetteStock, true);
        entete(p.EtiquetteFabrique, false);

        // Highest epoch already announced. Starting from 0 means that a building with epoch 0
        // never gets an epoch heading.
        int32_t derniereEpoque = 0;
        for (int16_t i = 0; i < p.NombreTypeBatiments; ++i) {
            // A sort position may hold no building. It is skipped before any cell is written,
            // which keeps the columns aligned.
            const auto tri = p.Batiment_Tri(i);
            if (!tri) continue;
            const int16_t b = *tri;

            std::string epoque;
            const int16_t e = p.Batiment_NoEpoque(b);
            // The epoch is written only when it rises, so the sort has to be by ascending epoch.
            // With 4 epochs, buildings of epochs 1, 1, 2 and 5 show the first name, nothing, the
            // second name and the secret label.
            if (e > derniereEpoque) {
                epoque = e <= p.NombreEpoques ? E(p.Epoque_Nom(static_cast<int16_t>(e - 1))) : E(Majuscules(p.EtiquetteSecret));
                derniereEpoque = e;
            }
            Ecrire_Cellule(epoque, false, true);
            Ecrire_Cellule(E(p.Batiment_Nom(b)), false, true);

            std::vector<std::string> prix;
            // Money comes first, then resources in table order; amounts of zero or less are left
            // out.
            if (p.Batiment_PrixArgent(b) > 0) prix.push_back(Entier(p.Batiment_PrixArgent(b)) + " " + E(p.EtiquetteArgent));
            for (int16_t r = 0; r < p.NombreRessources; ++r) {
                const int32_t q = p.Batiment_PrixRessource(b, r);
                if (q > 0) prix.push_back(Entier(q) + " " + E(p.Ressources_Nom(r)));
            }
            Ecrire_Cellule(OuTiret(Joindre(prix, RetourLigne)), false, true);
            Ecrire_Cellule(E(p.Batiment_Metier(b, false)) + " / " + E(p.Batiment_Metier(b, true)), false, true);
            Ecrire_Cellule(Entier(p.Batiment_Largeur(b)) + "*" + Entier(p.Batiment_Hauteur(b)), false, true);
            Ecrire_Cellule(Entier(p.Batiment_MaxVie(b)), false, true);
            const double stock = p.Batiment_MaxStockVente(b);
            Ecrire_Cellule(stock != 0 ? Reel(stock) : std::string("-"), false, true);

            std::string produits;
            // The order of the tests matters, since the first match decides the cell: a resource,
            // then objects, then a service, and the description as a last resort. Resource 0 is
            // valid, hence the test against 0 inclusive, whereas service 0 means none.
            if (p.Batiment_RessourceFabrique(b) >= 0) {
                produits = E(NomRessource(p, p.Batiment_RessourceFabrique(b)));
            } else if (p.Batiment_Fabrique(b)) {
                std::vector<std::string> noms;
                for (int16_t k = 0; k < p.Batiment_NombreObjetsFabriques(b); ++k) {
                    // A reference outside the object table adds an empty name and still takes its
                    // place between separators.
                    noms.push_back(E(NomObjet(p, p.Batiment_ObjetFabrique(b, k))));
                }
                produits = Joindre(noms, Separateur);
            } else if (p.Batiment_Service(b) >= 1) {
                const int16_t s = p.Batiment_Service(b);
                // A service number beyond the table gives an empty cell and does not fall back on
                // the description.
                produits = Dans(s, p.NombreServices) ? E(p.Service_Nom(s)) : std::string();
            } else {
                produits = E(p.Batiment_Description(b));
            }
            Ecrire_Cellule(produits, false, false);
        }
    }, true);
}

// Writes one row of eight cells per attackable race, in alphabetical order. The last cell gathers
// everything that has no column of its own, as a single list joined by Separateur.
bool ModDocuments::Creer_Document_Bestiaire() {
    const ClsJeuParam& p = p_;
    auto E = [](std::string_view t) { return Echapper(t); };
    return Ecrire_Document(FichierDocumentBestiaire, 8, TitreBestiaire, [&] {
        auto entete = [&](const std::string& label, bool centre) { Ecrire_Cellule(E(Majuscules(label)), true, centre); };
        entete(p.EtiquetteNom, true);
        entete(p.EtiquetteVie, true);
        entete(p.EtiquetteAttaque, true);
        entete(p.EtiquetteDefense, true);
        entete(p.EtiquetteVitesse, true);
        entete(p.EtiquetteEffetAttaque, true);
        entete(p.EtiquetteXP, true);
        entete(p.EtiquetteParticularite, false);

        // Applies a race's coefficient to its base value and rounds down: 1.5 times 75 is 112.5,
        // shown as 112. The product is computed in double so that a large base value loses no
        // digits before the rounding.
        auto plancher = [](float coef, int32_t base) {
            return Entier(static_cast<int64_t>(std::floor(static_cast<double>(coef) * base)));
        };
        // Takes the smaller of the two counts, so a short alphabetical list is not read past its
        // end.
        const int16_t nombre = std::min(p.NombreRaces, p.Bestiaire_NombreOrdreAlpha());
        for (int16_t i = 0; i < nombre; ++i) {
            const int16_t r = p.Bestiaire_Ordre_Alpha(i);
            // The order list is checked as well as its length: an entry that points outside the
            // race table is passed over, like a race that cannot be attacked.
            if (!Dans(r, p.NombreRaces) || p.Race_Inattaquable(r)) continue;
            Ecrire_Cellule(E(p.Race_Nom(r, false, false)), false, true);
            Ecrire_Cellule(plancher(p.Race_CoefVie(r), p.Race_Vie(r)), false, true);
            Ecrire_Cellule(plancher(p.Race_CoefAttaque(r), p.Race_Attaque(r)), false, true);
            Ecrire_Cellule(plancher(p.Race_CoefDefense(r), p.Race_Defense(r)), false, true);
            Ecrire_Cellule(Entier(p.Race_Vitesse(r)), false, true);

            std::string effet = "-";
            // The resistance targeted by the attack is looked at only when the race has an attack
            // effect; without one the cell keeps its dash. A resistance outside the table leaves
            // empty parentheses.
            if (p.Race_EffetAttaque(r) > 0) {
                effet = E(NomEffet(p, p.Race_EffetAttaque(r)));
                const int16_t a = p.Race_AttaqueResistance(r);
                if (a > 0) {
                    effet += RetourLigne + "(" +
                             (Dans(a, p.NombreResistances) ? E(p.Resistance_Attaque(a)) : std::string()) + ")";
                }
            }
            Ecrire_Cellule(effet, false, true);
            Ecrire_Cellule(p.Race_Experience(r) ? "X" : "-", false, true);

            std::vector<std::string> v;
            // From here on, each property adds an entry only when it applies, so the order of
            // these lines is the order of the text in the cell.
            if (p.Race_Volant(r)) v.push_back(E(p.EtiquetteVolant));
            if (p.Race_PorteeAttaque(r) > 0) v.push_back(E(p.EtiquettePorteeAttaque) + " : " + Entier(p.Race_PorteeAttaque(r)));
            if (p.Race_Armure(r) > 0) v.push_back(E(p.EtiquetteArmure) + " : " + Entier(p.Race_Armure(r)));
            if (p.Race_Pietinement(r) > 0) v.push_back(E(p.EtiquettePietinement) + " : " + Entier(p.Race_Pietinement(r)));
            if (p.Race_Infatigable(r)) v.push_back(E(p.EtiquetteInfatiguable));
            for (int16_t k = 0; k < p.NombreRessources; ++k) {
                const double q = p.Race_Ressources(r, k);
                // The test is made before rounding down, so a quantity of 0.5 is listed with the
                // number 0.
                if (q > 0) v.push_back(Entier(static_cast<int64_t>(std::floor(q))) + " " + E(p.Ressources_Nom(k)));
            }
            for (int16_t j = 0; j < p.Race_NombreObjets(r); ++j) {
                const int16_t o = p.Race_Objet(r, j);
                // Only objects with a talent price of exactly 0 are listed, and references outside
                // the table are dropped. The equipment below has neither filter, so a bad
                // reference there leaves an empty entry.
                if (Dans(o, p.NombreObjets) && p.Objet_PrixTalents(o) == 0) v.push_back(E(p.Objet_Nom(o)));
            }
            for (int16_t j = 0; j < p.Race_NombreEquipement(r); ++j) v.push_back(E(NomObjet(p, p.Race_Equipement(r, j))));
            if (p.Race_VitesseRegenerationVie(r) > 0) v.push_back(E(p.EtiquetteRegeneration));
            if (p.Race_Parole(r)) v.push_back(E(p.EtiquetteParole));
            if (p.Race_Equiper(r)) v.push_back(E(p.EtiquetteSEquipe));
            if (p.Race_IA_Manger(r)) v.push_back(E(p.EtiquetteMange));
            if (p.Race_IA_Pacifique(r)) v.push_back(E(p.EtiquettePacifique));
            if (p.Race_IA_Temeraire(r)) v.push_back(E(p.EtiquetteTemeraire));
            // Only the value 1 adds this entry; other non-zero values do not.
            if (p.Race_IA_Berserk(r) == 1) v.push_back(E(p.EtiquetteBerserker));
            if (p.Race_AutoResurrection(r)) v.push_back(E(p.EtiquetteRessuscite));
            if (p.Race_Kamikaze(r)) v.push_back(E(p.EtiquetteKamikaze));
            // The label, the quotes and the file name are escaped together, so the quotes are
            // treated as text too.
            if (!p.Race_IA_Fichier(r).empty()) v.push_back(E(p.EtiquetteIA + ":\"" + p.Race_IA_Fichier(r) + "\""));
            for (int16_t k = 0; k < p.NombreResistances; ++k) {
                const float valeur = p.Race_Resistances(r, k);
                // An exact comparison: only a value equal to the default is hidden, however small
                // the difference.
                if (valeur == p.ResistanceDefaut) continue;
                // A stored value below 1 becomes a positive percentage. With a default of 1, 0.75
                // is shown as +25 and 1.5 as -50.
                const float pourcent = (1.0f - valeur) * 100.0f;
                // The plus depends on the default while the number is measured from 1. Rounding to
                // the nearest whole hides float noise, so 24.999998 reads 25.
                v.push_back(E(p.Resistance_NomComplet(k)) + " : " + (valeur < p.ResistanceDefaut ? "+" : "") +
                            Entier(static_cast<int64_t>(std::round(pourcent))) + E(p.EtiquettePourcent));
            }
            Ecrire_Cellule(OuTiret(Joindre(v, Separateur)), false, false);
        }
    }, true);
}

// Writes one row of nine cells per resource. The last two columns are reverse lookups: the
// terrains and objects do not hang from the resource, so their tables are searched again for each
// row.
bool ModDocuments::Creer_Document_Ressources() {
    const ClsJeuParam& p = p_;
    auto E = [](std::string_view t) { return Echapper(t); };
    return Ecrire_Document(FichierDocumentRessources, 9, TitreRessources, [&] {
        auto entete = [&](const std::string& label, bool centre) { Ecrire_Cellule(E(Majuscules(label)), true, centre); };
        entete(p.EtiquetteImage, true);
        entete(p.EtiquetteNom, true);
        entete(p.EtiquetteCompetence, true);
        entete(p.EtiquetteMatieresPremieres, true);
        entete(p.EtiquetteValeur, true);
        entete(p.EtiquetteVitesseRecolte, true);
        entete(p.EtiquetteRegain, true);
        entete(p.EtiquetteParticularite, false);
        entete(p.EtiquetteRessourceObjets, false);

        for (int16_t r = 0; r < p.NombreRessources; ++r) {
            // An empty path selects the standard folder. Since folder and image name are joined
            // directly, a custom path has to include its final separator.
            const std::string dossier = p.Ressources_CheminImage(r).empty() ? "Images/Ressources/" : p.Ressources_CheminImage(r);
            Ecrire_Cellule("<img src=\"" + E(dossier + p.Ressources_Image(r) + ".bmp") + "\" width=32 height=32>", false, true);
            Ecrire_Cellule(E(p.Ressources_Nom(r)), false, true);
            Ecrire_Cellule(E(p.Ressources_NomCompetence(r)), false, true);

            const int32_t matiere = p.Ressources_TypeMatierePremiere(r);
            // Resource 0 can be a raw material, so only a negative type gives the dash. A type
            // beyond the table gives an empty name.
            std::string brut = matiere < 0 ? std::string("-") : E(NomRessource(p, matiere));
            const double quantite = p.Ressources_QuantiteMatierePremiere(r);
            // The quantity is written only when it differs from 1: a resource that takes 2 units
            // of its material ends with "(*2)".
            if (quantite != 1) brut += "(*" + Reel(quantite) + ")";
            Ecrire_Cellule(brut, false, true);
            Ecrire_Cellule(Reel(p.Ressources_PrixVente(r)), false, true);
            // The speed is a factor, so 0.5 is shown as 50 and the percent label.
            Ecrire_Cellule(Reel(p.Ressources_VitesseExtraction(r) * 100) + " " + E(p.EtiquettePourcent), false, true);

            std::vector<std::string> gains;
            // Pairs each gain with its label by pointer, so a single loop keeps the positive ones
            // and the labels are not copied.
            const std::pair<double, const std::string*> regains[] = {
                {p.Ressources_GainVie(r), &p.EtiquetteVie},
                {p.Ressources_GainEnergie(r), &p.EtiquetteEnergie},
                {p.Ressources_GainMagie(r), &p.EtiquetteMagie},
                {p.Ressources_GainMoral(r), &p.EtiquetteMoral},
            };
            for (const auto& [gain, label] : regains) {
                if (gain > 0) gains.push_back("+ " + Reel(gain) + " " + E(*label));
            }
            Ecrire_Cellule(OuTiret(Joindre(gains, RetourLigne)), false, true);

            std::vector<std::string> origines;
            for (int16_t t = 0; t < p.NombreTerrainRessource; ++t) {
                // The link is stored on the terrain side. Several terrains can yield the same
                // resource, and each gets its own line.
                if (p.TerrainRessources_TypeRessource(t) == r) {
                    origines.push_back(E(p.EtiquetteRessourceOrigine) + " : " + E(p.TerrainRessources_Nom(t)));
                }
            }
            Ecrire_Cellule(OuTiret(Joindre(origines, RetourLigne)), false, false);

            std::vector<std::string> objets;
            for (int16_t o = 0; o < p.NombreObjets; ++o) {
                // Lists the objects that improve the skill tied to this resource, using the same
                // positive test as the objects document; a bonus shown there therefore has its
                // counterpart here.
                if (p.Objet_BonusCompetencesRessources(o, r) > 0) objets.push_back(E(p.Objet_Nom(o)));
            }
            Ecrire_Cellule(OuTiret(Joindre(objets, Separateur)), false, false);
        }
    }, true);
}

// Writes a table of four columns in which a people takes one row per creature. Its name and
// fortress appear on the first of these rows only.
bool ModDocuments::Creer_Document_Peuples() {
    const ClsJeuParam& p = p_;
    auto E = [](std::string_view t) { return Echapper(t); };
    return Ecrire_Document(FichierDocumentPeuples, 4, TitrePeuples, [&] {
        for (const std::string* label : {&p.EtiquetteNom, &p.EtiquetteForteresse, &p.EtiquetteCreatures, &p.EtiquetteIA}) {
            Ecrire_Cellule(E(Majuscules(*label)), true, true);
        }
        for (int16_t peuple = 0; peuple < p.NombrePeuples; ++peuple) {
            Ecrire_Cellule(E(p.Peuples_Nom(peuple)), false, true);
            Ecrire_Cellule(E(p.Peuples_NomChateau(peuple)), false, true);
            const int16_t monstres = p.Peuples_NombreMonstres(peuple);
            if (monstres <= 0) {
                // The name and fortress have filled columns 0 and 1, so the rest of the row is
                // padded with empty cells. Without them the next people would start in the middle
                // of this row.
                for (int16_t c = 2; c < ColonnesTableau; ++c) Ecrire_Cellule("", false, true);
                continue;
            }
            for (int16_t k = 0; k < monstres; ++k) {
                // The first creature continues the row begun by the people's name. Each later one
                // starts a new row, and two empty cells keep it under the right headings: 3
                // creatures give 3 rows and 12 cells.
                if (k > 0) {
                    Ecrire_Cellule("", false, true);
                    Ecrire_Cellule("", false, true);
                }
                const int16_t race = p.Peuples_MonstreIndice(peuple, k);
                // Remembered because it guards two reads: the race name here and the race's own AI
                // file below.
                const bool existe = Dans(race, p.NombreRaces);
                Ecrire_Cellule(existe ? E(p.Race_Nom(race, false, true)) : std::string(), false, true);
                std::string fichier = p.Peuples_MonstreFichierIA(peuple, k);
                // The file set for this people takes priority, and the race's file is used only
                // when there is none. If both are empty, or the race does not exist, the cell
                // shows a dash.
                if (fichier.empty() && existe) fichier = p.Race_IA_Fichier(race);
                Ecrire_Cellule(fichier.empty() ? std::string("-") : E(fichier), false, true);
            }
        }
    }, true);
}
