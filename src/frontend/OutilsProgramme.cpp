/*
 * Holds the installed tools in one static pointer and answers with a do-nothing object while it is
 * null, so callers use Outils() without a check.
 */
#include "frontend/OutilsProgramme.h"

#include "base/Erreurs.h"
#include "engine/DocumentsPartie.h"

namespace ostra {

namespace {

// No tools installed: every call is logged once and does nothing.
class OutilsAbsentsProgramme final : public OutilsProgramme {
public:
    void Ouvrir_Options() override { Absent(); }
    void Ouvrir_Races() override { Absent(); }
    void Montrer_Race_Preparation(int) override { Absent(); }
    void Ouvrir_APropos() override { Absent(); }
    void Ouvrir_EditeurIA() override { Absent(); }
    void Ouvrir_EditeurCarte() override { Absent(); }
    // Gives null, so a caller must test the writer before using it.
    std::unique_ptr<DocumentsPartie> Nouveaux_Documents(ClsFicINI&, const ClsJeuParam&, const ClsLangues&) override {
        Absent();
        return nullptr;
    }
    void Charger_Parametres_Documents() override { Absent(); }
    bool Creer_Document_Liste(DocumentListe) override { return Absent(); }
    void Ouvrir_Document_Stastistiques(bool) override { Absent(); }
    bool Stastistiques_En_Quittant() const override { return Absent(); }
    bool Creer_Document_Perso(const FichePerso&) override { return Absent(); }
    bool Creer_Document_Resume() override { return Absent(); }

private:
    // Returns false so that the bool overrides can log and answer in one statement; the void ones
    // drop the result.
    static bool Absent() {
        JournaliserUneFois("Outils : aucun outil installé, ni fenêtre ni document");
        return false;
    }
};

std::unique_ptr<OutilsProgramme>& OutilsInstalles() {
    static std::unique_ptr<OutilsProgramme> outils;
    return outils;
}

}  // namespace

OutilsProgramme& Outils() {
    // Static, so the reference returned stays valid after the call.
    static OutilsAbsentsProgramme absents;
    auto& outils = OutilsInstalles();
    return outils ? *outils : absents;
}

// The assignment destroys the tools held before, and references to them obtained from Outils() end
// with them.
void InstallerOutils(std::unique_ptr<OutilsProgramme> Outils) { OutilsInstalles() = std::move(Outils); }

}  // namespace ostra
