#pragma once
// Binding of C++ classes to scripts: one registration table per class gives each public member its script
// name (case-insensitive), its kind (field, property with or without index arguments, method with
// optional arguments) and its VB type, deduced from the C++ type:
//   bool Boolean, int16_t Integer, int32_t Long, uint8_t Byte, float Single, double Double,
//   std::string String, Valeur Variant, U* an object of a registered class U (nullptr is Nothing).
// Values coming from scripts are converted with VBScript's rules (CInt, CLng, ... with their overflow
// errors). Members keep the order of registration; Membres() walks them in that order.
//
//   static const ClasseScript<ClsSurJeu> classe = ClasseScript<ClsSurJeu>("ClsSurJeu")
//       .Lecture("Duree", &ClsSurJeu::Duree);
//   hote.AddObject("Jeu", classe.Objet(&surJeu), true);
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/script/ErreurScript.h"
#include "platform/script/Lexeur.h"
#include "platform/script/Machine.h"
#include "platform/script/Operations.h"
#include "platform/script/Valeur.h"

namespace ostra::script {

enum class TypeVB : uint8_t { Boolean, Integer, Long, Byte, Single, Double, String, Objet, Variant, Aucun };
enum class GenreMembre : uint8_t { Champ, Propriete, Methode };

struct ClasseDecrite;

struct MembreScript {
    using Lire = std::function<Valeur(Machine&, void*, Valeur*, size_t)>;
    using Ecrire = std::function<void(Machine&, void*, Valeur*, size_t, const Valeur&)>;
    std::string nom;
    std::string replie;
    GenreMembre genre = GenreMembre::Methode;
    TypeVB type = TypeVB::Aucun;         // value read, or returned
    std::vector<TypeVB> params;          // index arguments of a property, arguments of a method
    std::vector<Valeur> defauts;         // values of the last optional arguments
    Lire lire;                           // get, field read, method call
    Ecrire ecrire;                       // let
    Ecrire affecter;                     // set
};

struct ClasseDecrite {
    std::string nomType;
    std::vector<MembreScript> membres;  // in registration order
    std::unordered_map<std::string, int> index;
    int parDefaut = -1;
    std::function<void(void*, std::vector<Valeur>&)> enumerer;
};

// A C++ object seen by scripts.
class ObjetLie final : public ObjetScript {
public:
    ObjetLie(std::shared_ptr<const ClasseDecrite> classe, void* cible, std::shared_ptr<void> garde = {})
        : classe_(std::move(classe)), cible_(cible), garde_(std::move(garde)) {}
    const void* Classe() const override { return classe_.get(); }
    const void* Identite() const override { return cible_; }
    std::string NomType() const override { return classe_->nomType; }
    int Chercher(std::string_view r) const override;
    int MembreParDefaut() const override { return classe_->parDefaut; }
    Valeur Invoquer(Machine& m, int membre, Acces acces, Valeur* args, size_t n) override;
    bool Enumerer(std::vector<Valeur>& items) override;
    void* Cible() const { return cible_; }

private:
    std::shared_ptr<const ClasseDecrite> classe_;
    void* cible_;
    std::shared_ptr<void> garde_;
};

// The class last registered for U, empty when none is.
template <typename U>
std::shared_ptr<const ClasseDecrite>& ClasseDe() {
    static std::shared_ptr<const ClasseDecrite> c;
    return c;
}

namespace liaison {

template <typename V>
struct TypeDe {
    static constexpr TypeVB valeur = TypeVB::Aucun;
};
template <> struct TypeDe<bool> { static constexpr TypeVB valeur = TypeVB::Boolean; };
template <> struct TypeDe<int16_t> { static constexpr TypeVB valeur = TypeVB::Integer; };
template <> struct TypeDe<int32_t> { static constexpr TypeVB valeur = TypeVB::Long; };
template <> struct TypeDe<uint8_t> { static constexpr TypeVB valeur = TypeVB::Byte; };
template <> struct TypeDe<float> { static constexpr TypeVB valeur = TypeVB::Single; };
template <> struct TypeDe<double> { static constexpr TypeVB valeur = TypeVB::Double; };
template <> struct TypeDe<std::string> { static constexpr TypeVB valeur = TypeVB::String; };
template <> struct TypeDe<Valeur> { static constexpr TypeVB valeur = TypeVB::Variant; };
template <typename U> struct TypeDe<U*> { static constexpr TypeVB valeur = TypeVB::Objet; };

template <typename V>
V Extraire(Machine& m, const Valeur& v) {
    if constexpr (std::is_same_v<V, Valeur>) {
        return v;
    } else if constexpr (std::is_pointer_v<V>) {
        using U = std::remove_cv_t<std::remove_pointer_t<V>>;
        if (!v.EstObjet()) Lever(err::TypeMismatch);
        if (!v.o()) return nullptr;
        if (v.o()->Classe() != ClasseDe<U>().get()) Lever(err::TypeMismatch);
        return static_cast<V>(static_cast<ObjetLie*>(v.o())->Cible());
    } else {
        Valeur s = v.EstObjet() ? m.Scalaire(v) : v;
        if constexpr (std::is_same_v<V, bool>) return VersBool(s);
        else if constexpr (std::is_same_v<V, int16_t>) return VersInteger(s);
        else if constexpr (std::is_same_v<V, int32_t>) return VersLong(s);
        else if constexpr (std::is_same_v<V, uint8_t>) return VersByte(s);
        else if constexpr (std::is_same_v<V, float>) return VersSingle(s);
        else if constexpr (std::is_same_v<V, double>) return VersDouble(s);
        else if constexpr (std::is_same_v<V, std::string>) return VersTexte(s);
        else static_assert(sizeof(V) == 0, "type not known to scripts");
    }
}

template <typename V>
Valeur Emballer(V&& x) {
    using D = std::decay_t<V>;
    if constexpr (std::is_same_v<D, Valeur>) return std::forward<V>(x);
    else if constexpr (std::is_same_v<D, bool>) return Valeur::Boolean(x);
    else if constexpr (std::is_same_v<D, int16_t>) return Valeur::Integer(x);
    else if constexpr (std::is_same_v<D, int32_t>) return Valeur::Long(x);
    else if constexpr (std::is_same_v<D, uint8_t>) return Valeur::Byte(x);
    else if constexpr (std::is_same_v<D, float>) return Valeur::Single(x);
    else if constexpr (std::is_same_v<D, double>) return Valeur::Double(x);
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, const char*>) return Valeur::String(x);
    else if constexpr (std::is_pointer_v<D>) {
        using U = std::remove_cv_t<std::remove_pointer_t<D>>;
        if (!x) return Valeur::Nothing();
        const auto& c = ClasseDe<U>();
        if (!c) Lever(51, "Internal error: class not registered for scripts");
        return Valeur::Objet(new ObjetLie(c, const_cast<U*>(x)));
    } else {
        static_assert(sizeof(D) == 0, "type not known to scripts");
    }
}

template <typename F>
struct Traits : Traits<decltype(&F::operator())> {};
template <typename R, typename C, typename... A>
struct Traits<R (C::*)(A...)> {
    using Ret = R;
    using Args = std::tuple<A...>;
};
template <typename R, typename C, typename... A>
struct Traits<R (C::*)(A...) const> : Traits<R (C::*)(A...)> {};
template <typename R, typename C, typename... A>
struct Traits<R (C::*)(A...) noexcept> : Traits<R (C::*)(A...)> {};
template <typename R, typename C, typename... A>
struct Traits<R (C::*)(A...) const noexcept> : Traits<R (C::*)(A...)> {};

template <typename Tuple>
struct SansPremier;
template <typename P, typename... A>
struct SansPremier<std::tuple<P, A...>> {
    using type = std::tuple<A...>;
};

// Arguments of a callable taking the object: member functions of T, or callables taking T& first.
template <typename F, bool = std::is_member_function_pointer_v<F>>
struct ArgsDe_ {
    using type = typename Traits<F>::Args;
};
template <typename F>
struct ArgsDe_<F, false> {
    using type = typename SansPremier<typename Traits<F>::Args>::type;
};
template <typename T, typename F>
using ArgsDe = typename ArgsDe_<F>::type;

template <typename T, typename R, typename F, typename... A, size_t... I>
Valeur Invoquer(Machine& m, const F& f, T& o, Valeur* a, std::index_sequence<I...>, std::tuple<A...>*) {
    std::tuple<std::decay_t<A>...> valeurs{Extraire<std::decay_t<A>>(m, a[I])...};
    if constexpr (std::is_void_v<R>) {
        std::apply([&](auto&&... v) { std::invoke(f, o, std::move(v)...); }, std::move(valeurs));
        return {};
    } else {
        return std::apply([&](auto&&... v) { return Emballer(std::invoke(f, o, std::move(v)...)); }, std::move(valeurs));
    }
}

template <typename Tuple>
struct Types;
template <typename... A>
struct Types<std::tuple<A...>> {
    static std::vector<TypeVB> Liste() { return {TypeDe<std::decay_t<A>>::valeur...}; }
};

}  // namespace liaison

