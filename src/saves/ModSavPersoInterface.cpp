// The interface section of a character file: pointed here, read and written by the head-up display's
// own reader once it plugs it in.
#include <stdexcept>
#include <string>

#include "characters/ClsJeuPerso.h"
#include "engine/state/EtatJeu.h"
#include "saves/ModSavPerso.h"
#include "saves/ModSavPersoInterne.h"

namespace ModSavPerso {

namespace {

// Each of the three operations below fetches the installed reader first, so a missing one throws
// even when the name would have made the call do nothing. The name is checked next, and only then
// is the character's file pointed at its interface section and handed to the reader.
LecteurInterface& Lecteur(const char* membre) {
    auto& l = ostra::Etat().LecteurInterfacePerso;
    if (!l) throw std::logic_error(std::string(membre) + " called with no interface reader installed (InterfacePerso::Installer)");
    return *l;
}

}  // namespace

void Installer_LecteurInterface(std::unique_ptr<LecteurInterface> Lecteur) {
    // Takes ownership; installing null makes the next operation throw again.
    ostra::Etat().LecteurInterfacePerso = std::move(Lecteur);
}

void Charger_Interface(ClsJeuPerso& Perso, ClsInterface& Interface) {
    auto& l = Lecteur("ModSavPerso::Charger_Interface");
    // Reading needs only a usable file name, where the two writers below demand Nom_Ecrivable; on
    // refusal Interface stays as the caller passed it.
    if (Verifier_Nom(Perso.Nom) != RefusNom::Aucun) return;
    l.Charger(Pointer(Perso.Nom, Parametres_SavPerso().SectionInterface), Perso, Interface);
}

void Sauvegarder_Interface(const ClsJeuPerso& Perso, const ClsInterface& Interface) {
    auto& l = Lecteur("ModSavPerso::Sauvegarder_Interface");
    if (!Nom_Ecrivable(Perso.Nom)) return;
    // A character with no file yet gets a null pointer here, so its layout is silently not saved.
    if (auto* f = Pointer_Partie(Perso.Nom, Parametres_SavPerso().SectionInterface)) l.Sauvegarder(*f, Perso, Interface);
}

void Initialiser_Interface(const ClsJeuPerso& Perso) {
    auto& l = Lecteur("ModSavPerso::Initialiser_Interface");
    // Guarded like a save, since the reader is given the file through the write path.
    if (!Nom_Ecrivable(Perso.Nom)) return;
    if (auto* f = Pointer_Partie(Perso.Nom, Parametres_SavPerso().SectionInterface)) l.Initialiser(*f, Perso);
}

}  // namespace ModSavPerso
