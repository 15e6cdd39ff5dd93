// Runs one VBScript file for the conformance tests. The script sees an object "Test" whose members are
// global names: Ok(condition, message) and Echo(text). Every failed Ok and any error escaping the script
// is printed with its line; the exit code is 1 when there was any, 0 otherwise.
// The random generator starts from its power-on state, Timer reads 43200.5 (noon) and the date is
// 15 March 2023, so runs repeat.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "base/Encodage.h"
#include "base/Hasard.h"
#include "base/Horloge.h"
#include "platform/script/ClsScriptControl.h"
#include "platform/script/Operations.h"

using namespace ostra::script;

namespace {

class ObjetTest final : public ObjetScript {
public:
    int echecs = 0;
    int verifications = 0;

    const void* Classe() const override { return &echecs; }
    std::string NomType() const override { return "Test"; }
    int Chercher(std::string_view r) const override {
        if (r == "ok") return 0;
        if (r == "echo") return 1;
        return -1;
    }
    Valeur Invoquer(Machine& m, int membre, Acces, Valeur* a, size_t n) override {
        if (membre == 0) {
            if (n < 1 || n > 2) Lever(450);
            ++verifications;
            if (!Condition(m.Scalaire(a[0]))) {
                ++echecs;
                std::cout << "FAIL line " << m.LigneCourante() << ": " << (n > 1 ? VersTexte(m.Scalaire(a[1])) : "")
                          << "\n";
            }
            return {};
        }
        if (n != 1) Lever(450);
        std::cout << VersTexte(m.Scalaire(a[0])) << "\n";
        return {};
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vbs_run FILE\n";
        return 2;
    }
    std::ifstream f(argv[1], std::ios::binary);
    if (!f) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 2;
    }
    std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::string texte = ostra::Decoder(octets).texte;

    ostra::Hasard::Reinitialiser();
    ostra::Horloge::Injecter([] { return 43200.5f; });
    ostra::Horloge::InjecterJour([] { return 45000; });  // 15 March 2023

    auto* test = new ObjetTest;
    Valeur garde = Valeur::Objet(test);
    ClsScriptControl hote;
    hote.DefinirAllowUI(false);
    // Far above the game's budget, so that the timing programs run to their end.
    hote.DefinirBudget(1'000'000'000);
    hote.Reset();
    hote.AddObject("Test", garde, true);
    ResultatScript r = hote.AddCode(texte);
    bool echec = test->echecs > 0;
    if (!r) {
        std::cout << "ERROR " << r.erreur.Texte() << "\n";
        echec = true;
    }
    // A file that ran no check at all (a script that stopped early, or a file that is no test) fails.
    if (test->verifications == 0) {
        std::cout << "ERROR no check ran\n";
        echec = true;
    }
    std::cout << argv[1] << ": " << test->verifications << " checks, " << test->echecs << " failed\n";
    return echec ? 1 : 0;
}
