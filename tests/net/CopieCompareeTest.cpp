// A whole network game played through the real receiver, with the client's copy compared with the
// server's world after every tick: every character the client's interface can read and every value
// the walk of "What a client's copy holds for its interface" (docs/decisions.md) lists, a told value
// allowed one tick's delay. The script plays what the interface reads: effects cast and ending on
// soldiers, on the player's own character and from a team-mate, a potion, a burn that poisons, levels
// gained, wings worn and taken off, soldiers going into the castle and into a house and healed and
// revived there, a death and a revival, the squad walking in formation, and the server saving its
// world, loading it again and the client joining again.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "HudMonde.h"
#include "MondeReseauRecharge.h"
#include "PartieBoucle.h"
#include "TypeNomme.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/ModCommandes.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "hud/ClsIntTouches.h"
#include "hud/ClsInterface.h"
#include "net/ModPartieReseau.h"
#include "platform/display/JournalDessin.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"
#include "windows/ClsIntFenetre.h"
#include "world/ClsJeuDecors.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"

namespace MC = ModCommandes;

namespace copie_comparee {

// The test's own objects, read by the server and the client alike, added after the shipped ones:
// wings (a jewel that makes its wearer fly), a scroll of guard cast on the allies around (an effect of
// life and defence, scaled by the caster's skill), and a potion of strength (an effect on the drinker).
void Objets(DossierTest& d) {
    std::string objets = d.Lire("Donnees/Parametres_Objets.ini");
    int n = 0;
    for (size_t i = objets.find("[Objet_"); i != std::string::npos; i = objets.find("[Objet_", i + 1)) ++n;
    const auto objet = [&](const std::string& corps) { objets += "\n[Objet_" + std::to_string(++n) + "]\n" + corps; };
    objet("Nom=Ailes\nNomPluriel=Ailes\nImage=Gourdin\nCategorie=7\nCompetence=1\nVolant=1\n");
    objet("Nom=Parchemin de garde\nNomPluriel=Parchemins de garde\nImage=Gourdin\nCategorie=0\nCompetence=6\nUtilisable=1\n"
          "PorteeUtilisation=400\nQuantite=4\nCreerObjetAllie=+1\nDuree=30\n");
    objet("Nom=Garde\nNomPluriel=Gardes\nImage=Gourdin\nSecret=1\nCategorie=0\nCompetence=6\nBonusVie=20\nBonusDefense=8\n"
          "CreerObjetAllie=+0\nDuree=30\n");
    objet("Nom=Potion de force\nNomPluriel=Potions de force\nImage=Gourdin\nCategorie=0\nCompetence=5\nUtilisable=1\n"
          "CreerObjet=+1\nDuree=20\n");
    objet("Nom=Force\nNomPluriel=Forces\nImage=Gourdin\nSecret=1\nCategorie=0\nCompetence=5\nBonusVie=10\nBonusAttaque=6\n"
          "Duree=20\n");
    d.Ecrire("Donnees/Parametres_Objets.ini", objets);
}

int16_t ObjetNomme(const ClsJeuParam& p, const std::string& nom) {
    for (int16_t n = 0; n < p.NombreObjets; ++n)
        if (p.Objet_Nom(n) == nom) return n;
    return -1;
}

// One value of a reading: its text, and whether a told value may reach the copy one tick late.
struct Valeur {
    std::string texte;
    bool retard = true;
};
using Lecture = std::map<std::string, Valeur>;

std::string Texte(double v) { return ostra::EcrireReel(v); }
std::string Texte(const std::string& v) { return "«" + v + "»"; }
template <class T>
std::string Texte(const T& v) {
    return std::to_string(v);
}

// What the client's interface reads of world e, for the client's character k: the characters it can
// read (`lisibles`, chosen on the server's world), each value under the walk's row it belongs to;
// `tout` reads the place and looks of a character in a building too (what a copy may still show of
// it the tick after it came out).
Lecture Lire(EtatJeu& e, int32_t k, const std::set<int32_t>& lisibles, bool tout = false) {
    Lecture r;
    const ClsJeuParam& p = *e.Parametres;
    const auto L = [&](const std::string& nom, const auto& v, bool retard = true) { r[nom] = {Texte(v), retard}; };
    for (const int32_t i : lisibles) {
        if (!e.Persos.Contient(i)) {
            L("Persos(" + std::to_string(i) + ")", std::string("absent"));
            continue;
        }
        const ClsJeuPerso& c = e.Persos(i);
        const std::string n = "Persos(" + std::to_string(i) + ").";
        const bool soi = i == k, soldat = c.NumeroChef == k && i != k;
        // Row "position, direction, race, name, team, looks, leader, in-house flags" (the map, the
        // markers, the cursor, the keys' filters); the place and looks of a character in a building
        // are not drawn.
        L(n + "Race", c.Race);
        L(n + "Nom", c.Nom);
        L(n + "NumeroEquipe", c.NumeroEquipe);
        L(n + "NumeroChef", c.NumeroChef);
        L(n + "DansSaMaison", c.DansSaMaison);
        L(n + "DansUneMaison", c.DansUneMaison);
        L(n + "DansSonChateau", c.DansSonChateau);
        L(n + "DansUnChateau", c.DansUnChateau);
        if (c.Visible() || tout) {
            L(n + "PositionX", c.PositionX);
            L(n + "PositionY", c.PositionY);
            L(n + "Direction", c.Direction);
            L(n + "Feminin", c.Feminin);
            L(n + "ChoisirApparence", c.ChoisirApparence);
            L(n + "ApparenceChoisie", c.ApparenceChoisie);
            L(n + "ApparenceObjetAfficher", c.ApparenceObjetAfficher);
        }
        // Row "life and its bonus maximum, attack, defence and their maxima" (status bars, rested key,
        // offensive and defensive keys, characteristics window).
        L(n + "Vie", c.Vie);
        L(n + "BonusMaxVie", c.BonusMaxVie);
        L(n + "Definir_MaxVie", c.Definir_MaxVie());
        L(n + "Attaque", c.Attaque);
        L(n + "BonusMaxAttaque", c.BonusMaxAttaque);
        L(n + "Definir_MaxAttaque", c.Definir_MaxAttaque());
        L(n + "Defense", c.Defense);
        L(n + "BonusMaxDefense", c.BonusMaxDefense);
        L(n + "Definir_MaxDefense", c.Definir_MaxDefense());
        // Row "fief" (the market window, the castle key).
        L(n + "NumeroFief", c.NumeroFief);
        // Row "AI switch, attitude, formation" (soldier keys, formation button, unassigned key).
        L(n + "IA", c.IA);
        L(n + "Attitude", c.Attitude);
        L(n + "Formation", c.Formation);
        if (soi) {
            // Row "own energy, magic, morale, their maxima and recoveries, base maxima, actions,
            // targets, house and castle indices, soldiers' count, money, resources and selections,
            // inventory and equipment, revival time, step" (the windows, the cursor, the keys).
            L(n + "Energie", c.Energie);
            L(n + "Magie", c.Magie);
            L(n + "Moral", c.Moral);
            L(n + "Definir_MaxEnergie", c.Definir_MaxEnergie());
            L(n + "Definir_MaxMagie", c.Definir_MaxMagie());
            L(n + "Definir_MaxMoral", c.Definir_MaxMoral());
            L(n + "RecuperationVie", c.RecuperationVie);
            L(n + "RecuperationEnergie", c.RecuperationEnergie);
            L(n + "RecuperationMagie", c.RecuperationMagie);
            L(n + "RecuperationMoral", c.RecuperationMoral);
            L(n + "MaxVie", c.MaxVie);
            L(n + "MaxEnergie", c.MaxEnergie);
            L(n + "MaxMagie", c.MaxMagie);
            L(n + "MaxMoral", c.MaxMoral);
            L(n + "MaxAttaque", c.MaxAttaque);
            L(n + "MaxDefense", c.MaxDefense);
            L(n + "Action", c.Action);
            L(n + "IndicePerso", c.IndicePerso);
            L(n + "IndiceMaison", c.IndiceMaison);
            L(n + "IndiceChateau", c.IndiceChateau);
            L(n + "NombreSoldats", c.NombreSoldats);
            L(n + "Argent", c.Definir_Argent());
            L(n + "ArgentSelectionne", c.ArgentSelectionne);
            for (int32_t q = 0; q < p.NombreRessources; ++q) {
                L(n + "ressources(" + std::to_string(q) + ")", c.Definir_ressources(q));
                L(n + "RessourcesSelectionnes(" + std::to_string(q) + ")", c.Definir_RessourcesSelectionnes(q));
                L(n + "MaxRessources(" + std::to_string(q) + ")", c.Definir_MaxRessources(q));
            }
            for (int16_t q = 0; q < c.Nombre_Objets_Inventaire(); ++q) {
                const bool actif = c.Objet_Inventaire_Actif(q);
                L(n + "Inventaire(" + std::to_string(q) + ")",
                  actif ? std::to_string(c.Objet_Inventaire_Type(q)) + "x" + std::to_string(c.Objet_Inventaire_Nombre(q)) : "-");
            }
            L(n + "ObjetSelectionne", c.ObjetSelectionne);
            // The revival time is read (the castle's bar, the action line) only while in its own castle.
            if (c.DansSonChateau) L(n + "DureeRessurection", c.DureeRessurection);
            L(n + "Longueur_Pas", c.Longueur_Pas);
            // Row "experience, armour, vitality, skills' values and levels, bestiary" (the
            // characteristics and skills windows).
            L(n + "ExpVie", c.ExpVie);
            L(n + "ExpEnergie", c.ExpEnergie);
            L(n + "ExpMagie", c.ExpMagie);
            L(n + "ExpMoral", c.ExpMoral);
            L(n + "ExpAttaque", c.ExpAttaque);
            L(n + "ExpDefense", c.ExpDefense);
            L(n + "Definir_Armure", c.Definir_Armure());
            L(n + "BonusDeplacement", c.BonusDeplacement);
            for (int16_t q = 0; q < c.Nombre_CompetencesObjets(); ++q) {
                L(n + "Niveau_CompetenceObjets(" + std::to_string(q) + ")", c.Niveau_CompetenceObjets(q));
                L(n + "ExpObjets(" + std::to_string(q) + ")", c.Definir_ExpObjets(q));
            }
            for (int16_t q = 0; q < c.Nombre_CompetencesRessources(); ++q)
                L(n + "Niveau_CompetenceRessources(" + std::to_string(q) + ")", c.Niveau_CompetenceRessources(q));
            for (int16_t q = 0; q < c.Nombre_de_lignes_du_bestiaire(); ++q)
                L(n + "Bestiaire(" + std::to_string(q) + ")", c.Definir_Bestiaire(q));
            // Row "characteristics' levels and their bounds; skills' bounds; skills' effective
            // values" (worked out alike: the gauges, the soldier keys' filters).
            L(n + "Progression_Vie", c.Progression_Vie());
            L(n + "Progression_Energie", c.Progression_Energie());
            L(n + "Progression_Magie", c.Progression_Magie());
            L(n + "Progression_Moral", c.Progression_Moral());
            L(n + "Progression_Attaque", c.Progression_Attaque());
            L(n + "Progression_Defense", c.Progression_Defense());
            for (int16_t q = 0; q < c.Nombre_CompetencesObjets(); ++q) {
                L(n + "Carac_CompetenceObjets(" + std::to_string(q) + ")", c.Definir_Carac_CompetenceObjets(q));
                L(n + "Progression_CompetenceObjet(" + std::to_string(q) + ")", c.Progression_CompetenceObjet(q));
            }
            for (int16_t q = 0; q < c.Nombre_CompetencesRessources(); ++q)
                L(n + "Carac_Ressources(" + std::to_string(q) + ")", c.Definir_Carac_Ressources(q));
        }
        if (soi || soldat) {
            // Row "bonuses of objects and effects, flying" (worked out alike: the windows, the flying
            // and ground keys).
            L(n + "Definir_BonusVie", c.Definir_BonusVie());
            L(n + "Definir_BonusEnergie", c.Definir_BonusEnergie());
            L(n + "Definir_BonusMagie", c.Definir_BonusMagie());
            L(n + "Definir_BonusMoral", c.Definir_BonusMoral());
            L(n + "Definir_BonusAttaque", c.Definir_BonusAttaque());
            L(n + "Definir_BonusDefense", c.Definir_BonusDefense());
            L(n + "Definir_Volant", c.Definir_Volant());
            // The effects the bonuses are worked out from (the effect bar shows the player's own).
            std::string effets;
            for (int16_t q = 1; q <= c.Nombre_EffetsTemp(); ++q)
                effets += std::to_string(c.Definir_EffetTemp_Numero(q)) + "/" + std::to_string(c.Definir_EffetTemp_Proprietaire(q)) + " ";
            L(n + "EffetsTemp", effets);
            // Row "inventory and equipment" for the player's own, "weapons" for a soldier.
            for (int16_t q = 0; q < c.Nombre_Objets_Equipes(); ++q)
                L(n + "Equipe(" + std::to_string(q) + ")", c.Objet_Equipes_Actif(q) ? c.Objet_Equipes_Type(q) : int16_t{-1});
        }
        if (soldat) {
            // Row "own soldiers' order, action, own plan, weapons, maximum life, step, formation place"
            // (the unassigned, stopped, armed, rested and fast keys; the group walk; the stop and
            // formation orders).
            L(n + "IA_Ordre", c.IA_Ordre);
            L(n + "Action", c.Action);
            L(n + "ChoisirIA", c.ChoisirIA);
            L(n + "Longueur_Pas", c.Longueur_Pas);
            L(n + "ChefDecalageX", c.ChefDecalageX);
            L(n + "ChefDecalageY", c.ChefDecalageY);
        }
    }
    // Row "house type, state, place, life, stock, made objects, inventory, money" (the building
    // window, the cursor): the player's house, and the one it stands in.
    std::set<int32_t> maisons{k};
    if (e.Persos.Contient(k) && e.Persos(k).DansUneMaison) maisons.insert(e.Persos(k).IndiceMaison);
    for (const int32_t m : maisons) {
        if (!e.Maisons.Contient(m)) continue;
        const ClsJeuBatiment& b = e.Maisons(m);
        const std::string n = "Maisons(" + std::to_string(m) + ").";
        L(n + "TypeBatiment", b.TypeBatiment);
        L(n + "Construit", b.Construit);
        L(n + "EnConstruction", b.EnConstruction);
        L(n + "PositionX", b.PositionX);
        L(n + "PositionY", b.PositionY);
        L(n + "Vie", b.Vie);
        L(n + "MaxVie", b.MaxVie);
        L(n + "Stock", b.Definir_Stock());
        L(n + "Argent", b.Argent);
    }
    // Row "castle's life, fief's stock, epoch, citizens, emperor" (the castle and market windows,
    // the statistics): the player's fief.
    if (e.Persos.Contient(k)) {
        const int32_t f = e.Persos(k).NumeroFief;
        const std::string n = "Fiefs(" + std::to_string(f) + ").";
        L("Chateaux(" + std::to_string(f) + ").Vie", e.Chateaux(f).Vie);
        L("Chateaux(" + std::to_string(f) + ").MaxVie", e.Chateaux(f).MaxVie);
        for (int32_t q = 0; q < p.NombreRessources; ++q) L(n + "ressources(" + std::to_string(q) + ")", e.Fiefs(f).Definir_ressources(q));
        L(n + "Epoque", e.Fiefs(f).Epoque);
        L(n + "NombreCitoyens", e.Fiefs(f).NombreCitoyens);
        L(n + "Empereur", e.Fiefs(f).Empereur);
    }
    // Row "treasure piles, decors, deposits" (the map, the cursor, the treasure and resource keys).
    L("Tresors", e.Tresors.Count());
    for (int32_t t = 1; t <= e.Tresors.Count(); ++t) {
        L("Tresors(" + std::to_string(t) + ").X", e.Tresors(t).X);
        L("Tresors(" + std::to_string(t) + ").Y", e.Tresors(t).Y);
    }
    L("Decors", e.Decors.Count());
    L("Ressources", e.Ressources.Nombre());
    // The rows the server decides (whether an order is lawful, what a target holds, prices) and the
    // interface's own state (selection, army flag, open windows) are not compared.
    return r;
}

// The HUD and keys of the client's player 0 over its copy, for its character k.
struct Poste {
    EtatJeu& e;
    int32_t k;
    std::unique_ptr<ClsInterface> hud;
    ClsIntTouches touches;
    ostra::SurfaceEnregistreuse s{1024, 768, false};
    ClsJeuBatiment dehors;
    bool armee = false;
    std::vector<int32_t> selection;

