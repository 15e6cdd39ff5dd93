#include "hud/ServicesInterface.h"

#include <algorithm>

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "engine/loop/TickJeu.h"
#include "hud/ClicsFenetres.h"
#include "engine/JournalMessages.h"
#include "world/ClsJeuEffet.h"
#include "hud/ClsJeuMessages.h"
#include "platform/enginewindow/EntreesMoteur.h"
#include "render/AffichageMonde.h"
#include "render/devices/ClsPerClavier.h"
#include "render/devices/ClsPerEcran.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/ModScenario.h"

namespace {

const ClsJeuBatiment& SansBatiment() {
    static const ClsJeuBatiment aucun;
    return aucun;
}

}  // namespace

ServicesInterface::ServicesInterface(AffichageMonde& affichage, const ClsPerEcran& ecran)
    : ServicesAffichage(affichage), affichageMonde_(affichage), ecran_(ecran) {}

ServicesInterface::~ServicesInterface() {
    if (annoncesBranchees_) {
        ostra::Etat().AnnonceSauvegardeMonde = annonceAvant_;
        ModScenario::Signaler_Erreur_Script() = erreurScriptAvant_;
    }
}

ClsInterface* ServicesInterface::Interface(int16_t joueur) {
    if (joueur < 0 || static_cast<size_t>(joueur) >= interfaces_.size()) return nullptr;
    return interfaces_[static_cast<size_t>(joueur)].get();
}

ModPartieReseau::FenetresOuvertes ServicesInterface::Fenetres_Ouvertes(int16_t joueur) const {
    ModPartieReseau::FenetresOuvertes f;
    if (joueur < 0 || static_cast<size_t>(joueur) >= interfaces_.size() || !interfaces_[static_cast<size_t>(joueur)])
        return f;
    const ClsInterface& i = *interfaces_[static_cast<size_t>(joueur)];
    f.Batiment = i.Fenetres_Visible(0);
    f.Caracteristiques = i.Fenetres_Visible(2);
    f.Competences = i.Fenetres_Visible(3);
    f.InventaireMaison = i.Fenetre_InventaireMaison_Visible(4);
    return f;
}

EntreesJoueur& ServicesInterface::Entrees(int16_t joueur) {
    if (Moteur.Entrees) {
        if (EntreesJoueur* e = Moteur.Entrees(joueur)) return *e;
    }
    const size_t p = joueur < 0 ? 0 : static_cast<size_t>(joueur);
    if (entrees_.size() <= p) entrees_.resize(p + 1);
    EntreesJoueur& e = entrees_[p];
    if (Moteur.Clavier && p == 0) {
        const auto& etat = Moteur.Clavier->EtatClavier();
        e.Ctrl = etat[ClsPerClavier::CtrlGauche] || etat[ClsPerClavier::CtrlDroit];
        e.Shift = etat[ClsPerClavier::ShiftGauche] || etat[ClsPerClavier::ShiftDroit];
        e.Alt = etat[ClsPerClavier::AltGauche] || etat[ClsPerClavier::AltDroit];
    }
    return e;
}

ClsJeuPerso* ServicesInterface::Perso(int16_t joueur) {
    auto& e = ostra::Etat();
    if (joueur < 0 || static_cast<size_t>(joueur) >= e.NumerosPersosJoueurs.size()) return nullptr;
    const int32_t n = e.NumerosPersosJoueurs[static_cast<size_t>(joueur)];
    return e.Persos.Contient(n) ? &e.Persos(n) : nullptr;
}

