/*
 * Keeps the loaded forms in one process-wide list and takes them through loading, unloading and
 * delayed destruction. Charger owns a form before its Form_Load runs; Unload asks the form, hides
 * it and moves it to a second list, which is emptied from the event loop. A shared depth counter,
 * raised around handlers, tells whether those waiting forms can be freed yet. The end-of-program
 * flag, the fatal error function and the current event recorder are process-wide too, each in a
 * function-local static.
 */
#include "platform/forms/Formulaires.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "base/Valeurs.h"

namespace ostra::forms {

namespace {

struct Etat {
    std::vector<std::unique_ptr<Form>> charges;
    // Unloaded but not yet freed: a handler of such a form may still be on the stack, so its
    // memory has to stay.
    std::vector<std::unique_ptr<Form>> aDetruire;
    // Handlers now on the stack. A Form_Load that unloads another form makes it 2 while that
    // form's Form_QueryUnload runs.
    int profondeur = 0;
    // True while a timer for DetruireEnAttente is queued, so several unloads in one turn share one
    // timer.
    bool destructionPrevue = false;
};

Etat& E() {
    static Etat e;
    return e;
}

EnregistreurEvenements*& EnregistreurCourant() {
    static EnregistreurEvenements* courant = nullptr;
    return courant;
}

}  // namespace

void AssurerApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    // QApplication keeps referring to argc and argv for its whole life, so they are static and not
    // locals.
    static int argc = 1;
    static char nom[] = "ostravane";
    static char* argv[] = {nom, nullptr};
    // Kept to the end of the process: destroying it among the exit handlers runs after the
    // toolkit's own globals are gone.
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
}

void DoEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {
bool& Termine() {
    static bool t = false;
    return t;
}
std::function<void(const std::exception&)>& GestionFatale() {
    static std::function<void(const std::exception&)> g;
    return g;
}
}  // namespace

int BoucleEvenements() {
    AssurerApplication();
    // QCoreApplication::exit has no effect before exec starts, so an end asked for during start-up
    // is kept in the flag and the loop is not entered.
    if (Termine()) return 0;
    return QCoreApplication::exec();
}

void TerminerProgramme(int code) {
    Termine() = true;
    QCoreApplication::exit(code);
}

bool ProgrammeTermine() { return Termine(); }
void ReprendreProgramme() { Termine() = false; }

double LargeurEcran() {
    AssurerApplication();
    QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran != nullptr ? PixelsEnTwips(ecran->geometry().width()) : 0;
}

double HauteurEcran() {
    AssurerApplication();
    QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran != nullptr ? PixelsEnTwips(ecran->geometry().height()) : 0;
}

void DefinirGestionFatale(std::function<void(const std::exception&)> gestion) { GestionFatale() = std::move(gestion); }

// True once the registered function has taken the error, which happens at depth 0 or 1. With no
// function set, or at depth 2 and more, false leaves the error to the caller.
bool GererErreurDeGestionnaire(const std::exception& e) {
    // Only the outermost handler of an event-loop turn hands the error over; nested ones let it rise.
    if (!GestionFatale() || E().profondeur > 1) return false;
    GestionFatale()(e);
    return true;
}

void Formulaires::EntrerGestionnaire() { ++E().profondeur; }
void Formulaires::SortirGestionnaire() { --E().profondeur; }
bool Formulaires::EnGestionnaire() { return E().profondeur > 0; }

void Formulaires::Charger(std::unique_ptr<Form> form) {
    Form& f = *form;
    // Listed before Form_Load runs, so a Load of the same class from inside that handler finds
    // this form and does not build a second one.
    E().charges.push_back(std::move(form));
    EnregistreurEvenements::Noter(f.Name() + ".Form_Load");
    EntrerGestionnaire();
    try {
        f.Form_Load();
    } catch (...) {
        SortirGestionnaire();
        auto& c = E().charges;
        // Looked up again by address: Form_Load may have loaded or unloaded forms, this one
        // included, and then the loop finds nothing to move.
        for (auto it = c.begin(); it != c.end(); ++it) {
            if (it->get() == &f) {
                f.Hide();
                E().aDetruire.push_back(std::move(*it));
                c.erase(it);
                break;
            }
        }
        // Frees the form at once when no other handler is running; inside one, it queues a timer
        // instead.
        DetruireEnAttente();
        throw;
    }
    SortirGestionnaire();
}

