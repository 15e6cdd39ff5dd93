/*
 * Builds the HUD from real layout files in a test folder and checks what comes out: values read,
 * buttons and windows placed, and the fatal message when a key is unacceptable. A test hands
 * JeuHud a function that edits the folder, then calls Hud, which reads the files and either
 * returns the HUD or throws ErreurFatale. The edits therefore have to be passed at construction,
 * before Hud runs. Expected positions are worked out by hand from the layout keys, so a change in
 * a placement formula shows up as a wrong coordinate. The last test compares whole bars as
 * rectangles in the two-player layouts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "JeuHud.h"
#include "base/Erreurs.h"

using namespace ostra;

namespace {

// The layout for a 1024-pixel-wide screen, which is the width the tests use unless they pass
// another. Tests give the path with forward slashes; the program's messages show the same file
// with backslashes and a leading one.
const char* const Disposition = "Donnees/Interface1024.ini";

// The message a layout change ends the program with, or "" when the HUD reads and builds.
std::string Refus(const std::function<void(DossierTest&)>& changer) {
    // Built outside the try, so an exception from preparing the game itself is not mistaken for a
    // refused layout: it leaves Refus and fails the test.
    JeuHud jeu(changer);
    try {
        // The returned HUD is dropped at once; what counts here is whether the call throws.
        jeu.Hud();
    } catch (const ErreurFatale& e) {
        // The text is copied into the returned string before the exception object goes away.
        return e.what();
    }
    return {};
}

}  // namespace

// A row changes one key and gives a piece of text the message must contain. Some rows quote the
// whole sentence, with the value found, while others stop at the key name and leave the wording
// free. A removed number is reported as 0, as the NombreBoutonsInfos row shows, whereas a removed
// Boolean is reported as absent or empty.
TEST(LectureDisposition, BadLayoutFilesEndTheGameNamingFileAndKey) {
    struct Cas {
        const char* nom;
        const char* fichier;
        const char* cle;
        // An empty string is a different case: the key stays in the file with nothing after the
        // equals sign.
        const char* valeur;  // nullptr: the key is removed
        std::string attendu;
    } cas[] = {
        {"absent Boolean", Disposition, "AfficherCadre", nullptr, "la clé AfficherCadre doit valoir 1 (oui), 0 (non), True ou False, or elle est absente ou vide"},
        {"word that is no truth value", Disposition, "AfficherFPS", "oui", "la clé AfficherFPS doit valoir 1 (oui), 0 (non), True ou False, or elle vaut \"oui\""},
        {"last Boolean of the file", Disposition, "AfficherStastistiques", "", "la clé AfficherStastistiques"},
        {"no status bar", Disposition, "NombreBoutonsBarresStatut", "0", "la clé NombreBoutonsBarresStatut doit valoir au moins 1, or elle vaut 0"},
        {"no info button", Disposition, "NombreBoutonsInfos", nullptr, "la clé NombreBoutonsInfos doit valoir au moins 1, or elle vaut 0"},
        {"no menu button", Disposition, "NombreBoutonsMenu", "0", "la clé NombreBoutonsMenu"},
        {"negative shortcut count", Disposition, "NombreRaccourciObjets", "-2", "la clé NombreRaccourciObjets doit valoir au moins 1, or elle vaut -2"},
        {"no build column", Disposition, "BoutonConstruireNombreColonnes", "0", "la clé BoutonConstruireNombreColonnes"},
        {"no movement column", Disposition, "BoutonDeplacementNombreColonnes", "0", "la clé BoutonDeplacementNombreColonnes doit valoir au moins 1"},
        {"no window skin", "Donnees/Fenetres.ini", "NombreFenetres", "0", "\"\\Donnees\\Fenetres.ini\" ne convient pas : dans la section [Fenetres], la clé NombreFenetres"},
        {"no action message", "Donnees/Francais/Interface.ini", "NombreMessagesActions", nullptr, "\"\\Donnees\\Francais\\Interface.ini\" ne convient pas : dans la section [Interface], la clé NombreMessagesActions"},
    };
    // A new JeuHud is made for each row inside Refus, so a row changes one key of an otherwise
    // valid layout and its message can be tied to that key.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Capturing c by reference is enough because the function runs while Refus is still
        // executing, within this turn of the loop.
        const std::string message = Refus([&c](DossierTest& d) { ChangerCle(d, c.fichier, c.cle, c.valeur); });
        EXPECT_NE(message.find(c.attendu), std::string::npos) << message;
        // Compared as strings, because == on two char pointers would compare addresses. The rows
        // for the other two files carry their own file name and section in attendu, so they skip
        // this check.
        if (std::string(c.fichier) == Disposition) {
            EXPECT_NE(message.find("Le fichier d'interface \"\\Donnees\\Interface1024.ini\" ne convient pas : dans la section [Interface]"),
                      std::string::npos)
                << message;
        }
    }
}

// Without the file no key has a value, so the refusal comes from the first Boolean that is read.
// The message still names the file, which is how a user learns which one is gone.
TEST(LectureDisposition, AMissingLayoutFileIsReportedAtItsFirstTruthValue) {
    const std::string message = Refus([](DossierTest& d) { std::filesystem::remove(d.Racine() / "Donnees/Interface1024.ini"); });
    EXPECT_NE(message.find("\"\\Donnees\\Interface1024.ini\""), std::string::npos) << message;
    EXPECT_NE(message.find("la clé AfficherCadre"), std::string::npos) << message;
}

// An empty result from Refus means the layout was accepted. The first three checks cover the
// counts of the movement bar, and the HUD built afterwards covers the ways a number or a truth
// value may be written.
TEST(LectureDisposition, AcceptedForms) {
    // Movement buttons alone or order buttons alone are a bar; hexadecimal colours; truth words.
    EXPECT_EQ(Refus([](DossierTest& d) { ChangerCle(d, Disposition, "NombreBoutonsOrdre", "0"); }), "");
    // The column count may be 0 here because there are no movement buttons to arrange. With
    // movement buttons present, the same 0 is refused by the "no movement column" row above.
    EXPECT_EQ(Refus([](DossierTest& d) {
                  ChangerCle(d, Disposition, "NombreBoutonsDeplacement", "0");
                  ChangerCle(d, Disposition, "BoutonDeplacementNombreColonnes", "0");
              }),
              "");
    // With both counts at 0 the bar would have no button at all. The message then names the order
    // count, although either key could cure it.
    EXPECT_NE(Refus([](DossierTest& d) {
                  ChangerCle(d, Disposition, "NombreBoutonsDeplacement", "0");
                  ChangerCle(d, Disposition, "NombreBoutonsOrdre", "0");
              }).find("la clé NombreBoutonsOrdre doit valoir au moins 1"),
              std::string::npos);

    JeuHud jeu([](DossierTest& d) {
        ChangerCle(d, Disposition, "EpoqueCouleur", "&H00FF80");
        // All 32 bits set, which read as a signed 32-bit number is -1. A reader that kept the
        // value unsigned or clamped it would fail the check below.
        ChangerCle(d, Disposition, "FPSCouleur", "&HFFFFFFFF");
        ChangerCle(d, Disposition, "AfficherFPS", "True");
        ChangerCle(d, Disposition, "AfficherCadre", "False");
        // A fraction in a key held as an integer is rounded, not refused: 255.5 lies midway
        // between 255 and 256 and goes to 256, the even one. The next key is held as a float and
        // keeps its fraction.
        ChangerCle(d, Disposition, "MessageActionCouleur", "255.5");
        ChangerCle(d, Disposition, "BarresStatutScoreLargeurTexte", "6.5");
    });
    auto hud = jeu.Hud(false);
    EXPECT_EQ(hud->EpoqueCouleur, 0x00FF80);
    EXPECT_EQ(hud->FPSCouleur, -1);
    EXPECT_TRUE(hud->AfficherFPS);
    EXPECT_FALSE(hud->AfficherCadre);
    EXPECT_EQ(hud->MessageActionCouleur, 256);  // rounded half to even
    EXPECT_FLOAT_EQ(hud->BarresStatutScoreLargeurTexte, 6.5f);
}

// Three HUDs come from one JeuHud and differ in the player index and the number of players, the
// last two arguments of Hud. Giving EpoquePositionX a different value in each file shows which
// file was really read.
TEST(LectureDisposition, FileOfEachPlayerAndTheTooltipNumbering) {
    JeuHud jeu([](DossierTest& d) {
        std::string j1 = d.Lire(Disposition), j2 = j1;
        // The file is written first and changed afterwards; the other order would overwrite the
        // changed key with the plain copy.
        d.Ecrire("Donnees/Interface1024_J1.ini", j1);
        ChangerCle(d, "Donnees/Interface1024_J1.ini", "EpoquePositionX", "111");
        d.Ecrire("Donnees/Interface1024_J2.ini", j2);
        ChangerCle(d, "Donnees/Interface1024_J2.ini", "EpoquePositionX", "222");
        // These keys count from 1, while the vector checked below counts from 0, so key 18 lands
        // at index 17 and key 19 at index 18.
        ChangerCle(d, "Donnees/Francais/Interface.ini", "BoutonDeplacementInfoBulle18", "dernier déplacement");
        ChangerCle(d, "Donnees/Francais/Interface.ini", "BoutonDeplacementInfoBulle19", "premier ordre");
    });
    // With one player the name has no suffix, even though the files of both players exist. The
    // value 501 comes from the unchanged layout.
    auto seul = jeu.Hud(false, 0, 1);
    EXPECT_EQ(seul->FichierInterface, "Interface1024");
    EXPECT_EQ(seul->SectionFichierInterface, "Interface");
    EXPECT_EQ(seul->EpoquePositionX, 501);
    // Player index 0 of two reads the _J1 file, and index 1 reads _J2.
    auto j1 = jeu.Hud(false, 0, 2);
    EXPECT_EQ(j1->FichierInterface, "Interface1024_J1");
    EXPECT_EQ(j1->EpoquePositionX, 111);
    auto j2 = jeu.Hud(false, 1, 2);
    EXPECT_EQ(j2->FichierInterface, "Interface1024_J2");
    EXPECT_EQ(j2->EpoquePositionX, 222);
    // The reader is left on the language file.
    EXPECT_EQ(Etat().FichierIni->Fichier, Etat().FichierIni->Chemin + "Francais\\Interface");

    // Movement tooltips first, then the order tooltips, as one numbering.
    ASSERT_EQ(seul->BoutonsDeplacementInfoBulle.size(), 23u);
    // There are 18 movement buttons and 5 orders, 23 in all, so index 17 is the last movement and
    // index 18 the first order. Shifting either count by one would put these two texts on the
    // wrong buttons.
    EXPECT_EQ(seul->BoutonsDeplacementInfoBulle[17], "dernier déplacement");
    EXPECT_EQ(seul->BoutonsDeplacementInfoBulle[18], "premier ordre");
    EXPECT_EQ(seul->MessagesActions.size(), 22u);
    ASSERT_EQ(seul->AffFenetres.size(), 8u);
    // Called without an argument, Definir_Nombre_Sprites returns the count. Sprites are numbered
    // from 0, so 3 is the last of the 4.
    EXPECT_EQ(seul->AffFenetres[4].Definir_Nombre_Sprites(), 4);
    EXPECT_EQ(seul->AffFenetres[4].Definir_Image(3), "InventaireMaisonFemme");
    // The default places start out equal to the current ones.
    EXPECT_EQ(seul->FenetresPositionXDefaut, seul->FenetresPositionX);
}

// The mode depends on the first player's file for the current screen width. The three checks cover
// that file missing, present, and missing again after the width changes.
TEST(LectureDisposition, TwoPlayerModeNeedsTheFirstPlayersFile) {
    // The game ships the two-player layouts of every width: each case removes the ones it must not see.
    JeuHud sans([](DossierTest& d) {
        std::filesystem::remove(d.Racine() / "Donnees" / "Interface1024_J1.ini");
        // The second player's file is written on purpose: its presence alone must not make the
        // mode possible.
        d.Ecrire("Donnees/Interface1024_J2.ini", d.Lire(Disposition));
    });
    EXPECT_FALSE(ClsInterface::ModeDuoPossible(*sans.ecran));
    JeuHud avec([](DossierTest& d) {
        d.Ecrire("Donnees/Interface1024_J1.ini", d.Lire(Disposition));
        std::filesystem::remove(d.Racine() / "Donnees" / "Interface800_J1.ini");
    });
    EXPECT_TRUE(ClsInterface::ModeDuoPossible(*avec.ecran));
    // The same screen object is narrowed, which makes the check look for Interface800_J1 in place
    // of Interface1024_J1. The answer must therefore be worked out from the width at the time of
    // the call, not kept from the call before.
    avec.ecran->Width(800);
    EXPECT_FALSE(ClsInterface::ModeDuoPossible(*avec.ecran));
}

// --- Construction ---

TEST(Construction, BuildSlotsFollowTheSortedListOfPlayableTypes) {
    {
        // The block ends the life of this game and its HUD before the second game below is built.
        JeuHud jeu;
        auto hud = jeu.Hud();
        // Slot 0 demolishes; then the 15 playable types in display order (by epoch, then price).
        EXPECT_EQ(hud->NombreBoutonsConstruire, 16);
        // The leading 0 belongs to the demolition slot and is not a building type. The 0 at slot 2
        // is type 0, so code that looks a slot up by type has to start at slot 1. Type 11 stands
        // before 9 and 10 because the order follows epoch and price, not type number.
        EXPECT_EQ(hud->TypesBoutonsConstruire, (std::vector<int16_t>{0, 2, 0, 1, 3, 4, 5, 6, 7, 8, 11, 9, 10, 12, 13, 14}));
        // Demolition starts in state 1 and visible; the first building starts in state 0 and
        // hidden.
        EXPECT_EQ(hud->EtatsBoutonsConstruire[0], 1);
        EXPECT_EQ(hud->EtatsBoutonsConstruire[1], 0);
        EXPECT_EQ(hud->AffBoutonsConstruire[0].NomCharge(), "Boutons\\Construire\\Demolir");
        EXPECT_EQ(hud->AffBoutonsConstruire[1].NomCharge(), "Boutons\\Construire\\Cueilleur");
        EXPECT_TRUE(hud->BoutonsConstruire[0].Visible);
        EXPECT_FALSE(hud->BoutonsConstruire[1].Visible);
        EXPECT_EQ(hud->BoutonsConstruire[0].InfoBulle, "Démolir votre maison#$Rend une partie des ressources");
        // The ring has one button per build slot, demolition included: 1 + 15 = 16.
        EXPECT_EQ(hud->BoutonsRadiauxConstruire.size(), 16u);
        EXPECT_EQ(hud->BoutonsRadiauxConstruire[3].Largeur, 40);
    }
    {
        // The temple's epoch lies past the last one: it is not playable and gets no slot.
        JeuHud jeu([](DossierTest& d) {
            std::string t = d.Lire("Donnees/Parametres_Batiments.ini");
            // The search for the key begins at the temple's section header, so a NoEpoque line of
            // an earlier section is left alone. The replacement stops before the line break, which
            // keeps the next key on its own line.
            const size_t temple = t.find("[Batiment_Temple]");
            const size_t epoque = t.find("NoEpoque=", temple);
            t.replace(epoque, t.find('\n', epoque) - epoque, "NoEpoque=4");
            d.Ecrire("Donnees/Parametres_Batiments.ini", t);
        });
        auto hud = jeu.Hud();
        // Type 5 has gone from the list and the slots after it move up by one. The other types
        // keep their own numbers, so slot 6 now holds type 6.
        EXPECT_EQ(hud->TypesBoutonsConstruire, (std::vector<int16_t>{0, 2, 0, 1, 3, 4, 6, 7, 8, 11, 9, 10, 12, 13, 14}));
    }
}

// With these keys a slot lies at x = 100 + 3 × row + 44 × column and y = 200 + 50 × row + column,
// where rows count from 1. Slot 5 is in row 2, column 2, which gives x = 100 + 6 + 88 = 194 and y
// = 200 + 100 + 2 = 302. The small cross intervals, 3 and 1, are there to reveal a formula that
// swaps rows and columns.
TEST(Construction, BuildGridStartsOneRowDownAndKeepsTheShownPlace) {
    // Returns the function that edits the folder, with masquer held inside it. The pointer stays
    // valid because the callers pass string literals.
    const auto grille = [](const char* masquer) {
        return [masquer](DossierTest& d) {
            ChangerCle(d, Disposition, "BoutonConstruirePositionX", "100");
            ChangerCle(d, Disposition, "BoutonConstruirePositionY", "200");
            ChangerCle(d, Disposition, "BoutonConstruireIntervalX", "3");
            ChangerCle(d, Disposition, "BoutonConstruireIntervalY", "50");
            ChangerCle(d, Disposition, "BoutonConstruireNombreColonnes", "3");
            ChangerCle(d, Disposition, "BoutonConstruireColonneIntervalX", "44");
            ChangerCle(d, Disposition, "BoutonConstruireColonneIntervalY", "1");
            ChangerCle(d, Disposition, "MasquerAutoBoutonsConstruire", masquer);
            ChangerCle(d, Disposition, "MasquerAutoBoutonsConstruireDecalageX", "-500");
            ChangerCle(d, Disposition, "MasquerAutoBoutonsConstruireDecalageY", "7");
        };
    };
    struct Place { size_t k; int32_t x, y; } places[] = {
        // slot: row 1 + k div 3, column k mod 3
        {0, 103, 250}, {2, 191, 252}, {3, 106, 300}, {5, 194, 302}, {6, 109, 350}, {15, 118, 500},
    };
    // The grid is the same in both runs; the second one turns on automatic hiding, which shifts
    // the buttons by the hiding offset.
    for (const char* masquer : {"0", "1"}) {
        SCOPED_TRACE(masquer);
        JeuHud jeu(grille(masquer));
        auto hud = jeu.Hud();
        const bool cache = masquer[0] == '1';
        for (const Place& p : places) {
            // When hiding is on, slot 0 starts at 103 - 500 = -397 and 250 + 7 = 257.
            EXPECT_EQ(hud->BoutonsConstruire[p.k].PositionX, p.x + (cache ? -500 : 0)) << p.k;
            EXPECT_EQ(hud->BoutonsConstruire[p.k].PositionY, p.y + (cache ? 7 : 0)) << p.k;
        }
        // The stored origin is where button 0 is shown.
        EXPECT_EQ(hud->BoutonConstruirePositionX, 103);
        EXPECT_EQ(hud->BoutonConstruirePositionY, 250);
    }
}

// Unlike the build grid, rows count from 0 here: movement button k lies in row k div 2, column k
// mod 2. The orders share the same vector from index 18 on, but their places come from the
// BoutonOrdre keys and their own index, k - 18.
TEST(Construction, MovementRowsStartAtTheOriginAndOrdersFollowTheirOwnLine) {
    JeuHud jeu([](DossierTest& d) {
        ChangerCle(d, Disposition, "BoutonDeplacementPositionX", "600");
        ChangerCle(d, Disposition, "BoutonDeplacementPositionY", "500");
        ChangerCle(d, Disposition, "BoutonDeplacementIntervalX", "2");
        ChangerCle(d, Disposition, "BoutonDeplacementIntervalY", "36");
        ChangerCle(d, Disposition, "BoutonDeplacementNombreColonnes", "2");
        ChangerCle(d, Disposition, "BoutonDeplacementColonneIntervalX", "40");
        ChangerCle(d, Disposition, "BoutonDeplacementColonneIntervalY", "0");
        ChangerCle(d, Disposition, "BoutonOrdrePositionX", "300");
        ChangerCle(d, Disposition, "BoutonOrdrePositionY", "450");
        ChangerCle(d, Disposition, "BoutonOrdreIntervalX", "0");
        ChangerCle(d, Disposition, "BoutonOrdreIntervalY", "-33");
    });
    auto hud = jeu.Hud();
    const auto& b = hud->BoutonsDeplacement;
    ASSERT_EQ(b.size(), 23u);
    EXPECT_EQ(b[0].PositionX, 600);
    EXPECT_EQ(b[0].PositionY, 500);
    EXPECT_EQ(b[1].PositionX, 640);
    EXPECT_EQ(b[1].PositionY, 500);
    EXPECT_EQ(b[2].PositionX, 602);
    EXPECT_EQ(b[2].PositionY, 536);
    // Across, 600 + 8 × 2 + 40 = 656; down, 500 + 8 × 36 = 788.
    EXPECT_EQ(b[17].PositionX, 656);  // row 8, column 1
    EXPECT_EQ(b[17].PositionY, 788);
    EXPECT_EQ(b[18].PositionX, 300);  // order button 0
    EXPECT_EQ(b[18].PositionY, 450);
    // Order 4 lies at 450 - 132 = 318. A negative interval is valid and makes the line climb the
    // screen.
    EXPECT_EQ(b[22].PositionY, 450 - 4 * 33);
    EXPECT_EQ(b[18].InfoBulle, "Attitude : marcher en formation");
}

TEST(Construction, BarsWindowsAndTheRest) {
    JeuHud jeu;
    auto hud = jeu.Hud();
    // Status bars: label place plus the offset (64, 2), 140 × 12; sliders on the bar's row.
    ASSERT_EQ(hud->BoutonsBarresStatut.size(), 4u);
    // The bar's offset is already included: 20 + 64 = 84 across and 54 + 2 = 56 down.
    EXPECT_EQ(hud->BoutonsBarresStatut[2].PositionX, 84);
    EXPECT_EQ(hud->BoutonsBarresStatut[2].PositionY, 56);
    EXPECT_EQ(hud->BoutonsBarresStatut[2].Largeur, 140);
    EXPECT_EQ(hud->BoutonsSeuilsBarresStatut[2].PositionY, 56);
    EXPECT_EQ(hud->BoutonsSeuilsBarresStatut[2].Largeur, 2);
    EXPECT_EQ(hud->BoutonsSeuilsBarresStatut[2].Hauteur, 12);
    // The slider's place follows the threshold as a share of the bar's width: 0.25 × 140 = 35
    // pixels from the bar's left edge.
    hud->AutoRecuperation_CaracPcent(2, 0.25f);
    EXPECT_EQ(hud->BoutonsSeuilsBarresStatut[2].PositionX, 84 + 35);
    // Info bar from (682, 16) by 36; the info ring takes the info sheet's size.
    ASSERT_EQ(hud->BoutonsInfos.size(), 9u);
    // The last of the nine buttons, at 682 + 288 = 970.
    EXPECT_EQ(hud->BoutonsInfos[8].PositionX, 682 + 8 * 36);
    EXPECT_EQ(hud->BoutonsInfos[3].InfoBulle, "Compétences");
    EXPECT_EQ(hud->BoutonsRadiauxInfos[6].Largeur, 32);
    EXPECT_EQ(hud->BoutonsRadiauxInfos[6].InfoBulle, "Carte du monde");
    EXPECT_FLOAT_EQ(hud->BoutonsRadiauxAngle[1], -1.57f);
    EXPECT_EQ(hud->BoutonsMenu[1].InfoBulle, "Quitter la partie");
    // The shortcut row.
    ASSERT_EQ(hud->BoutonsRaccourciObjets.size(), 10u);
    EXPECT_EQ(hud->BoutonsRaccourciObjets[1].PositionX - hud->BoutonsRaccourciObjets[0].PositionX, 42);
    // Windows at their layout places, the box, the shortcut numbers per object type.
    ASSERT_EQ(hud->Fenetres.size(), 8u);
    EXPECT_EQ(hud->Fenetres[4].PositionX, 352);
    EXPECT_EQ(hud->Fenetres[4].PositionY, 112);
    EXPECT_EQ(hud->Fenetres[6].NomPage(), "carte");
    ASSERT_NE(hud->FenetreConfirmation, nullptr);
    // The box exists as soon as the HUD is built, but stays closed until Afficher_Fenetre opens
    // it.
    EXPECT_FALSE(hud->FenetreConfirmation->Affiche);
    // This table is indexed by object type, so its size follows the number of types and not the
    // ten shortcut buttons.
    EXPECT_EQ(hud->TouchesRaccourciObjets.size(), static_cast<size_t>(jeu.P().NombreObjets));
    // -1 is not a valid index into Fenetres, so it has to be tested before being used as one.
    EXPECT_EQ(hud->DeplacerFenetre, -1);
    EXPECT_EQ(hud->AffCadre.Largeur, 1024);
    // Both icon sets were loaded once, one of them for the resources.
    EXPECT_EQ(static_cast<IconesNotees&>(*hud->AffObjets).charges, 1);
    EXPECT_FALSE(static_cast<IconesNotees&>(*hud->AffObjets).ressources);
    EXPECT_TRUE(static_cast<IconesNotees&>(*hud->AffIconesRessources).ressources);
}

// Uses the shipped layouts unchanged, since the edit function passed to JeuHud is empty. A layout
// with a refused key would throw in Hud, and one with a misplaced button fails the bounds below.
TEST(Construction, EveryOfferedScreenSizeHasALayoutThatBuilds) {
    for (const auto& taille : {std::pair{800, 600}, {1024, 768}, {1280, 1024}}) {
        const int32_t l = taille.first, h = taille.second;
        SCOPED_TRACE(l);
        JeuHud jeu({}, l, h);
        auto hud = jeu.Hud();
        // Every button lies on the screen.
        const auto dedans = [&](const std::vector<ClsIntBouton>& boutons, int32_t largeur, int32_t hauteur) {
            for (const auto& b : boutons) {
                EXPECT_GE(b.PositionX, 0);
                EXPECT_GE(b.PositionY, 0);
                EXPECT_LE(b.PositionX + largeur, l);
                EXPECT_LE(b.PositionY + hauteur, h);
            }
        };
        dedans(hud->BoutonsConstruire, 40, 40);
        dedans(hud->BoutonsInfos, 32, 32);
        dedans(hud->BoutonsMenu, 32, 32);
        dedans(hud->BoutonsDeplacement, 32, 32);
        dedans(hud->BoutonsRaccourciObjets, 40, 40);
        dedans(hud->BoutonsBarresStatut, 140, 12);
        // Windows are checked against the right and bottom edges with a size of 320 × 352.
        for (const auto& f : hud->Fenetres) {
            EXPECT_LE(f.PositionX + 320, l);
            EXPECT_LE(f.PositionY + 352, h);
        }
    }
}

TEST(Construction, ByDefaultTheHudLoadsTheGamesObjectIcons) {
    JeuHud jeu;
    // Cleared after construction and before Hud, which is when the icons are made. The HUD then
    // has to fall back on its own loader.
    jeu.icones = nullptr;
    EXPECT_NO_THROW(jeu.Hud());
}

// --- The yes/no box ---

TEST(Confirmation, OpensCentredOnTheArea) {
    JeuHud jeu;
    auto hud = jeu.Hud();
    ClsIntConfirmation& boite = *hud->FenetreConfirmation;
    boite.Afficher_Fenetre(0, hud->MessageConfirmationQuitter, 0, 0, 1024, 768);
    EXPECT_TRUE(boite.Affiche);
    EXPECT_EQ(boite.PositionX, 352);
    EXPECT_EQ(boite.PositionY, 304);
    EXPECT_EQ(boite.Bouton(0).PositionX, 416);
    EXPECT_EQ(boite.Bouton(0).PositionY, 404);
    EXPECT_EQ(boite.Bouton(1).PositionX, 576);
    EXPECT_EQ(boite.MessageX(), 368);
    EXPECT_EQ(boite.MessageY(), 320);
    // Two players on 800 pixels: an area 400 wide, moved by the second view's origin.
    boite.Afficher_Fenetre(1, hud->MessageConfirmationAttaquer, 400, 0, 400, 600);
    // The view's origin plus half the spare width: 400 + (400 - 320) / 2 = 440.
    EXPECT_EQ(boite.PositionX, 440);
    EXPECT_EQ(boite.Categorie, 1);
    // (769 − 160) / 2 + 1 = 305.5 and (767 − 160) / 2 = 303.5 both round to the even neighbour.
    boite.Afficher_Fenetre(1, "", 0, 1, 1024, 769);
    // The order of the steps matters: the origin 1 is added before rounding. Rounding 304.5 first
    // would give 304, and 305 after the addition.
    EXPECT_EQ(boite.PositionY, 306);
    boite.Afficher_Fenetre(1, "", 0, 0, 1024, 767);
    EXPECT_EQ(boite.PositionY, 304);
    // The buttons' right and bottom edges still answer.
    boite.Afficher_Fenetre(0, "", 0, 0, 1024, 768);
    // Button 0 covers 416 to 448 and 404 to 436, both ends included, so this point is its far
    // corner. The call also records the answer in MouseOver, and the miss one pixel further clears
    // it again.
    EXPECT_TRUE(boite.Interieur_Boutons(0, 448, 436));
    EXPECT_TRUE(boite.Bouton(0).MouseOver);
    EXPECT_FALSE(boite.Interieur_Boutons(0, 449, 436));
    EXPECT_FALSE(boite.Bouton(0).MouseOver);
    EXPECT_TRUE(boite.Interieur_Boutons(1, 576, 404));
}

// Two players on one screen: in each half, the status bars, the info bar, the epoch banner, the build
// bar, the movement bar, the menu bar and the object shortcuts of the shipped layouts, at each screen
// width, stay inside the half and do not cover one another.
TEST(DispositionDeuxJoueurs, EachHalfHoldsItsBarsApart) {
    struct Boite {
        const char* nom;
        int64_t g, h, d, b;  // left, top, right, bottom (excluded)
    };
    // Two rectangles are apart when one ends before the other begins, on either axis. The right
    // and bottom edges are excluded, so a bar ending at 400 and one starting at 400 do not
    // overlap.
    const auto disjointes = [](const Boite& x, const Boite& y) { return x.d <= y.g || y.d <= x.g || x.b <= y.h || y.b <= x.h; };
    for (const auto& [largeur, hauteur] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 1024}}) {
        JeuHud jeu({}, largeur, hauteur);
        for (int16_t joueur = 0; joueur < 2; ++joueur) {
            SCOPED_TRACE(std::to_string(largeur) + " player " + std::to_string(joueur + 1));
            auto hud = jeu.Hud(true, joueur, 2);
            // For player 2 at width 800 the half starts at 1 × 800 / 2 = 400 and ends at 800.
            const int64_t o = joueur * largeur / 2, demi = largeur / 2;
            std::vector<Boite> groupes;
            // The status bars with their labels (at the label's x) and their scores, written inside
            // the bars.
            Boite statut{"status bars", INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
            for (const ClsIntBouton& b : hud->BoutonsBarresStatut) {
                statut.g = std::min<int64_t>(statut.g, hud->ViePositionX);
                statut.h = std::min<int64_t>(statut.h, b.PositionY);
                statut.d = std::max<int64_t>(statut.d, int64_t{b.PositionX} + b.Largeur);
                statut.b = std::max<int64_t>(statut.b, int64_t{b.PositionY} + b.Hauteur);
            }
            // The score's x is measured from the bar, which is itself offset from the label, so
            // the three values add up. The maximum widens the rectangle if a score starts beyond
            // the bar's end.
            statut.d = std::max<int64_t>(statut.d, int64_t{hud->ViePositionX} + hud->BarresStatutDecalageX + hud->BarresStatutScoreDecalageX);
            groupes.push_back(statut);
            // The banner's room is taken as 180 × 39 pixels, centred across on EpoquePositionX and
            // starting 4 pixels above EpoquePositionY.
            groupes.push_back({"epoch banner", hud->EpoquePositionX - 90, hud->EpoquePositionY - 4, hud->EpoquePositionX + 90,
                               hud->EpoquePositionY + 35});
            // taille is asked for the size of button k because build buttons have an image each,
            // while the other bars share one sheet. Visibility is not looked at: hidden buttons
            // take up room too.
            const auto rangee = [&](const char* nom, const std::vector<ClsIntBouton>& boutons, const auto& taille) {
                Boite r{nom, INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
                for (size_t k = 0; k < boutons.size(); ++k) {
                    const auto [l, h] = taille(k);
                    r.g = std::min<int64_t>(r.g, boutons[k].PositionX);
                    r.h = std::min<int64_t>(r.h, boutons[k].PositionY);
                    r.d = std::max<int64_t>(r.d, int64_t{boutons[k].PositionX} + l);
                    r.b = std::max<int64_t>(r.b, int64_t{boutons[k].PositionY} + h);
                }
                return r;
            };
            groupes.push_back(rangee("info bar", hud->BoutonsInfos, [&](size_t) {
                return std::pair<int64_t, int64_t>{hud->AffBoutonsInfos.Largeur, hud->AffBoutonsInfos.Hauteur};
            }));
            groupes.push_back(rangee("build bar", hud->BoutonsConstruire, [&](size_t k) {
                return std::pair<int64_t, int64_t>{hud->AffBoutonsConstruire[k].Largeur, hud->AffBoutonsConstruire[k].Hauteur};
            }));
            groupes.push_back(rangee("movement bar", hud->BoutonsDeplacement, [&](size_t) {
                return std::pair<int64_t, int64_t>{hud->AffBoutonsDeplacement.Largeur, hud->AffBoutonsDeplacement.Hauteur};
            }));
            groupes.push_back(rangee("menu bar", hud->BoutonsMenu, [&](size_t) {
                return std::pair<int64_t, int64_t>{hud->AffBoutonsMenu.Largeur, hud->AffBoutonsMenu.Hauteur};
            }));
            groupes.push_back(rangee("object shortcuts", hud->BoutonsRaccourciObjets, [&](size_t) {
                return std::pair<int64_t, int64_t>{hud->AffBoutonsRaccourci.Largeur, hud->AffBoutonsRaccourci.Hauteur};
            }));
            for (const Boite& g : groupes) {
                EXPECT_GE(g.g, o) << g.nom;
                EXPECT_LE(g.d, o + demi) << g.nom;
                EXPECT_GE(g.h, 0) << g.nom;
                EXPECT_LE(g.b, hauteur) << g.nom;
            }
            // Starting k at i + 1 takes a pair once and never sets a bar against itself: 7 bars
            // give 21 pairs.
            for (size_t i = 0; i < groupes.size(); ++i)
                for (size_t k = i + 1; k < groupes.size(); ++k)
                    EXPECT_TRUE(disjointes(groupes[i], groupes[k])) << groupes[i].nom << " and " << groupes[k].nom;
        }
    }
}