void ServicesInterface::Brancher_Touches() {
    ClsIntTouches::Liens& l = touches_->Branchements;
    l.Zoom = [this] { return Moteur.Zoom ? Moteur.Zoom() : nullptr; };
    // The engine window's own: a game without engine window (tools) does nothing with these keys.
    l.GigaCapture = [this] {
        if (Moteur.GigaCapture) Moteur.GigaCapture();
    };
    l.Selectionner_Soldats_Ecran = [this](int16_t p) {
        if (Moteur.Selectionner_Soldats_Ecran) Moteur.Selectionner_Soldats_Ecran(p);
    };
    // The save key does what player 0's save button does, once the first game built its HUD.
    l.Sauvegarder_Monde = [this] {
        ClsInterface* hud = Interface(0);
        if (hud && hud->Liens.SauvegarderMonde) hud->Liens.SauvegarderMonde();
    };
    // The close-all key empties the log but for the end's held lines.
    l.Effacer_Messages = [](int16_t p) {
        if (ClsJeuMessages* m = ClsJeuMessages::Joueur(p)) m->Effacer_Sauf_Fin();
    };
    l.Afficher_Conseil = [](int16_t p) {
        if (ClsJeuMessages* m = ClsJeuMessages::Joueur(p)) m->Afficher_Conseil();
    };
    l.Musique = [this] { return Moteur.Musique; };
    l.Charger_Interface = [](ClsJeuPerso& perso, ClsInterface& hud) { ModSavPerso::Charger_Interface(perso, hud); };
    l.Sauvegarder_Interface = [](const ClsJeuPerso& perso, ClsInterface& hud) {
        ModSavPerso::Sauvegarder_Interface(perso, hud);
    };
}

void ServicesInterface::Brancher_Annonces() {
    if (annoncesBranchees_) return;
    annoncesBranchees_ = true;
    auto& e = ostra::Etat();
    annonceAvant_ = e.AnnonceSauvegardeMonde;
    erreurScriptAvant_ = ModScenario::Signaler_Erreur_Script();
    // A world saved: the notice in player 0's log; a save that failed: why, in red.
    e.AnnonceSauvegardeMonde = [](bool reussi, const std::string& texte) {
        ClsJeuMessages* m = ClsJeuMessages::Joueur(0);
        if (!m) return;
        if (reussi)
            m->Ajouter_Message_SauvegardeMonde(texte);
        else
            m->Ajouter_Message("&" + texte);
    };
    // The scenario script stopped: player 0 sees why, in red (the program's log has it too).
    ModScenario::Signaler_Erreur_Script() = [](const std::string& texte) { ostra::Ajouter_Message_Joueur(0, "&" + texte); };
}

void ServicesInterface::Brancher_Partie(LiensInterface& liens) {
    liens.Personnage = [](int32_t n) -> ClsJeuPerso* {
        auto& persos = ostra::Etat().Persos;
        return persos.Contient(n) ? &persos(n) : nullptr;
    };
    liens.Campagne = [] {
        const auto& e = ostra::Etat();
        return e.Jeu && e.Jeu->Campagne;
    };
}

