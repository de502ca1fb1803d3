#include "platform/QtSpeaker.h"

#include <QCoreApplication>

namespace Platform {

QtSpeaker::QtSpeaker() = default;

QtSpeaker::~QtSpeaker() = default;

QTextToSpeech* QtSpeaker::engine()
{
    if (!m_tried) {
        m_tried = true;
#ifdef Q_OS_LINUX
        // flite speaks without a speech daemon.
        if (QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
            m_engine = new QTextToSpeech(QStringLiteral("flite"), QCoreApplication::instance());
#endif
        if (!m_engine)
            m_engine = new QTextToSpeech(QCoreApplication::instance());
    }
    if (!m_engine || m_engine->state() == QTextToSpeech::Error)
        return nullptr;
    return m_engine;
}

void QtSpeaker::Speak(const QString& text, bool interrupt)
{
    QTextToSpeech* tts = engine();
    if (!tts)
        return;
    if (interrupt)
        tts->stop();
    tts->say(text);
}

} // namespace Platform
