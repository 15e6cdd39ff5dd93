// Value rules of the interpreter: conversions, arithmetic types, comparison, text forms.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/script/ErreurScript.h"
#include "platform/script/Operations.h"

using namespace ostra::script;

namespace {

// Runs f and gives the number of the script error it raised, or 0 if it returned normally. The
// result of f is dropped, and an exception of another type passes through and fails the test.
int NumeroErreur(auto f) {
    try {
        f();
    } catch (const ExceptionScript& e) {
        return e.erreur.numero;
    }
    return 0;
}

TEST(ValeurScript, IntegerConversionsRoundHalfToEven) {
    struct Cas {
        double x;
        int attendu;
    };
    // Ties go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. The last two
    // values lie just beside a tie and go to the nearest integer.
    for (Cas c : {Cas{0.5, 0}, Cas{1.5, 2}, Cas{2.5, 2}, Cas{3.5, 4}, Cas{-0.5, 0}, Cas{-1.5, -2}, Cas{-2.5, -2},
                  Cas{2.4999, 2}, Cas{2.5001, 3}}) {
        EXPECT_EQ(VersInteger(Valeur::Double(c.x)), c.attendu) << c.x;
        EXPECT_EQ(VersLong(Valeur::Double(c.x)), c.attendu) << c.x;
    }
}

TEST(ValeurScript, OutOfRangeConversionsOverflow) {
    // The range is judged after rounding. 32767.5 goes to the even 32768, which is too large,
    // whereas -32768.5 goes to -32768, which fits.
    EXPECT_EQ(NumeroErreur([] { VersInteger(Valeur::Double(32767.5)); }), err::Overflow);
    EXPECT_EQ(NumeroErreur([] { VersInteger(Valeur::Double(-32768.5)); }), 0);  // rounds to -32768
    EXPECT_EQ(NumeroErreur([] { VersInteger(Valeur::Long(40000)); }), err::Overflow);
    EXPECT_EQ(NumeroErreur([] { VersLong(Valeur::Double(2147483647.5)); }), err::Overflow);
    EXPECT_EQ(NumeroErreur([] { VersByte(Valeur::Integer(-1)); }), err::Overflow);
    EXPECT_EQ(NumeroErreur([] { VersSingle(Valeur::Double(1e39)); }), err::Overflow);
    // NaN compares false with both bounds, so a test for "below the minimum or above the maximum"
    // would let it through.
    EXPECT_EQ(NumeroErreur([] { VersLong(Valeur::Double(std::nan(""))); }), err::Overflow);
    EXPECT_EQ(NumeroErreur([] { VersLong(Valeur::Null()); }), err::InvalidNull);
    EXPECT_EQ(NumeroErreur([] { VersLong(Valeur::String("x")); }), err::TypeMismatch);
}

TEST(ValeurScript, TextsReadAsNumbers) {
    struct Cas {
        const char* t;
        // Empty when the text is not a number, which keeps that case apart from a text that reads
        // as 0.
        std::optional<double> attendu;
    };
    // The whole text must be a number: outer spaces are accepted, but "1 2", "1e" and "1,5" are
    // refused, and so is an empty text. Four hexadecimal digits are read as a signed 16-bit value,
    // so &HFFFF is -1 while &HFF is 255.
    for (const Cas& c : {Cas{"12", 12.0}, Cas{" -3.5 ", -3.5}, Cas{"1e3", 1000.0}, Cas{".5", 0.5}, Cas{"5.", 5.0},
                         Cas{"&HFF", 255.0}, Cas{"&HFFFF", -1.0}, Cas{"&O17", 15.0}, Cas{"+2", 2.0},
                         Cas{"", std::nullopt}, Cas{" ", std::nullopt}, Cas{"1e", std::nullopt}, Cas{"1,5", std::nullopt},
                         Cas{"abc", std::nullopt}, Cas{"1 2", std::nullopt}, Cas{"&H", std::nullopt}}) {
        EXPECT_EQ(TexteVersNombre(c.t), c.attendu) << c.t;
    }
}

TEST(ValeurScript, NumbersWrittenAsVbscriptWritesThem) {
    struct Cas {
        double x;
        // The number of significant digits kept: 1/3 is written with 15 or with 7 of them.
        int chiffres;
        const char* attendu;
    };
    // Large numbers change to the exponent form when they need more than 15 digits:
    // 123456789012345 stays plain, 1e15 does not. Small ones change between 0.0001 and 0.00001.
    // The exponent has a sign and at least two digits.
    for (const Cas& c : {Cas{0, 15, "0"}, Cas{1.5, 15, "1.5"}, Cas{-2.25, 15, "-2.25"}, Cas{1e15, 15, "1E+15"},
                         Cas{123456789012345.0, 15, "123456789012345"}, Cas{0.0001, 15, "0.0001"},
                         Cas{0.00001, 15, "1E-05"}, Cas{1.0 / 3, 15, "0.333333333333333"}, Cas{1.0 / 3, 7, "0.3333333"},
                         Cas{1e100, 15, "1E+100"}, Cas{2.5e-10, 15, "2.5E-10"}, Cas{100, 15, "100"}}) {
        EXPECT_EQ(EcrireNombre(c.x, c.chiffres), c.attendu) << c.x;
    }
    // Widened to a Double, 0.1f is 0.100000001490116 at 15 digits, so a Single has to be written
    // with fewer.
    EXPECT_EQ(VersTexte(Valeur::Single(0.1f)), "0.1");
    EXPECT_EQ(VersTexte(Valeur::Boolean(true)), "True");
}

TEST(ValeurScript, ArithmeticResultTypes) {
    struct Cas {
        Valeur a, b;
        Type attendu;
    };
    // The values matter as well as the types: a sum that does not fit moves to a wider type, as
    // 255 + 1 does from Byte to Integer and 32767 + 1 from Integer to Long. Single with Long gives
    // Double, since a Single cannot hold every Long exactly. Null wins over a number.
    const Cas cas[] = {
        {Valeur::Integer(1), Valeur::Integer(2), Type::Integer},
        {Valeur::Integer(32767), Valeur::Integer(1), Type::Long},
        {Valeur::Long(2147483647), Valeur::Integer(1), Type::Double},
        {Valeur::Byte(1), Valeur::Byte(2), Type::Byte},
        {Valeur::Byte(255), Valeur::Byte(1), Type::Integer},
        {Valeur::Boolean(true), Valeur::Boolean(true), Type::Integer},
        {Valeur::Single(1), Valeur::Integer(1), Type::Single},
        {Valeur::Single(1), Valeur::Long(1), Type::Double},
        {Valeur::Integer(1), Valeur::Double(1), Type::Double},
        {Valeur::String("1"), Valeur::Integer(1), Type::Double},
        {Valeur(), Valeur(), Type::Integer},
        {Valeur::Null(), Valeur::Integer(1), Type::Null},
    };
    for (const Cas& c : cas) EXPECT_EQ(Ajouter(c.a, c.b).type(), c.attendu) << NomType(c.a) << "+" << NomType(c.b);
    // Two texts are joined, whereas a text and a number are added, as in the table above.
    EXPECT_EQ(Ajouter(Valeur::String("a"), Valeur::String("b")).s(), "ab");
    // Kept in 16 bits, the product would wrap to -25536.
    EXPECT_EQ(Multiplier(Valeur::Integer(200), Valeur::Integer(200)).i(), 40000);
    EXPECT_EQ(Negatif(Valeur::Integer(-32768)).type(), Type::Long);
}

TEST(ValeurScript, IntegerDivisionAndModulo) {
    // Division drops the fraction towards zero: -3.5 gives -3, not -4. The remainder then takes
    // the sign of the dividend, -7 = 3 * -2 - 1.
    EXPECT_EQ(DiviserEntier(Valeur::Integer(-7), Valeur::Integer(2)).i(), -3);
    EXPECT_EQ(Modulo(Valeur::Integer(-7), Valeur::Integer(3)).i(), -1);
    EXPECT_EQ(Modulo(Valeur::Double(5.5), Valeur::Integer(3)).i(), 0);  // 5.5 rounds to 6
    EXPECT_EQ(DiviserEntier(Valeur::Long(100000), Valeur::Integer(3)).type(), Type::Long);
    EXPECT_EQ(NumeroErreur([] { Modulo(Valeur::Integer(1), Valeur::Integer(0)); }), err::DivisionByZero);
    EXPECT_EQ(NumeroErreur([] { Diviser(Valeur::Integer(1), Valeur::Integer(0)); }), err::DivisionByZero);
    // Zero over zero is reported as an overflow, unlike any other number over zero.
    EXPECT_EQ(NumeroErreur([] { Diviser(Valeur::Integer(0), Valeur::Integer(0)); }), err::Overflow);
    // The quotient, 2147483648, is one more than a Long can hold. The same division on C++ int32_t
    // values is undefined, so this case has to be caught before dividing.
    EXPECT_EQ(NumeroErreur([] { DiviserEntier(Valeur::Long(INT32_MIN), Valeur::Integer(-1)); }), err::Overflow);
}

TEST(ValeurScript, LogicalOperatorsAreBitwiseOnNumbers) {
    // In binary, 12 is 1100 and 10 is 1010: And gives 1000, Or 1110 and Xor 0110.
    EXPECT_EQ(Et(Valeur::Integer(12), Valeur::Integer(10)).i(), 8);
    EXPECT_EQ(Ou(Valeur::Integer(12), Valeur::Integer(10)).i(), 14);
    EXPECT_EQ(OuExclusif(Valeur::Integer(12), Valeur::Integer(10)).i(), 6);
    // Inverting every bit of 0 gives -1, which is also the numeric value of True.
    EXPECT_EQ(Non(Valeur::Integer(0)).i(), -1);
    EXPECT_EQ(Non(Valeur::Boolean(true)).type(), Type::Boolean);
    EXPECT_EQ(Et(Valeur::Long(100000), Valeur::Integer(1)).type(), Type::Long);
    EXPECT_EQ(Equivalent(Valeur::Integer(5), Valeur::Integer(5)).i(), -1);
    EXPECT_EQ(Implique(Valeur::Boolean(true), Valeur::Boolean(false)).i(), 0);
    // Null acts as an unknown. And with False is False whatever the unknown is, and Or with True
    // is True; in the other two cases the result depends on it and stays Null.
    EXPECT_TRUE(Et(Valeur::Null(), Valeur::Boolean(true)).EstNull());
    EXPECT_EQ(Et(Valeur::Null(), Valeur::Boolean(false)).type(), Type::Boolean);
    EXPECT_TRUE(Ou(Valeur::Null(), Valeur::Boolean(false)).EstNull());
    EXPECT_EQ(Ou(Valeur::Null(), Valeur::Boolean(true)).i(), -1);
    // The operands are first converted to whole numbers, and 3e10 does not fit a Long.
    EXPECT_EQ(NumeroErreur([] { Et(Valeur::Double(3e10), Valeur::Integer(1)); }), err::Overflow);
}

TEST(ValeurScript, ComparisonRules) {
    EXPECT_EQ(Ordre(Valeur::Integer(1), Valeur::String("0")), -1);  // a number is below any text
    // An empty value equals both the empty text and zero, although a number and a text never
    // compare as equal.
    EXPECT_EQ(Ordre(Valeur(), Valeur::String("")), 0);
    EXPECT_EQ(Ordre(Valeur(), Valeur::Integer(0)), 0);
    // By default the order is that of the character codes, so "B" (66) comes before "a" (97). The
    // third argument makes the comparison ignore case, accented letters included.
    EXPECT_EQ(Ordre(Valeur::String("B"), Valeur::String("a")), -1);
    EXPECT_EQ(Ordre(Valeur::String("B"), Valeur::String("b"), true), 0);
    EXPECT_EQ(Ordre(Valeur::String("É"), Valeur::String("é"), true), 0);
    EXPECT_EQ(Ordre(Valeur::Boolean(true), Valeur::Integer(-1)), 0);
    EXPECT_TRUE(Comparer(Comparaison::Egal, Valeur::Null(), Valeur::Integer(1)).EstNull());
    EXPECT_EQ(NumeroErreur([] { Ordre(Valeur::Nothing(), Valeur::Integer(1)); }), err::TypeMismatch);
}

TEST(ValeurScript, ConditionAndBooleanConversion) {
    // A Null condition counts as false, while converting Null to a Boolean, at the end of this
    // test, is an error.
    EXPECT_FALSE(Condition(Valeur::Null()));
    EXPECT_TRUE(VersBool(Valeur::String(" TRUE ")));
    EXPECT_FALSE(VersBool(Valeur::String("0")));
    // The number is compared with zero as it is; rounded to an integer first, 0.1 would become
    // False.
    EXPECT_TRUE(VersBool(Valeur::Double(0.1)));
    EXPECT_EQ(NumeroErreur([] { VersBool(Valeur::String("oui")); }), err::TypeMismatch);
    EXPECT_EQ(NumeroErreur([] { VersBool(Valeur::Null()); }), err::InvalidNull);
}

TEST(ValeurScript, TextsCountCharactersNotBytes) {
    // In UTF-8 the two accented letters take two bytes each, so these 4 characters fill 6 bytes.
    // Characters are numbered from 0 below: number 2 is the "j", after one byte for "d" and two
    // for "é".
    EXPECT_EQ(LongueurCar("déjà"), 4u);
    EXPECT_EQ(OctetDuCar("déjà", 2), 3u);
    EXPECT_EQ(MajusculesTexte("œuf ÿ à"), "ŒUF Ÿ À");
    EXPECT_EQ(MinusculesTexte("ÀÉÎ"), "àéî");
    EXPECT_EQ(MinusculesTexte(std::string("\xC3", 1)), std::string("\xC3", 1));  // a cut sequence stays as it is
}

TEST(ValeurScript, SharedBlocksAreCountedAndFreed) {
    Valeur a = Valeur::String("texte");
    {
        Valeur b = a;
        // The move hands over b's reference instead of adding one, so the count is 2, for a and c,
        // and not 3.
        Valeur c = std::move(b);
        EXPECT_EQ(a.bloc()->refs, 2u);
    }
    EXPECT_EQ(a.bloc()->refs, 1u);
    // Storing a number gives up the last reference to the text block.
    a = Valeur::Integer(3);
    EXPECT_EQ(a.i(), 3);
}

}  // namespace
