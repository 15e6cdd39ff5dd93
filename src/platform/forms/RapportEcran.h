#pragma once
// What the screen shows, for scripts that drive the program from outside: while it exists, a file is
// rewritten (atomically) about four times a second with the windows and controls shown, by name, with
// their rectangles in screen pixels, the entries of lists and the tabs of tab strips, the message
// boxes and their buttons, then what the owner adds. One fact per line, words separated by spaces:
//   forme NOM X Y L H titre=...
//   controle FORME.NOM(i) X Y L H actif=0|1 genre=ListBox valeur=V [texte=...]
//   element FORME.NOM(i) K X Y L H texte=...       (entry K of a list, when it is in view)
//   onglet FORME.NOM(i) K X Y L H visible=0|1 texte=...   (tab K, from 0; 0: scrolled out of view)
//   defilement FORME.NOM(i) gauche|droite X Y L H actif=0|1   (the arrows of a strip that scrolls)
//   dialogue X Y L H titre=...  and  bouton_dialogue X Y L H texte=...
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QTimer;
class QWidget;

namespace ostra::forms {

class RapportEcran {
public:
    RapportEcran(std::filesystem::path fichier, std::function<std::string()> complement);
    ~RapportEcran();
    RapportEcran(const RapportEcran&) = delete;
    RapportEcran& operator=(const RapportEcran&) = delete;

    // The forms' part of the report as it stands now.
    static std::string Formes();
    // Where a widget's top-left corner is on the screen and its size; false when it is not shown.
    static bool RectangleEcran(const QWidget* w, int& x, int& y, int& largeur, int& hauteur);
    // Writes the report now.
    void Ecrire() const;

private:
    std::filesystem::path fichier_;
    std::function<std::string()> complement_;
    std::unique_ptr<QTimer> minuterie_;
};

}  // namespace ostra::forms
