#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a call of onTerminate from the event loop,
// where anything may be done. The handler only writes a byte to a pipe, the
// one async-signal-safe way to wake the loop. It stays for one signal: if the
// program cannot end, a second one ends it as the system would have.
// One at a time in a process.
class TerminationSignals : public QObject {
public:
    explicit TerminationSignals(std::function<void()> onTerminate);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void Drain();

    std::function<void()> onTerminate_;
    QSocketNotifier* notifier_;
};
