#pragma once

#include "platform/Services.h"

#include <QPointer>
#include <QTextToSpeech>

namespace Platform {

// Speaks through Qt's text-to-speech. The engine is made on the first call; without
// a working engine the calls are dropped silently.
class QtSpeaker final : public Speaker {
public:
    QtSpeaker();
    ~QtSpeaker() override;
    void Speak(const QString& text, bool interrupt) override;

private:
    QTextToSpeech* engine();
    QPointer<QTextToSpeech> m_engine; // owned by the application object
    bool m_tried = false;
};

} // namespace Platform
