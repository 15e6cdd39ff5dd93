#pragma once
// The language's built-in functions and constants.
#include <cstddef>
#include <string>

#include "platform/script/Valeur.h"

namespace ostra::script {

class Machine;

struct Fonction {
    const char* nom;
    int min;
    int max;
    bool brut;  // takes objects and arrays as they are (otherwise objects give their default value)
    Valeur (*f)(Machine& m, Valeur* a, size_t n);
};

int ChercherFonction(const std::string& replie);  // -1 when none
const Fonction& FonctionNumero(int numero);
bool ChercherConstante(const std::string& replie, Valeur& v);
// CBool, CInt, ...: error 458 as a statement, once they have run without an error.
bool FonctionConversion(int numero);
// Randomize: error 13 as a value.
bool FonctionInstruction(int numero);

}  // namespace ostra::script
