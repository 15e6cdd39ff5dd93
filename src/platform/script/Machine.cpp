/*
 * Runs parsed scripts by walking their tree: expressions give values, and statements return a Flux
 * that tells the enclosing blocks and loops whether to go on. A call from outside enters through
 * Entree, which installs the state, the stack base and the budget; Appeler then makes one Cadre
 * current for each procedure call and puts the caller's back on return and on throw. Script errors
 * are C++ exceptions, placed by the innermost frame and, when that frame resumes on error, caught
 * statement by statement and copied into Err. Arithmetic on Integer, Long and Double first tries a
 * number path that only reads; when it gives up, the general rules start again from the beginning.
 */
#include "platform/script/Machine.h"

#include <cmath>
#include <new>
#include <stdexcept>

#include "base/Sanitiseur.h"
#include "platform/script/Fonctions.h"
#include "platform/script/Lexeur.h"

// Hot helpers are forced inline in optimised builds only. Not in unoptimised builds, which would give
// every inlined temporary its own stack slot (scripts would get far fewer nested calls), nor under the
// sanitizers, whatever their level: forced there, the few hundred compact statement forms below took half
// as long again to compile, for a speed no one needs in that build.
#if defined(__OPTIMIZE__) && !defined(OSTRA_SOUS_ASAN)
#define OSTRA_VITE [[gnu::always_inline]]
#else
#define OSTRA_VITE
#endif

namespace ostra::script {

namespace {
// Stack a script's nested calls may use. Sanitizer builds have frames several times larger.
#if defined(OSTRA_SOUS_ASAN)
constexpr uintptr_t kPileMax = 4 * 1024 * 1024;
#else
// VerifierPile compares this with the distance from basePile_. The thread's real stack has to be
// larger, since the test is made when a call starts and the frames of its expressions come on top.
constexpr uintptr_t kPileMax = 1024 * 1024;
#endif
constexpr int64_t kElementsMax = 1 << 22;    // elements of one array
// Up to this many values stay on the C++ stack, both for the slots of a Cadre and for the
// arguments in a Valeurs; beyond it they go to the heap.
constexpr size_t kPetit = 8;

// An error about a name: Err.Description is the bare message; the host's text adds the name.
[[noreturn]] void LeverNom(int numero, const std::string& nom) {
    // The source is left empty here: Placer or ErreurAttrapee fills in the default one.
    ErreurScript e;
    e.numero = numero;
    e.description = DescriptionErreur(numero);
    e.nom = nom;
    throw ExceptionScript(std::move(e));
}

// Argument values, kept on the stack when there are few.
class Valeurs {
public:
    // data() makes the same test on the count as this constructor. The two must agree, or the
    // values would be looked for in the storage that was not prepared.
    explicit Valeurs(size_t n) : n_(n) {
        if (n > kPetit) tas_.resize(n);
    }
    Valeur* data() { return n_ > kPetit ? tas_.data() : petit_; }
    Valeur& operator[](size_t i) { return data()[i]; }
    size_t size() const { return n_; }

private:
    size_t n_;
    Valeur petit_[kPetit + 1];
    std::vector<Valeur> tas_;
};

// `hauts` holds upper bounds, so a dimension has one element more than its bound: bounds 2 and 3
// give 3 x 4 = 12 elements, and a bound of -1 gives none. An empty list makes an array with no
// dimensions yet. The caller receives a bare pointer and must put it in a Valeur, which then owns
// it.
Tableau* NouveauTableau(const std::vector<int32_t>& hauts, bool fixe) {
    int64_t total = hauts.empty() ? 0 : 1;
    for (int32_t h : hauts) {
        if (h < -1) Lever(err::SubscriptOutOfRange);
        total *= static_cast<int64_t>(h) + 1;
        // Tested after each factor: the total is at most 2^22 before it meets the next one, which
        // is at most 2^31, so the 64-bit product cannot overflow.
        if (total > kElementsMax) Lever(err::OutOfMemory);
    }
    auto t = std::make_unique<Tableau>();
    t->PoserHauts(hauts);
    t->fixe = fixe;
    t->elems.resize(static_cast<size_t>(total));
    t->Charger();
    // Held by the unique_ptr until here, so a throw while the elements are made frees the array.
    return t.release();
}

// The Err object: the last error caught, and Raise.
class ObjetErr final : public ObjetScript {
public:
    // One address for the whole class. IdMembre caches member numbers against it and Signature
    // writes it out, so it must not differ between two objects of the class.
    const void* Classe() const override { return &kNoms; }
    std::string NomType() const override { return "ErrObject"; }
    // `r` must already be folded. The position found is the member number that Invoquer switches
    // on.
    int Chercher(std::string_view r) const override {
        for (int i = 0; i < 7; ++i)
            if (r == kNoms[i]) return i;
        return -1;
    }
    // Member 0 is the number, so Err used as a plain value gives its error number.
    int MembreParDefaut() const override { return 0; }
    Valeur Invoquer(Machine& m, int membre, Acces acces, Valeur* a, size_t n) override {
        // When writing, the new value is the last argument, a[n - 1], so `n` is at least 1. Clear
        // and Raise, members 3 and 4, cannot be written.
        bool ecrire = acces == Acces::Ecrire || acces == Acces::Affecter;
        if (ecrire && (membre == 3 || membre == 4)) Lever(err::NoSuchMember);
        switch (membre) {
            case 0:
                if (ecrire) {
                    m.errNumero = VersLong(a[n - 1]);
                    return {};
                }
                return Valeur::Long(m.errNumero);
            case 1:
                if (ecrire) {
                    m.errDescription = VersTexte(a[n - 1]);
                    return {};
                }
                return Valeur::String(m.errDescription);
            case 2:
                if (ecrire) {
                    m.errSource = VersTexte(a[n - 1]);
                    return {};
                }
                return Valeur::String(m.errSource);
            case 3:
                m.EffacerErr();
                return {};
            case 4: {
                if (n < 1) Lever(err::WrongArgCount);
                if (n > 5) Lever(err::WrongArgCount);
                // Converted before the other arguments are read, so a bad number is the error
                // reported, whatever the rest holds.
                int numero = NumeroLeve(VersLong(a[0]));
                // What is left out keeps Err's current value; a source or description never given
                // takes VBScript's own.
                ErreurScript e;
                // An Empty argument counts as left out. Raise with 1000 alone, right after Clear,
                // takes the runtime error source and the description of 1000; raised while Err
                // still holds a text, it keeps that text.
                e.numero = numero;
                e.source = n >= 2 && !a[1].EstEmpty() ? VersTexte(a[1])
                           : !m.errSource.empty()   ? m.errSource
                                                    : "Microsoft VBScript runtime error";
                e.description = n >= 3 && !a[2].EstEmpty() ? VersTexte(a[2])
                                : !m.errDescription.empty() ? m.errDescription
                                                            : DescriptionErreur(numero);
                e.aideFichier = n >= 4 && !a[3].EstEmpty() ? VersTexte(a[3]) : m.errAideFichier;
                e.aideContexte = n >= 5 && !a[4].EstEmpty() ? VersLong(a[4]) : m.errAideContexte;
                throw ExceptionScript(std::move(e));
            }
            case 5:
                if (ecrire) {
                    m.errAideFichier = VersTexte(a[n - 1]);
                    return {};
                }
                return Valeur::String(m.errAideFichier);
            default:
                if (ecrire) {
                    m.errAideContexte = VersLong(a[n - 1]);
                    return {};
                }
                return Valeur::Long(m.errAideContexte);
        }
    }

