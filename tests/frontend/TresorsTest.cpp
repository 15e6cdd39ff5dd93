// The roster's information tabs: skills in every view and order, the bestiary, and the starting
// treasures bought with the treasure score.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Demarrage.h"
#include "base/Hasard.h"
#include "config/ClsFicINI.h"
#include "engine/state/EtatJeu.h"
#include "frontend/FenetresForms.h"
#include "frontend/FrmParam.h"
#include "frontend/MDIFrmMain.h"
#include "frontend/ModMainDemarrage.h"
#include "platform/forms/Formulaires.h"
#include "platform/forms/Pilote.h"

using ostra::forms::Formulaires;

namespace {

const std::string kElwen = "Sauvegardes/Personnages/Elwen.ini";

struct RosterTresors {
    Demarrage d;
    FenetresForms fenetres;
    explicit RosterTresors(const std::function<void(Demarrage&)>& modifier = {}) {
        ostra::Hasard::Reinitialiser();
        if (modifier) modifier(d);
        ModMain::Main(fenetres);
    }
    FrmParam& F() { return *Formulaires::SiCharge<FrmParam>(); }
    MDIFrmMain& M() { return *Formulaires::SiCharge<MDIFrmMain>(); }
    std::vector<std::string> Lignes(const ostra::forms::ListBox& l) {
        std::vector<std::string> v;
        for (int i = 0; i < l.ListCount(); ++i) v.push_back(l.List(i));
        return v;
    }
    std::vector<std::string> Messages() {
        std::vector<std::string> v;
        for (const auto& a : d.Dialogues().appels) v.push_back(a.texte);
        return v;
    }
};

// Elwen's file with lines added to its character section (before its team line).
std::function<void(Demarrage&)> Elwen(const std::string& lignes, const std::string& talents = "") {
    return [=](Demarrage& d) {
        std::string t = d.Dossier().Lire(kElwen);
        t.replace(t.find("Equipe=0\n"), 9, "Equipe=0\n" + lignes);
        if (!talents.empty()) t += "[Talents]\n" + talents;
        d.Dossier().Ecrire(kElwen, t);
    };
}

const std::string kTirets(52, '-');

TEST(Competences, NoLevelShowsNothingUnlessEverySkillIsAsked) {
    RosterTresors r;
    ostra::forms::Choisir("FrmParam.LstPerso", 1);
    auto& f = r.F();
    ostra::forms::Choisir("FrmParam.TabStripCompBest", 1);
    EXPECT_TRUE(f.LstCompetences.Visible());
    EXPECT_FALSE(f.LstTalents.Visible());
    EXPECT_EQ(f.LstCompetences.ListCount(), 0);

    // Every skill, in level view: no level gained shows 1; the summary closes the list.
    ostra::forms::Clic("MDIFrmMain.MenuPersonnageCompetencesAfficherToutes");
    ostra::forms::Clic("MDIFrmMain.MenuPersonnageCompetencesAffichage(1)");
    const auto lignes = r.Lignes(f.LstCompetences);
    ASSERT_GE(lignes.size(), 5u);
    for (size_t i = 0; i + 4 < lignes.size(); ++i) {
        EXPECT_EQ(lignes[i].substr(lignes[i].size() - 4), " : 1") << lignes[i];
    }
    const size_t n = lignes.size();
    EXPECT_EQ(lignes[n - 4], kTirets);
    EXPECT_EQ(lignes[n - 3], "MINIMUM : 1");
    EXPECT_EQ(lignes[n - 2], "MOYENNE : " + std::string("1") + (lignes[n - 2].find(',') != std::string::npos ? ",00" : ".00"));
    EXPECT_EQ(lignes[n - 1], "MAXIMUM : 1");

    // Equal values never swap: the score order keeps the build order.
    ostra::forms::Clic("MDIFrmMain.MenuPersonnageCompetencesTri(2)");
    EXPECT_EQ(r.Lignes(f.LstCompetences), lignes);
    // The name order compares character codes: capitals, then small letters, then accented initials.
    ostra::forms::Clic("MDIFrmMain.MenuPersonnageCompetencesTri(1)");
    const auto triees = r.Lignes(f.LstCompetences);
    ASSERT_EQ(triees.size(), n);
    for (size_t i = 1; i + 4 < n; ++i) {
        const std::string a = triees[i - 1].substr(0, triees[i - 1].find(" : "));
        const std::string b = triees[i].substr(0, triees[i].find(" : "));
        EXPECT_LE(a, b);
    }
    EXPECT_NE(triees, lignes);
}

TEST(Bestiaire, RacesInAlphabeticalOrderWithTheTotal) {
    RosterTresors r(Elwen("BestiaireMonstre5=1\nBestiaireMonstre6=2\nBestiaireMonstre7=0\n"));
    ostra::forms::Choisir("FrmParam.LstPerso", 1);
    ostra::forms::Choisir("FrmParam.TabStripCompBest", 2);
    auto& f = r.F();
    EXPECT_TRUE(f.LstBestiaire.Visible());
    EXPECT_FALSE(f.LstCompetences.Visible());
    EXPECT_EQ(r.Lignes(f.LstBestiaire), (std::vector<std::string>{"Loup : 1", "Ours : 2", kTirets, "TOTAL : 3"}));
    // Nothing killed: an empty list without its total.
    ostra::forms::Choisir("FrmParam.LstPerso", 0);
    EXPECT_EQ(f.LstBestiaire.ListCount(), 0);
}

TEST(Tresors, APurchaseBeyondTheFortuneIsRefusedWithOneMessagePerWalk) {
    // Elwen owns her race's free talent and asks for both paid ones with a score of 0: the first
    // paid one is refused and unticked, which starts a new walk that refuses the second.
    RosterTresors r(Elwen("", "Tresor1=1\nTresor2=1\nTresor3=1\n"));
    ostra::forms::Choisir("FrmParam.LstPerso", 1);
    ostra::forms::Choisir("FrmParam.TabStripCompBest", 3);
    auto& f = r.F();
    EXPECT_TRUE(f.LstTalents.Visible());
    EXPECT_TRUE(f.LstPointsTalents.Visible());
    ASSERT_EQ(f.LstTalents.ListCount(), 3);
    EXPECT_EQ(f.LstTalents.List(0), "Œil de l'archer");
    EXPECT_EQ(f.LstTalents.List(1), "Robustesse (4)");
    EXPECT_EQ(f.LstTalents.List(2), "Sens du commerce (3)");
    EXPECT_TRUE(f.LstTalents.Selected(0));
    EXPECT_FALSE(f.LstTalents.Selected(1));
    EXPECT_FALSE(f.LstTalents.Selected(2));
    const auto messages = r.Messages();
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Fortune insuffisante pour ce choix.Robustesse");
    EXPECT_EQ(messages[1], "Fortune insuffisante pour ce choix.Sens du commerce");
    EXPECT_EQ(r.Lignes(f.LstPointsTalents), (std::vector<std::string>{"Fortune totale : 0", "Fortune restante : 0"}));

    // The player's own tick is refused the same way and stored as refused.
    r.d.Dialogues().appels.clear();
    ostra::forms::Choisir("FrmParam.LstTalents", 1);
    EXPECT_FALSE(f.LstTalents.Selected(1));
    ASSERT_EQ(r.Messages().size(), 1u);
    EXPECT_EQ(r.d.Dialogues().appels[0].titre, "Elwen");
    ClsFicINI::ViderCache();
    EXPECT_NE(r.d.Dossier().Lire(kElwen).find("Tresor1=1\nTresor2=0\nTresor3=0\n"), std::string::npos);
    // Unticking the free talent is kept.
    ostra::forms::Choisir("FrmParam.LstTalents", 0);
    ClsFicINI::ViderCache();
    EXPECT_NE(r.d.Dossier().Lire(kElwen).find("Tresor1=0\n"), std::string::npos);
}

TEST(Tresors, TheScoreBuysTheTickedTalentsInListOrderWhileItLasts) {
    // Elwen's file ticks all three talents: the free one, Robustesse (4), then Sens du commerce (3).
    // Her score is the whole part of her skill levels over 12; the levels come from the experience of
    // her first special skill and her first service skill (level n from 20 × n × (n + 1) / 2 on).
    struct Cas {
        int speciale, service;  // levels
        std::string total, reste;
        bool robustesse, commerce;
        std::string refuse;  // the talent named by the one message, if any
    };
    const Cas cas[] = {
        // 84 levels, 7: both paid to the last point.
        {42, 42, "7", "0", true, true, ""},
        // 83 levels, 6 and not 7: Robustesse leaves 2, short of Sens du commerce.
        {41, 42, "6", "2", true, false, "Sens du commerce"},
        // 48 levels, 4: exactly Robustesse.
        {24, 24, "4", "0", true, false, "Sens du commerce"},
        // 47 levels, 3: Robustesse refused, Sens du commerce bought with what it did not take.
        {23, 24, "3", "0", false, true, "Robustesse"},
    };
    auto experience = [](int n) { return std::to_string(20 * n * (n + 1) / 2); };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.total + " " + c.reste);
        RosterTresors r(Elwen("CompétenceSpéciale1=" + experience(c.speciale) + "\nCompétenceService1=" +
                           experience(c.service) + "\n",
                       "Tresor1=1\nTresor2=1\nTresor3=1\n"));
        ostra::forms::Choisir("FrmParam.LstPerso", 1);
        ostra::forms::Choisir("FrmParam.TabStripCompBest", 3);
        auto& f = r.F();
        ASSERT_EQ(f.LstTalents.ListCount(), 3);
        EXPECT_TRUE(f.LstTalents.Selected(0));
        EXPECT_EQ(f.LstTalents.Selected(1), c.robustesse);
        EXPECT_EQ(f.LstTalents.Selected(2), c.commerce);
        EXPECT_EQ(r.Lignes(f.LstPointsTalents),
                  (std::vector<std::string>{"Fortune totale : " + c.total, "Fortune restante : " + c.reste}));
        if (c.refuse.empty()) {
            EXPECT_TRUE(r.Messages().empty());
        } else {
            EXPECT_EQ(r.Messages(), std::vector<std::string>{"Fortune insuffisante pour ce choix." + c.refuse});
        }
        // What was refused is stored as refused; what was bought stays ticked in the file.
        ClsFicINI::ViderCache();
        const std::string attendu = std::string("Tresor1=1\nTresor2=") + (c.robustesse ? "1" : "0") +
                                    "\nTresor3=" + (c.commerce ? "1" : "0") + "\n";
        EXPECT_NE(r.d.Dossier().Lire(kElwen).find(attendu), std::string::npos);
    }
}

}  // namespace
