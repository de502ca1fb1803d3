#pragma once

#include "platform/DesktopWindow.h"

class BingoCards : public DesktopWindow {
    Q_OBJECT
public:
    static constexpr const char* kFullClassName = "BingoCards.BingoCards";
    QString FullClassName() const override { return QString::fromLatin1(kFullClassName); }
    static BingoCards* Instance();

protected:
    void Layout() override;
    bool DesignedVisible() const override { return true; }
};
