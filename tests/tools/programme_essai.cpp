// Runs the program in this process, offscreen on a 1024 x 768 screen, on a copy of a program folder,
// then carries out commands and prints a one-line summary of its state:
//   programme_essai [--dossier DIR] [--reglage ...] [--ecran L H] [--sans-personnages] [commands...]
// Commands: clic FORM.CONTROLE[(i)] | choisir FORM.CONTROLE i | deplacer FORM.CONTROLE v |
//   taper FORM.CONTROLE texte | images N | attendre MS | png FORM FILE | etat | moteur_factice |
//   partie N FILE | partie_echap FILE | partie_discussion DIR | touche_partie IMAGE CODE |
//   clic_partie IMAGE X Y
// "attendre MS" lets MS milliseconds of real time pass with events processed (the forms' timers).
// "--reglage FICHIER SECTION CLE VALEUR" (repeatable, after --dossier) writes one key of a settings file
// of the copy (FICHIER below the copy, with '/') before the program starts, as a player editing it would.
// "--ecran L H" (after the settings) gives the offscreen screen that size instead of 1024 x 768.
// "--sans-personnages" empties the character folder of the copy first (a newcomer's first start).
// "partie N FILE": the next game started runs its first N frames (the fake clock moving 1/50 s per
// frame), FILE gets what the engine window shows then, and the game ends.
// "touche_partie IMAGE CODE": in the next game played by "partie", the key of that scan code is pressed
// at frame IMAGE and let go two frames later (the game's key bindings take it for player 0).
// "clic_partie IMAGE X Y": in that game, the pointer goes to (X, Y) of the screen at frame IMAGE and the
// left button is pressed the frame after, let go two frames later.
// "moteur_factice" puts a fake engine in place: a game started then prints which windows are shown and
// the set-up record handed over ("partie: ..."), and returns at once.
// "partie_echap FILE" plays the next game started in the engine window as a player: Escape on the
// third frame, the quit box drawn with the interface over the frame into FILE (PNG), Enter for yes;
// prints "partie_echap: boite=1 categorie=0 png=1 fin=1" when the game ended through the box.
// "partie_discussion DIR" plays the next game at the keyboard and the mouse: the chat line typed in and
// sent, the clock's hidden word, the history browsed, the cursor's tooltips over the castle and a
// deposit; PNGs of each step go into DIR and a summary line is printed.
// "images N" runs N frames: the fake clock moves 1/50 s and pending events run once per frame.
// "partie_scriptee CAMP TICKS BANNIERE.png EN_COURS.png T" plays the next game started by script
// (tests/tools/PartieScriptee.h): CAMP "joueur" (the player's team attacks) or "adversaire" (every other
// team attacks the player's), at most TICKS ticks; the banner frame into BANNIERE.png, the frame of
// tick T into EN_COURS.png ("-": none). Prints "partie_scriptee: issue=… encours=…".
// "valeur FORM.CONTROLE" prints the control's value (slider, check box, option), list index or text.
// "journaliser TEXTE" writes a line to the program's log (the absent-parts check's own test).
// "absents README TABLE" checks every part met unbuilt so far (the log's markers)
// against the README's list of what the game does not do (tests/tools/AbsentsReadme.h):
// "absents: liste=ok marqueurs=…" or "absents: non_listes=…".
// Message boxes are recorded, not shown (answered No / empty). Exit code 1 after a fatal error.
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <thread>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../support/CopieDuJeu.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Horloge.h"
#include "frontend/FenetresForms.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuFief.h"
#include "engine/state/ParametresPartie.h"
#include "frontend/FrmChargement.h"
#include "frontend/LancementMoteur.h"
#include "frontend/LancementPartie.h"
#include "frontend/MDIFrmMain.h"
#include "frontend/ModMainDemarrage.h"
#include "frontend/ObjetsDemarrage.h"
#include "engine/window/FrmMoteur2D.h"
#include "platform/enginewindow/FenetreMoteurQt.h"
#include "platform/forms/Formulaires.h"
#include "platform/forms/Pilote.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Slider.h"
#include "platform/forms/TextBox.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "AbsentsReadme.h"
#include "PartieScriptee.h"

