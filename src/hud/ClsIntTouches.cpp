/*
 * Loads the keyboard bindings from two settings files into int16_t members and serves the text
 * that each scan code types. Both constructors end in Lire, which pairs key names with members,
 * passes each one through LireCode and then fills the two letter tables. The settings reader is
 * borrowed: its Fichier and Section choose what Parametre reads, so they are set before each group
 * of reads and put back at the end. A bad binding goes to Fatale, whereas the letter texts are
 * stored without a check.
 */
#include "hud/ClsIntTouches.h"

#include <utility>

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "engine/state/EtatJeu.h"

namespace {

// Pairs a settings key with the member it fills. membre points into the object being loaded, so
// these entries serve only while Lire runs.
struct Cle {
    const char* nom;
    int16_t* membre;
};

// Reads one binding: the leading number rounded to an Integer, which must be a scan code.
int16_t LireCode(ClsFicINI& ini, const std::string& cle, int16_t minimum) {
    const std::string valeur = ini.Parametre(cle);
    const int16_t code = ostra::VersEntier16(ostra::Val(valeur));
    // 255 is also the last index of the letter tables. With minimum 1, 57 is accepted while 0 and
    // 256 are refused; with minimum 0, a value of 0 passes as well.
    if (code >= minimum && code <= 255) return code;
    const std::string lu = ostra::Rogner(valeur).empty() ? "elle est absente ou vide" : "elle vaut \"" + valeur + "\"";
    const std::string attendu = minimum > 0 ? "un code de touche de 1 à 255" : "un nombre de 0 à 255";
    // No return follows, so LireCode relies on Fatale not coming back. Fichier and Section still
    // name the place being read, which lets the message quote them.
    ostra::Fatale("Le fichier de touches \"" + ini.Fichier + ini.ExtensionFichierINI +
                      "\" ne convient pas : dans la section [" + ini.Section + "], la clé " + cle + " doit être " +
                      attendu + ", or " + lu + ".\nLe jeu ne peut pas démarrer sans cette touche.",
                  ostra::TitreJeu);
}

}  // namespace

// Borrows the shared reader, so FichierIni must be set in the game state before an object is
// created this way.
ClsIntTouches::ClsIntTouches() : ClsIntTouches(*ostra::Etat().FichierIni) {}

ClsIntTouches::ClsIntTouches(ClsFicINI& Ini) { Lire(Ini); }

