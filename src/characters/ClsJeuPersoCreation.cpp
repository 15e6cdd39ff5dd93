// Creation of a character: its defaults, its initial characteristics, and the stop order it ends with.
#include <cmath>

#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "characters/LiensIA.h"

// Prepares a slot that may have held another character, so each field kept here must be reset. The
// order counts: base characteristics, then effective maxima, then tables and skills, then the
// race, which needs them all, and vitality last.
void ClsJeuPerso::Init(int32_t Indice, ClsJeuParam& Parametres) {
    Numero = Indice;
    // A new character in the slot: what was kept of the one before names it no more.
    serie_ = ++ostra::Etat().DerniereSeriePerso;
    serieIndicePerso_ = serieIACible_ = 0;
    // Draws the starting frame of the walk: a draw of 0.7 gives floor(2.1) = 2. Changer_Pas then
    // takes it round from 0 to 3.
    NumeroPas = static_cast<int16_t>(std::floor(3 * static_cast<double>(ostra::Hasard::Rnd())));
    ChoisirApparence = false;
    FichierApparence.clear();
    Definir_Argent(0);
    Attitude = 0;
    NumeroChef = -1;
    NumeroObjetUtilise = -1;
    NumeroProjectileLance = -1;
    ObjetSelectionne = -1;
    RessourceSelectionne = false;

    ressourcesSelectionnees_.assign(static_cast<size_t>(std::max<int16_t>(Parametres.NombreRessources, 0)), 0.0);
    // NumeroFief is read and not set here, so the caller must have assigned it before Init.
    IndiceChateau = NumeroFief;
    ArgentSelectionne = 0;
    ResurrectionNombre = -1;
    surfaceAttaqueRace_ = 0;
    FragsPersos = FragsBatiments = FragsChateaux = Morts = 0;
    VitesseResurrection = 2.5f;
    Kamikaze = false;
    Projectile = false;
    Pietinement = 0;
    Inattaquable = false;
    DureeRechargeAttaque = 0;
    NombreProjectiles = 1;
    IndiceRessource = 0;
    IndicePerso = Numero;

    // Init_Carac keeps each value's share of its old maximum, which in a reused slot belongs to
    // the previous occupant. The assignments after Ajuster_Bonus replace those shares with full
    // values.
    Init_Carac(Parametres);
    // The effective maxima start as the base ones, so that the race change below keeps each value's
    // share of a maximum that exists (a fresh character starts at its race's maxima) and the first
    // bonus refresh finds no zero maximum to report.
    Ajuster_Bonus();
    Vie = MaxVie;
    Energie = MaxEnergie;
    Magie = MaxMagie;
    Moral = MaxMoral;
    Attaque = MaxAttaque;
    Defense = MaxDefense;

    Dimensionner_Tables(Parametres);
    generationActive_ = false;
    generationArgent_ = 0;
    // Must come before the race change: coefficients written to a family that has not been sized
    // would be dropped.
    Init_Competences();
    Dimensionner_Objets(Parametres);
    EffetTemp_Effacer_Tout();
    EffetRecharge_Effacer_Tout();
    Changer_Race_Personnage(0, Parametres, false);
    Ajuster_Bonus();
    // Vitality compares life, energy and morale with their effective maxima, so it waits until the
    // race and the bonuses have settled them.
    Calculer_Vitalite();
    Arreter();
    JeuIA3 = ostra::Etat().LiensIA->Nouveau_Script_Perso();
    IA = false;
    ChoisirIA = false;
    ChoisirIAScript = false;
}

