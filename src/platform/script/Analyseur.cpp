/*
 * Turns the text of a script into a Programme by recursive descent. The text is cut into lexemes
 * first, then one cursor walks them: declarations go straight into the scopes and class tables,
 * while statements become nodes gathered in blocks. Expressions go down a ladder of methods, one
 * per operator level, from the loosest to a single operand. The procedure being read, the open
 * loops and the nesting count are shared state that decides what is accepted at the cursor. An
 * error leaves by exception, and names are resolved in a separate pass once the whole tree exists.
 */
#include "platform/script/Analyseur.h"
#include "platform/script/Resolveur.h"

#include <algorithm>
#include <atomic>

#include "platform/script/ErreurScript.h"
#include "platform/script/Fonctions.h"
#include "platform/script/Lexeur.h"

namespace ostra::script {

namespace {
constexpr int kImbricationMax = 100;   // blocks, parentheses and unary operators inside each other
// Needed beside the nesting limit: a chain such as a.b.c.d is read by a loop in Suffixes, without
// recursion of the parser, yet adds one level to the tree for each member.
constexpr int kProfondeurMax = 400;    // depth of an expression's tree
// Atomic, so that compilations running on several threads still get distinct numbers.
std::atomic<uint64_t> g_prochainId{1};

// The node takes the position of the lexeme given, which later errors about the node report. Pass
// the lexeme that starts the construct, taken before advancing.
template <typename T>
std::unique_ptr<T> Noeud(const Lexeme& l) {
    auto n = std::make_unique<T>();
    n->ligne = l.ligne;
    n->colonne = l.colonne;
    return n;
}

// Depth is one more than the deepest child, null children being skipped. It reads the depth stored
// in each child, so it must run after the children are complete and attached. For f(a, b(c)), c
// has 1, b has 2 and f has 3; a result of 401 is refused.
void Profondeur(Expr& e, std::initializer_list<const Expr*> enfants, const Args* args = nullptr) {
    int p = 0;
    for (const Expr* c : enfants)
        if (c) p = std::max(p, c->profondeur);
    if (args)
        for (const auto& a : *args) p = std::max(p, a->profondeur);
    e.profondeur = p + 1;
    if (e.profondeur > kProfondeurMax) ErreurCompilation(err::OutOfStack, e.ligne, e.colonne);
}

// ---------------------------------------------------------------------------------------------------
class Analyseur {
public:
    Analyseur(std::string_view texte, Programme& prog) : t_(Decouper(texte)), prog_(prog) {}

    // InstructionModule consumes the separator after what it reads, hence the continue.
    // Instruction leaves it, and returns null for declarations, which add nothing to the body. A
    // stray End or Loop at this level falls into Instruction and is refused there.
    void Module() {
        while (true) {
            SauterSeparateurs();
            if (Est(Jeton::Fin)) break;
            if (InstructionModule()) continue;
            if (auto i = Instruction()) prog_.corps.push_back(std::move(i));
            FinInstruction();
        }
    }

private:
    // -- tokens --
    const Lexeme& Cur() const { return t_[p_]; }
    // Clamped to the last lexeme, so looking ahead near the end of the text needs no bounds check
    // at the call.
    const Lexeme& Suivant(size_t k = 1) const { return t_[std::min(p_ + k, t_.size() - 1)]; }
    bool Est(Jeton j) const { return Cur().type == j; }
    bool EstMot(MotCle m) const { return Cur().type == Jeton::MotCle && Cur().mot == m; }
    // Words such as property, default, step or explicit arrive as plain names and have a meaning
    // in certain places, so scripts can still use them as identifiers elsewhere. The word to
    // compare must be written in folded form.
    bool EstNomContextuel(const char* replie) const {
        return Cur().type == Jeton::Nom && ReplierNom(Cur().texte) == replie;
    }
    // The cursor stops on the last lexeme, so Cur stays valid however often this is called.
    void Avancer() {
        if (p_ + 1 < t_.size()) ++p_;
    }
    // Reports the lexeme under the cursor. Code that has already moved past the culprit calls
    // ErreurCompilation with the position it kept.
    [[noreturn]] void Erreur(int numero) const { ErreurCompilation(numero, Cur().ligne, Cur().colonne); }
    void Attendre(Jeton j, int numero) {
        if (!Est(j)) Erreur(numero);
        Avancer();
    }
    void AttendreMot(MotCle m, int numero) {
        if (!EstMot(m)) Erreur(numero);
        Avancer();
    }
    bool FinDInstruction() const { return Est(Jeton::FinLigne) || Est(Jeton::DeuxPoints) || Est(Jeton::Fin); }
    // Consumes one separator; any further ones are left to SauterSeparateurs. The end of the text
    // is accepted without being consumed, so the caller's loop still sees it.
    void FinInstruction() {
        if (Est(Jeton::FinLigne) || Est(Jeton::DeuxPoints)) Avancer();
        else if (!Est(Jeton::Fin) && !FinDeProcedure()) Erreur(err::ExpectedEndOfStatement);
    }
    // `x = 1 End Sub`: the end of a procedure needs no separator before it.
    bool FinDeProcedure() const {
        if (!proc_ || !EstMot(MotCle::End)) return false;
        const Lexeme& l = Suivant();
        // Any of the three endings is accepted here; ProcedureDef then checks that it matches the
        // kind of procedure being read.
        return (l.type == Jeton::MotCle && (l.mot == MotCle::Sub || l.mot == MotCle::Function)) ||
               (l.type == Jeton::Nom && ReplierNom(l.texte) == "property");
    }
    void SauterSeparateurs() {
        while (Est(Jeton::FinLigne) || Est(Jeton::DeuxPoints)) Avancer();
    }
    // Returns the name as the script spells it. Callers keep that spelling and fold it with
    // ReplierNom for every lookup.
    std::string Identifiant() {
        if (!Est(Jeton::Nom)) Erreur(err::ExpectedIdentifier);
        std::string n = Cur().texte;
        Avancer();
        return n;
    }
    // Counts one level of nesting for as long as it lives, which bounds the recursion of the
    // parser: the 101st level is refused. When the constructor throws, the destructor does not run
    // and the count stays raised, which no longer matters since the error ends the parse.
    struct Garde {
        explicit Garde(Analyseur& a) : a_(a) {
            if (++a_.imbrication_ > kImbricationMax) a_.Erreur(err::OutOfStack);
        }
        ~Garde() { --a_.imbrication_; }
        Analyseur& a_;
    };

    // Blocks have no scope of their own: a Dim inside an If or a loop declares in the procedure,
    // or in the globals for top-level code.
    Portee& PorteeCourante() { return proc_ ? proc_->portee : prog_.globaux; }

    // Parameters are already in vars, so redeclaring one is refused like any other duplicate.
    // Inside a function its own name counts as taken too. The lexeme gives the position of the
    // name, since the cursor has already moved on.
    void Declarer(const std::string& nom, const Lexeme& l) {
        std::string r = ReplierNom(nom);
        Portee& p = PorteeCourante();
        if (p.vars.count(r) || p.consts.count(r) || (proc_ && ReplierNom(proc_->nom) == r && proc_->fonction))
            ErreurCompilation(err::NameRedefined, l.ligne, l.colonne);
        p.vars[r] = p.n++;
    }

