#pragma once
// The compiled form of a script: a tree whose names are resolved once, at compile time, to a slot
// (local or module variable), a constant, a procedure, a built-in function or a host object member.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/script/Operations.h"
#include "platform/script/Valeur.h"

namespace ostra::script {

class Machine;
class Resolveur;

enum class Flux : uint8_t { Suite, SortieFor, SortieDo, SortieProc };

// How an operand is reached: in place (a local variable, a literal) or by evaluating it.
enum class Operande_ : uint8_t { Autre, Local, Litteral };
// An operand the number path reads without side effects: a local variable, a literal, an element of a
// local array by a local or a literal index, or a calculation of such operands.
enum class Pur_ : uint8_t { Non, Local, Litteral, Element, Calcul };

// A number of the fast path: an Integer or a Long in i, a Double in d; a comparison's Boolean in i.
struct Nombre {
    Type t = Type::Integer;
    int32_t i = 0;
    double d = 0;
};

enum class Genre : uint8_t {
    NonResolu,
    Local,       // index: slot of the running procedure
    Global,      // module, index: variable of a module
    Constante,   // constante
    Proc,        // module, index: procedure of a module
    Fonction,    // index: built-in function
    HoteObjet,   // index: object added by the host
    HoteMembre,  // index: object added by the host, membre: its member
    Champ,       // index: field of the object whose method runs (Me)
    Methode,     // index: member of the class whose method runs
    Moi,         // Me
    Classe,      // module, index: class of a module (New)
    Indefini,    // undeclared under Option Explicit: error 500 when reached
};

struct Liaison {
    Genre genre = Genre::NonResolu;
    int module = 0;
    int index = 0;
    int membre = -1;
    Valeur constante;
};

struct Expr {
    int ligne = 0;
    int colonne = 0;
    int profondeur = 1;
    virtual ~Expr() = default;
    virtual Valeur Eval(Machine& m) const = 0;
    virtual void Resoudre(Resolveur& r) = 0;
    // The variable this expression names, for ByRef arguments; nullptr when it names none. With
    // `tenu`, an array element may be named too: `tenu` then holds the array, locked against resizing.
    virtual Valeur* Adresse(Machine& m, Valeur* tenu = nullptr) const {
        (void)m;
        (void)tenu;
        return nullptr;
    }
    // Assignment to what the expression names (Let, or Set when `set`).
    virtual void Ecrire(Machine& m, Valeur v, bool set) const;
    // Run as a statement (a call whose value is dropped).
    virtual void Executer(Machine& m) const { Eval(m); }
};
using ExprP = std::unique_ptr<Expr>;
using Args = std::vector<ExprP>;

struct Litteral final : Expr {
    Valeur v;
    Valeur Eval(Machine&) const override { return v; }
    void Resoudre(Resolveur&) override {}
};

struct Parenthese final : Expr {
    ExprP e;
    Valeur Eval(Machine& m) const override;
    void Resoudre(Resolveur& r) override;
};

enum class OpUnaire : uint8_t { Moins, Plus, Non };
struct Unaire final : Expr {
    OpUnaire op;
    ExprP e;
    Valeur Eval(Machine& m) const override;
    void Resoudre(Resolveur& r) override;
};

enum class OpBinaire : uint8_t {
    Plus, Moins, Fois, Divise, DiviseEntier, Mod, Puissance, Concat,
    Egal, Different, Inferieur, Superieur, InferieurEgal, SuperieurEgal, Is,
    Et, Ou, Xor, Eqv, Imp,
};
struct Binaire final : Expr {
    OpBinaire op;
    ExprP a, b;
    Operande_ ka = Operande_::Autre, kb = Operande_::Autre;
    int ia = 0, ib = 0;  // slots of local operands
    // Number path: when both operands are Pur_ and hold Integer, Long or Double values, computed without
    // building a value. xa, xb: the operands with their parentheses taken off.
    Pur_ pa = Pur_::Non, pb = Pur_::Non;
    int sa = 0, sb = 0;  // slots of local operands
    const Expr* xa = nullptr;
    const Expr* xb = nullptr;
    bool entier = false;
    // + - * / Mod \ of Integer, Long and Double operands giving an Integer, a Long or a Double; false
    // when an operand or the result is anything else (the general path then runs: the operands only read).
    bool EvalNombre(Machine& m, Nombre& r) const;
    // EvalNombre made for this operator and these operands' kinds (see PreparerCalcul); a comparison
    // gives a Boolean, a case it does not take Empty (the number comes back in registers).
    Nombre (*nombre)(const Binaire&, Machine&) = nullptr;
    Valeur Eval(Machine& m) const override;
    void Resoudre(Resolveur& r) override;
};

using CalculNombre = Nombre (*)(const Binaire&, Machine&);
// Chooses b.nombre once its operands are resolved.
void PreparerCalcul(Binaire& b);

// a op b op c ... of one precedence level, left to right, without recursion.
struct SuiteBinaire final : Expr {
    ExprP premier;
    std::vector<std::pair<OpBinaire, ExprP>> reste;
    Valeur Eval(Machine& m) const override;
    void Resoudre(Resolveur& r) override;
};

// An argument that is a local variable (slot) or a literal, reached in place; Autre otherwise.
struct ArgRapide {
    Operande_ k = Operande_::Autre;
    int slot = 0;
};

struct Procedure;
// The procedure a call site reached last, and in which of the host's states.
struct CacheProc {
    uint64_t etat = 0;
    const Procedure* proc = nullptr;
};

// A name, with or without an argument list: variable, array element, procedure or function call, host
// object or member.
struct Nom final : Expr {
    void Ecrire(Machine& m, Valeur v, bool set) const override;
    void Executer(Machine& m) const override;
    std::string nom;
    std::string replie;
    Args args;
    bool parens = false;
    bool cibleFor = false;  // loop variable: must be a variable
    Liaison l;
    Operande_ kIndice = Operande_::Autre;  // one argument that is a local variable or a literal
    int slotIndice = 0;
    std::vector<ArgRapide> rapides;  // one per argument
    mutable CacheProc cacheProc;
    Valeur Eval(Machine& m) const override;
    void Resoudre(Resolveur& r) override;
    Valeur* Adresse(Machine& m, Valeur* tenu = nullptr) const override;
};

// New Classe
struct Nouveau final : Expr {
    std::string nom;
    std::string replie;
    Liaison l;
    Valeur Eval(Machine& m) const override;
    void Resoudre(Resolveur& r) override;
};

// obj.membre[(args)]; objet null: the object of the enclosing With.
struct Membre final : Expr {
    void Ecrire(Machine& m, Valeur v, bool set) const override;
    void Executer(Machine& m) const override;
    ExprP objet;
    std::string nom;
    std::string replie;
    Args args;
    bool parens = false;
    Liaison avec;  // the With's hidden variable when objet is null
    mutable const void* classeCache = nullptr;
    mutable int idCache = -1;
    Valeur Eval(Machine& m) const override;
    void Resoudre(Resolveur& r) override;
};

// expr(args) on a computed value: an element of an array, or the default member of an object.
struct Indexer final : Expr {
    void Ecrire(Machine& m, Valeur v, bool set) const override;
    void Executer(Machine& m) const override;
    ExprP e;
    Args args;
    Valeur Eval(Machine& m) const override;
    void Resoudre(Resolveur& r) override;
};

struct Instr {
    int ligne = 0;
    int colonne = 0;
    virtual ~Instr() = default;
    virtual Flux Exec(Machine& m) const = 0;
    virtual void Resoudre(Resolveur& r) = 0;
};
using InstrP = std::unique_ptr<Instr>;
using Bloc = std::vector<InstrP>;

struct Affectation final : Instr {
    ExprP cible;
    ExprP valeur;
    bool set = false;
    const Nom* simple = nullptr;   // the target is a plain variable
    const Nom* element = nullptr;  // the target is v(i) on a variable
    const Binaire* calcul = nullptr;  // the value is an integer calculation (Binaire::entier)
    Flux Exec(Machine& m) const override;
    void Resoudre(Resolveur& r) override;
};

// The compact forms of `v = calculation` and `t(i) = calculation` on local variables, i a local variable
// or a literal: a number result is stored in place; every other case goes to the general assignment.
// For + - * / Mod \ the form is made for the operator and its operands' kinds (see NouveauCalculLocal).
struct CalculLocal : Instr {
    std::unique_ptr<Affectation> general;
    const Binaire* calcul = nullptr;
    int slot = 0;
    Flux Exec(Machine& m) const override;
    void Resoudre(Resolveur&) override {}
    // The general assignment, kept out of the fast forms' code.
    Flux Lent(Machine& m) const;
};
struct CalculElement : Instr {
    std::unique_ptr<Affectation> general;
    const Binaire* calcul = nullptr;
    const Nom* element = nullptr;
    Flux Exec(Machine& m) const override;
    void Resoudre(Resolveur&) override {}
    Flux Lent(Machine& m) const;
};
// The compact form made for this calculation's operator and operand kinds, or the plain one.
std::unique_ptr<CalculLocal> NouveauCalculLocal(const Binaire& b);
std::unique_ptr<CalculElement> NouveauCalculElement(const Binaire& b);
// The compact form of an assignment when it has one, else the assignment itself.
InstrP Compacter(InstrP i);

struct AppelInstr final : Instr {
    ExprP appel;
    Flux Exec(Machine& m) const override;
    void Resoudre(Resolveur& r) override;
};

struct Si final : Instr {
    std::vector<std::pair<ExprP, Bloc>> branches;
    Bloc sinon;
    Flux Exec(Machine& m) const override;
    void Resoudre(Resolveur& r) override;
};

struct CasSelon {
    enum class Forme : uint8_t { Valeur, Intervalle, Is } forme = Forme::Valeur;
    Comparaison op = Comparaison::Egal;
    ExprP a, b;
    const Litteral* litteral = nullptr;  // a is a literal
    // A literal value that is an Integer, a Long or a Double, as the number path reads it.
    bool estNombre = false;
    Nombre nombre;
};
struct Selon final : Instr {
    ExprP test;
    // The test is a local variable and every case a literal value (no range): nothing runs between
    // reading the variable and comparing it, so it is compared where it stands. -1 otherwise.
    int slotEnPlace = -1;
    // The test is a calculation of the number path: its number is taken without building a value first.
    const Binaire* calculTest = nullptr;
    std::vector<std::pair<std::vector<CasSelon>, Bloc>> cas;
    Bloc sinon;
    Flux Exec(Machine& m) const override;
    void Resoudre(Resolveur& r) override;
};

struct Pour final : Instr {
    std::unique_ptr<Nom> var;
    ExprP debut, fin, pas;
    Bloc corps;
    Flux Exec(Machine& m) const override;
    void Resoudre(Resolveur& r) override;
};

struct PourChaque final : Instr {
    std::unique_ptr<Nom> var;
    ExprP collection;
    Bloc corps;
    Flux Exec(Machine& m) const override;
    void Resoudre(Resolveur& r) override;
};

// Do [While|Until c] ... Loop [While|Until c], and While ... Wend.
struct Boucle final : Instr {
    ExprP cond;
    bool avant = true;
    bool jusqua = false;
    bool wend = false;  // While ... Wend: Exit Do belongs to an enclosing Do
    Bloc corps;
    Flux Exec(Machine& m) const override;
    void Resoudre(Resolveur& r) override;
};

struct Avec final : Instr {
    ExprP objet;
    Liaison cache;
    Bloc corps;
    Flux Exec(Machine& m) const override;
    void Resoudre(Resolveur& r) override;
};

struct Sortie final : Instr {
    Flux flux = Flux::SortieProc;
    Flux Exec(Machine&) const override { return flux; }
    void Resoudre(Resolveur&) override {}
};

struct SurErreur final : Instr {
    bool reprendre = false;
    Flux Exec(Machine& m) const override;
    void Resoudre(Resolveur&) override {}
};

struct Redim final : Instr {
    bool preserve = false;
    std::vector<std::pair<std::unique_ptr<Nom>, Args>> cibles;
    Flux Exec(Machine& m) const override;
    void Resoudre(Resolveur& r) override;
};

struct Effacer final : Instr {
    std::vector<std::unique_ptr<Nom>> cibles;
    Flux Exec(Machine& m) const override;
    void Resoudre(Resolveur& r) override;
};

// Variables, constants and the arrays declared with their size, of a procedure or a module.
struct DeclTableau {
    int slot = 0;
    std::vector<int32_t> hauts;  // empty: Dim a() (dynamic, no element yet)
};

struct Portee {
    std::unordered_map<std::string, int> vars;
    std::unordered_map<std::string, Valeur> consts;
    std::vector<DeclTableau> tableaux;
    int n = 0;
};

struct Parametre {
    std::string nom;
    bool parValeur = false;
};

enum class Sorte : uint8_t { Sub, Function, Get, Let, Set };

struct Procedure {
    std::string nom;
    Sorte sorte = Sorte::Sub;
    int classe = -1;        // class whose method it is, -1 for a module procedure
    bool fonction = false;  // has a value (Function, Property Get)
    int ligne = 0;
    std::vector<Parametre> params;  // slots 1..n; slot 0 is the function's result
    Portee portee;
    Bloc corps;
};

// A member of a class: a field, or the procedures reached by one name.
struct MembreClasse {
    std::string nom;
    bool publique = true;
    int champ = -1;  // field slot
    int lire = -1;   // Sub, Function or Property Get (procedure index)
    int let = -1;    // Property Let
    int set = -1;    // Property Set
};

struct ClasseDef {
    std::string nom;
    Portee champs;  // fields: slots and the arrays declared with their size
    std::vector<MembreClasse> membres;
    std::unordered_map<std::string, int> index;  // folded name to member
    int defaut = -1;                             // default member
    int initialiser = -1;                        // Class_Initialize (procedure index)
    int terminer = -1;                           // Class_Terminate
};

struct Programme {
    uint64_t id = 0;
    bool explicite = false;
    std::vector<std::unique_ptr<Procedure>> procs;
    std::unordered_map<std::string, int> indexProcs;
    std::vector<std::unique_ptr<ClasseDef>> classes;
    std::unordered_map<std::string, int> indexClasses;
    Portee globaux;
    Bloc corps;
};

}  // namespace ostra::script
