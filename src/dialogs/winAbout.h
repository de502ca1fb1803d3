#pragma once

#include "platform/DesktopWindow.h"

class winAbout : public DesktopWindow {
    Q_OBJECT
public:
    static constexpr const char* kFullClassName = "winAbout.winAbout";
    QString FullClassName() const override { return QString::fromLatin1(kFullClassName); }
    static winAbout* Instance();

protected:
    void Layout() override;
    bool DesignedVisible() const override { return false; }
};
