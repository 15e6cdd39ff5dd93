// Building-type table: keys, records and getters.
#include <algorithm>
#include <optional>
#include <stdexcept>

#include "base/Encodage.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "config/ClsJeuParam.h"
#include "config/ClsJeuParamMondeAides.h"
#include "config/ModMain.h"

using ostra::ConversionCle;
using ostra::DescripteurCle;
using ostra::ResultatAffectation;
using ostra::TableDonnees;

namespace {
namespace champs_batiment {
enum Champ : int32_t {
    OSTRA_CHAMPS_BATIMENT(OSTRA_MONDE_ENUM)
    // Keys that do not fill one field as they stand.
    CleID,
    CleMetier,
    CleMetierM,
    CleMetierF,
    CleCheminImageBouton,
    ClePrixRessources,
    CleNombreObjetsfabriques,
    CleObjetsFabriques,
    CleCheminImageDefaut,
};
}

// The text without its first character (a whole UTF-8 character); nothing when it is empty.
std::optional<std::string> SansPremierCaractere(const std::string& texte) {
    if (texte.empty()) return std::nullopt;
    return texte.substr(ostra::OctetsPremierCaractere(texte));
}
}  // namespace

// Building types grow only through their identifiers (Chercher_Batiment_ID).
bool ClsJeuParam::Agrandir_Batiments(int32_t) { return false; }

std::span<const DescripteurCle> ClsJeuParam::Cles_Batiments() const {
    static const std::vector<DescripteurCle> tout = [] {
        namespace C = champs_batiment;
        using ostra::Cle;
        using ostra::CleSuffixe;
        std::vector<DescripteurCle> cles;
        auto id = Cle("ID", ConversionCle::Identifiant, C::CleID);
        id.ChoisitElement = true;
        cles.push_back(id);
        OSTRA_CHAMPS_BATIMENT(OSTRA_MONDE_CLE)
        cles.push_back(CleSuffixe("Metier", C::CleMetier));
        cles.push_back(CleSuffixe("MetierM", C::CleMetierM));
        cles.push_back(CleSuffixe("MetierF", C::CleMetierF));
        cles.push_back(Cle("CheminImageBouton", ConversionCle::Texte, C::CleCheminImageBouton));
        cles.push_back(ostra::CleListe(Cle("PrixRessources", ConversionCle::Nombre, C::ClePrixRessources)));
        // Spelt with a small f.
        cles.push_back(Cle("NombreObjetsfabriques", ConversionCle::Nombre, C::CleNombreObjetsfabriques));
        cles.push_back(ostra::CleListe(
            ostra::CleReference("ObjetsFabriques", C::CleObjetsFabriques, TableDonnees::Objets)));
        cles.push_back(ostra::CleTable(Cle("CheminImageDefaut", ConversionCle::Texte, C::CleCheminImageDefaut)));
        return cles;
    }();
    return tout;
}

ResultatAffectation ClsJeuParam::Affecter_Batiments(const ostra::Affectation& a) {
    namespace C = champs_batiment;
    if (a.Cle.Champ == C::CleCheminImageDefaut) {
        ostra::monde::Stocker(BatimentsCheminImageDefaut, a.Valeur);
        return ResultatAffectation::Faite;
    }
    if (a.Element < 0 || static_cast<size_t>(a.Element) >= batiments_.size()) return ResultatAffectation::HorsLimites;
    Batiment& e = batiments_[static_cast<size_t>(a.Element)];
    switch (a.Cle.Champ) {
        OSTRA_CHAMPS_BATIMENT(OSTRA_MONDE_CAS)
        case C::CleMetier:
            ostra::monde::Stocker(e.MetierM, a.Valeur);
            ostra::monde::Stocker(e.MetierF, a.Valeur);
            return ResultatAffectation::Faite;
        case C::CleMetierM: ostra::monde::Stocker(e.MetierM, a.Valeur); return ResultatAffectation::Faite;
        case C::CleMetierF: ostra::monde::Stocker(e.MetierF, a.Valeur); return ResultatAffectation::Faite;
        case C::CleCheminImageBouton: {
            // The folder's first character (its leading "\") is dropped; an empty value cannot lose it.
            auto chemin = SansPremierCaractere(std::string(a.Texte));
            if (!chemin) return ResultatAffectation::ValeurInvalide;
            e.CheminImageBouton = std::move(*chemin);
            return ResultatAffectation::Faite;
        }
        case C::ClePrixRessources: return ostra::monde::StockerElement(e.PrixRessource, a.IndiceListe, a.Valeur);
        case C::CleNombreObjetsfabriques: {
            // At least 1 resizes the list, keeping what it holds; otherwise only the count changes.
            ostra::monde::Stocker(e.NombreObjetsFabriques, a.Valeur);
            if (e.NombreObjetsFabriques >= 1) e.ObjetFabrique.resize(static_cast<size_t>(e.NombreObjetsFabriques), 0);
            return ResultatAffectation::Faite;
        }
        case C::CleObjetsFabriques: return ostra::monde::StockerElement(e.ObjetFabrique, a.IndiceListe, a.Valeur);
        default: break;
    }
    return ResultatAffectation::CleInconnue;
}

