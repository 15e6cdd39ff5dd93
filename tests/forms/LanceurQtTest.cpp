// The toolkit's launcher: the game goes on at once, and each program's end (well, with a failure, or
// no start at all) is reported afterwards from the event loop.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <map>
#include <string>

#include "platform/forms/Formulaires.h"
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