// A game played by partie_echap.
#include <QImage>

#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeuPartie.h"
#include "frontend/LancementPartie.h"
#include "hud/ServicesInterface.h"
#include "saves/ModSAVMonde.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuRessources.h"
#include <functional>
#include "engine/window/FrmMoteur2D.h"
#include "render/devices/ClsPerClavier.h"
#include "frontend/OutilsProgramme.h"
#include "tools/OutilsJeu.h"

namespace fs = std::filesystem;
using ostra::forms::Formulaires;

namespace {

float g_horloge = 36000.0f;
// Keys pressed during the next "partie": (frame, scan code).
std::vector<std::pair<int64_t, int16_t>> g_touches;
// Left clicks during the next "partie": frame, x, y.
struct ClicPartie {
    int64_t image;
    int32_t x, y;
};
std::vector<ClicPartie> g_clics;

std::string Etat(const ostra::DialogueEnregistreur& d) {
    std::string s = "formes=";
    bool premiere = true;
    for (auto* f : Formulaires::Liste()) {
        s += (premiere ? "" : ",") + f->Name() + (f->Visible() ? "" : "(cachée)");
        premiere = false;
    }
    if (auto* m = Formulaires::SiCharge<MDIFrmMain>()) s += " titre=\"" + m->Caption() + "\"";
    if (auto* c = Formulaires::SiCharge<FrmChargement>()) {
        s += " choix_actifs=";
        premiere = true;
        for (int i = 0; i < 8; ++i) {
            if (c->CmdChoix(i).Visible() && c->CmdChoix(i).Enabled()) {
                s += (premiere ? "" : ",") + std::to_string(i);
                premiere = false;
            }
        }
        s += std::string(" afficher=") + (c->Afficher ? "1" : "0");
    }
    s += " messages=" + std::to_string(d.appels.size());
    if (!d.appels.empty()) s += " dernier=\"" + d.appels.back().texte + "\"";
    s += std::string(" termine=") + (ostra::forms::ProgrammeTermine() ? "1" : "0");
    if (ostra::Etat().Partie) s += " encours=" + std::to_string(ostra::Etat().Partie->EnCours);
    return s;
}

std::string Liste(const std::vector<std::string>& l) {
    std::string s;
    for (const auto& x : l) s += (s.empty() ? "" : ",") + x;
    return s;
}

// The set-up record as the fake engine prints it.
std::string Remise(const ParametresPartie& p) {
    std::string s = "mode=" + p.ModePartie + " deux_joueurs=" + (p.DeuxJoueurs ? "1" : "0");
    s += " perso=" + p.NomPersoCourant + " monde=" + std::to_string(p.LargeurMonde) + "x" +
         std::to_string(p.HauteurMonde) + " ressources=" + std::to_string(p.NombreRessourcesCarte);
    s += " type=" + std::to_string(p.TypeMonde) + " epoque=" + std::to_string(p.EpoqueDepart);
    for (size_t k = 0; k < 2; ++k) {
        s += " armee" + std::to_string(k) + "=" + std::to_string(p.SoldatsArmees[k]) + "/peuple" +
             std::to_string(p.PeuplesArmees[k]) + "/equipement" + (p.EquipementArmees[k] ? "1" : "0") + "[" +
             Liste(p.ObjetsArmees[k]) + "]";
    }
    s += " bonus_xp=" + std::to_string(p.BonusXP) + " vie_chateaux=" + std::to_string(p.CoefVieChateaux);
    s += " resurrections=" + std::to_string(p.NombreResurrectionsPerso) + "/" +
         std::to_string(p.CoefVitesseResurrection);
    return s;
}

// The next game: Escape, the quit box drawn into `fichier`, Enter. Returns the summary line's holder.
void Partie_Echap(const fs::path& fichier, std::string& resume) {
    LancementMoteur::Definir_MoteurJeu([] { JouerPartie(); });
    AvantPartie() = [fichier, &resume](FrmMoteur2D& moteur) {
        moteur.Attendre = [](double s) { g_horloge += static_cast<float>(s); };
        struct Suivi {
            int16_t categorie = -1;
            int64_t vue = -1, capture = -1;
            bool png = false, oui = false;
        };
        auto suivi = std::make_shared<Suivi>();
        resume = "partie_echap: boite=0";
        moteur.ApresImage = [&moteur, fichier, &resume, suivi](int64_t image) {
            g_horloge += 0.02f;
            auto& e = ostra::Etat();
            auto* services = dynamic_cast<ServicesInterface*>(Objets().ServicesJeu.get());
            ClsInterface* hud = services ? services->Interface(0) : nullptr;
            auto& di = moteur.Ecran().di;
            if (image == 3) di.Touche(ClsPerClavier::Echap, true);
            if (image == 5) di.Touche(ClsPerClavier::Echap, false);
            if (hud && suivi->vue < 0 && hud->FenetreConfirmation->Affiche) {
                suivi->vue = image;
                suivi->categorie = hud->FenetreConfirmation->Categorie;
            }
            if (hud && suivi->vue >= 0 && !suivi->png && moteur.ImagesDessinees() > 0) {
                // The interface over the last frame, as the engine's drawing pass draws it.
                const int32_t n = e.NumerosPersosJoueurs[0];
                ClsJeuPerso& perso = e.Persos(n);
                const ClsJeuBatiment& maison = e.Maisons(n);
                ostra::Surface& back = moteur.Ecran().SurfBack;
                hud->Afficher(512, 400, perso, maison, maison, e.Chateaux(perso.NumeroFief), e.Fiefs(perso.NumeroFief),
                              false, *e.Parametres, back, 0, 0, back.Largeur(), back.Hauteur());
                const std::string bmp = back.EnBMP(24);
                QImage q;
                suivi->png = q.loadFromData(reinterpret_cast<const uchar*>(bmp.data()), static_cast<int>(bmp.size()), "BMP") &&
                             q.save(QString::fromStdString(fichier.string()), "PNG");
                suivi->capture = image;
            }
            // Enter once no key is down any more (a key counts when pressed after a frame without keys).
            if (suivi->capture >= 0 && image == std::max<int64_t>(suivi->capture, 5) + 2) {
                di.Touche(28, true);  // Enter: yes
                suivi->oui = true;
            }
            if (image > 400) e.FinPartie = 1;  // a game that does not end by itself
            resume = "partie_echap: boite=" + std::string(suivi->vue >= 0 ? "1" : "0") +
                     " categorie=" + std::to_string(suivi->categorie) + " png=" + (suivi->png ? "1" : "0") +
                     " fin=" + (suivi->oui && e.FinPartie != 0 && image <= 400 ? "1" : "0");
        };
    };
}

// The log (standard error) copied by a child process into a file as it goes, still reaching standard
// error: the child outlives a crash of this process, so nothing of the log is lost.
fs::path CopierJournal() {
    const fs::path fichier = fs::temp_directory_path() / ("programme_essai_journal_" + std::to_string(getpid()) + ".txt");
    int tube[2];
    if (pipe(tube) != 0) return {};
    const int sortie = open(fichier.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0644);
    if (sortie < 0) return {};
    const pid_t enfant = fork();
    if (enfant < 0) return {};
    if (enfant == 0) {
        close(tube[1]);
        char tampon[4096];
        ssize_t n;
        while ((n = read(tube[0], tampon, sizeof tampon)) > 0) {
            if (write(2, tampon, static_cast<size_t>(n)) < 0) {}
            if (write(sortie, tampon, static_cast<size_t>(n)) < 0) {}
        }
        _exit(0);
    }
    close(sortie);
    close(tube[0]);
    dup2(tube[1], 2);
    close(tube[1]);
    return fichier;
}

// What the copy has written of the log so far (it is a step behind: it has had its moment).
std::string LireJournal(const fs::path& fichier) {
    std::fflush(stderr);
    std::string octets;
    uintmax_t taille = static_cast<uintmax_t>(-1);
    for (int k = 0; k < 50; ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::error_code ec;
        const uintmax_t t = fs::file_size(fichier, ec);
        if (!ec && t == taille) break;
        taille = ec ? 0 : t;
    }
    std::ifstream f(fichier, std::ios::binary);
    octets.assign(std::istreambuf_iterator<char>(f), {});
    return octets;
}

// Writes KEY=value into [section] of an INI file, replacing the key's line or adding it to the section.
void Regler(const fs::path& fichier, const std::string& section, const std::string& cle, const std::string& valeur) {
    std::ifstream f(fichier, std::ios::binary);
    if (!f) throw std::invalid_argument("réglage : pas de fichier " + fichier.string());
    std::vector<std::string> lignes;
    for (std::string l; std::getline(f, l);) lignes.push_back(l);
    f.close();
    auto nue = [](std::string l) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        return l;
    };
    bool dedans = false, fait = false;
    size_t fin = lignes.size();
    for (size_t k = 0; k < lignes.size() && !fait; ++k) {
        const std::string l = nue(lignes[k]);
        if (!l.empty() && l[0] == '[') {
            if (dedans) {
                fin = k;
                break;
            }
            dedans = l == "[" + section + "]";
            continue;
        }
        if (dedans && l.rfind(cle + "=", 0) == 0) {
            lignes[k] = cle + "=" + valeur;
            fait = true;
        }
    }
    if (!fait) {
        if (!dedans && fin == lignes.size()) throw std::invalid_argument("réglage : pas de section " + section);
        lignes.insert(lignes.begin() + static_cast<std::ptrdiff_t>(fin), cle + "=" + valeur);
    }
    std::ofstream o(fichier, std::ios::binary | std::ios::trunc);
    for (const auto& l : lignes) o << l << "\n";
}

