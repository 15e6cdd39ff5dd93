// Binding of C++ objects: every member kind and type, conversions and their errors, defaults, objects
// returned as references, collections, and name clashes between added objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/script/ClasseScript.h"
#include "platform/script/ClsScriptControl.h"
#include "platform/script/Collection.h"

using namespace ostra::script;

namespace {

// Stands in for a game character. Its fields cover the C++ types a table can bind, and its action
// methods append to journal, so a test can check which arguments arrived and in what order.
struct Perso {
    bool vivant = true;
    int16_t niveau = 1;
    int32_t positionX = 0;
    uint8_t octet = 0;
    float regen = 0.5f;
    double vie = 10;
    std::string nom = "Ana";
    // Points at another Perso without owning it; a null pointer is what scripts see as Nothing.
    Perso* chef = nullptr;
    double ressources[3] = {1, 2, 3};
    std::vector<std::string> journal;

    double Vie() const { return vie; }
    void DefinirVie(double v) { vie = v; }
    // Script indexes start at 1, so index 2 reads ressources[1]. Outside 1 to 3 a read gives 0 and
    // DefinirRessource does nothing; neither raises an error.
    double QuantiteRessources(int16_t i) const { return i >= 1 && i <= 3 ? ressources[i - 1] : 0; }
    void DefinirRessource(int16_t i, double v) {
        if (i >= 1 && i <= 3) ressources[i - 1] = v;
    }
    // The call is journaled before the coordinates are judged, so a refused move such as (-1, 2)
    // still leaves an entry.
    bool Aller_A(int32_t x, int32_t y) {
        journal.push_back("Aller_A " + std::to_string(x) + " " + std::to_string(y));
        return x >= 0 && y >= 0;
    }
    bool Attaquer(bool soldats, bool ctrl, bool shift) {
        // The three flags become three digits: True, False, False is journaled as "Attaquer 100".
        journal.push_back(std::string("Attaquer ") + (soldats ? "1" : "0") + (ctrl ? "1" : "0") + (shift ? "1" : "0"));
        return true;
    }
    void Arreter() { journal.push_back("Arreter"); }
    Perso* Chef() const { return chef; }
    void DefinirChef(Perso* p) { chef = p; }
};

struct Jeu {
    double duree = 10;
};

// The table is a function-local static: it is built on the first call and shared by the objects
// bound afterwards.
const ClasseScript<Perso>& ClassePerso() {
    static const ClasseScript<Perso> c = [] {
        ClasseScript<Perso> k("ClsSurPerso");
        // The order here is relied on: a test below reads the members by position, with Vivant at
        // 0, Vie at 6, Ressource at 7 and Attaquer at 11. QuantiteRessources serves twice, as the
        // getter of the writable Ressource and as a read-only member. Attaquer has a default for
        // each argument, while Aller_A has none and needs both.
        k.Champ("Vivant", &Perso::vivant)
            .Champ("Niveau", &Perso::niveau)
            .Champ("PositionX", &Perso::positionX)
            .Champ("Octet", &Perso::octet)
            .Champ("Regen", &Perso::regen)
            .Champ("Nom", &Perso::nom)
            .Propriete("Vie", &Perso::Vie, &Perso::DefinirVie)
            .Propriete("Ressource", &Perso::QuantiteRessources, &Perso::DefinirRessource)
            .Lecture("QuantiteRessources", &Perso::QuantiteRessources)
            .Lecture("Double", [](Perso& p) { return p.vie * 2; })
            .Methode("Aller_A", &Perso::Aller_A)
            .Methode("Attaquer", &Perso::Attaquer, {Valeur::Boolean(false), Valeur::Boolean(false), Valeur::Boolean(false)})
            .Methode("Arreter", &Perso::Arreter)
            .Propriete("Chef", &Perso::Chef, &Perso::DefinirChef)
            .Champ("ChefChamp", &Perso::chef);
        return k;
    }();
    return c;
}

const ClasseScript<Jeu>& ClasseJeu() {
    static const ClasseScript<Jeu> c = [] {
        ClasseScript<Jeu> k("ClsSurJeu");
        // Vie also exists on Perso, as a number. The text returned here shows which object
        // answered.
        k.Champ("Duree", &Jeu::duree).Lecture("Vie", [](Jeu&) { return std::string("jeu"); });
        return k;
    }();
    return c;
}

class Liaison : public ::testing::Test {
protected:
    void SetUp() override {
        // The order of these calls matters: Me, Cible and Jeu all expose their members as bare
        // names, and all three have a Vie. The bare name must reach moi, the first one added.
        ASSERT_TRUE(hote.AddObject("Me", ClassePerso().Objet(&moi), true));
        ASSERT_TRUE(hote.AddObject("Cible", ClassePerso().Objet(&cible), true));
        ASSERT_TRUE(hote.AddObject("Jeu", ClasseJeu().Objet(&jeu), true));
    }
    // Runs the text; the error number, 0 on success.
    int Executer(const std::string& texte) {
        // Nothing is reset between calls, so variables and object changes from one text are still
        // there for the next. derniere is written only on failure and keeps the last error through
        // later successes.
        ResultatScript r = hote.AddCode(texte);
        if (!r) derniere = r.erreur;
        return r ? 0 : r.erreur.numero;
    }
    ClsScriptControl hote;
    Perso moi, cible;
    Jeu jeu;
    ErreurScript derniere;
};

TEST_F(Liaison, FieldsOfEveryTypeAreReadAndWritten) {
    // The type checks run after the writes: Niveau was given the Double 7.5 and must still read as
    // Integer, because the bound field decides the type. The conversions go both ways, from the
    // text "123" to a number and from the number 42 to a text. A failed check inside the script
    // raises 1000, so a result of 0 covers it too.
    ASSERT_EQ(Executer("Vivant = False\nNiveau = 7.5\nPositionX = \"123\"\nOctet = 200\nRegen = 1.25\nNom = 42\n"
                       "If TypeName(Niveau) <> \"Integer\" Or TypeName(PositionX) <> \"Long\" Or "
                       "TypeName(Regen) <> \"Single\" Or TypeName(Vie) <> \"Double\" Or TypeName(Octet) <> \"Byte\" "
                       "Or TypeName(Vivant) <> \"Boolean\" Or TypeName(Nom) <> \"String\" Then Err.Raise 1000\n"),
              0)
        << derniere.Texte();
    EXPECT_FALSE(moi.vivant);
    EXPECT_EQ(moi.niveau, 8);  // 7.5 rounds half to even
    EXPECT_EQ(moi.positionX, 123);
    EXPECT_EQ(moi.octet, 200);
    EXPECT_FLOAT_EQ(moi.regen, 1.25f);
    EXPECT_EQ(moi.nom, "42");
}

TEST_F(Liaison, ConversionsFollowVbscriptAndOverflow) {
    struct Cas {
        const char* texte;
        int numero;
    };
    // The range cases sit just past a limit: 32768 and -32769 for Integer, 256 and -1 for Byte.
    // The last two cases store the limits themselves and must pass. Null has its own error, 94,
    // apart from the 13 of an unreadable text, even for the Double property Vie.
    for (const Cas& c : {Cas{"Niveau = 32768", 6}, Cas{"Niveau = -32769", 6}, Cas{"PositionX = 3000000000", 6},
                         Cas{"Octet = 256", 6}, Cas{"Octet = -1", 6}, Cas{"Regen = 1E+39", 6},
                         Cas{"Niveau = \"abc\"", 13}, Cas{"Vivant = \"peut-etre\"", 13}, Cas{"Niveau = Null", 94},
                         Cas{"Vie = Null", 94}, Cas{"Me.Niveau = 32767", 0}, Cas{"Cible.Niveau = -32768", 0}}) {
        EXPECT_EQ(Executer(c.texte), c.numero) << c.texte;
    }
    EXPECT_EQ(moi.niveau, 32767);
    EXPECT_EQ(cible.niveau, -32768);
}

TEST_F(Liaison, PropertiesWithAndWithoutIndex) {
    // Ressource(2) is written through the setter and read back through QuantiteRessources, so x is
    // 20 + 3 = 23. Vie becomes 10 + 5 = 15, which makes Double 30.
    ASSERT_EQ(Executer("Vie = Vie + 5\nRessource(2) = 20\nx = QuantiteRessources(2) + Ressource(3)\n"
                       "If x <> 23 Then Err.Raise 1000\nIf Double <> 30 Then Err.Raise 1001\n"),
              0)
        << derniere.Texte();
    EXPECT_DOUBLE_EQ(moi.vie, 15);
    EXPECT_DOUBLE_EQ(moi.ressources[1], 20);
    EXPECT_EQ(Executer("QuantiteRessources(1) = 5"), 450);  // read-only
    // A missing index gives 449 and an extra one 450. In the last case the count is right, but
    // 40000 does not fit the getter's int16_t, so the conversion overflows.
    EXPECT_EQ(Executer("x = QuantiteRessources()"), 449);
    EXPECT_EQ(Executer("x = QuantiteRessources(1, 2)"), 450);
    EXPECT_EQ(Executer("x = QuantiteRessources(40000)"), 6);
}

TEST_F(Liaison, MethodsWithOptionalArguments) {
    // Covers a call inside an expression, as a bare statement and with Call. "Aller_A -1, 2" must
    // be read as a call whose first argument is -1, not as a subtraction.
    ASSERT_EQ(Executer("If Not Aller_A(3, 4) Then Err.Raise 1000\nAller_A -1, 2\nAttaquer\nAttaquer True\n"
                       "Call Attaquer(True, True, True)\nArreter\nMe.Arreter\n"),
              0)
        << derniere.Texte();
    // Omitted flags arrive as the registered defaults, hence "000" and "100". Arreter appears
    // twice because the bare name and Me.Arreter reach the same object.
    std::vector<std::string> attendu = {"Aller_A 3 4", "Aller_A -1 2", "Attaquer 000", "Attaquer 100",
                                        "Attaquer 111", "Arreter", "Arreter"};
    EXPECT_EQ(moi.journal, attendu);
    // Too few arguments is an error only where no default fills the gap; too many is an error even
    // when each argument is optional.
    EXPECT_EQ(Executer("Aller_A 1"), 449);
    EXPECT_EQ(Executer("Aller_A 1, 2, 3"), 450);
    EXPECT_EQ(Executer("Attaquer 1, 2, 3, 4"), 450);
    EXPECT_EQ(Executer("Me.Inconnu"), 438);
    EXPECT_EQ(derniere.description, "Object doesn't support this property or method");  // bare, as Err shows it
    EXPECT_EQ(derniere.nom, "Inconnu");
}

TEST_F(Liaison, ObjectsAreReturnedAsReferences) {
    moi.chef = &cible;
    // Chef comes from a getter and Cible from AddObject, yet Is must find them to be one object.
    // The last two statements write the same pointer, first through the setter and then through
    // the field, so it ends up null.
    ASSERT_EQ(Executer("Chef.Vie = 99\nSet c = Chef\nc.Nom = \"Chef\"\n"
                       "If Not (c Is Cible) Then Err.Raise 1000\nIf Not (Me.Chef Is Me.Chef) Then Err.Raise 1001\n"
                       "If TypeName(c) <> \"ClsSurPerso\" Then Err.Raise 1002\n"
                       "Set Me.Chef = Me\nSet ChefChamp = Nothing\n"),
              0)
        << derniere.Texte();
    EXPECT_DOUBLE_EQ(cible.vie, 99);
    EXPECT_EQ(cible.nom, "Chef");
    EXPECT_EQ(moi.chef, nullptr);
    EXPECT_EQ(Executer("Set Chef = Jeu"), 13);  // wrong class
    EXPECT_EQ(Executer("Chef = Cible"), 438);   // without Set: the default value, and there is none
    // The two refused assignments above left chef null, so Chef still reads as Nothing here.
    EXPECT_EQ(Executer("x = Chef.Vie"), 91);    // Nothing
    EXPECT_EQ(Executer("Set Vie = Me"), 450);
}

TEST_F(Liaison, TheFirstObjectAddedWinsANameClash) {
    moi.vie = 1;
    cible.vie = 2;
    // The bare Vie is that of Me; the others need their object's name. Duree exists only on Jeu,
    // so the bare name gets there without a clash.
    ASSERT_EQ(Executer("If Vie <> 1 Or Cible.Vie <> 2 Or Jeu.Vie <> \"jeu\" Then Err.Raise 1000\nDuree = 5\n"), 0)
        << derniere.Texte();
    EXPECT_DOUBLE_EQ(jeu.duree, 5);
    // The script's own names come before the objects' members.
    ASSERT_EQ(Executer("Dim Vie2\nFunction Duree2\nDuree2 = 3\nEnd Function\nNiveau = Duree2\n"), 0);
    EXPECT_EQ(moi.niveau, 3);
    // Object names ignore case, so "me" is a duplicate of "Me" and is refused, even with another
    // class behind it.
    EXPECT_EQ(hote.AddObject("me", ClasseJeu().Objet(&jeu), true).erreur.numero, 457);
}

TEST_F(Liaison, CollectionsCountItemsAndForEach) {
    Perso a, b, c;
    a.vie = 1;
    b.vie = 2;
    c.vie = 3;
    ClsScriptControl h;
    // This host is separate from the fixture's. Persos is added first, so the bare Count is its
    // own, and Maisons has to be named.
    Valeur persos = NouvelleCollection({ClassePerso().Objet(&a), ClassePerso().Objet(&b), ClassePerso().Objet(&c)});
    ASSERT_TRUE(h.AddObject("Persos", persos, true));
    ASSERT_TRUE(h.AddObject("Maisons", NouvelleCollection(), true));
    // The two writes go through the default member and through Item, and both reach the C++
    // objects: the sum is 10 + 20 + 3 = 33.
    ResultatScript r = h.AddCode(
        "If Count <> 3 Or Maisons.Count <> 0 Then Err.Raise 1000\n"
        "Persos(1).Vie = 10\n"
        "Persos.Item(2).Vie = 20\n"
        "t = 0\n"
        "For Each p In Persos\n  t = t + p.Vie\nNext\n"
        "If t <> 33 Then Err.Raise 1001\n"
        "If Not (Persos(3) Is Persos.Item(3)) Then Err.Raise 1002\n"
        "Maisons.Add Persos(1)\n"
        "If Maisons.Count <> 1 Then Err.Raise 1003\n");
    ASSERT_TRUE(r) << r.erreur.Texte();
    EXPECT_DOUBLE_EQ(a.vie, 10);
    EXPECT_DOUBLE_EQ(b.vie, 20);
    // Positions run from 1 to 3 here, so both 0 and 4 are out of range.
    EXPECT_EQ(h.AddCode("x = Persos(0).Vie").erreur.numero, 9);
    EXPECT_EQ(h.AddCode("x = Persos(4)").erreur.numero, 9);
    EXPECT_EQ(h.AddCode("For Each x In Me\nNext").erreur.numero, 451);
    EXPECT_EQ(h.AddCode("Maisons.Add Maisons").erreur.numero, 5);  // no cycle of collections
}

TEST(LiaisonTable, MembersKeepTheirRegistrationOrderAndTypes) {
    const auto& m = ClassePerso().Membres();
    ASSERT_GE(m.size(), 6u);
    EXPECT_EQ(m[0].nom, "Vivant");
    EXPECT_EQ(m[0].type, TypeVB::Boolean);
    EXPECT_EQ(m[1].type, TypeVB::Integer);
    EXPECT_EQ(m[2].type, TypeVB::Long);
    EXPECT_EQ(m[4].type, TypeVB::Single);
    EXPECT_EQ(m[5].type, TypeVB::String);
    EXPECT_EQ(m[6].genre, GenreMembre::Propriete);
    EXPECT_EQ(m[6].type, TypeVB::Double);
    // params holds the index alone; the value assigned to the property is not listed.
    EXPECT_EQ(m[7].params, std::vector<TypeVB>{TypeVB::Integer});
    EXPECT_EQ(m[11].genre, GenreMembre::Methode);
    EXPECT_EQ(m[11].defauts.size(), 3u);
}

TEST(LiaisonTable, SharedObjectsLiveAsLongAsTheScriptHoldsThem) {
    ClsScriptControl h;
    auto p = std::make_shared<Perso>();
    std::weak_ptr<Perso> faible = p;
    // The only shared_ptr is moved into the host, leaving the test a weak_ptr. expired() therefore
    // tells whether the host still holds the object.
    ASSERT_TRUE(h.AddObject("P", ClassePerso().Objet(std::move(p)), false));
    EXPECT_FALSE(faible.expired());
    ASSERT_TRUE(h.AddCode("P.Vie = 3"));
    EXPECT_DOUBLE_EQ(faible.lock()->vie, 3);
    EXPECT_EQ(h.AddCode("Vie = 3").erreur.numero, 0);  // without addMembers "Vie" is a plain variable
    // Reset drops the host's reference, which was the last one, so the Perso is destroyed here.
    h.Reset();
    EXPECT_TRUE(faible.expired());
}

}  // namespace