    // The number Raise gives Err: 1 to 65535 as they are, system codes as VBScript's own numbers,
    // other full codes (severity bit set) as they are.
    static int NumeroLeve(int32_t n) {
        // Zero means no error in Err, so it cannot be raised.
        if (n == 0) Lever(err::InvalidCall);
        if (n > 0) {
            if (n > 0xFFFF) Lever(err::InvalidCall);
            return n;
        }
        // As unsigned, the code shows its parts: -2146828275 is 0x800A000D and gives 13,
        // 0x80070005 goes through the table, and a code the table lacks, such as -1, is kept as it
        // is.
        uint32_t u = static_cast<uint32_t>(n);
        if ((u & 0xFFFF0000u) == 0x800A0000u) return static_cast<int>(u & 0xFFFF);  // VBScript's own
        switch (u) {
            case 0x8007000Eu: return err::OutOfMemory;
            case 0x80070057u: return err::InvalidCall;
            case 0x80070005u: return err::PermissionDenied;
            case 0x80004001u: return 445;
            case 0x80004002u: return 430;
            case 0x80020003u: return err::NoSuchMember;
            case 0x80020005u: return err::TypeMismatch;
            case 0x80020006u: return err::NoSuchMember;
            case 0x8002000Au: return err::Overflow;
            case 0x8002000Bu: return err::SubscriptOutOfRange;
            case 0x8002000Eu: return err::WrongArgCount;
            case 0x8002000Fu: return err::ArgNotOptional;
            case 0x80020012u: return err::DivisionByZero;
            default: return n;
        }
    }

private:
    // The order is the member numbering: Chercher returns a position in this table and the cases
    // of Invoquer rely on it. A new name must be added to both, and to the count in Chercher's
    // loop.
    static constexpr const char* kNoms[7] = {"number", "description", "source", "clear", "raise", "helpfile",
                                             "helpcontext"};
};

}  // namespace

// The variables of one running call. `vals` owns the values, while `vars` says where each slot
// really is: in `vals`, or in the caller's variable for an argument received by reference, so code
// must go through `vars` to read a variable. Slot 0 is the result and the arguments start at slot
// 1. Few slots are built by hand in raw bytes inside the frame; more than kPetit go to the heap.
struct Cadre {
    OSTRA_VITE Cadre(int n, const Procedure* p, int module) : proc(p), module(module) {
        if (static_cast<size_t>(n) <= kPetit) {
            // Only the slots the procedure has are made.
            vals = reinterpret_cast<Valeur*>(petitsVals);
            vars = petitsVars;
            petits = n;
            // Built in raw storage, so the destructor has to destroy exactly `petits` of them.
            // That count stays 0 when the heap arrays are used, as these destroy their own values.
            for (int i = 0; i < n; ++i) vars[i] = new (&vals[i]) Valeur();
            return;
        }
        grandsVals = std::make_unique<Valeur[]>(static_cast<size_t>(n));
        grandsVars = std::make_unique<Valeur*[]>(static_cast<size_t>(n));
        vals = grandsVals.get();
        vars = grandsVars.get();
        for (int i = 0; i < n; ++i) vars[i] = &vals[i];
    }
    Valeur* vals;
    Valeur** vars;
    const Procedure* proc;
    int module;
    ObjetClasse* moi = nullptr;  // the object whose method runs
    // Line of the statement being run, set before it starts; Placer copies it into an error.
    int ligne = 0;
    // Resume on error, for this frame only: a procedure called from here starts without it.
    bool reprendre = false;
    Cadre* parent = nullptr;
    ~Cadre() {
        for (int i = 0; i < petits; ++i) vals[i].~Valeur();
    }
    // A copy would have `vars` pointing into the frame it was copied from.
    Cadre(const Cadre&) = delete;
    Cadre& operator=(const Cadre&) = delete;
    int petits = 0;  // slots made in petitsVals
    alignas(Valeur) unsigned char petitsVals[kPetit * sizeof(Valeur)];
    Valeur* petitsVars[kPetit];
    std::unique_ptr<Valeur[]> grandsVals;
    std::unique_ptr<Valeur*[]> grandsVars;
};

// vars_ repeats the frame's own pointer to save a step at each variable read. Both must change
// together, so the frame is switched through here.
inline void Machine::PoserCadre(Cadre* c) {
    cadre_ = c;
    vars_ = c ? c->vars : nullptr;
}

// Null for a name that is not a variable, such as a constant or a procedure; Nom::Adresse passes
// that null on and the caller takes a value instead. A field needs a current frame with an object
// in `moi`.
OSTRA_VITE inline Valeur* Machine::Variable(const Liaison& l) {
    if (l.genre == Genre::Local) return vars_[l.index];
    if (l.genre == Genre::Champ) return &cadre_->moi->champs[static_cast<size_t>(l.index)];
    if (l.genre == Genre::Global) return &courant_->modules[static_cast<size_t>(l.module)].globaux[static_cast<size_t>(l.index)];
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Machine

Machine::Machine() {
    err_ = new ObjetErr;
    // The machine's own reference: scripts may take and drop theirs without the count reaching
    // zero before the destructor.
    err_->refs = 1;
    memoire_ = new Memoire;
}

Machine::~Machine() {
    // Must come first: dropping the old state may run Class_Terminate, which needs the Err object
    // and the memory account released below. The fresh state it leaves is empty, so its own Fermer
    // returns at once when the members go.
    Reinitialiser();
    if (--err_->refs == 0) delete err_;
    RendreMemoire(memoire_, 0);
}

void Machine::Reinitialiser() {
    // The former state is destroyed here only if nothing else holds it. A run in progress keeps it
    // through Entree, so the scripts finish on the state they started with.
    etat_ = std::make_shared<Etat>(this);
    EffacerErr();
}

Machine::Etat::~Etat() { registre.machine->Fermer(*this); }

void Machine::Fermer(Etat& e) {
    // Nothing to release, so no script code can run. The early return also avoids touching
    // memoire_, already given back when the last empty state goes with the machine.
    if (e.modules.empty() && e.registre.objets.empty()) return;
    Memoire* memoire = Memoire::courante;
    Memoire::courante = memoire_;
    Etat* courant = courant_;
    Cadre* cadre = cadre_;
    // Class_Terminate may run below, so the stack base and the budget must be set when no run is
    // in progress. Inside another run both go on as they are.
    if (profondeur_++ == 0) {
        char repere;
        basePile_ = reinterpret_cast<uintptr_t>(&repere);
        budget_ = budgetInitial_;
    }
    courant_ = &e;
    // No procedure of this state is running, so the code released here must not see the
    // interrupted frame; it is put back at the end.
    PoserCadre(nullptr);
    // The modules' variables go first, latest module first: Class_Terminate runs for what they held.
    for (auto m = e.modules.rbegin(); m != e.modules.rend(); ++m)
        for (auto& g : m->globaux) {
            // Moved out first, so the slot no longer holds the value while its release runs script
            // code; `v` goes at the end of each turn, one variable after the other.
            Valeur v = std::move(g);
        }
    // What is left lives in reference cycles: emptied without Class_Terminate.
    std::vector<Valeur> gardes;
    // Takes a reference on each remaining object. Without it, emptying the first object of a cycle
    // could delete the second while the list still names it.
    for (ObjetClasse* o : e.registre.objets) gardes.push_back(Valeur::Objet(o));
    // The fields of all the objects are gathered here before one is released, so no object is
    // destroyed while the loop below is still reading.
    std::vector<Valeur> contenus;
    for (auto& g : gardes) {
        ObjetClasse* o = g.o()->CommeClasse();
        o->Fermer();
        for (auto& c : o->champs) contenus.push_back(std::move(c));
    }
    e.registre.objets.clear();
    // The order matters: the contents go while `gardes` still holds each object, so the objects
    // are deleted last, with their fields already taken out.
    contenus.clear();
    gardes.clear();
    courant_ = courant;
    PoserCadre(cadre);
    --profondeur_;
    Memoire::courante = memoire;
}

// One entry into the interpreter (AddCode, Run), possibly from inside another run.
class Machine::Entree {
public:
    // Sets aside the state, frame and memory account of the run in progress, if there is one, so
    // the new run starts with no frame of its caller's. `garde_` keeps the state alive even if
    // Reinitialiser replaces it during the run.
    explicit Entree(Machine& m)
        : m_(m), garde_(m.etat_), precedent_(m.courant_), cadre_(m.cadre_), memoire_(Memoire::courante) {
        Memoire::courante = m.memoire_;
        // Only the outermost entry sets the stack base and refills the budget. A nested run shares
        // both, so a script cannot win stack or budget by going back in through a host object.
        if (m.profondeur_++ == 0) {
            char repere;
            m.basePile_ = reinterpret_cast<uintptr_t>(&repere);
            m.budget_ = m.budgetInitial_;
        }
        m.courant_ = garde_.get();
        m.PoserCadre(nullptr);
    }
    // Runs on return and on throw alike. `garde_` is released after this body, so if that was the
    // last hold on the state, its closing starts with the previous state and frame back in place.
    ~Entree() {
        --m_.profondeur_;
        m_.courant_ = precedent_;
        m_.PoserCadre(cadre_);
        Memoire::courante = memoire_;
    }
    Entree(const Entree&) = delete;
    Entree& operator=(const Entree&) = delete;

private:
    Machine& m_;
    std::shared_ptr<Etat> garde_;
    Etat* precedent_;
    Cadre* cadre_;
    Memoire* memoire_;
};

// Names are compared folded. A name already taken is refused and the first object keeps it.
bool Machine::AjouterObjet(const std::string& nom, const Valeur& objet, bool membres) {
    std::string r = ReplierNom(nom);
    for (const auto& o : etat_->objets)
        if (o.replie == r) return false;
    etat_->objets.push_back({nom, r, objet, membres});
    return true;
}

// Covers what the answers of Chercher rest on: the names, classes and member flags of the host
// objects and the programs, all in order. Two states that agree on these give the same text; the
// control characters keep one entry from running into the next.
std::string Machine::Signature() const {
    std::string s;
    for (const auto& o : etat_->objets) {
        s += o.replie;
        s += '\x1f';
        s += std::to_string(reinterpret_cast<uintptr_t>(o.valeur.o() ? o.valeur.o()->Classe() : nullptr));
        s += o.membres ? "+" : "-";
        s += '\x1e';
    }
    for (const auto& m : etat_->modules) {
        s += '#';
        s += std::to_string(m.prog->id);
    }
    return s;
}

// Looks up a folded name outside procedures and classes. The latest module wins, and within a
// module variables come before constants and constants before procedures; host objects follow. `l`
// is written only when something is found, and then only the fields that its kind uses.
bool Machine::Chercher(const std::string& r, Liaison& l) const {
    const auto& modules = etat_->modules;
    const auto& objets = etat_->objets;
    for (int m = static_cast<int>(modules.size()) - 1; m >= 0; --m) {
        const Programme& p = *modules[static_cast<size_t>(m)].prog;
        auto v = p.globaux.vars.find(r);
        if (v != p.globaux.vars.end()) {
            l.genre = Genre::Global;
            l.module = m;
            l.index = v->second;
            return true;
        }
        auto c = p.globaux.consts.find(r);
        if (c != p.globaux.consts.end()) {
            l.genre = Genre::Constante;
            l.constante = c->second;
            return true;
        }
        auto pr = p.indexProcs.find(r);
        if (pr != p.indexProcs.end()) {
            l.genre = Genre::Proc;
            l.module = m;
            l.index = pr->second;
            return true;
        }
    }
    for (size_t k = 0; k < objets.size(); ++k) {
        if (objets[k].replie == r) {
            l.genre = Genre::HoteObjet;
            l.index = static_cast<int>(k);
            return true;
        }
    }
    // A second pass, so the name of a host object wins over a member of another object, even one
    // added earlier.
    for (size_t k = 0; k < objets.size(); ++k) {
        ObjetScript* o = objets[k].valeur.o();
        if (!objets[k].membres || !o) continue;
        int id = o->Chercher(r);
        if (id >= 0) {
            l.genre = Genre::HoteMembre;
            l.index = static_cast<int>(k);
            l.membre = id;
            return true;
        }
    }
    return false;
}

// Classes have their own index, apart from Chercher's names, so a class and a variable may share a
// name. The latest module wins here too.
bool Machine::ChercherClasse(const std::string& r, Liaison& l) const {
    const auto& modules = etat_->modules;
    for (int m = static_cast<int>(modules.size()) - 1; m >= 0; --m) {
        const auto& idx = modules[static_cast<size_t>(m)].prog->indexClasses;
        auto it = idx.find(r);
        if (it != idx.end()) {
            l.genre = Genre::Classe;
            l.module = m;
            l.index = it->second;
            return true;
        }
    }
    return false;
}

// The address of a local stands for the current depth. The stack is taken to grow downwards; the
// first comparison keeps the unsigned subtraction from wrapping when this frame lies above the
// base.
void Machine::VerifierPile() {
    char repere;
    uintptr_t ici = reinterpret_cast<uintptr_t>(&repere);
    if (basePile_ > ici && basePile_ - ici > kPileMax) Lever(err::OutOfStack);
}

void Machine::DepasserBudget() {
    ErreurScript e;
    e.numero = err::Budget;
    e.description = DescriptionErreur(err::Budget);
    e.source = "Microsoft VBScript runtime error";
    ExceptionScript x(std::move(e));
    // Fatal errors pass through resume on error in ExecBlocVite, so a script cannot catch this one
    // and go on.
    x.fatale = true;
    throw x;
}

namespace {
void Placer(ExceptionScript& e, const Cadre* c) {
    // The innermost frame places the error and sets `place`, so the callers that the exception
    // crosses afterwards do not replace its line with their own. Compilation errors arrive already
    // placed.
    if (e.place || !c) return;
    e.place = true;
    e.erreur.ligne = c->ligne;
    if (c->proc) e.erreur.procedure = c->proc->nom;
    if (e.erreur.source.empty()) e.erreur.source = "Microsoft VBScript runtime error";
}

// Runs f, turning the C++ library's failures into script errors.
template <typename F>
auto Proteger(F f) {
    // Used where a run is entered. Inside the run these C++ exceptions cross the statements
    // uncaught, even under resume on error, since ExecBlocVite catches only script errors.
    try {
        return f();
    } catch (const std::bad_alloc&) {
        Lever(err::OutOfMemory);
    } catch (const std::length_error&) {
        Lever(err::OutOfMemory);
    }
}
}  // namespace

void Machine::InitialiserTableaux(const Portee& p, Valeur** vars) {
    // Bounds in the declaration make a fixed array; none make one that ReDim can size. Each call
    // builds new arrays, so nothing remains from the call before.
    for (const auto& d : p.tableaux) *vars[d.slot] = Valeur::Tab(NouveauTableau(d.hauts, !d.hauts.empty()));
}

void Machine::AjouterModule(std::shared_ptr<const Programme> prog) {
    Entree entree(*this);
    VerifierPile();
    const Programme& p = *prog;
    // The module is registered before its body runs, so the code finds its own variables and
    // procedures; it stays registered if the body throws. `p` remains valid after the move because
    // the module now holds the program.
    courant_->modules.push_back({std::move(prog), std::vector<Valeur>(static_cast<size_t>(p.globaux.n))});
    int index = static_cast<int>(courant_->modules.size()) - 1;
    ModuleVivant& mod = courant_->modules.back();
    // A frame with no slots: module variables live in `globaux`, but the body still needs a place
    // for its current line and its resume flag.
    Cadre c(0, nullptr, index);
    PoserCadre(&c);
    try {
        Proteger([&] {
            for (const auto& d : p.globaux.tableaux)
                mod.globaux[static_cast<size_t>(d.slot)] = Valeur::Tab(NouveauTableau(d.hauts, !d.hauts.empty()));
            ExecBloc(p.corps);
            return 0;
        });
    } catch (ExceptionScript& e) {
        // Done here while the frame still exists; Entree then restores the previous one.
        Placer(e, &c);
        throw;
    }
}

bool Machine::ProcedureExiste(const std::string& procedure) const {
    std::string r = ReplierNom(procedure);
    for (const auto& m : etat_->modules)
        if (m.prog->indexProcs.count(r)) return true;
    return false;
}

// Runs the procedure of the latest module that has the name. The arguments are copied into the
// frame, so what a procedure writes to a by-reference parameter does not come back to the host.
Valeur Machine::Executer(const std::string& procedure, std::vector<Valeur> args) {
    std::string r = ReplierNom(procedure);
    Entree entree(*this);
    VerifierPile();
    for (int m = static_cast<int>(courant_->modules.size()) - 1; m >= 0; --m) {
        const auto& idx = courant_->modules[static_cast<size_t>(m)].prog->indexProcs;
        auto it = idx.find(r);
        if (it == idx.end()) continue;
        return Proteger([&] { return AppelerProcValeurs(m, it->second, args.data(), args.size()); });
    }
    LeverNom(err::SubNotDefined, procedure);
}

Valeur Machine::AppelerProcValeurs(int module, int index, Valeur* args, size_t n, ObjetClasse* moi) {
    const Procedure& p = *courant_->modules[static_cast<size_t>(module)].prog->procs[static_cast<size_t>(index)];
    if (n != p.params.size()) LeverNom(err::WrongArgCount, p.nom);
    Cadre c(p.portee.n, &p, module);
    c.moi = moi;
    // Slot 0 is kept for the result, so argument `i` goes to slot i + 1.
    for (size_t i = 0; i < n; ++i) c.vals[i + 1] = args[i];
    return Appeler(p, c);
}

namespace {
// Arrays whose elements a call received by reference: held and locked against resizing until it
// returns.
class Tenus {
public:
    Tenus() = default;
    ~Tenus() {
        // Each lock is taken off through the held value before that value is released, since the
        // release may free the array that carries the count.
        if (n_ == 0) [[likely]]
            return;
        for (size_t i = 0; i < n_ && i < kPlaces; ++i) {
            Valeur* v = std::launder(reinterpret_cast<Valeur*>(places_[i]));
            --v->a()->tenues;
            v->~Valeur();
        }
        for (auto& v : t_) --v.a()->tenues;
    }
    Tenus(const Tenus&) = delete;
    Tenus& operator=(const Tenus&) = delete;
    // `v` holds an array Adresse locked.
    void Tenir(Valeur v) {
        // Up to kPlaces arrays are built in raw storage, the rest go to the vector. n_ counts
        // both, and the destructor uses it to know how many places were built.
        if (n_ < kPlaces) new (places_[n_]) Valeur(std::move(v));
        else t_.push_back(std::move(v));
        ++n_;
    }

private:
    // The first few in place: most calls hold none, and building nothing costs nothing.
    static constexpr size_t kPlaces = 4;
    alignas(Valeur) unsigned char places_[kPlaces][sizeof(Valeur)];
    size_t n_ = 0;
    std::vector<Valeur> t_;
};
}  // namespace

// Fills the new frame while the caller's is still current, so arguments are evaluated with the
// caller's variables; Appeler makes the switch afterwards. A by-reference argument that has an
// address puts it in `vars`; the others leave a value in the frame's own slot. The arrays in
// `tenus` stay locked until the call is over.
Valeur Machine::AppelerProc(int module, int index, const Args& args, ObjetClasse* moi, const ArgRapide* rapides,
                           CacheProc* cache) {
    const Procedure* pp;
    // The cached pointer holds for one state only: after a reset the number differs and the
    // procedure is looked up again.
    if (cache && cache->etat == courant_->numero) {
        pp = cache->proc;
    } else {
        pp = courant_->modules[static_cast<size_t>(module)].prog->procs[static_cast<size_t>(index)].get();
        if (cache) *cache = {courant_->numero, pp};
    }
    const Procedure& p = *pp;
    // Checked before an argument is evaluated, so a call with the wrong count has no side effect.
    if (args.size() != p.params.size()) LeverNom(err::WrongArgCount, p.nom);
    Cadre c(p.portee.n, &p, module);
    c.moi = moi;
    Tenus tenus;
    const size_t n = args.size();
    for (size_t i = 0; i < n; ++i) {
        if (rapides) {
            // A local variable or a literal, taken where it stands (the slot holds Empty yet).
            const ArgRapide& r = rapides[i];
            if (r.k == Operande_::Local) {
                // Built over the slot without destroying it, which loses nothing because an Empty
                // value owns nothing. The by-reference case copies the caller's own pointer, so an
                // argument passed on through several calls still reaches the first variable.
                if (p.params[i].parValeur) new (&c.vals[i + 1]) Valeur(*vars_[r.slot]);
                else c.vars[i + 1] = vars_[r.slot];
                continue;
            }
            if (r.k == Operande_::Litteral) {
                new (&c.vals[i + 1]) Valeur(static_cast<const Litteral&>(*args[i]).v);
                continue;
            }
        }
        Valeur tenu;
        // For a name, Adresse gives null before it evaluates an index, so Eval below does not run
        // the index a second time. A null means there is no variable to share, and the parameter
        // gets a value of its own.
        Valeur* ref = p.params[i].parValeur ? nullptr : args[i]->Adresse(*this, &tenu);
        if (ref) {
            c.vars[i + 1] = ref;
            if (tenu.EstTableau()) tenus.Tenir(std::move(tenu));
        } else {
            c.vals[i + 1] = args[i]->Eval(*this);
        }
    }
    return Appeler(p, c);
}

ObjetClasse* Machine::Moi() const { return cadre_ ? cadre_->moi : nullptr; }

Valeur Machine::Instancier(int module, int classe) {
    const ModuleVivant& mod = courant_->modules[static_cast<size_t>(module)];
    const ClasseDef& def = *mod.prog->classes[static_cast<size_t>(classe)];
    Facturer(sizeof(ObjetClasse) + def.champs.n * sizeof(Valeur));
    auto* o = new ObjetClasse(mod.prog, def, module, &courant_->registre);
    // Owned from here on, so the object is released if making its arrays or running its
    // initialiser throws.
    Valeur v = Valeur::Objet(o);
    for (const auto& d : def.champs.tableaux)
        o->champs[static_cast<size_t>(d.slot)] = Valeur::Tab(NouveauTableau(d.hauts, !d.hauts.empty()));
    if (def.initialiser >= 0) AppelerProcValeurs(module, def.initialiser, nullptr, 0, o);
    return v;
}

// Runs Class_Terminate when a value is released, which can happen in the middle of a statement or
// while a state closes. It therefore saves the whole context, switches to the state the object
// belongs to, and puts everything back.
void Machine::Terminer(ObjetClasse& o) {
    auto* e = static_cast<Etat*>(o.registre()->etat);
    Memoire* memoire = Memoire::courante;
    Memoire::courante = memoire_;
    Etat* courant = courant_;
    Cadre* cadre = cadre_;
    bool dehors = profondeur_++ == 0;
    if (dehors) {
        char repere;
        basePile_ = reinterpret_cast<uintptr_t>(&repere);
        budget_ = budgetInitial_;
    }
    courant_ = e;
    // Err is the releasing code's: Class_Terminate's own errors are dropped.
    int numero = errNumero;
    std::string description = errDescription, source = errSource;
    // Script errors and library errors both stop here, because the caller is releasing a value and
    // cannot deal with an exception.
    try {
        VerifierPile();
        AppelerProcValeurs(o.module(), o.def().terminer, nullptr, 0, &o);
    } catch (const ExceptionScript& x) {
        if (x.fatale) budget_ = 1;  // the next statement stops the script again
    } catch (const std::exception&) {
    }
    errNumero = numero;
    errDescription = std::move(description);
    errSource = std::move(source);
    courant_ = courant;
    // Put back whether or not the procedure failed, so the interrupted statement finds its own
    // variables again.
    PoserCadre(cadre);
    --profondeur_;
    Memoire::courante = memoire;
}

namespace {
// The statements of a block, one by one; inlined in the loops.
OSTRA_VITE inline Flux ExecBlocVite(Machine& m, Cadre* c, const Bloc& b) {
    for (const auto& i : b) {
        m.Compter();
        // Recorded before the statement starts, so an error it throws is given the right line.
        c->ligne = i->ligne;
        // Tested for each statement, since the one before may have been On Error and changed it.
        // Without resume the exception simply leaves the block.
        if (!c->reprendre) {
            Flux f = i->Exec(m);
            if (f != Flux::Suite) return f;
            continue;
        }
        try {
            Flux f = i->Exec(m);
            if (f != Flux::Suite) return f;
        } catch (ExceptionScript& e) {
            if (e.fatale) throw;
            // The failed statement is given up and the next one in this block runs. An error
            // inside an If goes on within that If, while an error in its condition skips the If as
            // a whole.
            m.ErreurAttrapee(e);
        }
    }
    return Flux::Suite;
}
}  // namespace

// Makes the prepared frame current, runs the body and returns slot 0, which is still Empty if the
// body never assigned it. The Flux of the body is not passed on: whatever ended it early has no
// effect on the caller's loops. The arguments must already be in the frame.
Valeur Machine::Appeler(const Procedure& p, Cadre& c) {
    VerifierPile();
    // Through `vars`, which is complete by now, and before the frame becomes current.
    if (!p.portee.tableaux.empty()) InitialiserTableaux(p.portee, c.vars);
    c.parent = cadre_;
    PoserCadre(&c);
    try {
        ExecBlocVite(*this, &c, p.corps);
    } catch (ExceptionScript& e) {
        // Placed while the frame still has its line, then the caller's frame is put back before
        // the exception goes on to a block that may resume there.
        Placer(e, &c);
        PoserCadre(c.parent);
        throw;
    }
    PoserCadre(c.parent);
    return std::move(c.vals[0]);
}


Flux Machine::ExecBloc(const Bloc& b) {
    return ExecBlocVite(*this, cadre_, b);
}

// Replaces all five fields, so nothing of an earlier error remains beside the new number.
void Machine::ErreurAttrapee(const ExceptionScript& e) {
    errNumero = e.erreur.numero;
    errDescription = e.erreur.description;
    errSource = e.erreur.source.empty() ? "Microsoft VBScript runtime error" : e.erreur.source;
    errAideFichier = e.erreur.aideFichier;
    errAideContexte = e.erreur.aideContexte;
}

void Machine::EffacerErr() {
    errNumero = 0;
    errDescription.clear();
    errSource.clear();
    errAideFichier.clear();
    errAideContexte = 0;
}

int Machine::LigneCourante() const { return cadre_ ? cadre_->ligne : 0; }

void Machine::DefinirReprise(bool reprendre) {
    // Changes the running frame only; its callers keep their own setting. Err is cleared both when
    // resume is turned on and when it is turned off.
    if (cadre_) cadre_->reprendre = reprendre;
    EffacerErr();
}


// Gives the value an object stands for by reading its default member without arguments; other
// values come back as they are. A default member that gives another object is refused, not
// followed, so the result is never an object.
Valeur Machine::Scalaire(const Valeur& v) {
    if (!v.EstObjet()) return v;
    ObjetScript* o = v.o();
    if (!o) Lever(err::ObjectNotSet);
    int id = o->MembreParDefaut();
    if (id < 0) Lever(err::NoSuchMember);
    Valeur r = o->Invoquer(*this, id, Acces::Lire, nullptr, 0);
    if (r.EstObjet()) Lever(err::TypeMismatch);
    return r;
}

// The one door to an object's members, for reading, calling and writing alike. When writing, the
// new value is the last of `args`.
Valeur Machine::LireMembre(const Valeur& objet, int membre, Acces acces, Valeur* args, size_t n) {
    ObjetScript* o = objet.o();
    if (!objet.EstObjet()) Lever(err::ObjectRequired);
    if (!o) Lever(err::ObjectNotSet);
    Valeur garde(objet);  // the object lives as long as the call
    return o->Invoquer(*this, membre, acces, args, n);
}

// ---------------------------------------------------------------------------------------------------
// Expressions

namespace {
void EvaluerArgs(Machine& m, const Args& args, Valeurs& v) {
    // From left to right, with objects left as they are. `v` needs room for them all; callers that
    // write make it one longer and put the value in the last place.
    for (size_t i = 0; i < args.size(); ++i) v[i] = args[i]->Eval(m);
}

// base(args): element of an array, or the default member of an object. The indices are evaluated before
// the array is looked at, since they may resize the variable base refers to.
// The index of a one-dimension access, evaluated.
OSTRA_VITE inline int32_t Indice(Machine& m, const Expr& e) {
    Valeur v = e.Eval(m);
    // The types usual for an index need no conversion; the others go through an object's default
    // member and VersLong, which may raise an error.
    if (v.type() == Type::Integer || v.type() == Type::Long) return v.entier();
    return VersLong(m.Scalaire(v));
}
OSTRA_VITE inline int32_t Indice(Machine& m, const Nom& n) {
    // `kIndice` was settled beforehand: an index that is a local variable is read where it stands,
    // without a call to Eval.
    if (n.kIndice == Operande_::Local) {
        const Valeur& v = *m.vars()[n.slotIndice];
        if (v.type() == Type::Integer || v.type() == Type::Long) return v.entier();
    }
    return Indice(m, *n.args[0]);
}

Valeur Indexer_(Machine& m, const Valeur& base, const Args& args, const std::string& nom) {
    if (base.EstTableau() && args.size() == 1) {
        int32_t i = Indice(m, *args[0]);
        // Read after the index, which may run script code. It is null if that code put something
        // other than an array in the variable.
        Tableau* t = base.a();
        if (!t) LeverNom(err::TypeMismatch, nom);
        if (t->hauts.size() != 1 || i < 0 || i > t->hauts[0]) Lever(err::SubscriptOutOfRange);
        return t->elems[static_cast<size_t>(i)];
    }
    if (base.EstTableau()) {
        // Room for 64 indices; more are refused before one is evaluated.
        int32_t idx[64];
        if (args.size() > 64) Lever(err::SubscriptOutOfRange);
        for (size_t i = 0; i < args.size(); ++i) idx[i] = VersLong(m.Scalaire(args[i]->Eval(m)));
        Tableau* t = base.a();
        if (!t) LeverNom(err::TypeMismatch, nom);
        int64_t pos = t->Position(idx, args.size());
        // Position answers with a negative number when the indices do not designate an element.
        if (pos < 0) Lever(err::SubscriptOutOfRange);
        return t->elems[static_cast<size_t>(pos)];
    }
    if (base.EstObjet()) {
        // A copy, not the reference: evaluating the arguments may give the variable another value,
        // and the object must survive until its member has been called.
        Valeur o = base;
        if (!o.o()) Lever(err::ObjectNotSet);
        int id = o.o()->MembreParDefaut();
        if (id < 0) LeverNom(err::NoSuchMember, nom);
        Valeurs v(args.size());
        EvaluerArgs(m, args, v);
        return m.LireMembre(o, id, Acces::Lire, v.data(), v.size());
    }
    LeverNom(err::TypeMismatch, nom);
}

// Element of an array, the indices already evaluated.
Valeur& ElementValeurs(Tableau* t, const Valeur* idx, size_t n) {
    int32_t i32[64];
    if (n > 64) Lever(err::SubscriptOutOfRange);
    for (size_t i = 0; i < n; ++i) i32[i] = VersLong(idx[i]);
    int64_t pos = t->Position(i32, n);
    if (pos < 0) Lever(err::SubscriptOutOfRange);
    return t->elems[static_cast<size_t>(pos)];
}

// An array held in a variable, made its own before it is written.
Tableau* Propre(Valeur* var) {
    Tableau* t = var->a();
    // Each lock comes with one reference of its own, which is not sharing. After `b = a` there are
    // 2 references and no lock, and 2 > 1 makes a copy; with one element passed by reference there
    // are 2 references and 1 lock, and 2 > 2 is false, so the callee's pointer and the variable
    // keep the same array.
    if (t->refs > 1 + t->tenues) {
        // Arrays are values: a shared one is copied before it is written.
        auto* copie = new Tableau(*t);
        // The locks protect pointers into the original, so the copy starts without them.
        copie->tenues = 0;
        *var = Valeur::Tab(copie);
        t = copie;
    }
    return t;
}

// Writes base(args) = v where base is a variable.
void EcrireIndexe(Machine& m, Valeur* var, const Args& args, Valeur v, bool set, const std::string& nom) {
    // `v` was evaluated by the caller, so the value comes before the indices. The array is read
    // after the index, as in Indexer_.
    if (var->EstTableau() && args.size() == 1) {
        int32_t i = Indice(m, *args[0]);
        Tableau* t = var->a();
        if (!t) Lever(err::TypeMismatch);
        if (t->hauts.size() != 1 || i < 0 || i > t->hauts[0]) Lever(err::SubscriptOutOfRange);
        // After the bounds test, so an index out of range does not cost a copy.
        if (t->refs > 1 + t->tenues) t = Propre(var);
        t->elems[static_cast<size_t>(i)] = std::move(v);
        return;
    }
    if (var->EstTableau()) {
        int32_t idx[64];
        if (args.size() > 64) Lever(err::SubscriptOutOfRange);
        for (size_t i = 0; i < args.size(); ++i) idx[i] = VersLong(m.Scalaire(args[i]->Eval(m)));
        Tableau* t = var->a();
        if (!t) Lever(err::TypeMismatch);
        int64_t pos = t->Position(idx, args.size());
        if (pos < 0) Lever(err::SubscriptOutOfRange);
        t = Propre(var);
        t->elems[static_cast<size_t>(pos)] = std::move(v);
        return;
    }
    if (var->EstObjet()) {
        // Keeps the object alive if evaluating the arguments changes the variable.
        Valeur base = *var;
        ObjetScript* o = base.o();
        if (!o) Lever(err::ObjectNotSet);
        int id = o->MembreParDefaut();
        if (id < 0) LeverNom(err::NoSuchMember, nom);
        Valeurs a(args.size() + 1);
        EvaluerArgs(m, args, a);
        // The value goes last, after the indices, which is where property procedures and host
        // objects look for it.
        a[args.size()] = std::move(v);
        m.LireMembre(base, id, set ? Acces::Affecter : Acces::Ecrire, a.data(), a.size());
        return;
    }
    LeverNom(err::TypeMismatch, nom);
}

Valeur AppelerFonction(Machine& m, int index, const Args& args, const std::string& nom) {
    const Fonction& f = FonctionNumero(index);
    // The count is tested before an argument is evaluated.
    if (static_cast<int>(args.size()) < f.min || static_cast<int>(args.size()) > f.max)
        LeverNom(err::WrongArgCount, nom);
    Valeurs v(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        v[i] = args[i]->Eval(m);
        // Done at once for each argument, so a default member runs before the next argument is
        // evaluated.
        if (!f.brut && v[i].EstObjet()) v[i] = m.Scalaire(v[i]);
    }
    Valeur r = f.f(m, v.data(), v.size());
    // The size of the result is charged here for all the functions, so they need not do it one by
    // one.
    m.FacturerValeur(r);
    return r;
}
}  // namespace

namespace {
// An object of a host state that was reset (kept by something outside the scripts) has no code to run.
void VerifierVivant(const ObjetClasse& o, const void* etat) {
    // Compares the state the object was made in with the running one, since its code and its
    // globals belong to that state alone.
    if (!o.registre() || o.registre()->etat != etat) Lever(err::ObjectNotSet);
}
}  // namespace

// Handles a member of a script object once the arguments are values. A field is read, indexed or
// written directly; another member goes to the procedure for the kind of access. For a write the
// value is the last argument, and those before it are indices.
Valeur Machine::InvoquerClasse(ObjetClasse& o, int membre, Acces acces, Valeur* args, size_t n) {
    VerifierVivant(o, courant_);
    const ClasseDef& def = o.def();
    if (membre < 0 || static_cast<size_t>(membre) >= def.membres.size()) Lever(err::NoSuchMember);
    const MembreClasse& mc = def.membres[static_cast<size_t>(membre)];
    // The procedure may drop the last outside reference to its own object; this one keeps it until
    // the call returns.
    Valeur garde = Valeur::Objet(&o);
    if (mc.champ >= 0) {
        Valeur* f = &o.champs[static_cast<size_t>(mc.champ)];
        if (acces == Acces::Lire || acces == Acces::Appel) {
            if (n == 0) return *f;
            if (f->EstTableau()) return ElementValeurs(f->a(), args, n);
            if (f->EstObjet()) {
                Valeur base = *f;
                if (!base.o()) Lever(err::ObjectNotSet);
                return LireMembre(base, base.o()->MembreParDefaut(), Acces::Lire, args, n);
            }
            LeverNom(err::TypeMismatch, mc.nom);
        }
        // The only argument is the value itself, so the field is replaced as a whole.
        if (n == 1) {
            *f = std::move(args[0]);
            return {};
        }
        if (!f->EstTableau()) LeverNom(err::TypeMismatch, mc.nom);
        // Two arguments or more: the first n - 1 are indices. Propre makes sure that an array
        // shared with another variable is copied before the element is written.
        ElementValeurs(Propre(f), args, n - 1) = std::move(args[n - 1]);
        return {};
    }
    // A property may have only some of the three procedures; a negative number means that this
    // kind of access does not exist.
    int proc = acces == Acces::Ecrire ? mc.let : acces == Acces::Affecter ? mc.set : mc.lire;
    if (proc < 0) LeverNom(err::NoSuchMember, mc.nom);
    return AppelerProcValeurs(o.module(), proc, args, n, &o);
}

Valeur Machine::AppelerMethode(ObjetClasse& o, int membre, Acces acces, const Args& args) {
    VerifierVivant(o, courant_);
    const ClasseDef& def = o.def();
    if (membre >= 0 && static_cast<size_t>(membre) < def.membres.size()) {
        const MembreClasse& mc = def.membres[static_cast<size_t>(membre)];
        // Reading or calling a procedure member keeps the arguments unevaluated, so by-reference
        // parameters can reach the caller's variables. Fields and writes take the route below,
        // with values.
        if (mc.champ < 0 && mc.lire >= 0 && (acces == Acces::Lire || acces == Acces::Appel)) {
            Valeur garde = Valeur::Objet(&o);
            return AppelerProc(o.module(), mc.lire, args, &o);
        }
    }
    Valeurs v(args.size());
    EvaluerArgs(*this, args, v);
    return InvoquerClasse(o, membre, acces, v.data(), v.size());
}

// What an expression does unless it overrides this: it cannot be assigned to.
void Expr::Ecrire(Machine&, Valeur, bool) const { Lever(err::IllegalAssignment); }

Valeur Parenthese::Eval(Machine& m) const { return e->Eval(m); }

Valeur Unaire::Eval(Machine& m) const {
    Valeur v = e->Eval(m);
    if (op == OpUnaire::Plus) return v;  // leaves even an object reference as it is
    if (v.EstObjet()) v = m.Scalaire(v);
    switch (op) {
        case OpUnaire::Moins: return Negatif(v);
        case OpUnaire::Non: return ::ostra::script::Non(v);
        default: return v;
    }
}

namespace {
// The general rules for two operands already evaluated. Is compares identities and must come
// before the default members are read; the other operators work on plain values.
Valeur Operer(Machine& m, OpBinaire op, Valeur x, Valeur y) {
    if (op == OpBinaire::Is) {
        if (!x.EstObjet() || !y.EstObjet()) Lever(err::ObjectRequired);
        // Nothing has a null identity, so Nothing Is Nothing is true.
        const void* ix = x.o() ? x.o()->Identite() : nullptr;
        const void* iy = y.o() ? y.o()->Identite() : nullptr;
        return Valeur::Boolean(ix == iy);
    }
    if (x.EstObjet()) x = m.Scalaire(x);
    if (y.EstObjet()) y = m.Scalaire(y);
    switch (op) {
        case OpBinaire::Plus: {
            Valeur r = Ajouter(x, y);
            // Plus gives a text when it joins texts; only then is there a size worth charging.
            if (r.EstTexte()) m.FacturerValeur(r);
            return r;
        }
        case OpBinaire::Moins: return Soustraire(x, y);
        case OpBinaire::Fois: return Multiplier(x, y);
        case OpBinaire::Divise: return Diviser(x, y);
        case OpBinaire::DiviseEntier: return DiviserEntier(x, y);
        case OpBinaire::Mod: return Modulo(x, y);
        case OpBinaire::Puissance: return Puissance(x, y);
        case OpBinaire::Concat: {
            Valeur r = Concatener(x, y);
            m.FacturerValeur(r);
            return r;
        }
        case OpBinaire::Egal: return Comparer(Comparaison::Egal, x, y);
        case OpBinaire::Different: return Comparer(Comparaison::Different, x, y);
        case OpBinaire::Inferieur: return Comparer(Comparaison::Inferieur, x, y);
        case OpBinaire::Superieur: return Comparer(Comparaison::Superieur, x, y);
        case OpBinaire::InferieurEgal: return Comparer(Comparaison::InferieurEgal, x, y);
        case OpBinaire::SuperieurEgal: return Comparer(Comparaison::SuperieurEgal, x, y);
        case OpBinaire::Et: return Et(x, y);
        case OpBinaire::Ou: return Ou(x, y);
        case OpBinaire::Xor: return OuExclusif(x, y);
        case OpBinaire::Eqv: return Equivalent(x, y);
        case OpBinaire::Imp: return Implique(x, y);
        default: Lever(err::Syntax);
    }
}
}  // namespace

namespace {
OSTRA_VITE inline bool EntierRapide(const Valeur& v) {
    return v.type() == Type::Integer || v.type() == Type::Long;
}
// A number of the fast path read from a value: false when it holds anything but an Integer, a Long or a
// Double.
OSTRA_VITE inline bool LireNombre(const Valeur& x, Nombre& n) {
    switch (x.type()) {
        case Type::Integer:
        case Type::Long:
            n.t = x.type();
            n.i = x.entier();
            return true;
        case Type::Double:
            n.t = Type::Double;
            n.d = x.d();
            return true;
        default: return false;
    }
}

// An operand of the number path: false when it does not hold an Integer, a Long or a Double.
OSTRA_VITE inline bool LireOperande(Machine& m, Pur_ k, int slot, const Expr& e, Nombre& n) {
    // Finds the operand without building a value, then reads its number. False leaves no trace, so
    // the caller can start again by the general rules.
    const Valeur* x;
    switch (k) {
        case Pur_::Local: x = m.vars()[slot]; break;
        case Pur_::Litteral: x = &static_cast<const Litteral&>(e).v; break;
        case Pur_::Element: {
            const Nom& nm = static_cast<const Nom&>(e);
            // The slot is read straight from the frame, so this kind is meant for arrays in local
            // variables only.
            Tableau* t = m.vars()[nm.l.index]->a();
            const Valeur& iv = nm.kIndice == Operande_::Local ? *m.vars()[nm.slotIndice]
                                                               : static_cast<const Litteral&>(*nm.args[0]).v;
            if (!t || !EntierRapide(iv)) return false;
            int32_t i = iv.entier();
            // `haut1` is tested without looking at the number of dimensions, so it has to be
            // negative for an array that does not have exactly one.
            if (i < 0 || i > t->haut1) return false;
            x = &t->elems[static_cast<size_t>(i)];
            break;
        }
        case Pur_::Calcul: return static_cast<const Binaire&>(e).EvalNombre(m, n);
        default: return false;
    }
    return LireNombre(*x, n);
}

OSTRA_VITE inline double EnReel(const Nombre& n) { return n.t == Type::Double ? n.d : n.i; }

// An integer result typed as the general rules type it, when it is an Integer or a Long.
OSTRA_VITE inline bool PoserEntier(int64_t v, bool lng, Nombre& r) {
    // Two Integers whose result leaves 16 bits give a Long: 200 * 200 is the Long 40000. With a
    // Long among the operands even a small result stays a Long: 2 + 3 is then the Long 5.
    if (!lng && v >= INT16_MIN && v <= INT16_MAX) {
        r.t = Type::Integer;
        r.i = static_cast<int32_t>(v);
        return true;
    }
    if (v < INT32_MIN || v > INT32_MAX) return false;
    r.t = Type::Long;
    r.i = static_cast<int32_t>(v);
    return true;
}
// A Double result; an overflow is left to the general rules, which raise it.
OSTRA_VITE inline bool PoserReel(double d, Nombre& r) {
    // Refuses NaN as well as the infinities.
    if (!std::isfinite(d)) return false;
    r.t = Type::Double;
    r.d = d;
    return true;
}

// + - * / Mod \ as the general rules compute them for Integer, Long and Double operands; false where
// they would raise an error or give another type (the general path then runs).
OSTRA_VITE inline bool Calculer(OpBinaire op, const Nombre& p, const Nombre& q, Nombre& r) {
    if (p.t != Type::Double && q.t != Type::Double) {
        // In 64 bits the sum, difference or product of two 32-bit numbers cannot overflow;
        // PoserEntier then decides whether the result fits.
        int64_t x = p.i, y = q.i;
        bool l = p.t == Type::Long || q.t == Type::Long;
        switch (op) {
            case OpBinaire::Plus: return PoserEntier(x + y, l, r);
            case OpBinaire::Moins: return PoserEntier(x - y, l, r);
            case OpBinaire::Fois: return PoserEntier(x * y, l, r);
            // Both sides hold in 32 bits: a 32-bit division is much quicker (-1 apart, which would trap).
            case OpBinaire::Mod:
                if (y == 0) return false;
                // The sign follows the left operand: -7 Mod 3 is -1.
                return PoserEntier(y == -1 ? 0 : static_cast<int32_t>(x) % static_cast<int32_t>(y), l, r);
            case OpBinaire::DiviseEntier:
                // Division by -1 is left out because the smallest Long has no positive counterpart
                // in 32 bits.
                if (y == 0 || y == -1) return false;
                return PoserEntier(static_cast<int32_t>(x) / static_cast<int32_t>(y), l, r);
            case OpBinaire::Divise:
                if (y == 0) return false;
                return PoserReel(static_cast<double>(x) / static_cast<double>(y), r);
            default: return false;
        }
    }
    double x = EnReel(p), y = EnReel(q);
    switch (op) {
        case OpBinaire::Plus: return PoserReel(x + y, r);
        case OpBinaire::Moins: return PoserReel(x - y, r);
        case OpBinaire::Fois: return PoserReel(x * y, r);
        case OpBinaire::Divise:
            if (y == 0) return false;
            return PoserReel(x / y, r);
        default: return false;  // Mod and \ round their Double operands: the general rules
    }
}

template <typename T>
OSTRA_VITE inline bool Compare(OpBinaire op, T x, T y, bool& r) {
    // False for an operator that is not a comparison, with `r` untouched; OpererVite relies on it
    // to try the calculation next.
    switch (op) {
        case OpBinaire::Egal: r = x == y; return true;
        case OpBinaire::Different: r = x != y; return true;
        case OpBinaire::Inferieur: r = x < y; return true;
        case OpBinaire::Superieur: r = x > y; return true;
        case OpBinaire::InferieurEgal: r = x <= y; return true;
        case OpBinaire::SuperieurEgal: r = x >= y; return true;
        default: return false;
    }
}

// A comparison of two numbers; a NaN is left to the general rules.
OSTRA_VITE inline bool ComparerNombres(OpBinaire op, const Nombre& p, const Nombre& q, bool& r) {
    // Integer and Long share the same 32-bit field, so they compare without conversion.
    if (p.t != Type::Double && q.t != Type::Double) return Compare<int32_t>(op, p.i, q.i, r);
    double x = EnReel(p), y = EnReel(q);
    if (std::isnan(x) || std::isnan(y)) return false;
    return Compare<double>(op, x, y, r);
}

OSTRA_VITE inline Valeur ValeurDe(const Nombre& n) {
    if (n.t == Type::Double) return Valeur::Double(n.d);
    if (n.t == Type::Boolean) return Valeur::Boolean(n.i != 0);
    return n.t == Type::Long ? Valeur::Long(n.i) : Valeur::Integer(static_cast<int16_t>(n.i));
}

// Stores a number in place when the value holds no block.
OSTRA_VITE inline void Stocker(Valeur& v, const Nombre& n) {
    if (v.bloc()) [[unlikely]]
        v = ValeurDe(n);  // a release may run code: assigned as a value
    else if (n.t == Type::Double) v.PoserReel(n.d);
    else v.PoserNombre(n.t, n.i);
}

// Integer, Long and Double operands computed in place; everything else by the general rules.
OSTRA_VITE inline Valeur OpererVite(Machine& m, OpBinaire op, const Valeur& x, const Valeur& y) {
    Nombre p, q, r;
    if (LireNombre(x, p) && LireNombre(y, q)) {
        bool c;
        // ComparerNombres and Calculer each refuse the operators of the other, so trying both in
        // turn sorts them without a separate test.
        if (ComparerNombres(op, p, q, c)) return Valeur::Boolean(c);
        if (Calculer(op, p, q, r)) return ValeurDe(r);
    }
    return Operer(m, op, x, y);
}

// An operand read in place when it is a local variable or a literal, else evaluated into `tmp`.
OSTRA_VITE inline const Valeur& Operande(Machine& m, Operande_ k, int slot, const Expr& e, Valeur& tmp) {
    // The reference is to the variable itself, or to `tmp`; it must be used before something can
    // change the variable.
    switch (k) {
        case Operande_::Local: return *m.vars()[slot];
        case Operande_::Litteral: return static_cast<const Litteral&>(e).v;
        default: tmp = e.Eval(m); return tmp;
    }
}

// x & y where x is a text nobody else holds: appended in place.
bool AjouterSurPlace(Machine& m, Valeur& x, const Valeur& y) {
    // Spares a copy of the whole text at each step of a long concatenation. It needs a text with
    // no other holder, since a shared one would change under another variable. Null, objects and
    // arrays are refused and left to the general rules.
    Chaine* c = x.ChaineUnique();
    if (!c || y.EstNull() || y.EstObjet() || y.EstTableau()) return false;
    size_t avant = c->s.size();
    if (y.EstTexte()) {
        // The limit is tested before the text grows; for other values the length is known only
        // once they have been converted.
        if (avant + y.s().size() > kTexteMax) Lever(14);
        c->s += y.s();
    } else {
        c->s += VersTexte(y);
        if (c->s.size() > kTexteMax) Lever(14);
    }
    // What was noted about the former content no longer holds for the longer text.
    c->ascii = -1;
    // The memory account follows the capacity really reserved, while Facturer below is given only
    // the characters added.
    ChargerMemoire(c->memoire, c->charge, static_cast<int64_t>(sizeof(Chaine) + c->s.capacity()));
    m.Facturer(c->s.size() - avant);
    return true;
}
}  // namespace

namespace {
// One operand of a kind known when the code was compiled.
template <Pur_ K>
OSTRA_VITE inline bool LireSorte(Machine& m, int slot, const Expr& e, Nombre& n) {
    if constexpr (K == Pur_::Local) {
        return LireNombre(*m.vars()[slot], n);
    } else if constexpr (K == Pur_::Litteral) {
        return LireNombre(static_cast<const Litteral&>(e).v, n);
    } else if constexpr (K == Pur_::Calcul) {
        const auto& b = static_cast<const Binaire&>(e);
        // A nested calculation reports failure by the type Empty, which then passes up through
        // each level.
        n = b.nombre(b, m);
        return n.t != Type::Empty;
    } else {
        return LireOperande(m, K, slot, e, n);
    }
}

// The number path of one calculation, made for its operator and the kinds of its operands, so that
// running it decides nothing the compiler already knew.
template <Pur_ A, Pur_ B, OpBinaire Op>
Nombre CalculerSorte(const Binaire& b, Machine& m) {
    // Both operands are read and the result computed, or the type Empty tells the caller to use
    // the general rules. Nothing is stored on the way, so starting again does no harm.
    Nombre p, q, r;
    if (!LireSorte<A>(m, b.sa, *b.xa, p) || !LireSorte<B>(m, b.sb, *b.xb, q) || !Calculer(Op, p, q, r))
        r.t = Type::Empty;
    return r;
}

// A comparison of the number path, its result a Boolean.
template <Pur_ A, Pur_ B, OpBinaire Op>
Nombre ComparerSorte(const Binaire& b, Machine& m) {
    Nombre p, q, r;
    bool c;
    if (!LireSorte<A>(m, b.sa, *b.xa, p) || !LireSorte<B>(m, b.sb, *b.xb, q) || !ComparerNombres(Op, p, q, c)) {
        r.t = Type::Empty;
    } else {
        r.t = Type::Boolean;
        // True is -1, the value scripts see when a Boolean is used as a number.
        r.i = c ? -1 : 0;
    }
    return r;
}

template <Pur_ A, Pur_ B>
CalculNombre ChoisirOp(OpBinaire op) {
    // Each case names a function compiled for these two kinds and this operator: 4 x 4 kinds and
    // 12 operators make 192 of them. Null for the rest, such as concatenation.
    switch (op) {
        case OpBinaire::Egal: return &ComparerSorte<A, B, OpBinaire::Egal>;
        case OpBinaire::Different: return &ComparerSorte<A, B, OpBinaire::Different>;
        case OpBinaire::Inferieur: return &ComparerSorte<A, B, OpBinaire::Inferieur>;
        case OpBinaire::Superieur: return &ComparerSorte<A, B, OpBinaire::Superieur>;
        case OpBinaire::InferieurEgal: return &ComparerSorte<A, B, OpBinaire::InferieurEgal>;
        case OpBinaire::SuperieurEgal: return &ComparerSorte<A, B, OpBinaire::SuperieurEgal>;
        case OpBinaire::Plus: return &CalculerSorte<A, B, OpBinaire::Plus>;
        case OpBinaire::Moins: return &CalculerSorte<A, B, OpBinaire::Moins>;
        case OpBinaire::Fois: return &CalculerSorte<A, B, OpBinaire::Fois>;
        case OpBinaire::Divise: return &CalculerSorte<A, B, OpBinaire::Divise>;
        case OpBinaire::Mod: return &CalculerSorte<A, B, OpBinaire::Mod>;
        case OpBinaire::DiviseEntier: return &CalculerSorte<A, B, OpBinaire::DiviseEntier>;
        default: return nullptr;
    }
}

template <Pur_ A>
CalculNombre ChoisirB(Pur_ b, OpBinaire op) {
    switch (b) {
        case Pur_::Local: return ChoisirOp<A, Pur_::Local>(op);
        case Pur_::Litteral: return ChoisirOp<A, Pur_::Litteral>(op);
        case Pur_::Element: return ChoisirOp<A, Pur_::Element>(op);
        case Pur_::Calcul: return ChoisirOp<A, Pur_::Calcul>(op);
        default: return nullptr;
    }
}

// Stands in where no function fits, so that `nombre` can be called without a test for null; the
// Empty it returns sends the caller to the general rules.
Nombre PasDeCalcul(const Binaire&, Machine&) { return {Type::Empty, 0, 0}; }
}  // namespace

// Chooses the number path once, from the kinds of the operands and the operator, which must be set
// beforehand. A nested calculation needs its own call too, since its parent calls its `nombre`
// directly.
void PreparerCalcul(Binaire& b) {
    CalculNombre f = nullptr;
    switch (b.pa) {
        case Pur_::Local: f = ChoisirB<Pur_::Local>(b.pb, b.op); break;
        case Pur_::Litteral: f = ChoisirB<Pur_::Litteral>(b.pb, b.op); break;
        case Pur_::Element: f = ChoisirB<Pur_::Element>(b.pb, b.op); break;
        case Pur_::Calcul: f = ChoisirB<Pur_::Calcul>(b.pb, b.op); break;
        default: break;
    }
    b.nombre = f ? f : &PasDeCalcul;
}

namespace {
OSTRA_VITE inline bool CalculerNombre(const Binaire& b, Machine& m, Nombre& r) {
    // `r` is meaningful only when the answer is true; on false the caller starts again from the
    // expression itself.
    if (b.pa == Pur_::Local && b.pb == Pur_::Local) {
        // The usual case, read directly.
        Nombre p, q;
        return LireNombre(*m.vars()[b.sa], p) && LireNombre(*m.vars()[b.sb], q) && Calculer(b.op, p, q, r);
    }
    if (b.pa == Pur_::Local && b.pb == Pur_::Calcul) {
        // v + calculation: the calculation called directly.
        Nombre p, q;
        const auto& c = static_cast<const Binaire&>(*b.xb);
        if (!LireNombre(*m.vars()[b.sa], p)) return false;
        q = c.nombre(c, m);
        // Empty must be tested before Calculer, which would take it for a whole number.
        return q.t != Type::Empty && Calculer(b.op, p, q, r);
    }
    r = b.nombre(b, m);
    return r.t != Type::Empty;
}
}  // namespace

bool Binaire::EvalNombre(Machine& m, Nombre& r) const { return CalculerNombre(*this, m, r); }

Flux CalculLocal::Lent(Machine& m) const { return general->Exec(m); }
Flux CalculElement::Lent(Machine& m) const { return general->Exec(m); }

namespace {
// Stores r in t(i) when the element is in range of a one-dimension array; false otherwise (the general
// assignment then raises the error: the calculation only reads, so running it again is harmless).
OSTRA_VITE inline bool StockerElement(Machine& m, const Nom& element, const Nombre& r) {
    Valeur* var = m.vars()[element.l.index];
    Tableau* tab = var->a();
    // The index was settled as a local variable or a literal, so reading it runs no code and the
    // array found above is still the right one.
    const Valeur& iv = element.kIndice == Operande_::Local ? *m.vars()[element.slotIndice]
                                                           : static_cast<const Litteral&>(*element.args[0]).v;
    if (!tab || !EntierRapide(iv)) [[unlikely]]
        return false;
    int32_t i = iv.entier();
    if (i < 0 || i > tab->haut1) [[unlikely]]
        return false;
    // The bounds were tested first, so a failing store leaves the sharing of the array as it was.
    if (tab->refs > 1 + tab->tenues) [[unlikely]]
        tab = Propre(var);
    Stocker(tab->elems[static_cast<size_t>(i)], r);
    return true;
}

// How the compact forms read an operand: by its kind (a calculation through its own function)...
template <Pur_ K>
struct ParSorte {
    OSTRA_VITE static bool Lire(Machine& m, int slot, const Expr& e, Nombre& n) { return LireSorte<K>(m, slot, e, n); }
};
// ...or, for a calculation whose operands' kinds and operator were known when the statement was made,
// computed in place: the same reads and rules as its function, without the call. With kOpLu for its
// operator, the form reads the calculation's own as it runs (the sanitizer build's, FaireInterneOp).
constexpr auto kOpLu = static_cast<OpBinaire>(0xFF);
template <Pur_ A, Pur_ B, OpBinaire Op>
struct EnPlace {
    // The slot is unused: a calculation has none, and its operands bring their own.
    OSTRA_VITE static bool Lire(Machine& m, int, const Expr& e, Nombre& n) {
        const auto& b = static_cast<const Binaire&>(e);
        Nombre p, q;
        return LireSorte<A>(m, b.sa, *b.xa, p) && LireSorte<B>(m, b.sb, *b.xb, q) &&
               Calculer(Op == kOpLu ? b.op : Op, p, q, n);
    }
};

// The compact forms made for one operator and the way each operand is read.
template <class LA, class LB, OpBinaire Op>
struct CalculLocalLu final : CalculLocal {
    Flux Exec(Machine& m) const override {
        const Binaire& b = *calcul;
        Nombre p, q, r;
        // The result is complete before the store, so `x = x + 1` reads the old value. If one step
        // refuses, nothing has been written and the general statement runs in full.
        if (LA::Lire(m, b.sa, *b.xa, p) && LB::Lire(m, b.sb, *b.xb, q) && Calculer(Op, p, q, r)) [[likely]] {
            Stocker(*m.vars()[slot], r);
            return Flux::Suite;
        }
        return Lent(m);
    }
};
template <class LA, class LB, OpBinaire Op>
struct CalculElementLu final : CalculElement {
    Flux Exec(Machine& m) const override {
        const Binaire& b = *calcul;
        Nombre p, q, r;
        // The store is part of the condition: an index out of range also ends in the general
        // statement, which raises the error.
        if (LA::Lire(m, b.sa, *b.xa, p) && LB::Lire(m, b.sb, *b.xb, q) && Calculer(Op, p, q, r) &&
            StockerElement(m, *element, r)) [[likely]]
            return Flux::Suite;
        return Lent(m);
    }
};
template <Pur_ A, Pur_ B, OpBinaire Op>
using CalculLocalSorte = CalculLocalLu<ParSorte<A>, ParSorte<B>, Op>;
template <Pur_ A, Pur_ B, OpBinaire Op>
using CalculElementSorte = CalculElementLu<ParSorte<A>, ParSorte<B>, Op>;

// One compact form, held by its base. Not through std::make_unique: the conversion of each form's own
// pointer to the base's, made for every one of the few hundred forms, was a third of this file's compile.
template <typename Base, typename Forme>
std::unique_ptr<Base> Nouvelle() {
    return std::unique_ptr<Base>(new Forme());
}

template <template <Pur_, Pur_, OpBinaire> class F, typename Base, Pur_ A, Pur_ B>
std::unique_ptr<Base> FaireOp(OpBinaire op) {
    switch (op) {
        case OpBinaire::Plus: return Nouvelle<Base, F<A, B, OpBinaire::Plus>>();
        case OpBinaire::Moins: return Nouvelle<Base, F<A, B, OpBinaire::Moins>>();
        case OpBinaire::Fois: return Nouvelle<Base, F<A, B, OpBinaire::Fois>>();
        case OpBinaire::Divise: return Nouvelle<Base, F<A, B, OpBinaire::Divise>>();
        case OpBinaire::Mod: return Nouvelle<Base, F<A, B, OpBinaire::Mod>>();
        case OpBinaire::DiviseEntier: return Nouvelle<Base, F<A, B, OpBinaire::DiviseEntier>>();
        // The base form itself, whose Exec goes through CalculerNombre and so works for each
        // shape, only less directly.
        default: return std::make_unique<Base>();
    }
}
template <template <Pur_, Pur_, OpBinaire> class F, typename Base, Pur_ A>
std::unique_ptr<Base> FaireB(Pur_ b, OpBinaire op) {
    switch (b) {
        case Pur_::Local: return FaireOp<F, Base, A, Pur_::Local>(op);
        case Pur_::Litteral: return FaireOp<F, Base, A, Pur_::Litteral>(op);
        case Pur_::Element: return FaireOp<F, Base, A, Pur_::Element>(op);
        case Pur_::Calcul: return FaireOp<F, Base, A, Pur_::Calcul>(op);
        default: return std::make_unique<Base>();
    }
}
template <template <Pur_, Pur_, OpBinaire> class F, typename Base>
std::unique_ptr<Base> Faire(const Binaire& b) {
    switch (b.pa) {
        case Pur_::Local: return FaireB<F, Base, Pur_::Local>(b.pb, b.op);
        case Pur_::Litteral: return FaireB<F, Base, Pur_::Litteral>(b.pb, b.op);
        case Pur_::Element: return FaireB<F, Base, Pur_::Element>(b.pb, b.op);
        case Pur_::Calcul: return FaireB<F, Base, Pur_::Calcul>(b.pb, b.op);
        default: return std::make_unique<Base>();
    }
}

// Sums and differences with a calculated operand, the shapes of running totals and of scaled values:
// `s = s + x * k` (a local and a calculation), `v = x * k + c` (a calculation and a literal) and
// `v = x * k + y / j` (two calculations: the first). The calculation is computed in place when its
// operands are a local or an element, and a local or a literal, and its operator + - * / or Mod.
// Null for any other shape.
template <template <class, class, OpBinaire> class F, typename Base, bool Gauche, class Autre, OpBinaire Op,
          class Interne>
std::unique_ptr<Base> FaireInterne() {
    // `Gauche` tells on which side the nested calculation stands. The sides must not be swapped,
    // since a difference depends on their order.
    if constexpr (Gauche) return Nouvelle<Base, F<Interne, Autre, Op>>();
    else return Nouvelle<Base, F<Autre, Interne, Op>>();
}
template <template <class, class, OpBinaire> class F, typename Base, bool Gauche, class Autre, OpBinaire Op, Pur_ IA,
          Pur_ IB>
std::unique_ptr<Base> FaireInterneOp(OpBinaire iop) {
    switch (iop) {
#if defined(OSTRA_SOUS_ASAN)
        // Under the sanitizers one form serves the five operators: made per operator, the forms took
        // twice as long to compile there, and that build's speed is no one's concern. Optimised builds
        // keep a form per operator: the tight loops' running totals are some 7% quicker for it.
        case OpBinaire::Plus:
        case OpBinaire::Moins:
        case OpBinaire::Fois:
        case OpBinaire::Divise:
        case OpBinaire::Mod: return FaireInterne<F, Base, Gauche, Autre, Op, EnPlace<IA, IB, kOpLu>>();
#else
        case OpBinaire::Plus: return FaireInterne<F, Base, Gauche, Autre, Op, EnPlace<IA, IB, OpBinaire::Plus>>();
        case OpBinaire::Moins: return FaireInterne<F, Base, Gauche, Autre, Op, EnPlace<IA, IB, OpBinaire::Moins>>();
        case OpBinaire::Fois: return FaireInterne<F, Base, Gauche, Autre, Op, EnPlace<IA, IB, OpBinaire::Fois>>();
        case OpBinaire::Divise: return FaireInterne<F, Base, Gauche, Autre, Op, EnPlace<IA, IB, OpBinaire::Divise>>();
        case OpBinaire::Mod: return FaireInterne<F, Base, Gauche, Autre, Op, EnPlace<IA, IB, OpBinaire::Mod>>();
#endif
        // Null, not a base form: it tells NouveauCalculLocal and NouveauCalculElement to look for
        // a simpler form.
        default: return nullptr;
    }
}
template <template <class, class, OpBinaire> class F, typename Base, bool Gauche, class Autre, OpBinaire Op>
std::unique_ptr<Base> FaireInterneSortes(const Binaire& in) {
    // The four shapes computed in place; anything else nested deeper gives null.
    if (in.pa == Pur_::Local && in.pb == Pur_::Local)
        return FaireInterneOp<F, Base, Gauche, Autre, Op, Pur_::Local, Pur_::Local>(in.op);
    if (in.pa == Pur_::Local && in.pb == Pur_::Litteral)
        return FaireInterneOp<F, Base, Gauche, Autre, Op, Pur_::Local, Pur_::Litteral>(in.op);
    if (in.pa == Pur_::Element && in.pb == Pur_::Local)
        return FaireInterneOp<F, Base, Gauche, Autre, Op, Pur_::Element, Pur_::Local>(in.op);
    if (in.pa == Pur_::Element && in.pb == Pur_::Litteral)
        return FaireInterneOp<F, Base, Gauche, Autre, Op, Pur_::Element, Pur_::Litteral>(in.op);
    return nullptr;
}
template <template <class, class, OpBinaire> class F, typename Base, bool Gauche, class Autre>
std::unique_ptr<Base> FaireInterneOpExterne(const Binaire& b, const Binaire& in) {
    if (b.op == OpBinaire::Plus) return FaireInterneSortes<F, Base, Gauche, Autre, OpBinaire::Plus>(in);
    // Takes whatever is not a sum as a difference, which is right only because FaireImbrique has
    // turned the other operators away.
    return FaireInterneSortes<F, Base, Gauche, Autre, OpBinaire::Moins>(in);
}
template <template <class, class, OpBinaire> class F, typename Base>
std::unique_ptr<Base> FaireImbrique(const Binaire& b) {
    // This test guards FaireInterneOpExterne, which tells only plus from minus.
    if (b.op != OpBinaire::Plus && b.op != OpBinaire::Moins) return nullptr;
    if (b.pa == Pur_::Local && b.pb == Pur_::Calcul)
        return FaireInterneOpExterne<F, Base, false, ParSorte<Pur_::Local>>(b, static_cast<const Binaire&>(*b.xb));
    if (b.pa == Pur_::Calcul && b.pb == Pur_::Litteral)
        return FaireInterneOpExterne<F, Base, true, ParSorte<Pur_::Litteral>>(b, static_cast<const Binaire&>(*b.xa));
    // Two calculations (`x * k + y / j`): the first in place, the second through its function.
    if (b.pa == Pur_::Calcul && b.pb == Pur_::Calcul)
        return FaireInterneOpExterne<F, Base, true, ParSorte<Pur_::Calcul>>(b, static_cast<const Binaire&>(*b.xa));
    return nullptr;
}
}  // namespace

std::unique_ptr<CalculLocal> NouveauCalculLocal(const Binaire& b) {
    // The nested shapes are tried first, as Faire would accept them too and call the inner
    // calculation through its pointer. The form comes back without its calculation, slot and
    // general statement, which the caller has to set before it runs.
    if (auto c = FaireImbrique<CalculLocalLu, CalculLocal>(b)) return c;
    return Faire<CalculLocalSorte, CalculLocal>(b);
}
std::unique_ptr<CalculElement> NouveauCalculElement(const Binaire& b) {
    if (auto c = FaireImbrique<CalculElementLu, CalculElement>(b)) return c;
    return Faire<CalculElementSorte, CalculElement>(b);
}

Flux CalculLocal::Exec(Machine& m) const {
    Nombre r;
    // Used for the shapes that have no form of their own: same order, the calculation first, the
    // store next, and the general statement if the first refuses.
    if (CalculerNombre(*calcul, m, r)) {
        Stocker(*m.vars()[slot], r);
        return Flux::Suite;
    }
    return general->Exec(m);
}

Flux CalculElement::Exec(Machine& m) const {
    Nombre r;
    if (CalculerNombre(*calcul, m, r) && StockerElement(m, *element, r)) return Flux::Suite;
    return general->Exec(m);
}


namespace {
// Every operand and operator; the body of Binaire::Eval, apart so that unoptimised builds give the
// integer path no room in a recursive call's frames.
OSTRA_VITE inline Valeur EvalGenerale(Machine& m, const Binaire& e) {
    OpBinaire op = e.op;
    const Expr* a = e.a.get();
    const Expr* b = e.b.get();
    Operande_ ka = e.ka, kb = e.kb;
    int ia = e.ia, ib = e.ib;
    Valeur ta, tb;
    if (kb == Operande_::Autre && ka != Operande_::Autre) {
        // The right side may change the left one's variable: the left is read first.
        ta = ka == Operande_::Local ? *m.vars()[ia] : static_cast<const Litteral&>(*a).v;
        tb = b->Eval(m);
        return OpererVite(m, op, ta, tb);
    }
    // Here the right side runs no code, or the left side is itself evaluated first into `ta`, so
    // reading in place keeps the order from left to right.
    const Valeur& x = Operande(m, ka, ia, *a, ta);
    const Valeur& y = Operande(m, kb, ib, *b, tb);
    return OpererVite(m, op, x, y);
}

OSTRA_VITE inline Valeur EvalAvecEntier(Machine& m, const Binaire& e) {
    Nombre r = e.nombre(e, m);
    // Empty means the number path met something else, and the whole expression is evaluated anew.
    if (r.t != Type::Empty) return ValeurDe(r);
    return EvalGenerale(m, e);
}
}  // namespace

Valeur Binaire::Eval(Machine& m) const {
    // `nombre` is called without a test on this route, so it must have been prepared wherever
    // `entier` is set.
    if (entier) return EvalAvecEntier(m, *this);
    return EvalGenerale(m, *this);
}

Valeur SuiteBinaire::Eval(Machine& m) const {
    // A chain such as `a & b & c` is run as a loop, without one nested call per operator. The
    // first concatenation may have to make a new text because the variable still holds its own;
    // the following ones can append to it in place.
    Valeur x = premier->Eval(m);
    for (const auto& [op, e] : reste) {
        Valeur y = e->Eval(m);
        if (op == OpBinaire::Concat && AjouterSurPlace(m, x, y)) continue;
        x = OpererVite(m, op, x, y);
    }
    return x;
}

Valeur Nouveau::Eval(Machine& m) const {
    // The name was bound to something other than a class, or to nothing.
    if (l.genre != Genre::Classe) LeverNom(err::ClassNotDefined, nom);
    return m.Instancier(l.module, l.index);
}

// Reads a name according to what it was bound to. Without parentheses a variable gives its whole
// value, arrays included; with them the value is indexed. Local variables are tried first, before
// the general choice, because they are the shortest route.
Valeur Nom::Eval(Machine& m) const {
    if (l.genre == Genre::Local) {
        Valeur* v = m.vars()[l.index];
        if (!parens) return *v;
        if (args.size() == 1 && v->EstTableau()) {
            int32_t i = Indice(m, *this);
            Tableau* t = v->a();  // read after the index, which may have changed the variable
            if (t && i >= 0 && i <= t->haut1) return t->elems[static_cast<size_t>(i)];
            return Indexer_(m, *v, args, nom);
        }
    }
    switch (l.genre) {
        case Genre::Local:
        case Genre::Global:
        case Genre::Champ: {
            Valeur* v = m.Variable(l);
            if (!parens) return *v;
            return Indexer_(m, *v, args, nom);
        }
        case Genre::Constante:
            // A constant is never an array or an object, so it cannot be indexed.
            if (parens) LeverNom(err::TypeMismatch, nom);
            return l.constante;
        case Genre::Proc: return m.AppelerProc(l.module, l.index, args, nullptr, rapides.data(), &cacheProc);
        case Genre::Fonction:
            if (FonctionInstruction(l.index)) LeverNom(err::TypeMismatch, nom);  // Randomize has no value
            return AppelerFonction(m, l.index, args, nom);
        case Genre::HoteObjet: {
            const Valeur& o = m.Objet(l.index);
            if (!parens) return o;
            return Indexer_(m, o, args, nom);
        }
        // The object is the one whose method is running, so a method calls another by its bare
        // name and works on the same fields.
        case Genre::Methode: return m.AppelerMethode(*m.Moi(), l.index, Acces::Lire, args);
        case Genre::Moi: {
            Valeur o = Valeur::Objet(m.Moi());
            if (!parens) return o;
            return Indexer_(m, o, args, nom);
        }
        case Genre::HoteMembre: {
            Valeurs v(args.size());
            EvaluerArgs(m, args, v);
            return m.LireMembre(m.Objet(l.index), l.membre, Acces::Lire, v.data(), v.size());
        }
        default: LeverNom(err::VariableUndefined, nom);
    }
}

// Gives the place a by-reference argument can write to, or null when there is none and a value
// must do. For an array element, `tenu` receives a hold on the array and its lock count goes up;
// the caller has to lower it after the call, which Tenus does. Without `tenu` only whole variables
// have an address.
Valeur* Nom::Adresse(Machine& m, Valeur* tenu) const {
    if (l.genre == Genre::Indefini) LeverNom(err::VariableUndefined, nom);
    if (!parens) return m.Variable(l);
    // An array element passed by reference: the array is held and locked until the call returns.
    if (!tenu || args.empty()) return nullptr;
    Valeur* var = m.Variable(l);
    // Parentheses on something other than an array are a call or a default member, which Eval
    // handles.
    if (!var || !var->EstTableau()) return nullptr;
    if (args.size() == 1) {
        // One index of a one-dimension array, in range: the element straight away.
        Valeur iv = m.Scalaire(args[0]->Eval(m));
        // Looked up again because the index may have run code that changed the variable; what it
        // holds now is tested once more.
        var = m.Variable(l);
        if (!var->EstTableau()) Lever(err::TypeMismatch);
        Tableau* t = var->a();
        if (EntierRapide(iv) && t->hauts.size() == 1 && iv.entier() >= 0 && iv.entier() <= t->hauts[0]) {
            // The variable must own its array before an address inside it is given out, or a write
            // through that address would show in the other variables sharing it.
            t = Propre(var);
            *tenu = *var;
            // Goes with the reference `tenu` has just taken, so Propre does not mistake the hold
            // for sharing. While the count is above zero, ReDim and Erase refuse the array, which
            // keeps the address valid.
            ++t->tenues;
            return &t->elems[static_cast<size_t>(iv.entier())];
        }
        ElementValeurs(t, &iv, 1);  // bounds first
        t = Propre(var);
        // Found again in the array Propre returned, which may be a new copy.
        Valeur* e = &ElementValeurs(t, &iv, 1);
        *tenu = *var;
        ++t->tenues;
        return e;
    }
    Valeurs idx(args.size());
    // All the indices are evaluated before the variable is looked at again.
    for (size_t i = 0; i < args.size(); ++i) idx[i] = m.Scalaire(args[i]->Eval(m));
    var = m.Variable(l);
    if (!var->EstTableau()) Lever(err::TypeMismatch);
    ElementValeurs(var->a(), idx.data(), idx.size());  // bounds first
    Tableau* t = Propre(var);
    Valeur* e = &ElementValeurs(t, idx.data(), idx.size());
    *tenu = *var;
    ++t->tenues;
    return e;
}

// Stores a value already evaluated. A variable takes it directly, an element or an object goes
// through EcrireIndexe, and properties receive it as their last argument. Names that stand for
// constants, procedures or functions cannot be assigned.
void Nom::Ecrire(Machine& m, Valeur v, bool set) const {
    switch (l.genre) {
        case Genre::Local:
        case Genre::Global:
        case Genre::Champ: {
            if (!parens) {
                *m.Variable(l) = std::move(v);
                return;
            }
            EcrireIndexe(m, m.Variable(l), args, std::move(v), set, nom);
            return;
        }
        case Genre::HoteMembre: {
            Valeurs a(args.size() + 1);
            EvaluerArgs(m, args, a);
            a[args.size()] = std::move(v);
            m.LireMembre(m.Objet(l.index), l.membre, set ? Acces::Affecter : Acces::Ecrire, a.data(), a.size());
            return;
        }
        case Genre::Methode: {
            Valeurs a(args.size() + 1);
            EvaluerArgs(m, args, a);
            a[args.size()] = std::move(v);
            // A property of the running object, assigned by its bare name; `set` chooses between
            // its Let and its Set procedure.
            m.InvoquerClasse(*m.Moi(), l.index, set ? Acces::Affecter : Acces::Ecrire, a.data(), a.size());
            return;
        }
        case Genre::HoteObjet:
            if (parens) {
                // A copy: what changes is the object behind it, not the host's entry.
                Valeur o = m.Objet(l.index);
                EcrireIndexe(m, &o, args, std::move(v), set, nom);
                return;
            }
            LeverNom(err::IllegalAssignment, nom);
        case Genre::Indefini: LeverNom(err::VariableUndefined, nom);
        default: LeverNom(err::IllegalAssignment, nom);
    }
}

void Nom::Executer(Machine& m) const {
    switch (l.genre) {
        case Genre::Moi:
        case Genre::Local:
        case Genre::Global:
        case Genre::Champ: {
            // The running object has no variable of its own, so a temporary takes that part.
            Valeur moi = l.genre == Genre::Moi ? Valeur::Objet(m.Moi()) : Valeur();
            Valeur* v = l.genre == Genre::Moi ? &moi : m.Variable(l);
            // An object named alone as a statement has its default member called; other values
            // cannot be called.
            if (v->EstObjet()) {
                ObjetScript* o = v->o();
                if (!o) Lever(err::ObjectNotSet);
                int id = o->MembreParDefaut();
                if (id < 0) LeverNom(err::NoSuchMember, nom);
                Valeurs a(args.size());
                EvaluerArgs(m, args, a);
                m.LireMembre(*v, id, Acces::Appel, a.data(), a.size());
                return;
            }
            LeverNom(err::TypeMismatch, nom);
        }
        case Genre::HoteMembre: {
            Valeurs v(args.size());
            EvaluerArgs(m, args, v);
            m.LireMembre(m.Objet(l.index), l.membre, Acces::Appel, v.data(), v.size());
            return;
        }
        case Genre::Methode: m.AppelerMethode(*m.Moi(), l.index, Acces::Appel, args); return;
        case Genre::Fonction:
            // The function runs first, so its own errors win; a conversion's value then cannot be dropped.
            AppelerFonction(m, l.index, args, nom);
            if (FonctionConversion(l.index)) LeverNom(err::AutomationType, nom);
            return;
        // Procedures run through Eval and their result is dropped. The names that cannot be called
        // raise their error there too.
        default: Eval(m);
    }
}

namespace {
int IdMembre(const Membre& n, ObjetScript* o) {
    const void* c = o->Classe();
    // Remembers the last class met at this place in the script, so a loop over objects of one
    // class looks the name up once. A failed search is remembered as well, and raises the error
    // again without searching.
    if (c != n.classeCache) {
        n.idCache = o->Chercher(n.replie);
        n.classeCache = c;
    }
    if (n.idCache < 0) LeverNom(err::NoSuchMember, n.nom);
    return n.idCache;
}

Valeur ObjetDe(Machine& m, const Membre& n) {
    // Without an object before the dot, the member belongs to the enclosing With, whose object
    // Avec keeps in a hidden variable. The value returned holds the object for as long as the
    // caller uses it.
    Valeur o = n.objet ? n.objet->Eval(m) : *m.Variable(n.avec);
    if (!o.EstObjet()) LeverNom(err::ObjectRequired, n.objet ? n.nom : "With");
    if (!o.o()) Lever(err::ObjectNotSet);
    return o;
}
}  // namespace

Valeur Membre::Eval(Machine& m) const {
    Valeur o = ObjetDe(m, *this);
    // The member is looked up before the arguments are evaluated, so an unknown name has no side
    // effect from them.
    int id = IdMembre(*this, o.o());
    // Script objects receive the arguments unevaluated, for the sake of by-reference parameters;
    // host objects get values.
    if (ObjetClasse* c = o.o()->CommeClasse()) return m.AppelerMethode(*c, id, Acces::Lire, args);
    Valeurs v(args.size());
    EvaluerArgs(m, args, v);
    return m.LireMembre(o, id, Acces::Lire, v.data(), v.size());
}

void Membre::Ecrire(Machine& m, Valeur val, bool set) const {
    Valeur o = ObjetDe(m, *this);
    int id = IdMembre(*this, o.o());
    Valeurs v(args.size() + 1);
    EvaluerArgs(m, args, v);
    // The value was evaluated before the object and the indices, and takes the place after the
    // last index.
    v[args.size()] = std::move(val);
    m.LireMembre(o, id, set ? Acces::Affecter : Acces::Ecrire, v.data(), v.size());
}

void Membre::Executer(Machine& m) const {
    Valeur o = ObjetDe(m, *this);
    int id = IdMembre(*this, o.o());
    if (ObjetClasse* c = o.o()->CommeClasse()) {
        m.AppelerMethode(*c, id, Acces::Appel, args);
        return;
    }
    Valeurs v(args.size());
    EvaluerArgs(m, args, v);
    m.LireMembre(o, id, Acces::Appel, v.data(), v.size());
}

Valeur Indexer::Eval(Machine& m) const { return Indexer_(m, e->Eval(m), args, "()"); }

void Indexer::Ecrire(Machine& m, Valeur v, bool set) const {
    Valeur base = e->Eval(m);
    // An array given by an expression belongs to no variable, and a write to it would be lost; an
    // object keeps the change.
    if (!base.EstObjet()) Lever(err::IllegalAssignment);
    EcrireIndexe(m, &base, args, std::move(v), set, "()");
}

void Indexer::Executer(Machine& m) const { Eval(m); }

// ---------------------------------------------------------------------------------------------------
// Statements

namespace {
// A number calculation stored in a variable, or in an element of an array of one dimension in range:
// no value is built. False when the calculation or the target is anything else (the general assignment
// then runs; the calculation only reads, so running it again is harmless).
OSTRA_VITE inline bool StockerCalcul(Machine& m, const Binaire& calcul, const Nom* simple, const Nom* element) {
    Nombre r;
    // Computed before the target is looked at, so nothing has been touched when this fails.
    if (!calcul.EvalNombre(m, r)) return false;
    if (simple) {
        Stocker(*m.Variable(simple->l), r);
        return true;
    }
    // An index that is neither a local variable nor a literal might run code, so it is left to the
    // general assignment.
    if (!element || element->kIndice == Operande_::Autre) return false;
    Valeur* var = m.Variable(element->l);
    Tableau* tab = var->a();
    const Valeur& iv = element->kIndice == Operande_::Local ? *m.vars()[element->slotIndice]
                                                           : static_cast<const Litteral&>(*element->args[0]).v;
    if (!tab || !EntierRapide(iv) || iv.entier() < 0 || iv.entier() > tab->haut1) return false;
    if (tab->refs > 1 + tab->tenues) tab = Propre(var);
    Stocker(tab->elems[static_cast<size_t>(iv.entier())], r);
    return true;
}
}  // namespace

Flux Affectation::Exec(Machine& m) const {
    // The quick route for a number calculation. False means that nothing was stored, and the
    // statement runs from the start below.
    if (calcul && StockerCalcul(m, *calcul, simple, element)) return Flux::Suite;
    if (simple) {
        Valeur v = valeur->Eval(m);
        // Without Set an object is replaced by its default value; with Set only an object is
        // accepted. The same rule holds for the other kinds of target below.
        if (v.EstObjet()) {
            if (!set) v = m.Scalaire(v);
        } else if (set) {
            Lever(err::ObjectRequired);
        }
        *m.Variable(simple->l) = std::move(v);
        return Flux::Suite;
    }
    if (element) {
        // a(i) = v on a variable holding an array of one dimension.
        Valeur v = valeur->Eval(m);
        if (v.EstObjet() && !set) v = m.Scalaire(v);
        else if (!v.EstObjet() && set) Lever(err::ObjectRequired);
        Valeur* var = m.Variable(element->l);
        if (var->EstTableau()) {
            // The index comes after the value, so `a(i) = f()` uses the `i` that `f` leaves
            // behind.
            int32_t i = Indice(m, *element);
            var = m.Variable(element->l);  // the index may have changed the variable
            Tableau* t = var->a();
            if (t && i >= 0 && i <= t->haut1) {
                if (t->refs > 1 + t->tenues) t = Propre(var);
                t->elems[static_cast<size_t>(i)] = std::move(v);
                return Flux::Suite;
            }
            if (!t) Lever(err::TypeMismatch);
            Lever(err::SubscriptOutOfRange);
        }
        // The variable does not hold an array: the write goes to an object's default member or
        // raises the error.
        element->Ecrire(m, std::move(v), set);
        return Flux::Suite;
    }
    Valeur v = valeur->Eval(m);
    if (set) {
        if (!v.EstObjet()) Lever(err::ObjectRequired);
    } else if (v.EstObjet()) {
        v = m.Scalaire(v);
    }
    cible->Ecrire(m, std::move(v), set);
    return Flux::Suite;
}

Flux AppelInstr::Exec(Machine& m) const {
    appel->Executer(m);
    return Flux::Suite;
}

namespace {
bool Vrai(Machine& m, const Expr& e) {
    Valeur v = e.Eval(m);
    // Comparisons give a Boolean, which needs no conversion; other values go through the default
    // member and Condition.
    if (v.type() == Type::Boolean) return v.entier() != 0;
    return Condition(m.Scalaire(v));
}
}  // namespace

Flux Si::Exec(Machine& m) const {
    // Conditions are evaluated in order, and only as far as the first true one. With no Else,
    // `sinon` is empty and running it does nothing.
    for (const auto& [c, b] : branches)
        if (Vrai(m, *c)) return m.ExecBloc(b);
    return m.ExecBloc(sinon);
}

namespace {
// t = a for two numbers or two texts, as the general rules find it; false when they do not apply.
OSTRA_VITE inline bool EgauxVite(const Valeur& t, const Valeur& a, bool& r) {
    if (t.EstTexte() && a.EstTexte()) {
        // Texts must match exactly here, capitals included.
        r = t.s() == a.s();
        return true;
    }
    Nombre p, q;
    return LireNombre(t, p) && LireNombre(a, q) && ComparerNombres(OpBinaire::Egal, p, q, r);
}
}  // namespace

Flux Selon::Exec(Machine& m) const {
    Valeur tv;
    const Valeur* tp = nullptr;  // the test as a value; null while only its number is known
    // The test's number or text, read once.
    Nombre tn;
    bool nombre;
    // A test that is a local variable is read where it stands, without a copy, unless it holds an
    // object whose default value must be fetched first.
    if (slotEnPlace >= 0 && !m.vars()[slotEnPlace]->EstObjet()) {
        tp = m.vars()[slotEnPlace];
        nombre = LireNombre(*tp, tn);
    } else if (calculTest && (tn = calculTest->nombre(*calculTest, m)).t != Type::Empty) {
        // An Integer, a Long or a Double: no value is built unless a case needs the general rules.
        // A comparison's Boolean is not a number of the fast path: it goes as a value.
        nombre = tn.t != Type::Boolean;
        if (!nombre) {
            tv = ValeurDe(tn);
            tp = &tv;
        }
    } else {
        tv = test->Eval(m);
        if (tv.EstObjet()) tv = m.Scalaire(tv);
        tp = &tv;
        nombre = LireNombre(tv, tn);
    }
    const std::string* ts = tp && tp->EstTexte() ? &tp->s() : nullptr;
    // Builds the value of a test known only as a number, the first time a case needs it, and keeps
    // it for the following ones.
    auto valeurTest = [&]() -> const Valeur& {
        if (!tp) {
            tv = ValeurDe(tn);
            tp = &tv;
        }
        return *tp;
    };
    Cadre* cadre = m.cadre();
    for (const auto& [items, b] : cas) {
        for (const auto& c : items) {
            bool ok;
            if (c.litteral && c.forme == CasSelon::Forme::Valeur) {
                // A literal value, compared where it stands.
                const Valeur& a = c.litteral->v;
                if (nombre && c.estNombre) {
                    // False only for a NaN, which the general comparison then settles.
                    if (!ComparerNombres(OpBinaire::Egal, tn, c.nombre, ok))
                        ok = Condition(Comparer(Comparaison::Egal, valeurTest(), a));
                } else if (ts && a.EstTexte()) {
                    ok = *ts == a.s();
                } else {
                    ok = Condition(Comparer(Comparaison::Egal, valeurTest(), a));
                }
                // The first match ends the Select: the values after it are not evaluated.
                if (ok) return ExecBlocVite(m, cadre, b);
                continue;
            }
            const Valeur& t = valeurTest();
            Valeur ta;
            const Valeur& a = c.litteral ? c.litteral->v : (ta = m.Scalaire(c.a->Eval(m)));
            switch (c.forme) {
                case CasSelon::Forme::Valeur:
                    if (!EgauxVite(t, a, ok)) ok = Condition(Comparer(Comparaison::Egal, t, a));
                    break;
                case CasSelon::Forme::Is: ok = Condition(Comparer(c.op, t, a)); break;
                default: {
                    // The upper bound is evaluated only in this form. Both bounds belong to the
                    // range, so 1 To 5 accepts 1 and 5.
                    Valeur z = m.Scalaire(c.b->Eval(m));
                    ok = Condition(Comparer(Comparaison::SuperieurEgal, t, a)) &&
                         Condition(Comparer(Comparaison::InferieurEgal, t, z));
                }
            }
            if (ok) return ExecBlocVite(m, cadre, b);
        }
    }
    return ExecBlocVite(m, cadre, sinon);
}

Flux Pour::Exec(Machine& m) const {
    // Start, end and step are evaluated once, before the variable is set: changing the end inside
    // the loop has no effect, and the variable itself may be used to compute them.
    Valeur d = EnNombre(m.Scalaire(debut->Eval(m)));
    Valeur f = EnNombre(m.Scalaire(fin->Eval(m)));
    Valeur s = pas ? EnNombre(m.Scalaire(pas->Eval(m))) : Valeur::Integer(1);
    if (d.EstNull() || f.EstNull() || s.EstNull()) Lever(err::InvalidNull);
    Valeur* v = var->Adresse(m);
    *v = std::move(d);
    // Decides which way the end is tested. A step of 0 counts as going up, so with a start not
    // above the end only an exit from the body, an error or the budget stops the loop.
    bool descend = Ordre(s, Valeur::Integer(0)) < 0;
    // For another kind of variable the address is asked for again after each turn.
    bool fixe = var->l.genre == Genre::Local || var->l.genre == Genre::Global;  // v stays valid
    bool entiers = EntierRapide(f) && EntierRapide(s);
    const int32_t fe = entiers ? f.entier() : 0, se = entiers ? s.entier() : 0;
    const bool pasLong = s.type() == Type::Long;
    Cadre* cadre = m.cadre();
    while (true) {
        // Counted on each turn, so a loop with an empty body still uses up the budget.
        m.Compter();
        bool fini;
        // The type is tested again each time, since the body may assign the variable. The loop
        // ends once the value has passed the end, so after 1 To 3 the variable holds 4.
        if (entiers && EntierRapide(*v)) [[likely]] {
            int32_t x = v->entier();
            fini = descend ? x < fe : x > fe;
        } else {
            int c = v->EstObjet() ? Ordre(m.Scalaire(*v), f) : Ordre(*v, f);
            fini = descend ? c < 0 : c > 0;
        }
        if (fini) break;
        Flux fl = ExecBlocVite(m, cadre, corps);
        if (fl != Flux::Suite) [[unlikely]] {
            // Exit For stops here. The other kinds of exit are for an enclosing statement and are
            // passed on.
            if (fl == Flux::SortieFor) break;
            return fl;
        }
        if (!fixe) v = var->Adresse(m);
        if (entiers && EntierRapide(*v)) [[likely]] {
            int64_t n = int64_t{v->entier()} + se;
            // The variable widens as it grows: 32767 plus 1 becomes the Long 32768, and 2147483647
            // plus 1 becomes a Double, after which the general route carries on. The sum is made
            // in 64 bits and cannot overflow.
            bool lng = pasLong || v->type() == Type::Long;
            if (!lng && n >= INT16_MIN && n <= INT16_MAX) v->PoserNombre(Type::Integer, static_cast<int32_t>(n));
            else if (n >= INT32_MIN && n <= INT32_MAX) v->PoserNombre(Type::Long, static_cast<int32_t>(n));
            else *v = Valeur::Double(static_cast<double>(n));
            continue;
        }
        *v = Ajouter(*v, s);
    }
    return Flux::Suite;
}

Flux PourChaque::Exec(Machine& m) const {
    Valeur c = collection->Eval(m);
    // For an object, Enumerer fills this list before the first turn. An array is read directly, in
    // the order its elements are stored, whatever its dimensions.
    std::vector<Valeur> items;
    const std::vector<Valeur>* liste = &items;
    if (Tableau* t = c.a()) {
        liste = &t->elems;  // c holds the array: writes through a variable copy it first
    } else if (ObjetScript* o = c.o()) {
        if (!o->Enumerer(items)) Lever(err::NotCollection);
    } else {
        Lever(err::NotCollection);
    }
    for (size_t i = 0; i < liste->size(); ++i) {
        m.Compter();
        *var->Adresse(m) = (*liste)[i];
        Flux fl = m.ExecBloc(corps);
        // The variable keeps the element it had when the loop was left.
        if (fl == Flux::SortieFor) break;
        if (fl != Flux::Suite) return fl;
    }
    return Flux::Suite;
}

Flux Boucle::Exec(Machine& m) const {
    while (true) {
        m.Compter();
        // A missing condition makes a loop that only an exit, an error or the budget ends.
        if (cond && avant) {
            bool c = Vrai(m, *cond);
            // Until stops on a true condition, While on a false one.
            if (jusqua ? c : !c) break;
        }
        Flux fl = ExecBlocVite(m, m.cadre(), corps);
        // Exit Do does not end a While...Wend: it goes up to the Do loop around it.
        if (fl == Flux::SortieDo && !wend) break;
        if (fl != Flux::Suite) return fl;
        if (cond && !avant) {
            bool c = Vrai(m, *cond);
            if (jusqua ? c : !c) break;
        }
    }
    return Flux::Suite;
}

Flux Avec::Exec(Machine& m) const {
    // Evaluated once. The result goes to a hidden variable, which the members starting with a dot
    // read through ObjetDe.
    Valeur o = objet->Eval(m);
    *m.Variable(cache) = std::move(o);
    Flux f = m.ExecBloc(corps);
    *m.Variable(cache) = Valeur();
    // Returned after the hidden variable has been emptied, so leaving the block early releases the
    // object too.
    return f;
}

Flux SurErreur::Exec(Machine& m) const {
    m.DefinirReprise(reprendre);
    return Flux::Suite;
}

Flux Redim::Exec(Machine& m) const {
    for (const auto& [n, bornes] : cibles) {
        std::vector<Valeur> valeurs;
        // The bounds may be expressions that run code, so they are all evaluated before the
        // variable is looked at.
        for (const auto& b : bornes) valeurs.push_back(m.Scalaire(b->Eval(m)));
        Valeur* var = m.Variable(n->l);
        Tableau* ancien = var->a();
        // A fixed array refuses before its new bounds are read as numbers (ReDim f("a") is 10, not 13),
        // except with Preserve, which reads them first: ReDim Preserve f("a") is 13, f(5) is 10.
        if (ancien && (ancien->tenues || (ancien->fixe && !preserve))) Lever(err::ArrayFixed);
        std::vector<int32_t> hauts;
        for (const Valeur& v : valeurs) hauts.push_back(VersLong(v));
        if (ancien && ancien->fixe) Lever(err::ArrayFixed);
        // Made apart from the old array, which stays in its variable until the last line of the
        // turn: an error before that leaves it untouched.
        Valeur nouveau = Valeur::Tab(NouveauTableau(hauts, false));
        m.FacturerValeur(nouveau);
        Tableau* t = nouveau.a();
        // With Preserve on an array that has no dimensions yet there is nothing to keep, and it is
        // simply sized.
        if (preserve && ancien && !ancien->hauts.empty()) {
            if (ancien->hauts.size() != hauts.size()) Lever(err::SubscriptOutOfRange);
            for (size_t k = 0; k + 1 < hauts.size(); ++k)
                if (ancien->hauts[k] != hauts[k]) Lever(err::SubscriptOutOfRange);
            // Only the last dimension changes: the elements kept are a prefix of both.
            size_t garde = std::min(ancien->elems.size(), t->elems.size());
            // Going from bounds (2, 3) to (2, 5) keeps the 12 elements and adds 6 Empty ones. They
            // are copied, not moved, since another variable may share the old array.
            for (size_t k = 0; k < garde; ++k) t->elems[k] = ancien->elems[k];
        }
        *m.Variable(n->l) = std::move(nouveau);
    }
    return Flux::Suite;
}

Flux Effacer::Exec(Machine& m) const {
    for (const auto& n : cibles) {
        Valeur* var = n->Adresse(m);
        if (!var || !var->EstTableau()) Lever(err::TypeMismatch);
        Tableau* t = var->a();
        // An element of this array is in use by a call that received it by reference, so it may
        // not go away.
        if (t->tenues) Lever(err::ArrayFixed);
        // A fixed array keeps its bounds and gets Empty elements; a dynamic one loses its
        // dimensions and needs a ReDim. A new array is put in place each time, so variables that
        // shared the old one keep their elements.
        if (t->fixe) *var = Valeur::Tab(NouveauTableau(t->hauts, true));
        else *var = Valeur::Tab(NouveauTableau({}, false));
    }
    return Flux::Suite;
}

}  // namespace ostra::script
