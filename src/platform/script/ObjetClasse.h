#pragma once
// An instance of a class a script declared: its fields, and the way back to the code of its methods.
// Class_Terminate runs when the last reference goes; objects still alive in reference cycles when
// their host is reset are emptied without it, so that no cycle outlives the reset.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/script/Arbre.h"
#include "platform/script/Valeur.h"

namespace ostra::script {

class Machine;

class ObjetClasse final : public ObjetScript {
public:
    // Where the instances of one host state are listed (for the reset).
    struct Registre {
        Machine* machine = nullptr;
        void* etat = nullptr;  // the machine's state the objects belong to
        std::vector<ObjetClasse*> objets;
    };

    ObjetClasse(std::shared_ptr<const Programme> prog, const ClasseDef& def, int module, Registre* registre);
    ~ObjetClasse() override;

    const void* Classe() const override { return def_; }
    std::string NomType() const override { return def_->nom; }
    int Chercher(std::string_view nomReplie) const override;
    int MembreParDefaut() const override { return def_->defaut; }
    Valeur Invoquer(Machine& m, int membre, Acces acces, Valeur* args, size_t n) override;
    ObjetClasse* CommeClasse() override { return this; }
    void Detruire() override;

    // Instances alive on this thread (tests).
    static int64_t Vivants();

    const ClasseDef& def() const { return *def_; }
    int module() const { return module_; }
    Registre* registre() const { return registre_; }
    // The host state is gone: no Class_Terminate any more, and the fields are dropped.
    void Fermer();

    std::vector<Valeur> champs;
    bool termine = false;  // Class_Terminate has run (or must not run)

private:
    std::shared_ptr<const Programme> prog_;
    const ClasseDef* def_;
    int module_;
    Registre* registre_;
    size_t place_ = 0;  // index in the registry
    Memoire* memoire_ = nullptr;
    int64_t charge_ = 0;
};

}  // namespace ostra::script
