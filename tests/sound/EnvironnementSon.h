#pragma once
// A test program folder with the bootstrap settings, a recording sound device and dialog, a clock
// the test sets and a reset random generator.
#include <memory>
#include <string>

#include "DossierTest.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/Horloge.h"
#include "config/ClsFicINI.h"
#include "platform/audio/SortieAudioEnregistreur.h"

class EnvironnementSon {
public:
    EnvironnementSon() {
        dossier.Ecrire("Donnees.ini", "[Donnees]\nChemin=\\Donnees\\\nJournalErreurActif=0\n");
        ClsFicINI::ViderCache();
        auto d = std::make_unique<ostra::DialogueEnregistreur>();
        dialogue = d.get();
        ostra::InstallerDialogue(std::move(d));
        ostra::Hasard::Reinitialiser();
        ostra::Horloge::Injecter([this] { return maintenant; });
    }
    ~EnvironnementSon() {
        ostra::Horloge::Injecter(nullptr);
        ostra::Hasard::Reinitialiser();
        ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
        ClsFicINI::ViderCache();
    }

    // Number of journal lines of the device that begin with `debut`.
    int Compter(const std::string& debut) const {
        int n = 0;
        for (const auto& l : sortie.journal) n += l.rfind(debut, 0) == 0;
        return n;
    }

    DossierTest dossier;
    ostra::SortieAudioEnregistreur sortie;
    ostra::DialogueEnregistreur* dialogue = nullptr;
    float maintenant = 36000.0f;
};
