#include "platform/QtSpeaker.h"

#include <QCoreApplication>

namespace Platform {

QtSpeaker::QtSpeaker(const QString& engineName)
    : m_engineName(engineName)
{
}

QtSpeaker::~QtSpeaker() = default;

QTextToSpeech* QtSpeaker::engine()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    if (!m_tried) {
        m_tried = true;
        QString name = m_engineName;
#ifdef Q_OS_LINUX
        if (name.isEmpty() && QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
            name = QStringLiteral("flite");
#endif
        // An engine that cannot start is made all the same, in its error state,
        // in which it ignores every call.
        m_engine = name.isEmpty() ? new QTextToSpeech(app) : new QTextToSpeech(name, app);
        if (m_volume)
            m_engine->setVolume(*m_volume);
    }
    return m_engine;
}

void QtSpeaker::SetVolume(double volume)
{
    m_volume = volume;
    if (m_engine)
        m_engine->setVolume(volume);
}

void QtSpeaker::Speak(const QString& text, bool interrupt)
{
    QTextToSpeech* tts = engine();
    if (!tts)
        return;
    // The engine's calls only hand work to it; an engine in error takes them
    // cheaply and may speak again once it has recovered.
    if (interrupt)
        tts->stop(QTextToSpeech::BoundaryHint::Immediate);
    tts->say(text);
}

} // namespace Platform
