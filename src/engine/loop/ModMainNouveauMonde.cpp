// The new world and the battlefield.
#include <string>

#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"
#include "config/ModMain.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/EcranChargement.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"
#include "engine/loop/ModMainPartie.h"
#include "engine/state/ParametresPartie.h"
#include "world/ClsJeuCartes.h"
#include "world/ModGenererMonde.h"

namespace {

// Reads a set-up list that may be shorter than the number of fiefs: an index outside it, negative
// included, gives the default.
template <class T, class V>
T Element(const std::vector<V>& valeurs, int32_t i, T defaut) {
    return i >= 0 && static_cast<size_t>(i) < valeurs.size() ? static_cast<T>(valeurs[static_cast<size_t>(i)]) : defaut;
}

// A people index of the set-up screen: beyond the last people, one drawn at random.
int16_t Peuple(int16_t choix, const ClsJeuParam& p) {
    // A negative choice is drawn at random too. With 4 peoples, a draw of 0.6 gives 2.4, cut to
    // people 2.
    if (choix >= 0 && choix <= p.NombrePeuples - 1) return choix;
    return static_cast<int16_t>(ostra::Int(ostra::Hasard::Rnd() * static_cast<double>(p.NombrePeuples)));
}

// A map that failed to load ends the game before it starts: the player was told why.
bool Fin_Carte() {
    ostra::Etat().FinPartie = -1;  // True
    return false;
}

}  // namespace

// Reads the map's ground, then its castles, then its resources into the game state, and stops at
// the first part that fails. What was read before the failure stays in the state, so a caller must
// end the game on false.
bool ModMain::Charger_Carte_Choisie(const std::string& NomCarte) {
    auto& etat = ostra::Etat();
    if (!etat.Cartes) {
        ostra::Dialogues().Message("Aucune bibliothèque de cartes n'est chargée : la carte " + NomCarte +
                                       " ne peut pas être lue.",
                                   "Erreur", ostra::Icone::Critique);
        return false;
    }
    ClsJeuCartes& cartes = *etat.Cartes;
    // An empty name leaves DerniereCarte as it is, so the map chosen before is read again.
    if (!NomCarte.empty()) cartes.DerniereCarte = NomCarte;
    const ClsJeuParam& p = *etat.Parametres;
    etat.Chargement->Afficher_Image_Chargement(30, p.Etiquette_Chargement(11));
    if (!cartes.Charger_Monde(*etat.Monde)) return false;
    etat.Chargement->Afficher_Image_Chargement(30, p.Etiquette_Chargement(12));
    if (!cartes.Charger_Chateaux(*etat.Monde, etat.Chateaux)) return false;
    etat.Chargement->Afficher_Image_Chargement(30, p.Etiquette_Chargement(13));
    return cartes.Charger_Ressources(*etat.Monde, etat.Ressources);
}

// Brings the castles to exactly one per fief after a map is loaded, since both are reached by the
// same index. Too few is an error shown to the player; the surplus is dropped, so 6 castles for 4
// fiefs leaves castles 0 to 3.
bool ModMain::Verifier_Chateaux_Carte() {
    auto& etat = ostra::Etat();
    const int32_t fiefs = etat.Fiefs.Nombre();
    const int32_t chateaux = etat.Chateaux.Nombre();
    if (chateaux < fiefs) {
        const std::string nom = etat.Cartes ? etat.Cartes->DerniereCarte : std::string();
        ostra::Dialogues().Message("La carte " + nom + " n'a que " + std::to_string(chateaux) + " château" +
                                       (chateaux > 1 ? "x" : "") + " pour " + std::to_string(fiefs) +
                                       " fiefs : choisissez une autre carte ou moins de fiefs.",
                                   "Erreur", ostra::Icone::Critique);
        return false;
    }
    if (chateaux > fiefs) {
        // The castles are in a random order: the fiefs take a random choice of the map's places.
        etat.Chateaux.Redimensionner(fiefs, [&](int32_t) { return etat.NouveauBatiment(); });
    }
    return true;
}

