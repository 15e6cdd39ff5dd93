#pragma once
// The floating numbers shown over the map (damage, money gained by a trader). They are drawn by the
// display side; the game model only asks for one through the game state's AffDegats. Until the display
// side plugs its own in, asking for one is a loud fault of this build.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/Erreurs.h"

namespace ostra {

class NombresFlottants {
public:
    virtual ~NombresFlottants() = default;
    // A floating number Score at (X, Y) in map pixels; kind 2 is money gained by a trader.
    virtual void Ajouter_Degat(int32_t X, int32_t Y, const std::string& Score, bool Critique, int16_t TypeDegat) = 0;
    // A floating line of text at (X, Y) (the name of an effect a blow left).
    virtual void Ajouter_Texte(int32_t X, int32_t Y, const std::string& Texte) = 0;

    // Network play: what appeared since the last call, as drawn (the server's broadcast tells its
    // clients). Nothing is kept until the first call; a display that keeps no list gives nothing.
    struct Apparu {
        int32_t X = 0;
        int32_t Y = 0;
        std::string Score;
        int32_t Couleur = 0;
        bool Critique = false;
        bool operator==(const Apparu&) const = default;
    };
    virtual std::vector<Apparu> Prendre_Apparus() { return {}; }
    // The most kept between two calls: a server whose broadcast waits long drops the oldest.
    static constexpr size_t kApparusMax = 1024;
};

class NombresFlottantsNonConstruits : public NombresFlottants {
public:
    void Ajouter_Degat(int32_t, int32_t, const std::string&, bool, int16_t) override {
        PasEncoreConstruit("ClsAffDegats::Ajouter_Degat", "the floating numbers of the display");
    }
    void Ajouter_Texte(int32_t, int32_t, const std::string&) override {
        PasEncoreConstruit("ClsAffDegats::Ajouter_Texte", "the floating numbers of the display");
    }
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
    }
    void Ajouter_Texte(int32_t X, int32_t Y, const std::string& Texte) override { textes.push_back({X, Y, Texte}); }
    // Every number and text asked for since the last call, at the point asked for.
    std::vector<Apparu> Prendre_Apparus() override {
        std::vector<Apparu> r;
        for (size_t i = pris_.first; i < nombres.size(); ++i)
            r.push_back({nombres[i].X, nombres[i].Y, nombres[i].Score, nombres[i].TypeDegat, nombres[i].Critique});
        for (size_t i = pris_.second; i < textes.size(); ++i) r.push_back({textes[i].X, textes[i].Y, textes[i].Contenu, 0, false});
        pris_ = {nombres.size(), textes.size()};
        return r;
    }
    struct LigneTexte {
        int32_t X = 0;
        int32_t Y = 0;
        std::string Contenu;
    };
    std::vector<Nombre> nombres;
    std::vector<LigneTexte> textes;

private:
    std::pair<size_t, size_t> pris_{0, 0};
};

}  // namespace ostra
