/*
 * Measures what each player character has gained between its saved file and its present state in
 * the game. Init pairs a snapshot loaded from the character's file with the index of the live
 * character, at the same position in two parallel lists. The getters take that position, not a
 * character number, and fetch one or both sides through Vivant and Depart. They read the live
 * character at the time of the call, so what Fin_Partie strips from it shows in later results. A
 * getter whose character can't be found returns zero or an empty name.
 */
#include "characters/ClsJeuStastistiques.h"

#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/LiensPartie.h"

ClsJeuStastistiques::ClsJeuStastistiques() = default;
// Destroying the snapshots needs the complete ClsJeuPerso type, which is included here.
ClsJeuStastistiques::~ClsJeuStastistiques() = default;

void ClsJeuStastistiques::Init(ClsJeuParam& Parametres) {
    // With the display off, lists from an earlier call stay as they were.
    if (!Afficher) return;
    auto& persos = ostra::Etat().Persos;
    PersosDepart.clear();
    IndicesPersos.clear();
    for (int32_t n = 0; n < persos.Nombre(); ++n) {
        const ClsJeuPerso& vivant = persos(n);
        if (vivant.Joueur <= 0) continue;
        auto depart = std::make_unique<ClsJeuPerso>();
        // The snapshot is initialised with its place in the list, not with n: if characters 0 and
        // 3 are the players, the second one gets 1 here while IndicesPersos[1] holds 3.
        depart->Init(static_cast<int32_t>(PersosDepart.size()), Parametres);
        // A file that cannot be read leaves the fresh character as the snapshot (reported by the reader).
        ostra::Etat().LiensPartie->Charger_Perso(vivant.Nom, *depart, true);
        // Both lists grow together; a push to one alone would compare a character with another's
        // snapshot.
        PersosDepart.push_back(std::move(depart));
        IndicesPersos.push_back(n);
    }
    NombrePersos = ostra::Borner16(static_cast<int64_t>(PersosDepart.size()));
}

void ClsJeuStastistiques::Fin_Partie() {
    if (!Afficher || NombrePersos < 1) return;
    auto& persos = ostra::Etat().Persos;
    for (int32_t indice : IndicesPersos) {
        if (indice < 0 || indice >= persos.Nombre()) continue;
        ClsJeuPerso& p = persos(indice);
        p.EffetTemp_Effacer_Tout();
        p.Objet_Inventaire_Vider_Tout();
        p.Objet_Equipes_Vider_Tout();
        // Comes after the three removals, so that the bonuses are worked out without the effects
        // and objects just cleared.
        p.Actualiser_Bonus();
    }
}

// Finds the live counterpart of position i, dead or not. The stored index is checked again because
// the world's list may be shorter than it was at Init.
const ClsJeuPerso* ClsJeuStastistiques::Vivant(int16_t i) const {
    if (i < 0 || i >= NombrePersos || static_cast<size_t>(i) >= IndicesPersos.size()) return nullptr;
    const auto& persos = ostra::Etat().Persos;
    const int32_t n = IndicesPersos[static_cast<size_t>(i)];
    if (n < 0 || n >= persos.Nombre()) return nullptr;
    return &persos(n);
}

const ClsJeuPerso* ClsJeuStastistiques::Depart(int16_t i) const {
    if (i < 0 || i >= NombrePersos || static_cast<size_t>(i) >= PersosDepart.size()) return nullptr;
    return PersosDepart[static_cast<size_t>(i)].get();
}

std::string ClsJeuStastistiques::Nom(int16_t i) const {
    const auto* v = Vivant(i);
    return v ? v->Nom : std::string();
}

// Kills, like deaths below, are the live character's own totals; the snapshot is not subtracted.
int32_t ClsJeuStastistiques::Frags(int16_t i, int16_t Categorie) const {
    const auto* v = Vivant(i);
    if (!v) return 0;
    switch (Categorie) {
        case 0: return v->FragsPersos;
        case 1: return v->FragsBatiments;
        case 2: return v->FragsChateaux;
        default: return 0;
    }
}