namespace {

// A collection of the game's own, bound through a table: a default member and For Each.
struct Tresors {
    std::vector<Perso*> items;
    int32_t Count() const { return static_cast<int32_t>(items.size()); }
    Perso* Item(int32_t k) const {
        // The check has to come before the subtraction: with k = 0, the cast of -1 to size_t would
        // give a huge index. Lever leaves the function by raising, and the script call reports
        // error 9.
        if (k < 1 || k > Count()) Lever(err::SubscriptOutOfRange);
        return items[static_cast<size_t>(k - 1)];
    }
};

TEST(LiaisonTable, DefaultMemberAndEnumerationOfABoundCollection) {
    static const ClasseScript<Tresors> classe = [] {
        ClasseScript<Tresors> k("Tresors");
        // ParDefaut makes Tresors(2) mean Tresors.Item(2). It finds the member whatever the case,
        // "item" for "Item".
        k.Lecture("Count", &Tresors::Count)
            .Lecture("Item", &Tresors::Item)
            .ParDefaut("item")
            .Enumeration([](Tresors& t, std::vector<Valeur>& v) {
                // For Each walks the values collected here. Each pointer is wrapped with the Perso
                // table, which is what makes p.Vie work in the loop.
                for (Perso* p : t.items) v.push_back(ClassePerso().Objet(p));
            });
        return k;
    }();
    // The host is given plain pointers to these objects. They are declared before it and so are
    // destroyed after it.
    Perso a, b;
    a.vie = 4;
    b.vie = 6;
    Tresors t{{&a, &b}};
    ClsScriptControl h;
    ASSERT_TRUE(h.AddObject("Tresors", classe.Objet(&t), true));
    ResultatScript r = h.AddCode(
        "s = 0\nFor Each p In Tresors\ns = s + p.Vie\nNext\n"
        "If s <> 10 Or Tresors(2).Vie <> 6 Or Item(1).Vie <> 4 Or Count <> 2 Then Err.Raise 1000\n");
    ASSERT_TRUE(r) << r.erreur.Texte();
    EXPECT_EQ(h.AddCode("x = Tresors(3)").erreur.numero, 9);
}

}  // namespace
