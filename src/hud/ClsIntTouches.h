#pragma once
// Every keyboard binding of a game, as scan codes of the keyboard device (the digit row is 2 to 11,
// Tab 15, F4 62), read once at creation from two settings files of the data folder: Touches, section
// [Touches] (68 keys named as the members below), and TouchesDialogue, section [TouchesDialogue] (the
// 12 chat-line keys, and the text typed by each scan code n: key n without Shift, key n+ with Shift).
// There are no built-in bindings. A binding that is absent, 0 or not a scan code would be taken for
// "no key this frame" and act on every frame, so it is refused at load with the file's message.
//
// Presser_Touche (ClsIntTouchesPresser.cpp) turns the key of a frame into the actions of local player 0.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Tableaux.h"

class ClsFicINI;
class ClsInterface;
class ClsJeuBatiment;
class ClsJeuPerso;
class ClsPerMusique;

class ClsIntTouches {
public:
    // Reads both files through the shared settings reader.
    ClsIntTouches();
    // Reads both files through the reader given (its Chemin is the data folder).
    explicit ClsIntTouches(ClsFicINI& Ini);

    // ---- Touches.
    int16_t ToucheQuitter = 0, ToucheZoomNormal = 0, ToucheZoomPlus = 0, ToucheZoomMoins = 0, ToucheDialogue = 0;
    int16_t ToucheFenetreBatiment = 0, ToucheFenetrePersonnage = 0, ToucheFenetreRessources = 0,
            ToucheFenetreCompetences = 0, ToucheFenetreInventaire = 0, ToucheFenetreBestiaire = 0,
            ToucheFenetreCarte = 0, ToucheFenetreObjectifs = 0, ToucheFenetresFermer = 0;
    int16_t ToucheAction = 0, ToucheRetourChateau = 0, ToucheRetourMaison = 0;
    std::array<int16_t, 8> ToucheTrouverRessource{};  // ToucheTrouverRessource1 to 8
    int16_t ToucheTrouverAttaquerPerso = 0, ToucheTrouverAttaquerMaison = 0, ToucheTrouverAttaquerChateau = 0,
            ToucheTrouverTresor = 0;
    int16_t ToucheModeAuto = 0, ToucheAide = 0, ToucheArret = 0;
    std::array<int16_t, 5> ToucheDefinirAttitude{};  // ToucheDefinirAttitude1 to 5
    int16_t ToucheDefinirFormation = 0, ToucheArgentDeposer = 0, ToucheArgentRecuperer = 0, ToucheDemolirMaison = 0,
            ToucheAfficherConseil = 0, ToucheMenu = 0, ToucheCaptureEcran = 0, ToucheSauvegarderMonde = 0,
            ToucheMusique = 0, ToucheInterfacePleinEcran = 0, ToucheChangerPersonnage = 0;
    int16_t ToucheDirectionHaut = 0, ToucheDirectionBas = 0, ToucheDirectionGauche = 0, ToucheDirectionDroite = 0;
    int16_t ToucheObjets = 0;
    int16_t NombreTouchesObjets = 0;  // a count of object keys, not a scan code
    int16_t ToucheSoldatsToutes = 0, ToucheSoldatsMemeType = 0, ToucheSoldatsEnArme = 0, ToucheSoldatsEcran = 0,
            ToucheSoldatsReposes = 0, ToucheSoldatsEnArret = 0, ToucheSoldatsRapides = 0,
            ToucheSoldatsNonAffectees = 0, ToucheSoldatsTerrestres = 0, ToucheSoldatsVolants = 0,
            ToucheSoldatsDefensifs = 0, ToucheSoldatsOffensifs = 0, ToucheSoldatsInverser = 0,
            ToucheSoldatsSupprimer = 0;
    // ---- TouchesDialogue.
    int16_t ToucheDialogueValider1 = 0, ToucheDialogueValider2 = 0, ToucheDialogueAnnuler1 = 0,
            ToucheDialogueAnnuler2 = 0, ToucheDialogueEffacerPrecedent = 0, ToucheDialogueEffacerSuivant = 0,
            ToucheDialogueMessagePrecedent = 0, ToucheDialogueMessageSuivant = 0, ToucheDialogueCurseurDebut = 0,
            ToucheDialogueCurseurPrecedent = 0, ToucheDialogueCurseurSuivant = 0, ToucheDialogueCurseurFin = 0;

