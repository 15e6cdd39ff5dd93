/*
 * Carries an end signal from its handler to the event loop: the handler leaves the number in an
 * atomic, and a 100 ms timer calls TraiterSignauxFin, which takes it and runs the request as
 * ordinary code.
 */
#include "platform/forms/SignauxFin.h"

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <csignal>

#include "platform/forms/Formulaires.h"

namespace ostra::forms {
namespace {

std::atomic<int> signalRecu{0};
// The handler may interrupt any instruction, so an atomic built on a lock could deadlock there.
static_assert(std::atomic<int>::is_always_lock_free);

std::function<void()>& Demande() {
    static std::function<void()> d;
    return d;
}

extern "C" void SurSignalFin(int numero) {
    signalRecu.store(numero);
    // The next one is not intercepted: a player who insists ends the program at once.
    std::signal(numero, SIG_DFL);
}

}  // namespace

bool TraiterSignauxFin() {
    const int numero = signalRecu.exchange(0);
    if (numero == 0) return false;
    std::signal(numero, SurSignalFin);
    if (Demande()) Demande()();
    return true;
}

void IntercepterSignauxFin(std::function<void()> demande) {
    AssurerApplication();
    Demande() = std::move(demande);
    static QTimer* verification = nullptr;
    if (verification == nullptr) {
        // The timer belongs to the application object, so AssurerApplication has to come first.
        verification = new QTimer(QCoreApplication::instance());
        verification->setInterval(100);
        QObject::connect(verification, &QTimer::timeout, [] { TraiterSignauxFin(); });
        verification->start();
    }
    for (int numero : {SIGINT, SIGTERM, SIGHUP}) std::signal(numero, SurSignalFin);
}

}  // namespace ostra::forms
