#pragma once
// An object that start-up creates but whose class is not built yet. It exists, so that the program
// starts and the order of start-up holds; any use of it throws ostra::NonConstruit naming the object
// and its class.
#include <string>

#include "base/Erreurs.h"

class ObjetNonConstruit {
public:
    ObjetNonConstruit(std::string nom, std::string classe) : nom_(std::move(nom)), classe_(std::move(classe)) {}
    const std::string& Nom() const { return nom_; }
    const std::string& Classe() const { return classe_; }
    [[noreturn]] void Utiliser(const std::string& membre) const {
        ostra::PasEncoreConstruit(nom_ + "." + membre, classe_);
    }

private:
    std::string nom_;
    std::string classe_;
};