// Builds fiefs first, then their villagers, then the ground they stand on, because each stage
// reads the one before. Returns false with FinPartie set when the map cannot be used or the
// castles do not fit.
bool ModMain::Preparer_NouveauMonde(const ParametresPartie& Choix) {
    auto& etat = ostra::Etat();
    ClsJeuParam& p = *etat.Parametres;

    const int32_t nombreFiefs = std::max(Choix.NombreFiefs, 0);
    etat.Fiefs.Effacer();
    etat.Chateaux.Effacer();
    std::vector<int32_t> villageois;
    int32_t total = 0;
    for (int32_t i = 0; i < nombreFiefs; ++i) {
        const int32_t f = etat.AjouterEmplacementFief();
        ClsJeuFief& fief = etat.Fiefs(f);
        // A fief without a listed team gets its own: fief 0 is team 1, fief 1 is team 2.
        fief.NumeroEquipe = Element<int32_t>(Choix.EquipesFiefs, i, i + 1);
        fief.Definir_TypePeuple(Peuple(Element<int16_t>(Choix.PeuplesFiefs, i, 0), p), p);
        fief.NombreCitoyens = std::max(Element<int32_t>(Choix.VillageoisFiefs, i, 0), 0);
        villageois.push_back(fief.NombreCitoyens);
        total += fief.NombreCitoyens;
    }
    // The characters are those the fiefs count; a total that disagrees with them is the set-up's slip.
    if (total != Choix.TotalVillageois)
        ostra::Journaliser("Nouveau monde : " + std::to_string(Choix.TotalVillageois) + " villageois annoncés, " +
                           std::to_string(total) + " comptés dans les fiefs ; les fiefs l'emportent");

    // The four arrays are emptied together so that AjouterEmplacementPerso starts them again at
    // the same index.
    etat.Persos.Effacer();
    etat.Maisons.Effacer();
    etat.EffetsPersos.Effacer();
    etat.EffetsMaisons.Effacer();
    // Villagers are dealt out fief by fief, passing over empty ones: with counts 2, 0 and 3,
    // characters 0 and 1 go to fief 0, and 2 to 4 go to fief 2. As total is the sum of the same
    // counts, restants is above 0 at each decrement.
    int32_t fief = 0;
    int32_t restants = nombreFiefs > 0 ? villageois[0] : 0;
    for (int32_t k = 0; k < total; ++k) {
        while (restants == 0 && fief + 1 < nombreFiefs) restants = villageois[static_cast<size_t>(++fief)];
        --restants;
        const int32_t n = etat.AjouterEmplacementPerso();
        ClsJeuPerso& perso = etat.Persos(n);
        perso.NumeroFief = fief;
        perso.Init(n, p);
        // Set again so that the fief holds whatever Init did to it; the race chosen next comes
        // from that fief's people.
        perso.NumeroFief = fief;
        ModGenererMonde::Choisir_Race(n, etat.Fiefs(fief).Definir_TypePeuple(), -1, false);
        etat.Maisons(n).Numero = n;
    }

    for (int32_t i = 0; i < nombreFiefs; ++i) {
        ClsJeuFief& f = etat.Fiefs(i);
        // The epoch and the starting stocks are written after Init so that they stand. A fief
        // receives the resources whose epoch it has reached: starting at epoch 2, it gets those of
        // epochs 0 to 2.
        f.Init(static_cast<int16_t>(i), p);
        f.Epoque = Choix.EpoqueDepart;
        for (int16_t j = 0; j < p.NombreRessources; ++j)
            if (f.Epoque >= p.Ressources_Epoque(j))
                f.Definir_ressources(j, p.RessourcesDeparts_ChateauxRessourcesDepart(Choix.IndiceRessourcesDepart));
    }
    etat.Partie->RessourcesDeDepart = Choix.IndiceRessourcesDepart;

    for (auto& perso : etat.Persos) {
        ModGenererMonde::Donner_Ressources_Depart(perso);
        perso.NumeroEquipe = etat.Fiefs(perso.NumeroFief).NumeroEquipe;
    }

    if (Choix.CarteChargee) {
        // The castle count is checked only once the map has loaded, because that load fills
        // etat.Chateaux.
        if (!etat.LiensPartie->Charger_Carte(Choix.NomCarte) || !Verifier_Chateaux_Carte()) return Fin_Carte();
        ModGenererMonde::Placer_Chateaux(false);
        if (etat.Cartes) etat.Cartes->Chargee = true;
    } else {
        etat.Monde->Generer_Monde(Choix.TypeMonde);
        ModGenererMonde::Placer_Chateaux(true);
        // On generated ground the castles may not all find a place; this is settled before the
        // roads and resources are laid.
        if (!ModGenererMonde::Chateaux_En_Place()) {
            ostra::Dialogues().Message("Il n'y a pas assez de place sur cette carte pour tous les châteaux : "
                                       "agrandissez la carte ou choisissez moins de fiefs.",
                                       "Erreur", ostra::Icone::Critique);
            etat.FinPartie = -1;  // True
            return false;
        }
        etat.Monde->Contruire_Routes2();
        ModGenererMonde::Placer_Ressources();
    }
    ModGenererMonde::Placer_Persos();
    p.VitesseEpoqueSelectionnee = Choix.ChangementEpoque;
    return true;
}