// A new building type gets its identifier, one price of 0 per resource, and no owner race, gained or
// lost object.
int32_t ClsJeuParam::Chercher_Batiment_ID(std::string_view identifiant) {
    if (identifiant.empty()) return 0;
    for (size_t i = 0; i < batiments_.size(); ++i) {
        if (batiments_[i].ID == identifiant) return static_cast<int32_t>(i);
    }
    if (!ostra::AgrandissementPermis(batiments_.size(), static_cast<int32_t>(batiments_.size()) + 1)) return -1;
    Batiment b;
    b.ID = std::string(identifiant);
    b.PrixRessource.assign(ressources_.size(), 0);
    b.CreerProprietaire = -1;
    b.GainObjet = -1;
    b.PerteObjet = -1;
    batiments_.push_back(std::move(b));
    NombreTypeBatiments = static_cast<int16_t>(batiments_.size());
    return NombreTypeBatiments - 1;
}

void ClsJeuParam::Ajouter_Objet_Fabrique(int32_t batiment, int16_t objet) {
    if (batiment < 0 || static_cast<size_t>(batiment) >= batiments_.size()) {
        throw std::out_of_range("ClsJeuParam::Ajouter_Objet_Fabrique: no building type " + std::to_string(batiment));
    }
    Batiment& b = batiments_[static_cast<size_t>(batiment)];
    if (b.NombreObjetsFabriques < ostra::NombreMaxElements) ++b.NombreObjetsFabriques;
    b.ObjetFabrique.push_back(objet);
}

// Getters.
#define OSTRA_GETTER_BATIMENT(c, k, t, f, g, i, r) OSTRA_MONDE_DEFINIR_##g(batiments_, Batiment, c, i, r)
OSTRA_CHAMPS_BATIMENT(OSTRA_GETTER_BATIMENT)
#undef OSTRA_GETTER_BATIMENT

int32_t ClsJeuParam::Batiment_PrixRessource(int32_t Index, int32_t Ressource) const {
    return ostra::monde::ElementDeListe(batiments_, Index, &Batiment::PrixRessource, Ressource);
}

int16_t ClsJeuParam::Batiment_ObjetFabrique(int16_t Index, int16_t Objet) const {
    return ostra::monde::ElementDeListe(batiments_, Index, &Batiment::ObjetFabrique, Objet);
}

std::string ClsJeuParam::Batiment_Metier(int32_t Index, bool Feminin) const {
    const auto* e = ostra::LigneTable(batiments_, Index);
    if (!e) return std::string();
    return Feminin ? e->MetierF : e->MetierM;
}

std::optional<int16_t> ClsJeuParam::Batiment_Tri(int16_t Index) const {
    const auto* e = ostra::LigneTable(batimentTri_, Index);
    if (!e) return std::nullopt;
    return *e;
}

int16_t ClsJeuParam::Batiment_NombreTri() const { return ostra::Borner16(static_cast<int64_t>(batimentTri_.size())); }

std::optional<int16_t> ClsJeuParam::Batiment_TriInverse(int16_t Index) const {
    for (size_t p = 0; p < batimentTri_.size(); ++p) {
        if (batimentTri_[p] == Index) return static_cast<int16_t>(p);
    }
    return std::nullopt;
}

int16_t ClsJeuParam::Batiment_Numero(std::string_view ID, const std::string& MessageErreur,
                                     const std::string& FichierErreur) const {
    for (size_t i = 0; i < batiments_.size(); ++i) {
        if (batiments_[i].ID == ID) return static_cast<int16_t>(i);
    }
    // An editor opened on no file would show nothing: it is only opened on a file.
    if (!FichierErreur.empty()) ModMain::Ouvrir_Editeur_Texte(FichierErreur);
    ostra::Fatale(MessageErreur, "Erreur");
}

int16_t ClsJeuParam::Batiment_TypeMatierePremiere(int32_t Index) const {
    const auto* b = ostra::LigneTable(batiments_, Index);
    if (!b) return -1;
    if (b->Fabrique) {
        // A made object the data name but that does not exist (or a resource its price list lacks)
        // costs nothing, instead of reading outside the object table.
        auto prixObjet = [this](int16_t objet, int16_t ressource) -> int16_t {
            if (objet < 0 || static_cast<size_t>(objet) >= objets_.size()) return 0;
            const auto& prix = objets_[static_cast<size_t>(objet)].PrixRessources;
            return static_cast<size_t>(ressource) < prix.size() ? prix[static_cast<size_t>(ressource)] : int16_t{0};
        };
        // Every resource a made object costs is a candidate; each candidate draws once and a draw above
        // one half chooses it. Without such a draw the last candidate is taken.
        const int32_t nombre = std::min<int32_t>(b->NombreObjetsFabriques, static_cast<int32_t>(b->ObjetFabrique.size()));
        int16_t candidat = -1;
        for (int16_t r = 0; static_cast<size_t>(r) < ressources_.size(); ++r) {
            for (int32_t k = 0; k < nombre; ++k) {
                if (prixObjet(b->ObjetFabrique[static_cast<size_t>(k)], r) > 0) {
                    candidat = r;
                    if (ostra::Hasard::Rnd() > 0.5f) return r;
                }
            }
        }
        return candidat;
    }
    // The service and the produced resource come from the data files: one that names no row means none.
    if (b->Service != 0) {
        if (b->Service < 0 || static_cast<size_t>(b->Service) >= services_.size()) return -1;
        return services_[static_cast<size_t>(b->Service)].MatierePremiere;
    }
    if (b->RessourceFabrique < 0 || static_cast<size_t>(b->RessourceFabrique) >= ressources_.size()) return -1;
    return ostra::Borner16(ressources_[static_cast<size_t>(b->RessourceFabrique)].TypeMatierePremiere);
}
