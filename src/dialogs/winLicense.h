#pragma once

#include "platform/DesktopWindow.h"

class winLicense : public DesktopWindow {
    Q_OBJECT
public:
    static constexpr const char* kFullClassName = "winLicense.winLicense";
    QString FullClassName() const override { return QString::fromLatin1(kFullClassName); }
    static winLicense* Instance();

protected:
    void Layout() override;
    bool DesignedVisible() const override { return true; }
};
