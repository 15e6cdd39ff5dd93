/*
 * Binds every name of a parsed script to a storage slot, procedure, class, built-in or constant,
 * in one walk over the tree. Tout starts the walk; each node's Resoudre resolves its children
 * first, then derives flags from their bindings, asking Resolveur for lookups. The resolver's
 * current procedure and class select the scopes searched, and its With stack serves members
 * written without an object. Once an instruction is resolved, Bloc_ hands it to Compacter, which
 * may wrap it in a compact form that keeps the original. The order matters, since the compact
 * forms rely on finished bindings.
 */
#include "platform/script/Resolveur.h"

#include "platform/script/Analyseur.h"
#include "platform/script/ErreurScript.h"
#include "platform/script/Fonctions.h"
#include "platform/script/Lexeur.h"
#include "platform/script/Machine.h"

namespace ostra::script {

// ---------------------------------------------------------------------------------------------------
// Resolution of names

class Resolveur {
public:
    Resolveur(Programme& prog, const NomsExternes* ext, int module) : prog_(prog), ext_(ext), module_(module) {}

    // The module body goes first: a variable it creates implicitly is then in globaux when the
    // procedures are searched. A name first met inside a procedure becomes local to that procedure
    // instead.
    void Tout() {
        Bloc_(prog_.corps);
        for (auto& p : prog_.procs) {
            proc_ = p.get();
            // A negative class number marks a procedure outside any class, for which no members
            // and no "me" are searched.
            classe_ = p->classe >= 0 ? prog_.classes[static_cast<size_t>(p->classe)].get() : nullptr;
            Bloc_(p->corps);
        }
        proc_ = nullptr;
        classe_ = nullptr;
    }

    // The module's own classes hide external ones of the same name. A class found nowhere yields
    // Indefini; no error is raised here.
    Liaison ChercherClasse(const std::string& r) {
        Liaison l;
        auto it = prog_.indexClasses.find(r);
        if (it != prog_.indexClasses.end()) {
            l.genre = Genre::Classe;
            l.module = module_;
            l.index = it->second;
            return l;
        }
        if (ext_ && ext_->ChercherClasse(r, l)) return l;
        l.genre = Genre::Indefini;
        return l;
    }

    // Compacter reads bindings and flags that Resoudre sets, so it must come second. The block's
    // entry is replaced in place.
    void Bloc_(Bloc& b) {
        for (auto& i : b) {
            i->Resoudre(*this);
            i = Compacter(std::move(i));
        }
    }
    void Liste(Args& a) {
        for (auto& e : a) e->Resoudre(*this);
    }

    // The first match wins: return value, procedure scope, class members, module variables and
    // constants, module procedures, external names, built-in functions, built-in constants. r must
    // already be folded. With declarer, the search stops after the module's own names and creates
    // a variable, so it can hide an external or built-in name.
    Liaison Chercher(const std::string& r, bool parens, bool declarer) {
        Liaison l;
        if (proc_) {
            // Inside function F, a bare F is its return value, kept in local slot 0. F(1) has
            // parentheses, so it skips this test and can reach the procedure itself, which makes
            // recursion work.
            if (proc_->fonction && !parens && r == ReplierNom(proc_->nom)) {
                l.genre = Genre::Local;
                l.index = 0;
                return l;
            }
            if (Dans(proc_->portee, r, l, Genre::Local)) return l;
        }
        if (classe_) {
            auto it = classe_->index.find(r);
            if (it != classe_->index.end()) {
                const MembreClasse& mc = classe_->membres[static_cast<size_t>(it->second)];
                // The index counts fields for a field, but members of the class for a method;
                // genre tells which table it belongs to.
                l.genre = mc.champ >= 0 ? Genre::Champ : Genre::Methode;
                l.index = mc.champ >= 0 ? mc.champ : it->second;
                return l;
            }
            if (r == "me") {
                l.genre = Genre::Moi;
                return l;
            }
        }
        if (Dans(prog_.globaux, r, l, Genre::Global)) return l;
        auto it = prog_.indexProcs.find(r);
        if (it != prog_.indexProcs.end()) {
            l.genre = Genre::Proc;
            l.module = module_;
            l.index = it->second;
            return l;
        }
        if (declarer) return Nouvelle(r);
        if (ext_ && ext_->Chercher(r, l)) return l;
        int f = ChercherFonction(r);
        if (f >= 0) {
            l.genre = Genre::Fonction;
            l.index = f;
            return l;
        }
        if (ChercherConstante(r, l.constante)) {
            l.genre = Genre::Constante;
            return l;
        }
        // With explicit declarations an unknown name stays Indefini. Otherwise it becomes a new
        // variable, and later lookups in that scope find the same slot.
        if (prog_.explicite) {
            l.genre = Genre::Indefini;
            return l;
        }
        return Nouvelle(r);
    }