void ServicesInterface::Creer_Joueur(int16_t joueur, int16_t joueurs, int32_t decalageX) {
    if (joueur < 0) return;
    joueurs_ = joueurs;
    auto& etat = ostra::Etat();
    // The message logs are made anew for each game: every game reads the language file again.
    if (joueur == 0) etat.MessagesJoueurs.clear();
    if (etat.MessagesJoueurs.size() <= static_cast<size_t>(joueur)) etat.MessagesJoueurs.resize(static_cast<size_t>(joueur) + 1);
    if (etat.FichierIni && etat.Langue && etat.Parametres) {
        auto log = std::make_unique<ClsJeuMessages>(etat.FichierIni->Chemin, etat.Langue->Dossier());
        log->Init(*etat.Parametres, ostra::Borner16(decalageX), 0);
        // Each of two local players has half the screen for its log (a split screen or a shared one).
        const int32_t largeur = ecran_.Width();
        log->LargeurZone = joueurs == 2 ? (joueur == 0 ? ostra::VersEntier32(largeur / 2.0) : largeur - decalageX) : largeur;
        etat.MessagesJoueurs[static_cast<size_t>(joueur)] = std::move(log);
    }
    Brancher_Annonces();
    if (joueur == 0) {
        interfaces_.clear();
        objectifsVus_.clear();
        entrees_.clear();
        // The bindings are read once a run, with the first interface.
        if (!touches_) {
            touches_ = std::make_unique<ClsIntTouches>();
            Brancher_Touches();
        }
    }
    if (interfaces_.size() <= static_cast<size_t>(joueur)) interfaces_.resize(static_cast<size_t>(joueur) + 1);
    auto hud = std::make_unique<ClsInterface>();
    // What the HUD reaches of the engine, the key bindings and the world drawing, its own.
    LiensInterface& liens = hud->Liens;
    if (ClsIntTouches* touches = touches_.get()) liens.NombreTouchesObjets = [touches] { return touches->NombreTouchesObjets; };
    liens.RetablirScrollingAuto = [this](int16_t p) {
        if (Moteur.RetablirScrollingAuto) Moteur.RetablirScrollingAuto(p);
    };
    // The information windows' clicks: the click mark is this HUD's own; the minimap moves the engine's
    // view of the player.
    liens.EffetClique = [h = hud.get()](int32_t X, int32_t Y) { h->Ajouter_Effet_Clique(X, Y); };
    liens.DeplacerVue = [this](int16_t p, int32_t X, int32_t Y) {
        if (Moteur.DeplacerVue)
            Moteur.DeplacerVue(p, X, Y);
        else
            ostra::JournaliserUneFois("Fenêtres : sans vue du moteur branchée, la carte ne déplace pas la vue");
    };
    liens.EcranPartage = [this] { return Moteur.EcranPartage && Moteur.EcranPartage(); };
    // The chat lines said on this machine go to the local players' message logs.
    liens.AjouterMessageJoueurs = [this](const std::string& ligne) { Ajouter_Message_Joueurs(ligne); };
    // The interface's effects draw with the world drawing's sheets.
    liens.Effets = &affichageMonde_.AffEffets;
    liens.Son = Moteur.Son;
    liens.Horloge = affichageMonde_.AffTemps.get();
    // The save key and the menu's save button: the running world under the date's name.
    liens.SauvegarderMonde = [this] {
        if (ostra::Etat().ReseauClient()) {
            Sauvegarder_Persos_Client();
            return;
        }
        if (Moteur.Sauvegarder_Monde)
            Moteur.Sauvegarder_Monde();
        else
            ModSAVMonde::Sauvegarder_Partie_En_Cours();
    };
    Brancher_Partie(liens);
    // Its object and resource icons.
    liens.Icones = Icones;
    hud->Init1(joueur, joueurs, ecran_);
    hud->Init2(ecran_, *ostra::Etat().Parametres);
    interfaces_[static_cast<size_t>(joueur)] = std::move(hud);
}

void ServicesInterface::Sauvegarder_Persos_Client() {
    auto& e = ostra::Etat();
    const int32_t joueur = e.JoueurLocal();
    bool reussi = true;
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        if (e.Persos(i).Joueur != joueur) continue;
        const std::string echec = ModSavPerso::Sauvegarder_Perso_En_Partie(e.Persos(i));
        if (echec.empty()) continue;
        reussi = false;
        ModSavPerso::Annoncer_Echec(0, echec);
    }
    if (ClsJeuMessages* m = ClsJeuMessages::Joueur(0); m && reussi) m->Ajouter_Message_SauvegardeClient();
}

void ServicesInterface::Charger_Interface(int16_t joueur) {
    ClsInterface* hud = Interface(joueur);
    ClsJeuPerso* perso = Perso(joueur);
    if (!hud || !perso) return;
    ModSavPerso::Charger_Interface(*perso, *hud);
    hud->Actionner_Boutons_Infos(0, joueur);
    if (ClsJeuMessages* m = ClsJeuMessages::Joueur(joueur)) m->Afficher_Conseil();
}

void ServicesInterface::Dessiner_Messages(int16_t joueur, ostra::Surface& surface) {
    if (ClsJeuMessages* m = ClsJeuMessages::Joueur(joueur)) m->Afficher_Messages(surface);
}

void ServicesInterface::Effacer_Messages(int16_t joueur) {
    if (ClsJeuMessages* m = ClsJeuMessages::Joueur(joueur)) m->Effacer();
}

void ServicesInterface::ActualiserRapide(int16_t joueur) {
    ClsInterface* hud = Interface(joueur);
    ClsJeuPerso* perso = Perso(joueur);
    if (hud && perso) hud->ActualiserRapide(*perso, Entrees(joueur).ArmeeSelectionnee);
}

void ServicesInterface::Presser_Touche(int16_t touche, bool haut, bool bas, bool gauche, bool droite) {
    Presser_Touche_Texte(touche, nullptr, haut, bas, gauche, droite);
}

