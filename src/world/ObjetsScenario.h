#pragma once
// What a scenario script sees: the script classes of the world's objects and of the game objects the
// model holds, and the links through which the program hands over the objects it alone knows (the
// engine window, player 0's interface, the music). Only the members listed here are seen: a script
// creates no object and reaches no file, program or network.
#include <functional>
#include <string>

#include "platform/script/Valeur.h"

class ClsInterface;

namespace ModScenario {

// The program's objects, plugged in at start-up. An empty link gives the script a stand-in that
// answers every member with Empty and logs once the first time each member is asked for.
struct LiensObjets {
    std::function<ostra::script::Valeur()> Moteur;
    std::function<ostra::script::Valeur(ClsInterface*)> Interface;
    std::function<ostra::script::Valeur()> Musique;
};
LiensObjets& Liens_Objets();

// A stand-in named Nom for an object this run does not have (a tool or a test without it).
ostra::script::Valeur Objet_Absent(const std::string& Nom);

// The eight objects of the model, in the host's order; the four lists are built from the arrays as
// they are now and hold the very objects of the world.
ostra::script::Valeur Collection_Persos();
ostra::script::Valeur Collection_Maisons();
ostra::script::Valeur Collection_Chateaux();
ostra::script::Valeur Collection_Fiefs();
ostra::script::Valeur Objet_Tresors();
ostra::script::Valeur Objet_Jeu();
ostra::script::Valeur Objet_Parametres();
ostra::script::Valeur Objet_Commentaires();
ostra::script::Valeur Objet_Langue();

}  // namespace ModScenario
