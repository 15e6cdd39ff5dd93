#pragma once
// The race reference: one race at a time, its portrait, description, the growth of its six
// characteristics, its learning gains and losses, its particularities and its own objects. It reads
// the rules only and writes nothing. Its race list and the set-up screen's follow each other.
#include <cstdint>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/TextBox.h"
#include "tools/ModInfoRaces.h"

class FrmInfoRaces : public ostra::forms::Form {
public:
    FrmInfoRaces();

    void Form_Load() override;
    // The race of the chosen entry, every panel rebuilt.
    void LstRaces_Click();
    // The portrait of the race, centred in its frame, or the red notice when it cannot be read.
    void Afficher_Portrait(int16_t race);
    // The race of position i of the list (its entries are the listed races in table order).
    int16_t Race_De(int position) const;

    ostra::forms::ListBox& LstRaces;
    ostra::forms::Frame& FrameApercu;
    ostra::forms::Image& ImgPortrait;
    ostra::forms::Label& LblApercuIndisponible;
    ostra::forms::Frame& FrameCaracs;
    ostra::forms::Tableau<ostra::forms::ProgressBar> ProgressBarCarac;
    ostra::forms::Tableau<ostra::forms::Label> LblCarac;
    ostra::forms::TextBox& TxtDescription;
    ostra::forms::Label& LblBonus;
    ostra::forms::ListBox& LstBonus;
    ostra::forms::Label& LblMalus;
    ostra::forms::ListBox& LstMalus;
    ostra::forms::Label& LblParticularites;
    ostra::forms::ListBox& LstParticularite;
    ostra::forms::Label& LblCapacitesSpeciales;
    ostra::forms::ListBox& LstCapacitesSpeciales;

private:
    ModInfoRaces::Textes textes_;
    std::vector<int16_t> races_;
};
