#pragma once

#include "platform/Services.h"

#include <QString>

struct MessageDialogButton {
    QString Caption;
    bool Visible = true;
    bool Cancel = false;
    bool Default = false;
};

// A modal message dialog with an action, a cancel and an alternate action button
// whose captions, visibility and icon are set per use. IconType is one of
// -1 (none), 0 (note), 1 (caution), 2 (stop) and 3 (question).
class MessageDialog {
public:
    MessageDialog();

    int IconType = 0;
    QString Title;
    QString Message;
    MessageDialogButton ActionButton;
    MessageDialogButton CancelButton;
    MessageDialogButton AlternateActionButton;

    // Shows the dialog modally without a parent and returns the pressed button.
    const MessageDialogButton& ShowModal();
};
