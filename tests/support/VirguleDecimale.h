#pragma once
// Numbers shown on screen with a comma as their decimal separator, as a system set to such a locale
// shows them, while this object lives; the program's own locale again after.
#include <locale>
#include <optional>

#include "base/Valeurs.h"

class VirguleDecimale {
public:
    VirguleDecimale() { ostra::InjecterLocaleAffichage(std::locale(std::locale::classic(), new Virgule)); }
    ~VirguleDecimale() { ostra::InjecterLocaleAffichage(std::nullopt); }
    VirguleDecimale(const VirguleDecimale&) = delete;
    VirguleDecimale& operator=(const VirguleDecimale&) = delete;

private:
    struct Virgule : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
};
