#pragma once
// The about box: the program's title and version, the author's and the webmaster's addresses and the
// web site as links, the terms of use, the credits, the readme and OK. Built anew at each opening from
// the language file; it changes nothing.
#include <string>
#include <string_view>

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/Line.h"
#include "platform/forms/ListBox.h"

class FrmAPropos2 : public ostra::forms::Form {
public:
    FrmAPropos2();

    // The fixed addresses of the product.
    static constexpr const char* kSiteWeb = "https://ostravane.example.org";
    static constexpr const char* kMailAuteur = "auteur@example.org";
    static constexpr const char* kMailWebMaster = "web@example.org";

    // Only mail and web links are handed to the desktop's opener: "mailto:", "http:" or "https:"
    // (letter case ignored), without blanks or control characters.
    static bool Lien_Autorise(std::string_view lien);
    // Opens a link when it is allowed (logged and ignored otherwise).
    static void Ouvrir_Lien(const std::string& lien);

    void Form_Load() override;

    ostra::forms::Label& lblVersion;
    ostra::forms::Label& LblDecouvrez;
    ostra::forms::Label& LblRealisation;
    ostra::forms::Label& LblSiteWeb;
    ostra::forms::Tableau<ostra::forms::Label> LblMail;
    ostra::forms::Label& LblWebMaster;
    ostra::forms::ListBox& LstEquipe;
    ostra::forms::ListBox& LstArtistes;
    ostra::forms::Line& Line1;
    ostra::forms::Label& LblAvertissement;
    ostra::forms::CommandButton& CmdLisezMoi;
    ostra::forms::CommandButton& CmdOK;

    // Kept from loading to closing.
    std::string LienEmail;
    std::string CheminLisezMoi;
};
