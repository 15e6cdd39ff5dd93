#pragma once
// Links the program's services of the interface to the engine window of the game: the key state, the
// zoom, each local player's devices and selection, screenshots, the soldiers-on-the-screen key, the
// map scrolling back to automatic, the music and sounds.
class FrmMoteur2D;
class ClsPerMusique;
class ClsPerSon;
class ServicesInterface;

void Brancher_Interface_Moteur(ServicesInterface& services, FrmMoteur2D& moteur, ClsPerMusique* musique = nullptr,
                               ClsPerSon* son = nullptr);
