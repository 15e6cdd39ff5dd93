#pragma once
// The script binding of a character's public fields, made from the one field table, so that scripts see
// them by name, in declaration order and with their types (Me.Vie, Me.Nom...).
#include "characters/ClsJeuPerso.h"
#include "platform/script/ClasseScript.h"

const ostra::script::ClasseScript<ClsJeuPerso>& ClasseScriptPerso();