    // A hidden variable of the current procedure or of the module (With).
    Liaison Cachee() {
        Liaison l;
        Portee& p = proc_ ? proc_->portee : prog_.globaux;
        l.genre = proc_ ? Genre::Local : Genre::Global;
        l.module = module_;
        // The slot is reserved without an entry in vars, so no script name can reach it and nested
        // With blocks get distinct slots.
        l.index = p.n++;
        return l;
    }

    // Innermost With last. The pointers refer to the cache member of Avec nodes and are pushed and
    // popped around their bodies.
    std::vector<const Liaison*> avecs;

private:
    // Variables are tried before constants. When nothing matches, l is left untouched and the
    // caller can go on searching with it.
    bool Dans(const Portee& p, const std::string& r, Liaison& l, Genre g) {
        auto it = p.vars.find(r);
        if (it != p.vars.end()) {
            l.genre = g;
            l.module = module_;
            l.index = it->second;
            return true;
        }
        auto c = p.consts.find(r);
        if (c != p.consts.end()) {
            l.genre = Genre::Constante;
            l.constante = c->second;
            return true;
        }
        return false;
    }
    // The caller must have searched the scope first: an existing entry for r would be redirected
    // to the new slot.
    Liaison Nouvelle(const std::string& r) {
        Portee& p = proc_ ? proc_->portee : prog_.globaux;
        int slot = p.n++;
        p.vars[r] = slot;
        Liaison l;
        l.genre = proc_ ? Genre::Local : Genre::Global;
        l.module = module_;
        l.index = slot;
        return l;
    }

