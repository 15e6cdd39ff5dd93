#pragma once
// Messages a server sends to every peer when the world it alone decides changes (a treasure pile added,
// removed or changing its picture). The game state holds one: AnnoncesLocales, which sends nothing,
// in a local game and on a client; the network session puts a sending one in its place while this
// computer serves a game. The model announces every such change and never asks which one it holds.
#include <cstdint>

namespace ostra {

class Annonces {
public:
    virtual ~Annonces() = default;
    // A new treasure pile at (X, Y), appended to the list.
    virtual void Tresor_Ajouter(int32_t X, int32_t Y) = 0;
    // The picture of pile Indice (from 1), read from the list when the message is sent.
    virtual void Tresor_Apparence(int32_t Indice) = 0;
    // Pile Indice (from 1) is removed; the piles after it move down.
    virtual void Tresor_Supprimer(int32_t Indice) = 0;
};

// A local game or a client: nobody to tell.
class AnnoncesLocales : public Annonces {
public:
    void Tresor_Ajouter(int32_t, int32_t) override {}
    void Tresor_Apparence(int32_t) override {}
    void Tresor_Supprimer(int32_t) override {}
};

}  // namespace ostra
