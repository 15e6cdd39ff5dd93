// A character's fields as scripts see them: by name, in declaration order, with their types.
#include <gtest/gtest.h>

#include "characters/ClsJeuPersoScript.h"
#include "platform/script/ClsScriptControl.h"
#include "characters/ClsJeuPerso.h"

namespace {

TEST(PersoScript, FieldsAreBoundInDeclarationOrder) {
    const auto& membres = ClasseScriptPerso().Membres();
    ASSERT_EQ(membres.size(), 181u);  // every field but the three collections and the script holder
    EXPECT_EQ(membres[0].nom, "VitesseRegenerationVie");
    EXPECT_EQ(membres[8].nom, "PositionX");
    EXPECT_EQ(membres[20].nom, "Numero");
    EXPECT_EQ(membres[100].nom, "Kamikaze");  // after BonusAttaqueCauseEffet, which is left out
    EXPECT_EQ(membres.back().nom, "Morts");
}

TEST(PersoScript, AScriptReadsAndWritesFieldsByName) {
    ClsJeuPerso perso;
    perso.Vie = 30;
    perso.PositionX = 128;
    perso.Nom = "Aube";
    ostra::script::ClsScriptControl hote;
    ASSERT_TRUE(hote.AddObject("Me", ClasseScriptPerso().Objet(&perso), true));
    ASSERT_TRUE(hote.AddCode("Sub Jouer()\n"
                             "  Vie = Vie - 4.5\n"
                             "  Me.Nom = Nom & \" la Brave\"\n"
                             "  DirectionX = PositionX + 32\n"
                             "  IA = True\n"
                             "End Sub\n"
                             "Function TropGrand()\n"
                             "  Race = 40000\n"
                             "End Function\n"));
    ASSERT_TRUE(hote.Run("Jouer"));
    EXPECT_DOUBLE_EQ(perso.Vie, 25.5);
    EXPECT_EQ(perso.Nom, "Aube la Brave");
    EXPECT_EQ(perso.DirectionX, 160);
    EXPECT_TRUE(perso.IA);
    // Race is an Integer: the script's value must fit 16 bits.
    const auto r = hote.Run("TropGrand");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.erreur.numero, 6);
    EXPECT_EQ(perso.Race, 0);
}

}  // namespace