    Programme& prog_;
    const NomsExternes* ext_;
    int module_;
    // Null while the module body is resolved, which makes new variables global.
    Procedure* proc_ = nullptr;
    const ClasseDef* classe_ = nullptr;
};

namespace {
// Requires e to be resolved. slot is written only for a bare local variable; a parenthesised
// operand counts as Autre.
Operande_ GenreOperande(const Expr& e, int& slot) {
    if (dynamic_cast<const Litteral*>(&e)) return Operande_::Litteral;
    auto* n = dynamic_cast<const Nom*>(&e);
    if (n && !n->parens && n->l.genre == Genre::Local) {
        slot = n->l.index;
        return Operande_::Local;
    }
    return Operande_::Autre;
}
}  // namespace

void Parenthese::Resoudre(Resolveur& r) { e->Resoudre(r); }
void Unaire::Resoudre(Resolveur& r) { e->Resoudre(r); }

namespace {
bool OpCalcul(OpBinaire op) {
    return op == OpBinaire::Plus || op == OpBinaire::Moins || op == OpBinaire::Fois || op == OpBinaire::Mod ||
           op == OpBinaire::DiviseEntier || op == OpBinaire::Divise;
}
bool OpComparaison(OpBinaire op) {
    return op == OpBinaire::Egal || op == OpBinaire::Different || op == OpBinaire::Inferieur ||
           op == OpBinaire::Superieur || op == OpBinaire::InferieurEgal || op == OpBinaire::SuperieurEgal;
}
const Expr* SansParentheses(const Expr* e) {
    while (auto* p = dynamic_cast<const Parenthese*>(e)) e = p->e.get();
    return e;
}
// A nested operation counts only if its own entier is already set, hence children first.
// Comparisons are refused as operands. For an Element, slot is not written; the index is described
// by the Nom itself.
Pur_ GenrePur(const Expr& e, int& slot) {
    Operande_ k = GenreOperande(e, slot);
    if (k == Operande_::Litteral) return Pur_::Litteral;
    if (k == Operande_::Local) return Pur_::Local;
    auto* n = dynamic_cast<const Nom*>(&e);
    if (n && n->parens && n->l.genre == Genre::Local && n->args.size() == 1 && n->kIndice != Operande_::Autre)
        return Pur_::Element;
    auto* b = dynamic_cast<const Binaire*>(&e);
    if (b && b->entier && OpCalcul(b->op)) return Pur_::Calcul;
    return Pur_::Non;
}
}  // namespace

void Binaire::Resoudre(Resolveur& r) {
    a->Resoudre(r);
    b->Resoudre(r);
    ka = GenreOperande(*a, ia);
    kb = GenreOperande(*b, ib);
    xa = SansParentheses(a.get());
    xb = SansParentheses(b.get());
    pa = GenrePur(*xa, sa);
    pb = GenrePur(*xb, sb);
    // Decided from the form of the operands, not their values: a literal 1.5 qualifies too. With i
    // local, i + 1 is accepted, and so is (i + 1) * 2, because the inner sum is a Calcul. A global
    // operand gives false.
    entier = pa != Pur_::Non && pb != Pur_::Non && (OpCalcul(op) || OpComparaison(op));
    PreparerCalcul(*this);
}
void SuiteBinaire::Resoudre(Resolveur& r) {
    premier->Resoudre(r);
    for (auto& [op, e] : reste) e->Resoudre(r);
}
void Nouveau::Resoudre(Resolveur& r) { l = r.ChercherClasse(replie); }
void Nom::Resoudre(Resolveur& r) {
    l = r.Chercher(replie, parens, false);
    struct Apres {
        Nom& n;
        // Runs when Resoudre leaves, after the arguments are resolved, because GenreOperande reads
        // their bindings. For x(i) with i in local slot 3, both slotIndice and rapides[0].slot
        // become 3.
        ~Apres() {
            if (n.args.size() == 1) n.kIndice = GenreOperande(*n.args[0], n.slotIndice);
            n.rapides.resize(n.args.size());
            for (size_t i = 0; i < n.args.size(); ++i)
                n.rapides[i].k = GenreOperande(*n.args[i], n.rapides[i].slot);
        }
    } apres{*this};
    // A For variable must be assignable storage. Indefini is let through, so an undeclared name is
    // not reported with this error.
    if (cibleFor && l.genre != Genre::Local && l.genre != Genre::Global && l.genre != Genre::Champ &&
        l.genre != Genre::Indefini)
        ErreurCompilation(1040, ligne, colonne);
    r.Liste(args);
}
void Membre::Resoudre(Resolveur& r) {
    if (objet) {
        objet->Resoudre(r);
    } else {
        // A member without an object takes the innermost With's hidden variable; its binding is
        // copied, so the stack may change afterwards.
        if (r.avecs.empty()) ErreurCompilation(505, ligne, colonne);
        avec = *r.avecs.back();
    }
    r.Liste(args);
}
void Indexer::Resoudre(Resolveur& r) {
    e->Resoudre(r);
    r.Liste(args);
}
// simple and element point into cible, and calcul into valeur, so all three live as long as this
// node. A target such as a(1, 2) sets neither simple nor element.
void Affectation::Resoudre(Resolveur& r) {
    cible->Resoudre(r);
    valeur->Resoudre(r);
    auto* n = dynamic_cast<const Nom*>(cible.get());
    bool variable = n && (n->l.genre == Genre::Local || n->l.genre == Genre::Global || n->l.genre == Genre::Champ);
    if (variable && !n->parens) simple = n;
    if (variable && n->parens && n->args.size() == 1) element = n;
    auto* b = dynamic_cast<const Binaire*>(valeur.get());
    if (b && b->entier && OpCalcul(b->op) && !set) calcul = b;
}
namespace {
// `v = literal` on a local variable (not Set): the literal copied in, as the general assignment does it
// (a copy of the value, then moved into the variable).
struct AffectationLitterale final : Instr {
    // Owns the original assignment, and with it the literal that v points to.
    std::unique_ptr<Affectation> general;
    const Valeur* v = nullptr;
    int slot = 0;
    Flux Exec(Machine& m) const override {
        Valeur c(*v);
        *m.vars()[slot] = std::move(c);
        return Flux::Suite;
    }
    void Resoudre(Resolveur&) override {}
};
}  // namespace

// Takes ownership and returns either the same instruction or a compact one owning it. With i and a
// local, i = 5, i = i + 1 and a(i) = i + 1 are compacted; a global target is returned unchanged.
InstrP Compacter(InstrP i) {
    auto* a = dynamic_cast<Affectation*>(i.get());
    if (a && !a->calcul && !a->set && a->simple && a->simple->l.genre == Genre::Local) {
        auto* lit = dynamic_cast<const Litteral*>(a->valeur.get());
        if (lit && !lit->v.EstObjet()) {
            auto c = std::make_unique<AffectationLitterale>();
            c->v = &lit->v;
            c->slot = a->simple->l.index;
            c->ligne = a->ligne;
            c->colonne = a->colonne;
            // Ownership moves last, once the fields have been read through a; the node itself does
            // not move, so pointers into it stay valid.
            c->general.reset(static_cast<Affectation*>(i.release()));
            return c;
        }
    }
    if (!a || !a->calcul) return i;
    if (a->simple && a->simple->l.genre == Genre::Local) {
        auto c = NouveauCalculLocal(*a->calcul);
        c->calcul = a->calcul;
        c->slot = a->simple->l.index;
        c->ligne = a->ligne;
        c->colonne = a->colonne;
        a->calcul = nullptr;  // the compact form has tried it
        c->general.reset(static_cast<Affectation*>(i.release()));
        return c;
    }
    // The index must be a literal or a bare local variable; an index such as i + 1 keeps the
    // general form.
    if (a->element && a->element->l.genre == Genre::Local && a->element->kIndice != Operande_::Autre) {
        auto c = NouveauCalculElement(*a->calcul);
        c->calcul = a->calcul;
        c->element = a->element;
        c->ligne = a->ligne;
        c->colonne = a->colonne;
        a->calcul = nullptr;
        c->general.reset(static_cast<Affectation*>(i.release()));
        return c;
    }
    return i;
}
void AppelInstr::Resoudre(Resolveur& r) { appel->Resoudre(r); }
void Si::Resoudre(Resolveur& r) {
    for (auto& [c, b] : branches) {
        c->Resoudre(r);
        r.Bloc_(b);
    }
    r.Bloc_(sinon);
}
void Selon::Resoudre(Resolveur& r) {
    test->Resoudre(r);
    bool litteraux = true;
    for (auto& [items, b] : cas) {
        for (auto& c : items) {
            c.a->Resoudre(r);
            c.litteral = dynamic_cast<const Litteral*>(c.a.get());
            c.estNombre = false;
            // Integer, Long and Double literals are unpacked in advance: Case 3 gives the whole
            // number 3, Case 2.5 the Double 2.5. Other types leave estNombre false.
            if (c.litteral && c.forme == CasSelon::Forme::Valeur) {
                const Valeur& v = c.litteral->v;
                if (v.type() == Type::Integer || v.type() == Type::Long) {
                    c.nombre = {v.type(), v.entier(), 0};
                    c.estNombre = true;
                } else if (v.type() == Type::Double) {
                    c.nombre = {Type::Double, 0, v.d()};
                    c.estNombre = true;
                }
            }
            if (c.b) c.b->Resoudre(r);
            if (!c.litteral || c.forme == CasSelon::Forme::Intervalle) litteraux = false;
        }
        r.Bloc_(b);
    }
    r.Bloc_(sinon);
    int slot = 0;
    // The variable's slot is kept only if every case item is a literal and none is a range, since
    // evaluating literals cannot change the variable. One Case 1 To 5 is enough to give -1.
    slotEnPlace = litteraux && GenreOperande(*test, slot) == Operande_::Local ? slot : -1;
    auto* calcul = dynamic_cast<const Binaire*>(SansParentheses(test.get()));
    calculTest = calcul && calcul->entier ? calcul : nullptr;
}
void Pour::Resoudre(Resolveur& r) {
    var->Resoudre(r);
    debut->Resoudre(r);
    fin->Resoudre(r);
    // pas is null when the loop has no step expression.
    if (pas) pas->Resoudre(r);
    r.Bloc_(corps);
}
void PourChaque::Resoudre(Resolveur& r) {
    var->Resoudre(r);
    collection->Resoudre(r);
    r.Bloc_(corps);
}
void Boucle::Resoudre(Resolveur& r) {
    if (cond) cond->Resoudre(r);
    r.Bloc_(corps);
}
void Avec::Resoudre(Resolveur& r) {
    // Resolved before the push, so a leading-dot member in the object expression refers to the
    // enclosing With. cache must also be filled before the body, whose members copy it.
    objet->Resoudre(r);
    cache = r.Cachee();
    r.avecs.push_back(&cache);
    r.Bloc_(corps);
    r.avecs.pop_back();
}
void Redim::Resoudre(Resolveur& r) {
    for (auto& [n, bornes] : cibles) {
        // An existing variable is reused. If the name means something else or is unknown, the
        // second search declares it, even under explicit declarations, unless the module itself
        // already uses the name, for instance for a procedure.
        n->l = r.Chercher(n->replie, false, false);
        if (n->l.genre != Genre::Local && n->l.genre != Genre::Global && n->l.genre != Genre::Champ)
            n->l = r.Chercher(n->replie, false, true);
        r.Liste(bornes);
    }
}
void Effacer::Resoudre(Resolveur& r) {
    for (auto& n : cibles) n->Resoudre(r);
}

// Changes prog in place. externes may be null; module is stored in the bindings of this module's
// variables, procedures and classes.
void ResoudreNoms(Programme& prog, const NomsExternes* externes, int module) {
    Resolveur(prog, externes, module).Tout();
}

}  // namespace ostra::script
