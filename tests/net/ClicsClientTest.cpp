// Every button and key of the interface, given by a network client's player on its copy of the world
// and by a local player in the same world: the same records reach the server's queue, the server's
// world ends the same, and the client's copy then holds the values its interface reads as the server
// holds them. The input goes through the HUD's dispatcher and the key dispatcher, as a player's does;
// the client's through the loopback network game to the server's receiver.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ApplicationGraphique.h"
#include "ClientServeurBoucle.h"
#include "HudMonde.h"
#include "PartieBoucle.h"
#include "ReleveBiens.h"
#include "StockGarni.h"
#include "TypeNomme.h"
#include "base/Hasard.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/ModCommandes.h"
#include "engine/state/ClsCommande.h"
#include "engine/state/EtatJeu.h"
#include "hud/ClsIntTouches.h"
#include "hud/ClsInterface.h"
#include "net/ClsComReseau.h"
#include "net/ModPartieReseau.h"
#include "platform/display/JournalDessin.h"
#include "windows/ClsIntFenetre.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuTresors.h"

namespace MC = ModCommandes;

namespace clics_client {

// One player's seat over the world current when it acts (the client's copy, or the server's own
// world for a local player): its HUD with every window at a fixed place, its keys and its soldier
// selection, for character k.
struct Poste {
    EtatJeu& e;
    int32_t k;
    std::unique_ptr<ClsInterface> hud;
    std::unique_ptr<ClsIntTouches> touches;
    ostra::SurfaceEnregistreuse s{1024, 768, false};
    ClsJeuBatiment dehors;
    bool armee = false;
    std::vector<int32_t> selection;

    Poste(EtatJeu& etat, int32_t perso) : e(etat), k(perso) {
        hud = ostra::essai::HudMonde(e, *e.Parametres);
        touches = std::make_unique<ClsIntTouches>();
        for (ClsIntFenetre& w : hud->Fenetres) w.PositionX = 100, w.PositionY = 50;
        W(1).PositionX = 500;
    }