void ClsIntTouches::Lire(ClsFicINI& ini) {
    // These copies are taken before the first change. The destructor of remettre writes them back
    // on every way out of Lire, an exception included.
    const std::string fichier = ini.Fichier, section = ini.Section;
    // The reader is shared: it is left pointing where it was.
    struct Remettre {
        ClsFicINI& i;
        std::string f, s;
        ~Remettre() { i.Fichier = f, i.Section = s; }
    } remettre{ini, fichier, section};

    // Fichier is set without an extension; the message in LireCode adds ExtensionFichierINI to it.
    ini.Fichier = ini.Chemin + "Touches";
    ini.Section = "Touches";
    // Entries are read in table order, so when several bindings are bad the first one listed is
    // the one reported. Two actions given the same code are not refused here: the order of the
    // tests in Touches_Table then decides which one acts.
    std::vector<Cle> cles = {
        {"ToucheQuitter", &ToucheQuitter}, {"ToucheZoomNormal", &ToucheZoomNormal},
        {"ToucheZoomPlus", &ToucheZoomPlus}, {"ToucheZoomMoins", &ToucheZoomMoins},
        {"ToucheDialogue", &ToucheDialogue}, {"ToucheFenetreBatiment", &ToucheFenetreBatiment},
        {"ToucheFenetrePersonnage", &ToucheFenetrePersonnage}, {"ToucheFenetreRessources", &ToucheFenetreRessources},
        {"ToucheFenetreCompetences", &ToucheFenetreCompetences}, {"ToucheFenetreInventaire", &ToucheFenetreInventaire},
        {"ToucheFenetreBestiaire", &ToucheFenetreBestiaire}, {"ToucheFenetreCarte", &ToucheFenetreCarte},
        {"ToucheFenetreObjectifs", &ToucheFenetreObjectifs}, {"ToucheFenetresFermer", &ToucheFenetresFermer},
        {"ToucheAction", &ToucheAction}, {"ToucheRetourChateau", &ToucheRetourChateau},
        {"ToucheRetourMaison", &ToucheRetourMaison},
    };
    static const char* const ressources[8] = {"ToucheTrouverRessource1", "ToucheTrouverRessource2",
                                              "ToucheTrouverRessource3", "ToucheTrouverRessource4",
                                              "ToucheTrouverRessource5", "ToucheTrouverRessource6",
                                              "ToucheTrouverRessource7", "ToucheTrouverRessource8"};
    // Key names count from 1 and elements from 0: ToucheTrouverRessource3 fills element 2.
    // Touches_Table later passes that index on as the resource number.
    for (size_t k = 0; k < 8; ++k) cles.push_back({ressources[k], &ToucheTrouverRessource[k]});
    for (Cle c : std::initializer_list<Cle>{
             {"ToucheTrouverAttaquerPerso", &ToucheTrouverAttaquerPerso},
             {"ToucheTrouverAttaquerMaison", &ToucheTrouverAttaquerMaison},
             {"ToucheTrouverAttaquerChateau", &ToucheTrouverAttaquerChateau},
             {"ToucheTrouverTresor", &ToucheTrouverTresor}, {"ToucheModeAuto", &ToucheModeAuto},
             {"ToucheAide", &ToucheAide}, {"ToucheArret", &ToucheArret}})
        cles.push_back(c);
    static const char* const attitudes[5] = {"ToucheDefinirAttitude1", "ToucheDefinirAttitude2",
                                             "ToucheDefinirAttitude3", "ToucheDefinirAttitude4",
                                             "ToucheDefinirAttitude5"};
    // Same shift as above: ToucheDefinirAttitude1 fills element 0, and the index 0 to 4 is what
    // the attitude button receives.
    for (size_t k = 0; k < 5; ++k) cles.push_back({attitudes[k], &ToucheDefinirAttitude[k]});
    for (Cle c : std::initializer_list<Cle>{
             {"ToucheDefinirFormation", &ToucheDefinirFormation}, {"ToucheArgentDeposer", &ToucheArgentDeposer},
             {"ToucheArgentRecuperer", &ToucheArgentRecuperer}, {"ToucheDemolirMaison", &ToucheDemolirMaison},
             {"ToucheAfficherConseil", &ToucheAfficherConseil}, {"ToucheMenu", &ToucheMenu},
             {"ToucheCaptureEcran", &ToucheCaptureEcran}, {"ToucheSauvegarderMonde", &ToucheSauvegarderMonde},
             {"ToucheMusique", &ToucheMusique}, {"ToucheInterfacePleinEcran", &ToucheInterfacePleinEcran},
             {"ToucheChangerPersonnage", &ToucheChangerPersonnage}, {"ToucheDirectionHaut", &ToucheDirectionHaut},
             {"ToucheDirectionBas", &ToucheDirectionBas}, {"ToucheDirectionGauche", &ToucheDirectionGauche},
             {"ToucheDirectionDroite", &ToucheDirectionDroite}, {"ToucheObjets", &ToucheObjets},
             {"NombreTouchesObjets", &NombreTouchesObjets}, {"ToucheSoldatsToutes", &ToucheSoldatsToutes},
             {"ToucheSoldatsMemeType", &ToucheSoldatsMemeType}, {"ToucheSoldatsEnArme", &ToucheSoldatsEnArme},
             {"ToucheSoldatsEcran", &ToucheSoldatsEcran}, {"ToucheSoldatsReposes", &ToucheSoldatsReposes},
             {"ToucheSoldatsEnArret", &ToucheSoldatsEnArret}, {"ToucheSoldatsRapides", &ToucheSoldatsRapides},
             {"ToucheSoldatsNonAffectees", &ToucheSoldatsNonAffectees},
             {"ToucheSoldatsTerrestres", &ToucheSoldatsTerrestres}, {"ToucheSoldatsVolants", &ToucheSoldatsVolants},
             {"ToucheSoldatsDefensifs", &ToucheSoldatsDefensifs}, {"ToucheSoldatsOffensifs", &ToucheSoldatsOffensifs},
             {"ToucheSoldatsInverser", &ToucheSoldatsInverser}, {"ToucheSoldatsSupprimer", &ToucheSoldatsSupprimer}})
        cles.push_back(c);
    // The count is recognised by the address of its member, so its place in the table does not
    // matter.
    for (const Cle& c : cles) {
        // The number of object keys is a count: 0 (no object key) is allowed.
        const bool compte = c.membre == &NombreTouchesObjets;
        *c.membre = LireCode(ini, c.nom, compte ? 0 : 1);
    }

    // From here Parametre reads the second file, so every binding of the first one must have been
    // read above this point.
    ini.Fichier = ini.Chemin + "TouchesDialogue";
    ini.Section = "TouchesDialogue";
    const std::pair<const char*, int16_t*> dialogue[] = {
        {"Valider1", &ToucheDialogueValider1}, {"Valider2", &ToucheDialogueValider2},
        {"Annuler1", &ToucheDialogueAnnuler1}, {"Annuler2", &ToucheDialogueAnnuler2},
        {"EffacerPrecedent", &ToucheDialogueEffacerPrecedent}, {"EffacerSuivant", &ToucheDialogueEffacerSuivant},
        {"MessagePrecedent", &ToucheDialogueMessagePrecedent}, {"MessageSuivant", &ToucheDialogueMessageSuivant},
        {"CurseurDebut", &ToucheDialogueCurseurDebut}, {"CurseurPrecedent", &ToucheDialogueCurseurPrecedent},
        {"CurseurSuivant", &ToucheDialogueCurseurSuivant}, {"CurseurFin", &ToucheDialogueCurseurFin},
    };
    for (const auto& [nom, membre] : dialogue) *membre = LireCode(ini, nom, 1);
    // Slot 0 stays empty, as 0 stands for a frame without a key. For n = 30 the keys read are "30"
    // and "30+". LireCode is not used, because a scan code that types nothing is allowed.
    for (int n = 1; n <= 255; ++n) {
        lettres_[static_cast<size_t>(n)] = ini.Parametre(std::to_string(n));
        lettresMaj_[static_cast<size_t>(n)] = ini.Parametre(std::to_string(n) + "+");
    }
}

// Returns a reference into the tables, or to a static empty string, so nothing is copied and the
// caller may use the result as long as this object lives.
const std::string& ClsIntTouches::Lettre(int16_t Code, bool Maj) const {
    static const std::string vide;
    // This test must precede the cast to size_t, which would turn a negative code into a huge
    // index.
    if (Code < 1 || Code > 255) return vide;
    return (Maj ? lettresMaj_ : lettres_)[static_cast<size_t>(Code)];
}

// A plugged link hears of every press that finds nothing to act on, while the default path logs a
// given message once.
void ClsIntTouches::Manque(const std::string& membre, const std::string& partie) const {
    if (Branchements.Manque)
        Branchements.Manque(membre, partie);
    else
        ostra::JournaliserUneFois("Touches : " + membre + " n'est pas branché dans cette partie (" + partie +
                                  "), la touche ne fait rien");
}