    // -- module level --
    // Procedures and classes may stand anywhere in top-level code (even inside a block): they are
    // declared before anything runs.
    bool InstructionModule(bool finir = true) {
        // A false result means nothing was consumed, so the caller can read the same lexemes
        // another way. `finir` is false when Instruction calls this for a declaration inside a
        // block: the separator then belongs to the caller, which ends every statement itself.
        if (proc_) return false;
        size_t k = 0;
        bool publique = true;
        if (EstMot(MotCle::Private) || EstMot(MotCle::Public)) {
            publique = EstMot(MotCle::Public);
            k = 1;
        }
        const Lexeme& l = Suivant(k);
        // `Public Default` is refused in top-level code. Without Public or Private in front,
        // default is an ordinary name here.
        if (l.type == Jeton::Nom && k == 1 && ReplierNom(l.texte) == "default") Erreur(err::Syntax);
        if (l.type == Jeton::MotCle && l.mot == MotCle::Class) {
            if (k) Erreur(err::Syntax);
            ClasseDefinition();
            if (finir) FinInstruction();
            return true;
        }
        // In top-level code a statement cannot begin with the name property, nor can Public or
        // Private be followed by it. Inside a procedure the first test has already returned, so
        // the name is free there.
        if (l.type == Jeton::Nom && ReplierNom(l.texte) == "property") ErreurCompilation(1048, l.ligne, l.colonne);
        if (l.type != Jeton::MotCle || (l.mot != MotCle::Sub && l.mot != MotCle::Function)) return false;
        (void)publique;
        // Brings the cursor onto Sub or Function, where ProcedureDef expects it. Private is
        // accepted in front of a top-level procedure but has no effect.
        for (size_t i = 0; i < k; ++i) Avancer();
        ProcedureDef(nullptr, -1, true, false);
        if (finir) FinInstruction();
        return true;
    }

    // Reads from the word Class to End Class. The separator that follows is left to the caller.
    void ClasseDefinition() {
        int ligne = Cur().ligne;
        Avancer();  // Class
        auto c = std::make_unique<ClasseDef>();
        c->nom = Identifiant();
        std::string r = ReplierNom(c->nom);
        if (prog_.indexClasses.count(r)) ErreurCompilation(err::NameRedefined, ligne, 1);
        int indice = static_cast<int>(prog_.classes.size());
        // The class is in the table before its members are read, and its index goes into each of
        // its methods. `def` refers to the object owned by the pointer, so growth of the vector
        // would not move it.
        prog_.indexClasses[r] = indice;
        prog_.classes.push_back(std::move(c));
        ClasseDef& def = *prog_.classes.back();
        FinInstruction();
        while (true) {
            SauterSeparateurs();
            // Stops at End whatever follows it; the word Class is demanded after the loop.
            if (EstMot(MotCle::End)) break;
            if (Est(Jeton::Fin)) Erreur(err::ExpectedEnd);
            bool publique = true, defaut = false, modifie = false;
            if (EstMot(MotCle::Public) || EstMot(MotCle::Private)) {
                publique = EstMot(MotCle::Public);
                modifie = true;
                Avancer();
                if (EstNomContextuel("default")) {
                    if (!publique) ErreurCompilation(1057, Cur().ligne, Cur().colonne);
                    defaut = true;
                    Avancer();
                }
            } else if (EstMot(MotCle::Dim)) {
                Avancer();
                // Dim in a class declares public fields, like Public.
                Champs(def, true);
                if (!FinDeClasseSurLaLigne()) FinInstruction();
                continue;
            }
            // Must come before the test for fields: property arrives as a name, so `Public
            // Property Get x` would otherwise be read as a field called Property.
            if (EstMot(MotCle::Sub) || EstMot(MotCle::Function) || EstNomContextuel("property")) {
                ProcedureDef(&def, indice, publique, defaut);
                // x = 0 End Function End Class: the class may end on the line its last method ends on.
                if (FinDeClasseSurLaLigne()) continue;
            } else if (defaut) {
                ErreurCompilation(1056, Cur().ligne, Cur().colonne);
            } else if (modifie && Est(Jeton::Nom)) {
                Champs(def, publique);
                // Public x End Class: the class may end on the line of its last field.
                if (FinDeClasseSurLaLigne()) continue;
            } else {
                Erreur(err::ExpectedStatement);
            }
            FinInstruction();
        }
        Avancer();  // End
        AttendreMot(MotCle::Class, err::ExpectedEnd);
    }

    // Looks without consuming, so the member loop finds End itself on its next turn and stops
    // there.
    bool FinDeClasseSurLaLigne() {
        return EstMot(MotCle::End) && Suivant().type == Jeton::MotCle && Suivant().mot == MotCle::Class;
    }

    // One entry per folded name, shared by the Get, Let and Set of a property. Spelling and
    // visibility come from the first declaration; for a name already known the arguments are
    // ignored. It returns an index rather than a reference because the vector may move its entries
    // when it grows.
    int MembreDe(ClasseDef& def, const std::string& r, const std::string& nom, bool publique) {
        auto it = def.index.find(r);
        if (it != def.index.end()) return it->second;
        MembreClasse mc;
        mc.nom = nom;
        mc.publique = publique;
        def.membres.push_back(std::move(mc));
        int id = static_cast<int>(def.membres.size()) - 1;
        def.index[r] = id;
        return id;
    }

    // Reads a comma-separated list of fields. A field shares its name with nothing else: one
    // already used by a method, a property or another field is refused before MembreDe could
    // return the existing entry.
    void Champs(ClasseDef& def, bool publique) {
        while (true) {
            const Lexeme& l = Cur();
            std::string nom = Identifiant();
            std::string r = ReplierNom(nom);
            if (def.index.count(r)) ErreurCompilation(err::NameRedefined, l.ligne, l.colonne);
            int slot = def.champs.n++;
            def.champs.vars[r] = slot;
            def.membres[static_cast<size_t>(MembreDe(def, r, nom, publique))].champ = slot;
            if (Est(Jeton::ParG)) {
                Avancer();
                DeclTableau d;
                d.slot = slot;
                // x(3, 2) records the bounds 3 and 2, and x() records none. The bounds must be
                // literal or constant integers, -1 being the lowest accepted, and the 61st
                // dimension is refused.
                if (!Est(Jeton::ParD)) {
                    while (true) {
                        Valeur v = ConstanteLitterale(err::ExpectedInteger);
                        if (!v.EstEntier() || v.i() < -1) ErreurCompilation(err::ExpectedInteger, l.ligne, l.colonne);
                        d.hauts.push_back(v.i());
                        if (d.hauts.size() > 60) Erreur(err::SubscriptOutOfRange);
                        if (!Est(Jeton::Virgule)) break;
                        Avancer();
                    }
                }
                Attendre(Jeton::ParD, err::ExpectedRParen);
                def.champs.tableaux.push_back(std::move(d));
            }
            if (!Est(Jeton::Virgule)) break;
            Avancer();
        }
    }