    const ClsJeuParam& P() { return *e.Parametres; }
    ClsJeuPerso& A() { return e.Persos(k); }
    ClsIntFenetre& W(int n) { return hud->Fenetres[static_cast<size_t>(n)]; }
    int32_t F() { return A().NumeroFief; }
    // The building where the character stands, as the engine gives it to the interface.
    const ClsJeuBatiment& Ici() {
        if (A().DansSaMaison) return e.Maisons(k);
        if (A().DansUneMaison && e.Maisons.Contient(A().IndiceMaison)) return e.Maisons(A().IndiceMaison);
        if (A().DansSonChateau) return e.Chateaux(F());
        if (A().DansUnChateau && e.Chateaux.Contient(A().IndiceChateau)) return e.Chateaux(A().IndiceChateau);
        return dehors;
    }
    // One frame: the HUD drawn, then its dispatcher with the cursor at (x, y).
    // The fief the windows trade with, as the engine window gives it: the castle's the character stands
    // in, or a market's owner's.
    int32_t Lieu() {
        int32_t lieu = F();
        if (!A().DansSonChateau && A().DansUnChateau && e.Fiefs.Contient(A().IndiceChateau)) lieu = A().IndiceChateau;
        if (const int32_t commerce = A().Fief_Commerce(); commerce >= 0) lieu = commerce;
        return lieu;
    }
    // `tenu`: the left button held down since an earlier frame (a drag); `ctrl`: the Ctrl key down.
    void Image(int32_t x, int32_t y, bool gauche, bool droit, bool tenu = false, bool ctrl = false) {
        const int32_t lieu = Lieu();
        hud->Afficher(0, 0, A(), Ici(), e.Maisons(k), e.Chateaux(lieu), e.Fiefs(lieu), false, P(), s, 0, 0, 1024, 768);
        float X = static_cast<float>(x), Y = static_cast<float>(y), Z = 0;
        int32_t bouton = 0;
        int16_t batiment = -1, touche = 0;
        bool g = gauche, d = droit, eg = tenu, ed = false;
        hud->Interieur_Boutons(0, X, Y, Z, bouton, batiment, A(), Ici(), e.Maisons(k), e.Fiefs(F()), P(), s, g, d, eg, false, ed,
                               touche, ctrl, false, false, armee, selection, true, 0, 0, 1024, 768, &e.Fiefs(lieu));
    }
    // A click on the button of window n that `ou` finds once the window is drawn: a press, then a
    // frame with the button up.
    void Cliquer(int n, const std::function<std::pair<int32_t, int32_t>(ClsIntFenetre&)>& ou, bool droit) {
        hud->BoutonsInfos[static_cast<size_t>(n)].Enabled = true;
        W(n).Visible = true;
        Image(0, 0, false, false);
        const auto [x, y] = ou(W(n));
        Image(x + 3, y + 3, !droit, droit);
        Image(x + 3, y + 3, false, false);
    }
    void Touche(int16_t key, bool ctrl, const std::string* texte = nullptr) {
        int32_t numero = k;
        touches->Presser_Touche(key, false, false, false, false, A(), e.Maisons(k), *hud, numero, e.Persos.Nombre(), ctrl, false,
                                false, armee, selection, 0, 0, 0, 1024, 768, texte);
    }
    // A line typed in the chat line, a key a letter, and sent.
    void Dire(const std::string& ligne) {
        Touche(touches->ToucheDialogue, false);
        for (const char c : ligne) {
            const std::string lettre(1, c);
            Touche(30, false, &lettre);
        }
        Touche(touches->ToucheDialogueValider1, false);
    }
};

// The world: the player's character k (the client's, "Anne") in fief 0 with its castle standing, a
// team-mate b, and on demand a house of k's, a shop of b's and soldiers of k's.
struct Scene {
    MondeTest& m;
    EtatJeu& e;
    int32_t k, b;
    const ClsJeuParam& P() { return m.Parametres(); }
    ClsJeuPerso& A() { return e.Persos(k); }
};

using Etape = std::function<void(Scene&)>;
using Entree = std::function<void(Poste&)>;
using Point = std::function<std::pair<int32_t, int32_t>(ClsIntFenetre&)>;

struct Ligne {
    const char* nom;
    Etape preparer;  // on the server, once k has joined
    Entree donner;   // the player's input
    bool agit;       // the server's world changes
    std::function<void(DossierTest&)> donnees = {};  // the test's own data, for both machines
    Etape puis = {};  // on the server, once the client's copy holds the scene, before the input
};

// Places and goods: out in the open (a character starts in its castle), rich.
void Riche(Scene& s) {
    ClsJeuPerso& A = s.A();
    A.DansSaMaison = A.DansUneMaison = A.DansSonChateau = A.DansUnChateau = false;
    s.A().Definir_Argent(4010);
    for (int32_t r = 0; r < s.P().NombreRessources; ++r) {
        s.A().Definir_MaxRessources(r, 100);
        s.A().Definir_ressources(r, 30);
    }
    s.A().Definir_Carac_CompetenceSpeciales(3, 10);  // a beginner's bargaining: prices as they stand
}
void DansSonChateau(Scene& s) {
    Riche(s);
    s.A().DansSonChateau = true;
    s.A().IndiceChateau = s.A().NumeroFief;
    ClsJeuFief& F = s.e.Fiefs(s.A().NumeroFief);
    F.Argent = 1000;
    for (int32_t r = 0; r < s.P().NombreRessources; ++r) F.Definir_ressources(r, 50);
    s.e.Chateaux(s.A().NumeroFief).Vie = 500;
}
ClsJeuBatiment& SaMaison(Scene& s, const std::string& type) {
    Riche(s);
    ClsJeuBatiment& h = s.m.Maison(s.k, TypeNomme(s.P(), type), 300, 420);
    h.Argent = 50;
    GarnirStock(h);
    s.A().DansSaMaison = true;
    s.A().IndiceMaison = s.k;
    return h;
}
Etape Chez(const char* type) {
    return [=](Scene& s) { SaMaison(s, type); };
}
Etape ChezVoisin(const char* type) {
    return [=](Scene& s) {
        Riche(s);
        ClsJeuBatiment& h = s.m.Maison(s.b, TypeNomme(s.P(), type), 600, 420);
        GarnirStock(h);
        s.A().DansUneMaison = true;
        s.A().IndiceMaison = s.b;
    };
}
// A ghost with 210 coins in b's temple.
void FantomeAuTemple(Scene& s) {
    ChezVoisin("Temple")(s);
    s.A().Definir_Argent(210);
    s.A().Vie = 0;
}
void Blesse(Scene& s) {
    Riche(s);
    s.A().Vie = 1;
}
// Food, the first resource that feeds, carried 30 with 15 of them selected.
int16_t Nourriture(const ClsJeuParam& p) {
    for (int16_t r = 0; r < p.NombreRessources; ++r)
        if (p.Ressources_Mangeable(r)) return r;
    return 0;
}
void QuinzeChoisis(Scene& s) {
    Riche(s);
    const int16_t r = Nourriture(s.P());
    s.A().Definir_MaxRessources(r, 100);
    s.A().Definir_ressources(r, 30);
    s.A().Ressources_Prendre(r, 15, false, false);
}
// k leads two soldiers of its fief, their AI on.
void Chef(Scene& s) {
    Riche(s);
    for (int n = 0; n < 2; ++n) {
        const int32_t soldat = s.m.Perso(0, 340 + 40 * n, 260, s.A().NumeroFief);
        s.e.Persos(soldat).NumeroChef = s.k;
        s.e.Persos(soldat).IA = true;
    }
    s.A().NombreSoldats = 2;
}

// k leads five soldiers of its fief, each different in what the soldier keys choose by and where the
// group walk sends it: an escort (armed), one walking far away (armed), one without weapons, a
// summoned creature with its own plan, and a plain one (armed); each with its own place in the
// formation. Their AI is off, so that nothing changes them before the keys.
void ChefVarie(Scene& s) {
    Riche(s);
    const ClsJeuParam& p = s.P();
    // A weapon: the first object the first race is given to wield.
    int16_t arme = -1;
    for (int16_t r = 0; r < p.NombreRaces && arme < 0; ++r)
        if (p.Race_NombreEquipement(r) > 0) arme = p.Race_Equipement(r, 0);
    ASSERT_GE(arme, 0);
    const int32_t places[5][2] = {{48, 24}, {-48, 24}, {0, 48}, {24, -48}, {-24, -48}};
    std::vector<int32_t> soldats;
    for (int n = 0; n < 5; ++n) {
        const int32_t i = s.m.Perso(0, 340 + 40 * n, 260, s.A().NumeroFief);
        ClsJeuPerso& c = s.e.Persos(i);
        c.NumeroChef = s.k;
        c.IA = false;
        for (int16_t k = 0; k < c.Nombre_Objets_Equipes(); ++k) c.Objet_Equipes_Type(k, -1);
        if (n != 2) c.Objet_Equipes_Type(0, arme);
        c.ChefDecalageX = places[n][0];
        c.ChefDecalageY = places[n][1];
        soldats.push_back(i);
    }
    s.e.Persos(soldats[0]).IA_Ordre = 4;  // escorting its charge
    s.e.Persos(soldats[0]).IndicePerso = s.b;
    s.e.Persos(soldats[1]).Aller_A(1200, 900, false);
    s.e.Persos(soldats[3]).ChoisirIA = true;
    s.A().NombreSoldats = 5;
}
// The test's own data: wings, an object worn as a jewel that makes its wearer fly (no shipped object
// gives flight), read by the server and the client alike.
void Ailes(DossierTest& d) {
    std::string objets = d.Lire("Donnees/Parametres_Objets.ini");
    int n = 0;
    for (size_t i = objets.find("[Objet_"); i != std::string::npos; i = objets.find("[Objet_", i + 1)) ++n;
    objets += "\n[Objet_" + std::to_string(n + 1) + "]\nNom=Ailes\nNomPluriel=Ailes\nImage=Gourdin\nCategorie=7\nCompetence=1\nVolant=1\n";
    d.Ecrire("Donnees/Parametres_Objets.ini", objets);
}
int16_t ObjetVolant(const ClsJeuParam& p) {
    for (int16_t n = 0; n < p.NombreObjets; ++n)
        if (p.Objet_Volant(n)) return n;
    return -1;
}
// k leads two soldiers of its fief (of a race that walks), their AI on: one made to fly by the wings
// it wears, the other on the ground.
void ChefVolant(Scene& s) {
    Chef(s);
    const int16_t aile = ObjetVolant(s.P());
    ASSERT_GE(aile, 0);
    ASSERT_FALSE(s.P().Race_Volant(0));
    std::vector<int32_t> soldats;
    for (int32_t i = 0; i < s.e.Persos.Nombre(); ++i)
        if (s.e.Persos(i).NumeroChef == s.k && i != s.k) soldats.push_back(i);
    ASSERT_EQ(soldats.size(), 2u);
    for (const int32_t i : soldats) {
        ClsJeuPerso& c = s.e.Persos(i);
        for (int16_t k = 0; k < c.Nombre_Objets_Equipes(); ++k) c.Objet_Equipes_Type(k, -1);
    }
    s.e.Persos(soldats[0]).Objet_Equipes_Type(0, aile);
    for (const int32_t i : soldats) s.e.Persos(i).Actualiser_Bonus();
    ASSERT_TRUE(s.e.Persos(soldats[0]).Definir_Volant());
    ASSERT_FALSE(s.e.Persos(soldats[1]).Definir_Volant());
}
// k inside a market of b2's, a character of an allied fief whose castle holds 50 of every resource.
void MarcheAllie(Scene& s) {
    Riche(s);
    const int32_t f1 = s.m.Fief(0);
    ::essai::Chateaux_Debout(s.e, {s.A().NumeroFief, f1});
    s.e.Chateaux(s.A().NumeroFief).MaxVie = s.e.Chateaux(s.A().NumeroFief).Vie = 1000;
    ClsJeuFief& F = s.e.Fiefs(f1);
    F.NumeroEquipe = s.e.Fiefs(s.A().NumeroFief).NumeroEquipe;
    for (int32_t r = 0; r < s.P().NombreRessources; ++r) F.Definir_ressources(r, 50);
    const int32_t b2 = s.m.Perso(0, 700, 420, f1);
    s.e.Persos(b2).NumeroEquipe = F.NumeroEquipe;
    ClsJeuBatiment& h = s.m.Maison(b2, TypeNomme(s.P(), "Marché"), 600, 420);
    h.Construit = true;
    h.EnConstruction = false;
    s.A().DansUneMaison = true;
    s.A().IndiceMaison = b2;
}
// k inside a market of its team-mate b, in its own fief whose castle holds 47 of every resource.
void MarcheDuFief(Scene& s) {
    DansSonChateau(s);
    s.A().DansSonChateau = false;
    ClsJeuFief& F = s.e.Fiefs(s.A().NumeroFief);
    for (int32_t r = 0; r < s.P().NombreRessources; ++r) F.Definir_ressources(r, 47);
    ClsJeuBatiment& h = s.m.Maison(s.b, TypeNomme(s.P(), "Marché"), 600, 420);
    h.Construit = true;
    h.EnConstruction = false;
    s.A().DansUneMaison = true;
    s.A().IndiceMaison = s.b;
}
// Two levels of life and energy, and of the first resource's skill, gained in play.
void DeuxNiveaux(Scene& s) {
    Riche(s);
    ClsJeuPerso& A = s.A();
    A.ExpVie = A.ExpEnergie = 60;  // thresholds 20 and 60
    A.Definir_ExpRessources(0, 45);  // thresholds 15 and 45
    A.Gestion_Tous_Niveaux();
}
// An effect on k that raises its life, of an object of its team-mate b: the bonus is scaled by b's
// skill in that object, which the client's copy does not hold (only its own characters' skills).
void EffetDuVoisin(Scene& s) {
    Riche(s);
    const ClsJeuParam& p = s.P();
    int16_t objet = -1;
    for (int16_t n = 0; n < p.NombreObjets && objet < 0; ++n)
        if (p.Objet_BonusVie(n) > 0) objet = n;
    ASSERT_GE(objet, 0);
    ClsJeuPerso& b = s.e.Persos(s.b);
    b.Definir_Carac_CompetenceObjets(p.Objet_Competence(objet), 60);
    b.Actualiser_Bonus();
    int32_t proprietaire = s.b;
    s.A().EffetTemp_Ajouter(objet, 100000, 100000, proprietaire);
    s.A().Actualiser_Bonus();
}

// k's step as a scenario sets it, 7 over its race's: no record tells a character's base step, so the
// copy works out its race's; the server tells the step bonus it makes.
void PasDuScenario(Scene& s) {
    Riche(s);
    s.A().LongueurPas += 7;
    s.A().Actualiser_Bonus();
}

// The first object that raises life alone (a spell), or defence alone.
int16_t ObjetSeul(const ClsJeuParam& p, bool vie) {
    for (int16_t n = 0; n < p.NombreObjets; ++n) {
        const int32_t v = p.Objet_BonusVie(n), a = p.Objet_BonusAttaque(n), d = p.Objet_BonusDefense(n);
        if (a == 0 && (vie ? v > 0 && d == 0 : d > 0 && v == 0)) return n;
    }
    return -1;
}
// Cast on character c by b, whose skill in the object (60) scales it: b's skills are in no copy.
void Lancer(Scene& s, int32_t c, bool vie) {
    const int16_t objet = ObjetSeul(s.P(), vie);
    ASSERT_GE(objet, 0);
    ClsJeuPerso& b = s.e.Persos(s.b);
    b.Definir_Carac_CompetenceObjets(s.P().Objet_Competence(objet), 60);
    b.Actualiser_Bonus();
    int32_t proprietaire = s.b;
    s.e.Persos(c).EffetTemp_Ajouter(objet, 100000, 100000, proprietaire);
}
// Then, once the copy holds k under b's effect, a second effect (a defence spell) that leaves its
// life as it was on the server.
void DeuxiemeEffet(Scene& s) { Lancer(s, s.k, false); }

// The soldiers k leads, in the order of their numbers.
std::vector<int32_t> Soldats(Scene& s) {
    std::vector<int32_t> soldats;
    for (int32_t i = 0; i < s.e.Persos.Nombre(); ++i)
        if (s.e.Persos(i).NumeroChef == s.k && i != s.k) soldats.push_back(i);
    return soldats;
}
// k leads three soldiers, their AI on (a selection switches it off), each at full gauges: a plain one (attack 12 over defence 6,
// the first race's), a veteran whose defence levels took it to 17 or more over its attack 12, and a
// weak one (attack 4 under defence 6).
void ChefVeteran(Scene& s) {
    Riche(s);
    for (int n = 0; n < 3; ++n) {
        const int32_t i = s.m.Perso(0, 340 + 40 * n, 260, s.A().NumeroFief);
        ClsJeuPerso& c = s.e.Persos(i);
        c.NumeroChef = s.k;
        c.IA = true;
        for (int16_t k = 0; k < c.Nombre_Objets_Equipes(); ++k) c.Objet_Equipes_Type(k, -1);
        if (n == 1) {
            c.ExpDefense = 100000;
            c.Gestion_Tous_Niveaux();
        }
        if (n == 2) c.MaxAttaque = 4;
        c.Actualiser_Bonus();
        c.Vie = c.Definir_MaxVie();
        c.Attaque = c.Definir_MaxAttaque();
        c.Defense = c.Definir_MaxDefense();
    }
    s.A().NombreSoldats = 3;
    const std::vector<int32_t> soldats = Soldats(s);
    ASSERT_EQ(soldats.size(), 3u);
    ASSERT_EQ(s.e.Persos(soldats[0]).Attaque, 12);
    ASSERT_EQ(s.e.Persos(soldats[0]).Defense, 6);
    ASSERT_GE(s.e.Persos(soldats[1]).Defense, 17);
    ASSERT_EQ(s.e.Persos(soldats[2]).Attaque, 4);
}
// Then a spell of b's raising the veteran's life: its defence stays on the server.
void SortSurVeteran(Scene& s) { Lancer(s, Soldats(s).at(1), true); }

// k leads three soldiers of its fief, their AI on, in the open: one at full life, one wounded (life
// 40), one dead.
void ChefBlesses(Scene& s) {
    Riche(s);
    for (int n = 0; n < 3; ++n) {
        const int32_t i = s.m.Perso(0, 340 + 40 * n, 260, s.A().NumeroFief);
        s.e.Persos(i).NumeroChef = s.k;
        s.e.Persos(i).IA = true;
    }
    s.A().NombreSoldats = 3;
    const std::vector<int32_t> soldats = Soldats(s);
    ASSERT_EQ(soldats.size(), 3u);
    s.e.Persos(soldats[1]).Vie = 40;
    s.e.Persos(soldats[2]).Vivant(false);
}
// Then the wounded one and the dead one go into k's castle, where the one is healed and the other
// revived.
void SoignesAuChateau(Scene& s) {
    const std::vector<int32_t> soldats = Soldats(s);
    for (const int32_t i : {soldats.at(1), soldats.at(2)}) {
        ClsJeuPerso& c = s.e.Persos(i);
        c.DansSonChateau = true;
        c.IndiceChateau = c.NumeroFief;
    }
    ClsJeuPerso& blesse = s.e.Persos(soldats[1]);
    blesse.Vie = blesse.Definir_MaxVie();
    s.e.Persos(soldats[2]).Vivant(true);
}

Entree Clic(int n, Point ou, bool droit = false) {
    return [=](Poste& p) { p.Cliquer(n, ou, droit); };
}
Entree Touche(int16_t ClsIntTouches::*t, bool ctrl = false) {
    return [=](Poste& p) { p.Touche(p.touches.get()->*t, ctrl); };
}
Entree Touches(std::vector<int16_t ClsIntTouches::*> ts) {
    return [=](Poste& p) {
        for (auto t : ts) p.Touche(p.touches.get()->*t, true);
    };
}
Point Commerce(int32_t b) {
    return [=](ClsIntFenetre& W) { return std::pair{W.BoutonCommercePositionX(b), W.BoutonCommercePositionY(b)}; };
}
// The resources window's whole-list buttons follow the rows: "all but 20" first.
Entree ListeEntiere(int c, bool droit = false) {
    return [=](Poste& p) {
        const int32_t R = p.P().NombreRessources;
        p.Cliquer(1, Commerce(3 * R + c), droit);
    };
}
Entree CommerceNourriture(int c, bool droit = false) {
    return [=](Poste& p) { p.Cliquer(1, Commerce(3 * Nourriture(p.P()) + c), droit); };
}

using T = ClsIntTouches;

const std::vector<Ligne>& Table() {
    static const std::vector<Ligne> t = {
        // The castle's window.
        {"the crown button", DansSonChateau, Clic(0, [](ClsIntFenetre& W) { return std::pair{W.BoutonEmpereur_PositionX(), W.BoutonEmpereur_PositionY()}; }), true},
        {"the context key in the castle", DansSonChateau, Touche(&T::ToucheAction), true},
        {"a restoration of 50", DansSonChateau, Clic(0, [](ClsIntFenetre& W) { return std::pair{W.BoutonRestaurationPositionX(1), W.BoutonRestaurationPositionY(1)}; }), true},
        {"five units bought from the fief", DansSonChateau, Clic(0, Commerce(1)), true},
        {"five units sold to the fief", DansSonChateau, Clic(1, Commerce(1)), true},
        {"everything of a row sold to the fief", DansSonChateau, Clic(1, Commerce(2)), true},
        {"all but 20 of every row sold to the fief", DansSonChateau, ListeEntiere(0), true},
        // The own house.
        {"the house's money taken (third money button)", Chez("Menuiserie"), Clic(0, [](ClsIntFenetre& W) { return std::pair{W.BoutonTransfertArgentMaisonPositionX(2), W.BoutonTransfertArgentMaisonPositionY(2)}; }), true},
        {"the money key taking", Chez("Menuiserie"), Touche(&T::ToucheArgentRecuperer), true},
        {"five deposited into the house", Chez("Menuiserie"), Clic(1, [](ClsIntFenetre& W) { return std::pair{W.BoutonTransfertArgentPersoPositionX(1), W.BoutonTransfertArgentPersoPositionY(1)}; }), true},
        {"the money key depositing", Chez("Menuiserie"), Touche(&T::ToucheArgentDeposer), true},
        {"all the shop's stock taken", Chez("Cabane de bûcheron"), Clic(0, [](ClsIntFenetre& W) { return std::pair{W.BoutonTransfertStockMaisonPositionX(2), W.BoutonTransfertStockMaisonPositionY(2)}; }), true},
        {"five units into the shop's stock", Chez("Cabane de bûcheron"), Clic(1, [](ClsIntFenetre& W) { return std::pair{W.BoutonTransfertStockPersoPositionX(1), W.BoutonTransfertStockPersoPositionY(1)}; }), true},
        {"a made object taken from the workshop", Chez("Menuiserie"), Clic(0, [](ClsIntFenetre& W) { return std::pair{W.BoutonsObjetsPositionX(0), W.BoutonsObjetsPositionY(0)}; }), true},
        {"the demolition key", Chez("Menuiserie"), Touche(&T::ToucheDemolirMaison), true},
        // Another's house.
        {"five units bought in another's shop", ChezVoisin("Cabane de bûcheron"), Clic(0, [](ClsIntFenetre& W) { return std::pair{W.BoutonTransfertStockMaisonPositionX(1), W.BoutonTransfertStockMaisonPositionY(1)}; }), true},
        {"an object bought in another's workshop", ChezVoisin("Menuiserie"), Clic(0, [](ClsIntFenetre& W) { return std::pair{W.BoutonsObjetsPositionX(0), W.BoutonsObjetsPositionY(0)}; }), true},
        {"the temple's service button", FantomeAuTemple, Clic(0, [](ClsIntFenetre& W) { return std::pair{W.BoutonServicePositionX(), W.BoutonServicePositionY()}; }), true},
        {"the context key in the temple", FantomeAuTemple, Touche(&T::ToucheAction), true},
        // The resources window anywhere.
        {"a meal", Blesse, Clic(1, [](ClsIntFenetre& W) { return std::pair{W.BoutonMangerPositionX(0), W.BoutonMangerPositionY(0)}; }), true},
        {"five units of food selected", Riche, CommerceNourriture(1), true},
        {"five units of food put back", QuinzeChoisis, CommerceNourriture(1, true), true},
        {"all of a row selected", Riche, CommerceNourriture(2), true},
        {"all but 20 selected, 15 of 30 already", QuinzeChoisis, ListeEntiere(0), true},
        {"all but 20 selected, nothing yet", Riche, ListeEntiere(0), true},
        {"all but 20 kept, right click", QuinzeChoisis, ListeEntiere(0, true), true},
        {"everything selected", Riche, ListeEntiere(2), true},
        {"everything put back", QuinzeChoisis, ListeEntiere(2, true), true},
        {"100 coins selected", Riche, Clic(1, [](ClsIntFenetre& W) { return std::pair{W.BoutonArgentBoutonsPrendre_PositionX(), W.BoutonArgentBoutonsPrendre_PositionY()}; }), true},
        {"every coin selected", Riche, Clic(1, [](ClsIntFenetre& W) { return std::pair{W.BoutonArgentBoutonsPrendre_PositionX(), W.BoutonArgentBoutonsPrendre_PositionY()}; }, true), true},
        // The map window: a click sends the character there.
        {"the map window clicked", Riche, Clic(6, [](ClsIntFenetre& W) { return std::pair{W.Definir_Carte_PositionX() + 20, W.Definir_Carte_PositionY() + 30}; }), true},
        // The status bars.
        {"the life bar clicked", Blesse,
         [](Poste& p) {
             const ClsIntBouton& barre = p.hud->BoutonsBarresStatut.at(0);
             p.Image(0, 0, false, false);
             p.Image(barre.PositionX + 2, barre.PositionY + 2, true, false);
             p.Image(barre.PositionX + 2, barre.PositionY + 2, false, false);
         },
         true},
        // The keys.
        {"the castle key", Riche, Touche(&T::ToucheRetourChateau), true},
        {"the home key", [](Scene& s) { SaMaison(s, "Menuiserie"); s.A().DansSaMaison = false; }, Touche(&T::ToucheRetourMaison), true},
        {"the automatic mode key", Riche, Touche(&T::ToucheModeAuto), true},
        {"the stop key", Riche, Touche(&T::ToucheArret), false},
        {"the formation key", Chef, Touche(&T::ToucheDefinirFormation), true},
        {"the treasure key", Riche, Touche(&T::ToucheTrouverTresor), false},
        {"the first resource key", Riche, [](Poste& p) { p.Touche(p.touches->ToucheTrouverRessource[0], false); }, false},
        {"the nearest enemy key", Riche, Touche(&T::ToucheTrouverAttaquerPerso), false},
        {"the nearest enemy house key", Riche, Touche(&T::ToucheTrouverAttaquerMaison), false},
        {"the nearest enemy castle key", Riche, Touche(&T::ToucheTrouverAttaquerChateau), false},
        {"the alliance left (the help key, then yes)", Riche, [](Poste& p) {
             p.Touche(p.touches->ToucheAide, false);
             p.Touche(p.touches->ToucheDialogueValider1, false);
         }, true},
        {"a line said", Riche, [](Poste& p) { p.Dire("Bonjour"); }, true},
        // The soldier keys (with Ctrl).
        {"every soldier selected", Chef, Touche(&T::ToucheSoldatsToutes, true), true},
        {"every soldier selected, then the selection inverted", Chef, Touches({&T::ToucheSoldatsToutes, &T::ToucheSoldatsInverser}), true},
        {"every soldier selected, then removed", Chef, Touches({&T::ToucheSoldatsToutes, &T::ToucheSoldatsSupprimer}), true},
        {"the rested soldiers selected", Chef, Touche(&T::ToucheSoldatsReposes, true), true},
        {"the soldiers on the ground selected", Chef, Touche(&T::ToucheSoldatsTerrestres, true), true},
        {"the soldiers on the ground selected, one made to fly by its object", ChefVolant, Touche(&T::ToucheSoldatsTerrestres, true), true, Ailes},
        {"the flying soldiers selected, one made to fly by its object", ChefVolant, Touche(&T::ToucheSoldatsVolants, true), true, Ailes},
        {"the unassigned soldiers selected", Chef, Touche(&T::ToucheSoldatsNonAffectees, true), true},
        {"every soldier selected, then stopped", Chef,
         [](Poste& p) {
             p.Touche(p.touches->ToucheSoldatsToutes, true);
             p.Touche(p.touches->ToucheArret, false);
         },
         true},
        // Soldiers that differ in every value a soldier key chooses by, and in their formation places.
        {"the unassigned of soldiers of every kind selected", ChefVarie, Touche(&T::ToucheSoldatsNonAffectees, true), true},
        {"the stopped of soldiers of every kind selected", ChefVarie, Touche(&T::ToucheSoldatsEnArret, true), true},
        {"the armed of soldiers of every kind selected", ChefVarie, Touche(&T::ToucheSoldatsEnArme, true), true},
        {"the rested of soldiers of every kind selected", ChefVarie, Touche(&T::ToucheSoldatsReposes, true), true},
        {"the fast of soldiers of every kind selected", ChefVarie, Touche(&T::ToucheSoldatsRapides, true), true},
        {"every soldier of every kind stopped", ChefVarie,
         [](Poste& p) {
             p.Touche(p.touches->ToucheSoldatsToutes, true);
             p.Touche(p.touches->ToucheArret, false);
         },
         true},
        {"every soldier of every kind sent by the map window, each to its formation place", ChefVarie,
         [](Poste& p) {
             p.Touche(p.touches->ToucheSoldatsToutes, true);
             p.Cliquer(6, [](ClsIntFenetre& W) { return std::pair{W.Definir_Carte_PositionX() + 20, W.Definir_Carte_PositionY() + 30}; },
                       false);
         },
         true},
        // Markets: an ally's, and one of its own fief.
        {"five units bought in an allied fief's market", MarcheAllie, Clic(0, Commerce(1)), true},
        {"five units bought in its own fief's market", MarcheDuFief, Clic(0, Commerce(1)), true},
        {"every soldier selected, then their attitude", Chef,
         [](Poste& p) {
             p.Touche(p.touches->ToucheSoldatsToutes, true);
             p.Touche(p.touches->ToucheDefinirAttitude[2], false);
         },
         true},
        // Levels gained in play.
        {"the stop key after two levels gained", DeuxNiveaux, Touche(&T::ToucheArret), false},
        {"the stop key under a team-mate's effect raising its life", EffetDuVoisin, Touche(&T::ToucheArret), false},
        {"the stop key with the step a scenario set", PasDuScenario, Touche(&T::ToucheArret), false},
        {"the stop key under a team-mate's effect raising its life, then a second effect", EffetDuVoisin,
         Touche(&T::ToucheArret), false, {}, DeuxiemeEffet},
        // A spell on a veteran soldier, whose defence levels no copy is told of.
        {"the defensive soldiers selected, a veteran under a spell", ChefVeteran, Touche(&T::ToucheSoldatsDefensifs, true), true,
         {}, SortSurVeteran},
        {"the offensive soldiers selected, a veteran under a spell", ChefVeteran, Touche(&T::ToucheSoldatsOffensifs, true), true,
         {}, SortSurVeteran},
        // Soldiers healed and revived inside their castle.
        {"the rested soldiers selected, one healed and one revived in the castle", ChefBlesses,
         Touche(&T::ToucheSoldatsReposes, true), true, {}, SoignesAuChateau},
        {"every soldier selected, one healed and one revived in the castle", ChefBlesses, Touche(&T::ToucheSoldatsToutes, true),
         true, {}, SoignesAuChateau},
    };
    return t;
}

// What the reading counts besides the goods: each character's selections, AI switch, orders,
// attitude and formation, and where it goes.
::essai::ReleveBiens Relever(const EtatJeu& e) {
    ::essai::ReleveBiens r = ::essai::Relever_Biens(e);
    const ClsJeuParam& p = *e.Parametres;
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        const ClsJeuPerso& c = e.Persos(i);
        const std::string q = "Persos(" + std::to_string(i) + ")";
        r.Ajouter(q + ".ArgentSelectionne", c.ArgentSelectionne);
        for (int32_t n = 0; n < p.NombreRessources; ++n)
            r.Ajouter(q + ".RessourcesSelectionnes" + std::to_string(n), c.Definir_RessourcesSelectionnes(n));
        r.Ajouter(q + ".IA", c.IA ? 1 : 0);
        r.Ajouter(q + ".IA_Ordre", c.IA_Ordre);
        r.Ajouter(q + ".Attitude", c.Attitude);
        r.Ajouter(q + ".Formation", c.Formation);
        r.Ajouter(q + ".Action", c.Action);
        r.Ajouter(q + ".DirectionX", c.DirectionX);
        r.Ajouter(q + ".DirectionY", c.DirectionY);
        r.Ajouter(q + ".NumeroEquipe", c.NumeroEquipe);
        r.Ajouter(q + ".Commentaires", static_cast<double>(std::hash<std::string>{}(c.Definir_Commentaires()) % 1000003));
        r.Ajouter(q + ".Dedans", c.DansSonChateau + 2 * c.DansUnChateau + 4 * c.DansSaMaison + 8 * c.DansUneMaison);
    }
    return r;
}