void ServicesInterface::Presser_Touche_Texte(int16_t touche, const std::string* texte, bool haut, bool bas,
                                             bool gauche, bool droite) {
    auto& e = ostra::Etat();
    ClsInterface* hud = Interface(0);
    ClsJeuPerso* perso = Perso(0);
    if (!hud || !perso || !touches_ || e.NumerosPersosJoueurs.empty()) return;
    EntreesJoueur& entrees = Entrees(0);
    int32_t& numero = e.NumerosPersosJoueurs[0];
    const ClsJeuBatiment& maison = e.Maisons.Contient(numero) ? e.Maisons(numero) : SansBatiment();
    const int32_t largeur = joueurs_ == 2 ? ostra::VersEntier32(ecran_.Width() / 2.0) : ecran_.Width();
    touches_->Presser_Touche(touche, haut, bas, gauche, droite, *perso, maison, *hud, numero, e.Persos.Nombre(),
                             entrees.Ctrl, entrees.Shift, entrees.Alt, entrees.ArmeeSelectionnee,
                             entrees.SoldatsSelectionnes, 0, 0, 0, largeur, ecran_.Height(), texte);
    e.NumeroPersoJoueur = numero;
}

void ServicesInterface::Actions_Automatiques(int16_t joueur, ClsJeuPerso& perso, ClsJeuBatiment* maison) {
    ClsInterface* hud = Interface(joueur);
    auto& e = ostra::Etat();
    if (hud && e.Parametres) hud->Actions_Automatiques(perso, maison ? *maison : SansBatiment(), *e.Parametres);
}

size_t& ServicesInterface::ObjectifsVus(int16_t joueur) {
    const size_t j = joueur < 0 ? 0 : static_cast<size_t>(joueur);
    if (objectifsVus_.size() <= j) objectifsVus_.resize(j + 1, 0);
    return objectifsVus_[j];
}

void ServicesInterface::Script_Commencer() {
    ServicesAffichage::Script_Commencer();
    for (int16_t p = 0; p < static_cast<int16_t>(interfaces_.size()); ++p) {
        if (const ClsInterface* hud = Interface(p)) ObjectifsVus(p) = hud->Objectifs.size();
    }
}

void ServicesInterface::Annoncer_Fin_Partie(int16_t joueur, bool victoire) {
    ClsInterface* hud = Interface(joueur);
    size_t aucun = 0;
    size_t& vus = joueur >= 0 ? ObjectifsVus(joueur) : aucun;
    ClsJeuMessages* log = ClsJeuMessages::Joueur(joueur);
    // What befell the character up to this tick (its death, what it lost) is told before the end's
    // words, not a second later under them: the log's comparison is brought up to date first.
    auto& e = ostra::Etat();
    ClsJeuPerso* perso = Perso(joueur);
    if (log && perso && e.Parametres && e.Fiefs.Contient(perso->NumeroFief))
        log->Actualiser_Messages(*perso, e.Fiefs(perso->NumeroFief), *e.Parametres);
    if (hud) {
        for (size_t k = vus; k < hud->Objectifs.size(); ++k) {
            if (log)
                log->Ajouter_Message_Fin(hud->Objectifs[k]);
            else
                ostra::Ajouter_Message_Joueur(joueur, hud->Objectifs[k]);
        }
        // Told once, as the end's words: the slow refresh of this tick does not add them again.
        vus = hud->Objectifs.size();
    }
    // Won with no fief of another team in the world: it had no enemy to beat, and the player is told so.
    if (victoire && log && perso) {
        bool ennemi = false;
        for (const ClsJeuFief& f : e.Fiefs) ennemi = ennemi || f.NumeroEquipe != perso->NumeroEquipe;
        if (!ennemi) log->Ajouter_Message_SansEnnemi();
    }
    // Lost by the standard defeat (a script that ends the game its own way turns that test off and says
    // why itself): the player is told that the castle and the fief fell, not only that the game is lost.
    if (!victoire && log && perso && e.Jeu && e.Jeu->DefaiteStandard && !TickJeu::FiefDebout(e, perso->NumeroFief))
        log->Ajouter_Message_FiefTombe();
    ServicesAffichage::Annoncer_Fin_Partie(joueur, victoire);
}