    // The cursor must be on Sub, Function or property. `classe` is null and `indiceClasse` -1 for
    // a top-level procedure. It reads through the closing words and leaves the separator after
    // them; the procedure enters prog_ only once it has been read whole.
    void ProcedureDef(ClasseDef* classe, int indiceClasse, bool publique, bool defaut) {
        // For a property this first value is Sub, replaced just below by Get, Let or Set.
        Sorte sorte = EstMot(MotCle::Function) ? Sorte::Function : Sorte::Sub;
        int ligne = Cur().ligne;
        bool propriete = EstNomContextuel("property");
        Avancer();
        if (propriete) {
            if (EstNomContextuel("get")) sorte = Sorte::Get;
            else if (EstNomContextuel("let")) sorte = Sorte::Let;
            else if (EstMot(MotCle::Set)) sorte = Sorte::Set;
            else Erreur(err::Syntax);
            Avancer();
            // Of the three accessors of a property, Get alone may carry Default.
            if (defaut && sorte != Sorte::Get) ErreurCompilation(1058, ligne, 1);
        }
        auto proc = std::make_unique<Procedure>();
        proc->sorte = sorte;
        // Get returns a value as a Function does, so Declarer protects its name in the same way.
        proc->fonction = sorte == Sorte::Function || sorte == Sorte::Get;
        proc->classe = indiceClasse;
        proc->ligne = ligne;
        const Lexeme& lNom = Cur();
        proc->nom = Identifiant();
        std::string r = ReplierNom(proc->nom);
        if (!classe && (prog_.globaux.vars.count(r) || prog_.globaux.consts.count(r)))
            ErreurCompilation(err::NameRedefined, ligne, lNom.colonne);
        // The slot is reserved for a Sub too, so the numbering does not depend on the kind: f(a,
        // b) puts a in 1 and b in 2, and the first Dim of the body gets 3.
        proc->portee.n = 1;  // slot 0: the function's result
        if (Est(Jeton::ParG)) {
            Avancer();
            if (!Est(Jeton::ParD)) {
                while (true) {
                    Parametre prm;
                    if (EstMot(MotCle::ByVal)) {
                        prm.parValeur = true;
                        Avancer();
                    } else if (EstMot(MotCle::ByRef)) {
                        // ByRef leaves parValeur at its default, exactly as when neither word is
                        // written.
                        Avancer();
                    }
                    prm.nom = Identifiant();
                    // Empty parentheses after a parameter, as in f(a()), are accepted and leave no
                    // trace in it.
                    if (Est(Jeton::ParG)) {
                        Avancer();
                        Attendre(Jeton::ParD, err::ExpectedRParen);
                    }
                    std::string pr = ReplierNom(prm.nom);
                    if (proc->portee.vars.count(pr)) Erreur(err::NameRedefined);
                    proc->portee.vars[pr] = proc->portee.n++;
                    proc->params.push_back(std::move(prm));
                    if (!Est(Jeton::Virgule)) break;
                    Avancer();
                }
            }
            Attendre(Jeton::ParD, err::ExpectedRParen);
        }
        // Let and Set need at least one parameter, to receive the assigned value.
        if ((sorte == Sorte::Let || sorte == Sorte::Set) && proc->params.empty())
            ErreurCompilation(1054, ligne, lNom.colonne);
        // While this is set, declarations go to the procedure's scope, Exit is checked against its
        // kind, `End Sub` needs no separator before it, and nested procedures or classes are
        // refused.
        proc_ = proc.get();
        proc->corps = BlocJusqua();
        AttendreMot(MotCle::End, err::ExpectedEnd);
        if (propriete) {
            if (!EstNomContextuel("property")) Erreur(err::ExpectedEnd);
            Avancer();
        } else {
            AttendreMot(sorte == Sorte::Function ? MotCle::Function : MotCle::Sub, err::ExpectedEnd);
        }
        // From here on declarations go to the globals again. It must be cleared before the
        // procedure is moved or replaced, and before the caller reads anything else.
        proc_ = nullptr;
        int indice = static_cast<int>(prog_.procs.size());
        if (!classe) {
            // A procedure declared twice: the last one wins.
            auto it = prog_.indexProcs.find(r);
            if (it != prog_.indexProcs.end()) {
                // The new procedure takes over the old index, so indexProcs stays right and no
                // other procedure moves.
                prog_.procs[static_cast<size_t>(it->second)] = std::move(proc);
                return;
            }
            prog_.indexProcs[r] = indice;
            prog_.procs.push_back(std::move(proc));
            return;
        }
        bool special = r == "class_initialize" || r == "class_terminate";
        // These two must be Subs without parameters. The class remembers their index directly, and
        // they are also entered below as ordinary members.
        if (special) {
            if (sorte != Sorte::Sub) Erreur(err::Syntax);
            if (!proc->params.empty()) ErreurCompilation(1053, ligne, lNom.colonne);
            (r == "class_initialize" ? classe->initialiser : classe->terminer) = indice;
        }
        int id = MembreDe(*classe, r, proc->nom, publique);
        MembreClasse& mc = classe->membres[static_cast<size_t>(id)];
        // Sub, Function and Get share one place, Let and Set have their own. Get x, Let x and Set
        // x can thus live together in one member, while a second Get x finds its place taken and
        // is refused, as is any method named like a field.
        int* place = sorte == Sorte::Let ? &mc.let : sorte == Sorte::Set ? &mc.set : &mc.lire;
        if (*place >= 0 || mc.champ >= 0) ErreurCompilation(err::NameRedefined, ligne, lNom.colonne);
        // A Sub or Function occupies the place of Get, which may be free when the name already has
        // a Let or Set, so that clash needs its own test.
        if ((sorte == Sorte::Sub || sorte == Sorte::Function) && (mc.let >= 0 || mc.set >= 0))
            ErreurCompilation(err::NameRedefined, ligne, lNom.colonne);
        *place = indice;
        // MembreDe sets the visibility on creation only. A private Let x followed by a public Get
        // x therefore makes the whole member public.
        if (publique) mc.publique = true;
        if (defaut) {
            // A class has one default member; a second one under another name is refused.
            if (classe->defaut >= 0 && classe->defaut != id) ErreurCompilation(1052, ligne, lNom.colonne);
            classe->defaut = id;
        }
        prog_.procs.push_back(std::move(proc));
    }

    // Statements up to one of the words that end a block (End, Else, ElseIf, Case, Loop, Next, Wend).
    Bloc BlocJusqua() {
        // The word that ends the block is left under the cursor, and the caller checks that it is
        // the one it needs: a Loop that closes an If is refused there. The end of the text also
        // returns, so a missing End If is reported by the construct that lacks it.
        Garde g(*this);
        Bloc b;
        while (true) {
            SauterSeparateurs();
            if (Est(Jeton::Fin)) return b;
            if (Est(Jeton::MotCle)) {
                switch (Cur().mot) {
                    case MotCle::End:
                    case MotCle::Else:
                    case MotCle::ElseIf:
                    case MotCle::Case:
                    case MotCle::Loop:
                    case MotCle::Next:
                    case MotCle::Wend: return b;
                    default: break;
                }
            }
            // Declarations return null and leave no node in the block.
            if (auto i = Instruction()) b.push_back(std::move(i));
            FinInstruction();
        }
    }

