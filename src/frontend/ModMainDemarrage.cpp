/*
 * Starts the program by running an ordered table of work items, from the settings readers to the
 * set-up screen. Each item carries its step number, the names of what it creates, the names of
 * what it needs and a function that does the work. The functions leave their results in two shared
 * holders, the game state and the start-up objects, where later items find them, so the order of
 * the table is the order of construction. Main runs the items and turns their errors into a fatal
 * end, while a separate check compares the declared needs with that order without running
 * anything.
 */
#include "frontend/ModMainDemarrage.h"

#include <algorithm>
#include <stdexcept>

#include "ai/ModIA2.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "engine/DocumentsPartie.h"
#include "engine/JournalMessages.h"
#include "engine/state/ApparencesPersos.h"
#include "engine/state/NombresFlottants.h"
#include "engine/ModCommandes.h"
#include "frontend/LiensReseauProgramme.h"
#include "frontend/ObjetsDemarrage.h"
#include "hud/ClsAffSouris.h"
#include "hud/ClsIntTouches.h"
#include "hud/ClsInterface.h"
#include "hud/InterfacePerso.h"
#include "hud/widgets/ClsIntMessage.h"
#include "hud/ClsJeuMessages.h"
#include "render/AffichageMonde.h"
#include "render/ApparencesAffichage.h"
#include "render/LiensMondeAffichage.h"
#include "render/LiensPartieAffichage.h"
#include "world/ClsJeuCartes.h"
#include "render/ClsAffApparence.h"
#include "render/ClsAffDegats.h"
#include "render/ClsAffPerso.h"
#include "render/audio/ClsPerMusique.h"
#include "frontend/ObjetsScenarioProgramme.h"
#include "render/audio/ClsPerSon.h"
#include "render/devices/ClsPerClavier.h"
#include "render/devices/ClsPerEcran.h"
#include "render/devices/ClsPerSouris.h"
#include "characters/ClsJeuNoms.h"
#include "characters/ClsJeuStastistiques.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"
#include "characters/ModCombat.h"
#include "characters/ClsJeuCommentaires.h"
#include "frontend/OutilsProgramme.h"
#include "world/state/ClsJeuMonde.h"

