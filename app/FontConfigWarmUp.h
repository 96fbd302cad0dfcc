#pragma once

#include <thread>

// Loads the font configuration on a thread of its own while the rest of the
// start-up runs. Reading the configuration (dozens of small XML files) takes
// a few milliseconds that the first painted text would otherwise wait for;
// the toolkit's font lookups later find it loaded. The configuration library
// is safe to initialise from any thread, and a second initialisation only
// finds the first one's result.
//
// Non-copyable: the thread is joined by Wait() or, at the latest, by the
// destructor.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();

    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Returns once the configuration is loaded (or its loading failed, which
    // leaves the toolkit to try again on its own).
    void Wait();

private:
    std::thread m_thread;
};
