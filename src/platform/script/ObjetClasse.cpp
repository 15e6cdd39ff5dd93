#include "platform/script/ObjetClasse.h"

#include "platform/script/ErreurScript.h"
#include "platform/script/Machine.h"

namespace ostra::script {

namespace {
// Objects whose last reference went, waiting for their Class_Terminate and their deletion. Kept in a
// queue, not on the call stack, so that a long chain of objects holding each other is freed in a loop.
thread_local std::vector<ObjetClasse*> g_aDetruire;
thread_local bool g_detruisant = false;
thread_local int64_t g_vivants = 0;
}  // namespace

int64_t ObjetClasse::Vivants() { return g_vivants; }

ObjetClasse::ObjetClasse(std::shared_ptr<const Programme> prog, const ClasseDef& def, int module, Registre* registre)
    : prog_(std::move(prog)), def_(&def), module_(module), registre_(registre) {
    ChargerMemoire(memoire_, charge_, static_cast<int64_t>(sizeof(ObjetClasse) + def.champs.n * sizeof(Valeur)));
    ++g_vivants;
    champs.resize(static_cast<size_t>(def.champs.n));
    if (registre_) {
        place_ = registre_->objets.size();
        registre_->objets.push_back(this);
    }
}

ObjetClasse::~ObjetClasse() {
    --g_vivants;
    RendreMemoire(memoire_, charge_);
    if (registre_) {
        auto& v = registre_->objets;
        v[place_] = v.back();
        v[place_]->place_ = place_;
        v.pop_back();
    }
}

int ObjetClasse::Chercher(std::string_view r) const {
    auto it = def_->index.find(std::string(r));
    if (it == def_->index.end() || !def_->membres[static_cast<size_t>(it->second)].publique) return -1;
    return it->second;
}

Valeur ObjetClasse::Invoquer(Machine& m, int membre, Acces acces, Valeur* args, size_t n) {
    return m.InvoquerClasse(*this, membre, acces, args, n);
}

void ObjetClasse::Fermer() {
    termine = true;
    registre_ = nullptr;
}

void ObjetClasse::Detruire() {
    g_aDetruire.push_back(this);
    if (g_detruisant) return;
    g_detruisant = true;
    while (!g_aDetruire.empty()) {
        ObjetClasse* o = g_aDetruire.back();
        g_aDetruire.pop_back();
        if (!o->termine && o->registre_ && o->def_->terminer >= 0) {
            o->termine = true;
            o->refs = 1;  // alive while its Class_Terminate runs
            o->registre_->machine->Terminer(*o);
            if (--o->refs > 0) continue;  // the method stored Me somewhere
        }
        std::vector<Valeur> champs = std::move(o->champs);
        delete o;
        champs.clear();  // may queue more objects
    }
    g_detruisant = false;
}

}  // namespace ostra::script
