#pragma once

#include "platform/Services.h"

#include <QPointer>
#include <QString>
#include <QTextToSpeech>

#include <optional>

namespace Platform {

// Speaks through Qt's text-to-speech: on Linux the flite engine, which needs no
// speech daemon, where it is installed; elsewhere the system's default engine.
//
// The engine is made on the first call, so start-up never waits for it. A call
// never blocks and never reports anything: without an engine, with an engine in
// error or without an audio device the text is simply not heard. An engine that
// recovers (an audio device that comes back) speaks again from the next call on.
class QtSpeaker final : public Speaker {
public:
    // engineName empty: the engine chosen as above; otherwise that engine.
    explicit QtSpeaker(const QString& engineName = QString());
    ~QtSpeaker() override;
    void Speak(const QString& text, bool interrupt) override;

    // The engine in use, or nullptr before the first call and after the
    // application object has gone.
    QTextToSpeech* Engine() const { return m_engine; }

    // The volume from 0 (silent) to 1 (loudest) for the engine, now and once it
    // is made; without a call the engine keeps its own.
    void SetVolume(double volume);

private:
    QTextToSpeech* engine();

    QString m_engineName;
    QPointer<QTextToSpeech> m_engine;  // owned by the application object
    bool m_tried = false;
    std::optional<double> m_volume;
};

} // namespace Platform