namespace ModMain {

std::string TitreBase() { return std::string(" Corvanel III - ") + kTitreApplication; }

namespace {

EtatJeu& EMainDemarrage() { return ostra::Etat(); }
ObjetsDemarrage& O() { return Objets(); }

// Reads both the settings reader and the language object, so it can be called only after the items
// that create them. The parts are joined without adding a separator, and callers append a file
// name directly to the result.
std::string DossierLangue() { return EMainDemarrage().FichierIni->Chemin + EMainDemarrage().Langue->Dossier(); }

// A stage of the rules database, with the objects the data-file reader consults.
void EtapeRegles(int16_t etape) { EMainDemarrage().Parametres->Init(etape); }

// Only fills the table: the lambdas are stored here and do their work when Main calls them. Items
// run in the order of the calls to ajouter, not by step number, so a new item must be placed after
// those that create what it needs.
std::vector<ElementDemarrage> Construire() {
    std::vector<ElementDemarrage> t;
    auto ajouter = [&t](int etape, std::string nom, std::vector<std::string> cree, std::vector<std::string> besoins,
                        std::function<void(FenetresDemarrage&)> travail) {
        t.push_back({etape, std::move(nom), std::move(cree), std::move(besoins), std::move(travail)});
    };

    // Preparation.
    ajouter(0, "titre de base", {"TitreBase"}, {}, [](FenetresDemarrage&) { O().TitreBase = TitreBase(); });
    // The machine's sound device, which the sound and music objects play through.
    ajouter(0, "sortie du son", {"SortieAudio"}, {}, [](FenetresDemarrage& f) { f.OuvrirSortieAudio(); });
    ajouter(0, "lecteurs de réglages", {"FichierIni", "FichierIniPerso"}, {}, [](FenetresDemarrage&) {
        EMainDemarrage().FichierIni = std::make_unique<ClsFicINI>();
        EMainDemarrage().FichierIniPerso = std::make_unique<ClsFicINI>(ClsFicINI::Journal::Garder);
    });
    // The language object is built on the reader itself, not on its owning pointer, which is why
    // the reader must already exist; the rules database below takes both objects the same way.
    ajouter(0, "langue", {"Langue"}, {"FichierIni"},
            [](FenetresDemarrage&) { EMainDemarrage().Langue = std::make_unique<ClsLangues>(*EMainDemarrage().FichierIni); });
    ajouter(0, "base de règles", {"Parametres"}, {"FichierIni", "Langue"}, [](FenetresDemarrage&) {
        EMainDemarrage().Parametres = std::make_unique<ClsJeuParam>(*EMainDemarrage().FichierIni, *EMainDemarrage().Langue);
    });
    // Points the shared reader at the caption file and section, and leaves it there, so later code
    // that uses this reader has to set its own file and section. The keys run from 1 to 21 but the
    // list counts from 0: "EtiquetteChargement1" becomes entry 0 and "EtiquetteChargement21" entry
    // 20.
    ajouter(0, "légendes du chargement", {"LegendesChargement"}, {"FichierIni", "Langue"}, [](FenetresDemarrage&) {
        auto& ini = *EMainDemarrage().FichierIni;
        ini.Fichier = DossierLangue() + "Chargement";
        ini.Section = "Chargement_1";
        O().LegendesChargement.clear();
        for (int k = 1; k <= 21; ++k) O().LegendesChargement.push_back(ini.Parametre("EtiquetteChargement" + std::to_string(k)));
    });
    ajouter(0, "graine du hasard", {"Hasard"}, {}, [](FenetresDemarrage&) { ostra::Hasard::Randomize(); });
    ajouter(0, "événements", {}, {}, [](FenetresDemarrage& f) { f.TraiterEvenements(); });
    // Comes before the main window, which declares the music as a need. Player 0's interface is
    // created only at step 6, so it does not exist yet when the scenario objects are connected
    // here.
    ajouter(0, "sons et musique", {"Son", "Musique"}, {"FichierIni", "SortieAudio"}, [](FenetresDemarrage&) {
        O().Son = std::make_unique<ClsPerSon>();
        O().Musique = std::make_unique<ClsPerMusique>();
        O().Musique->DM_Init();
        // Scenario scripts see the music and player 0's interface.
        Brancher_Objets_Scenario();
    });
    ajouter(0, "fenêtre principale et menu de départ", {"MDIFrmMain", "FrmChargement"},
            {"FichierIni", "Langue", "Musique"}, [](FenetresDemarrage& f) { f.AfficherFenetres(); });
    ajouter(0, "événements", {}, {}, [](FenetresDemarrage& f) { f.TraiterEvenements(); });
    // Shows caption 0, which stays up during step 1, and turns on the wait cursor that the last
    // item turns off. An empty caption list would make at(0) throw, which Main reports as a fatal
    // error.
    ajouter(0, "première légende et sablier", {}, {"MDIFrmMain", "LegendesChargement"}, [](FenetresDemarrage& f) {
        f.DefinirTitre(O().TitreBase + O().LegendesChargement.at(0));
        f.DefinirSablier(true);
    });

    // The 21 steps.
    ajouter(1, "partie, monde et cartes", {"Partie", "Monde", "Cartes"}, {"FichierIni", "Langue"},
            [](FenetresDemarrage&) {
                EMainDemarrage().Partie = std::make_unique<ClsJeuPartie>(*EMainDemarrage().FichierIni, DossierLangue() + "Partie");
                EMainDemarrage().Monde = std::make_unique<ClsJeuMonde>(*EMainDemarrage().FichierIni, DossierLangue() + "Terrain");
                EMainDemarrage().Cartes = std::make_unique<ClsJeuCartes>(EMainDemarrage().FichierIni->Chemin);
            });
    // The rules database receives two functions instead of two values, so it gets the game's
    // settings as they are at the time of each call. Both hold a plain pointer to this ClsJeu: if
    // the object is ever replaced, they must be registered again, or they would point to a
    // destroyed object.
    ajouter(2, "réglages du jeu", {"Jeu"}, {"FichierIni", "Parametres"}, [](FenetresDemarrage&) {
        EMainDemarrage().Jeu = std::make_unique<ClsJeu>(*EMainDemarrage().FichierIni);
        ClsJeu* jeu = EMainDemarrage().Jeu.get();
        EMainDemarrage().Parametres->Definir_ReglagesObjets({[jeu] { return jeu->Definir_AfficherProjectiles(); },
                                                [jeu] { return jeu->Regle_TempsRechargement_Objets(); }});
    });
    ajouter(3, "commentaires, messages et statistiques", {"Commentaires", "MessagesJoueurs(0)", "Statistiques"},
            {"FichierIni", "Langue"}, [](FenetresDemarrage&) {
                EMainDemarrage().Commentaires = std::make_unique<ClsJeuCommentaires>(EMainDemarrage().FichierIni->Chemin, EMainDemarrage().Langue->Dossier());
                // Player 0's message log: the options dialog sets its switches; each game makes it anew.
                EMainDemarrage().MessagesJoueurs.clear();
                EMainDemarrage().MessagesJoueurs.push_back(std::make_unique<ClsJeuMessages>(EMainDemarrage().FichierIni->Chemin, EMainDemarrage().Langue->Dossier()));
                EMainDemarrage().Statistiques = std::make_unique<ClsJeuStastistiques>();
            });
    // Order matters within this item: the character and appearance displays come first because the
    // rules database, the world display and the state's links are then given pointers or
    // references to them. Ownership stays with the start-up objects, so those two must outlive
    // everything connected here. The start window is needed for the fonts.
    ajouter(4, "objets d'affichage",
            {"FenetreMoteur", "AffPerso", "AffApparence", "AffChateaux", "AffMaisons", "AffRessources", "AffSouris",
             "AffEffets", "AffTresors", "AffDecors", "IntMessage", "AffDegats", "AffTemps"},
            {"FichierIni", "Parametres", "FrmChargement"}, [](FenetresDemarrage& f) {
                // The display's root: the engine window with its screen surface.
                O().FenetreMoteur = f.CreerFenetreMoteur();
                O().AffPerso = std::make_unique<ClsAffPerso>();
                O().AffApparence = std::make_unique<ClsAffApparence>();
                // First half of the appearance set-up; Init2 follows at step 20, once all rule
                // stages are loaded.
                O().AffApparence->Init1(*EMainDemarrage().FichierIni);
                // Must be done before rule stage 1 ends the part that needs no display: from stage
                // 2 on, the data files use these two objects.
                EMainDemarrage().Parametres->Definir_DossiersImages(O().AffPerso.get(), O().AffApparence.get());
                O().AffSouris = std::make_unique<ClsAffSouris>();
                O().IntMessage = std::make_unique<ClsIntMessage>();
                // The floating numbers take their fonts from the start menu's hidden labels.
                O().PolicesAffDegats = f.Polices();
                // The world's display (AffChateaux, AffMaisons, AffRessources, AffEffets, AffTresors,
                // AffDecors, AffTemps) and the floating numbers.
                O().AffMonde = std::make_unique<AffichageMonde>();
                O().AffMonde->AffPerso = O().AffPerso.get();
                O().AffMonde->AffApparence = O().AffApparence.get();
                O().AffPerso->Definir_AffApparence(O().AffApparence.get());
                EMainDemarrage().AffApparences = std::make_unique<ApparencesAffichage>(*O().AffPerso, *O().AffApparence);
                // The game state reaches the display through this link object, which is built on
                // the world display and therefore has to follow it.
                EMainDemarrage().LiensPartie = std::make_unique<LiensPartieAffichage>(*O().AffMonde);
                // The world saves store the display's day clock.
                ModSAVMonde::Definir_Liens(std::make_unique<LiensMondeAffichage>(*O().AffMonde));
                const PolicesNombres& polices = O().PolicesAffDegats;
                EMainDemarrage().AffDegats = std::make_unique<ClsAffDegats>(polices.Degats, polices.Critique, polices.Normale);
            });
    ajouter(5, "écran, souris et clavier", {"Ecran", "Souris", "Clavier"}, {"FichierIni", "FenetreMoteur"},
            [](FenetresDemarrage&) {
                O().Ecran = std::make_unique<ClsPerEcran>();
                O().Souris = std::make_unique<ClsPerSouris>();
                // The keyboard asks for the speed through a function that looks up the current
                // game settings at each call, and gets 10 while there are none. Unlike the
                // functions of step 2, it keeps no pointer, so replacing the settings object does
                // not affect it.
                O().Clavier = std::make_unique<ClsPerClavier>([] { return EMainDemarrage().Jeu ? EMainDemarrage().Jeu->Definir_Vitesse() : int16_t{10}; });
            });
    ajouter(6, "interface du joueur et touches", {"InterfacesJoueurs(0)", "Touches"},
            {"FichierIni", "Parametres", "Langue", "Ecran"}, [](FenetresDemarrage&) {
                O().InterfaceJoueur0 = std::make_unique<ClsInterface>();
                // The interface is initialised on the screen object made at step 5, hence the
                // declared need for "Ecran".
                O().InterfaceJoueur0->Init1(0, 1, *O().Ecran);
                O().Touches = std::make_unique<ClsIntTouches>();
            });
    ajouter(7, "réglages des documents", {"ReglagesDocuments"}, {"FichierIni", "Parametres", "Langue"},
            [](FenetresDemarrage&) {
                // The documents object has to be in the state before its settings are loaded by
                // the next call.
                EMainDemarrage().Documents = ostra::Outils().Nouveaux_Documents(*EMainDemarrage().FichierIni, *EMainDemarrage().Parametres,
                                                                                *EMainDemarrage().Langue);
                ostra::Outils().Charger_Parametres_Documents();
            });
    ajouter(8, "règles, étape 0, et noms", {"Regles(0)", "Noms"}, {"Parametres", "Jeu"}, [](FenetresDemarrage&) {
        EtapeRegles(0);
        EMainDemarrage().Noms = std::make_unique<ClsJeuNoms>(EMainDemarrage().FichierIni->Chemin);
    });
    // Gives steps 9 to 16, one for each rule stage. Each stage needs the one before it, so the
    // chain makes "Regles(8)" stand for the whole database in later items. For k = 3 the item is
    // step 11, creates "Regles(3)" and needs "Regles(2)" and the two display objects.
    for (int16_t k = 1; k <= 8; ++k) {
        std::vector<std::string> besoins = {"Parametres", "Jeu", "Regles(" + std::to_string(k - 1) + ")"};
        // From the second stage on the data files register their image folders with the display.
        if (k >= 2) {
            besoins.push_back("AffPerso");
            besoins.push_back("AffApparence");
        }
        // k is captured by value because the function runs long after the loop has ended.
        ajouter(8 + k, "règles, étape " + std::to_string(k), {"Regles(" + std::to_string(k) + ")"}, besoins,
                [k](FenetresDemarrage&) { EtapeRegles(k); });
    }
    // Waits for the last rule stage because the world's effects are checked against the loaded
    // rules.
    ajouter(17, "réglages des combats", {"ReglagesCombat"}, {"FichierIni", "Regles(8)", "Monde"},
            [](FenetresDemarrage&) {
                EMainDemarrage().Monde->Verifier_Effets(*EMainDemarrage().Parametres);
                ModCombat::Charger_Parametres_Combat();
            });
    ajouter(18, "réglages des sauvegardes", {"ReglagesSavPerso", "ReglagesSavMonde"}, {"FichierIni", "FichierIniPerso", "Langue"},
            [](FenetresDemarrage&) {
                ModSavPerso::Charger_Parametres();
                // The interface section of character files is read and written by the HUD.
                ostra::InterfacePerso::Installer();
                ModSAVMonde::Charger_Parametres();
            });
    // The plans are built on the rules database and stored in the state before their data is
    // loaded.
    ajouter(19, "plans de l'intelligence artificielle", {"PlansIA"}, {"Regles(8)"}, [](FenetresDemarrage&) {
        EMainDemarrage().PlansIA = std::make_unique<ModIA2>(*EMainDemarrage().Parametres);
        EMainDemarrage().PlansIA->Charger_IAs();
    });
    // The second half of the appearance set-up needs the complete rules, unlike Init1. The command
    // queue and the network objects are created here so that they are ready for the set-up screen
    // in the next item.
    ajouter(20, "apparences, commandes et réseau", {"AffApparence.Init2", "FileCommandes", "Reseau", "ComMessages"},
            {"AffApparence", "Regles(8)"}, [](FenetresDemarrage&) {
                O().AffApparence->Init2();
                ModCommandes::Initialiser_Commandes();
                ModReseauProgramme::Creer_Reseau();
            });
    // The menus are enabled only after the set-up screen has loaded and pending events have been
    // handled. The caption then loses its progress text, and the wait cursor is removed last, when
    // the start menu has been refreshed.
    ajouter(21, "écran de préparation et menu de départ", {"FrmParam"},
            {"Regles(8)", "PlansIA", "Noms", "ReglagesSavPerso", "FileCommandes", "Reseau", "ComMessages",
             "MDIFrmMain", "FrmChargement"},
            [](FenetresDemarrage& f) {
                f.ChargerEcranPreparation();
                f.TraiterEvenements();
                f.ActiverMenus();
                f.DefinirTitre(O().TitreBase);
                f.TraiterEvenements();
                f.RafraichirMenuDepart();
                f.DefinirSablier(false);
            });
    return t;
}

}  // namespace

// Built once, on the first call, and shared afterwards. Building it creates none of the game's
// objects, so the table can be inspected without starting the program.
const std::vector<ElementDemarrage>& TableDemarrage() {
    static const std::vector<ElementDemarrage> table = Construire();
    return table;
}

// Walks the table while collecting the names created so far, and returns the first need not found
// among them, or an empty string when the order holds. If "langue" came before "lecteurs de
// réglages", the result would be "langue: FichierIni". Only the declared names are compared, so an
// item that uses another object must list it to be covered.
std::string PremiereFauteOrdre(const std::vector<ElementDemarrage>& table) {
    std::vector<std::string> crees;
    for (const auto& e : table) {
        for (const auto& b : e.besoins) {
            if (std::find(crees.begin(), crees.end(), b) == crees.end()) return e.nom + ": " + b;
        }
        // Added after the needs are checked, so an item cannot satisfy its own need.
        crees.insert(crees.end(), e.cree.begin(), e.cree.end());
    }
    return {};
}

// Runs the items one after the other on the calling thread. An item that throws stops the
// sequence, since the later ones rely on what it should have created.
void Main(FenetresDemarrage& fenetres) {
    for (const auto& element : TableDemarrage()) {
        // Before the work of step k (2 to 21) the caption shows caption k - 1; step 1's was set by the
        // last preparation item.
        if (element.etape >= 2) fenetres.DefinirTitre(O().TitreBase + O().LegendesChargement.at(element.etape - 1));
        try {
            element.travail(fenetres);
        } catch (const ostra::ErreurFatale&) {
            throw;
        } catch (const std::exception& e) {
            // Whatever escapes a creation or a loading stage ends the program through the one fatal
            // path, with its message.
            ostra::Fatale(e.what(), kTitreApplication);
        }
    }
}

}  // namespace ModMain
