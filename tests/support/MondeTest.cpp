/*
 * Gives a test a full game state loaded from its own copy of the program folder, and places fiefs,
 * characters, buildings and deposits in it. Construction prepares the folder, installs a new
 * EtatJeu as the current one and loads the settings from the copy; destruction puts the previous
 * state back unless Detacher has already done so. The placing methods write straight into that
 * state and give back an index or a reference, so a fief has to exist before a character that
 * should take its team.
 */
#include "MondeTest.h"

#include <string>

#include "ReglesTest.h"
#include "characters/ClsJeuNoms.h"
#include "characters/ModCombat.h"
#include "characters/ClsJeuCommentaires.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"

MondeTest::MondeTest(int32_t largeur, int32_t hauteur, const std::function<void(DossierTest&)>& preparer)
    : dossier_(std::make_unique<DossierTest>(DossierTest::Contenu::CopieDuJeu)) {
    // Runs before any setting is read, so files changed by the preparation are the ones Charger
    // loads. The cache is emptied after it, or values read for an earlier test could be served
    // instead.
    if (preparer) preparer(*dossier_);
    ClsFicINI::ViderCache();
    auto etat = std::make_unique<EtatJeu>();
    // Ownership moves to InstallerEtat just below; this plain pointer is what the loading code
    // keeps using.
    etat_ = etat.get();
    precedent_ = ostra::InstallerEtat(std::move(etat));

    try {
        Charger();
    } catch (...) {
        // A constructor that throws never runs its destructor, so the previous state has to be put
        // back here.
        ostra::InstallerEtat(std::move(precedent_));
        ClsFicINI::ViderCache();
        throw;
    }
    auto& monde = *etat_->Monde;
    monde.Largeur = largeur;
    monde.Hauteur = hauteur;
    // One more column and row than the size given: 10 by 8 makes 11 * 9 = 99 cells.
    monde.NombreCases((largeur + 1) * (hauteur + 1));
    monde.Calculer_Diagonale();
}

// The order matters: the language needs the INI file, the parameters need both, and the text
// folder handed to Partie and Monde is built from the first two.
void MondeTest::Charger() {
    auto& e = *etat_;
    e.FichierIni = std::make_unique<ClsFicINI>();
    e.Langue = std::make_unique<ClsLangues>(*e.FichierIni);
    e.Parametres = std::make_unique<ClsJeuParam>(*e.FichierIni, *e.Langue);
    PreparerPourLesTests(*e.Parametres);
    const std::string dossierLangue = e.FichierIni->Chemin + e.Langue->Dossier();
    e.Partie = std::make_unique<ClsJeuPartie>(*e.FichierIni, dossierLangue + "Partie");
    e.Monde = std::make_unique<ClsJeuMonde>(*e.FichierIni, dossierLangue + "Terrain");
    e.Jeu = std::make_unique<ClsJeu>(*e.FichierIni);
    for (int16_t etape = 0; etape <= 8; ++etape) e.Parametres->Init(etape);
    e.Monde->Verifier_Effets(*e.Parametres);
    e.Noms = std::make_unique<ClsJeuNoms>(e.FichierIni->Chemin);
    e.Commentaires = std::make_unique<ClsJeuCommentaires>(e.FichierIni->Chemin, e.Langue->Dossier());
    ModCombat::Charger_Parametres_Combat();
}

// Takes the same argument as the constructor's preparer, so it can be passed as one. The search
// includes the line break, so only a key at the start of a line matches, and "EffetMort=12"
// becomes "EffetMort=0". On a last line without a line break, replace stops at the end of the
// text.
void MondeTest::SansEffetDeMort(DossierTest& d) {
    std::string races = d.Lire("Donnees/Parametres_Races.ini");
    for (auto pos = races.find("\nEffetMort="); pos != std::string::npos; pos = races.find("\nEffetMort=", pos + 1)) {
        const auto fin = races.find('\n', pos + 1);
        races.replace(pos, fin - pos, "\nEffetMort=0");
    }
    d.Ecrire("Donnees/Parametres_Races.ini", races);
}

