#pragma once
// The script's one value type: VBScript's Variant. Numbers and flags are held inline; texts, arrays and
// objects are shared, reference-counted blocks (the game runs scripts on one thread only).
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostra::script {

// VarType codes.
enum class Type : uint16_t {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Boolean = 11,
    Byte = 17,
    Array = 8204,  // vbArray + vbVariant
};

struct Compte {
    uint32_t refs = 0;
    Compte() = default;
    Compte(const Compte&) : refs(0) {}
    Compte& operator=(const Compte&) { return *this; }
    virtual ~Compte() = default;
    // The last reference went away.
    virtual void Detruire() { delete this; }
};

// Bytes the texts, arrays and objects of one host's scripts hold: past the cap, error 7 ("Out of
// memory"). Blocks made while a host runs are charged to it, and give their bytes back when freed.
struct Memoire {
    int64_t octets = 0;
    int64_t plafond = int64_t{256} << 20;
    uint32_t refs = 1;
    static inline thread_local Memoire* courante = nullptr;  // the host running on this thread
};
// Brings a block's charge to `octets` (error 7 past the cap); `m` is taken from the running host the
// first time.
void ChargerMemoire(Memoire*& m, int64_t& charge, int64_t octets);
void RendreMemoire(Memoire* m, int64_t charge);

struct Chaine final : Compte {
    std::string s;
    mutable int8_t ascii = -1;  // -1 not known yet
    Memoire* memoire = nullptr;
    int64_t charge = 0;
    explicit Chaine(std::string t);
    ~Chaine() override { RendreMemoire(memoire, charge); }
    Chaine(const Chaine&) = delete;
    Chaine& operator=(const Chaine&) = delete;
};

class ObjetScript;
class ObjetClasse;
struct Tableau;

class Valeur {
public:
    Valeur() { u_.d = 0; }
    [[gnu::always_inline]] ~Valeur() { Liberer(); }
    [[gnu::always_inline]] Valeur(const Valeur& v) : t_(v.t_), u_(v.u_) { Retenir(); }
    Valeur(Valeur&& v) noexcept : t_(v.t_), u_(v.u_) { v.t_ = Type::Empty; }
    Valeur& operator=(const Valeur& v) {
        if (this != &v) {
            Valeur c(v);
            Echanger(c);
        }
        return *this;
    }
    [[gnu::always_inline]] Valeur& operator=(Valeur&& v) noexcept {
        if (this != &v) {
            Liberer();
            t_ = v.t_;
            u_ = v.u_;
            v.t_ = Type::Empty;
        }
        return *this;
    }
    void Echanger(Valeur& v) noexcept {
        std::swap(t_, v.t_);
        std::swap(u_, v.u_);
    }

    static Valeur Null() { return Valeur(Type::Null); }
    static Valeur Integer(int16_t i) { return Valeur(Type::Integer, Bits(i)); }
    static Valeur Long(int32_t i) { return Valeur(Type::Long, Bits(i)); }
    static Valeur Byte(uint8_t i) { return Valeur(Type::Byte, Bits(i)); }
    static Valeur Single(float f) { return Valeur(Type::Single, std::bit_cast<uint32_t>(f)); }
    static Valeur Double(double d) { Valeur v(Type::Double); v.u_.d = d; return v; }
    static Valeur Date(double d) { Valeur v(Type::Date); v.u_.d = d; return v; }
    // Currency: a count of ten-thousandths.
    static Valeur Currency(int64_t dixMilliemes) { Valeur v(Type::Currency); v.u_.c = dixMilliemes; return v; }
    static Valeur Boolean(bool b) { return Valeur(Type::Boolean, b ? Bits(-1) : 0); }
    static Valeur String(std::string s);
    static Valeur Objet(ObjetScript* o);  // nullptr is Nothing
    static Valeur Nothing() { return Objet(nullptr); }
    static Valeur Tab(Tableau* t);
    // Smallest integer type that holds n (Integer, Long, else Double), as literals are typed.
    static Valeur Entier(int64_t n);

    Type type() const { return t_; }
    bool EstEmpty() const { return t_ == Type::Empty; }
    bool EstNull() const { return t_ == Type::Null; }
    bool EstTexte() const { return t_ == Type::String; }
    bool EstObjet() const { return t_ == Type::Object; }
    bool EstNothing() const { return t_ == Type::Object && u_.p == nullptr; }
    bool EstTableau() const { return t_ == Type::Array; }
    // Integer, Long, Byte, Boolean, Empty.
    bool EstEntier() const {
        return t_ == Type::Integer || t_ == Type::Long || t_ == Type::Byte || t_ == Type::Boolean || t_ == Type::Empty;
    }
    bool EstNombre() const {
        return EstEntier() || t_ == Type::Single || t_ == Type::Double || t_ == Type::Date || t_ == Type::Currency;
    }

    // Raw access; valid only for the matching type.
    int32_t i() const { return t_ == Type::Empty ? 0 : u_.i; }
    // The number of a value known to hold an Integer, a Long, a Byte or a Boolean.
    int32_t entier() const { return u_.i; }
    float f() const { return u_.f; }
    double d() const { return u_.d; }
    int64_t c() const { return u_.c; }
    const std::string& s() const { return static_cast<const Chaine*>(u_.p)->s; }
    ObjetScript* o() const;
    Tableau* a() const;
    Compte* bloc() const { return EstBloc() ? u_.p : nullptr; }
    // Sets a number in place; only on a value that holds no block (a number, Empty, Null).
    void PoserNombre(Type t, int32_t i) {
        t_ = t;
        u_.c = static_cast<int64_t>(Bits(i));
    }
    void PoserReel(double d) {
        t_ = Type::Double;
        u_.d = d;
    }
    // The text, when this value is its only holder (it may then be changed in place).
    Chaine* ChaineUnique() const {
        return t_ == Type::String && u_.p->refs == 1 ? static_cast<Chaine*>(u_.p) : nullptr;
    }

private:
    explicit Valeur(Type t) : t_(t) { u_.d = 0; }
    // Small numbers are written as the whole 8 bytes at once (the upper half zero, as always): a copy
    // that reads them back soon after then takes them from one store.
    Valeur(Type t, uint64_t bits) : t_(t) { u_.c = static_cast<int64_t>(bits); }
    static uint64_t Bits(int32_t i) { return static_cast<uint32_t>(i); }
    bool EstBloc() const { return (t_ == Type::String || t_ == Type::Object || t_ == Type::Array); }
    // Plain numbers cost no reference counting: only blocks reach the out-of-line part.
    [[gnu::always_inline]] void Retenir() {
        if (EstBloc() && u_.p) ++u_.p->refs;
    }
    [[gnu::always_inline]] void Liberer() {
        if (EstBloc() && u_.p && --u_.p->refs == 0) LibererBloc();
        t_ = Type::Empty;
    }
    void LibererBloc();

    Type t_ = Type::Empty;
    union {
        int32_t i;
        float f;
        double d;
        int64_t c;
        Compte* p;
    } u_;
};

// An array of one or more dimensions, lower bounds 0. Elements are stored with the first index varying
// fastest.
struct Tableau final : Compte {
    std::vector<int32_t> hauts;  // upper bound of each dimension (-1: empty); set through PoserHauts
    std::vector<Valeur> elems;
    int32_t haut1 = -1;   // the upper bound when there is one dimension, -1 otherwise (no index fits)
    bool fixe = false;    // declared with its size (Dim a(5)): no ReDim
    uint32_t tenues = 0;  // elements passed by reference to a running call: no ReDim, no Erase
    Memoire* memoire = nullptr;
    int64_t charge = 0;
    Tableau() = default;
    // A copy (an array is a value): charged on its own, not held by any call.
    Tableau(const Tableau& t) : Compte(), hauts(t.hauts), elems(t.elems), haut1(t.haut1), fixe(t.fixe) { Charger(); }
    Tableau& operator=(const Tableau&) = delete;
    ~Tableau() override { RendreMemoire(memoire, charge); }
    // Charges the elements as they are now.
    void Charger() {
        ChargerMemoire(memoire, charge, static_cast<int64_t>(sizeof(Tableau) + elems.capacity() * sizeof(Valeur)));
    }
    void PoserHauts(std::vector<int32_t> h) {
        hauts = std::move(h);
        haut1 = hauts.size() == 1 ? hauts[0] : -1;
    }
    // Position of the element, or -1 when an index is out of range.
    int64_t Position(const int32_t* indices, size_t n) const;
};

class Machine;

// How a member is reached: read (or called for its value), called as a statement, given a value
// (Let) or an object (Set). For Ecrire and Affecter the new value is the last argument.
enum class Acces : uint8_t { Lire, Appel, Ecrire, Affecter };

// An object a script can hold: the game's bound objects, collections, and the script's own Err.
class ObjetScript : public Compte {
public:
    // Identity of the object's class: member numbers found once stay valid for every object of it.
    virtual const void* Classe() const = 0;
    // What `Is` compares: two script objects standing for one C++ object are the same object.
    virtual const void* Identite() const { return this; }
    virtual std::string NomType() const = 0;
    // Member number of a folded name, -1 when there is none.
    virtual int Chercher(std::string_view nomReplie) const = 0;
    // Member used when the object itself is read or called with arguments, -1 when none.
    virtual int MembreParDefaut() const { return -1; }
    virtual Valeur Invoquer(Machine& m, int membre, Acces acces, Valeur* args, size_t n) = 0;
    // Items for For Each; false when the object is not a collection.
    virtual bool Enumerer(std::vector<Valeur>& items) { (void)items; return false; }
    // An instance of a script's own class.
    virtual ObjetClasse* CommeClasse() { return nullptr; }
};

inline ObjetScript* Valeur::o() const { return t_ == Type::Object ? static_cast<ObjetScript*>(u_.p) : nullptr; }
inline Tableau* Valeur::a() const { return t_ == Type::Array ? static_cast<Tableau*>(u_.p) : nullptr; }

}  // namespace ostra::script
