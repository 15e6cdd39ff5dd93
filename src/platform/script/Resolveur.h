#pragma once
// Resolution of names: binds every name of a parsed program to a local, a global, a procedure, a
// built-in function or constant, or a name from outside (code added before, host objects).
#include "platform/script/Arbre.h"

namespace ostra::script {

class NomsExternes;

void ResoudreNoms(Programme& prog, const NomsExternes* externes, int module);

}  // namespace ostra::script
