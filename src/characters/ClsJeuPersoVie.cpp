// Life and death, and the two recovery passes: the slow pass of every tenth tick (fatigue, rest,
// digestion, regeneration, income, effects, poison, and the wait of the dead) and the fast pass of
// every tick (attack and defence points).
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "characters/LiensCarte.h"
#include "characters/ModCombat.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"

namespace {

bool Confrontation() {
    const auto& jeu = ostra::Etat().Jeu;
    return jeu != nullptr && jeu->Confrontation;
}

}  // namespace

// ---- Death and resurrection.

void ClsJeuPerso::Vivant(bool Valeur) {
    auto& etat = ostra::Etat();
    const ClsJeuParam& p = *etat.Parametres;
    if (!Valeur) {
        ++Morts;
        Definir_Commentaires("");
        Arreter();
        Vie = 0;
        RecuperationVie = RecuperationEnergie = RecuperationMagie = RecuperationMoral = 0;
        DureeImmobilisation = 0;
        DureeRessurection = 100;
        // The squad is walked when the death changes a side (a character turned on its allies takes its
        // fief's team back, and its squad with it) or when the character commands living soldiers, who
        // stop with it; any other death leaves every other character as it was.
        if (NumeroEquipe != etat.Fiefs(NumeroFief).NumeroEquipe || NombreSoldats > 0) Attaquer_Allies(false);
        bool demolir = false;
        if (Invocation()) {
            auto& chef = etat.Persos(NumeroChef);
            // A count already at 0 stays there: below it, its leader would wait for ever for a volley.
            if (Projectile) chef.ProjectileEnCours = std::max<int16_t>(chef.ProjectileEnCours - 1, 0);
            else --chef.NombreSoldats;
            const auto& maison = etat.Maisons(Numero);
            demolir = maison.Visible() && !maison.Construit;
        } else {
            ++etat.Fiefs(NumeroFief).NombreMorts;
        }
        // What waits for other parts of the game comes last, once the character's own state is settled.
        if (demolir) etat.Maisons(Numero).Demolir(*this, p, false);
        if (Empereur) Definir_Empereur(false);
        ostra::Etat().LiensCarte->Ajouter_Effet(p.Race_EffetMort(Race), PositionX, PositionY, Largeur, Hauteur, p, false);
        return;
    }

    // The revived character stops without deciding anew: the AI would decide for a ghost (its life
    // is still 0 here), and a revival it asks for would revive it again and again. The AI's next
    // turn finds it alive.
    Immobiliser();
    Vie = Definir_MaxVie();
    Definir_Attaque(Definir_MaxAttaque());
    Definir_Defense(Definir_MaxDefense());
    if (!Invocation()) --etat.Fiefs(NumeroFief).NombreMorts;
    else if (!Projectile) ++etat.Persos(NumeroChef).NombreSoldats;

    if (RestaurationComplete()) {
        for (int16_t r = 0; r < p.NombreRessources; ++r)
            if (Definir_ressources(r) < p.Race_Ressources(Race, r)) Definir_ressources(r, p.Race_Ressources(Race, r));
        for (int16_t j = 0; j < p.Race_NombreEquipement(Race); ++j) {
            const int16_t type = p.Race_Equipement(Race, j);
            if (Objet_NombreType(type) == 0) Objet_Ajouter_Inventaire(type, p, IA_Equiper);
        }
        Energie = Definir_MaxEnergie();
        Magie = Definir_MaxMagie();
        Moral = Definir_MaxMoral();
    } else if (Confrontation()) {
        Energie = Definir_MaxEnergie();
        Magie = Definir_MaxMagie();
        Moral = Definir_MaxMoral();
    } else {
        if (Energie == 0) Energie = Definir_MaxEnergie();
        if (Moral == 0) Moral = Definir_MaxMoral();
    }
}

void ClsJeuPerso::Compter_Soldats() {
    auto& persos = ostra::Etat().Persos;
    for (auto& p : persos) {
        p.NombreSoldats = 0;
        p.ProjectileEnCours = 0;
    }
    for (const auto& p : persos) {
        if (!p.Invocation() || !p.Vivant() || p.NumeroChef == p.Numero || !persos.Contient(p.NumeroChef)) continue;
        ClsJeuPerso& chef = persos(p.NumeroChef);
        if (p.Projectile) chef.ProjectileEnCours = ostra::Borner16(int64_t{chef.ProjectileEnCours} + 1);
        else ++chef.NombreSoldats;
    }
}

int32_t ClsJeuPerso::Equipe_Seul(int32_t Numero) {
    return Numero > 0 ? -Numero : std::numeric_limits<int32_t>::min();
}