    // -- statements --
    InstrP Instruction() {
        // Reads one statement and leaves its separator to the caller. Null means there is nothing
        // to run, as for Dim, Const or Option Explicit. NomEntreParentheses erases lexemes when it
        // succeeds, so `l` must not be read after that.
        const Lexeme& l = Cur();
        if (l.type == Jeton::Nom) {
            std::string r = ReplierNom(l.texte);
            // Stop alone is consumed and does nothing. Followed by something else, as in stop = 1,
            // it is an ordinary name.
            if (r == "stop" && (Suivant().type == Jeton::FinLigne || Suivant().type == Jeton::DeuxPoints ||
                                Suivant().type == Jeton::Fin)) {
                Avancer();
                return nullptr;
            }
            return InstructionNom(false);
        }
        if (l.type == Jeton::Point) return InstructionNom(false);
        if (l.type == Jeton::ParG && NomEntreParentheses()) return InstructionNom(false);
        if (l.type != Jeton::MotCle) Erreur(err::ExpectedStatement);
        switch (l.mot) {
            case MotCle::Dim:
                Avancer();
                Variables();
                return nullptr;
            case MotCle::Private:
            case MotCle::Public:
                if (proc_) Erreur(err::ExpectedStatement);
                // For a statement coming from Module this has already been tried in vain; inside a
                // top-level If or loop it is the first try, and lets `Public Sub` stand there.
                if (InstructionModule(false)) return nullptr;
                Avancer();
                if (EstMot(MotCle::Const)) {
                    Avancer();
                    Constantes();
                } else {
                    Variables();
                }
                return nullptr;
            case MotCle::Const:
                Avancer();
                Constantes();
                return nullptr;
            case MotCle::ReDim: return InstructionRedim();
            case MotCle::Erase: return InstructionErase();
            case MotCle::If: return InstructionSi();
            case MotCle::Select: return InstructionSelon();
            case MotCle::For: return InstructionPour();
            case MotCle::Do: return InstructionFaire();
            case MotCle::While: return InstructionTantQue();
            case MotCle::With: return InstructionAvec();
            case MotCle::Exit: return InstructionSortie();
            case MotCle::On: return InstructionSurErreur();
            case MotCle::Option: {
                Avancer();
                if (!EstNomContextuel("explicit")) Erreur(err::Syntax);
                Avancer();
                // One flag for the whole program, set wherever the statement stands.
                prog_.explicite = true;
                return nullptr;
            }
            case MotCle::Call: {
                Avancer();
                // The test also rewrites: for `Call (f)(x)` it drops the parentheses, and the name
                // then under the cursor is read below as in `Call f(x)`. When it fails nothing has
                // changed, and the parentheses hold an object.
                if (Est(Jeton::ParG) && !NomEntreParentheses()) return AppelSurObjetEntreParentheses();
                if (!Est(Jeton::Nom) && !Est(Jeton::Point)) Erreur(err::ExpectedIdentifier);
                return InstructionNom(true);
            }
            case MotCle::Set: {
                auto a = Noeud<Affectation>(l);
                Avancer();
                a->set = true;
                // Read with Chaine because Expression would take the `=` for a comparison and
                // swallow the value with it.
                a->cible = Chaine();
                Attendre(Jeton::Egal, err::ExpectedEquals);
                a->valeur = Expression();
                return a;
            }
            case MotCle::Sub:
            case MotCle::Function:
            case MotCle::Class:
                if (!proc_ && InstructionModule(false)) return nullptr;
                Erreur(err::Syntax);  // procedures only in top-level code
            default: Erreur(err::ExpectedStatement);
        }
    }

    // In Dim a, b(3, 2), c() each name gets a slot; b and c are also listed in tableaux with that
    // slot, b with the bounds 3 and 2, c with none. No node is made: the scope carries it all.
    void Variables() {
        while (true) {
            const Lexeme& l = Cur();
            std::string nom = Identifiant();
            Declarer(nom, l);
            if (Est(Jeton::ParG)) {
                Avancer();
                DeclTableau d;
                d.slot = PorteeCourante().vars[ReplierNom(nom)];
                if (!Est(Jeton::ParD)) {
                    while (true) {
                        Valeur v = ConstanteLitterale(err::ExpectedInteger);
                        // Reported at the variable's name, not at the bound, since `l` was taken
                        // before the name was read.
                        if (!v.EstEntier() || v.i() < -1) ErreurCompilation(err::ExpectedInteger, l.ligne, l.colonne);
                        d.hauts.push_back(v.i());
                        if (d.hauts.size() > 60) Erreur(err::SubscriptOutOfRange);
                        if (!Est(Jeton::Virgule)) break;
                        Avancer();
                    }
                }
                Attendre(Jeton::ParD, err::ExpectedRParen);
                PorteeCourante().tableaux.push_back(std::move(d));
            }
            if (!Est(Jeton::Virgule)) break;
            Avancer();
        }
    }

    // A literal, optionally signed, or a constant declared before.
    Valeur ConstanteLitterale(int numero) {
        // `numero` is the error for anything else than a constant, chosen by the caller: an
        // integer expected for a bound, a literal expected for Const. Operators are not read here,
        // apart from one leading sign.
        bool moins = false;
        if (Est(Jeton::Moins) || Est(Jeton::Plus)) {
            moins = Est(Jeton::Moins);
            Avancer();
        }
        Valeur v;
        const Lexeme& l = Cur();
        if (l.type == Jeton::Nombre) v = l.nombre;
        else if (l.type == Jeton::Texte) v = Valeur::String(l.texte);
        else if (l.type == Jeton::MotCle && l.mot == MotCle::True) v = Valeur::Boolean(true);
        else if (l.type == Jeton::MotCle && l.mot == MotCle::False) v = Valeur::Boolean(false);
        else if (l.type == Jeton::MotCle && l.mot == MotCle::Empty) v = Valeur();
        else if (l.type == Jeton::MotCle && l.mot == MotCle::Null) v = Valeur::Null();
        else if (l.type == Jeton::Nom) {
            std::string r = ReplierNom(l.texte);
            auto trouver = [&](const Portee& p) {
                auto it = p.consts.find(r);
                if (it == p.consts.end()) return false;
                v = it->second;
                return true;
            };
            // The nearest declaration wins: a constant of the procedure, then a global one, then
            // one known to ChercherConstante. The error is raised when none of them has the name.
            if (!(proc_ && trouver(proc_->portee)) && !trouver(prog_.globaux) && !ChercherConstante(r, v)) Erreur(numero);
        } else {
            Erreur(numero);
        }
        Avancer();
        if (moins) {
            // A value that cannot be negated raises a script error, turned here into a compilation
            // error at the literal.
            try {
                v = Negatif(v);
            } catch (const ExceptionScript&) {
                ErreurCompilation(numero, l.ligne, l.colonne);
            }
        }
        return v;
    }

    // The value is worked out now and stored in the scope before the next name is read, so a list
    // may build on itself: Const a = 2, b = -a gives b the value -2.
    void Constantes() {
        while (true) {
            std::string nom = Identifiant();
            std::string r = ReplierNom(nom);
            Portee& p = PorteeCourante();
            if (p.vars.count(r) || p.consts.count(r)) Erreur(err::NameRedefined);
            Attendre(Jeton::Egal, err::ExpectedEquals);
            p.consts[r] = ConstanteLitterale(err::ExpectedLiteral);
            if (!Est(Jeton::Virgule)) break;
            Avancer();
        }
    }

    // A bare name: an opening parenthesis after it is left to the caller, where Chaine would read
    // it as arguments.
    std::unique_ptr<Nom> NomSimple() {
        auto n = Noeud<Nom>(Cur());
        n->nom = Identifiant();
        n->replie = ReplierNom(n->nom);
        return n;
    }

    // Unlike those of Dim, these bounds are full expressions, and at least one is required. One
    // Preserve covers every target: ReDim Preserve a(n + 1), b(2) sets it once on the node that
    // holds both.
    InstrP InstructionRedim() {
        auto r = Noeud<Redim>(Cur());
        Avancer();
        if (EstNomContextuel("preserve")) {
            r->preserve = true;
            Avancer();
        }
        while (true) {
            auto n = NomSimple();
            Attendre(Jeton::ParG, err::Syntax);
            Args bornes;
            while (true) {
                bornes.push_back(Expression());
                if (bornes.size() > 60) Erreur(err::SubscriptOutOfRange);
                if (!Est(Jeton::Virgule)) break;
                Avancer();
            }
            Attendre(Jeton::ParD, err::ExpectedRParen);
            r->cibles.emplace_back(std::move(n), std::move(bornes));
            if (!Est(Jeton::Virgule)) break;
            Avancer();
        }
        return r;
    }