template <typename T>
class ClasseScript {
public:
    explicit ClasseScript(std::string nomType) : c_(std::make_shared<ClasseDecrite>()) {
        c_->nomType = std::move(nomType);
        ClasseDe<T>() = c_;
    }

    // A field read and written directly.
    template <typename V>
    ClasseScript& Champ(std::string nom, V T::*champ) {
        MembreScript& m = Ajouter(std::move(nom), GenreMembre::Champ, liaison::TypeDe<V>::valeur);
        m.lire = [champ](Machine&, void* o, Valeur*, size_t) { return liaison::Emballer(static_cast<T*>(o)->*champ); };
        auto ecrire = [champ](Machine& mc, void* o, Valeur*, size_t, const Valeur& v) {
            static_cast<T*>(o)->*champ = liaison::Extraire<V>(mc, v);
        };
        if constexpr (std::is_pointer_v<V>) m.affecter = ecrire;
        else m.ecrire = ecrire;
        return *this;
    }

    // A read-only property: a member function or a callable taking T&, with or without index arguments.
    template <typename G>
    ClasseScript& Lecture(std::string nom, G getter) {
        using R = typename liaison::Traits<G>::Ret;
        using A = liaison::ArgsDe<T, G>;
        MembreScript& m = Ajouter(std::move(nom), GenreMembre::Propriete, liaison::TypeDe<std::decay_t<R>>::valeur);
        m.params = liaison::Types<A>::Liste();
        m.lire = [getter](Machine& mc, void* o, Valeur* a, size_t) {
            return liaison::Invoquer<T, R>(mc, getter, *static_cast<T*>(o), a,
                                           std::make_index_sequence<std::tuple_size_v<A>>{}, static_cast<A*>(nullptr));
        };
        return *this;
    }

