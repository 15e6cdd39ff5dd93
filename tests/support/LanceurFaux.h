#pragma once
// A launcher that starts nothing: it notes each program asked for, and the test decides when and how
// each one ends. Installed for the life of the object; the plain launcher is put back afterwards.
#include <string>
#include <utility>
#include <vector>

#include "platform/process/LanceurProgrammes.h"

class LanceurFaux {
public:
    struct Lancement {
        std::vector<std::string> arguments;
        ostra::LanceurProgrammes::Fin fin;
        bool termine = false;
    };

    LanceurFaux() {
        auto l = std::make_unique<Installe>(*this);
        ostra::InstallerLanceur(std::move(l));
    }
    ~LanceurFaux() { ostra::InstallerLanceur(nullptr); }
    LanceurFaux(const LanceurFaux&) = delete;
    LanceurFaux& operator=(const LanceurFaux&) = delete;

    const std::vector<Lancement>& Lancements() const { return lancements_; }
    // Ends the i-th program with the result (0: it opened the file; otherwise its failure).
    void Terminer(size_t i, int resultat) {
        auto& l = lancements_.at(i);
        if (l.termine) return;
        l.termine = true;
        if (l.fin) l.fin(resultat);
    }

private:
    class Installe : public ostra::LanceurProgrammes {
    public:
        explicit Installe(LanceurFaux& f) : f_(f) {}
        void Lancer(const std::vector<std::string>& arguments, Fin fin) override {
            f_.lancements_.push_back({arguments, std::move(fin), false});
        }

    private:
        LanceurFaux& f_;
    };

    std::vector<Lancement> lancements_;
};