std::string Valeur(const std::string& nom) {
    using namespace ostra::forms;
    Controle& c = ControleNomme(nom);
    if (auto* s = dynamic_cast<Slider*>(&c)) return std::to_string(s->Value());
    if (auto* b = dynamic_cast<CheckBox*>(&c)) return std::to_string(b->Value());
    if (auto* o = dynamic_cast<OptionButton*>(&c)) return o->Value() ? "1" : "0";
    if (auto* l = dynamic_cast<ComboBox*>(&c)) return std::to_string(l->ListIndex());
    if (auto* l = dynamic_cast<ListBox*>(&c)) return std::to_string(l->ListIndex());
    if (auto* t = dynamic_cast<TextBox*>(&c)) return t->Text();
    if (auto* t = dynamic_cast<Label*>(&c)) return t->Caption();
    return "?";
}

// The next game, played at the keyboard and the mouse: the chat line opened, typed in and sent (the
// character says it), the hidden clock word sent, the history browsed, the cursor over the castle and
// a deposit. Pictures of the back surface go into `dossier`; prints "partie_discussion: ..." at the end.
void Partie_Discussion(const fs::path& dossier, std::string& resume) {
    LancementMoteur::Definir_MoteurJeu([] { JouerPartie(); });
    AvantPartie() = [dossier, &resume](FrmMoteur2D& moteur) {
        moteur.Attendre = [](double s) { g_horloge += static_cast<float>(s); };
        struct Suivi {
            std::vector<std::function<void()>> pas;
            size_t suivant = 0;
            std::vector<std::string> images;
            std::string dit;
        };
        auto suivi = std::make_shared<Suivi>();
        resume = "partie_discussion: rien";
        moteur.ApresImage = [&moteur, dossier, &resume, suivi](int64_t image) {
            g_horloge += 0.02f;
            auto& e = ostra::Etat();
            auto* services = dynamic_cast<ServicesInterface*>(Objets().ServicesJeu.get());
            ClsInterface* hud = services ? services->Interface(0) : nullptr;
            if (!hud || !services->Touches() || e.NumerosPersosJoueurs.empty()) return;
            auto& di = moteur.Ecran().di;
            const int32_t n = e.NumerosPersosJoueurs[0];
            if (image == 2) {
                // The script, once the game runs: one step a frame.
                hud->AfficherStastistiques = true;
                auto& pas = suivi->pas;
                const ClsIntTouches& t = *services->Touches();
                const auto touche = [&pas, &di](int16_t code, bool maj) {
                    // Shift goes down a frame before the key: the keyboard reads it up to the first key down.
                    if (maj) pas.push_back([&di] { di.Touche(ClsPerClavier::ShiftGauche, true); });
                    pas.push_back([&di, code] { di.Touche(static_cast<uint8_t>(code), true); });
                    pas.push_back([&di] { di.ToutesTouchesRelachees(); });
                };
                const auto taper = [&t, touche](const std::string& texte) {
                    // Each character by the key that types it, UTF-8 characters whole.
                    for (size_t k = 0; k < texte.size();) {
                        size_t l = 1;
                        while (k + l < texte.size() && (static_cast<unsigned char>(texte[k + l]) & 0xC0) == 0x80) ++l;
                        const std::string lettre = texte.substr(k, l);
                        k += l;
                        for (int16_t code = 1; code < 256; ++code) {
                            if (t.Lettre(code, false) == lettre) {
                                touche(code, false);
                                break;
                            }
                            if (t.Lettre(code, true) == lettre) {
                                touche(code, true);
                                break;
                            }
                        }
                    }
                };
                const auto attendre = [&pas](int k) {
                    for (int i = 0; i < k; ++i) pas.push_back([] {});
                };
                // The steps live in the record they write to: they hold it by a plain pointer (a shared one
                // would keep the record alive for ever).
                Suivi* const etat = suivi.get();
                const auto capturer = [&pas, &moteur, dossier, etat](const std::string& nom) {
                    pas.push_back([&moteur, dossier, suivi = etat, nom] {
                        const std::string bmp = moteur.Ecran().SurfBack.EnBMP(24);
                        QImage q;
                        if (q.loadFromData(reinterpret_cast<const uchar*>(bmp.data()), static_cast<int>(bmp.size()), "BMP") &&
                            q.save(QString::fromStdString((dossier / nom).string()), "PNG"))
                            suivi->images.push_back(nom);
                    });
                };
                const auto pointer = [&pas, &moteur, &di](std::function<std::pair<int32_t, int32_t>()> cible) {
                    pas.push_back([&moteur, &di, cible] {
                        const auto [x, y] = cible();
                        // The window's pointer: the engine reads (x - 1, (y - 4) x 1.035) in window mode.
                        di.PositionSouris(x + 1, static_cast<int32_t>(y / 1.035 + 4));
                        (void)moteur;
                    });
                };
                touche(t.ToucheDialogue, false);
                taper("Bonjour à tous");
                attendre(2);
                capturer("discussion_ouverte.png");
                touche(t.ToucheDialogueValider1, false);
                attendre(6);
                pas.push_back([etat, n] { etat->dit = ostra::Etat().Persos(n).Definir_Commentaires(); });
                capturer("discussion_dite.png");
                touche(t.ToucheDialogue, false);
                taper("_plavo=23");
                touche(t.ToucheDialogueValider1, false);
                attendre(4);
                // The own castle under the cursor.
                pointer([&moteur, n] {
                    auto& e = ostra::Etat();
                    const ClsJeuBatiment& c = e.Chateaux(e.Persos(n).NumeroFief);
                    return std::make_pair(c.PositionX - moteur.Definir_DecalageX(0) + c.Largeur / 2,
                                          c.PositionY - moteur.Definir_DecalageY(0) + c.Hauteur / 2);
                });
                attendre(3);
                capturer("bulle_chateau.png");
                // The nearest deposit under the cursor.
                pointer([&moteur, n] {
                    auto& e = ostra::Etat();
                    const ClsJeuPerso& p = e.Persos(n);
                    int32_t meilleur = -1;
                    double d = 1e18;
                    for (int32_t g = 0; g < e.Ressources.Nombre(); ++g) {
                        const auto& r = e.Ressources(g);
                        const double dx = r.PositionX - p.PositionX, dy = r.PositionY - p.PositionY;
                        if (dx * dx + dy * dy < d) d = dx * dx + dy * dy, meilleur = g;
                    }
                    if (meilleur < 0) return std::make_pair(10, 10);
                    const auto& r = e.Ressources(meilleur);
                    // The view moves onto it (and stays there).
                    moteur.Definir_ScrollingAuto(0, false);
                    moteur.Definir_DecalageX(0, std::max(0, r.PositionX - 400));
                    moteur.Definir_DecalageY(0, std::max(0, r.PositionY - 300));
                    return std::make_pair(r.PositionX - moteur.Definir_DecalageX(0) + r.Largeur / 2,
                                          r.PositionY - moteur.Definir_DecalageY(0) + r.Hauteur / 2);
                });
                attendre(3);
                capturer("bulle_gisement.png");
                touche(t.ToucheDialogue, false);
                touche(t.ToucheDialogueMessagePrecedent, false);
                touche(t.ToucheDialogueMessagePrecedent, false);
                attendre(2);
                capturer("discussion_historique.png");
                touche(t.ToucheDialogue, false);
                pas.push_back([] { ostra::Etat().FinPartie = 1; });
            }
            // The next step once the game has taken the events of the last one (only frames that draw take them).
            if (image >= 2 && suivi->suivant < suivi->pas.size() && moteur.Ecran().di.EnAttente() == 0)
                suivi->pas[suivi->suivant++]();
            if (image > 600) e.FinPartie = 1;
            std::string noms;
            for (const auto& i : suivi->images) noms += (noms.empty() ? "" : ",") + i;
            resume = "partie_discussion: images=" + noms + " dit=\"" + suivi->dit + "\" historique=" +
                     std::to_string(hud->DialogueHistorique.size()) + " heure=" +
                     std::to_string(ModSAVMonde::Liens().Heures());
        };
    };
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    fs::path source;
    size_t i = 0;
    if (args.size() >= 2 && args[0] == "--dossier") {
        source = args[1];
        i = 2;
    } else {
        source = fs::canonical("/proc/self/exe").parent_path().parent_path() / "game";
    }
    std::vector<std::array<std::string, 4>> reglages;
    while (i + 4 < args.size() && args[i] == "--reglage") {
        reglages.push_back({args[i + 1], args[i + 2], args[i + 3], args[i + 4]});
        i += 5;
    }
    // The offscreen screen's size (a game at a larger resolution needs a screen that holds its window).
    int largeurEcran = 1024, hauteurEcran = 768;
    if (i + 2 < args.size() && args[i] == "--ecran") {
        largeurEcran = std::stoi(args[i + 1]);
        hauteurEcran = std::stoi(args[i + 2]);
        i += 3;
    }
    bool sansPersonnages = false;
    if (i < args.size() && args[i] == "--sans-personnages") {
        sansPersonnages = true;
        ++i;
    }
    fs::path journal;
    if (std::find(args.begin(), args.end(), "absents") != args.end()) journal = CopierJournal();
    // A copy: what the program writes stays out of the folder it was given.
    fs::path dossier = fs::temp_directory_path() / ("programme_essai_" + std::to_string(getpid()));
    fs::remove_all(dossier);
    ostra::essai::CopierLeDossierDuJeu(source, dossier);
    ostra::DefinirDossierProgramme(dossier);
    for (const auto& r : reglages) Regler(dossier / r[0], r[1], r[2], r[3]);
    if (sansPersonnages) {
        for (const auto& f : fs::directory_iterator(dossier / "Sauvegardes" / "Personnages")) fs::remove_all(f.path());
    }

    fs::path ecran = dossier / "ecran.json";
    std::ofstream(ecran) << R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": false, "screens": [)"
                         << R"({"name": "ecran", "x": 0, "y": 0, "width": )" << largeurEcran << R"(, "height": )"
                         << hauteurEcran << R"(,)"
                         << R"( "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})";
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + ecran.string()).c_str(), 1);
    ostra::Horloge::Injecter([] { return g_horloge; });
    ostra::forms::AssurerApplication();
    auto dialogues = std::make_unique<ostra::DialogueEnregistreur>();
    auto& d = *dialogues;
    ostra::InstallerDialogue(std::move(dialogues));
    // The menus' windows and the documents are the tools', as the program's main installs them.
    ostra::InstallerOutils(std::make_unique<OutilsJeu>());

    int code = 0;
    std::string resumePartie;
    std::unique_ptr<PartieScriptee> scriptee;
    try {
        FenetresForms fenetres;
        ModMain::Main(fenetres);
        ostra::forms::DoEvents();
        for (; i < args.size(); ++i) {
            const std::string& c = args[i];
            auto suivant = [&]() -> std::string {
                if (i + 1 >= args.size()) throw std::invalid_argument("argument manquant après " + c);
                return args[++i];
            };
            if (c == "clic") {
                ostra::forms::Clic(suivant());
            } else if (c == "choisir") {
                std::string nom = suivant();
                ostra::forms::Choisir(nom, std::stoi(suivant()));
            } else if (c == "deplacer") {
                std::string nom = suivant();
                ostra::forms::Deplacer(nom, std::stoi(suivant()));
            } else if (c == "attendre") {
                const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::stoi(suivant()));
                while (std::chrono::steady_clock::now() < fin) {
                    ostra::forms::DoEvents();
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
            } else if (c == "taper") {
                std::string nom = suivant();
                ostra::forms::Taper(nom, suivant());
            } else if (c == "partie") {
                const int n = std::stoi(suivant());
                const fs::path png = fs::absolute(suivant());
                // The keys and clicks asked for so far belong to this game.
                const auto touches = std::exchange(g_touches, {});
                const auto clics = std::exchange(g_clics, {});
                LancementMoteur::Definir_MoteurJeu([n, png, touches, clics] {
                    // The engine object is made by the game itself: its frames are hooked as soon as it
                    // exists (the loop lets the window system run between frames).
                    QTimer armement;
                    armement.setInterval(0);
                    QObject::connect(&armement, &QTimer::timeout, [&armement, n, png, touches, clics] {
                        FrmMoteur2D* m = Objets().Moteur.get();
                        if (m == nullptr) return;
                        armement.stop();
                        m->Attendre = [](double) {};
                        m->ApresImage = [m, n, png, touches, clics](int64_t k) {
                            g_horloge += 0.02f;
                            for (const auto& [image, code] : touches) {
                                if (k == image) m->Ecran().di.Touche(code, true);
                                if (k == image + 2) m->Ecran().di.Touche(code, false);
                            }
                            for (const ClicPartie& c : clics) {
                                if (k == c.image) m->Ecran().di.PositionSouris(c.x, c.y);
                                if (k == c.image + 1) m->Ecran().di.BoutonSouris(0, true);
                                if (k == c.image + 3) m->Ecran().di.BoutonSouris(0, false);
                            }
                            if (k < n) return;
                            auto* f = dynamic_cast<ostra::FenetreMoteurQt*>(Objets().FenetreMoteur.get());
                            if (f != nullptr && f->Picture1() != nullptr) f->Picture1()->grab().save(QString::fromStdString(png.string()));
                            auto& e = ostra::Etat();
                            const int32_t joueur = e.NumerosPersosJoueurs[0];
                            std::printf("partie: %lld images, personnage %s\n", static_cast<long long>(k),
                                        e.Persos.Contient(joueur) ? e.Persos(joueur).Nom.c_str() : "?");
                            if (m->NombreJoueursMO() == 2) {
                                const int32_t second = e.NumerosPersosJoueurs[1];
                                std::printf("partie: 2 joueurs, second %s, ecran %dx%d divise=%d\n",
                                            e.Persos.Contient(second) ? e.Persos(second).Nom.c_str() : "?",
                                            static_cast<int>(e.LargeurVue), static_cast<int>(e.HauteurVue),
                                            m->EcranDivise() ? 1 : 0);
                            }
                            ostra::Etat().FinPartie = 1;
                        };
                    });
                    armement.start();
                    JouerPartie();
                });
            } else if (c == "touche_partie") {
                const int64_t image = std::stoll(suivant());
                g_touches.emplace_back(image, static_cast<int16_t>(std::stoi(suivant())));
            } else if (c == "clic_partie") {
                ClicPartie clic{};
                clic.image = std::stoll(suivant());
                clic.x = std::stoi(suivant());
                clic.y = std::stoi(suivant());
                g_clics.push_back(clic);
            } else if (c == "moteur_factice") {
                LancementMoteur::Definir_MoteurJeu([&d] {
                    std::printf("pendant la partie: %s\n", Etat(d).c_str());
                    std::printf("partie: %s\n", Remise(ostra::Etat().ParametresPartie).c_str());
                });
            } else if (c == "partie_discussion") {
                Partie_Discussion(fs::absolute(suivant()), resumePartie);
            } else if (c == "partie_echap") {
                Partie_Echap(fs::absolute(suivant()), resumePartie);
            } else if (c == "partie_scriptee") {
                PartieScriptee::Options o;
                const std::string camp = suivant();
                if (camp != "joueur" && camp != "adversaire" && camp != "personnage")
                    throw std::invalid_argument("camp inconnu : " + camp);
                o.camp = camp == "joueur"       ? PartieScriptee::Camp::Joueur
                         : camp == "adversaire" ? PartieScriptee::Camp::Adversaire
                                                : PartieScriptee::Camp::Personnage;
                o.ticksMax = std::stoi(suivant());
                const std::string banniere = suivant(), enCours = suivant();
                if (banniere != "-") o.banniere = fs::absolute(banniere);
                if (enCours != "-") o.enCours = fs::absolute(enCours);
                o.tickEnCours = std::stoi(suivant());
                scriptee = std::make_unique<PartieScriptee>(o, [](float s) { g_horloge += s; });
                scriptee->Armer();
            } else if (c == "valeur") {
                const std::string nom = suivant();
                std::printf("valeur %s=%s\n", nom.c_str(), Valeur(nom).c_str());
            } else if (c == "journaliser") {
                // A line of the program's log, as a part met unbuilt would write it ("X needs Y, which is
                // not built yet").
                ostra::Journaliser(suivant());
            } else if (c == "absents") {
                const fs::path readme = suivant(), table = suivant();
                const std::vector<std::string> marqueurs =
                    absents::MarqueursJournal(journal.empty() ? std::string() : LireJournal(journal));
                const std::string section = absents::Section(readme);
                const auto manquants = absents::NonListes(marqueurs, section, table);
                if (section.empty())
                    std::printf("absents: non_listes=(pas de section « What the game does not do » dans %s)\n",
                                readme.string().c_str());
                else if (manquants.empty())
                    std::printf("absents: liste=ok marqueurs=%s\n", Liste(marqueurs).c_str());
                else
                    std::printf("absents: non_listes=%s\n", Liste(manquants).c_str());
            } else if (c == "images") {
                int n = std::stoi(suivant());
                for (int k = 0; k < n; ++k) {
                    g_horloge += 0.02f;
                    ostra::forms::DoEvents();
                }
            } else if (c == "png") {
                std::string forme = suivant();
                fs::path fichier = fs::absolute(suivant());
                if (!ostra::forms::Capturer(forme, fichier)) throw std::runtime_error("capture impossible : " + forme);
            } else if (c == "etat") {
                std::printf("%s\n", Etat(d).c_str());
            } else {
                throw std::invalid_argument("commande inconnue : " + c);
            }
        }
        if (!resumePartie.empty()) std::printf("%s\n", resumePartie.c_str());
        if (scriptee && !scriptee->Jouee()) std::printf("partie_scriptee: aucune partie\n");
        std::printf("%s\n", Etat(d).c_str());
    } catch (const ostra::ErreurFatale& e) {
        std::printf("fatale=\"%s\" titre=\"%s\"\n", e.Texte().c_str(), e.Titre().c_str());
        code = 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "programme_essai: %s\n", e.what());
        code = 2;
    }
    LancementMoteur::Definir_MoteurJeu({});
    AvantPartie() = nullptr;
    Formulaires::ToutDetruire();
    InstallerObjets(nullptr);
    fs::remove_all(dossier);
    if (!journal.empty()) fs::remove(journal);
    return code;
}
