#pragma once
// Who a network player's character is held for: the player's lobby name and its installation's key.
// Each installation of the game makes its key once, at its first network join, and keeps it in its
// network settings file (ClsComReseau::Cle_Installation); the join carries it, and the server keeps it
// beside the character, in memory and in the world file, as its fingerprint only (EmpreinteCleJoueur):
// a world file passes from hand to hand, and the key it held would let anyone join as that player. Two
// players who keep the shipped lobby name and play the shipped character are two installations, so two
// keys.
#include <cstddef>
#include <string>
#include <string_view>
#include "base/Empreinte.h"

// Both empty: a player of a world saved before its network players were named, whom only its
// character's name tells (ClsComMessages::Garder).
struct JoueurReseau {
    std::string Nom;  // the lobby name
    std::string Cle;  // the fingerprint of the installation's key; empty in a world saved before keys were kept
    bool operator==(const JoueurReseau&) const = default;
};

namespace ostra {

// A key is 32 hexadecimal digits (128 bits), written in lower case.
inline constexpr size_t kLongueurCleJoueur = 32;

// The key in `texte` as the game writes it (lower case), or "" when `texte` is not a key.
inline std::string LireCleJoueur(std::string_view texte) {
    if (texte.size() != kLongueurCleJoueur) return {};
    std::string cle(texte);
    for (char& c : cle) {
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return {};
    }
    return cle;
}

// What the server keeps of a key (LireCleJoueur's): the first 128 bits of its SHA-256, written as a
// key is, so that a world file's key lines read as before. The key cannot be found again from it.
inline std::string EmpreinteCleJoueur(std::string_view cle) { return Sha256Hex(cle).substr(0, kLongueurCleJoueur); }

}  // namespace ostra
