#pragma once
// A test program folder with the bootstrap settings, screen settings for 800 × 600 and 1024 × 768,
// a background for each width, a clock the test sets and a recording dialog.
#include <memory>
#include <string>

#include "DossierTest.h"
#include "base/Erreurs.h"
#include "base/Horloge.h"
#include "config/ClsFicINI.h"
#include "platform/display/Surface.h"

inline std::string ReglagesEcran(const std::string& modeFenetre, const std::string& resolution,
                                 const std::string& nombre = "2") {
    return "[Ecran]\nModeFenetre=" + modeFenetre + "\nNombreResolution=" + nombre + "\nResolution=" + resolution +
           "\n[Resolution_1]\nLargeur=800\nHauteur=600\n[Resolution_2]\nLargeur=1024\nHauteur=768\n";
}

// A background whose every pixel differs from its neighbours, so that a shift or a scale shows.
inline ostra::Surface Motif(int32_t l, int32_t h) {
    ostra::Surface s(l, h);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < l; ++x) s.SetLockedPixel(x, y, static_cast<uint16_t>((x * 7 + y * 131) | 0x0821));
    }
    return s;
}

class EnvironnementEcran {
public:
    EnvironnementEcran() {
        dossier.Ecrire("Donnees.ini", "[Donnees]\nChemin=\\Donnees\\\nJournalErreurActif=0\n");
        dossier.Ecrire("Donnees/Ecran.ini", ReglagesEcran("1", "2"));
        dossier.Ecrire("Images/Fond800.bmp", Motif(800, 600).EnBMP(16));
        dossier.Ecrire("Images/Fond1024.bmp", Motif(1024, 768).EnBMP(16));
        ClsFicINI::ViderCache();
        auto d = std::make_unique<ostra::DialogueEnregistreur>();
        dialogue = d.get();
        ostra::InstallerDialogue(std::move(d));
        ostra::Horloge::Injecter([this] { return maintenant; });
    }
    ~EnvironnementEcran() {
        ostra::Horloge::Injecter(nullptr);
        ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
        ClsFicINI::ViderCache();
    }

    DossierTest dossier;
    ostra::DialogueEnregistreur* dialogue = nullptr;
    float maintenant = 36000.0f;
};
