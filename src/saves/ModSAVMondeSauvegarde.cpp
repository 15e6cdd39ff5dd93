// Saving a running world (data file, information text, preview picture) and loading a saved one.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Horloge.h"
#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuFief.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"
#include "world/state/ClsJeuMonde.h"

namespace fs = std::filesystem;

namespace ModSAVMonde {

namespace {

struct DateHeure {
    int jour = 0, mois = 0, annee = 0, heure = 0, minute = 0, seconde = 0;
};

DateHeure Decomposer(int32_t Jour, double Secondes) {
    using namespace std::chrono;
    const year_month_day date{sys_days{year{1899} / December / 30} + days{Jour}};
    DateHeure d;
    d.jour = static_cast<int>(static_cast<unsigned>(date.day()));
    d.mois = static_cast<int>(static_cast<unsigned>(date.month()));
    d.annee = static_cast<int>(date.year());
    const double s = std::clamp(std::floor(Secondes), 0.0, 86399.0);
    d.heure = static_cast<int>(s / 3600);
    d.minute = static_cast<int>(std::fmod(s, 3600.0) / 60);
    d.seconde = static_cast<int>(std::fmod(s, 60.0));
    return d;
}

std::string Format(const char* modele, int a, int b, int c = 0) {
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, modele, a, b, c);
    return tampon;
}

// The file Nom + Extension of the saved-world folder, resolved in the program folder; none when the
// folder setting leaves it.
std::optional<fs::path> Fichier_Monde(const std::string& Nom, const std::string& Extension) {
    return ostra::ResoudreChemin(Parametres_SavMonde().CheminSavMonde + Nom + Extension);
}

// The outcome of a save in player 0's message log; a failure goes to the program's log as well. A
// game without interface (tools, tests) has no message log: a success is logged too.
void Annoncer(bool Reussi, const std::string& Texte) {
    auto& e = ostra::Etat();
    if (!Reussi) ostra::Journaliser(Texte);
    if (e.AnnonceSauvegardeMonde) {
        e.AnnonceSauvegardeMonde(Reussi, Texte);
        return;
    }
    if (Reussi) ostra::Journaliser("Monde sauvegardé : " + Texte);
}

bool Echec(const std::string& Nom, const std::string& Raison) {
    Annoncer(false, "La sauvegarde du monde « " + Nom + " » a échoué : " + Raison + ".");
    return false;
}

// Whether a file of the world with that extension is another file than its data file: settings that
// give the information text or the preview the data file's extension would have it written over the
// world just saved.
bool HorsDonnees(const std::string& Extension) {
    return !ostra::EgalSansCasse(Extension, Parametres_SavMonde().ExtensionFichiersMonde);
}

// The file's name as a failure names it.
std::string Nom_Fichier(const fs::path& Chemin) { return Chemin.filename().string(); }

// The temporaries a save wrote that it will not put in place.
void Retirer(std::initializer_list<const std::optional<fs::path>*> Temporaires) {
    for (const auto* t : Temporaires)
        if (*t) ostra::EffacerFichier(**t);
}

// Whether no file of a saved world of that name is in the folder: neither its data file, nor its
// information text, nor its preview picture.
bool Nom_Libre(const std::string& Nom) {
    const auto& r = Parametres_SavMonde();
    for (const std::string* extension : {&r.ExtensionFichiersMonde, &r.ExtensionFichiersTexte, &r.ExtensionFichiersApercu}) {
        const auto chemin = Fichier_Monde(Nom, *extension);
        std::error_code ec;
        if (chemin && fs::exists(fs::symlink_status(*chemin, ec))) return false;
    }
    return true;
}

// The name of a save asked without one. The minute's name, unless a save of another game holds it:
// then that name followed by the seconds, and by a count when that too is held (both keep the list's
// order of names the order of the saves). A game that saved in this minute already saves again under
// the name it took then. Nothing when every name is held.
std::optional<std::string> Nom_Date(int32_t Jour, double Secondes) {
    const auto& propre = ostra::Etat().DerniereSauvegardeDatee;
    const std::string minute = Nom_Par_Defaut(Jour, Secondes);
    if (propre.Minute == minute && !propre.Nom.empty()) return propre.Nom;
    if (Nom_Libre(minute)) return minute;
    const std::string seconde = minute + Format("_%02d", Decomposer(Jour, Secondes).seconde, 0);
    if (Nom_Libre(seconde)) return seconde;
    constexpr int kCompteMax = 999;
    for (int k = 2; k <= kCompteMax; ++k) {
        const std::string nom = seconde + "_" + std::to_string(k);
        if (Nom_Libre(nom)) return nom;
    }
    return std::nullopt;
}

}  // namespace

