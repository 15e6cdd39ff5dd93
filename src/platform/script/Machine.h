#pragma once
// Runs compiled scripts: the module variables of the code added so far, the objects added by the host,
// the Err object, the call frames, the instruction budget and the stack guard.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/script/Analyseur.h"
#include "platform/script/Arbre.h"
#include "platform/script/ErreurScript.h"
#include "platform/script/ObjetClasse.h"

namespace ostra::script {

struct Cadre;

class Machine final : public NomsExternes {
public:
    Machine();
    ~Machine() override;
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // Drops every module and every object.
    void Reinitialiser();
    // Adds an object under a name; with `membres`, its members become global names too (the first
    // object added wins where two share a name). False when the name is taken.
    bool AjouterObjet(const std::string& nom, const Valeur& objet, bool membres);
    // Key of what compiled code depends on besides its text: the objects and the modules added.
    std::string Signature() const;
    // Index the next module will take.
    int ProchainModule() const { return static_cast<int>(etat_->modules.size()); }
    // Adds a compiled module and runs its top-level statements. Throws ExceptionScript.
    void AjouterModule(std::shared_ptr<const Programme> prog);
    // Runs a procedure of the modules (the last defined wins). Throws ExceptionScript.
    Valeur Executer(const std::string& procedure, std::vector<Valeur> args);
    bool ProcedureExiste(const std::string& procedure) const;

    // Statements and loop turns a call may run before it is stopped (0: no limit).
    void DefinirBudget(uint64_t instructions) { budgetInitial_ = instructions; }
    // Bytes the scripts may hold (256 MiB unless changed) and hold now.
    void DefinirPlafondMemoire(int64_t octets) { memoire_->plafond = octets; }
    int64_t MemoireTenue() const { return memoire_->octets; }

    bool Chercher(const std::string& replie, Liaison& l) const override;
    bool ChercherClasse(const std::string& replie, Liaison& l) const override;

    // -- classes --
    Valeur Instancier(int module, int classe);
    Valeur InvoquerClasse(ObjetClasse& o, int membre, Acces acces, Valeur* args, size_t n);
    // A method called with its arguments as written, so that variables go by reference.
    Valeur AppelerMethode(ObjetClasse& o, int membre, Acces acces, const Args& args);
    ObjetClasse* Moi() const;
    // Runs Class_Terminate; its errors are dropped.
    void Terminer(ObjetClasse& o);

    // -- used by the tree and the built-in functions --
    // An object's default value (its default member read without arguments); other values as they are.
    Valeur Scalaire(const Valeur& v);
    Valeur LireMembre(const Valeur& objet, int membre, Acces acces, Valeur* args, size_t n);
    Valeur* Variable(const Liaison& l);
    // `rapides`, when given, says which arguments are local variables or literals (one per argument).
    Valeur AppelerProc(int module, int index, const Args& args, ObjetClasse* moi = nullptr,
                       const ArgRapide* rapides = nullptr, CacheProc* cache = nullptr);
    Valeur AppelerProcValeurs(int module, int index, Valeur* args, size_t n, ObjetClasse* moi = nullptr);
    Flux ExecBloc(const Bloc& b);
    // budget_ 0 means no limit: counting down from it wraps to a count no run reaches.
    void Compter() {
        if (--budget_ == 0) DepasserBudget();
    }
    // Big texts and arrays cost instructions too: one per 4 KiB built, so that a short loop of huge
    // strings is stopped like a long loop.
    void Facturer(size_t octets) {
        size_t unites = octets / 4096;
        if (budget_ == 0 || unites == 0) return;
        if (unites >= budget_) DepasserBudget();
        budget_ -= unites;
    }
    void FacturerValeur(const Valeur& v) {
        if (v.EstTexte()) Facturer(v.s().size());
        else if (v.EstTableau()) Facturer(v.a()->elems.size() * sizeof(Valeur));
    }
    void ErreurAttrapee(const ExceptionScript& e);
    void EffacerErr();
    ObjetScript* Err() const { return err_; }
    Cadre* cadre() const { return cadre_; }
    // The running procedure's variables (its frame's slots).
    Valeur** vars() const { return vars_; }
    // Line of the statement running (0 outside a run).
    int LigneCourante() const;
    void DefinirReprise(bool reprendre);
    const Valeur& Objet(int k) const { return courant_->objets[static_cast<size_t>(k)].valeur; }

    // Err's state.
    int errNumero = 0;
    std::string errDescription;
    std::string errSource;
    std::string errAideFichier;
    int errAideContexte = 0;

private:
    struct ModuleVivant {
        std::shared_ptr<const Programme> prog;
        std::vector<Valeur> globaux;
    };
    struct ObjetHote {
        std::string nom;
        std::string replie;
        Valeur valeur;
        bool membres = false;
    };
    // What the host has added since the last reset. A run keeps the state it started in alive, so that
    // the game may reset and run the same host again from inside a member a script called.
    struct Etat {
        explicit Etat(Machine* m) {
            registre.machine = m;
            registre.etat = this;
        }
        ~Etat();
        Etat(const Etat&) = delete;
        Etat& operator=(const Etat&) = delete;
        std::deque<ModuleVivant> modules;  // a deque: adding never moves what running code points to
        // Tells states apart, even one made where a dead one was: what a call site found in one state
        // holds only there.
        uint64_t numero = ++compteur;
        static inline uint64_t compteur = 0;
        std::deque<ObjetHote> objets;
        ObjetClasse::Registre registre;    // instances of the scripts' classes
    };
    // Releases what a state's modules hold (running Class_Terminate), then empties the objects left
    // in reference cycles.
    void Fermer(Etat& e);
    class Entree;
    [[noreturn]] void DepasserBudget();
    void VerifierPile();
    void InitialiserTableaux(const Portee& p, Valeur** vars);
    Valeur Appeler(const Procedure& p, Cadre& c);

    std::shared_ptr<Etat> etat_ = std::make_shared<Etat>(this);  // what is being built
    Etat* courant_ = nullptr;                                 // what the running code sees
    int profondeur_ = 0;                                      // runs inside runs
    ObjetScript* err_ = nullptr;
    Cadre* cadre_ = nullptr;
    Valeur** vars_ = nullptr;  // cadre_->vars
    void PoserCadre(Cadre* c);
    uint64_t budgetInitial_ = 0;
    uint64_t budget_ = 0;
    uintptr_t basePile_ = 0;
    Memoire* memoire_ = nullptr;  // what this host's scripts hold
};

}  // namespace ostra::script