    InstrP InstructionErase() {
        auto e = Noeud<Effacer>(Cur());
        Avancer();
        while (true) {
            e->cibles.push_back(NomSimple());
            if (!Est(Jeton::Virgule)) break;
            Avancer();
        }
        return e;
    }

    InstrP InstructionSi() {
        auto s = Noeud<Si>(Cur());
        Avancer();
        ExprP cond = Expression();
        AttendreMot(MotCle::Then, err::ExpectedThen);
        // The block form needs the end of the line right after Then. A `:` there already begins
        // the single-line form.
        if (!Est(Jeton::FinLigne) && !Est(Jeton::Fin)) {
            // Single-line form: statements up to the end of the line, with an optional Else branch.
            Garde g(*this);
            Bloc alors = LigneSi();
            s->branches.emplace_back(std::move(cond), std::move(alors));
            if (EstMot(MotCle::Else)) {
                Avancer();
                s->sinon = LigneSi();
            }
            if (EstMot(MotCle::End) && Suivant().type == Jeton::MotCle && Suivant().mot == MotCle::If) {
                Avancer();
                Avancer();
            }
            return s;
        }
        Bloc alors = BlocJusqua();
        s->branches.emplace_back(std::move(cond), std::move(alors));
        // The branches are read in a loop and each block gives back its nesting level, so a long
        // ElseIf chain does not come closer to kImbricationMax.
        while (EstMot(MotCle::ElseIf)) {
            Avancer();
            ExprP c = Expression();
            AttendreMot(MotCle::Then, err::ExpectedThen);
            Bloc b = BlocJusqua();
            s->branches.emplace_back(std::move(c), std::move(b));
        }
        if (EstMot(MotCle::Else)) {
            Avancer();
            s->sinon = BlocJusqua();
        }
        AttendreMot(MotCle::End, err::ExpectedEnd);
        AttendreMot(MotCle::If, err::ExpectedEnd);
        return s;
    }

    // A single-line If may end in End If.
    bool FinSiLigne() const {
        return EstMot(MotCle::End) && Suivant().type == Jeton::MotCle && Suivant().mot == MotCle::If;
    }

    // Reads the statements of one branch and leaves the Else, End If or end of line that stops it
    // under the cursor. A nested If takes what it finds first: in If a Then If b Then x Else y,
    // the Else belongs to the inner one.
    Bloc LigneSi() {
        Bloc b;
        while (true) {
            if (EstMot(MotCle::Else) || Est(Jeton::FinLigne) || Est(Jeton::Fin) || FinSiLigne()) return b;
            if (Est(Jeton::DeuxPoints)) {
                Avancer();
                continue;
            }
            if (auto i = Instruction()) b.push_back(std::move(i));
            if (!Est(Jeton::DeuxPoints) && !EstMot(MotCle::Else) && !Est(Jeton::FinLigne) && !Est(Jeton::Fin) &&
                !FinSiLigne())
                Erreur(err::ExpectedEndOfStatement);
        }
    }

    // Blank lines may stand between the test and the first Case. Case Else ends the list: once its
    // block is read, End Select must follow.
    InstrP InstructionSelon() {
        auto s = Noeud<Selon>(Cur());
        Avancer();
        AttendreMot(MotCle::Case, err::ExpectedCase);
        s->test = Expression();
        FinInstruction();
        SauterSeparateurs();
        while (EstMot(MotCle::Case)) {
            Avancer();
            if (EstMot(MotCle::Else)) {
                Avancer();
                s->sinon = BlocJusqua();
                break;
            }
            // Case 1, 3 To 5, Is > 9 gives three items: the value 1, an interval with a = 3 and b
            // = 5, and a comparison with the operator > and a = 9. Is must be followed by a
            // comparison operator.
            std::vector<CasSelon> items;
            while (true) {
                CasSelon c;
                if (EstMot(MotCle::Is)) {
                    Avancer();
                    c.forme = CasSelon::Forme::Is;
                    switch (Cur().type) {
                        case Jeton::Egal: c.op = Comparaison::Egal; break;
                        case Jeton::Different: c.op = Comparaison::Different; break;
                        case Jeton::Inferieur: c.op = Comparaison::Inferieur; break;
                        case Jeton::Superieur: c.op = Comparaison::Superieur; break;
                        case Jeton::InferieurEgal: c.op = Comparaison::InferieurEgal; break;
                        case Jeton::SuperieurEgal: c.op = Comparaison::SuperieurEgal; break;
                        default: Erreur(err::Syntax);
                    }
                    Avancer();
                    c.a = Expression();
                } else {
                    c.a = Expression();
                    if (EstMot(MotCle::To)) {
                        Avancer();
                        c.forme = CasSelon::Forme::Intervalle;
                        c.b = Expression();
                    }
                }
                items.push_back(std::move(c));
                if (!Est(Jeton::Virgule)) break;
                Avancer();
            }
            Bloc b = BlocJusqua();
            s->cas.emplace_back(std::move(items), std::move(b));
        }
        AttendreMot(MotCle::End, err::ExpectedEnd);
        AttendreMot(MotCle::Select, err::ExpectedEnd);
        return s;
    }

    // The name after Next is optional, and is not compared with the loop's variable.
    void FinBoucleFor() {
        AttendreMot(MotCle::Next, err::ExpectedNext);
        if (Est(Jeton::Nom)) Avancer();
    }

    InstrP InstructionPour() {
        const Lexeme& debut = Cur();
        Avancer();
        if (EstMot(MotCle::Each)) {
            auto p = Noeud<PourChaque>(debut);
            Avancer();
            p->var = NomSimple();
            p->var->cibleFor = true;
            AttendreMot(MotCle::In, err::ExpectedIn);
            p->collection = Expression();
            // Raised around the body alone: this is what makes Exit For acceptable there, at any
            // depth of inner blocks. Each increment must be paired with its decrement, or a later
            // Exit For outside a loop would be accepted.
            ++boucles_[0];
            p->corps = BlocJusqua();
            --boucles_[0];
            FinBoucleFor();
            return p;
        }
        auto p = Noeud<Pour>(debut);
        p->var = NomSimple();
        p->var->cibleFor = true;
        Attendre(Jeton::Egal, err::ExpectedEquals);
        p->debut = Expression();
        AttendreMot(MotCle::To, err::Syntax);
        p->fin = Expression();
        // Without Step, `pas` stays null. The word is a plain name that cannot continue the
        // expression before it, which is why To 10 Step 2 stops after the 10.
        if (EstNomContextuel("step")) {
            Avancer();
            p->pas = Expression();
        }
        ++boucles_[0];
        p->corps = BlocJusqua();
        --boucles_[0];
        FinBoucleFor();
        return p;
    }