bool ClsJeuPerso::Suit(int32_t Chef) const {
    const auto& persos = ostra::Etat().Persos;
    int32_t j = NumeroChef;
    for (int32_t pas = 0; pas <= persos.Dernier() && persos.Contient(j); ++pas) {
        if (j == Chef) return true;
        const int32_t suivant = persos(j).NumeroChef;
        if (suivant == j) return false;
        j = suivant;
    }
    return false;
}

void ClsJeuPerso::Attaquer_Allies(bool Valeur) {
    auto& etat = ostra::Etat();
    // Every castle and everyone else's house belong to those the character has turned on.
    const auto sortir = [](ClsJeuPerso& c) { c.DansSonChateau = c.DansUnChateau = c.DansUneMaison = false; };
    if (Valeur) {
        NumeroEquipe = Equipe_Seul(Numero);
        sortir(*this);
        Arreter();
    } else {
        NumeroEquipe = etat.Fiefs(NumeroFief).NumeroEquipe;
    }
    // The whole squad, down to the soldiers' soldiers and the projectiles in flight, wherever the AI's
    // list of characters ends. A projectile flies on: stopped, it would fall where it is.
    // Only a summoned creature or a projectile has a leader (Invocation): the others' chains are not walked.
    for (auto& c : etat.Persos) {
        if (!c.Invocation() || &c == this || !c.Suit(Numero)) continue;
        c.NumeroEquipe = NumeroEquipe;
        if (c.Projectile) continue;
        if (Valeur) sortir(c);
        c.Arreter();
    }
}

// ---- The slow pass.

double ClsJeuPerso::PoidsTravail(const ClsJeuBatiment& Maison, const ClsJeuParam& p) const {
    switch (Action) {
        case ActionsPerso::Recolter:
            return Niveau_CompetenceRessources(RessourceCourante) + static_cast<double>(p.PersosMaxRessources);
        case ActionsPerso::Produire:
            if (RessourceCourante >= 0)
                return Niveau_CompetenceRessources(RessourceCourante) + static_cast<double>(p.PersosMaxRessources);
            return Definir_Carac_CompetenceServices(ServiceCourant - 1);
        case ActionsPerso::Batir:
            return Definir_Carac_CompetenceSpeciales(0);
        case ActionsPerso::FabriquerObjet:
            return Definir_Carac_CompetenceObjets(
                p.Objet_Competence(p.Batiment_ObjetFabrique(Maison.TypeBatiment, IndiceObjet)));
        default:
            return 0;
    }
}

void ClsJeuPerso::RecuperationLente(const ClsJeuBatiment& Maison, const ClsJeuFief& Fief, const ClsJeuParam& Parametres) {
    if (!Vivant()) {
        Resurrection_Lente(Maison, Fief);
        return;
    }

    // Fatigue of walking or working, rest at home or idle.
    if (EnDeplacement) {
        Definir_Energie(Energie - 0.01);
        if (Pietinement > 0) ModCombat::Pietiner(*this);
    } else {
        switch (Action) {
            case ActionsPerso::Inactif:
                Definir_Vie(Vie + 0.0005 * Definir_MaxVie());
                Definir_Energie(Energie + 0.0005 * Definir_MaxEnergie());
                break;
            case ActionsPerso::ChezSoi:
                Definir_Vie(Vie + 0.001 * Definir_MaxVie());
                Definir_Energie(Energie + 0.001 * Definir_MaxEnergie());
                Definir_Moral(Moral + 0.00025 * Definir_MaxMoral());
                break;
            case ActionsPerso::Recolter:
            case ActionsPerso::Batir:
            case ActionsPerso::Produire:
            case ActionsPerso::FabriquerObjet: {
                const double w = PoidsTravail(Maison, Parametres);
                Definir_Energie(Energie - 0.0025 * w);
                Definir_Moral(Moral - 0.0005 * w);
                break;
            }
            default:
                break;
        }
    }

    // Digestion: each pool releases at most a share of the maximum per pass.
    const auto digerer = [](double& pool, double part, double maximum, double courant, auto&& ecrire) {
        if (pool <= 0) return;
        const double cap = part * maximum;
        if (cap > pool) {
            ecrire(courant + pool);
            pool = 0;
        } else {
            ecrire(courant + cap);
            pool -= cap;
        }
    };
    digerer(RecuperationVie, 0.0375, Definir_MaxVie(), Vie, [this](double v) { Definir_Vie(v); });
    digerer(RecuperationEnergie, 0.05, Definir_MaxEnergie(), Energie, [this](double v) { Definir_Energie(v); });
    digerer(RecuperationMagie, 0.05, Definir_MaxMagie(), Magie, [this](double v) { Definir_Magie(v); });
    digerer(RecuperationMoral, 0.025, Definir_MaxMoral(), Moral, [this](double v) { Definir_Moral(v); });

    // Regaining attack and defence points tires.
    for (bool enBaisse : {Definir_Attaque() < Definir_MaxAttaque(), Definir_Defense() < Definir_MaxDefense()}) {
        if (!enBaisse) continue;
        Definir_Energie(Energie - Vitalite * 0.125);
        Definir_Moral(Moral - Vitalite * 0.025);
    }

    Definir_Vie(Vie + BonusVitesseRegenerationVie * Definir_MaxVie());
    Definir_Energie(Energie + BonusVitesseRegenerationEnergie * Definir_MaxEnergie());
    Definir_Magie(Magie + BonusVitesseRegenerationMagie * Definir_MaxMagie());
    Definir_Moral(Moral + BonusVitesseRegenerationMoral * Definir_MaxMoral());

    Generer_Revenus();

    Gestion_Effets_Temporaires();
    Gestion_Effets_Recharge();

    if (Poison >= 1) {
        Definir_Vie(Vie - Poison);
        // A poison death is the poisoner's kill; a poisoner no longer in the world leaves the loot to
        // the victim itself (a pile and a tomb, as any death far from its killer).
        if (!Vivant()) {
            auto& persos = ostra::Etat().Persos;
            ModCombat::Piller_Perso_Mort(persos.Contient(PoisonLanceur) ? persos(PoisonLanceur) : *this, *this);
        }
        ostra::Etat().AffDegats->Ajouter_Degat(ostra::VersEntier32(PositionX + Largeur / 2.0), PositionY,
                                               ostra::EcrireEntier(Poison), false, 0);
    }
}

