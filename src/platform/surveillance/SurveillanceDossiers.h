#pragma once
// The one door to the system's folder watching. Whoever keeps copies of files (the settings cache)
// watches their folders and drops a copy when it hears of a change, instead of asking the disk on
// every use. Checking for news costs no system call, so it can be done on every read; a change made
// by this thread is reported before the call that made it returns. A folder that cannot be watched
// is refused: its files must then be checked on every use.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ostra {

class SurveillanceDossiers {
public:
    struct Changement {
        std::filesystem::path dossier;  // the watched folder, as given to Surveiller
        std::string nom;                // the entry of the folder that changed; empty: the folder itself
        bool contenu = false;           // only contents or dates changed, not which entries exist
    };

    virtual ~SurveillanceDossiers() = default;

    // Starts watching a folder; watching it again adds nothing. False when it cannot be watched (no
    // watching on this system, the system's limit reached, the folder missing).
    virtual bool Surveiller(const std::filesystem::path& dossier) = 0;
    // True when a change may have been reported since the last Relever.
    virtual bool ChangementsEnAttente() const = 0;
    // Appends the changes reported since the last call. False when some were lost (the system's
    // queue overflowed): every watched file must then be taken as changed. A folder that went away
    // is reported as a change of the folder itself and is no longer watched.
    virtual bool Relever(std::vector<Changement>& changements) = 0;
};

// The watcher in use: inotify until a test installs its own.
SurveillanceDossiers& Surveillance();
void InstallerSurveillance(std::unique_ptr<SurveillanceDossiers> surveillance);

}  // namespace ostra
