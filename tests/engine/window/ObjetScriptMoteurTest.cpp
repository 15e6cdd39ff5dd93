// The engine window as a scenario script sees it ("Moteur"), during a game: the tick count, the local
// players, the camera of a player, and a player the game does not have.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PartieMoteur.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuMonde.h"
#include "engine/window/ObjetScriptMoteur.h"
#include "world/ModScenario.h"
#include "world/ObjetsScenario.h"

namespace {

struct ScriptMoteur {
    explicit ScriptMoteur(const std::string& script) {
        avant = ModScenario::Liens_Objets().Moteur;
        ModScenario::Liens_Objets().Moteur = [this] { return Objet_Script_Moteur(*partie.moteur); };
        ModScenario::Effacer_Script();
        ModScenario::Definir_Script(script);
        partie.monde.Perso(0, 200, 200, partie.monde.Fief(0));
    }
    ~ScriptMoteur() {
        ModScenario::Liens_Objets().Moteur = avant;
        ModScenario::Effacer_Script();
    }
    PartieMoteur partie;
    std::function<ostra::script::Valeur()> avant;
};

TEST(ScriptMoteur, AScenarioScriptReadsTheTicksAndMovesThePlayersView) {
    ScriptMoteur s(
        "Sub Jouer()\r\n"
        "  If Moteur.DureePartie = 3 Then\r\n"
        "    Moteur.Definir_ScrollingAuto(0) = False\r\n"
        "    Moteur.Definir_DecalageY(0) = 500\r\n"
        "    Persos(1).Nom = \"T\" & Moteur.DureePartie & \"J\" & Moteur.NombreJoueursMO & \"E\" & CInt(Moteur.EcranDivise)\r\n"
        "  ElseIf Moteur.DureePartie = 5 Then\r\n"
        "    Moteur.DureePartie = 20\r\n"
        "  ElseIf Moteur.DureePartie > 5 And Moteur.DureePartie <= 20 Then\r\n"
        "    Persos(1).Nom = \"pas de saut\"\r\n"
        "  End If\r\n"
        "End Sub\r\n");
    s.partie.FinApresTicks(24);
    s.partie.Jouer();
    EXPECT_FALSE(ModScenario::Script_Arrete()) << ModScenario::Erreur_Script();
    // Tick 3 read, and from tick 5 the count went on from 20.
    EXPECT_EQ(s.partie.e.Persos(0).Nom, "T3J1E0");
    EXPECT_GE(s.partie.moteur->DureePartie(), 24);
    // The camera no longer follows the character: the view stays centred on map y 500.
    const auto& e = s.partie.e;
    const int32_t bas = e.Monde->Hauteur * e.Monde->HauteurCase - e.HauteurVue;
    const int32_t attendu = std::clamp(500 - e.HauteurVue / 2, 0, std::max(bas, 0));
    EXPECT_FALSE(s.partie.moteur->Definir_ScrollingAuto(0));
    EXPECT_EQ(s.partie.moteur->Definir_DecalageY(0), attendu);
}

TEST(ScriptMoteur, APlayerTheGameDoesNotHaveStopsTheScript) {
    ScriptMoteur s(
        "Sub Jouer()\r\n"
        "  Moteur.Definir_ScrollingAuto(1) = False\r\n"
        "  Persos(1).Nom = \"après\"\r\n"
        "End Sub\r\n");
    const std::string nom = s.partie.e.Persos(0).Nom;
    s.partie.FinApresTicks(3);
    s.partie.Jouer();
    EXPECT_TRUE(ModScenario::Script_Arrete());
    EXPECT_EQ(s.partie.e.Persos(0).Nom, nom);
    EXPECT_TRUE(s.partie.moteur->Definir_ScrollingAuto(0));
}

}  // namespace