    Poste(EtatJeu& etat, int32_t perso) : e(etat), k(perso), hud(ostra::essai::HudMonde(etat, *etat.Parametres)) {
        for (ClsIntFenetre& w : hud->Fenetres) w.PositionX = 100, w.PositionY = 50;
    }
    ClsJeuPerso& A() { return e.Persos(k); }
    void Image(int32_t x, int32_t y, bool gauche) {
        const int32_t f = A().NumeroFief;
        hud->Afficher(0, 0, A(), dehors, e.Maisons(k), e.Chateaux(f), e.Fiefs(f), armee, *e.Parametres, s, 0, 0, 1024, 768);
        float X = static_cast<float>(x), Y = static_cast<float>(y), Z = 0;
        int32_t bouton = 0;
        int16_t batiment = -1, touche = 0;
        bool g = gauche, d = false, eg = false, ed = false;
        hud->Interieur_Boutons(0, X, Y, Z, bouton, batiment, A(), dehors, e.Maisons(k), e.Fiefs(f), *e.Parametres, s, g, d, eg, false,
                               ed, touche, false, false, false, armee, selection, true, 0, 0, 1024, 768);
    }
    void Touche(int16_t key, bool ctrl) {
        int32_t numero = k;
        armee = !selection.empty();
        touches.Presser_Touche(key, false, false, false, false, A(), e.Maisons(k), *hud, numero, e.Persos.Nombre(), ctrl, false,
                               false, armee, selection, 0, 0, 0, 1024, 768);
    }
    // A click on the map window (window 6) at (dx, dy) of its map.
    void Carte(int32_t dx, int32_t dy) {
        hud->BoutonsInfos[6].Enabled = true;
        hud->Fenetres[6].Visible = true;
        Image(0, 0, false);
        const int32_t x = hud->Fenetres[6].Definir_Carte_PositionX() + dx, y = hud->Fenetres[6].Definir_Carte_PositionY() + dy;
        Image(x, y, true);
        Image(x, y, false);
    }
};

// The inventory slot holding object o, -1 when none does.
int16_t Case(const ClsJeuPerso& c, int16_t o) {
    for (int16_t q = 0; q < c.Nombre_Objets_Inventaire(); ++q)
        if (c.Objet_Inventaire_Actif(q) && c.Objet_Inventaire_Type(q) == o) return q;
    return -1;
}

class CopieComparee : public testing::Test {
public:
    PartieBoucle partie{40, 30, Objets};
    PartieBoucle::Pair* anne = nullptr;
    int32_t k = -1;              // Anne's character, the client's
    int32_t b = 0;               // her team-mate, the server's own player's character
    int32_t x = -1;              // an enemy of another team, under the computer
    int32_t f = -1, fx = -1;     // their fiefs
    std::vector<int32_t> soldats;  // Anne's soldiers
    int tick = 0;
    Lecture avant;                  // the server's reading at the end of the tick before
    std::vector<std::string> fautes;
    std::map<std::string, std::string> champsFautifs;  // a field's name (without its index) → its first fault

