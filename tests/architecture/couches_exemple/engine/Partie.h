#pragma once
#include "config/Reglages.h"