void ServicesInterface::ActualiserLent(int16_t joueur, ClsJeuPerso& perso) {
    ClsInterface* hud = Interface(joueur);
    auto& e = ostra::Etat();
    if (!hud || joueur < 0) return;
    // The objectives added since the last tick go to the log, once each; those the next tick adds
    // are its own. (A script that empties the list and fills it again counts from what it left.)
    size_t& vus = ObjectifsVus(joueur);
    vus = std::min(vus, hud->Objectifs.size());
    for (size_t k = vus; k < hud->Objectifs.size(); ++k) ostra::Ajouter_Message_Joueur(joueur, hud->Objectifs[k]);
    vus = hud->Objectifs.size();
    if (!e.Parametres) return;
    const ClsJeuBatiment& maison = e.Maisons.Contient(perso.Numero) ? e.Maisons(perso.Numero) : SansBatiment();
    if (!e.Fiefs.Contient(perso.NumeroFief)) return;
    hud->ActualiserLent(perso, maison, e.Fiefs(perso.NumeroFief), *e.Parametres, ClsJeuMessages::Joueur(joueur));
}

void ServicesInterface::Actualiser_Effets_Interface(int16_t joueur) {
    if (ClsInterface* hud = Interface(joueur)) hud->Actualiser_Effets_Visuels();
}

void ServicesInterface::Sauvegarder_Interface(int16_t joueur) {
    ClsInterface* hud = Interface(joueur);
    ClsJeuPerso* perso = Perso(joueur);
    if (!hud || !perso) return;
    ModSavPerso::Sauvegarder_Interface(*perso, *hud);
}

// ---- The engine's view reaching the interface.

void ServicesInterface::Activer_BoutonsRadiaux(int16_t joueur, float x, float y, int16_t bouton) {
    if (ClsInterface* i = Interface(joueur)) i->Activer_BoutonsRadiaux(x, y, bouton);
}

// The wheel turns the ring while it is shown; otherwise, off the status bars, it scrolls the lists of
// the windows shown: window 0's (or window 1's), the manufacture list when the character stands in its
// own house or in a workshop, windows 3 and 5.
void ServicesInterface::Molette_Interface(int16_t joueur, float z) {
    using ostra::fenetres::Defilement_Bas;
    using ostra::fenetres::Defilement_Haut;
    ClsInterface* i = Interface(joueur);
    if (i == nullptr || z == 0) return;
    if (i->ActiverBoutonsRadiaux) {
        i->Pivoter_BoutonsRadiaux(z);
        return;
    }
    if (i->CurseurSurBarreStatut) return;
    bool fabrique = false;
    if (const ClsJeuPerso* perso = Perso(joueur)) {
        const auto& maisons = ostra::Etat().Maisons;
        fabrique = perso->DansSaMaison ||
                   (perso->DansUneMaison && maisons.Contient(perso->IndiceMaison) && maisons(perso->IndiceMaison).Fabrique);
    }
    const bool f0 = i->Fenetres_Visible(0), f1 = i->Fenetres_Visible(1);
    if (z > 0) {
        if (f0) {
            Defilement_Haut(*i, z, 0, false);
            if (fabrique) Defilement_Haut(*i, z, 0, true);
        } else if (f1) {
            Defilement_Haut(*i, z, 1, false);
        }
        for (int16_t f : {3, 5})
            if (i->Fenetres_Visible(f)) Defilement_Haut(*i, z, f, false);
    } else {
        if (f0 || f1) {
            if (fabrique) Defilement_Bas(*i, -z, 0, true);
            Defilement_Bas(*i, -z, f1 ? 1 : 0, false);
        }
        for (int16_t f : {3, 5})
            if (i->Fenetres_Visible(f)) Defilement_Bas(*i, -z, f, false);
    }
}

void ServicesInterface::Afficher_Objet_Curseur(int16_t joueur, int32_t x, int32_t y, ostra::Surface& surface) {
    ClsInterface* i = Interface(joueur);
    ClsJeuPerso* perso = Perso(joueur);
    if (i != nullptr && perso != nullptr) i->Afficher_Objet_Curseur(*perso, x, y, surface);
}