void ClsJeuPerso::Generer_Revenus() {
    if (!generationActive_) return;
    Definir_Argent(Definir_Argent() + Definir_GenerationArgent());
    for (int32_t r = 0; r < static_cast<int32_t>(generationRessources_.size()); ++r)
        Definir_ressources(r, Definir_ressources(r) + Definir_GenerationRessource(r));
}

void ClsJeuPerso::Resurrection_Lente(const ClsJeuBatiment& Maison, const ClsJeuFief& Fief) {
    auto& etat = ostra::Etat();
    if (DansSonChateau) {
        if (!etat.Chateaux(NumeroFief).Visible()) {
            Action = ActionsPerso::Inactif;
            DansSonChateau = false;
            return;
        }
        if (ResurrectionNombre > 0 || ResurrectionNombre == -1) {
            // The countdown runs at the living share of the fief's citizens; a fief that counts no
            // citizen is taken as all alive rather than dividing by 0.
            const int32_t n = Fief.NombreCitoyens;
            const int32_t morts = Fief.NombreMorts;
            double r = VitesseResurrection;
            if (n > 0) r = morts >= n ? VitesseResurrection / static_cast<double>(n)
                                      : VitesseResurrection / (static_cast<double>(n) / (n - morts));
            DureeRessurection -= r;
            if (DureeRessurection > 0) {
                Action = ActionsPerso::AttendreResurrection;
            } else {
                Vivant(true);
                if (ResurrectionNombre != -1) --ResurrectionNombre;
            }
        } else {
            Action = ActionsPerso::Inactif;
        }
        return;
    }
    if (Invocation()) {
        if (Maison.Visible() && DansSaMaison) {
            DureeRessurection -= VitesseResurrection;
            if (DureeRessurection <= 0) Vivant(true);
        } else if (!Maison.Visible()) {
            // With no house to rise in it is gone for good; what it carries (its killer's shares
            // taken) must not wait for its slot's next creature to be wiped.
            ModCombat::Rendre_Biens_Invocation(*this);
        }
        return;
    }
    if (Confrontation()) {
        const auto& monde = *etat.Monde;
        const double largeur = static_cast<double>(monde.Largeur) * monde.LargeurCase - Largeur;
        PositionX = ostra::VersEntier32(ostra::Arrondir(ostra::Hasard::Rnd() * largeur));
        const double hauteur = static_cast<double>(monde.Hauteur) * monde.HauteurCase - Hauteur;
        PositionY = ostra::VersEntier32(ostra::Arrondir(ostra::Hasard::Rnd() * hauteur));
        Vivant(true);
    }
}

// ---- The fast pass.

void ClsJeuPerso::RecuperationRapide() {
    if (!Vivant()) return;
    // A base maximum of 0 is a fault of the data: it is logged once, and that regain is skipped rather
    // than divided by 0.
    if (MaxAttaque == 0) ostra::JournaliserUneFois("Erreur dans la fonction RécupérationRapide de la Class JeuPerso");
    if (Definir_Attaque() < Definir_MaxAttaque() && MaxAttaque != 0)
        Definir_Attaque(Definir_Attaque() + Vitalite * 1.25 * BonusMaxAttaque / MaxAttaque);
    if (Definir_Defense() < Definir_MaxDefense() && MaxDefense != 0)
        Definir_Defense(Definir_Defense() + Vitalite * 0.75 * BonusMaxDefense / MaxDefense);
    if (DureeRechargeAttaque > 0) --DureeRechargeAttaque;
}
