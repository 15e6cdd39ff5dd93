// Shows the demo form (one control of every kind) offscreen and writes it to a PNG:
//   forms_demo out.png
#include <cstdio>
#include <cstdlib>

#include "../forms/FormDemo.h"
#include "platform/forms/Formulaires.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: forms_demo out.png\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ostra::forms::AssurerApplication();
    auto& f = ostra::forms::Formulaires::Load<FrmDemo>();
    f.Show();
    ostra::forms::DoEvents();
    bool ok = f.Capturer(argv[1]);
    ostra::forms::Formulaires::ToutDetruire();
    if (!ok) {
        std::fprintf(stderr, "forms_demo: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