// What the client's interface reads of its own character, its houses and its fief.
::essai::ReleveBiens Lu(const EtatJeu& e, int32_t k) {
    ::essai::ReleveBiens r;
    const ClsJeuParam& p = *e.Parametres;
    const ClsJeuPerso& c = e.Persos(k);
    r.Ajouter("Argent", c.Definir_Argent());
    r.Ajouter("ArgentSelectionne", c.ArgentSelectionne);
    r.Ajouter("Vie", c.Vie);
    for (int32_t n = 0; n < p.NombreRessources; ++n) {
        // The selection as the cursor shows it: never more than is carried (a client's copy and a
        // local player's drawn cursor bring it down at once; the server's own record of a client's
        // character when the selection next acts).
        const double porte = c.Definir_ressources(n), choisi = c.Definir_RessourcesSelectionnes(n);
        r.Ajouter("ressources" + std::to_string(n), porte);
        r.Ajouter("RessourcesSelectionnes" + std::to_string(n), choisi > porte ? (porte < 1 ? 0 : porte) : choisi);
    }
    for (int16_t n = 0; n < c.Nombre_Objets_Inventaire(); ++n)
        r.Ajouter("Inventaire" + std::to_string(n), c.Objet_Inventaire_Actif(n) ? c.Objet_Inventaire_Type(n) : -1);
    r.Ajouter("DansSaMaison", c.DansSaMaison);
    r.Ajouter("DansSonChateau", c.DansSonChateau);
    r.Ajouter("IA", c.IA);
    r.Ajouter("Attitude", c.Attitude);
    r.Ajouter("Formation", c.Formation);
    r.Ajouter("Empereur", c.Empereur);
    r.Ajouter("Longueur_Pas", c.Longueur_Pas);
    // The step the characteristics window shows and the fast key reads.
    r.Ajouter("BonusDeplacement", c.BonusDeplacement);
    // The gauges of the characteristics and skills windows.
    r.Ajouter("MaxVie", c.Definir_MaxVie());
    r.Ajouter("MaxEnergie", c.Definir_MaxEnergie());
    r.Ajouter("MaxMagie", c.Definir_MaxMagie());
    r.Ajouter("MaxMoral", c.Definir_MaxMoral());
    r.Ajouter("MaxAttaque", c.Definir_MaxAttaque());
    r.Ajouter("MaxDefense", c.Definir_MaxDefense());
    // The status bars and the characteristics window: the current values and what they are shown of.
    r.Ajouter("Definir_Vie", c.Definir_Vie());
    r.Ajouter("Energie", c.Definir_Energie());
    r.Ajouter("Magie", c.Definir_Magie());
    r.Ajouter("Moral", c.Definir_Moral());
    r.Ajouter("Attaque", c.Definir_Attaque());
    r.Ajouter("Defense", c.Definir_Defense());
    r.Ajouter("BonusVie", c.Definir_BonusVie());
    r.Ajouter("BonusEnergie", c.Definir_BonusEnergie());
    r.Ajouter("BonusAttaque", c.Definir_BonusAttaque());
    r.Ajouter("BonusDefense", c.Definir_BonusDefense());
    r.Ajouter("Progression_Vie", c.Progression_Vie());
    r.Ajouter("Progression_Energie", c.Progression_Energie());
    for (int16_t n = 0; n < c.Nombre_CompetencesRessources(); ++n) {
        r.Ajouter("Ressource.Carac" + std::to_string(n), c.Definir_Carac_Ressources(n));
        r.Ajouter("Ressource.Niveau" + std::to_string(n), c.Definir_Niveau_CompetenceRessources(n));
        r.Ajouter("Ressource.Progression" + std::to_string(n), c.Progression_CompetenceRessource(n));
    }
    if (e.Maisons.Contient(k)) {
        const ClsJeuBatiment& h = e.Maisons(k);
        r.Ajouter("Maison.Visible", h.Visible());
        if (h.Visible()) {
            r.Ajouter("Maison.Argent", h.Argent);
            r.Ajouter("Maison.Stock", h.Definir_Stock());
        }
    }
    const ClsJeuFief& f = e.Fiefs(c.NumeroFief);
    for (int32_t n = 0; n < p.NombreRessources; ++n) r.Ajouter("Fief.ressources" + std::to_string(n), f.Definir_ressources(n));
    // The fief its windows trade with where it stands (a market's owner's).
    if (const int32_t commerce = c.Fief_Commerce(); commerce >= 0)
        for (int32_t n = 0; n < p.NombreRessources; ++n)
            r.Ajouter("Commerce.ressources" + std::to_string(n), e.Fiefs(commerce).Definir_ressources(n));
    r.Ajouter("Chateau.Vie", e.Chateaux(c.NumeroFief).Vie);
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i)
        if (e.Persos(i).NumeroChef == k) {
            const std::string n = " " + std::to_string(i);
            r.Ajouter("Soldat.Vie" + n, e.Persos(i).Vie);
            r.Ajouter("Soldat.IA" + n, e.Persos(i).IA);
            r.Ajouter("Soldat.Attitude" + n, e.Persos(i).Attitude);
            // What the soldier keys choose by and the group walk reads.
            const ClsJeuPerso& s = e.Persos(i);
            r.Ajouter("Soldat.IA_Ordre" + n, s.IA_Ordre);
            r.Ajouter("Soldat.Action" + n, s.Action);
            r.Ajouter("Soldat.ChoisirIA" + n, s.ChoisirIA);
            r.Ajouter("Soldat.Arme" + n, s.Objet_Equipes_Actif(0) || s.Objet_Equipes_Actif(1));
            r.Ajouter("Soldat.Volant" + n, s.Definir_Volant());
            r.Ajouter("Soldat.MaxVie" + n, s.Definir_MaxVie());
            r.Ajouter("Soldat.Attaque" + n, s.Attaque);
            r.Ajouter("Soldat.Defense" + n, s.Defense);
            r.Ajouter("Soldat.MaxAttaque" + n, s.Definir_MaxAttaque());
            r.Ajouter("Soldat.MaxDefense" + n, s.Definir_MaxDefense());
            r.Ajouter("Soldat.Longueur_Pas" + n, s.Longueur_Pas);
            r.Ajouter("Soldat.ChefDecalageX" + n, s.ChefDecalageX);
            r.Ajouter("Soldat.ChefDecalageY" + n, s.ChefDecalageY);
        }
    return r;
}

