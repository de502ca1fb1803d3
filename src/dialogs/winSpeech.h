#pragma once

#include "platform/DesktopWindow.h"

class winSpeech : public DesktopWindow {
    Q_OBJECT
public:
    static constexpr const char* kFullClassName = "winSpeech.winSpeech";
    QString FullClassName() const override { return QString::fromLatin1(kFullClassName); }
    static winSpeech* Instance();

protected:
    void Layout() override;
    bool DesignedVisible() const override { return true; }
};
