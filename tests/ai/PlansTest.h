#pragma once
// The rules database of the default data, loaded once for a suite of plan tests, with a fresh plan
// folder "IAs" (empty) for each test. Default data as the tests rely on it: 3 epochs, 7 resources,
// 42 objects; building types in file order Bucheron 0 ... Menuiserie 4, Forge 9, Marche 10,
// Palais 14.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "FauxProgramme.h"
#include "ReglesTest.h"
#include "base/Erreurs.h"
#include "config/ModMain.h"

class PlansTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        regles_ = new ReglesSurCopie();
        regles_->Etapes(8);
    }
    static void TearDownTestSuite() {
        delete regles_;
        regles_ = nullptr;
    }
    void SetUp() override {
        std::filesystem::remove_all(Racine() / "IAs");
        std::filesystem::create_directories(Racine() / "IAs");
        dialogues_ = &NouveauxDialogues();
        std::filesystem::remove(Racine() / "bin" / "editeur.out");
        editeur_ = std::make_unique<FauxProgramme>(regles_->dossier, "editeur");
        ModMain::CheminNotePad = editeur_->Chemin();
    }
    void TearDown() override { ModMain::CheminNotePad.clear(); }

    static const ClsJeuParam& P() { return *regles_->param; }
    static const std::filesystem::path& Racine() { return regles_->dossier.Racine(); }
    // Writes a file below the program folder (path with '/').
    static void Ecrire(std::string_view relatif, std::string_view octets) { regles_->dossier.Ecrire(relatif, octets); }
    static std::string Lire(std::string_view relatif) { return regles_->dossier.Lire(relatif); }
    static bool Existe(std::string_view relatif) { return regles_->dossier.Existe(relatif); }
    ostra::DialogueEnregistreur& Dialogues() { return *dialogues_; }
    const FauxProgramme& Editeur() { return *editeur_; }

private:
    static inline ReglesSurCopie* regles_ = nullptr;
    ostra::DialogueEnregistreur* dialogues_ = nullptr;
    std::unique_ptr<FauxProgramme> editeur_;
};