// The world every play starts from: fief 0's castle standing (1000 of 1000), k's team-mate b in that
// fief, a first tick of the server's game, then the client "Anne" joined, k its character; nullptr
// when it did not join.
PartieBoucle::Pair* Ouvrir(PartieBoucle& partie, int32_t& k, int32_t& b) {
    MondeTest& m = partie.monde;
    EtatJeu& S = m.Etat();
    const int32_t f = m.Fief(0);
    ::essai::Chateaux_Debout(S, {f});
    S.Chateaux(f).MaxVie = S.Chateaux(f).Vie = 1000;
    b = m.Perso(0, 600, 300, f);
    // The server's game runs before anyone joins: what it broadcast is in its memory.
    partie.Tick();
    auto& anne = partie.NouveauClient("Anne");
    if (!partie.Rejoindre(anne)) {
        ADD_FAILURE() << "the client did not join";
        return nullptr;
    }
    k = anne.Etat().NumerosPersosJoueurs.at(0);
    return &anne;
}

struct Issue {
    std::vector<ClsCommande> records;  // what reached the server's queue
    ::essai::ReleveBiens avant, serveur;
    ::essai::ReleveBiens luServeur, luCopie;  // what the interface reads, on the server and in the client's copy
};

// One row played in a fresh network game: the client "Anne" joins, the server sets the scene and
// its values reach the client's copy; the input is given by the client's player on its copy, or by a
// local player on the server's own world. The queue runs in the server's next tick.
// `suite` runs once the world has settled, before the readings (the test's own steps and checks).
using Suite = std::function<void(PartieBoucle&, PartieBoucle::Pair& client, int32_t k)>;
Issue Jouer(const Ligne& l, bool parClient, const Suite& suite = {}) {
    Issue issue;
    PartieBoucle partie{40, 30, l.donnees};
    MondeTest& m = partie.monde;
    EtatJeu& S = m.Etat();
    int32_t k = -1, b = -1;
    PartieBoucle::Pair* client = Ouvrir(partie, k, b);
    if (client == nullptr) return issue;
    auto& anne = *client;
    anne.services.fenetres = {true, true, true, true};
    Scene scene{m, S, k, b};
    partie.Avec(partie.Serveur(), [&] { l.preparer(scene); });
    for (int t = 0; t < 3; ++t) partie.Tick();
    if (l.puis) {
        partie.Avec(partie.Serveur(), [&] { l.puis(scene); });
        for (int t = 0; t < 3; ++t) partie.Tick();
    }
    partie.Avec(partie.Serveur(), [&] { issue.avant = Relever(S); });

    PartieBoucle::Pair& joueur = parClient ? anne : partie.Serveur();
    partie.Avec(joueur, [&] {
        Poste poste(joueur.Etat(), k);
        joueur.Etat().Commandes.clear();
        // Both plays compose their order from the same draws: a spoken order's words are drawn.
        ostra::Hasard::DefinirEtat(0x5A17);
        l.donner(poste);
    });
    partie.Avec(partie.Serveur(), [&] {
        S.Reseau->Message_Lire(false);
        issue.records.assign(S.Commandes.begin(), S.Commandes.end());
    });
    for (int t = 0; t < 3; ++t) partie.Tick();
    // The client's window requests of its last tick answered, and the answers read, with no tick
    // between: its copy then holds what the server holds now.
    partie.Avec(partie.Serveur(), [&] { S.Reseau->Message_Lire(false); });
    partie.Avec(anne, [&] { anne.Etat().Reseau->Message_Lire(false); });
    if (suite) suite(partie, anne, k);
    partie.Avec(partie.Serveur(), [&] {
        issue.serveur = Relever(S);
        issue.luServeur = Lu(S, k);
    });
    partie.Avec(anne, [&] { issue.luCopie = Lu(anne.Etat(), k); });
    return issue;
}