// Makes two fiefs serve as armies, soldiers 0 to s0 - 1 in the first and the rest in the second,
// then pairs each with an enemy, puts the player mid-army and equips everyone before the ground is
// made.
bool ModMain::Preparer_Bataille(const ParametresPartie& Choix) {
    auto& etat = ostra::Etat();
    ClsJeuParam& p = *etat.Parametres;
    const int32_t s0 = std::max(Choix.SoldatsArmees[0], 0);
    const int32_t s1 = std::max(Choix.SoldatsArmees[1], 0);
    const int32_t total = s0 + s1;

    etat.Fiefs.Effacer();
    etat.Chateaux.Effacer();
    for (int32_t i = 0; i < 2; ++i) {
        const int32_t f = etat.AjouterEmplacementFief();
        ClsJeuFief& fief = etat.Fiefs(f);
        fief.Init(static_cast<int16_t>(f), p);
        fief.Epoque = Choix.EpoqueDepart;
        fief.NombreMorts = 0;
        fief.NombreCitoyens = i == 0 ? s0 : s1;
        fief.NumeroEquipe = i + 1;
        fief.Definir_TypePeuple(Peuple(Choix.PeuplesArmees[static_cast<size_t>(i)], p), p);
    }
    for (int32_t i = 0; i < 2; ++i) {
        ClsJeuBatiment& chateau = etat.Chateaux(i);
        chateau.MaxVie = p.Peuples_ChateauMaxVie(etat.Fiefs(i).Definir_TypePeuple());
        // Life starts at 0 here; Appliquer_Difficulte later fills it from MaxVie, and
        // Preparer_Partie empties it again when no map was loaded.
        chateau.Definir_Vie(0);
    }

    etat.Persos.Effacer();
    etat.Maisons.Effacer();
    etat.EffetsPersos.Effacer();
    etat.EffetsMaisons.Effacer();
    for (int32_t k = 0; k < total; ++k) {
        // The arrays were just emptied, so n equals k; the lines below use both for the same
        // soldier.
        const int32_t n = etat.AjouterEmplacementPerso();
        ClsJeuPerso& soldat = etat.Persos(n);
        // Targets wrap round when the armies differ in size: with 3 against 2, soldiers 0, 1 and 2
        // face 3, 4 and 3, while 3 and 4 face 0 and 1.
        const bool premiere = k < s0;
        soldat.NumeroFief = premiere ? 0 : 1;
        soldat.Init(k, p);
        soldat.NumeroFief = premiere ? 0 : 1;
        etat.Maisons(k).Numero = k;
        const ModGenererMonde::PlaceBataille place =
            ModGenererMonde::Place_Bataille(soldat.NumeroFief, k, soldat.Largeur, soldat.Hauteur);
        soldat.PositionX = place.x;
        soldat.PositionY = place.y;
        // Its opposite number; an army facing nobody gets no target.
        if (premiere && s1 > 0)
            soldat.IndicePerso = s0 + k % s1;
        else if (!premiere && s0 > 0)
            soldat.IndicePerso = (k - s0) % s0;
        // The player's slot keeps its race here and skips the levels below, as Placer_Roster may
        // load a character file into it later.
        if (k != etat.NumeroPersoJoueur)
            ModGenererMonde::Choisir_Race(k, etat.Fiefs(soldat.NumeroFief).Definir_TypePeuple(), -1, false);
        soldat.Action = 300;
        // The direction records the starting place, which the exchange with the middle soldier
        // reads back below.
        soldat.DirectionX = soldat.PositionX;
        soldat.DirectionY = soldat.PositionY;
        soldat.FichierIA = "Bataille.ia";
        soldat.ChoisirIA = true;
        if (k != etat.NumeroPersoJoueur) {
            soldat.Gestion_Tous_Niveaux();
            soldat.Ajuster_Bonus();
        }
        // Attack and defence are filled to their maxima after the levels and bonuses, which may
        // change those maxima.
        soldat.Definir_Attaque(soldat.Definir_MaxAttaque());
        soldat.Definir_Defense(soldat.Definir_MaxDefense());
        soldat.NumeroEquipe = etat.Fiefs(soldat.NumeroFief).NumeroEquipe;
    }

    // The player's slot stands in the middle of the first army.
    const int32_t m = ostra::VersEntier32(s0 / 2.0);
    const int32_t joueur = etat.NumeroPersoJoueur;
    // Both slots must exist: an empty battlefield has neither, and nothing is exchanged when the
    // player already stands in the middle.
    if (m != joueur && etat.Persos.Contient(m) && etat.Persos.Contient(joueur)) {
        // The player and the middle soldier trade places and targets. With 10 against 10, the
        // player at 0 and m at 5, their targets 10 and 15 become 15 and 10.
        ClsJeuPerso& P = etat.Persos(joueur);
        ClsJeuPerso& M = etat.Persos(m);
        P.PositionX = M.PositionX;
        P.PositionY = M.PositionY;
        std::swap(P.IndicePerso, M.IndicePerso);
        // The player's position has been overwritten by now, but its direction still holds the old
        // place.
        M.PositionX = P.DirectionX;
        M.PositionY = P.DirectionY;
        // Those aiming at either of the two now aim at the other, so each enemy still faces the
        // soldier standing opposite. In the example, 10 turns to 5 and 15 to 0. Two separate tests
        // would send a target to m and straight back.
        for (auto& perso : etat.Persos) {
            if (perso.IndicePerso == joueur)
                perso.IndicePerso = m;
            else if (perso.IndicePerso == m)
                perso.IndicePerso = joueur;
        }
    }
    // (Each local player's character, wherever the roster puts it, then waits for its player's orders:
    // ModMain::Preparer_Partie. The enemies facing it still come for it.)

    for (auto& soldat : etat.Persos) ModGenererMonde::Equiper_Soldat(soldat, Choix);

    if (Choix.CarteChargee) {
        if (!etat.LiensPartie->Charger_Carte(Choix.NomCarte) || !Verifier_Chateaux_Carte()) return Fin_Carte();
        // The map's castles stand where it puts them: they take their people's size, entrance and life,
        // so the armies meet castles they can see and reach.
        ModGenererMonde::Placer_Chateaux(false);
        if (etat.Cartes) etat.Cartes->Chargee = true;
    } else {
        // No castle is placed on generated battle ground, so the armies alone are set on it.
        etat.Monde->Generer_Monde(Choix.TypeMonde);
    }
    ModGenererMonde::Placer_Ressources();
    p.VitesseEpoqueSelectionnee = Choix.ChangementEpoque;
    return true;
}
