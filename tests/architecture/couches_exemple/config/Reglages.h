#pragma once
#include "engine/Partie.h"