std::string Texte(const std::vector<ClsCommande>& records) {
    std::string t;
    for (const ClsCommande& c : records)
        t += std::to_string(c.Categorie) + "(" + std::to_string(c.Indice) + ", " + c.Var1 + ", " + c.Var2 + ") ";
    return t;
}
bool Memes(const std::vector<ClsCommande>& a, const std::vector<ClsCommande>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].Categorie != b[i].Categorie || a[i].Indice != b[i].Indice || a[i].Var1 != b[i].Var1 || a[i].Var2 != b[i].Var2)
            return false;
    return true;
}

TEST(ClicsClient, EveryButtonAndKeyGivesFromAClientWhatItGivesALocalPlayer) {
    for (const Ligne& l : Table()) {
        SCOPED_TRACE(l.nom);
        const Issue local = Jouer(l, false);
        const Issue client = Jouer(l, true);
        ASSERT_TRUE(local.avant == client.avant) << "two plays of one world differ: " << local.avant.Difference(client.avant);
        EXPECT_FALSE(local.records.empty()) << "the input gave no order";
        if (l.agit) {
            EXPECT_FALSE(local.serveur == local.avant) << "the input changed nothing";
        }
        EXPECT_TRUE(Memes(local.records, client.records)) << "locally: " << Texte(local.records) << "\nfrom the client: "
                                                            << Texte(client.records);
        EXPECT_TRUE(local.serveur == client.serveur) << "locally, then from the client: " << local.serveur.Difference(client.serveur);
        const ::essai::ReleveBiens& copie = client.luCopie;
        const ::essai::ReleveBiens& serveur = client.luServeur;
        EXPECT_TRUE(copie == serveur) << "the server, then the client's copy: " << serveur.Difference(copie);
    }
}

