#pragma once

#include "platform/DesktopWindow.h"

class winLinuxInfo : public DesktopWindow {
    Q_OBJECT
public:
    static constexpr const char* kFullClassName = "winLinuxInfo.winLinuxInfo";
    QString FullClassName() const override { return QString::fromLatin1(kFullClassName); }
    static winLinuxInfo* Instance();

protected:
    void Layout() override;
    bool DesignedVisible() const override { return true; }
};
