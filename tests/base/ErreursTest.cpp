/*
 * Checks that a fatal error arrives as an exception carrying its text and title, and that an
 * installed recording dialog logs calls and answers from preset queues.
 */
#include <gtest/gtest.h>

#include "base/Erreurs.h"

using namespace ostra;

TEST(Erreurs, FatalCarriesTextAndTitle) {
    try {
        Fatale("Fichier introuvable", "Erreur");
        FAIL();
    } catch (const ErreurFatale& e) {
        EXPECT_EQ(e.Texte(), "Fichier introuvable");
        EXPECT_EQ(e.Titre(), "Erreur");
    }
}

TEST(Erreurs, HeadlessDialogRecordsAndAnswersFromQueue) {
    auto d = std::make_unique<DialogueEnregistreur>();
    // Kept because the move below gives up ownership; use it only until another dialog is
    // installed.
    auto* brut = d.get();
    brut->reponsesOuiNon = {true};
    brut->reponsesSaisie = {"Arthur"};
    InstallerDialogue(std::move(d));
    Dialogues().Message("Bonjour", "Titre");
    EXPECT_TRUE(Dialogues().OuiNon("Quitter ?", "Titre"));
    // The single queued yes is spent, so the empty queue answers no.
    EXPECT_FALSE(Dialogues().OuiNon("Encore ?", "Titre"));
    EXPECT_EQ(Dialogues().Saisie("Nom ?", "Titre", ""), "Arthur");
    ASSERT_EQ(brut->appels.size(), 4u);
    EXPECT_EQ(brut->appels[0].genre, "Message");
    EXPECT_EQ(brut->appels[1].texte, "Quitter ?");
    InstallerDialogue(std::make_unique<DialogueEnregistreur>());
}