MondeTest::~MondeTest() {
    // The state handed back is dropped, and so destroyed, while the folder copy still exists:
    // members go after this body.
    if (!detache_) ostra::InstallerEtat(std::move(precedent_));
    ClsFicINI::ViderCache();
}

// The caller becomes the owner of the state, and the destructor then leaves the installed one
// alone. Call it once only, since precedent_ is empty afterwards.
std::unique_ptr<EtatJeu> MondeTest::Detacher() {
    detache_ = true;
    return ostra::InstallerEtat(std::move(precedent_));
}

// Both corners are included. Rows are Largeur cells apart: with a width of 10, column 3 of row 2
// is cell 23. Column 10 of row 2 would be cell 30, the first of row 3, so c1 should stay below
// Largeur.
MondeTest& MondeTest::Terrain(int16_t type, int32_t c0, int32_t l0, int32_t c1, int32_t l1) {
    auto& monde = Monde();
    for (int32_t l = l0; l <= l1; ++l)
        for (int32_t c = c0; c <= c1; ++c) monde.Param_TerrainCategorie(l * monde.Largeur + c, type);
    return *this;
}

int32_t MondeTest::Fief(int16_t peuple) {
    auto& e = Etat();
    const int32_t f = e.AjouterEmplacementFief();
    auto& fief = e.Fiefs(f);
    // Each fief gets a team of its own, numbered from 1: fief 0 is team 1.
    fief.NumeroEquipe = f + 1;
    fief.Definir_TypePeuple(peuple, Parametres());
    return f;
}

int32_t MondeTest::Perso(int16_t race, int32_t x, int32_t y, int32_t fief) {
    auto& e = Etat();
    auto& p = Parametres();
    const int32_t n = e.AjouterEmplacementPerso();
    auto& perso = e.Persos(n);
    perso.Numero = n;
    perso.IndicePerso = n;
    perso.NumeroChef = -1;
    perso.ObjetSelectionne = -1;
    perso.NumeroObjetUtilise = -1;
    perso.NumeroProjectileLance = -1;
    perso.ResurrectionNombre = -1;
    perso.Race = race;
    perso.Largeur = p.Race_Largeur(race);
    perso.Hauteur = p.Race_Hauteur(race);
    perso.PositionX = perso.DirectionX = x;
    perso.PositionY = perso.DirectionY = y;
    perso.NumeroFief = fief;
    perso.IndiceChateau = fief;
    // With an index that is no fief, such as -1, the team keeps its default value.
    if (e.Fiefs.Contient(fief)) perso.NumeroEquipe = e.Fiefs(fief).NumeroEquipe;
    // The initial rules, neutral race coefficients and the race's resistances, then a first refresh.
    perso.Dimensionner_Tables(p);
    perso.Dimensionner_Objets(p);
    perso.Init_Competences();
    perso.MaxVie = p.PersosMaxVie;
    perso.MaxEnergie = p.PersosMaxEnergie;
    perso.MaxMagie = p.PersosMaxMagie;
    perso.MaxMoral = p.PersosMaxMoral;
    perso.MaxAttaque = p.PersosAttaque;
    perso.MaxDefense = p.PersosDefense;
    perso.PorteeAttaque = p.PersosPorteeAttaque;
    perso.LongueurPas = p.PersosVitesse;
    perso.LongueurPasMax = 16;
    perso.Acceleration = p.PersosAcceleration;
    perso.CoefRaceVie = perso.CoefRaceEnergie = perso.CoefRaceMagie = 1;
    perso.CoefRaceMoral = perso.CoefRaceAttaque = perso.CoefRaceDefense = 1;
    perso.GainExperience = true;
    perso.AttaqueCauseEffet = -1;
    perso.ExpNivPlusVie = perso.ExpNivPlusEnergie = perso.ExpNivPlusMagie = perso.ExpNivPlusMoral = 20;
    perso.ExpNivPlusAttaque = 400;
    perso.ExpNivPlusDefense = 250;
    for (int16_t k = 0; k < p.NombreResistances; ++k) perso.Definir_ResistanceDepart(k, p.Race_Resistances(race, k));
    perso.Ajuster_Bonus();
    // Copied from the maxima only once Ajuster_Bonus has run, so that what it changes in them
    // carries over.
    perso.Vie = perso.MaxVie;
    perso.Energie = perso.MaxEnergie;
    perso.Magie = perso.MaxMagie;
    perso.Moral = perso.MaxMoral;
    perso.Attaque = perso.MaxAttaque;
    perso.Defense = perso.MaxDefense;
    perso.Actualiser_Bonus();
    return n;
}

