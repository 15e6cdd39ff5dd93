#pragma once
// Errors of scripts: VBScript's numbers and descriptions, with the place they were raised.
#include <exception>
#include <string>

namespace ostra::script {

namespace err {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int SubscriptOutOfRange = 9;
constexpr int ArrayFixed = 10;
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int OutOfStack = 28;
constexpr int SubNotDefined = 35;
constexpr int PermissionDenied = 70;
constexpr int ObjectNotSet = 91;
constexpr int InvalidNull = 94;
constexpr int ObjectRequired = 424;
constexpr int NoSuchMember = 438;
constexpr int ArgNotOptional = 449;
constexpr int WrongArgCount = 450;
constexpr int NotCollection = 451;
constexpr int KeyExists = 457;
constexpr int VariableUndefined = 500;
constexpr int IllegalAssignment = 501;
// Compilation errors.
constexpr int Syntax = 1002;
constexpr int ExpectedRParen = 1006;
constexpr int ExpectedIdentifier = 1010;
constexpr int ExpectedEquals = 1011;
constexpr int ExpectedEnd = 1014;
constexpr int ExpectedThen = 1017;
constexpr int ExpectedWend = 1018;
constexpr int ExpectedLoop = 1019;
constexpr int ExpectedNext = 1020;
constexpr int ExpectedCase = 1021;
constexpr int ExpectedExpression = 1023;
constexpr int ExpectedStatement = 1024;
constexpr int ExpectedEndOfStatement = 1025;
constexpr int ExpectedInteger = 1026;
constexpr int InvalidNumber = 1031;
constexpr int InvalidCharacter = 1032;
constexpr int UnterminatedString = 1033;
constexpr int InvalidExit = 1039;
constexpr int NameRedefined = 1041;
constexpr int ExpectedLiteral = 1045;
constexpr int ExpectedIn = 1046;
constexpr int AutomationType = 458;
constexpr int ClassNotDefined = 506;
// Our own: a script that ran past its instruction budget.
constexpr int Budget = 9001;
}  // namespace err

// VBScript's description of an error number ("Unknown runtime error" when it has none).
const char* DescriptionErreur(int numero);

struct ErreurScript {
    int numero = 0;
    std::string description;
    std::string source;     // "Microsoft VBScript runtime error", "... compilation error", or Err.Source
    int ligne = 0;          // 1-based, 0 when unknown
    int colonne = 0;        // syntax errors only
    std::string procedure;  // procedure running when raised, empty at top level
    std::string nom;        // name the error is about, shown after the description in Texte()
    std::string aideFichier;
    int aideContexte = 0;
    std::string Texte() const;  // one line, for logs and test output
};

// Thrown inside the interpreter; never crosses the host's boundary.
class ExceptionScript : public std::exception {
public:
    explicit ExceptionScript(ErreurScript e) : erreur(std::move(e)) {}
    const char* what() const noexcept override { return erreur.description.c_str(); }
    ErreurScript erreur;
    bool fatale = false;  // not caught by On Error Resume Next (instruction budget)
    bool place = false;   // line and procedure already filled in
};

[[noreturn]] void Lever(int numero);
[[noreturn]] void Lever(int numero, std::string description);
// A compilation error at a place of the text (the parser's and the name resolver's).
[[noreturn]] void ErreurCompilation(int numero, int ligne, int colonne, std::string description = {});

}  // namespace ostra::script