    EtatJeu& S() { return partie.Serveur().Etat(); }
    EtatJeu& C() { return anne->Etat(); }
    const ClsJeuParam& P() { return *S().Parametres; }
    void AuServeur(const std::function<void(EtatJeu&)>& fn) {
        partie.Avec(partie.Serveur(), [&] { fn(S()); });
    }
    void AuClient(const std::function<void(EtatJeu&)>& fn) {
        partie.Avec(*anne, [&] { fn(C()); });
    }

    void SetUp() override {
        MondeTest& m = partie.monde;
        EtatJeu& e = m.Etat();
        f = m.Fief(0);
        fx = m.Fief(0);
        e.Fiefs(fx).NumeroEquipe = e.Fiefs(f).NumeroEquipe + 1;
        e.Chateaux(f).PositionX = 200, e.Chateaux(f).PositionY = 200;
        e.Chateaux(fx).PositionX = 1100, e.Chateaux(fx).PositionY = 800;
        for (const int32_t q : {f, fx}) {
            e.Chateaux(q).Largeur = e.Chateaux(q).Hauteur = 96;
            e.Chateaux(q).MaxVie = e.Chateaux(q).Vie = 1000;
            e.Chateaux(q).Construit = true;
        }
        b = m.Perso(0, 420, 330, f);
        e.NumeroPersoJoueur = b;
        e.NumerosPersosJoueurs.assign(1, b);
        e.Persos(b).Joueur = e.Reseau->PlayerID;
        x = m.Perso(0, 520, 420, fx);
        e.Persos(x).NumeroEquipe = e.Fiefs(fx).NumeroEquipe;
        partie.Tick();
    }