    // The condition may stand after Do or after Loop, not both. `avant` is cleared when it comes
    // after Loop, and `cond` stays null for a plain Do ... Loop, which has no test of its own.
    InstrP InstructionFaire() {
        auto b = Noeud<Boucle>(Cur());
        Avancer();
        if (EstMot(MotCle::While) || EstMot(MotCle::Until)) {
            b->jusqua = EstMot(MotCle::Until);
            Avancer();
            b->cond = Expression();
        }
        ++boucles_[1];
        b->corps = BlocJusqua();
        --boucles_[1];
        AttendreMot(MotCle::Loop, err::ExpectedLoop);
        if (EstMot(MotCle::While) || EstMot(MotCle::Until)) {
            if (b->cond) Erreur(err::ExpectedEndOfStatement);
            b->jusqua = EstMot(MotCle::Until);
            b->avant = false;
            Avancer();
            b->cond = Expression();
        }
        return b;
    }

    // Shares the node type of Do, told apart by `wend`. It does not count in boucles_, so Exit Do
    // inside a While needs a Do around it.
    InstrP InstructionTantQue() {
        auto b = Noeud<Boucle>(Cur());
        Avancer();
        b->wend = true;
        b->cond = Expression();
        b->corps = BlocJusqua();
        AttendreMot(MotCle::Wend, err::ExpectedWend);
        return b;
    }

    InstrP InstructionAvec() {
        auto a = Noeud<Avec>(Cur());
        Avancer();
        a->objet = Expression();
        a->corps = BlocJusqua();
        AttendreMot(MotCle::End, err::ExpectedEnd);
        AttendreMot(MotCle::With, err::ExpectedEnd);
        return a;
    }

    // A loop exit needs a loop of that kind open around it; the innermost one need not be of that
    // kind, so Exit For is valid in a Do inside a For.
    InstrP InstructionSortie() {
        auto s = Noeud<Sortie>(Cur());
        Avancer();
        if (EstMot(MotCle::For)) {
            if (boucles_[0] == 0) Erreur(err::InvalidExit);
            s->flux = Flux::SortieFor;
        } else if (EstMot(MotCle::Do)) {
            if (boucles_[1] == 0) Erreur(err::InvalidExit);
            s->flux = Flux::SortieDo;
        } else if (EstMot(MotCle::Sub)) {
            // Exits from a procedure leave `flux` at its default, and must name the kind being
            // read: Exit Sub in a Function is refused. Exit Property serves Get, Let and Set
            // alike.
            if (!proc_ || proc_->sorte != Sorte::Sub) Erreur(err::InvalidExit);
        } else if (EstMot(MotCle::Function)) {
            if (!proc_ || proc_->sorte != Sorte::Function) Erreur(err::InvalidExit);
        } else if (EstNomContextuel("property")) {
            if (!proc_ || proc_->sorte == Sorte::Function || proc_->sorte == Sorte::Sub) Erreur(err::InvalidExit);
        } else {
            Erreur(err::Syntax);
        }
        Avancer();
        return s;
    }

    // Two forms are accepted, On Error Resume Next and On Error GoTo 0. Any other number or label
    // after GoTo is refused.
    InstrP InstructionSurErreur() {
        auto s = Noeud<SurErreur>(Cur());
        Avancer();
        if (!EstNomContextuel("error")) Erreur(err::Syntax);
        Avancer();
        if (EstNomContextuel("resume")) {
            Avancer();
            if (!EstMot(MotCle::Next)) Erreur(err::Syntax);
            Avancer();
            s->reprendre = true;
        } else if (EstNomContextuel("goto")) {
            Avancer();
            if (!Est(Jeton::Nombre) || !Cur().nombre.EstEntier() || Cur().nombre.i() != 0) Erreur(err::Syntax);
            Avancer();
        } else {
            Erreur(err::Syntax);
        }
        return s;
    }

    // (f)(x), Call (((f))) ((x)): a procedure name in parentheses is the name itself. The parentheses
    // around it are dropped.
    bool NomEntreParentheses() {
        // A test that rewrites the lexemes on success: it needs a name with as many `)` right
        // after it as there are `(` before it. On failure nothing changes. On success references
        // to lexemes from the cursor on are invalid, while those to earlier ones still hold.
        size_t k = 0;
        while (p_ + k < t_.size() && t_[p_ + k].type == Jeton::ParG) ++k;
        if (p_ + k >= t_.size() || t_[p_ + k].type != Jeton::Nom) return false;
        for (size_t i = 1; i <= k; ++i)
            if (p_ + k + i >= t_.size() || t_[p_ + k + i].type != Jeton::ParD) return false;
        // For ((f))(x), k is 2 and f stands at p_ + 2. The closing pair, p_ + 3 and p_ + 4, goes
        // first so that the opening pair keeps its positions p_ and p_ + 1. The cursor then rests
        // on f, followed by (x).
        t_.erase(t_.begin() + static_cast<std::ptrdiff_t>(p_ + k + 1), t_.begin() + static_cast<std::ptrdiff_t>(p_ + 2 * k + 1));
        t_.erase(t_.begin() + static_cast<std::ptrdiff_t>(p_), t_.begin() + static_cast<std::ptrdiff_t>(p_ + k));
        return true;
    }

    // Call (New C).Method, Call (obj).Method(x): an object in parentheses, then the member called.
    InstrP AppelSurObjetEntreParentheses() {
        const Lexeme& debut = Cur();
        ExprP e;
        {
            // The level is given back once the parentheses are closed, before the members that
            // follow are read.
            Garde g(*this);
            Avancer();
            e = Expression();
            Attendre(Jeton::ParD, err::ExpectedRParen);
        }
        if (!Est(Jeton::Point) || Cur().espace) Erreur(err::ExpectedIdentifier);
        e = Suffixes(std::move(e));
        // The last thing read must be the member itself, with or without arguments: (o).m(x) is
        // accepted, while (o).m(x)(y) ends in an Indexer and is refused.
        auto* m = dynamic_cast<Membre*>(e.get());
        if (m == nullptr) Erreur(err::ExpectedIdentifier);
        auto a = Noeud<AppelInstr>(debut);
        a->appel = std::move(e);
        return a;
    }

    // (f)(x) in an expression: the name in parentheses followed by its arguments is the name itself.
    bool NomEntreParenthesesAppele() const {
        // The test of NomEntreParentheses without the rewrite, with one more condition: a `(`
        // after the last closing one, at p_ + 2k + 1. Alone, (f) must stay a Parenthese in an
        // expression. For (f)(x), k is 1 and the lexeme wanted is at p_ + 3.
        size_t k = 0;
        while (p_ + k < t_.size() && t_[p_ + k].type == Jeton::ParG) ++k;
        if (p_ + k >= t_.size() || t_[p_ + k].type != Jeton::Nom) return false;
        for (size_t i = 1; i <= k; ++i)
            if (p_ + k + i >= t_.size() || t_[p_ + k + i].type != Jeton::ParD) return false;
        return p_ + 2 * k + 1 < t_.size() && t_[p_ + 2 * k + 1].type == Jeton::ParG;
    }

