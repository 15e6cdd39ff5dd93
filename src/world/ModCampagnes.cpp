/*
 * Lists campaigns and scenarios from the disk and keeps the wins in one text file. Nothing is
 * cached: Termine reads the whole file at each call, and Noter_Victoire reads it, adds a key and
 * writes it all back. Nombre_Termines and Prochain_Scenario ask Termine about the names from
 * Lister_Scenarios, so they cost up to one file read per scenario.
 */
#include "world/ModCampagnes.h"

#include <algorithm>

#include "base/Encodage.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "world/ModScenario.h"

namespace ModCampagnes {

namespace {

constexpr const char* kProgression = "\\Sauvegardes\\Campagnes\\Progression.ini";

// The name must be longer than the ending: a file called just ".snr" is refused, which keeps empty
// scenario names out of the list.
bool FinitPar(const std::string& nom, const std::string& fin) {
    return nom.size() > fin.size() && nom.compare(nom.size() - fin.size(), fin.size(), fin) == 0;
}

// The progress file's lines, and the section of a campaign ("language folder + campaign").
std::vector<std::string> Lignes() {
    std::string octets;
    const auto chemin = ostra::ResoudreChemin(kProgression);
    // A path that does not resolve or a file that cannot be read gives no lines, which Termine
    // takes as nothing won.
    if (!chemin || !ostra::LireFichier(*chemin, octets)) return {};
    return ostra::DecouperLignes(ostra::Decoder(octets).texte);
}
std::string Section(const std::string& Campagne) {
    const std::string dossier = ModScenario::Dossier_Campagnes();
    // The prefix is cut by its length without being compared, so Dossier_Campagnes must begin with
    // it. A folder "\Sauvegardes\Campagnes\X\" and a campaign "Y" give "[X\Y]".
    const std::string langue = dossier.substr(std::string("\\Sauvegardes\\Campagnes\\").size());
    return "[" + langue + Campagne + "]";
}

}  // namespace

std::vector<std::string> Lister_Campagnes() {
    std::vector<std::string> noms;
    const auto dossier = ostra::ResoudreChemin(ModScenario::Dossier_Campagnes());
    if (!dossier) return noms;
    for (auto& nom : ostra::ListerDossier(*dossier))
        if (nom.find('.') == std::string::npos && ostra::NomFichierSur(nom)) noms.push_back(nom);
    return noms;
}

std::vector<std::string> Lister_Scenarios(const std::string& Campagne) {
    std::vector<std::string> noms;
    // The name becomes part of a path, so one that NomFichierSur refuses lists nothing.
    if (!ostra::NomFichierSur(Campagne)) return noms;
    const auto dossier = ostra::ResoudreChemin(ModScenario::Dossier_Campagnes() + Campagne + "\\");
    if (!dossier) return noms;
    for (auto& nom : ostra::ListerDossier(*dossier))
        if (FinitPar(nom, ".snr")) noms.push_back(nom.substr(0, nom.size() - 4));
    return noms;
}

bool Termine(const std::string& Campagne, const std::string& Scenario) {
    const std::string section = Section(Campagne);
    bool dedans = false;
    for (const auto& ligne : Lignes()) {
        // A scenario's name may hold "=" or begin with "[": its key is the whole name, and a section
        // line is one in brackets from end to end.
        if (ligne.size() >= 2 && ligne.front() == '[' && ligne.back() == ']') {
            // Decided afresh at each section line, so the same scenario name under another
            // campaign is not read.
            dedans = ligne == section;
        } else if (dedans && ligne.size() > Scenario.size() && ligne.compare(0, Scenario.size(), Scenario) == 0 &&
                   ligne[Scenario.size()] == '=') {
            // The first key found answers, even when its value is false.
            return ostra::ValBooleen(ligne.substr(Scenario.size() + 1));
        }
    }
    return false;
}

void Noter_Victoire(const std::string& Campagne, const std::string& Scenario) {
    // A win already recorded leaves the file untouched and adds no second key.
    if (Termine(Campagne, Scenario)) return;
    auto lignes = Lignes();
    if (lignes.empty()) lignes.push_back("; Scénarios gagnés, par campagne (dossier de langue + campagne).");
    const std::string section = Section(Campagne);
    auto it = std::find(lignes.begin(), lignes.end(), section);
    if (it == lignes.end()) {
        lignes.push_back(section);
        lignes.push_back(Scenario + "=1");
    } else {
        // Placed right under the section line, the new key is met by Termine before an older one
        // for the same scenario, such as "=0".
        lignes.insert(it + 1, Scenario + "=1");
    }
    std::string texte;
    for (const auto& l : lignes) texte += l + "\r\n";
    // A failure is only logged; the caller is not told.
    const auto chemin = ostra::ResoudreChemin(kProgression);
    if (!chemin || !ostra::EcrireFichierAtomique(*chemin, texte))
        ostra::Journaliser(std::string("La progression des campagnes ne peut pas être écrite : ") + kProgression);
}

int32_t Nombre_Termines(const std::string& Campagne) {
    int32_t n = 0;
    // Counts only scenarios still in the folder: a win whose file is gone adds nothing.
    for (const auto& s : Lister_Scenarios(Campagne)) n += Termine(Campagne, s) ? 1 : 0;
    return n;
}

int32_t Prochain_Scenario(const std::string& Campagne) {
    const auto scenarios = Lister_Scenarios(Campagne);
    for (size_t i = 0; i < scenarios.size(); ++i)
        if (!Termine(Campagne, scenarios[i])) return static_cast<int32_t>(i);
    // With three scenarios, the first alone won gives 1 and all won gives 2; -1 means the campaign
    // has none.
    return scenarios.empty() ? -1 : static_cast<int32_t>(scenarios.size() - 1);
}

}  // namespace ModCampagnes