    // What Anne's character file holds of her character before she joins (her set-up screen's
    // character): nothing unless a test says.
    std::function<void(ClsJeuPerso&)> fichierAnne;
    // Anne joins (again): her character, what the server gives her, and the windows her client keeps open.
    void Joindre() {
        anne = &partie.NouveauClient("Anne");
        if (fichierAnne) AuClient([&](EtatJeu& e) { fichierAnne(e.Persos(e.NumeroPersoJoueur)); });
        ASSERT_TRUE(partie.Rejoindre(*anne));
        anne->services.fenetres = {true, true, true, true};
        k = anne->Etat().NumerosPersosJoueurs.at(0);
        ASSERT_EQ(S().Persos(k).Nom, "Anne");
        Retenir();
    }

    // The characters Anne's interface can read, chosen on the server's world: her own, her soldiers
    // wherever they are, and every character the map shows.
    std::set<int32_t> Lisibles() {
        std::set<int32_t> r;
        for (int32_t i = 0; i < S().Persos.Nombre(); ++i) {
            if (!S().Persos.Contient(i)) continue;
            const ClsJeuPerso& c = S().Persos(i);
            if (i == k || c.NumeroChef == k || c.Visible()) r.insert(i);
        }
        return r;
    }

    // One tick of every peer, then the comparison of what the interface reads.
    void Tick(const char* etape) {
        // What the server holds as the tick starts, after what the test did between ticks: also a
        // value the copy may hold one tick late (told by this tick's answers before its logic ran).
        const Lecture debut = Tout();
        partie.Tick();
        ++tick;
        const std::set<int32_t> lisibles = Lisibles();
        Lecture serveur, copie;
        AuServeur([&](EtatJeu& e) { serveur = Lire(e, k, lisibles); });
        AuClient([&](EtatJeu& e) { copie = Lire(e, k, lisibles, true); });
        for (const auto& ligne : serveur) {
            const std::string& nom = ligne.first;
            const Valeur& v = ligne.second;
            const auto c = copie.find(nom);
            const std::string lu = c == copie.end() ? "(absent)" : c->second.texte;
            if (lu == v.texte) continue;
            // Told one tick late: the value at the end of the tick before or as this tick started, or
            // nothing for a character made in it.
            const auto tard = [&](const Lecture& l) {
                const auto a = l.find(nom);
                return (a != l.end() && a->second.texte == lu) || (a == l.end() && c == copie.end());
            };
            if (v.retard && (tard(avant) || tard(debut))) continue;
            std::ostringstream o;
            o << "tick " << tick << " (" << etape << "), " << nom << ": server " << v.texte << ", copy " << lu;
            fautes.push_back(o.str());
            // The field's name without the character's number.
            std::string champ = nom;
            if (const size_t p = champ.find(")."); p != std::string::npos) champ = champ.substr(0, champ.find('(')) + champ.substr(p + 1);
            champsFautifs.emplace(champ, o.str());
        }
        Retenir();
    }
    // What the server holds at the end of a tick, every character of it: what the copy may still hold
    // after the next tick of a value told late.
    void Retenir() { avant = Tout(); }
    Lecture Tout() {
        std::set<int32_t> tous;
        for (int32_t i = 0; i < S().Persos.Nombre(); ++i) tous.insert(i);
        Lecture r;
        AuServeur([&](EtatJeu& e) { r = Lire(e, k, tous, true); });
        return r;
    }
    // Ticks until `fait` holds on the server's world, at most n.
    void TicksJusqua(int n, const char* etape, const std::function<bool(EtatJeu&)>& fait) {
        for (int t = 0; t < n; ++t) {
            bool ok = false;
            AuServeur([&](EtatJeu& e) { ok = fait(e); });
            if (ok) return;
            Ticks(1, etape);
        }
    }
    // The server saves its world; Anne's game ends; the server loads the world again and Anne joins.
    void Recharger() {
        AuServeur([&](EtatJeu&) {
            ModSAVMonde::Definir_Liens(std::make_unique<ModSAVMonde::LiensMonde>());
            ModSAVMonde::Charger_Parametres();
            ModSavPerso::Charger_Parametres();
            ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Reseau"));
        });
        partie.Avec(*anne, [] { ModPartieReseau::Quitter_Partie(); });
        anne->enJeu = false;
        AuServeur([&](EtatJeu& e) { e.Reseau->Message_Lire(false); });
        partie.Tick();
        AuServeur([&](EtatJeu& e) {
            ASSERT_NO_FATAL_FAILURE(essai::Charger_Monde_Reseau(e));
            e.Partie->EnCours = ClsJeuPartie::EnJeu;
        });
        ASSERT_NO_FATAL_FAILURE(Joindre());
    }
    // Every difference found, and each field's first (COPIE_TRACE=1 prints them all).
    void Bilan() {
        if (std::getenv("COPIE_TRACE") != nullptr)
            for (const std::string& l : fautes) std::printf("FAUTE %s\n", l.c_str());
        std::string liste;
        for (const auto& [champ, premiere] : champsFautifs) liste += "\n  " + champ + " — first: " + premiere;
        EXPECT_TRUE(fautes.empty()) << fautes.size() << " differences; the fields:" << liste;
    }
    void Ticks(int n, const char* etape) {
        for (int t = 0; t < n; ++t) Tick(etape);
        // COPIE_TRACE=1 in the environment prints the server's characters after each step.
        if (std::getenv("COPIE_TRACE") != nullptr) {
            std::ostringstream o;
            o << etape << ":";
            for (int32_t i = 0; i < S().Persos.Nombre(); ++i) {
                const ClsJeuPerso& c = S().Persos(i);
                o << "\n  " << i << " vie " << c.Vie << "/" << c.Definir_MaxVie() << " def " << c.Defense << "/" << c.Definir_MaxDefense()
                  << " att " << c.Attaque << " effets " << c.Nombre_EffetsTemp() << " volant " << c.Definir_Volant() << " pos " << c.PositionX
                  << "," << c.PositionY << " dedans " << c.DansSonChateau << c.DansUneMaison << " action " << c.Action;
            }
            std::printf("%s\n", o.str().c_str());
        }
    }
};

// The played game. Each step is given as its player gives it: Anne's through her client (the command
// queue sending to the server's receiver, her keys and the map window), the server's own player's
// through its queue; the computer's enemy and the world's own events on the server.
TEST_F(CopieComparee, TheClientsCopyHoldsWhatItsInterfaceReadsAfterEveryTick) {
    const int16_t ailes = ObjetNomme(P(), "Ailes"), garde = ObjetNomme(P(), "Parchemin de garde");
    const int16_t force = ObjetNomme(P(), "Potion de force"), soin = ObjetNomme(P(), "Potion de soin");
    const int16_t feu = ObjetNomme(P(), "Parchemin de boule de feu"), elixir = ObjetNomme(P(), "Élixir de résurrection");
    for (const int16_t o : {ailes, garde, force, soin, feu, elixir}) ASSERT_GE(o, 0);
    const int16_t typeMaison = TypeNomme(P(), "Menuiserie");

    ASSERT_NO_FATAL_FAILURE(Joindre());
    ASSERT_EQ(S().Persos(k).NumeroFief, f);
    // Anne's kit and squad, her house; her team-mate's scroll and his skill in it; the enemy's fire.
    AuServeur([&](EtatJeu& e) {
        ClsJeuPerso& a = e.Persos(k);
        a.PositionX = 380, a.PositionY = 360;
        a.DansSaMaison = a.DansUneMaison = a.DansSonChateau = a.DansUnChateau = false;
        for (const int16_t o : {ailes, garde, force, soin, soin, elixir}) a.Objet_Ajouter_Inventaire(o, *e.Parametres, false);
        for (int n = 0; n < 3; ++n) {
            const int32_t s = partie.monde.Perso(0, 340 + 50 * n, 440 + 10 * n, f);
            e.Persos(s).NumeroChef = k;
            e.Persos(s).IA = true;
            // Each its own place in the formation.
            e.Persos(s).ChefDecalageX = 40 * (n - 1);
            e.Persos(s).ChefDecalageY = 30 + 12 * n;
            soldats.push_back(s);
        }
        a.NombreSoldats = 3;
        ClsJeuBatiment& h = partie.monde.Maison(k, typeMaison, 480, 300);
        h.Construit = true;
        h.EnConstruction = false;
        ClsJeuPerso& t = e.Persos(b);
        t.Objet_Ajouter_Inventaire(garde, *e.Parametres, true);
        t.Definir_Carac_CompetenceObjets(P().Objet_Competence(garde), 60);
        t.Actualiser_Bonus();
        e.Persos(x).Objet_Ajouter_Inventaire(feu, *e.Parametres, true);
        e.Persos(x).Objet_Ajouter_Inventaire(feu, *e.Parametres, true);
    });
    Ticks(4, "the kit given");
    const auto utiliser = [&](int16_t o) {
        AuClient([&](EtatJeu& e) {
            const int16_t q = Case(e.Persos(k), o);
            ASSERT_GE(q, 0) << P().Objet_Nom(o);
            MC::Commande_Objet_Equiper(k, q, true);
        });
    };

    // Effects on her own character: a potion of strength drunk.
    utiliser(force);
    Ticks(4, "a potion of strength drunk");
    // Her scroll of guard cast on the allies around: her soldiers, her team-mate and herself.
    utiliser(garde);
    Ticks(4, "her scroll of guard cast");
    // Her team-mate's scroll: the effect again on her and her soldiers, scaled by his skill.
    AuServeur([&](EtatJeu& e) { MC::Commande_Objet_Equiper(b, Case(e.Persos(b), garde), true); });
    Ticks(4, "the team-mate's scroll of guard cast");
    // The enemy's fireball: a burn that poisons and lowers the defence.
    AuServeur([&](EtatJeu& e) {
        ClsJeuPerso& ennemi = e.Persos(x);
        ennemi.Objet_Equiper(Case(ennemi, feu), *e.Parametres, true, false);
    });
    Ticks(8, "the enemy's fireball");
    // A fourth soldier made with the team-mate's guard on it in the same tick (a summoning under the
    // spell).
    AuServeur([&](EtatJeu& e) {
        const int32_t s = partie.monde.Perso(0, 430, 470, f);
        e.Persos(s).NumeroChef = k;
        e.Persos(s).IA = true;
        e.Persos(k).NombreSoldats = 4;
        int32_t proprietaire = b;
        e.Persos(s).EffetTemp_Ajouter(static_cast<int16_t>(garde + 1), 30, 30, proprietaire);
        soldats.push_back(s);
    });
    Ticks(4, "a soldier made under the team-mate's guard");
    // A potion of healing drunk.
    utiliser(soin);
    Ticks(4, "a potion of healing drunk");
    // Wings worn, then taken off.
    utiliser(ailes);
    Ticks(3, "wings worn");
    AuClient([&](EtatJeu& e) {
        const ClsJeuPerso& a = e.Persos(k);
        int16_t slot = -1;
        for (int16_t q = 0; q < a.Nombre_Objets_Equipes(); ++q)
            if (a.Objet_Equipes_Actif(q) && a.Objet_Equipes_Type(q) == ailes) slot = q;
        ASSERT_GE(slot, 0);
        MC::Commande_Objet_Ranger(k, slot);
    });
    Ticks(3, "wings taken off");
    // Two levels of life and energy gained in play (the server's count of the experience), one by a soldier too.
    AuServeur([&](EtatJeu& e) {
        e.Persos(k).ExpVie = e.Persos(k).ExpEnergie = 60;
        e.Persos(k).Gestion_Tous_Niveaux();
        e.Persos(soldats[0]).ExpVie = 60;
        e.Persos(soldats[0]).Gestion_Tous_Niveaux();
    });
    Ticks(3, "levels gained");
    // The squad in formation: every soldier selected, the map window clicked.
    {
        std::unique_ptr<Poste> poste;
        AuClient([&](EtatJeu& e) {
            poste = std::make_unique<Poste>(e, k);
            poste->Touche(poste->touches.ToucheSoldatsToutes, true);
            poste->Carte(20, 14);
        });
        Ticks(8, "the squad walking in formation");
        AuClient([&](EtatJeu&) { poste.reset(); });
    }
    // Anne goes into her castle with the castle key's order, her soldiers after her; they heal there.
    AuClient([&](EtatJeu&) { MC::Commande_Rentrer_Chateau(k); });
    TicksJusqua(150, "Anne going into the castle", [&](EtatJeu& e) { return e.Persos(k).DansSonChateau; });
    // Her soldiers follow her in, as their AI sends them (the test's game runs no AI).
    AuServeur([&](EtatJeu& e) {
        for (const int32_t s : soldats) {
            ClsJeuPerso& c = e.Persos(s);
            c.PositionX = e.Persos(k).PositionX, c.PositionY = e.Persos(k).PositionY;
            c.DansSonChateau = true;
            c.IndiceChateau = f;
            c.Arreter();
        }
    });
    Ticks(2, "Anne and her soldiers in the castle");
    std::vector<bool> dedans;
    AuServeur([&](EtatJeu& e) {
        for (const int32_t s : soldats) dedans.push_back(e.Persos(s).DansSonChateau);
    });
    EXPECT_EQ(dedans, std::vector<bool>(soldats.size(), true)) << "the soldiers went into the castle";
    // Hurt (the burn's poison, a blow before they went in) and healed inside.
    AuServeur([&](EtatJeu& e) {
        for (const int32_t s : soldats) e.Persos(s).Vie = 10;
    });
    Ticks(10, "soldiers healed in the castle");
    // A soldier dead in the castle, revived there.
    AuServeur([&](EtatJeu& e) {
        ClsJeuPerso& s = e.Persos(soldats[1]);
        s.Definir_Vie(0);
        s.DureeRessurection = 3 * s.VitesseResurrection;
        s.ResurrectionNombre = -1;
    });
    Ticks(8, "a soldier revived in the castle");
    // Out, then home with the house key's order, her soldiers after her into the house; hurt and
    // healed there, one dead and revived there.
    AuClient([&](EtatJeu&) { MC::Commande_Aller_A(k, 560, 420); });
    Ticks(10, "out of the castle");
    AuClient([&](EtatJeu&) { MC::Commande_Rentrer_Maison(k, false); });
    TicksJusqua(150, "Anne going into her house", [&](EtatJeu& e) { return e.Persos(k).DansSaMaison; });
    AuServeur([&](EtatJeu& e) {
        for (const int32_t s : soldats) {
            ClsJeuPerso& c = e.Persos(s);
            c.PositionX = e.Persos(k).PositionX, c.PositionY = e.Persos(k).PositionY;
            c.DansUneMaison = true;
            c.IndiceMaison = k;
            c.Arreter();
        }
    });
    Ticks(2, "Anne and her soldiers in her house");
    dedans.clear();
    AuServeur([&](EtatJeu& e) {
        for (const int32_t s : soldats) dedans.push_back(e.Persos(s).DansUneMaison);
    });
    EXPECT_EQ(dedans, std::vector<bool>(soldats.size(), true)) << "the soldiers went into the house";
    AuServeur([&](EtatJeu& e) {
        for (const int32_t s : soldats) e.Persos(s).Vie = 10;
        e.Persos(soldats[2]).Definir_Vie(0);
    });
    Ticks(10, "soldiers healed in the house");
    AuClient([&](EtatJeu&) { MC::Commande_Aller_A(k, 560, 420); });
    Ticks(10, "out of the house");
    // Anne dies (a blow of the enemy's) and drinks her elixir of revival.
    AuServeur([&](EtatJeu& e) { e.Persos(k).Definir_Vie(0); });
    Ticks(3, "Anne dead");
    utiliser(elixir);
    Ticks(5, "Anne revived");

    ASSERT_NO_FATAL_FAILURE(Recharger());
    Ticks(6, "the world loaded again, Anne back");
    Bilan();
}

// The values the copy is told with its own character's data and with its soldiers' (the weapons, the
// step, the maxima) hold from the tick those characters are made afresh on the client: by the
// broadcast (a soldier appearing; every character after the server loaded its world again) and by the
// join's transfer (the client joining that world again, her client replaying her file's levels on her
// character under a team-mate's effect it cannot work out). The step bonus the server tells holds too
// where her copy would work out another (a base step no record tells).
TEST_F(CopieComparee, TheCopyHoldsItsOwnAndItsSoldiersValuesFromTheTickTheyAreMadeAfresh) {
    ASSERT_NO_FATAL_FAILURE(Joindre());
    AuServeur([&](EtatJeu& e) {
        ClsJeuPerso& a = e.Persos(k);
        a.PositionX = 380, a.PositionY = 360;
        a.DansSaMaison = a.DansUneMaison = a.DansSonChateau = a.DansUnChateau = false;
        // Three soldiers without weapons (a client makes them with the kit of their race).
        for (int n = 0; n < 3; ++n) {
            const int32_t s = partie.monde.Perso(0, 340 + 50 * n, 440 + 10 * n, f);
            e.Persos(s).NumeroChef = k;
            e.Persos(s).IA = true;
            ClsJeuPerso& c = e.Persos(s);
            for (int16_t q = 0; q < c.Nombre_Objets_Equipes(); ++q) c.Objet_Equipes_Type(q, -1);
            c.Actualiser_Bonus();
            soldats.push_back(s);
        }
        a.NombreSoldats = 3;
    });
    Ticks(4, "three soldiers made");
    // What the copy cannot work out itself: her team-mate's guard on her, scaled by his skill in it
    // (no copy holds another's skills), lasting past the reload.
    const int16_t garde = ObjetNomme(P(), "Garde");
    ASSERT_GE(garde, 0);
    AuServeur([&](EtatJeu& e) {
        ClsJeuPerso& a = e.Persos(k);
        ClsJeuPerso& t = e.Persos(b);
        t.Definir_Carac_CompetenceObjets(P().Objet_Competence(garde), 60);
        t.Actualiser_Bonus();
        int32_t proprietaire = b;
        a.EffetTemp_Ajouter(garde, 100000, 100000, proprietaire);
    });
    Ticks(4, "her team-mate's guard on her");
    AuServeur([&](EtatJeu& e) {
        e.Persos(k).ExpVie = e.Persos(k).ExpEnergie = 60;
        e.Persos(k).Gestion_Tous_Niveaux();
    });
    Ticks(3, "levels gained");
    // Her file holds what she learnt (the game saved it): her client gives it back to the character the
    // world makes afresh when she joins again, whose levels it replays there.
    fichierAnne = [](ClsJeuPerso& p) { p.ExpVie = p.ExpEnergie = 60; };
    ASSERT_NO_FATAL_FAILURE(Recharger());
    // Right after the join, before any tick (the first frame her player sees), her copy holds the life,
    // attack and defence and their maxima the join's transfer told, the guard's share of the life
    // scaled by her team-mate's skill, though her client replayed her file's levels on it.
    const auto jauges = [&](EtatJeu& e) {
        const ClsJeuPerso& c = e.Persos(k);
        return std::vector<double>{c.Vie, c.Attaque, c.Defense, static_cast<double>(c.Definir_MaxVie()),
                                   static_cast<double>(c.Definir_MaxAttaque()), static_cast<double>(c.Definir_MaxDefense())};
    };
    std::vector<double> serveur, copie;
    AuServeur([&](EtatJeu& e) { serveur = jauges(e); });
    AuClient([&](EtatJeu& e) { copie = jauges(e); });
    EXPECT_EQ(copie, serveur) << "life, attack, defence, then their maxima";
    Ticks(6, "the world loaded again, Anne back");
    // Her step as the server sets it (a scenario's speed: no record tells a character's base step, so
    // her copy's refresh works out her race's): the step bonus it tells her holds.
    AuServeur([&](EtatJeu& e) {
        e.Persos(k).LongueurPas += 7;
        e.Persos(k).Actualiser_Bonus();
    });
    Ticks(6, "her step set by the server");
    Bilan();
}

}  // namespace copie_comparee
