#pragma once
// What the game model tells the other players of a network game as soon as it changes a shared list
// (a decor placed or removed, a treasure pile added, changing its picture or removed, a character's
// temporary effect or recharge delay added or removed). The game state holds the network's
// AnnoncesReseau (net/AnnoncesReseau.h), which sends through the message catalogue only while the
// program is the server of an open session (a local game and a client, which follows the server,
// announce nothing). Tests record what would have been sent.
#include <cstdint>
#include <string>
#include <vector>

namespace ostra {

class AnnoncesPairs {
public:
    virtual ~AnnoncesPairs() = default;
    // A decor of type Categorie was appended at (X, Y) with the name Nom.
    virtual void Decor_Ajouter(int16_t Categorie, int32_t X, int32_t Y, const std::string& Nom) = 0;
    // The decor at position Indice (from 1) of the list, of type Categorie at (X, Y), was removed.
    virtual void Decor_Supprimer(int32_t Indice, int16_t Categorie, int32_t X, int32_t Y) = 0;
    // A new treasure pile at (X, Y), appended to the list.
    virtual void Tresor_Ajouter(int32_t X, int32_t Y) = 0;
    // The picture of pile Indice (from 1), read from the list when the message is sent.
    virtual void Tresor_Apparence(int32_t Indice) = 0;
    // Pile Indice (from 1) is removed; the piles after it move down.
    virtual void Tresor_Supprimer(int32_t Indice) = 0;
    // Character NoPerso: the effect of object No caused by Proprietaire was added or lengthened by Duree
    // (cut to DureeMax when that is 0 or more).
    virtual void Perso_EffetTempAjouter(int32_t NoPerso, int16_t No, int32_t Duree, int32_t DureeMax,
                                        int32_t Proprietaire) = 0;
    // Character NoPerso: its effect at position Position (from 1), of object Numero caused by
    // Proprietaire, was removed.
    virtual void Perso_EffetTempSupprimer(int32_t NoPerso, int16_t Position, int16_t Numero, int32_t Proprietaire) = 0;
    // Character NoPerso: the recharge delay of object No grew by Duree (or began).
    virtual void Perso_EffetRechargeAjouter(int32_t NoPerso, int16_t No, int32_t Duree) = 0;
};

// No peer: nothing to send.
class AnnoncesLocales : public AnnoncesPairs {
public:
    void Decor_Ajouter(int16_t, int32_t, int32_t, const std::string&) override {}
    void Decor_Supprimer(int32_t, int16_t, int32_t, int32_t) override {}
    void Tresor_Ajouter(int32_t, int32_t) override {}
    void Tresor_Apparence(int32_t) override {}
    void Tresor_Supprimer(int32_t) override {}
    void Perso_EffetTempAjouter(int32_t, int16_t, int32_t, int32_t, int32_t) override {}
    void Perso_EffetTempSupprimer(int32_t, int16_t, int16_t, int32_t) override {}
    void Perso_EffetRechargeAjouter(int32_t, int16_t, int32_t) override {}
};

// Keeps every announcement, in order, as one line of text ("Decor_Ajouter 2 10 20 Tombe").
class AnnoncesEnregistreur : public AnnoncesPairs {
public:
    void Decor_Ajouter(int16_t Categorie, int32_t X, int32_t Y, const std::string& Nom) override {
        annonces.push_back("Decor_Ajouter " + std::to_string(Categorie) + " " + std::to_string(X) + " " +
                           std::to_string(Y) + " " + Nom);
    }
    void Decor_Supprimer(int32_t Indice, int16_t, int32_t, int32_t) override {
        annonces.push_back("Decor_Supprimer " + std::to_string(Indice));
    }
    void Tresor_Ajouter(int32_t X, int32_t Y) override {
        annonces.push_back("Ajouter " + std::to_string(X) + " " + std::to_string(Y));
    }
    void Tresor_Apparence(int32_t Indice) override { annonces.push_back("Apparence " + std::to_string(Indice)); }
    void Tresor_Supprimer(int32_t Indice) override { annonces.push_back("Supprimer " + std::to_string(Indice)); }
    void Perso_EffetTempAjouter(int32_t NoPerso, int16_t No, int32_t Duree, int32_t DureeMax, int32_t Proprietaire) override {
        annonces.push_back("EffetTempAjouter " + std::to_string(NoPerso) + " " + std::to_string(No) + " " +
                           std::to_string(Duree) + "/" + std::to_string(DureeMax) + " " + std::to_string(Proprietaire));
    }
    void Perso_EffetTempSupprimer(int32_t NoPerso, int16_t Position, int16_t Numero, int32_t Proprietaire) override {
        annonces.push_back("EffetTempSupprimer " + std::to_string(NoPerso) + " " + std::to_string(Position) + " " +
                           std::to_string(Numero) + " " + std::to_string(Proprietaire));
    }
    void Perso_EffetRechargeAjouter(int32_t NoPerso, int16_t No, int32_t Duree) override {
        annonces.push_back("EffetRechargeAjouter " + std::to_string(NoPerso) + " " + std::to_string(No) + " " +
                           std::to_string(Duree));
    }

    std::vector<std::string> annonces;
};

}  // namespace ostra