std::string Nom_Par_Defaut(int32_t Jour, double Secondes) {
    const DateHeure d = Decomposer(Jour, Secondes);
    return Format("%02d_%02d_", d.jour, d.mois) + std::to_string(d.annee) + Format("__%02d_%02d", d.heure, d.minute);
}

std::string Texte_Informations(int32_t Jour, double Secondes) {
    auto& e = ostra::Etat();
    const auto& r = Parametres_SavMonde();
    const DateHeure d = Decomposer(Jour, Secondes);
    std::string nom, citoyens = "0", epoque;
    int32_t fief = 0;
    if (e.Persos.Contient(e.NumeroPersoJoueur)) {
        const ClsJeuPerso& perso = e.Persos(e.NumeroPersoJoueur);
        nom = perso.Nom;
        fief = perso.NumeroFief;
        if (e.Fiefs.Contient(fief)) {
            const ClsJeuFief& f = e.Fiefs(fief);
            citoyens = std::to_string(f.NombreCitoyens);
            if (e.Parametres && f.Epoque >= 0 && f.Epoque < e.Parametres->NombreEpoques)
                epoque = e.Parametres->Epoque_Nom(f.Epoque);
        }
    }
    const int32_t largeur = e.Monde ? e.Monde->Largeur : 0, hauteur = e.Monde ? e.Monde->Hauteur : 0;
    const std::string fin = "\r\n";
    std::string t;
    t += r.InfoDate + Format("%02d/%02d/", d.jour, d.mois) + std::to_string(d.annee) + r.InfoHeure +
         Format("%02d:%02d", d.heure, d.minute) + fin;
    t += fin;
    t += r.InfoDimensions + std::to_string(largeur) + " * " + std::to_string(hauteur) + fin;
    t += fin;
    t += r.InfoJoueur + nom + fin;
    t += r.InfoJoueursMax + citoyens + fin;
    t += r.InfoPeuple + std::to_string(static_cast<int64_t>(fief) + 1) + fin;
    t += r.InfoEpoque + epoque + fin;
    t += r.InfoFiefs + std::to_string(e.Fiefs.Nombre()) + fin;
    t += r.InfoPersonnages + std::to_string(e.Persos.Nombre()) + fin;
    return t;
}

bool Ecrire_Informations(const std::string& Nom) {
    const std::string& extension = Parametres_SavMonde().ExtensionFichiersTexte;
    const auto chemin = HorsDonnees(extension) ? Fichier_Monde(Nom, extension) : std::nullopt;
    return chemin &&
           ostra::EcrireFichierAtomique(*chemin, Texte_Informations(ostra::Horloge::Jour(), ostra::Horloge::Timer()));
}

bool Sauvegarder_Apercu(const std::string& Nom) {
    auto& e = ostra::Etat();
    if (!e.EcranApercuMonde) return false;
    const std::string image = e.EcranApercuMonde();
    if (image.empty()) return false;
    const std::string& extension = Parametres_SavMonde().ExtensionFichiersApercu;
    const auto chemin = HorsDonnees(extension) ? Fichier_Monde(Nom, extension) : std::nullopt;
    if (!chemin || !ostra::EcrireFichierAtomique(*chemin, image)) {
        ostra::Journaliser("the preview picture of the saved world " + Nom + " could not be written");
        return false;
    }
    return true;
}