bool Formulaires::Unload(Form& form, int mode) {
    auto& c = E().charges;
    // A search to repeat, not an iterator to keep: the handlers run below can change the list and
    // invalidate any position found earlier.
    auto trouve = [&] {
        for (auto it = c.begin(); it != c.end(); ++it) {
            if (it->get() == &form) return it;
        }
        return c.end();
    };
    if (trouve() == c.end()) return true;
    // The main window takes its child forms with it; any of them may refuse.
    if (form.Genre() == GenreForm::MDI) {
        // Liste returns a copy, so the nested calls can erase entries during the loop. Children
        // unloaded before one refuses stay unloaded.
        for (Form* enfant : Liste()) {
            if (enfant != &form && enfant->MDIChild() && !Unload(*enfant, mode)) return false;
        }
    }
    int annuler = 0;
    EnregistreurEvenements::Noter(form.Name() + ".Form_QueryUnload");
    EntrerGestionnaire();
    // Lowers the depth on every way out: a refusal, the normal end or an exception from a handler.
    struct Sortie {
        ~Sortie() { SortirGestionnaire(); }
    } sortie;
    form.Form_QueryUnload(annuler, mode);
    if (annuler != 0) return false;
    EnregistreurEvenements::Noter(form.Name() + ".Form_Unload");
    form.Form_Unload(annuler);
    if (annuler != 0) return false;
    auto it = trouve();
    if (it == c.end()) return true;  // unloaded again by its own handlers
    form.Hide();
    // Ownership moves out before the erase, which would otherwise delete the form while its
    // handlers may be running.
    E().aDetruire.push_back(std::move(*it));
    c.erase(it);
    // Destroyed from the event loop, once no handler (of this form or any other) is running.
    if (!E().destructionPrevue && QCoreApplication::instance() != nullptr) {
        E().destructionPrevue = true;
        QTimer::singleShot(0, QCoreApplication::instance(), [] { DetruireEnAttente(); });
    }
    return true;
}

void Formulaires::DetruireEnAttente() {
    E().destructionPrevue = false;
    // The timer can fire while a handler runs, for instance one that called DoEvents. The
    // destruction is then put off to a later turn.
    if (E().profondeur > 0) {
        E().destructionPrevue = true;
        QTimer::singleShot(0, QCoreApplication::instance(), [] { DetruireEnAttente(); });
        return;
    }
    // The list is taken out first, so a form unloaded by a destructor goes into the emptied list
    // and not into the one being walked.
    auto liste = std::move(E().aDetruire);
    E().aDetruire.clear();
    for (auto& f : liste) f.reset();  // in the order they were unloaded: child forms first
}

Form* Formulaires::Trouver(const std::string& nom) {
    for (auto& f : E().charges) {
        if (EgalSansCasse(f->Name(), nom)) return f.get();
    }
    return nullptr;
}

std::vector<Form*> Formulaires::Liste() {
    std::vector<Form*> r;
    for (auto& f : E().charges) r.push_back(f.get());
    return r;
}

Form* Formulaires::MDI() {
    for (auto& f : E().charges) {
        if (f->Genre() == GenreForm::MDI) return f.get();
    }
    return nullptr;
}

void Formulaires::ToutDetruire() {
    // Child forms before the main window that holds them.
    auto attente = std::move(E().aDetruire);
    E().aDetruire.clear();
    for (auto& f : attente) f.reset();
    auto& c = E().charges;
    // Stable, so load order is kept within each group: main window, A, B becomes A, B, main
    // window.
    std::stable_partition(c.begin(), c.end(), [](const auto& f) { return f->Genre() != GenreForm::MDI; });
    while (!c.empty()) {
        // Out of the list before it is destroyed, so code run by its destructor no longer finds it
        // there.
        auto f = std::move(c.front());
        c.erase(c.begin());
        f.reset();
    }
}

// Recorders nest like a stack: the newest receives the lines and hands back to the previous one
// when destroyed, so they must end in reverse order of creation.
EnregistreurEvenements::EnregistreurEvenements() : precedent_(EnregistreurCourant()) { EnregistreurCourant() = this; }
EnregistreurEvenements::~EnregistreurEvenements() { EnregistreurCourant() = precedent_; }

void EnregistreurEvenements::Noter(const std::string& ligne) {
    if (EnregistreurCourant() != nullptr) EnregistreurCourant()->lignes_.push_back(ligne);
}

}  // namespace ostra::forms
