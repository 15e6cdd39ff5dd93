#pragma once
// The loaded forms of the program, as Basic's Load and Unload statements and its Forms collection
// kept them, plus DoEvents and the recorder of events that tests read.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Form.h"

namespace ostra::forms {

class Formulaires {
public:
    // The loaded form of that class, loading it (construct, then Form_Load) when it is not loaded.
    template <class T>
    static T& Load() {
        if (T* f = SiCharge<T>()) return *f;
        auto f = std::make_unique<T>();
        T& r = *f;
        Charger(std::move(f));
        return r;
    }
    // The loaded form of that class, or null.
    template <class T>
    static T* SiCharge() {
        for (Form* f : Liste()) {
            if (auto* t = dynamic_cast<T*>(f)) return t;
        }
        return nullptr;
    }
    // QueryUnload, Unload, then the form is destroyed (once no handler is running). False when the
    // form cancelled.
    static bool Unload(Form& form, int mode = DechargementCode);
    static Form* Trouver(const std::string& nom);
    static std::vector<Form*> Liste();
    // The loaded main window with a client area, or null.
    static Form* MDI();
    // Unloads every form without asking (end of the program, end of a test).
    static void ToutDetruire();
    // Whether a handler is running now.
    static bool EnGestionnaire();

    // Used by the layer itself.
    static void Charger(std::unique_ptr<Form> form);
    static void EntrerGestionnaire();
    static void SortirGestionnaire();

private:
    static void DetruireEnAttente();
};

// Processes the events waiting now, once (what Basic's DoEvents did).
void DoEvents();
// Runs the event loop until the program ends; returns its exit code.
int BoucleEvenements();
// Ends the program (Basic's End): the event loop returns `code`. Before the loop runs, it only marks
// the program as ended.
void TerminerProgramme(int code = 0);
bool ProgrammeTermine();
// Forgets that the program ended (tests that run start-up again).
void ReprendreProgramme();
// The screen's size in twips (Basic's Screen.Width and Screen.Height).
double LargeurEcran();
double HauteurEcran();
// What the program does with a fatal error raised in a handler run from the event loop (shows it and
// ends). Unset (in tests), the error goes up to the caller.
void DefinirGestionFatale(std::function<void(const std::exception&)> gestion);
// Used by the layer: whether an error of a handler run from the event loop was handled.
bool GererErreurDeGestionnaire(const std::exception& e);

// Makes sure a toolkit application exists (the program makes its own; tests and tools get an
// offscreen one when QT_QPA_PLATFORM says so).
void AssurerApplication();

// While one exists, every event the layer dispatches is listed as "Form.Control_Event" or
// "Form.Control_Event(index)", in the order the handlers start (a nested event comes after the one
// whose handler caused it).
class EnregistreurEvenements {
public:
    EnregistreurEvenements();
    ~EnregistreurEvenements();
    EnregistreurEvenements(const EnregistreurEvenements&) = delete;
    EnregistreurEvenements& operator=(const EnregistreurEvenements&) = delete;
    const std::vector<std::string>& Lignes() const { return lignes_; }
    void Vider() { lignes_.clear(); }
    // Called by the layer.
    static void Noter(const std::string& ligne);

private:
    std::vector<std::string> lignes_;
    EnregistreurEvenements* precedent_;
};

}  // namespace ostra::forms