// The resources window's "all but 20" with food 30 carried and 15 of it selected, clicked on a client
// and by a local player: 10 selected (all but the 20 kept), and after the selection is dropped on the
// ground (the map's click) the character keeps 20. A clear of the selection written on the character
// itself reached only the client's copy: the server then selected 25 and kept 5.
TEST(ClicsClient, AllButTwentyFromAClientKeepsTwentyAsALocalPlayersClickDoes) {
    const Ligne l{"all but 20 selected, 15 of 30 already", QuinzeChoisis, ListeEntiere(0), true};
    for (const bool parClient : {false, true}) {
        SCOPED_TRACE(parClient ? "from the client" : "by a local player");
        double choisi = -1, garde = -1, aTerre = -1;
        Jouer(l, parClient, [&](PartieBoucle& partie, PartieBoucle::Pair& client, int32_t k) {
            EtatJeu& S = partie.Serveur().Etat();
            const int16_t r = Nourriture(*S.Parametres);
            partie.Avec(partie.Serveur(), [&] { choisi = S.Persos(k).Definir_RessourcesSelectionnes(r); });
            partie.Avec(parClient ? client : partie.Serveur(), [&] { MC::Commande_Ressources_Deposer_Sol(k); });
            partie.Tick();
            partie.Avec(partie.Serveur(), [&] {
                garde = S.Persos(k).Definir_ressources(r);
                aTerre = 0;
                for (int32_t t = 1; t <= S.Tresors.Count(); ++t) aTerre += S.Tresors(t).Definir_ressources(r);
            });
        });
        EXPECT_EQ(choisi, 10);
        EXPECT_EQ(garde, 20);
        EXPECT_EQ(aTerre, 10) << "the food dropped lies on the ground";
    }
}