// Returns the characteristics to the rules' base values while keeping each one's share: life at 30
// of 60 becomes 50 if the new effective maximum is 100. The old maxima and values are copied first
// because the assignments below overwrite them.
void ClsJeuPerso::Init_Carac(ClsJeuParam& Parametres) {
    const double maxima[6] = {Definir_MaxVie(), Definir_MaxEnergie(), Definir_MaxMagie(),
                              Definir_MaxMoral(), Definir_MaxAttaque(), Definir_MaxDefense()};
    const double courants[6] = {Vie, Energie, Magie, Moral, Attaque, Defense};
    bool tousPositifs = true;
    // A single maximum at or below 0 makes all six shares 1, which also keeps the division below
    // from meeting a zero.
    for (double m : maxima) tousPositifs = tousPositifs && m > 0;
    float ratios[6];
    for (int c = 0; c < 6; ++c) ratios[c] = tousPositifs ? static_cast<float>(courants[c] / maxima[c]) : 1.0f;

    Parole = true;
    GainExperience = true;
    IA_Equiper = true;
    IA_Manger = true;
    Volant = false;
    ChoisirIA = false;
    IA_Pacifique = IA_Temeraire = IA_Protecteur = IA_Egoiste = false;
    berserkRace_ = 0;

    MaxVie = Parametres.PersosMaxVie;
    Vie = ratios[0] * Definir_MaxVie();
    MaxEnergie = Parametres.PersosMaxEnergie;
    Energie = ratios[1] * Definir_MaxEnergie();
    MaxMagie = Parametres.PersosMaxMagie;
    Magie = ratios[2] * Definir_MaxMagie();
    MaxMoral = Parametres.PersosMaxMoral;
    Moral = ratios[3] * Definir_MaxMoral();

    // This is a full reset and not a refresh: experience and levels of the six characteristics are
    // lost, and Init_Competences at the end does the same to the skills.
    ExpVie = ExpEnergie = ExpMagie = ExpMoral = ExpAttaque = ExpDefense = 0;
    NivVie = NivEnergie = NivMagie = NivMoral = NivAttaque = NivDefense = 0;
    ExpNivVie = ExpNivEnergie = ExpNivMagie = ExpNivMoral = ExpNivAttaque = ExpNivDefense = 0;
    ExpNivPlusVie = ExpNivPlusEnergie = ExpNivPlusMagie = ExpNivPlusMoral = 20;
    ExpNivPlusAttaque = 400;
    ExpNivPlusDefense = 250;

    MaxAttaque = Parametres.PersosAttaque;
    Attaque = ratios[4] * Definir_MaxAttaque();
    PorteeAttaque = ostra::Borner16(Parametres.PersosPorteeAttaque);
    MaxDefense = Parametres.PersosDefense;
    Defense = ratios[5] * Definir_MaxDefense();

    LongueurPas = Parametres.PersosVitesse;
    LongueurPasMax = 16;
    Acceleration = Parametres.PersosAcceleration;
    Init_Competences();
}

// The character is made idle before the AI script runs, so the script may give a new order at
// once. A caller must not count on Action still being idle afterwards.
void ClsJeuPerso::Arreter() {
    Immobiliser();
    if (Visible() && IA) ostra::Etat().LiensIA->Executer_IA_Perso(Numero, true);
}

// Stops without waking the AI. DansSaMaison must be up to date before the call, since it decides
// between being at home and being idle. EnDeplacement is left alone.
void ClsJeuPerso::Immobiliser() {
    DirectionX = PositionX;
    DirectionY = PositionY;
    Longueur_PasTemp = 0;
    Action = DansSaMaison ? ActionsPerso::ChezSoi : ActionsPerso::Inactif;
    RessourceCourante = -1;
}

// Takes a penalty off BonusVitalite for each low reserve. From 1, life at 20 % and energy at 40 %
// with full morale give 1 - 0.25 - 0.125 = 0.625.
void ClsJeuPerso::Calculer_Vitalite() {
    if (!Vivant()) {
        Vitalite = 0;
        return;
    }
    Vitalite = BonusVitalite;
    const auto baisse = [this](double valeur, double maximum) {
        // A maximum of 0 counts as a full reserve: no division by zero and no penalty.
        const double ratio = maximum != 0 ? valeur / maximum : 1;
        if (ratio < 0.1) Vitalite -= 0.45;
        else if (ratio < 0.25) Vitalite -= 0.25;
        else if (ratio < 0.5) Vitalite -= 0.125;
    };
    baisse(Vie, Definir_MaxVie());
    baisse(Energie, Definir_MaxEnergie());
    baisse(Moral, Definir_MaxMoral());
    // Three reserves under 10 % would take off 1.35. The floor keeps a living character above 0,
    // the value of the dead.
    if (Vitalite < 0.1) Vitalite = 0.1;
}