    // The text scan code Code types, with or without Shift ("" outside 1 to 255 or when not given).
    const std::string& Lettre(int16_t Code, bool Maj) const;

    // What the keys reach outside the interface: the engine window, the music, the saves, the message
    // log. The program's game plugs every one in; a link left empty (a game without engine window, as
    // in the tools) makes the key do nothing but tell Manque, which by default logs it once.
    struct Liens {
        std::function<float*()> Zoom;                          // the engine window's zoom
        std::function<void()> GigaCapture;                     // the whole map as screenshots
        std::function<void(int16_t NoJoueur)> Selectionner_Soldats_Ecran;  // the soldiers on the screen
        std::function<void()> Sauvegarder_Monde;               // the running world, under the date's name
        std::function<void(int16_t NoJoueur)> Effacer_Messages;  // the player's message log, the end's lines kept
        std::function<void(int16_t NoJoueur)> Afficher_Conseil;  // a random tip in the message log
        std::function<ClsPerMusique*()> Musique;
        // The interface layout kept in the character file.
        std::function<void(ClsJeuPerso&, ClsInterface&)> Charger_Interface;
        std::function<void(const ClsJeuPerso&, ClsInterface&)> Sauvegarder_Interface;
        std::function<void(const std::string& membre, const std::string& partie)> Manque;
    };
    Liens Branchements;

    // The key of a frame for local player 0 (see ClsIntTouchesPresser.cpp). Perso is that player's
    // character, Maison its own house; NoPerso the element of NumerosPersosJoueurs that the controlled-
    // character switch moves; (DecalageX, DecalageY, Largeur, Hauteur) the area the yes/no box is
    // centred on. Texte is what the key typed on the player's layout, as the window gave it: the chat
    // line takes it as it stands; without it (a window that gives no text) the chat line takes the
    // text TouchesDialogue gives the scan code.
    void Presser_Touche(int16_t Key, bool KHaut, bool KBas, bool KGauche, bool KDroite, ClsJeuPerso& Perso,
                        const ClsJeuBatiment& Maison, ClsInterface& Interface, int32_t& NoPerso, int32_t MaxPerso,
                        bool Ctrl, bool Shift, bool Alt, bool& ArmeeSelectionnee,
                        std::vector<int32_t>& SoldatsSelectionnes, int16_t NoJoueur, int32_t DecalageX,
                        int32_t DecalageY, int32_t Largeur, int32_t Hauteur, const std::string* Texte = nullptr);

private:
    void Lire(ClsFicINI& Ini);
    void Manque(const std::string& membre, const std::string& partie) const;
    bool Touches_Systeme(int16_t Key, bool Alt);
    bool Touches_Confirmation(int16_t Key, ClsJeuPerso& Perso, ClsInterface& Interface, int16_t NoJoueur);
    bool Touches_Dialogue(int16_t Key, ClsJeuPerso& Perso, ClsInterface& Interface, bool Ctrl, bool Shift,
                          const std::string* Texte);
    void Pas_Fleches(bool KHaut, bool KBas, bool KGauche, bool KDroite, const ClsJeuPerso& Perso);
    bool Touches_Soldats(int16_t Key, const ClsJeuPerso& Perso, int32_t NoPerso, bool Ctrl, bool& ArmeeSelectionnee,
                         std::vector<int32_t>& SoldatsSelectionnes, int16_t NoJoueur);
    bool Touche_Musique(int16_t Key, bool Ctrl);
    struct Contexte;
    bool Touches_Table(int16_t Key, Contexte& c);
    void Action_Contexte(const Contexte& c);
    void Arret(const Contexte& c);
    void Changer_Personnage(Contexte& c);
    void Raccourcis_Objets(int16_t Key, Contexte& c);

    std::array<std::string, 256> lettres_{};
    std::array<std::string, 256> lettresMaj_{};
    ostra::CollectionValeurs<int32_t> SelectionPrecedente{"SelectionPrecedente"};
};