// The soldier keys on a client: Ctrl and the key of every soldier select the two soldiers it leads,
// Ctrl and the removal key remove them, on the server as on this machine; its team-mate stays alive.
TEST(ClicsClient, AClientsSoldierKeysRemoveTheSoldiersItLeads) {
    const Ligne l{"every soldier selected, then removed", Chef, Touches({&T::ToucheSoldatsToutes, &T::ToucheSoldatsSupprimer}), true};
    for (const bool parClient : {false, true}) {
        SCOPED_TRACE(parClient ? "from the client" : "by a local player");
        std::vector<bool> vivants;
        Jouer(l, parClient, [&](PartieBoucle& partie, PartieBoucle::Pair& client, int32_t k) {
            EtatJeu& S = partie.Serveur().Etat();
            partie.Avec(partie.Serveur(), [&] {
                for (int32_t i = 0; i < S.Persos.Nombre(); ++i)
                    if (S.Persos(i).NumeroChef == k || i == k) vivants.push_back(S.Persos(i).Vivant());
            });
            // The client's copy learns the soldiers' deaths.
            partie.Avec(client, [&] {
                for (int32_t i = 0; i < client.Etat().Persos.Nombre(); ++i)
                    if (client.Etat().Persos(i).NumeroChef == k) {
                        EXPECT_FALSE(client.Etat().Persos(i).Vivant()) << i;
                    }
            });
        });
        EXPECT_EQ(vivants, (std::vector<bool>{true, false, false})) << "the leader, then its two soldiers";
    }
}

// ---- Two inputs inside one tick.

// The first object of the shipped Parametres_Objets.ini: a club (one hand, one to a cell).
constexpr int16_t kGourdin = 0;
// The inventory window's buttons: a cell (or a slot of the house's side) from 0, or an equipment
// place E(k) after the 32 cells of the shipped data (PersosNombreObjetsInventaire).
constexpr int32_t kCases = 32;
constexpr int32_t E(int32_t k) { return kCases + k; }

struct Geste {
    enum Genre { Clic, ClicDroit, CtrlClic, Glisser } genre;
    int32_t de;
    int32_t vers = 0;
};

// A row: k out in the open (or at home) with nothing but a club in its first cell, its inventory
// window shown (the house's side when `cote` is 1), and the gestures given one after the other
// between two ticks; `apres` the values of the server's world the row sets, worked out by hand.
struct Doublee {
    const char* nom;
    bool chezSoi;
    int cote;
    std::vector<Geste> gestes;
    std::vector<std::pair<std::string, double>> apres;
    Etape puis = {};   // on the server, right after the gestures, before its next tick
    Etape avant = {};  // on the server, after the club is put in cell 0
};

void ClubSeul(Scene& s, bool chezSoi) {
    if (chezSoi) SaMaison(s, "Menuiserie");
    else Riche(s);
    ClsJeuPerso& A = s.A();
    A.ObjetSelectionne = -1;
    A.Objet_Inventaire_Vider_Tout();
    A.Objet_Equipes_Vider_Tout();
    A.IA_Equiper = false;
    A.Objet_Inventaire_Charger(0, kGourdin, s.P());
}

// The club taken out of k's first cell, which stays empty.
ClsJeuPerso& SansCase0(Scene& s) {
    ClsJeuPerso& A = s.A();
    A.Objet_Inventaire_Actif(0, false);
    A.Objet_Inventaire_Type(0, -1);
    A.Objet_Inventaire_Nombre(0, 0);
    return A;
}
// The club moved from k's first cell to its house's first slot.
void DansLaMaison(Scene& s) {
    SansCase0(s);
    s.e.Maisons(s.k).Definir_ObjetsInventaire(0, kGourdin);
}

std::pair<int32_t, int32_t> Bouton(Poste& p, int32_t b) {
    ClsIntFenetre& W = p.W(4);
    return {W.BoutonsObjetsPositionX(b) + 3, W.BoutonsObjetsPositionY(b) + 3};
}

void Donner(Poste& p, const Geste& g) {
    // The button positions are the drawn window's: a frame first.
    p.Image(900, 700, false, false);
    const auto [x, y] = Bouton(p, g.de);
    switch (g.genre) {
        case Geste::Clic: p.Image(x, y, true, false); p.Image(x, y, false, false); break;
        case Geste::ClicDroit: p.Image(x, y, false, true); p.Image(x, y, false, false); break;
        case Geste::CtrlClic: p.Image(x, y, true, false, false, true); p.Image(x, y, false, false); break;
        case Geste::Glisser: {
            const auto [vx, vy] = Bouton(p, g.vers);
            p.Image(x, y, true, false);
            p.Image(x, y, false, false, true);
            p.Image(vx, vy, false, false, true);
            p.Image(vx, vy, false, false);
            break;
        }
    }
}

// The value of name `nom` in a reading (NaN when it holds none).
double Valeur(const ::essai::ReleveBiens& r, const std::string& nom) {
    for (size_t n = 0; n < r.noms.size(); ++n)
        if (r.noms[n] == nom) return r.valeurs[n];
    return std::nan("");
}

struct IssueDouble {
    int32_t k = -1;
    ::essai::ReleveBiens avant, serveur, luServeur, luCopie;
    size_t enAttente = 0;  // the clicks still waiting on the player's machine at the end
    size_t ordresEnvoyes = 0;  // the client's orders that change objects and wait for the server's word
};

// The row played in a fresh network game, by the client's player on its copy or by a local player on
// the server's world: every gesture between two ticks, then the game runs on, a tick and a frame of
// the player's machine at a time, as the engine window runs them. `clientDAbord`: the client's tick
// comes first after the gestures, so that the server reads the orders and the client's next
// requests and end of tick together, the requests answered before the queue runs the orders.
IssueDouble JouerDouble(const Doublee& l, bool parClient, bool clientDAbord = false) {
    IssueDouble issue;
    PartieBoucle partie{40, 30};
    MondeTest& m = partie.monde;
    EtatJeu& S = m.Etat();
    int32_t k = -1, b = -1;
    PartieBoucle::Pair* client = Ouvrir(partie, k, b);
    if (client == nullptr) return issue;
    auto& anne = *client;
    issue.k = k;
    anne.services.fenetres = {true, true, true, l.cote == 1};
    Scene scene{m, S, k, b};
    partie.Avec(partie.Serveur(), [&] {
        ClubSeul(scene, l.chezSoi);
        if (l.avant) l.avant(scene);
    });
    for (int t = 0; t < 3; ++t) partie.Tick();
    partie.Avec(partie.Serveur(), [&] { issue.avant = ::essai::Relever_Biens(S); });

    PartieBoucle::Pair& joueur = parClient ? anne : partie.Serveur();
    std::unique_ptr<Poste> poste;
    partie.Avec(joueur, [&] {
        poste = std::make_unique<Poste>(joueur.Etat(), k);
        // The inventory alone: the building window would open over it at the same place.
        if (!poste->hud->BoutonsInfos.empty()) poste->hud->BoutonsInfos[0].Enabled = false;
        poste->W(0).Visible = false;
        poste->W(4).Visible = true;
        poste->W(4).Bascule = l.cote;
        for (const Geste& g : l.gestes) Donner(*poste, g);
    });
    if (l.puis) partie.Avec(partie.Serveur(), [&] { l.puis(scene); });
    if (clientDAbord) partie.Avec(anne, [&] {
        anne.tick->Executer();
        if (parClient) poste->Image(900, 700, false, false);
    });
    for (int t = 0; t < 8; ++t) {
        partie.Tick();
        partie.Avec(joueur, [&] { poste->Image(900, 700, false, false); });
    }
    partie.Avec(partie.Serveur(), [&] { S.Reseau->Message_Lire(false); });
    partie.Avec(anne, [&] { anne.Etat().Reseau->Message_Lire(false); });
    partie.Avec(joueur, [&] {
        issue.enAttente = poste->hud->ClicsInventaireEnAttente.size();
        poste.reset();
    });
    partie.Avec(partie.Serveur(), [&] {
        issue.serveur = ::essai::Relever_Biens(S);
        issue.luServeur = Lu(S, k);
    });
    partie.Avec(anne, [&] {
        issue.luCopie = Lu(anne.Etat(), k);
        issue.ordresEnvoyes = anne.Etat().OrdresObjetsEnvoyes.size();
    });
    return issue;
}

