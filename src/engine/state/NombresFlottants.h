#pragma once
// The floating numbers shown over the map (damage, money gained by a trader). They are drawn by the
// display side; the game model only asks for one through the game state's AffDegats, which the display
// plugs in at start-up. A game state without a display (tools, tests) shows and keeps none.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ostra {

class NombresFlottants {
public:
    virtual ~NombresFlottants() = default;
    // A floating number Score at (X, Y) in map pixels; kind 2 is money gained by a trader.
    virtual void Ajouter_Degat(int32_t X, int32_t Y, const std::string& Score, bool Critique, int16_t TypeDegat) = 0;
    // A floating line of text at (X, Y) (the name of an effect a blow left).
    virtual void Ajouter_Texte(int32_t X, int32_t Y, const std::string& Texte) = 0;

    // ---- Network play: a server reads its floating texts to send them; a client corrects the last one
    // it added with the server's place, colour and size. A display that keeps no list says so once.
    struct DegatLu {
        int32_t X = 0;
        int32_t Y = 0;
        std::string Score;
        int32_t Couleur = 0;
        bool Critique = false;
    };
    virtual int32_t Nombre_Degats() const;
    // Text Indice (from 1, oldest first); false when there is none.
    virtual bool Lire_Degat(int32_t Indice, DegatLu& Degat) const;
    virtual void Corriger_Dernier_Position(int32_t X, int32_t Y);
    virtual void Corriger_Dernier_Visuel(int32_t Couleur, bool Critique);
    // The texts added since the last call, as drawn, for the broadcast that tells them once each, those
    // of the ticks it waited through included. Nothing is kept until the first call; a display that
    // keeps no list gives nothing.
    virtual std::vector<DegatLu> Prendre_Apparus() { return {}; }
    // The most kept between two calls: a server whose broadcast waits long drops the oldest.
    static constexpr size_t kApparusMax = 1024;
};

class NombresFlottantsSansAffichage : public NombresFlottants {
public:
    void Ajouter_Degat(int32_t, int32_t, const std::string&, bool, int16_t) override {}
    void Ajouter_Texte(int32_t, int32_t, const std::string&) override {}
};

// Keeps every floating number asked for (tests).
class NombresFlottantsEnregistreur : public NombresFlottants {
public:
    struct Nombre {
        int32_t X = 0;
        int32_t Y = 0;
        std::string Score;
        bool Critique = false;
        int16_t TypeDegat = 0;
    };
    void Ajouter_Degat(int32_t X, int32_t Y, const std::string& Score, bool Critique, int16_t TypeDegat) override {
        nombres.push_back({X, Y, Score, Critique, TypeDegat});
        liste.push_back({X, Y, Score, 0, Critique});
    }
    void Ajouter_Texte(int32_t X, int32_t Y, const std::string& Texte) override {
        textes.push_back({X, Y, Texte});
        liste.push_back({X, Y, Texte, 0, false});
    }
    int32_t Nombre_Degats() const override { return static_cast<int32_t>(liste.size()); }
    bool Lire_Degat(int32_t Indice, DegatLu& Degat) const override {
        if (Indice < 1 || Indice > Nombre_Degats()) return false;
        Degat = liste[static_cast<size_t>(Indice - 1)];
        return true;
    }
    void Corriger_Dernier_Position(int32_t X, int32_t Y) override {
        if (liste.empty()) return;
        liste.back().X = X;
        liste.back().Y = Y;
    }
    void Corriger_Dernier_Visuel(int32_t Couleur, bool Critique) override {
        if (liste.empty()) return;
        liste.back().Couleur = Couleur;
        liste.back().Critique = Critique;
    }
    // Every number and word asked for since the last call, at the point asked for.
    std::vector<DegatLu> Prendre_Apparus() override {
        std::vector<DegatLu> r(liste.begin() + static_cast<std::ptrdiff_t>(pris_), liste.end());
        pris_ = liste.size();
        return r;
    }
    // Numbers and words in the order they came, as a display would list them.
    std::vector<DegatLu> liste;
    struct LigneTexte {
        int32_t X = 0;
        int32_t Y = 0;
        std::string Contenu;
    };
    std::vector<Nombre> nombres;
    std::vector<LigneTexte> textes;

private:
    size_t pris_ = 0;
};

}  // namespace ostra