    // A statement that starts with a name: assignment or call.
    InstrP InstructionNom(bool motCall) {
        // Chaine reads the name with its members and parentheses before it is known what the
        // statement is; the lexeme after it decides. With Call, arguments stay as Chaine read them
        // and `=` does not make an assignment.
        const Lexeme& debut = Cur();
        ExprP e = Chaine();
        if (!motCall && Est(Jeton::Egal)) {
            auto a = Noeud<Affectation>(debut);
            Avancer();
            a->cible = std::move(e);
            a->valeur = Expression();
            return a;
        }
        Args* args = nullptr;
        bool* parens = nullptr;
        // The arguments of the call are those of the last node read. An Indexer, as in a(1)(2),
        // offers no list to fill, so the statement must end there.
        if (auto* n = dynamic_cast<Nom*>(e.get())) {
            args = &n->args;
            parens = &n->parens;
        } else if (auto* m = dynamic_cast<Membre*>(e.get())) {
            args = &m->args;
            parens = &m->parens;
        } else if (!FinDInstruction()) {
            Erreur(err::ExpectedEndOfStatement);
        }
        // Else is excluded because in If a Then f Else g it ends the call instead of starting an
        // argument.
        if (!motCall && args && !FinDInstruction() && !EstMot(MotCle::Else)) {
            // Arguments without parentheses; a first one in parentheses began the first argument.
            Args liste;
            if (*parens) {
                if (args->size() != 1) Erreur(err::ExpectedEndOfStatement);
                // For f (a) & "x", b Chaine has taken (a) as the argument list. It is turned back
                // into an operand and set aside; Postfixe hands it out as the first operand of the
                // next Expression, which gives (a) & "x", then b is read as the second argument.
                auto p = Noeud<Parenthese>(debut);
                p->e = std::move((*args)[0]);
                Profondeur(*p, {p->e.get()});
                args->clear();
                enAttente_ = std::move(p);
            }
            while (true) {
                liste.push_back(Expression());
                if (!Est(Jeton::Virgule)) break;
                Avancer();
            }
            *args = std::move(liste);
            *parens = false;
        } else if (!motCall && args && *parens) {
            // Foo(a) alone passes a by value; Foo(a, b) needs Call.
            if (args->size() > 1) ErreurCompilation(1044, debut.ligne, debut.colonne);
            if (args->size() == 1) {
                auto p = Noeud<Parenthese>(debut);
                p->e = std::move((*args)[0]);
                Profondeur(*p, {p->e.get()});
                (*args)[0] = std::move(p);
            }
        }
        Profondeur(*e, {}, args);
        auto a = Noeud<AppelInstr>(debut);
        a->appel = std::move(e);
        return a;
    }

    // -- expressions --
    ExprP Expression() { return Imp(); }

    // A chain of operators of one level (a & b & c ...) is one flat node, evaluated left to right: its
    // length is not nesting.
    template <typename Suite, typename Test>
    ExprP Suite_(Suite suite, Test test) {
        // `suite` reads an operand of the next tighter level. `test` recognises an operator of
        // this level and sets `op` without consuming anything, so asking twice about the first
        // operator is harmless.
        ExprP a = (this->*suite)();
        OpBinaire op;
        if (!test(op)) return a;
        const Lexeme& debut = Cur();
        std::vector<std::pair<OpBinaire, ExprP>> reste;
        while (test(op)) {
            Avancer();
            reste.emplace_back(op, (this->*suite)());
        }
        // The depth is one more than the deepest operand whatever the length: 500 plain names
        // joined by & have depth 2. Nested Binaire nodes would reach kProfondeurMax instead.
        int p = a->profondeur;
        for (const auto& r : reste) p = std::max(p, r.second->profondeur);
        if (reste.size() == 1) {
            auto b = Noeud<Binaire>(debut);
            b->op = reste[0].first;
            b->a = std::move(a);
            b->b = std::move(reste[0].second);
            Profondeur(*b, {b->a.get(), b->b.get()});
            return b;
        }
        // a - b - c keeps a as `premier`, then the pairs (-, b) and (-, c) in `reste`, in the
        // order of the text.
        auto c = Noeud<SuiteBinaire>(debut);
        c->premier = std::move(a);
        c->reste = std::move(reste);
        c->profondeur = p + 1;
        if (c->profondeur > kProfondeurMax) ErreurCompilation(err::OutOfStack, c->ligne, c->colonne);
        return c;
    }
    template <typename Suite>
    ExprP Gauche(Suite suite, std::initializer_list<std::pair<MotCle, OpBinaire>> ops) {
        return Suite_(suite, [&](OpBinaire& op) {
            for (auto [mot, o] : ops)
                if (EstMot(mot)) {
                    op = o;
                    return true;
                }
            return false;
        });
    }

    // The loosest level. Each method reads its operands with the next one down, so in a Or b And
    // c, Ou takes a, then receives b And c as one operand from Et. The order of these calls is the
    // whole precedence table.
    ExprP Imp() { return Gauche(&Analyseur::Eqv, {{MotCle::Imp, OpBinaire::Imp}}); }
    ExprP Eqv() { return Gauche(&Analyseur::Xor, {{MotCle::Eqv, OpBinaire::Eqv}}); }
    ExprP Xor() { return Gauche(&Analyseur::Ou, {{MotCle::Xor, OpBinaire::Xor}}); }
    ExprP Ou() { return Gauche(&Analyseur::Et, {{MotCle::Or, OpBinaire::Ou}}); }
    ExprP Et() { return Gauche(&Analyseur::Non, {{MotCle::And, OpBinaire::Et}}); }
    // Not covers a whole comparison, Not a = b being Not (a = b), but stops before And. Repeated
    // Not recurses here, hence the guard.
    ExprP Non() {
        if (EstMot(MotCle::Not)) {
            Garde g(*this);
            auto u = Noeud<Unaire>(Cur());
            Avancer();
            u->op = OpUnaire::Non;
            u->e = Non();
            Profondeur(*u, {u->e.get()});
            return u;
        }
        return Comparaison_();
    }
    // Is has the same level as the symbols. An `=` reached here is a comparison, the one of an
    // assignment being consumed before: x = a = b stores in x the result of comparing a with b.
    ExprP Comparaison_() {
        return Suite_(&Analyseur::Concat, [&](OpBinaire& op) {
            switch (Cur().type) {
                case Jeton::Egal: op = OpBinaire::Egal; return true;
                case Jeton::Different: op = OpBinaire::Different; return true;
                case Jeton::Inferieur: op = OpBinaire::Inferieur; return true;
                case Jeton::Superieur: op = OpBinaire::Superieur; return true;
                case Jeton::InferieurEgal: op = OpBinaire::InferieurEgal; return true;
                case Jeton::SuperieurEgal: op = OpBinaire::SuperieurEgal; return true;
                case Jeton::MotCle:
                    if (Cur().mot != MotCle::Is) return false;
                    op = OpBinaire::Is;
                    return true;
                default: return false;
            }
        });
    }
    ExprP Operateurs(ExprP (Analyseur::*suite)(), std::initializer_list<std::pair<Jeton, OpBinaire>> ops) {
        return Suite_(suite, [&](OpBinaire& op) {
            for (auto [j, o] : ops)
                if (Est(j)) {
                    op = o;
                    return true;
                }
            return false;
        });
    }
    // & is looser than + and -, so "n" & 1 + 2 joins "n" with 3.
    ExprP Concat() { return Operateurs(&Analyseur::Addition, {{Jeton::Concat, OpBinaire::Concat}}); }
    ExprP Addition() {
        return Operateurs(&Analyseur::Modulo, {{Jeton::Plus, OpBinaire::Plus}, {Jeton::Moins, OpBinaire::Moins}});
    }
    ExprP Modulo() { return Gauche(&Analyseur::DivEntiere, {{MotCle::Mod, OpBinaire::Mod}}); }
    ExprP DivEntiere() { return Operateurs(&Analyseur::Produit, {{Jeton::DiviseEntier, OpBinaire::DiviseEntier}}); }
    ExprP Produit() {
        return Operateurs(&Analyseur::Unaire_, {{Jeton::Fois, OpBinaire::Fois}, {Jeton::Divise, OpBinaire::Divise}});
    }
    ExprP Unaire_() { return Puissance_(); }
    // A sign binds tighter than ^ (-3^2 is 9), and may stand on either side of it.
    ExprP Signe() {
        if (Est(Jeton::Moins) || Est(Jeton::Plus)) {
            Garde g(*this);
            auto u = Noeud<Unaire>(Cur());
            u->op = Est(Jeton::Moins) ? OpUnaire::Moins : OpUnaire::Plus;
            Avancer();
            u->e = Signe();
            Profondeur(*u, {u->e.get()});
            return u;
        }
        return Postfixe();
    }
    // Both operands come from Signe, which is what allows 2 ^ -1. A chain goes left to right like
    // the other levels: 2 ^ 3 ^ 2 is 8 ^ 2, which is 64.
    ExprP Puissance_() { return Operateurs(&Analyseur::Signe, {{Jeton::Puissance, OpBinaire::Puissance}}); }

