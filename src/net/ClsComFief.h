#pragma once
// What the server last sent its clients about one fief and its castle (same index). Every value starts
// unknown (Souvenir), so the first comparison sends it.
#include <cstdint>
#include <vector>

#include "net/Souvenir.h"

class ClsJeuParam;

class ClsComFief {
public:
    template <class T>
    using S = ostra::net::Souvenir<T>;

    // Sizes the resource list from the rules and forgets every value.
    void Init(const ClsJeuParam& Parametres);

    S<double> Vie;
    S<double> MaxVie;               // the castle's whole maximum, exactly
    S<int32_t> RecuperationVie;     // the castle's double, rounded halves to even
    S<int16_t> Epoque;
    S<int32_t> NumeroEquipe;
    S<int32_t> TempsChangementEpoque;
    S<int32_t> NombreCitoyens, NombreMorts;
    S<int32_t> Empereur;
    // The castle's resources; an entry beyond the rules' count is added, unknown.
    S<double>& Definir_ressources(int16_t k);

private:
    std::vector<S<double>> ressources_;
};
