/*
 * Builds, throws and prints script errors. Lever serves runtime errors and ErreurCompilation
 * serves errors at a known place in the text; both fill an ErreurScript, throw it inside an
 * ExceptionScript and do not return. Lever leaves source, line and procedure unset for code
 * further up to fill in, while ErreurCompilation sets its own source and position and marks the
 * exception as placed.
 */
#include "platform/script/ErreurScript.h"

namespace ostra::script {

// The result is a string literal and is never null, so callers can keep the pointer or build a
// std::string from it without a test. Numbers raised directly, such as 14 for texts that are too
// long, need a case here too, or they are shown with the default description.
const char* DescriptionErreur(int numero) {
    switch (numero) {
        case 5: return "Invalid procedure call or argument";
        case 6: return "Overflow";
        case 7: return "Out of memory";
        case 9: return "Subscript out of range";
        case 10: return "This array is fixed or temporarily locked";
        case 11: return "Division by zero";
        case 13: return "Type mismatch";
        case 14: return "Out of string space";
        case 28: return "Out of stack space";
        case 35: return "Sub or Function not defined";
        case 51: return "Internal error";
        case 70: return "Permission denied";
        case 91: return "Object variable not set";
        case 92: return "For loop not initialized";
        case 94: return "Invalid use of Null";
        case 424: return "Object required";
        case 429: return "ActiveX component can't create object";
        case 438: return "Object doesn't support this property or method";
        case 449: return "Argument not optional";
        case 450: return "Wrong number of arguments or invalid property assignment";
        case 451: return "Object not a collection";
        case 430: return "Class doesn't support Automation";
        case 445: return "Object doesn't support this action";
        case 458: return "Variable uses an Automation type not supported in VBScript";
        case 506: return "Class not defined";
        case 457: return "This key is already associated with an element of this collection";
        case 500: return "Variable is undefined";
        case 501: return "Illegal assignment";
        case 505: return "Invalid or unqualified reference";
        case 1002: return "Syntax error";
        case 1005: return "Expected '('";
        case 1006: return "Expected ')'";
        case 1010: return "Expected identifier";
        case 1011: return "Expected '='";
        case 1014: return "Expected 'End'";
        case 1017: return "Expected 'Then'";
        case 1018: return "Expected 'Wend'";
        case 1019: return "Expected 'Loop'";
        case 1020: return "Expected 'Next'";
        case 1021: return "Expected 'Case'";
        case 1023: return "Expected expression";
        case 1024: return "Expected statement";
        case 1025: return "Expected end of statement";
        case 1026: return "Expected integer constant";
        case 1031: return "Invalid number";
        case 1032: return "Invalid character";
        case 1033: return "Unterminated string constant";
        case 1039: return "Invalid 'exit' statement";
        case 1040: return "Invalid 'for' loop control variable";
        case 1041: return "Name redefined";
        case 1044: return "Cannot use parentheses when calling a Sub";
        case 1045: return "Expected literal constant";
        case 1046: return "Expected 'In'";
        case 1048: return "Must be defined inside a Class";
        case 1052: return "Cannot have multiple default property/method in a Class";
        case 1053: return "Class initialize or terminate do not have arguments";
        case 1054: return "Property Set or Let must have at least one argument";
        case 1056: return "'Default' can be specified only on 'Property Get'";
        case 1057: return "'Default' must also be 'Public'";
        case 1058: return "'Default' can only be on Property Get";
        case err::Budget: return "Script stopped: too many instructions";
        default: return "Unknown runtime error";
    }
}

std::string ErreurScript::Texte() const {
    std::string t = source.empty() ? std::string("Script error") : source;
    t += " " + std::to_string(numero) + ": " + description;
    if (!nom.empty()) t += ": '" + nom + "'";
    // The column is shown inside the line's parentheses, so a column without a line is left out.
    if (ligne > 0) {
        t += " (line " + std::to_string(ligne);
        if (colonne > 0) t += ", column " + std::to_string(colonne);
        t += ")";
    }
    if (!procedure.empty()) t += " in " + procedure;
    return t;
}

void Lever(int numero) { Lever(numero, DescriptionErreur(numero)); }

// The source stays empty on purpose of the rule in Garder, which labels an error without a source
// as a runtime error.
void Lever(int numero, std::string description) {
    ErreurScript e;
    e.numero = numero;
    e.description = std::move(description);
    throw ExceptionScript(std::move(e));
}

void ErreurCompilation(int numero, int ligne, int colonne, std::string description) {
    ErreurScript e;
    e.numero = numero;
    // An empty description asks for the usual text of the number; a caller gives its own when it
    // can say more.
    e.description = description.empty() ? DescriptionErreur(numero) : std::move(description);
    e.source = "Microsoft VBScript compilation error";
    e.ligne = ligne;
    e.colonne = colonne;
    ExceptionScript x(std::move(e));
    // Marks the position as already known. The constructor takes just the error, so the flag is
    // set on a named object before the throw.
    x.place = true;
    throw x;
}

}  // namespace ostra::script
