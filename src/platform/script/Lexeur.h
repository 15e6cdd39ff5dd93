#pragma once
// Cuts a script text into tokens: names and keywords without regard to case, comments (' and Rem) and
// `_` line continuations dropped, `:` and line ends kept as statement separators.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/Valeur.h"

namespace ostra::script {

enum class Jeton : uint8_t {
    Fin,
    FinLigne,
    DeuxPoints,
    Nom,
    MotCle,
    Nombre,
    Texte,
    ParG,
    ParD,
    Virgule,
    Point,
    Egal,
    Different,
    Inferieur,
    Superieur,
    InferieurEgal,
    SuperieurEgal,
    Plus,
    Moins,
    Fois,
    Divise,
    DiviseEntier,
    Puissance,
    Concat,
};

enum class MotCle : uint8_t {
    Aucun,
    And, ByRef, ByVal, Call, Case, Class, Const, Dim, Do, Each, Else, ElseIf, Empty, End, Eqv, Erase, Exit,
    False, For, Function, If, Imp, In, Is, Loop, Mod, Next, Not, Nothing, Null, On, Option, Or, Private,
    Public, ReDim, Select, Set, Sub, Then, To, True, Until, Wend, While, With, Xor,
};

struct Lexeme {
    Jeton type = Jeton::Fin;
    MotCle mot = MotCle::Aucun;
    std::string texte;  // name as written, or the text of a string literal
    Valeur nombre;
    int ligne = 1;
    int colonne = 1;
    bool espace = false;  // blanks just before it (".x" after a blank is a With member, not a member)
};

// Throws ExceptionScript (compilation error with line and column) on a bad character, number or string.
std::vector<Lexeme> Decouper(std::string_view source);

// Folds a name for lookups (ASCII and Latin-1 letters).
std::string ReplierNom(std::string_view nom);

}  // namespace ostra::script