bool Sauvegarder_Monde(const std::string& NomDemande) {
    auto& e = ostra::Etat();
    if (e.ReseauClient()) return false;
    const int32_t jour = ostra::Horloge::Jour();
    const double secondes = ostra::Horloge::Timer();
    const auto& r = Parametres_SavMonde();
    std::string nom = NomDemande;
    if (nom.empty()) {
        const auto libre = Nom_Date(jour, secondes);
        if (!libre) return Echec(Nom_Par_Defaut(jour, secondes), "toutes les sauvegardes de cette seconde ont déjà un nom");
        nom = *libre;
        // The name is this game's from now on, whatever comes of the save: its next save of the minute
        // goes over whatever part of it reached the disk.
        e.DerniereSauvegardeDatee = {Nom_Par_Defaut(jour, secondes), nom};
    }

    if (ModSavPerso::Verifier_Nom(nom) != ModSavPerso::RefusNom::Aucun)
        return Echec(nom, "ce nom ne peut pas être un nom de fichier");
    // The saved-games list loads plain file names only: a save it could not load is no save.
    if (!ostra::NomFichierSur(nom + r.ExtensionFichiersMonde))
        return Echec(nom, "l'extension des mondes (ExtensionFichiersMonde) ne donne pas un nom de fichier");
    const auto dossier = ostra::ResoudreChemin(r.CheminSavMonde);
    const auto donnees = Fichier_Monde(nom, r.ExtensionFichiersMonde);
    if (!dossier || !donnees) return Echec(nom, "le dossier des sauvegardes est hors du dossier du programme");
    std::error_code ec;
    fs::create_directories(*dossier, ec);

    // The information text, unless the settings give it the data file's extension (then there is none).
    const std::string& extensionTexte = r.ExtensionFichiersTexte;
    const bool avecTexte = HorsDonnees(extensionTexte);
    const auto infos = avecTexte ? Fichier_Monde(nom, extensionTexte) : std::nullopt;
    if (avecTexte && !infos) return Echec(nom, "le texte d'informations est hors du dossier du programme");

    // The whole file is made before anything on disk is touched.
    std::string texte;
    try {
        texte = Ecrire_Donnees_Monde();
    } catch (const std::exception& erreur) {
        // A part of the world that cannot be written (the day clock failing): the save fails whole.
        return Echec(nom, erreur.what());
    }

    // The saved-games list shows the information text beside the data file: the two are replaced
    // together, so that the list never shows one save's text beside another's world. Both are written
    // whole first; a failure until then leaves the previous save as it was. Then the previous text
    // goes, the data file takes its place and the new text its own: cut short in between, the list
    // shows a world without its text, never with a text that is not its own.
    const std::optional<fs::path> tempDonnees = ostra::EcrireTemporaire(*donnees, texte);
    if (!tempDonnees) return Echec(nom, "le fichier " + Nom_Fichier(*donnees) + " n'a pas pu être écrit");
    std::optional<fs::path> tempInfos;
    if (infos) {
        tempInfos = ostra::EcrireTemporaire(*infos, Texte_Informations(jour, secondes));
        if (!tempInfos) {
            Retirer({&tempDonnees});
            return Echec(nom, "le fichier " + Nom_Fichier(*infos) + " n'a pas pu être écrit");
        }
        if (!ostra::EffacerFichier(*infos)) {
            Retirer({&tempDonnees, &tempInfos});
            return Echec(nom, "le fichier " + Nom_Fichier(*infos) + " n'a pas pu être remplacé");
        }
    }
    if (!ostra::RemplacerPar(*tempDonnees, *donnees)) {
        Retirer({&tempInfos});
        return Echec(nom, "le fichier " + Nom_Fichier(*donnees) + " n'a pas pu être écrit");
    }
    if (tempInfos && !ostra::RemplacerPar(*tempInfos, *infos))
        return Echec(nom, "le fichier " + Nom_Fichier(*infos) + " n'a pas pu être écrit");
    // Until the folder is on the disk, a power cut may still bring back the previous save.
    if (!ostra::SynchroniserDossier(donnees->parent_path()))
        return Echec(nom, "le dossier des sauvegardes n'a pas pu être écrit sur le disque");
    if (r.SavImageEnQuittant) Sauvegarder_Apercu(nom);
    Annoncer(true, nom);
    return true;
}

bool Sauvegarder_Partie_En_Cours() {
    auto& e = ostra::Etat();
    if (e.Jeu && e.Jeu->Campagne) return false;
    return Sauvegarder_Monde("");
}

bool Charger_Monde(const std::string& Fichier) {
    const auto chemin = ostra::NomFichierSur(Fichier) ? Fichier_Monde(Fichier, "") : std::nullopt;
    if (!chemin) {
        const std::string message = "Le fichier de monde " + Fichier + " est invalide";
        ostra::Journaliser(message);
        ostra::Dialogues().Message(message, ostra::TitreJeu, ostra::Icone::Critique);
        return false;
    }
    return Charger_Donnees_Monde(*chemin, Fichier);
}

}  // namespace ModSAVMonde