// Two clicks, a drag, a click and a Ctrl click, given inside one tick by a network client's player:
// the second input waits until the server has run the first one's orders and the copy shows what
// they did, as it waits for the queue on the server's own machine. The server ends with the same
// cells, places, cursor, house slots and ground (every object counted once) from the client as from
// a local player, and the client's copy then reads what the server holds.
TEST(ClicsClient, TwoInputsInsideOneTickEndFromAClientWhereTheyEndForALocalPlayer) {
    const std::vector<Doublee> table = {
        {"a club taken from cell 0, then put into the empty cell 3", false, 0, {{Geste::Clic, 0}, {Geste::Clic, 3}},
         {{".Inventaire0", -1}, {".Inventaire3", kGourdin}, {".ObjetSelectionne", -1}}},
        {"a club dragged from cell 0 to the empty cell 3", false, 0, {{Geste::Glisser, 0, 3}},
         {{".Inventaire0", -1}, {".Inventaire3", kGourdin}, {".ObjetSelectionne", -1}}},
        {"a club taken from cell 0, then worn by a click on the first hand", false, 0, {{Geste::Clic, 0}, {Geste::Clic, E(0)}},
         {{".Inventaire0", -1}, {".Equipe0", kGourdin}, {".ObjetSelectionne", -1}}},
        {"at home, the house's side shown, a club taken from the house's slot 0, then put into its empty slot 3", true, 1,
         {{Geste::Clic, 0}, {Geste::Clic, 3}}, {{"Maison.Objet0", -1}, {"Maison.Objet3", kGourdin}, {".ObjetSelectionne", -1}},
         {}, DansLaMaison},
        {"a club dropped on the ground by Ctrl, then a click on its emptied cell takes nothing", false, 0,
         {{Geste::CtrlClic, 0}, {Geste::Clic, 0}}, {{".Inventaire0", -1}, {".ObjetSelectionne", -1}, {"Tresors", 1}, {"Tresors(1).Objet1", kGourdin}}},
        {"a club worn by a right click, then a click on its emptied cell takes nothing", false, 0,
         {{Geste::ClicDroit, 0}, {Geste::Clic, 0}}, {{".Inventaire0", -1}, {".Equipe0", kGourdin}, {".ObjetSelectionne", -1}}},
    };
    for (const Doublee& l : table) {
        SCOPED_TRACE(l.nom);
        const IssueDouble local = JouerDouble(l, false);
        const IssueDouble client = JouerDouble(l, true);
        const IssueDouble clientDAbord = JouerDouble(l, true, true);
        ASSERT_TRUE(local.avant == client.avant) << "two plays of one world differ: " << local.avant.Difference(client.avant);
        for (const IssueDouble* i : {&local, &client, &clientDAbord}) {
            SCOPED_TRACE(i == &local ? "by a local player" : i == &client ? "from the client" : "from the client, its tick first");
            EXPECT_EQ(i->enAttente, 0u) << "clicks still wait";
            const std::string perso = "Persos(" + std::to_string(i->k) + ")", maison = "Maisons(" + std::to_string(i->k) + ")";
            for (const auto& [nom, valeur] : l.apres) {
                const std::string cle = nom[0] == '.' ? perso + nom : nom.rfind("Maison.", 0) == 0 ? maison + nom.substr(6) : nom;
                EXPECT_EQ(Valeur(i->serveur, cle), valeur) << cle;
            }
            // The club lies in one place only: in k's cells, hands or cursor, its house, or on the ground.
            int clubs = 0;
            for (size_t n = 0; n < i->serveur.noms.size(); ++n) {
                const std::string& nom = i->serveur.noms[n];
                const bool ici = nom.rfind(perso + ".", 0) == 0 || nom.rfind(maison + ".", 0) == 0 || nom.rfind("Tresors(", 0) == 0;
                const bool objet = nom.find(".Inventaire") != std::string::npos || nom.find(".Equipe") != std::string::npos ||
                                   nom.find(".Objet") != std::string::npos;
                if (ici && objet && i->serveur.valeurs[n] == kGourdin) ++clubs;
            }
            EXPECT_EQ(clubs, 1) << "the club is made or lost";
        }
        for (const IssueDouble* i : {&client, &clientDAbord}) {
            EXPECT_TRUE(local.serveur == i->serveur) << "locally, then from the client: " << local.serveur.Difference(i->serveur);
            EXPECT_TRUE(i->luCopie == i->luServeur) << "the server, then the client's copy: " << i->luServeur.Difference(i->luCopie);
        }
    }
}

// A client's first click refused by the server, which had moved the club meanwhile to cell 5: the
// server still tells the records read, so the second click does not wait for ever. It runs once the
// copy shows the club in cell 5, as the server holds it, and takes nothing from its empty cell: the
// club stays in cell 5, the cursor empty. The pick-up from cell 0 is refused when the queue runs it;
// the held club put into cell 3 is refused on arrival (no club at the cursor), its follow-up with it.
void VersCase5(Scene& s) {
    ClsJeuPerso& A = SansCase0(s);
    A.ObjetSelectionne = -1;
    A.Objet_Inventaire_Charger(5, kGourdin, s.P());
}
void EnMain(Scene& s) {
    ClsJeuPerso& A = SansCase0(s);
    A.ObjetSelectionne = kGourdin;
}
TEST(ClicsClient, AClickWaitingForARefusedOrderRunsOnceTheServerHasReadIt) {
    const std::vector<std::pair<std::string, double>> apres = {
        {".Inventaire0", -1}, {".Inventaire3", -1}, {".Inventaire4", -1}, {".Inventaire5", kGourdin}, {".ObjetSelectionne", -1}};
    const std::vector<Doublee> table = {
        {"a club taken from cell 0, moved by then to cell 5, then a click on the empty cell 3", false, 0,
         {{Geste::Clic, 0}, {Geste::Clic, 3}}, apres, VersCase5},
        {"a held club put into cell 3, moved by then to cell 5, then a click on the empty cell 4", false, 0,
         {{Geste::Clic, 3}, {Geste::Clic, 4}}, apres, VersCase5, EnMain},
    };
    for (const Doublee& l : table) {
        SCOPED_TRACE(l.nom);
        const IssueDouble i = JouerDouble(l, true);
        EXPECT_EQ(i.enAttente, 0u) << "the second click still waits";
        EXPECT_EQ(i.ordresEnvoyes, 0u) << "the refused orders still hold the clicks";
        const std::string perso = "Persos(" + std::to_string(i.k) + ")";
        for (const auto& [nom, valeur] : l.apres) EXPECT_EQ(Valeur(i.serveur, perso + nom), valeur) << nom;
        EXPECT_TRUE(i.luCopie == i.luServeur) << "the server, then the client's copy: " << i.luServeur.Difference(i.luCopie);
    }
}

// A server that says nothing of a client's order that changes objects (here: one that does not
// tick) holds the client's inventory clicks kTicksReponseMax of the client's ticks, no longer.
TEST(ClicsClient, AClientsOrderTheServerNeverAnswersHoldsItsClicksABoundedTime) {
    PartieBoucle partie{40, 30};
    int32_t k = -1, b = -1;
    PartieBoucle::Pair* client = Ouvrir(partie, k, b);
    ASSERT_NE(client, nullptr);
    auto& anne = *client;
    partie.Avec(anne, [&] {
        EXPECT_FALSE(MC::Ordres_Objets_En_Attente(k));
        MC::Commande_ObjetSelectionne(k, -1);
        EXPECT_TRUE(anne.Etat().Commandes.empty()) << "a client's order goes to the server";
        EXPECT_TRUE(MC::Ordres_Objets_En_Attente(k));
        // Another character's objects are not held by it.
        EXPECT_FALSE(MC::Ordres_Objets_En_Attente(k + 1));
        for (int t = 1; t < MC::kTicksReponseMax; ++t) anne.tick->Executer();
        EXPECT_TRUE(MC::Ordres_Objets_En_Attente(k)) << "released before its time";
        anne.tick->Executer();
        EXPECT_FALSE(MC::Ordres_Objets_En_Attente(k));
        // What the server may tell of it afterwards: a number the client did not send, or one below
        // what it was told, is refused and changes nothing.
        EXPECT_FALSE(MC::Commandes_Rendues(2));
        EXPECT_TRUE(MC::Commandes_Rendues(1));
        EXPECT_FALSE(MC::Commandes_Rendues(0));
        EXPECT_EQ(anne.Etat().CommandesRendues, 1);
    });
}

}  // namespace clics_client