    // A property that can be read and set: the setter takes the same index arguments, then the value.
    template <typename G, typename S>
    ClasseScript& Propriete(std::string nom, G getter, S setter) {
        Lecture(std::move(nom), getter);
        using A = liaison::ArgsDe<T, S>;
        constexpr size_t n = std::tuple_size_v<A>;
        using V = std::decay_t<std::tuple_element_t<n - 1, A>>;
        MembreScript& m = c_->membres.back();
        auto ecrire = [setter](Machine& mc, void* o, Valeur* a, size_t k, const Valeur& v) {
            std::vector<Valeur> tous(a, a + k);
            tous.push_back(v);
            liaison::Invoquer<T, void>(mc, setter, *static_cast<T*>(o), tous.data(), std::make_index_sequence<n>{},
                                       static_cast<A*>(nullptr));
        };
        if constexpr (std::is_pointer_v<V>) m.affecter = ecrire;
        else m.ecrire = ecrire;
        return *this;
    }

    // A method; `defauts` are the values of its last arguments when a script leaves them out.
    template <typename F>
    ClasseScript& Methode(std::string nom, F f, std::vector<Valeur> defauts = {}) {
        using R = typename liaison::Traits<F>::Ret;
        using A = liaison::ArgsDe<T, F>;
        TypeVB type = TypeVB::Aucun;
        if constexpr (!std::is_void_v<R>) type = liaison::TypeDe<std::decay_t<R>>::valeur;
        MembreScript& m = Ajouter(std::move(nom), GenreMembre::Methode, type);
        m.params = liaison::Types<A>::Liste();
        if (defauts.size() > m.params.size()) defauts.resize(m.params.size());
        m.defauts = std::move(defauts);
        m.lire = [f](Machine& mc, void* o, Valeur* a, size_t) {
            return liaison::Invoquer<T, R>(mc, f, *static_cast<T*>(o), a,
                                           std::make_index_sequence<std::tuple_size_v<A>>{}, static_cast<A*>(nullptr));
        };
        return *this;
    }

    // The member used by obj(args) and when the object is read as a value.
    ClasseScript& ParDefaut(std::string_view nom) {
        auto it = c_->index.find(ReplierNom(nom));
        if (it != c_->index.end()) c_->parDefaut = it->second;
        return *this;
    }

    // Items of For Each.
    template <typename F>
    ClasseScript& Enumeration(F f) {
        c_->enumerer = [f](void* o, std::vector<Valeur>& items) { f(*static_cast<T*>(o), items); };
        return *this;
    }

    // Script value of an object that lives longer than the scripts that see it.
    Valeur Objet(T* cible) const {
        if (!cible) return Valeur::Nothing();
        return Valeur::Objet(new ObjetLie(c_, cible));
    }
    // Script value that keeps the object alive.
    Valeur Objet(std::shared_ptr<T> cible) const {
        if (!cible) return Valeur::Nothing();
        T* p = cible.get();
        return Valeur::Objet(new ObjetLie(c_, p, std::move(cible)));
    }

    const ClasseDecrite& Description() const { return *c_; }
    const std::vector<MembreScript>& Membres() const { return c_->membres; }

private:
    MembreScript& Ajouter(std::string nom, GenreMembre genre, TypeVB type) {
        MembreScript m;
        m.replie = ReplierNom(nom);
        m.nom = std::move(nom);
        m.genre = genre;
        m.type = type;
        // The first registration of a name wins; a second one is a mistake of the table.
        if (c_->index.count(m.replie)) Lever(51, "Internal error: member registered twice: " + m.nom);
        c_->index[m.replie] = static_cast<int>(c_->membres.size());
        c_->membres.push_back(std::move(m));
        return c_->membres.back();
    }

    std::shared_ptr<ClasseDecrite> c_;
};

}  // namespace ostra::script