int32_t ClsJeuStastistiques::Morts(int16_t i) const {
    const auto* v = Vivant(i);
    return v ? v->Morts : 0;
}

double ClsJeuStastistiques::Gain_Niveau(int16_t i) const {
    const auto *v = Vivant(i), *d = Depart(i);
    return v && d ? v->Niveau() - d->Niveau() : 0.0;
}

int16_t ClsJeuStastistiques::Gain_Tresor(int16_t i) const {
    const auto *v = Vivant(i), *d = Depart(i);
    // Widening to 64 bits before subtracting keeps the difference from overflowing; it is brought
    // into 16 bits only afterwards.
    return v && d ? ostra::Borner16(static_cast<int64_t>(v->Defnir_Score_Tresor()) - d->Defnir_Score_Tresor()) : int16_t{0};
}

// Applies the same getter to both sides and converts only the difference, so fractions are not
// lost on each side separately. A maximum that has dropped gives a negative gain.
template <typename F>
int16_t ClsJeuStastistiques::GainMax(int16_t i, F maximum) const {
    const auto *v = Vivant(i), *d = Depart(i);
    return v && d ? ostra::VersEntier16(maximum(*v) - maximum(*d)) : int16_t{0};
}

int16_t ClsJeuStastistiques::Gain_Vie(int16_t i) const {
    return GainMax(i, [](const ClsJeuPerso& p) { return p.Definir_MaxVie(); });
}
int16_t ClsJeuStastistiques::Gain_Energie(int16_t i) const {
    return GainMax(i, [](const ClsJeuPerso& p) { return p.Definir_MaxEnergie(); });
}
int16_t ClsJeuStastistiques::Gain_Magie(int16_t i) const {
    return GainMax(i, [](const ClsJeuPerso& p) { return p.Definir_MaxMagie(); });
}
int16_t ClsJeuStastistiques::Gain_Moral(int16_t i) const {
    return GainMax(i, [](const ClsJeuPerso& p) { return p.Definir_MaxMoral(); });
}
int16_t ClsJeuStastistiques::Gain_Attaque(int16_t i) const {
    return GainMax(i, [](const ClsJeuPerso& p) { return p.Definir_MaxAttaque(); });
}
int16_t ClsJeuStastistiques::Gain_Defense(int16_t i) const {
    return GainMax(i, [](const ClsJeuPerso& p) { return p.Definir_MaxDefense(); });
}

// Generates one getter per skill family; j is the skill's index within the family and goes
// unchanged to both characters.
#define OSTRA_GAIN_COMPETENCE(Gain, Niveau)                                                              \
    int16_t ClsJeuStastistiques::Gain(int16_t i, int16_t j) const {                                      \
        const auto *v = Vivant(i), *d = Depart(i);                                                       \
        return v && d ? ostra::Borner16(static_cast<int64_t>(v->Niveau(j)) - d->Niveau(j)) : int16_t{0}; \
    }
OSTRA_GAIN_COMPETENCE(Gain_CompetenceSpeciales, Definir_Niveau_CompetenceSpeciales)
OSTRA_GAIN_COMPETENCE(Gain_CompetenceRessources, Definir_Niveau_CompetenceRessources)
OSTRA_GAIN_COMPETENCE(Gain_CompetenceServices, Definir_Niveau_CompetenceServices)
OSTRA_GAIN_COMPETENCE(Gain_CompetenceObjets, Definir_Niveau_CompetenceObjets)
#undef OSTRA_GAIN_COMPETENCE

int32_t ClsJeuStastistiques::Gain_Bestiaire(int16_t i, int16_t j) const {
    const auto *v = Vivant(i), *d = Depart(i);
    // A count of 5 in the snapshot and 12 now gives 7.
    return v && d ? ostra::Borner32(static_cast<int64_t>(v->Definir_Bestiaire(j)) - d->Definir_Bestiaire(j)) : 0;
}
