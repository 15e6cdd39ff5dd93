#pragma once
// Folder watching with Linux inotify. The inotify descriptor raises SIGIO when events wait in it; the
// handler only counts, so checking for news is one memory read, and the events are read when a
// reader asks for them. The kernel queues an event, and raises the signal, within the system call
// that changed the file: a change made by this thread is known before that call returns.
#include <map>
#include <string>

#include "platform/surveillance/SurveillanceDossiers.h"

namespace ostra {

class SurveillanceInotify : public SurveillanceDossiers {
public:
    SurveillanceInotify();
    ~SurveillanceInotify() override;
    SurveillanceInotify(const SurveillanceInotify&) = delete;
    SurveillanceInotify& operator=(const SurveillanceInotify&) = delete;

    bool Surveiller(const std::filesystem::path& dossier) override;
    bool ChangementsEnAttente() const override;
    bool Relever(std::vector<Changement>& changements) override;

private:
    void Refuser(const std::string& raison);

    int fd_ = -1;
    unsigned long vu_ = 0;  // the signal count when the events were last read
    std::map<int, std::filesystem::path> dossiers_;
    std::map<std::filesystem::path, int> surveilles_;
    bool refusJournalise_ = false;
};

}  // namespace ostra
