// The toolkit's launcher: the game goes on at once, and each program's end (well, with a failure, or
// no start at all) is reported afterwards from the event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QWidget>
#include <QTimer>

#include <map>
#include <string>

#include "platform/forms/Formulaires.h"
#include "platform/forms/DialogueQt.h"
#include "platform/forms/LanceurQt.h"

using ostra::forms::LanceurQt;

TEST(LanceurQt, EachEndIsReportedFromTheEventLoop) {
    ostra::forms::AssurerApplication();
    LanceurQt lanceur;
    std::map<std::string, int> fins;
    QEventLoop boucle;
    auto noter = [&](const std::string& nom) {
        return [&, nom](int resultat) {
            EXPECT_EQ(fins.count(nom), 0u) << nom << " reported twice";
            fins[nom] = resultat;
            if (fins.size() == 4) boucle.quit();
        };
    };
    lanceur.Lancer({"sh", "-c", "exit 0"}, noter("bien"));
    lanceur.Lancer({"sh", "-c", "exit 3"}, noter("echec"));
    lanceur.Lancer({"sh", "-c", "kill -9 $$"}, noter("tue"));
    lanceur.Lancer({"programme-qui-n-existe-pas"}, noter("absent"));
    // Nothing is known before the event loop runs, not even the missing program.
    EXPECT_TRUE(fins.empty());
    // Only a guard against a hang: the programs end at once.
    QTimer::singleShot(60000, &boucle, &QEventLoop::quit);
    boucle.exec();
    ASSERT_EQ(fins.size(), 4u);
    EXPECT_EQ(fins["bien"], 0);
    EXPECT_EQ(fins["echec"], 3);
    EXPECT_NE(fins["tue"], 0);
    EXPECT_NE(fins["absent"], 0);
}

// A program that cannot open the document is told of over the window that asked for it, even when the
// answer comes later and another window was made active meanwhile.
TEST(LanceurQt, TheBoxOfAFailureBelongsToTheWindowThatAsked) {
    ostra::forms::AssurerApplication();
    QWidget principale, demandeuse;
    principale.setWindowTitle("principale");
    demandeuse.setWindowTitle("demandeuse");
    principale.show();
    demandeuse.show();
    demandeuse.activateWindow();
    QApplication::setActiveWindow(&demandeuse);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &demandeuse);

    LanceurQt lanceur;
    ostra::forms::DialogueQt dialogue;
    QEventLoop boucle;
    QWidget* proprietaire = nullptr;
    lanceur.Lancer({"programme-qui-n-existe-pas"}, [&](int) {
        // The box is modal: it is read and closed from the event loop it runs.
        QTimer::singleShot(0, [&] {
            if (QWidget* boite = QApplication::activeModalWidget()) {
                proprietaire = boite->parentWidget();
                boite->close();
            }
        });
        dialogue.Message("Le navigateur n'a pas pu ouvrir le document.", "Ostravane");
        boucle.quit();
    });
    // Meanwhile the player went back to the main window.
    principale.activateWindow();
    QApplication::setActiveWindow(&principale);
    QTimer::singleShot(60000, &boucle, &QEventLoop::quit);
    boucle.exec();
    EXPECT_EQ(proprietaire, &demandeuse);

    // Asked now, with the main window active, a box belongs to it.
    QApplication::setActiveWindow(&principale);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &principale);
    QTimer::singleShot(0, [&] {
        if (QWidget* boite = QApplication::activeModalWidget()) {
            proprietaire = boite->parentWidget();
            boite->close();
        }
    });
    dialogue.Message("Rien", "Ostravane");
    EXPECT_EQ(proprietaire, &principale);
}