    // Reads through the closing parenthesis. The list may be empty, but an argument may not be
    // left out between commas.
    Args ListeArgs() {
        // At '('.
        Garde g(*this);
        Avancer();
        Args a;
        if (!Est(Jeton::ParD)) {
            while (true) {
                a.push_back(Expression());
                if (!Est(Jeton::Virgule)) break;
                Avancer();
            }
        }
        Attendre(Jeton::ParD, err::ExpectedRParen);
        return a;
    }

    // A name or a With member, followed by members and argument lists.
    ExprP Chaine() {
        ExprP e;
        // `objet` stays null for a member that starts with a dot, which marks it as belonging to
        // the object of a With.
        if (Est(Jeton::Point)) {
            auto m = Noeud<Membre>(Cur());
            Avancer();
            m->nom = NomMembre();
            m->replie = ReplierNom(m->nom);
            if (Est(Jeton::ParG)) {
                m->args = ListeArgs();
                m->parens = true;
            }
            Profondeur(*m, {}, &m->args);
            e = std::move(m);
        } else {
            auto n = Noeud<Nom>(Cur());
            n->nom = Identifiant();
            n->replie = ReplierNom(n->nom);
            if (Est(Jeton::ParG)) {
                n->args = ListeArgs();
                // Tells f() from f, whose argument lists are both empty; InstructionNom depends on
                // it.
                n->parens = true;
            }
            Profondeur(*n, {}, &n->args);
            e = std::move(n);
        }
        return Suffixes(std::move(e));
    }

    // After a dot, keywords are accepted as names, so that obj.Select or obj.Next can be written.
    std::string NomMembre() {
        if (!Est(Jeton::Nom) && !Est(Jeton::MotCle)) Erreur(err::ExpectedIdentifier);
        std::string n = Cur().texte;
        Avancer();
        return n;
    }

    // Each turn wraps what has been read so far in a new node. The first list after a name or
    // member is stored in that node by whoever reads it, a further one makes an Indexer: f(1)(2)
    // is an Indexer with 2 around a Nom with 1.
    ExprP Suffixes(ExprP e) {
        while (true) {
            // A dot marked `espace` is not taken as a suffix, which lets f .x be read as a call of
            // f with the With member .x as argument.
            if (Est(Jeton::Point) && !Cur().espace) {
                auto m = Noeud<Membre>(Cur());
                Avancer();
                m->objet = std::move(e);
                m->nom = NomMembre();
                m->replie = ReplierNom(m->nom);
                if (Est(Jeton::ParG)) {
                    m->args = ListeArgs();
                    m->parens = true;
                }
                Profondeur(*m, {m->objet.get()}, &m->args);
                e = std::move(m);
            } else if (Est(Jeton::ParG)) {
                auto x = Noeud<Indexer>(Cur());
                x->args = ListeArgs();
                x->e = std::move(e);
                Profondeur(*x, {x->e.get()}, &x->args);
                e = std::move(x);
            } else {
                return e;
            }
        }
    }

    ExprP Postfixe() {
        // Moving the operand out leaves the field null, so a single Postfixe call receives it.
        if (enAttente_) {
            ExprP e = std::move(enAttente_);
            return Suffixes(std::move(e));
        }
        const Lexeme& l = Cur();
        switch (l.type) {
            case Jeton::Nombre: {
                auto n = Noeud<Litteral>(l);
                n->v = l.nombre;
                Avancer();
                return n;
            }
            case Jeton::Texte: {
                auto n = Noeud<Litteral>(l);
                n->v = Valeur::String(l.texte);
                Avancer();
                return n;
            }
            case Jeton::ParG: {
                // The first test has no side effect and confirms that arguments follow; only then
                // does the second drop the parentheses. `l` is not used after that.
                if (NomEntreParenthesesAppele() && NomEntreParentheses()) return Chaine();
                Garde g(*this);
                auto p = Noeud<Parenthese>(l);
                Avancer();
                p->e = Expression();
                Attendre(Jeton::ParD, err::ExpectedRParen);
                Profondeur(*p, {p->e.get()});
                return Suffixes(std::move(p));
            }
            case Jeton::Nom:
                // New is a plain name unless another name follows it, so a variable may be called
                // new.
                if (ReplierNom(l.texte) == "new" && Suivant().type == Jeton::Nom) {
                    auto n = Noeud<Nouveau>(l);
                    Avancer();
                    n->nom = Identifiant();
                    n->replie = ReplierNom(n->nom);
                    return Suffixes(std::move(n));
                }
                return Chaine();
            case Jeton::Point: return Chaine();
            case Jeton::MotCle: {
                auto n = Noeud<Litteral>(l);
                switch (l.mot) {
                    case MotCle::True: n->v = Valeur::Boolean(true); break;
                    case MotCle::False: n->v = Valeur::Boolean(false); break;
                    case MotCle::Empty: n->v = Valeur(); break;
                    case MotCle::Null: n->v = Valeur::Null(); break;
                    case MotCle::Nothing: n->v = Valeur::Nothing(); break;
                    // Any other keyword cannot start an operand; this includes Not, which Non
                    // handles at its own level.
                    default: Erreur(err::ExpectedExpression);
                }
                Avancer();
                return n;
            }
            default: Erreur(err::ExpectedExpression);
        }
    }

    // Not constant after the constructor: NomEntreParentheses removes parentheses from it, from
    // the cursor on.
    std::vector<Lexeme> t_;
    size_t p_ = 0;
    Programme& prog_;
    // Null in top-level code and between the methods of a class; it points to the procedure whose
    // body is being read, still owned by ProcedureDef.
    Procedure* proc_ = nullptr;
    int imbrication_ = 0;
    int boucles_[2] = {0, 0};  // For, Do
    // A parenthesised argument already read by InstructionNom, waiting to become the first operand
    // of the next expression; null the rest of the time.
    ExprP enAttente_;
};

}  // namespace

// Names are resolved after the parse because a script may use a procedure or a class before the
// place where it is declared. An error in either step leaves by exception, so no half-built
// program is returned.
std::shared_ptr<Programme> Compiler(std::string_view texte, const NomsExternes* externes, int module) {
    auto prog = std::make_shared<Programme>();
    prog->id = g_prochainId++;
    Analyseur(texte, *prog).Module();
    ResoudreNoms(*prog, externes, module);
    return prog;
}

// Stops after the parse and drops the tree, without resolving names or using up an identifier.
// What ResoudreNoms would refuse is therefore not reported here.
void VerifierSyntaxe(std::string_view texte) {
    Programme prog;
    Analyseur(texte, prog).Module();
}

}  // namespace ostra::script