ClsJeuBatiment& MondeTest::Maison(int32_t perso, int16_t type, int32_t x, int32_t y) {
    auto& p = Parametres();
    // Houses are indexed by their owner's number, so a second call for the same character reworks
    // the same house.
    auto& maison = Etat().Maisons(perso);
    // Laid as a builder lays it (size, entrance, roles, stock room by the owner's level), then finished
    // as a finished building is: full life, the type's gift to its owner, a market in its fief's lists.
    maison.PositionX = x;
    maison.PositionY = y;
    maison.Definir_TypeBatiment(type);
    maison.Construit = false;
    maison.MaxVie = p.Batiment_MaxVie(type);
    const double debutant = p.PersosNiveauSpecialesDepart;
    const double niveau = Etat().Persos(perso).Definir_Niveau_CompetenceSpeciales(0);
    const double stockVente = p.Batiment_MaxStockVente(type);
    // Stock grows with the owner's level relative to the starting one: level 20, start 10 and a
    // base of 50 give 100. A starting level of 0 would divide by zero, so the base is used as it
    // is.
    maison.MaxStock = ostra::Int(debutant > 0 ? niveau * stockVente / debutant : stockVente);
    // Comes last, with MaxVie and MaxStock already set, and goes through the method rather than
    // the field because finishing the building depends on it.
    maison.Definir_Vie(maison.MaxVie);
    return maison;
}

// Filled in directly as already built and at full life, without the steps Maison goes through. The
// entrance is at half the width and the full height of the 96 by 96 square.
ClsJeuBatiment& MondeTest::Chateau(int32_t fief, int32_t x, int32_t y, int32_t vie) {
    ClsJeuBatiment& c = Etat().Chateaux(fief);
    c.PositionX = x;
    c.PositionY = y;
    c.Largeur = c.Hauteur = 96;
    c.EntreePositionX = 48;
    c.EntreePositionY = 96;
    c.Construit = true;
    c.MaxVie = vie;
    c.Vie = vie;
    return c;
}

int32_t MondeTest::Gisement(int16_t type, int32_t x, int32_t y) {
    auto& e = Etat();
    const int32_t i = e.Ressources.Ajouter(std::make_unique<ClsJeuRessources>());
    auto& gisement = e.Ressources(i);
    gisement.Definir_Type(type, Parametres());
    gisement.PositionX = x;
    gisement.PositionY = y;
    return i;
}

// Unlike Perso, which sets its fields by hand, this goes through the game's own Init and race
// change. Position and team are written after those calls, so neither can overwrite them.
int32_t MondeTest::PersoCree(int16_t race, int32_t x, int32_t y, int32_t fief) {
    auto& e = Etat();
    const int32_t n = e.AjouterEmplacementPerso();
    auto& perso = e.Persos(n);
    perso.NumeroFief = fief;
    perso.Init(n, Parametres());
    perso.Changer_Race_Personnage(race, Parametres());
    perso.Actualiser_Bonus();
    perso.PositionX = perso.DirectionX = x;
    perso.PositionY = perso.DirectionY = y;
    if (e.Fiefs.Contient(fief)) perso.NumeroEquipe = e.Fiefs(fief).NumeroEquipe;
    return n;
}
